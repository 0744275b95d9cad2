#pragma once
// The preference store's real file operations, each one able to fail as a
// full disk, a file of another owner or a folder that cannot be written make
// it fail, with a count of the writes.
#include "services/preferences.h"

#include <QFile>

namespace vt::test {

struct FaultyFileSystem : PreferenceFileSystem {
    bool unreadable = false, failWrite = false, failRename = false;
    int writes = 0;
    Read read(const QString &path, QByteArray &bytes, QString &error) override {
        if (unreadable && QFile::exists(path)) {
            error = QStringLiteral("Permission denied");
            return Read::Unreadable;
        }
        return PreferenceFileSystem::read(path, bytes, error);
    }
    bool write(const QString &path, const QByteArray &bytes, QString &error) override {
        ++writes;
        if (failWrite) {
            error = QStringLiteral("No space left on device");
            return false;
        }
        return PreferenceFileSystem::write(path, bytes, error);
    }
    bool rename(const QString &from, const QString &to, QString &error) override {
        if (failRename) {
            error = QStringLiteral("Permission denied");
            return false;
        }
        return PreferenceFileSystem::rename(from, to, error);
    }
};

} // namespace vt::test
