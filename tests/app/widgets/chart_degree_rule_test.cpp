// One rule for the degrees the chart views draw: the ascendant carries a degree
// only when the caller computed its longitude, a planet only when it has a
// degree, and a divisional chart the degree within the division's sign.
#include "../screens/shell_fixture.h"
#include "chart_test_util.h"
#include "screens/kundli/result_modules.h"
#include "support/chart_degrees.h"
#include "support/view_shot.h"
#include "support/chart_fixtures.h"
#include "utils/kp_chart_data.h"
#include "widgets/charts/north_chart.h"
#include "widgets/parashara_report_model.h"
#include "widgets/parashara_report_view.h"
#include "widgets/bottom_sheet.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// The birth is the same for every chart passed in. The two actions do nothing, but they are set so
// that a module has something to call.
ChartContext contextOf(const AppServices &services, const KundliResult &chart)
{
    ChartContext c = chartContextOf(services, std::make_shared<const KundliInput>(varanasiBirth()),
                                    std::make_shared<const KundliResult>(chart));
    c.actions.setChartStyle = [](const QString &) {};
    c.actions.openModule = [](int) {};
    return c;
}

// A module as the result screen shows it: some build their charts once laid out.
std::unique_ptr<QWidget> shownModule(int index, const ChartContext &c)
{
    // The builder hands over a bare pointer and the unique_ptr takes ownership. Chart views found
    // inside the module die with it, so callers keep the returned pointer for as long as they read
    // them.
    std::unique_ptr<QWidget> w(buildResultModule(index, c));
    w->resize(1280, 900);
    w->show();
    QCoreApplication::processEvents();
    return w;
}

// Asks for a scene at a fixed 480 instead of reading the screen, so the texts do not depend on the
// widget's size or on whether it is shown.
QList<DrawnText> drawn(const ChartView *v) { return textsOf(v->sceneFor(480)); }

} // namespace

// Each style is built twice from the same houses, first without an ascendant longitude and then
// with one, so the second half shows that the missing degree came from the input.
TEST(ChartDegreeRule, ContractViewsDrawOnlyTheDegreesTheyAreGiven)
{
    Planet known = pl("Mars", 17.4);
    // The degree is 0 and flagged as absent. A view that ignored the flag would draw "00", which
    // is what the check for that text looks for.
    Planet signOnly = pl("Jupiter", 0);
    signOnly.hasDegree = false;
    const HouseMap map{{1, {known}}, {5, {signOnly}}};
    for (const char *style : {"North", "South", "Bengali"}) {
        SCOPED_TRACE(style);
        ChartInput in = chartOf(3, map);
        // The cast is unchecked, so every style listed must produce a ChartView.
        std::unique_ptr<ChartView> view(static_cast<ChartView *>(makeChartView(QString::fromLatin1(style), in)));
        const QList<DrawnText> t = drawn(view.get());
        EXPECT_FALSE(degreeAfter(t, QStringLiteral("As"))) << "no longitude, no degree";
        EXPECT_FALSE(hasText(t, QStringLiteral("00")));
        EXPECT_FALSE(degreeAfter(t, QStringLiteral("Ju")));
        // A longitude past the full circle is folded back: 365.5 - 360 = 5.5, drawn as "05". The
        // fraction is cut, not rounded up to 6.
        in.ascLongitude = 365.5;
        std::unique_ptr<ChartView> given(static_cast<ChartView *>(makeChartView(QString::fromLatin1(style), in)));
        const QList<DrawnText> g = drawn(given.get());
        // Only the North view draws degrees at all.
        const bool north = QLatin1String(style) == QLatin1String("North");
        EXPECT_EQ(shown(degreeAfter(g, QStringLiteral("As"))), north ? "05" : "(none)");
        EXPECT_EQ(shown(degreeAfter(g, QStringLiteral("Ma"))), north ? "17" : "(none)");
    }
}

TEST(ChartDegreeRule, ResultModulesDrawTheAscendantDegreeTheyComputed)
{
    ThemeScope theme;
    const AppServices services = testServices();
    const KundliResult chart = libraChart();
    const KpChartData kp = buildKpData(chart, BirthMoment::fromInput(varanasiBirth()));
    // The KP chart has an ascendant of its own, so the expected text is derived from the same
    // birth. It is rounded down and padded to two digits, as the views draw it: 7.9 would read
    // "07".
    const QString kpDegree = QString::number(std::floor(kp.ascInfo.degInSign)).rightJustified(2, QLatin1Char('0'));
    const struct {
        int module;
        const char *view;
        const char *degree; // "(none)": the ascendant drawn without one
    } cases[] = {
        {0, "d1Chart", "12"},          {0, "vargaChart", "24"},      // the dashboard's D1 and D9
        {4, "moonChart", "(none)"},    {5, "sunChartDiagram", "(none)"},
        {7, "specialLagnaChart", "(none)"}, {9, "moolaChart", "12"}, // D60
        {10, "arudhaChart", "(none)"}, {12, "kpChartView", nullptr}, // KP: its own ascendant
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "module " << c.module << " " << c.view);
        std::unique_ptr<QWidget> module = shownModule(c.module, contextOf(services, chart));
        const auto *view = module->findChild<ChartView *>(QString::fromLatin1(c.view));
        ASSERT_NE(view, nullptr);
        // A null degree in the table means the value computed above for KP.
        EXPECT_EQ(shown(degreeAfter(drawn(view), QStringLiteral("As"))), c.degree ? QString::fromLatin1(c.degree) : kpDegree);
    }
    // The Strengths tab: D1, D9 and D10 side by side.
    std::unique_ptr<QWidget> strengths(buildResultModule(20, contextOf(services, chart)));
    // This module is never shown: its charts are there as soon as it is built. They are read in
    // child order, so the expected list depends on the order in which the module adds them.
    QStringList degrees;
    for (const ChartView *v : strengths->findChildren<ChartView *>())
        degrees << shown(degreeAfter(drawn(v), QStringLiteral("As")));
    // From 12.7° in Libra: D9 gives 12.7 × 9 = 114.3, less 90 is 24.3; D10 gives 12.7 × 10 = 127,
    // less 120 is 7.
    EXPECT_EQ(degrees, (QStringList{"12", "24", "07"}));
    // The Arudha marker is a sign, drawn without a degree.
    std::unique_ptr<QWidget> arudha(buildResultModule(10, contextOf(services, chart)));
    EXPECT_FALSE(degreeAfter(drawn(arudha->findChild<ChartView *>(QStringLiteral("arudhaChart"))), QStringLiteral("AL")));
}

// A NaN longitude stands for an ascendant whose degree is unknown. The test walks through all
// result modules, so a newly added one is covered without being listed here.
TEST(ChartDegreeRule, WithoutAnAscendantDegreeNoModuleDrawsOne)
{
    ThemeScope theme;
    const AppServices services = testServices();
    const KundliResult chart = libraChart(std::nan(""));
    // Counts the views that were checked, since the inner loop would also pass if no chart were
    // found.
    int charts = 0;
    for (int module = 0; module < kResultModuleCount; ++module) {
        std::unique_ptr<QWidget> w = shownModule(module, contextOf(services, chart));
        for (const ChartView *v : w->findChildren<ChartView *>()) {
            ++charts;
            EXPECT_EQ(shown(degreeAfter(drawn(v), QStringLiteral("As"))), "(none)")
                << "module " << module << " " << v->objectName().toStdString();
        }
    }
    EXPECT_GE(charts, 7); // the dashboard, Moon, Sun, special lagna, Moola, Arudha and KP charts at least
}

// The Sun's 100.5° is 10.5° in Cancer. In D9 that is 10.5 × 9 = 94.5, three whole signs of 30 and
// 4.5 over, so the fourth sign from Cancer, which is Libra.
TEST(ChartDegreeRule, DivisionalChartsDrawThePlanetsDegreesInTheirDivision)
{
    ThemeScope theme;
    const AppServices services = testServices();
    const KundliResult chart = libraChart();
    // The Sun at 100.5° is Libra 4.5° in D9, never its birth degree 10.
    std::unique_ptr<QWidget> dash(buildResultModule(0, contextOf(services, chart)));
    EXPECT_EQ(shown(degreeAfter(drawn(dash->findChild<ChartView *>(QStringLiteral("d1Chart"))), QStringLiteral("Su"))), "10");
    EXPECT_EQ(shown(degreeAfter(drawn(dash->findChild<ChartView *>(QStringLiteral("vargaChart"))), QStringLiteral("Su"))), "04");
    std::unique_ptr<QWidget> strengths(buildResultModule(20, contextOf(services, chart)));
    const QList<ChartView *> views = strengths->findChildren<ChartView *>();
    // The views are picked by index below, and index 1 has to be the D9 chart.
    ASSERT_EQ(views.size(), 3);
    EXPECT_EQ(shown(degreeAfter(drawn(views[1]), QStringLiteral("Su"))), "04");

    ReportState s = initialReportState(QStringLiteral("D9"), {});
    const ReportView v = reportView(chart, s);
    // The report keys its planets by house, not by sign. With the D9 ascendant in Capricorn (10),
    // Libra (7) is house 10. The list is kept in a local because the iterator found next points
    // into it.
    const QList<Planet> libra = v.houseMap.value(chart::houseOfSign(v.chartAsc, 7));
    const auto sun = std::find_if(libra.begin(), libra.end(), [](const Planet &p) { return p.name == "Sun"; });
    ASSERT_NE(sun, libra.end());
    // The model keeps the fraction that the drawn "04" cuts off, hence the check against 4.5
    // itself.
    EXPECT_NEAR(sun->degree, 4.5, 1e-9);
    EXPECT_EQ(sun->signNo, 7);
}

// Checks each chart key twice: the header line from the model, and the degree from the chart the
// dialog draws. The Moon and Sun charts take that body's sign as their ascendant, which leaves no
// degree to draw.
TEST(ParasharaReportModel, HeaderAndAscendantFollowTheChartShown)
{
    const KundliResult chart = libraChart();
    const struct {
        const char *key;
        const char *ascLine;
        const char *degree;
    } cases[] = {
        {"D1", "Asc: Libra (7)", "12"},
        {"Moon", "Asc: Taurus (2)", "(none)"},    // the Moon's sign
        {"Sun", "Asc: Cancer (4)", "(none)"},     // the Sun's sign
        {"D9", "Asc: Capricorn (10)", "24"},      // Libra 12.7°: the fourth navamsha from Libra
        {"D60", "Asc: Scorpio (8)", "12"},        // Libra 12.7°: the 26th part, counted on from Libra
    };
    QWidget window;
    window.resize(1280, 720);
    window.show();
    const AppServices services = testServices();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const ReportView v = reportView(chart, initialReportState(QString::fromLatin1(c.key), {}));
        EXPECT_EQ(v.ascLine, c.ascLine);
        ModalOverlay *overlay = ParasharaReportView::showAsDialog(&window, services, chart, QString::fromLatin1(c.key));
        ASSERT_NE(overlay, nullptr);
        const auto *drawnChart = overlay->findChild<ChartView *>(QStringLiteral("reportChart"));
        ASSERT_NE(drawnChart, nullptr);
        EXPECT_EQ(shown(degreeAfter(drawn(drawnChart), QStringLiteral("As"))), c.degree);
        // Removes the dialog before the next key opens its own on the same window.
        delete overlay;
    }
}
