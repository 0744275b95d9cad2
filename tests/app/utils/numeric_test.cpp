/*
 * Holds small numeric helpers to exact expected results, mostly by running tables of input and
 * answer through one loop per helper. The tables gather the inputs where floating point or integer
 * division misbehaves: decimal halves, negative values, huge numbers, infinities and NaN.
 */
#include "utils/numeric.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace vt;

TEST(RoundTo, HalvesAwayFromZeroOnTheExactValue) {
    struct Case { double x; int n; double want; };
    const Case cases[] = {
        {0.125, 2, 0.13},   {-0.125, 2, -0.13}, {2.5, 0, 3.0},     {-2.5, 0, -3.0},
        {1.005, 2, 1.0},    // stored as 1.00499999999999989...
        {1.015, 2, 1.01},   // stored as 1.01499999999999990...
        {0.25, 1, 0.3},     {2.675, 2, 2.67}, {10.45, 1, 10.4},   {0.0, 2, 0.0},     {123.456, 0, 123.0}, {29.999999, 2, 30.0},
        {1e20, 2, 1e20},
    };
    for (const auto &c : cases) {
        // Compared with EXPECT_EQ, not a tolerance, so the result must be the very double that the
        // decimal literal denotes.
        EXPECT_EQ(roundTo(c.x, c.n), c.want) << c.x << " to " << c.n;
    }
    // 1.025 is stored just below the half, so it rounds down.
    EXPECT_EQ(roundTo(1.025, 2), 1.02);
    // NaN is unequal to itself, so it can't sit in the table above and is tested on its own.
    EXPECT_TRUE(std::isnan(roundTo(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(NumText, ShortestRoundTripWithWholeNumbersKeepingPointZero) {
    struct Case { double x; const char *want; };
    const Case cases[] = {
        {5.0, "5.0"},       {77.0, "77.0"},     {-3.0, "-3.0"},   {0.0, "0.0"},
        {0.1, "0.1"},       {12.34, "12.34"},   {1e-7, "1e-7"},   {0.000001, "0.000001"},
        {1.5e-7, "1.5e-7"}, {1e21, "1e+21"},    {1e20, "100000000000000000000.0"},
        {123456.789, "123456.789"}, {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto &c : cases) EXPECT_EQ(numText(c.x).toStdString(), c.want);
}

TEST(FloorIndex, AlwaysAnIndexOfTheTable) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x;
        int count, index;
    } cases[] = {{3.7, 12, 3},  {0.0, 12, 0},  {11.999, 12, 11}, {12.0, 12, 11}, {-0.5, 12, 0},
                 {1e300, 27, 26}, {-1e300, 27, 0}, {std::nan(""), 27, 0}, {inf, 60, 0}, {-inf, 60, 0},
                 {5.0, 0, 0}};
    // Finite values clamp to the nearest end, so 1e300 of 27 gives 26, but either infinity gives
    // 0. A count of 0 also gives 0, which is no valid index of an empty table.
    for (const auto &c : cases) EXPECT_EQ(floorIndex(c.x, c.count), c.index) << c.x << " of " << c.count;
}

TEST(PosMod, NeverNegative) {
    EXPECT_EQ(posMod(-1, 12), 11);
    EXPECT_EQ(posMod(-12, 12), 0);
    EXPECT_EQ(posMod(25, 12), 1);
    EXPECT_DOUBLE_EQ(posMod(-30.0, 360.0), 330.0);
    EXPECT_EQ(posMod(-1e-15, 360.0), 0.0); // would round up to exactly 360
    // Floors instead of truncating towards zero, which matches posMod: -1 = -1 * 12 + 11.
    EXPECT_EQ(floorDiv(-1, 12), -1);
    EXPECT_EQ(floorDiv(12, 12), 1);
}
