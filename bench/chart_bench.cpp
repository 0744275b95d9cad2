// Offline chart engine: one chart, one relocation, 1,000 charts in a row, and
// the engine's own work without the planetary positions.
#include "services/local_kundli_calculator.h"

#include <benchmark/benchmark.h>

using vt::LocalKundliCalculator;

namespace {
// Distinct birth minutes, so that every chart is a new instant for the
// position source (it keeps the last instant's terms).
QStringList birthTimes() {
    QStringList times;
    // 1440 is 24 * 60, one entry per minute of a day, padded to two digits: i = 630 gives "10:30"
    // and i = 5 gives "00:05".
    for (int i = 0; i < 1440; ++i)
        times << QStringLiteral("%1:%2").arg(i / 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
    return times;
}
} // namespace

static void BM_OfflineChart(benchmark::State &state) {
    const QString dob = QStringLiteral("1990-08-15");
    const QStringList times = birthTimes();
    qsizetype i = 0;
    // The index wraps after 1440 charts, so times repeat in a long run, but two charts in a row
    // still differ: "23:59" is followed by "00:00".
    for (auto _ : state) {
        vt::KundliResult r =
            LocalKundliCalculator::calculateOfflineKundli(dob, 28.6139, 77.209, times[i++ % times.size()], 5.5);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_OfflineChart);

// The natal chart is computed once before the loop, so only the move to the new place is timed.
// Each iteration repeats the same move from the same unchanged natal chart.
static void BM_Relocation(benchmark::State &state) {
    vt::KundliInput in;
    in.dob = QStringLiteral("1990-08-15");
    in.tob = QStringLiteral("10:30");
    in.place = QStringLiteral("Delhi, India");
    in.latitude = 28.6139;
    in.longitude = 77.209;
    in.timezone = 5.5;
    const vt::KundliResult natal = LocalKundliCalculator::calculateForInput(in);
    const QString place = QStringLiteral("London, UK");
    const QString zone = QStringLiteral("UTC+00:00 (GMT)");
    for (auto _ : state) {
        vt::RelocatedChartBundle b = LocalKundliCalculator::relocateChart(natal, in, place, zone, 51.5074, -0.1278, 0);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_Relocation);

static void BM_ThousandCharts(benchmark::State &state) {
    const QStringList times = birthTimes();
    const QString dob = QStringLiteral("2001-03-21");
    for (auto _ : state) {
        // 1000 stays below the 1440 entries of `times`, so the index needs no wrap. The place
        // moves along with the minute: i = 999 is 16:39 at latitude 10 + 49.95 = 59.95 and
        // longitude 70 + 9.99 = 79.99.
        for (int i = 0; i < 1000; ++i) {
            vt::KundliResult r =
                LocalKundliCalculator::calculateOfflineKundli(dob, 10.0 + i * 0.05, 70.0 + i * 0.01, times[i], 5.5);
            benchmark::DoNotOptimize(r);
        }
    }
    // One iteration is a whole batch, so the reported item rate is in charts per second while the
    // time is per thousand charts.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandCharts)->Unit(benchmark::kMillisecond);

// Parsing, records, flags and dashas: everything of a chart but the positions.
static void BM_ChartBookkeeping(benchmark::State &state) {
    const QString dob = QStringLiteral("1990-08-15");
    const QString tob = QStringLiteral("10:30");
    static const QString names[9] = {QStringLiteral("Sun"),     QStringLiteral("Moon"),  QStringLiteral("Mars"),
                                     QStringLiteral("Mercury"), QStringLiteral("Jupiter"), QStringLiteral("Venus"),
                                     QStringLiteral("Saturn"),  QStringLiteral("Rahu"),  QStringLiteral("Ketu")};
    // Same order as `names`, since one index reads both. Entry 0 is the Sun, which the combustion
    // test compares with each planet, and entry 1 is the Moon, from which the dashas are computed.
    // Rahu and Ketu are 180 apart, 283.51 and 103.51.
    const double lons[9] = {118.4, 48.93, 27.49, 145.45, 95.61, 97.85, 266.15, 283.51, 103.51};
    for (auto _ : state) {
        const vt::CivilDateTime birth = LocalKundliCalculator::parseDateTime(dob, tob);
        vt::KundliResult r;
        r.planets.reserve(9);
        // Both flags are worked out for each of the nine, the Sun and the nodes included, before
        // the record is made from them. `i >= 7` holds for Rahu and Ketu alone, the last two
        // names.
        for (int i = 0; i < 9; ++i) {
            const bool combust = LocalKundliCalculator::isCombust(names[i], lons[0], lons[i]);
            const bool atichari = LocalKundliCalculator::isJupiterAtichari(false, lons[i], birth.year);
            r.planets.append(LocalKundliCalculator::createPlanet(names[i], 6, i >= 7, combust, lons[i], atichari));
        }
        r.dashas = LocalKundliCalculator::computeVimshottariDashas(birth, lons[1]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ChartBookkeeping);
