/*
 * Pins down the offline birth chart engine: parsing of date and time texts, single planets,
 * combust and atichari flags, dasha rows, whole charts, the server-first call and relocation.
 * Expected values are either written out or worked out from the ephemeris and ayanamsa helpers, so
 * a chart is checked against its own ingredients. The server tests run a fake local server and
 * compare each fallback with a direct offline calculation for the same birth, so both sides must
 * keep the same inputs. Log capture uses static state and a process-wide message handler, so
 * captures must end in reverse order of their start.
 */
#include "services/local_kundli_calculator.h"
#include "services/vimshottari_dasha_service.h"

#include "services/clock.h"
#include "services/http_client.h"
#include "support/fake_server.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;
using LKC = LocalKundliCalculator;

// ------------------------------------------------------------ parsing

TEST(OfflineEngineParsing, DateAndTimeTexts) {
    struct Case { const char *dob; const char *tob; CivilDateTime want; };
    // Each part is read on its own and falls back on its own: year 2000, month 1, day 1, hour 12,
    // minute 0, second 0. Values out of range carry over instead of failing. 30 February 2024
    // becomes 1 March and hour 24 pushes it to 2 March; month 13 of 2024 is 1 January 2025, and
    // minute -1 steps back to 31 December 2024, 23:59.
    const Case cases[] = {
        {"1990-08-15", "10:30", {1990, 8, 15, 10, 30, 0}},
        {"15-08-1990", "10:30", {1990, 8, 15, 10, 30, 0}},
        {"15/08/1990", "10:30", {1990, 8, 15, 10, 30, 0}},
        {"1990/08/15", "10:30", CivilDateTime::rolled(15, 8, 1990, 10, 30)}, // slash is always d/m/y
        {"1990-08-15", "10:30 PM", {1990, 8, 15, 10, 0, 0}},                  // minute part unreadable
        {"1990-08-15", "10", {1990, 8, 15, 12, 0, 0}},
        {"1990-08-15", "", {1990, 8, 15, 12, 0, 0}},
        {"1990-08-15", "07:05:09", {1990, 8, 15, 7, 5, 9}},
        {"1990-08-15", "07:05:xx", {1990, 8, 15, 7, 5, 0}},
        {"1990-08-15", ":", {1990, 8, 15, 12, 0, 0}},
        {"1990-08-15", " 7 : 5 ", {1990, 8, 15, 7, 5, 0}},
        {"2024-02-30", "24:00", {2024, 3, 2, 0, 0, 0}},  // rolls over
        {"2024-13-01", "00:-1", {2024, 12, 31, 23, 59, 0}},
        {"yyyy-mm-dd", "ab:cd", {2000, 1, 1, 12, 0, 0}}, // every part takes its default
        {"xx-08-1990", "10:30", {1990, 8, 1, 10, 30, 0}},
        {"1990-08-15-99", "10:30", {1990, 8, 15, 10, 30, 0}},
        {"19900815", "10:30", {2000, 1, 1, 10, 30, 0}},  // no separator: 1 January 2000
        {"", "", {2000, 1, 1, 12, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dob << " " << c.tob);
        EXPECT_EQ(LKC::parseDateTime(c.dob, c.tob), c.want);
    }
}

// A date that splits into exactly two parts throws, even when a part is empty, as in "-" or
// "1990/". A text with no separator at all does not throw but takes the default date. The error
// has to come out the same way from the parser, the direct calculation and the KundliInput route.
TEST(OfflineEngineParsing, DateWithTooFewPartsIsTheOneError) {
    for (const char *dob : {"1990-08", "15/08", "-", "1990/"}) {
        SCOPED_TRACE(dob);
        EXPECT_THROW(LKC::parseDateTime(dob, "10:00"), ChartInputError);
        EXPECT_THROW(LKC::calculateOfflineKundli(dob, 28.6, 77.2, "10:00"), ChartInputError);
    }
    KundliInput in;
    in.dob = "1990-08";
    EXPECT_THROW(LKC::calculateForInput(in), ChartInputError);
}

// Day and month are padded to two digits, but the year is written as it is: 987 stays three digits
// and 12345 keeps five. The CivilDateTime form is needed for years that do not fit a four-digit
// pattern.
TEST(OfflineEngineParsing, DashaDateFormat) {
    EXPECT_EQ(LKC::formatDashaDate(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(LKC::formatDashaDate(QDate(987, 12, 31)), "31/12/987");
    EXPECT_EQ(LKC::formatDashaDate(CivilDateTime{12345, 1, 9}), "09/01/12345");
}

// ------------------------------------------------------------ one planet

TEST(OfflineEnginePlanet, SignNakshatraPadaAtFullPrecision) {
    // Degrees are kept as computed; only views round them for showing.
    struct Case { double lon; const char *sign; int signNo; double deg; double full; const char *nak; const char *pada; };
    // A nakshatra spans 40/3 degrees and a pada a quarter of that. For 296.67 the sign is the
    // tenth, with 26.67 degrees inside it; 296.67 / 13.333 is 22.25, so 22 nakshatras are complete
    // and the remainder 0.25 lies just past the first quarter, giving Dhanishtha pada 2. The pairs
    // around 13.333333333333334 show that the last bit of a double decides the side of a boundary.
    // NaN is taken as 0 degrees.
    const Case cases[] = {
        {359.996, "Pisces", 12, 29.996, 359.996, "Revati", "4"},
        {0, "Aries", 1, 0, 0, "Ashwini", "1"},
        {-30, "Pisces", 12, 0, 330, "Purva Bhadrapada", "3"}, // 330 mod 40/3 is just below 10
        {360, "Aries", 1, 0, 0, "Ashwini", "1"},
        {10.125, "Aries", 1, 10.125, 10.125, "Ashwini", "4"},
        {40.005, "Taurus", 2, 10.005, 40.005, "Rohini", "1"},
        {13.333333333333334, "Aries", 1, 13.333333333333334, 13.333333333333334, "Bharani", "1"},
        {13.333333333333332, "Aries", 1, 13.333333333333332, 13.333333333333332, "Ashwini", "4"},
        {3.3333333333333335, "Aries", 1, 3.3333333333333335, 3.3333333333333335, "Ashwini", "2"},
        {296.67, "Capricorn", 10, 26.67, 296.67, "Dhanishtha", "2"},
        {std::numeric_limits<double>::quiet_NaN(), "Aries", 1, 0, 0, "Ashwini", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lon);
        const Planet p = LKC::createPlanet("Mars", 1, false, false, c.lon);
        EXPECT_EQ(p.sign, c.sign);
        EXPECT_EQ(p.signNo, c.signNo);
        // The small tolerance covers the rounding of the fold into 0 to 360 and of the remainder
        // by 30. It is far too tight for a value rounded to two decimals to pass, as 29.996 would
        // show.
        EXPECT_NEAR(p.degree, c.deg, 1e-12);
        EXPECT_NEAR(p.fullDegree, c.full, 1e-12);
        EXPECT_EQ(p.nakshatra, c.nak);
        EXPECT_EQ(p.nakshatraPada, c.pada);
    }
}

TEST(OfflineEnginePlanet, HouseFlagsAndSpeed) {
    // The second argument is the ascendant's sign number, and houses are counted by whole signs
    // from it. With the planet in sign 2 and the ascendant in sign 11, (2 - 11 + 12) mod 12 + 1
    // gives 4. The calls below cover the ends: the same sign is house 1, and the sign just before
    // the ascendant is house 12.
    const Planet p = LKC::createPlanet("Jupiter", 11, true, true, 35, true);
    EXPECT_EQ(p.name, "Jupiter");
    EXPECT_EQ(p.house, 4); // Taurus from an Aquarius ascendant
    EXPECT_TRUE(p.isRetrograde);
    EXPECT_TRUE(p.isCombust);
    EXPECT_TRUE(p.isAtichari);
    // The speed is not among the arguments, so it stays 0 even for a planet marked retrograde or
    // atichari.
    EXPECT_EQ(p.dailySpeed, 0);
    EXPECT_EQ(LKC::createPlanet("Sun", 2, false, false, 35).house, 1);
    EXPECT_EQ(LKC::createPlanet("Sun", 3, false, false, 35).house, 12);
    EXPECT_FALSE(LKC::createPlanet("Sun", 3, false, false, 35).isAtichari);
}

TEST(OfflineEngineFlags, CombustionThresholds) {
    struct Case { const char *planet; double sun; double lon; bool combust; };
    // The test is on the plain difference of the two longitudes, not on the folded arc, so the
    // wrap at 0 degrees needs its own upper limit. Mercury is combust below 14 or above 346, Venus
    // below 10 or above 350, and all four limits are exclusive. For Venus at 4.5 with the Sun at
    // 355 the difference is 350.5, which counts; at 5 it is exactly 350, which does not.
    const Case cases[] = {
        {"Mercury", 100, 86, false},   // exactly 14 away
        {"Mercury", 100, 86.01, true}, // 13.99
        {"Mercury", 100, 100, true},   // 0 counts
        {"Mercury", 350, 4, false},    // exactly 346 by plain difference
        {"Mercury", 350.01, 4, true},  // 346.01
        {"Mercury", 4, 350.01, true},
        {"Mercury", 10, 190, false},
        {"Venus", 100, 90, false},
        {"Venus", 100, 90.01, true},
        {"Venus", 355, 4.5, true},     // plain difference 350.5
        {"Venus", 355, 5, false},      // exactly 350
        {"Venus", 359.9, 5, true},     // 354.9
        {"Venus", 0, 350, false},
        {"Sun", 100, 100, false},
        {"Moon", 100, 100, false},
        {"Mars", 100, 100, false},
        {"Jupiter", 100, 100, false},
        {"Saturn", 100, 100, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.planet << " sun " << c.sun << " at " << c.lon);
        EXPECT_EQ(LKC::isCombust(c.planet, c.sun, c.lon), c.combust);
    }
}

// The answer is true only when the flag is false, the longitude is from 120 to 135 with both ends
// included, and the year is 2026 or 2027. Each false case breaks just one of these conditions.
TEST(OfflineEngineFlags, JupiterAtichari) {
    EXPECT_TRUE(LKC::isJupiterAtichari(false, 125, 2026));
    EXPECT_TRUE(LKC::isJupiterAtichari(false, 120, 2027));
    EXPECT_TRUE(LKC::isJupiterAtichari(false, 135, 2027));
    EXPECT_FALSE(LKC::isJupiterAtichari(false, 125, 2025));
    EXPECT_FALSE(LKC::isJupiterAtichari(false, 125, 2028));
    EXPECT_FALSE(LKC::isJupiterAtichari(true, 125, 2026));
    EXPECT_FALSE(LKC::isJupiterAtichari(false, 119.99, 2026));
    EXPECT_FALSE(LKC::isJupiterAtichari(false, 135.01, 2026));
}

// ------------------------------------------------------------ dashas

TEST(OfflineEngineDashas, FirstLordAndBalance) {
    const CivilDateTime birth{2000, 1, 1, 10, 0, 0};
    struct Case { double moon; const char *lord; const char *balance; const char *end; };
    // The balance is the unspent share of the Moon's nakshatra times the lord's years. At 6.667
    // degrees half of Ketu's 7 years is left: 3.5 * 365.25 = 1278.375 days, and the extra 9 hours
    // after 10:00 stay within the day. At 359.99 the balance is 4.66 days; counted from 10:00 this
    // passes midnight once more, so the end date is 5 days on. Counting whole days from the date
    // alone would miss that.
    const Case cases[] = {
        {0, "Ketu", "7.0 Years", "01/01/2007"},                       // 2557 days
        {13.333333333333334, "Venus", "20.0 Years", "01/01/2020"},    // 7305 days
        {6.666666666666667, "Ketu", "3.5 Years", "02/07/2003"},       // 1278.375 -> 1278 days
        {359.99, "Mercury", "0.0 Years", "06/01/2000"},               // 0.01275 years, 5 days
        {120.0001, "Ketu", "7.0 Years", "01/01/2007"},                // Magha (index 9) is Ketu's again
        {120, "Ketu", "7.0 Years", "01/01/2007"},                     // Magha's first point: Ketu's whole seven years
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.moon);
        const QList<Dasha> d = LKC::computeVimshottariDashas(birth, c.moon);
        ASSERT_EQ(d.size(), 9);
        EXPECT_EQ(d[0].planet, c.lord);
        EXPECT_EQ(d[0].startDate, "01/01/2000");
        EXPECT_EQ(d[0].balance, c.balance);
        EXPECT_EQ(d[0].endDate, c.end);
    }
}

TEST(OfflineEngineDashas, RowsAreTheBoundsOfTheDashaEngine) {
    // The chart's rows and the dasha engine give one answer: years of 365.25
    // days from the birth moment, read on the birth wall clock. A Sun period
    // of exactly 6 years from 28 Feb 2018, 09:00 ends on 28 Feb 2024 at 21:00.
    const double moon = 26.666666666666668;
    const QList<Dasha> d = LKC::computeVimshottariDashas({2018, 2, 28, 9, 0, 0}, moon);
    ASSERT_EQ(d.size(), 9);
    EXPECT_EQ(d[0], (Dasha{"Sun", "28/02/2018", "28/02/2024", "6.0 Years"}));
    // Only the first row has a balance with one decimal; later rows show the lord's full years as
    // a whole number. Ten years are 3652.5 days, so from 28 February 2024 at 21:00 this period
    // ends on 28 February 2034 at 09:00.
    EXPECT_EQ(d[1], (Dasha{"Moon", "28/02/2024", "28/02/2034", "10 Years"}));
    EXPECT_EQ(d[8].planet, "Venus");
    EXPECT_EQ(d[8].balance, "20 Years");
    Planet m;
    m.name = "Moon";
    m.fullDegree = moon;
    // The fixed moment keeps the dasha engine's idea of the present the same on every run.
    const FixedClock clock(QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC));
    // The chart's rows are computed without a zone, so the engine's dates must come out the same
    // for each zone given here. A shift through UTC would move a bound near midnight to the
    // neighbouring day.
    for (const double zone : {0.0, 5.5, -8.0}) {
        const auto engine = VimshottariDashaService::calculate("2018-02-28", {m}, "09:00", zone, {}, clock);
        ASSERT_EQ(engine.mahadashas.size(), 9);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(d[i].planet, engine.mahadashas[i].planet);
            EXPECT_EQ(d[i].startDate, LKC::formatDashaDate(engine.mahadashas[i].start().date()));
            EXPECT_EQ(d[i].endDate, LKC::formatDashaDate(engine.mahadashas[i].end().date()));
            // Each period begins on the date the one before it ends, so the nine rows leave no gap
            // between them.
            if (i > 0) {
                EXPECT_EQ(d[i].startDate, d[i - 1].endDate);
            }
        }
    }
}

TEST(OfflineEngineDashas, BalanceRoundsHalfAwayFromZero) {
    // A quarter of Venus's 20 years left is "5.0" (4.999999999999998 rounds up);
    // 0.0125 of Ketu's 7 years is 0.0875, "0.1".
    const CivilDateTime birth{2000, 1, 1};
    const double span = 40.0 / 3.0;
    EXPECT_EQ(LKC::computeVimshottariDashas(birth, span + span * 0.75)[0].balance, "5.0 Years");
    EXPECT_EQ(LKC::computeVimshottariDashas(birth, span * 0.9875)[0].balance, "0.1 Years");
}

// ------------------------------------------------------------ the chart

namespace {
// Gives the Julian day of a local wall-clock time after it is taken to universal time, so tests
// can ask the ephemeris for the instant the chart should have used. The callers below pass times
// with zero seconds.
double jdOf(const CivilDateTime &local, double tz) { return julianDay(universalTimeWholeMinutes(local, tz)); }
} // namespace

TEST(OfflineEngineChart, ShapeOfTheChart) {
    const KundliResult r = LKC::calculateOfflineKundli("1990-08-15", 28.6139, 77.209, "10:30", 5.5);
    EXPECT_EQ(r.engineUsed, "morvik_local_ephemeris");
    const QStringList names = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    ASSERT_EQ(r.planets.size(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(r.planets[i].name, names[i]);
    EXPECT_EQ(r.dashas.size(), 9);
    // The offline engine fills in neither the D60 data nor the vargas. The relocation tests rely
    // on this when they add such data by hand.
    EXPECT_TRUE(r.d60Planets.isEmpty());
    EXPECT_FALSE(r.d60Ascendant.has_value());
    EXPECT_FALSE(r.vargas.has_value());

    const double asc = AstroCalc::calculatePreciseSiderealAscendant(1990, 8, 15, 10, 30, 0, 28.6139, 77.209, 5.5);
    EXPECT_EQ(r.ascendantSignNo, getSignNoFromDegree(asc));
    EXPECT_EQ(r.ascendantSign, getSignNameFromDegree(asc));
    EXPECT_NEAR(r.ascendantDegree, std::fmod(asc, 30.0), 1e-9); // unrounded

    for (const Planet &p : r.planets) {
        SCOPED_TRACE(p.name.toStdString());
        // Every planet, the nodes included, gets its house by whole signs from the ascendant: sign
        // 5 with ascendant 7 gives (5 - 7 + 12) mod 12 + 1 = 11.
        EXPECT_EQ(p.house, posMod(p.signNo - r.ascendantSignNo + 12, 12) + 1);
        EXPECT_EQ(p.dailySpeed, 0);
    }
    // The difference is folded first, because Ketu's longitude is the smaller number whenever Rahu
    // is past 180 degrees.
    EXPECT_NEAR(norm360(r.planets[8].fullDegree - r.planets[7].fullDegree), 180, 0.011);
    EXPECT_TRUE(r.planets[7].isRetrograde);
    EXPECT_TRUE(r.planets[8].isRetrograde);
    // The Sun and the Moon are never retrograde, and combustion is not applied to them.
    for (int i : {0, 1}) {
        EXPECT_FALSE(r.planets[i].isRetrograde);
        EXPECT_FALSE(r.planets[i].isCombust);
    }
    // The first dasha lord follows the (unrounded) Moon.
    const double moon = calculatePreciseMoonLongitude(CivilDateTime{1990, 8, 15, 10, 30, 0}, 5.5);
    EXPECT_EQ(r.dashas, LKC::computeVimshottariDashas({1990, 8, 15, 10, 30, 0}, moon));
    EXPECT_EQ(r.dashas[0].startDate, "15/08/1990");
}

TEST(OfflineEngineChart, PositionsAreTheEphemerisLessTheAyanamsa) {
    const CivilDateTime local{2003, 11, 20, 6, 45, 0};
    const KundliResult r = LKC::calculateOfflineKundli("20/11/2003", 51.5, -0.12, "06:45", 0.0);
    const double jd = jdOf(local, 0.0);
    // The ayanamsa is taken at the chart's own instant. It turns the ephemeris's longitudes into
    // the chart's sidereal ones, with a fold because the subtraction can go below 0.
    const double A = offlineAyanamsa(julianCenturies(jd));
    const std::pair<int, ephem::Body> bodies[] = {
        {0, ephem::Body::Sun},     {1, ephem::Body::Moon},    {2, ephem::Body::Mars},
        {3, ephem::Body::Mercury}, {4, ephem::Body::Jupiter}, {5, ephem::Body::Venus},
        {6, ephem::Body::Saturn}};
    for (const auto &[i, body] : bodies) {
        SCOPED_TRACE(i);
        const ephem::Position pos = ephem::apparent(body, jd);
        const Planet &p = r.planets[i];
        EXPECT_DOUBLE_EQ(p.fullDegree, norm360(pos.longitude - A)); // unrounded
        // The Sun and Moon at indexes 0 and 1 are skipped here. For the others a negative daily
        // speed in longitude is what sets the retrograde flag.
        if (i >= 2) { EXPECT_EQ(p.isRetrograde, pos.speed < 0); } // true daily motion decides
    }
}

TEST(OfflineEngineChart, EquivalentInputsGiveTheSameChart) {
    // The zone and node type are left out here, so the later comparison with 5.5 and "true" also
    // fixes what their defaults must amount to.
    const KundliResult a = LKC::calculateOfflineKundli("1990-08-15", 19.07, 72.88, "23:59");
    EXPECT_EQ(LKC::calculateOfflineKundli("15-08-1990", 19.07, 72.88, "23:59"), a);
    EXPECT_EQ(LKC::calculateOfflineKundli("15/08/1990", 19.07, 72.88, "23:59", 5.5, "true"), a);
    // The same instant written in another zone moves only the wall clock.
    const KundliResult utc = LKC::calculateOfflineKundli("1990-08-15", 19.07, 72.88, "18:29", 0.0);
    // 23:59 at +5:30 and 18:29 at +0 are one instant, so planets and ascendant agree. The whole
    // results are not compared, since dasha dates are read on the birth wall clock and may differ
    // between zones.
    EXPECT_EQ(utc.planets, a.planets);
    EXPECT_EQ(utc.ascendantSignNo, a.ascendantSignNo);

    KundliInput in;
    in.dob = "1990-08-15";
    in.tob = "23:59";
    in.latitude = 19.07;
    in.longitude = 72.88;
    in.timezone = 5.5;
    in.ayanamsa = "7"; // plays no part
    in.name = "Anyone";
    EXPECT_EQ(LKC::calculateForInput(in), a);
}

TEST(OfflineEngineChart, NodeTypeChoosesTheNode) {
    const CivilDateTime local{1985, 3, 10, 4, 0, 0};
    const double jd = jdOf(local, 5.5);
    const double T = julianCenturies(jd);
    const double meanRahu = calculateMeanNodeLongitude(T, offlineAyanamsa(T));
    const double trueRahu = calculatePreciseTrueNodeLongitude(T, offlineAyanamsa(T));
    // Only the exact lower-case "true" selects the true node. Any of these other spellings, the
    // empty text included, gives the mean node, so a caller must not pass a capitalised value.
    for (const char *mean : {"mean", "True", "", "TRUE"}) {
        SCOPED_TRACE(mean);
        const KundliResult r = LKC::calculateOfflineKundli("1985-03-10", 12.97, 77.59, "04:00", 5.5, mean);
        EXPECT_DOUBLE_EQ(r.planets[7].fullDegree, meanRahu);
    }
    const KundliResult t = LKC::calculateOfflineKundli("1985-03-10", 12.97, 77.59, "04:00", 5.5, "true");
    EXPECT_DOUBLE_EQ(t.planets[7].fullDegree, trueRahu);
}

TEST(OfflineEngineChart, YearsOutsideTheEphemerisAreTheInputError) {
    // A nine-digit year wrapped round to a plausible date; from year 80 608 the
    // Moon came out as NaN and was shown at 0°.
    for (const char *dob : {"3001-01-01", "01-01-80608", "123456789-01-01", "01/01/999999999", "01-01-3001"}) {
        SCOPED_TRACE(dob);
        EXPECT_THROW(LKC::calculateOfflineKundli(dob, 28.6, 77.2, "10:30"), ChartInputError);
    }
    for (const char *dob : {"3000-12-31", "01/01/0", "01-01-1"}) {
        SCOPED_TRACE(dob);
        EXPECT_NO_THROW(LKC::calculateOfflineKundli(dob, 28.6, 77.2, "10:30"));
    }
}

TEST(OfflineEngineChart, OddInputsStillGiveAChart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN, a pole and an absurd zone must still lead to sign numbers from 1 to 12, since houses
    // and sign names are derived from them. Only the range is checked here, not whether the
    // position means anything.
    for (const auto &[lat, lon, tz] : {std::tuple{nan, nan, nan}, std::tuple{90.0, 180.0, 1e300},
                                       std::tuple{-90.0, -720.0, -14.0}}) {
        const KundliResult r = LKC::calculateOfflineKundli("1990-08-15", lat, lon, "10:30", tz);
        EXPECT_GE(r.ascendantSignNo, 1);
        EXPECT_LE(r.ascendantSignNo, 12);
        for (const Planet &p : r.planets) {
            EXPECT_GE(p.signNo, 1);
            EXPECT_LE(p.signNo, 12);
        }
    }
}

// ------------------------------------------------------------ server first

namespace {

// Collects the chart engine's debug lines for the duration of a test.
class ChartLog {
public:
    ChartLog() {
        // The lines are static because a Qt message handler is a plain function without an object.
        // A new log therefore empties the lines of one that is still alive.
        s_lines.clear();
        // The debug level of this category has to be switched on by a rule; if it were filtered
        // out, tests that expect no lines would pass without proving anything.
        QLoggingCategory::setFilterRules(QStringLiteral("vt.chart.debug=true"));
        m_previous = qInstallMessageHandler(&ChartLog::handler);
    }
    ~ChartLog() {
        // Puts back the handler found at construction. With two logs alive, the inner one must go
        // first, as scope order ensures; otherwise a dead log's handler would be installed again.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList lines() { return s_lines; }

private:
    static void handler(QtMsgType, const QMessageLogContext &ctx, const QString &msg) {
        // Messages of other categories are dropped while a log is alive; they are not passed on to
        // the previous handler.
        if (ctx.category && QByteArray(ctx.category) == "vt.chart") s_lines.append(msg);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Builds a chart the client accepts. The extra text goes into the object as raw JSON before
// "planets", so it must be whole members and end with a comma.
QByteArray serverChart(const char *extra = "") {
    return QByteArray(R"({"ascendant_sign":"Leo","ascendant_sign_no":5,"ascendant_degree":12.5,)") + extra +
           R"("planets":[{"name":"Sun","sign":"Cancer","sign_no":4,"degree":28.1,"full_degree":118.1,"house":12}],)"
           R"("_engine_used":"swiss"})";
}

// Gives each test its own server, HTTP client and clock. The options hold a bare pointer to the
// fixture's clock, so they must not outlive the fixture.
struct ServerFixture : ::testing::Test {
    FakeServer server;
    NetworkHttp http;
    FixedClock clock{QDateTime::fromMSecsSinceEpoch(1700000000123LL, Qt::UTC)};

    ChartServerOptions options(int timeoutMs = 3000) {
        ChartServerOptions o;
        o.baseUrl = QUrl(server.base());
        o.clock = &clock;
        o.place = "Pune, Maharashtra, India";
        o.timezone = 5.5;
        o.timeoutMs = timeoutMs;
        return o;
    }
    KundliResult run(ChartServerOptions o, QString dob = "1990-08-15", QString tob = "10:30") {
        return QCoro::waitFor(LKC::calculateKundliWithFallback(http, dob, "Asha & Ravi", tob, 18.5204, 73.8567, o));
    }
    // The chart expected after a fallback. It has to use the same birth, coordinates and zone as
    // the defaults of run() and options(), or every fallback comparison would fail.
    KundliResult offline() const { return LKC::calculateOfflineKundli("1990-08-15", 18.5204, 73.8567, "10:30", 5.5); }
};

} // namespace

TEST_F(ServerFixture, SendsTheFormAndAcceptsAGoodChart) {
    // White space before the JSON and an "error" member that is null must not turn a good answer
    // away.
    server.on("POST", "/api/calculate.php", FakeReply::raw("  \n" + serverChart(R"("error":null,)")));
    ChartLog log;
    const KundliResult r = run(options(), "1990-08-15", "10:30 PM");
    EXPECT_EQ(r.ascendantSign, "Leo");
    EXPECT_EQ(r.engineUsed, "swiss");
    ASSERT_EQ(r.planets.size(), 1);
    EXPECT_EQ(r.planets[0].house, 12);
    EXPECT_TRUE(log.lines().isEmpty());

    ASSERT_EQ(server.requests().size(), 1);
    const auto req = server.requests().first();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/api/calculate.php");
    // The query value is the injected clock's time in milliseconds, which is why the clock is
    // fixed to a number that can be compared exactly.
    EXPECT_EQ(req.query.query(), "t=1700000000123");
    EXPECT_EQ(req.header("content-type"), "application/x-www-form-urlencoded");
    const QUrlQuery form = req.form();
    // The order is checked as well as the values. The node type and the zone are each sent under
    // two names, and the time goes out exactly as typed, although the offline parser could not
    // read its minutes.
    const QList<std::pair<QString, QString>> want = {
        {"name", "Asha & Ravi"}, {"dob", "1990-08-15"}, {"tob", "10:30 PM"}, {"lat", "18.5204"},
        {"lon", "73.8567"}, {"ayanamsa", "1"}, {"node_type", "true"}, {"node", "true"}, {"tz", "5.5"},
        {"timezone", "5.5"}, {"place", "Pune, Maharashtra, India"}};
    // Full decoding restores the ampersand in the name. Had it been sent unescaped, it would have
    // split the field and changed the count of items.
    const auto items = form.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), want.size());
    for (int i = 0; i < want.size(); ++i) EXPECT_EQ(items[i], want[i]) << i;
}

TEST_F(ServerFixture, WholeNumbersAreSentWithPointZero) {
    server.on("POST", "/api/calculate.php", FakeReply::raw(serverChart()));
    auto o = options();
    // A whole number must still carry a decimal part in the form, so 5 goes out as "5.0" and 28 as
    // "28.0".
    o.timezone = 5;
    o.ayanamsa = "3";
    QCoro::waitFor(LKC::calculateKundliWithFallback(http, "1990-08-15", "A", "10:30", 28, 77, o));
    const QUrlQuery form = server.requests().first().form();
    EXPECT_EQ(form.queryItemValue("lat"), "28.0");
    EXPECT_EQ(form.queryItemValue("lon"), "77.0");
    EXPECT_EQ(form.queryItemValue("tz"), "5.0");
    EXPECT_EQ(form.queryItemValue("ayanamsa"), "3");
}

TEST_F(ServerFixture, DataWrapperAndMissingEngineName) {
    server.on("POST", "/api/calculate.php",
              FakeReply::raw(R"({"data":{"lagna_sign":"Virgo","d1_planets":[{"planet":"Moon"}]}})"));
    const KundliResult r = run(options());
    EXPECT_EQ(r.ascendantSign, "Virgo");
    EXPECT_EQ(r.ascendantSignNo, 6);
    EXPECT_EQ(r.engineUsed, "unknown");
}

TEST_F(ServerFixture, UnusableAnswersFallBackSilently) {
    struct Case { const char *what; FakeReply reply; };
    // Only status 200 counts, so even 201 with a good chart is refused. An "error" member of any
    // kind but null, such as false or an empty text, also refuses the answer. An empty
    // "ascendant_sign" is not made good by "lagna_sign", because the first name is present.
    const Case cases[] = {
        {"status 500", FakeReply::raw(serverChart(), 500)},
        {"status 201", FakeReply::raw(serverChart(), 201)},
        {"error false", FakeReply::raw(serverChart(R"("error":false,)"))},
        {"error empty", FakeReply::raw(serverChart(R"("error":"",)"))},
        {"array", FakeReply::raw("[" + serverChart() + "]")},
        {"plain text", FakeReply::raw("Service Unavailable", 200, "text/plain")},
        {"empty body", FakeReply::raw("")},
        {"no planets", FakeReply::raw(R"({"ascendant_sign":"Leo","planets":[]})")},
        {"planets not a list", FakeReply::raw(R"({"ascendant_sign":"Leo","planets":"Sun"})")},
        {"empty ascendant", FakeReply::raw(R"({"ascendant_sign":"","lagna_sign":"Leo","planets":[{"name":"Sun"}]})")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // One reply is queued for each case and the log is made afresh inside the loop, so neither
        // can carry over into the next case.
        server.enqueue("POST", "/api/calculate.php", c.reply);
        ChartLog log;
        EXPECT_EQ(run(options()), offline());
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
    }
    EXPECT_EQ(server.requests().size(), 10); // every call tries again
}

TEST_F(ServerFixture, BrokenAnswersFallBackWithOneDebugLine) {
    struct Case { const char *what; FakeReply reply; const char *errorPart; };
    FakeReply truncated = FakeReply::raw(serverChart().left(60));
    FakeReply dropped;
    dropped.dropConnection = true;
    // Unlike the unusable answers, these fail while being read and leave one debug line with the
    // reason. 1e999 is too large for a double and NaN is not JSON, so both are format errors.
    // 1e300 does fit a double but is refused as out of range, and so is a number of that size
    // given as text.
    const Case cases[] = {
        {"not JSON", FakeReply::raw("{oops}"), "FormatException"},
        {"truncated", truncated, "FormatException"},
        {"non-finite number", FakeReply::raw(serverChart(R"("x":1e999,)")), "FormatException"},
        {"NaN", FakeReply::raw(R"({"ascendant_sign":"Leo","ascendant_degree":NaN,"planets":[{}]})"), "FormatException"},
        {"huge number", FakeReply::raw(R"({"ascendant_sign":"Leo","planets":[{"name":"Sun","full_degree":1e300}]})"),
         "out of range"},
        {"huge text number", FakeReply::raw(R"({"ascendant_sign":"Leo","ascendant_degree":"-5e200","planets":[{}]})"),
         "out of range"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.enqueue("POST", "/api/calculate.php", c.reply);
        ChartLog log;
        EXPECT_EQ(run(options()), offline());
        ASSERT_EQ(log.lines().size(), 1);
        const QString line = log.lines().first();
        EXPECT_TRUE(line.startsWith("Cloud Kundli API unreachable (")) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QString::fromUtf8(
            ") — seamlessly calculating with Local Astronomical Ephemeris Engine.")))
            << line.toStdString();
        EXPECT_TRUE(line.contains(c.errorPart)) << line.toStdString();
    }
    // Qt retries a request whose connection closed unanswered, so drop every attempt.
    server.on("POST", "/api/calculate.php", dropped);
    ChartLog log;
    EXPECT_EQ(run(options()), offline());
    EXPECT_EQ(log.lines().size(), 1);
}

TEST_F(ServerFixture, SlowServiceTimesOutToTheOfflineChart) {
    FakeReply slow = FakeReply::raw(serverChart());
    // The reply would come after 1500 ms while the limit is 300. Finishing below 1400 shows that
    // the call gave up by itself and did not wait for the server.
    slow.delayMs = 1500;
    server.on("POST", "/api/calculate.php", slow);
    ChartLog log;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(run(options(300)), offline());
    EXPECT_LT(timer.elapsed(), 1400);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().contains("Timeout")) << log.lines().first().toStdString();

    FakeReply stalled = FakeReply::raw(serverChart());
    // The server sends 20 bytes and then stops, so the limit has to cover the body too and not
    // just the wait for the first byte.
    stalled.stallAfterBytes = 20;
    server.enqueue("POST", "/api/calculate.php", stalled);
    ChartLog log2;
    EXPECT_EQ(run(options(300)), offline());
    EXPECT_EQ(log2.lines().size(), 1);
}

TEST_F(ServerFixture, DefaultLimitIsNineSeconds) {
    EXPECT_EQ(ChartServerOptions{}.timeoutMs, 9000);
    EXPECT_EQ(ChartServerOptions{}.timezone, 5.5);
    EXPECT_EQ(ChartServerOptions{}.ayanamsa, "1");
}

namespace {
// QCoro::waitFor never returns when the task throws, so catch inside a coroutine.
QCoro::Task<QString> errorOf(QCoro::Task<KundliResult> task) {
    try {
        co_await std::move(task);
    } catch (const ChartInputError &e) {
        co_return QString::fromUtf8(e.what());
    }
    co_return QString();
}
} // namespace

TEST_F(ServerFixture, OfflineEngineErrorReachesTheCaller) {
    server.on("POST", "/api/calculate.php", FakeReply::raw("nope", 503));
    // The server's refusal brings in the offline engine, which then fails on the two-part date.
    // That error must reach the caller with the offending text in it, since there is nothing
    // further to fall back to.
    const QString error = QCoro::waitFor(errorOf(LKC::calculateKundliWithFallback(
        http, "1990-08", "A", "10:00", 18.5, 73.8, options())));
    EXPECT_TRUE(error.contains("1990-08")) << error.toStdString();
    // A usable server chart needs no offline engine, so the date is not read.
    server.enqueue("POST", "/api/calculate.php", FakeReply::raw(serverChart()));
    EXPECT_EQ(run(options(), "1990-08").engineUsed, "swiss");
}

// ------------------------------------------------------------ relocation

namespace {
KundliInput natalInput(const char *tob = "10:00") {
    KundliInput in;
    in.name = "Ravi";
    in.dob = "1990-08-15";
    in.tob = tob;
    in.place = "Delhi, India";
    in.latitude = 28.6139;
    in.longitude = 77.209;
    in.timezone = 5.5;
    in.timezoneName = "UTC+05:30 (IST)";
    in.gender = "Male";
    return in;
}
// Adds D60 and varga data that the offline engine leaves out, so a test can tell what relocation
// keeps, recomputes or drops. The second planet has sign number 0, for which no house can be
// counted.
KundliResult natalWithD60(const KundliInput &in) {
    KundliResult r = LKC::calculateForInput(in);
    r.d60Planets = {D60PlanetInfo{"Sun", "Leo", 5, 3, 12.0, "Deva", 3, "Benefic"},
                    D60PlanetInfo{"Moon", "", 0, 7, 0, "", 0, ""}};
    r.d60Ascendant = QJsonObject{{"sign_no", 3}};
    r.vargas = QJsonObject{{"D9", QJsonObject{}}};
    return r;
}
} // namespace

TEST(Relocation, TimeTextsOfTheSameInstant) {
    struct Case { const char *dob; const char *tob; double zone; const char *newDob; const char *newTob; };
    // The birth zone is +5:30, so 02:00 is 20:30 UTC on the day before, and zone -5 makes it 15:30
    // on the 14th. Going the other way, 23:00 becomes 17:30 UTC and then 02:30 on the 16th in zone
    // +9. Seconds appear only when the birth time had them, and the new date is always year first
    // with four digits.
    const Case cases[] = {
        {"1990-08-15", "10:00", 0, "1990-08-15", "04:30"},
        {"1990-08-15", "10:00:30", 0, "1990-08-15", "04:30:30"},
        {"1990-08-15", "02:00", -5, "1990-08-14", "15:30"},
        {"15/08/1990", "23:00", 9, "1990-08-16", "02:30"},
        {"0987-01-01", "00:10", 5.5, "0987-01-01", "00:10"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dob << " " << c.tob << " -> " << c.zone);
        KundliInput in = natalInput(c.tob);
        in.dob = c.dob;
        const RelocatedChartBundle b =
            LKC::relocateChart(LKC::calculateForInput(in), in, "Elsewhere", "UTC", 51.5, -0.12, c.zone);
        EXPECT_EQ(b.input.dob, c.newDob);
        EXPECT_EQ(b.input.tob, c.newTob);
        EXPECT_EQ(b.input.timezone, c.zone);
        // The birth fields keep the texts as they were typed, not the normalised form; resetting
        // to the birth place depends on them.
        EXPECT_EQ(b.input.birthDob, c.dob);
        EXPECT_EQ(b.input.birthTob, c.tob);
    }
}

TEST(Relocation, OnlyAscendantHousesAndD60Change) {
    const KundliInput in = natalInput();
    const KundliResult natal = natalWithD60(in);
    const RelocatedChartBundle b = LKC::relocateChart(natal, in, "London, UK", "UTC+00:00 (GMT)", 51.5074, -0.1278, 0);

    // The new ascendant is the offline engine's for the new place and wall clock.
    const KundliResult there = LKC::calculateOfflineKundli(b.input.dob, 51.5074, -0.1278, b.input.tob, 0);
    EXPECT_EQ(b.result.ascendantSign, there.ascendantSign);
    EXPECT_EQ(b.result.ascendantSignNo, there.ascendantSignNo);
    EXPECT_DOUBLE_EQ(b.result.ascendantDegree, there.ascendantDegree);
    EXPECT_EQ(b.result.planets, there.planets); // same instant: same planets, houses from the new ascendant

    EXPECT_EQ(b.result.dashas, natal.dashas);
    EXPECT_EQ(b.result.engineUsed, natal.engineUsed);
    // The vargas are dropped rather than carried over.
    EXPECT_FALSE(b.result.vargas.has_value());
    ASSERT_EQ(b.result.planets.size(), natal.planets.size());
    for (int i = 0; i < natal.planets.size(); ++i) {
        Planet p = b.result.planets[i];
        // Putting the natal house back makes the planets equal again, which proves that the house
        // is the only field that changed.
        p.house = natal.planets[i].house;
        EXPECT_EQ(p, natal.planets[i]);
    }

    // 10:00 at +5:30 is 04:30 at zone 0. The D60 ascendant is derived from this ascendant's full
    // longitude, not from its sign alone.
    const double asc = AstroCalc::calculatePreciseSiderealAscendant(1990, 8, 15, 4, 30, 0, 51.5074, -0.1278, 0);
    const int d60 = vargaSign(60, asc);
    ASSERT_TRUE(b.result.d60Ascendant.has_value());
    EXPECT_EQ(b.result.d60Ascendant->value("sign_no").toInt(), d60);
    EXPECT_EQ(b.result.d60Ascendant->value("sign").toString(), signNameOfNumber(d60));
    ASSERT_EQ(b.result.d60Planets.size(), 2);
    // The planet keeps its D60 sign 5, and only its house is counted again from the new D60
    // ascendant.
    EXPECT_EQ(b.result.d60Planets[0].house, posMod(5 - d60 + 12, 12) + 1);
    EXPECT_EQ(b.result.d60Planets[0].deity, "Deva");
    EXPECT_EQ(b.result.d60Planets[1].house, 7); // sign number 0 keeps its house
}

TEST(Relocation, WithoutD60DataAndChainedRelocations) {
    const KundliInput in = natalInput();
    const KundliResult natal = LKC::calculateForInput(in);
    const RelocatedChartBundle a = LKC::relocateChart(natal, in, "London", "GMT", 51.5, -0.12, 0);
    EXPECT_TRUE(a.result.d60Planets.isEmpty());
    // The D60 ascendant needs only the new place and time, so it is set even when the natal chart
    // has no D60 planets.
    EXPECT_TRUE(a.result.d60Ascendant.has_value());
    EXPECT_TRUE(a.input.isRelocated());

    // The second move starts from the already relocated input, whose clock reads 04:30 in zone 0.
    // In zone +9 that is 13:30, the same as going straight from 10:00 at +5:30. The birth fields
    // must still name Delhi and 10:00, not London, or the reset below could not restore the
    // original input.
    const RelocatedChartBundle b = LKC::relocateChart(natal, a.input, "Tokyo", "JST", 35.68, 139.69, 9);
    EXPECT_EQ(b.input.tob, "13:30");
    EXPECT_EQ(b.input.birthPlace, "Delhi, India");
    EXPECT_EQ(b.input.birthTob, "10:00");
    EXPECT_EQ(b.input.resetToBirthLocation(), in);

    // Back to the birth place and coordinates in another zone: not relocated.
    const RelocatedChartBundle c = LKC::relocateChart(natal, in, "Delhi, India", "UTC", 28.6139, 77.209, 0);
    // A change of zone alone does not count as a relocation, so resetting leaves this input as it
    // is, new zone included.
    EXPECT_FALSE(c.input.isRelocated());
    EXPECT_EQ(c.input.resetToBirthLocation(), c.input);
}

TEST(Relocation, BadBirthDateRaisesTheEngineError) {
    KundliInput in = natalInput();
    in.dob = "1990/08";
    // The natal chart is empty on purpose: the birth date alone must raise the error, and no
    // default date may take its place.
    EXPECT_THROW(LKC::relocateChart(KundliResult{}, in, "X", "UTC", 0, 0, 0), ChartInputError);
}
