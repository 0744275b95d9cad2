/*
 * Reads and writes files at given paths, accepting regular files alone and capping how much is
 * read. Outside Windows, read() opens first and checks the open descriptor; on Windows it asks
 * QFileInfo before opening. Problems come back as text that names the path. writeRegular()
 * consults notWritableProblem() and then writes through QSaveFile.
 */
#include "services/outside_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vt::outsidefile {

namespace {

// Whole megabytes, rounded down: a limit of 10485760 bytes is shown as 10 MB.
QString tooLarge(const QString &path, qint64 limit)
{
    return path + QStringLiteral(" is larger than ") + QString::number(limit / (1024 * 1024)) +
           QStringLiteral(" MB; nothing was read");
}

#ifndef Q_OS_WIN
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Closes the descriptor on each way out of read(); the negative value of a failed open is skipped.
// Do not copy it, or both copies would close the same descriptor.
struct Fd {
    int fd;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
#endif

} // namespace

ReadResult read(const QString &path, qint64 limit)
{
#ifndef Q_OS_WIN
    // Non-blocking, so a pipe with no writer cannot hold the open; the checks
    // below run on what was opened, not on the name again.
    const Fd file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return {ReadStatus::CannotOpen, {}, QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + systemError(errno)};
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        return {ReadStatus::ReadError, {}, QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + systemError(errno)};
    if (!S_ISREG(st.st_mode))
        return {ReadStatus::NotRegular, {},
                path + QStringLiteral(" is ") + kindOf(st.st_mode) + QStringLiteral(", not a file; nothing was read")};
    // Refuses early by the reported size; a file that grows afterwards is caught in the loop.
    if (st.st_size > limit)
        return {ReadStatus::TooLarge, {}, tooLarge(path, limit)};
    // A size of 0 says nothing for a /proc file: read one byte past the limit at most.
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        // Never below 1, since the loop returns once the limit is passed; a request for 0 bytes
        // would return 0 and look like the end. With limit 10 and 10 bytes held, room is 1:
        // reading 0 bytes means the file fits, reading 1 means it is too large.
        const qint64 room = limit + 1 - bytes.size();
        const ssize_t n = ::read(file.fd, buffer, size_t(std::min<qint64>(room, qint64(sizeof buffer))));
        // A signal interrupted the call before any data came, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {ReadStatus::ReadError, {}, QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + systemError(errno)};
        if (n == 0)
            break;
        bytes.append(buffer, n);
        if (bytes.size() > limit)
            return {ReadStatus::TooLarge, {}, tooLarge(path, limit)};
    }
    return {ReadStatus::Ok, bytes, {}};
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {ReadStatus::CannotOpen, {}, QStringLiteral("Cannot read ") + path + QStringLiteral(": no such file")};
    if (!info.isFile())
        return {ReadStatus::NotRegular, {}, path + QStringLiteral(" is not a file; nothing was read")};
    if (info.size() > limit)
        return {ReadStatus::TooLarge, {}, tooLarge(path, limit)};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {ReadStatus::CannotOpen, {}, QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + f.errorString()};
    // The extra byte shows that the file outgrew the limit after its size was checked.
    QByteArray bytes = f.read(limit + 1);
    if (bytes.size() > limit)
        return {ReadStatus::TooLarge, {}, tooLarge(path, limit)};
    return {ReadStatus::Ok, bytes, {}};
#endif
}

QString notWritableProblem(const QString &path)
{
#ifndef Q_OS_WIN
    // stat() follows links, so a link to a regular file passes.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {}; // nothing there yet (or unreachable: the write says why)
    if (S_ISREG(st.st_mode))
        return {};
    return path + QStringLiteral(" is ") + kindOf(st.st_mode) + QStringLiteral(", not a file; nothing was written");
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return path + QStringLiteral(" is not a file; nothing was written");
#endif
}

QString writeRegular(const QString &path, const QByteArray &bytes)
{
    // Checked first, so a folder, pipe or device is refused before a temporary file is made.
    if (const QString problem = notWritableProblem(path); !problem.isEmpty())
        return problem;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + file.errorString();
    // A short write skips commit(); the temporary file is then discarded and the old file stays as
    // it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + file.errorString();
    return {};
}

} // namespace vt::outsidefile
