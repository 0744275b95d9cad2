#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <utility>

// Runs one of the built developer tools (beside the test executable) to its
// end, offscreen, and gives its exit code and output (-1 when it crashed or
// did not finish within a minute).
namespace vt::test {

struct ToolRun {
    int exitCode = -1;
    QByteArray out, err;
};

// `env` adds to (or replaces in) the test's own environment, e.g. {"TZ", "Asia/Tokyo"}.
inline ToolRun runTool(const QString &tool, const QStringList &args,
                       const QList<std::pair<QString, QString>> &env = {})
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto &[name, value] : env)
        environment.insert(name, value);
    p.setProcessEnvironment(environment);
    p.start(QCoreApplication::applicationDirPath() + "/" + tool, args);
    ToolRun r;
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace vt::test
