#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <QCoroTask>
#include <stdexcept>

// The application's way to the host's plug-ins: URL launching and geolocation
// through the engine's messenger. Code takes a UrlLauncher& / Geolocation& so
// that tests can hand in their own.
namespace vt {

// A plug-in answered with an error, or no plug-in answered at all
// (code "missing_plugin").
class PlatformChannelError : public std::runtime_error {
public:
    PlatformChannelError(QString code, QString message);
    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }

private:
    QString m_code;
    QString m_message;
};

// Sends an encoded message on a channel; the encoded reply is empty when
// nobody answered.
class PlatformMessenger {
public:
    virtual ~PlatformMessenger() = default;
    virtual QCoro::Task<QByteArray> send(QString channel, QByteArray message) = 0;
};

// The running engine's messenger.
class EngineMessenger final : public PlatformMessenger {
public:
    QCoro::Task<QByteArray> send(QString channel, QByteArray message) override;
};
PlatformMessenger &engineMessenger();

// One method call: the result, or PlatformChannelError.
QCoro::Task<QJsonValue> invokePlatformMethod(PlatformMessenger &messenger, QString channel, QString method,
                                             QJsonValue args = {});

namespace channels {
inline constexpr const char *kUrlLauncher = "vt.plugins/url_launcher";
inline constexpr const char *kGeolocation = "vt.plugins/geolocation";
} // namespace channels

enum class LaunchMode { PlatformDefault, ExternalApplication };

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Whether some application can open the address.
    virtual QCoro::Task<bool> canLaunch(QUrl url) = 0;
    // True when the address was handed to an application; PlatformChannelError
    // when the launcher itself failed.
    virtual QCoro::Task<bool> launchUrl(QUrl url, LaunchMode mode = LaunchMode::ExternalApplication) = 0;
};

class ChannelUrlLauncher final : public UrlLauncher {
public:
    explicit ChannelUrlLauncher(PlatformMessenger &messenger = engineMessenger()) : m_messenger(messenger) {}
    QCoro::Task<bool> canLaunch(QUrl url) override;
    QCoro::Task<bool> launchUrl(QUrl url, LaunchMode mode = LaunchMode::ExternalApplication) override;

private:
    PlatformMessenger &m_messenger;
};

enum class LocationPermission { Denied, DeniedForever, WhileInUse, Always, UnableToDetermine };
enum class LocationAccuracy { Lowest, Low, Medium, High, Best };

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0; // metres, 0 when unknown
    double altitude = 0;
    QDateTime timestamp; // UTC
};

class Geolocation {
public:
    virtual ~Geolocation() = default;
    virtual QCoro::Task<LocationPermission> checkPermission() = 0;
    virtual QCoro::Task<LocationPermission> requestPermission() = 0;
    virtual QCoro::Task<bool> isLocationServiceEnabled() = 0;
    // PlatformChannelError when no position can be had (services off, time-out,
    // permission refused, platform failure); its message says why.
    virtual QCoro::Task<GeoPosition> currentPosition(LocationAccuracy accuracy = LocationAccuracy::Medium,
                                                     int distanceFilterMetres = 0, int timeLimitMs = 0) = 0;
};

class ChannelGeolocation final : public Geolocation {
public:
    explicit ChannelGeolocation(PlatformMessenger &messenger = engineMessenger()) : m_messenger(messenger) {}
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<bool> isLocationServiceEnabled() override;
    QCoro::Task<GeoPosition> currentPosition(LocationAccuracy accuracy = LocationAccuracy::Medium,
                                             int distanceFilterMetres = 0, int timeLimitMs = 0) override;

private:
    PlatformMessenger &m_messenger;
};

// Wire names shared with the geolocation plug-in.
QString locationPermissionName(LocationPermission p);
LocationPermission locationPermissionFromName(const QString &name);
QString locationAccuracyName(LocationAccuracy a);

} // namespace vt
