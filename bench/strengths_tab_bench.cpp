// The Strengths module's first frame: the engines, the varga charts and both
// strength graphs built and painted once at 1280 x 720.
#include "view_bench_app.h"
#include "services/assets.h"
#include "services/font_service.h"
#include "utils/app_theme.h"
#include "widgets/modules/strengths/strengths_tab.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// Times a strengths tab from construction to painted image, starting afresh in each iteration. The
// chart of nine planets is built once before the loop, so its cost stays out of the figure, while
// the tab's destruction at the end of the loop body is counted. The application is asked for first
// because no widget can be made without one.
QApplication &app() { return bench::viewApp(true); }

Planet planet(const char *name, int sign, double degree, int asc)
{
    Planet p;
    p.name = QString::fromLatin1(name);
    p.signNo = sign;
    p.sign = signNameOfNumber(sign);
    p.degree = degree;
    p.fullDegree = (sign - 1) * 30.0 + degree;
    // Houses are whole signs counted from the ascendant's, 1 to 12. The added 12 keeps the
    // remainder from going negative: sign 2 with ascendant 7 gives (2 - 7 + 12) % 12 + 1 = 8.
    p.house = ((sign - asc + 12) % 12) + 1;
    return p;
}

KundliResult chart()
{
    KundliResult r;
    r.ascendantSignNo = 7;
    r.ascendantSign = signNameOfNumber(7);
    r.ascendantDegree = 12.5;
    r.planets = {planet("Sun", 10, 3.2, 7),     planet("Moon", 2, 21.7, 7),   planet("Mars", 5, 9.4, 7),
                 planet("Mercury", 10, 18.1, 7), planet("Jupiter", 4, 27.9, 7), planet("Venus", 11, 1.6, 7),
                 planet("Saturn", 7, 14.3, 7),  planet("Rahu", 12, 6.6, 7),    planet("Ketu", 6, 6.6, 7)};
    return r;
}

void BM_StrengthsTabFirstFrame(benchmark::State &state)
{
    app();
    const KundliResult c = chart();
    for (auto _ : state) {
        StrengthsTab tab(c, nullptr);
        tab.resize(1280, 720);
        tab.show();
        QImage img = tab.grab().toImage();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_StrengthsTabFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
