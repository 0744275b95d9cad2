/*
 * Checks the astronomical and calendar helpers that charts are built on. Longitudes are brought
 * into 0..360 and mapped to signs 1..12, and the varga functions place them in divisional charts,
 * with Ketu derived from Rahu. The time functions turn wall clock and zone into universal time and
 * a Julian day, from which the ascendant, Moon and node positions follow. Much of the table data
 * sits on boundaries, where one part, sign, day or year passes into the next.
 */
#include "utils/astro_calc.h"

#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vt;

TEST(AstroCalcSigns, NormalisationAndSignOfLongitude) {
    struct Case { double lon; double norm; int signNo; const char *name; double deg; };
    const Case cases[] = {
        {0, 0, 1, "Aries", 0},
        {360, 0, 1, "Aries", 0},
        {720, 0, 1, "Aries", 0},
        {-360, 0, 1, "Aries", 0},
        {-30, 330, 12, "Pisces", 0},
        {-1e-15, 0, 1, "Aries", 0}, // -1e-15 + 360 rounds to 360: counts as 0° Aries
        {29.999, 29.999, 1, "Aries", 29.999},
        {30, 30, 2, "Taurus", 0},
        {359.5, 359.5, 12, "Pisces", 29.5},
        {std::numeric_limits<double>::quiet_NaN(), 0, 1, "Aries", 0},
        {std::numeric_limits<double>::infinity(), 0, 1, "Aries", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lon);
        EXPECT_DOUBLE_EQ(norm360(c.lon), c.norm);
        EXPECT_EQ(getSignNoFromDegree(c.lon), c.signNo);
        EXPECT_EQ(getSignNameFromDegree(c.lon), QString(c.name));
        EXPECT_NEAR(signDeg(c.lon), c.deg, 1e-9);
        EXPECT_EQ(vargaSign(1, c.lon), c.signNo);
    }
}

// The class checks accept sign numbers 1..12 only, so 13 is not odd here although the number is.
// Sign 3 is neither movable nor fixed.
TEST(AstroCalcSigns, PartIndexAndClasses) {
    EXPECT_EQ(partIndex(3, 10), 1); // a boundary belongs to the later part
    EXPECT_EQ(partIndex(3, 9.999), 0);
    EXPECT_EQ(partIndex(9, 29.9999), 8);
    EXPECT_EQ(partIndex(9, 30), 8); // clamped
    EXPECT_EQ(partIndex(0, 12), 0); // no valid range: guarded
    EXPECT_TRUE(isOdd(11));
    EXPECT_FALSE(isOdd(12));
    EXPECT_FALSE(isOdd(13));
    EXPECT_TRUE(isMovable(10));
    EXPECT_TRUE(isFixed(8));
    EXPECT_FALSE(isMovable(3) || isFixed(3));
}

TEST(AstroCalcVargas, DivisionRules) {
    struct Case { int n; double lon; int sign; };
    // D30 has unequal parts. An odd sign changes at 5, 10, 18 and 25 degrees, so 17.99 still gives
    // 9 and 18 gives 3; an even sign changes at 5, 12, 20 and 25 and uses other signs. In D2 an
    // odd sign runs 5 then 4, an even sign 4 then 5. D13 at 29.99 is in the thirteenth part, which
    // wraps round to sign 1.
    const Case cases[] = {
        {9, 0, 1}, {9, 30, 10}, {9, 60, 7}, {9, 3.3334, 2},
        {2, 14.999, 5}, {2, 15, 4}, {2, 45, 5}, {2, 31, 4},
        {3, 10, 5}, {3, 25, 9}, {3, 40, 6},
        {4, 7.5, 4}, {4, 22.5, 10},
        {5, 0, 7}, {5, 30, 2}, {5, 29.99, 11}, {5, 59.99, 6},
        {6, 31, 7}, {6, 35, 8}, {6, 5, 2},
        {7, 0, 1}, {7, 30, 8}, {7, 59.99, 2}, {7, 89.99, 9},
        {8, 30, 5}, {8, 60, 9}, {8, 90, 1},
        {10, 30, 10}, {10, 29.99, 10},
        {12, 29.99, 12}, {11, 15, 6},
        {16, 30, 5}, {20, 30, 9}, {20, 60, 5},
        {24, 0, 5}, {24, 30, 4},
        {27, 90, 10}, {27, 30, 4}, {27, 60, 7}, {27, 120, 1},
        {30, 5, 11}, {30, 35, 6}, {30, 4.99, 1}, {30, 17.99, 9}, {30, 18, 3}, {30, 25, 7},
        {30, 30 + 12, 12}, {30, 30 + 20, 10}, {30, 30 + 25, 8},
        {40, 30, 7}, {45, 60, 9}, {60, 0.5, 2}, {60, 29.9, 12},
        {13, 29.99, 1}, {13, 0, 1}, {50, 30, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "D" << c.n << " at " << c.lon);
        EXPECT_EQ(vargaSign(c.n, c.lon), c.sign);
    }
    // Every division gives a sign 1..12 everywhere, also on boundaries.
    for (int n = 1; n <= 60; ++n)
        for (double lon = -720; lon <= 720; lon += 0.25) {
            // Steps of 0.25 are exact in a double, so the loop really lands on the sign
            // boundaries, two turns in each direction.
            const int s = vargaSign(n, lon);
            ASSERT_TRUE(s >= 1 && s <= 12) << n << " " << lon;
        }
}

// Ketu is placed at Rahu's longitude plus 180: 10 becomes 190, and his own 77 counts only when no
// usable Rahu is in the list. A Rahu entry without any position must be passed over and the search
// go on, which is why it comes first. Rahu himself keeps his own longitude.
TEST(AstroCalcVargas, KetuFollowsRahu) {
    Planet rahu; rahu.name = "Rahu"; rahu.fullDegree = 10; rahu.signNo = 1; rahu.degree = 10;
    Planet ketu; ketu.name = "KETU"; ketu.fullDegree = 77; ketu.signNo = 3; ketu.degree = 17;
    Planet unusable; unusable.name = "rahu";
    for (int n : {1, 9, 60}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(getStandardCorrectedVargaSign(ketu, n, {unusable, rahu}), vargaSign(n, 190));
        EXPECT_EQ(getStandardCorrectedVargaSign(ketu, n, {unusable}), vargaSign(n, 77));
        EXPECT_EQ(getStandardCorrectedVargaSign(ketu, n, {}), vargaSign(n, 77));
        EXPECT_EQ(getStandardCorrectedVargaSign(rahu, n, {rahu, ketu}), vargaSign(n, 10));
    }
    // Rahu with only a sign number is usable, placed by sign and degree.
    Planet rahuBySign; rahuBySign.name = "Rahu"; rahuBySign.signNo = 2; rahuBySign.degree = 5;
    // Sign 2 at 5° is 35°, and the opposite point, 215°, lies in sign 8.
    EXPECT_EQ(getStandardCorrectedVargaSign(ketu, 1, {rahuBySign}), 8);
    // A planet without a full longitude is placed by sign and degree.
    Planet mars; mars.name = "Mars"; mars.signNo = 5; mars.degree = 12.5;
    EXPECT_EQ(getStandardCorrectedVargaSign(mars, 9, {}), vargaSign(9, 132.5));
}

TEST(AstroCalcVargas, DegreeWithinTheDivisionSign) {
    // (longitude × n) mod 30, worked by hand.
    struct Case { int n; double lon; double degree; };
    const Case cases[] = {
        {9, 100.5, 4.5},   // 904.5°
        {9, -259.5, 4.5},  // the same point
        {1, 100.5, 10.5},
        {3, 47, 21},       // 141°
        {10, 33.3, 3},     // 333°
        {60, 273.2, 12},   // 16392°
        {2, 45, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "D" << c.n << " at " << c.lon);
        EXPECT_NEAR(vargaDegree(c.n, c.lon), c.degree, 1e-9);
    }
    EXPECT_NEAR(vargaLongitude(9, 100.5), 6 * 30 + 4.5, 1e-9); // Libra 4.5°

    Planet sun; sun.name = "Sun"; sun.signNo = 4; sun.sign = "Cancer"; sun.degree = 10.5; sun.fullDegree = 100.5;
    sun.nakshatra = "Pushya";
    // The last argument is the ascendant sign of the division, from which the house is counted:
    // sign 7 seen from 1 is house 7.
    const Planet d9 = vargaPlanet(sun, 9, {}, 1);
    EXPECT_EQ(d9.signNo, 7);
    EXPECT_EQ(d9.sign, "Libra");
    EXPECT_NEAR(d9.degree, 4.5, 1e-9);
    EXPECT_EQ(d9.house, 7);
    EXPECT_DOUBLE_EQ(d9.fullDegree, 100.5); // the birth longitude, for the birth nakshatra
    EXPECT_EQ(d9.nakshatra, "Pushya");
    EXPECT_NEAR(vargaPlanet(sun, 1, {}, 4).degree, 10.5, 1e-9);
    // Ketu takes sign and degree from the point opposite Rahu.
    Planet rahu; rahu.name = "Rahu"; rahu.signNo = 1; rahu.degree = 11; rahu.fullDegree = 11;
    Planet ketu; ketu.name = "Ketu"; ketu.signNo = 3; ketu.degree = 17; ketu.fullDegree = 77;
    const Planet k9 = vargaPlanet(ketu, 9, {rahu, ketu}, 1);
    EXPECT_EQ(k9.signNo, vargaSign(9, 191));
    // Rahu's 11 gives 191 × 9 = 1719, which leaves 9 after whole signs. Ketu's own 77 would leave
    // 3, so the check tells the two sources apart.
    EXPECT_NEAR(k9.degree, 9, 1e-9); // 1719°
}

// An ascendant sign outside 1..12 becomes 1 and is not wrapped, so 14 does not turn into 2. For
// other divisions the sign and its degree are joined into one longitude first: sign 12 at 29.99 is
// 359.99.
TEST(AstroCalcVargas, AscendantSign) {
    KundliResult r;
    r.ascendantSignNo = 0;
    EXPECT_EQ(getVargaAscendantSign(r, 1), 1);
    r.ascendantSignNo = 14;
    EXPECT_EQ(getVargaAscendantSign(r, 1), 1);
    r.ascendantSignNo = 2;
    r.ascendantDegree = 0;
    EXPECT_EQ(getVargaAscendantSign(r, 1), 2);
    EXPECT_EQ(getVargaAscendantSign(r, 9), 10);
    r.ascendantSignNo = 12;
    r.ascendantDegree = 29.99;
    EXPECT_EQ(getVargaAscendantSign(r, 9), vargaSign(9, 359.99));
}

TEST(AstroCalcParseDate, AcceptedForms) {
    // `utc`: the text names its zone, and the fields are of that instant in
    // UTC; else they are the wall clock as written. Either way the fields are
    // held as UTC fields, never as the computer's own clock.
    struct Case { const char *text; int y, m, d, h, mi; bool utc; };
    // Text with a zone is converted: 10:20 at +05:30 becomes 04:50, and 01:20 at -0200 becomes
    // 03:20. Fields too large roll over, so 30 February 2024 is 1 March, and hour 99 adds four
    // days and three hours. Slashed dates put the day first unless the year leads. A time that
    // cannot be read, as with "AM", is dropped and the date stays at midnight.
    const Case cases[] = {
        {"2024-03-05", 2024, 3, 5, 0, 0, false},
        {"  20240305  ", 2024, 3, 5, 0, 0, false},
        {"2024-03-05T10:20:00Z", 2024, 3, 5, 10, 20, true},
        {"2024-03-05 10:20:00+05:30", 2024, 3, 5, 4, 50, true},
        {"2024-03-05T0120-0200", 2024, 3, 5, 3, 20, true},
        {"2024-03-05T10:20:30.5", 2024, 3, 5, 10, 20, false},
        {"2024-02-30", 2024, 3, 1, 0, 0, false},  // rolls over
        {"2024-13-01", 2025, 1, 1, 0, 0, false},
        {"2024-03-05 10:20 AM", 2024, 3, 5, 0, 0, false},
        {"2024-03-05T99", 2024, 3, 9, 3, 0, false}, // hour 99 rolls into 9 March
        {"05/03/2024", 2024, 3, 5, 0, 0, false},
        {"2024/03/05", 2024, 3, 5, 0, 0, false},
        {"5/3/2024", 2024, 3, 5, 0, 0, false},
        {"2024-03-05T10:20Zjunk", 2024, 3, 5, 0, 0, false}, // the date before "T"
        {"5-Mar-2024", 2024, 3, 5, 0, 0, false},
        {"2024-mar-05", 2024, 3, 5, 0, 0, false},
        {"05-March-2024", 2024, 3, 5, 0, 0, false},
        {"05-september-2024", 2024, 9, 5, 0, 0, false},
        {"5-3-2024", 2024, 3, 5, 0, 0, false},
        {"31/02/2023", 2023, 3, 3, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = parseDate(QString::fromUtf8(c.text));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->date(), QDate(c.y, c.m, c.d));
        EXPECT_EQ(r->time().hour(), c.h);
        EXPECT_EQ(r->time().minute(), c.mi);
        // The time spec must be UTC even for text without a zone, or later conversions would bring
        // in the computer's own zone.
        EXPECT_EQ(r->timeSpec(), Qt::UTC);
    }
}

TEST(AstroCalcParseDate, RejectedForms) {
    // Month names are taken only between dashes, and not in capitals. A month 0 is refused in the
    // day-first form, although month 13 rolls over in the year-first form. Spaces are trimmed at
    // the ends but not accepted around the slashes.
    for (const char *text : {"", "   ", "05/Mar/2024", "05-00-2024", "Tue 05/03/2024", "5-OCT-2024",
                             "05/03", "2024-03", "yesterday", "05-xyz-2024", "aa-03-2024",
                             "99999999999/01/01", " 5 / 3 / 2024"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseDate(QString::fromUtf8(text)).has_value());
    }
}

// The day is rolled after the month: 30 February 2024 is 1 March, and hour 24 moves it on to 2
// March. Month 13 with minute -1 goes forward to January 2025 and back to the last minute of 2024.
// Years are numbered through 0, so the day before year 1 is in year 0.
TEST(AstroCalcTime, CivilArithmeticRollsOver) {
    const CivilDateTime a = CivilDateTime::rolled(2024, 2, 30, 24, 0, 0);
    EXPECT_EQ(a, (CivilDateTime{2024, 3, 2, 0, 0, 0, 0}));
    const CivilDateTime b = CivilDateTime::rolled(2024, 13, 1, 0, -1, 0);
    EXPECT_EQ(b, (CivilDateTime{2024, 12, 31, 23, 59, 0, 0}));
    EXPECT_EQ(CivilDateTime::rolled(2024, 2, 29).withYear(2025), (CivilDateTime{2025, 3, 1}));
    EXPECT_EQ(CivilDateTime::rolled(1, 1, 1).addDays(-1), (CivilDateTime{0, 12, 31}));
    EXPECT_EQ((CivilDateTime{0, 12, 31}).date(), QDate(-1, 12, 31)); // Qt has no year 0
    // The values lie on both sides of day 0, which is 1 January 1970; 59 is 1 March 1970 and 11016
    // the leap day of 2000.
    for (std::int64_t days : {-800000LL, -1LL, 0LL, 59LL, 11016LL, 2932896LL}) {
        int y, m, d;
        civilFromDays(days, y, m, d);
        EXPECT_EQ(daysFromCivil(y, m, d), days);
    }
    EXPECT_EQ(daysFromCivil(2000, 1, 1), QDate(1970, 1, 1).daysTo(QDate(2000, 1, 1)));
}

TEST(AstroCalcTime, FarYearsStayFarInsteadOfWrapping) {
    // days * 86 400 000 overflowed 64 bits from about year 292 million on.
    EXPECT_EQ(CivilDateTime::rolled(999'999'999, 1, 1, 12).year, 999'999'999);
    EXPECT_EQ(CivilDateTime::rolled(-999'999'999, 1, 1).year, -999'999'999);
    EXPECT_EQ(CivilDateTime::rolled(1, 1, 2'000'000'000).year, 5'475'815);
    // Hour 24 on the last day would need the next year, which an int cannot hold, so the year
    // stays at the limit.
    EXPECT_EQ(CivilDateTime::rolled(INT32_MAX, 12, 31, 24).year, INT32_MAX); // saturates
    EXPECT_EQ(CivilDateTime::rolled(INT32_MIN, -1, 1).year, INT32_MIN);
    EXPECT_EQ(CivilDateTime::rolled(2024, 1, 1, 0, 0, 0, -1), (CivilDateTime{2023, 12, 31, 23, 59, 59, 999}));
}

TEST(AstroCalcTime, UniversalTimeAndJulianDay) {
    const CivilDateTime local{2000, 1, 1, 17, 30, 0};
    EXPECT_EQ(universalTimeWholeMinutes(local, 5.5), (CivilDateTime{2000, 1, 1, 12, 0, 0}));
    // Zones round to whole minutes, halves away from zero.
    EXPECT_EQ(zoneMinutes(0.125), 8); // 7.5 minutes
    EXPECT_EQ(zoneMinutes(-0.125), -8);
    // A zone that is not finite, or is absurdly large, counts as UTC.
    EXPECT_EQ(zoneMinutes(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(zoneMs(1e300), 0);
    EXPECT_EQ(universalTimeWholeMinutes(CivilDateTime{2024, 1, 1, 2, 0, 0}, 5.5),
              (CivilDateTime{2023, 12, 31, 20, 30, 0}));

    EXPECT_DOUBLE_EQ(julianDay(2000, 1, 1, 12), 2451545.0);
    EXPECT_NEAR(julianDay(1957, 10, 4, 19.0 + 26.0 / 60 + 24.0 / 3600), 2436116.31, 1e-6);
    EXPECT_DOUBLE_EQ(julianDay(1582, 10, 4, 0), 2299149.5); // Gregorian rule for every date
    // Milliseconds do not enter the Julian day: 999 of them would shift it by about 0.00001, far
    // more than this comparison allows.
    EXPECT_DOUBLE_EQ(julianDay(CivilDateTime{2000, 1, 1, 12, 0, 0, 999}), 2451545.0);
    EXPECT_DOUBLE_EQ(offlineAyanamsa(0), 23.857092);
    EXPECT_DOUBLE_EQ(offlineAyanamsa(1), 23.857092 + 1.396971 + 0.000308);
}

TEST(AstroCalcPositions, AscendantBehaviour) {
    // Same instant through two zones gives the same ascendant.
    const double a = AstroCalc::calculatePreciseSiderealAscendant(2000, 1, 1, 17, 30, 0, 28.6, 77.2, 5.5);
    const double b = AstroCalc::calculatePreciseSiderealAscendant(2000, 1, 1, 12, 0, 0, 28.6, 77.2, 0);
    EXPECT_DOUBLE_EQ(a, b);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
    // The ascendant moves through every sign in a day.
    bool seen[12] = {};
    // Samples every 20 minutes are dense enough, since a sign takes about two hours to rise on
    // average.
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; m += 20)
            seen[getSignNoFromDegree(AstroCalc::calculatePreciseSiderealAscendant(2000, 1, 1, h, m, 0, 28.6, 77.2, 5.5)) - 1] = true;
    for (bool s : seen) EXPECT_TRUE(s);
    // J2000 noon UT at Greenwich: θ = 280.46061837; the tropical ascendant by hand.
    const double eps = 23.4392911 * M_PI / 180;
    const double lst = 280.46061837 * M_PI / 180;
    const double trop = norm360(std::atan2(std::cos(lst), -(std::sin(lst) * std::cos(eps))) * 180 / M_PI);
    EXPECT_NEAR(AstroCalc::calculatePreciseSiderealAscendant(2000, 1, 1, 12, 0, 0, 0, 0, 0),
                norm360(trop - 23.857092), 1e-9);
    // Non-finite inputs still give a sign.
    const double bad = AstroCalc::calculatePreciseSiderealAscendant(2000, 1, 1, 12, 0, 0,
                                                                    std::numeric_limits<double>::quiet_NaN(), 0, 0);
    EXPECT_GE(bad, 0);
    EXPECT_LT(bad, 360);
}

TEST(AstroCalcPositions, MoonAndNodesAreSiderealOfTheEphemeris) {
    const CivilDateTime local{2010, 6, 1, 5, 30, 0};
    // 05:30 at zone 5.5 is midnight UT, so T describes the same instant as the local time above.
    const double T = julianCenturies(julianDay(CivilDateTime{2010, 6, 1, 0, 0, 0}));
    const double moon = calculatePreciseMoonLongitude(local, 5.5);
    const double moonQt = calculatePreciseMoonLongitude(QDateTime(QDate(2010, 6, 1), QTime(5, 30)), 5.5);
    EXPECT_DOUBLE_EQ(moon, moonQt);
    EXPECT_DOUBLE_EQ(calculatePreciseMoonLongitude(local), moon); // 5.5 by default
    EXPECT_GE(moon, 0);
    EXPECT_LT(moon, 360);
    // One hour of zone is one hour of the Moon's motion (about half a degree).
    const double later = calculatePreciseMoonLongitude(local, 4.5);
    EXPECT_GT(norm360(later - moon), 0.3);
    EXPECT_LT(norm360(later - moon), 0.8);

    const double node = calculatePreciseTrueNodeLongitude(T, offlineAyanamsa(T));
    const double nodeZero = calculatePreciseTrueNodeLongitude(T, 0);
    EXPECT_NEAR(norm360(nodeZero - node), offlineAyanamsa(T), 1e-9);
    const double mean = calculateMeanNodeLongitude(T, 0);
    EXPECT_DOUBLE_EQ(mean, norm360(125.04452 - 1934.136261 * T + 0.0020708 * T * T));
    // remainder brings the difference into -180..180, so 359.5 and 0.5 count as one degree apart.
    EXPECT_LT(std::fabs(std::remainder(mean - nodeZero, 360.0)), 2.5); // true oscillates about mean
}
