#pragma once
// The host's platform layer: the few operating-system operations that start-up
// and the main window need. win32/ implements them with Win32, qt/ with Qt for
// Linux and macOS. Window messages keep their Win32 numbers on every platform.
#include "vt_engine/embedder.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vt::host {

#if defined(_WIN32)
using WideChar = wchar_t;
#else
using WideChar = char16_t;
#endif
using WideString = std::basic_string<WideChar>;
using PathChar = VtPathChar;
using PathString = std::basic_string<PathChar>;

using NativeWindow = VtNativeWindow;
using Monitor = VtMonitor;
using WParam = VtWParam;
using LParam = VtLParam;
using LResult = VtLResult;

struct Point {
    int x = 0;
    int y = 0;
};
struct Size {
    int width = 0;
    int height = 0;
};
struct Rect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
    long width() const { return right - left; }
    long height() const { return bottom - top; }
};

namespace msg {
inline constexpr unsigned kDestroy = 0x0002;
inline constexpr unsigned kSize = 0x0005;
inline constexpr unsigned kActivate = 0x0006;
inline constexpr unsigned kClose = 0x0010;
inline constexpr unsigned kFontChange = 0x001D;
inline constexpr unsigned kNcCreate = 0x0081;
inline constexpr unsigned kDpiChanged = 0x02E0;
inline constexpr unsigned kDwmColorizationColorChanged = 0x0320;
} // namespace msg

// ASCII text in the platform's character types.
template <class C> std::basic_string<C> fromAscii(const char *s) {
    std::basic_string<C> out;
    for (; *s; ++s) out.push_back(C(*s));
    return out;
}

using WindowProcedure = LResult (*)(NativeWindow, unsigned, WParam, LParam);

namespace platform {

// Start-up.
extern const PathChar kPathSeparator;
// File name of the application library inside "data".
const PathChar *appLibraryFileName();
// Full path of the running program; nothing when it cannot be read.
std::optional<PathString> programPath();
void setCurrentDirectory(const PathString &folder);
bool attachParentConsole();
bool debuggerPresent();
bool allocateConsole();
// Reopens the stream for writing on the console; false when that failed.
bool reopenOnConsole(std::FILE *stream);
// Makes descriptor target a duplicate of the stream's descriptor.
void duplicateDescriptor(std::FILE *source, int target);
void comInitialize();
void comUninitialize();
// The process's command line split into arguments, the program name first;
// nothing when it cannot be split.
std::optional<std::vector<WideString>> splitCommandLine();
// UTF-8 of one UTF-16 text; "" for a missing or unconvertible one.
std::string utf8FromWide(const WideChar *text);

// Windows.
bool registerWindowClass(const WideChar *className, WindowProcedure procedure);
void unregisterWindowClass(const WideChar *className);
Monitor monitorFromPoint(Point point);
// The part of a monitor that windows may take (without task bars and docks), in
// the coordinates createWindow takes; empty when it cannot be read.
Rect monitorWorkArea(Monitor monitor);
NativeWindow createWindow(const WideChar *className, const WideString &title, int left, int top, int width,
                          int height, void *creationParameter);
// The creation parameter carried by a WM_NCCREATE message.
void *creationParameter(LParam ncCreateLParam);
void setWindowUserData(NativeWindow window, void *data);
void *windowUserData(NativeWindow window);
void enableNonClientDpiScaling(NativeWindow window);
LResult defaultWindowProcedure(NativeWindow window, unsigned message, WParam wparam, LParam lparam);
void destroyWindow(NativeWindow window);
// Shows the window in its normal state; returns whether it was visible before.
bool showWindowNormal(NativeWindow window);
Rect clientRect(NativeWindow window);
void setParent(NativeWindow child, NativeWindow parent);
void moveWindow(NativeWindow window, const Rect &rect);
void setFocus(NativeWindow window);
// The rectangle a WM_DPICHANGED message suggests.
Rect suggestedRect(LParam dpiChangedLParam);
void setWindowPosition(NativeWindow window, int left, int top, int width, int height);
// The user's "AppsUseLightTheme" choice; nothing when it cannot be read.
std::optional<std::uint32_t> readAppsUseLightTheme();
void setDarkTitleBar(NativeWindow window, bool dark);
void postQuit(int exitCode);
void runMessageLoop();

} // namespace platform
} // namespace vt::host
