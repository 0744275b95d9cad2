/*
 * Tests the preference store, first in memory and then as a JSON file, with a file system that can
 * be told to fail. A save takes a lock, merges this instance's changes into what the file holds
 * now, and writes only if something differs. A change that could not be saved stays visible in its
 * own instance and goes out with the next successful save. A file that cannot be read, or cannot
 * be moved aside when corrupt, is never written over. Most checks open a further instance or read
 * the raw bytes, so that they see the disk and not the memory of the instance under test.
 */
#include "services/preferences.h"
#include "support/faulty_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FaultyFileSystem;

// A value is read back only through the getter of its own type: the bool true and the text "true"
// are not converted into each other, and the wrong getter gives nullopt.
TEST(Preferences, TypesStayApart) {
    MemoryPreferences p;
    p.setBool("flag", true);
    p.setString("text", "true");
    p.setInt("n", 5);
    p.setDouble("x", 5.0);
    p.setStringList("list", {"a", "b"});
    EXPECT_EQ(p.getBool("flag"), true);
    EXPECT_FALSE(p.getString("flag").has_value());
    EXPECT_EQ(p.getString("text"), "true");
    EXPECT_FALSE(p.getBool("text").has_value());
    EXPECT_EQ(p.getInt("n"), 5);
    EXPECT_EQ(p.getStringList("list"), QStringList({"a", "b"}));
    EXPECT_FALSE(p.getStringList("text").has_value());
    p.remove("text");
    EXPECT_FALSE(p.contains("text"));
}

TEST(Preferences, FilePersistsAcrossInstances) {
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the store has to create it when it saves.
    const QString path = dir.filePath("sub/prefs.json");
    {
        JsonFilePreferences p(path);
        p.setBool("flag", true);
        p.setString("text", "true");
    }
    JsonFilePreferences again(path);
    EXPECT_EQ(again.getBool("flag"), true);
    EXPECT_EQ(again.getString("text"), "true");
}

TEST(Preferences, CorruptFileIsSetAsideAndStoreStartsClean) {
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs.json");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Valid JSON cut off in the middle, as an interrupted write would leave it.
        f.write("{\"truncated\": ");
    }
    JsonFilePreferences p(path);
    EXPECT_TRUE(p.keys().isEmpty());
    const QStringList aside = QDir(dir.path()).entryList({"prefs.json.corrupt-*"});
    EXPECT_EQ(aside.size(), 1);
    p.setString("k", "v");
    // The temporary instance reads from disk, which shows that the store can save again at the old
    // path once the corrupt file has been moved.
    EXPECT_EQ(JsonFilePreferences(path).getString("k"), "v");
}

namespace {
// A file that cannot be opened gives the same empty result as an empty file, so comparisons should
// expect some content.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failure here marks
// the test as failed but does not stop the caller.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Collects what the store writes to its log.
struct PrefsLog {
    // Static because a Qt message handler is a plain function pointer: the lambda can capture
    // nothing and needs a place to write to that outlives the call. The constructor clears it, so
    // lines from an earlier test are not counted.
    static inline QStringList lines;
    QtMessageHandler previous;
    PrefsLog() {
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &ctx, const QString &msg) {
            // Messages of other categories are dropped while this object lives, since the previous
            // handler is not called.
            if (QLatin1String(ctx.category) == QLatin1String("vt.prefs")) lines << msg;
        });
    }
    // Puts the earlier handler back even when an ASSERT ends the test early.
    ~PrefsLog() { qInstallMessageHandler(previous); }
};

// The members are initialised in order of declaration, so dir must stay before path, which is
// built from it.
struct PrefsFile : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath("prefs.json");
    // Shared with the store, so a test can switch faults on and off and read the write counter
    // while the store is open.
    std::shared_ptr<FaultyFileSystem> fs = std::make_shared<FaultyFileSystem>();
    void SetUp() override { writeBytes(path, R"({"birth_data":{"name":"A"},"app_language":"hi"})"); }
};
} // namespace

TEST_F(PrefsFile, AFailedWriteLeavesTheOldFileAndIsRetried) {
    const QByteArray before = fileBytes(path);
    JsonFilePreferences p(path, fs);
    // Switched on only after the store has opened and read the file, so just the saving fails.
    fs->failWrite = true;
    // False means not on disk; the new value is nevertheless kept in memory.
    EXPECT_FALSE(p.setString("last_account_scope", "guest"));
    EXPECT_FALSE(p.remove("app_language"));
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(p.getString("last_account_scope"), "guest"); // holds for this run
    EXPECT_FALSE(p.contains("app_language"));

    fs->failWrite = false;
    // This save writes three things: the flag, the string and the removal that failed before.
    // Entries nobody touched, such as birth_data, must survive it.
    EXPECT_TRUE(p.setBool("flag", true)); // carries the changes that failed before
    JsonFilePreferences again(path);
    EXPECT_EQ(again.getString("last_account_scope"), "guest");
    EXPECT_FALSE(again.contains("app_language"));
    EXPECT_EQ(again.getBool("flag"), true);
    EXPECT_TRUE(again.contains("birth_data"));
}

TEST_F(PrefsFile, AnUnchangedValueIsNotWritten) {
    JsonFilePreferences p(path, fs);
    EXPECT_TRUE(p.setString("app_language", "hi"));
    // Removing a key that is not there counts as success, because the file already is as wanted.
    EXPECT_TRUE(p.remove("never_there"));
    EXPECT_EQ(fs->writes, 0);
    EXPECT_TRUE(p.setString("app_language", "en"));
    EXPECT_TRUE(p.setString("app_language", "en"));
    EXPECT_EQ(fs->writes, 1);
    // 5 and the text "5" are different values.
    EXPECT_TRUE(p.setInt("n", 5));
    EXPECT_TRUE(p.setString("n", "5"));
    // One write for the language and one for each change of n: 1 + 2 = 3.
    EXPECT_EQ(fs->writes, 3);
}

TEST_F(PrefsFile, AnUnreadableFileIsNeverWrittenOver) {
    PrefsLog log;
    const QByteArray before = fileBytes(path);
    // Set before the store is built, because the file is already read on opening.
    fs->unreadable = true;
    JsonFilePreferences p(path, fs);
    EXPECT_TRUE(p.keys().isEmpty());
    EXPECT_FALSE(p.setString("app_language", "ta"));
    EXPECT_FALSE(p.setBool("flag", true));
    // No write was even tried: without knowing the content, a save would wipe out entries that may
    // still be intact.
    EXPECT_EQ(fs->writes, 0);
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(p.getString("app_language"), "ta");
    // A file that cannot be read is not known to be corrupt, so it must not be moved aside either.
    EXPECT_TRUE(QDir(dir.path()).entryList({"prefs.json.corrupt-*"}).isEmpty());
    // One line for the opening and both failed saves together, so that the log is not flooded by
    // later changes.
    ASSERT_EQ(log.lines.size(), 1) << log.lines.join('\n').toStdString();
    EXPECT_TRUE(log.lines[0].contains("unreadable"));
}

TEST(Preferences, ADirectoryInPlaceOfTheFileIsLeftAlone) {
    // Tests run as root, where file permissions do not stop reading.
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs.json");
    // The folder inside makes the directory non-empty, so a plain remove or a rename of a file
    // onto it could not succeed unnoticed.
    ASSERT_TRUE(QDir().mkpath(path + "/keep"));
    JsonFilePreferences p(path);
    EXPECT_FALSE(p.setString("k", "v"));
    EXPECT_EQ(p.getString("k"), "v");
    EXPECT_TRUE(QFileInfo(path + "/keep").isDir());
    // The exact list also shows that no lock, temporary or set-aside file was left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList({"prefs.json*"}), QStringList{"prefs.json"});
}

TEST_F(PrefsFile, GarbageThatCannotBeSetAsideIsNotWrittenOver) {
    PrefsLog log;
    writeBytes(path, "{\"truncated\": ");
    // The file is recognised as corrupt, but the move to its new name fails.
    fs->failRename = true;
    JsonFilePreferences p(path, fs);
    // The garbage is then the only copy of whatever the user had, so the store gives up saving and
    // does not replace it.
    EXPECT_FALSE(p.setString("k", "v"));
    EXPECT_EQ(fileBytes(path), "{\"truncated\": ");
    EXPECT_EQ(fs->writes, 0);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_FALSE(log.lines[0].contains("set aside as"));
    EXPECT_TRUE(log.lines[0].contains("could not be set aside"));
}

TEST_F(PrefsFile, TwoInstancesKeepEachOthersEntries) {
    // Both read the same file before either one saves, so from here on each holds an outdated
    // picture of it.
    JsonFilePreferences first(path), second(path);
    EXPECT_TRUE(first.setStringList("local_saved_charts_a", {"one"}));
    EXPECT_TRUE(second.setStringList("local_saved_charts_b", {"two"}));
    EXPECT_TRUE(first.remove("app_language"));
    // The second instance still knew app_language from its opening. Its save must write only its
    // own changes, or the entry just removed by the first would come back.
    EXPECT_TRUE(second.setString("last_account_scope", "b"));
    JsonFilePreferences third(path);
    EXPECT_EQ(third.getStringList("local_saved_charts_a"), QStringList{"one"});
    EXPECT_EQ(third.getStringList("local_saved_charts_b"), QStringList{"two"});
    EXPECT_EQ(third.getString("last_account_scope"), "b");
    EXPECT_FALSE(third.contains("app_language"));
    EXPECT_TRUE(third.contains("birth_data"));
    // A save also shows what the other instance saved meanwhile.
    EXPECT_EQ(first.getStringList("local_saved_charts_b"), QStringList{"two"});
}

TEST_F(PrefsFile, AChangeMadeWhileAnotherWriterHoldsTheLockIsSavedLater) {
    JsonFilePreferences p(path, fs);
    {
        // The same lock name that the store uses. QLockFile releases it at the end of the scope,
        // which lets the later save through.
        QLockFile other(path + ".lock");
        ASSERT_TRUE(other.tryLock(0));
        EXPECT_FALSE(p.setString("app_language", "ta")); // waits a moment, then gives up
        EXPECT_EQ(fs->writes, 0);
    }
    // Now that the lock is free, this save also carries the language change that was given up
    // above.
    EXPECT_TRUE(p.setBool("flag", true));
    JsonFilePreferences again(path);
    EXPECT_EQ(again.getString("app_language"), "ta");
    EXPECT_EQ(again.getBool("flag"), true);
}

// On a really full file system: VT_FULL_DISK_DIR names a small, empty one
// (for example a 64 KiB tmpfs). Skipped where it is not set.
TEST(Preferences, AFullDiskKeepsTheOldFile) {
    const QString root = qEnvironmentVariable("VT_FULL_DISK_DIR");
    if (root.isEmpty()) GTEST_SKIP() << "VT_FULL_DISK_DIR not set";
    const QString path = root + "/prefs.json";
    writeBytes(path, R"({"birth_data":{"name":"A"}})");
    const QByteArray before = fileBytes(path);
    {
        QFile filler(root + "/filler");
        // Unbuffered, so a full disk shows at once as a short write and is not hidden in a buffer.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Fills the disk block by block until one no longer fits. The size is then cut to whole
        // blocks less 8192 bytes: a filler of 61440 bytes, for example, shrinks to 53248.
        while (filler.write(block) == block.size()) {
        }
    }
    // Room for the lock file, not for the new preference file.
    ASSERT_TRUE(QFile::resize(root + "/filler", QFileInfo(root + "/filler").size() / 4096 * 4096 - 8192));
    JsonFilePreferences p(path);
    // The value alone takes 16384 bytes, twice the 8192 that were freed, so the new file cannot
    // fit.
    EXPECT_FALSE(p.setString("last_account_scope", QString(16384, 'g')));
    // Removing the filler, and the preference file after the check, leaves the directory empty
    // again for the next run.
    QFile::remove(root + "/filler");
    EXPECT_EQ(fileBytes(path), before);
    QFile::remove(path);
}

namespace {
// A mask of all rights for the group and for others. Permissions ANDed with it must come out empty
// if only the owner has access.
QFileDevice::Permissions others() {
    return QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
           | QFileDevice::WriteOther | QFileDevice::ExeOther;
}
// A missing key and a value that is not a list both read as an empty list here.
QStringList listOf(const Preferences &p, const QString &key) { return p.getStringList(key).value_or(QStringList()); }
// Appends `item` to the list as the store holds it now.
Preferences::Change appending(const QString &item) {
    // The item is captured by value, because the store may keep the change and run it again after
    // this function has returned. It must therefore depend only on the value it is given. With no
    // current value it starts a new list.
    return [item](const std::optional<QJsonValue> &current) {
        QJsonArray a = current ? current->toArray() : QJsonArray();
        a.append(item);
        return std::optional<QJsonValue>(a);
    };
}
} // namespace

TEST(Preferences, TheFileAndItsFolderAreTheUsersAlone) {
    QTemporaryDir dir;
    // Made by the store: private from the start.
    const QString folder = dir.filePath("app");
    JsonFilePreferences fresh(folder + "/prefs.json");
    ASSERT_TRUE(fresh.setString("birth_data", "{}"));
    EXPECT_EQ(QFileInfo(folder).permissions() & others(), QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(folder + "/prefs.json").permissions() & others(), QFileDevice::Permissions());

    // Left readable by an older version: narrowed when the store opens it.
    const QString old = dir.filePath("old");
    ASSERT_TRUE(QDir().mkpath(old));
    writeBytes(old + "/prefs.json", R"({"birth_data":"{}"})");
    // Set explicitly, so the starting rights do not depend on the umask of the process running the
    // tests.
    const auto wide = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                      | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(old, wide));
    ASSERT_TRUE(QFile::setPermissions(old + "/prefs.json", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    JsonFilePreferences opened(old + "/prefs.json");
    // Checked before anything is saved: opening alone has to narrow the rights of the folder and
    // of the file.
    EXPECT_EQ(QFileInfo(old).permissions() & others(), QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(old + "/prefs.json").permissions() & others(), QFileDevice::Permissions());
    EXPECT_EQ(opened.getString("birth_data"), "{}");
    // A rewrite keeps it private.
    ASSERT_TRUE(opened.setString("k", "v"));
    EXPECT_EQ(QFileInfo(old + "/prefs.json").permissions() & others(), QFileDevice::Permissions());
}

TEST_F(PrefsFile, AnUpdateWorksOnTheListAsTheFileHoldsItNow) {
    // Both instances open before the key exists, so an update based on memory would make each of
    // them start from an empty list.
    JsonFilePreferences first(path), second(path);
    EXPECT_TRUE(first.update("local_saved_charts_guest", appending("Bravo")));
    // `second` read the file before Bravo was there.
    EXPECT_TRUE(second.update("local_saved_charts_guest", appending("Alpha")));
    EXPECT_EQ(listOf(JsonFilePreferences(path), "local_saved_charts_guest"), (QStringList{"Bravo", "Alpha"}));
    // After its save the second instance also shows the merged list, not just its own entry.
    EXPECT_EQ(listOf(second, "local_saved_charts_guest"), (QStringList{"Bravo", "Alpha"}));

    // Giving the value back writes nothing.
    const QByteArray before = fileBytes(path);
    // Resets the counter so that only what the reader does is counted; first and second use their
    // own file system.
    fs->writes = 0;
    JsonFilePreferences reader(path, fs);
    // Returns what it was given, so the merged content equals the file and the save can succeed
    // without writing.
    EXPECT_TRUE(reader.update("local_saved_charts_guest", [](const std::optional<QJsonValue> &v) { return v; }));
    EXPECT_EQ(fs->writes, 0);
    EXPECT_EQ(fileBytes(path), before);

    // refresh() takes in what another copy saved since.
    EXPECT_TRUE(first.update("local_saved_charts_guest", appending("Charlie")));
    // The reader still shows its two entries: another instance's save is not seen until a refresh
    // or a save of its own.
    EXPECT_EQ(listOf(reader, "local_saved_charts_guest").size(), 2);
    reader.refresh();
    EXPECT_EQ(listOf(reader, "local_saved_charts_guest"), (QStringList{"Bravo", "Alpha", "Charlie"}));
}

TEST_F(PrefsFile, AFailedUpdateHoldsForThisRunSaysWhyAndIsMergedLater) {
    // The fault applies to p alone; other has a separate file system, so its update reaches the
    // disk while p cannot save.
    JsonFilePreferences p(path, fs), other(path);
    fs->failWrite = true;
    EXPECT_FALSE(p.update("list", appending("mine")));
    EXPECT_EQ(p.lastError(), "No space left on device");
    EXPECT_EQ(listOf(p, "list"), QStringList{"mine"});
    // Meanwhile another copy adds to the same list.
    EXPECT_TRUE(other.update("list", appending("theirs")));
    fs->failWrite = false;
    // An unrelated change is enough to bring out the pending update.
    EXPECT_TRUE(p.setBool("flag", true));
    // A successful save clears the reason, so lastError() describes the latest attempt and not an
    // old failure.
    EXPECT_TRUE(p.lastError().isEmpty());
    // The pending change was run again on the list in the file: "theirs" was there, "mine" is
    // appended after it. Writing the remembered result ["mine"] instead would have lost the other
    // entry.
    EXPECT_EQ(listOf(JsonFilePreferences(path), "list"), (QStringList{"theirs", "mine"}));

    // An unreadable file is never written over, and the reason says so.
    fs->unreadable = true;
    // The store had read the file on opening, yet the save still fails, because it has to read the
    // current content again before merging.
    EXPECT_FALSE(p.update("list", appending("later")));
    EXPECT_TRUE(p.lastError().startsWith("the settings file cannot be read")) << p.lastError().toStdString();
}

TEST(Preferences, ACorruptFileIsToldOnceWithWhereItWent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs.json");
    writeBytes(path, "{\"truncated\": ");
    JsonFilePreferences p(path);
    // Taking the notice hands over the new path and clears it, so the user is told once and not
    // after every later call.
    const std::optional<QString> aside = p.takeSetAsideNotice();
    ASSERT_TRUE(aside);
    EXPECT_TRUE(aside->startsWith(path + ".corrupt-"));
    EXPECT_EQ(fileBytes(*aside), "{\"truncated\": ");
    EXPECT_FALSE(p.takeSetAsideNotice()); // once
    // A file that does not exist is a normal first start, not corruption, so there is nothing to
    // report.
    EXPECT_FALSE(JsonFilePreferences(dir.filePath("other.json")).takeSetAsideNotice());
}
