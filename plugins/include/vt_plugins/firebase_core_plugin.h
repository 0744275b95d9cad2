#pragma once
#include "vt_engine/embedder.h"
// Linked into the host program itself, so not exported.

#define VT_FIREBASE_CORE_PLUGIN_NAME "FirebaseCorePlugin"
#define VT_FIREBASE_CORE_CHANNEL "vt.plugins/firebase_core"

#ifdef __cplusplus
extern "C" {
#endif
void VtFirebaseCorePluginRegisterWithRegistrar(VtPluginRegistrarRef registrar);
#ifdef __cplusplus
}
#endif
