/*
 * Calls the host's plug-ins by method name over the engine's channels and turns their replies into
 * typed values or errors. Each typed call builds JSON arguments, has invokePlatformMethod()
 * encode, send and decode them, and passes a successful result through a small converter. A
 * messenger bridges the engine's reply callback to the waiting coroutine. The launcher and the
 * file selector are reached through process-wide accessors, which hand out the channel-backed
 * object unless a replacement is set.
 */
#include "services/platform_channels.h"

#include "vt_engine/engine.h"
#include "vt_engine/method_channel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QCoroSignal>
#include <memory>

namespace vt {

namespace {

// Carries one reply from the engine's callback to the waiting coroutine.
class ReplyBox : public QObject {
    Q_OBJECT
public:
    bool done = false;
    QByteArray reply;
    void deliver(const QByteArray &bytes) {
        // Both fields are filled before the signal, since the waiting coroutine may resume inside
        // the emit and read them at once.
        done = true;
        reply = bytes;
        emit arrived();
    }
signals:
    void arrived();
};

} // namespace

QCoro::Task<QByteArray> EngineMessenger::send(QString channel, QByteArray message) {
    // The coroutine owns the box and the callback holds only a weak reference, so a reply that
    // comes after the task was destroyed finds no box and is dropped.
    auto box = std::make_shared<ReplyBox>();
    std::weak_ptr<ReplyBox> weak = box;
    vt::engine::sendPlatformMessage(channel, message, [weak](const QByteArray &reply) {
        if (auto b = weak.lock()) b->deliver(reply);
    });
    // The reply may already have come during the send. Its signal is then past, and waiting for it
    // here would never end.
    if (!box->done) co_await qCoro(box.get(), &ReplyBox::arrived);
    co_return box->reply;
}

PlatformMessenger &engineMessenger() {
    static EngineMessenger messenger;
    return messenger;
}

// Plain helpers: string literals stay out of coroutine bodies (GCC 12 cannot
// compile QStringLiteral there), and so do exceptions.
namespace {

// Fills either the value or the error. A success with a null result still counts as ok(), so the
// converters must cope with null.
PlatformResult<QJsonValue> outcomeOf(const QByteArray &reply, const QString &channel, const QString &method) {
    const auto r = vt::engine::decodeReply(reply);
    PlatformResult<QJsonValue> out;
    switch (r.kind) {
    case vt::engine::MethodReply::Kind::Success:
        out.value = r.result;
        break;
    case vt::engine::MethodReply::Kind::Error:
        out.error = PlatformError{r.code, r.message};
        break;
    case vt::engine::MethodReply::Kind::NotImplemented:
        // Giving both arguments to one arg() call replaces the markers in a single pass, so a "%1"
        // inside a method name is not expanded.
        out.error = PlatformError{QStringLiteral("missing_plugin"),
                                  QStringLiteral("No implementation found for method %1 on channel %2").arg(method, channel)};
        break;
    }
    return out;
}

// An error passes through beside a default value, and f runs only on success. Its whole result
// replaces out, so a converter can still turn a success into an error, as positionOf() does. T
// appears only in the return type and must be named by the caller.
template <class T, class F> PlatformResult<T> mapped(const PlatformResult<QJsonValue> &r, F f) {
    PlatformResult<T> out;
    out.error = r.error;
    if (r.ok()) out = f(r.value);
    return out;
}

QString urlChannel() { return QString::fromLatin1(channels::kUrlLauncher); }
QString fileChannel() { return QString::fromLatin1(channels::kFileSelector); }

QJsonObject openFileArgs(const QList<FileTypeGroup> &groups, const QString &initialDirectory) {
    QJsonArray typeGroups;
    for (const auto &g : groups)
        typeGroups.append(QJsonObject{{QStringLiteral("label"), g.label},
                                      {QStringLiteral("extensions"), QJsonArray::fromStringList(g.extensions)}});
    QJsonObject o{{QStringLiteral("acceptedTypeGroups"), typeGroups}};
    // Without a folder the key is left out rather than sent empty.
    if (!initialDirectory.isEmpty()) o.insert(QStringLiteral("initialDirectory"), initialDirectory);
    return o;
}

// Null, another type or an empty string gives no path and no error, which callers read as a
// cancelled choice.
PlatformResult<std::optional<QString>> pathOf(const QJsonValue &v) {
    PlatformResult<std::optional<QString>> out;
    if (v.isString() && !v.toString().isEmpty()) out.value = v.toString();
    return out;
}
QString geoChannel() { return QString::fromLatin1(channels::kGeolocation); }

// The address is sent percent-encoded: a space in its path goes out as "%20".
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
    // Zero, the default, or a negative value sends no limit at all.
    if (timeLimitMs > 0) args.insert(QStringLiteral("timeLimitMs"), timeLimitMs);
    return args;
}

// Anything but a JSON boolean reads as false, without an error.
PlatformResult<bool> truthOf(const QJsonValue &v) { return {v.toBool(false), std::nullopt}; }

PlatformResult<LocationPermission> permissionOf(const QJsonValue &v) {
    return {locationPermissionFromName(v.toString()), std::nullopt};
}

PlatformResult<GeoPosition> positionOf(const QJsonValue &v) {
    PlatformResult<GeoPosition> out;
    const auto o = v.toObject();
    if (!o.value(QStringLiteral("latitude")).isDouble() || !o.value(QStringLiteral("longitude")).isDouble()) {
        out.error = PlatformError{QStringLiteral("malformed_reply"), QStringLiteral("The position has no coordinates.")};
        return out;
    }
    GeoPosition &p = out.value;
    p.latitude = o.value(QStringLiteral("latitude")).toDouble();
    p.longitude = o.value(QStringLiteral("longitude")).toDouble();
    p.accuracy = o.value(QStringLiteral("accuracy")).toDouble();
    p.altitude = o.value(QStringLiteral("altitude")).toDouble();
    const auto ts = o.value(QStringLiteral("timestamp"));
    // Counted in milliseconds from the start of 1970 in UTC, so 1000 is one second past it.
    // Without a number the timestamp stays invalid, and the position is still delivered.
    if (ts.isDouble()) p.timestamp = QDateTime::fromMSecsSinceEpoch(qint64(ts.toDouble()), Qt::UTC);
    return out;
}

} // namespace

// The channel and method are taken by value because the error text needs them after the wait. The
// messenger is a reference and must outlive the task.
QCoro::Task<PlatformResult<QJsonValue>> invokePlatformMethod(PlatformMessenger &messenger, QString channel,
                                                             QString method, QJsonValue args) {
    const QByteArray reply = co_await messenger.send(channel, vt::engine::encodeMethodCall(method, args));
    co_return outcomeOf(reply, channel, method);
}

namespace {
// Not owned: whoever sets a replacement keeps it alive until it is reset.
UrlLauncher *g_urlLauncher = nullptr;
}

UrlLauncher &urlLauncher() {
    // The constructor's default argument calls engineMessenger(), so that static is complete
    // before this one and is destroyed after it.
    static ChannelUrlLauncher channel;
    // Chosen anew at each call; a reference taken earlier still points to the launcher of that
    // time.
    return g_urlLauncher ? *g_urlLauncher : channel;
}

void setUrlLauncher(UrlLauncher *replacement) { g_urlLauncher = replacement; }

namespace {
// Not owned, under the same rule as the launcher's replacement.
FileSelector *g_fileSelector = nullptr;
}

FileSelector &fileSelector() {
    static ChannelFileSelector channel;
    return g_fileSelector ? *g_fileSelector : channel;
}

void setFileSelector(FileSelector *replacement) { g_fileSelector = replacement; }

QCoro::Task<PlatformResult<std::optional<QString>>> ChannelFileSelector::openFile(QList<FileTypeGroup> groups,
                                                                                  QString initialDirectory) {
    const auto r = co_await invokePlatformMethod(m_messenger, fileChannel(), QString::fromLatin1("openFile"),
                                                 openFileArgs(groups, initialDirectory));
    // The path is empty both after a cancel and after an error, so ok() has to be checked to tell
    // them apart.
    co_return mapped<std::optional<QString>>(r, pathOf);
}

QCoro::Task<bool> ChannelUrlLauncher::canLaunch(QUrl url) {
    const auto r = co_await invokePlatformMethod(m_messenger, urlChannel(), QString::fromLatin1("canLaunch"), urlArgs(url));
    // A missing plug-in, a failed call and a plain "no" all end as false here; launchUrl() keeps
    // the error.
    co_return r.ok() && r.value.toBool(false);
}

QCoro::Task<PlatformResult<bool>> ChannelUrlLauncher::launchUrl(QUrl url, LaunchMode mode) {
    const auto r =
        co_await invokePlatformMethod(m_messenger, urlChannel(), QString::fromLatin1("launch"), launchArgs(url, mode));
    co_return mapped<bool>(r, truthOf);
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

// Compares against locationPermissionName(), so each spelling is kept in one place. Case matters:
// "always" gives Always, while "Always", an empty text or an unknown name gives UnableToDetermine.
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
    // Best shares the final return with a value outside the enumerators.
    case LocationAccuracy::Best: break;
    }
    return QStringLiteral("best");
}

QCoro::Task<PlatformResult<LocationPermission>> ChannelGeolocation::checkPermission() {
    const auto r = co_await invokePlatformMethod(m_messenger, geoChannel(), QString::fromLatin1("checkPermission"));
    // An unknown permission name is still ok(), with the value UnableToDetermine; only a failed
    // call sets the error.
    co_return mapped<LocationPermission>(r, permissionOf);
}

QCoro::Task<PlatformResult<LocationPermission>> ChannelGeolocation::requestPermission() {
    const auto r = co_await invokePlatformMethod(m_messenger, geoChannel(), QString::fromLatin1("requestPermission"));
    co_return mapped<LocationPermission>(r, permissionOf);
}

QCoro::Task<PlatformResult<bool>> ChannelGeolocation::isLocationServiceEnabled() {
    const auto r =
        co_await invokePlatformMethod(m_messenger, geoChannel(), QString::fromLatin1("isLocationServiceEnabled"));
    co_return mapped<bool>(r, truthOf);
}

QCoro::Task<PlatformResult<GeoPosition>> ChannelGeolocation::currentPosition(LocationAccuracy accuracy,
                                                                             int distanceFilterMetres, int timeLimitMs) {
    // The time limit is only passed along as an argument. No timer runs on this side, so the wait
    // ends when the messenger delivers a reply.
    const auto r = co_await invokePlatformMethod(m_messenger, geoChannel(), QString::fromLatin1("getCurrentPosition"),
                                                 positionArgs(accuracy, distanceFilterMetres, timeLimitMs));
    co_return mapped<GeoPosition>(r, positionOf);
}

} // namespace vt

#include "platform_channels.moc"
