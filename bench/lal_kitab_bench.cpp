// The Lal Kitab engine over a full server-style chart (the nine grahas, an
// ascendant row and an outer planet): the analysis every build of the tab
// computes (budget 200 µs), the annual chart of one age, and the tab's first
// frame at 1280 x 720 on its default section and on the two densest ones
// (budget 80 ms).
#include "view_bench_app.h"
#include "services/lal_kitab_service.h"
#include "utils/app_theme.h"
#include "utils/clock.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"
#include "../tests/support/chart_fixtures.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vt;

namespace {

void BM_AnalyzeKundli(benchmark::State &state)
{
    const KundliResult r = test::normalChart();
    const LalKitabBirthDate born{12, 5, 1990};
    for (auto _ : state)
        benchmark::DoNotOptimize(LalKitabService::analyzeKundli(r, born));
}

void BM_LalKitabVarshphal(benchmark::State &state)
{
    const KundliResult r = test::normalChart();
    for (auto _ : state)
        benchmark::DoNotOptimize(LalKitabService::getVarshaphalaYogas(LalKitabService::calculateAnnualChart(r, 36)));
}

void firstFrame(benchmark::State &state, const char *section)
{
    bench::viewApp(true);
    const FixedClock clock(QDateTime(QDate(2026, 12, 27), QTime(1, 0), Qt::UTC));
    KundliInput in;
    in.dob = QStringLiteral("1990-05-12");
    for (auto _ : state) {
        auto tab = std::make_unique<LalKitabTab>(test::normalChart(), in, clock);
        tab->resize(1280, 720);
        if (QLatin1String(section) != QLatin1String("teva")) tab->setActiveSection(QString::fromLatin1(section));
        QImage img(tab->size(), QImage::Format_ARGB32_Premultiplied);
        tab->QWidget::render(&img);
        benchmark::DoNotOptimize(img.bits());
    }
}

void BM_LalKitabTabFirstFrame(benchmark::State &s) { firstFrame(s, "teva"); }
void BM_LalKitabTabPlanetsFirstFrame(benchmark::State &s) { firstFrame(s, "planets"); }
void BM_LalKitabTabDebtsFirstFrame(benchmark::State &s) { firstFrame(s, "debts"); }

BENCHMARK(BM_LalKitabTabFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LalKitabTabPlanetsFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LalKitabTabDebtsFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyzeKundli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LalKitabVarshphal)->Unit(benchmark::kMicrosecond);

} // namespace
