// Our UI engine on Qt: loads the application library, runs its entry point and
// hosts the application's root widget in the view; plug-ins talk to the
// application through the messenger.
#include "vt_engine/embedder.h"
#include "vt_engine/engine.h"
#include "vt_engine/plugin_registrar.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcEngine, "vt.engine")

namespace {

constexpr const char *kDefaultEntryPoint = "vt_app_main";

// A null path becomes an empty string, which VtEngineCreate then treats as a path that was not
// given.
QString pathText(const VtPathChar *p) {
    if (!p) return {};
#if defined(_WIN32)
    return QString::fromWCharArray(p);
#else
    return QString::fromUtf8(p);
#endif
}

// Runs f on the next turn of the event loop (at once when there is no loop at all).
void later(QObject *context, std::function<void()> f) {
    if (!QCoreApplication::instance()) {
        f();
        return;
    }
    // The context also guards the call: if it is destroyed before the timer fires, Qt drops f.
    // Without a context the application object takes that role.
    QTimer::singleShot(0, context ? context : QCoreApplication::instance(), std::move(f));
}

} // namespace

// Carries one reply through the C interface. The handler made in VtMessengerSetMessageCallback
// allocates it and VtMessengerSendResponse deletes it, so a handle is good for a single answer.
struct VtResponseImpl {
    vt::engine::BinaryReply reply;
};

// A QObject so that later() can use it as a context and QPointer can tell when it is gone.
struct VtMessengerImpl : QObject {
    std::map<QString, vt::engine::MessageHandler> handlers;

    void setHandler(const QString &channel, vt::engine::MessageHandler h) {
        if (h)
            handlers[channel] = std::move(h);
        else
            handlers.erase(channel);
    }

    // The message and the reply are copied, so each side owns its own bytes.
    void send(const QString &channel, const QByteArray &message, vt::engine::BinaryReply onReply) {
        QPointer<VtMessengerImpl> self(this);
        later(this, [self, channel, message, onReply = std::move(onReply)]() mutable {
            auto deliver = [self, onReply](const QByteArray &reply) {
                if (!onReply) return;
                // The reply takes another turn of the loop, so it does not run inside the handler
                // even when that answers at once. If the messenger has gone by then, self.data()
                // is null and the application object serves as context, so a late answer still
                // arrives.
                later(self.data(), [onReply, reply] { onReply(reply); });
            };
            if (!self) return;
            // The handler is looked up when the message is delivered, not when it is sent, so one
            // installed in between still receives it.
            auto it = self->handlers.find(channel);
            if (it == self->handlers.end()) {
                deliver({});
                return;
            }
            // Copy: the handler may replace itself while it runs.
            auto handler = it->second;
            // Shared because std::function copies its captures: each copy of the reply must see
            // the same flag, or a handler could answer once per copy.
            auto once = std::make_shared<bool>(false);
            handler(message, [deliver, once](const QByteArray &reply) {
                if (*once) return;
                *once = true;
                deliver(reply);
            });
        });
    }
};

struct VtPluginRegistrarImpl {
    QString name;
    // Points back to the engine that owns this registrar through its map, so it stays valid as
    // long as the registrar does.
    VtEngineImpl *engine = nullptr;
};

class EngineView;

struct VtEngineImpl {
    QString assetsPath;
    QString icuDataPath;
    QString appLibraryPath;
    QByteArray entryPointName;
    QStringList entryArguments;
    std::unique_ptr<QLibrary> library;
    // Points into the loaded library. VtEngineCreate hands out no engine without it, so the start
    // in VtViewControllerCreate calls it unchecked.
    void (*entry)() = nullptr;
    VtMessengerImpl messenger;
    std::map<QString, std::unique_ptr<VtPluginRegistrarImpl>> registrars;
    QStringList requested;
    // Null until a view controller is created, and null again once the view is destroyed; users of
    // it check first.
    QPointer<EngineView> view;
    bool owned = false; // taken over by a view controller

    // The single slot for a next-frame request. Its user data is released once, either after the
    // callback, on replacement or with the engine.
    struct FrameCallback {
        VtVoidCallback callback = nullptr;
        VtVoidCallback destroy = nullptr;
        void *userData = nullptr;
        void release() {
            if (destroy) destroy(userData);
            *this = {};
        }
    } nextFrame;

    ~VtEngineImpl() { nextFrame.release(); }
    void frameDrawn();
};

namespace {
VtEngineImpl *g_current = nullptr; // the engine whose view shows the application
QPointer<QWidget> g_pendingRoot;   // a root handed over while no engine runs
} // namespace

// The view: a container for the application's root widget that reports when a
// frame of it has been drawn.
class EngineView : public QWidget {
public:
    EngineView(VtEngineImpl *engine, int width, int height) : m_engine(engine) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        setAttribute(Qt::WA_NativeWindow, false);
        setFocusPolicy(Qt::StrongFocus);
        // Negative sizes are raised to zero: a width of -5 becomes 0.
        resize(qMax(width, 0), qMax(height, 0));
    }
    ~EngineView() override { removeWatch(); }

    // Replaces the content of the view. The old root is deleted, and the new one becomes a child
    // of the view, which from then on deletes it. Passing the current root again changes nothing;
    // without that check the widget would be deleted and then used.
    void setRoot(QWidget *root) {
        if (m_root == root) return;
        // The QPointer is null if the root was already deleted elsewhere, and deleting null does
        // nothing.
        delete m_root.data();
        m_root = root;
        if (!root) return;
        root->setParent(this);
        static_cast<QVBoxLayout *>(layout())->addWidget(root);
        root->show();
        // Focus given to the view goes on to the application's root.
        setFocusProxy(root);
    }
    QWidget *root() const { return m_root; }

    // Watches for the next paint of the view or anything inside it.
    void watchNextFrame() {
        // One filter is enough while a request is open, so further calls before the paint return
        // here.
        if (m_watching || !qApp) return;
        m_watching = true;
        // Installed on the application because a filter on the view alone would not see paint
        // events of the widgets inside it.
        qApp->installEventFilter(this);
        // Asks for a paint, since an idle view might otherwise not draw and the callback would
        // keep waiting.
        update();
    }

protected:
    // The filter sees the paint event before the widget does, so nothing is drawn yet at this
    // point. The report is therefore put off to a later turn of the loop, and the result is false
    // so that the paint goes ahead.
    bool eventFilter(QObject *obj, QEvent *ev) override {
        if (m_watching && ev->type() == QEvent::Paint) {
            auto *w = qobject_cast<QWidget *>(obj);
            if (w && (w == this || isAncestorOf(w))) {
                // Stops watching first, so that the paints of other widgets in the same frame do
                // not queue further reports.
                removeWatch();
                VtEngineImpl *engine = m_engine;
                QPointer<EngineView> self(this);
                later(this, [self, engine] {
                    // The raw engine pointer is good while the view lives, because the controller
                    // destroys the view before the engine.
                    if (self) engine->frameDrawn();
                });
            }
        }
        return false;
    }

private:
    void removeWatch() {
        if (!m_watching) return;
        m_watching = false;
        if (qApp) qApp->removeEventFilter(this);
    }
    VtEngineImpl *m_engine;
    QPointer<QWidget> m_root;
    bool m_watching = false;
};

void VtEngineImpl::frameDrawn() {
    // The slot is emptied before the callback runs, so the callback may request the next frame
    // itself. Otherwise the new request would release the user data still in use, and the release
    // below would then hit the new one.
    FrameCallback cb = nextFrame;
    nextFrame = {};
    if (cb.callback) cb.callback(cb.userData);
    cb.release();
}

// Members are destroyed in reverse order, so the view goes before the engine it points to.
struct VtViewControllerImpl {
    std::unique_ptr<VtEngineImpl> engine;
    std::unique_ptr<EngineView> view;
};

extern "C" {

// Loads the library and resolves the entry point but does not run it; that waits for
// VtViewControllerCreate. On each failure the unique_ptr destroys the half-built engine, and the
// caller gets null with a warning in the log, or without one when the properties are null.
VtEngineRef VtEngineCreate(const VtEngineProperties *properties) {
    if (!properties) return nullptr;
    auto engine = std::make_unique<VtEngineImpl>();
    engine->assetsPath = pathText(properties->assetsPath);
    engine->icuDataPath = pathText(properties->icuDataPath); // not needed on Qt; absence is fine
    engine->appLibraryPath = pathText(properties->appLibraryPath);
    engine->entryPointName = (properties->entryPoint && *properties->entryPoint)
                                 ? QByteArray(properties->entryPoint)
                                 : QByteArray(kDefaultEntryPoint);
    for (int i = 0; i < properties->entryArgumentCount; ++i)
        engine->entryArguments << QString::fromUtf8(properties->entryArguments[i] ? properties->entryArguments[i] : "");

    if (engine->appLibraryPath.isEmpty()) {
        qCWarning(lcEngine) << "No application library given";
        return nullptr;
    }
    // QLibrary searches the system's library locations for a name that is not absolute. The full
    // path ties the load to the file checked below.
    const QString libPath = QFileInfo(engine->appLibraryPath).absoluteFilePath();
    if (!QFileInfo(libPath).isFile()) {
        qCWarning(lcEngine) << "Application library not found:" << libPath;
        return nullptr;
    }
    engine->library = std::make_unique<QLibrary>(libPath);
    if (!engine->library->load()) {
        qCWarning(lcEngine) << "Application library cannot be loaded:" << engine->library->errorString();
        return nullptr;
    }
    engine->entry = reinterpret_cast<void (*)()>(engine->library->resolve(engine->entryPointName.constData()));
    if (!engine->entry) {
        qCWarning(lcEngine) << "Application library has no entry point" << engine->entryPointName;
        return nullptr;
    }
    return engine.release();
}

void VtEngineDestroy(VtEngineRef engine) {
    // Once a controller owns the engine this does nothing, which prevents a second delete.
    if (!engine || engine->owned) return;
    if (g_current == engine) g_current = nullptr;
    delete engine;
}

VtMessengerRef VtEngineGetMessenger(VtEngineRef engine) { return engine ? &engine->messenger : nullptr; }

VtPluginRegistrarRef VtEngineGetPluginRegistrar(VtEngineRef engine, const char *pluginName) {
    if (!engine || !pluginName) return nullptr;
    const QString name = QString::fromUtf8(pluginName);
    // Each request is noted, while the registrar is made once per name: asking for a, b, a leaves
    // three entries here but two registrars, and both requests for a return the same pointer.
    engine->requested << name;
    auto &slot = engine->registrars[name];
    if (!slot) slot = std::make_unique<VtPluginRegistrarImpl>(VtPluginRegistrarImpl{name, engine});
    return slot.get();
}

void VtEngineSetNextFrameCallback(VtEngineRef engine, VtVoidCallback callback, VtVoidCallback destroy,
                                  void *userData) {
    if (!engine) {
        // Without an engine the user data is released at once, so the caller need not clean up in
        // either case.
        if (destroy) destroy(userData);
        return;
    }
    // A request still waiting is dropped here: its destroy function runs, its callback does not.
    engine->nextFrame.release();
    engine->nextFrame = {callback, destroy, userData};
    if (engine->view) engine->view->watchNextFrame();
}

void VtEngineReloadSystemFonts(VtEngineRef engine) {
    // Qt keeps its own font database; the view's text is laid out again.
    if (!engine || !engine->view) return;
    qCDebug(lcEngine) << "System fonts changed";
    QEvent ev(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(engine->view, &ev);
    for (auto *w : engine->view->findChildren<QWidget *>()) {
        QEvent childEv(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(w, &childEv);
        // The new font may change size hints, so the layouts are told to ask for them again.
        w->updateGeometry();
    }
    engine->view->update();
}

// Takes ownership of the engine from the first check on: when the application object is of the
// wrong kind, the engine is deleted here and the caller must not destroy it again. On success it
// makes this engine the current one, which runApp, entryArguments and sendPlatformMessage then
// use.
VtViewControllerRef VtViewControllerCreate(int width, int height, VtEngineRef engine) {
    if (!engine) return nullptr;
    if (!QCoreApplication::instance()) {
        // The Win32 host has no Qt of its own: the engine makes the widget
        // application, whose messages the host's loop then dispatches.
        static int argc = 1;
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static char name[] = "vardelle";
        static char *argv[] = {name, nullptr};
        auto *app = new QApplication(argc, argv);
        // Otherwise closing the last Qt window would ask the application to quit, although the
        // host decides when it ends.
        QApplication::setQuitOnLastWindowClosed(false);
        (void)app;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qCWarning(lcEngine) << "The view needs a widget application";
        delete engine;
        return nullptr;
    }
    auto controller = std::make_unique<VtViewControllerImpl>();
    controller->engine.reset(engine);
    engine->owned = true;
    controller->view = std::make_unique<EngineView>(engine, width, height);
    engine->view = controller->view.get();
    g_current = engine;
    // A root that runApp received before there was a view is taken over now; the slot is then
    // cleared so that it is not handed out twice.
    if (g_pendingRoot) controller->view->setRoot(g_pendingRoot.data());
    g_pendingRoot.clear();
    // The application starts on the next turn of the loop, after the host has
    // registered the plug-ins and embedded the view.
    later(controller->view.get(), [engine] {
        // The view is the context of this call, so destroying the controller before the next turn
        // cancels the start and the captured engine is not touched.
        qCDebug(lcEngine) << "Running the application entry point";
        engine->entry();
    });
    return controller.release();
}

void VtViewControllerDestroy(VtViewControllerRef controller) {
    if (!controller) return;
    // Cleared before the view goes, so that application code running in widget destructors finds
    // no current engine instead of one being torn down.
    if (g_current == controller->engine.get()) g_current = nullptr;
    controller->view.reset();
    controller->engine.reset();
    delete controller;
}

VtEngineRef VtViewControllerGetEngine(VtViewControllerRef controller) {
    return controller ? controller->engine.get() : nullptr;
}

VtViewRef VtViewControllerGetView(VtViewControllerRef controller) {
    return controller ? reinterpret_cast<VtViewRef>(controller->view.get()) : nullptr;
}

void VtViewControllerForceRedraw(VtViewControllerRef controller) {
    if (!controller || !controller->view) return;
    controller->view->update();
    if (auto *root = controller->view->root()) root->update();
}

// Leaves the result slot unwritten, so a caller must not read it after the zero returned here.
int VtViewControllerHandleTopLevelWindowProc(VtViewControllerRef, VtNativeWindow, unsigned, VtWParam, VtLParam,
                                             VtLResult *) {
    // Qt delivers the view's own input; nothing of the top-level window is taken.
    return 0;
}

VtNativeWindow VtViewGetNativeWindow(VtViewRef view) {
    return static_cast<QWidget *>(reinterpret_cast<EngineView *>(view));
}

unsigned VtGetDpiForMonitor(VtMonitor monitor) {
    auto *screen = static_cast<QScreen *>(monitor);
    if (!screen) return 96;
    const double dpi = screen->logicalDotsPerInch();
    // Adding 0.5 before the cut rounds to the nearest whole number: 143.7 becomes 144.2 and then
    // 144.
    return dpi > 0 ? unsigned(dpi + 0.5) : 96;
}

void VtResyncOutputStreams(void) {
    std::fflush(stdout);
    std::fflush(stderr);
}

VtMessengerRef VtPluginRegistrarGetMessenger(VtPluginRegistrarRef registrar) {
    return registrar && registrar->engine ? &registrar->engine->messenger : nullptr;
}

VtNativeWindow VtPluginRegistrarGetViewWindow(VtPluginRegistrarRef registrar) {
    return vt::engine::viewWidget(registrar);
}

void VtMessengerSetMessageCallback(VtMessengerRef messenger, const char *channel, VtMessageCallback callback,
                                   void *userData) {
    if (!messenger || !channel) return;
    const QByteArray channelBytes(channel);
    if (!callback) {
        messenger->setHandler(QString::fromUtf8(channelBytes), {});
        return;
    }
    // The channel name is captured as a copy, so the caller's string may go away after this call.
    // The user data is kept as a bare pointer and must outlive the handler.
    messenger->setHandler(QString::fromUtf8(channelBytes),
                          [messenger, channelBytes, callback, userData](const QByteArray &message,
                                                                        vt::engine::BinaryReply reply) {
                              auto *response = new VtResponseImpl{std::move(reply)};
                              callback(messenger, channelBytes.constData(),
                                       reinterpret_cast<const uint8_t *>(message.constData()),
                                       size_t(message.size()), response, userData);
                          });
}

void VtMessengerSendResponse(VtMessengerRef, VtResponseRef response, const uint8_t *reply, size_t replySize) {
    if (!response) return;
    // Frees the response on return, whether or not it holds a reply function; the handle must not
    // be used afterwards. A size of zero sends the empty reply that stands for no answer.
    std::unique_ptr<VtResponseImpl> owned(response);
    if (owned->reply) owned->reply(QByteArray(reinterpret_cast<const char *>(reply), qsizetype(replySize)));
}

// A return of 1 means only that the message was queued. A channel without a handler shows up
// later, as a reply of size 0.
int VtMessengerSend(VtMessengerRef messenger, const char *channel, const uint8_t *message, size_t messageSize,
                    VtReplyCallback reply, void *userData) {
    if (!messenger || !channel) return 0;
    messenger->send(QString::fromUtf8(channel),
                    QByteArray(reinterpret_cast<const char *>(message), qsizetype(messageSize)),
                    [reply, userData](const QByteArray &bytes) {
                        // The bytes belong to the reply being delivered, so the callback must copy
                        // what it wants to keep.
                        if (reply)
                            reply(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()),
                                  userData);
                    });
    return 1;
}

} // extern "C"

namespace vt::engine {

// With a live view the root is shown at once and replaces an earlier one; otherwise it waits for
// takeRootWidget or the next view controller.
void runApp(QWidget *root) {
    if (g_current && g_current->view) {
        g_current->view->setRoot(root);
        return;
    }
    g_pendingRoot = root;
}

QWidget *takeRootWidget() {
    // Reads and empties the slot, so a second call returns null. It is also null if the widget was
    // deleted meanwhile.
    QWidget *w = g_pendingRoot.data();
    g_pendingRoot.clear();
    return w;
}

// Empty until a view controller exists, since only its creation sets the current engine.
QStringList entryArguments() { return g_current ? g_current->entryArguments : QStringList{}; }

void sendPlatformMessage(const QString &channel, const QByteArray &message, BinaryReply onReply) {
    if (g_current) {
        g_current->messenger.send(channel, message, std::move(onReply));
        return;
    }
    // Keeps the reply asynchronous here too, so callers see the same order of events with and
    // without an engine.
    later(nullptr, [onReply = std::move(onReply)] {
        if (onReply) onReply({});
    });
}

void setMessageHandler(VtPluginRegistrarRef registrar, const QString &channel, MessageHandler handler) {
    if (!registrar || !registrar->engine) return;
    registrar->engine->messenger.setHandler(channel, std::move(handler));
}

QWidget *viewWidget(VtPluginRegistrarRef registrar) {
    return registrar && registrar->engine ? registrar->engine->view.data() : nullptr;
}

QString registrarName(VtPluginRegistrarRef registrar) { return registrar ? registrar->name : QString(); }

QStringList requestedRegistrars(VtEngineRef engine) { return engine ? engine->requested : QStringList{}; }

QStringList handledChannels(VtEngineRef engine) {
    // The handlers sit in a std::map keyed by channel, so walking it gives the sorted order
    // without a separate sort.
    QStringList out;
    if (engine)
        for (const auto &[channel, handler] : engine->messenger.handlers) out << channel;
    return out;
}

} // namespace vt::engine
