/*
 * Pins the rules for turning houses into signs and back, shortening planet names, marking planets,
 * choosing colours and styles, and looking up a house. The tests call plain functions on values
 * they build themselves, so no window or service is needed.
 */
#include "widgets/charts/chart_contract.h"

#include <gtest/gtest.h>

using namespace vt;

TEST(ChartContract, HousesAreWholeSignsFromTheAscendantWhateverTheNumbers)
{
    struct Case { int asc, house, sign; };
    // The sign is (asc - 1 + house - 1) modulo 12, plus 1: ascendant 5 and house 8 give 4 + 7 =
    // 11, so sign 12. Out-of-range input wraps: -7 and 3 give -8 + 2 = -6, which folds to 6, so
    // sign 7.
    const Case cases[] = {{1, 1, 1}, {1, 12, 12}, {12, 1, 12}, {12, 2, 1}, {5, 8, 12},
                          {0, 1, 12}, {13, 1, 1}, {-7, 3, 7}, {1, 0, 12}, {1, 25, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(chart::signOfHouse(c.asc, c.house), c.sign) << c.asc << " " << c.house;
        // The way back yields a house from 1 to 12, so the expected value is folded too: 0 becomes
        // 12 and 25 becomes 1. Adding 12 is needed because % keeps the minus sign.
        EXPECT_EQ(chart::houseOfSign(c.asc, c.sign), ((c.house - 1) % 12 + 12) % 12 + 1) << c.asc << " " << c.house;
    }
}

TEST(ChartContract, ShortNamesFallBackToTheFirstTwoCharacters)
{
    const AbbrMap map = {{QStringLiteral("Sun"), QStringLiteral("Su")}, {QStringLiteral("Moon"), QStringLiteral("Mo")}};
    EXPECT_EQ(chart::planetAbbr(map, QStringLiteral("Sun")), "Su");
    EXPECT_EQ(chart::planetAbbr(map, QStringLiteral("Chiron")), "Ch");
    EXPECT_EQ(chart::planetAbbr(map, QStringLiteral("X")), "X");
    EXPECT_EQ(chart::planetAbbr(map, QString()), "");
    EXPECT_EQ(chart::planetAbbr(map, QStringLiteral("sun")), "su"); // names compare with case
}

TEST(ChartContract, RetrogradeMarkComesBeforeCombust)
{
    Planet p;
    EXPECT_EQ(chart::markers(p), "");
    p.isCombust = true;
    EXPECT_EQ(chart::markers(p), "^");
    // Passing false drops the combust mark only; the retrograde mark stays.
    EXPECT_EQ(chart::markers(p, false), "");
    p.isRetrograde = true;
    EXPECT_EQ(chart::markers(p), "*^");
    EXPECT_EQ(chart::markers(p, false), "*");
}

TEST(ChartContract, ColoursAndStyleNamesCompareExactly)
{
    EXPECT_EQ(chart::planetColor(QStringLiteral("Sun")), AppTheme::chartPlanets.sun);
    EXPECT_EQ(chart::planetColor(QStringLiteral("Lagna")), AppTheme::chartAscendant);
    // Opaque black is the answer for an unknown name.
    EXPECT_EQ(chart::planetColor(QStringLiteral("sun")), 0xFF000000u);
    EXPECT_EQ(chartStyleFromName(QStringLiteral("South")), ChartStyle::South);
    EXPECT_EQ(chartStyleFromName(QStringLiteral("south")), std::nullopt);
    EXPECT_EQ(chartStyleFromName(QStringLiteral("east")), std::nullopt);
}

TEST(ChartContract, HousesOutsideTheRangeAreEmpty)
{
    HouseMap map;
    // Houses 0 and 13 are filled on purpose, so an empty answer comes from the range check and not
    // from a missing key. House 4 covers the missing key.
    map[0] = {Planet{.name = QStringLiteral("Sun")}};
    map[13] = {Planet{.name = QStringLiteral("Moon")}};
    map[3] = {Planet{.name = QStringLiteral("Mars")}};
    EXPECT_TRUE(chart::housePlanets(map, 0).isEmpty());
    EXPECT_TRUE(chart::housePlanets(map, 13).isEmpty());
    EXPECT_TRUE(chart::housePlanets(map, 4).isEmpty());
    ASSERT_EQ(chart::housePlanets(map, 3).size(), 1);
}
