/*
 * Runs the UI engine inside the main window. Once the native window exists, onWindowCreated builds
 * the engine and its controller, registers the plug-ins, embeds the view and asks to show the
 * window on the next frame. From then on messages are offered to the engine before the base class.
 * The controller is the one engine handle kept, and closing the window or destroying the object
 * gives it up.
 */
#include "engine_window.h"

namespace vt::host {
namespace {

// Handed to the engine as its next-frame callback: shows the window.
struct ShowOnFirstFrame {
    EngineWindow &window;
    void operator()() const { window.showMainWindow(); }

    static void call(void *self) { (*static_cast<ShowOnFirstFrame *>(self))(); }
    static void destroy(void *self) { delete static_cast<ShowOnFirstFrame *>(self); }
};

} // namespace

EngineWindow::EngineWindow(const EngineProject &p) : project(p) {}

EngineWindow::~EngineWindow() {
    // The base destructor can no longer reach this class's onWindowDestroyed, so a remaining
    // controller is released here.
    if (viewController) {
        VtViewControllerRef c = viewController;
        viewController = nullptr;
        VtViewControllerDestroy(c);
    }
}

LResult EngineWindow::handleWindowMessage(NativeWindow window, unsigned message, WParam wparam, LParam lparam) {
    if (viewController) {
        LResult result = 0;
        if (VtViewControllerHandleTopLevelWindowProc(viewController, window, message, wparam, lparam, &result))
            return result;
    }
    if (message == msg::kFontChange && viewController)
        VtEngineReloadSystemFonts(VtViewControllerGetEngine(viewController));
    return Win32Window::handleWindowMessage(window, message, wparam, lparam);
}

bool EngineWindow::onWindowCreated() {
    if (!Win32Window::onWindowCreated()) return false;
    const Rect frame = clientAreaRect();

    std::vector<const char *> args;
    args.reserve(project.entryArguments.size());
    // These pointers lead into the project member's strings, which stay unchanged while the engine
    // is created.
    for (const auto &a : project.entryArguments) args.push_back(a.c_str());
    VtEngineProperties properties{};
    properties.assetsPath = project.assetsPath.c_str();
    properties.icuDataPath = project.icuDataPath.c_str();
    properties.appLibraryPath = project.appLibraryPath.c_str();
    properties.entryPoint = project.entryPoint.empty() ? nullptr : project.entryPoint.c_str();
    properties.entryArgumentCount = int(args.size());
    properties.entryArguments = args.data();

    VtEngineRef engine = VtEngineCreate(&properties);
    VtViewControllerRef fresh = engine ? VtViewControllerCreate(int(frame.width()), int(frame.height()), engine) : nullptr;
    VtViewControllerRef previous = viewController;
    // The new controller is in place before the old one is destroyed, so messages sent meanwhile
    // do not reach a dying one.
    viewController = fresh;
    if (previous) VtViewControllerDestroy(previous);

    if (!viewController || !VtViewControllerGetEngine(viewController) || !VtViewControllerGetView(viewController))
        return false;

    VtEngineRef running = VtViewControllerGetEngine(viewController);
    registerHostPlugins(running);
    embedChildView(VtViewGetNativeWindow(VtViewControllerGetView(viewController)));
    VtEngineSetNextFrameCallback(running, &ShowOnFirstFrame::call, &ShowOnFirstFrame::destroy,
                                 new ShowOnFirstFrame{*this});
    // Comes after the callback is set, so that the requested frame finds it.
    VtViewControllerForceRedraw(viewController);
    return true;
}

void EngineWindow::onWindowDestroyed() {
    if (viewController) {
        VtViewControllerRef c = viewController;
        // Cleared first: messages sent during destruction come back to handleWindowMessage, which
        // must then skip the engine.
        viewController = nullptr;
        VtViewControllerDestroy(c);
    }
    Win32Window::onWindowDestroyed();
}

} // namespace vt::host
