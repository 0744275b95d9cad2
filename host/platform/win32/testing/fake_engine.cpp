// A small stand-in for the UI engine's Windows library, for checking the
// Windows host under Wine. It implements the embedding interface with a plain
// child window as the view, loads and runs data\app.so, and writes what the
// host did to the file named by VT_FAKE_ENGINE_LOG, one "key value" line each.
// After its first frame it plays a few system messages to the main window and,
// with VT_FAKE_ENGINE_CLOSE=1, closes it.
#include "vt_engine/embedder.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// With a length of -1 the conversion counts the terminator, so "abc" gives n = 4 and a string of
// 3. A count of 1 is empty text and 0 a failed conversion; both become an empty string. The second
// call writes its closing zero onto the string's own terminator.
std::string utf8(const wchar_t *w) {
    if (!w) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string s(size_t(n - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    return s;
}

// Two lower-case digits per byte, so an argument with spaces or line breaks stays one word on its
// log line: the bytes C3 BC become "c3bc". Empty text becomes "-" so that the line still has a
// value.
std::string hex(const std::string &s) {
    static const char *d = "0123456789abcdef";
    std::string out;
    // Unsigned, because a byte above 0x7F in a signed char would give a negative index into the
    // digits.
    for (unsigned char c : s) {
        out.push_back(d[c >> 4]);
        out.push_back(d[c & 15]);
    }
    return out.empty() ? "-" : out;
}

bool envIs(const wchar_t *name, const wchar_t *value) {
    wchar_t buf[64];
    const DWORD n = GetEnvironmentVariableW(name, buf, 64);
    // For a value that does not fit, n is the size it needs, which is above 64, so an overlong
    // value counts as no match, like an unset one.
    return n > 0 && n < 64 && lstrcmpW(buf, value) == 0;
}

// Opens and closes the file for each line, so earlier lines are already written if the process
// ends abruptly. Without a usable path the line is dropped silently. Binary mode keeps the line
// end a single "\n".
void log(const std::string &line) {
    wchar_t path[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"VT_FAKE_ENGINE_LOG", path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    FILE *f = _wfopen(path, L"ab");
    if (!f) return;
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
}

std::string className(HWND w) {
    if (!w) return "none";
    wchar_t cls[128] = {};
    GetClassNameW(w, cls, 128);
    return utf8(cls);
}

// Left, top, width and height, not the right and bottom edges: {100, 80, 1600, 930} becomes "100
// 80 1500 850".
std::string rectText(const RECT &r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
           std::to_string(r.bottom - r.top);
}

// The match is carried out through the LPARAM, and FALSE ends the enumeration at the first one.
// The result stays null if the calling thread has no such window.
HWND hostWindowOfThread() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM out) -> BOOL {
            if (className(w) == "HOST_MAIN_WINDOW") {
                *reinterpret_cast<HWND *>(out) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

constexpr UINT kFrameDone = WM_APP + 1;
constexpr wchar_t kViewClass[] = L"VT_FAKE_ENGINE_VIEW";

} // namespace

// One unanswered message. VtMessengerSend allocates it and VtMessengerSendResponse deletes it, so
// a handler must answer once and not touch it afterwards.
struct VtResponseImpl {
    VtReplyCallback reply;
    void *userData;
};

struct VtMessengerImpl {
    struct Handler {
        VtMessageCallback callback;
        void *userData;
    };
    std::map<std::string, Handler> handlers;
};

struct VtPluginRegistrarImpl {
    std::string name;
    // Not owned: the engine owns its registrars and deletes them in its destructor.
    VtEngineImpl *engine;
};

struct VtEngineImpl {
    HMODULE app = nullptr;
    void (*entry)() = nullptr;
    VtMessengerImpl messenger;
    std::map<std::string, VtPluginRegistrarImpl *> registrars;
    VtVoidCallback frameCallback = nullptr;
    VtVoidCallback frameDestroy = nullptr;
    void *frameData = nullptr;
    bool framePosted = false;
    // Set by VtViewControllerCreate, which runs after the engine exists, so it is null until then.
    // The controller destroys the window.
    HWND view = nullptr;

    // Gives the callback's data back to its destroy function. Clearing the fields makes a second
    // call harmless, which the destructor relies on after a frame has played.
    void releaseFrame() {
        if (frameDestroy) frameDestroy(frameData);
        frameCallback = nullptr;
        frameDestroy = nullptr;
        frameData = nullptr;
    }
    ~VtEngineImpl() {
        releaseFrame();
        for (auto &[n, r] : registrars) delete r;
    }
};

struct VtViewControllerImpl {
    // Owned by the controller once creation has succeeded, and deleted with it.
    VtEngineImpl *engine = nullptr;
    HWND view = nullptr;
    bool hookSeen = false;
};

namespace {

void reportWindow(HWND view) {
    HWND root = GetAncestor(view, GA_ROOT);
    RECT wr{}, cr{}, vr{};
    GetWindowRect(root, &wr);
    GetClientRect(root, &cr);
    GetWindowRect(view, &vr);
    // Screen coordinates become client coordinates of the root, so a view that fills the client
    // area starts at 0 0.
    MapWindowPoints(nullptr, root, reinterpret_cast<POINT *>(&vr), 2);
    wchar_t title[256] = {};
    GetWindowTextW(root, title, 256);
    log("window-class " + className(root));
    log("window-title " + utf8(title));
    log("window-rect " + rectText(wr));
    log("client-rect " + rectText(cr));
    log("view-rect " + rectText(vr));
    log("view-parent " + className(GetParent(view)));
    log(std::string("window-visible ") + (IsWindowVisible(root) ? "1" : "0"));
    log(std::string("window-icon ") + (GetClassLongPtrW(root, GCLP_HICON) ? "1" : "0"));
    log("monitor-dpi " + std::to_string(VtGetDpiForMonitor(MonitorFromWindow(root, MONITOR_DEFAULTTONEAREST))));
    log(std::string("view-has-focus ") + (GetFocus() == view ? "1" : "0"));

    // What the system sends while the program runs: the user switches the app
    // mode to light, a font is installed, the window moves to a 144 DPI monitor.
    const DWORD light = 1;
    // Written before the colorization message is sent, because the host reads its theme setting
    // again while handling that message.
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                    L"AppsUseLightTheme", REG_DWORD, &light, sizeof(light));
    log("colorization-changed");
    SendMessageW(root, 0x0320 /* WM_DWMCOLORIZATIONCOLORCHANGED */, 0, 0);
    SendMessageW(root, WM_FONTCHANGE, 0, 0);
    RECT suggested{100, 80, 100 + 1500, 80 + 850};
    // Sent, not posted: the host has finished moving and resizing when this returns, so the
    // rectangles read next show the outcome. The suggested window is 1500 by 850 at 100, 80.
    SendMessageW(root, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    GetWindowRect(root, &wr);
    GetClientRect(root, &cr);
    GetWindowRect(view, &vr);
    MapWindowPoints(nullptr, root, reinterpret_cast<POINT *>(&vr), 2);
    log("dpi-changed-window-rect " + rectText(wr));
    log(std::string("dpi-changed-view-fills-client ") +
        (vr.left == 0 && vr.top == 0 && vr.right == cr.right && vr.bottom == cr.bottom ? "1" : "0"));
    if (envIs(L"VT_FAKE_ENGINE_CLOSE", L"1")) {
        log("closing");
        // Posted, so the close is handled by the message loop after this frame message has
        // returned, not while the view's procedure is still running.
        PostMessageW(root, WM_CLOSE, 0, 0);
    }
}

LRESULT CALLBACK viewProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Null for messages that arrive while CreateWindowExW is still running, as the pointer is
    // stored afterwards.
    auto *engine = reinterpret_cast<VtEngineImpl *>(GetWindowLongPtrW(w, GWLP_USERDATA));
    switch (m) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        HBRUSH b = CreateSolidBrush(RGB(0x5C, 0x1A, 0x24));
        FillRect(dc, &ps.rcPaint, b);
        DeleteObject(b);
        EndPaint(w, &ps);
        // Painting stands for producing a frame. The flag keeps several paints before kFrameDone
        // is handled from posting it more than once.
        if (engine && engine->frameCallback && !engine->framePosted) {
            engine->framePosted = true;
            PostMessageW(w, kFrameDone, 0, 0);
        }
        return 0;
    }
    case kFrameDone:
        if (engine && engine->frameCallback) {
            engine->framePosted = false;
            log("frame");
            VtVoidCallback cb = engine->frameCallback;
            void *data = engine->frameData;
            // Cleared before the call, so a paint caused by showing the window inside the callback
            // does not post another frame. The data must outlive the call and is released after
            // it.
            engine->frameCallback = nullptr;
            cb(data);
            engine->releaseFrame();
            engine->frameData = nullptr;
            reportWindow(w);
        }
        return 0;
    default:
        return DefWindowProcW(w, m, wp, lp);
    }
}

} // namespace

extern "C" {

VtEngineRef VtEngineCreate(const VtEngineProperties *p) {
    wchar_t cwd[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, cwd);
    log("cwd " + utf8(cwd));
    log("assets " + utf8(p->assetsPath));
    log("icu " + utf8(p->icuDataPath));
    log("app " + utf8(p->appLibraryPath));
    // Null and empty both mean the default entry point and are logged as "-".
    log(std::string("entry ") + (p->entryPoint && *p->entryPoint ? p->entryPoint : "-"));
    log("argc " + std::to_string(p->entryArgumentCount));
    for (int i = 0; i < p->entryArgumentCount; ++i) log("arg " + std::to_string(i) + " " + hex(p->entryArguments[i]));

    // Asks for a single-threaded apartment to learn what the thread already has: S_FALSE means it
    // was in one, RPC_E_CHANGED_MODE that it was in a multithreaded one, and S_OK that COM was not
    // initialized.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    log(std::string("com ") + (com == S_FALSE ? "sta" : com == RPC_E_CHANGED_MODE ? "mta" : "none"));
    // S_FALSE is a success too and also needs its matching call, or the thread would keep one
    // extra COM reference.
    if (SUCCEEDED(com)) CoUninitialize();

    using AwarenessOf = int(WINAPI *)(HANDLE);
    using ThreadContext = HANDLE(WINAPI *)();
    // Looked up at run time because older Windows lacks these exports; a missing one is logged as
    // "unknown" instead of stopping the program from loading.
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    auto awareness = reinterpret_cast<AwarenessOf>(reinterpret_cast<void *>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    auto context = reinterpret_cast<ThreadContext>(reinterpret_cast<void *>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    log("dpi-awareness " + std::string(awareness && context ? std::to_string(awareness(context())) : "unknown"));

    auto *engine = new VtEngineImpl;
    engine->app = LoadLibraryW(p->appLibraryPath);
    if (engine->app) {
        const char *name = p->entryPoint && *p->entryPoint ? p->entryPoint : "vt_app_main";
        engine->entry = reinterpret_cast<void (*)()>(reinterpret_cast<void *>(GetProcAddress(engine->app, name)));
    }
    // Covers both a library that did not load and one without the requested export. An engine that
    // is returned therefore has a callable entry.
    if (!engine->entry) {
        log("engine-failed");
        delete engine;
        return nullptr;
    }
    log("engine-created");
    return engine;
}

void VtEngineDestroy(VtEngineRef engine) { delete engine; }

// The pointer leads into the engine itself and is valid only as long as the engine is.
VtMessengerRef VtEngineGetMessenger(VtEngineRef engine) { return engine ? &engine->messenger : nullptr; }

// A repeated name gets the registrar made the first time. The log line records the view's parent
// at this moment, which shows whether plug-ins register before or after the view is embedded.
VtPluginRegistrarRef VtEngineGetPluginRegistrar(VtEngineRef engine, const char *name) {
    log(std::string("registrar ") + name + " view-parent " + className(engine->view ? GetParent(engine->view) : nullptr));
    auto &r = engine->registrars[name];
    if (!r) r = new VtPluginRegistrarImpl{name, engine};
    return r;
}

// A callback still waiting is dropped and its data destroyed first. If kFrameDone is already
// posted, it will play the new callback.
void VtEngineSetNextFrameCallback(VtEngineRef engine, VtVoidCallback callback, VtVoidCallback destroy, void *data) {
    engine->releaseFrame();
    engine->frameCallback = callback;
    engine->frameDestroy = destroy;
    engine->frameData = data;
    log("next-frame-callback");
}

void VtEngineReloadSystemFonts(VtEngineRef) { log("fonts-reloaded"); }

// Takes over the engine: it is deleted here if the view cannot be created, and otherwise by
// VtViewControllerDestroy. The caller must not delete it in either case.
VtViewControllerRef VtViewControllerCreate(int width, int height, VtEngineRef engine) {
    // A window class is registered per process, so later controllers reuse it.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = viewProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kViewClass;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        RegisterClassW(&wc);
        registered = true;
    }
    HWND host = hostWindowOfThread();
    log(std::string("host-visible-during-create ") + (host && IsWindowVisible(host) ? "1" : "0"));
    // A child window needs a parent, and the host's is not passed in. The message-only parent
    // keeps the view off the screen until the host moves it into its own window.
    HWND view = CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!view) {
        log("view-failed");
        delete engine;
        return nullptr;
    }
    // Must precede the first paint, since viewProc ignores the frame callback without an engine.
    SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(engine));
    engine->view = view;
    log("view-created " + std::to_string(width) + " " + std::to_string(height));
    engine->entry();
    log("entry-ran");
    return new VtViewControllerImpl{engine, view, false};
}

void VtViewControllerDestroy(VtViewControllerRef c) {
    if (!c) return;
    log("engine-destroyed");
    // The window goes before the engine, because viewProc still reads the engine pointer during
    // the destruction messages.
    DestroyWindow(c->view);
    delete c->engine;
    delete c;
}

VtEngineRef VtViewControllerGetEngine(VtViewControllerRef c) { return c ? c->engine : nullptr; }
// The view handle is the controller pointer under another type; VtViewGetNativeWindow casts it
// back.
VtViewRef VtViewControllerGetView(VtViewControllerRef c) { return reinterpret_cast<VtViewRef>(c); }

// Marks the view as dirty without painting. The paint follows from the message loop and posts
// kFrameDone if a callback is waiting.
void VtViewControllerForceRedraw(VtViewControllerRef c) {
    log("redraw-forced");
    InvalidateRect(c->view, nullptr, FALSE);
}

// Returns 0 for "not handled" and leaves the result untouched, so the host goes on with its own
// handling. The first message alone is logged.
int VtViewControllerHandleTopLevelWindowProc(VtViewControllerRef c, VtNativeWindow, unsigned message, VtWParam,
                                             VtLParam, VtLResult *) {
    if (!c->hookSeen) {
        c->hookSeen = true;
        log("hook-first-message " + std::to_string(message));
    }
    return 0;
}

VtNativeWindow VtViewGetNativeWindow(VtViewRef view) {
    log("view-window-requested");
    return reinterpret_cast<VtViewControllerImpl *>(view)->view;
}

// Prefers the monitor's effective DPI from shcore.dll, loaded at run time because older Windows
// lacks it. Next comes the screen's horizontal DPI, then 96, so the result is never zero.
unsigned VtGetDpiForMonitor(VtMonitor monitor) {
    using DpiForMonitor = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        auto fn = reinterpret_cast<DpiForMonitor>(reinterpret_cast<void *>(GetProcAddress(shcore, "GetDpiForMonitor")));
        UINT x = 0, y = 0;
        const bool ok = fn && SUCCEEDED(fn(static_cast<HMONITOR>(monitor), 0 /* effective */, &x, &y));
        FreeLibrary(shcore);
        if (ok && x) return x;
    }
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? unsigned(dpi) : 96u;
}

void VtResyncOutputStreams(void) { log("resync-output"); }

VtMessengerRef VtPluginRegistrarGetMessenger(VtPluginRegistrarRef r) { return r ? &r->engine->messenger : nullptr; }
VtNativeWindow VtPluginRegistrarGetViewWindow(VtPluginRegistrarRef r) { return r ? r->engine->view : nullptr; }

// A channel has one handler: a second registration replaces the first, and a null callback removes
// it.
void VtMessengerSetMessageCallback(VtMessengerRef m, const char *channel, VtMessageCallback cb, void *data) {
    log(std::string("handler ") + channel);
    if (cb)
        m->handlers[channel] = {cb, data};
    else
        m->handlers.erase(channel);
}

void VtMessengerSendResponse(VtMessengerRef, VtResponseRef response, const uint8_t *reply, size_t size) {
    if (!response) return;
    // The sender may have passed no reply callback; the response object exists even so and is
    // deleted below.
    if (response->reply) response->reply(reply, size, response->userData);
    delete response;
}

int VtMessengerSend(VtMessengerRef m, const char *channel, const uint8_t *message, size_t size, VtReplyCallback reply,
                    void *data) {
    auto it = m->handlers.find(channel);
    // A channel without a handler is answered at once with an empty reply, so the sender is not
    // left waiting. Otherwise the handler receives the response object and may answer later.
    if (it == m->handlers.end()) {
        if (reply) reply(nullptr, 0, data);
        return 1;
    }
    it->second.callback(m, channel, message, size, new VtResponseImpl{reply, data}, it->second.userData);
    return 1;
}

} // extern "C"
