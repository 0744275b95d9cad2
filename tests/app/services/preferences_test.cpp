#include "services/preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vt;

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
        f.write("{\"truncated\": ");
    }
    JsonFilePreferences p(path);
    EXPECT_TRUE(p.keys().isEmpty());
    const QStringList aside = QDir(dir.path()).entryList({"prefs.json.corrupt-*"});
    EXPECT_EQ(aside.size(), 1);
    p.setString("k", "v");
    EXPECT_EQ(JsonFilePreferences(path).getString("k"), "v");
}
