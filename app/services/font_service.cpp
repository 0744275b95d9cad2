/*
 * Registers font files with Qt and downloads the Poppins faces when the theme finds none.
 * ensurePoppins checks the theme, then the folder of earlier downloads, and only then the network;
 * what it downloads goes into that same folder, so a later run can do without the network.
 */
#include "services/font_service.h"

#include "services/http_client.h"
#include "utils/app_theme.h"

#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

Q_LOGGING_CATEGORY(lcFonts, "vt.fonts")

namespace vt {

namespace {

// Checks the four-byte WOFF2 signature, which turns away an error page sent with a success status.
bool isWoff2(const QByteArray &data) { return data.startsWith("wOF2"); }

} // namespace

int FontService::loadFontsFrom(const QString &folder) {
    int n = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.woff2"), QStringLiteral("*.ttf")}, QDir::Files)) {
        // Qt returns -1 for a file it cannot load, so only files that registered are counted.
        if (QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0) ++n;
    }
    return n;
}

QList<std::pair<QString, QString>> FontService::poppinsDownloads() {
    // Latin faces of the public font service, weights 300 to 700.
    return {
        {QStringLiteral("Poppins-300.woff2"), QStringLiteral("/s/poppins/v20/pxiByp8kv8JHgFVrLDz8Z1xlFQ.woff2")},
        {QStringLiteral("Poppins-400.woff2"), QStringLiteral("/s/poppins/v20/pxiEyp8kv8JHgFVrJJfecg.woff2")},
        {QStringLiteral("Poppins-500.woff2"), QStringLiteral("/s/poppins/v20/pxiByp8kv8JHgFVrLGT9Z1xlFQ.woff2")},
        {QStringLiteral("Poppins-600.woff2"), QStringLiteral("/s/poppins/v20/pxiByp8kv8JHgFVrLEj6Z1xlFQ.woff2")},
        {QStringLiteral("Poppins-700.woff2"), QStringLiteral("/s/poppins/v20/pxiByp8kv8JHgFVrLCz7Z1xlFQ.woff2")},
    };
}

QCoro::Task<bool> FontService::ensurePoppins(Http &http, QString baseUrl, QString downloadFolder) {
    if (AppTheme::poppinsLoaded()) co_return true;
    // Kept from an earlier download?
    if (loadFontsFrom(downloadFolder) > 0 && AppTheme::poppinsLoaded()) co_return true;
    QDir().mkpath(downloadFolder);
    for (const auto &[file, path] : poppinsDownloads()) {
        const HttpResponse r = co_await http.get(QUrl(baseUrl + path), 15000);
        if (!r.ok() || !isWoff2(r.body)) {
            qCDebug(lcFonts) << "Font download failed:" << path << r.status << r.errorText;
            // One failed face does not stop the others.
            continue;
        }
        QSaveFile out(QDir(downloadFolder).filePath(file));
        // QSaveFile replaces the target only on commit, so a short write leaves no broken font for
        // the next run.
        if (out.open(QIODevice::WriteOnly) && out.write(r.body) == r.body.size()) out.commit();
        // Registered from memory, so the face works now even if the file could not be saved.
        QFontDatabase::addApplicationFontFromData(r.body);
    }
    co_return AppTheme::poppinsLoaded();
}

} // namespace vt
