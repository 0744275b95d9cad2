/*
 * Checks how the mantra list is put together: fixed built-in entries come first, server mantras
 * are appended behind them, stored paths become full audio addresses, and favorite ids are
 * toggled. The calls are static and get their input as arguments, so the tests need no network and
 * share no state beyond the constant list of expected ids.
 */
#include "services/mantra_library.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace vt;

namespace {

QStringList _ids(const QList<MantraPtr> &list)
{
    QStringList out;
    for (const MantraPtr &m : list)
        out << m->id;
    return out;
}

// The order counts, because lists are compared whole and tests index into them: 9 is planet_shani,
// 12 is ganesha_1, and server mantras start at 14.
const QStringList kBuiltInIds = {"venkateswara_1", "hanuman_1",    "shiva_mrityunjaya", "surya_1",     "planet_chandra",
                                 "planet_mangal",  "planet_budh",  "planet_guru",       "planet_shukra", "planet_shani",
                                 "planet_rahu",    "planet_ketu",  "ganesha_1",         "lakshmi_1"};

} // namespace

TEST(MantraLibrary, BuiltInMantras)
{
    // Bound by reference, since a copy would have its own address and the address comparison below
    // would fail.
    const QList<MantraPtr> &list = MantraLibrary::curatedMantras();
    EXPECT_EQ(_ids(list), kBuiltInIds);
    EXPECT_EQ(&list, &MantraLibrary::curatedMantras()); // built once
    for (const MantraPtr &m : list) {
        EXPECT_EQ(m->repetitions, "108 times") << m->id.toStdString();
        EXPECT_EQ(m->benefits.size(), 4) << m->id.toStdString();
        for (const QString *text : {&m->sanskrit, &m->transliteration, &m->meaning, &m->whenToChant, &m->description})
            EXPECT_FALSE(text->isEmpty()) << m->id.toStdString();
        EXPECT_TRUE(m->sanskrit.startsWith(QStringLiteral("ॐ"))) << m->id.toStdString();
        EXPECT_TRUE(m->avatar.startsWith("assets/images/"));
    }
    EXPECT_EQ(list[0]->category, (QStringList{"Popular", "Deity", "Daily", "Purpose"}));
    EXPECT_FALSE(list[0]->planet.has_value());
    EXPECT_EQ(list[9]->planet, QStringLiteral("Saturn"));
    EXPECT_EQ(list[12]->title, "Om Gan Ganapataye Namah");
    EXPECT_EQ(list[12]->transliteration, "Om Gam Ganapataye Namah");
    EXPECT_EQ(list[4]->sanskrit, QStringLiteral("ॐ श्रां श्रीं श्रौं सः चन्द्राय नमः"));
    EXPECT_TRUE(list[1]->audioUrl.isEmpty());
}

TEST(MantraLibrary, ServerListMergedBehind)
{
    // Unless success is the JSON value true and mantras is an array, nothing is added. In the last
    // case the number 7 and the text "7" both become backend_7 and give one entry, while the
    // prefix keeps the server's venkateswara_1 apart from the built-in one.
    const struct {
        const char *what, *reply;
        QStringList added;
    } cases[] = {
        {"success false", R"({"success":false,"message":"Network error"})", {}},
        {"success as text", R"({"success":"true","data":{"mantras":[{"id":1}]}})", {}},
        {"no data", R"({"success":true})", {}},
        {"data without mantras", R"({"success":true,"data":{}})", {}},
        {"mantras not a list", R"({"success":true,"data":{"mantras":{"id":1}}})", {}},
        {"duplicates and a built-in id",
         R"({"success":true,"data":{"mantras":[{"id":7,"title":"A"},{"id":"7","title":"B"},{"id":"venkateswara_1"}]}})",
         {"backend_7", "backend_venkateswara_1"}},
    };
    for (const auto &c : cases) {
        const QList<MantraPtr> list = MantraLibrary::mergeServerReply(QJsonDocument::fromJson(c.reply).object());
        EXPECT_EQ(_ids(list), kBuiltInIds + c.added) << c.what;
    }
    const QList<MantraPtr> dup = MantraLibrary::mergeServerReply(QJsonDocument::fromJson(
        R"({"success":true,"data":{"mantras":[{"id":7,"title":"First"},{"id":"7","title":"Second"}]}})").object());
    EXPECT_EQ(dup.last()->title, "First");
    EXPECT_EQ(dup[0]->title, "Om Namo Venkatesaya"); // the built-in one is not replaced

    const QList<MantraPtr> bare = MantraLibrary::mergeServerReply(QJsonDocument::fromJson(
        R"({"success":true,"data":{"mantras":[{"id":3,"description":""},{"id":4,"title":"Gayatri","description":"Light","file_path":"/a b.mp3"}]}})").object());
    // 14 built-in and 2 from the server; this must stop the test on failure, because indexes 14
    // and 15 are read next.
    ASSERT_EQ(bare.size(), 16);
    const Mantra &a = *bare[14];
    EXPECT_EQ(a.title, "Vedic Mantra");
    // The fallback title is not copied into the transliteration, nor the fallback description into
    // the meaning; the second mantra shows that given ones are.
    EXPECT_TRUE(a.transliteration.isEmpty());
    EXPECT_EQ(a.description, "Sacred devotional chant chanted 108 times for spiritual peace.");
    EXPECT_TRUE(a.meaning.isEmpty());
    EXPECT_TRUE(a.audioUrl.isEmpty());
    EXPECT_FALSE(a.planet.has_value());
    EXPECT_FALSE(a.category.contains("Popular"));
    const Mantra &b = *bare[15];
    EXPECT_EQ(b.transliteration, "Gayatri");
    EXPECT_EQ(b.meaning, "Light");
    // The path stays as the server sent it, space included; escaping is left to audioAddress.
    EXPECT_EQ(b.audioUrl, "/a b.mp3");
}

TEST(MantraLibrary, AudioAddresses)
{
    const QString base = QStringLiteral("https://host.example");
    // A relative path is joined to the base with one slash, an absolute address keeps its own host
    // and query, and an empty path stays empty. The percent sign in 100%.mp3 starts no valid
    // escape, so it becomes %25.
    const struct {
        const char *path, *address;
    } cases[] = {
        {"/uploads/media/a b.mp3", "https://host.example/uploads/media/a%20b.mp3"},
        {"uploads/media/a b.mp3", "https://host.example/uploads/media/a%20b.mp3"},
        {"http://cdn.example/x y.mp3?k=1&v=2", "http://cdn.example/x%20y.mp3?k=1&v=2"},
        // A path that is already escaped is not escaped again.
        {"uploads/a%20b.mp3", "https://host.example/uploads/a%20b.mp3"},
        {"uploads/100%.mp3", "https://host.example/uploads/100%25.mp3"},
        {"uploads/ॐ.mp3", "https://host.example/uploads/%E0%A5%90.mp3"},
        {"uploads/a[1]\"x\".mp3", "https://host.example/uploads/a%5B1%5D%22x%22.mp3"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MantraLibrary::audioAddress(QString::fromUtf8(c.path), base), QString::fromUtf8(c.address)) << c.path;
    EXPECT_EQ(MantraLibrary::audioAddress("/a.mp3", base + "/"), "https://host.example/a.mp3");
}

TEST(MantraLibrary, FavoritesInTheirOrder)
{
    // A new favorite goes to the end, so planet_shani stays ahead of venkateswara_1 although the
    // built-in list has them the other way round.
    QStringList favs = MantraLibrary::toggledFavorite({}, "planet_shani");
    favs = MantraLibrary::toggledFavorite(favs, "venkateswara_1");
    EXPECT_EQ(favs, (QStringList{"planet_shani", "venkateswara_1"}));
    EXPECT_EQ(MantraLibrary::toggledFavorite(favs, "planet_shani"), QStringList{"venkateswara_1"});
}
