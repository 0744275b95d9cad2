#pragma once
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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

    // A read-modify-write of one key against the store as it is now (for the
    // file: as it is on disk, under its lock, so what another running copy
    // saved there is kept). `change` gets the current value and gives the new
    // one, or nothing to remove the key; giving the current value back writes
    // nothing. `change` may run more than once (again when a failed write is
    // retried, after the caller has returned), so it must only compute and
    // must hold what it needs by value. Gives whether the
    // result is kept for the next run; it holds for this run either way.
    using Change = std::function<std::optional<QJsonValue>(const std::optional<QJsonValue> &current)>;
    virtual bool update(const QString &key, const Change &change);
    // Takes in what other running copies saved since this one last read the
    // store; this run's unsaved changes stay on top.
    virtual void refresh() {}
    // Why the last change was not kept, in words for the user; empty after a
    // change that was kept.
    virtual QString lastError() const { return {}; }
    // Where a store found corrupt was moved, given once (then nothing), so
    // that the user hears of it a single time.
    virtual std::optional<QString> takeSetAsideNotice() { return std::nullopt; }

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
    // Makes the folder (and its parents) when missing; the folder itself is
    // made, or tightened to, owner-only access.
    virtual bool makePrivateFolder(const QString &path, QString &error);
};

// One JSON file. Every change is written at once, and only the changes of
// this run go into the file as it is on disk at that moment (under a lock
// file), so another instance's entries survive; an update() of a list is
// applied to the list as that file holds it. A file that does not parse is
// set aside (renamed with a ".corrupt-" suffix); a file that cannot be read
// is never written over: the run's changes then stay in memory. The file and
// its folder are the user's alone (0600 and 0700).
class JsonFilePreferences final : public MemoryPreferences {
public:
    explicit JsonFilePreferences(QString path, std::shared_ptr<PreferenceFileSystem> fs = {});
    bool setValue(const QString &key, const QJsonValue &v) override;
    bool remove(const QString &key) override;
    bool update(const QString &key, const Change &change) override;
    void refresh() override;
    QString lastError() const override { return m_lastError; }
    std::optional<QString> takeSetAsideNotice() override { return std::exchange(m_setAside, std::nullopt); }

    QString path() const { return m_path; }
    // The default file in the application-data folder.
    static QString defaultPath();

private:
    enum class Garbage { SetAside, Leave };
    std::optional<QJsonObject> readFile(Garbage garbage = Garbage::SetAside);
    bool save();
    void applyPending(QJsonObject &to) const;
    bool hasPending(const QString &key) const;
    QString m_path;
    std::shared_ptr<PreferenceFileSystem> m_fs;
    // Changes not yet in the file, in the order they were made.
    struct Pending {
        QString key;
        Change change;
    };
    QList<Pending> m_pending;
    bool m_toldUnreadable = false;
    QString m_lastError;
    std::optional<QString> m_setAside;
};

} // namespace vt
