/*
 * Covers the remedies page in three layers: the model that turns a chart and a moment into cards,
 * metrics and pills; the bead counter with its dialog; and the tab that shows them. Time is passed
 * in, as a fixed instant and as timers elapsed by hand, so neither the dasha lookup nor the
 * "Copied!" mark waits on a real clock. The remedy cards are painted in one panel and have no
 * button widgets, so the helpers find and press their buttons by key through hit rectangles. The
 * tests that use offline translations return to English and reset the service when they finish.
 */
#include "widgets/modules/remedies/remedies_tab.h"

#include "services/clock.h"
#include "services/offline_astrology_dictionary.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/shown_texts.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "utils/app_theme.h"
#include "widgets/modules/remedies/japa_mala.h"
#include "widgets/modules/remedies/remedies_tab_model.h"
#include "widgets/scene_panel.h"

#include <QClipboard>
#include <QCoroTask>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Keeps the order of the cards, which the tests compare along with the names.
QStringList _planets(const QList<RemedyCardView> &cards)
{
    QStringList out;
    for (const RemedyCardView &c : cards)
        out << c.planet;
    return out;
}

// The one "now" of these tests. The model calls take it directly and the tab reads it from a
// FixedClock, so expectations computed from the model match what the tab shows.
const QDateTime kNow(QDate(2026, 3, 14), QTime(9, 30), Qt::LocalTime);

// Looked up afresh at each call, because the panel exists only while a section with remedy cards
// is shown.
ScenePanel *_cards(QWidget *tab) { return tab->findChild<ScenePanel *>("remedyCards"); }

// The planets whose cards the painted grid shows (by their copy buttons).
QStringList _shownCards(QWidget *tab)
{
    QStringList out;
    // Asks for the nine names in a fixed order, so the result tells which cards are shown but not
    // how they are arranged.
    for (const char *p : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"})
        if (!_cards(tab)->hitRect(QStringLiteral("copy:") + QLatin1String(p)).isEmpty())
            out << p;
    return out;
}

// The label painted on a button of the card grid.
QString _buttonLabel(QWidget *tab, const QString &key)
{
    ScenePanel *p = _cards(tab);
    const QRectF r = p->hitRect(key);
    const scene::TextMeasure m = scene::defaultTextMeasure();
    // A text belongs to the button when the centre of its box lies inside the hit rectangle. Icons
    // are texts in the scene too and are skipped, or one of them could be returned in place of the
    // label.
    for (const scene::Text *t : p->sceneNow().texts())
        if (!t->icon && r.contains(scene::textBox(*t, m).center()))
            return t->text;
    return {};
}

void _press(ScenePanel *p, const QString &key)
{
    const QRectF r = p->hitRect(key);
    // A fatal assertion in a helper leaves only the helper: the test is marked as failed but goes
    // on after the call. An empty rectangle has no useful centre to click.
    ASSERT_FALSE(r.isEmpty()) << key.toStdString();
    QTest::mouseClick(p, Qt::LeftButton, {}, r.center().toPoint());
}

} // namespace

TEST(RemediesModel, ActiveMahadashaReadsBothDateForms)
{
    // A row counts only when its start lies before now and its end has not passed, and both texts
    // must be readable in one of the accepted forms. Jupiter from 05/03/2021 to 05/03/2037 holds
    // March 2026, while Rahu ended in 2021.
    const struct {
        const char *what;
        QList<Dasha> dashas;
        const char *expected;
    } cases[] = {
        {"offline engine's dd/MM/yyyy",
         {{"Rahu", "05/03/2003", "05/03/2021", {}}, {"Jupiter", "05/03/2021", "05/03/2037", {}}},
         "Jupiter"},
        {"server's ISO dates", {{"Venus", "2010-01-01", "2030-01-01", {}}}, "Venus"},
        {"ISO date-times with a zone", {{"Moon", "2026-03-14T09:00:00Z", "2026-03-15T00:00:00Z", {}}}, "Moon"},
        {"unreadable rows skipped", {{"Sun", "soon", "later", {}}, {"Mars", "01/01/2020", "01/01/2027", {}}}, "Mars"},
        // Without a running period no lord is named: a fixed "Saturn" would read as this chart's.
        {"a period starting at the present instant is not current", {{"Ketu", kNow.toString(Qt::ISODate), "2030-01-01", {}}},
         "—"},
        {"a timeline that ended", {{"Mercury", "01/01/1990", "01/01/2007", {}}}, "—"},
        {"no dashas", {}, "—"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(activeMahadasha(c.dashas, kNow), QString::fromUtf8(c.expected)) << c.what;
}

TEST(RemediesModel, HexColours)
{
    // Values are 0xAARRGGBB, so six digits get a full alpha of FF in front. Text that cannot be
    // read as a colour falls back to the muted text colour, and so does an empty one.
    EXPECT_EQ(remedyColor("#f59e0b"), 0xFFF59E0Bu);
    EXPECT_EQ(remedyColor("#80dc2626"), 0x80DC2626u); // eight digits keep their alpha
    EXPECT_EQ(remedyColor("f5#9e0b"), 0xFFF59E0Bu);   // a "#" anywhere is dropped
    EXPECT_EQ(remedyColor("not a colour"), AppTheme::textMuted);
    EXPECT_EQ(remedyColor(""), AppTheme::textMuted);
}

TEST(RemediesModel, SectionsOfTheFixtureCharts)
{
    // Libra rising: Moon in the 8th, Mercury combust, the nodes; Venus lords
    // the ascendant and Saturn is the yogakaraka, neither afflicted.
    const RemediesTabView v = remediesTabView(normalChart(), kNow);
    EXPECT_EQ(_planets(v.priority), (QStringList{"Moon", "Mercury", "Rahu", "Ketu"}));
    EXPECT_EQ(_planets(v.benefics), (QStringList{"Venus", "Saturn"}));
    // The order is fixed: number of afflicted planets, ascendant lord, yogakaraka, running
    // mahadasha. The checks below rely on these positions.
    ASSERT_EQ(v.metrics.size(), 4);
    EXPECT_EQ(v.metrics[0].value, "4 Planets");
    EXPECT_EQ(v.metrics[1].value, "Venus");
    EXPECT_EQ(v.metrics[2].value, "Saturn");
    EXPECT_EQ(v.metrics[3].value, QString::fromUtf8("—")); // the fixture has no dashas
    ASSERT_EQ(v.pills.size(), 5);
    // The numbers in the pills are the lengths of the two lists checked above, so they must change
    // with them.
    EXPECT_EQ(v.pills[1].label, "Priority Remedies (4)");
    EXPECT_EQ(v.pills[2].label, "Benefic Boosters (2)");

    // No planets: nothing afflicted and, as the engine rules, no boosters for
    // a chart without placed grahas; the lords are still named.
    const RemediesTabView e = remediesTabView(emptyChart(), kNow);
    EXPECT_TRUE(e.priority.isEmpty());
    EXPECT_TRUE(e.benefics.isEmpty());
    EXPECT_EQ(e.metrics[0].value, "0 Planets");
    EXPECT_EQ(e.metrics[1].value, "Mars");
    EXPECT_EQ(e.metrics[2].value, "Sun");
    // The explorer does not depend on the chart: "All" gives the nine grahas even with nothing
    // placed, each with the general diagnosis in place of a sign and house.
    const QList<RemedyCardView> all = explorerCards(emptyChart(), "All");
    ASSERT_EQ(all.size(), 9);
    for (const RemedyCardView &c : all)
        EXPECT_EQ(c.diagnosis, "Astrological Diagnosis: Standard Classical Prescription");

    // Nothing afflicted and no nodes: the no-affliction card, both boosters.
    const RemediesTabView calm = remediesTabView(chartOf(1, 10, {chartPlanet("Sun", 5, 12.0, 1)}), kNow);
    EXPECT_TRUE(calm.priority.isEmpty());
    // The ascendant lord comes first and the yogakaraka second. Mars is named although the chart
    // does not hold it, because lordship follows from the rising sign alone.
    EXPECT_EQ(_planets(calm.benefics), (QStringList{"Mars", "Sun"}));
    EXPECT_TRUE(calm.benefics[0].placement.isEmpty()); // the chart has no Mars
    EXPECT_EQ(calm.benefics[1].placement, "Leo (H5)");

    // An ascendant outside 1..12 has no lord and no yogakaraka (both read "Sun").
    const RemediesTabView o = remediesTabView(outOfRangeChart(), kNow);
    EXPECT_EQ(o.metrics[1].value, QString::fromUtf8("—"));
    EXPECT_EQ(o.metrics[2].value, QString::fromUtf8("—"));

    // An afflicted ascendant lord is a priority entry only: Aries rising, Mars in the 8th.
    const KundliResult aries = chartOf(1, 10, {chartPlanet("Mars", 8, 4.0, 1)});
    const RemediesTabView a = remediesTabView(aries, kNow);
    EXPECT_EQ(_planets(a.priority), QStringList{"Mars"});
    // Mars rules the ascendant here as well, but an afflicted planet moves to the priority list,
    // which leaves the Sun as the only booster.
    EXPECT_EQ(_planets(a.benefics), QStringList{"Sun"});
    EXPECT_EQ(a.metrics[0].value, "1 Planets");
}

TEST(RemediesModel, RemedyAndExplorerCards)
{
    // The house is counted in signs from the ascendant: sign 5 with sign 1 rising is 5 - 1 + 1 =
    // 5, hence "Leo (H5)". The two flags at the end set combust and retrograde.
    const KundliResult chart = chartOf(1, 10, {chartPlanet("Sun", 5, 12.0, 1, true, true)});
    const QList<RemedyCardView> sun = explorerCards(chart, "Sun");
    ASSERT_EQ(sun.size(), 1);
    const RemedyCardView &c = sun.first();
    EXPECT_EQ(c.title, "Sun Remedies");
    EXPECT_EQ(c.badge, "Su");
    EXPECT_EQ(c.color, 0xFFF59E0Bu);
    EXPECT_EQ(c.placement, "Leo (H5)");
    EXPECT_TRUE(c.combust);
    EXPECT_TRUE(c.retrograde);
    EXPECT_EQ(c.diagnosis, "Astrological Diagnosis: Placed in Leo (House 5)");
    EXPECT_EQ(c.japaBadge, "7000 Japa");
    EXPECT_EQ(c.quickPills.last(), "Dana on ");
    // The clipboard text holds both scripts, Devanagari on the first line and Latin on the second.
    EXPECT_EQ(c.copyText, c.devanagariMantra + "\n" + c.mantra);
    ASSERT_EQ(c.tiles.size(), 5);
    EXPECT_TRUE(c.tiles[0].body.contains(" • Metal: "));
    EXPECT_TRUE(c.tiles[3].body.contains("\nBeneficiary: "));
    // The Moon is not in this chart, so its card stands without a placement. An unknown name, as
    // in the next line, gives no card at all.
    EXPECT_EQ(explorerCards(chart, "Moon").first().diagnosis, "Astrological Diagnosis: Standard Classical Prescription");
    EXPECT_TRUE(explorerCards(chart, "Pluto").isEmpty());
}

TEST(RemediesModel, KarmaHouseCards)
{
    // With sign 1 rising, house and sign numbers are equal: two planets crowd house 3 and one
    // stands in house 2. The 5.04 shows that occupants are written with one decimal.
    const KundliResult chart = chartOf(1, 10,
                                       {chartPlanet("Sun", 3, 5.04, 1), chartPlanet("Mars", 3, 20.0, 1),
                                        chartPlanet("Venus", 2, 10.0, 1)});
    const QList<KarmaCardView> cards = remediesTabView(chart, kNow).karma;
    ASSERT_FALSE(cards.isEmpty());
    // The crowded house comes first, marked; houses 1, 8, 10, 12 always have a card.
    EXPECT_EQ(cards.first().house, 3);
    EXPECT_TRUE(cards.first().critical);
    EXPECT_EQ(cards.first().occupants, "Sun (5.0°) • Mars (20.0°)");
    EXPECT_EQ(cards.first().tag, "HOUSE 3");
    QList<int> houses;
    for (const KarmaCardView &k : cards) {
        houses << k.house;
        if (k.house == 8) {
            EXPECT_EQ(k.occupants, "Unoccupied House");
            // An audit belongs to an occupant, so an empty house has none. Its rudraksha and
            // mantra advice belongs to the house and must still be there.
            EXPECT_TRUE(k.audits.isEmpty());
            EXPECT_FALSE(k.rudrakshaHeads.isEmpty());
            EXPECT_FALSE(k.mantras.isEmpty());
        }
    }
    // House 2 joins the four fixed houses because Venus stands in it.
    for (int h : {1, 2, 8, 10, 12})
        EXPECT_TRUE(houses.contains(h)) << h;
    const KarmaCardView &top = cards.first();
    ASSERT_EQ(top.audits.size(), 2);
    EXPECT_TRUE(top.audits[0].placeTag.startsWith("Sun in D60 "));
    // The tag's wording and the malefic flag must agree, whichever way the Sun's D60 deity falls.
    EXPECT_TRUE(top.audits[0].deityTag.endsWith(top.audits[0].malefic ? "(Krura)" : "(Saumya)"));
    // The copy button carries the Latin text, the box shows the Devanagari one.
    ASSERT_FALSE(top.mantras.isEmpty());
    EXPECT_NE(top.mantras[0].copyText, top.mantras[0].devanagari);
}

TEST(RemediesModel, LayoutRules)
{
    // Each limit is tried on both sides: four columns start above 700 and two start above 400,
    // while the limits themselves take the smaller number.
    const struct {
        double width;
        int columns;
    } tiles[] = {{701, 4}, {700, 2}, {401, 2}, {400, 1}, {120, 1}};
    for (const auto &t : tiles)
        EXPECT_EQ(remedyMetricColumns(t.width), t.columns) << t.width;
    // Two cards share the row with a gap of 20: (1232 - 20) / 2 = 606. Without the two-column
    // flag, a card takes the full width however wide the page is.
    EXPECT_DOUBLE_EQ(remedyCardWidth(true, 1232), 606);
    EXPECT_DOUBLE_EQ(remedyCardWidth(true, 950), 950); // a 950-998 window: one card per row
    EXPECT_DOUBLE_EQ(remedyCardWidth(false, 1400), 1400);
    // This limit is inclusive, unlike those of the metric tiles: exactly 750 still puts the
    // columns side by side.
    EXPECT_TRUE(karmaColumnsSideBySide(750));
    EXPECT_FALSE(karmaColumnsSideBySide(749.5));
}

TEST(JapaMala, CountsBeadsIntoMalas)
{
    // A mala is 108 beads, and the bead count returns to 0 on the tap that completes it. So 250
    // taps are 2 × 108 = 216 and 34 beads more.
    const struct {
        int taps, beads, malas, total;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {107, 107, 0, 107}, {108, 0, 1, 108}, {250, 34, 2, 250}};
    for (const auto &c : cases) {
        JapaMalaCount n;
        // The start value is what remains for zero taps, when the loop does not run.
        JapaMalaCount::Tap last = JapaMalaCount::Tap::Light;
        for (int i = 0; i < c.taps; ++i)
            last = n.increment();
        EXPECT_EQ(n.beads, c.beads) << c.taps;
        EXPECT_EQ(n.malas, c.malas) << c.taps;
        EXPECT_EQ(n.total(), c.total) << c.taps;
        // Only the tap that closes a mala is heavy; the 107th, one before it, is still light.
        if (c.taps == 108) {
            EXPECT_EQ(last, JapaMalaCount::Tap::Heavy);
        }
        if (c.taps == 107) {
            EXPECT_EQ(last, JapaMalaCount::Tap::Light);
        }
    }
}

TEST(JapaMala, DialogTapsAndReset)
{
    ThemeScope theme;
    JapaMalaDialog d(*AstroRemedies::getRemedyForPlanet("Saturn"));
    d.resize(380, 520);
    d.show();
    QWidget *ring = d.findChild<QWidget *>("beadRing");
    ASSERT_NE(ring, nullptr);
    int heavy = 0;
    // The lambda counts heavy taps alone, so the single one expected below must be tap 108 of the
    // 110.
    QObject::connect(&d, &JapaMalaDialog::tapped, [&](JapaMalaCount::Tap t) { heavy += t == JapaMalaCount::Tap::Heavy; });
    for (int i = 0; i < 110; ++i)
        QTest::mouseClick(ring, Qt::LeftButton);
    EXPECT_EQ(d.count().beads, 2);
    EXPECT_EQ(heavy, 1);
    // The total is rebuilt from both counters: 1 × 108 + 2 = 110. The reset below must clear the
    // malas as well as the beads, or the total would stay at 108.
    EXPECT_EQ(d.findChild<QLabel *>("japaTotals")->text(), "Completed Malas: 1 (110 Total)");
    EXPECT_TRUE(shotShowsItsTexts(&d, "japa_mala"));
    d.findChild<QPushButton *>("japaReset")->click();
    EXPECT_EQ(d.count().total(), 0);
    EXPECT_EQ(d.findChild<QLabel *>("japaTotals")->text(), "Completed Malas: 0 (0 Total)");
}

TEST(RemediesTabWidget, SectionsFilterAndCopy)
{
    ThemeScope theme;
    // The clock and the timers are declared before the tab, so they are destroyed after it and
    // outlive its use of them.
    FixedClock clock(kNow);
    test::HandTimers timers;
    RemediesTab tab(normalChart(), clock, timers);
    tab.resize(1280, 720);
    tab.show();
    EXPECT_EQ(tab.section(), "karma");
    EXPECT_NE(tab.findChild<QWidget *>("karmaHouse:1"), nullptr);

    tab.findChild<QPushButton *>("section:all_planets")->click();
    EXPECT_EQ(tab.section(), "all_planets");
    tab.findChild<QPushButton *>("filter:Mars")->click();
    EXPECT_EQ(tab.planetFilter(), "Mars");
    // Lets go of widgets that wait for deletion, so that the lookup by name below finds the panel
    // in use and not a discarded one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(_shownCards(&tab), QStringList{"Mars"});
    // The filter outlives a visit to another section and a chart given in place.
    tab.selectSection("gemstones");
    tab.setChart(emptyChart());
    tab.selectSection("all_planets");
    EXPECT_EQ(tab.planetFilter(), "Mars");
    tab.findChild<QPushButton *>("filter:All")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(_shownCards(&tab).size(), 9);

    // "Copied!" moves to the second card copied; the first copy's timer clears it.
    _press(_cards(&tab), "copy:Sun");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              AstroRemedies::getRemedyForPlanet("Sun")->devanagariMantra + "\n" +
                  AstroRemedies::getRemedyForPlanet("Sun")->beejMantra);
    EXPECT_EQ(_buttonLabel(&tab, "copy:Sun"), "Copied!");
    _press(_cards(&tab), "copy:Moon");
    EXPECT_EQ(_buttonLabel(&tab, "copy:Sun"), "Copy Mantra");
    EXPECT_EQ(_buttonLabel(&tab, "copy:Moon"), "Copied!");
    // Two copies start two separate timers of 2000 ms. The second copy does not restart the first
    // one's timer, which is why the first can still end the mark on the Moon's card.
    const QList<test::HandTimer *> marks = timers.of(2000);
    ASSERT_EQ(marks.size(), 2);
    ASSERT_TRUE(marks[0]->elapse()); // the Sun copy's 2 s end
    EXPECT_TRUE(tab.copiedPlanet().isEmpty());
    EXPECT_EQ(_buttonLabel(&tab, "copy:Moon"), "Copy Mantra");

    // A karma card's copy button puts the mantra's Latin text on the clipboard.
    tab.setChart(normalChart());
    tab.selectSection("karma");
    // The house panel has just been made; pending events are handled first so that it is laid out
    // and its hit rectangles are usable.
    QCoreApplication::processEvents();
    auto *house = tab.findChild<ScenePanel *>("karmaHouse:1");
    ASSERT_NE(house, nullptr);
    _press(house, "mantra:0");
    // The expected text comes from the model with the same chart and time. The button key
    // "mantra:0" is matched to the first entry of the card's mantra list.
    for (const KarmaCardView &k : remediesTabView(normalChart(), kNow).karma)
        if (k.house == 1) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), k.mantras.value(0).copyText);
        }

    // The japa button opens the counter over the window.
    tab.selectSection("all_planets");
    QCoreApplication::processEvents();
    _press(_cards(&tab), "japa:Sun");
    // The dialog is looked up from the window, since it opens over that and need not be a child of
    // the tab.
    EXPECT_NE(tab.window()->findChild<JapaMalaDialog *>(), nullptr);
}


// In Tamil the gemstone rules, the benefics note and the japa dialog ask for
// their texts: each shows its translation and none is left in English.
TEST(RemediesTabWidget, FixedTextsReadInTamil)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("ta")));
    // Expected texts come from the dictionary. A missing entry falls back to the English text, and
    // the check below then asks for the same string to be both absent and present, so a gap in the
    // dictionary fails the test instead of passing unnoticed.
    const auto ta = [](const QString &s) { return OfflineAstrologyDictionary::translate(s, QStringLiteral("ta")).value_or(s); };
    const auto showsAll = [&](QWidget *w, const QStringList &english) {
        return test::waitUntil(
            [&] {
                const QStringList shown = test::shownTexts(w);
                return std::all_of(english.begin(), english.end(),
                                   [&](const QString &e) { return !shown.contains(e) && shown.contains(ta(e)); });
            },
            "the texts in Tamil");
    };
    {
        FixedClock clock(kNow);
        test::HandTimers timers;
        RemediesTab tab(normalChart(), clock, timers);
        tab.resize(1280, 720);
        tab.show();
        const struct {
            const char *section;
            QStringList english;
        } cases[] = {
            {"gemstones",
             {QStringLiteral("Classical Vedic Ratna (Gemstone) Rules & Safeguards"),
              QStringLiteral("1. Functional Benefic vs Malefic Principle"), QStringLiteral("2. Metal & Finger Alignment"),
              QStringLiteral("3. Muhurta & Prana Pratishtha"),
              QStringLiteral("Every gemstone requires its sympathetic metal (Gold for Sun/Jupiter; Silver for Moon/Venus; "
                             "Copper for Mars; Iron for Saturn) and specific energized finger (Ring, Little, Index or "
                             "Middle).")}},
            {"benefics",
             {QStringLiteral("Strengthening these auspicious functional benefics empowers vitality, success, luck, and "
                             "Rajayoga manifest in your life.")}},
        };
        for (const auto &c : cases) {
            // One tab serves both cases, so the second is reached by a change of section while
            // Tamil is already in use.
            tab.selectSection(QString::fromLatin1(c.section));
            test::drainEvents();
            EXPECT_TRUE(showsAll(&tab, c.english)) << c.section;
        }
        JapaMalaDialog d(*AstroRemedies::getRemedyForPlanet("Saturn"));
        d.resize(380, 520);
        d.show();
        // The totals line is expected as one translated text, numbers included, in the state
        // before any tap.
        EXPECT_TRUE(showsAll(&d, {QStringLiteral("Saturn 108 Japa Mala"), QStringLiteral("Completed Malas: 0 (0 Total)")}));
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    TranslationService::configure(TranslationService::Seams{});
}

// A filter or section tap makes again only the section: the banner, the
// pills and the doctrine card stay the same widgets and the page keeps its
// scroll; a language there and back leaves every text as it was.
TEST(RemediesTabWidget, TapsKeepThePageAndScrollAndLanguageLeavesNoOldText)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        // The block ends the life of the tab, timers and clock before the translation service is
        // configured again.
        FixedClock clock(kNow);
        test::HandTimers timers;
        RemediesTab tab(normalChart(), clock, timers);
        tab.resize(1280, 720);
        tab.show();
        tab.selectSection(QStringLiteral("all_planets"));
        test::drainEvents();
        QScrollBar *bar = tab.findChild<QScrollArea *>()->verticalScrollBar();
        // The full list of nine cards must give enough range, or setValue(400) would be clamped
        // and the comparison with 400 below would prove nothing.
        ASSERT_GT(bar->maximum(), 400);
        bar->setValue(400);
        // Follows one pill through the taps: it turns null if the row of pills is rebuilt.
        const QPointer<QPushButton> pill = tab.findChild<QPushButton *>(QStringLiteral("section:all_planets"));
        ASSERT_TRUE(pill);
        tab.findChild<QPushButton *>(QStringLiteral("filter:Mars"))->click();
        test::drainEvents();
        EXPECT_EQ(_shownCards(&tab), QStringList{"Mars"});
        // The shorter page keeps as much of the scroll as it has (a page made
        // again would stand at the top).
        const int kept = bar->value();
        // One card makes a shorter page, and a scroll bar clamps its value when its range shrinks.
        // If the range falls to 250, for example, the position becomes 250.
        EXPECT_EQ(kept, std::min(400, bar->maximum()));
        EXPECT_GT(kept, 0);
        tab.findChild<QPushButton *>(QStringLiteral("filter:All"))->click();
        test::drainEvents();
        EXPECT_EQ(_shownCards(&tab).size(), 9);
        EXPECT_TRUE(pill);
        EXPECT_TRUE(pill->isChecked());
        // The page is long again, but the position stays where the clamp left it and does not jump
        // back to 400.
        EXPECT_EQ(bar->value(), kept);
        tab.findChild<QPushButton *>(QStringLiteral("section:benefics"))->click();
        test::drainEvents();
        EXPECT_TRUE(pill);
        EXPECT_FALSE(pill->isChecked());
        EXPECT_TRUE(tab.findChild<QPushButton *>(QStringLiteral("section:benefics"))->isChecked());

        // Taken in the benefics section, after the filter and section changes, so the later
        // comparison covers the page as the user left it.
        const QStringList english = test::shownTexts(&tab);
        const QString label = pill->text();
        const QPointer<ScenePanel> cards = tab.findChild<ScenePanel *>(QStringLiteral("remedyCards"));
        ASSERT_TRUE(cards);
        // Reads the panel's current scene at each call, so the same lambda serves before and after
        // the language change.
        const auto painted = [&cards] {
            QStringList out;
            for (const scene::Text *t : cards->sceneNow().texts()) out << t->text;
            return out;
        };
        const QStringList paintedCards = painted();
        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        // The pill is looked up again in the condition, so that a rebuilt pill would end the wait
        // too; the comparison with the first pointer then tells the two cases apart.
        ASSERT_TRUE(test::waitUntil(
            [&] {
                auto *p = tab.findChild<QPushButton *>(QStringLiteral("section:all_planets"));
                return p && p->text() != label;
            },
            "the pills in Hindi"));
        // The same pills and cards, their painted texts in Hindi too.
        EXPECT_EQ(tab.findChild<QPushButton *>(QStringLiteral("section:all_planets")), pill.data());
        EXPECT_EQ(tab.findChild<ScenePanel *>(QStringLiteral("remedyCards")), cards.data());
        EXPECT_NE(painted(), paintedCards);
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        ASSERT_TRUE(test::waitUntil([&] { return test::shownTexts(&tab) == english; }, "every text back in English"));
        // The language changes must not send the tab back to its default section.
        EXPECT_EQ(tab.section(), QStringLiteral("benefics"));
    }
    TranslationService::configure(TranslationService::Seams{});
}
