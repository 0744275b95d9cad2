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
    EXPECT_EQ(delhiDay(QDate(2023, 7, 17)).purnimanta, "Adhika Shravana");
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
