/*
 * Pins two strength calculations: the Vimsopaka score, a decimal from 2 to 20, and a simpler
 * whole-number score with status words. The tests build a KundliResult by hand, run the calculator
 * and compare its rows. The Vimsopaka rows come in a fixed order from Sun to Ketu, even for an
 * empty chart, so a graha can be read by index. The simple strengths follow the order of the chart
 * instead, and an empty chart gives no rows.
 */
#include "utils/astro_strengths.h"
#include "utils/astro_vimsopaka.h"

#include "models/kundli_model.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {

// Derives sign and degree from the longitude so that the three position fields agree: 158.2 / 30
// truncates to 5, giving sign 6 and degree 158.2 - 150 = 8.2. The longitude must be at least 0 and
// below 360, since 360 would give sign 13.
Planet planet(const char *name, double lon, bool retro = false, bool combust = false) {
    Planet p;
    p.name = name;
    p.fullDegree = lon;
    p.signNo = static_cast<int>(lon / 30) + 1;
    p.degree = lon - (p.signNo - 1) * 30;
    p.isRetrograde = retro;
    p.isCombust = combust;
    return p;
}

double scoreOf(const QList<VimsopakaStrengthItem> &items, const char *name) {
    for (const auto &i : items)
        if (i.planet == QLatin1String(name)) return i.score;
    // Lies below the lowest score of 2, so a missing row cannot pass for a real result.
    return -1;
}

} // namespace

TEST(Vimsopaka, EmptyChartScoresEveryGrahaAtFifteenAries) {
    const QList<VimsopakaStrengthItem> items = AstroVimsopaka::calculate(KundliResult{});
    struct Want {
        const char *planet;
        double score;
        std::uint32_t color;
    };
    const Want want[] = {{"Sun", 10.45, 0xFFF97316},    {"Moon", 8.75, 0xFFFB7185},  {"Mars", 9.64, 0xFFEF4444},
                         {"Mercury", 8.6, 0xFF22C55E},  {"Jupiter", 9.85, 0xFFEAB308}, {"Venus", 8.59, 0xFF06B6D4},
                         {"Saturn", 8.99, 0xFF64748B},  {"Rahu", 7.17, 0xFFEC4899},  {"Ketu", 7.31, 0xFFF59E0B}};
    ASSERT_EQ(items.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(items[i].planet, want[i].planet);
        EXPECT_EQ(items[i].score, want[i].score) << want[i].planet; // exact: the rounding is decimal
        EXPECT_EQ(items[i].color, want[i].color) << want[i].planet;
    }
    // The same chart written out at 15° Aries scores the same: every lord is
    // then in Aries with the planet, a temporal enemy as with the empty map.
    KundliResult chart;
    for (const char *n : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"})
        chart.planets.append(planet(n, 15));
    const QList<VimsopakaStrengthItem> placed = AstroVimsopaka::calculate(chart);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(placed[i].score, want[i].score) << want[i].planet;
}

TEST(Vimsopaka, SampleChart) {
    // Mercury exalted at 15° Virgo and combust; Ketu exalted at 15° Scorpio;
    // retrograde Mars, Saturn and nodes.
    KundliResult chart;
    chart.planets = {planet("Sun", 22.7),           planet("Moon", 158.2),    planet("Mars", 281.4, true),
                     planet("Mercury", 165.0, false, true), planet("Jupiter", 95.0), planet("Venus", 350.2),
                     planet("Saturn", 200.0, true), planet("Rahu", 65.3, true), planet("Ketu", 225.0, true)};
    const double want[9] = {9.64, 10.07, 14.02, 8.5, 11.97, 10.5, 12.99, 9.4, 11.58};
    const QList<VimsopakaStrengthItem> items = AstroVimsopaka::calculate(chart);
    ASSERT_EQ(items.size(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(items[i].score, want[i]) << items[i].planet.toStdString();
}

TEST(Vimsopaka, FlagCorrections) {
    // Retrograde adds 0.5 except for the nodes; combust takes 1.
    KundliResult c;
    c.planets = {planet("Mars", 100)};
    const double mars = scoreOf(AstroVimsopaka::calculate(c), "Mars");
    c.planets = {planet("Mars", 100, true, true)};
    // Both corrections apply together: +0.5 - 1 = -0.5.
    EXPECT_NEAR(scoreOf(AstroVimsopaka::calculate(c), "Mars"), mars - 0.5, 1e-9);
    c.planets = {planet("Mars", 100, true)};
    EXPECT_NEAR(scoreOf(AstroVimsopaka::calculate(c), "Mars"), mars + 0.5, 1e-9);
    c.planets = {planet("Rahu", 100)};
    const double rahu = scoreOf(AstroVimsopaka::calculate(c), "Rahu");
    c.planets = {planet("Rahu", 100, true)};
    EXPECT_EQ(scoreOf(AstroVimsopaka::calculate(c), "Rahu"), rahu);
}

TEST(Vimsopaka, ScoresStayWithinTwoAndTwenty) {
    KundliResult chart;
    // Steps of 7 give 52 charts, from 0 to 357, with the Sun and Moon moving at 5 and 3 times
    // Saturn's pace. Saturn is combust, which takes 1 from its score and presses it towards the
    // lower limit.
    for (int i = 0; i < 360; i += 7) {
        chart.planets = {planet("Saturn", i, false, true), planet("Sun", (i * 5) % 360), planet("Moon", (i * 3) % 360)};
        for (const auto &item : AstroVimsopaka::calculate(chart)) {
            EXPECT_GE(item.score, 2.0) << i;
            EXPECT_LE(item.score, 20.0) << i;
        }
    }
}

TEST(Vimsopaka, UnusableSignNumberFallsBackToTheLongitude) {
    KundliResult good, bad;
    good.planets = {planet("Jupiter", 95), planet("Moon", 40)};
    bad = good;
    bad.planets[0].signNo = 0;
    // Index 4 is Jupiter's row, although Jupiter comes first in the chart. Longitude 95 gives sign
    // 4, so the sign numbers 0 and 17, both outside 1..12, must not change the score.
    EXPECT_EQ(AstroVimsopaka::calculate(bad)[4].score, AstroVimsopaka::calculate(good)[4].score);
    bad.planets[0].signNo = 17;
    EXPECT_EQ(AstroVimsopaka::calculate(bad)[4].score, AstroVimsopaka::calculate(good)[4].score);
    // A planet with full longitude 0 is placed by sign and degree.
    bad = good;
    // Zero counts as a missing longitude here; sign 4 and degree 5 still give 3 * 30 + 5 = 95.
    bad.planets[0].fullDegree = 0;
    EXPECT_EQ(AstroVimsopaka::calculate(bad)[4].score, AstroVimsopaka::calculate(good)[4].score);
}

TEST(SimpleStrength, DignityScoreAndStatusWords) {
    struct Case {
        const char *name;
        int signNo;
        bool retro, combust;
        int score;
        const char *status;
    };
    // The expected scores fit a base of 50 with exalted +30, own house +20, debilitated -25,
    // retrograde +5 and combust -15; Saturn gets 50 - 25 + 5 - 15 = 15. Rahu and Ketu count as
    // retrograde even with the flag off. A sign outside 1..12 stays at 50, Neutral.
    const Case cases[] = {
        {"Sun", 1, false, false, 80, "Exalted"},
        {"Saturn", 1, true, true, 15, "Debilitated / Retrograde / Combust"},
        {"Rahu", 11, false, false, 75, "Own House / Retrograde"},
        {"Ketu", 5, false, false, 55, "Retrograde"},
        {"Ketu", 8, false, false, 85, "Exalted / Retrograde"},
        {"Mars", 3, false, false, 50, "Neutral"},
        {"Mars", 8, false, true, 55, "Own House / Combust"},
        {"Ascendant", 1, false, false, 50, "Neutral"},
        {"Moon", 0, false, false, 50, "Neutral"},
        {"Moon", 14, false, false, 50, "Neutral"},
    };
    KundliResult chart;
    for (const Case &c : cases) {
        Planet p;
        p.name = c.name;
        p.signNo = c.signNo;
        p.isRetrograde = c.retro;
        p.isCombust = c.combust;
        chart.planets.append(p);
    }
    Planet uranus;
    uranus.name = "Uranus";
    // Uranus goes in between two expected rows and must produce none, so the rows after it still
    // line up with the cases.
    chart.planets.insert(2, uranus);
    const QList<PlanetStrength> rows = AstroStrengths::calculate(chart);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(rows[i].planet, cases[i].name);
        EXPECT_EQ(rows[i].score, cases[i].score) << cases[i].name;
        EXPECT_EQ(rows[i].status, cases[i].status) << cases[i].name;
    }
    EXPECT_TRUE(AstroStrengths::calculate(KundliResult{}).isEmpty());
}
