// The special chart views: building the scene of a full chart and painting
// it into a 480 px image, per style.
#include "view_bench_app.h"
#include "scenes/ashtakvarga_chart_scene.h"
#include "scenes/lal_kitab_chart_scene.h"
#include "scenes/varga_chart_scene.h"
#include "scenes/varshphal_chart_scene.h"
#include "services/assets.h"
#include "services/font_service.h"
#include "services/local_kundli_calculator.h"
#include "utils/app_theme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// Sizes both the square image and most of the scenes, so a scene built with this side matches the
// image it is painted into.
constexpr double kBenchSide = 480;
// The benchmarks' style argument indexes this array, so the order fixes the meaning of the printed
// numbers: style 2 is Bengali. A new entry is measured only once the registered ranges include it.
const char *const kStyles[3] = {"North", "South", "Bengali"};

QApplication &app() { return bench::viewApp(false); }

const KundliResult &chart() {
    static const KundliResult r = [] {
        KundliInput in;
        in.dob = QStringLiteral("1990-04-12");
        in.tob = QStringLiteral("07:45");
        in.latitude = 23.18;
        in.longitude = 75.78;
        in.timezone = 5.5;
        return LocalKundliCalculator::calculateForInput(in);
    }();
    return r;
}

// The image is allocated once and reused, so later calls pay for the fill and the painting alone.
// Filling with opaque white wipes the previous scene. The painter ends on return, which releases
// the image for the next call.
void paintOnce(const scene::Scene &s) {
    static QImage img{int(kBenchSide), int(kBenchSide), QImage::Format_ARGB32_Premultiplied};
    img.fill(0xFFFFFFFF);
    QPainter p(&img);
    scene::paint(p, s);
}

// Shared loop of the chart benchmarks. Callers prepare their configuration first and pass a
// callable that returns a scene, so only building and, if asked for, painting are timed. The
// application is created before either of them runs.
template <typename Build> void run(benchmark::State &state, Build build, bool paint) {
    app();
    for (auto _ : state) {
        scene::Scene s = build();
        if (paint) paintOnce(s);
        // Keeps the scene in use even when it is not painted; otherwise the optimizer could drop
        // some of the building work.
        benchmark::DoNotOptimize(s);
    }
}

void BM_VargaChart(benchmark::State &state) {
    D60KarmicChartConfig c;
    c.ascSign = chart().ascendantSignNo;
    c.houseMap = chart().planetHouseMap();
    c.style = QString::fromLatin1(kStyles[state.range(0)]);
    c.aspectMode = QStringLiteral("all"); // every arrow: the most to draw
    c.label = QStringLiteral("D60 Karmic Chart");
    // The second argument, 0 or 1, switches painting on. The lambda holds c by reference, which
    // works because run() finishes before c goes out of scope.
    run(state, [&] { return D60KarmicChartScene::buildScene(c, QStringLiteral("en"), kBenchSide); }, state.range(1));
}
// Three styles times two paint settings give six runs. For one style, the paint:1 figure less the
// paint:0 figure is roughly the cost of painting.
BENCHMARK(BM_VargaChart)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"style", "paint"})->Unit(benchmark::kMicrosecond);

void BM_AshtakvargaChart(benchmark::State &state) {
    const AshtakvargaCalculator calc = AshtakvargaCalculator::fromChart(chart());
    AshtakvargaChartConfig c;
    c.ascSign = chart().ascendantSignNo;
    // The points are computed once, before the loop, so the figure covers the drawing of the chart
    // and not the ashtakvarga calculation.
    c.points = AshtakvargaChartScene::pointsMap(AshtakvargaCalculator::calculateSAV(calc.calculateBAVs()));
    c.style = QString::fromLatin1(kStyles[state.range(0)]);
    c.highlightedHouse = 1;
    c.label = QStringLiteral("SAV Chart");
    // Returns each text unchanged, which keeps translation look-ups out of the timing.
    const AshtakvargaChartScene::Translate same = [](const QString &t) { return t; };
    run(state, [&] { return AshtakvargaChartScene::buildScene(c, kBenchSide, same); }, state.range(1));
}
BENCHMARK(BM_AshtakvargaChart)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"style", "paint"})->Unit(benchmark::kMicrosecond);

void BM_LalKitabChart(benchmark::State &state) {
    LalKitabChartConfig c;
    c.houseMap = chart().planetHouseMap();
    c.style = QString::fromLatin1(kStyles[state.range(0)]);
    // Always painted, so this figure compares with the paint:1 runs above and not with the paint:0
    // ones.
    run(state, [&] { return LalKitabChartScene::buildScene(c, QStringLiteral("en"), kBenchSide); }, true);
}
BENCHMARK(BM_LalKitabChart)->DenseRange(0, 2)->ArgName("style")->Unit(benchmark::kMicrosecond);

void BM_VarshphalChart(benchmark::State &state) {
    // The result is filled by hand from the birth chart's ascendant and houses; no annual chart is
    // calculated.
    auto y = std::make_shared<VarshphalResult>();
    y->varshaLagnaSignNo = chart().ascendantSignNo;
    y->munthaHouse = 1;
    y->yearLord = QStringLiteral("Saturn");
    y->houseMap = chart().planetHouseMap();
    VarshphalChartConfig c;
    c.result = y;
    c.style = QString::fromLatin1(kStyles[state.range(0)]);
    // This scene is built 370 wide, which leaves part of the shared 480 px image white.
    run(state, [&] { return VarshphalChartScene::buildScene(c, 370); }, true);
}
// The range ends at 1, so only North and South are run.
BENCHMARK(BM_VarshphalChart)->DenseRange(0, 1)->ArgName("style")->Unit(benchmark::kMicrosecond);

} // namespace
