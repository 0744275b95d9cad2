#include "services/platform_channels.h"

#include "vt_engine/engine.h"
#include "vt_engine/method_channel.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QCoroSignal>
#include <memory>

namespace vt {

PlatformChannelError::PlatformChannelError(QString code, QString message)
    : std::runtime_error((code + QStringLiteral(": ") + message).toStdString()), m_code(std::move(code)),
      m_message(std::move(message)) {}

namespace {

// Carries one reply from the engine's callback to the waiting coroutine.
class ReplyBox : public QObject {
    Q_OBJECT
public:
    bool done = false;
    QByteArray reply;
    void deliver(const QByteArray &bytes) {
        done = true;
        reply = bytes;
        emit arrived();
    }
signals:
    void arrived();
};

} // namespace

QCoro::Task<QByteArray> EngineMessenger::send(QString channel, QByteArray message) {
    auto box = std::make_shared<ReplyBox>();
    std::weak_ptr<ReplyBox> weak = box;
    vt::engine::sendPlatformMessage(channel, message, [weak](const QByteArray &reply) {
        if (auto b = weak.lock()) b->deliver(reply);
    });
    if (!box->done) co_await qCoro(box.get(), &ReplyBox::arrived);
    co_return box->reply;
}

PlatformMessenger &engineMessenger() {
    static EngineMessenger messenger;
    return messenger;
}

// Plain helpers: string literals stay out of coroutine bodies (GCC 12 cannot
// compile QStringLiteral there).
namespace {

PlatformChannelError missingPlugin(const QString &method, const QString &channel) {
    return PlatformChannelError(QStringLiteral("missing_plugin"),
                                QStringLiteral("No implementation found for method %1 on channel %2").arg(method, channel));
}

QString urlChannel() { return QString::fromLatin1(channels::kUrlLauncher); }
QString geoChannel() { return QString::fromLatin1(channels::kGeolocation); }

QJsonObject urlArgs(const QUrl &url) { return QJsonObject{{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}}; }

QJsonObject launchArgs(const QUrl &url, LaunchMode mode) {
    QJsonObject o = urlArgs(url);
    o.insert(QStringLiteral("mode"), mode == LaunchMode::ExternalApplication ? QStringLiteral("externalApplication")
                                                                             : QStringLiteral("platformDefault"));
    return o;
}

QJsonObject positionArgs(LocationAccuracy accuracy, int distanceFilterMetres, int timeLimitMs) {
    QJsonObject args{{QStringLiteral("accuracy"), locationAccuracyName(accuracy)},
                     {QStringLiteral("distanceFilter"), distanceFilterMetres}};
    if (timeLimitMs > 0) args.insert(QStringLiteral("timeLimitMs"), timeLimitMs);
    return args;
}

GeoPosition positionFrom(const QJsonValue &v) {
    const auto o = v.toObject();
    if (!o.value(QStringLiteral("latitude")).isDouble() || !o.value(QStringLiteral("longitude")).isDouble())
        throw PlatformChannelError(QStringLiteral("malformed_reply"), QStringLiteral("The position has no coordinates."));
    GeoPosition p;
    p.latitude = o.value(QStringLiteral("latitude")).toDouble();
    p.longitude = o.value(QStringLiteral("longitude")).toDouble();
    p.accuracy = o.value(QStringLiteral("accuracy")).toDouble();
    p.altitude = o.value(QStringLiteral("altitude")).toDouble();
    const auto ts = o.value(QStringLiteral("timestamp"));
    if (ts.isDouble()) p.timestamp = QDateTime::fromMSecsSinceEpoch(qint64(ts.toDouble()), Qt::UTC);
    return p;
}

} // namespace

QCoro::Task<QJsonValue> invokePlatformMethod(PlatformMessenger &messenger, QString channel, QString method,
                                             QJsonValue args) {
    const QByteArray reply = co_await messenger.send(channel, vt::engine::encodeMethodCall(method, args));
    const auto r = vt::engine::decodeReply(reply);
    if (r.kind == vt::engine::MethodReply::Kind::Success) co_return r.result;
    if (r.kind == vt::engine::MethodReply::Kind::Error) throw PlatformChannelError(r.code, r.message);
    throw missingPlugin(method, channel);
}

QCoro::Task<bool> ChannelUrlLauncher::canLaunch(QUrl url) {
    const auto v = co_await invokePlatformMethod(m_messenger, urlChannel(), QString::fromLatin1("canLaunch"), urlArgs(url));
    co_return v.toBool(false);
}

QCoro::Task<bool> ChannelUrlLauncher::launchUrl(QUrl url, LaunchMode mode) {
    const auto v =
        co_await invokePlatformMethod(m_messenger, urlChannel(), QString::fromLatin1("launch"), launchArgs(url, mode));
    co_return v.toBool(false);
}

QString locationPermissionName(LocationPermission p) {
    switch (p) {
    case LocationPermission::Denied: return QStringLiteral("denied");
    case LocationPermission::DeniedForever: return QStringLiteral("deniedForever");
    case LocationPermission::WhileInUse: return QStringLiteral("whileInUse");
    case LocationPermission::Always: return QStringLiteral("always");
    case LocationPermission::UnableToDetermine: break;
    }
    return QStringLiteral("unableToDetermine");
}

LocationPermission locationPermissionFromName(const QString &name) {
    for (auto p : {LocationPermission::Denied, LocationPermission::DeniedForever, LocationPermission::WhileInUse,
                   LocationPermission::Always})
        if (name == locationPermissionName(p)) return p;
    return LocationPermission::UnableToDetermine;
}

QString locationAccuracyName(LocationAccuracy a) {
    switch (a) {
    case LocationAccuracy::Lowest: return QStringLiteral("lowest");
    case LocationAccuracy::Low: return QStringLiteral("low");
    case LocationAccuracy::Medium: return QStringLiteral("medium");
    case LocationAccuracy::High: return QStringLiteral("high");
    case LocationAccuracy::Best: break;
    }
    return QStringLiteral("best");
}

QCoro::Task<LocationPermission> ChannelGeolocation::checkPermission() {
    const auto v = co_await invokePlatformMethod(m_messenger, geoChannel(), QString::fromLatin1("checkPermission"));
    co_return locationPermissionFromName(v.toString());
}

QCoro::Task<LocationPermission> ChannelGeolocation::requestPermission() {
    const auto v = co_await invokePlatformMethod(m_messenger, geoChannel(), QString::fromLatin1("requestPermission"));
    co_return locationPermissionFromName(v.toString());
}

QCoro::Task<bool> ChannelGeolocation::isLocationServiceEnabled() {
    const auto v =
        co_await invokePlatformMethod(m_messenger, geoChannel(), QString::fromLatin1("isLocationServiceEnabled"));
    co_return v.toBool(false);
}

QCoro::Task<GeoPosition> ChannelGeolocation::currentPosition(LocationAccuracy accuracy, int distanceFilterMetres,
                                                             int timeLimitMs) {
    const auto v = co_await invokePlatformMethod(m_messenger, geoChannel(), QString::fromLatin1("getCurrentPosition"),
                                                 positionArgs(accuracy, distanceFilterMetres, timeLimitMs));
    co_return positionFrom(v);
}

} // namespace vt

#include "platform_channels.moc"
