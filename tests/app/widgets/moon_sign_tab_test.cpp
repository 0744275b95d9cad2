/*
 * Checks the chart counted from the Moon's sign, first as plain data and then as a widget.
 * moonSignView() turns a birth chart into the heading, houses, tables and yogas, and MoonSignTab
 * shows them; the model tests read that view directly, and the widget tests look at child widgets,
 * geometry and painted texts. The layout checks let pending events run before they read positions.
 * The language test swaps the shared translation service for an offline one and has to put it back
 * at its end.
 */
#include "widgets/modules/moon_sign/moon_sign_tab.h"

#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/shown_texts.h"
#include "support/waits.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "utils/astro_yogas.h"
#include "widgets/modules/moon_sign/moon_sign_tab_model.h"
#include "widgets/scene_panel.h"

#include <QCoroTask>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

TEST(MoonSignModel, ChandraLagnaHousesAndTable)
{
    // The two lists are indexed differently. `houses` goes by sign, so index 1 is Taurus and index
    // 9 is Capricorn, while the table's rows count from the Moon: row 0 is Taurus, and row 11 is
    // (2 + 11 - 1) % 12 + 1 = 1, Aries.
    const MoonSignView v = moonSignView(normalChart()); // Moon in Taurus
    EXPECT_EQ(v.moonSign, 2);
    EXPECT_EQ(v.heading, "Moon Sign: Taurus (2)");
    EXPECT_TRUE(v.line.endsWith("Moon sign lord is Venus."));
    ASSERT_EQ(v.houses.size(), 12);
    ASSERT_FALSE(v.houses[1].isEmpty());
    EXPECT_EQ(v.houses[1].first().name, "Moon");
    for (const auto &list : v.houses)
        for (const Planet &p : list)
            EXPECT_NE(p.name, "Ascendant");
    EXPECT_EQ(v.houses[9].first().name, "Sun"); // Capricorn is the 9th from Taurus
    ASSERT_EQ(v.houseTable.rows.size(), 12);
    EXPECT_EQ(v.houseTable.rows[0][1].text, "Taurus (2)");
    EXPECT_EQ(v.houseTable.rows[11][1].text, "Aries (1)");
    EXPECT_EQ(v.houseTable.rows[11][3].text, "Loss, sleep, foreign, moksha");

    // No aspect rows for the nodes or the ascendant; an outer planet casts the 7th only.
    QStringList aspecting;
    for (const auto &row : v.aspectTable.rows)
        aspecting << row[0].text;
    EXPECT_FALSE(aspecting.contains("Rahu"));
    EXPECT_FALSE(aspecting.contains("Ketu"));
    EXPECT_FALSE(aspecting.contains("Ascendant"));
    // The table has one row for each aspect cast, so a planet's name appears as often as it has
    // aspects: Saturn three times, with its two special ones, and Uranus once.
    EXPECT_EQ(aspecting.count("Uranus"), 1);
    EXPECT_EQ(aspecting.count("Saturn"), 3);

    KundliResult noMoon = normalChart();
    noMoon.planets.removeIf([](const Planet &p) { return p.name == "Moon"; });
    // Without a Moon no chart is counted from Aries (it was, as "Moon Sign: Aries (1)").
    const MoonSignView none = moonSignView(noMoon);
    EXPECT_EQ(none.moonSign, 0);
    EXPECT_EQ(none.heading, "Moon Sign: —");
    EXPECT_TRUE(none.houseTable.rows.isEmpty());
    EXPECT_TRUE(none.houses.isEmpty());
    {
        // The widget must follow the empty model too and build no chart at all.
        MoonSignTab tab(noMoon);
        EXPECT_TRUE(tab.findChildren<QWidget *>(QStringLiteral("moonChart")).isEmpty());
    }
    // Sign numbers run from 1 to 12; the values just outside, 0 and 13, give a dash instead of
    // reading past a table.
    EXPECT_EQ(moonSignName(0), "-");
    EXPECT_EQ(moonSignLord(13), "-");
}

TEST(MoonSignModel, SignAspects)
{
    const auto signs = [](const QList<MoonAspect> &a) {
        QList<int> out;
        for (const MoonAspect &x : a)
            out << x.sign;
        return out;
    };
    // The 7th aspect comes first, then the special ones. Counting includes the starting sign, so
    // the nth from sign s is (s + n - 2) % 12 + 1: from sign 12, Saturn's 7th, 3rd and 10th are 6,
    // 2 and 9.
    EXPECT_EQ(signs(moonDrishti("Mars", 1)), (QList<int>{7, 4, 8}));
    EXPECT_EQ(signs(moonDrishti("Saturn", 12)), (QList<int>{6, 2, 9}));
    EXPECT_EQ(signs(moonDrishti("Jupiter", 10)), (QList<int>{4, 2, 6}));
    EXPECT_EQ(signs(moonDrishti("Venus", 5)), (QList<int>{11}));
    EXPECT_EQ(moonDrishti("Mars", 1)[1].type, "Mars 4th special aspect");
    // A name that doesn't match exactly loses its special aspects and keeps the 7th alone.
    EXPECT_EQ(moonDrishti("mars", 1).size(), 1); // names compared exactly
}

TEST(MoonSignModel, OnlyMoonBasedYogas)
{
    const KundliResult c = normalChart();
    int expected = 0;
    // The expected number is counted from the full yoga list, so the test still holds when the
    // fixture or the yoga rules change.
    for (const YogaResult &y : AstroYogas::calculateYogasFromPlanets(c.planets, c.ascendantSignNo))
        expected += y.subCategory.contains("Chandra Yoga");
    EXPECT_EQ(moonSignView(c).yogas.size(), expected);
    EXPECT_TRUE(moonSignView(emptyChart()).yogas.isEmpty());
}

TEST(MoonSignTabWidget, StyleAndFixtures)
{
    ThemeScope theme;
    for (const KundliResult &c : allFixtureCharts()) {
        MoonSignTab tab(c);
        tab.resize(1280, 720);
        tab.show();
        // The yoga heading must appear exactly when the model has yogas, so a chart without them
        // shows no heading over an empty section.
        const bool yogas = !moonSignView(c).yogas.isEmpty();
        bool headingShown = false;
        for (const QLabel *l : tab.findChildren<QLabel *>())
            headingShown |= l->text() == "Moon Based Yogas (Chandra Yogas)";
        EXPECT_EQ(headingShown, yogas);
        EXPECT_TRUE(shotShowsItsTexts(&tab, QStringLiteral("moon_sign_%1").arg(c.planets.size())));
    }
    MoonSignTab tab(normalChart());
    EXPECT_EQ(tab.chartStyle(), "North");
    tab.setChartStyle(QStringLiteral("South"));
    EXPECT_EQ(tab.chartStyle(), "South");
    // A widget given to deleteLater() stays a child until its deferred delete is handled; without
    // this, a replaced chart could still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tab.findChildren<QWidget *>(QStringLiteral("moonChart")).size(), 1);
}

// The houses table reads whole: beside the chart when the page has room for
// both, under it at 800 px, where beside it would scroll sideways.
TEST(MoonSignTabWidget, TheHousesTableNeverScrollsSideways)
{
    ThemeScope theme;
    MoonSignTab tab(normalChart());
    tab.show();
    // One tab goes through all three widths, so the layout has to change from stacked to side by
    // side in place.
    for (const auto &[width, beside] : {std::pair{800, false}, std::pair{1280, true}, std::pair{980, true}}) {
        tab.resize(width, 720);
        drainEvents();
        const QWidget *chart = tab.findChild<QWidget *>(QStringLiteral("moonChart"));
        const ScenePanel *table = nullptr;
        // The houses table is told apart from the other painted panels by its "Meaning" column
        // heading.
        for (const ScenePanel *p : tab.findChildren<ScenePanel *>())
            for (const scene::Text *t : p->sceneNow().texts())
                if (t->text == QLatin1String("Meaning")) table = p;
        ASSERT_TRUE(chart && table);
        // Chart and table may have different parents, so both are mapped to the tab's coordinates
        // before their edges are compared.
        const QRect c(chart->mapTo(&tab, QPoint()), chart->size());
        const QRect t(table->mapTo(&tab, QPoint()), table->size());
        EXPECT_EQ(t.left() > c.right(), beside) << width;
        // A scroll area's content is a child of its viewport, so the area itself is two parents
        // up. Another wrapper around the table would break this lookup.
        const auto *strip = qobject_cast<const QScrollArea *>(table->parentWidget()->parentWidget());
        ASSERT_TRUE(strip) << width;
        EXPECT_EQ(strip->horizontalScrollBar()->maximum(), 0) << width;
    }
}

// A style change makes again only the chart and its buttons: the tables stay
// and the page keeps its scroll; a language there and back leaves every text
// as it was, painted ones included.
TEST(MoonSignTabWidget, StyleKeepsTheScrollAndLanguageLeavesNoOldText)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        // The tab lives in its own block, so it is gone before the service it was given is
        // configured again below.
        MoonSignTab tab(normalChart(), &tr);
        tab.resize(1280, 420);
        tab.show();
        drainEvents();
        QScrollBar *bar = tab.findChild<QScrollArea *>()->verticalScrollBar();
        // The low window makes the page overflow. A scroll bar clamps its value to its maximum, so
        // 120 has to be within reach for the later checks to mean anything.
        ASSERT_GT(bar->maximum(), 120);
        bar->setValue(120);
        // The pointer becomes null if the table is deleted, so a new table that happens to get the
        // same address can't pass for the old one.
        const QPointer<ScenePanel> table = tab.findChild<ScenePanel *>();
        ASSERT_TRUE(table);
        QPushButton *south = nullptr;
        for (QPushButton *b : tab.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("South")) south = b;
        ASSERT_NE(south, nullptr);
        south->click();
        drainEvents();
        EXPECT_EQ(tab.chartStyle(), QStringLiteral("South"));
        EXPECT_EQ(tab.findChildren<QWidget *>(QStringLiteral("moonChart")).size(), 1);
        EXPECT_EQ(tab.findChild<ScenePanel *>(), table.data());
        EXPECT_EQ(bar->value(), 120);

        const QStringList english = shownTexts(&tab);
        // The wait ends with the language change itself; the widgets may take up their new texts
        // later, hence the polling that follows.
        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        ASSERT_TRUE(waitUntil([&] { return shownTexts(&tab) != english; }, "the texts in Hindi"));
        EXPECT_FALSE(shownTexts(&tab).contains(QStringLiteral("Moon Lagna Houses & Lords")));
        EXPECT_EQ(tab.chartStyle(), QStringLiteral("South"));
        EXPECT_EQ(bar->value(), 120);
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        ASSERT_TRUE(waitUntil([&] { return shownTexts(&tab) == english; }, "every text back in English"));
        EXPECT_EQ(bar->value(), 120);
    }
    // Replaces the offline set-up, which is shared by the whole process, so that it doesn't carry
    // over into other tests.
    TranslationService::configure(TranslationService::Seams{});
}
