/*
 * Gives each of the five plug-ins its own registrar, found by name, through which it attaches to
 * the engine. EngineWindow calls this when the view exists but is not yet embedded, so a plug-in
 * sees the view before it has its final parent.
 */
#include "engine_window.h"

#include "vt_plugins/connectivity_plugin.h"
#include "vt_plugins/file_selector_plugin.h"
#include "vt_plugins/firebase_core_plugin.h"
#include "vt_plugins/geolocation_plugin.h"
#include "vt_plugins/url_launcher_plugin.h"

namespace vt::host {

void registerHostPlugins(VtEngineRef engine) {
    VtConnectivityPluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(engine, VT_CONNECTIVITY_PLUGIN_NAME));
    VtFileSelectorPluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(engine, VT_FILE_SELECTOR_PLUGIN_NAME));
    VtFirebaseCorePluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(engine, VT_FIREBASE_CORE_PLUGIN_NAME));
    VtGeolocationPluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(engine, VT_GEOLOCATION_PLUGIN_NAME));
    VtUrlLauncherPluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(engine, VT_URL_LAUNCHER_PLUGIN_NAME));
}

} // namespace vt::host
