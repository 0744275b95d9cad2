/*
 * Checks how report file names are made, how a report is written and handed to an opener, and
 * which folder it lands in. FakeOpener stands in for the desktop: it records the URLs and fallback
 * paths it gets and gives scripted answers, so the save-and-open coroutines run to their end under
 * QCoro::waitFor without starting a program. The tests that open a report pass a temporary
 * directory as the base, in which the folder veltrana-reports is expected. The folder tests first
 * plant links or folders at that name, then look at the owner, mode and place of what was written.
 */
#include "reports/report_file.h"
#include "reports/report_html.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vt::report {
namespace {

TEST(ReportFileNames, SafeNamesAndFallbacks)
{
    struct Case {
        QString prefix, name, expected;
    };
    // A character other than an ASCII letter, a digit, a hyphen or an underscore becomes one
    // underscore. The six characters of "../../" give six, and with the separator after D9 seven
    // stand before "etc". The Devanagari name is three UTF-16 units long, so it gives three plus
    // the separator.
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
    // Unlike the quick report, a dossier has no fallback word for an empty name, so its two
    // separators meet.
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

// One scripted answer with the results expected from both entry points: the quick report and the
// studio dossier react differently to the same launcher.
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
    // Both carry the value false and differ only in the error. The quick report runs the fallback
    // for either, the dossier only for a plain refusal.
    const PlatformResult<bool> refused{false, std::nullopt};
    const PlatformResult<bool> failed{false, PlatformError{"missing_plugin", "no launcher"}};
    // In the last row the quick report tries the fallback twice and uses up both errors, while the
    // dossier stops after one and leaves the second unused.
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
        // The launcher is asked exactly once whatever it answers. The next check also needs the
        // path to be set when opening failed, since the file was written all the same.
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
    // Non-ASCII letters and a ready-made entity: a wrong encoding or a second round of escaping
    // would change the bytes compared below.
    const QString text = QString::fromUtf8("<p>मेष &amp; Aries</p>");
    // Leaves a file at the same name, which the second call has to replace rather than add to.
    QCoro::waitFor(saveAndOpenReport("old", "Veltrana_D9", "Asha", opener, tmp.path()));
    const ReportOutcome out = QCoro::waitFor(saveAndOpenReport(text, "Veltrana_D9", "Asha", opener, tmp.path()));
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    QFile f(out.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text.toUtf8());
    const QFileInfo folder(QFileInfo(out.path).absolutePath());
    // The mask keeps only the read and write bits of group and others, and none of them may be
    // left.
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther |
                                      QFileDevice::WriteGroup),
              QFileDevice::Permissions());
}

#ifndef Q_OS_WIN
QStringList entriesOf(const QString &folder)
{
    // Hidden and System make dot files and broken links show up too, so an empty list means the
    // folder really holds nothing.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A link itself (never what it points to), or a folder with its files.
void removeEntry(const QString &path)
{
    // The link test comes first so that a link is unlinked by itself. A path that does not exist
    // is no problem, since removeRecursively then does nothing.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

// The folder of a written report: a real folder of this user, 0700.
void expectPrivateFolderOf(const QString &reportPath)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(reportPath).absolutePath());
    struct stat st {};
    // lstat looks at the entry itself, where stat would follow a link and report the type and
    // owner of its target. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(::lstat(folder.constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    // The mask drops the file type bits, so only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A link planted where the folder would be is passed by: the report goes to
// a folder of this user's own, never through the link.
TEST(ReportFolder, ALinkPlantedAtItsNameIsPassedBy)
{
    QTemporaryDir tmp, elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), tmp.path() + "/veltrana-reports"));
    FakeOpener opener;
    const ReportOutcome out = QCoro::waitFor(saveAndOpenReport("x", "Veltrana_D9", "Asha", opener, tmp.path()));
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    EXPECT_TRUE(entriesOf(elsewhere.path()).isEmpty());
    EXPECT_FALSE(out.path.startsWith(elsewhere.path()));
    // The trailing hyphen matters: the report has to be under a different name beside the link,
    // not under the link's own name.
    EXPECT_TRUE(out.path.startsWith(tmp.path() + "/veltrana-reports-")) << out.path.toStdString();
    expectPrivateFolderOf(out.path);
    EXPECT_TRUE(QFileInfo(tmp.path() + "/veltrana-reports").isSymLink()); // left as it was
}

// A folder another user made first blocks nothing, and nothing is written into it.
TEST(ReportFolder, AnotherUsersFolderOfThatNameDoesNotBlockReports)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    QTemporaryDir tmp;
    const QString theirs = tmp.path() + "/veltrana-reports";
    ASSERT_TRUE(QDir().mkdir(theirs));
    // Open to everyone, so permissions cannot be the reason why nothing is written there.
    ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), 0777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0); // nobody
    // Their second name too: a fresh folder of an unguessable name is taken.
    ASSERT_TRUE(QFile::link(QDir::rootPath(), theirs + "-" + QString::number(::getuid())));
    FakeOpener opener;
    const ReportOutcome out = QCoro::waitFor(saveAndOpenReport("x", "Veltrana_D9", "Asha", opener, tmp.path()));
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    EXPECT_TRUE(entriesOf(theirs).isEmpty());
    // The hyphen after the user id rules out the second name as well. The test runs as root, so
    // the id is 0 and the folder has to begin with veltrana-reports-0- and go on from there.
    EXPECT_TRUE(out.path.startsWith(theirs + "-" + QString::number(::getuid()) + "-")) << out.path.toStdString();
    expectPrivateFolderOf(out.path);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(theirs).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u); // not taken over
}

// An own folder left open is narrowed, and a link planted in it at the
// report's name is replaced by the report, its target untouched.
TEST(ReportFolder, AnOpenOwnFolderIsNarrowedAndALinkInItIsReplaced)
{
    QTemporaryDir tmp, elsewhere;
    const QString folder = tmp.path() + "/veltrana-reports";
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QString target = elsewhere.path() + "/victim.txt";
    {
        // The block closes the file, so "keep" is on disk before the report is written.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    ASSERT_TRUE(QFile::link(target, folder + "/Veltrana_D9_Asha.html"));
    FakeOpener opener;
    const ReportOutcome out = QCoro::waitFor(saveAndOpenReport("new", "Veltrana_D9", "Asha", opener, tmp.path()));
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    // A folder of this user's own is used under its plain name even though its mode was too open;
    // only its permissions change.
    EXPECT_EQ(out.path, folder + "/Veltrana_D9_Asha.html");
    expectPrivateFolderOf(out.path);
    EXPECT_FALSE(QFileInfo(out.path).isSymLink());
    QFile victim(target);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "keep");
    EXPECT_EQ(entriesOf(folder), QStringList{"Veltrana_D9_Asha.html"}); // no temporary file left
}

// A link planted at the folder's name at any moment of the writes never
// takes a report: each one lands in a folder of this user's own.
TEST(ReportFolder, ALinkRacedInAtTheFolderNameNeverTakesAReport)
{
    // The paths are encoded before the thread starts, and both threads only read them.
    QTemporaryDir tmp, elsewhere;
    const QByteArray name = QFile::encodeName(tmp.path() + "/veltrana-reports");
    const QByteArray target = QFile::encodeName(elsewhere.path());
    FakeOpener opener;
    // Many rounds, because the link may land before, during or after the making of the folder, and
    // the timing differs from round to round.
    for (int i = 0; i < 100; ++i) {
        removeEntry(QFile::decodeName(name));
        std::atomic<bool> stop{false};
        // symlink fails as long as something exists at the name, so the thread keeps trying until
        // it gets its link in or is told to stop.
        std::thread attacker([&] {
            while (!stop)
                if (::symlink(target.constData(), name.constData()) == 0)
                    break;
        });
        const ReportOutcome out = QCoro::waitFor(saveAndOpenReport("x", "Veltrana_D9", "Asha", opener, tmp.path()));
        // Stop and join come before the first ASSERT: a failed ASSERT returns from the test, and
        // destroying a thread that is still joinable ends the whole program.
        stop = true;
        attacker.join();
        ASSERT_TRUE(out.ok()) << out.error.toStdString();
        ASSERT_FALSE(out.path.startsWith(elsewhere.path()));
        expectPrivateFolderOf(out.path);
        // Each later run starts clean.
        for (const QString &e : entriesOf(tmp.path()))
            removeEntry(tmp.path() + "/" + e);
    }
    EXPECT_TRUE(entriesOf(elsewhere.path()).isEmpty());
}
#endif

TEST(ReportFileOpen, AnUnwritableFolderIsAnErrorNotASuccess)
{
    // The parent folder does not exist, so the file cannot be created. A failed write leaves the
    // path empty, whereas a failed opening keeps it.
    const ReportOutcome out = saveReportTo("/nonexistent-folder-for-reports/x.html", "x");
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.path.isEmpty());
}

} // namespace
} // namespace vt::report
