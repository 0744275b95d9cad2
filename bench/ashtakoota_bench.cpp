// One Ashtakoota match of two computed charts, from their chart maps to the
// result map with every koota's reading (budget 100 µs).
#include "services/local_kundli_calculator.h"
#include "utils/ashtakoota.h"

#include <benchmark/benchmark.h>

using namespace vt;

namespace {

void BM_AshtakootaMatch(benchmark::State &state)
{
    const QJsonObject a =
        LocalKundliCalculator::calculateOfflineKundli(QStringLiteral("1990-05-12"), 28.6139, 77.209,
                                                      QStringLiteral("10:30"), 5.5).toJson();
    const QJsonObject b =
        LocalKundliCalculator::calculateOfflineKundli(QStringLiteral("1992-11-03"), 19.076, 72.8777,
                                                      QStringLiteral("18:45"), 5.5).toJson();
    const QJsonObject pa{{"name", "Groom"}}, pb{{"name", "Bride"}};
    for (auto _ : state) benchmark::DoNotOptimize(MatchMakingCalculator::calculate(a, b, pa, pb));
}

} // namespace

BENCHMARK(BM_AshtakootaMatch)->Unit(benchmark::kMicrosecond);
