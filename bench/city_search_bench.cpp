// The place search run on every keystroke: the 308 atlas rows behind 200
// cached places, for queries with many, few and no hits. Budget: under 200 µs
// per search.
#include "utils/city_atlas.h"

#include <benchmark/benchmark.h>

namespace {

QList<vt::IndexedCity> cachedPlaces() {
    QList<vt::IndexedCity> cache;
    for (int i = 0; i < 200; ++i) {
        vt::CityData c;
        c.city = QStringLiteral("Found Place %1").arg(i);
        c.state = QStringLiteral("Region %1").arg(i % 17);
        c.country = i % 3 ? QStringLiteral("India") : QStringLiteral("Nepal");
        c.latitude = 10 + i * 0.1;
        c.longitude = 70 + i * 0.1;
        cache.append(vt::IndexedCity(c));
    }
    return cache;
}

const char *const kQueries[] = {"ko", "ind", "new", "delhi", "bengal", "an", "mumbai", "found place 19", "zzqx"};

void BM_CitySearch(benchmark::State &state) {
    const QList<vt::IndexedCity> cache = cachedPlaces();
    vt::cityatlas::rows(); // built once at start-up, not per search
    const QString query = QString::fromLatin1(kQueries[state.range(0)]);
    state.SetLabel(kQueries[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(vt::cityatlas::search(query, cache, 12));
    state.counters["budget_us"] = 200;
}
BENCHMARK(BM_CitySearch)->DenseRange(0, int(std::size(kQueries)) - 1)->Unit(benchmark::kMicrosecond);

void BM_CityBestMatch(benchmark::State &state) {
    const QList<vt::IndexedCity> cache = cachedPlaces();
    vt::cityatlas::rows();
    for (auto _ : state) benchmark::DoNotOptimize(vt::cityatlas::findBestMatch(QStringLiteral("Nowhere Town"), cache));
    state.counters["budget_us"] = 200;
}
BENCHMARK(BM_CityBestMatch)->Unit(benchmark::kMicrosecond);

} // namespace
