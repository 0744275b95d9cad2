/*
 * Checks the Sarvatobhadra grid from the bottom up: longitude to nakshatra number, the cells of
 * the 9 × 9 board, planets placed on its border, and the vedha rays they send across it. The
 * sensitive points come last, because they take the planets and rays as input and find their own
 * cells from the natal Moon and the name. Rows and columns count from 0 throughout, row first.
 */
#include "support/chart_fixtures.h"
#include "utils/sarvatobhadra_calculator.h"

#include <gtest/gtest.h>

using namespace vt;
using vt::test::chartOf;
using vt::test::chartPlanet;

namespace {
// Builds the expected points of a ray from (row, column) pairs. Lists compare element by element,
// so the pairs must stand in the order in which the ray leaves its planet.
QList<SbcGridPoint> pts(std::initializer_list<std::pair<int, int>> l) {
    QList<SbcGridPoint> out;
    for (auto [r, c] : l) out.append({r, c});
    return out;
}
} // namespace

TEST(Sarvatobhadra, NakshatraIndexBounds) {
    // Numbers start at Krittika = 1, so Ashwini at 0° is 27 and Bharani is 28. A nakshatra is
    // 13°20' wide, except that Abhijit (20) takes 276.667° to 280.889° and narrows its neighbours.
    // The pairs of close values test both sides of an edge, and -10 wraps to 350, which is in 26.
    struct Case {
        double lon;
        int n;
    } cases[] = {{0, 27},      {13.4, 28},    {26.7, 1},     {266.666, 18}, {266.667, 19}, {276.667, 20},
                 {280.888, 20}, {280.889, 21}, {293.333, 21}, {293.334, 22}, {359.99, 26},  {-10, 26}};
    for (const auto &c : cases) EXPECT_EQ(SarvatobhadraCalculator::get28NakshatraIndex(c.lon), c.n) << c.lon;
}

TEST(Sarvatobhadra, GridCells) {
    const auto &g = SarvatobhadraCalculator::grid();
    EXPECT_EQ(g[0][1].label, QStringLiteral("Krittika"));
    EXPECT_EQ(g[0][1].nakshatraNumber, 1);
    EXPECT_EQ(g[0][1].description, QStringLiteral("Nakshatra Krittika (East)"));
    EXPECT_EQ(g[4][4].cellType, SbcCellType::center);
    EXPECT_EQ(g[4][4].devanagariLabel, QStringLiteral("पूर्णा\nशनि/ॐ"));
    EXPECT_EQ(g[3][2].signNumber, 1);
    EXPECT_EQ(g[5][7].label, QStringLiteral("Ta_2"));
    // Cells are counted by the integer value of their type, so reordering SbcCellType shifts these
    // expectations. The six counts add up to 28 + 16 + 20 + 12 + 4 + 1 = 81, the whole 9 × 9
    // board.
    int counts[6] = {};
    for (const auto &row : g)
        for (const auto &c : row) ++counts[static_cast<int>(c.cellType)];
    EXPECT_EQ(counts[0], 28);
    EXPECT_EQ(counts[1], 16);
    EXPECT_EQ(counts[2], 20);
    EXPECT_EQ(counts[3], 12);
    EXPECT_EQ(counts[4], 4);
    EXPECT_EQ(counts[5], 1);
}

TEST(Sarvatobhadra, PlanetsAndRays) {
    // Sign and degree make the longitude: sign 10 at 10° is 9 × 30 + 10 = 280°, inside the narrow
    // span of Abhijit. Uranus and the Ascendant have no place on this board, so two of the four
    // bodies remain.
    Planet p0 = chartPlanet(QStringLiteral("Sun"), 1, 0);
    Planet p280 = chartPlanet(QStringLiteral("Saturn"), 10, 10);
    const auto planets = SarvatobhadraCalculator::parsePlanets(
        {p0, p280, chartPlanet(QStringLiteral("Uranus"), 3), chartPlanet(QStringLiteral("Ascendant"), 1)});
    ASSERT_EQ(planets.size(), 2);
    EXPECT_EQ(std::pair(planets[0].row, planets[0].column), std::pair(2, 0)); // Ashwini
    EXPECT_EQ(std::pair(planets[1].row, planets[1].column), std::pair(8, 2)); // Abhijit
    EXPECT_FALSE(planets[1].isBenefic);

    // A ray leaves out the planet's own cell and runs to the edge of the board. The straight ray
    // comes first, then the two diagonals. From (0, 3) the left diagonal ends after 3 cells at
    // column 0 and the right one after 5 at column 8.
    auto rays = SarvatobhadraCalculator::calculateVedhaRays(QStringLiteral("Mars"), false, 0, 3);
    ASSERT_EQ(rays.size(), 3);
    EXPECT_EQ(rays[0].points, pts({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}}));
    EXPECT_EQ(rays[1].points, pts({{1, 2}, {2, 1}, {3, 0}}));
    EXPECT_EQ(rays[2].points, pts({{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}}));
    // From the right border the straight ray runs along the row to the left, and the diagonals are
    // listed upward first, then downward.
    rays = SarvatobhadraCalculator::calculateVedhaRays(QStringLiteral("Mars"), false, 4, 8);
    EXPECT_EQ(rays[0].points, pts({{4, 7}, {4, 6}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}}));
    EXPECT_EQ(rays[1].points, pts({{3, 7}, {2, 6}, {1, 5}, {0, 4}}));
    EXPECT_EQ(rays[2].points, pts({{5, 7}, {6, 6}, {7, 5}, {8, 4}}));
    // The centre is not a border cell, so it has no inward direction and no ray gets any points.
    rays = SarvatobhadraCalculator::calculateVedhaRays(QStringLiteral("Mars"), false, 4, 4);
    for (const auto &r : rays) EXPECT_TRUE(r.points.isEmpty());
}

TEST(Sarvatobhadra, SensitivePoints) {
    // Moon in Krittika (about 30°): the Karma point is Uttara Phalguni at (3, 8).
    KundliResult natal = chartOf(1, 10, {chartPlanet(QStringLiteral("Moon"), 2, 0.5)});
    auto points = SarvatobhadraCalculator::calculateSensitivePoints({}, {}, QStringLiteral("Amit"), natal);
    // Ten points are there for any chart, and a name whose initial has a cell adds one more. The
    // name point goes in at index 9, which pushes the Moon's sign to the end at index 10.
    ASSERT_EQ(points.size(), 11);
    EXPECT_EQ(points[1].label, QStringLiteral("Uttara Phalguni"));
    EXPECT_EQ(std::pair(points[1].row, points[1].column), std::pair(3, 8));
    EXPECT_EQ(points[9].pointName, QStringLiteral("Naam Akshara (Name Initial)"));
    EXPECT_EQ(points[9].label, QStringLiteral("अ (A)"));
    EXPECT_EQ(points[10].label, QStringLiteral("वृषभ (Taurus)"));

    // Moon in Bharani: the count wraps through Krittika.
    natal = chartOf(1, 10, {chartPlanet(QStringLiteral("Moon"), 1, 20)});
    // Bharani is number 28 and itself counts as the first, so the tenth is 28 + 9 - 28 = 9, Purva
    // Phalguni.
    points = SarvatobhadraCalculator::calculateSensitivePoints({}, {}, QString(), natal);
    ASSERT_EQ(points.size(), 10);
    EXPECT_EQ(std::pair(points[0].row, points[0].column), std::pair(1, 0));
    EXPECT_EQ(points[1].label, QStringLiteral("Purva Phalguni"));

    struct Name {
        const char *name;
        int row, column;
    } names[] = {{"Ravi", 4, 7}, {"Sita", 6, 1}, {"Lakshmi", 2, 2}};
    for (const auto &n : names) {
        points = SarvatobhadraCalculator::calculateSensitivePoints({}, {}, QString::fromLatin1(n.name), natal);
        ASSERT_EQ(points.size(), 11);
        EXPECT_EQ(std::pair(points[9].row, points[9].column), std::pair(n.row, n.column)) << n.name;
    }
    // X has no cell, and neither Devanagari text nor blanks yield a Latin initial, so no name
    // point is added and the list stays at 10.
    for (const QString &n : {QStringLiteral("Xavier"), QStringLiteral("राम"), QStringLiteral("   ")})
        EXPECT_EQ(SarvatobhadraCalculator::calculateSensitivePoints({}, {}, n, natal).size(), 10);

    // No Moon: Ashwini and Aries.
    points = SarvatobhadraCalculator::calculateSensitivePoints({}, {}, QString(), test::emptyChart());
    EXPECT_EQ(points[0].label, QStringLiteral("Ashwini"));
    EXPECT_EQ(std::pair(points.last().row, points.last().column), std::pair(3, 2));
}

TEST(Sarvatobhadra, VedhaPlanetsOnAPoint) {
    // Moon in Krittika: Janma point at (0, 1). Saturn's and Jupiter's rays both cross it.
    KundliResult natal = chartOf(1, 10, {chartPlanet(QStringLiteral("Moon"), 2, 0.5)});
    // Saturn on the bottom border reaches (0, 1) by its straight ray up column 1. Jupiter on the
    // left border reaches the same cell by its upward diagonal, one row up and one column right.
    const SbcPlanet saturn{QStringLiteral("Saturn"), 3, false, false, 8, 1};
    const SbcPlanet jupiter{QStringLiteral("Jupiter"), 3, false, true, 1, 0};
    QList<SbcVedhaRay> rays = SarvatobhadraCalculator::calculateVedhaRays(saturn.planetName, false, 8, 1);
    auto points = SarvatobhadraCalculator::calculateSensitivePoints({saturn}, rays, QString(), natal);
    EXPECT_EQ(points[0].vedhaPlanets.size(), 1);
    EXPECT_TRUE(points[0].isAfflicted());
    EXPECT_FALSE(points[0].isProtected());
    rays += rays; // the same planet twice is listed once
    rays += SarvatobhadraCalculator::calculateVedhaRays(jupiter.planetName, true, 1, 0);
    points = SarvatobhadraCalculator::calculateSensitivePoints({saturn, jupiter}, rays, QString(), natal);
    // The flags do not cancel each other: Saturn's ray afflicts the point, Jupiter's protects it,
    // and both stay true when the two meet there.
    ASSERT_EQ(points[0].vedhaPlanets.size(), 2);
    EXPECT_TRUE(points[0].isAfflicted());
    EXPECT_TRUE(points[0].isProtected());
}
