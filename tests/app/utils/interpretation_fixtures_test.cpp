#include "services/clock.h"
#include "support/chart_fixtures.h"
#include "utils/astro_divisional_predictions.h"
#include "utils/astro_doshas.h"
#include "utils/astro_functional_nature.h"
#include "utils/astro_predictions.h"
#include "utils/astro_yogas.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;

// Every engine over a complete chart, a chart without planets and one whose
// sign and house numbers are all unusable: no failure, and nothing invented
// for the unusable ones.
TEST(InterpretationFixtures, EveryEngineRunsOnEveryFixture) {
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    for (const auto &chart : test::allFixtureCharts()) {
        const bool complete = !chart.planets.isEmpty() && chart.ascendantSignNo >= 1;
        const auto yogas = AstroYogas::calculateYogas(chart);
        const auto d60 = AstroYogas::calculateD1D60Comparison(chart);
        const auto doshas = AstroDoshas::calculateDoshas(chart, clock);
        const auto predictions = AstroPredictions::generatePredictions(chart);
        const auto deep = AstroDivisionalPredictions::getDeepAnalysis(QStringLiteral("D9"), chart.ascendantSignNo, chart.planets, 9);
        for (int h = 0; h <= 13; ++h) {
            for (const auto &p : chart.planets) {
                AstroFunctionalNature::getNature(p.name, chart.ascendantSignNo);
                AstroFunctionalNature::getAspectsCast(p.name, h);
            }
            AstroFunctionalNature::getAspectsReceived(h, chart.planetHouseMap());
        }
        EXPECT_EQ(!yogas.isEmpty(), complete);
        EXPECT_EQ(!d60.isEmpty(), complete);
        EXPECT_EQ(!doshas.isEmpty(), complete);
        EXPECT_EQ(!deep.isEmpty(), complete);
        if (chart.planets.isEmpty()) EXPECT_TRUE(predictions.isEmpty());
    }
}
