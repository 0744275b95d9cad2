// The Varshphal tab at 1280 × 720: building it and painting its first frame
// (budget 80 ms), and one step of the age with the frame after it (30 ms).
#include "view_bench_app.h"
#include "services/local_kundli_calculator.h"
#include "utils/clock.h"
#include "widgets/modules/varshphal/varshphal_tab.h"

#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vt;

namespace {

// Measures two costs of the tab separately: building it with its first frame, and changing the age
// with the next frame. Both share the birth data, the fixed clock and the paint step. The first
// makes and destroys a tab in each iteration; the second keeps one tab throughout.
KundliInputPtr input()
{
    auto in = std::make_shared<KundliInput>();
    in->dob = QStringLiteral("1990-06-15");
    in->tob = QStringLiteral("06:45");
    in->latitude = 19.07;
    in->longitude = 72.88;
    in->timezone = 5.5;
    return in;
}

const FixedClock &clock()
{
    static const FixedClock c(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    return c;
}

void paint(QWidget &w, QImage &img)
{
    // Deferred deletions are carried out before painting, as no event loop is running to do it;
    // inside the timed loops their cost counts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.render(&img);
    benchmark::DoNotOptimize(img.bits());
}

void BM_VarshphalTabFirstFrame(benchmark::State &state)
{
    bench::viewApp(true);
    const KundliInputPtr in = input();
    const auto natal = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(*in));
    QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        VarshphalTab tab(natal, in, clock());
        tab.resize(1280, 720);
        paint(tab, img);
    }
}

void BM_VarshphalTabAgeStep(benchmark::State &state)
{
    bench::viewApp(true);
    const KundliInputPtr in = input();
    const auto natal = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(*in));
    VarshphalTab tab(natal, in, clock());
    tab.resize(1280, 720);
    QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
    // An untimed paint takes the first-frame work out of the age step's figure.
    paint(tab, img);
    int age = 0;
    for (auto _ : state) {
        // Raised before use, so the ages passed are 1 to 100, then 0.
        age = (age + 1) % 101;
        tab.updateAge(age);
        paint(tab, img);
    }
}

BENCHMARK(BM_VarshphalTabFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VarshphalTabAgeStep)->Unit(benchmark::kMillisecond);

} // namespace

