// The Ashtakavarga tab: its figures for a chart, its bands, the empty state
// for charts it cannot count, and the page as drawn.
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/shown_texts.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab.h"
#include "widgets/scene_panel.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab_model.h"
#include "widgets/charts/ashtakvarga_chart.h"
#include "widgets/card.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"

#include <QCoroTask>
#include <QDialog>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// A rebuild leaves the old page to deferred deletion; finish it before looking.
void settle()
{
    // Events already waiting are run first, since handling them may itself call deleteLater. The
    // explicit call after it is needed because processEvents does not carry out deferred deletions
    // posted at this level of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AshtakavargaView, NormalChartCountsAllBindusAndItsHouses)
{
    const AshtakavargaView v = ashtakavargaView(normalChart());
    // The indexing below relies on a valid view, so this check and the two on size stop the test
    // rather than let it read past the end.
    ASSERT_TRUE(v.valid);
    EXPECT_EQ(v.total, 337);
    // 337 points over 12 houses is 28.08, shown to one decimal.
    EXPECT_EQ(v.average(), QStringLiteral("28.1"));
    ASSERT_EQ(v.bavs.size(), 7);
    ASSERT_EQ(v.houses.size(), 12);
    // Houses are stored in order from index 0 while signs count from 1. With sign 7 rising, house
    // 6 is sign 12 and house 7 wraps round to sign 1.
    EXPECT_EQ(v.houses[0].sign, 7); // Libra rising
    EXPECT_EQ(v.houses[5].sign, 12);
    EXPECT_EQ(v.houses[6].sign, 1);
    // Starting at -1 lets a house with no points still become the first best.
    int best = -1, bestHouse = 0;
    for (const AvHouse &h : v.houses) {
        EXPECT_EQ(h.points, v.sav[h.sign - 1]);
        // The strict comparison keeps the first of equal houses, which is the lower one because
        // the houses come in order. This is the same tie rule the view is held to.
        if (h.points > best) best = h.points, bestHouse = h.house;
    }
    EXPECT_EQ(v.strongest.house, bestHouse);
    // House 11 from sign 7 is sign 5, so this reads sav[4]; house 12 is sign 6 and reads sav[5].
    EXPECT_EQ(v.h11, v.sav[houseSign(7, 11) - 1]);
    EXPECT_EQ(v.h12, v.sav[houseSign(7, 12) - 1]);
    // The combined figure of a sign has to be the plain sum of the seven planets' bindus in it,
    // sign by sign and not just in the grand total.
    for (int s = 0; s < 12; ++s) {
        int sum = 0;
        for (const PlanetBav &b : v.bavs) sum += b.bindus[s];
        EXPECT_EQ(sum, v.sav[s]);
    }
}

TEST(AshtakavargaView, StrongestHouseTieGoesToTheLowerHouse)
{
    // Searched over every ascendant: whenever two houses share the top, the lower wins.
    for (int a = 1; a <= 12; ++a) {
        // A fresh chart on each turn, changed only in its ascendant: the houses shift over the
        // same signs, so tied signs get different house numbers.
        KundliResult c = normalChart();
        c.ascendantSignNo = a;
        const AshtakavargaView v = ashtakavargaView(c);
        for (const AvHouse &h : v.houses) {
            if (h.points == v.strongest.points) {
                // A tied house with a smaller number than the reported one fails here; the
                // reported house itself passes as equal.
                EXPECT_GE(h.house, v.strongest.house) << a;
            }
            EXPECT_LE(h.points, v.strongest.points);
        }
    }
}

TEST(AshtakavargaView, BandsAndReadings)
{
    struct Case { int p; QRgb accent; const char *start; };
    // The values sit on both sides of each edge: 32 and 31, 28 and 27, 25 and 24. Moving a band by
    // one point breaks a row.
    const Case cases[] = {{32, 0xFF047857, "Exceptional"}, {31, 0xFF1D4ED8, "This house"}, {28, 0xFF1D4ED8, "This house"},
                          {27, AppTheme::avAverage, "Adequate"}, {25, AppTheme::avAverage, "Adequate"},   {24, 0xFFB91C1C, "Points are"}};
    for (const Case &c : cases) {
        EXPECT_EQ(savGrade(c.p).accent, c.accent) << c.p;
        EXPECT_EQ(AshtakvargaChartScene::bandOf(c.p).number, c.accent) << c.p; // the chart grades alike
        EXPECT_TRUE(savReading(c.p).startsWith(QLatin1String(c.start))) << c.p;
    }
    EXPECT_EQ(bavMatrixGrade(6).accent, 0xFF047857u);
    // A fill of 0 is fully transparent, so the middle grades, tried here at 3 and 5, get no pill
    // in the matrix.
    EXPECT_EQ(bavMatrixGrade(5).fill, 0u);
    EXPECT_EQ(bavMatrixGrade(3).fill, 0u);
    EXPECT_EQ(bavMatrixGrade(2).accent, AppTheme::danger);
    // The bars have their own edges: 4 is already green, 3 is average and 2 is danger, whereas the
    // matrix gives no fill to 3.
    EXPECT_EQ(bavBarColor(4), 0xFF059669u);
    EXPECT_EQ(bavBarColor(3), AppTheme::avAverage);
    EXPECT_EQ(bavBarColor(2), AppTheme::danger);
}

TEST(AshtakavargaView, ChartsItCannotCountAreEmptyWithAReason)
{
    for (const KundliResult &c : {emptyChart(), outOfRangeChart()}) {
        const AshtakavargaView v = ashtakavargaView(c);
        EXPECT_FALSE(v.valid);
        EXPECT_FALSE(v.emptyReason.isEmpty());
    }
    KundliResult noAsc = normalChart();
    // One past the last sign. The rest of the chart is the normal one, so the ascendant alone must
    // make the view invalid.
    noAsc.ascendantSignNo = 13;
    EXPECT_FALSE(ashtakavargaView(noAsc).valid);
}

TEST(AshtakavargaTab, EmptyStateForUnusableCharts)
{
    ThemeScope theme;
    for (const KundliResult &c : {emptyChart(), outOfRangeChart()}) {
        AshtakavargaTab w(c);
        w.resize(1280, 720);
        w.show();
        EXPECT_NE(w.findChild<QWidget *>(QStringLiteral("avEmpty")), nullptr);
        // The charts must be absent altogether, not just hidden behind the empty message, because
        // findChild also finds hidden widgets.
        EXPECT_EQ(w.findChild<AshtakvargaChart *>(), nullptr);
        EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("ashtakavarga_empty")));
    }
}

TEST(AshtakavargaTab, SelectionsFollowTapsAndSurviveANewChart)
{
    ThemeScope theme;
    AshtakavargaTab w(normalChart());
    w.resize(1280, 720);
    w.show();
    // The starting choices are fixed here because the later checks only mean something if each tap
    // moves away from them.
    EXPECT_EQ(w.chartStyle(), QStringLiteral("north"));
    EXPECT_EQ(w.selectedHouse(), 1);
    EXPECT_EQ(w.selectedPlanet(), QStringLiteral("Jupiter"));
    auto *sav = w.findChild<AshtakvargaChart *>(QStringLiteral("avSavChart"));
    ASSERT_NE(sav, nullptr);
    EXPECT_EQ(sav->config().highlightedHouse, 1);
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("ashtakavarga_1280")));
    // The click has to return with the dialog still open, since the next lines look it up and
    // close it. A dialog run with its own blocking loop would hang the test here.
    w.findChild<QPushButton *>(QStringLiteral("avOpenSarvachancha"))->click();
    auto *dlg = w.window()->findChild<QDialog *>(QStringLiteral("sarvachanchaDialog"));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isModal());
    EXPECT_NE(dlg->findChild<SarvachanchaChakraTab *>(), nullptr);
    EXPECT_LE(dlg->width(), 1100);
    dlg->findChild<QPushButton *>(QStringLiteral("scDialogClose"))->click();
    settle();

    // Calling the signal stands in for a mouse press on the tile, so this covers what the tab does
    // with it and not the card's own hit testing.
    w.findChild<Card *>(QStringLiteral("avTile5"))->clicked();
    settle();
    EXPECT_EQ(w.selectedHouse(), 5);
    // The chart is looked up by name again instead of through the earlier pointer, so the check
    // holds whether the tab kept the widget or replaced it.
    EXPECT_EQ(w.findChild<AshtakvargaChart *>(QStringLiteral("avSavChart"))->config().highlightedHouse, 5);
    // A press on the chart itself selects the house the same way.
    w.findChild<AshtakvargaChart *>(QStringLiteral("avSavChart"))->config().onTap(9, 3, 30);
    settle();
    // The tap passed house, sign and points. House 9 from sign 7 is sign 3 (7 + 9 - 2 = 14, less
    // 12, plus 1), so the values agree with the chart.
    EXPECT_EQ(w.selectedHouse(), 9);

    w.findChild<QPushButton *>(QStringLiteral("avStyle_south"))->click();
    settle();
    w.findChild<QPushButton *>(QStringLiteral("avChip_Saturn"))->click();
    settle();
    auto *bav = w.findChild<AshtakvargaChart *>(QStringLiteral("avBavChart"));
    ASSERT_NE(bav, nullptr);
    EXPECT_EQ(bav->config().style, QStringLiteral("south"));
    EXPECT_EQ(bav->config().label, QStringLiteral("BAV: Saturn"));
    const AshtakavargaView v = ashtakavargaView(normalChart());
    // The bindus are indexed from 0 and the chart's points are keyed by sign from 1, so both sides
    // go through pointsMap before they are compared.
    EXPECT_EQ(bav->config().points, AshtakvargaChartScene::pointsMap(v.bavOf(QStringLiteral("Saturn"))->bindus));

    KundliResult other = normalChart();
    // Only the rising sign differs. The selection is kept as a house number, so house 9 stays
    // chosen although it now falls on sign 10 instead of sign 3.
    other.ascendantSignNo = 2;
    w.setChart(other);
    settle();
    EXPECT_EQ(w.selectedHouse(), 9);
    EXPECT_EQ(w.chartStyle(), QStringLiteral("south"));
    EXPECT_EQ(w.findChild<AshtakvargaChart *>(QStringLiteral("avSavChart"))->config().ascSign, 2);
    w.resize(1920, 1080);
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("ashtakavarga_1920_other")));
}

TEST(AshtakavargaTab, NarrowWindowStacksTheSummaryCards)
{
    ThemeScope theme;
    AshtakavargaTab w(normalChart());
    // One pixel below the width at which the cards fit side by side; the second half of the test
    // uses 900, the first width that does.
    w.resize(899, 800);
    w.show();
    // Positions are only meaningful once the layout has run.
    QCoreApplication::processEvents();
    auto *k1 = w.findChild<QWidget *>(QStringLiteral("avKpi1"));
    auto *k3 = w.findChild<QWidget *>(QStringLiteral("avKpi3"));
    ASSERT_TRUE(k1 && k3);
    // Both positions are mapped to the tab, because y() alone is relative to each card's own
    // parent.
    EXPECT_GT(k3->mapTo(&w, QPoint()).y(), k1->mapTo(&w, QPoint()).y());
    w.resize(900, 800);
    settle();
    // The cards are fetched again because crossing the width may have replaced them, which would
    // leave the old pointers dangling.
    k1 = w.findChild<QWidget *>(QStringLiteral("avKpi1"));
    k3 = w.findChild<QWidget *>(QStringLiteral("avKpi3"));
    EXPECT_EQ(k3->mapTo(&w, QPoint()).y(), k1->mapTo(&w, QPoint()).y());
}

} // namespace

// The painted master matrix: every planet's total and the SAV total, and a
// filled pill behind each bindu of the top grade, none behind the others.
TEST(AshtakavargaTab, MatrixPaintsEveryRowAndGradesItsBindus)
{
    ThemeScope theme;
    AshtakavargaTab w(normalChart());
    w.resize(1280, 720);
    w.show();
    auto *matrix = w.findChild<ScenePanel *>(QStringLiteral("avMatrixTable"));
    ASSERT_NE(matrix, nullptr);
    // The table is painted and has no label widgets to search, so its texts and pills are read
    // from the scene items.
    const scene::Scene &sc = matrix->sceneNow();
    QStringList texts;
    for (const scene::Text *t : sc.texts())
        texts << t->text;
    const AshtakavargaView v = ashtakavargaView(normalChart());
    ASSERT_EQ(v.bavs.size(), 7);
    for (const PlanetBav &p : v.bavs)
        EXPECT_TRUE(texts.contains(QString::number(AshtakavargaView::sum(p.bindus)))) << p.planet.toStdString();
    EXPECT_TRUE(texts.contains(QString::number(v.total)));
    // The expected number of pills comes from the view, 7 planets by 12 signs, and the drawn
    // number from the scene, so neither count leans on the other.
    int high = 0, filled = 0;
    for (const PlanetBav &p : v.bavs)
        for (int b : p.bindus)
            high += b >= 6;
    for (const scene::Item &item : sc.items)
        if (const auto *r = std::get_if<scene::Rect>(&item); r && r->fill == bavMatrixGrade(6).fill)
            ++filled;
    // Without a top-grade bindu in the fixture the comparison below would pass as 0 against 0.
    EXPECT_GT(high, 0);
    EXPECT_EQ(filled, high);
}

// A house or planet tap sets the parts again instead of making them anew:
// only the inspector, whose content is the house's own, is made again; the
// chart, the tiles, the explorer and the matrix stay the same widgets, show
// the new choice, and the page stays where it was.
TEST(AshtakavargaTab, TapsKeepThePartsAndTheScroll)
{
    AshtakavargaTab w(normalChart());
    w.resize(1280, 720);
    w.show();
    QCoreApplication::processEvents();
    auto *page = w.findChild<QScrollArea *>();
    ASSERT_NE(page, nullptr);
    QScrollBar *bar = page->verticalScrollBar();
    // setValue clamps to the maximum, so a shorter page could not be scrolled to 400 and the later
    // checks on the scroll would fail for the wrong reason.
    ASSERT_GT(bar->maximum(), 400);
    bar->setValue(400);
    // A QPointer turns null when its widget is destroyed, so it shows whether a part lived through
    // the tap without touching freed memory.
    const auto kept = [&w](const char *name) { return QPointer<QWidget>(w.findChild<QWidget *>(QLatin1String(name))); };
    const QPointer<QWidget> explorer = kept("avExplorer"), matrix = kept("avMatrix"), tile7 = kept("avTile7"),
                            sav = kept("avSavChart"), bav = kept("avBavChart");
    ASSERT_TRUE(explorer && matrix && tile7 && sav && bav);
    emit w.findChild<Card *>(QStringLiteral("avTile7"))->clicked();
    // A widget handed to deleteLater still looks alive to a QPointer, so pending events are run
    // before the pointers are read.
    drainEvents();
    EXPECT_EQ(w.selectedHouse(), 7);
    for (const QPointer<QWidget> &p : {explorer, matrix, tile7, sav, bav}) EXPECT_TRUE(p);
    // Being alive is not enough: the name must also still lead to the same widget and not to a
    // newer one beside it.
    EXPECT_EQ(kept("avTile7"), tile7);
    EXPECT_EQ(static_cast<AshtakvargaChart *>(sav.data())->config().highlightedHouse, 7);
    QStringList inspector;
    // The inspector is fetched only after the tap, as this is the one part that is made anew.
    for (const QLabel *l : w.findChild<QWidget *>(QStringLiteral("avInspector"))->findChildren<QLabel *>()) inspector << l->text();
    EXPECT_TRUE(inspector.contains(QStringLiteral("House 7"))) << inspector.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bar->value(), 400);

    const AshtakavargaView v = ashtakavargaView(normalChart());
    const PlanetBav *saturn = v.bavOf(QStringLiteral("Saturn"));
    ASSERT_NE(saturn, nullptr);
    w.selectPlanet(QStringLiteral("Saturn"));
    drainEvents();
    EXPECT_EQ(kept("avExplorer"), explorer);
    EXPECT_EQ(kept("avMatrix"), matrix);
    EXPECT_EQ(kept("avBavChart"), bav);
    // The config is read through the pointer taken before either tap, so the new label and points
    // must have reached the old widget.
    const auto &c = static_cast<AshtakvargaChart *>(bav.data())->config();
    EXPECT_EQ(c.label, QStringLiteral("BAV: Saturn"));
    EXPECT_EQ(c.points, AshtakvargaChartScene::pointsMap(saturn->bindus));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("avBavPill"))->text(),
              QStringLiteral("Saturn: %1 Points").arg(AshtakavargaView::sum(saturn->bindus)));
    EXPECT_EQ(bar->value(), 400);
}


// A change of language re-texts the parts in place: the page keeps its
// scroll and its tiles and explorer, and coming back to English leaves
// every text as it was (none stays in Hindi).
TEST(AshtakavargaTab, LanguageChangeKeepsThePageAndLeavesNoOldText)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        // The inner block destroys the tab, which was given a pointer to the service, before the
        // service is configured back at the end.
        AshtakavargaTab w(normalChart(), nullptr, &tr);
        w.resize(1280, 720);
        w.show();
        drainEvents();
        QScrollBar *bar = w.findChild<QScrollArea *>()->verticalScrollBar();
        bar->setValue(400);
        // The texts are recorded before any change, as the exact list the page must return to.
        const QStringList english = shownTexts(&w);
        const QPointer<QWidget> tile = w.findChild<QWidget *>(QStringLiteral("avTile1"));
        const QPointer<QWidget> explorer = w.findChild<QWidget *>(QStringLiteral("avExplorer"));
        // These two buttons are read again through plain pointers after the change, so they must
        // survive it as well.
        auto *north = w.findChild<QPushButton *>(QStringLiteral("avStyle_north"));
        auto *saturn = w.findChild<QPushButton *>(QStringLiteral("avChip_Saturn"));
        ASSERT_TRUE(tile && explorer && north && saturn);
        const QString northEn = north->text(), saturnEn = saturn->text();

        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        // The wait polls, so texts that arrive after setLanguage has finished still count. It asks
        // for a style button and a planet chip because each has its own text to change.
        ASSERT_TRUE(waitUntil([&] { return north->text() != northEn && saturn->text() != saturnEn; }, "the Hindi texts"));
        EXPECT_NE(shownTexts(&w), english);
        // Had the tile been remade, data() would be null while the lookup found the new one, and
        // the two would differ.
        EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("avTile1")), tile.data());
        EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("avExplorer")), explorer.data());
        EXPECT_EQ(bar->value(), 400);

        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        // The whole list is compared, order included, so a single text left in Hindi keeps the
        // wait from succeeding.
        ASSERT_TRUE(waitUntil([&] { return shownTexts(&w) == english; }, "every text back in English"));
        EXPECT_EQ(bar->value(), 400);
    }
    // The service is one instance for the whole process, so the offline setup would otherwise
    // carry over to the tests that run next.
    TranslationService::configure(TranslationService::Seams{});
}
