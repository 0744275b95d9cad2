/*
 * Asks the update server for a newer version, turns its reply into an offer, and supplies the
 * fixed rules and texts an update is carried out with. checkForUpdate builds the request from
 * UpdateSettings, decodes the body with decodeBody, parses it and lets readOffer pick out the
 * values; a failure on the way ends in a result kind instead of an exception raised here. The
 * other functions turn their arguments into addresses, file names, progress texts, the script and
 * its argument list. The one piece of state that changes is the loopback switch read by
 * isAllowedAddress. The script's parameters and scriptArguments must keep the same order, because
 * the values are matched by position.
 */
#include "services/app_update_service.h"

#include "build_config.h"
#include "services/http_client.h"
#include "utils/json_read.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrlQuery>
#include <cmath>

Q_LOGGING_CATEGORY(lcUpdate, "vt.update")

namespace vt::update {

// Strips every trailing slash, not just one, because the functions below append paths that start
// with a slash: "host/app//" becomes "host/app".
QString UpdateSettings::baseUrl() const {
    QString b = productBaseUrl.isEmpty() ? QString::fromUtf8(build::kProductBaseUrl) : productBaseUrl;
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    return b;
}

QString UpdateSettings::expectedPublisher() const {
    return publisher.isEmpty() ? QString::fromUtf8(build::kUpdatePublisher) : publisher;
}

QString UpdateSettings::checkUrl() const { return baseUrl() + QStringLiteral("/api/check_update.php"); }
QString UpdateSettings::defaultInstallerUrl() const { return baseUrl() + QStringLiteral("/downloads/Veltrana_Setup.exe"); }
QString UpdateSettings::defaultReleaseNotesUrl() const {
    return baseUrl() + QStringLiteral("/index.php?page=release_notes");
}

namespace {

// A missing key reads as undefined and an explicit JSON null as null; readOffer gives both the
// default, while any other wrong kind rejects the reply.
bool absent(const QJsonValue &v) { return v.isUndefined() || v.isNull(); }

// A changelog item as a line: text as it is, numbers and truth values in
// their text form, lists and maps as compact JSON.
QString itemText(const QJsonValue &v) {
    if (v.isArray()) return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isObject()) return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isNull()) return QStringLiteral("null");
    return json::toText(v);
}

} // namespace

std::optional<UpdateOffer> readOffer(const QJsonObject &reply, const UpdateSettings &settings, bool *available) {
    const QJsonValue flag = reply.value(QStringLiteral("is_update_available"));
    // Only a real JSON true counts, so "true" as text or 1 means no update. The flag is written
    // before the other values are checked, so it is set even when nothing is returned.
    if (available) *available = flag.isBool() && flag.toBool();

    UpdateOffer offer;
    const QJsonValue latest = reply.value(QStringLiteral("latest_version"));
    if (absent(latest)) offer.latestVersion = settings.version;
    else if (latest.isString()) offer.latestVersion = latest.toString();
    else return std::nullopt;

    // Must be read before the mirror address, which falls back to it.
    offer.fallbackUrl = json::textForm(reply.value(QStringLiteral("download_url")));

    const QJsonValue mirror = reply.value(QStringLiteral("mirror_download_url"));
    // The primary address is the mirror, else download_url, else the default installer address. An
    // empty mirror string is present, so it is kept and does not trigger the fallback.
    if (absent(mirror)) offer.primaryUrl = offer.fallbackUrl.value_or(settings.defaultInstallerUrl());
    else if (mirror.isString()) offer.primaryUrl = mirror.toString();
    else return std::nullopt;

    const QJsonValue notes = reply.value(QStringLiteral("release_notes_url"));
    if (absent(notes)) offer.releaseNotesUrl = settings.defaultReleaseNotesUrl();
    else if (notes.isString()) offer.releaseNotesUrl = notes.toString();
    else return std::nullopt;

    const QJsonValue log = reply.value(QStringLiteral("changelog"));
    if (log.isArray()) {
        for (const QJsonValue &item : log.toArray()) offer.changelog << itemText(item);
    } else if (!absent(log)) {
        return std::nullopt;
    }
    return offer;
}

QString decodeBody(const QByteArray &body, const QByteArray &contentType) {
    // Captures the name with or without quotes: both charset=utf-8 and charset="utf-8" give utf-8.
    static const QRegularExpression charsetRe(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QString type = QString::fromLatin1(contentType);
    const auto m = charsetRe.match(type);
    if (m.hasMatch()) {
        QStringDecoder decoder(m.captured(1).toLatin1().constData());
        // A charset name the decoder does not know is no error; the choice then falls to the MIME
        // type below.
        if (decoder.isValid()) return decoder.decode(body);
    }
    const QString mime = type.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    if (mime == QLatin1String("application/json")) return QString::fromUtf8(body);
    return QString::fromLatin1(body);
}

QCoro::Task<CheckResult> checkForUpdate(Http &http, UpdateSettings settings) {
    QUrl url(settings.checkUrl());
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("version"), settings.version);
    q.addQueryItem(QStringLiteral("platform"), QStringLiteral("windows"));
    url.setQuery(q);

    const HttpResponse reply = co_await http.get(url, settings.checkTimeoutMs);
    CheckResult out;
    // Offline covers transport errors and replies that cannot be read; ServerUnreachable is kept
    // for an answer with a status other than 200.
    if (reply.error != HttpResponse::Error::None) {
        qCDebug(lcUpdate) << "Update check failed:" << reply.errorText;
        out.kind = CheckResult::Kind::Offline;
        co_return out;
    }
    if (reply.status != 200) {
        out.kind = CheckResult::Kind::ServerUnreachable;
        co_return out;
    }
    QJsonParseError err{};
    // fromJson expects UTF-8, so the text is re-encoded after decoding; a Latin-1 body would
    // otherwise break on its first accented letter.
    const QJsonDocument doc =
        QJsonDocument::fromJson(decodeBody(reply.body, reply.header("Content-Type")).toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        out.kind = CheckResult::Kind::Offline;
        co_return out;
    }
    bool available = false;
    const auto offer = readOffer(doc.object(), settings, &available);
    if (!offer) {
        out.kind = CheckResult::Kind::Offline;
        co_return out;
    }
    out.offer = *offer;
    out.kind = available ? CheckResult::Kind::Available : CheckResult::Kind::UpToDate;
    co_return out;
}

namespace {
bool loopbackAllowed = false;
} // namespace

void allowLoopbackUpdateAddressesForTests(bool allowed) { loopbackAllowed = allowed; }

bool isAllowedAddress(const QString &address) {
    // Strict mode rejects a malformed address instead of repairing it, so what is checked is what
    // was written.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (loopbackAllowed && scheme == QLatin1String("http")) {
        const QHostAddress host(url.host());
        return url.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback());
    }
    return false;
}

QString safeVersion(const QString &version) {
    QString out;
    out.reserve(version.size());
    for (QChar c : version) {
        // Works per UTF-16 unit and keeps the length: "1.2/3 b" becomes "1.2_3_b". Path
        // separators, quotes and spaces therefore never reach a file name.
        const ushort u = c.unicode();
        const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' ||
                          u == '-' || u == '_' || u == '+';
        out += keep ? c : QLatin1Char('_');
    }
    return out;
}

QString installerFileName(const QString &v) { return QStringLiteral("Veltrana_Setup_%1.exe").arg(safeVersion(v)); }
QString scriptFileName(const QString &v) { return QStringLiteral("vt_auto_update_%1.ps1").arg(safeVersion(v)); }
QString logFileName(const QString &v) { return QStringLiteral("vt_setup_%1.log").arg(safeVersion(v)); }

QString megabytes(qint64 bytes) { return QString::number(double(bytes) / 1048576.0, 'f', 1); }

Progress downloadProgress(qint64 received, qint64 expected) {
    // Without a known size there is no percentage; the bar stays at half and only the received
    // amount changes.
    if (expected < 1)
        return {0.5, QStringLiteral("Downloading update: %1 MB...").arg(megabytes(received))};
    // Clamping keeps the bar at 100% if more arrives than announced. 5242880 of 10485760 bytes
    // gives 0.5 and "5.0 MB / 10.0 MB (50%)".
    const double fraction = std::clamp(double(received) / double(expected), 0.0, 1.0);
    return {fraction, QStringLiteral("Downloading update: %1 MB / %2 MB (%3%)")
                          .arg(megabytes(received), megabytes(expected))
                          .arg(std::lround(fraction * 100.0))};
}

// The order matters: the program must have ended before its files are replaced, so the script
// waits up to 30 seconds and then stops it. A signature that is not valid leaves with code 2,
// another signer name (compared with case) with code 3, both before the installer starts.
QString updateScript() {
    // Waits for this process by its id, checks the installer's signature once
    // more right before it runs, and passes every value as an argument.
    return QStringLiteral(
        "param([string]$InstallerExe, [string]$AppExe, [string]$InstallDir, [string]$LogFile, [int]$ParentPid, "
        "[string]$Publisher)\r\n"
        "Start-Sleep -Milliseconds 1200\r\n"
        "$parent = Get-Process -Id $ParentPid -ErrorAction SilentlyContinue\r\n"
        "if ($parent) {\r\n"
        "  if (-not $parent.WaitForExit(30000)) { Stop-Process -Id $ParentPid -Force -ErrorAction SilentlyContinue }\r\n"
        "}\r\n"
        "Start-Sleep -Milliseconds 500\r\n"
        "$sig = Get-AuthenticodeSignature -LiteralPath $InstallerExe\r\n"
        "if ($sig.Status -ne 'Valid' -or $null -eq $sig.SignerCertificate) { exit 2 }\r\n"
        "if ($sig.SignerCertificate.GetNameInfo([System.Security.Cryptography.X509Certificates.X509NameType]::"
        "SimpleName, $false) -cne $Publisher) { exit 3 }\r\n"
        "$installerArgs = @('/SP-', '/VERYSILENT', '/SUPPRESSMSGBOXES', '/NORESTART', '/CLOSEAPPLICATIONS', "
        "'/FORCECLOSEAPPLICATIONS', ('/DIR=\"' + $InstallDir + '\"'), ('/LOG=\"' + $LogFile + '\"'))\r\n"
        "$needsAdmin = $InstallDir -like '*Program Files*'\r\n"
        "if ($needsAdmin) {\r\n"
        "  Start-Process -FilePath $InstallerExe -ArgumentList $installerArgs -Verb RunAs -Wait\r\n"
        "} else {\r\n"
        "  Start-Process -FilePath $InstallerExe -ArgumentList $installerArgs -Wait\r\n"
        "}\r\n"
        "Start-Sleep -Milliseconds 800\r\n"
        "if (Test-Path -LiteralPath $AppExe) { Start-Process -FilePath $AppExe -WorkingDirectory $InstallDir }\r\n");
}

// PowerShell hands everything after -File and the script path to the script, so its own switches
// come first and the six values follow in the order of the param line.
QStringList scriptArguments(const ScriptCall &c) {
    return {QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
            QStringLiteral("-WindowStyle"), QStringLiteral("Hidden"), QStringLiteral("-File"), c.scriptPath,
            c.installerPath, c.programPath, c.installDir, c.logPath, QString::number(c.processId), c.publisher};
}

// The script builds the same list itself, so a change here has to be made there too. The inner
// quotes keep a folder with spaces together as one value.
QStringList installerSwitches(const QString &installDir, const QString &logPath) {
    return {QStringLiteral("/SP-"), QStringLiteral("/VERYSILENT"), QStringLiteral("/SUPPRESSMSGBOXES"),
            QStringLiteral("/NORESTART"), QStringLiteral("/CLOSEAPPLICATIONS"), QStringLiteral("/FORCECLOSEAPPLICATIONS"),
            QStringLiteral("/DIR=\"%1\"").arg(installDir), QStringLiteral("/LOG=\"%1\"").arg(logPath)};
}

bool needsElevation(const QString &installDir) {
    return installDir.contains(QLatin1String("Program Files"), Qt::CaseInsensitive);
}

} // namespace vt::update
