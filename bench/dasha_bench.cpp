/*
 * Times dasha calculations for one fixed birth: the Vimshottari tree, one pass over every key that
 * MultiDashaService lists, and the Moola timeline. All three read the same planet list, which is
 * built once, and the same birth date. The first two also walk their results and publish the
 * number of periods as counters, so a change in the amount of work shows beside the time.
 */
#include "services/multi_dasha_service.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/moola_dasha.h"

#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// Splits a longitude into sign and degree. For the Moon, 47.91 / 30 truncates to 1, so signNo is 2
// and degree is 47.91 - 30 = 17.91. The longitude must be from 0 to below 360: at 360 the sign
// wraps to 1 but the degree stays 360.
Planet planet(const char *name, double lon, int house) {
    Planet p;
    p.name = QString::fromLatin1(name);
    p.fullDegree = lon;
    p.signNo = static_cast<int>(lon / 30) % 12 + 1;
    p.degree = lon - (p.signNo - 1) * 30;
    p.house = house;
    return p;
}

// One chart with a Leo ascendant; the Moon's longitude is given, as a computed chart has it.
const QList<Planet> &chartPlanets() {
    // The houses are typed in and must match the longitudes, counted by whole signs from Leo (sign
    // 5): Saturn at 289.64 is in sign 10, hence house 6. Rahu and Ketu are kept exactly 180°
    // apart.
    static const QList<Planet> planets{
        planet("Sun", 118.42, 12), planet("Moon", 47.91, 10),    planet("Mars", 71.05, 11),
        planet("Mercury", 132.77, 1), planet("Jupiter", 84.16, 11), planet("Venus", 101.38, 12),
        planet("Saturn", 289.64, 6), planet("Rahu", 283.12, 6),   planet("Ketu", 103.12, 12)};
    return planets;
}

const QString kDob = QStringLiteral("1990-08-15");
const QString kTob = QStringLiteral("10:30");

void BM_VimshottariTree(benchmark::State &state) {
    int count = 0;
    for (auto _ : state) {
        const auto r = VimshottariDashaService::calculate(kDob, chartPlanets(), kTob, 5.5);
        // Reset in each iteration, so the counter reports the size of one tree and not a sum that
        // grows with the iteration count.
        count = 0;
        for (const auto &m : r.mahadashas)
            for (const auto &a : m.antardashas) count += static_cast<int>(a.pratyantardashas.size());
        benchmark::DoNotOptimize(count);
    }
    state.counters["pratyantardashas"] = count;
}
BENCHMARK(BM_VimshottariTree)->Unit(benchmark::kMicrosecond);

void BM_AllDashaSystems(benchmark::State &state) {
    int periods = 0;
    int subs = 0;
    for (auto _ : state) {
        periods = 0;
        subs = 0;
        // One iteration covers all the systems, so the time and both counters are totals for the
        // whole list of keys.
        for (const QString &key : MultiDashaService::systemKeys()) {
            const auto r = MultiDashaService::calculateDasha(5, key, kDob, chartPlanets(), {}, kTob, 5.5);
            periods += static_cast<int>(r.periods.size());
            for (const auto &p : r.periods) subs += static_cast<int>(p.subPeriods.size());
        }
        benchmark::DoNotOptimize(subs);
    }
    state.counters["periods"] = periods;
    state.counters["sub_periods"] = subs;
}
BENCHMARK(BM_AllDashaSystems)->Unit(benchmark::kMicrosecond);

void BM_MoolaDasha(benchmark::State &state) {
    // Only the ascendant, the planets and the birth date are set; other fields keep their
    // defaults. Both objects are built before the loop and stay out of the figure.
    KundliResult chart;
    chart.ascendantSignNo = 5;
    chart.ascendantDegree = 12.5;
    chart.planets = chartPlanets();
    KundliInput input;
    input.dob = kDob;
    for (auto _ : state) benchmark::DoNotOptimize(calculateStandardMoolaDashaTimeline(chart, input));
}
BENCHMARK(BM_MoolaDasha)->Unit(benchmark::kMicrosecond);

} // namespace
