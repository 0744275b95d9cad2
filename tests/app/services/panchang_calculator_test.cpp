/*
 * Checks the panchang in two layers. fromLongitudes() is fed chosen Sun and Moon longitudes, an
 * ayanamsa and a local hour, so each limb can be tested right at its boundaries without an
 * ephemeris. calculatePanchang() is then compared with the same function fed from the shared
 * ephemeris, which pins down how a moment becomes an instant and a local hour. Further tests cover
 * sunrise and sunset for a place, the helpers that turn tithi text and numbers into each other,
 * moments out of range, and agreement with the chart calculator around sign changes.
 */
#include "services/panchang_calculator.h"

#include "services/local_kundli_calculator.h"
#include "utils/astro_calc.h"
#include "utils/astro_kp.h"
#include "utils/numeric.h"
#include "utils/ephemeris.h"

#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>

using namespace vt;

// Readable failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// The limbs are tested from chosen Sun and Moon longitudes (the positions
// themselves come from the shared ephemeris).
TEST(Panchang, TithiAndPakshaFromTheElongation) {
    struct Case {
        double elongation;
        int hour;
        const char *tithi, *paksha;
    };
    // A tithi spans 12° of elongation, so 11.99 is still the first and 12 is the second. From 312°
    // to 324° the name also depends on the hour: before 14 it is the joint Ekadashi / Dwadashi,
    // from 14 on plain Dwadashi. At 311.9 the hour plays no part and it is Ekadashi.
    const Case cases[] = {
        {0, 12, "Shukla Pratipada", "Shukla Paksha"},
        {11.99, 12, "Shukla Pratipada", "Shukla Paksha"},
        {12, 12, "Shukla Dwitiya", "Shukla Paksha"},
        {179.99, 12, "Purnima", "Shukla Paksha"},
        {180, 12, "Krishna Pratipada", "Krishna Paksha"},
        {312, 14, "Krishna Dwadashi", "Krishna Paksha"},
        {323.9, 23, "Krishna Dwadashi", "Krishna Paksha"},
        {312, 13, "Krishna Ekadashi / Dwadashi", "Krishna Paksha"},
        {318, 0, "Krishna Ekadashi / Dwadashi", "Krishna Paksha"},
        {311.9, 10, "Krishna Ekadashi", "Krishna Paksha"},
        {359.99, 10, "Amavasya", "Krishna Paksha"},
    };
    for (const Case &c : cases) {
        // The same elongation from two different Sun positions.
        for (double sun : {0.0, 250.0}) {
            // The Moon is passed unwrapped, for example 250 + 312 = 562, so the calculator has to
            // bring the difference back into one circle. The ayanamsa of 24 shifts both bodies
            // alike and must not change the tithi.
            const Panchang p = PanchangCalculator::fromLongitudes(sun, sun + c.elongation, 24, c.hour);
            EXPECT_EQ(p.tithi, c.tithi) << c.elongation << " sun " << sun;
            EXPECT_EQ(p.paksha, c.paksha) << c.elongation;
        }
    }
}

TEST(Panchang, KaranaFromHalfTithis) {
    struct Case {
        double elongation;
        const char *karana;
    };
    // A karana spans 6°, giving 60 in a lunar month. Index 0 is Kintughna, then seven names repeat
    // over indexes 1 to 56, and the last three are fixed. So 42 / 6 = 7 is Vishti, 48 / 6 = 8
    // starts again at Bava, 336 / 6 = 56 is the last Vishti and 342 / 6 = 57 is Shakuni.
    const Case cases[] = {
        {0, "Kintughna"},   {5.99, "Kintughna"}, {6, "Bava"},    {11.9, "Bava"},    {12, "Balava"},
        {42, "Vishti (Bhadra)"}, {48, "Bava"},   {53.9, "Bava"}, {54, "Balava"},    {336, "Vishti (Bhadra)"},
        {342, "Shakuni"},   {347.9, "Shakuni"},  {348, "Chatushpada"}, {354, "Naga"}, {359.99, "Naga"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PanchangCalculator::fromLongitudes(100, 100 + c.elongation, 24, 12).karana, c.karana)
            << c.elongation;
}

TEST(Panchang, NakshatraYogaAndSignsAreSidereal) {
    struct Case {
        double sun, moon, ayanamsa;
        const char *nakshatra, *yoga, *sunSign, *moonSign;
    };
    // Nakshatra and yoga are steps of 13°20', so 13.34 is just inside the second. The yoga uses
    // the sum of both sidereal longitudes: 100 + 299 = 399 wraps to 39, and 39 / 13.33 gives index
    // 2, Ayushman. With Sun 10, Moon 20 and ayanamsa 23.85 the longitudes wrap to 346.15 and
    // 356.15, whose sum wraps to 342.3, index 25, Indra.
    const Case cases[] = {
        {0, 0, 0, "Ashwini", "Vishkumbha", "Aries", "Aries"},
        {0, 13.34, 0, "Bharani", "Priti", "Aries", "Aries"},
        {23.85, 23.85, 23.85, "Ashwini", "Vishkumbha", "Aries", "Aries"},
        {10, 20, 23.85, "Revati", "Indra", "Pisces", "Pisces"}, // both just behind 0° sidereal
        {100, 299, 0, "Dhanishtha", "Ayushman", "Cancer", "Capricorn"},
        {359.9, 359.9, 0, "Revati", "Vaidhriti", "Pisces", "Pisces"},
    };
    for (const Case &c : cases) {
        const Panchang p = PanchangCalculator::fromLongitudes(c.sun, c.moon, c.ayanamsa, 12);
        EXPECT_EQ(p.nakshatra, c.nakshatra) << c.sun << "/" << c.moon;
        EXPECT_EQ(p.yoga, c.yoga) << c.sun << "/" << c.moon;
        EXPECT_EQ(p.sunSign, c.sunSign) << c.sun;
        EXPECT_EQ(p.moonSign, c.moonSign) << c.moon;
    }
}

TEST(Panchang, MomentIsReadInUniversalTimeWithTheHourAsPassed) {
    // 03:00 at +05:30 on 1 January 2024 is 21:30 UTC on 31 December 2023: the
    // positions and the ayanamsa take that instant, the Ekadashi rule the local hour 3.
    const QDateTime local(QDate(2024, 1, 1), QTime(3, 0), QTimeZone(5 * 3600 + 1800));
    // The date and hour here are the universal ones, with 21:30 written as the decimal hour 21.5.
    // Using the local date would move the Moon by several hours of travel.
    const double jd = kpJulianDay(2023, 12, 31, 21.5);
    const Panchang want = PanchangCalculator::fromLongitudes(ephem::apparent(ephem::Body::Sun, jd).longitude,
                                                             ephem::apparent(ephem::Body::Moon, jd).longitude,
                                                             offlineAyanamsa(julianCenturies(jd)), 3);
    const Panchang got = PanchangCalculator::calculatePanchang(local);
    EXPECT_EQ(got.entries(), want.entries());

    // For a moment given in UTC the universal and the local hour are the same, so 18 serves both
    // the Julian day and the hour argument.
    const QDateTime jan(QDate(2025, 2, 10), QTime(18, 0), Qt::UTC);
    const double jdJan = kpJulianDay(2025, 2, 10, 18);
    EXPECT_EQ(PanchangCalculator::calculatePanchang(jan).entries(),
              PanchangCalculator::fromLongitudes(ephem::apparent(ephem::Body::Sun, jdJan).longitude,
                                                 ephem::apparent(ephem::Body::Moon, jdJan).longitude,
                                                 offlineAyanamsa(julianCenturies(jdJan)), 18)
                  .entries());
}

TEST(Panchang, FullMapInTheFixedKeyOrder) {
    // No place is passed, yet no value may be empty: sunrise and sunset then hold a dash instead.
    for (const QDateTime &m : {QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC),
                               QDateTime(QDate(1987, 6, 30), QTime(23, 59, 59), Qt::UTC)}) {
        const Panchang p = PanchangCalculator::calculatePanchang(m);
        QStringList keys;
        for (const auto &kv : p.entries()) {
            keys << kv.first;
            EXPECT_FALSE(kv.second.isEmpty()) << kv.first.toStdString();
        }
        // Comparing the joined keys pins the order and also catches a missing, extra or repeated
        // key.
        EXPECT_EQ(keys.join(','), "tithi,paksha,nakshatra,yoga,karana,sunrise,sunset,sun_sign,moon_sign");
    }
    // The Sun near 280° tropical at J2000 is Sagittarius after 23.85° of ayanamsa.
    EXPECT_EQ(PanchangCalculator::calculatePanchang(QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC)).sunSign,
              "Sagittarius");
}

TEST(Panchang, SunriseAndSunsetOfThePlaceAndItsDate) {
    // Latitude north and longitude east in degrees, then the offset from UTC in hours. The offset
    // decides which calendar date the sunrise belongs to.
    const PanchangPlace delhi{28.6139, 77.2090, 5.5};
    // Swiss Ephemeris (swetest -rise) gives 06:46:02 and 18:21:11 IST on 1 March 2024.
    const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0), QTimeZone(5 * 3600 + 1800));
    Panchang p = PanchangCalculator::calculatePanchang(noon, delhi);
    // The reference times lie only 2 and 11 seconds past the minute, so rounding and cutting off
    // the seconds give the same text.
    EXPECT_EQ(p.sunrise, "06:46 AM");
    EXPECT_EQ(p.sunset, "06:21 PM");
    // 23:30 UTC on 29 February is already 1 March in Delhi.
    p = PanchangCalculator::calculatePanchang(QDateTime(QDate(2024, 2, 29), QTime(23, 30), Qt::UTC), delhi);
    EXPECT_EQ(p.sunrise, "06:46 AM");
    // Another date, another sunrise.
    EXPECT_NE(PanchangCalculator::calculatePanchang(noon.addDays(90), delhi).sunrise, "06:46 AM");
    // No place, or polar night: nothing to tell.
    p = PanchangCalculator::calculatePanchang(noon);
    EXPECT_EQ(p.sunrise, "—");
    EXPECT_EQ(p.sunset, "—");
    // Here a place is given, but the Sun does not rise there on that date, so the result must be
    // the same dash as with no place.
    p = PanchangCalculator::calculatePanchang(QDateTime(QDate(2025, 12, 21), QTime(12, 0), Qt::UTC),
                                              PanchangPlace{69.6492, 18.9553, 1});
    EXPECT_EQ(p.sunrise, "—");
    EXPECT_EQ(p.sunset, "—");
}

TEST(Panchang, MoonPhaseByTithiNumber) {
    // The four named phases last one tithi each: 8, 15, 23 and 30. The crescents and gibbous
    // phases fill the gaps between them, and numbers outside 1 to 30 give an empty name.
    const std::pair<int, const char *> cases[] = {
        {0, ""},  {1, "Waxing Crescent"}, {7, "Waxing Crescent"}, {8, "First Quarter"}, {9, "Waxing Gibbous"},
        {14, "Waxing Gibbous"}, {15, "Full Moon"}, {16, "Waning Gibbous"}, {22, "Waning Gibbous"},
        {23, "Last Quarter"}, {24, "Waning Crescent"}, {29, "Waning Crescent"}, {30, "New Moon"}, {31, ""},
    };
    for (const auto &[n, phase] : cases) EXPECT_EQ(moonPhaseName(n), phase) << n;
}

TEST(Panchang, TithiNumberFromItsText) {
    struct Case {
        const char *tithi, *paksha;
        int number;
    };
    // The dark fortnight adds 15, so Panchami with Krishna Paksha is 5 + 15 = 20. A fortnight
    // named in the tithi text wins over the separate paksha: Krishna Chaturthi is 19 even beside
    // Shukla Paksha. The joint Ekadashi / Dwadashi counts as the later one, 12 + 15 = 27. With no
    // fortnight at all, or with an unknown name, the answer is 0.
    const Case cases[] = {
        {"Shukla Pratipada", "", 1},
        {"Purnima", "", 15},
        {"Krishna Chaturdashi", "", 29},
        {"Amavasya", "Krishna Paksha", 30},
        {"Krishna Ekadashi / Dwadashi", "", 27},
        {"Shukla Paksha Panchami", "", 5},
        {"Panchami", "Krishna Paksha", 20},
        {"krishna dvitiya", "", 17},
        {"Krishna Chaturthi", "Shukla Paksha", 19},
        {"Panchami", "", 0},
        {"Tuesday", "Shukla Paksha", 0},
        {"", "", 0},
    };
    for (const Case &c : cases) EXPECT_EQ(tithiNumberOf(c.tithi, c.paksha), c.number) << c.tithi;
    // Every tithi this calculator names reads back as its own number.
    for (int t = 0; t < 30; ++t) {
        // The added 6 puts the elongation in the middle of each tithi, away from rounding at the
        // edges. Hour 15 gives the 27th its plain name, not the joint one tested above.
        const Panchang p = PanchangCalculator::fromLongitudes(0, t * 12 + 6, 24, 15);
        EXPECT_EQ(p.tithiNumber, t + 1);
        EXPECT_EQ(tithiNumberOf(p.tithi, p.paksha), t + 1) << p.tithi.toStdString();
    }
}

TEST(Panchang, InvalidMomentGivesAnEmptyResult) {
    // From about year 80 600 the Moon came out as NaN and gave a default-looking panchang.
    for (const QDateTime &moment : {QDateTime(), QDateTime(QDate(80608, 1, 1), QTime(12, 0), Qt::UTC),
                                    QDateTime(QDate(3001, 1, 1), QTime(12, 0), Qt::UTC)}) {
        // An invalid QDateTime and a date outside the supported range must both end in an empty
        // result. Plausible names for a moment that could not be computed would mislead the
        // reader.
        const Panchang p = PanchangCalculator::calculatePanchang(moment);
        EXPECT_TRUE(p.isEmpty()) << moment.toString(Qt::ISODate).toStdString();
        for (const auto &kv : p.entries()) EXPECT_TRUE(kv.second.isEmpty());
    }
    // Together with the refused 1 January 3001 above, this places the upper end of the range
    // between June 3000 and that day.
    EXPECT_FALSE(PanchangCalculator::calculatePanchang(QDateTime(QDate(3000, 6, 1), QTime(12, 0), Qt::UTC)).isEmpty());
}

TEST(Panchang, NonFiniteLongitudesReadAsZero) {
    const double nan = std::nan("");
    // The NaN has to be replaced before an index is taken from it, because converting NaN to an
    // integer is undefined in C++. The result must equal that of two longitudes of 0 in every
    // entry.
    EXPECT_EQ(PanchangCalculator::fromLongitudes(nan, nan, 0, 12).entries(),
              PanchangCalculator::fromLongitudes(0, 0, 0, 12).entries());
}

// The panchang reads the Moon and the Sun with the charts' ayanamsa: a minute
// before and after each ingress of a chart's Moon (and Sun) the page names the
// chart's sign. Its own linear ayanamsa, 25 seconds of arc apart, named the
// next sign up to a minute early.
TEST(Panchang, SignsAreTheChartsAtTheSameMoment) {
    // The chart takes its time as HH:mm text, so seconds would be lost; the moments compared below
    // are whole minutes for that reason. The offset of 0 matches the UTC date and time passed in.
    // A body missing from the chart gives an empty sign, which cannot match a real one.
    const auto chartSign = [](const QDateTime &utc, const char *body) {
        const KundliResult k = LocalKundliCalculator::calculateOfflineKundli(
            utc.date().toString(Qt::ISODate), 28.6139, 77.209, utc.time().toString(QStringLiteral("HH:mm")), 0, "mean");
        for (const Planet &p : k.planets)
            if (p.name == QLatin1String(body)) return p.sign;
        return QString();
    };
    // Gives the sidereal sign as an index from 0 to 11. posMod() brings a negative difference back
    // into the circle first, for example 10 - 24 = -14 becomes 346 and so sign 11.
    const auto minuteSign = [](const QDateTime &utc, bool moon) {
        const CivilDateTime c = CivilDateTime::fromQDateTime(utc);
        const double jd = julianDay(c);
        const double tropical = ephem::apparent(moon ? ephem::Body::Moon : ephem::Body::Sun, jd).longitude;
        return int(std::floor(posMod(tropical - offlineAyanamsa(julianCenturies(jd)), 360.0) / 30.0));
    };
    struct Case {
        QDate from;
        bool moon;
    };
    const Case cases[] = {{{1975, 8, 3}, true}, {{2000, 1, 1}, true}, {{2024, 3, 10}, true}, {{2031, 11, 20}, true},
                          {{2026, 4, 10}, false}, {{1990, 12, 10}, false}};
    for (const Case &c : cases) {
        // The first whole minute in the next sign, by bisection over minutes.
        QDateTime lo(c.from, QTime(0, 0), Qt::UTC);
        const int first = minuteSign(lo, c.moon);
        // The window should be long enough to leave the starting sign: 4000 minutes is about 2.8
        // days for the Moon, 44000 about 30.6 days for the Sun. The check below stops the test if
        // a start date does not satisfy this, since the bisection needs two different ends.
        QDateTime hi = lo.addSecs(60 * (c.moon ? 4000 : 44000));
        ASSERT_NE(minuteSign(hi, c.moon), first);
        // Throughout the loop lo stays in the starting sign and hi lies outside it. It ends with
        // the two exactly one minute apart, around the sign change.
        while (lo.secsTo(hi) > 60) {
            // Halves the gap and rounds down to a whole minute: 180 seconds gives 180 / 120 * 60 =
            // 60. A gap above 60 is at least 120, so mid lies strictly between the ends and the
            // loop always advances.
            const QDateTime mid = lo.addSecs(lo.secsTo(hi) / 120 * 60);
            (minuteSign(mid, c.moon) == first ? lo : hi) = mid;
        }
        // These are the last whole minute in the old sign and the first in the new one, where even
        // a small difference in ayanamsa would show.
        for (const QDateTime &m : {lo, hi}) {
            const Panchang p = PanchangCalculator::calculatePanchang(m);
            EXPECT_EQ(c.moon ? p.moonSign : p.sunSign, chartSign(m, c.moon ? "Moon" : "Sun"))
                << m.toString(Qt::ISODate).toStdString();
        }
    }
}
