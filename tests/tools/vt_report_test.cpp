#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/tool_run.h"

namespace {

using ReportRun = vt::test::ToolRun;

ReportRun vtReport(const QStringList &args)
{
    return vt::test::runTool("vt-report", args);
}

const QStringList kBirth{"--dob", "1990-04-12", "--tob", "08:30", "--lat", "12.97", "--lon", "77.59", "--tz", "5.5"};

TEST(VtReportTool, HelpNamesEveryKindAndSwitch)
{
    const ReportRun r = vtReport({"--help"});
    ASSERT_EQ(r.exitCode, 0);
    for (const char *word : {"varga:KEY", "vargas60", "medical", "lalkitab", "dossier", "match", "--dob2", "--name",
                             "--place", "--gender", "--out", "--preset", "--language", "--chart-style", "lalkitab", "hi", "auto"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

TEST(VtReportTool, WritesTheKindAskedForAndRefusesBadCalls)
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/d9.html";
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
    EXPECT_EQ(qhtml.count("<svg class=\"chart\""), 1);

    struct Bad {
        QStringList args;
    };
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
    EXPECT_EQ(vtReport(QStringList{"medical"} + kBirth + QStringList{"--out", "/nonexistent-dir/x.html"}).exitCode, 1);
}

} // namespace
