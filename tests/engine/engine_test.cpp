/*
 * Runs the engine inside the test process through its C embedding interface and its C++ messaging
 * helpers. Most tests build a Running, which creates an engine from an EngineArgs and hands it to
 * a view controller, then turn the Qt event loop until a root widget, a paint or a reply shows up.
 * Roots, frames and replies arrive on later turns of that loop, so a check placed before the first
 * wait proves that nothing came early. The codec test at the end needs no engine.
 */
#include "vt_engine/embedder.h"
#include "vt_engine/engine.h"
#include "vt_engine/method_channel.h"
#include "vt_engine/plugin_registrar.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs what is queued now and what that queues in turn (the engine answers on the next turn).
void runQueued() {
    // A handler run in one pass can queue a reply for the next, so several passes let such a chain
    // settle. Without a time limit processEvents does not wait for work still to come, which suits
    // checks that something did not happen; what must happen is awaited with qWaitFor.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Counts the paints a widget receives.
struct Paints : QObject {
    int count = 0;
    // Qt removes the filter when this object is destroyed, so a Paints on the stack may go before
    // its widget does.
    explicit Paints(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override {
        count += e->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on to the widget. True would swallow the paint, and the frame a
        // test waits for would never be drawn.
        return false;
    }
};

// Owns the strings that createEngine passes on as raw pointers. The defaults name the test
// application, no entry point and no arguments.
struct EngineArgs {
    std::string library = VT_TEST_APP_LIBRARY;
    std::string entry;
    std::vector<std::string> args;
};

// The pointers put into p lead into the caller's EngineArgs and the local argv, and argv is gone
// on return, so they are good only during VtEngineCreate. The result is null when the engine
// cannot start.
VtEngineRef createEngine(const EngineArgs &a) {
    std::vector<const char *> argv;
    for (const auto &s : a.args) argv.push_back(s.c_str());
    VtEngineProperties p{};
    p.assetsPath = "data/assets";
    p.icuDataPath = "data/icudtl.dat"; // absent: not needed
    p.appLibraryPath = a.library.c_str();
    // An empty name becomes null, which selects the library's default entry point;
    // "vt_app_main_late" would go through as it is.
    p.entryPoint = a.entry.empty() ? nullptr : a.entry.c_str();
    p.entryArgumentCount = int(argv.size());
    p.entryArguments = argv.data();
    return VtEngineCreate(&p);
}

// A running engine with its view, destroyed at the end of the test.
struct Running {
    // Stays null when the engine or the view could not be made, so tests assert on it before they
    // use engine() or view().
    VtViewControllerRef controller = nullptr;
    explicit Running(const EngineArgs &a = {}, int w = 400, int h = 300) {
        // Only the controller is kept. The engine is reached through it and ends with it, so there
        // is no separate destroy call for the engine.
        if (VtEngineRef e = createEngine(a)) controller = VtViewControllerCreate(w, h, e);
    }
    ~Running() { VtViewControllerDestroy(controller); }
    VtEngineRef engine() const { return VtViewControllerGetEngine(controller); }
    QWidget *view() const {
        return static_cast<QWidget *>(VtViewGetNativeWindow(VtViewControllerGetView(controller)));
    }
};

// Each case stops the start at a different point: no file, a file that cannot be loaded, a library
// that loads but lacks the default entry point, one that lacks the named entry point, and no path
// at all. All must give a null engine.
TEST(EngineStart, AppLibraryThatCannotRunFailsTheEngine) {
    QTemporaryDir dir;
    const std::string notALibrary = (dir.path() + QStringLiteral("/libapp.so")).toStdString();
    QFile f(QString::fromStdString(notALibrary));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a shared library");
    // Closing writes the buffered text out before the engine tries to load the file.
    f.close();
    const std::string noEntry = VT_ENGINE_LIBRARY;

    struct Case {
        const char *name;
        EngineArgs args;
    } cases[] = {
        {"missing", {(dir.path() + QStringLiteral("/nothing.so")).toStdString(), {}, {}}},
        {"not a library", {notALibrary, {}, {}}},
        {"no entry point", {noEntry, {}, {}}},
        {"named entry point missing", {VT_TEST_APP_LIBRARY, "no_such_entry", {}}},
        {"empty path", {"", {}, {}}},
    };
    for (const auto &c : cases) EXPECT_EQ(createEngine(c.args), nullptr) << c.name;
    EXPECT_EQ(VtViewControllerCreate(10, 10, nullptr), nullptr);
}

TEST(EngineStart, RunsTheEntryPointAfterTheHostHasSetUpAndShowsItsRoot) {
    // The arguments hold a space, a two-byte UTF-8 letter and an empty string, so splitting,
    // re-encoding or dropping one would show in the comparison below.
    Running r({VT_TEST_APP_LIBRARY, {}, {"a", "b c", "\xC3\xBC", ""}}, 640, 480);
    ASSERT_NE(r.controller, nullptr);
    ASSERT_NE(r.engine(), nullptr);
    ASSERT_NE(r.view(), nullptr);
    EXPECT_EQ(r.view()->size(), QSize(640, 480));
    // Not yet: the host registers plug-ins and embeds the view first.
    EXPECT_EQ(r.view()->findChild<QLabel *>(QStringLiteral("testAppRoot")), nullptr);
    // The wait ends as soon as the label exists; 2000 ms is only the ceiling.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.view()->findChild<QLabel *>(QStringLiteral("testAppRoot")); }, 2000));
    EXPECT_EQ(vt::engine::entryArguments(), (QStringList{"a", "b c", QStringLiteral("ü"), ""}));
}

TEST(EngineStart, EntryPointMayHandItsRootOverLater) {
    Running r({VT_TEST_APP_LIBRARY, "vt_app_main_late", {}});
    ASSERT_NE(r.controller, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.view()->findChild<QLabel *>(QStringLiteral("lateAppRoot")); }, 2000));
}

// runApp parks the root when no engine is there to show it. Taking it empties the place, so the
// second call gives null, and the taker then owns the widget, hence the delete.
TEST(EngineStart, WithoutAnEngineTheRootWaitsToBeTaken) {
    auto *root = new QWidget;
    vt::engine::runApp(root);
    EXPECT_EQ(vt::engine::takeRootWidget(), root);
    EXPECT_EQ(vt::engine::takeRootWidget(), nullptr);
    delete root;
}

TEST(EngineFrames, NextFrameCallbackRunsOnceAfterTheViewIsDrawn) {
    Running r;
    ASSERT_NE(r.controller, nullptr);
    struct Counts {
        int calls = 0;
        int destroyed = 0;
    } counts;
    // The C interface takes plain function pointers, so the lambdas capture nothing and reach
    // counts through the context pointer. The first is the callback, the second releases the
    // context.
    VtEngineSetNextFrameCallback(
        r.engine(), [](void *c) { ++static_cast<Counts *>(c)->calls; }, [](void *c) { ++static_cast<Counts *>(c)->destroyed; },
        &counts);
    // A redraw request on a hidden view paints nothing and must not use up the callback, which has
    // to be still pending when the view is shown.
    VtViewControllerForceRedraw(r.controller);
    runQueued();
    EXPECT_EQ(counts.calls, 0) << "nothing is drawn while the view is hidden";
    r.view()->show();
    VtViewControllerForceRedraw(r.controller);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counts.calls == 1; }, 2000));
    // The context is released once the callback has run, without waiting for the engine to end.
    EXPECT_EQ(counts.destroyed, 1);
    // Another frame is drawn; the callback was for one only.
    Paints paints(r.view());
    r.view()->update();
    // Seeing a paint proves that another frame was drawn; without it the unchanged call count
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 2000));
    runQueued();
    EXPECT_EQ(counts.calls, 1);
}

TEST(EngineFrames, PendingCallbackIsReleasedWithTheEngine) {
    // Declared outside the block because the engine's destruction at the end of that block writes
    // to it.
    int destroyed = 0;
    {
        Running r;
        ASSERT_NE(r.controller, nullptr);
        // The view is never shown, so the callback cannot run; its context must still be released,
        // exactly once.
        VtEngineSetNextFrameCallback(r.engine(), [](void *) { FAIL() << "never drawn"; },
                                     [](void *d) { ++*static_cast<int *>(d); }, &destroyed);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(EngineMessenger, RepliesArriveLaterAndEmptyWithoutAListener) {
    Running r;
    ASSERT_NE(r.controller, nullptr);
    VtPluginRegistrarRef reg = VtEngineGetPluginRegistrar(r.engine(), "EchoPlugin");
    QByteArray seen;
    vt::engine::setMessageHandler(reg, QStringLiteral("test/echo"), [&](const QByteArray &m, vt::engine::BinaryReply reply) {
        seen = m;
        reply("echo:" + m);
        // The first reply settles the message. Were this one passed on, the list of replies would
        // hold an extra entry.
        reply("second answer is dropped");
    });

    std::vector<QByteArray> replies;
    // Still false while sendPlatformMessage runs, so a reply delivered inside the call would fail
    // the check in the callback.
    bool returned = false;
    vt::engine::sendPlatformMessage(QStringLiteral("test/echo"), "hello", [&](const QByteArray &b) {
        EXPECT_TRUE(returned) << "the reply must not arrive inside the send call";
        replies.push_back(b);
    });
    // Nobody listens on this channel, yet the sender is still called back, with empty bytes. The
    // marker makes that visible in the list.
    vt::engine::sendPlatformMessage(QStringLiteral("test/nobody"), "x", [&](const QByteArray &b) {
        replies.push_back(b.isEmpty() ? QByteArray("<empty>") : b);
    });
    returned = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() == 2; }, 2000));
    runQueued(); // a second reply would be delivered on these turns
    EXPECT_EQ(seen, "hello");
    EXPECT_EQ(replies, (std::vector<QByteArray>{"echo:hello", "<empty>"}));

    // An empty handler takes the registration away, so the channel no longer counts as handled.
    vt::engine::setMessageHandler(reg, QStringLiteral("test/echo"), {});
    EXPECT_TRUE(vt::engine::handledChannels(r.engine()).isEmpty());
}

TEST(EngineMessenger, CInterfaceHandlersAnswerThroughTheResponse) {
    Running r;
    ASSERT_NE(r.controller, nullptr);
    VtMessengerRef m = VtPluginRegistrarGetMessenger(VtEngineGetPluginRegistrar(r.engine(), "CPlugin"));
    // Plug-ins and host share one messenger, which is why a handler set through a registrar can
    // answer a message sent through the engine.
    ASSERT_EQ(m, VtEngineGetMessenger(r.engine()));
    VtMessengerSetMessageCallback(
        m, "test/c",
        [](VtMessengerRef messenger, const char *, const uint8_t *msg, size_t size, VtResponseRef response, void *) {
            std::string reply(reinterpret_cast<const char *>(msg), size);
            reply += "!";
            // The reply string dies with this lambda, while the sender hears of it on a later
            // turn, so the bytes must have been taken over by the time this call returns.
            VtMessengerSendResponse(messenger, response, reinterpret_cast<const uint8_t *>(reply.data()), reply.size());
        },
        nullptr);
    std::string got;
    const std::string msg = "ping";
    ASSERT_EQ(VtMessengerSend(m, "test/c", reinterpret_cast<const uint8_t *>(msg.data()), msg.size(),
                              [](const uint8_t *b, size_t n, void *out) {
                                  *static_cast<std::string *>(out) = std::string(reinterpret_cast<const char *>(b), n);
                              },
                              &got),
              1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return got == "ping!"; }, 2000));
}

TEST(EngineMessenger, WithoutARunningEngineTheReplyIsEmpty) {
    bool called = false;
    // Starts non-empty so that the last check can hold only if the callback really stored empty
    // bytes.
    QByteArray reply = "unset";
    vt::engine::sendPlatformMessage(QStringLiteral("vt.plugins/url_launcher"), "{}", [&](const QByteArray &b) {
        called = true;
        reply = b;
    });
    EXPECT_FALSE(called);
    ASSERT_TRUE(QTest::qWaitFor([&] { return called; }, 2000));
    EXPECT_TRUE(reply.isEmpty());
}

TEST(EngineRegistrars, OnePerNameAndEveryRequestIsRecordedInOrder) {
    Running r;
    ASSERT_NE(r.controller, nullptr);
    VtPluginRegistrarRef a = VtEngineGetPluginRegistrar(r.engine(), "A");
    VtPluginRegistrarRef b = VtEngineGetPluginRegistrar(r.engine(), "B");
    EXPECT_NE(a, b);
    EXPECT_EQ(VtEngineGetPluginRegistrar(r.engine(), "A"), a);
    EXPECT_EQ(vt::engine::registrarName(b), QStringLiteral("B"));
    // Asking for "A" twice gives the same registrar, yet the record keeps the repeat: it lists
    // requests, not registrars.
    EXPECT_EQ(vt::engine::requestedRegistrars(r.engine()), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(vt::engine::viewWidget(a), r.view());
}

TEST(MethodCodec, CallsAndRepliesRoundTripAndBadBytesAreErrors) {
    const auto call = vt::engine::decodeMethodCall(vt::engine::encodeMethodCall(QStringLiteral("launch"), QJsonObject{{"url", "x"}}));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->method, QStringLiteral("launch"));
    EXPECT_EQ(call->args.toObject().value("url").toString(), QStringLiteral("x"));
    // In turn: no text, an array instead of an object, a method that is a number, an empty method
    // name, and JSON cut short.
    for (const QByteArray &bad : {QByteArray(""), QByteArray("[]"), QByteArray("{\"method\":3}"), QByteArray("{\"method\":\"\"}"), QByteArray("{")})
        EXPECT_FALSE(vt::engine::decodeMethodCall(bad)) << bad.constData();

    using K = vt::engine::MethodReply::Kind;
    // Empty bytes mean that nobody handled the call, which matches what the messenger sends when a
    // channel has no listener.
    EXPECT_EQ(vt::engine::decodeReply({}).kind, K::NotImplemented);
    const auto ok = vt::engine::decodeReply(vt::engine::encodeSuccess(true));
    EXPECT_EQ(ok.kind, K::Success);
    EXPECT_TRUE(ok.result.toBool());
    const auto err = vt::engine::decodeReply(vt::engine::encodeError("E", "why"));
    EXPECT_EQ(err.kind, K::Error);
    EXPECT_EQ(err.code, QStringLiteral("E"));
    EXPECT_EQ(err.message, QStringLiteral("why"));
    // Bytes that cannot be read become an error with a fixed code, so a caller can tell a broken
    // answer from a missing one.
    EXPECT_EQ(vt::engine::decodeReply("garbage").code, QStringLiteral("malformed_reply"));
}

} // namespace
