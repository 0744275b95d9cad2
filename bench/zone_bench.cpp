// The zone of a coordinate and the offset in force at a birth. Budgets:
// resolving the zone of a coordinate under 5 µs; the atlas with its zones and
// the boundary table under 4 MB in the program.
#include "utils/birth_moment.h"
#include "utils/city_atlas.h"
#include "utils/city_atlas_rows.h"
#include "utils/zone_lookup_data.h"

#include <benchmark/benchmark.h>
#include <cstring>

using namespace vt;

namespace {

void BM_ZoneOfCoordinate(benchmark::State &state) {
    // A walk over the globe, so no one cell of the table stays in the cache.
    double lat = -60, lon = -180;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zoneIdAt(lat, lon));
        lat += 7.31;
        lon += 13.77;
        if (lat > 75) lat -= 135;
        if (lon > 180) lon -= 360;
    }
    state.counters["budget_us"] = 5;
}
BENCHMARK(BM_ZoneOfCoordinate)->Unit(benchmark::kMicrosecond);

void BM_LegalOffsetAtBirth(benchmark::State &state) {
    const CivilDateTime local = CivilDateTime::rolled(1975, 7, 4, 23, 10);
    for (auto _ : state) benchmark::DoNotOptimize(BirthMoment::at(local, 51.5074, -0.1278).offsetSeconds);
}
BENCHMARK(BM_LegalOffsetAtBirth)->Unit(benchmark::kMicrosecond);

// Bytes of the boundary table and of the atlas rows with their texts, as built in the program.
void BM_AtlasAndZoneTableBytes(benchmark::State &state) {
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = zonedata::kTreeSize;
        for (int i = 0; i < zonedata::kZoneCount; ++i) bytes += qint64(std::strlen(zonedata::kZones[i])) + 1 + 8;
        bytes += qint64(sizeof(atlas::AtlasRow)) * atlas::kAtlasRowCount;
        for (const IndexedCity &c : cityatlas::rows()) {
            bytes += qint64(sizeof(IndexedCity));
            for (const QString *t : {&c.city.city, &c.city.state, &c.city.country, &c.city.timezoneName,
                                     &c.city.zoneId, &c.name, &c.state, &c.country, &c.key})
                bytes += t->size() * 2;
            for (const QString &a : c.aliases) bytes += a.size() * 4;
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
    state.counters["budget_bytes"] = 4.0 * 1024 * 1024;
}
BENCHMARK(BM_AtlasAndZoneTableBytes)->Iterations(1);

} // namespace
