// One Tajika annual chart, solar return and annual planets included.
// Budget: under 300 µs per chart.
#include "services/local_kundli_calculator.h"
#include "services/varshphal_service.h"

#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// Times one annual chart, with the birth chart and birth moment worked out once before the loop.
// The age runs from 0 to 100 and starts again, so the figure averages over different years instead
// of repeating a single one.
void BM_AnnualChart(benchmark::State &state)
{
    KundliInput in;
    in.dob = QStringLiteral("1985-07-04");
    in.tob = QStringLiteral("14:30");
    in.latitude = 28.61;
    in.longitude = 77.21;
    in.timezone = 5.5;
    const KundliResult natal = LocalKundliCalculator::calculateForInput(in);
    const std::optional<BirthMoment> birth = BirthMoment::fromInput(in);
    int age = 0;
    for (auto _ : state) {
        const VarshphalResult r = VarshphalService::calculateVarshphal(age, birth, in, natal);
        benchmark::DoNotOptimize(r.varshaAscendant);
        age = (age + 1) % 101;
    }
}

BENCHMARK(BM_AnnualChart)->Unit(benchmark::kMicrosecond);

} // namespace
