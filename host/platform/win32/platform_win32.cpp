// The host's platform layer on Win32.
#include "platform.h"

#include <windows.h>
#include <dwmapi.h>
#include <objbase.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include "resource.h"

// Maps the platform calls onto Win32, DWM and the registry and keeps no state of its own: user
// data lives in the window. registerWindowClass must come before createWindow with the same class
// name; the system then calls the registered procedure itself, during creation and while
// runMessageLoop dispatches. Message numbers pass through unchanged, so the assertion stops the
// build if the shared constants and the Windows headers disagree.
static_assert(vt::host::msg::kDestroy == WM_DESTROY && vt::host::msg::kSize == WM_SIZE &&
              vt::host::msg::kActivate == WM_ACTIVATE && vt::host::msg::kClose == WM_CLOSE &&
              vt::host::msg::kFontChange == WM_FONTCHANGE && vt::host::msg::kNcCreate == WM_NCCREATE &&
              vt::host::msg::kDpiChanged == 0x02E0 && vt::host::msg::kDwmColorizationColorChanged == 0x0320);

namespace vt::host::platform {
namespace {

HWND hwnd(NativeWindow w) { return static_cast<HWND>(w); }

constexpr DWORD kImmersiveDarkModeAttribute = 20; // DWMWA_USE_IMMERSIVE_DARK_MODE

} // namespace

const PathChar kPathSeparator = L'\\';

const PathChar *appLibraryFileName() { return L"app.so"; }

std::optional<PathString> programPath() {
    wchar_t buffer[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    // GetModuleFileNameW returns 0 on failure and the buffer size when the path was cut off. Both
    // give nothing, so a truncated path is never used; the longest accepted path is MAX_PATH - 1
    // characters.
    if (n == 0 || n >= MAX_PATH) return std::nullopt;
    return PathString(buffer, n);
}

void setCurrentDirectory(const PathString &folder) { SetCurrentDirectoryW(folder.c_str()); }

bool attachParentConsole() { return AttachConsole(ATTACH_PARENT_PROCESS) != 0; }
bool debuggerPresent() { return IsDebuggerPresent() != 0; }
bool allocateConsole() { return AllocConsole() != 0; }

bool reopenOnConsole(std::FILE *stream) {
    FILE *unused = nullptr;
    // CONOUT$ is the output of the console the process is attached to, so attachParentConsole or
    // allocateConsole has to succeed first.
    return freopen_s(&unused, "CONOUT$", "w", stream) == 0;
}

// If target is open, _dup2 closes it first; afterwards both descriptors refer to the same file.
void duplicateDescriptor(std::FILE *source, int target) { _dup2(_fileno(source), target); }

// Joins the calling thread to a single-threaded apartment. A successful call is balanced by
// comUninitialize on the same thread.
void comInitialize() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
void comUninitialize() { CoUninitialize(); }

std::optional<std::vector<WideString>> splitCommandLine() {
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv) return std::nullopt;
    std::vector<WideString> out;
    // The strings share one block with the argv array, so they are copied before LocalFree
    // releases it.
    for (int i = 0; i < count; ++i) out.emplace_back(argv[i]);
    LocalFree(argv);
    return out;
}

std::string utf8FromWide(const WideChar *text) {
    if (!text) return {};
    // With length -1 the count includes the terminator, which is taken off: "é" reports 3 and
    // leaves 2. An unpaired surrogate makes the call return 0, so size becomes -1; empty text
    // gives 0. Both return "".
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr) - 1;
    if (size <= 0) return {};
    std::string out(size_t(size), '\0');
    // The length is passed explicitly this time, so no terminator is written; the buffer has no
    // room for one.
    const int written =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, int(wcslen(text)), out.data(), size, nullptr, nullptr);
    if (written == 0) return {};
    return out;
}

bool registerWindowClass(const WideChar *className, WindowProcedure procedure) {
    WNDCLASSW wc{};
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    // Repaints the whole client area when its width or height changes.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    // Without a background brush the system does not erase the client area before painting.
    wc.hbrBackground = nullptr;
    wc.lpszMenuName = nullptr;
    wc.lpfnWndProc = reinterpret_cast<WNDPROC>(procedure);
    return RegisterClassW(&wc) != 0;
}

void unregisterWindowClass(const WideChar *className) { UnregisterClassW(className, nullptr); }

Monitor monitorFromPoint(Point point) {
    // A point outside all monitors still gives the closest one.
    return MonitorFromPoint(POINT{point.x, point.y}, MONITOR_DEFAULTTONEAREST);
}

Rect monitorWorkArea(Monitor monitor) {
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the structure's size is filled in first.
    info.cbSize = sizeof(info);
    if (!monitor || !GetMonitorInfoW(static_cast<HMONITOR>(monitor), &info)) return {};
    return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

NativeWindow createWindow(const WideChar *className, const WideString &title, int left, int top, int width,
                          int height, void *creationParameter) {
    // WM_NCCREATE reaches the procedure before this call returns, so the procedure sees the handle
    // earlier than the caller does. Width and height include the frame.
    return CreateWindowExW(0, className, title.c_str(), WS_OVERLAPPEDWINDOW, left, top, width, height, nullptr, nullptr,
                           GetModuleHandleW(nullptr), creationParameter);
}

void *creationParameter(LParam lparam) {
    auto *cs = reinterpret_cast<CREATESTRUCTW *>(lparam);
    return cs ? cs->lpCreateParams : nullptr;
}

void setWindowUserData(NativeWindow window, void *data) {
    SetWindowLongPtrW(hwnd(window), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
}

void *windowUserData(NativeWindow window) {
    return reinterpret_cast<void *>(GetWindowLongPtrW(hwnd(window), GWLP_USERDATA));
}

void enableNonClientDpiScaling(NativeWindow window) {
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32) return;
    using EnableFn = BOOL(WINAPI *)(HWND);
    // Looked up at run time so that the program still starts on a Windows without this function;
    // there the step is skipped. FreeLibrary balances the LoadLibraryW above.
    auto enable = reinterpret_cast<EnableFn>(reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable) enable(hwnd(window));
    FreeLibrary(user32);
}

LResult defaultWindowProcedure(NativeWindow window, unsigned message, WParam wparam, LParam lparam) {
    return DefWindowProcW(hwnd(window), message, wparam, lparam);
}

// WM_DESTROY is handled before this returns. Windows allows the call only on the thread that
// created the window.
void destroyWindow(NativeWindow window) { DestroyWindow(hwnd(window)); }

bool showWindowNormal(NativeWindow window) { return ShowWindow(hwnd(window), SW_SHOWNORMAL) != 0; }

Rect clientRect(NativeWindow window) {
    // Zeroed first, so a failed query yields an empty rectangle.
    RECT r{};
    GetClientRect(hwnd(window), &r);
    return Rect{r.left, r.top, r.right, r.bottom};
}

void setParent(NativeWindow child, NativeWindow parent) { SetParent(hwnd(child), hwnd(parent)); }

void moveWindow(NativeWindow window, const Rect &r) {
    MoveWindow(hwnd(window), int(r.left), int(r.top), int(r.width()), int(r.height()), TRUE);
}

void setFocus(NativeWindow window) { SetFocus(hwnd(window)); }

Rect suggestedRect(LParam lparam) {
    const auto *r = reinterpret_cast<const RECT *>(lparam);
    return r ? Rect{r->left, r->top, r->right, r->bottom} : Rect{};
}

void setWindowPosition(NativeWindow window, int left, int top, int width, int height) {
    // SWP_NOZORDER makes the null second argument ignored, so the window keeps its place in the
    // stack, and SWP_NOACTIVATE leaves the focus where it is.
    SetWindowPos(hwnd(window), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<std::uint32_t> readAppsUseLightTheme() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return std::uint32_t(value);
}

void setDarkTitleBar(NativeWindow window, bool dark) {
    // The attribute is read as a four-byte BOOL, so a one-byte bool cannot be passed directly.
    const BOOL enable = dark ? TRUE : FALSE;
    DwmSetWindowAttribute(hwnd(window), kImmersiveDarkModeAttribute, &enable, sizeof(enable));
}

// Makes GetMessageW return 0 once the waiting messages are handled, which ends runMessageLoop.
void postQuit(int exitCode) { PostQuitMessage(exitCode); }

void runMessageLoop() {
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0)) {
        // Must precede the dispatch: it turns key presses into the character messages that text
        // input relies on.
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

} // namespace vt::host::platform
