// The planet and house strength graphs as scenes, and the Strengths tab over
// good and unusable charts.
#include "services/assets.h"
#include "utils/app_theme.h"
#include "utils/astro_bhava_bala.h"
#include "utils/astro_calc.h"
#include "utils/astro_shadbala.h"
#include "services/preferences.h"
#include "services/strengths_i18n.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/shown_texts.h"
#include "support/view_shot.h"
#include "widgets/modules/strengths/bhava_bala_bar_graph.h"
#include "widgets/modules/strengths/shadbala_bar_graph.h"
#include "widgets/modules/strengths/strengths_tab.h"
#include "widgets/modules/strengths/varga_strength_sections.h"
#include "support/waits.h"

#include <QCoroTask>
#include <QComboBox>
#include <QFontMetricsF>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vt;
using namespace vt::test;

namespace {

// Shares one text measure across the tests here, built on the first call. The layouts and the box
// checks both use it, so an expected box and a drawn one come from the same font metrics.
const scene::TextMeasure &measure()
{
    static const scene::TextMeasure m = scene::defaultTextMeasure();
    return m;
}

// Matches the whole text of a scene item, not a part of it, so a shortened or joined text counts
// as absent.
bool hasText(const scene::Scene &s, const QString &t)
{
    for (const scene::Text *x : s.texts())
        if (x->text == t)
            return true;
    return false;
}

// Builds a house record whose whole strength sits in adhipati, so the total in rupas is virupas /
// 60: 390 gives 6.5, 420 gives 7.0 and 504 gives 8.4. The number n serves as house, sign and rank
// at once.
HouseBhavaBala house(int n, double virupas)
{
    HouseBhavaBala h;
    h.house = n;
    h.sign = signNameOfNumber(n);
    h.lord = QStringLiteral("Mars");
    h.adhipati = virupas;
    h.rank = n;
    h.color = 0xFF9A3412;
    return h;
}

} // namespace

// Recomputes the geometry from the engine's records in both units and compares it with the layout.
// The scale has to come from the same list as the spec, because bar and required mark are both
// fractions of it.
TEST(ShadbalaGraph, BarsAndRequiredMarksFollowTheEngineValues)
{
    const QList<PlanetShadbala> list = AstroShadbala::calculate(normalChart());
    ASSERT_EQ(list.size(), 7);
    for (bool pct : {false, true}) {
        const BalaCardSpec spec = shadbalaCardSpec(list, {QString(), pct}, QStringLiteral("en"));
        const BalaCardLayout lay = layoutBalaCard(spec, 900, measure());
        // The loop below indexes columns and records together, so a wrong count must stop the test
        // here.
        ASSERT_EQ(lay.columns.size(), 7u);
        const double scale = pct ? shadbalaPercentScale(list) : shadbalaRupaScale(list);
        for (int i = 0; i < 7; ++i) {
            const PlanetShadbala &p = list[i];
            const double v = pct ? p.strengthPercent() : p.totalRupas();
            // In percent mode the requirement is 100 for any planet, since the percentage is
            // already relative to its own required rupas.
            const double req = pct ? 100.0 : p.requiredRupas;
            const BalaColumnGeometry &g = lay.columns[i];
            ASSERT_TRUE(g.drawn) << p.planet.toStdString();
            // The height is the value's share of the bar area, with a floor of 10 so that a very
            // weak planet still shows a bar, and a ceiling so that a strong one stays within the
            // area.
            EXPECT_NEAR(g.bar.height(), std::clamp(v / scale * kBalaBarArea, 10.0, kBalaBarArea), 1e-9);
            EXPECT_NEAR(g.bottomY - g.bar.bottom(), 0, 1e-9);
            // The required mark is measured up from the same baseline as the bar, but its floor is
            // 8 rather than 10.
            EXPECT_NEAR(g.bottomY - g.thresholdY, std::clamp(req / scale * kBalaBarArea, 8.0, kBalaBarArea), 1e-9);
            EXPECT_TRUE(hasText(lay.scene, balaValueLabel(v, pct)));
        }
        // Every bar stays inside the card.
        for (const BalaColumnGeometry &g : lay.columns)
            EXPECT_TRUE(QRectF(QPointF(0, 0), lay.scene.size).contains(g.bar));
    }
}

// Uses hand-made records because the edge at exactly the required strength can't be relied on to
// occur in a computed chart. The first planet has 200 / 60 = 3.33 of 5.0 rupas, the second is
// raised to meet the requirement exactly.
TEST(ShadbalaGraph, ScalesAndAxisLabelsForWeakPlanets)
{
    QList<PlanetShadbala> list;
    for (const char *n : {"Sun", "Saturn"}) {
        PlanetShadbala p;
        p.planet = QString::fromLatin1(n);
        p.sthana = 200; // 3.33 rupas
        p.requiredRupas = 5.0;
        list << p;
    }
    // 300 / 60 equals requiredRupas, so this record fixes that reaching the requirement counts as
    // strong; a strict comparison would fail the check on columns[1].
    list[1].sthana = 300; // exactly 5.0 rupas: strong
    EXPECT_DOUBLE_EQ(shadbalaRupaScale(list), 8.0);
    const BalaCardSpec rup = shadbalaCardSpec(list, {}, QStringLiteral("en"));
    // The labels are the scale at full, two thirds, one third and zero: 8.0, 5.33, 2.67 and 0,
    // rounded to one decimal. The percent labels below divide 130 the same way, giving 86.7 and
    // 43.3 before rounding.
    EXPECT_EQ(rup.gridLabels, QStringList({"8.0", "5.3", "2.7", "0.0"}));
    EXPECT_FALSE(rup.columns[0].strong);
    EXPECT_TRUE(rup.columns[1].strong);
    EXPECT_EQ(rup.active, 0); // no selection: the first record
    const BalaCardSpec pct = shadbalaCardSpec(list, {QStringLiteral("Saturn"), true}, QStringLiteral("en"));
    EXPECT_EQ(pct.gridLabels, QStringList({"130%", "87%", "43%", "0%"}));
    EXPECT_EQ(pct.active, 1);
    EXPECT_TRUE(pct.badge.contains(QStringLiteral("5.00 / 5.0 Rupas (100% • Purna (Strong))")));
    EXPECT_TRUE(pct.badgeStrong);
    // A selected planet that is not in the list falls back to the first record, the same as having
    // no selection, so the active index stays valid for a list that has records.
    EXPECT_EQ(shadbalaCardSpec(list, {QStringLiteral("Jupiter"), false}, QStringLiteral("en")).active, 0);
}

// Covers the two inputs that can't be scaled: a column value that is not a finite number, and a
// list with no records.
TEST(ShadbalaGraph, NotFiniteValueDrawsNoBarAndEmptyListNothing)
{
    QList<PlanetShadbala> list = AstroShadbala::calculate(normalChart());
    BalaCardSpec spec = shadbalaCardSpec(list, {}, QStringLiteral("en"));
    // The bad values are put into the finished spec, so what is tested is the layout's own
    // handling and not the engine's or the spec builder's.
    spec.columns[2].value = std::numeric_limits<double>::quiet_NaN();
    spec.columns[3].value = std::numeric_limits<double>::infinity();
    const BalaCardLayout lay = layoutBalaCard(spec, 700, measure());
    EXPECT_FALSE(lay.columns[2].drawn);
    EXPECT_FALSE(lay.columns[3].drawn);
    // The neighbour after the bad columns is still drawn, so one unusable value does not end the
    // drawing of the rest.
    EXPECT_TRUE(lay.columns[4].drawn);
    EXPECT_TRUE(hasText(lay.scene, QStringLiteral("—")));

    // With no records the card takes no room: the scene holds no items, not even a title, and its
    // height is 0.
    const BalaCardLayout none = layoutBalaCard(shadbalaCardSpec({}, {}, QStringLiteral("en")), 700, measure());
    EXPECT_TRUE(none.scene.items.empty());
    EXPECT_EQ(none.scene.size.height(), 0);
}

// Checks how much of a small bar is filled for signed and unsigned values, including values at and
// beyond the ends of the range.
TEST(BalaSubProgressBar, FillFractions)
{
    // A signed value is placed on a range from -max to max, so -30 of 120 gives (120 - 30) / 240 =
    // 0.375 and zero gives one half. An unsigned value is value / max, where zero still shows
    // 0.03, 900 of 60 stops at 1.0, and a NaN fills nothing.
    struct Case { double value, max; bool sgn; double want; };
    const Case cases[] = {{-12.5, 45, true, (45 - 12.5) / 90}, {0, 45, true, 0.5},     {-40.5, 45, true, 0.05},
                          {-30, 120, true, 0.375},            {-108, 120, true, 0.05}, {0, 60, false, 0.03},
                          {30, 60, false, 0.5},               {900, 60, false, 1.0},
                          {std::nan(""), 60, false, 0.0}};
    for (const Case &c : cases)
        EXPECT_NEAR(balaFillFraction({QString(), c.value, c.max, 0, c.sgn}), c.want, 1e-9) << c.value;
}

// Starts with twelve equal houses to fix how ties are resolved, then changes three of them to
// reach the benchmark of 7 rupas exactly and to exceed it.
TEST(BhavaBalaGraph, EqualHousesAndTheBenchmark)
{
    QList<HouseBhavaBala> list;
    for (int h = 1; h <= 12; ++h)
        list << house(h, 390);
    // 390 virupas are 6.5 rupas, below the benchmark of 7, yet the scale is 8.5, so the benchmark
    // line still fits under the top of the graph.
    EXPECT_DOUBLE_EQ(bhavaRupaScale(list), 8.5);
    // When all houses are equal, the first one is reported both as strongest and as weakest.
    EXPECT_EQ(bhavaStrongestIndex(list), 0);
    EXPECT_EQ(bhavaWeakestIndex(list), 0);
    const BalaCardSpec spec = bhavaBalaCardSpec(list, {}, QStringLiteral("en"));
    EXPECT_EQ(spec.gridLabels, QStringList({"8.5", "5.7", "2.8", "0.0"}));
    // 6.5 / 7.0 is 92.86 percent, which the badge rounds to 93.
    EXPECT_TRUE(spec.badge.contains(QStringLiteral("93% • Madhya (Moderate)")));
    for (const BalaBarColumn &c : spec.columns)
        EXPECT_FALSE(c.strong);

    // The list index is the house number minus one, so house 5 goes to index 4. A record written
    // to another index would break the lookups by house number below.
    list[4] = house(5, 504); // 8.40 rupas
    list[7] = house(8, 504); // ties: the earlier is strongest
    list[2] = house(3, 420); // exactly 7.00
    EXPECT_EQ(bhavaStrongestIndex(list), 4);
    for (bool pct : {false, true}) {
        // The selection is a house number while active is a list index, so house 3 must give
        // active 2.
        const BalaCardSpec s = bhavaBalaCardSpec(list, {3, pct}, QStringLiteral("en"));
        EXPECT_EQ(s.active, 2);
        EXPECT_TRUE(s.columns[2].strong);
        EXPECT_TRUE(s.badge.startsWith(QStringLiteral("7.00 / 7.0 Rupas (100% • Purna (Strong))")));
        const BalaCardLayout lay = layoutBalaCard(s, 1100, measure());
        const double scale = pct ? bhavaPercentScale(list) : bhavaRupaScale(list);
        for (int i = 0; i < 12; ++i) {
            const double v = pct ? list[i].strengthPercent() : list[i].totalRupas();
            // No floor or ceiling is needed in the expected height here: the lowest total is 6.5
            // rupas and the highest 8.4, well away from both limits.
            EXPECT_NEAR(lay.columns[i].bar.height(), v / scale * kBalaBarArea, 1e-9);
            EXPECT_NEAR(lay.columns[i].bottomY - lay.columns[i].thresholdY,
                        (pct ? 100.0 : 7.0) / scale * kBalaBarArea, 1e-9);
        }
    }
    // 8.4 of 7.0 rupas is 120 percent, enough for the highest wording this test looks for.
    EXPECT_TRUE(bhavaBalaCardSpec(list, {5, false}, "en").badge.contains("Ati-Bali (Excellent)"));
    // There is no house 13, so the selection falls back to the first record.
    EXPECT_EQ(bhavaBalaCardSpec(list, {13, false}, "en").active, 0);
}

// Runs the real engine chain, in which the house strengths need the planet strengths as input, and
// lays the result out in Hindi.
TEST(BhavaBalaGraph, EngineRecordsOfTheFixtureInHindi)
{
    const KundliResult chart = normalChart();
    const QList<HouseBhavaBala> list = AstroBhavaBala::calculate(chart, AstroShadbala::calculate(chart));
    ASSERT_EQ(list.size(), 12);
    const StrengthsCopy &hi = StrengthsI18n::forLang(QStringLiteral("hi"));
    const BalaCardSpec spec = bhavaBalaCardSpec(list, {}, QStringLiteral("hi"));
    EXPECT_EQ(spec.title, hi.bhavaBalaTitle);
    // Without this check the test would also pass if the Hindi copy were just the English one.
    EXPECT_NE(spec.title, StrengthsI18n::forLang(QStringLiteral("en")).bhavaBalaTitle);
    const BalaCardLayout lay = layoutBalaCard(spec, 1000, measure());
    EXPECT_TRUE(hasText(lay.scene, hi.bhavaBalaTitle));
    EXPECT_EQ(lay.columns.size(), 12u);
}

// In a narrow page neither card cuts a number of its table nor the end of
// its footnote: every cell text is drawn whole inside the card, and the
// wrapped italic note ends above the panel that follows it.
TEST(StrengthGraphs, NarrowCardsCutNoNumberAndNoFootnote)
{
    const KundliResult chart = normalChart();
    const QList<PlanetShadbala> planets = AstroShadbala::calculate(chart);
    const QList<HouseBhavaBala> houses = AstroBhavaBala::calculate(chart, planets);
    for (const QString &lang : {QStringLiteral("en"), QStringLiteral("hi")}) {
        // The braced list keeps both specs alive for the whole loop, so the references to their
        // rows and footnotes stay valid.
        for (const BalaCardSpec &spec : {shadbalaCardSpec(planets, {}, lang), bhavaBalaCardSpec(houses, {}, lang)}) {
            for (const double width : {900.0, 420.0}) { // 420: the page beside the sidebar at 800
                const BalaCardLayout lay = layoutBalaCard(spec, width, measure());
                const std::string where = spec.title.toStdString() + " at " + std::to_string(int(width));
                // The lookup is by whole text, so a cell that was shortened to fit would not be
                // found.
                for (const auto &row : spec.rows)
                    for (const BalaTableCell &cell : row)
                        EXPECT_TRUE(hasText(lay.scene, cell.text)) << where << ": \"" << cell.text.toStdString() << '"';
                const scene::Text *note = nullptr;
                for (const scene::Text *t : lay.scene.texts()) {
                    // Looks for a number cut short, that is, a text that begins with a digit and
                    // ends in an ellipsis. The order of the two conditions matters: an empty text
                    // fails endsWith, so front() is not called on it.
                    EXPECT_FALSE(t->text.endsWith(QStringLiteral("…")) && t->text.front().isDigit())
                        << where << ": " << t->text.toStdString();
                    const QRectF box = scene::textBox(*t, measure());
                    // Half a pixel is allowed for rounding in the text metrics.
                    EXPECT_LE(box.right(), width + 0.5) << where << ": " << t->text.toStdString();
                    if (t->text == spec.footnote)
                        note = t;
                }
                // The note is dereferenced below, so the test has to stop here if the footnote was
                // not drawn with its full text.
                ASSERT_NE(note, nullptr) << where;
                // The box the painter wraps the note in holds all its lines in the italic face.
                QFont italic = AppTheme::font(note->pixelSize, note->weight, true);
                // QFont takes whole pixel sizes, so the scene's size is truncated before
                // measuring.
                italic.setPixelSize(int(note->pixelSize));
                const QRectF box = scene::textBox(*note, measure());
                // Wraps the note at the width of its box, with a height limit far too large to
                // matter, so the result is the height that the lines really need.
                const QRectF need = QFontMetricsF(italic).boundingRect(QRectF(0, 0, box.width(), 1e6),
                                                                       Qt::AlignHCenter | Qt::TextWordWrap, note->text);
                EXPECT_GE(box.height() + 0.5, need.height()) << where;
            }
        }
    }
}

// Checks the divisional charts without a widget: which planets they contain, where Ketu stands,
// and how unknown or outermost varga keys are treated.
TEST(StrengthsTabModel, VargaComputationAndSteps)
{
    const KundliResult chart = normalChart();
    const VargaChart d1 = computeVarga(chart, 1);
    EXPECT_EQ(d1.ascSignNo, 7);
    EXPECT_EQ(d1.houseMap.size(), 12);
    for (const Planet &p : d1.planets)
        EXPECT_NE(p.name, QStringLiteral("Uranus"));
    const VargaChart d9 = computeVarga(chart, 9);
    const Planet *rahu = nullptr, *ketu = nullptr;
    for (const Planet &p : d9.planets) {
        if (p.name == "Rahu") rahu = &p;
        if (p.name == "Ketu") ketu = &p;
    }
    ASSERT_TRUE(rahu && ketu);
    // Ketu's sign is derived from the longitude opposite to Rahu's, divided again by nine, and not
    // by taking the sign opposite to Rahu's in the D9. norm360 brings a sum past 360 back into
    // range: 200 + 180 becomes 20.
    EXPECT_EQ(ketu->signNo, vargaSign(9, norm360(rahu->fullDegree + 180)));
    // Stepping goes round at both ends. An unknown key is returned as it is by the step, while the
    // row lookup answers it with D10.
    EXPECT_EQ(stepVargaKey("D60", 1), "D1");
    EXPECT_EQ(stepVargaKey("D1", -1), "D60");
    EXPECT_EQ(stepVargaKey("D99", 1), "D99");
    EXPECT_EQ(vargaRow("D99").key, "D10");
}

// A chart that is empty or has values out of range must lead to an explanation in place of the
// graphs. The reason function is checked with a usable chart as well, where it has to return no
// value.
TEST(StrengthsTab, UnusableChartsShowAnExplanation)
{
    ThemeScope theme;
    for (const KundliResult &chart : {emptyChart(), outOfRangeChart()}) {
        StrengthsTab tab(chart, nullptr);
        EXPECT_TRUE(tab.showsEmptyState());
        // In the empty state there is no planet card, so callers of shadbalaCard() have to check
        // for null.
        EXPECT_EQ(tab.shadbalaCard(), nullptr);
        EXPECT_NE(tab.findChild<QLabel *>(QStringLiteral("strengthsEmpty")), nullptr);
    }
    EXPECT_FALSE(strengthsEmptyReason(normalChart()).has_value());
}

// The control bar's groups go on in further lines: at a desktop width and
// beside the sidebar at 800 every control lies inside the bar, and nothing
// scrolls sideways to reach one.
TEST(StrengthsTab, ControlBarWrapsWithinThePage)
{
    ThemeScope theme;
    StrengthsTab tab(normalChart(), nullptr);
    tab.show();
    for (const int width : {1280, 480}) {
        // The tab is already shown when it is resized, and the events are run afterwards, so that
        // the control bar has been laid out for the new width before anything is measured.
        tab.resize(width, 720);
        test::drainEvents();
        const auto *bar = tab.findChild<QWidget *>(QStringLiteral("strengthsControls"));
        ASSERT_NE(bar, nullptr);
        for (const QScrollArea *area : tab.findChildren<QScrollArea *>()) {
            // The tab may hold further scroll areas inside the page; only those around the control
            // bar decide whether a control can be reached without scrolling sideways.
            if (area->isAncestorOf(bar)) {
                EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << width;
            }
        }
        const QWidget *page = bar->parentWidget();
        EXPECT_LE(bar->geometry().right(), page->width()) << width;
        for (const char *name : {"vargaBrowse", "mode:Single Focus", "style:North", "style:Bengali"}) {
            const auto *b = tab.findChild<QPushButton *>(QLatin1String(name));
            ASSERT_NE(b, nullptr) << name;
            // A button's own position is relative to its direct parent, which may be a group
            // inside the bar, so it is mapped into the bar's coordinates first.
            const QRect r(b->mapTo(bar, QPoint()), b->size());
            EXPECT_TRUE(bar->rect().contains(r)) << name << " at " << width;
        }
    }
}

// Follows real clicks from the widgets to the state: a bar selects its planet, the unit switch
// changes the mode, and the next and browse buttons change the varga.
TEST(StrengthsTab, DrawsAndTapsSelect)
{
    ThemeScope theme;
    StrengthsTab tab(normalChart(), nullptr);
    tab.resize(1280, 720);
    tab.show();
    ASSERT_FALSE(tab.showsEmptyState());
    ASSERT_NE(tab.shadbalaCard(), nullptr);
    EXPECT_TRUE(shotShowsItsTexts(&tab, QStringLiteral("strengths_tab")));

    ShadbalaBarGraphCard *card = tab.shadbalaCard();
    const BalaCardLayout &lay = card->view()->layoutNow();
    ASSERT_GE(lay.columns.size(), 3u);
    // The click goes to the centre of the third bar, taken from the current layout, whose
    // coordinates are those of the view. The third record is Mars.
    QTest::mouseClick(card->view(), Qt::LeftButton, {}, lay.columns[2].bar.center().toPoint());
    EXPECT_EQ(card->state().selectedPlanet, QStringLiteral("Mars"));
    for (const BalaHit &h : card->view()->layoutNow().hits)
        if (h.kind == BalaHit::Kind::Percent)
            QTest::mouseClick(card->view(), Qt::LeftButton, {}, h.rect.center().toPoint());
    EXPECT_TRUE(card->state().percentMode);

    auto *next = tab.findChild<QPushButton *>(QStringLiteral("vargaNext"));
    ASSERT_NE(next, nullptr);
    next->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.state().vargaKey, QStringLiteral("D2"));

    auto *browse = tab.findChild<QPushButton *>(QStringLiteral("vargaBrowse"));
    ASSERT_NE(browse, nullptr);
    browse->click();
    QCoreApplication::processEvents();
    QPushButton *d60 = nullptr;
    // The browse list may open in a window of its own, so its button is searched for under the
    // application's top-level widgets instead of under the tab; the first match is kept.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (!d60)
            d60 = top->findChild<QPushButton *>(QStringLiteral("browse:D60"));
    ASSERT_NE(d60, nullptr);
    d60->click();
    test::drainEvents();
    EXPECT_EQ(tab.state().vargaKey, QStringLiteral("D60"));
}

// A mode, style or varga tap sets the controls again (the same buttons and
// picker) and makes again only the parts that show it; the page keeps its
// scroll. A language there and back leaves every text as it was, the
// picker's names included.
TEST(StrengthsTab, TapsKeepTheControlsAndScrollAndLanguageLeavesNoOldText)
{
    // The translations must be switched to the offline source before the tab is made, since the
    // tab works with the shared service from its construction on.
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        StrengthsTab tab(normalChart(), &tr);
        tab.resize(1280, 720);
        tab.show();
        test::drainEvents();
        QScrollBar *bar = tab.findChild<QScrollArea *>()->verticalScrollBar();
        // The page has to be long enough for the scroll position used below; otherwise setValue
        // would be clamped and the later comparisons with 300 would fail for another reason.
        ASSERT_GT(bar->maximum(), 300);
        bar->setValue(300);
        // A QPointer turns null when its widget is deleted, so testing these pointers again after
        // the taps shows that the same widgets are still there and not replacements with the same
        // name.
        const QPointer<QPushButton> single = tab.findChild<QPushButton *>(QStringLiteral("mode:Single Focus"));
        const QPointer<QPushButton> south = tab.findChild<QPushButton *>(QStringLiteral("style:South"));
        const QPointer<QComboBox> picker = tab.findChild<QComboBox *>(QStringLiteral("vargaPicker"));
        const QPointer<QWidget> banner = tab.findChild<QWidget *>(QStringLiteral("vargaBanner"));
        ASSERT_TRUE(single && south && picker && banner);
        EXPECT_FALSE(single->property("on").toBool());
        single->click();
        south->click();
        test::drainEvents();
        EXPECT_EQ(tab.state().viewMode, QStringLiteral("Single Focus"));
        EXPECT_EQ(tab.state().chartStyle, QStringLiteral("South"));
        ASSERT_TRUE(single && south && picker && banner); // a view-only tap leaves the banner be
        EXPECT_TRUE(single->property("on").toBool());
        EXPECT_TRUE(south->property("on").toBool());
        EXPECT_FALSE(tab.findChild<QPushButton *>(QStringLiteral("style:North"))->property("on").toBool());
        // The chart is made again for the new style; an old box left in the tab would make this
        // count two.
        EXPECT_EQ(tab.findChildren<QWidget *>(QStringLiteral("vargaChartBox")).size(), 1);
        EXPECT_EQ(bar->value(), 300);
        tab.findChild<QPushButton *>(QStringLiteral("vargaNext"))->click();
        test::drainEvents();
        EXPECT_EQ(tab.state().vargaKey, QStringLiteral("D2"));
        // The next button changes the state, and the picker has to follow it, although it was not
        // touched itself.
        EXPECT_EQ(picker->currentData().toString(), QStringLiteral("D2"));
        EXPECT_EQ(bar->value(), 300);

        // A closed combo box shows only its current entry, so the names of the others are added to
        // the texts on the page. Otherwise an entry left in the wrong language would go unnoticed.
        const auto now = [&] {
            QStringList out = test::shownTexts(&tab);
            for (int i = 0; i < picker->count(); ++i) out << picker->itemText(i);
            return out;
        };
        const QStringList english = now();
        // The entry is found by its key, which does not change with the language, while its text
        // does.
        const QString d9 = picker->itemText(picker->findData(QStringLiteral("D9")));
        // A language change keeps every part: the banner, the chart and the sections.
        const QStringList parts{QStringLiteral("vargaBanner"), QStringLiteral("vargaChartBox"),
                                QStringLiteral("bhavaMatrix"), QStringLiteral("vargaDignity"), QStringLiteral("vargaAspects")};
        QList<QPointer<QWidget>> before;
        for (const QString &name : parts) {
            before << tab.findChild<QWidget *>(name);
            ASSERT_TRUE(before.last()) << name.toStdString();
        }
        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        // The Hindi texts may arrive after setLanguage has finished, so the test waits until both
        // a picker entry and a button have changed.
        ASSERT_TRUE(test::waitUntil([&] { return picker->itemText(picker->findData(QStringLiteral("D9"))) != d9 &&
                                                 single->text() != QStringLiteral("Single Focus"); },
                                    "the controls in Hindi"));
        EXPECT_EQ(bar->value(), 300);
        // Compares the widgets found now with those from before the change: equal pointers mean
        // that the parts were given new texts and not built again.
        for (qsizetype i = 0; i < parts.size(); ++i)
            EXPECT_EQ(tab.findChild<QWidget *>(parts[i]), before[i].data()) << parts[i].toStdString();
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        ASSERT_TRUE(test::waitUntil([&] { return now() == english; }, "every text back in English"));
        EXPECT_EQ(bar->value(), 300);
    }
    // The service is shared by the whole process, so its default configuration is put back for the
    // tests that follow. This comes after the inner block, when the tab that uses the service is
    // gone.
    TranslationService::configure(TranslationService::Seams{});
}

// Works through house scores and aspects with a small chart whose numbers can be followed by hand.
// Aries rises, so house numbers equal sign numbers.
TEST(VargaSections, HouseScoresAndAspects)
{
    // Three exalted planets in house 1 of an Aries-rising D1, one weak in house 4.
    KundliResult chart = chartOf(1, 5.0, {chartPlanet("Sun", 1, 10), chartPlanet("Mars", 1, 20),
                                          chartPlanet("Saturn", 12, 3), chartPlanet("Jupiter", 1, 2),
                                          chartPlanet("Venus", 6, 10, 1, false, true)});
    chart.planets[1].signNo = 1; // Mars own sign: 70
    const VargaChart d1 = computeVarga(chart, 1);
    const QList<PlanetStrength> st = vargaStrengths(chart, d1);
    const QMap<int, int> scores = vargaHouseScores(d1, st);
    // A house starts at 25 and gains a tenth of the strength of each planet in it: 80, 70 and 50
    // add 8, 7 and 5. The sum is exactly 45, the upper limit written in the expectation.
    EXPECT_EQ(scores[1], std::min(45, 25 + 8 + 7 + 5)); // Sun 80, Mars 70, Jupiter 50
    EXPECT_EQ(scores[6], 25 + 1);                       // Venus debilitated and combust: 10
    // A house with no planet keeps the starting value.
    EXPECT_EQ(scores[2], 25);
    const QList<PlanetAspectSummary> asp = vargaAspectSummaries(d1, st);
    ASSERT_EQ(asp.size(), 5);
    // The summaries keep the order in which the planets were given to the chart, so index 3 is
    // Jupiter and index 2 is Saturn.
    const PlanetAspectSummary &jup = asp[3];
    ASSERT_EQ(jup.items.size(), 3);
    // Aspects are counted with the planet's own house as the first, and the seventh comes first in
    // the list. From house 1 the seventh, fifth and ninth are houses 7, 5 and 9.
    EXPECT_EQ(jup.items[0].targetHouse, 7);
    EXPECT_EQ(jup.items[1].targetHouse, 5);
    EXPECT_EQ(jup.items[2].targetHouse, 9);
    EXPECT_EQ(jup.items[2].strength, 75);
    const PlanetAspectSummary &sat = asp[2];
    // Saturn in house 12 shows the count going past the end: the seventh is (12 - 1 + 6) % 12 + 1
    // = 6, the third is house 2 and the tenth is house 9.
    EXPECT_EQ(sat.items[0].targetHouse, 6);
    EXPECT_EQ(sat.items[1].targetHouse, 2);
    EXPECT_EQ(sat.items[2].targetHouse, 9);
    // The lord belongs to the sign in the target house: with Aries rising, house 2 is Taurus,
    // ruled by Venus.
    EXPECT_EQ(sat.items[1].lord, QStringLiteral("Venus"));
    EXPECT_EQ(vargaAspectRules("Rahu").value(1), std::pair(5, 60));
    EXPECT_EQ(signLordOf("Nowhere"), QString());
}

namespace {

// The tiles (and cards) of a varga section scene.
QList<QRectF> tileRects(const scene::Scene &sc)
{
    // Tiles are told from chips and other rectangles only by their fill colour. If the sections
    // are given another fill, this constant has to change with it, or no tile is found.
    QList<QRectF> out;
    for (const scene::Item &it : sc.items)
        if (const auto *r = std::get_if<scene::Rect>(&it); r && r->fill == 0xFFFFFCF5)
            out << r->rect;
    return out;
}

} // namespace

// A card is hidden only while it has no records, and one built before it
// has a parent does not open as a window of its own.
TEST(StrengthCards, ShownWithTheirParentWhileTheyHaveRecords)
{
    ThemeScope theme;
    const KundliResult chart = normalChart();
    const QList<PlanetShadbala> planets = AstroShadbala::calculate(chart);
    ASSERT_FALSE(planets.isEmpty());
    QWidget parent;
    auto *full = new ShadbalaBarGraphCard(planets, nullptr);
    auto *houses = new BhavaBalaBarGraphCard(AstroBhavaBala::calculate(chart, planets), nullptr);
    auto *empty = new ShadbalaBarGraphCard({}, nullptr);
    EXPECT_FALSE(full->isVisible());
    EXPECT_FALSE(houses->isVisible());
    auto *lay = new QVBoxLayout(&parent);
    // The list type is written out because the pointers are of different classes. Adding the cards
    // to the layout makes them children of parent, which then shows and deletes them.
    for (QWidget *w : std::initializer_list<QWidget *>{full, houses, empty})
        lay->addWidget(w);
    parent.show();
    EXPECT_TRUE(full->isVisible());
    EXPECT_TRUE(houses->isVisible());
    // Showing the parent would also show a child that was not explicitly hidden, so a card without
    // records has to hide itself.
    EXPECT_FALSE(empty->isVisible());
    // Visibility follows the list after the cards are on screen too: records bring a hidden card
    // back, and an empty list hides a shown one.
    empty->setList(planets);
    full->setList({});
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(full->isVisible());
}

// Each sign name stands whole between its house chip and its score at any
// page width: the tiles take fewer columns rather than squeeze it.
TEST(VargaSections, HouseTilesKeepTheirSignNamesWhole)
{
    ThemeScope theme;
    const KundliResult chart = normalChart();
    const VargaChart d1 = computeVarga(chart, 1);
    const QMap<int, int> scores = vargaHouseScores(d1, vargaStrengths(chart, d1));
    for (const char *lang : {"en", "hi"}) {
        const QList<VargaHouseTile> tiles = vargaHouseTiles(d1, scores, QString::fromLatin1(lang));
        ASSERT_EQ(tiles.size(), 12);
        EXPECT_EQ(vargaHouseTileColumns(tiles, 1240), 4) << lang;
        int lastCols = 4;
        // The widths go from wide to narrow, so the number of columns may stay or fall from one
        // step to the next but must not grow.
        for (double width : {1240.0, 1000.0, 760.0, 560.0, 420.0}) {
            const int cols = vargaHouseTileColumns(tiles, width);
            EXPECT_LE(cols, lastCols) << lang << " " << width;
            lastCols = cols;
            const scene::Scene sc = vargaHouseTilesScene(tiles, width);
            const QList<QRectF> boxes = tileRects(sc);
            // The tiles are indexed together with their rectangles below, which relies on the
            // scene drawing them in house order.
            ASSERT_EQ(boxes.size(), 12);
            for (int i = 0; i < 12; ++i) {
                const VargaHouseTile &t = tiles[i];
                // The texts inside tile i, by what they say.
                QHash<QString, QRectF> in;
                // Keeps only texts that lie entirely inside this tile. A name that sticks out is
                // therefore missing from the map and fails the check that follows.
                for (const scene::Text *x : sc.texts())
                    if (const QRectF b = scene::textBox(*x, measure()); boxes[i].contains(b))
                        in.insert(x->text, b);
                const std::string where = std::string(lang) + " " + std::to_string(int(width)) + " " +
                                          t.sign.toStdString();
                ASSERT_TRUE(in.contains(t.sign) && in.contains(t.chip) && in.contains(t.score)) << where;
                EXPECT_GE(in[t.sign].left(), in[t.chip].right()) << where;
                EXPECT_LE(in[t.sign].right(), in[t.score].left()) << where;
            }
        }
        // At the narrowest width the columns must really have been reduced; without this, a fixed
        // count of four would satisfy the comparison in the loop.
        EXPECT_LT(lastCols, 4) << lang;
    }
}

// Every text of the aspect cards lies inside a card, however many columns
// the width allows and however many aspects a planet casts.
TEST(VargaSections, AspectCardsHoldTheirTexts)
{
    ThemeScope theme;
    const KundliResult chart = normalChart();
    const VargaChart d9 = computeVarga(chart, 9);
    const QList<PlanetAspectSummary> list = vargaAspectSummaries(d9, vargaStrengths(chart, d9));
    // Requires enough planets for the cards to fill more than one row at the narrower widths.
    ASSERT_GE(list.size(), 7);
    for (double width : {1240.0, 760.0, 420.0}) {
        const scene::Scene sc = vargaAspectsScene(vargaAspectCards(list, QStringLiteral("D9")), width);
        const QList<QRectF> cards = tileRects(sc);
        EXPECT_EQ(cards.size(), list.size()) << width;
        for (const scene::Text *t : sc.texts()) {
            const QRectF box = scene::textBox(*t, measure());
            // It is enough that some card contains the text; a text in the gap between cards or
            // across an edge lies in none.
            const bool inside = std::any_of(cards.begin(), cards.end(), [&](const QRectF &c) { return c.contains(box); });
            EXPECT_TRUE(inside) << width << " " << t->text.toStdString();
        }
        // The scene's height has to cover the lowest card, or its lower part would fall outside
        // the drawn area.
        for (const QRectF &c : cards)
            EXPECT_LE(c.bottom(), sc.size.height()) << width;
    }
}
