#pragma once
#include <QByteArray>
#include <QString>

// Files the user names (an import, a report's --out): read and written only as
// regular files, and never more than a limit read, whatever the path is — a
// device that never ends, a pipe that never answers, a /proc file whose size
// says nothing. Opening never waits on a pipe.
namespace vt::outsidefile {

enum class ReadStatus {
    Ok,
    CannotOpen, // missing, no permission
    NotRegular, // a folder, pipe, device or socket
    TooLarge,   // more than the limit
    ReadError,
};

struct ReadResult {
    ReadStatus status = ReadStatus::CannotOpen;
    QByteArray bytes; // the whole file when ok
    QString error;    // why not, naming the file; empty when ok
    bool ok() const { return status == ReadStatus::Ok; }
};

// At most `limit` bytes of the regular file at `path` (links followed).
ReadResult read(const QString &path, qint64 limit);

// Why `path` cannot take a written file: something other than a regular file
// stands there (a folder, pipe, device). Empty when it is a regular file or
// nothing is there yet.
QString notWritableProblem(const QString &path);

// Writes `bytes` as the file at `path`: a new file renamed over a regular file
// of that name, so a reader never sees half of it; refused (nothing written)
// when something else stands there. The error text, empty on success.
QString writeRegular(const QString &path, const QByteArray &bytes);

} // namespace vt::outsidefile
