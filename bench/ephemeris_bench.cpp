#include "utils/ephemeris.h"

#include <benchmark/benchmark.h>

using namespace vt::ephem;

namespace {

const Body kBodies[] = {Body::Sun, Body::Moon, Body::Mercury, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn};

// What one chart asks for: all seven bodies and the true node at one moment.
// Every iteration is a new moment, so nothing is served from the last call.
void BM_ChartPositions(benchmark::State& state) {
    double jd = 2440000.5;
    for (auto _ : state) {
        jd += 0.37;
        double sum = 0;
        for (Body b : kBodies) {
            const Position p = apparent(b, jd);
            sum += p.longitude + p.speed;
        }
        sum += trueNode(jd);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ChartPositions);

// One body per moment, as a search for a tithi or nakshatra end does.
void BM_MoonOnly(benchmark::State& state) {
    double jd = 2440000.5;
    for (auto _ : state) {
        jd += 0.37;
        benchmark::DoNotOptimize(apparent(Body::Moon, jd));
    }
}
BENCHMARK(BM_MoonOnly);

void BM_SunOnly(benchmark::State& state) {
    double jd = 2440000.5;
    for (auto _ : state) {
        jd += 0.37;
        benchmark::DoNotOptimize(apparent(Body::Sun, jd));
    }
}
BENCHMARK(BM_SunOnly);

} // namespace
