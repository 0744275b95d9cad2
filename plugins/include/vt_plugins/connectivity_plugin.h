/*
 * Lets a host register the connectivity plug-in through a C function and names the channel it
 * answers on.
 */
#pragma once
#include "vt_engine/embedder.h"
#include "vt_plugins/plugin_export.h"

#define VT_CONNECTIVITY_PLUGIN_NAME "ConnectivityPlugin"
#define VT_CONNECTIVITY_CHANNEL "vt.plugins/connectivity"

#ifdef __cplusplus
extern "C" {
#endif
VT_PLUGIN_API void VtConnectivityPluginRegisterWithRegistrar(VtPluginRegistrarRef registrar);
#ifdef __cplusplus
}
#endif
