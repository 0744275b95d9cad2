/*
 * Saves a finished report and asks the system to open it. Outside Windows the target folder is
 * opened and checked first, and the file is then created and renamed relative to that open
 * descriptor, so the folder that was checked is the folder written to. Windows works by path,
 * through reportFolder and writeReportFile. Both coroutines write before they launch anything and
 * return early if the write fails; a later launch failure leaves the path filled in beside the
 * error, since the file does exist.
 */
#include "reports/report_file.h"

#include "reports/report_html.h"
#include "services/outside_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <utility>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vt::report {

namespace {

QString folderBase(const QString &tempBase) { return tempBase.isEmpty() ? QDir::tempPath() : tempBase; }

#ifndef Q_OS_WIN
QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// An open folder descriptor, closed with the value.
class FolderFd {
public:
    // Holds no descriptor. The empty value is -1, because 0 is a valid descriptor.
    FolderFd() = default;
    explicit FolderFd(int fd) : m_fd(fd) {}
    // The source is left at -1, so the descriptor is closed once only. Declaring the moves also
    // rules out copies, which would close it twice.
    FolderFd(FolderFd &&o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}
    // Swapping hands the old descriptor to the source, whose destructor then closes it.
    FolderFd &operator=(FolderFd &&o) noexcept
    {
        std::swap(m_fd, o.m_fd);
        return *this;
    }
    ~FolderFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// This user's private folder at `path`, opened: made 0700 when missing. One
// that stands there already is taken only when it is a real folder (not a
// link) of this user, and is narrowed to 0700; the checks run on the opened
// folder itself, so nothing can be swapped in between.
FolderFd openOwnFolder(const QByteArray &path)
{
    // An existing entry is no failure yet; the checks below decide whether it can be used. Only
    // the last path component is created, so the parent has to exist.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    // O_NOFOLLOW refuses a link as the last component, and O_DIRECTORY refuses anything that is
    // not a folder.
    FolderFd fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok())
        return {};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    // The mask 077 picks out the group and other bits: 0755 leaves 055 and is narrowed, 0700
    // leaves 0 and needs no change.
    if ((st.st_mode & 077) != 0 && ::fchmod(fd.get(), 0700) != 0)
        return {};
    return fd;
}

// Either an open folder with its path, or an error text with both of those empty.
struct OpenFolder {
    QString path;
    FolderFd fd;
    QString error;
};

// The report folder, opened. A name someone else holds in the shared
// temporary folder (a link, their folder, a file) never blocks the reports:
// the next name is taken, and last a fresh folder of a name nobody can guess.
OpenFolder openReportFolder(const QString &tempBase)
{
    // For user id 1000 and base /tmp the names tried are /tmp/veltrana-reports, then
    // /tmp/veltrana-reports-1000, then that second name with a random suffix.
    const QString base = folderBase(tempBase) + QStringLiteral("/veltrana-reports");
    for (const QString &path : {base, base + QLatin1Char('-') + QString::number(::getuid())}) {
        if (FolderFd fd = openOwnFolder(QFile::encodeName(path)); fd.ok())
            return {path, std::move(fd), {}};
    }
    // mkdtemp replaces the six X in this buffer, so the buffer holds the real name afterwards and
    // is the one to open and decode.
    QByteArray pattern = QFile::encodeName(base + QLatin1Char('-') + QString::number(::getuid())) + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return {{}, {}, QStringLiteral("Cannot create a private report folder in ") + folderBase(tempBase) +
                            QStringLiteral(": ") + systemError(errno)};
    const QString path = QFile::decodeName(pattern);
    FolderFd fd = openOwnFolder(pattern);
    if (!fd.ok())
        return {{}, {}, QStringLiteral("Cannot make the report folder ") + path + QStringLiteral(" private.")};
    return {path, std::move(fd), {}};
}

// Writes the file inside the opened folder: a new file of a random name
// (created exclusively, links not followed), then renamed over the name.
QString writeInFolder(const OpenFolder &folder, const QString &fileName, const QByteArray &bytes)
{
    // The full path is only for error texts; the calls below use names relative to the folder
    // descriptor.
    const QString path = folder.path + QLatin1Char('/') + fileName;
    const QByteArray name = QFile::encodeName(fileName);
    QByteArray temp;
    int fd = -1;
    // Only a name collision is worth another random name, so any other error ends the loop at
    // once. The temporary file lies in the same folder as its target, which lets the rename
    // replace the old report in one step.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = "." + name + "." + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        fd = ::openat(folder.fd.get(), temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + systemError(errno);
    qint64 done = 0;
    int error = 0;
    // write may take only part of the data: if 4096 of 10000 bytes go through, the next call asks
    // for the remaining 5904. An interrupted call is repeated, and a result of 0 is treated as an
    // I/O error so the loop cannot spin. Empty input skips the loop and gives an empty file.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    // The data is flushed before the rename, so the final name does not come to stand for content
    // that is not yet stored.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    // Runs after a failed write too, so the descriptor is not leaked; the first error is the one
    // kept.
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::renameat(folder.fd.get(), temp.constData(), folder.fd.get(), name.constData()) != 0)
        error = errno;
    // The temporary file is removed on failure, and an earlier report of the same name stays as it
    // was.
    if (error) {
        ::unlinkat(folder.fd.get(), temp.constData(), 0);
        return QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + systemError(error);
    }
    return {};
}
#endif

} // namespace

FolderResult reportFolder(const QString &tempBase)
{
#ifndef Q_OS_WIN
    // The descriptor closes on return, leaving the caller a bare path. writeIn therefore opens the
    // folder itself and holds it while writing.
    OpenFolder folder = openReportFolder(tempBase);
    return {folder.path, folder.error};
#else
    const QString path = folderBase(tempBase) + QStringLiteral("/veltrana-reports");
    QFileInfo info(path);
    if (info.isSymLink())
        return {{}, QStringLiteral("The report folder ") + path + QStringLiteral(" is a link; refusing to write through it.")};
    if (!info.exists() && !QDir().mkpath(path))
        return {{}, QStringLiteral("Cannot create the report folder ") + path + QLatin1Char('.')};
    // QFileInfo caches what it read before mkpath, so without the refresh a folder just created
    // would still look missing.
    info.refresh();
    if (!info.isDir())
        return {{}, path + QStringLiteral(" is not a folder.")};
    return {path, {}};
#endif
}

QString quickReportFileName(const QString &prefix, const QString &name)
{
    // Only an empty name gives an empty part; a single blank becomes "_" and is kept. The same
    // prefix and name give the same file, so a new print replaces the earlier one.
    QString part = safeNamePart(name);
    if (part.isEmpty())
        part = QStringLiteral("Report");
    return prefix + QLatin1Char('_') + part + QStringLiteral(".html");
}

QString dossierFileName(const QString &name, const QString &preset)
{
    // An empty name gets no substitute here: with preset "master" it gives
    // "Veltrana_Dossier__master.html".
    return QStringLiteral("Veltrana_Dossier_%1_%2.html").arg(safeNamePart(name), safeNamePart(preset));
}

QString writeReportFile(const QString &path, const QString &html)
{
    return outsidefile::writeRegular(path, html.toUtf8());
}

QString fallbackProgram()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("explorer.exe");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("/usr/bin/open");
#else
    return QStringLiteral("xdg-open");
#endif
}

namespace {

QUrl fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// Into the checked report folder: the file is opened only after the folder
// is known to be this user's own.
ReportOutcome writeIn(const QString &tempBase, const QString &fileName, const QString &html)
{
#ifndef Q_OS_WIN
    // Must stay alive until writeInFolder returns, because the write goes through its descriptor.
    const OpenFolder folder = openReportFolder(tempBase);
    if (!folder.error.isEmpty())
        return {{}, folder.error};
    const QString path = folder.path + QLatin1Char('/') + fileName;
    const QString error = writeInFolder(folder, fileName, html.toUtf8());
#else
    const FolderResult folder = reportFolder(tempBase);
    if (!folder.error.isEmpty())
        return {{}, folder.error};
    const QString path = folder.path + QLatin1Char('/') + fileName;
    const QString error = writeReportFile(path, html);
#endif
    return {error.isEmpty() ? path : QString(), error};
}

} // namespace


ReportOutcome saveReportTo(const QString &path, const QString &html)
{
    const QString error = writeReportFile(path, html);
    return {error.isEmpty() ? path : QString(), error};
}

// The opener is held by reference across the awaits and has to outlive the task; the strings are
// the coroutine's own copies.
QCoro::Task<ReportOutcome> saveAndOpenReport(QString html, QString prefix, QString name, ReportOpener &opener,
                                             QString tempBase)
{
    ReportOutcome out = writeIn(tempBase, quickReportFileName(prefix, name), html);
    if (!out.ok())
        co_return out;
    const PlatformResult<bool> launched = co_await opener.launch(fileUrl(out.path));
    // A launcher error goes straight to the fallback run below. A plain refusal runs the fallback
    // here first, and only if that fails does it run a second time, so at most two runs happen.
    // The first run's error text is discarded.
    bool retry = !launched.ok();
    if (launched.ok() && !launched.value)
        retry = !(co_await opener.runFallback(out.path)).isEmpty();
    if (retry)
        out.error = co_await opener.runFallback(out.path);
    co_return out;
}

// Unlike the quick reports, a launcher error is returned as it is, without trying the fallback
// program. As there, the opener must outlive the task.
QCoro::Task<ReportOutcome> saveAndOpenDossier(QString html, QString name, QString preset, ReportOpener &opener,
                                              QString tempBase)
{
    ReportOutcome out = writeIn(tempBase, dossierFileName(name, preset), html);
    if (!out.ok())
        co_return out;
    const PlatformResult<bool> launched = co_await opener.launch(fileUrl(out.path));
    if (!launched.ok()) {
        // The code stands in when the launcher gave no message, so the outcome is not left with a
        // blank reason.
        out.error = launched.error->message.isEmpty() ? launched.error->code : launched.error->message;
        co_return out;
    }
    if (!launched.value)
        out.error = co_await opener.runFallback(out.path);
    co_return out;
}

} // namespace vt::report
