#include "utils/calendar.h"

#include <gtest/gtest.h>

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
