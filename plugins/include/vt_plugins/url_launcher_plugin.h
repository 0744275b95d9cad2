/*
 * Lets a host register the URL launcher through a C function and names the channel it answers on.
 */
#pragma once
#include "vt_engine/embedder.h"
#include "vt_plugins/plugin_export.h"

#define VT_URL_LAUNCHER_PLUGIN_NAME "UrlLauncherPlugin"
#define VT_URL_LAUNCHER_CHANNEL "vt.plugins/url_launcher"

#ifdef __cplusplus
extern "C" {
#endif
VT_PLUGIN_API void VtUrlLauncherPluginRegisterWithRegistrar(VtPluginRegistrarRef registrar);
#ifdef __cplusplus
}
#endif
