#pragma once
#include "platform.h"

namespace vt::host {

// The host's top-level window: registers its class once, creates the window
// scaled to the monitor's DPI, follows the user's light or dark title bar,
// keeps an embedded child filling the client area and ends the message loop
// when it is destroyed. Named after the native window model it follows.
// A window rectangle made to fit a work area: no wider or taller than it, and
// moved only as far as it must to lie inside. An empty area changes nothing.
Rect fitToWorkArea(const Rect &window, const Rect &workArea);

class Win32Window {
public:
    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Title, origin and size in logical pixels; the size includes the frame.
    bool createMainWindow(const WideString &title, const Point &origin, const Size &size);
    void releaseWindow();
    bool showMainWindow();
    void setEndLoopOnClose(bool value) { endLoopOnClose = value; }
    void embedChildView(NativeWindow child);
    Rect clientAreaRect() const;
    NativeWindow handle() const { return windowHandle; }
    NativeWindow embeddedChild() const { return childView; }

    static int liveWindows();
    static bool windowClassRegistered();

protected:
    virtual LResult handleWindowMessage(NativeWindow window, unsigned message, WParam wparam, LParam lparam);
    virtual bool onWindowCreated();
    virtual void onWindowDestroyed();

private:
    friend LResult windowProcedure(NativeWindow window, unsigned message, WParam wparam, LParam lparam);

    bool endLoopOnClose = false;
    NativeWindow windowHandle = nullptr;
    NativeWindow childView = nullptr;
};

// Window procedure of the host's window class.
LResult windowProcedure(NativeWindow window, unsigned message, WParam wparam, LParam lparam);

// Dark title bar when the user's app theme is dark; unchanged when unknown.
void applyTitleBarTheme(NativeWindow window);

inline constexpr const char *kWindowClassName = "HOST_MAIN_WINDOW";

} // namespace vt::host
