// The mantra list fetched through ApiService from the fake server, and the
// favourites kept in the preference store.
#include "services/mantra_service.h"
#include "services/preferences.h"
#include "support/api_fixtures.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

TEST(MantraService, ServerListAndItsFailures)
{
    ApiHarness h;
    MantraService service(*h.api, h.prefs, h.server.base());
    h.server.on("GET", route::kMantras,
                reply::ok({{"data", QJsonObject{{"mantras", QJsonArray{QJsonObject{{"id", 12},
                                                                                  {"title", "Shanti Path"},
                                                                                  {"file_path", "/uploads/shanti path.mp3"}}}}}}}));
    const QList<MantraPtr> list = QCoro::waitFor(service.fetchMantras());
    ASSERT_EQ(list.size(), 15);
    EXPECT_EQ(list.last()->id, "backend_12");
    EXPECT_EQ(service.audioAddress(*list.last()), h.server.base() + "/uploads/shanti%20path.mp3");
    ASSERT_FALSE(h.server.requests().isEmpty());
    EXPECT_EQ(h.server.requests().last().method, "GET");

    h.server.on("GET", route::kMantras, reply::fail("Maintenance"));
    EXPECT_EQ(QCoro::waitFor(service.fetchMantras()).size(), 14);
    h.server.on("GET", route::kMantras, FakeReply::json(QJsonArray{1, 2}));
    EXPECT_EQ(QCoro::waitFor(service.fetchMantras()).size(), 14);
}

TEST(MantraService, FavoritesStoredInOrder)
{
    ApiHarness h;
    MantraService service(*h.api, h.prefs, h.server.base());
    EXPECT_TRUE(service.favorites().isEmpty());
    QStringList favs = service.toggleFavorite(service.favorites(), "planet_shani");
    favs = service.toggleFavorite(favs, "venkateswara_1");
    EXPECT_EQ(h.prefs.getStringList(MantraService::kFavoritesKey), (QStringList{"planet_shani", "venkateswara_1"}));
    service.toggleFavorite(service.favorites(), "planet_shani");
    EXPECT_EQ(service.favorites(), QStringList{"venkateswara_1"});
    // An id whose mantra is gone stays stored.
    service.toggleFavorite(service.favorites(), "backend_99");
    EXPECT_EQ(service.favorites(), (QStringList{"venkateswara_1", "backend_99"}));
}

// Two running copies on one settings file: each mark set in one copy stays
// when the other marks another mantra from the list it read before.
TEST(MantraService, FavouritesOfTwoCopiesOnOneFileBothStay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("prefs.json"));
    ApiHarness h;
    JsonFilePreferences first(file), second(file);
    MantraService a(*h.api, first, h.server.base()), b(*h.api, second, h.server.base());
    const QStringList seenByB = b.favorites(); // read before the first copy saves
    a.toggleFavorite(a.favorites(), "planet_shani");
    const QStringList shownByB = b.toggleFavorite(seenByB, "venkateswara_1");
    JsonFilePreferences reread(file);
    EXPECT_EQ(reread.getStringList(MantraService::kFavoritesKey), (QStringList{"planet_shani", "venkateswara_1"}));
    EXPECT_TRUE(shownByB.contains(QStringLiteral("planet_shani")));
    // Unmarking in one copy leaves the other's mark.
    a.toggleFavorite(QStringList{"planet_shani"}, "planet_shani");
    EXPECT_EQ(JsonFilePreferences(file).getStringList(MantraService::kFavoritesKey), QStringList{"venkateswara_1"});
}
