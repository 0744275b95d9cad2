// The famous-people archive: its file layout, the search, loading once, and
// filing a person in the vault. The names in the fixtures are invented.
#include "services/assets.h"
#include "services/famous_people_service.h"
#include "services/preferences.h"
#include "support/source_dir.h"

#include <QCoroTask>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// The folder serves two ways: tests open data/famous_people.csv under it directly, and the load
// tests hand it to FileAssets as an asset root. Both ways end at the same five people, so a person
// added to that file changes the counts and name lists expected below.
QString fixtureRoot() { return vt::test::sourceDir() + QStringLiteral("/tests/fixtures/famous"); }

// Parses a line that is expected to be good. A failed parse is recorded with the line itself, then
// an empty person is returned, so the caller's field checks still run instead of reading an
// optional that holds nothing.
FamousPerson person(const char *line) {
    const auto p = FamousPeopleService::parseCsvLine(QString::fromUtf8(line));
    EXPECT_TRUE(p) << line;
    return p.value_or(FamousPerson{});
}

// Dates are read day first: 5/7/1905 is the fifth of July, hence 1905-07-05 in ISO form and a
// zero-padded 05/07/1905 for display. The zone is kept both as its text and as hours, 5 + 30/60 =
// 5.5.
TEST(FamousPeopleParse, OneLine) {
    FamousPerson p = person(R"(Example Person One,Female,10:15 5/7/1905 +05:30,"Pune, Maharashtra, India")");
    EXPECT_EQ(p.name, "Example Person One");
    EXPECT_EQ(p.gender, "Female");
    EXPECT_EQ(p.place, "Pune, Maharashtra, India"); // commas inside quotes stay
    EXPECT_EQ(p.isoDate, "1905-07-05");
    EXPECT_EQ(p.displayDate, "05/07/1905");
    EXPECT_EQ(p.time, "10:15");
    EXPECT_EQ(p.zoneText, "+05:30");
    EXPECT_DOUBLE_EQ(p.timezone, 5.5);
    // A hundredth of a degree is enough to tell the two sources apart; the vault test further down
    // pins the full 18.51957 and 73.85535.
    EXPECT_NEAR(p.latitude, 18.52, 0.01); // Pune from the atlas, not the keyword table's Kolkata
    EXPECT_NEAR(p.longitude, 73.86, 0.01);

    // A doubled quote inside quotes gives nothing; fields are trimmed.
    p = person(R"(  "Example ""Quoted"" Person" , Male , 06:00 1/1/1950 +01:00 , "Rome" )");
    EXPECT_EQ(p.name, "Example Quoted Person");
    EXPECT_EQ(p.gender, "Male");
    EXPECT_EQ(p.place, "Rome");
}

// Coordinates come from the atlas when it knows the place, else from a keyword in the place text,
// else from the zone alone. The last resort is latitude 30 with a longitude of 15 degrees per
// hour: -5.5 gives -82.5 and 5.75 gives 86.25. At +14 the product would be 210, which is why a
// bound is needed.
TEST(FamousPeopleParse, ZonesAndCoordinates) {
    struct Case {
        const char *moment;
        const char *place;
        double zone, lat, lon;
    };
    // The zone may be written with or without a sign, with one or two hour digits, and without
    // minutes. Keywords match in any case. In the last row the name merely contains Pune, so the
    // atlas is passed over and the keyword for India supplies 22.5726, 88.3639.
    const Case cases[] = {
        {"10:00 1/1/1950 -05:30", "Somewhere", -5.5, 30, -82.5},
        {"10:00 1/1/1950 +5", "Somewhere", 5.0, 30, 75},
        {"10:00 1/1/1950 +05:30", "No keyword at all", 5.5, 30, 82.5},
        {"10:00 1/1/1950 5:45", "A hill village", 5.75, 30, 86.25},
        // "united states" comes before "paris" in the table.
        {"10:00 1/1/1950 -06:00", "Paris, Texas, United States", -6, 38, -90},
        {"10:00 1/1/1950 +00:00", "Glasgow, Scotland", 0, 53, 0},
        {"10:00 1/1/1950 +01:00", "Paris", 1, 48.8566, 2.3522},
        {"10:00 1/1/1950 +10:00", "SYDNEY", 10, -33.8688, 151.2093},
        {"10:00 1/1/1950 -05:00", "A lake town, Canada", -5, 45.4215, -75.6972},
        {"10:00 1/1/1950 -05:00", "Toronto, Canada", -5, 43.6532, -79.3832},
        {"10:00 1/1/1950 +14:00", "Kiribati", 14, 30, 180}, // zone longitude held to 180
        // Places the atlas knows take its coordinates; its alias too.
        {"10:00 1/1/1950 +05:30", "Mumbai, Maharashtra, India", 5.5, 18.922, 72.8347},
        {"10:00 1/1/1950 +05:30", "Bombay, India", 5.5, 18.922, 72.8347},
        {"10:00 1/1/1950 +05:30", "Hyderabad", 5.5, 17.38405, 78.45636},
        // A town of that name elsewhere keeps the keyword table (or the zone).
        {"10:00 1/1/1950 +05:00", "Hyderabad, Sindh, Pakistan", 5, 30, 75},
        {"10:00 1/1/1950 +05:30", "New Pune Colony, India", 5.5, 22.5726, 88.3639},
    };
    for (const Case &c : cases) {
        // The place is put in quotes because several cases hold commas; bare, they would split
        // into extra fields and the line would no longer have four.
        const QString line = QStringLiteral("Example Person,Male,%1,\"%2\"").arg(QLatin1String(c.moment), QLatin1String(c.place));
        const auto p = FamousPeopleService::parseCsvLine(line);
        // This has to stop the test, since the checks after it read through the optional.
        ASSERT_TRUE(p) << c.moment << " " << c.place;
        EXPECT_DOUBLE_EQ(p->timezone, c.zone) << c.moment;
        EXPECT_DOUBLE_EQ(p->latitude, c.lat) << c.place;
        EXPECT_DOUBLE_EQ(p->longitude, c.lon) << c.place;
    }
}

// A line is refused as a whole when one part is unusable; no field is filled with a guess. The
// third field must split into time, date and zone, and the date into three numbers with a full
// year. On the zone, +14:00 is accepted by the test above and +15:00 is refused here, as are 75
// minutes.
TEST(FamousPeopleParse, UnusableLinesGiveNoPerson) {
    const char *lines[] = {
        "Example Person,Male,10:00 1/1/1950 +01:00",        // three fields
        "Example Person,Male,10:00 1/1/1950,Rome",          // two pieces in the third field
        "Example Person,Male,10:00 3/1879 +01:00,Rome",     // a date of two parts
        "Example Person,Male,10:00 1/2/3/1950 +01:00,Rome", // four parts
        // Read as another moment by the chart engine: left out rather than shown wrong.
        "Example Person,Male,10:00 31/2/1950 +01:00,Rome",
        "Example Person,Male,10:00 1/1/50 +01:00,Rome",
        "Example Person,Male,noon 1/1/1950 +01:00,Rome",
        "Example Person,Male,25:00 1/1/1950 +01:00,Rome",
        "Example Person,Male,10:00 1/1/1950 abc,Rome",
        "Example Person,Male,10:00 1/1/1950 +15:00,Rome",
        "Example Person,Male,10:00 1/1/1950 +05:75,Rome",
        "",
    };
    for (const char *l : lines) EXPECT_FALSE(FamousPeopleService::parseCsvLine(QString::fromUtf8(l))) << l;
}

// The order of the file is the order of the list, and nothing marks the places where a line was
// dropped.
TEST(FamousPeopleParse, WholeFile) {
    QFile f(fixtureRoot() + QStringLiteral("/data/famous_people.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<FamousPerson> people = FamousPeopleService::parseCsv(QString::fromUtf8(f.readAll()));
    QStringList names;
    for (const FamousPerson &p : people) names << p.name;
    // The first line is the header even when it reads like a person; blank and broken lines are skipped.
    EXPECT_EQ(names, (QStringList{"Example Person One", "Example Person Two", "Example Person Three",
                                  "Example Person Four", "Example Person Five"}));
    // Text with nothing in it and text with a header alone both give an empty list, so callers
    // need no special case for either.
    EXPECT_TRUE(FamousPeopleService::parseCsv(QString()).isEmpty());
    EXPECT_TRUE(FamousPeopleService::parseCsv(QStringLiteral("name,gender,birth,place")).isEmpty());
    // A lone carriage return ends a line too. Here "h" is taken as the header and A and B remain;
    // if only line feeds counted, the whole text would be one header line and the result would be
    // empty.
    EXPECT_EQ(FamousPeopleService::parseCsv(QStringLiteral("h\rA,Male,10:00 1/1/1950 +01:00,Rome\rB,Male,10:00 1/1/1951 +01:00,Rome")).size(), 2);
}

// The bytes are compared whole, so a person added to the shipped file, a renamed column or a
// changed line ending fails here. The load test relies on this too: it uses the shipped folder as
// a source that would yield nobody.
TEST(FamousPeopleParse, TheShippedArchiveHoldsOnlyItsHeader) {
    FileAssets shipped(vt::test::sourceDir() + QStringLiteral("/assets"));
    const auto bytes = shipped.read(FamousPeopleService::assetPath());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "name,gender,birth_time_date_zone,birth_place\n");
}

// Gender and text must both match, and the result keeps the order of the input. The text is
// trimmed, compared without regard to case, and looked for in the name, the place and both forms
// of the date.
TEST(FamousPeopleSearch, GenderTextAndLimit) {
    QFile f(fixtureRoot() + QStringLiteral("/data/famous_people.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<FamousPerson> people = FamousPeopleService::parseCsv(QString::fromUtf8(f.readAll()));
    struct Case {
        const char *gender, *query;
        QStringList names;
    };
    // Both filters are seen at work in "person f" with Male: the text fits Person Four and Person
    // Five, but Four is in the Female list, so Five alone is left. A slash in the query can match
    // only the display date, a hyphenated one the ISO date.
    const Case cases[] = {
        {"All", "", {"Example Person One", "Example Person Two", "Example Person Three", "Example Person Four",
                     "Example Person Five"}},
        {"Female", "", {"Example Person One", "Example Person Three", "Example Person Four"}},
        {"all", "", {}}, // only "All" as written turns the filter off
        {"All", "1947", {"Example Person Two", "Example Person Three"}}, // ISO and display dates
        {"All", "  TEXAS ", {"Example Person Two"}},
        {"All", "05/07", {"Example Person One"}},
        {"Male", "person f", {"Example Person Five"}},
        {"All", "nobody", {}},
    };
    for (const Case &c : cases) {
        QStringList names;
        for (const FamousPerson &p : FamousPeopleService::search(people, QString::fromLatin1(c.gender), QString::fromLatin1(c.query)))
            names << p.name;
        EXPECT_EQ(names, c.names) << c.gender << " / " << c.query;
    }
    // With no filter all 150 would match. The cut keeps the first hundred, P0 to P99, rather than
    // the last or a sample.
    QList<FamousPerson> many;
    for (int i = 0; i < 150; ++i) many << FamousPerson{.name = QStringLiteral("P%1").arg(i), .gender = "Male"};
    const QList<FamousPerson> first = FamousPeopleService::search(many, QStringLiteral("All"), QString());
    ASSERT_EQ(first.size(), 100);
    EXPECT_EQ(first.last().name, "P99");
}

// The list is held for the whole process, so it is dropped before the test, to clear what another
// test loaded, and again after it, to leave nothing behind.
TEST(FamousPeopleLoad, ReadsOnceAndSharesTheList) {
    FamousPeopleService::forget();
    auto assets = std::make_shared<FileAssets>(fixtureRoot());
    // Both tasks are created before either is waited for, which lets the second call overlap the
    // first. They are moved into waitFor because a task cannot be copied.
    auto a = FamousPeopleService::getOrLoadFamousPeople(assets);
    auto b = FamousPeopleService::getOrLoadFamousPeople(assets); // arrives while the first reads
    EXPECT_EQ(QCoro::waitFor(std::move(a)).size(), 5);
    EXPECT_EQ(QCoro::waitFor(std::move(b)).size(), 5);
    // Held for the run: another source is not read again.
    auto empty = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/assets"));
    // The shipped archive has no people in it, so a fresh read would give 0. Getting 5 shows that
    // the assets argument is ignored once a list is held.
    EXPECT_EQ(QCoro::waitFor(FamousPeopleService::getOrLoadFamousPeople(empty)).size(), 5);
    FamousPeopleService::forget();
}

// The order of steps matters: the first call must find nothing in either place, and only then is
// the file put under the working directory. Without the move into an empty temporary folder, the
// first call could pick up a file lying below wherever the tests were started.
TEST(FamousPeopleLoad, EmptyListIsReadAgainAndFallsBackToTheWorkingDirectory) {
    FamousPeopleService::forget();
    auto missing = std::make_shared<FileAssets>(QStringLiteral("/nonexistent-assets"));
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(QCoro::waitFor(FamousPeopleService::getOrLoadFamousPeople(missing)).isEmpty());
    // QFile::copy does not create folders, so the path has to exist before the copy.
    QDir(dir.path()).mkpath(QStringLiteral("assets/data"));
    QFile::copy(fixtureRoot() + QStringLiteral("/data/famous_people.csv"),
                dir.filePath(FamousPeopleService::workingDirPath()));
    // The empty answer was not kept: the next call reads the file under the working directory.
    EXPECT_EQ(QCoro::waitFor(FamousPeopleService::getOrLoadFamousPeople(missing)).size(), 5);
    // The working directory belongs to the process, so later tests would inherit it. It is put
    // back while the temporary folder still exists, before that folder is deleted at the end of
    // the scope.
    QDir::setCurrent(before);
    FamousPeopleService::forget();
}

// A save removes the entry with the same title and puts the new record first. Starting from three
// entries, the first save replaces local_1 by famous_1000 and the second replaces that by
// famous_2000, so the count stays at three. Other entries keep their order, even the one that is
// not an object.
TEST(FamousPeopleVault, OneRecordPerTitleAtTheHead) {
    MemoryPreferences prefs;
    const QString key = QStringLiteral("local_saved_charts_guest");
    prefs.setString(key, QStringLiteral(R"([{"id":"local_1","title":"Example Person One","form_data":{}},)"
                                        R"({"id":"local_2","title":"Kept","form_data":{}},"not a record"])"));
    const FamousPerson p = person(R"(Example Person One,Female,10:15 5/7/1905 +05:30,"Pune, India")");
    // The moment is passed in rather than read from the clock, which lets created_at be compared
    // exactly, down to its milliseconds.
    const QDateTime at(QDate(2026, 3, 14), QTime(9, 30));
    ASSERT_TRUE(FamousPeopleService::saveToVault(prefs, key, FamousPeopleService::vaultRecord(p, 1000, 1001, at)));
    ASSERT_TRUE(FamousPeopleService::saveToVault(prefs, key, FamousPeopleService::vaultRecord(p, 2000, 2001, at)));
    const QJsonArray v = QJsonDocument::fromJson(prefs.getString(key)->toUtf8()).array();
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[0].toObject(),
              (QJsonObject{{"id", "famous_2000"},
                           {"chart_id", "famous_2001"},
                           {"title", "Example Person One"},
                           {"form_data", QJsonObject{{"name", "Example Person One"}, {"dob", "1905-07-05"},
                                                     {"tob", "10:15"}, {"place", "Pune, India"},
                                                     {"lat", 18.51957}, {"lon", 73.85535},
                                                     {"timezone", 5.5}, {"timezone_name", "+05:30"}}},
                           {"created_at", "2026-03-14T09:30:00.000"},
                           {"tag", "Famous Personality"}}));
    EXPECT_EQ(v[1].toObject().value("id"), "local_2");
    EXPECT_EQ(v[2], "not a record");
    // Comparing JSON objects ignores the order of keys, and QJsonObject itself sorts them, which
    // would put chart_id first. Only the raw text can show that id is written ahead of it.
    EXPECT_TRUE(prefs.getString(key)->startsWith(R"([{"id":"famous_2000","chart_id")"));

    // An unreadable vault is replaced by a list of the new record.
    prefs.setString(key, QStringLiteral("{broken"));
    ASSERT_TRUE(FamousPeopleService::saveToVault(prefs, key, FamousPeopleService::vaultRecord(p, 3000, 3000, at)));
    EXPECT_EQ(QJsonDocument::fromJson(prefs.getString(key)->toUtf8()).array().size(), 1);
}

// The day-first date becomes ISO, the seconds of the time survive, and the zone goes over twice:
// as -5.5 hours and as the text it was written in.
TEST(FamousPeopleInput, TheChartEngineGetsTheRecordAsWritten) {
    const FamousPerson p = person("Example Person Two,Female,23:05:30 12/11/1947 -05:30,Somewhere");
    const KundliInput in = FamousPeopleService::inputFor(p);
    EXPECT_EQ(in.dob, "1947-11-12");
    EXPECT_EQ(in.tob, "23:05:30");
    EXPECT_DOUBLE_EQ(in.timezone, -5.5);
    EXPECT_EQ(in.timezoneName, "-05:30");
    EXPECT_EQ(in.gender, "Male");
    EXPECT_EQ(in.ayanamsa, "1");
}

} // namespace
