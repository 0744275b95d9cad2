// Birth values read strictly: dates and times in their forms and on the
// calendar, coordinates and zones within the globe's bounds, each refusal
// naming its field.
#include "models/kundli_model.h"
#include "utils/birth_values.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vt::birthvalues;

// readDate and dateProblem are checked as a pair: a text that reads has no problem, and one that
// does not read has a message.
TEST(BirthValues, DatesReadInTheirThreeFormsAndOnlyOnTheCalendar)
{
    // With slashes or a trailing year the day comes first, so 5/8/1990 is 5 August. The year 3000
    // is still accepted and 3001 is not. 1900 has no 29 February because a century year is a leap
    // year only when 400 divides it, as with 2000.
    const struct {
        const char *text;
        QDate date;              // invalid: refused
        const char *problemPart; // a part of the refusal
    } cases[] = {
        {"1990-08-15", QDate(1990, 8, 15), ""},
        {" 15-08-1990 ", QDate(1990, 8, 15), ""},
        {"15/08/1990", QDate(1990, 8, 15), ""},
        {"5/8/1990", QDate(1990, 8, 5), ""},
        {"2000-02-29", QDate(2000, 2, 29), ""},
        {"3000-12-31", QDate(3000, 12, 31), ""},
        {"1990-02-30", {}, "February 1990 has 28 days"},
        {"2001-02-31", {}, "February 2001 has 28 days"},
        {"1900-02-29", {}, "February 1900 has 28 days"},
        {"1990-04-31", {}, "April 1990 has 30 days"},
        {"1990-04-00", {}, "not a day of the calendar"},
        {"1985-13-01", {}, "no month 13"},
        {"1985-00-01", {}, "no month 0"},
        {"0000-01-01", {}, "no year 0000"},
        {"3001-01-01", {}, "after 3000"},
        {"abc", {}, "is not a date"},
        {"1990-04", {}, "is not a date"},
        {"2000/1", {}, "is not a date"},
        {"01/01/-1999", {}, "is not a date"},
        {"15-08/1990", {}, "is not a date"},   // mixed separators
        {"1990/08/15", {}, "is not a date"},   // the year first only with "-"
        {"90-08-15", {}, "is not a date"},     // two-digit year
        {"1990-08-15x", {}, "is not a date"},
        {"1990-8-1 10:00", {}, "is not a date"},
        {"", {}, "no date given"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const std::optional<QDate> d = readDate(text);
        const QString problem = dateProblem(text);
        // The row's own date decides which branch applies: {} is a null QDate, which is not valid.
        if (c.date.isValid()) {
            // The assertion must stop the test here, since reading an empty optional on the next
            // line is undefined.
            ASSERT_TRUE(d);
            EXPECT_EQ(*d, c.date);
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        } else {
            EXPECT_FALSE(d);
            // Matching a part leaves the rest of the sentence free to change.
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problemPart))) << problem.toStdString();
        }
    }
}

TEST(BirthValues, TimesReadOnTheTwentyFourHourClock)
{
    // The hour may have one digit but minutes need two, so 9:05 reads and 10:5 does not. Seconds
    // are optional, while fractions, PM and 24:00 are refused.
    const struct {
        const char *text;
        QTime time;
    } cases[] = {
        {"00:00", QTime(0, 0)},       {"9:05", QTime(9, 5)},          {"23:59:59", QTime(23, 59, 59)},
        {" 14:30:00 ", QTime(14, 30)}, {"24:00", {}},                  {"24:61", {}},
        {"25:99", {}},                {"12:60", {}},                  {"12:30:60", {}},
        {"10:30 PM", {}},             {"10", {}},                     {"10:5", {}},
        {"abc", {}},                  {"10:30:00.5", {}},             {"", {}},
        {"-1:30", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const std::optional<QTime> t = readTime(text);
        // A default QTime is null and so invalid, whereas QTime(0, 0) is valid. Midnight therefore
        // counts as a time that was read.
        EXPECT_EQ(t.has_value(), c.time.isValid());
        EXPECT_EQ(timeProblem(text).isEmpty(), c.time.isValid()) << timeProblem(text).toStdString();
        if (t) {
            EXPECT_EQ(*t, c.time);
        }
    }
    // One message covers both wrong parts, the hour 24 and the minute 61, and quotes the text as
    // typed.
    EXPECT_EQ(timeProblem(QStringLiteral("24:61")),
              QStringLiteral("“24:61” is not a time of day: hours run 00 to 23, minutes and seconds 00 to 59"));
}

TEST(BirthValues, CoordinatesAndZonesWithinTheirBoundsBoundsIncluded)
{
    // Both values can come out of failed arithmetic. NaN needs its own check because it compares
    // false with any bound, while infinity can be caught as out of range.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(latitudeProblem(90).isEmpty());
    EXPECT_TRUE(latitudeProblem(-90).isEmpty());
    EXPECT_EQ(latitudeProblem(95), QStringLiteral("95° is outside -90° to 90°"));
    // A hair beyond the bound is already refused, so no rounding or tolerance is applied before
    // the comparison.
    EXPECT_FALSE(latitudeProblem(-90.0001).isEmpty());
    EXPECT_EQ(latitudeProblem(nan), QStringLiteral("not a number"));
    EXPECT_TRUE(longitudeProblem(-180).isEmpty());
    EXPECT_FALSE(longitudeProblem(180.5).isEmpty());
    EXPECT_FALSE(longitudeProblem(inf).isEmpty());
    EXPECT_TRUE(zoneProblem(14).isEmpty());
    EXPECT_TRUE(zoneProblem(-14).isEmpty());
    // Zones are in hours and the bounds are the same on both sides, 14 and -14 included.
    EXPECT_EQ(zoneProblem(20), QStringLiteral("20 h is outside -14 h to 14 h, the zones of the world"));
    EXPECT_FALSE(zoneProblem(-14.5).isEmpty());
}

TEST(BirthValues, TheFirstProblemIsNamedByItsField)
{
    // Each refused row corrects one more field and leaves the later ones wrong, which fixes the
    // order of the checks: date, time, latitude, longitude, zone.
    const struct {
        const char *dob, *tob;
        double lat, lon, zone;
        const char *message; // empty: all read
    } cases[] = {
        {"1990-08-15", "10:30", 18.52, 73.85, 5.5, ""},
        {"1990-02-30", "24:61", 95, 200, 20, "Date of birth: “1990-02-30” is not a day of the calendar: February 1990 has 28 days"},
        {"1990-08-15", "24:61", 95, 200, 20, "Time of birth: “24:61” is not a time of day"},
        {"1990-08-15", "10:30", 95, 200, 20, "Latitude: 95° is outside -90° to 90°"},
        {"1990-08-15", "10:30", 18.5, 200, 20, "Longitude: 200° is outside -180° to 180°"},
        {"1990-08-15", "10:30", 18.5, 73.8, 20, "Time zone: 20 h is outside"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const QString p = problemOf(QString::fromUtf8(c.dob), QString::fromUtf8(c.tob), c.lat, c.lon, c.zone);
        // The empty message needs its own branch, since any string starts with the empty string
        // and startsWith would pass whatever the problem was.
        if (*c.message == 0)
            EXPECT_TRUE(p.isEmpty()) << p.toStdString();
        else
            EXPECT_TRUE(p.startsWith(QString::fromUtf8(c.message))) << p.toStdString();
    }
    // This overload takes the values from the record. Latitude and longitude stay at their
    // defaults, so the last check also requires those defaults to lie within bounds.
    vt::KundliInput in;
    in.dob = QStringLiteral("2001-02-31");
    in.tob = QStringLiteral("10:00");
    EXPECT_TRUE(problemOf(in).startsWith(QStringLiteral("Date of birth: ")));
    in.dob = QStringLiteral("2001-02-28");
    in.timezone = 5.5;
    EXPECT_TRUE(problemOf(in).isEmpty());
}
