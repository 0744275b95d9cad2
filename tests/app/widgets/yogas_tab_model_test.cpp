// The Yogas tab's description: modes, family chips, search and comparison cards.
#include "support/chart_fixtures.h"
#include "utils/app_theme.h"
#include "widgets/modules/yogas/yogas_tab_model.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Builds a yoga from text alone: family goes into category, and fields not named here keep their
// defaults. Description comes before formula, so a case that needs only a formula passes an empty
// description first.
YogaResult yoga(const char *name, const char *family, const char *description = "", const char *formula = "")
{
    YogaResult y;
    y.name = QString::fromUtf8(name);
    y.category = QString::fromUtf8(family);
    y.description = QString::fromUtf8(description);
    y.formula = QString::fromUtf8(formula);
    return y;
}

TEST(YogasTab, SearchAndFamilyFilter)
{
    // One yoga, the family and search it is tested against, and whether yogaListed should let it
    // through.
    struct Case {
        const char *what;
        YogaResult y;
        const char *family;
        const char *search;
        bool listed;
    };
    // Rows often come in pairs that differ in one point. The search " kesari" with its leading
    // blank occurs in "Gaja Kesari" but not in "Kesari", so trimming the search before matching
    // would break the second row. A yoga with an empty family passes under "All" and under no
    // named family.
    const Case cases[] = {
        {"all, no search", yoga("Gaja Kesari", "Lunar"), "All", "", true},
        {"other family", yoga("Gaja Kesari", "Lunar"), "Solar", "", false},
        {"name, any case", yoga("Gaja Kesari", "Lunar"), "All", "kesari", true},
        {"formula mentions the planet", yoga("Budha Aditya", "Solar", "", "Sun with Mercury"), "All", "mercury", true},
        {"blanks are part of the search", yoga("Gaja Kesari", "Lunar"), "All", " kesari", true},
        {"blanks that do not occur", yoga("Kesari", "Lunar"), "All", " kesari", false},
        {"sub-category is not searched", yoga("Ruchaka", "Mahapurusha"), "All", "mahapurusha", false},
        {"empty family only under All", yoga("Odd", ""), "Lunar", "", false},
        {"empty family under All", yoga("Odd", ""), "All", "", true},
    };
    // A fresh state for each case keeps one row's family or search from leaking into the next.
    for (const Case &c : cases) {
        YogasTabState s;
        s.family = QString::fromUtf8(c.family);
        s.search = QString::fromUtf8(c.search);
        EXPECT_EQ(yogaListed(c.y, s), c.listed) << c.what;
    }
}

TEST(YogasTab, ModeButtonResetsFamilyKeepsSearch)
{
    YogasTabState s;
    s.family = QStringLiteral("Lunar");
    s.search = QStringLiteral("moon");
    // The state goes in by value and the changed one is returned, so the result has to be assigned
    // back.
    s = selectYogaMode(s, 60);
    EXPECT_EQ(s.mode, 60);
    EXPECT_EQ(s.family, QStringLiteral("All"));
    EXPECT_EQ(s.search, QStringLiteral("moon"));
}

TEST(YogasTab, ChipsCountEveryFamilyIgnoringSearch)
{
    const KundliResult chart = normalChart();
    YogasTabState s;
    // A search that matches nothing separates the two results: the list must come out empty while
    // the chip counts stay whole.
    s.search = QStringLiteral("zzz-nothing");
    const YogasTabView v = yogasTabView(chart, s);
    const QList<YogaResult> all = yogasOfDivision(chart, 1);
    // With no yogas in the chart, the empty list checked at the end would prove nothing about the
    // search.
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(v.chips[0].label, QStringLiteral("All (%1)").arg(all.size()));
    int counted = 0;
    // Chip 0 is "All" and would double the sum, so counting starts at 1. The number is read back
    // from the label: "Lunar (4)" is cut after its last bracket to "4)", loses the final character
    // and gives 4.
    for (int i = 1; i < v.chips.size(); ++i)
        counted += v.chips[i].label.section(QLatin1Char('('), -1).chopped(1).toInt();
    // Yogas without a family have no chip of their own, so the chips add up to this number, which
    // can be below the "All" count.
    int withFamily = 0;
    for (const YogaResult &y : all)
        withFamily += y.category.isEmpty() ? 0 : 1;
    EXPECT_EQ(counted, withFamily);
    EXPECT_TRUE(v.yogas.isEmpty());
    EXPECT_EQ(v.emptyMessage, QStringLiteral("No yogas match the selected filter."));
}

TEST(YogasTab, EmptyChartShowsAllWithZero)
{
    const YogasTabView v = yogasTabView(emptyChart(), {});
    // Stops here if the "All" chip is absent, since the next line indexes it.
    ASSERT_EQ(v.chips.size(), 1);
    EXPECT_EQ(v.chips[0].label, QStringLiteral("All (0)"));
    EXPECT_FALSE(v.emptyMessage.isEmpty());
}

TEST(YogasTab, OuterPlanetsAndAscendantRowTakeNoPartInD60)
{
    KundliResult chart = normalChart();
    // The copy is taken before the extra rows go in, so trimmed lacks Pluto and Lagna as well as
    // the two rows erased below.
    KundliResult trimmed = chart;
    trimmed.planets.erase(std::remove_if(trimmed.planets.begin(), trimmed.planets.end(), [](const Planet &p) {
                              return p.name == QLatin1String("Uranus") || p.name == QLatin1String("Ascendant");
                          }),
                          trimmed.planets.end());
    chart.planets << chartPlanet(QStringLiteral("Pluto"), 1, 3.0, chart.ascendantSignNo)
                  << chartPlanet(QStringLiteral("Lagna"), 7, 12.5, chart.ascendantSignNo);
    // The fuller chart must give the same yogas in the same order, as list equality compares
    // position and length too.
    EXPECT_EQ(yogasOfDivision(chart, 60), yogasOfDivision(trimmed, 60));
}

TEST(YogasTab, VerdictStylesAndComparisonCards)
{
    struct Case {
        const char *title;
        quint32 color;
    };
    const Case cases[] = {
        {"Hidden Past-Life Grace (Adrishta)", 0xFF0D9488},
        {"Superficial Grandeur", 0xFFD97706},
        {"Fixed Karmic Retribution", AppTheme::danger},
        {"Pure Ascendant Merit", 0xFF2563EB},
        {"Dynamic Free-Will Karma (Adridha Karma)", 0xFF475569},
    };
    // The title alone picks the colour, compared as a full ARGB number including its opaque alpha.
    for (const Case &c : cases)
        EXPECT_EQ(comparisonVerdictStyle(QString::fromUtf8(c.title)).color, c.color) << c.title;

    YogasTabState s;
    // Mode 160 switches the view from the yoga list to the comparison cards.
    s.mode = 160;
    const YogasTabView v = yogasTabView(normalChart(), s);
    EXPECT_TRUE(v.comparison);
    ASSERT_EQ(v.comparisonCards.size(), 9);
    EXPECT_EQ(v.comparisonCards[0].row.planet, QStringLiteral("Sun"));
    for (const ComparisonCard &c : v.comparisonCards) {
        EXPECT_TRUE(c.d1House.startsWith(QStringLiteral("House: House ")));
        EXPECT_TRUE(c.natureBadge == QLatin1String("Saumya") || c.natureBadge == QLatin1String("Krura"));
    }
    // The same state on an empty chart gives no cards, so the nine above depend on the chart and
    // are not a fixed set.
    EXPECT_TRUE(yogasTabView(emptyChart(), s).comparisonCards.isEmpty());
}

} // namespace

// The kept facts give the same views as asking the engines anew, and the
// listed places point at the listed yogas in the mode's whole list.
TEST(YogasTab, KeptFactsAndListedPlaces)
{
    const KundliResult chart = normalChart();
    // Declared outside the loop so that both modes fill the same facts, which the checks after the
    // loop rely on.
    YogasTabFacts facts;
    for (int mode : {1, 60}) {
        YogasTabState s = selectYogaMode({}, mode);
        s.search = QStringLiteral("yoga");
        const YogasTabView kept = yogasTabView(chart, s, facts);
        EXPECT_EQ(kept.yogas, yogasTabView(chart, s).yogas) << mode;
        const QList<YogaResult> &all = facts.yogas(chart, mode);
        ASSERT_EQ(kept.listed.size(), kept.yogas.size());
        // Each listed entry is an index into the mode's unfiltered list: if listed were {0, 3},
        // the second yoga shown would have to equal all[3].
        for (int i = 0; i < kept.listed.size(); ++i)
            EXPECT_EQ(all[kept.listed[i]], kept.yogas[i]) << mode << " " << i;
    }
    EXPECT_TRUE(facts.d1 && facts.d60);
    EXPECT_FALSE(facts.comparison.has_value()); // asked only at the comparison's first view
}
