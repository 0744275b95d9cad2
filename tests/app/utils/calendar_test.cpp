#include "utils/calendar.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vt;

TEST(RolledDate, OutOfRangeFieldsRollOver) {
    struct Case { int y, m, d; QDate want; };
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
    EXPECT_EQ(rolledDateTime(2024, 12, 31, 23, 59, 60, 0, Qt::UTC),
              QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(rolledDateTime(2024, 3, 5, 10, 90).time(), QTime(11, 30));
}

TEST(LocalInstant, ReadsAndOrdersLikeALocalDateTime) {
    const QDateTime a(QDate(2024, 2, 29), QTime(0, 0));
    const QDateTime b = a.addDays(18);
    const LocalInstant ia(a.toMSecsSinceEpoch()), ib(b.toMSecsSinceEpoch());
    EXPECT_EQ(ia.toDateTime(), a);
    EXPECT_EQ(ia.toDateTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(ia.date(), QDate(2024, 2, 29));
    EXPECT_EQ(ia.time(), QTime(0, 0));
    EXPECT_EQ(ia.daysTo(ib), 18);
    EXPECT_TRUE(ia == a && a == ia && ib != a);
    EXPECT_TRUE(ia < ib && ia < b && b > ia && ib >= b && a <= ib);
    // Invalid instants sort first and equal each other, as invalid QDateTimes do.
    const LocalInstant none;
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.toDateTime().isValid());
    EXPECT_TRUE(none < LocalInstant(std::numeric_limits<qint64>::min() / 2));
    EXPECT_EQ(none, LocalInstant(QDateTime()));
    EXPECT_EQ(none, QDateTime());
}
