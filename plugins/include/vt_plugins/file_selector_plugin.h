/*
 * Lets a host register the file selector through a C function and names the channel it answers on.
 */
#pragma once
#include "vt_engine/embedder.h"
#include "vt_plugins/plugin_export.h"

#define VT_FILE_SELECTOR_PLUGIN_NAME "FileSelectorPlugin"
#define VT_FILE_SELECTOR_CHANNEL "vt.plugins/file_selector"

#ifdef __cplusplus
extern "C" {
#endif
VT_PLUGIN_API void VtFileSelectorPluginRegisterWithRegistrar(VtPluginRegistrarRef registrar);
#ifdef __cplusplus
}
#endif
