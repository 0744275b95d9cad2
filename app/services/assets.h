#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Read-only access to the program's asset files (data/assets beside the library).
namespace vt {

class Assets {
public:
    virtual ~Assets() = default;
    // relativePath like "langs/hi.json"; nothing when missing or unreadable.
    virtual std::optional<QByteArray> read(const QString &relativePath) const = 0;
};

class FileAssets final : public Assets {
public:
    explicit FileAssets(QString root);
    std::optional<QByteArray> read(const QString &relativePath) const override;
    QString root() const { return m_root; }
    // <folder of the running program>/data/assets
    static QString defaultRoot();

private:
    QString m_root;
};

} // namespace vt
