#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

// The typed key-value preference store. Values keep their JSON type, so a
// boolean true and the text "true" stay different.
namespace vt {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<QJsonValue> value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QJsonValue &v) = 0;
    virtual void remove(const QString &key) = 0;
    virtual QStringList keys() const = 0;

    bool contains(const QString &key) const { return value(key).has_value(); }

    // Typed reads give nothing when the key is missing or holds another type.
    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<double> getDouble(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;

    void setString(const QString &key, const QString &v) { setValue(key, v); }
    void setBool(const QString &key, bool v) { setValue(key, v); }
    void setInt(const QString &key, qint64 v) { setValue(key, QJsonValue(v)); }
    void setDouble(const QString &key, double v) { setValue(key, v); }
    void setStringList(const QString &key, const QStringList &v);
};

// In memory only: tests, and the fallback when the file cannot be used.
class MemoryPreferences : public Preferences {
public:
    std::optional<QJsonValue> value(const QString &key) const override;
    void setValue(const QString &key, const QJsonValue &v) override;
    void remove(const QString &key) override;
    QStringList keys() const override;

protected:
    QJsonObject m_data;
};

// One JSON file, rewritten atomically after every change. A file that does not
// parse is set aside (renamed with a ".corrupt" suffix) and the store starts clean.
class JsonFilePreferences final : public MemoryPreferences {
public:
    explicit JsonFilePreferences(QString path);
    void setValue(const QString &key, const QJsonValue &v) override;
    void remove(const QString &key) override;

    QString path() const { return m_path; }
    // The default file in the application-data folder.
    static QString defaultPath();

private:
    void load();
    void save() const;
    QString m_path;
};

} // namespace vt
