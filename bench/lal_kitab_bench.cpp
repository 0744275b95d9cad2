// The Lal Kitab engine over a full server-style chart (the nine grahas, an
// ascendant row and an outer planet): the analysis every build of the tab
// computes (budget 200 µs) and the annual chart of one age.
#include "services/lal_kitab_service.h"
#include "../tests/support/chart_fixtures.h"

#include <benchmark/benchmark.h>

using namespace vt;

namespace {

void BM_AnalyzeKundli(benchmark::State &state)
{
    const KundliResult r = test::normalChart();
    KundliInput in;
    in.dob = QStringLiteral("1990-05-12");
    for (auto _ : state)
        benchmark::DoNotOptimize(LalKitabService::analyzeKundli(r, in));
}

void BM_LalKitabVarshphal(benchmark::State &state)
{
    const KundliResult r = test::normalChart();
    for (auto _ : state)
        benchmark::DoNotOptimize(LalKitabService::getVarshaphalaYogas(LalKitabService::calculateVarshphal(r, 36)));
}

BENCHMARK(BM_AnalyzeKundli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LalKitabVarshphal)->Unit(benchmark::kMicrosecond);

} // namespace
