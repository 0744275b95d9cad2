/*
 * Runs vt-report with good and bad command lines and checks the exit code, the error text and the
 * document written at --out. The calls share one set of birth options, and the tests add to it or
 * change a value in it to provoke one failure at a time. Exit code 2 stands for a refused call and
 * 1 for a document that could not be written. The last test looks at the libraries the built tools
 * load instead of running the tools.
 */
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "support/tool_run.h"

namespace {

using ReportRun = vt::test::ToolRun;

ReportRun vtReport(const QStringList &args)
{
    return vt::test::runTool("vt-report", args);
}

// Options and values alternate here, and the usage error test relies on it: it overwrites the
// element after an option to change its value. The kind of report is always put in front of this
// list.
const QStringList kBirth{"--dob", "1990-04-12", "--tob", "08:30", "--lat", "12.97", "--lon", "77.59", "--tz", "5.5"};

TEST(VtReportTool, HelpNamesEveryKindAndSwitch)
{
    const ReportRun r = vtReport({"--help"});
    ASSERT_EQ(r.exitCode, 0);
    // Words are checked one by one so that a failure names the word missing from the help.
    for (const char *word : {"varga:KEY", "vargas60", "medical", "lalkitab", "dossier", "match", "--dob2", "--name",
                             "--place", "--gender", "--out", "--preset", "--language", "--chart-style", "lalkitab", "hi", "auto"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

TEST(VtReportTool, WritesTheKindAskedForAndRefusesBadCalls)
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/d9.html";
    // The name holds markup on purpose: it must come out escaped, or a name could change the
    // structure of the page.
    const ReportRun ok = vtReport(QStringList{"varga:D9"} + kBirth + QStringList{"--name", "A <b>", "--out", out});
    ASSERT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    EXPECT_TRUE(html.contains("D9 (Harmonic 1/9)"));
    EXPECT_TRUE(html.contains("A &lt;b&gt;"));

    // The dossier switches reach the document.
    const QString quick = dir.path() + "/quick.html";
    const ReportRun q = vtReport(QStringList{"dossier"} + kBirth +
                                 QStringList{"--preset", "quick", "--language", "hi", "--chart-style", "east", "--out", quick});
    ASSERT_EQ(q.exitCode, 0) << q.err.toStdString();
    QFile qf(quick);
    ASSERT_TRUE(qf.open(QIODevice::ReadOnly));
    const QByteArray qhtml = qf.readAll();
    EXPECT_TRUE(qhtml.contains("<html lang=\"hi\">"));
    EXPECT_TRUE(qhtml.contains("QUICK EDITION"));
    EXPECT_FALSE(qhtml.contains("Welcome &amp; Spiritual Invocation")); // no letter in the quick edition
    // The exact count fails both when the quick edition loses its chart and when charts of the
    // fuller edition slip in.
    EXPECT_EQ(qhtml.count("<svg class=\"chart\""), 1);

    struct Bad {
        QStringList args;
    };
    // The rows are, in order: an unknown kind, no --out, a match without a second birth, a second
    // name for a report of one birth, a latitude beyond 90, a preset in the wrong letter case, an
    // unknown language, and a chart style given to the medical report.
    const Bad bad[] = {{QStringList{"horoscope"} + kBirth + QStringList{"--out", out}},
                       {QStringList{"medical"} + kBirth},
                       {QStringList{"match"} + kBirth + QStringList{"--out", out}},
                       {QStringList{"medical"} + kBirth + QStringList{"--name2", "x", "--out", out}},
                       {QStringList{"medical", "--dob", "1990-04-12", "--tob", "08:30", "--lat", "95", "--lon", "0",
                                    "--tz", "0", "--out", out}},
                       {QStringList{"dossier"} + kBirth + QStringList{"--preset", "Quick", "--out", out}},
                       {QStringList{"dossier"} + kBirth + QStringList{"--language", "xx", "--out", out}},
                       {QStringList{"medical"} + kBirth + QStringList{"--chart-style", "south", "--out", out}}};
    for (const Bad &b : bad)
        EXPECT_EQ(vtReport(b.args).exitCode, 2) << b.args.join(' ').toStdString();
    // The arguments are all readable here, so the failure to create the file must give 1 and not
    // the 2 of a usage error.
    EXPECT_EQ(vtReport(QStringList{"medical"} + kBirth + QStringList{"--out", "/nonexistent-dir/x.html"}).exitCode, 1);
}

TEST(VtReportTool, EveryValueItCannotReadIsAUsageErrorAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/r.html";
    const struct {
        QString kind, option, value; // the option set over kBirth, or added
        // Looked for anywhere in the error output, so a row may hold just the part that matters,
        // as the --tz row does by stopping at "is outside".
        const char *message;
    } cases[] = {
        {"varga:D61", "", "", "vt-report: no divisional chart varga:D61"},
        {"varga:D0", "", "", "vt-report: no divisional chart varga:D0"},
        {"varga:D-1", "", "", "vt-report: no divisional chart varga:D-1"},
        {"varga:d9x", "", "", "vt-report: no divisional chart varga:d9x"},
        {"varga:", "", "", "vt-report: no divisional chart varga:"},
        {"medical", "--dob", "1990-04", "vt-report: --dob: “1990-04” is not a date"},
        {"medical", "--dob", "2000/1", "vt-report: --dob: “2000/1” is not a date"},
        {"medical", "--dob", "01/01/-1999", "vt-report: --dob: “01/01/-1999” is not a date"},
        {"medical", "--dob", "abc", "vt-report: --dob: “abc” is not a date"},
        {"medical", "--dob", "2001-02-31", "vt-report: --dob: “2001-02-31” is not a day of the calendar"},
        {"medical", "--dob", "1985-13-01", "vt-report: --dob: “1985-13-01” has no month 13"},
        {"medical", "--tob", "25:99", "vt-report: --tob: “25:99” is not a time of day"},
        {"medical", "--tob", "24:61", "vt-report: --tob: “24:61” is not a time of day"},
        {"medical", "--lat", "95", "vt-report: --lat: 95° is outside -90° to 90°"},
        {"medical", "--lon", "east", "vt-report: --lon: “east” is not a finite number"},
        {"medical", "--tz", "+20", "vt-report: --tz: 20 h is outside"},
        {"dossier", "--dob2", "1990-02-30", "vt-report: --dob2: “1990-02-30” is not a day of the calendar"},
        {"match", "--tob2", "24:00", "vt-report: --tob2: “24:00” is not a time of day"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.kind + ' ' + c.option + ' ' + c.value).toStdString());
        QStringList args = QStringList{c.kind} + kBirth + QStringList{"--out", out};
        // An option already in the list gets its value replaced: --lat stands at index 5, so index
        // 6 changes from 12.97 to 95. An option that is not there, such as --dob2, is appended
        // with its value. The varga rows have an empty option and leave the list alone, because
        // their kind is the fault under test.
        if (const int at = static_cast<int>(args.indexOf(c.option)); !c.option.isEmpty() && at >= 0)
            args[at + 1] = c.value;
        else if (!c.option.isEmpty())
            args << c.option << c.value;
        const ReportRun r = vtReport(args);
        EXPECT_EQ(r.exitCode, 2); // no abort
        EXPECT_TRUE(r.err.contains(QByteArray(c.message))) << r.err.constData();
        // All rows share one path, so a file written by one row would fail the rows after it as
        // well; SCOPED_TRACE tells which row came first.
        EXPECT_FALSE(QFile::exists(out));
    }
    // D60 is the highest chart accepted, next to the refused D61. Its success also shows that the
    // path used by the failing rows could be written to.
    const ReportRun d60 = vtReport(QStringList{"varga:D60"} + kBirth + QStringList{"--out", out});
    EXPECT_EQ(d60.exitCode, 0) << d60.err.constData();
}

#ifndef Q_OS_WIN
// A pipe, a device or a folder at --out is refused and left as it was.
TEST(VtReportTool, OutWritesOnlyARegularFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.path() + "/pipe.html";
    // Nobody reads from this pipe, so a plain open for writing would block; the tool has to look
    // at the kind of file before it opens it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        const char *message;
    } cases[] = {
        {"/dev/zero", "vt-report: --out: /dev/zero is a device, not a file; nothing was written"},
        {"/dev/null", "vt-report: --out: /dev/null is a device, not a file; nothing was written"},
        {fifo, "is a pipe, not a file; nothing was written"},
        {dir.path(), "is a folder, not a file; nothing was written"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Mode and inode are taken before and after the run. If the tool put a new file in place
        // of the path, the file type or the inode would differ, even if its message were right.
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &before), 0);
        const ReportRun r = vtReport(QStringList{"varga:D9"} + kBirth + QStringList{"--out", c.path});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.constData();
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode); // still the device, pipe or folder
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    // A regular file is replaced whole.
    const QString file = dir.path() + "/old.html";
    {
        // The inner scope destroys the QFile, which flushes and closes it, before the tool is run
        // on the same path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ASSERT_EQ(vtReport(QStringList{"varga:D9"} + kBirth + QStringList{"--out", file}).exitCode, 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("<!DOCTYPE html>"));
}
#endif

// The libraries the loader gives a built tool, as `ldd` lists them.
QByteArray sharedLibraries(const QString &tool)
{
    // The tools are expected in the same folder as the test program. A timeout, a failed start or
    // a nonzero exit code gives an empty list, so callers must first require a library that has to
    // be there; otherwise an empty list would pass as one without widgets.
    QProcess p;
    p.start(QStringLiteral("ldd"), {QCoreApplication::applicationDirPath() + "/" + tool});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

TEST(VtReportTool, LinksNoWidgetCode)
{
    // ldd does not exist on each platform, and its absence says nothing about the tools, so the
    // test is skipped instead of failed.
    if (QStandardPaths::findExecutable(QStringLiteral("ldd")).isEmpty())
        GTEST_SKIP() << "ldd is not installed: the tool's libraries cannot be listed";
    const QByteArray report = sharedLibraries(QStringLiteral("vt-report"));
    ASSERT_TRUE(report.contains("libQt6Gui")) << report.toStdString(); // the scenes draw on Qt Gui
    EXPECT_FALSE(report.contains("libQt6Widgets")) << report.toStdString();
    // The gallery draws the same scenes, without widgets either.
    const QByteArray gallery = sharedLibraries(QStringLiteral("vt-gallery"));
    ASSERT_TRUE(gallery.contains("libQt6Gui")) << gallery.toStdString();
    EXPECT_FALSE(gallery.contains("libQt6Widgets")) << gallery.toStdString();
}

} // namespace
