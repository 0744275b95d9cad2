// The built-in atlas and the offline place search over it and a cache.
#include "support/city_fixtures.h"
#include "utils/city_atlas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::namesOf;

namespace {

// Wraps each place with its search index and keeps the given order, which the cache tests below
// depend on.
QList<IndexedCity> cacheOf(std::initializer_list<CityData> places) {
    QList<IndexedCity> out;
    for (const CityData &c : places) out.append(IndexedCity(c));
    return out;
}

// Zone fields and aliases keep their defaults, so a test that needs them sets them afterwards. The
// text is read as UTF-8 because some names carry diacritics.
CityData place(const char *city, const char *state, const char *country, double lat, double lon) {
    CityData c;
    c.city = QString::fromUtf8(city);
    c.state = QString::fromUtf8(state);
    c.country = QString::fromUtf8(country);
    c.latitude = lat;
    c.longitude = lon;
    return c;
}

TEST(CityAtlas, RowsKeepTheirShape) {
    const QList<IndexedCity> &rows = cityatlas::rows();
    // The counts in this test are exact, so adding or removing an atlas row means updating them.
    // The assertion also guards first() and last(), which need a list that is not empty.
    ASSERT_EQ(rows.size(), 308);
    EXPECT_EQ(rows.first().city.displayName(), "Howrah, West Bengal, India");
    EXPECT_EQ(rows.last().city.city, "Auckland");
    int india = 0, withAliases = 0;
    QSet<QString> names, keys;
    for (const IndexedCity &r : rows) {
        const CityData &c = r.city;
        // Both countries share one offset, and the label must be spelled alike in each of their
        // rows.
        if (c.country == "India" || c.country == "Sri Lanka") {
            EXPECT_EQ(c.timezone, 5.5) << c.city.toStdString();
            EXPECT_EQ(c.timezoneName, "UTC+05:30 (IST)") << c.city.toStdString();
        }
        // The comparison adds 1 for a match and 0 otherwise.
        india += c.country == "India";
        withAliases += !c.aliases.isEmpty();
        EXPECT_LE(c.aliases.size(), 3);
        // Aliases are stored in lower case.
        for (const QString &a : c.aliases) EXPECT_EQ(a, a.toLower()) << c.city.toStdString();
        // A latitude of exactly 0 fails too, so a row without a position is noticed. A place right
        // on the equator would need this condition changed.
        EXPECT_TRUE(std::abs(c.latitude) <= 90 && std::abs(c.longitude) <= 180 && c.latitude != 0)
            << c.city.toStdString();
        names.insert(c.city);
        keys.insert(r.key);
    }
    EXPECT_EQ(india, 273);
    EXPECT_EQ(withAliases, 139);
    // The set is as large as the list only when no name repeats. Two towns of the same name in
    // different states would break this check even if their keys differ.
    EXPECT_EQ(names.size(), 308);
    EXPECT_EQ(keys.size(), 308);
}

// Published positions of well-known places; the atlas must agree to 0.05°.
TEST(CityAtlas, WellKnownPlacesLieWhereTheyAre) {
    struct Case {
        const char *city;
        double lat, lon;
    };
    const Case cases[] = {
        {"Chennai", 13.0827, 80.2707},   {"Bengaluru", 12.9716, 77.5946},  {"Hyderabad", 17.3850, 78.4867},
        {"Pune", 18.5204, 73.8567},      {"Ahmedabad", 23.0225, 72.5714},  {"Jaipur", 26.9124, 75.7873},
        {"Lucknow", 26.8467, 80.9462},   {"Varanasi", 25.3176, 82.9739},   {"Patna", 25.5941, 85.1376},
        {"Bhopal", 23.2599, 77.4126},    {"Nagpur", 21.1458, 79.0882},     {"Thiruvananthapuram", 8.5241, 76.9366},
        {"Guwahati", 26.1445, 91.7362},  {"Bhubaneswar", 20.2961, 85.8245}, {"Chandigarh", 30.7333, 76.7794},
        {"Amritsar", 31.6340, 74.8723},  {"Dehradun", 30.3165, 78.0322},   {"Srinagar", 34.0837, 74.7973},
        {"Panaji", 15.4909, 73.8278},    {"Madurai", 9.9252, 78.1198},
        // GeoNames has villages of these names in the same state, away from the towns.
        {"Serampore", 22.7500, 88.3400}, {"Mayapur", 23.4240, 88.3880},
    };
    // The empty cache leaves the atlas as the one source of answers. A tolerance of 0.05° is about
    // 5.5 km north to south, enough to tell a town from a distant village of the same name.
    for (const Case &c : cases) {
        const auto hit = cityatlas::findBestMatch(QString::fromLatin1(c.city), {});
        // Stops before the optional is read, since the lines below dereference it.
        ASSERT_TRUE(hit) << c.city;
        EXPECT_EQ(hit->city, QString::fromLatin1(c.city));
        EXPECT_NEAR(hit->latitude, c.lat, 0.05) << c.city;
        EXPECT_NEAR(hit->longitude, c.lon, 0.05) << c.city;
    }
}

TEST(CitySearch, BucketsInAtlasOrder) {
    struct Case {
        const char *query;
        int limit;
        QStringList names;
    };
    // For "ko" the names that start with it come first, then Cooch Behar and Coimbatore, whose
    // names do not contain it, then names that hold it further in, such as Akola. State and
    // country matches follow name matches: "bengal" gives Bengaluru before the rows of West
    // Bengal. Within a group the atlas order holds. A query of one letter finds nothing.
    const Case cases[] = {
        {"k", 12, {}},
        {"", 12, {}},
        {"calcutta", 12, {"Kolkata"}},
        {"  KOLKATA ", 1, {"Kolkata"}},
        {"ind", 12, {"Indore", "Howrah", "Kolkata", "Siliguri", "Asansol", "Durgapur", "Bardhaman", "Malda",
                     "Kharagpur", "Midnapore", "Haldia", "Baharampur"}},
        {"bengal", 12, {"Bengaluru", "Howrah", "Kolkata", "Siliguri", "Asansol", "Durgapur", "Bardhaman", "Malda",
                        "Kharagpur", "Midnapore", "Haldia", "Baharampur"}},
        {"delhi", 12, {"New Delhi", "Central Delhi", "South Delhi", "North Delhi"}},
        {"new", 12, {"New Delhi", "New York", "Sydney", "Auckland"}},
        {"ko", 12, {"Kolkata", "Kolhapur", "Kota", "Kochi", "Kozhikode", "Kollam", "Kottayam", "Konark", "Kohima",
                    "Cooch Behar", "Coimbatore", "Akola"}},
        {"ko", 16, {"Kolkata", "Kolhapur", "Kota", "Kochi", "Kozhikode", "Kollam", "Kottayam", "Konark", "Kohima",
                    "Cooch Behar", "Coimbatore", "Akola", "Kumbakonam", "Chitrakoot", "Rajkot", "Bangkok"}},
        {"ko", 40, {"Kolkata", "Kolhapur", "Kota", "Kochi", "Kozhikode", "Kollam", "Kottayam", "Konark", "Kohima",
                    "Cooch Behar", "Coimbatore", "Akola", "Kumbakonam", "Chitrakoot", "Rajkot", "Bangkok"}},
        {"silicon valley", 12, {"San Francisco", "San Jose"}},
        {"bombay", 12, {"Mumbai"}},
        {"madras", 12, {"Chennai"}},
        {"bangalore", 12, {"Bengaluru"}},
        {"poona", 12, {"Pune"}},
        {"haora", 12, {"Howrah"}},
        {"kamakhya", 12, {"Guwahati"}},
        {"trimbak", 12, {"Nashik"}},
        {"golden temple", 12, {"Amritsar"}},
        {"hubli", 12, {"Hubballi"}},
        {"dharwad", 12, {"Hubballi"}},
        {"nyc", 12, {"New York"}},
        {"bay area", 12, {"San Francisco"}},
        {"uae", 12, {"Dubai"}},
        // An exact name comes before the row whose alias it is.
        {"katra", 12, {"Katra", "Jammu"}},
        {"ko", 0, {}},
    };
    // The limit cuts the ranked list and does not change its order. "ko" has 16 matches, so limit
    // 12 drops the last four, 40 returns the same list as 16, and 0 returns nothing.
    for (const Case &c : cases)
        EXPECT_EQ(namesOf(cityatlas::search(QString::fromUtf8(c.query), {}, c.limit)), c.names)
            << '"' << c.query << "\" limit " << c.limit;
}

TEST(CitySearch, StateMatchesAnywhereCountryOnlyAtItsStart) {
    // "kingdom" is inside "United Kingdom" but a country matches at its start only.
    EXPECT_TRUE(cityatlas::search(QStringLiteral("kingdom"), {}, 12).isEmpty());
    // The query may end in the middle of a word as long as the country begins with it.
    EXPECT_EQ(namesOf(cityatlas::search(QStringLiteral("united k"), {}, 12)), QStringList{"London"});
    // "south wales" sits inside the state New South Wales, not at its start, and still matches.
    const QStringList wales = namesOf(cityatlas::search(QStringLiteral("south wales"), {}, 12));
    EXPECT_EQ(wales, QStringList{"Sydney"});
}

TEST(CitySearch, CacheComesFirstAndHidesTheSameRow) {
    // Name, state and country equal those of an atlas row, but the position is slightly different,
    // so the test can tell which of the two came back.
    CityData mine = place("Kolkata", "West Bengal", "India", 22.6, 88.4);
    mine.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    // The longer name is put first in the cache on purpose: the exact match must still rank above
    // it, so rank counts before cache order.
    const auto cache = cacheOf({place("Kolkatanagar", "Somewhere", "India", 1, 1), mine});
    const QList<CityData> hits = cityatlas::search(QStringLiteral("kolkata"), cache, 12);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    ASSERT_EQ(namesOf(hits), (QStringList{"Kolkata", "Kolkatanagar"}));
    EXPECT_EQ(hits.first().latitude, 22.6); // the cached one, the atlas row left out
    // Same name in another state is another place.
    const auto other = cacheOf({place("Kolkata", "Elsewhere", "India", 5, 5)});
    EXPECT_EQ(namesOf(cityatlas::search(QStringLiteral("kolkata"), other, 12)), (QStringList{"Kolkata", "Kolkata"}));
    // The atlas row comes second, which shows that on equal rank the cached place goes first.
    EXPECT_EQ(cityatlas::search(QStringLiteral("kolkata"), other, 12)[1].state, "West Bengal");
}

TEST(CitySearch, BestMatch) {
    // A query of spaces is empty once trimmed and has no match.
    EXPECT_FALSE(cityatlas::findBestMatch(QStringLiteral("   "), {}));
    EXPECT_EQ(cityatlas::findBestMatch(QStringLiteral("calcutta"), {})->city, "Kolkata");
    // No place is named just Delhi in the search results above, so the answer is the first of
    // those hits.
    EXPECT_EQ(cityatlas::findBestMatch(QStringLiteral("delhi"), {})->city, "New Delhi");
    EXPECT_FALSE(cityatlas::findBestMatch(QStringLiteral("k"), {}));
    EXPECT_FALSE(cityatlas::findBestMatch(QStringLiteral("zzqx"), {}));
    // One letter never searches, but a name or alias of exactly that text still matches.
    CityData k = place("Q", "", "Somewhere", 3, 4);
    CityData aliased = place("Xyz", "", "Somewhere", 5, 6);
    // The same single letter found nothing in the atlas above. Here it equals a whole alias, and
    // that comparison works for any length.
    aliased.aliases = {QStringLiteral("k")};
    EXPECT_EQ(cityatlas::findBestMatch(QStringLiteral(" Q "), cacheOf({k}))->city, "Q");
    EXPECT_EQ(cityatlas::findBestMatch(QStringLiteral("K"), cacheOf({aliased}))->city, "Xyz");
}

// People type places with their marks, or the atlas and the cache hold them
// so: search folds diacritics and case on both sides.
TEST(CitySearch, DiacriticsAndCaseFold) {
    struct Case { const char *typed, *found; };
    // Macrons, dots and the umlaut are dropped along with case, so ZÜRICH and Zurich fold to the
    // same text.
    const Case atlas[] = {
        {"Zürich", "Zurich"}, {"Vārāṇasī", "Varanasi"}, {"Bengalūru", "Bengaluru"}, {"Kōlkata", "Kolkata"},
        {"ZÜRICH", "Zurich"}, {"vārāṇasī", "Varanasi"},
    };
    for (const Case &c : atlas) {
        // No limit is passed here, so the default applies.
        const QList<CityData> hits = cityatlas::search(QString::fromUtf8(c.typed), {});
        ASSERT_FALSE(hits.isEmpty()) << c.typed;
        EXPECT_EQ(hits.first().city, QString::fromUtf8(c.found)) << c.typed;
    }
    // A place found online keeps its marks and is found with or without them.
    const auto cache = cacheOf({place("Montréal", "Québec", "Canada", 45.5017, -73.5673)});
    // "Montre" shows that a beginning without marks also finds the accented name. value_or turns a
    // miss into an empty city, so the comparison fails with a message instead of reading an empty
    // optional.
    for (const char *typed : {"Montréal", "montreal", "MONTRÉAL", "Montre"})
        EXPECT_EQ(cityatlas::findBestMatch(QString::fromUtf8(typed), cache).value_or(CityData{}).city,
                  QString::fromUtf8("Montréal"))
            << typed;
    EXPECT_EQ(foldForSearch(QString::fromUtf8("Québec")), QStringLiteral("quebec"));
}

TEST(CityData, MapRoundTripAndLenientReading) {
    const CityData kathmandu = cityatlas::findBestMatch(QStringLiteral("Kathmandu"), {}).value();
    // The map is what gets stored, so writing and reading back must give an equal place.
    const QJsonObject map = kathmandu.toMap();
    EXPECT_EQ(map.value("display_name").toString(), "Kathmandu, Bagmati, Nepal");
    EXPECT_EQ(map.value("timezone").toDouble(), 5.75);
    EXPECT_EQ(CityData::fromMap(map), kathmandu);
    // Compares the number of keys, so a field added to toMap but not to mapKeys, or the reverse,
    // is noticed.
    EXPECT_EQ(QStringList(map.keys()).size(), CityData::mapKeys().size());

    struct Case {
        const char *json;
        CityData expected;
    };
    // What an empty map must read as: country India and, with both coordinates at 0, the zone
    // Etc/GMT set below.
    CityData defaults;
    defaults.country = QStringLiteral("India");
    // The JSON for this one holds latitude and offset as text, "28.2" and "5.75", and must read
    // the same as numbers would.
    CityData textual = place("Pokhara", "", "Nepal", 28.2, 83.98);
    textual.timezone = 5.75;
    textual.timezoneName = QStringLiteral("UTC+05:45 (NPT)");
    // Here the city comes from the key "name". Values that are not numbers, "north", null and "x",
    // fall back to the defaults, and the alias 1 becomes the text "1".
    CityData named = defaults;
    named.city = QStringLiteral("Old Name");
    named.country = QStringLiteral("India");
    named.aliases = {QStringLiteral("1"), QStringLiteral("x")};
    // A map without a zone takes the zone of its coordinates; one with a zone keeps it.
    defaults.zoneId = named.zoneId = QStringLiteral("Etc/GMT");
    textual.zoneId = QStringLiteral("Asia/Kathmandu");
    // The stored zone disagrees with the coordinates on purpose, so the test shows that the stored
    // one wins.
    CityData zoned = textual;
    zoned.zoneId = QStringLiteral("Asia/Kolkata");
    // The j delimiter is needed where the JSON contains (NPT)", because a closing parenthesis
    // followed by a quote would end a plain raw string early.
    const Case cases[] = {
        {R"({})", defaults},
        {R"j({"city":"Pokhara","country":"Nepal","lat":"28.2","lon":83.98,"timezone":"5.75",
             "timezone_name":"UTC+05:45 (NPT)"})j",
         textual},
        {R"({"name":"Old Name","lat":"north","lon":null,"timezone":"x","aliases":[1,"x"]})", named},
        {R"j({"city":"Pokhara","country":"Nepal","lat":28.2,"lon":83.98,"timezone":5.75,
             "timezone_name":"UTC+05:45 (NPT)","zone_id":"Asia/Kolkata"})j",
         zoned},
    };
    for (const Case &c : cases) {
        CityData got = CityData::fromMap(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(got, c.expected) << c.json;
    }
    CityData noCountry = CityData::fromMap(QJsonDocument::fromJson(R"({"city":"A"})").object());
    EXPECT_EQ(noCountry.country, "India");
    EXPECT_EQ(noCountry.timezone, 5.5);
    // The empty state is left out of the display name along with its comma.
    EXPECT_EQ(noCountry.displayName(), "A, India");
}

} // namespace
