/*
 * Runs the URL launcher and geolocation channels against a fake messenger, with no platform behind
 * them. Each test queues encoded replies and lets the channel object make its calls through
 * QCoro::waitFor(). It then checks both sides: how each reply was turned into a value or an error,
 * and which channel, method and arguments were sent. Replies are used up in call order, so the
 * queue and the calls must be kept in step.
 */
#include "services/platform_channels.h"
#include "vt_engine/method_channel.h"

#include <QJsonObject>
#include <QTimer>
#include <QCoroTimer>
#include <gtest/gtest.h>

namespace {

// Stands in for the engine: records what is sent and answers from a queue.
class FakeMessenger : public vt::PlatformMessenger {
public:
    struct Sent {
        QString channel;
        vt::engine::MethodCall call;
    };
    std::vector<Sent> sent;
    std::vector<QByteArray> replies;

    // The one-millisecond timer makes the coroutine really suspend, so callers are tested with an
    // answer that comes later through the event loop. The call is recorded only after that wait.
    QCoro::Task<QByteArray> send(QString channel, QByteArray message) override {
        QTimer t;
        t.setSingleShot(true);
        t.start(1);
        co_await t;
        // A message that cannot be decoded is still recorded, as an empty call, so the indexes in
        // sent keep matching the order of the calls.
        sent.push_back({channel, vt::engine::decodeMethodCall(message).value_or(vt::engine::MethodCall{})});
        // With the queue used up the reply stays empty, the same as a queued {}: both stand for a
        // platform that did not answer.
        QByteArray reply;
        if (!replies.empty()) {
            reply = replies.front();
            replies.erase(replies.begin());
        }
        co_return reply;
    }
};

TEST(PlatformChannels, UrlLauncherSendsTheAddressAndModeAndReportsEachOutcome) {
    FakeMessenger m;
    vt::ChannelUrlLauncher launcher(m);
    // One reply per call below: opened, refused, failed with an error, and no answer.
    m.replies = {vt::engine::encodeSuccess(true), vt::engine::encodeSuccess(false),
                 vt::engine::encodeError("argument_error", "Invalid URL: x"), {}};
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/tmp/Veltrana_Matchmaking_Asha.html"));

    auto ok = QCoro::waitFor(launcher.launchUrl(url));
    EXPECT_TRUE(ok.ok());
    EXPECT_TRUE(ok.value);
    auto refused = QCoro::waitFor(launcher.launchUrl(url, vt::LaunchMode::PlatformDefault));
    // A false from the platform is a valid answer, so ok() holds and only the value says that
    // nothing was opened.
    EXPECT_TRUE(refused.ok());
    EXPECT_FALSE(refused.value);
    auto failed = QCoro::waitFor(launcher.launchUrl(url));
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, QStringLiteral("argument_error"));
    EXPECT_EQ(failed.error->message, QStringLiteral("Invalid URL: x"));
    EXPECT_FALSE(QCoro::waitFor(launcher.canLaunch(url))) << "no answer counts as cannot";

    ASSERT_EQ(m.sent.size(), 4u);
    EXPECT_EQ(m.sent[0].channel, QStringLiteral("vt.plugins/url_launcher"));
    EXPECT_EQ(m.sent[0].call.method, QStringLiteral("launch"));
    EXPECT_EQ(m.sent[0].call.args.toObject().value("url").toString(), QStringLiteral("file:///tmp/Veltrana_Matchmaking_Asha.html"));
    // The first call named no mode, so this pins the default one.
    EXPECT_EQ(m.sent[0].call.args.toObject().value("mode").toString(), QStringLiteral("externalApplication"));
    EXPECT_EQ(m.sent[1].call.args.toObject().value("mode").toString(), QStringLiteral("platformDefault"));
    EXPECT_EQ(m.sent[3].call.method, QStringLiteral("canLaunch"));
}

TEST(PlatformChannels, GeolocationReadsPositionsAndRefusesRepliesWithoutCoordinates) {
    FakeMessenger m;
    vt::ChannelGeolocation geo(m);
    // In order: a permission, a full position, a position with latitude as text and no longitude,
    // and no answer.
    m.replies = {vt::engine::encodeSuccess(QStringLiteral("denied")),
                 vt::engine::encodeSuccess(QJsonObject{{"latitude", 19.076}, {"longitude", 72.8777}, {"timestamp", 1700000000000.0}}),
                 vt::engine::encodeSuccess(QJsonObject{{"latitude", "19"}}),
                 {}};
    EXPECT_EQ(QCoro::waitFor(geo.checkPermission()).value, vt::LocationPermission::Denied);
    const auto pos = QCoro::waitFor(geo.currentPosition(vt::LocationAccuracy::Medium, 0));
    ASSERT_TRUE(pos.ok());
    EXPECT_DOUBLE_EQ(pos.value.latitude, 19.076);
    EXPECT_DOUBLE_EQ(pos.value.longitude, 72.8777);
    EXPECT_EQ(pos.value.timestamp, QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC));
    // A reply that came but lacks usable coordinates is malformed_reply; an empty reply is
    // missing_plugin. Keeping the codes apart tells bad data from an absent platform side.
    EXPECT_EQ(QCoro::waitFor(geo.currentPosition()).error->code, QStringLiteral("malformed_reply"));
    EXPECT_EQ(QCoro::waitFor(geo.requestPermission()).error->code, QStringLiteral("missing_plugin"));

    EXPECT_EQ(m.sent[1].call.method, QStringLiteral("getCurrentPosition"));
    EXPECT_EQ(m.sent[1].call.args.toObject().value("accuracy").toString(), QStringLiteral("medium"));
    // The fallback of -1 tells a filter sent as 0 from one that was left out.
    EXPECT_EQ(m.sent[1].call.args.toObject().value("distanceFilter").toInt(-1), 0);
    // When no time limit is asked for, the key is absent and not sent as 0 or null.
    EXPECT_FALSE(m.sent[1].call.args.toObject().contains("timeLimitMs"));
}

} // namespace
