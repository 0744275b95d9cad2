// The birth-data form's rules: zone texts read and printed, the 12-hour dial,
// stored birth data and place suggestions read into the form, and the checks
// that refuse an entry before anything is stored or sent.
#include "utils/birth_form_rules.h"

#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vt::birthform;

namespace {

// A baseline that passes the checks, for tests to alter. The spaces around name and place, the
// one-digit day and the 12-hour dial all show in the submitted texts, which come out trimmed,
// padded to 05 and as 14:30. No zoneOverride is set, so no offset counts as typed by hand.
Entry goodEntry()
{
    Entry e;
    e.name = QStringLiteral("  Asha Kulkarni ");
    e.dayText = QStringLiteral("5");
    e.month = 8;
    e.yearText = QStringLiteral("1990");
    e.dial = {2, 30, true};
    e.placeText = QStringLiteral(" Pune, Maharashtra, India ");
    e.latitude = 18.5204;
    e.longitude = 73.8567;
    e.zone = 5.5;
    e.zoneName = QStringLiteral("UTC+05:30 (IST)");
    e.gender = QStringLiteral("Female");
    return e;
}

} // namespace

// A zone text may have a UTC or GMT prefix in upper or lower case, a signed number or h:mm, and a
// remark in brackets. Minutes take the sign of the hours, so -5:30 is -(5 + 30 / 60) = -5.5.
// Minutes above 59, trailing letters or another prefix give no value, which stays distinct from
// the real offset 0 of a bare UTC.
TEST(ZoneText, ReadsNumbersAndZoneLabels)
{
    const struct {
        const char *text;
        std::optional<double> hours;
    } cases[] = {
        {"5.5", 5.5},
        {"-5", -5.0},
        {"+05:30", 5.5},
        {"UTC+05:45 (NPT)", 5.75},
        {"-5:00 (Eastern Standard Time)", -5.0},
        {"GMT-3:30", -3.5},
        {"utc+9", 9.0},
        {"UTC", 0.0},
        {"UTC (GMT)", 0.0},
        {"\u22125:30", -5.5}, // the typographic minus
        {"  10  ", 10.0},
        {"", std::nullopt},
        {"Eastern Standard Time", std::nullopt},
        {"5:75", std::nullopt},
        {"5.5h", std::nullopt},
        {"IST+5", std::nullopt},
    };
    for (const auto &c : cases) {
        // The text is decoded as UTF-8 because the typographic minus does not exist in Latin-1.
        const std::optional<double> got = parseZoneText(QString::fromUtf8(c.text));
        ASSERT_EQ(got.has_value(), c.hours.has_value()) << c.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.hours) << c.text;
        }
    }
    EXPECT_EQ(parseZoneValue(QJsonValue(-8.0)), -8.0);
    EXPECT_EQ(parseZoneValue(QJsonValue(QStringLiteral("-5:00 (Eastern Standard Time)"))), -5.0);
    // Numbers and strings are read, but a boolean or null must not turn into an offset of 1 or 0
    // hours.
    EXPECT_FALSE(parseZoneValue(QJsonValue(true)));
    EXPECT_FALSE(parseZoneValue(QJsonValue()));
}

TEST(ZoneText, PrintsWholeMinutesAndCarriesIntoTheHour)
{
    const struct {
        double hours;
        const char *text;
    } cases[] = {
        {5.5, "UTC+05:30"},   {-3.5, "UTC-03:30"},  {5.75, "UTC+05:45"}, {0.0, "UTC+00:00"},
        {5.9999, "UTC+06:00"}, {-9.9999, "UTC-10:00"}, {12.999, "UTC+13:00"}, {-0.0001, "UTC+00:00"},
        {5.991, "UTC+05:59"},  {14.0, "UTC+14:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(utcOffsetText(c.hours), QString::fromLatin1(c.text)) << c.hours;
}

// Hours 0 and 12 both show as 12 and differ only in the last member of Dial, which is true for PM.
// Hours from 13 lose 12, so 13:05 becomes 1:05 PM.
TEST(Dial, TwelveHourClockAroundMidnightAndNoon)
{
    EXPECT_EQ(dialFor(0, 15), (Dial{12, 15, false}));
    EXPECT_EQ(dialFor(12, 0), (Dial{12, 0, true}));
    EXPECT_EQ(dialFor(13, 5), (Dial{1, 5, true}));
    EXPECT_EQ(dialFor(23, 59), (Dial{11, 59, true}));
    // Covers all 24 hours to show that the two conversions undo each other, including the two that
    // display as 12.
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(hour24Of(dialFor(h, 0)), h) << h;
    EXPECT_EQ(timeBadge(dialFor(14, 30)), QStringLiteral("02:30 PM (14:30)"));
    EXPECT_EQ(timeBadge(dialFor(0, 7)), QStringLiteral("12:07 AM (00:07)"));
}

TEST(CheckEntry, AGoodEntryBecomesTheSubmittedTexts)
{
    const Checked c = checkEntry(goodEntry());
    ASSERT_TRUE(c.submission) << c.error.toStdString();
    EXPECT_EQ(c.submission->name, QStringLiteral("Asha Kulkarni"));
    EXPECT_EQ(c.submission->dob, QStringLiteral("1990-08-05"));
    EXPECT_EQ(c.submission->tob, QStringLiteral("14:30"));
    EXPECT_EQ(c.submission->place, QStringLiteral("Pune, Maharashtra, India"));
    EXPECT_EQ(c.submission->gender, QStringLiteral("Female"));
    EXPECT_DOUBLE_EQ(c.submission->zone, 5.5);
}

// The day is first held to 1..31 and then checked against the calendar, so day 32 and 31 February
// get different messages, and the calendar failure also fills errorDetail. 1900 divides by 100 but
// not by 400, so it has no 29 February; 2000 has one. The limits themselves pass: latitude -90,
// longitude 180 and zone -14.
TEST(CheckEntry, RefusesEveryEntryThatCannotBeAChart)
{
    // NaN makes every ordered comparison false, so a check for below -90 or above 90 would let it
    // through. It has to be refused just like 91.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *what;
        std::function<void(Entry &)> change;
        const char *error; // empty: accepted
        const char *detail;
    } cases[] = {
        {"blank name", [](Entry &e) { e.name = QStringLiteral("   "); }, "Please enter full name", ""},
        {"no day", [](Entry &e) { e.dayText.clear(); }, "Please enter day and year of birth", ""},
        {"no year", [](Entry &e) { e.yearText = QStringLiteral(" "); }, "Please enter day and year of birth", ""},
        {"day with a letter", [](Entry &e) { e.dayText = QStringLiteral("3a"); },
         "Please enter the day of birth as a number from 1 to 31", ""},
        {"day 0", [](Entry &e) { e.dayText = QStringLiteral("00"); },
         "Please enter the day of birth as a number from 1 to 31", ""},
        {"day 32", [](Entry &e) { e.dayText = QStringLiteral("32"); },
         "Please enter the day of birth as a number from 1 to 31", ""},
        {"year 1850", [](Entry &e) { e.yearText = QStringLiteral("1850"); },
         "Please enter the year of birth as four digits from 1900 to 2100", ""},
        {"year 19x0", [](Entry &e) { e.yearText = QStringLiteral("19x0"); },
         "Please enter the year of birth as four digits from 1900 to 2100", ""},
        {"31 February", [](Entry &e) { e.dayText = QStringLiteral("31"), e.month = 2, e.yearText = QStringLiteral("2001"); },
         "This date does not exist. Please check the day of birth", "31 Feb 2001"},
        {"29 February 1900", [](Entry &e) { e.dayText = QStringLiteral("29"), e.month = 2, e.yearText = QStringLiteral("1900"); },
         "This date does not exist. Please check the day of birth", "29 Feb 1900"},
        {"31 April", [](Entry &e) { e.dayText = QStringLiteral("31"), e.month = 4; },
         "This date does not exist. Please check the day of birth", "31 Apr 1990"},
        {"29 February 2000", [](Entry &e) { e.dayText = QStringLiteral("29"), e.month = 2, e.yearText = QStringLiteral("2000"); },
         "", ""},
        {"minute 60", [](Entry &e) { e.dial.minute = 60; }, "Please choose the hour and minute of birth", ""},
        {"no place", [](Entry &e) { e.latitude.reset(); }, "Please select a place from suggestions or enter a known city "
                                                          "(e.g. Howrah, Kolkata, Delhi)", ""},
        {"latitude 91", [](Entry &e) { e.latitude = 91; },
         "The latitude of the birth place must lie between -90° and 90°. Please choose the place again", ""},
        {"latitude -90", [](Entry &e) { e.latitude = -90; }, "", ""},
        {"latitude not a number", [nan](Entry &e) { e.latitude = nan; },
         "The latitude of the birth place must lie between -90° and 90°. Please choose the place again", ""},
        {"longitude -180.5", [](Entry &e) { e.longitude = -180.5; },
         "The longitude of the birth place must lie between -180° and 180°. Please choose the place again", ""},
        {"longitude 180", [](Entry &e) { e.longitude = 180; }, "", ""},
        {"zone 14.5", [](Entry &e) { e.zone = 14.5; },
         "The time zone of the birth place must lie within 14 hours of UTC. Please choose the place again", ""},
        {"zone -14", [](Entry &e) { e.zone = -14; }, "", ""},
    };
    for (const auto &c : cases) {
        // Starting from a fresh entry keeps one case's change from reaching the next.
        Entry e = goodEntry();
        c.change(e);
        const Checked got = checkEntry(e);
        EXPECT_EQ(got.error, QString::fromUtf8(c.error)) << c.what;
        EXPECT_EQ(got.errorDetail, QString::fromUtf8(c.detail)) << c.what;
        // A submission exists exactly when the error text is empty, so callers can test either
        // one.
        EXPECT_EQ(got.submission.has_value(), QByteArray(c.error).isEmpty()) << c.what;
    }
}

// A stored text fills its part of the form only if it reads as a real value: 00:15 becomes 12:15
// AM, and 14:30:00 loses its seconds. A day-first date, 31 February, month 13, hour 25 or minute
// 75 leaves the optional empty instead of being corrected.
TEST(StoredBirthData, FillsOnlyThePartsThatRead)
{
    const struct {
        const char *dob, *tob;
        bool hasDate;
        std::optional<Dial> dial;
    } cases[] = {
        {"1990-08-05", "00:15", true, Dial{12, 15, false}},
        {"1990-08-05", "12:00", true, Dial{12, 0, true}},
        {"1990-08-05", "23:59", true, Dial{11, 59, true}},
        {"1990-08-05", "14:30:00", true, Dial{2, 30, true}},
        {"15/08/1947", "25:10", false, std::nullopt},
        {"1990-02-31", "10:75", false, std::nullopt},
        {"1990-13-01", "ab:10", false, std::nullopt},
    };
    for (const auto &c : cases) {
        const StoredFill f = fillFromStored(
            {{QStringLiteral("dob"), QString::fromLatin1(c.dob)}, {QStringLiteral("tob"), QString::fromLatin1(c.tob)}});
        EXPECT_EQ(f.date.has_value(), c.hasDate) << c.dob;
        EXPECT_EQ(f.dial, c.dial) << c.tob;
        EXPECT_FALSE(f.zone) << "no coordinates, no zone";
    }
}

// The form submits the offset the birth place's clocks kept at the birth, or
// the one typed by hand; a reading the clocks skipped or showed twice is refused.
TEST(CheckEntry, SubmitsTheOffsetInForceAtTheBirth)
{
    // An empty typed text leaves the offset to the coordinates and the birth date and time. A NaN
    // zone marks an entry that must be refused with a message containing the refusal text.
    struct Case {
        const char *what;
        double lat, lon;
        const char *day, *year;
        int month, hour12, minute;
        bool pm;
        const char *typed;
        double zone;      // NaN: refused
        const char *refusal;
    };
    const double no = std::numeric_limits<double>::quiet_NaN();
    // London is at +1 in July and 0 in January, so the date matters as much as the place. On 29
    // March 2026 its clocks jump from 01:00 to 02:00, so 01:30 has no offset. On 25 October 2026
    // they go back from 02:00 to 01:00, so 01:30 fits both +1 and 0 until a typed +1 settles it.
    // An unreadable typed offset is refused, not replaced by the place's own.
    const Case cases[] = {
        {"London summer", 51.5074, -0.1278, "4", "1975", 7, 11, 10, true, "", 1.0, ""},
        {"London winter", 51.5074, -0.1278, "4", "1975", 1, 11, 10, true, "", 0.0, ""},
        {"New York summer", 40.7128, -74.006, "1", "1990", 7, 12, 0, true, "", -4.0, ""},
        {"Sydney summer", -33.8688, 151.2093, "15", "2000", 1, 12, 0, true, "", 11.0, ""},
        {"Kathmandu", 27.7172, 85.324, "5", "1990", 5, 10, 0, false, "", 5.75, ""},
        {"Kolkata war time", 22.5726, 88.3639, "1", "1943", 6, 10, 0, false, "", 6.5, ""},
        {"typed over the place's", 51.5074, -0.1278, "4", "1975", 7, 11, 10, true, "+00:00", 0.0, ""},
        {"spring forward", 51.5074, -0.1278, "29", "2026", 3, 1, 30, false, "", no, "did not exist"},
        {"fall back", 51.5074, -0.1278, "25", "2026", 10, 1, 30, false, "", no, "happened twice"},
        {"fall back, said by hand", 51.5074, -0.1278, "25", "2026", 10, 1, 30, false, "+1", 1.0, ""},
        {"unreadable offset", 51.5074, -0.1278, "4", "1975", 7, 11, 10, true, "abc", no, "Offset:"},
    };
    for (const Case &c : cases) {
        // The entry still carries zone 5.5, so an expected 1.0 or -4.0 shows that the submission
        // does not simply copy that field.
        Entry e = goodEntry();
        e.latitude = c.lat;
        e.longitude = c.lon;
        e.dayText = QString::fromLatin1(c.day);
        e.yearText = QString::fromLatin1(c.year);
        e.month = c.month;
        e.dial = {c.hour12, c.minute, c.pm};
        e.zoneOverride = QString::fromLatin1(c.typed);
        const Checked got = checkEntry(e);
        // NaN is unequal even to itself, so the marker needs isnan rather than a comparison.
        if (std::isnan(c.zone)) {
            EXPECT_FALSE(got.submission) << c.what;
            EXPECT_TRUE(got.error.contains(QString::fromLatin1(c.refusal))) << c.what << ": " << got.error.toStdString();
            continue;
        }
        ASSERT_TRUE(got.submission) << c.what << ": " << got.error.toStdString();
        EXPECT_DOUBLE_EQ(got.submission->zone, c.zone) << c.what;
        // zoneGiven tells a typed offset from a looked-up one; the first character is zero just
        // when the typed text is empty.
        EXPECT_EQ(got.submission->zoneGiven, *c.typed != 0) << c.what;
    }
    Entry london = goodEntry();
    london.latitude = 51.5074, london.longitude = -0.1278;
    london.dayText = QStringLiteral("4"), london.yearText = QStringLiteral("1975"), london.month = 7;
    london.dial = {11, 10, true};
    // 23:10 on 4 July 1975 falls in summer time, so the line shows BST and +1 rather than the IST
    // label still held in the entry.
    EXPECT_EQ(zoneLine(london), QStringLiteral("Europe/London, BST, UTC+01:00"));
}

TEST(StoredBirthData, ZoneFromItsTextElseTheGuessOfThePlace)
{
    // Coordinates are read whether stored as text or as numbers. Where a zone text is stored, its
    // offset is used, here -5.
    const StoredFill ny = fillFromStored({{QStringLiteral("place"), QStringLiteral("Somewhere")},
                                          {QStringLiteral("lat"), QStringLiteral("40.71")},
                                          {QStringLiteral("lon"), -74.0},
                                          {QStringLiteral("timezone"), QStringLiteral("-5:00 (Eastern Standard Time)")}});
    ASSERT_TRUE(ny.zone);
    EXPECT_DOUBLE_EQ(*ny.zone, -5.0);
    EXPECT_DOUBLE_EQ(*ny.latitude, 40.71);

    // Without a timezone key the zone is guessed from the place, and the label is formed from the
    // number: 0.75 * 60 = 45 minutes.
    const StoredFill ktm = fillFromStored({{QStringLiteral("place"), QStringLiteral("Kathmandu, Nepal")},
                                           {QStringLiteral("lat"), 27.7},
                                           {QStringLiteral("lon"), 85.3}});
    ASSERT_TRUE(ktm.zone);
    EXPECT_DOUBLE_EQ(*ktm.zone, 5.75);
    EXPECT_EQ(ktm.zoneName, QStringLiteral("UTC+05:45"));
}

TEST(Suggestions, RowsAndTheResolvedPlace)
{
    // With no country or timezone key the place falls back to India and 5.5. Both coordinates are
    // read as numbers for the place, but the subtitle rounds the numeric latitude to two decimals
    // and shows the longitude text as it came.
    const QJsonObject bare{{QStringLiteral("city"), QStringLiteral("Pune")}, {QStringLiteral("lat"), 18.5204},
                           {QStringLiteral("lon"), QStringLiteral("73.8567")}};
    const ResolvedPlace pune = placeOfSuggestion(bare);
    EXPECT_EQ(pune.text, QStringLiteral("Pune, India"));
    EXPECT_DOUBLE_EQ(pune.longitude, 73.8567);
    EXPECT_DOUBLE_EQ(pune.zone, 5.5);
    EXPECT_EQ(pune.zoneName, QStringLiteral("UTC+05:30 (IST)"));
    EXPECT_EQ(suggestionSubtitle(bare), QStringLiteral("18.52°, 73.8567° • IST"));
    EXPECT_EQ(suggestionTitle(bare), QStringLiteral("Pune, "));

    // A zone of its own without a label is not labelled as India's.
    const ResolvedPlace boston = placeOfSuggestion({{QStringLiteral("name"), QStringLiteral("Boston")},
                                                    {QStringLiteral("state"), QStringLiteral("Massachusetts")},
                                                    {QStringLiteral("country"), QStringLiteral("United States")},
                                                    {QStringLiteral("timezone"), QStringLiteral("-5:00 (Eastern Standard Time)")}});
    EXPECT_EQ(boston.text, QStringLiteral("Boston, Massachusetts, United States"));
    EXPECT_DOUBLE_EQ(boston.zone, -5.0);
    // The label is formed from the offset alone; the remark in brackets is not carried over.
    EXPECT_EQ(boston.zoneName, QStringLiteral("UTC-05:00"));
    // The suggestion has no lat key, and a missing coordinate reads as 0.
    EXPECT_DOUBLE_EQ(boston.latitude, 0);
}
