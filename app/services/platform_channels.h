#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QCoroTask>
#include <optional>

// The application's way to the host's plug-ins: URL launching and geolocation
// through the engine's messenger. Code takes a UrlLauncher& / Geolocation& so
// that tests can hand in their own.
namespace vt {

// A plug-in answered with an error, or no plug-in answered at all (code
// "missing_plugin"). Failures come back as values, never as exceptions.
struct PlatformError {
    QString code;
    QString message;
};

template <class T> struct PlatformResult {
    T value{};
    std::optional<PlatformError> error;
    bool ok() const { return !error; }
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

// One method call: its result or its error.
QCoro::Task<PlatformResult<QJsonValue>> invokePlatformMethod(PlatformMessenger &messenger, QString channel, QString method,
                                             QJsonValue args = {});

namespace channels {
inline constexpr const char *kUrlLauncher = "vt.plugins/url_launcher";
inline constexpr const char *kGeolocation = "vt.plugins/geolocation";
inline constexpr const char *kFileSelector = "vt.plugins/file_selector";
} // namespace channels

enum class LaunchMode { PlatformDefault, ExternalApplication };

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Whether some application can open the address (false when the launcher fails).
    virtual QCoro::Task<bool> canLaunch(QUrl url) = 0;
    // Value true when the address was handed to an application, false when not;
    // an error when the launcher itself failed.
    virtual QCoro::Task<PlatformResult<bool>> launchUrl(QUrl url, LaunchMode mode = LaunchMode::ExternalApplication) = 0;
};

class ChannelUrlLauncher final : public UrlLauncher {
public:
    explicit ChannelUrlLauncher(PlatformMessenger &messenger = engineMessenger()) : m_messenger(messenger) {}
    QCoro::Task<bool> canLaunch(QUrl url) override;
    QCoro::Task<PlatformResult<bool>> launchUrl(QUrl url, LaunchMode mode = LaunchMode::ExternalApplication) override;

private:
    PlatformMessenger &m_messenger;
};

// The process-wide launcher the views use (the engine's channel); tests may
// put another in its place, nullptr restores the channel one.
UrlLauncher &urlLauncher();
void setUrlLauncher(UrlLauncher *replacement);

// Choice of files through the file-selection plug-in.
struct FileTypeGroup {
    QString label;
    QStringList extensions; // without the dot; none matches every file
};

class FileSelector {
public:
    virtual ~FileSelector() = default;
    // The chosen file's path, nothing when the user cancelled; an error when
    // the plug-in failed.
    virtual QCoro::Task<PlatformResult<std::optional<QString>>> openFile(QList<FileTypeGroup> groups,
                                                                         QString initialDirectory = {}) = 0;
};

class ChannelFileSelector final : public FileSelector {
public:
    explicit ChannelFileSelector(PlatformMessenger &messenger = engineMessenger()) : m_messenger(messenger) {}
    QCoro::Task<PlatformResult<std::optional<QString>>> openFile(QList<FileTypeGroup> groups,
                                                                 QString initialDirectory = {}) override;

private:
    PlatformMessenger &m_messenger;
};

// The process-wide file selector (the engine's channel); tests may put another
// in its place, nullptr restores the channel one.
FileSelector &fileSelector();
void setFileSelector(FileSelector *replacement);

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
    virtual QCoro::Task<PlatformResult<LocationPermission>> checkPermission() = 0;
    virtual QCoro::Task<PlatformResult<LocationPermission>> requestPermission() = 0;
    virtual QCoro::Task<PlatformResult<bool>> isLocationServiceEnabled() = 0;
    // An error when no position can be had (services off, time-out, permission
    // refused, platform failure); its message says why.
    virtual QCoro::Task<PlatformResult<GeoPosition>> currentPosition(LocationAccuracy accuracy = LocationAccuracy::Medium,
                                                     int distanceFilterMetres = 0, int timeLimitMs = 0) = 0;
};

class ChannelGeolocation final : public Geolocation {
public:
    explicit ChannelGeolocation(PlatformMessenger &messenger = engineMessenger()) : m_messenger(messenger) {}
    QCoro::Task<PlatformResult<LocationPermission>> checkPermission() override;
    QCoro::Task<PlatformResult<LocationPermission>> requestPermission() override;
    QCoro::Task<PlatformResult<bool>> isLocationServiceEnabled() override;
    QCoro::Task<PlatformResult<GeoPosition>> currentPosition(LocationAccuracy accuracy = LocationAccuracy::Medium,
                                             int distanceFilterMetres = 0, int timeLimitMs = 0) override;

private:
    PlatformMessenger &m_messenger;
};

// Wire names shared with the geolocation plug-in.
QString locationPermissionName(LocationPermission p);
LocationPermission locationPermissionFromName(const QString &name);
QString locationAccuracyName(LocationAccuracy a);

} // namespace vt
