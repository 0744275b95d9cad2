#pragma once
// Plug-in libraries export their one registration function.
#if defined(_WIN32)
#if defined(VT_PLUGIN_BUILD)
#define VT_PLUGIN_API __declspec(dllexport)
#else
#define VT_PLUGIN_API __declspec(dllimport)
#endif
#else
#define VT_PLUGIN_API __attribute__((visibility("default")))
#endif
