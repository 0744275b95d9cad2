/*
 * Checks date arithmetic that accepts fields out of range, and instants that are read on the clock
 * of a place. Rolling turns surplus months, days or minutes into the next larger unit. A
 * PlaceInstant pairs UTC milliseconds with an offset in seconds: the milliseconds decide order and
 * equality, the offset decides which date and time are shown. None of this may depend on the zone
 * of the computer that runs it.
 */
#include "utils/calendar.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vt;

TEST(RolledDate, OutOfRangeFieldsRollOver) {
    struct Case { int y, m, d; QDate want; };
    // Month 0 is the December before and month -11 the January of the year before. Day 30 of
    // February 2023 is two past the 28th, hence 2 March, and day 366 of 2024 lands on 31 December
    // because it is a leap year.
    const Case cases[] = {
        {2023, 2, 30, QDate(2023, 3, 2)},  {2024, 2, 30, QDate(2024, 3, 1)},
        {2023, 13, 1, QDate(2024, 1, 1)},  {2023, 0, 1, QDate(2022, 12, 1)},
        {2023, 1, 0, QDate(2022, 12, 31)}, {2023, -11, 1, QDate(2022, 1, 1)},
        {2024, 1, 366, QDate(2024, 12, 31)},
    };
    for (const auto &c : cases) EXPECT_EQ(rolledDate(c.y, c.m, c.d), c.want) << c.y << "-" << c.m << "-" << c.d;
}

TEST(RolledDateTime, TimeFieldsCarryIntoDays) {
    EXPECT_EQ(rolledDateTime(2024, 3, 5, 24, 0, 0, 0, Qt::UTC),
              QDateTime(QDate(2024, 3, 6), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(rolledDateTime(2024, 3, 1, 0, -1, 0, 0, Qt::UTC),
              QDateTime(QDate(2024, 2, 29), QTime(23, 59), Qt::UTC));
    // Second 60 carries through minute, hour, day, month and year in one go.
    EXPECT_EQ(rolledDateTime(2024, 12, 31, 23, 59, 60, 0, Qt::UTC),
              QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(rolledDateTime(2024, 3, 5, 10, 90).time(), QTime(11, 30));
    // Without a spec the fields are a wall clock of no zone (UTC fields), never the computer's.
    EXPECT_EQ(rolledDateTime(2024, 3, 10, 2, 30).timeSpec(), Qt::UTC);
    // Clocks in much of the United States skip 02:30 on this date, so a result in the computer's
    // local time could come out shifted there.
    EXPECT_EQ(rolledDateTime(2024, 3, 10, 2, 30).time(), QTime(2, 30));
}

TEST(PlaceInstant, ReadsOnItsOwnClockAndOrdersAsInstants) {
    // 20:00 UTC on 28 February is 01:30 on the 29th at +05:30, on any computer.
    const int ist = 5 * 3600 + 1800;
    const QDateTime a(QDate(2024, 2, 28), QTime(20, 0), Qt::UTC);
    const QDateTime b = a.addDays(18);
    const PlaceInstant ia(a.toMSecsSinceEpoch(), ist), ib(b.toMSecsSinceEpoch(), ist);
    EXPECT_EQ(ia.toDateTime(), a);
    EXPECT_EQ(ia.toDateTime().offsetFromUtc(), ist);
    EXPECT_EQ(ia.date(), QDate(2024, 2, 29));
    EXPECT_EQ(ia.time(), QTime(1, 30));
    EXPECT_EQ(ia.toString(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral("2024-02-29 01:30"));
    // The same instant eight hours west of UTC reads 12:00, still on the 28th.
    EXPECT_EQ(PlaceInstant(a.toMSecsSinceEpoch(), -8 * 3600).date(), QDate(2024, 2, 28));
    EXPECT_EQ(ia.daysTo(ib), 18);
    // Comparison with a plain QDateTime must work with either type on the left.
    EXPECT_TRUE(ia == a && a == ia && ib != a);
    EXPECT_TRUE(ia < ib && ia < b && b > ia && ib >= b && a <= ib);
    // Instants equal whatever clock reads them.
    EXPECT_EQ(ia, PlaceInstant(a.toMSecsSinceEpoch(), 0));
    EXPECT_EQ(PlaceInstant(QDateTime(QDate(2024, 2, 29), QTime(1, 30), Qt::OffsetFromUTC, ist)).offsetFromUtc(), ist);
    // Invalid instants sort first and equal each other, as invalid QDateTimes do.
    const PlaceInstant none;
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.toDateTime().isValid());
    EXPECT_FALSE(none.date().isValid());
    // Even an instant this far in the past sorts after an invalid one.
    EXPECT_TRUE(none < PlaceInstant(std::numeric_limits<qint64>::min() / 2));
    EXPECT_EQ(none, PlaceInstant(QDateTime()));
    EXPECT_EQ(none, QDateTime());
}

TEST(PlaceInstant, OffsetsOfZoneHours) {
    struct Case { double hours; int seconds; };
    // Hours become seconds, 5.75 * 3600 = 20700. A value out of range or NaN gives 0, the offset
    // of UTC.
    const Case cases[] = {{5.5, 19800}, {-8, -28800}, {5.75, 20700}, {0, 0}, {14, 50400},
                          {-3.5, -12600}, {100, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case &c : cases) EXPECT_EQ(offsetSecondsOfHours(c.hours), c.seconds) << c.hours;
    // The date at an instant on a clock, the day turning at that clock's midnight.
    const qint64 ms = QDateTime(QDate(1995, 9, 25), QTime(14, 0), Qt::UTC).toMSecsSinceEpoch();
    // 14:00 UTC plus 14 hours is 04:00 on the next day. At -15 hours it is 23:00 on the day
    // before.
    EXPECT_EQ(dateAtOffset(ms, 14 * 3600), QDate(1995, 9, 26));
    EXPECT_EQ(dateAtOffset(ms, 0), QDate(1995, 9, 25));
    EXPECT_EQ(dateAtOffset(ms, -10 * 3600), QDate(1995, 9, 25));
    EXPECT_EQ(dateAtOffset(ms, -15 * 3600), QDate(1995, 9, 24));
}
