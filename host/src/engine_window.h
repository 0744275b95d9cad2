#pragma once
#include "engine_project.h"
#include "win32_window.h"

namespace vt::host {

// The main window with the UI engine's view inside: while the window is being
// created it starts the engine, registers the plug-ins and embeds the view;
// every window message goes to the engine first.
class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(const EngineProject &project);
    ~EngineWindow() override;

    VtViewControllerRef controller() const { return viewController; }

protected:
    LResult handleWindowMessage(NativeWindow window, unsigned message, WParam wparam, LParam lparam) override;
    bool onWindowCreated() override;
    void onWindowDestroyed() override;

private:
    EngineProject project;
    VtViewControllerRef viewController = nullptr;
};

// Registers the plug-ins with the engine, each once, in the fixed order.
void registerHostPlugins(VtEngineRef engine);

} // namespace vt::host
