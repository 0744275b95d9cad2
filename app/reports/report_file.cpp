#include "reports/report_file.h"

#include "reports/report_html.h"

#include <QCoroProcess>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace vt::report {

FolderResult reportFolder(const QString &tempBase)
{
    const QString base = tempBase.isEmpty() ? QDir::tempPath() : tempBase;
    const QString path = base + QStringLiteral("/veltrana-reports");
    QFileInfo info(path);
    if (info.isSymLink())
        return {{}, QStringLiteral("The report folder %1 is a link; refusing to write through it.").arg(path)};
    if (!info.exists() && !QDir().mkpath(path))
        return {{}, QStringLiteral("Cannot create the report folder %1.").arg(path)};
    info.refresh();
    if (!info.isDir())
        return {{}, QStringLiteral("%1 is not a folder.").arg(path)};
#ifndef Q_OS_WIN
    // A folder another user made in the shared temporary folder is not ours.
    if (info.ownerId() != ::getuid())
        return {{}, QStringLiteral("The report folder %1 belongs to another user.").arg(path)};
#endif
    const auto privatePerms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (!QFile::setPermissions(path, privatePerms))
        return {{}, QStringLiteral("Cannot make the report folder %1 private.").arg(path)};
    return {path, {}};
}

QString quickReportFileName(const QString &prefix, const QString &name)
{
    QString part = safeNamePart(name);
    if (part.isEmpty())
        part = QStringLiteral("Report");
    return prefix + QLatin1Char('_') + part + QStringLiteral(".html");
}

QString dossierFileName(const QString &name, const QString &preset)
{
    return QStringLiteral("Veltrana_Dossier_%1_%2.html").arg(safeNamePart(name), safeNamePart(preset));
}

QString writeReportFile(const QString &path, const QString &html)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    const QByteArray bytes = html.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    return {};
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

class SystemOpener final : public ReportOpener {
public:
    QCoro::Task<PlatformResult<bool>> launch(QUrl url) override
    {
        co_return co_await urlLauncher().launchUrl(url, LaunchMode::ExternalApplication);
    }
    QCoro::Task<QString> runFallback(QString path) override
    {
        // A fixed program and an argument list: the path never passes a shell.
        QProcess process;
        process.setProgram(fallbackProgram());
        process.setArguments({QDir::toNativeSeparators(path)});
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        const bool started = co_await qCoro(process).start();
        if (!started)
            co_return QStringLiteral("Cannot start %1: %2").arg(fallbackProgram(), process.errorString());
        co_await qCoro(process).waitForFinished(std::chrono::milliseconds(-1));
        // xdg-open and its kin end with a failure when no program takes the file.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            co_return QStringLiteral("%1 could not open %2 (exit code %3)")
                .arg(fallbackProgram(), QDir::toNativeSeparators(path))
                .arg(process.exitCode());
        co_return QString();
    }
};

QUrl fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

ReportOutcome writeIn(const QString &tempBase, const QString &fileName, const QString &html)
{
    const FolderResult folder = reportFolder(tempBase);
    if (!folder.error.isEmpty())
        return {{}, folder.error};
    const QString path = folder.path + QLatin1Char('/') + fileName;
    const QString error = writeReportFile(path, html);
    return {error.isEmpty() ? path : QString(), error};
}

} // namespace

ReportOpener &systemOpener()
{
    static SystemOpener opener;
    return opener;
}

namespace {
ReportOpener *g_opener = nullptr;
}

ReportOpener &reportOpener()
{
    return g_opener ? *g_opener : systemOpener();
}

void setReportOpener(ReportOpener *replacement)
{
    g_opener = replacement;
}

ReportOutcome saveReportTo(const QString &path, const QString &html)
{
    const QString error = writeReportFile(path, html);
    return {error.isEmpty() ? path : QString(), error};
}

QCoro::Task<ReportOutcome> saveAndOpenReport(QString html, QString prefix, QString name, ReportOpener &opener,
                                             QString tempBase)
{
    ReportOutcome out = writeIn(tempBase, quickReportFileName(prefix, name), html);
    if (!out.ok())
        co_return out;
    const PlatformResult<bool> launched = co_await opener.launch(fileUrl(out.path));
    bool retry = !launched.ok();
    if (launched.ok() && !launched.value)
        retry = !(co_await opener.runFallback(out.path)).isEmpty();
    if (retry)
        out.error = co_await opener.runFallback(out.path);
    co_return out;
}

QCoro::Task<ReportOutcome> saveAndOpenDossier(QString html, QString name, QString preset, ReportOpener &opener,
                                              QString tempBase)
{
    ReportOutcome out = writeIn(tempBase, dossierFileName(name, preset), html);
    if (!out.ok())
        co_return out;
    const PlatformResult<bool> launched = co_await opener.launch(fileUrl(out.path));
    if (!launched.ok()) {
        out.error = launched.error->message.isEmpty() ? launched.error->code : launched.error->message;
        co_return out;
    }
    if (!launched.value)
        out.error = co_await opener.runFallback(out.path);
    co_return out;
}

} // namespace vt::report
