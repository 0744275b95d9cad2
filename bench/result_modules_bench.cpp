// The engine calls one full rebuild of the Chart, Sun Chart, Moola Dasha and
// Yogas modules makes, on an offline chart (budget: under 5 ms each).
#include "services/clock.h"
#include "services/local_kundli_calculator.h"
#include "widgets/chart_reading_guide_model.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "widgets/modules/dashboard/lagna_one_workstation_model.h"
#include "widgets/modules/moola_dasha/moola_dasha_tab_model.h"
#include "widgets/modules/sun_chart/sun_chart_tab_model.h"
#include "widgets/modules/yogas/yogas_tab_model.h"

#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// Calculated once and then returned by reference. The date, time and coordinates repeat those in
// input() and have to be changed together, because several rebuilds take both the chart and the
// input.
const KundliResult &chart()
{
    static const KundliResult c = LocalKundliCalculator::calculateOfflineKundli(QStringLiteral("1990-07-14"), 28.61, 77.21,
                                                                                 QStringLiteral("10:30"));
    return c;
}

KundliInput input()
{
    KundliInput in;
    in.name = QStringLiteral("Bench Native");
    in.dob = QStringLiteral("1990-07-14");
    in.tob = QStringLiteral("10:30");
    in.place = QStringLiteral("New Delhi, Delhi, India");
    in.latitude = 28.61;
    in.longitude = 77.21;
    in.timezone = 5.5;
    return in;
}

// A fixed moment keeps the work that depends on the current time, such as finding the running
// dasha, the same from run to run.
const QDateTime kNow(QDate(2026, 3, 14), QTime(9, 30));

// One iteration makes every call of a full rebuild, so the figure is their sum. The input and the
// birth moment are prepared beforehand and not timed.
void BM_ChartDashboardRebuild(benchmark::State &state)
{
    const KundliResult &c = chart();
    const KundliInput in = input();
    const std::optional<BirthMoment> birth = BirthMoment::fromInput(in);
    for (auto _ : state) {
        benchmark::DoNotOptimize(summaryStripView(c, in, birth));
        benchmark::DoNotOptimize(c.planetHouseMap());
        benchmark::DoNotOptimize(vargaChart(c, 9));
        benchmark::DoNotOptimize(dashboardPlanetRows(c));
        benchmark::DoNotOptimize(panchangaRows(c, in, birth));
        benchmark::DoNotOptimize(birthDetailsView(in, birth));
        benchmark::DoNotOptimize(dashaCardView(c, birth, kNow));
        benchmark::DoNotOptimize(strengthLines(c));
        // A fresh state in each iteration makes the guide start from its defaults every time.
        GuideState g;
        benchmark::DoNotOptimize(guideView(g, QStringLiteral("en"), guideTerms(c, kNow.date()), false, true));
    }
}
// Times print in microseconds, so the 5 ms budget reads as 5000 here and in the registrations
// below.
BENCHMARK(BM_ChartDashboardRebuild)->Unit(benchmark::kMicrosecond);

// After its first call, chart() only hands back a reference, so calling it inside the loop adds
// next to nothing.
void BM_SunChartRebuild(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sunChartView(chart()));
}
BENCHMARK(BM_SunChartRebuild)->Unit(benchmark::kMicrosecond);

void BM_MoolaDashaRebuild(benchmark::State &state)
{
    const KundliInput in = input();
    for (auto _ : state) {
        const MoolaTabData d = moolaTabData(chart(), in);
        // The running row is looked up in the same rows and at the same moment as the views are
        // built for, so its result refers to this table. Both steps count, as does building the
        // table.
        benchmark::DoNotOptimize(moolaRowViews(d.rows, kNow, runningMoolaRow(d.rows, kNow)));
    }
}
BENCHMARK(BM_MoolaDashaRebuild)->Unit(benchmark::kMicrosecond);

// One iteration builds the view for three modes in turn. The figure therefore covers three
// rebuilds and has to be divided by three before it is compared with the 5 ms budget for one.
void BM_YogasRebuild(benchmark::State &state)
{
    for (auto _ : state)
        for (int mode : {1, 60, 160}) {
            // Each mode gets its own default state, so nothing carries over from the mode before.
            YogasTabState s;
            s.mode = mode;
            benchmark::DoNotOptimize(yogasTabView(chart(), s));
        }
}
BENCHMARK(BM_YogasRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
