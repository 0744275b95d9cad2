#include "services/preferences.h"

#include "utils/json_read.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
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

void Preferences::setStringList(const QString &key, const QStringList &v) {
    setValue(key, QJsonArray::fromStringList(v));
}

std::optional<QJsonValue> MemoryPreferences::value(const QString &key) const {
    const auto it = m_data.constFind(key);
    if (it == m_data.constEnd()) return std::nullopt;
    return *it;
}

void MemoryPreferences::setValue(const QString &key, const QJsonValue &v) { m_data.insert(key, v); }
void MemoryPreferences::remove(const QString &key) { m_data.remove(key); }
QStringList MemoryPreferences::keys() const { return m_data.keys(); }

JsonFilePreferences::JsonFilePreferences(QString path) : m_path(std::move(path)) { load(); }

QString JsonFilePreferences::defaultPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir + QStringLiteral("/preferences.json");
}

void JsonFilePreferences::load() {
    QFile f(m_path);
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        qCDebug(lcPrefs) << "Preference file unreadable:" << f.errorString();
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        const QString aside = m_path + QStringLiteral(".corrupt-") +
                              QString::number(QDateTime::currentMSecsSinceEpoch());
        QFile::rename(m_path, aside);
        qCDebug(lcPrefs) << "Preference file was corrupt; set aside as" << aside;
        return;
    }
    m_data = doc.object();
}

void JsonFilePreferences::save() const {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) {
        qCDebug(lcPrefs) << "Preference file not writable:" << f.errorString();
        return;
    }
    f.write(QJsonDocument(m_data).toJson(QJsonDocument::Compact));
    if (!f.commit()) qCDebug(lcPrefs) << "Preference file not saved:" << f.errorString();
}

void JsonFilePreferences::setValue(const QString &key, const QJsonValue &v) {
    MemoryPreferences::setValue(key, v);
    save();
}

void JsonFilePreferences::remove(const QString &key) {
    if (!m_data.contains(key)) return;
    MemoryPreferences::remove(key);
    save();
}

} // namespace vt
