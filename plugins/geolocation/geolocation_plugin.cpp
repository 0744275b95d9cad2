// Geolocation on Qt Positioning. The desktop asks for no permission of its own:
// the permission counts as given until a source reports that access was refused.
#include "vt_plugins/geolocation_plugin.h"
#include "geolocation/geolocation_plugin.h"
#include "plugin_support.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <memory>

namespace vt::plugins {
namespace {

// Returned by reference so that setPositionSourceFactory can replace the one factory which all
// registrations use. It is built on first use.
PositionSourceFactory &sourceFactory() {
    static PositionSourceFactory f = [](QObject *parent) { return QGeoPositionInfoSource::createDefaultSource(parent); };
    return f;
}

// State of one registration, held by its handler. It is a QObject so that it can be the parent of
// the position sources made for requests.
struct GeolocationState : QObject {
    // Set by an access error and not cleared afterwards, so the permission answer stays
    // "deniedForever" for as long as this state lives.
    bool accessRefused = false;
};

QString permissionText(const GeolocationState &s) {
    return s.accessRefused ? QStringLiteral("deniedForever") : QStringLiteral("whileInUse");
}

// "medium", "high" and "best" allow every method, satellites included. Other texts, and a missing
// accuracy that arrives as empty text, keep to non-satellite methods.
QGeoPositionInfoSource::PositioningMethods methodsFor(const QString &accuracy) {
    if (accuracy == QLatin1String("high") || accuracy == QLatin1String("best"))
        return QGeoPositionInfoSource::AllPositioningMethods;
    if (accuracy == QLatin1String("medium")) return QGeoPositionInfoSource::AllPositioningMethods;
    return QGeoPositionInfoSource::NonSatellitePositioningMethods;
}

// Answers one request with a source of its own. The function returns before the reply is sent,
// unless there is no source: the reply comes from whichever signal arrives first, a position or an
// error, and that signal also ends the source.
void currentPosition(const std::shared_ptr<GeolocationState> &state, const vt::engine::MethodCall &call,
                     const vt::engine::MethodResult &result) {
    QGeoPositionInfoSource *source = sourceFactory()(state.get());
    if (!source) {
        result.error(QStringLiteral("LOCATION_SERVICES_DISABLED"), QStringLiteral("Location services are disabled."));
        return;
    }
    const auto args = call.args.toObject();
    source->setPreferredPositioningMethods(methodsFor(args.value(QStringLiteral("accuracy")).toString()));
    // A missing limit gives 0, for which Qt chooses its own timeout.
    const int timeLimit = args.value(QStringLiteral("timeLimitMs")).toInt(0);
    // Becomes null if the source is destroyed first, and finish then does nothing.
    QPointer<QGeoPositionInfoSource> guard(source);
    // Disconnecting first keeps a later signal from sending a second reply, and drops the state
    // held by the error connection. The deletion is deferred because finish runs inside a signal
    // of this very source, which must outlive the emission.
    auto finish = [guard] {
        if (guard) {
            QObject::disconnect(guard, nullptr, nullptr, nullptr);
            guard->deleteLater();
        }
    };
    // The source is also the context object, so the connection ends with it. The lambda copies
    // result, since the caller's object is gone by the time a position arrives.
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source,
                     [result, finish](const QGeoPositionInfo &info) {
                         const auto c = info.coordinate();
                         // A fix without height has NaN as its altitude, which JSON cannot hold,
                         // so 0.0 is sent. The timestamp is in milliseconds since 1970.
                         QJsonObject p{{QStringLiteral("latitude"), c.latitude()},
                                       {QStringLiteral("longitude"), c.longitude()},
                                       {QStringLiteral("altitude"), qIsNaN(c.altitude()) ? 0.0 : c.altitude()},
                                       {QStringLiteral("timestamp"), double(info.timestamp().toMSecsSinceEpoch())}};
                         // Here 0.0 means that the source gave no accuracy, not that the position
                         // is exact.
                         p.insert(QStringLiteral("accuracy"),
                                  info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                                      ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                                      : 0.0);
                         result.success(p);
                         finish();
                     });
    QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source,
                     [result, finish, state](QGeoPositionInfoSource::Error e) {
                         switch (e) {
                         case QGeoPositionInfoSource::AccessError:
                             // Changes what later permission checks answer, not only this request.
                             state->accessRefused = true;
                             result.error(QStringLiteral("PERMISSION_DENIED"),
                                          QStringLiteral("Access to the device's location was refused."));
                             break;
                         case QGeoPositionInfoSource::ClosedError:
                             result.error(QStringLiteral("LOCATION_SERVICES_DISABLED"),
                                          QStringLiteral("Location services are disabled."));
                             break;
                         case QGeoPositionInfoSource::UpdateTimeoutError:
                             result.error(QStringLiteral("TIMEOUT"),
                                          QStringLiteral("The location could not be found in time."));
                             break;
                         case QGeoPositionInfoSource::UnknownSourceError:
                         case QGeoPositionInfoSource::NoError:
                             result.error(QStringLiteral("POSITION_UPDATE_FAILURE"),
                                          QStringLiteral("The location could not be determined."));
                             break;
                         }
                         // Every case above has sent its error by now, so the source can go.
                         finish();
                     });
    // Comes after both connections, so that a signal sent at once still finds its handler.
    source->requestUpdate(timeLimit);
}

} // namespace

// An empty factory restores the default one. The change holds for all registrations and for the
// next request on; sources already made are not affected.
void setPositionSourceFactory(PositionSourceFactory factory) {
    sourceFactory() = factory ? std::move(factory)
                              : PositionSourceFactory([](QObject *parent) {
                                    return QGeoPositionInfoSource::createDefaultSource(parent);
                                });
}

} // namespace vt::plugins

extern "C" void VtGeolocationPluginRegisterWithRegistrar(VtPluginRegistrarRef registrar) {
    using namespace vt::plugins;
    auto state = std::make_shared<GeolocationState>();
    setMethodHandler(registrar, QStringLiteral(VT_GEOLOCATION_CHANNEL),
                     [state](const vt::engine::MethodCall &call, const vt::engine::MethodResult &result) {
                         if (call.method == QLatin1String("checkPermission") ||
                             call.method == QLatin1String("requestPermission")) {
                             // A permission request shows no prompt and reads the same flag, so
                             // the answer is "whileInUse" until a position request has been
                             // refused.
                             result.success(permissionText(*state));
                         } else if (call.method == QLatin1String("isLocationServiceEnabled")) {
                             // The probe has no parent, so the unique_ptr alone owns and deletes
                             // it. The service counts as enabled when a source can be made; no
                             // position is asked for.
                             std::unique_ptr<QGeoPositionInfoSource> probe(sourceFactory()(nullptr));
                             result.success(probe != nullptr);
                         } else if (call.method == QLatin1String("getCurrentPosition")) {
                             currentPosition(state, call, result);
                         } else {
                             result.notImplemented();
                         }
                     });
}
