// One chart comparison of two computed charts in each mode (budget 3 ms).
#include "services/chart_comparison.h"
#include "services/local_kundli_calculator.h"

#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// The two charts and the inputs handed over with them. The inputs carry only name and date; time,
// coordinates and offset go straight to the calculator, so those input fields keep their defaults.
struct Pair {
    KundliInput inA, inB;
    KundliResult a, b;
    Pair() {
        inA.name = QStringLiteral("Chart A");
        inA.dob = QStringLiteral("1990-05-12");
        inB.name = QStringLiteral("Chart B");
        inB.dob = QStringLiteral("1992-11-03");
        a = LocalKundliCalculator::calculateOfflineKundli(inA.dob, 28.6139, 77.209, QStringLiteral("10:30"), 5.5);
        b = LocalKundliCalculator::calculateOfflineKundli(inB.dob, 19.076, 72.8777, QStringLiteral("18:45"), 5.5);
    }
};

void BM_CompareVedic(benchmark::State &state) {
    // Both charts are computed here, ahead of the loop, so the timing covers the comparison alone.
    // The pair is const and shared by all iterations, which therefore compare the same data.
    const Pair p;
    for (auto _ : state) benchmark::DoNotOptimize(ChartComparisonEngine::compareVedic(p.a, p.inA, p.b, p.inB));
}
void BM_CompareLalKitab(benchmark::State &state) {
    const Pair p;
    for (auto _ : state) benchmark::DoNotOptimize(ChartComparisonEngine::compareLalKitab(p.a, p.inA, p.b, p.inB));
}
void BM_CompareMedical(benchmark::State &state) {
    const Pair p;
    for (auto _ : state) benchmark::DoNotOptimize(ChartComparisonEngine::compareMedical(p.a, p.inA, p.b, p.inB));
}

} // namespace

// Times are printed in microseconds, so the 3 ms budget reads as 3000.
BENCHMARK(BM_CompareVedic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareLalKitab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareMedical)->Unit(benchmark::kMicrosecond);
