/*
 * Sends method calls to the five plug-ins through a running engine and checks the decoded answers.
 * An Engine registers the plug-ins; the channel classes or call() then send a request, and wait or
 * errorCode runs the event loop until the reply is in. UrlSink and FakeSource take the place of
 * the desktop and the position hardware. Both are installed for the whole process, so each is
 * taken out again before its test ends. Helpers without a channel, such as the interface and
 * filter rules, are called directly.
 */
#include "connectivity/connectivity_plugin.h"
#include "file_selector/file_selector_plugin.h"
#include "geolocation/geolocation_plugin.h"
#include "url_launcher/url_launcher_plugin.h"
#include "vt_plugins/connectivity_plugin.h"
#include "vt_plugins/file_selector_plugin.h"
#include "vt_plugins/firebase_core_plugin.h"
#include "vt_plugins/geolocation_plugin.h"
#include "vt_plugins/url_launcher_plugin.h"

#include "services/platform_channels.h"
#include "vt_engine/engine.h"
#include "vt_engine/method_channel.h"

#include <QDesktopServices>
#include <QGeoPositionInfoSource>
#include <QJsonArray>
#include <QTemporaryFile>
#include <QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A running engine (our small test application) with all five plug-ins.
struct Engine {
    // Null when the engine or the view could not be made; the tests that need to know assert on it
    // first.
    VtViewControllerRef controller = nullptr;
    Engine() {
        VtEngineProperties p{};
        p.appLibraryPath = VT_TEST_APP_LIBRARY;
        if (VtEngineRef e = VtEngineCreate(&p)) controller = VtViewControllerCreate(200, 100, e);
        VtEngineRef e = VtViewControllerGetEngine(controller);
        // Each plug-in gets a registrar under its own name. All are registered in the constructor,
        // so a test may send a call as soon as it holds an Engine.
        VtConnectivityPluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(e, VT_CONNECTIVITY_PLUGIN_NAME));
        VtFileSelectorPluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(e, VT_FILE_SELECTOR_PLUGIN_NAME));
        VtFirebaseCorePluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(e, VT_FIREBASE_CORE_PLUGIN_NAME));
        VtGeolocationPluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(e, VT_GEOLOCATION_PLUGIN_NAME));
        VtUrlLauncherPluginRegisterWithRegistrar(VtEngineGetPluginRegistrar(e, VT_URL_LAUNCHER_PLUGIN_NAME));
    }
    ~Engine() { VtViewControllerDestroy(controller); }
};

// waitFor runs an event loop until the task is done. That is what lets the engine's queued reply
// arrive; plain blocking would hold it back for good.
bool wait(QCoro::Task<bool> task) { return QCoro::waitFor(std::move(task)); }

// An error fails the test with its code and message but does not stop it: the value is returned in
// either case, and the caller's own check runs on whatever it holds.
template <class T> T wait(QCoro::Task<vt::PlatformResult<T>> task) {
    const auto r = QCoro::waitFor(std::move(task));
    EXPECT_TRUE(r.ok()) << (r.error ? r.error->code.toStdString() + ": " + r.error->message.toStdString() : "");
    return r.value;
}

// The marker makes an unexpected success fail the comparison with a readable text instead of an
// empty one.
template <class T> QString errorCode(QCoro::Task<vt::PlatformResult<T>> task) {
    const auto r = QCoro::waitFor(std::move(task));
    return r.error ? r.error->code : QStringLiteral("<no error>");
}

// Goes past the channel classes, for methods they do not offer and for plug-ins tested without
// one.
QCoro::Task<vt::PlatformResult<QJsonValue>> call(const char *channel, const char *method, QJsonValue args = {}) {
    return vt::invokePlatformMethod(vt::engineMessenger(), QString::fromLatin1(channel), QString::fromLatin1(method), args);
}

// Receives what QDesktopServices would have opened.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // setUrlHandler finds this slot by its name "open" at run time, which is why the class needs
    // Q_OBJECT and the moc include at the end.
    void open(const QUrl &url) { opened << url; }
};

TEST(UrlLauncherPlugin, LaunchesThroughTheDesktopAndAnswersWhetherItCan) {
    Engine engine;
    ASSERT_NE(engine.controller, nullptr);
    UrlSink sink;
    // From here on https addresses go to the sink instead of a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    vt::ChannelUrlLauncher launcher;
    const QUrl page(QStringLiteral("https://example.org/release-notes?v=2.1.6"));
    EXPECT_TRUE(wait(launcher.canLaunch(page)));
    EXPECT_TRUE(wait(launcher.launchUrl(page)));
    // Taken out before the ASSERT below, which may leave the test early, and before sink goes out
    // of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(sink.opened.size(), 1);
    EXPECT_EQ(sink.opened.front(), page);

    QTemporaryFile report;
    ASSERT_TRUE(report.open());
    // The temporary file exists as long as report does, so the answer is true; a path that leads
    // nowhere gives false, not an error.
    EXPECT_TRUE(wait(launcher.canLaunch(QUrl::fromLocalFile(report.fileName()))));
    EXPECT_FALSE(wait(launcher.canLaunch(QUrl::fromLocalFile(QStringLiteral("/nonexistent/report.html")))));
    EXPECT_FALSE(wait(launcher.launchUrl(QUrl::fromLocalFile(QStringLiteral("/nonexistent/report.html")))));
    // A scheme alone is not enough: without a host there is nothing to open.
    EXPECT_FALSE(wait(launcher.canLaunch(QUrl(QStringLiteral("https://")))));

    // An empty QUrl is a wrong argument and gives an error, unlike a valid address that merely
    // cannot be opened, which gives false.
    EXPECT_EQ(errorCode(launcher.launchUrl(QUrl())), QStringLiteral("argument_error"));
    // The channel is handled but the method is unknown, and the caller sees the same code as with
    // no plug-in at all.
    EXPECT_EQ(errorCode(call(VT_URL_LAUNCHER_CHANNEL, "closeWebView")), QStringLiteral("missing_plugin"));
}

// With no Engine in scope the call must still finish, with an error, rather than wait for an
// answer that cannot come.
TEST(UrlLauncherPlugin, WithoutTheEngineTheLauncherFails) {
    vt::ChannelUrlLauncher launcher;
    EXPECT_EQ(errorCode(launcher.launchUrl(QUrl(QStringLiteral("https://example.org")))), QStringLiteral("missing_plugin"));
}

// A position source that answers as the test says.
class FakeSource : public QGeoPositionInfoSource {
public:
    enum class Answer { Position, Timeout, Access };
    Answer answer;
    FakeSource(Answer a, QObject *parent) : QGeoPositionInfoSource(parent), answer(a) {}
    // Gives an invalid position, so a result can come only from requestUpdate.
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    // Stays NoError even for the failing answers, so a failure shows only through the
    // errorOccurred signal.
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override {
        // Queued so that the signal comes after requestUpdate has returned, on a later turn of the
        // loop. With this as context the call is dropped if the source is deleted first.
        QMetaObject::invokeMethod(this, [this] {
            if (answer == Answer::Position) {
                QGeoPositionInfo info(QGeoCoordinate(28.6139, 77.209, 216), QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC));
                info.setAttribute(QGeoPositionInfo::HorizontalAccuracy, 35);
                emit positionUpdated(info);
            } else {
                emit errorOccurred(answer == Answer::Timeout ? UpdateTimeoutError : AccessError);
            }
        }, Qt::QueuedConnection);
    }
};

// Puts a factory in place for one block and clears it at the end, also when a failed check leaves
// the test early. The factory is shared by the whole process, so a fake left behind would reach
// later tests.
struct SourceScope {
    explicit SourceScope(vt::plugins::PositionSourceFactory f) { vt::plugins::setPositionSourceFactory(std::move(f)); }
    ~SourceScope() { vt::plugins::setPositionSourceFactory({}); }
};

TEST(GeolocationPlugin, GivesThePositionOrSaysWhyNot) {
    Engine engine;
    ASSERT_NE(engine.controller, nullptr);
    vt::ChannelGeolocation geo;
    {
        SourceScope s([](QObject *p) { return new FakeSource(FakeSource::Answer::Position, p); });
        EXPECT_EQ(wait(geo.checkPermission()), vt::LocationPermission::WhileInUse);
        EXPECT_TRUE(wait(geo.isLocationServiceEnabled()));
        // The values cross the channel and come back as a GeoPosition: the coordinate's third
        // number, 216, as altitude, the accuracy attribute as 35, and the time to the millisecond.
        const vt::GeoPosition pos = wait(geo.currentPosition(vt::LocationAccuracy::Medium, 0));
        EXPECT_DOUBLE_EQ(pos.latitude, 28.6139);
        EXPECT_DOUBLE_EQ(pos.longitude, 77.209);
        EXPECT_DOUBLE_EQ(pos.accuracy, 35);
        EXPECT_DOUBLE_EQ(pos.altitude, 216);
        EXPECT_EQ(pos.timestamp.toMSecsSinceEpoch(), 1700000000000);
    }
    {
        // A factory that returns null stands for a machine with no position source. That reads as
        // the service being off, not as a refusal.
        SourceScope s([](QObject *) -> QGeoPositionInfoSource * { return nullptr; });
        EXPECT_FALSE(wait(geo.isLocationServiceEnabled()));
        EXPECT_EQ(errorCode(geo.currentPosition()), QStringLiteral("LOCATION_SERVICES_DISABLED"));
    }
    {
        SourceScope s([](QObject *p) { return new FakeSource(FakeSource::Answer::Timeout, p); });
        // The fake reports the timeout on a following turn, so the test does not have to sit one
        // out.
        EXPECT_EQ(errorCode(geo.currentPosition(vt::LocationAccuracy::Medium, 0, 500)), QStringLiteral("TIMEOUT"));
    }
    {
        SourceScope s([](QObject *p) { return new FakeSource(FakeSource::Answer::Access, p); });
        EXPECT_EQ(errorCode(geo.currentPosition()), QStringLiteral("PERMISSION_DENIED"));
        // As the fake's error() says nothing, the refusal is known only from the errorOccurred
        // signal that the position request just above set off. Asking for permission again does
        // not lift it.
        EXPECT_EQ(wait(geo.checkPermission()), vt::LocationPermission::DeniedForever);
        EXPECT_EQ(wait(geo.requestPermission()), vt::LocationPermission::DeniedForever);
    }
}

// Names must survive the way there and back, and a name outside the set must not be taken for a
// grant.
TEST(GeolocationNames, PermissionNamesRoundTripAndUnknownIsUndetermined) {
    for (auto p : {vt::LocationPermission::Denied, vt::LocationPermission::DeniedForever, vt::LocationPermission::WhileInUse,
                   vt::LocationPermission::Always, vt::LocationPermission::UnableToDetermine})
        EXPECT_EQ(vt::locationPermissionFromName(vt::locationPermissionName(p)), p);
    EXPECT_EQ(vt::locationPermissionFromName(QStringLiteral("granted")), vt::LocationPermission::UnableToDetermine);
}

TEST(ConnectivityPlugin, KindsOfUsableInterfaces) {
    using vt::plugins::InterfaceState;
    // Each unusable entry differs from eth in what rules it out: lo has the third flag set,
    // wifiDown has the first two cleared, noAddress has the fourth cleared. So each condition is
    // tested alone.
    const InterfaceState lo{true, true, true, true, QNetworkInterface::Loopback};
    const InterfaceState eth{true, true, false, true, QNetworkInterface::Ethernet};
    const InterfaceState wifi{true, true, false, true, QNetworkInterface::Wifi};
    const InterfaceState wifiDown{false, false, false, true, QNetworkInterface::Wifi};
    const InterfaceState noAddress{true, true, false, false, QNetworkInterface::Ethernet};
    struct Case {
        QList<InterfaceState> in;
        QStringList out;
    } cases[] = {
        {{}, {"none"}},
        {{lo}, {"none"}},
        {{lo, wifiDown, noAddress}, {"none"}},
        {{lo, eth}, {"ethernet"}},
        {{wifi, eth, eth}, {"wifi", "ethernet"}},
    };
    // The kinds keep the order of first appearance and repeats are merged: wifi, eth, eth gives
    // "wifi", "ethernet". When nothing is usable the list holds "none" and is not empty.
    for (const auto &c : cases) EXPECT_EQ(vt::plugins::connectivityKinds(c.in), c.out) << c.out.join(',').toStdString();

    Engine engine;
    const auto v = wait(call(VT_CONNECTIVITY_CHANNEL, "check"));
    ASSERT_TRUE(v.isArray());
    // The real interfaces differ from machine to machine, so only the shape is checked; one that
    // is offline still answers with an entry.
    EXPECT_FALSE(v.toArray().isEmpty());
}

TEST(FileSelectorPlugin, TypeGroupsBecomeDialogFilters) {
    const auto groups = QJsonDocument::fromJson(R"([
        {"label": "Chart files", "extensions": ["jhd", ".xml", " txt "]},
        {"label": "", "extensions": []}
    ])").array();
    // Leading dots and surrounding blanks are dropped, so ".xml" and " txt " become *.xml and
    // *.txt. A group with no label and no extensions turns into "Files (*)", which accepts any
    // file.
    EXPECT_EQ(vt::plugins::fileDialogFilters(groups), (QStringList{"Chart files (*.jhd *.xml *.txt)", "Files (*)"}));
    Engine engine;
    // An unknown method is answered without opening a dialog, so the test needs nobody to close
    // one.
    EXPECT_EQ(errorCode(call(VT_FILE_SELECTOR_CHANNEL, "pickColour")), QStringLiteral("missing_plugin"));
}

TEST(FirebaseCorePlugin, AnswersOnlyTheInitialisationCalls) {
    Engine engine;
    // Has to come before initializeApp: the list is empty now and holds one entry further down,
    // which shows that the plug-in remembers the app between calls.
    EXPECT_EQ(wait(call(VT_FIREBASE_CORE_CHANNEL, "Firebase#initializeCore")), QJsonValue(QJsonArray{}));
    const QJsonObject options{{"apiKey", "key"}, {"projectId", "veltrana-desktop"}};
    const auto app = wait(call(VT_FIREBASE_CORE_CHANNEL, "Firebase#initializeApp", QJsonObject{{"appName", "[DEFAULT]"}, {"options", options}})).toObject();
    EXPECT_EQ(app.value("name").toString(), QStringLiteral("[DEFAULT]"));
    // The options come back exactly as they were sent.
    EXPECT_EQ(app.value("options").toObject(), options);
    const auto apps = wait(call(VT_FIREBASE_CORE_CHANNEL, "Firebase#initializeCore")).toArray();
    ASSERT_EQ(apps.size(), 1);
    EXPECT_EQ(apps.at(0).toObject().value("name").toString(), QStringLiteral("[DEFAULT]"));
    EXPECT_EQ(errorCode(call(VT_FIREBASE_CORE_CHANNEL, "FirebaseApp#delete")), QStringLiteral("missing_plugin"));
}

// Sent as raw bytes, past the encoder that would have made a proper call. The plug-in has to
// answer with an encoded error, since an empty reply would read as nobody listening.
TEST(PluginMessages, AMessageThatIsNoMethodCallIsAnArgumentError) {
    Engine engine;
    QByteArray reply;
    bool done = false;
    vt::engine::sendPlatformMessage(QStringLiteral(VT_URL_LAUNCHER_CHANNEL), "not json", [&](const QByteArray &r) {
        reply = r;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 2000));
    EXPECT_EQ(vt::engine::decodeReply(reply).code, QStringLiteral("argument_error"));
}

} // namespace

#include "plugins_test.moc"
