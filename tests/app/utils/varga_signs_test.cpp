/*
 * Compares the one-pass calculation of a longitude's signs in D1 to D60 with the helpers that work
 * out one division at a time. The first test does this for bare longitudes, the second for whole
 * charts with ascendant and planets. The expected values come from those helpers, so the tests
 * prove agreement between the two ways, and a change of rule must reach both.
 */
#include "utils/astro_calc.h"

#include "support/chart_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vt {
namespace {

// Longitudes where a rule could slip: sign and part edges from both sides,
// turns of the circle, negative and non-finite values.
QList<double> _edgeLongitudes()
{
    QList<double> out = {0.0, -0.0, 360.0, 720.5, -0.25, -359.9, 1e-300, -1e-15, 359.99999999999994,
                         std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), 1e17};
    // From 90° up, 5e-15 is less than half the gap between neighbouring doubles and vanishes in
    // the sum, so there the 1e-13 offsets do the work.
    for (int k = 0; k <= 12; ++k)
        for (double off : {0.0, 1e-13, -1e-13, 5e-15, -5e-15})
            out << 30.0 * k + off;
    for (int i = 0; i < 36000; ++i)
        out << i * 0.01 + 0.0033;
    // Cuts one sign, starting at 90°, into n parts and takes each edge and a point just below it.
    // For n = 4 the edges are 90, 97.5, 105, 112.5 and 120.
    for (int n = 1; n <= 60; ++n)
        for (int part = 0; part <= n; ++part)
            out << 90.0 + part * 30.0 / n << 90.0 + part * 30.0 / n - 1e-12;
    return out;
}

TEST(VargaSigns, OnePassGivesWhatEachDivisionGives)
{
    for (double l : _edgeLongitudes()) {
        const VargaSigns all = vargaSignsD1ToD60(l);
        for (int n = 1; n <= 60; ++n)
            ASSERT_EQ(all[n - 1], vargaSign(n, l)) << "D" << n << " of " << l;
    }
}

TEST(VargaSigns, ChartPassMatchesTheAscendantAndPlanetHelpers)
{
    // The planet helper receives the whole list, so a planet's sign may depend on another one:
    // hence a chart with Ketu but no Rahu, and one with names in lower case.
    KundliResult ketuAlone = test::normalChart();
    ketuAlone.planets.removeIf([](const Planet &p) { return p.name == "Rahu"; });
    KundliResult lowerCase = test::normalChart();
    for (Planet &p : lowerCase.planets)
        p.name = p.name.toLower();
    QList<KundliResult> charts = test::allFixtureCharts();
    charts << ketuAlone << lowerCase;
    for (const KundliResult &c : charts) {
        const std::vector<VargaSigns> signs = chartVargaSigns(c);
        // Entry 0 is the ascendant and planet i is at i + 1. The size must hold before the loops
        // index into the list.
        ASSERT_EQ(signs.size(), size_t(c.planets.size()) + 1);
        for (int n = 1; n <= 60; ++n) {
            EXPECT_EQ(signs[0][n - 1], getVargaAscendantSign(c, n)) << "D" << n;
            for (int i = 0; i < c.planets.size(); ++i)
                EXPECT_EQ(signs[i + 1][n - 1], getStandardCorrectedVargaSign(c.planets[i], n, c.planets))
                    << c.planets[i].name.toStdString() << " D" << n;
        }
    }
}

} // namespace
} // namespace vt
