// The host's platform layer on Qt (Linux, macOS): no console or COM steps;
// windows, DPI and the light/dark choice come from Qt. Top-level windows turn
// Qt's events into the window messages the host's window procedure expects.
#include "platform_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(VT_HAVE_XCB)
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace vt::host::platform {
namespace {

// Runs the host's windows on QWidget behind Win32-style calls. registerWindowClass stores one
// procedure that all HostTopLevel windows share, createWindow builds a window and announces it
// with kNcCreate, and from then on Qt events pass through event and dispatch to send, which calls
// that procedure synchronously. Handles are QWidget pointers, cast back by widget or topLevel. The
// order matters: setCommandLine comes before splitCommandLine, registerWindowClass before
// createWindow, and a QApplication must exist before windows are made. destroyWindow ends a
// window's life, at once or deferred when one of its events is still running.
std::vector<std::string> g_arguments;
WindowProcedure g_procedure = nullptr;

// Plays the part of Win32's CREATESTRUCT: createWindow passes its address with kNcCreate and
// creationParameter unpacks it.
struct CreationRecord {
    void *parameter;
};

// Packs two 16-bit values as Win32 does, low word first. A size of 800 x 600 gives 0x02580320;
// bits above the low 16 of either value are dropped.
inline WParam wordPair(unsigned lo, unsigned hi) { return WParam((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)); }

// A top-level window of the host's class.
class HostTopLevel final : public QWidget {
public:
    HostTopLevel(Size outer) : m_outer(outer) {
        // Closing must not delete the object, because destroyWindow decides when that happens.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setFocusPolicy(Qt::NoFocus);
    }

    void *userData = nullptr;
    // Set by destroyWindow after kDestroy has gone out; from then on send drops messages, so a
    // window awaiting deferred deletion stays silent.
    bool destroyed = false;
    // Counts the event calls of this window now on the stack. destroyWindow deletes at once only
    // when it is zero.
    int eventDepth = 0;

    LResult send(unsigned message, WParam w = 0, LParam l = 0) {
        if (destroyed || !g_procedure) return 0;
        return g_procedure(static_cast<QWidget *>(this), message, w, l);
    }

    // Needs the native window, so createWindow calls winId first; without it windowHandle is null
    // and DPI changes go unnoticed. The DPI recorded here is the base for the first comparison in
    // screenChanged.
    void watchScreen() {
        if (auto *win = windowHandle()) {
            m_dpi = currentDpi();
            QObject::connect(win, &QWindow::screenChanged, this, [this](QScreen *) { screenChanged(); });
        }
    }

protected:
    bool event(QEvent *ev) override {
        // The deferred delete ends this object: nothing of it may be touched after.
        if (ev->type() == QEvent::DeferredDelete) return QWidget::event(ev);
        // A handler may end up deleting this window. The QPointer then turns null, and the
        // counter, which would be freed memory, is left alone.
        QPointer<HostTopLevel> alive(this);
        ++eventDepth;
        const bool handled = dispatch(ev);
        if (alive) --eventDepth;
        return handled;
    }

private:
    bool dispatch(QEvent *ev) {
        switch (ev->type()) {
        case QEvent::Close:
            // Ignoring the event keeps Qt from hiding the window by itself. The procedure decides:
            // passing kClose to defaultWindowProcedure destroys the window, and handling it
            // otherwise leaves the window open.
            ev->ignore();
            send(msg::kClose);
            return true;
        case QEvent::Resize: {
            const bool r = QWidget::event(ev);
            // The low word carries the width and the high word the height, as WM_SIZE does.
            send(msg::kSize, 0, LParam(wordPair(unsigned(width()), unsigned(height()))));
            return r;
        }
        case QEvent::WindowActivate: {
            const bool r = QWidget::event(ev);
            send(msg::kActivate, 1, 0);
            return r;
        }
        case QEvent::ThemeChange:
        case QEvent::ApplicationPaletteChange: {
            const bool r = QWidget::event(ev);
            send(msg::kDwmColorizationColorChanged);
            return r;
        }
        case QEvent::Show: {
            const bool r = QWidget::event(ev);
            fitOuterSize();
            return r;
        }
        default:
            return QWidget::event(ev);
        }
    }

    // The window's size includes its frame, which is known once it is shown.
    void fitOuterSize() {
        // Runs on the first show only, so a later hide and show does not undo a size chosen since.
        // For example, an outer size of 1280 x 720 with margins of 1 left, 1 right, 30 top and 1
        // bottom gives a widget of 1278 x 689. qMax keeps both sides at least 1 when the frame is
        // larger than the requested size.
        if (m_fitted) return;
        m_fitted = true;
        const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (m.isNull()) return;
        resize(qMax(1, m_outer.width - m.left() - m.right()), qMax(1, m_outer.height - m.top() - m.bottom()));
    }

    unsigned currentDpi() const { return VtGetDpiForMonitor(screen()); }

    void screenChanged() {
        const unsigned dpi = currentDpi();
        // Moving between screens of equal DPI sends nothing, and with no earlier DPI there is no
        // ratio to scale by (dividing by zero), so the value is only recorded.
        if (dpi == m_dpi || m_dpi == 0) {
            m_dpi = dpi;
            return;
        }
        // Going from 96 to 144 DPI gives 1.5, so an 800 x 600 frame is suggested as 1200 x 900
        // with the same top left corner.
        const double f = double(dpi) / m_dpi;
        m_dpi = dpi;
        const QRect g = frameGeometry();
        // Right and bottom are exclusive, hence left plus width and not QRect::right, which is one
        // less. The rectangle lives on this stack, so the receiver must copy it through
        // suggestedRect before returning.
        Rect suggested{g.left(), g.top(), g.left() + long(g.width() * f), g.top() + long(g.height() * f)};
        send(msg::kDpiChanged, wordPair(dpi, dpi), reinterpret_cast<LParam>(&suggested));
    }

    Size m_outer;
    bool m_fitted = false;
    unsigned m_dpi = 0;
};

// Gives null for a null handle and for a widget that is not a host window, such as an embedded
// child. The pointer must still be alive, since dynamic_cast reads the object.
HostTopLevel *topLevel(NativeWindow w) { return dynamic_cast<HostTopLevel *>(static_cast<QWidget *>(w)); }
QWidget *widget(NativeWindow w) { return static_cast<QWidget *>(w); }

void notifyFontChange() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = dynamic_cast<HostTopLevel *>(w)) t->send(msg::kFontChange);
}

// UTF-8 decoding of one code point; -1 for an invalid sequence.
int decodeUtf8(const std::string &s, std::size_t &i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int need = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        cp = c & 0x07;
    } else {
        return -1;
    }
    for (int k = 1; k <= need; ++k) {
        if (i + k >= s.size() || (b(i + k) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The smallest code point each length may encode, indexed by the number of continuation bytes.
    // It refuses overlong forms such as E0 80 80, which would decode to 0; encoded surrogates and
    // values above 0x10FFFF are refused as well.
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[need] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    i += need + 1;
    return int(cp);
}

} // namespace

const PathChar kPathSeparator = '/';

const PathChar *appLibraryFileName() {
#if defined(__APPLE__)
    return "libapp.dylib";
#else
    return "libapp.so";
#endif
}

// main copies argv before it constructs QApplication, which removes the options it recognises from
// argv, so the list kept here is complete.
void setCommandLine(std::vector<std::string> arguments) { g_arguments = std::move(arguments); }

std::u16string wideFromArgument(const std::string &bytes) {
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const int cp = decodeUtf8(bytes, i);
        if (cp < 0) {
            // Byte FF becomes 0xDCFF. Only one byte is consumed, so decoding resumes at the very
            // next one and valid text after a bad byte is kept.
            out.push_back(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else if (cp >= 0x10000) {
            // Code points above 0xFFFF need a surrogate pair: 0x1F600 leaves 0xF600, whose upper
            // bits give 0xD83D and lower ten bits 0xDE00.
            const char32_t v = char32_t(cp) - 0x10000;
            out.push_back(char16_t(0xD800 + (v >> 10)));
            out.push_back(char16_t(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

std::optional<PathString> programPath() {
    const QString p = QCoreApplication::applicationFilePath();
    if (p.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(p).toStdString();
}

void setCurrentDirectory(const PathString &folder) {
    // An empty path names no directory, so it is taken as the root.
    QDir::setCurrent(QString::fromStdString(folder.empty() ? std::string("/") : folder));
}

// A program started from a terminal keeps it; there is nothing to attach.
bool attachParentConsole() { return true; }
bool debuggerPresent() { return false; }
bool allocateConsole() { return false; }
bool reopenOnConsole(std::FILE *) { return true; }
void duplicateDescriptor(std::FILE *, int) {}
void comInitialize() {}
void comUninitialize() {}

std::optional<std::vector<WideString>> splitCommandLine() {
    std::vector<WideString> out;
    for (const auto &a : g_arguments) out.push_back(wideFromArgument(a));
    return out;
}

// Reverses wideFromArgument for valid text. One unpaired surrogate discards the whole result, so
// an argument that held invalid bytes comes out as "" and not partly converted.
std::string utf8FromWide(const WideChar *text) {
    if (!text) return {};
    std::string out;
    for (const WideChar *p = text; *p; ++p) {
        char32_t cp = *p;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // Reading p[1] stays in bounds: at the end of the text it is the terminating zero,
            // which fails the range test. D83D DE00 combines to 0x1F600.
            const char32_t lo = p[1];
            if (lo < 0xDC00 || lo > 0xDFFF) return {};
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            ++p;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return {};
        }
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// The class name is ignored, so a later registration replaces the procedure for existing windows
// too.
bool registerWindowClass(const WideChar *, WindowProcedure procedure) {
    g_procedure = procedure;
    static bool watching = false;
    // The static flag keeps repeated registrations from connecting twice, which would send
    // kFontChange twice. It stays false while no application exists, so a later call can still
    // connect.
    if (!watching && qApp) {
        watching = true;
        QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, qApp, &notifyFontChange);
    }
    return true;
}

void unregisterWindowClass(const WideChar *) {}

Monitor monitorFromPoint(Point point) {
    const QPoint p(point.x, point.y);
    QScreen *best = QGuiApplication::primaryScreen();
    double bestDistance = std::numeric_limits<double>::max();
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        if (g.contains(p)) return s;
        // Distance to the nearest edge on each axis, zero when the point lies within the screen's
        // span. With a screen covering x 0 to 1919, a point at 2000 is 81 away. On a tie the
        // earlier screen wins.
        const double dx = p.x() < g.left() ? g.left() - p.x() : (p.x() > g.right() ? p.x() - g.right() : 0);
        const double dy = p.y() < g.top() ? g.top() - p.y() : (p.y() > g.bottom() ? p.y() - g.bottom() : 0);
        const double d = std::hypot(dx, dy);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

Rect monitorWorkArea(Monitor monitor) {
    auto *screen = static_cast<QScreen *>(monitor);
    if (!screen) return {};
    const QRect a = screen->availableGeometry();
    // Built from left plus width because QRect's own right and bottom are inclusive, while Rect's
    // are exclusive.
    return {a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

NativeWindow createWindow(const WideChar *, const WideString &title, int left, int top, int width, int height,
                          void *parameter) {
    // QWidget cannot be created without a QApplication, so the caller gets a null handle.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return nullptr;
    auto *w = new HostTopLevel(Size{width, height});
    w->setWindowTitle(QString::fromUtf16(title.data(), qsizetype(title.size())));
    CreationRecord record{parameter};
    // Sent before the window is placed or made native, so the procedure can attach its user data
    // before other messages arrive. The record is on the stack and valid only during this call.
    w->send(msg::kNcCreate, 0, reinterpret_cast<LParam>(&record));
    w->move(left, top);
    w->resize(width, height);
    w->winId(); // the native window exists from here on, hidden
    w->watchScreen();
    return static_cast<QWidget *>(w);
}

void *creationParameter(LParam lparam) {
    auto *record = reinterpret_cast<CreationRecord *>(lparam);
    return record ? record->parameter : nullptr;
}

void setWindowUserData(NativeWindow window, void *data) {
    if (auto *t = topLevel(window)) t->userData = data;
}

void *windowUserData(NativeWindow window) {
    auto *t = topLevel(window);
    return t ? t->userData : nullptr;
}

void enableNonClientDpiScaling(NativeWindow) {}

LResult defaultWindowProcedure(NativeWindow window, unsigned message, WParam, LParam) {
    // Like the system's default: a close request destroys the window.
    if (message == msg::kClose) destroyWindow(window);
    return 0;
}

void destroyWindow(NativeWindow window) {
    auto *t = topLevel(window);
    if (!t || t->destroyed) return;
    // The order matters: the procedure still finds its user data during kDestroy, then the flag
    // silences whatever hide triggers.
    t->send(msg::kDestroy);
    t->destroyed = true;
    t->userData = nullptr;
    t->hide();
    // On a close request, event, dispatch and the procedure are still on the stack, so deleting
    // now would pull the object from under them; deleteLater waits for the event loop.
    if (t->eventDepth > 0)
        t->deleteLater();
    else
        delete t;
}

bool showWindowNormal(NativeWindow window) {
    QWidget *w = widget(window);
    if (!w) return false;
    const bool wasVisible = w->isVisible();
    w->showNormal();
    return wasVisible;
}

Rect clientRect(NativeWindow window) {
    QWidget *w = widget(window);
    if (!w) return {};
    return Rect{0, 0, w->width(), w->height()};
}

void setParent(NativeWindow child, NativeWindow parent) {
    QWidget *c = widget(child);
    if (!c) return;
    // Qt makes the parent the child's owner, so destroying the parent deletes the child as well.
    // Reparenting also hides a widget, hence the show that follows.
    c->setParent(widget(parent));
    c->show();
}

void moveWindow(NativeWindow window, const Rect &r) {
    if (QWidget *w = widget(window)) {
        w->setGeometry(int(r.left), int(r.top), int(r.width()), int(r.height()));
        w->update();
    }
}

void setFocus(NativeWindow window) {
    if (QWidget *w = widget(window)) w->setFocus(Qt::ActiveWindowFocusReason);
}

Rect suggestedRect(LParam lparam) {
    const auto *r = reinterpret_cast<const Rect *>(lparam);
    return r ? *r : Rect{};
}

void setWindowPosition(NativeWindow window, int left, int top, int width, int height) {
    if (QWidget *w = widget(window)) {
        w->move(left, top);
        w->resize(width, height);
    }
}

std::optional<std::uint32_t> readAppsUseLightTheme() {
    if (!qApp) return std::nullopt;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Lightness runs from 0 to 255 and is split in the middle: a #202020 window background has 32
    // and counts as dark (0), #F0F0F0 has 240 and counts as light (1).
    return window.lightness() >= 128 ? 1u : 0u;
}

namespace {

// On X11 the window manager draws the frame; GTK's theme-variant hint asks
// the desktops that honour it for a dark or light one.
void hintThemeVariant(QWidget *w, bool dark) {
#if defined(VT_HAVE_XCB)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const auto atom = [c](const char *name) {
        // The 0 asks the server to create the atom if no client has used the name yet. The reply
        // is allocated by xcb and must be released with free.
        const auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    };
    const xcb_atom_t variant = atom("_GTK_THEME_VARIANT");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    if (variant == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    const char *value = dark ? "dark" : "light";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(w->winId()), variant, utf8, 8,
                        uint32_t(std::strlen(value)), value);
    // xcb buffers requests, so without a flush the hint could wait until something else is sent.
    xcb_flush(c);
#else
    (void)w;
    (void)dark;
#endif
}

} // namespace

// The choice is also kept on the window (property vtDarkTitleBar) for the
// application and the tests to read.
void setDarkTitleBar(NativeWindow window, bool dark) {
    QWidget *w = widget(window);
    if (!w) return;
    w->setProperty("vtDarkTitleBar", dark);
    hintThemeVariant(w, dark);
}

void postQuit(int exitCode) {
    if (!qApp) return;
    // QCoreApplication::exit has no effect unless an event loop is running. Queued, the call waits
    // for the loop, so a quit posted before runMessageLoop still ends it.
    QMetaObject::invokeMethod(qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void runMessageLoop() {
    if (qApp) QCoreApplication::exec();
}

} // namespace vt::host::platform
