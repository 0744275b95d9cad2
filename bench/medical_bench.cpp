// The medical reading and its tab: the whole analysis (the 100-year matrix
// included), the tab's first frame at 1280 x 720, and switching to each
// section (built, laid out and painted once).
#include "view_bench_app.h"
#include "services/medical_astrology_service.h"
#include "utils/clock.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab.h"
#include "widgets/modules/medical_astrology/medical_astrology_sections.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab_model.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace vt;

namespace {

QApplication &app() { return bench::viewApp(true); }

// Fills a planet from its sign, its degree within the sign and the ascendant's sign, both signs
// numbered from 1 to 12. Name, sign, longitude and house therefore agree without being typed
// separately.
Planet planet(const char *name, int sign, double degree, int asc, const char *nakshatra = "")
{
    Planet p;
    p.name = QString::fromLatin1(name);
    p.signNo = sign;
    p.sign = signNameOfNumber(sign);
    p.degree = degree;
    // Each sign spans 30 degrees: the Sun at 3.2 in sign 10 gives 9 * 30 + 3.2 = 273.2.
    p.fullDegree = (sign - 1) * 30.0 + degree;
    // Houses count signs from the ascendant's own, which is house 1. Adding 12 keeps the left side
    // of % from going negative: sign 2 with ascendant 7 gives (2 - 7 + 12) % 12 + 1 = 8.
    p.house = ((sign - asc + 12) % 12) + 1;
    p.nakshatra = QString::fromLatin1(nakshatra);
    p.nakshatraPada = QStringLiteral("2");
    return p;
}

KundliResultPtr chart()
{
    KundliResult r;
    r.ascendantSignNo = 7;
    r.ascendantSign = signNameOfNumber(7);
    r.ascendantDegree = 12.5;
    // The 7 passed to each planet has to match ascendantSignNo, since the houses are derived from
    // it. Rahu and Ketu are kept opposite each other, at 336.6 and 156.6 degrees.
    r.planets = {planet("Sun", 10, 3.2, 7, "Uttara Ashadha"), planet("Moon", 2, 21.7, 7, "Rohini"),
                 planet("Mars", 5, 9.4, 7, "Magha"),          planet("Mercury", 10, 18.1, 7, "Shravana"),
                 planet("Jupiter", 4, 27.9, 7, "Ashlesha"),   planet("Venus", 11, 1.6, 7, "Dhanishta"),
                 planet("Saturn", 7, 14.3, 7, "Swati"),       planet("Rahu", 12, 6.6, 7, "Uttara Bhadrapada"),
                 planet("Ketu", 6, 6.6, 7, "Uttara Phalguni")};
    return std::make_shared<const KundliResult>(r);
}

KundliInputPtr input()
{
    KundliInput in;
    in.dob = QStringLiteral("1990-03-05");
    in.tob = QStringLiteral("06:30");
    return std::make_shared<const KundliInput>(in);
}

// A fixed "now" makes date-dependent results the same on every run. The static object outlives the
// tabs and analyses that receive it by reference.
const FixedClock &clock()
{
    static const FixedClock c(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
    return c;
}

// The chart and input are made before the loop; reading the birth moment from the input is timed
// along with the analysis.
void BM_MedicalAnalysis(benchmark::State &state)
{
    const KundliResultPtr c = chart();
    const KundliInputPtr in = input();
    for (auto _ : state) {
        MedicalAstrologyResult r = MedicalAstrologyService::analyzeMedicalAstrology(*c, *in, BirthMoment::fromInput(*in), clock());
        benchmark::DoNotOptimize(r.lifetimeDashaMatrix.size());
    }
}
BENCHMARK(BM_MedicalAnalysis)->Unit(benchmark::kMillisecond);

// Each iteration makes a new tab, so construction, layout, painting and destruction all count
// towards the figure.
void BM_MedicalTabFirstFrame(benchmark::State &state)
{
    app();
    const KundliResultPtr c = chart();
    const KundliInputPtr in = input();
    for (auto _ : state) {
        MedicalAstrologyTab tab(c, in, clock());
        tab.resize(1280, 720);
        tab.show();
        QCoreApplication::processEvents();
        QImage img = tab.grab().toImage();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_MedicalTabFirstFrame)->Unit(benchmark::kMillisecond);

// One tab serves all iterations. Opening it happens before the loop, so only the change of section
// and its painting are timed.
void BM_MedicalTabSwitchSection(benchmark::State &state)
{
    app();
    MedicalAstrologyTab tab(chart(), input(), clock());
    tab.resize(1280, 720);
    tab.show();
    QCoreApplication::processEvents();
    // The benchmark argument is used directly as an index, so submodules() must hold at least the
    // ten entries that the registered range 0 to 9 asks for.
    const QString id = medtab::submodules()[int(state.range(0))].id;
    state.SetLabel(id.toStdString());
    for (auto _ : state) {
        tab.setActiveSubmodule(id);
        QCoreApplication::processEvents();
        QImage img = tab.grab().toImage();
        benchmark::DoNotOptimize(img.constBits());
        // Going back to the disclaimer is untimed. Without it, every iteration after the first
        // would ask for the section already active.
        state.PauseTiming();
        tab.setActiveSubmodule(QStringLiteral("disclaimer"));
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MedicalTabSwitchSection)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
// The analysis runs once, outside the loop. One iteration builds the cards of every matrix row, so
// the figure is for the whole matrix and not for a single card.
void BM_MedicalMatrixPages(benchmark::State &state)
{
    app();
    const MedicalAstrologyResult r = MedicalAstrologyService::analyzeMedicalAstrology(*chart(), *input(), BirthMoment::fromInput(*input()), clock());
    for (auto _ : state)
        for (const auto &row : r.lifetimeDashaMatrix) {
            mdoc::Doc d = medsec::matrixCard(row, true, 1240);
            benchmark::DoNotOptimize(d.scene.items.size());
        }
}
BENCHMARK(BM_MedicalMatrixPages)->Unit(benchmark::kMillisecond);
} // namespace
