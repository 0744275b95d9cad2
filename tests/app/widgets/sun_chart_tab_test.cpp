// The Sun Chart module: houses counted from the Sun's sign, the table of
// solar houses, the error page and the shared chart style.
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/modules/sun_chart/sun_chart_tab.h"
#include "widgets/modules/sun_chart/sun_chart_tab_model.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// House numbers in these checks follow (sign - Sun's sign + 12) % 12 + 1, so the Sun's own sign is
// house 1. Row i carries house i + 1, while houses is keyed by the house number itself.
TEST(SunChartModel, LeoSunCountsHousesFromLeo)
{
    // The chart rises in Aries (1) but its Sun stands in Leo (5), so counting from the ascendant
    // would put Aries in the first row and fail below.
    const KundliResult chart = chartOf(1, 10.0,
                                       {chartPlanet(QStringLiteral("Sun"), 5, 12.0, 1),
                                        chartPlanet(QStringLiteral("Moon"), 4, 3.0, 1),  // sign before the Sun's
                                        chartPlanet(QStringLiteral("Mars"), 5, 20.0, 1), // with the Sun
                                        chartPlanet(QStringLiteral("Ascendant"), 1, 10.0, 1)});
    const SunChartView v = sunChartView(chart);
    ASSERT_TRUE(v.error.isEmpty());
    EXPECT_EQ(v.sunSign, 5);
    EXPECT_EQ(v.heading, QStringLiteral("Sun Chart (Surya Lagna): Leo (5)"));
    EXPECT_TRUE(v.line.contains(QStringLiteral("Sun sign lord is Sun.")));
    ASSERT_EQ(v.rows.size(), 12);
    EXPECT_EQ(v.rows[0].house, QStringLiteral("H1"));
    EXPECT_EQ(v.rows[0].sign, QStringLiteral("Leo (5)"));
    // Signs wrap after Pisces: row 7 is 5 + 7 = 12, and row 8 is 5 + 8 = 13, which comes back to
    // 1.
    EXPECT_EQ(v.rows[7].sign, QStringLiteral("Pisces (12)"));
    EXPECT_EQ(v.rows[8].sign, QStringLiteral("Aries (1)"));
    EXPECT_EQ(v.rows[8].lord, QStringLiteral("Mars"));
    EXPECT_EQ(v.rows[9].signification, QStringLiteral("Executive status, career karma, government & leadership"));
    // Only houses 1 and 12 are occupied here, so a size of 12 means that empty houses have entries
    // too.
    ASSERT_EQ(v.houses.size(), 12);
    EXPECT_EQ(v.houses.value(1).size(), 2); // Sun and Mars; the Ascendant row is left out
    // Cancer counted from Leo: (4 - 5 + 12) % 12 + 1 = 12.
    EXPECT_EQ(v.houses.value(12).value(0).name, QStringLiteral("Moon"));
    int placed = 0;
    for (const auto &list : v.houses)
        placed += list.size();
    // Summing over the houses also catches a planet that was listed twice.
    EXPECT_EQ(placed, 3);
}

TEST(SunChartModel, ChartsWithoutAUsableSunGiveOnlyTheErrorText)
{
    for (const KundliResult &chart : {emptyChart(), outOfRangeChart()}) {
        const SunChartView v = sunChartView(chart);
        EXPECT_TRUE(v.error.startsWith(QStringLiteral("Error generating Sun Chart: ")));
        EXPECT_TRUE(v.rows.isEmpty());
    }
    // The normal fixture's Sun is in Capricorn; its outer planet still has a solar house.
    const SunChartView v = sunChartView(normalChart());
    EXPECT_EQ(v.sunSign, 10);
    // (3 - 10 + 12) % 12 + 1 = 6.
    EXPECT_EQ(v.houses.value(6).value(0).name, QStringLiteral("Uranus")); // Gemini from Capricorn
}

TEST(SunChartModel, StyleNamesPickTheDiagram)
{
    EXPECT_EQ(sunChartDiagramStyle(QStringLiteral("North")), QStringLiteral("North"));
    EXPECT_EQ(sunChartDiagramStyle(QStringLiteral("South")), QStringLiteral("South"));
    EXPECT_EQ(sunChartDiagramStyle(QStringLiteral("East")), QStringLiteral("Bengali"));
    EXPECT_EQ(sunChartDiagramStyle(QStringLiteral("")), QStringLiteral("Bengali"));
    // Thirteen is past the last sign and gives a dash; it does not wrap round to Aries.
    EXPECT_EQ(sunChartSignLord(13), QStringLiteral("-"));
}

TEST(SunChartWidget, StyleButtonsHandTheChoiceToTheScreen)
{
    ThemeScope theme;
    QString chosen;
    // The callback writes to chosen by reference, so chosen has to be declared before the widget
    // and outlive it.
    SunChartTab w(normalChart(), QStringLiteral("North"), [&](const QString &s) { chosen = s; });
    w.resize(1280, 720);
    w.show();
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sun_chart")));
    auto *south = w.findChild<QPushButton *>(QStringLiteral("style:South"));
    ASSERT_NE(south, nullptr);
    EXPECT_FALSE(south->isChecked());
    EXPECT_TRUE(w.findChild<QPushButton *>(QStringLiteral("style:North"))->isChecked());
    south->click();
    EXPECT_EQ(chosen, QStringLiteral("South"));

    SunChartTab broken(emptyChart(), QStringLiteral("North"), {});
    // The error page is complete after construction, so its children can be looked up without
    // showing it.
    EXPECT_EQ(broken.findChild<QWidget *>(QStringLiteral("sunChartDiagram")), nullptr);
    const auto labels = broken.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels[0]->text().startsWith(QStringLiteral("Error generating Sun Chart")));
}

} // namespace
