#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolOutput {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolOutput vtTranslate(const QStringList &args) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/vt-translate", args);
    ToolOutput r;
    if (!p.waitForFinished(20000)) return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(VtTranslateTool, OfflinePrintsOneLinePerTextWithTheTextItselfWhenNoRuleApplies) {
    const ToolOutput r = vtTranslate({"--lang", "hi", "--offline", "Saturn from House 7", "Nothing knows this", "  Retrograde "});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "सप्तम भाव से शनि\nNothing knows this\nवक्री\n");
    const ToolOutput de = vtTranslate({"--offline", "--lang", "de", "Till 10:45 AM, then Bharani"});
    EXPECT_EQ(de.out, "Bis 10:45 AM, dann Bharani\n");
}

TEST(VtTranslateTool, RejectsUnknownCodesAndMissingArguments) {
    const ToolOutput bad = vtTranslate({"--lang", "xx", "--offline", "Sun"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains("unknown language code")) << bad.err.toStdString();
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_EQ(vtTranslate({"--lang", "hi"}).exitCode, 2);
    EXPECT_EQ(vtTranslate({"Sun"}).exitCode, 2);
}

} // namespace
