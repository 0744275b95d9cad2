/*
 * Checks the Arudha Lagna from the bare rule up to the tab that shows it. The rule counts from the
 * lagna to its lord and the same distance onward; the chart comparison and the D1 and D60 models
 * must arrive at the same sign for the same chart. The widget test then taps houses and changes
 * the varga, relying on the model to know which house holds the AL.
 */
#include "widgets/modules/arudha_lagna/arudha_lagna_tab.h"

#include "services/chart_comparison.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/astro_calc.h"
#include "widgets/modules/arudha_lagna/arudha_lagna_tab_model.h"
#include "widgets/bottom_sheet.h"
#include "widgets/snackbar.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

TEST(ArudhaModel, PadaOfTheFirstHouse)
{
    // The count runs from the lagna to its lord with both ends included, and raw is the same count
    // from the lord: Mars in sign 2 gives count 2 and raw 3. If raw falls in the lagna or the 7th
    // from it, AL becomes the tenth from raw: Mars in sign 4 gives raw 7, then 7 + 9 - 12 = 4.
    struct Case {
        const char *what;
        int lagna;
        QList<Planet> planets;
        int count, raw, al;
        bool exception;
    } cases[] = {
        // Aries rising, its lord Mars in the sign given.
        {"lord in the lagna", 1, {chartPlanet("Mars", 1)}, 1, 1, 10, true},
        {"lord in the 7th", 1, {chartPlanet("Mars", 7)}, 7, 1, 10, true},
        {"lord in the 4th", 1, {chartPlanet("Mars", 4)}, 4, 7, 4, true},
        {"lord in the 10th", 1, {chartPlanet("Mars", 10)}, 10, 7, 4, true},
        {"lord in the 2nd", 1, {chartPlanet("Mars", 2)}, 2, 3, 3, false},
        {"lord found in any case", 5, {chartPlanet("sun", 8)}, 4, 11, 8, true},
        {"lord missing: it stands in the lagna", 5, {chartPlanet("Moon", 8)}, 1, 5, 2, true},
        {"Libra, Venus in Sagittarius", 7, {chartPlanet("Venus", 9)}, 3, 11, 11, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ArudhaSteps s = arudhaLagna(c.lagna, c.planets);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.raw, c.raw);
        EXPECT_EQ(s.al, c.al);
        EXPECT_EQ(s.exception, c.exception);
    }
    // A lagna outside 1 to 12 has a fixed answer, Aries. The ordinary rule is not applied to it:
    // with Aries rising and the lord in the lagna, that rule gives 10.
    EXPECT_EQ(arudhaLagna(0, {}).al, 1);
    EXPECT_EQ(arudhaLagna(13, {}).al, 1);
}

TEST(ArudhaModel, TheTabAndTheComparisonGiveTheOneAnswer)
{
    struct Case {
        const char *what;
        int lagna;
        QList<Planet> planets;
        int al;
    } cases[] = {
        {"Aries, Mars in Leo", 1, {chartPlanet("Moon", 3), chartPlanet("Mars", 5)}, 9},
        {"Libra, Venus in Sagittarius", 7, {chartPlanet("Sun", 2), chartPlanet("Venus", 9)}, 11},
        {"Cancer, the Moon at home: tenth from the raw AL", 4, {chartPlanet("Moon", 4)}, 1},
        // The Sun is missing: it stands in Leo, so the raw AL is Leo and moves to Taurus
        // (the comparison once counted from its first planet and said Scorpio).
        {"Leo without the Sun", 5, {chartPlanet("Moon", 8), chartPlanet("Mars", 1)}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const KundliResult chart = chartOf(c.lagna, 10.0, c.planets);
        EXPECT_EQ(arudhaLagna(c.lagna, c.planets).al, c.al);
        EXPECT_EQ(arudhaVargas(chart).first().steps.al, c.al);
        const QString sign = signNameOfNumber(c.al);
        EXPECT_EQ(ChartComparisonEngine::calculateArudhaLagna(c.lagna, c.planets), sign);
        QStringList points;
        // Comparing the chart with itself puts the same AL on both sides, so the point must turn
        // up among the similarities with its sign named twice.
        for (const ComparisonPoint &p : ChartComparisonEngine::compareVedic(chart, {}, chart, {}).similarities)
            points << p.title;
        EXPECT_TRUE(points.contains("Societal Manifestation: AL in " + sign + " & " + sign))
            << points.join(" | ").toStdString();
    }
    // A chart without planets has no AL to compare.
    EXPECT_EQ(ChartComparisonEngine::calculateArudhaLagna(1, {}), QStringLiteral("—"));
}

TEST(ArudhaModel, VargasHouseMapsAndRows)
{
    const KundliResult c = normalChart();
    // The D1 comes first and the D60 second; the indexes below rely on that order.
    const QList<ArudhaVarga> v = arudhaVargas(c);
    ASSERT_EQ(v.size(), 2);
    // Libra rising, Venus in Aquarius: five signs on, raw AL Gemini, no exception.
    EXPECT_EQ(v[0].steps.al, 3);
    // Houses count from the lagna as 1, so from Libra (7) round to Gemini (3) makes house 9. The
    // house lists are indexed by that same number.
    EXPECT_EQ(v[0].alHouse, 9);
    EXPECT_EQ(v[0].rows.size(), 4);
    EXPECT_EQ(v[0].rows[2].second, "Aquarius (Sign 11) — 5 houses from Lagna");
    bool marker = false;
    for (const Planet &p : v[0].houses[9])
        marker |= p.name == "AL";
    EXPECT_TRUE(marker);
    for (const auto &list : v[0].houses)
        for (const Planet &p : list)
            EXPECT_NE(p.name, "Ascendant");
    // The D60 lagna from the ascendant's longitude; Ketu opposite Rahu; the degrees those of the D60 signs.
    EXPECT_EQ(v[1].steps.lagna, vargaSign(60, 6 * 30.0 + 12.5));
    const QList<Planet> d60 = arudhaD60Planets(c);
    const auto find = [&d60](const char *n) {
        return *std::find_if(d60.begin(), d60.end(), [n](const Planet &p) { return p.name == n; });
    };
    // Ketu's expected sign is derived from planets[8] turned by 180°, so this line depends on the
    // order of the bodies in normalChart.
    EXPECT_EQ(find("Ketu").signNo, vargaSign(60, norm360(c.planets[8].effectiveFullDegree() + 180.0)));
    EXPECT_NEAR(find("Sun").degree, 12.0, 1e-9); // 273.2° × 60 = 16392°, 12° into its sign
    // With the exception, one row more.
    KundliResult own = normalChart();
    for (Planet &p : own.planets)
        if (p.name == "Venus")
            p = chartPlanet("Venus", 7);
    EXPECT_EQ(arudhaVargas(own)[0].rows.size(), 5);
    // Bodies with an unusable sign are left out.
    const HouseMap bad = arudhaHouseMap(1, outOfRangeChart().planets, 10);
    int n = 0;
    for (const auto &list : bad)
        n += list.size();
    EXPECT_EQ(n, 1); // the marker alone
}

TEST(ArudhaTabWidget, TapsAndChoices)
{
    ThemeScope theme;
    QWidget window;
    window.resize(1280, 720);
    // The tab is a child of the window, which therefore owns and deletes it.
    auto *tab = new ArudhaLagnaTab(normalChart(), nullptr, &window);
    tab->resize(1280, 720);
    window.show();
    const int alHouse = arudhaVargas(normalChart())[0].alHouse;
    // Any house but the AL's opens a sheet without a snackbar. This tap has to come first, since a
    // snackbar raised by the AL's house could still be showing.
    tab->tapHouse(alHouse == 1 ? 2 : 1);
    EXPECT_EQ(Snackbar::current(tab), nullptr);
    EXPECT_EQ(ModalOverlay::openIn(&window).size(), 1);
    // Deleting the sheets at once, without waiting for the event loop, lets the next count of 1
    // stand for the next tap alone.
    for (ModalOverlay *o : ModalOverlay::openIn(&window))
        delete o;
    // The AL's own house gives both answers, the snackbar and the sheet.
    tab->tapHouse(alHouse);
    ASSERT_NE(Snackbar::current(tab), nullptr);
    EXPECT_TRUE(Snackbar::current(tab)->text().contains(QStringLiteral("House %1 is your Arudha Lagna").arg(alHouse)));
    EXPECT_EQ(ModalOverlay::openIn(&window).size(), 1);
    for (ModalOverlay *o : ModalOverlay::openIn(&window))
        delete o;

    EXPECT_EQ(tab->selectedVarga(), "D1");
    // The button is looked up by its object name, so renaming it in the tab breaks this line.
    tab->findChild<QPushButton *>(QStringLiteral("view:D60"))->click();
    EXPECT_EQ(tab->selectedVarga(), "D60");
    tab->setChartStyle(QStringLiteral("Bengali"));
    EXPECT_EQ(tab->selectedVarga(), "D60"); // a style keeps the varga
    EXPECT_TRUE(shotShowsItsTexts(tab, QStringLiteral("arudha_d60")));
    // Each fixture chart gets a fresh tab, so no choice of varga or style carries over from the
    // one before.
    for (const KundliResult &c : allFixtureCharts()) {
        ArudhaLagnaTab t(c);
        t.resize(1280, 720);
        t.show();
        EXPECT_TRUE(shotShowsItsTexts(&t, QStringLiteral("arudha_fixture_%1").arg(c.planets.size())));
    }
}
