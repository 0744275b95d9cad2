#pragma once
#include "build_config.h"
#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The update check against the product web host and the pure rules of the
// update: what the reply offers, which addresses are acceptable, the file
// names, the progress texts and the update script. The download and the
// hand-off to the installer are in app_update_installer_io; the dialogs in
// widgets/update_dialogs.
namespace vt {

class Http;

namespace update {

// The version this program reports and quotes: the project's version from the build.
inline constexpr const char *kProgramVersion = build::kVersion;

struct UpdateSettings {
    QString productBaseUrl;  // empty: the build constant
    QString version = QString::fromLatin1(kProgramVersion);
    QString publisher;       // expected installer signer; empty: the build constant
    int checkTimeoutMs = 8000;
    int headTimeoutMs = 25000;  // reply status and headers of a download
    int idleTimeoutMs = 30000;  // longest pause in a download's body
    int exitDelayMs = 500;      // after starting the update script
    QString tempParent;         // folder holding the private update folder; empty: the system's
    QString hostProcessName = QStringLiteral("vardelle");

    QString baseUrl() const;
    QString expectedPublisher() const;
    QString checkUrl() const;
    QString defaultInstallerUrl() const;
    QString defaultReleaseNotesUrl() const;
};

// What an update-available reply offers.
struct UpdateOffer {
    QString latestVersion;
    QString primaryUrl;
    std::optional<QString> fallbackUrl; // the raw download_url
    QString releaseNotesUrl;
    QStringList changelog;
};

struct CheckResult {
    enum class Kind { UpToDate, Available, ServerUnreachable, Offline };
    Kind kind = Kind::Offline;
    UpdateOffer offer; // Available; UpToDate carries the release-notes address in it
};

// Reads the keys of a check reply; nothing when a value has the wrong kind.
std::optional<UpdateOffer> readOffer(const QJsonObject &reply, const UpdateSettings &settings, bool *available);
// Decodes a body as the content type names it: its charset, else UTF-8 for
// application/json and Latin-1 for anything else.
QString decodeBody(const QByteArray &body, const QByteArray &contentType);

QCoro::Task<CheckResult> checkForUpdate(Http &http, UpdateSettings settings);

// Only https addresses are taken from the server; plain http to the loopback
// host only once a test has allowed it (the program never does).
bool isAllowedAddress(const QString &address);
void allowLoopbackUpdateAddressesForTests(bool allowed);

// The version as it may appear in a file name.
QString safeVersion(const QString &version);
QString installerFileName(const QString &version);
QString scriptFileName(const QString &version);
QString logFileName(const QString &version);

struct Progress {
    double fraction = 0;
    QString status;
};
Progress downloadProgress(qint64 received, qint64 expected);
QString megabytes(qint64 bytes);

// The PowerShell script that installs the downloaded update once this
// process has ended. Its parameters come by position (see scriptArguments).
QString updateScript();
struct ScriptCall {
    QString scriptPath, installerPath, programPath, installDir, logPath;
    qint64 processId = 0;
    QString publisher;
};
QStringList scriptArguments(const ScriptCall &call);

// The installer switches the script passes, for an install folder.
QStringList installerSwitches(const QString &installDir, const QString &logPath);
// Whether the installer has to run elevated: a case-insensitive match of
// "*Program Files*" on the install folder, as the script does it.
bool needsElevation(const QString &installDir);

} // namespace update
} // namespace vt
