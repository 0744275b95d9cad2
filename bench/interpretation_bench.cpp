/*
 * Times the interpretation engines over a single chart calculated offline: first all of them in
 * one pass, then the yogas, the doshas and the varga analysis separately. The chart is calculated
 * once and shared by reference, so the benchmarks read the same data. The dosha calculation also
 * takes a clock, which is fixed here so that its input does not change with the day of the run.
 */
#include "services/clock.h"
#include "services/karma_alignment_engine.h"
#include "services/local_kundli_calculator.h"
#include "utils/astro_divisional_predictions.h"
#include "utils/astro_doshas.h"
#include "utils/astro_functional_nature.h"
#include "utils/astro_house_sign_significance.h"
#include "utils/astro_predictions.h"
#include "utils/astro_remedies.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/astro_yogas.h"
#include "utils/parashara_classical_reports.h"
#include "utils/sarvatobhadra_calculator.h"

#include <QTimeZone>
#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// The static is initialised by the first call and lives until the program ends, so callers may
// keep the reference.
const KundliResult &chart() {
    static const KundliResult c = LocalKundliCalculator::calculateOfflineKundli(QStringLiteral("1990-07-14"), 28.61, 77.21,
                                                                                 QStringLiteral("10:30"));
    return c;
}

// One pass of every interpretation engine over one chart, as a result
// screen opening on it would run them.
void runAll(const KundliResult &c, const Clock &clock) {
    // Each result is passed to DoNotOptimize because nothing else uses it, and the compiler could
    // otherwise drop work whose outcome is unused.
    benchmark::DoNotOptimize(AstroYogas::calculateYogas(c));
    benchmark::DoNotOptimize(AstroYogas::calculateD1D60Comparison(c));
    benchmark::DoNotOptimize(AstroDoshas::calculateDoshas(c, clock));
    benchmark::DoNotOptimize(AstroPredictions::generatePredictions(c));
    // The division is given twice, as the key D9 and as the number 9, and the ascendant is derived
    // for that same 9. Change all three together.
    benchmark::DoNotOptimize(AstroDivisionalPredictions::getDeepAnalysis(QStringLiteral("D9"), getVargaAscendantSign(c, 9), c.planets, 9));
    // Built once and reused for the twelve houses, which are numbered from 1.
    const auto houses = c.planetHouseMap();
    for (int h = 1; h <= 12; ++h) {
        benchmark::DoNotOptimize(AstroFunctionalNature::getAspectsReceived(h, houses));
        benchmark::DoNotOptimize(AstroHouseSignSignificance::getHouse(h));
    }
    for (const auto &p : c.planets) {
        benchmark::DoNotOptimize(AstroFunctionalNature::getNature(p.name, c.ascendantSignNo));
        benchmark::DoNotOptimize(AstroHouseSignSignificance::getPlanetInHouseMeaning(p.name, p.house));
        benchmark::DoNotOptimize(ParasharaReportsEngine::getPlanetInHouseReport(p.name, p.house));
        benchmark::DoNotOptimize(ParasharaReportsEngine::getPlanetInSignReport(p.name, p.signNo, true, p.house, p.degree));
        benchmark::DoNotOptimize(ParasharaReportsEngine::getNakshatraPadaReport(p, c.planets));
    }
    // A selection of four charts; BM_AllSixtyVargas goes through the whole reference table.
    for (const char *key : {"D1", "D9", "D10", "D60"})
        benchmark::DoNotOptimize(AstroVargaAnalysisEngine::analyzeVarga(c, QString::fromLatin1(key)));
    benchmark::DoNotOptimize(AstroRemedies::getComprehensiveAnalysis(c));
    benchmark::DoNotOptimize(KarmaAlignmentEngine::analyze(c));
    // These steps depend on each other: parsing gives each planet a row and column, the rays are
    // cast from those cells, and the sensitive points need the planets together with the rays of
    // all of them. The rays must therefore be complete before the last call.
    const auto sbc = SarvatobhadraCalculator::parsePlanets(c.planets);
    QList<SbcVedhaRay> rays;
    for (const auto &p : sbc) rays += SarvatobhadraCalculator::calculateVedhaRays(p.planetName, p.isBenefic, p.row, p.column);
    benchmark::DoNotOptimize(SarvatobhadraCalculator::calculateSensitivePoints(sbc, rays, QStringLiteral("Asha"), c));
}

void BM_AllInterpretationEngines(benchmark::State &state) {
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    // Fetched before the loop, so calculating the chart is not charged to the engines.
    const KundliResult &c = chart();
    runAll(c, clock); // tables built once before timing
    for (auto _ : state) runAll(c, clock);
}
BENCHMARK(BM_AllInterpretationEngines)->Unit(benchmark::kMicrosecond);

void BM_Yogas(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(AstroYogas::calculateYogas(chart()));
}
BENCHMARK(BM_Yogas)->Unit(benchmark::kMicrosecond);

void BM_DoshasWithTransit(benchmark::State &state) {
    // The same instant as in the combined benchmark, so the two figures can be compared.
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    for (auto _ : state) benchmark::DoNotOptimize(AstroDoshas::calculateDoshas(chart(), clock));
}
BENCHMARK(BM_DoshasWithTransit)->Unit(benchmark::kMicrosecond);

void BM_AllSixtyVargas(benchmark::State &state) {
    // One iteration analyses every row of the table, so the reported time is for the full set, not
    // for one varga.
    for (auto _ : state)
        for (const auto &e : vargaReferenceTable()) benchmark::DoNotOptimize(AstroVargaAnalysisEngine::analyzeVarga(chart(), e.key));
}
BENCHMARK(BM_AllSixtyVargas)->Unit(benchmark::kMicrosecond);

} // namespace
