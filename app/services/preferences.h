#pragma once
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The typed key-value preference store. Values keep their JSON type, so a
// boolean true and the text "true" stay different.
namespace vt {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<QJsonValue> value(const QString &key) const = 0;
    // Both give whether the change is kept for the next run; a change that
    // could not be saved still holds for this run.
    virtual bool setValue(const QString &key, const QJsonValue &v) = 0;
    virtual bool remove(const QString &key) = 0;
    virtual QStringList keys() const = 0;

    bool contains(const QString &key) const { return value(key).has_value(); }

    // Typed reads give nothing when the key is missing or holds another type.
    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<double> getDouble(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;

    bool setString(const QString &key, const QString &v) { return setValue(key, v); }
    bool setBool(const QString &key, bool v) { return setValue(key, v); }
    bool setInt(const QString &key, qint64 v) { return setValue(key, QJsonValue(v)); }
    bool setDouble(const QString &key, double v) { return setValue(key, v); }
    bool setStringList(const QString &key, const QStringList &v);
};

// In memory only: tests, and the fallback when the file cannot be used.
class MemoryPreferences : public Preferences {
public:
    std::optional<QJsonValue> value(const QString &key) const override;
    bool setValue(const QString &key, const QJsonValue &v) override;
    bool remove(const QString &key) override;
    QStringList keys() const override;

protected:
    QJsonObject m_data;
};

// The file operations of the store: a seam so that tests can fail each one.
class PreferenceFileSystem {
public:
    enum class Read { Missing, Ok, Unreadable };
    virtual ~PreferenceFileSystem() = default;
    virtual Read read(const QString &path, QByteArray &bytes, QString &error);
    // Replaces the file as a whole or leaves it as it was.
    virtual bool write(const QString &path, const QByteArray &bytes, QString &error);
    virtual bool rename(const QString &from, const QString &to, QString &error);
};

// One JSON file. Every change is written at once, and only the keys this run
// changed go into the file as it is on disk at that moment (under a lock
// file), so another instance's entries survive. A file that does not parse
// is set aside (renamed with a ".corrupt-" suffix); a file that cannot be
// read is never written over: the run's changes then stay in memory.
class JsonFilePreferences final : public MemoryPreferences {
public:
    explicit JsonFilePreferences(QString path, std::shared_ptr<PreferenceFileSystem> fs = {});
    bool setValue(const QString &key, const QJsonValue &v) override;
    bool remove(const QString &key) override;

    QString path() const { return m_path; }
    // The default file in the application-data folder.
    static QString defaultPath();

private:
    std::optional<QJsonObject> readFile();
    bool save();
    QString m_path;
    std::shared_ptr<PreferenceFileSystem> m_fs;
    // Changes not yet in the file: a value, or nothing for a removal.
    QHash<QString, std::optional<QJsonValue>> m_unsaved;
    bool m_toldUnreadable = false;
};

} // namespace vt
