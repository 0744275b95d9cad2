// Chart views: building the scene of each basic style for a full chart, and
// painting a 480 px chart into an offscreen image.
#include "view_bench_app.h"
#include "scenes/bengali_chart_scene.h"
#include "scenes/north_chart_scene.h"
#include "scenes/south_chart_scene.h"
#include "services/assets.h"
#include "services/font_service.h"
#include "utils/app_theme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// Both the scene and the paint benchmarks call this first, because Qt needs an application object
// before fonts can be measured or text painted.
QApplication &app() { return bench::viewApp(false); }

// Fills four fields only; the others keep the defaults of Planet. The degrees passed below run
// from 1.2 to 28.6, so each fits inside one 30° sign.
Planet planet(const char *name, double degree, bool retro = false, bool combust = false)
{
    Planet p;
    p.name = QString::fromLatin1(name);
    p.degree = degree;
    p.isRetrograde = retro;
    p.isCombust = combust;
    return p;
}

// Nine grahas over seven houses, one house with three of them.
ChartInput fullChart()
{
    ChartInput in;
    // The sign and the longitude have to agree: 134.2 / 30 is 4.47, so four whole signs have
    // passed and the ascendant stands in sign 5, at 14.2° of it.
    in.ascSign = 5;
    in.ascLongitude = 134.2;
    in.label = QStringLiteral("Lagna Chart");
    // Houses 3, 5, 6, 8 and 11 have no key, so the scene builders also meet houses that are absent
    // from the map.
    in.houseMap = {{1, {planet("Sun", 12.1)}},
                   {2, {planet("Moon", 3.4), planet("Mercury", 22.8, true, true), planet("Venus", 9.9)}},
                   {4, {planet("Mars", 17.0)}},
                   {7, {planet("Jupiter", 28.6, true)}},
                   {9, {planet("Saturn", 1.2)}},
                   {10, {planet("Rahu", 14.4, true)}},
                   {12, {planet("Ketu", 14.4, true)}}};
    return in;
}

// Labels is deduced because the north style takes an abbreviation map and the other two a
// ChartLabels. Input, labels and text measure are ready before the loop, so an iteration pays for
// building one scene and destroying it.
template <typename Scene, typename Labels>
void buildScene(benchmark::State &state, const Labels &labels)
{
    app();
    const ChartInput in = fullChart();
    const scene::TextMeasure measure = scene::defaultTextMeasure();
    for (auto _ : state) {
        scene::Scene s = Scene::buildScene(in, 480, labels, measure);
        benchmark::DoNotOptimize(s);
    }
}

void BM_NorthScene(benchmark::State &state)
{
    buildScene<NorthChartScene>(state, AstroLanguageHelper::getPlanetAbbrMap(QStringLiteral("en")));
}
void BM_SouthScene(benchmark::State &state)
{
    buildScene<SouthChartScene>(state, chart::ChartLabels::forLanguage(QStringLiteral("en")));
}
void BM_BengaliScene(benchmark::State &state)
{
    buildScene<BengaliChartScene>(state, chart::ChartLabels::forLanguage(QStringLiteral("en")));
}

void BM_PaintNorth480(benchmark::State &state)
{
    app();
    // Built once at the size of the image, so the loop measures painting and no layout.
    const scene::Scene s = NorthChartScene::buildScene(fullChart(), 480,
                                                       AstroLanguageHelper::getPlanetAbbrMap(QStringLiteral("en")),
                                                       scene::defaultTextMeasure());
    QImage img(480, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A new painter per iteration puts its set-up and its closing into the figure. The image
        // is not cleared, so each pass paints over the last one.
        QPainter p(&img);
        scene::paint(p, s);
    }
}

} // namespace

BENCHMARK(BM_NorthScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SouthScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BengaliScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintNorth480)->Unit(benchmark::kMicrosecond);
