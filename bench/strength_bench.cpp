// Strength calculators of one chart; budget: all four under 0.5 ms together.
#include "models/kundli_model.h"
#include "utils/ashtakvarga_calculator.h"
#include "utils/astro_bhava_bala.h"
#include "utils/astro_shadbala.h"
#include "utils/astro_strengths.h"
#include "utils/astro_vimsopaka.h"

#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// Derives sign and degree from the longitude, which must be at least 0 and below 360. For 158.2,
// the quotient 5.27 is cut to 5, giving sign 6 and degree 158.2 - 150 = 8.2. The house is taken as
// given.
Planet planet(const char *name, double lon, int house, bool retro = false) {
    Planet p;
    p.name = name;
    p.fullDegree = lon;
    p.signNo = static_cast<int>(lon / 30) + 1;
    p.degree = lon - (p.signNo - 1) * 30;
    p.house = house;
    p.isRetrograde = retro;
    return p;
}

const KundliResult &chart() {
    static const KundliResult c = [] {
        KundliResult k;
        k.ascendantSign = "Cancer";
        k.ascendantSignNo = 4;
        k.ascendantDegree = 12.5;
        // The houses are typed in and have to agree with the ascendant in sign 4. The Sun at 22.7
        // is in sign 1, the tenth sign counted from 4, hence house 10. Changing the ascendant
        // means changing every house.
        k.planets = {planet("Sun", 22.7, 10),          planet("Moon", 158.2, 3),     planet("Mars", 281.4, 7, true),
                     planet("Mercury", 8.1, 10),       planet("Jupiter", 95.0, 1),   planet("Venus", 350.2, 9),
                     planet("Saturn", 200.0, 4, true), planet("Rahu", 65.3, 12, true), planet("Ketu", 245.3, 6, true)};
        return k;
    }();
    return c;
}

// Runs the whole chain, each step working on the output of the one before: the separate tables are
// combined into the SAV, then come the trikona reduction, the ekadhipatya reduction and finally
// the pinda.
ShodhyaPinda ashtakavarga(const KundliResult &c) {
    const AshtakvargaCalculator calc = AshtakvargaCalculator::fromChart(c);
    const SignBindus sav = AshtakvargaCalculator::calculateSAV(calc.calculateBAVs());
    return calc.calculateShodhyaPinda(calc.ekadhipatyaShodhana(AshtakvargaCalculator::trikonaShodhana(sav)));
}

void BM_Shadbala(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(AstroShadbala::calculate(chart()));
}
void BM_BhavaBala(benchmark::State &state) {
    // The house strengths need the planets' shadbala as input. Computing it before the loop leaves
    // only the house calculation in this figure.
    const QList<PlanetShadbala> sb = AstroShadbala::calculate(chart());
    for (auto _ : state) benchmark::DoNotOptimize(AstroBhavaBala::calculate(chart(), sb));
}
void BM_Ashtakavarga(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(ashtakavarga(chart()));
}
void BM_Vimsopaka(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(AstroVimsopaka::calculate(chart()));
}
// Everything the strength tab computes for one chart.
void BM_AllFourStrengths(benchmark::State &state) {
    for (auto _ : state) {
        // Computed inside the loop this time, because the total has to include it, and passed on
        // to the house strengths so that it is not worked out twice.
        const QList<PlanetShadbala> sb = AstroShadbala::calculate(chart());
        benchmark::DoNotOptimize(AstroBhavaBala::calculate(chart(), sb));
        benchmark::DoNotOptimize(ashtakavarga(chart()));
        benchmark::DoNotOptimize(AstroVimsopaka::calculate(chart()));
        // This call counts towards the total as well, so the figure is more than the sum of the
        // four benchmarks above.
        benchmark::DoNotOptimize(AstroStrengths::calculate(chart()));
    }
}

} // namespace

BENCHMARK(BM_Shadbala)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BhavaBala)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ashtakavarga)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Vimsopaka)->Unit(benchmark::kMicrosecond);
// This is the figure to hold against the 0.5 ms budget, which reads as 500 in microseconds.
BENCHMARK(BM_AllFourStrengths)->Unit(benchmark::kMicrosecond);
