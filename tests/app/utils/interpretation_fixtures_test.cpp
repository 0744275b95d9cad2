#include "services/clock.h"
#include "services/karma_alignment_engine.h"
#include "support/chart_fixtures.h"
#include "utils/astro_divisional_predictions.h"
#include "utils/astro_doshas.h"
#include "utils/astro_functional_nature.h"
#include "utils/astro_house_sign_significance.h"
#include "utils/astro_predictions.h"
#include "utils/astro_remedies.h"
#include "utils/parashara_classical_reports.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/astro_yogas.h"
#include "utils/sarvatobhadra_calculator.h"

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
        for (int h = -1; h <= 13; ++h) {
            AstroHouseSignSignificance::getSign(h);
            AstroHouseSignSignificance::getHouse(h);
            for (const auto &p : chart.planets) AstroHouseSignSignificance::getPlanetInHouseMeaning(p.name, h);
        }
        for (const auto &e : vargaReferenceTable()) {
            const auto v = AstroVargaAnalysisEngine::analyzeVarga(chart, e.key);
            EXPECT_EQ(!v.planets.isEmpty(), complete) << e.key.toStdString();
        }
        for (const auto &p : chart.planets) {
            ParasharaReportsEngine::getPlanetInHouseReport(p.name, p.house);
            ParasharaReportsEngine::getHouseLordInHouseReport(p.house, p.signNo);
            ParasharaReportsEngine::getPlanetInSignReport(p.name, p.signNo, true, p.house, p.degree);
            const auto pada = ParasharaReportsEngine::getNakshatraPadaReport(p, chart.planets);
            EXPECT_GE(pada.nakshatraNumber, 1);
            EXPECT_LE(pada.nakshatraNumber, 27);
        }
        EXPECT_EQ(ParasharaReportsEngine::getLuckyPoints(chart.ascendantSignNo).size(), 7);
        const auto remedies = AstroRemedies::getComprehensiveAnalysis(chart);
        const auto karma = KarmaAlignmentEngine::analyze(chart);
        const auto sbcPlanets = SarvatobhadraCalculator::parsePlanets(chart.planets);
        QList<SbcVedhaRay> rays;
        for (const auto &p : sbcPlanets) rays += SarvatobhadraCalculator::calculateVedhaRays(p.planetName, p.isBenefic, p.row, p.column);
        const auto points = SarvatobhadraCalculator::calculateSensitivePoints(sbcPlanets, rays, QStringLiteral("Asha"), chart);
        EXPECT_EQ(!remedies.isEmpty(), complete);
        EXPECT_EQ(!karma.isEmpty(), complete);
        EXPECT_EQ(!sbcPlanets.isEmpty(), complete);
        EXPECT_EQ(points.size(), 11);
        EXPECT_EQ(!yogas.isEmpty(), complete);
        EXPECT_EQ(!d60.isEmpty(), complete);
        EXPECT_EQ(!doshas.isEmpty(), complete);
        EXPECT_EQ(!deep.isEmpty(), complete);
        if (chart.planets.isEmpty()) { EXPECT_TRUE(predictions.isEmpty()); }
    }
}
