#include "services/preferences.h"

#include "utils/json_read.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcPrefs, "vt.prefs")

namespace vt {

std::optional<QString> Preferences::getString(const QString &key) const {
    const auto v = value(key);
    if (!v || !v->isString()) return std::nullopt;
    return v->toString();
}

std::optional<bool> Preferences::getBool(const QString &key) const {
    const auto v = value(key);
    if (!v || !v->isBool()) return std::nullopt;
    return v->toBool();
}

std::optional<qint64> Preferences::getInt(const QString &key) const {
    const auto v = value(key);
    if (!v || !json::isIntegerNumber(*v)) return std::nullopt;
    return v->toInteger();
}

std::optional<double> Preferences::getDouble(const QString &key) const {
    const auto v = value(key);
    if (!v || !v->isDouble()) return std::nullopt;
    return v->toDouble();
}

std::optional<QStringList> Preferences::getStringList(const QString &key) const {
    const auto v = value(key);
    if (!v || !v->isArray()) return std::nullopt;
    QStringList out;
    for (const auto &e : v->toArray()) {
        if (!e.isString()) return std::nullopt;
        out << e.toString();
    }
    return out;
}

bool Preferences::setStringList(const QString &key, const QStringList &v) {
    return setValue(key, QJsonArray::fromStringList(v));
}

std::optional<QJsonValue> MemoryPreferences::value(const QString &key) const {
    const auto it = m_data.constFind(key);
    if (it == m_data.constEnd()) return std::nullopt;
    return *it;
}

bool MemoryPreferences::setValue(const QString &key, const QJsonValue &v) {
    m_data.insert(key, v);
    return true;
}

bool MemoryPreferences::remove(const QString &key) {
    m_data.remove(key);
    return true;
}

QStringList MemoryPreferences::keys() const { return m_data.keys(); }

PreferenceFileSystem::Read PreferenceFileSystem::read(const QString &path, QByteArray &bytes, QString &error) {
    QFile f(path);
    if (!f.exists()) return Read::Missing;
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return Read::Unreadable;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return Read::Unreadable;
    }
    return Read::Ok;
}

bool PreferenceFileSystem::write(const QString &path, const QByteArray &bytes, QString &error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    // commit() alone may report success although its last flush failed (a
    // full disk then leaves an empty file), so every step is checked here and
    // any failure drops the new file, leaving the old one in place.
    const qint64 written = f.write(bytes);
    if (written != bytes.size() || !f.flush() || f.size() != bytes.size()) {
        error = f.error() != QFileDevice::NoError
                    ? f.errorString()
                    : QStringLiteral("%1 of %2 bytes written").arg(qMax(written, f.size())).arg(bytes.size());
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

bool PreferenceFileSystem::rename(const QString &from, const QString &to, QString &error) {
    QFile f(from);
    if (f.rename(to)) return true;
    error = f.errorString();
    return false;
}

JsonFilePreferences::JsonFilePreferences(QString path, std::shared_ptr<PreferenceFileSystem> fs)
    : m_path(std::move(path)), m_fs(fs ? std::move(fs) : std::make_shared<PreferenceFileSystem>()) {
    if (const auto stored = readFile()) m_data = *stored;
}

QString JsonFilePreferences::defaultPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir + QStringLiteral("/preferences.json");
}

// The file as it is now: empty when missing or set aside, nothing when it
// must not be written over (unreadable, or garbage that could not be moved).
std::optional<QJsonObject> JsonFilePreferences::readFile() {
    const auto keepInMemory = [this](const char *why, const QString &error) {
        if (!m_toldUnreadable)
            qCDebug(lcPrefs).noquote() << why << error << "- changes of this run are kept in memory only";
        m_toldUnreadable = true;
        return std::nullopt;
    };
    QByteArray bytes;
    QString error;
    switch (m_fs->read(m_path, bytes, error)) {
    case PreferenceFileSystem::Read::Missing: return QJsonObject();
    case PreferenceFileSystem::Read::Unreadable: return keepInMemory("Preference file unreadable:", error);
    case PreferenceFileSystem::Read::Ok: break;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error == QJsonParseError::NoError && doc.isObject()) return doc.object();
    const QString aside =
        m_path + QStringLiteral(".corrupt-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!m_fs->rename(m_path, aside, error))
        return keepInMemory("Preference file was corrupt and could not be set aside:", error);
    qCDebug(lcPrefs) << "Preference file was corrupt; set aside as" << aside;
    return QJsonObject();
}

// Writes this run's unsaved changes into the file as it is on disk now. The
// lock is held only for this read-merge-write.
bool JsonFilePreferences::save() {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(2000)) {
        if (lock.error() == QLockFile::LockFailedError)
            qCDebug(lcPrefs) << "Preference file locked by another writer; not saved now";
        else
            qCDebug(lcPrefs) << "Preference file not saved: its lock file could not be made";
        return false;
    }
    auto merged = readFile();
    if (!merged) return false;
    for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it) {
        if (it.value()) merged->insert(it.key(), *it.value());
        else merged->remove(it.key());
    }
    QString error;
    if (!m_fs->write(m_path, QJsonDocument(*merged).toJson(QJsonDocument::Compact), error)) {
        qCDebug(lcPrefs) << "Preference file not saved:" << error;
        return false;
    }
    m_unsaved.clear();
    m_data = *merged; // what other instances saved meanwhile shows here too
    return true;
}

bool JsonFilePreferences::setValue(const QString &key, const QJsonValue &v) {
    // An equal value is no change: nothing is written (a start-up on a full
    // disk must not touch the file).
    if (m_data.value(key) == v && m_data.contains(key) && !m_unsaved.contains(key)) return true;
    MemoryPreferences::setValue(key, v);
    m_unsaved.insert(key, v);
    return save();
}

bool JsonFilePreferences::remove(const QString &key) {
    if (!m_data.contains(key) && !m_unsaved.contains(key)) return true;
    MemoryPreferences::remove(key);
    m_unsaved.insert(key, std::nullopt);
    return save();
}

} // namespace vt
