// The sixty divisional signs of the nine grahas and the ascendant of one
// chart, as the divisional views and the 60-varga reports ask for them.
#include "utils/astro_calc.h"

#include <benchmark/benchmark.h>

namespace {

vt::KundliResult chart() {
    const struct {
        const char *name;
        double longitude;
    } rows[] = {{"Sun", 273.2}, {"Moon", 51.7}, {"Mars", 129.4}, {"Mercury", 288.1}, {"Jupiter", 117.9},
                {"Venus", 301.6}, {"Saturn", 194.3}, {"Rahu", 336.6}, {"Ketu", 156.6}};
    vt::KundliResult r;
    r.ascendantSignNo = 7;
    r.ascendantDegree = 12.5;
    for (const auto &row : rows) {
        vt::Planet p;
        p.name = QString::fromLatin1(row.name);
        p.fullDegree = row.longitude;
        p.signNo = int(row.longitude / 30) + 1;
        p.degree = row.longitude - (p.signNo - 1) * 30;
        r.planets << p;
    }
    return r;
}

} // namespace

static void BM_SixtyVargasTenPoints(benchmark::State &state) {
    const vt::KundliResult c = chart();
    for (auto _ : state) {
        int sum = 0;
        for (int n = 1; n <= 60; ++n) {
            sum += vt::getVargaAscendantSign(c, n);
            for (const vt::Planet &p : c.planets)
                sum += vt::getStandardCorrectedVargaSign(p, n, c.planets);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SixtyVargasTenPoints)->Unit(benchmark::kMicrosecond);

// The same sixty divisions of ten longitudes without the planet records.
static void BM_SixtyVargasTenLongitudes(benchmark::State &state) {
    const vt::KundliResult c = chart();
    double lons[10];
    lons[0] = (c.ascendantSignNo - 1) * 30.0 + c.ascendantDegree;
    for (int i = 0; i < 9; ++i) lons[i + 1] = c.planets[i].fullDegree;
    for (auto _ : state) {
        int sum = 0;
        for (int n = 1; n <= 60; ++n)
            for (double l : lons) sum += vt::vargaSign(n, l);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SixtyVargasTenLongitudes)->Unit(benchmark::kMicrosecond);

// The same signs in one pass over the chart, as the views that show all
// sixty divisions ask for them.
static void BM_SixtyVargasTenPointsOnePass(benchmark::State &state) {
    const vt::KundliResult c = chart();
    for (auto _ : state) benchmark::DoNotOptimize(vt::chartVargaSigns(c));
}
BENCHMARK(BM_SixtyVargasTenPointsOnePass)->Unit(benchmark::kMicrosecond);
