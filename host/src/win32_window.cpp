/*
 * Wraps one native window in an object and routes its messages there. createMainWindow passes the
 * object to the system, windowProcedure stores it with the window at kNcCreate, and later messages
 * go to the virtual handleWindowMessage. Subclasses join in through onWindowCreated and
 * onWindowDestroyed. The window class is shared, registered on first use and dropped when the last
 * object goes.
 */
#include "win32_window.h"

#include <algorithm>

namespace vt::host {
namespace {

int liveWindowCount = 0; // one thread: no locking

// Whether HOST_MAIN_WINDOW is registered; lives as long as the process.
struct HostWindowClass {
    bool registered = false;
    static HostWindowClass &instance() {
        static HostWindowClass *c = new HostWindowClass;
        return *c;
    }
};

const WideChar *className() {
    static const WideString name = fromAscii<WideChar>(kWindowClassName);
    return name.c_str();
}

// Truncates toward zero: at 144 DPI the factor is 1.5, so 1280 becomes 1920 and 10 becomes 15.
int scaled(int value, double factor) { return static_cast<int>(value * factor); }

} // namespace

// Shrinks first, then shifts, so the upper clamp limit is not below the lower one. {15, 15, 1935,
// 1095} in {0, 0, 1920, 1040} becomes {0, 0, 1920, 1040}. An empty area leaves the window as it
// is.
Rect fitToWorkArea(const Rect &window, const Rect &area) {
    if (area.width() <= 0 || area.height() <= 0) return window;
    const long width = std::min(window.width(), area.width());
    const long height = std::min(window.height(), area.height());
    const long left = std::clamp(window.left, area.left, area.right - width);
    const long top = std::clamp(window.top, area.top, area.bottom - height);
    return {left, top, left + width, top + height};
}

Win32Window::Win32Window() { ++liveWindowCount; }

Win32Window::~Win32Window() {
    // Counted down first, so that releaseWindow sees zero for the last object and unregisters the
    // class.
    --liveWindowCount;
    releaseWindow();
}

int Win32Window::liveWindows() { return liveWindowCount; }
bool Win32Window::windowClassRegistered() { return HostWindowClass::instance().registered; }

bool Win32Window::createMainWindow(const WideString &title, const Point &origin, const Size &size) {
    releaseWindow();
    auto &cls = HostWindowClass::instance();
    if (!cls.registered) {
        platform::registerWindowClass(className(), &windowProcedure);
        cls.registered = true;
    }
    const Monitor monitor = platform::monitorFromPoint(origin);
    const double factor = VtGetDpiForMonitor(monitor) / 96.0;
    // On a screen smaller than the window, the window takes the screen's free area.
    const long left = scaled(origin.x, factor), top = scaled(origin.y, factor);
    const Rect r = fitToWorkArea({left, top, left + scaled(size.width, factor), top + scaled(size.height, factor)},
                                 platform::monitorWorkArea(monitor));
    NativeWindow window = platform::createWindow(className(), title, int(r.left), int(r.top), int(r.width()),
                                                 int(r.height()), this);
    if (!window) return false;
    applyTitleBarTheme(window);
    return onWindowCreated();
}

// Also runs when there is no window, and destroying one re-enters it through kDestroy, so
// onWindowDestroyed must tolerate repeated calls.
void Win32Window::releaseWindow() {
    onWindowDestroyed();
    if (windowHandle) {
        NativeWindow w = windowHandle;
        platform::destroyWindow(w);
        windowHandle = nullptr;
    }
    if (liveWindowCount == 0) {
        platform::unregisterWindowClass(className());
        HostWindowClass::instance().registered = false;
    }
}

bool Win32Window::showMainWindow() { return platform::showWindowNormal(windowHandle); }

void Win32Window::embedChildView(NativeWindow child) {
    // Remembered for kSize and kActivate, which keep the child filling the client area and holding
    // the focus.
    childView = child;
    platform::setParent(child, windowHandle);
    platform::moveWindow(child, clientAreaRect());
    platform::setFocus(child);
}

Rect Win32Window::clientAreaRect() const { return platform::clientRect(windowHandle); }

bool Win32Window::onWindowCreated() { return true; }

void Win32Window::onWindowDestroyed() {}

LResult Win32Window::handleWindowMessage(NativeWindow window, unsigned message, WParam wparam, LParam lparam) {
    switch (message) {
    case msg::kDestroy:
        // The system is already destroying the window; with the handle cleared, releaseWindow does
        // the clean-up without destroying it again.
        windowHandle = nullptr;
        releaseWindow();
        if (endLoopOnClose) platform::postQuit(0);
        return 0;
    case msg::kSize:
        if (childView) platform::moveWindow(childView, clientAreaRect());
        return 0;
    case msg::kActivate:
        if (childView) platform::setFocus(childView);
        return 0;
    case msg::kDpiChanged: {
        const Rect r = platform::suggestedRect(lparam);
        // The resize comes back as kSize, which refits the child view.
        platform::setWindowPosition(window, int(r.left), int(r.top), int(r.width()), int(r.height()));
        return 0;
    }
    case msg::kDwmColorizationColorChanged:
        applyTitleBarTheme(window);
        return 0;
    default:
        return platform::defaultWindowProcedure(window, message, wparam, lparam);
    }
}

LResult windowProcedure(NativeWindow window, unsigned message, WParam wparam, LParam lparam) {
    if (message == msg::kNcCreate) {
        auto *that = static_cast<Win32Window *>(platform::creationParameter(lparam));
        platform::setWindowUserData(window, that);
        platform::enableNonClientDpiScaling(window);
        // Set before createWindow returns, so handlers that run during creation already have the
        // handle.
        if (that) that->windowHandle = window;
        return platform::defaultWindowProcedure(window, message, wparam, lparam);
    }
    // Messages that arrive before kNcCreate find no object and get the default handling.
    if (auto *that = static_cast<Win32Window *>(platform::windowUserData(window)))
        return that->handleWindowMessage(window, message, wparam, lparam);
    return platform::defaultWindowProcedure(window, message, wparam, lparam);
}

void applyTitleBarTheme(NativeWindow window) {
    // Without a readable setting the title bar stays as it is; a value of 0 means dark.
    if (const auto light = platform::readAppsUseLightTheme()) platform::setDarkTitleBar(window, *light == 0);
}

} // namespace vt::host
