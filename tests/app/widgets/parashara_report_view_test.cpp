/*
 * Checks the placement report, first as a model and then as a dialog. A ReportState holds what is
 * selected (chart, category, planet, house or subject), and reportView() turns it and a birth
 * chart into the header, chips and texts to show. A view holds a placement, a general table or,
 * when neither can be read, an explanation. Tests change the state and build the view again, since
 * an earlier view doesn't follow it; the widget test makes the same selections through the
 * dialog's methods.
 */
#include "widgets/parashara_report_view.h"

#include "app/screens/shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/astro_calc.h"
#include "widgets/bottom_sheet.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Gives an empty report when there is no placement, so a failed check reports a mismatch instead
// of reading an empty optional. It is static because a reference to it is returned.
const PlacementReportView &_placement(const ReportView &v)
{
    static const PlacementReportView none;
    return v.placement ? *v.placement : none;
}

TEST(ParasharaReportModel, OpensOnTheBirthChartWithMars)
{
    const KundliResult c = test::normalChart();
    // No planet is named here, and Mars is the one selected then. Its chip shows the house from
    // the ascendant: the 11th from Libra is (7 + 11 - 2) % 12 + 1 = 5, Leo.
    const ReportView v = reportView(c, initialReportState(QStringLiteral("D1"), {}));
    EXPECT_EQ(v.headerTitle, "Birth Chart (D1 Rashi)");
    EXPECT_EQ(v.selectorIndex, 0);
    EXPECT_EQ(v.ascLine, "Asc: Libra (7)");
    ASSERT_EQ(v.chips.size(), 9);
    EXPECT_EQ(v.chips[2].label, "Mars (H11)");
    EXPECT_TRUE(v.chips[2].selected);
    ASSERT_TRUE(v.placement);
    EXPECT_EQ(_placement(v).title, "Mars");
    // The birth chart's own headings carry no "D1" and no "(Natal)"; both kinds of label appear
    // only once another chart is chosen.
    EXPECT_FALSE(_placement(v).rashiHeading.startsWith("D1"));
    EXPECT_EQ(_placement(v).results[0].label, "Auspicious Results : ");
    EXPECT_TRUE(_placement(v).hasNakshatra);
    EXPECT_FALSE(_placement(v).nakshatraHeading.endsWith("(Natal)"));
}

TEST(ParasharaReportModel, ChartKindsSetAscendantHousesAndHeadings)
{
    const KundliResult c = test::normalChart();
    ReportState s = initialReportState(QStringLiteral("Moon"), {});
    ReportView v = reportView(c, s);
    EXPECT_EQ(v.chartAsc, 2); // the Moon's sign
    EXPECT_EQ(v.chips[1].label, "Moon (H1)");

    s.chart = QStringLiteral("D9");
    v = reportView(c, s);
    const int a9 = getVargaAscendantSign(c, 9);
    EXPECT_EQ(v.chartAsc, a9);
    EXPECT_TRUE(_placement(v).rashiHeading.startsWith("D9 Rashi Placement: Mars in "));
    // The nakshatra is still read from the birth chart when a division is shown, and the suffix
    // tells the reader so.
    EXPECT_TRUE(_placement(v).nakshatraHeading.endsWith(" (Natal)"));

    s.chart = QStringLiteral("D30"); // outside the selector, still a division
    v = reportView(c, s);
    EXPECT_EQ(v.headerTitle, "Birth Chart");
    // -1 means that no selector entry is marked; the title falls back to the plain one, but the
    // ascendant is still that of D30.
    EXPECT_EQ(v.selectorIndex, -1);
    EXPECT_EQ(v.chartAsc, getVargaAscendantSign(c, 30));

    // Libra rising, house 5 is Aquarius: its lord Saturn is read.
    s = initialReportState(QStringLiteral("D1"), {});
    // The chips now stand for the twelve house lords. House 5 from Libra is (7 + 5 - 2) % 12 + 1 =
    // 11, Aquarius, and its lord is looked up in the chart.
    s.category = QStringLiteral("HouseLord");
    s.house = 5;
    v = reportView(c, s);
    EXPECT_EQ(v.chips[10].label, "11th Lord");
    EXPECT_EQ(v.chips[11].label, "12th Lord");
    EXPECT_EQ(_placement(v).title, "Lord of Fifth House");
    EXPECT_TRUE(_placement(v).rashiHeading.contains("Saturn in Libra"));

    s.category = QStringLiteral("General");
    s.subject = QStringLiteral("lucky");
    v = reportView(c, s);
    // The general table is optional, so its presence and size are asserted before a row is read.
    ASSERT_TRUE(v.general);
    ASSERT_EQ(v.general->rows.size(), 7);
    EXPECT_EQ(v.general->rows[0].first, "Lucky Day");
}

TEST(ParasharaReportModel, DignityColours)
{
    const struct {
        const char *label;
        QRgb color;
    } cases[] = {{"Exalted (Ucha)", 0xFF15803D},       {"Moolatrikona", 0xFF15803D},
                 {"Own Sign (Swakshetra)", 0xFF1D4ED8}, {"Friendly Sign (Mitra)", 0xFF0F766E},
                 {"Debilitated (Neecha)", 0xFFB91C1C},  {"Enemy Sign (Shatru)", 0xFFB45309},
                 {"Neutral Sign (Sama)", 0xFF475569}};
    // The colour is chosen by the full label, including the part in brackets. The two highest
    // dignities share a colour, and the other five have one each.
    for (const auto &c : cases)
        EXPECT_EQ(reportDignityColor(QString::fromLatin1(c.label)), c.color) << c.label;
}

TEST(ParasharaReportModel, MissingPlanetsAndBadChartsGiveExplanations)
{
    ReportState s = initialReportState(QStringLiteral("D1"), QStringLiteral("Rahu"));
    KundliResult noNodes = test::normalChart();
    noNodes.planets.removeIf([](const Planet &p) { return p.name == "Rahu" || p.name == "Ketu"; });
    ReportView v = reportView(noNodes, s);
    EXPECT_FALSE(v.placement);
    EXPECT_TRUE(v.reportEmptyText.startsWith("Rahu has no position"));
    // A missing planet keeps its chip, so the chips after it don't move; a dash takes the place of
    // the house.
    EXPECT_EQ(v.chips[7].label, "Rahu (—)");

    for (const QString &key : {QStringLiteral("D1"), QStringLiteral("D9"), QStringLiteral("Moon")}) {
        s.chart = key;
        v = reportView(test::outOfRangeChart(), s);
        // An unusable chart is explained twice, once where the chart would be and once in the
        // report.
        EXPECT_FALSE(v.chartEmptyText.isEmpty()) << key.toStdString();
        EXPECT_FALSE(v.placement);
        EXPECT_FALSE(v.reportEmptyText.isEmpty());
    }
    s.category = QStringLiteral("General");
    v = reportView(test::emptyChart(), s);
    EXPECT_FALSE(v.general); // no Moon to read the temperament from
    EXPECT_FALSE(v.reportEmptyText.isEmpty());
}

TEST(ParasharaReportViewWidget, DialogSelectionsAndShot)
{
    test::ThemeScope theme;
    // Declared before the window, so it is destroyed after the window and the view that was given
    // it.
    const AppServices services = test::testServices();
    QWidget window;
    window.resize(1280, 720);
    window.show();
    ModalOverlay *overlay =
        ParasharaReportView::showAsDialog(&window, services, test::normalChart(), QStringLiteral("D30"));
    ASSERT_NE(overlay, nullptr);
    auto *view = qobject_cast<ParasharaReportView *>(overlay->content());
    ASSERT_NE(view, nullptr);
    // The dialog has to be laid out before its width and left edge mean anything.
    test::drainEvents();
    EXPECT_LE(view->width(), 1240);
    EXPECT_GE(view->geometry().left(), 24);
    EXPECT_EQ(view->state().chart, "D30");
    view->selectPlanet(QStringLiteral("Jupiter"));
    view->selectChart(QStringLiteral("Sun"));
    EXPECT_EQ(view->state().planet, "Jupiter");
    // Counting from the Sun makes its sign, Capricorn (10), the ascendant; the planet chosen
    // before the change stays selected.
    EXPECT_EQ(view->view().chartAsc, 10);
    EXPECT_TRUE(test::shotShowsItsTexts(view, QStringLiteral("parashara_report_view")));
    overlay->dismiss();
}

} // namespace
} // namespace vt
