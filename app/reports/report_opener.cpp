/*
 * Opens a finished report on the host by one of two routes: the URL launcher with an external
 * application, or a fixed program run on the file's path. launch yields a PlatformResult, while
 * runFallback gives an empty text on success and an error text otherwise. reportOpener() hands out
 * an installed replacement before the system opener.
 */
#include "reports/report_opener.h"

#include <QCoroProcess>
#include <QDir>
#include <QProcess>

namespace vt::report {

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
        // -1 sets no time limit: the exit status and code read below exist only once the program
        // has ended.
        co_await qCoro(process).waitForFinished(std::chrono::milliseconds(-1));
        // xdg-open and its kin end with a failure when no program takes the file.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            co_return QStringLiteral("%1 could not open %2 (exit code %3)")
                .arg(fallbackProgram(), QDir::toNativeSeparators(path))
                .arg(process.exitCode());
        co_return QString();
    }
};

} // namespace

ReportOpener &systemOpener()
{
    static SystemOpener opener;
    return opener;
}

namespace {
// Not owned: a replacement must stay alive until another one or nullptr is set.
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

} // namespace vt::report
