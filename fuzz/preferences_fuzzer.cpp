// The preference file reader: any file content is read or set aside, and a
// change written afterwards holds the new value and nothing broken.
#include "fuzz_check.h"
#include "services/preferences.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace vt;

namespace {

// The file lives in memory; only the lock file touches the disk.
struct MemoryFile : PreferenceFileSystem {
    std::optional<QByteArray> content;
    Read read(const QString &, QByteArray &bytes, QString &) override {
        if (!content) return Read::Missing;
        bytes = *content;
        return Read::Ok;
    }
    bool write(const QString &, const QByteArray &bytes, QString &) override {
        content = bytes;
        return true;
    }
    bool rename(const QString &, const QString &, QString &) override {
        content.reset();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir dir;
    auto file = std::make_shared<MemoryFile>();
    file->content = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    JsonFilePreferences prefs(dir.filePath(QStringLiteral("prefs.json")), file);
    for (const QString &key : prefs.keys()) {
        (void)prefs.getString(key);
        (void)prefs.getBool(key);
        (void)prefs.getInt(key);
        (void)prefs.getDouble(key);
        (void)prefs.getStringList(key);
    }
    const QStringList before = prefs.keys();
    FUZZ_CHECK(prefs.setBool(QStringLiteral("fuzz_flag"), true));
    FUZZ_CHECK(file->content.has_value());
    const QJsonDocument written = QJsonDocument::fromJson(*file->content);
    FUZZ_CHECK(written.isObject());
    FUZZ_CHECK(written.object().value(QStringLiteral("fuzz_flag")) == QJsonValue(true));
    for (const QString &key : before) FUZZ_CHECK(written.object().contains(key));
    return 0;
}
