/*
 * Lets a host register the geolocation plug-in through a C function and names the channel it
 * answers on.
 */
#pragma once
#include "vt_engine/embedder.h"
#include "vt_plugins/plugin_export.h"

#define VT_GEOLOCATION_PLUGIN_NAME "GeolocationPlugin"
#define VT_GEOLOCATION_CHANNEL "vt.plugins/geolocation"

#ifdef __cplusplus
extern "C" {
#endif
VT_PLUGIN_API void VtGeolocationPluginRegisterWithRegistrar(VtPluginRegistrarRef registrar);
#ifdef __cplusplus
}
#endif
