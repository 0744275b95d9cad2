#include "reports/report_file.h"
#include "reports/report_html.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vt::report {
namespace {

TEST(ReportFileNames, SafeNamesAndFallbacks)
{
    struct Case {
        QString prefix, name, expected;
    };
    const Case cases[] = {
        {"Veltrana_D9", "Asha Rao", "Veltrana_D9_Asha_Rao.html"},
        {"Veltrana_D9", "A.B/C", "Veltrana_D9_A_B_C.html"},
        {"Veltrana_D9", "Anne-Marie", "Veltrana_D9_Anne-Marie.html"},
        {"Veltrana_D9", QString::fromUtf8("आशा"), "Veltrana_D9____.html"},
        {"Veltrana_D9", "", "Veltrana_D9_Report.html"},
        {"Veltrana_Matchmaking", "Arun_and_Meera Rao", "Veltrana_Matchmaking_Arun_and_Meera_Rao.html"},
        {"Veltrana_D9", "../../etc/passwd", "Veltrana_D9_______etc_passwd.html"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(quickReportFileName(c.prefix, c.name), c.expected) << c.name.toStdString();
    EXPECT_EQ(dossierFileName("", "master"), "Veltrana_Dossier__master.html");
    EXPECT_EQ(safeNamePart(QString(200, u'x')).size(), 80);
}

// Records what the opener was asked to do and answers as told.
class FakeOpener final : public ReportOpener {
public:
    PlatformResult<bool> answer{true, std::nullopt};
    QStringList fallbackErrors; // answers of successive fallback runs; empty = started
    QList<QUrl> launched;
    QStringList fallbackRuns;

    QCoro::Task<PlatformResult<bool>> launch(QUrl url) override
    {
        launched << url;
        co_return answer;
    }
    QCoro::Task<QString> runFallback(QString path) override
    {
        fallbackRuns << path;
        co_return fallbackErrors.isEmpty() ? QString() : fallbackErrors.takeFirst();
    }
};

struct OpenCase {
    const char *what;
    PlatformResult<bool> answer;
    QStringList fallbackErrors;
    int quickRuns;
    bool quickOk;
    int studioRuns;
    bool studioOk;
};

TEST(ReportFileOpen, LauncherAnswersDecideTheFallbackRuns)
{
    const PlatformResult<bool> refused{false, std::nullopt};
    const PlatformResult<bool> failed{false, PlatformError{"missing_plugin", "no launcher"}};
    const OpenCase cases[] = {
        {"opened", {true, std::nullopt}, {}, 0, true, 0, true},
        {"refused", refused, {}, 1, true, 1, true},
        {"launcher error", failed, {}, 1, true, 0, false},
        {"refused, fallback cannot start", refused, {"no program", "no program"}, 2, false, 1, false},
    };
    for (const OpenCase &c : cases) {
        QTemporaryDir tmp;
        FakeOpener quick;
        quick.answer = c.answer;
        quick.fallbackErrors = c.fallbackErrors;
        const ReportOutcome q = QCoro::waitFor(saveAndOpenReport("<p>x</p>", "Veltrana_D9", "Asha", quick, tmp.path()));
        EXPECT_EQ(quick.fallbackRuns.size(), c.quickRuns) << c.what;
        EXPECT_EQ(q.ok(), c.quickOk) << c.what;
        ASSERT_EQ(quick.launched.size(), 1) << c.what;
        EXPECT_EQ(quick.launched.first(), QUrl::fromLocalFile(q.path)) << c.what;

        FakeOpener studio;
        studio.answer = c.answer;
        studio.fallbackErrors = c.fallbackErrors;
        const ReportOutcome s = QCoro::waitFor(saveAndOpenDossier("<p>x</p>", "Asha", "master", studio, tmp.path()));
        EXPECT_EQ(studio.fallbackRuns.size(), c.studioRuns) << c.what;
        EXPECT_EQ(s.ok(), c.studioOk) << c.what;
        EXPECT_TRUE(s.path.endsWith("/veltrana-reports/Veltrana_Dossier_Asha_master.html")) << s.path.toStdString();
    }
}

TEST(ReportFileOpen, WritesUtf8IntoAPrivateFolderAndOverwrites)
{
    QTemporaryDir tmp;
    FakeOpener opener;
    const QString text = QString::fromUtf8("<p>मेष &amp; Aries</p>");
    QCoro::waitFor(saveAndOpenReport("old", "Veltrana_D9", "Asha", opener, tmp.path()));
    const ReportOutcome out = QCoro::waitFor(saveAndOpenReport(text, "Veltrana_D9", "Asha", opener, tmp.path()));
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    QFile f(out.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text.toUtf8());
    const QFileInfo folder(QFileInfo(out.path).absolutePath());
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther |
                                      QFileDevice::WriteGroup),
              QFileDevice::Permissions());
}

TEST(ReportFileOpen, AFolderLinkedElsewhereIsRefused)
{
    QTemporaryDir tmp, elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), tmp.path() + "/veltrana-reports"));
    FakeOpener opener;
    const ReportOutcome out = QCoro::waitFor(saveAndOpenReport("x", "Veltrana_D9", "Asha", opener, tmp.path()));
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(opener.launched.isEmpty());
}

TEST(ReportFileOpen, AnUnwritableFolderIsAnErrorNotASuccess)
{
    const ReportOutcome out = saveReportTo("/nonexistent-folder-for-reports/x.html", "x");
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.path.isEmpty());
}

} // namespace
} // namespace vt::report
