#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

// Runs one of the built developer tools (beside the test executable) to its
// end, offscreen, and gives its exit code and output (-1 when it crashed or
// did not finish within a minute).
namespace vt::test {

struct ToolRun {
    int exitCode = -1;
    QByteArray out, err;
};

inline ToolRun runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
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
