#include "screens/veltrana_app.h"
#include "vt_engine/engine.h"

// Entry point of the application library; the engine calls it with no arguments.
extern "C" Q_DECL_EXPORT void vt_app_main() {
    auto *root = new vt::VeltranaApp(vt::VeltranaApp::defaultServices());
    vt::VeltranaApp::applyTheme(root->services());
    root->start();
    vt::engine::runApp(root);
}
