#include "utils/lunar_calendar.h"

#include "utils/astro_calc.h"
#include "utils/sun_times.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace vt;

namespace {

double jdOf(const QDateTime &t) { return 2440587.5 + t.toMSecsSinceEpoch() / 86400000.0; }

// The calendar of a civil day in New Delhi, from its sunrises.
HinduDate delhiDay(const QDate &d) {
    const auto rise = sunTimes(d, 28.6139, 77.2090, 5.5).sunrise;
    const auto next = sunTimes(d.addDays(1), 28.6139, 77.2090, 5.5).sunrise;
    return hinduDateOfDay(jdOf(*rise), jdOf(*next));
}

} // namespace

TEST(LunarCalendar, SamvatYearsTurnAtChaitraShuklaPratipada) {
    // The new years of the almanacs for New Delhi: 9 Apr 2024, 30 Mar 2025,
    // and 19 Mar 2026, whose Pratipada begins after the sunrise (06:53 IST)
    // and ends before the next one.
    struct Case {
        QDate date;
        const char *amanta, *purnimanta;
        int shaka, vikram;
    };
    const Case cases[] = {
        {{2024, 4, 8}, "Phalguna", "Chaitra", 1945, 2080}, {{2024, 4, 9}, "Chaitra", "Chaitra", 1946, 2081},
        {{2025, 3, 29}, "Phalguna", "Chaitra", 1946, 2081}, {{2025, 3, 30}, "Chaitra", "Chaitra", 1947, 2082},
        {{2026, 3, 18}, "Phalguna", "Chaitra", 1947, 2082}, {{2026, 3, 19}, "Chaitra", "Chaitra", 1948, 2083},
        {{2026, 3, 20}, "Chaitra", "Chaitra", 1948, 2083},
        // In the dark half of Margashirsha, which began with the new moon of 9 Dec 2026.
        {{2027, 1, 1}, "Margashirsha", "Pausha", 1948, 2083},
    };
    for (const Case &c : cases) {
        const HinduDate h = delhiDay(c.date);
        const std::string day = c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(h.amanta.name(), c.amanta) << day;
        EXPECT_EQ(h.purnimanta, c.purnimanta) << day;
        EXPECT_EQ(h.shaka, c.shaka) << day;
        EXPECT_EQ(h.vikram, c.vikram) << day;
    }
}

TEST(LunarCalendar, AdhikaMonthAndTheGujaratiYear) {
    // 2023: no sankranti between the new moons of 17 Jul and 16 Aug, Adhika Shravana.
    EXPECT_EQ(delhiDay(QDate(2023, 7, 17)).amanta.name(), "Ashadha");
    EXPECT_EQ(delhiDay(QDate(2023, 8, 1)).amanta.name(), "Adhika Shravana");
    EXPECT_TRUE(delhiDay(QDate(2023, 8, 1)).amanta.adhika);
    EXPECT_EQ(delhiDay(QDate(2023, 8, 25)).amanta.name(), "Shravana");
    // Gujarat's year turns the day after Diwali's new moon (21 Oct 2025).
    EXPECT_EQ(delhiDay(QDate(2025, 10, 21)).gujarati, 2081);
    EXPECT_EQ(delhiDay(QDate(2025, 10, 22)).gujarati, 2082);
    EXPECT_EQ(delhiDay(QDate(2025, 10, 22)).vikram, 2082);
    EXPECT_EQ(delhiDay(QDate(2026, 3, 19)).gujarati, 2082);
}

TEST(LunarCalendar, NewMoonsBracketTheMoment) {
    // The new moon of 29 Mar 2025, 10:58 UT.
    const double jd = jdOf(QDateTime(QDate(2025, 3, 29), QTime(10, 57, 45), Qt::UTC));
    for (const double at : {jd + 0.001, jd + 5.0, jd + 29.0})
        EXPECT_NEAR(newMoonBefore(at), jd, 2.0 / 1440) << at;
    EXPECT_NEAR(newMoonAfter(jd - 3.0), jd, 2.0 / 1440);
    EXPECT_GT(newMoonAfter(jd + 0.001), jd + 29.0);
    EXPECT_EQ(lunarMonthName(6), "Ashwin");
    EXPECT_EQ(lunarMonthName(12), "Chaitra");
}

TEST(LunarCalendar, PurnimantaMonthsAroundAnAdhikaMonth) {
    // An adhika month runs new moon to new moon in both reckonings: the dark
    // half before it is the true month's (Shravana 2023 began on 4 Jul, the
    // Pitru Paksha of 2020 was Ashwin Krishna), its own dark half stays adhika.
    struct Case {
        QDate date;
        const char *amanta, *purnimanta;
    };
    const Case cases[] = {
        {{2023, 7, 10}, "Ashadha", "Shravana"},
        {{2023, 7, 17}, "Ashadha", "Shravana"},
        {{2023, 8, 1}, "Adhika Shravana", "Adhika Shravana"},
        {{2023, 8, 5}, "Adhika Shravana", "Adhika Shravana"},
        {{2023, 8, 25}, "Shravana", "Shravana"},
        {{2023, 9, 5}, "Shravana", "Bhadrapada"},
        {{2020, 9, 10}, "Bhadrapada", "Ashwin"},
        {{2020, 10, 10}, "Adhika Ashwin", "Adhika Ashwin"},
        {{2020, 11, 4}, "Ashwin", "Kartika"}, // Karwa Chauth, Kartika Krishna Chaturthi
    };
    for (const Case &c : cases) {
        const HinduDate h = delhiDay(c.date);
        const std::string day = c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(h.amanta.name(), c.amanta) << day;
        EXPECT_EQ(h.purnimanta, c.purnimanta) << day;
    }
}

TEST(LunarCalendar, KshayaMonthHoldsTwoNames) {
    // 1963: Adhika Kartika from 17 Oct, then a lunation with the Sun's
    // ingresses into Vrishchika and Dhanu, Kartika with Margashirsha in it,
    // then Pausha.
    const auto monthOn = [](const QDate &d) { return lunarMonthAt(jdOf(QDateTime(d, QTime(12, 0), Qt::UTC))); };
    const LunarMonth adhika = monthOn(QDate(1963, 11, 1));
    EXPECT_EQ(adhika.name(), "Adhika Kartika");
    EXPECT_FALSE(adhika.holds(7));
    const LunarMonth kshaya = monthOn(QDate(1963, 12, 1));
    EXPECT_EQ(kshaya.name(), "Kartika");
    EXPECT_TRUE(kshaya.kshaya);
    EXPECT_FALSE(kshaya.adhika);
    EXPECT_TRUE(kshaya.holds(7));
    EXPECT_TRUE(kshaya.holds(8));
    EXPECT_FALSE(kshaya.holds(9));
    EXPECT_EQ(monthOn(QDate(1963, 12, 20)).name(), "Pausha");
    const LunarMonth plain = monthOn(QDate(2025, 4, 1));
    EXPECT_FALSE(plain.kshaya);
    EXPECT_TRUE(plain.holds(0));
    EXPECT_FALSE(plain.holds(1));
}

TEST(LunarCalendar, TithiOfTheElongation) {
    struct Case {
        double degrees;
        int tithi;
    };
    const Case cases[] = {{0.0, 1},    {11.999, 1}, {12.0, 2},   {179.9, 15}, {180.0, 16},
                          {348.0, 30}, {359.99, 30}, {-0.5, 30}, {360.0, 1},  {372.0, 2}};
    for (const Case &c : cases) EXPECT_EQ(tithiOfElongation(c.degrees), c.tithi) << c.degrees;
}

TEST(LunarCalendar, EveryTithiOfAMonthBetweenItsBounds) {
    // The kshaya Kartika of 1963 and Chaitra 2025.
    for (const double from : {julianDay(1963, 11, 26, 12), julianDay(2025, 3, 30, 12)}) {
        const LunarMonth m = lunarMonthAt(from);
        constexpr double kMinute = 1.0 / 1440;
        for (int t = 1; t <= 30; ++t) {
            const double begin = tithiBegins(m, t), end = tithiEnds(m, t);
            EXPECT_LT(begin, end) << t;
            EXPECT_EQ(tithiAt(begin + kMinute), t) << t;
            EXPECT_EQ(tithiAt(end - kMinute), t) << t;
        }
        EXPECT_EQ(tithiBegins(m, 1), m.startJd);
        EXPECT_EQ(tithiEnds(m, 30), m.endJd);
        EXPECT_EQ(tithiAt(m.endJd + kMinute), 1);
    }
}

TEST(LunarCalendar, SankrantiIsTheSunsIngress) {
    // Mesha's ingress crosses 0° of the sidereal zodiac; Makara's is mid-January.
    struct Case {
        int sign;
        double guess;
    };
    const Case cases[] = {{0, julianDay(2025, 4, 14, 0)}, {9, julianDay(2026, 1, 14, 12)}, {3, julianDay(1950, 7, 16, 0)}};
    for (const Case &c : cases) {
        const double at = sankrantiNear(c.sign, c.guess);
        EXPECT_NEAR(at, c.guess, 2.0) << c.sign;
        EXPECT_EQ(siderealSunSign(at - 1.0 / 24), (c.sign + 11) % 12) << c.sign;
        EXPECT_EQ(siderealSunSign(at + 1.0 / 24), c.sign) << c.sign;
    }
}
