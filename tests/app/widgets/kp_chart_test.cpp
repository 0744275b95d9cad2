/*
 * Checks the KP chart at two levels. The KpChartView tests feed fixture charts through buildKpData
 * and kpChartView and compare the resulting texts, cards and empty states without building a
 * widget. The KpChartWidget tests build a real KpChart, drive it by click, resize, selection or
 * language change, and then look up children by object name to see what was kept or remade.
 * Selection state is a plain value that the kpSelect functions take and return, so view tests can
 * nest those calls. Tests that switch language go through the shared TranslationService instance
 * and must restore it before they end.
 */
#include "widgets/modules/kp/kp_chart.h"

#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/shown_texts.h"
#include "support/waits.h"
#include "services/offline_astrology_dictionary.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/modules/kp/kp_chart_model.h"

#include <QCoroTask>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vt {
namespace {

// The defaults match those of _data, so a panel built from this input and a view built from that
// data describe the same birth moment. The star test relies on this when it compares panel texts
// with view values.
KundliInputPtr _input(const QString &dob = QStringLiteral("2000-01-01"), const QString &tob = QStringLiteral("17:30"))
{
    auto in = std::make_shared<KundliInput>();
    in->name = QStringLiteral("Test Native");
    in->dob = dob;
    in->tob = tob;
    in->timezone = 5.5;
    return in;
}

// Runs the same birth details straight through buildKpData, so a view can be tested without a
// panel. A dob that does not parse is allowed and gives data whose conversion did not succeed.
KpChartData _data(const KundliResult &c, const QString &dob = QStringLiteral("2000-01-01"))
{
    KundliInput in;
    in.dob = dob;
    in.tob = QStringLiteral("17:30");
    in.timezone = 5.5;
    return buildKpData(c, BirthMoment::fromInput(in));
}

TEST(KpChartView, ChartCardInspectorAndPillarsFollowTheReading)
{
    const KundliResult c = test::normalChart();
    const KpChartData d = _data(c);
    KpChartState s;
    s = kpSelectHouse(s, 7);
    const KpChartView v = kpChartView(d, s, true);
    EXPECT_TRUE(v.emptyText.isEmpty());
    EXPECT_EQ(v.chartSubtitle, "Krishnamurti Padhdhati (North)");
    EXPECT_EQ(v.chartLabel, "KP Kundli (North Indian)");
    EXPECT_EQ(kpChartView(d, kpSelectStyle(s, QStringLiteral("Bengali")), true).chartLabel,
              "KP Kundli (Bengali / East)");
    // Cusps are stored from index 0, so house 7 is at index 6.
    const KpCuspRow &cusp7 = d.cusps[6];
    // The degree is formatted with two decimals and no padding, so 5 degrees in a sign would read
    // "5.00°".
    EXPECT_EQ(v.inspector.title, QStringLiteral("House 7 (%1 %2°)").arg(cusp7.sign).arg(cusp7.degInSign, 0, 'f', 2));
    EXPECT_EQ(v.inspector.sheetLabel, "KP House 7");
    // Stops the test here if the count differs, because the next lines index the third lord
    // directly.
    ASSERT_EQ(v.inspector.lords.size(), 3);
    EXPECT_EQ(v.inspector.lords[2].label, "CSL (Sub)");
    EXPECT_EQ(v.inspector.lords[2].value, cusp7.subLord);
    // Saturn sits in the ascendant's sign; house 7 is Aries with nothing in it.
    EXPECT_TRUE(v.inspector.occupants.isEmpty());
    // Selecting house 1 makes a separate state and leaves s on house 7. The occupants are joined
    // into one string so that the check depends neither on their order nor on who else sits in the
    // house.
    const KpChartView h1 = kpChartView(d, kpSelectHouse(s, 1), true);
    QStringList occ;
    for (const auto &o : h1.inspector.occupants)
        occ << o.text;
    EXPECT_TRUE(occ.join(',').contains("Saturn (14.3°)")) << occ.join(',').toStdString();
    EXPECT_EQ(v.ayanamsaLine, "KP Ayanamsa: 23.86°");
    EXPECT_EQ(v.lagna.badge, "CSL: " + d.ascInfo.subLord);
    EXPECT_TRUE(v.moon.mainLine.startsWith("Taurus "));
}

TEST(KpChartView, TabsListPlanetsCuspsSignificatorsAndRules)
{
    const KpChartData d = _data(test::normalChart());
    KpChartState s;
    KpChartView v = kpChartView(d, s, true);
    ASSERT_EQ(v.planets.size(), d.planets.size());
    const auto mercury = std::find_if(v.planets.begin(), v.planets.end(), [](auto &p) { return p.name == "Mercury"; });
    // An assertion rather than an expectation, since the next line dereferences the iterator and
    // must not do so at the end of the list.
    ASSERT_NE(mercury, v.planets.end());
    EXPECT_TRUE(mercury->retrograde);
    const auto uranus = std::find_if(v.planets.begin(), v.planets.end(), [](auto &p) { return p.name == "Uranus"; });
    ASSERT_NE(uranus, v.planets.end());
    EXPECT_EQ(uranus->color, AppTheme::kpUranus);
    // With the default tab active the view leaves the house cards empty; they appear once tab 1 is
    // selected below.
    EXPECT_TRUE(v.houses.isEmpty());

    // Each selection starts again from the untouched default state s. The inner call sets the tab
    // and the outer one the house, and the resulting state carries both.
    v = kpChartView(d, kpSelectHouse(kpSelectTab(s, 1), 4), true);
    ASSERT_EQ(v.houses.size(), 12);
    // Comparing the flag with the house number checks both directions: house 4 must be marked and
    // the other eleven must not.
    for (const KpHouseCard &h : v.houses)
        EXPECT_EQ(h.selected, h.house == 4);
    EXPECT_EQ(v.houses[0].lords[0].label, "RL");

    v = kpChartView(d, kpSelectTab(s, 2), true);
    // Uranus has a planet card but no significator card, so this list is checked for a fixed size
    // of nine instead of against the planet count.
    ASSERT_EQ(v.significators.size(), 9);
    EXPECT_EQ(v.significators[0].name, "Ketu");
    for (const KpSignificatorCard &c : v.significators)
        EXPECT_NE(c.name, "Uranus");

    v = kpChartView(d, kpSelectTab(s, 3), true);
    ASSERT_EQ(v.rules.size(), 6);
    EXPECT_EQ(v.rules[4].badges[0].houses, "House 3, 9 & 12");
    EXPECT_EQ(v.rules[5].badges[2].label, "Adverse");
}

TEST(KpChartView, BadInputGivesExplanationsNotMadeUpValues)
{
    // An unreadable birth date makes no conversion: the ayanamsa is not shown as if known.
    const KpChartView unread = kpChartView(_data(test::normalChart(), QStringLiteral("2000-xx-01")), {}, true);
    EXPECT_EQ(unread.ayanamsaLine, "KP Ayanamsa: —");
    EXPECT_FALSE(unread.inputNotice.isEmpty());

    const KpChartView empty = kpChartView(_data(test::emptyChart()), {}, true);
    EXPECT_TRUE(empty.planets.isEmpty());
    // An empty planet list has to come with a text that explains it, and the Moon line falls back
    // to "N/A" with zero degrees.
    EXPECT_FALSE(empty.planetsEmptyText.isEmpty());
    EXPECT_EQ(empty.moon.mainLine, "N/A 0.0°");

    // For an unusable chart the empty text stands in for the content: no planet cards and no
    // inspector title may appear beside it.
    const KpChartView broken = kpChartView(_data(test::outOfRangeChart()), {}, false);
    EXPECT_FALSE(broken.emptyText.isEmpty());
    EXPECT_TRUE(broken.planets.isEmpty());
    EXPECT_TRUE(broken.inspector.title.isEmpty());
}

TEST(KpChartWidget, HouseTapSelectsTheHouseInsteadOfOpeningTheSheet)
{
    // Declared before the panel so that it outlives it, as locals are destroyed in reverse order.
    test::ThemeScope theme;
    KpChart panel(std::make_shared<const KundliResult>(test::normalChart()), _input());
    panel.resize(1280, 900);
    panel.show();
    auto *chart = panel.findChild<ChartView *>();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(bool(chart->input().onHouseTap));
    // House 7 of the North diamond is the lower middle one.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() / 2, chart->height() * 3 / 4));
    // Lets work queued by the click run before the state is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.state().selectedHouse, 7);
    EXPECT_TRUE(ModalOverlay::openIn(panel.window()).isEmpty());

    // The tab and style changes must not reset the house chosen by the tap. Tab 1 is also the one
    // that shows the house cards, so the kpHouse:7 lookup below needs it.
    panel.selectTab(1);
    panel.selectStyle(QStringLiteral("South"));
    EXPECT_EQ(panel.state().selectedHouse, 7);
    EXPECT_EQ(panel.state().activeTab, 1);
    EXPECT_NE(panel.findChild<QWidget *>(QStringLiteral("kpHouse:7")), nullptr);
}

TEST(KpChartWidget, WideWindowsPutTheCardsInALeftColumn)
{
    test::ThemeScope theme;
    KpChart panel(std::make_shared<const KundliResult>(test::normalChart()), _input());
    // 900 is the first width with the column and 899 the last without it. One panel goes through
    // all three widths, so the column must appear, vanish and come back, and stay 440 wide at both
    // 900 and 1920.
    for (const auto &[width, column] : {std::pair{900, true}, std::pair{899, false}, std::pair{1920, true}}) {
        panel.resize(width, 800);
        panel.show();
        // Widgets released with deleteLater stay children until their deferred delete event is
        // delivered, and processEvents alone would not deliver it here. Without this step
        // findChild could still return the old column at width 899.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *left = panel.findChild<QWidget *>(QStringLiteral("kpLeftColumn"));
        EXPECT_EQ(left != nullptr, column) << width;
        if (left) {
            EXPECT_EQ(left->width(), 440);
        }
    }
}

// Every text the KP panel composes or asks for (notices, house meanings, the
// event rules with their badges, chart titles, the empty and input notes)
// comes out of the offline dictionary with no English word left in the
// languages of other scripts; "CSL" is the method's notation and stays.
TEST(KpChartView, EveryTextReadsInTheOtherScripts)
{
    // Matches a run of three or more Latin letters at a word start, unless the word is exactly
    // CSL. "House" is caught, while short marks such as "KP" or "RL" pass.
    static const QRegularExpression englishWord(QStringLiteral("\\b(?!CSL\\b)[A-Za-z]{3,}"));
    const KundliResult c = test::normalChart();
    const KpChartData d = _data(c);
    // A copy stripped of planets and marked as not converted, so that the input notice and the
    // empty planets text are both produced.
    KpChartData bare = d;
    bare.planets.clear();
    bare.converted = false;
    QStringList texts{QStringLiteral("Occupants:"), QStringLiteral("No signified houses"),
                      kpChartView(d, {}, false).emptyText, kpChartView(bare, {}, true).inputNotice,
                      kpChartView(bare, {}, true).planetsEmptyText};
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        const KpChartView v = kpChartView(d, kpSelectStyle({}, style), true);
        texts << v.chartSubtitle << v.chartLabel;
    }
    // Walks all four tabs, because house and rule cards are filled in only for their own tab.
    for (int tab = 0; tab < 4; ++tab) {
        const KpChartView v = kpChartView(d, kpSelectHouse(kpSelectTab({}, tab), 12), true);
        texts << v.notice << v.inspector.sheetLabel << v.inspector.meaning;
        for (const KpHouseCard &h : v.houses)
            texts << h.meaning;
        for (const KpRuleCard &r : v.rules) {
            texts << r.title << r.rule;
            for (const KpRuleBadge &b : r.badges)
                texts << QStringLiteral("%1: %2").arg(b.label, b.houses);
        }
    }
    // Fields that a tab leaves blank and texts repeated across tabs are dropped first, so the
    // minimum of 50 below counts distinct real texts. That minimum keeps the language loop from
    // passing on a nearly empty list.
    texts.removeAll(QString());
    texts.removeDuplicates();
    ASSERT_GE(texts.size(), 50);
    for (const QString &code : OfflineAstrologyDictionary::languageCodes()) {
        // Languages written in Latin letters would match the pattern even when fully translated.
        if (!OfflineAstrologyDictionary::hasOtherScript(code))
            continue;
        QStringList left;
        // A text the dictionary does not know falls back to its English form, so a missing entry
        // is caught just like a half-translated one.
        for (const QString &s : texts)
            if (englishWord.match(OfflineAstrologyDictionary::translate(s, code).value_or(s)).hasMatch())
                left << s;
        EXPECT_TRUE(left.isEmpty()) << code.toStdString() << ": " << left.size() << " left, first: "
                                    << left.value(0).toStdString();
    }
}

TEST(KpChartWidget, NewInputsRerunTheReadingOnlyWhenTheyDiffer)
{
    auto chart = std::make_shared<const KundliResult>(test::normalChart());
    KpChart panel(chart, _input(QStringLiteral("2000-xx-01")));
    EXPECT_FALSE(panel.data().converted);
    panel.selectHouse(5);
    // The chart pointer is the same as before and only the birth date differs, so it is the new
    // input that must trigger the rerun. The selected house has to survive it.
    panel.setInputs(chart, _input());
    EXPECT_TRUE(panel.data().converted);
    EXPECT_EQ(panel.state().selectedHouse, 5);
}

// A tab, house or style tap makes again only the cards that show it: the
// page and the cards that do not change stay, and so does the scroll; a
// language change keeps every card and re-texts the chips, back to English too.
TEST(KpChartWidget, TapsKeepThePageAndScrollAndLanguageLeavesNoOldText)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        KpChart panel(std::make_shared<const KundliResult>(test::normalChart()), _input(), &tr);
        panel.resize(1280, 600);
        panel.show();
        test::drainEvents();
        QScrollBar *bar = panel.findChild<QScrollArea *>()->verticalScrollBar();
        // The page must be able to scroll beyond 300, or setValue would clamp and the later checks
        // for 300 would fail for the wrong reason.
        ASSERT_GT(bar->maximum(), 300);
        bar->setValue(300);
        // A QPointer turns null when its widget is destroyed. That tells a kept tab bar from a
        // remade one even if the new widget were to reuse the old address.
        const QPointer<QWidget> tabBar = panel.findChild<QWidget *>(QStringLiteral("kpTabBar"));
        ASSERT_TRUE(tabBar);
        const QPointer<QWidget> chartView = panel.findChild<QWidget *>(QStringLiteral("kpChartView"));
        ASSERT_TRUE(chartView);
        panel.selectTab(1);
        panel.selectHouse(4);
        EXPECT_EQ(panel.findChild<QWidget *>(QStringLiteral("kpChartView")), chartView.data()); // it shows no selection
        // The style changes only after the chart view has been compared, as that check covers tab
        // and house taps alone.
        panel.selectStyle(QStringLiteral("South"));
        test::drainEvents();
        EXPECT_TRUE(tabBar);
        EXPECT_EQ(panel.findChild<QWidget *>(QStringLiteral("kpTabBar")), tabBar.data());
        EXPECT_TRUE(panel.findChild<QPushButton *>(QStringLiteral("kpTab:1"))->isChecked());
        EXPECT_FALSE(panel.findChild<QPushButton *>(QStringLiteral("kpTab:0"))->isChecked());
        EXPECT_NE(panel.findChild<QWidget *>(QStringLiteral("kpHouse:4")), nullptr);
        EXPECT_EQ(bar->value(), 300);

        // These pointers are taken after the taps, so they refer to the cards as they stand just
        // before the language change.
        const QPointer<QPushButton> first = panel.findChild<QPushButton *>(QStringLiteral("kpTab:0"));
        const QPointer<QWidget> inspector = panel.findChild<QWidget *>(QStringLiteral("kpInspector"));
        const QPointer<QPushButton> details = panel.findChild<QPushButton *>(QStringLiteral("kpDetails"));
        ASSERT_TRUE(inspector && details);
        const QString tab0 = first->text(), details0 = details->text();
        // Snapshot of every shown text with tab 1, house 4 and the South style. The same selection
        // holds to the end, so the list can be compared whole after the return to English.
        const QStringList english = test::shownTexts(&panel);
        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        // The panel may update its texts after setLanguage has finished, so this polls. The button
        // is looked up anew each time and may be absent for a moment.
        ASSERT_TRUE(test::waitUntil(
            [&] {
                auto *b = panel.findChild<QPushButton *>(QStringLiteral("kpTab:0"));
                return b && b->text() != tab0;
            },
            "the tabs in Hindi"));
        EXPECT_EQ(panel.findChild<QPushButton *>(QStringLiteral("kpTab:0")), first.data());
        EXPECT_EQ(panel.findChild<QWidget *>(QStringLiteral("kpInspector")), inspector.data());
        EXPECT_NE(details->text(), details0);
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        ASSERT_TRUE(test::waitUntil([&] { return test::shownTexts(&panel) == english; }, "every text back in English"));
        EXPECT_EQ(panel.state().activeTab, 1);
        EXPECT_EQ(bar->value(), 300);
    }
    // Runs after the inner scope has destroyed the panel that uses the service, and puts back
    // default seams so that later tests do not inherit the offline ones.
    TranslationService::configure(TranslationService::Seams{});
}

// A planet card's star is said with its number in Tamil; the number of the
// first four stars is no pada ("(1)" read whole came out as "பாதம் 1").
TEST(KpChartWidget, TheStarsNumberIsNoPadaInAnotherLanguage)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    // Set before the panel is built, so its cards are made in Tamil from the start.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("ta")));
    {
        KpChart panel(std::make_shared<const KundliResult>(test::normalChart()), _input(), &tr);
        panel.resize(1280, 600);
        panel.show();
        test::drainEvents();
        const KpChartView v = kpChartView(_data(test::normalChart()), {}, true);
        int stars = 0;
        for (const KpPlanetCard &p : v.planets) {
            // The expected text is translated without the number, which is appended afterwards.
            // For star number 1 the card must therefore end in a plain " (1)".
            const QString shown = tr.s(QStringLiteral("Nakshatra: ") + p.nakshatra) + QStringLiteral(" (%1)").arg(p.nakshatraNo);
            const QStringList texts = test::shownTexts(&panel);
            EXPECT_TRUE(texts.contains(shown)) << shown.toStdString();
            // Adds one for each text holding the Tamil word for star. If the service returned
            // English unchanged, panel and expectation would still agree, and only the count check
            // after the loop would fail.
            stars += shown.contains(QStringLiteral("நட்சத்திரம்"));
        }
        EXPECT_GT(stars, 0);
        for (const QString &t : test::shownTexts(&panel))
            EXPECT_FALSE(t.startsWith(QStringLiteral("நட்சத்திரம்")) && t.contains(QStringLiteral("பாதம்"))) << t.toStdString();
    }
    // Switches back to English while the offline translations are still configured, then resets
    // the seams.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    TranslationService::configure(TranslationService::Seams{});
}

TEST(KpChartWidget, Shot)
{
    test::ThemeScope theme;
    KpChart panel(std::make_shared<const KundliResult>(test::normalChart()), _input());
    panel.resize(1280, 720);
    panel.show();
    EXPECT_TRUE(test::shotShowsItsTexts(&panel, QStringLiteral("kp_chart")));
}

} // namespace
} // namespace vt
