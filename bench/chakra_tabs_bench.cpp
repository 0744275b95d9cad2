// The chakra and Ashtakavarga tabs: building one for a full chart and
// painting its first frame at 1280 × 720, the engines included.
#include "view_bench_app.h"
#include "services/assets.h"
#include "services/font_service.h"
#include "utils/app_theme.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab.h"
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace vt;

namespace {

QApplication &app() { return bench::viewApp(true); }

// The full longitude follows from sign and degree, with signs counted from 1: the Sun in sign 10
// at 3.2 gives 9 * 30 + 3.2 = 273.2. Nakshatra and pada are the same fixed text for each planet
// and don't follow from that longitude.
Planet planet(const char *name, int sign, double degree)
{
    Planet p;
    p.name = QString::fromLatin1(name);
    p.signNo = sign;
    p.sign = signNameOfNumber(sign);
    p.degree = degree;
    p.fullDegree = (sign - 1) * 30.0 + degree;
    p.nakshatra = QStringLiteral("Rohini");
    p.nakshatraPada = QStringLiteral("2");
    return p;
}

KundliResult chart()
{
    KundliResult r;
    r.ascendantSignNo = 7;
    r.ascendantSign = signNameOfNumber(7);
    // Rahu and Ketu are kept opposite each other: 11 * 30 + 6.6 = 336.6 and 5 * 30 + 6.6 = 156.6,
    // which is 180 degrees apart.
    r.planets = {planet("Sun", 10, 3.2),    planet("Moon", 2, 21.7),  planet("Mars", 5, 9.4),
                 planet("Mercury", 10, 18), planet("Jupiter", 4, 27.9), planet("Venus", 11, 1.6),
                 planet("Saturn", 7, 14.3), planet("Rahu", 12, 6.6),    planet("Ketu", 6, 6.6)};
    return r;
}

// `make` runs inside the timed loop, so an iteration pays for the chart, the tab's construction,
// the image, the paint and the tab's destruction when the unique_ptr leaves scope.
void firstFrame(benchmark::State &state, const std::function<QWidget *()> &make)
{
    // Qt needs the application object before the first widget is constructed.
    app();
    for (auto _ : state) {
        std::unique_ptr<QWidget> w(make());
        w->resize(1280, 720);
        QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
        // render() paints a widget that was never shown, so no window has to appear for the frame.
        w->render(&img);
        benchmark::DoNotOptimize(img.bits());
    }
}

void BM_AshtakavargaTabFirstFrame(benchmark::State &s) { firstFrame(s, [] { return new AshtakavargaTab(chart()); }); }
void BM_SarvachanchaTabFirstFrame(benchmark::State &s) { firstFrame(s, [] { return new SarvachanchaChakraTab(chart()); }); }
void BM_SarvatobhadraTabFirstFrame(benchmark::State &s)
{
    // Built once outside the loop with only a name set; the lambda holds its own copy.
    KundliInput in;
    in.name = QStringLiteral("Kavya");
    firstFrame(s, [in] { return new SarvatobhadraChakraTab(chart(), in, nullptr); });
}
void BM_SudarshanTabFirstFrame(benchmark::State &s) { firstFrame(s, [] { return new SudarshanChakraTab(chart()); }); }

BENCHMARK(BM_AshtakavargaTabFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SarvachanchaTabFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SarvatobhadraTabFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SudarshanTabFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
