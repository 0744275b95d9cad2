/*
 * Reads whole asset files from below one root folder and answers with nothing for a path that
 * leads out of it.
 */
#include "services/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace vt {

FileAssets::FileAssets(QString root) : m_root(QDir::cleanPath(std::move(root))) {}

QString FileAssets::defaultRoot() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets");
}

std::optional<QByteArray> FileAssets::read(const QString &relativePath) const {
    // Only paths inside the asset folder: no absolute paths, no "..".
    const QString clean = QDir::cleanPath(relativePath);
    // cleanPath has already folded inner ".." parts, so "a/../../b" arrives here as "../b" and is
    // refused by the prefix test.
    if (clean.isEmpty() || QDir::isAbsolutePath(clean) || clean.startsWith(QLatin1String("..")) ||
        clean.contains(QLatin1String("/../")))
        return std::nullopt;
    QFile f(m_root + QLatin1Char('/') + clean);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

} // namespace vt
