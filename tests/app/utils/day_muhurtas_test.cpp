#include "utils/day_muhurtas.h"

#include "utils/sun_times.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;

namespace {

const QTimeZone kIst(5 * 3600 + 1800);

QDateTime at(const QDate &d, int h, int m = 0) { return QDateTime(d, QTime(h, m), kIst); }

} // namespace

TEST(DayMuhurtas, TheWeekdayTablesOnADayOfTwelveHours) {
    // Every day from 06:00 to 18:00, nights from 18:00 to 06:00: eighths of
    // 1 h 30 min, muhurtas of 48 min. 27 Dec 2026 is a Sunday.
    struct Case {
        QDate date;
        const char *rahu, *yama, *gulika, *dur;
    };
    const Case cases[] = {
        {{2026, 12, 27}, "04:30 PM – 06:00 PM", "12:00 PM – 01:30 PM", "03:00 PM – 04:30 PM", "04:24 PM – 05:12 PM"},
        {{2026, 12, 28}, "07:30 AM – 09:00 AM", "10:30 AM – 12:00 PM", "01:30 PM – 03:00 PM",
         "12:24 PM – 01:12 PM, 02:48 PM – 03:36 PM"},
        {{2026, 12, 29}, "03:00 PM – 04:30 PM", "09:00 AM – 10:30 AM", "12:00 PM – 01:30 PM",
         "08:24 AM – 09:12 AM, 10:48 PM – 11:36 PM"}, // the second in the night after the sunset
        {{2026, 12, 30}, "12:00 PM – 01:30 PM", "07:30 AM – 09:00 AM", "10:30 AM – 12:00 PM", "11:36 AM – 12:24 PM"},
        {{2026, 12, 31}, "01:30 PM – 03:00 PM", "06:00 AM – 07:30 AM", "09:00 AM – 10:30 AM",
         "10:00 AM – 10:48 AM, 02:48 PM – 03:36 PM"},
        {{2027, 1, 1}, "10:30 AM – 12:00 PM", "03:00 PM – 04:30 PM", "07:30 AM – 09:00 AM",
         "08:24 AM – 09:12 AM, 12:24 PM – 01:12 PM"},
        {{2027, 1, 2}, "09:00 AM – 10:30 AM", "01:30 PM – 03:00 PM", "06:00 AM – 07:30 AM",
         "06:00 AM – 07:36 AM"}, // the first two muhurtas, one span
    };
    for (const Case &c : cases) {
        const DayMuhurtas m = dayMuhurtas(at(c.date, 6), at(c.date, 18), at(c.date.addDays(-1), 18),
                                          at(c.date.addDays(1), 6));
        const std::string day = c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(timeSpanText(m.rahuKalam), c.rahu) << day;
        EXPECT_EQ(timeSpanText(m.yamaganda), c.yama) << day;
        EXPECT_EQ(timeSpanText(m.gulikaKalam), c.gulika) << day;
        EXPECT_EQ(timeSpansText(m.durMuhurtam), c.dur) << day;
        EXPECT_EQ(timeSpanText(m.abhijit), "11:36 AM – 12:24 PM") << day;
        EXPECT_EQ(timeSpanText(m.brahma), "04:24 AM – 05:12 AM") << day;
    }
}

TEST(DayMuhurtas, UnequalDayAndNightAndMissingMoments) {
    // A winter day of 10 h 24 min after a night of 13 h 36 min: the eighths
    // and muhurtas follow each one's own length.
    const QDate d(2026, 12, 28); // Monday
    const DayMuhurtas m = dayMuhurtas(at(d, 7, 0), at(d, 17, 24), at(d.addDays(-1), 17, 24), at(d.addDays(1), 7, 0));
    EXPECT_EQ(timeSpanText(m.rahuKalam), "08:18 AM – 09:36 AM");
    EXPECT_EQ(timeSpanText(m.abhijit), "11:51 AM – 12:33 PM"); // 41 min 36 s each
    EXPECT_EQ(timeSpanText(m.brahma), "05:11 AM – 06:06 AM");   // 54 min 24 s each
    // The periods keep the clock they were given on.
    EXPECT_EQ(m.rahuKalam->start.offsetFromUtc(), 19800);

    // Without a previous sunset there is no Brahma muhurta; without a sunrise nothing.
    const DayMuhurtas noNight = dayMuhurtas(at(d, 7), at(d, 17, 24), std::nullopt, std::nullopt);
    EXPECT_FALSE(noNight.brahma);
    EXPECT_TRUE(noNight.rahuKalam);
    const DayMuhurtas none = dayMuhurtas(std::nullopt, at(d, 17), at(d.addDays(-1), 17), at(d.addDays(1), 7));
    EXPECT_FALSE(none.rahuKalam || none.yamaganda || none.gulikaKalam || none.abhijit || none.brahma);
    EXPECT_TRUE(none.durMuhurtam.isEmpty());
    EXPECT_EQ(timeSpanText(none.rahuKalam), "—");
    EXPECT_EQ(timeSpansText(none.durMuhurtam), "—");
    // A sunset before the sunrise is no day.
    EXPECT_FALSE(dayMuhurtas(at(d, 18), at(d, 6), std::nullopt, std::nullopt).abhijit);
}

TEST(DayMuhurtas, AtAPlaceTheyFollowItsSunriseAndSunset) {
    const QDate d(2024, 3, 1); // a Friday in New Delhi
    const SunTimes sun = sunTimes(d, 28.6139, 77.2090, 5.5);
    const SunTimes eve = sunTimes(d.addDays(-1), 28.6139, 77.2090, 5.5);
    const DayMuhurtas m = dayMuhurtasAt(d, 28.6139, 77.2090, 5.5);
    ASSERT_TRUE(sun.sunrise && sun.sunset && m.rahuKalam && m.brahma);
    const qint64 eighth = sun.sunrise->msecsTo(*sun.sunset) / 8;
    EXPECT_EQ(m.rahuKalam->start, sun.sunrise->addMSecs(3 * eighth)); // Friday: the fourth part
    EXPECT_LE(std::abs(m.brahma->end.msecsTo(sun.sunrise->addMSecs(-eve.sunset->msecsTo(*sun.sunrise) / 15))), 1);
    // Polar night in Tromso: no sunrise, no periods.
    EXPECT_FALSE(dayMuhurtasAt(QDate(2025, 12, 21), 69.6492, 18.9553, 1).rahuKalam);
}
