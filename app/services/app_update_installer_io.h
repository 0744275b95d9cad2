#pragma once
#include "services/app_update_service.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// Downloading the installer of an update and handing it over to the update
// script. Downloaded code never runs unchecked: the installer must carry a
// valid code signature of the configured publisher, and the script checks it
// once more right before it starts the installer.
namespace vt::update {

// A streamed download into a file: `headTimeoutMs` for the reply's status and
// headers, `idleTimeoutMs` for the longest pause between body chunks.
struct DownloadOutcome {
    enum class Failure { None, Status, HeadTimeout, IdleTimeout, Network, File };
    Failure failure = Failure::None;
    int status = 0;
    qint64 bytes = 0;
    QString errorText;
    bool ok() const { return failure == Failure::None; }
};
QCoro::Task<DownloadOutcome> downloadToFile(QUrl url, QString path, int headTimeoutMs, int idleTimeoutMs,
                                            std::function<void(qint64 received, qint64 expected)> onChunk = {});

struct SignatureCheck {
    enum class Status { Valid, Invalid, Unsupported };
    Status status = Status::Unsupported;
    QString signer; // the signer's simple name when valid
};

class SignatureVerifier {
public:
    virtual ~SignatureVerifier() = default;
    // Whether this platform can check code signatures at all.
    virtual bool supported() const = 0;
    virtual SignatureCheck verify(const QString &path) = 0;
};
// Authenticode on Windows; elsewhere a verifier that supports nothing.
std::unique_ptr<SignatureVerifier> makePlatformSignatureVerifier();

enum class Acceptance { Accepted, Missing, TooSmall, NotExecutable, BadSignature, WrongPublisher, Unsupported };
inline constexpr qint64 kMinimumInstallerBytes = 1048576;
Acceptance checkInstaller(const QString &path, SignatureVerifier &verifier, const QString &publisher);

// The few process operations of the hand-off.
class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    virtual QString executablePath() const;
    virtual qint64 processId() const;
    virtual bool startDetached(const QString &program, const QStringList &arguments);
    virtual void exitProcess(int code);
};
ProcessControl &systemProcessControl();

struct InstallerEnvironment {
    UpdateSettings settings;
    SignatureVerifier *verifier = nullptr; // null: the platform's
    ProcessControl *process = nullptr;     // null: the system's
};

// Messages of the hand-off.
QString downloadFailedMessage();
QString unsupportedPlatformMessage();
QString insecureAddressMessage();
QString scriptWriteFailedMessage();
QString scriptStartFailedMessage();

// Downloads the installer (primary address, then the fallback once when it
// differs) into a fresh private folder, starts the update script and ends the
// process. Yields false after a failure, which went to onError first.
QCoro::Task<bool> downloadAndInstallWindowsUpdate(std::optional<QString> fallbackUrl,
                                                  std::function<void(QString)> onError,
                                                  std::function<void(double, QString)> onProgress,
                                                  QString primaryUrl, QString latestVersion,
                                                  InstallerEnvironment env = {});

} // namespace vt::update
