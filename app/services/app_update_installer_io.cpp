/*
 * Downloads an installer, checks it and hands it to a PowerShell script before asking the
 * application to exit. downloadAndInstallWindowsUpdate() leads: it tries the primary address, then
 * the fallback, and each attempt streams to one path in a private temporary folder and passes the
 * file through checkInstaller(). Only an accepted file gets as far as the script. Until the script
 * has started, every failure reports one message, returns false and lets the folder be removed, so
 * the application keeps running. The verifier and the process control can be supplied by the
 * caller.
 */
#include "services/app_update_installer_io.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

#ifdef _WIN32
#include <string>
namespace vt::update::detail {
bool authenticodeSigner(const std::wstring &path, std::wstring *signer);
}
#endif

namespace vt::update {

// --- Streamed download -------------------------------------------------

QCoro::Task<DownloadOutcome> downloadToFile(QUrl url, QString path, int headTimeoutMs, int idleTimeoutMs,
                                            std::function<void(qint64, qint64)> onChunk) {
    // One client per attempt, closed when the attempt ends.
    auto nam = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Becomes null if the reply is destroyed, which is why the handlers test it before use.
    QPointer<QNetworkReply> reply = nam->get(request);

    DownloadOutcome out;
    QFile file(path);
    // Set once the final status is known; it also decides whether a timeout is reported as a
    // missing head or as a stalled body.
    bool headSeen = false;
    qint64 expected = 0;
    QTimer timer;
    timer.setSingleShot(true);

    // The first failure wins. It is recorded before abort(), because aborting ends the reply with
    // an error of its own that would otherwise hide the real reason.
    auto fail = [&](DownloadOutcome::Failure f, QString text) {
        if (out.failure != DownloadOutcome::Failure::None) return;
        out.failure = f;
        out.errorText = std::move(text);
        timer.stop();
        if (reply && reply->isRunning()) reply->abort();
    };
    // Runs on every metadata change and before each chunk, but acts only once.
    auto onHead = [&] {
        if (headSeen || !reply) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400) return; // a redirect: the real head follows
        headSeen = true;
        out.status = status;
        // Stops before the file is opened, so the body of an error page is not written to disk.
        if (status != 200) {
            fail(DownloadOutcome::Failure::Status, QStringLiteral("HTTP %1").arg(status));
            return;
        }
        bool ok = false;
        expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        // Zero stands for an unknown length and is passed to onChunk as such.
        if (!ok) expected = 0;
        // Truncated, so a second attempt at the same path does not keep bytes of the first.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail(DownloadOutcome::Failure::File, file.errorString());
            return;
        }
        // From here the one timer watches for silence instead of the missing head; a limit of zero
        // or less switches it off.
        if (idleTimeoutMs > 0) timer.start(idleTimeoutMs);
        else timer.stop();
    };
    auto onData = [&] {
        // Makes sure the status is checked and the file open before any data is taken.
        onHead();
        if (!reply || out.failure != DownloadOutcome::Failure::None || !file.isOpen()) return;
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty()) return;
        // A short write, as on a full disk, fails the download rather than leaving a gap in the
        // file.
        if (file.write(chunk) != chunk.size()) {
            fail(DownloadOutcome::Failure::File, file.errorString());
            return;
        }
        out.bytes += chunk.size();
        // Each chunk restarts the limit, so it bounds the pause between chunks and not the whole
        // download: with 30000 ms, a transfer may take an hour as long as no pause reaches 30
        // seconds.
        if (idleTimeoutMs > 0) timer.start(idleTimeoutMs);
        if (onChunk) onChunk(out.bytes, expected);
    };

    QObject::connect(&timer, &QTimer::timeout, reply, [&] {
        fail(headSeen ? DownloadOutcome::Failure::IdleTimeout : DownloadOutcome::Failure::HeadTimeout,
             headSeen ? QStringLiteral("No data for %1 ms").arg(idleTimeoutMs)
                      : QStringLiteral("No reply within %1 ms").arg(headTimeoutMs));
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, onHead);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, onData);
    if (headTimeoutMs > 0) timer.start(headTimeoutMs);

    // The wait has no limit of its own; the timer ends it by aborting the reply through fail().
    if (reply && !reply->isFinished()) co_await qCoro(reply.data()).waitForFinished(std::chrono::milliseconds(-1));
    timer.stop();

    if (reply && out.failure == DownloadOutcome::Failure::None) {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0) {
            fail(DownloadOutcome::Failure::Network, reply->errorString()); // no HTTP answer at all
        } else {
            onData(); // what is left after the last readyRead
            // Catches a connection that broke after a good status, when the file holds only part
            // of the body.
            if (out.failure == DownloadOutcome::Failure::None && reply->error() != QNetworkReply::NoError)
                fail(DownloadOutcome::Failure::Network, reply->errorString());
        }
    } else if (!reply && out.failure == DownloadOutcome::Failure::None) {
        out.failure = DownloadOutcome::Failure::Network;
        out.errorText = QStringLiteral("request destroyed");
    }
    if (file.isOpen()) {
        // Buffered bytes may reach the disk only now, so a write error can still show up here. The
        // file is closed before returning, so that the caller can open it for checking.
        if (!file.flush() && out.failure == DownloadOutcome::Failure::None) {
            out.failure = DownloadOutcome::Failure::File;
            out.errorText = file.errorString();
        }
        file.close();
    }
    co_return out;
}

// --- Acceptance ----------------------------------------------------------

namespace {

// Used where signatures cannot be checked: supported() is false, so the update stops before any
// download.
class NoSignatureSupport final : public SignatureVerifier {
public:
    bool supported() const override { return false; }
    SignatureCheck verify(const QString &) override { return {}; }
};

#ifdef _WIN32
// Gives a signer name only together with a valid status; any failure of the check is reported as
// invalid, without a name.
class AuthenticodeVerifier final : public SignatureVerifier {
public:
    bool supported() const override { return true; }
    SignatureCheck verify(const QString &path) override {
        std::wstring signer;
        const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
        if (!detail::authenticodeSigner(native, &signer)) return {SignatureCheck::Status::Invalid, {}};
        return {SignatureCheck::Status::Valid, QString::fromStdWString(signer)};
    }
};
#endif

} // namespace

// The choice is made at compile time by platform.
std::unique_ptr<SignatureVerifier> makePlatformSignatureVerifier() {
#ifdef _WIN32
    return std::make_unique<AuthenticodeVerifier>();
#else
    return std::make_unique<NoSignatureSupport>();
#endif
}

// Runs from the cheapest test to the dearest, and the first one that fails names the result. The
// signature is examined only for a file that is large enough and starts like a Windows program.
Acceptance checkInstaller(const QString &path, SignatureVerifier &verifier, const QString &publisher) {
    QFile f(path);
    if (!f.exists()) return Acceptance::Missing;
    if (f.size() < kMinimumInstallerBytes) return Acceptance::TooSmall;
    if (!f.open(QIODevice::ReadOnly)) return Acceptance::Missing;
    const QByteArray head = f.read(2);
    f.close();
    // Windows executables begin with these two letters; a shorter read fails the comparison as
    // well.
    if (head != "MZ") return Acceptance::NotExecutable;
    if (!verifier.supported()) return Acceptance::Unsupported;
    const SignatureCheck sig = verifier.verify(path);
    if (sig.status == SignatureCheck::Status::Unsupported) return Acceptance::Unsupported;
    if (sig.status != SignatureCheck::Status::Valid) return Acceptance::BadSignature;
    // The signer must equal the publisher exactly, letter case included. An empty publisher is
    // refused outright, since it would otherwise match an empty signer name.
    if (publisher.isEmpty() || sig.signer != publisher) return Acceptance::WrongPublisher;
    return Acceptance::Accepted;
}

// --- Process control -------------------------------------------------------

QString ProcessControl::executablePath() const { return QCoreApplication::applicationFilePath(); }
qint64 ProcessControl::processId() const { return QCoreApplication::applicationPid(); }
bool ProcessControl::startDetached(const QString &program, const QStringList &arguments) {
    return QProcess::startDetached(program, arguments);
}
// Only asks the event loop to end and then returns, so the caller's remaining lines still run.
void ProcessControl::exitProcess(int code) { QCoreApplication::exit(code); }

// One shared instance, created at first use, for environments that bring no process control.
ProcessControl &systemProcessControl() {
    static ProcessControl control;
    return control;
}

// --- Hand-off ----------------------------------------------------------------

QString downloadFailedMessage() {
    return QStringLiteral(
        "Unable to download a valid installer package. Please check your internet connection and retry.");
}
QString unsupportedPlatformMessage() {
    return QStringLiteral("Automatic updates are not available on this system, because it cannot verify the "
                          "installer's code signature. Please download the new version from the Veltrana website "
                          "and install it yourself.");
}
QString insecureAddressMessage() {
    return QStringLiteral("The update server offered a download address that is not secure (https), so nothing was "
                          "downloaded. Please try again later.");
}
QString scriptWriteFailedMessage() {
    return QStringLiteral("The update was downloaded, but its installation script could not be written. Veltrana "
                          "keeps running unchanged; please close this window and try again later.");
}
QString scriptStartFailedMessage() {
    return QStringLiteral("The update was downloaded, but its installation could not be started. Veltrana keeps "
                          "running unchanged; please close this window and try again later.");
}

namespace {

// True only when the download is complete and the file accepted. The parameters are references, so
// the caller must keep them alive until the task ends, which it does by awaiting it at once.
QCoro::Task<bool> attempt(const QString &address, const QString &installerPath, const InstallerEnvironment &env,
                          SignatureVerifier &verifier, const std::function<void(double, QString)> &onProgress) {
    const DownloadOutcome d = co_await downloadToFile(
        QUrl(address), installerPath, env.settings.headTimeoutMs, env.settings.idleTimeoutMs,
        [&onProgress](qint64 received, qint64 expected) {
            const Progress p = downloadProgress(received, expected);
            if (onProgress) onProgress(p.fraction, p.status);
        });
    if (!d.ok()) {
        qCDebug(lcUpdate) << "Download failed:" << address << d.errorText;
        co_return false;
    }
    const Acceptance a = checkInstaller(installerPath, verifier, env.settings.expectedPublisher());
    // The reason goes to the log as a number; the caller learns only that this address did not
    // work.
    if (a != Acceptance::Accepted) qCDebug(lcUpdate) << "Installer refused:" << address << int(a);
    co_return a == Acceptance::Accepted;
}

} // namespace

// The arguments are taken by value because the coroutine still uses them after its first
// suspension. True means the script was started and the exit requested.
QCoro::Task<bool> downloadAndInstallWindowsUpdate(std::optional<QString> fallbackUrl,
                                                  std::function<void(QString)> onError,
                                                  std::function<void(double, QString)> onProgress,
                                                  QString primaryUrl, QString latestVersion, InstallerEnvironment env) {
    auto report = [&](double f, const QString &s) {
        if (onProgress) onProgress(f, s);
    };
    auto error = [&](const QString &s) {
        if (onError) onError(s);
    };
    // Keeps the platform's verifier alive to the end of the task; one supplied through env stays
    // the caller's.
    std::unique_ptr<SignatureVerifier> own;
    SignatureVerifier *verifier = env.verifier;
    if (!verifier) {
        own = makePlatformSignatureVerifier();
        verifier = own.get();
    }
    ProcessControl &process = env.process ? *env.process : systemProcessControl();

    // Without a way to check the signature nothing is downloaded at all.
    if (!verifier->supported()) {
        error(unsupportedPlatformMessage());
        co_return false;
    }

    // A fresh folder only this user can read; it is removed again unless the
    // script is started from it.
    const QString parent = env.settings.tempParent.isEmpty() ? QDir::tempPath() : env.settings.tempParent;
    QTemporaryDir dir(QDir(parent).filePath(QStringLiteral("vt_update_XXXXXX")));
    if (!dir.isValid()) {
        qCDebug(lcUpdate) << "No private update folder:" << dir.errorString();
        error(downloadFailedMessage());
        co_return false;
    }
    // Both attempts share this path; the second download overwrites what the first one left.
    const QString installerPath = dir.filePath(installerFileName(latestVersion));
    const QString scriptPath = dir.filePath(scriptFileName(latestVersion));
    const QString logPath = dir.filePath(logFileName(latestVersion));

    report(0.02, QStringLiteral("Connecting to Veltrana update server..."));
    // Together these choose the final message. If the primary address is refused and there is no
    // fallback, the user hears of an insecure address; once either address has been tried, the
    // message is that of a failed download.
    bool refused = false, tried = false, ok = false;
    if (isAllowedAddress(primaryUrl)) {
        tried = true;
        ok = co_await attempt(primaryUrl, installerPath, env, *verifier, onProgress);
    } else {
        refused = true;
        qCDebug(lcUpdate) << "Refused download address:" << primaryUrl;
    }
    // A fallback equal to the primary address would only repeat the same attempt, so it is
    // skipped.
    if (!ok && fallbackUrl && !fallbackUrl->isEmpty() && *fallbackUrl != primaryUrl) {
        if (isAllowedAddress(*fallbackUrl)) {
            report(0.02, QStringLiteral("Switching to high-speed server mirror..."));
            tried = true;
            ok = co_await attempt(*fallbackUrl, installerPath, env, *verifier, onProgress);
        } else {
            refused = true;
            qCDebug(lcUpdate) << "Refused download address:" << *fallbackUrl;
        }
    }
    if (!ok) {
        error(refused && !tried ? insecureAddressMessage() : downloadFailedMessage());
        co_return false;
    }

    report(1.0, QStringLiteral("Download verified! Installing v%1 & restarting Veltrana...").arg(latestVersion));

    const QString program = QDir::toNativeSeparators(process.executablePath());
    const QString installDir = QDir::toNativeSeparators(QFileInfo(process.executablePath()).absolutePath());

    // Writes to a temporary file and puts it in place at commit(), so the script exists either
    // whole or not at all. The commit is reached only after the full length was written.
    QSaveFile script(scriptPath);
    const QByteArray text = updateScript().toUtf8();
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size() || !script.commit()) {
        qCDebug(lcUpdate) << "Update script not written:" << script.errorString();
        error(scriptWriteFailedMessage());
        co_return false;
    }

    ScriptCall call;
    // Paths go over with backslashes, the form Windows programs expect; Qt uses forward slashes
    // internally.
    call.scriptPath = QDir::toNativeSeparators(scriptPath);
    call.installerPath = QDir::toNativeSeparators(installerPath);
    call.programPath = program;
    call.installDir = installDir;
    call.logPath = QDir::toNativeSeparators(logPath);
    call.processId = process.processId();
    call.publisher = env.settings.expectedPublisher();
    // Detached, so the script survives the end of this process. If the start fails, the folder is
    // still set to be removed on return.
    if (!process.startDetached(QStringLiteral("powershell.exe"), scriptArguments(call))) {
        qCDebug(lcUpdate) << "Update script not started";
        error(scriptStartFailedMessage());
        co_return false;
    }
    dir.setAutoRemove(false); // the script and the installer live on after this process

    // The pause leaves the event loop running, so the last progress text can be shown. A negative
    // delay counts as zero.
    co_await QCoro::sleepFor(std::chrono::milliseconds(std::max(0, env.settings.exitDelayMs)));
    // Must stay after the successful start: exiting earlier would close the application with
    // nothing left to install the update.
    process.exitProcess(0);
    co_return true;
}

} // namespace vt::update
