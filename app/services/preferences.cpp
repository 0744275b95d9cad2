#include "services/preferences.h"

#include "utils/json_read.h"

#include <QDateTime>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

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

bool Preferences::update(const QString &key, const Change &change) {
    const std::optional<QJsonValue> current = value(key);
    const std::optional<QJsonValue> next = change(current);
    if (next == current) return true;
    return next ? setValue(key, *next) : remove(key);
}

namespace {
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadUser | QFileDevice::WriteUser;
constexpr QFileDevice::Permissions kPrivateFolder =
    kPrivateFile | QFileDevice::ExeOwner | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Only a folder of the user's own is narrowed: never a shared one such as
// /tmp (sticky) or someone else's.
bool mayTighten(const QString &folder) {
#if defined(Q_OS_UNIX)
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return st.st_uid == ::geteuid() && (st.st_mode & S_ISVTX) == 0;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

void tightenFile(const QString &path) {
    const QFileInfo info(path);
    if (info.isFile() && (info.permissions() & kOthers) && !QFile::setPermissions(path, kPrivateFile))
        qCDebug(lcPrefs) << "Preference file could not be made private";
}
} // namespace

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
    // Private before a byte is in it (the new file takes the old one's mode otherwise).
    f.setPermissions(kPrivateFile);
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

bool PreferenceFileSystem::makePrivateFolder(const QString &path, QString &error) {
    const QFileInfo info(path);
    if (info.isDir()) {
        if ((info.permissions() & kOthers) && mayTighten(path) && !QFile::setPermissions(path, kPrivateFolder))
            qCDebug(lcPrefs) << "Preference folder could not be made private";
        return true;
    }
    const QString parent = QFileInfo(info.absolutePath()).absoluteFilePath();
    if (!QDir().mkpath(parent) || !QDir().mkdir(path, kPrivateFolder)) {
        if (QFileInfo(path).isDir()) return true; // made by another copy meanwhile
        error = QStringLiteral("the folder %1 could not be made").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

JsonFilePreferences::JsonFilePreferences(QString path, std::shared_ptr<PreferenceFileSystem> fs)
    : m_path(std::move(path)), m_fs(fs ? std::move(fs) : std::make_shared<PreferenceFileSystem>()) {
    // Files left readable by older versions are narrowed now.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (QFileInfo(folder).isDir()) {
        QString ignored;
        m_fs->makePrivateFolder(folder, ignored);
    }
    tightenFile(m_path);
    if (const auto stored = readFile()) m_data = *stored;
}

QString JsonFilePreferences::defaultPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir + QStringLiteral("/preferences.json");
}

// The file as it is now: empty when missing or set aside, nothing when it
// must not be written over (unreadable, or garbage that could not be moved,
// or garbage that `garbage` says to leave where it is).
std::optional<QJsonObject> JsonFilePreferences::readFile(Garbage garbage) {
    const auto keepInMemory = [this](const char *why, const QString &reason, const QString &error) {
        if (!m_toldUnreadable)
            qCDebug(lcPrefs).noquote() << why << error << "- changes of this run are kept in memory only";
        m_toldUnreadable = true;
        m_lastError = reason + QStringLiteral(" (") + error + QLatin1Char(')');
        return std::nullopt;
    };
    QByteArray bytes;
    QString error;
    switch (m_fs->read(m_path, bytes, error)) {
    case PreferenceFileSystem::Read::Missing: return QJsonObject();
    case PreferenceFileSystem::Read::Unreadable:
        return keepInMemory("Preference file unreadable:", QStringLiteral("the settings file cannot be read"), error);
    case PreferenceFileSystem::Read::Ok: break;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error == QJsonParseError::NoError && doc.isObject()) return doc.object();
    if (garbage == Garbage::Leave) return std::nullopt;
    const QString aside =
        m_path + QStringLiteral(".corrupt-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!m_fs->rename(m_path, aside, error))
        return keepInMemory("Preference file was corrupt and could not be set aside:",
                            QStringLiteral("the settings file is damaged and could not be set aside"), error);
    qCDebug(lcPrefs) << "Preference file was corrupt; set aside as" << aside;
    m_setAside = aside;
    return QJsonObject();
}

void JsonFilePreferences::applyPending(QJsonObject &to) const {
    for (const Pending &p : m_pending) {
        const auto it = to.constFind(p.key);
        const std::optional<QJsonValue> next =
            p.change(it == to.constEnd() ? std::nullopt : std::optional<QJsonValue>(*it));
        if (next) to.insert(p.key, *next);
        else to.remove(p.key);
    }
}

// Writes this run's unsaved changes into the file as it is on disk now. The
// lock is held only for this read-merge-write.
bool JsonFilePreferences::save() {
    QString error;
    if (!m_fs->makePrivateFolder(QFileInfo(m_path).absolutePath(), error)) {
        m_lastError = error;
        qCDebug(lcPrefs).noquote() << "Preference file not saved:" << error;
        return false;
    }
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(2000)) {
        if (lock.error() == QLockFile::LockFailedError) {
            qCDebug(lcPrefs) << "Preference file locked by another writer; not saved now";
            m_lastError = QStringLiteral("another copy of Veltrana is writing the settings file; try again");
        } else {
            qCDebug(lcPrefs) << "Preference file not saved: its lock file could not be made";
            m_lastError = QStringLiteral("the settings folder cannot be written (full or read-only)");
        }
        return false;
    }
    const auto onDisk = readFile();
    if (!onDisk) return false;
    QJsonObject merged = *onDisk;
    applyPending(merged);
    if (merged != *onDisk && !m_fs->write(m_path, QJsonDocument(merged).toJson(QJsonDocument::Compact), error)) {
        qCDebug(lcPrefs) << "Preference file not saved:" << error;
        m_lastError = error;
        return false;
    }
    m_pending.clear();
    m_lastError.clear();
    m_data = merged; // what other instances saved meanwhile shows here too
    return true;
}

void JsonFilePreferences::refresh() {
    // No lock: the file is only ever replaced whole. Garbage is left for a
    // save, which sets it aside under the lock.
    auto onDisk = readFile(Garbage::Leave);
    if (!onDisk) return;
    applyPending(*onDisk);
    m_data = *onDisk;
}

bool JsonFilePreferences::hasPending(const QString &key) const {
    return std::any_of(m_pending.cbegin(), m_pending.cend(), [&key](const Pending &p) { return p.key == key; });
}

bool JsonFilePreferences::setValue(const QString &key, const QJsonValue &v) {
    // An equal value is no change: nothing is written (a start-up on a full
    // disk must not touch the file). Equal to what the file holds now, which
    // another copy may have changed.
    const auto same = [&] { return m_data.contains(key) && m_data.value(key) == v && !hasPending(key); };
    if (same()) {
        refresh();
        if (same()) return true;
    }
    MemoryPreferences::setValue(key, v);
    m_pending.removeIf([&key](const Pending &p) { return p.key == key; }); // overridden by this one
    m_pending.append({key, [v](const std::optional<QJsonValue> &) { return std::optional<QJsonValue>(v); }});
    return save();
}

bool JsonFilePreferences::remove(const QString &key) {
    const auto gone = [&] { return !m_data.contains(key) && !hasPending(key); };
    if (gone()) {
        refresh();
        if (gone()) return true;
    }
    MemoryPreferences::remove(key);
    m_pending.removeIf([&key](const Pending &p) { return p.key == key; });
    m_pending.append({key, [](const std::optional<QJsonValue> &) { return std::optional<QJsonValue>(); }});
    return save();
}

bool JsonFilePreferences::update(const QString &key, const Change &change) {
    m_pending.append({key, change});
    if (save()) return true;
    // Holds for this run; the change is made again on the file at the next save.
    const std::optional<QJsonValue> next = change(MemoryPreferences::value(key));
    if (next) m_data.insert(key, *next);
    else m_data.remove(key);
    return false;
}

} // namespace vt
