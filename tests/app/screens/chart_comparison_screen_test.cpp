// The chart comparison page: its charts from the workspace or samples, the
// mode and tab switches, swaps, the divisional charts and picked records.
#include "support/offline_translations.h"
#include "support/waits.h"
#include "screens/match/chart_comparison_screen.h"
#include "screens/screen_factory.h"
#include "services/chart_comparison.h"
#include "services/chart_workspace_service.h"
#include "services/local_kundli_calculator.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "screens/match/mode_segments.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/chip.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

namespace {

struct ComparisonFixture : ::testing::Test {
    AppServices services = test::testServices();
    test::Window win;
    ChartComparisonScreen *page = nullptr;

    void open(ComparisonMode mode) {
        page = new ChartComparisonScreen(services, mode);
        win.nav.push(page);
    }
    // A part made again leaves once its replacement is laid out (deferred): what
    // the page shows is read after that.
    QString text(const char *name) {
        test::drainEvents();
        return page->findChild<QLabel *>(name)->text();
    }
    // The page in Vedic mode, shown on `tab` in a low window and scrolled down to `y`.
    QScrollBar *shownAt(int tab, int y) {
        open(ComparisonMode::Vedic);
        win.nav.resize(1280, 420);
        win.nav.show();
        page->setTab(tab);
        test::drainEvents();
        QScrollBar *bar = page->findChild<QScrollArea *>()->verticalScrollBar();
        bar->setValue(y);
        return bar;
    }
    template <class W = QWidget> QList<W *> shown(const QString &name = QString()) {
        test::drainEvents();
        return page->findChildren<W *>(name);
    }
    // The titles of the point cards shown, in order (each card's second label).
    QStringList pointTitles() {
        QStringList out;
        for (QWidget *card : shown("comparisonPoint"))
            out << card->findChildren<QLabel *>().value(1)->text();
        return out;
    }
    // Two hand-made charts whose comparison is worked by hand in the tests:
    // A, the Libra fixture (Sun 10, Moon 2, Mars 5, Mercury 10, Jupiter 4, Venus 11, Saturn 7, Rahu 12, Ketu 6);
    // B, Gemini rising at 21°, the Sun in A's sign, the Moon four signs on (a trine), the rest three on (a kendra).
    void handCharts() {
        KundliInput a, b;
        a.name = "Native A";
        b.name = "Native B";
        const int asc = 3;
        using test::chartPlanet;
        const KundliResult chartB = test::chartOf(
            asc, 21.0,
            {chartPlanet("Sun", 10, 15.0, asc), chartPlanet("Moon", 6, 15.0, asc), chartPlanet("Mars", 8, 15.0, asc),
             chartPlanet("Mercury", 1, 15.0, asc), chartPlanet("Jupiter", 7, 15.0, asc), chartPlanet("Venus", 2, 15.0, asc),
             chartPlanet("Saturn", 10, 15.0, asc), chartPlanet("Rahu", 3, 15.0, asc), chartPlanet("Ketu", 9, 15.0, asc)});
        page->setSide(0, a, std::make_shared<const KundliResult>(test::normalChart()));
        page->setSide(1, b, std::make_shared<const KundliResult>(chartB));
    }
};

} // namespace

TEST_F(ComparisonFixture, WithoutOpenChartsBothSidesAreSamplesAndSwapTwiceRestores) {
    open(ComparisonMode::Medical);
    EXPECT_EQ(page->side(0).input, ChartWorkspaceService::sampleInput());
    EXPECT_EQ(page->side(1).input.name, "Sample Chart B");
    const KundliInput a = page->side(0).input, b = page->side(1).input;
    page->setTab(3);
    page->swapCharts();
    EXPECT_EQ(page->side(0).input, b);
    page->swapCharts();
    EXPECT_EQ(page->side(0).input, a);
    EXPECT_EQ(page->mode(), ComparisonMode::Medical);
    EXPECT_EQ(page->tab(), 3);
}

// The "⇄" between the two charts is a mark, not a control: nothing under it
// invites a click and a click there changes nothing; the app bar's swap
// button is the one that swaps.
TEST_F(ComparisonFixture, TheMarkBetweenTheChartsIsNoButtonAndTheSwapButtonSwaps) {
    open(ComparisonMode::Vedic);
    win.nav.resize(1280, 720);
    win.nav.show();
    test::drainEvents();
    auto *mark = page->findChild<QWidget *>(QStringLiteral("comparisonMark"));
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->isVisibleTo(page));
    EXPECT_NE(mark->cursor().shape(), Qt::PointingHandCursor);
    const QPoint centre = mark->mapTo(page, mark->rect().center());
    QWidget *under = page->childAt(centre);
    ASSERT_NE(under, nullptr);
    for (QWidget *w = under; w && w != page; w = w->parentWidget())
        EXPECT_EQ(qobject_cast<QAbstractButton *>(w), nullptr) << w->objectName().toStdString();
    const KundliInput a = page->side(0).input, b = page->side(1).input;
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(page, centre));
    test::drainEvents();
    EXPECT_EQ(page->side(0).input, a);
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());
    page->findChild<QPushButton *>(QStringLiteral("comparisonSwap"))->click();
    test::drainEvents();
    EXPECT_EQ(page->side(0).input, b);
    EXPECT_EQ(page->side(1).input, a);
}

TEST_F(ComparisonFixture, TheDossierShowsTheModesOwnFindings) {
    open(ComparisonMode::Vedic);
    handCharts();
    page->setTab(4);
    // 50, +5 for the Sun in the same sign, +4 for the Moon's trine, +2 for each of the seven kendras.
    EXPECT_EQ(text("dossierScore"), "73%");
    // Gemini is the ninth sign from Libra; Venus and Mercury count each other as friends.
    EXPECT_TRUE(text("dossierSummary").startsWith(
        "This comparative synthesis indicates a 73% mutual resonance rating between Native A and Native B. The combination "
        "of Libra and Gemini reveals Trikona Harmony (1-5-9 Axis), with Mutual Friends between ruling grahas (Venus and "
        "Mercury)."))
        << text("dossierSummary").toStdString();
    // No rating is computed for the other schools, so none is shown.
    page->setMode(ComparisonMode::LalKitab);
    EXPECT_EQ(text("dossierScore"), "—");
    EXPECT_TRUE(text("dossierSummary").startsWith(
        "Lal Kitab comparative diagnostics indicate dynamic destiny interactions between Native A and Native B."));
    EXPECT_EQ(page->tab(), 4);
}

TEST_F(ComparisonFixture, PointCardsFollowTheModeAndTab) {
    open(ComparisonMode::Vedic);
    handCharts();
    page->setTab(1);
    // Libra and Gemini are both air; the Sun shares its sign, the Moon stands in trine; the Arudha Lagna of A is
    // Gemini (Venus five signs on from Libra, five again from Aquarius), of B Aquarius (Mercury eleven on from
    // Gemini, eleven again from Aries).
    EXPECT_EQ(pointTitles(), (QStringList{"Shared Elemental Nature: Air Dominance", "Shared Zodiacal Archetype: Sun in Capricorn",
                                          "Harmonic Trine: Moon Resonance (1-5-9)",
                                          "Societal Manifestation: AL in Gemini & Aquarius"}));
    // A has Budhaditya (Sun and Mercury in Capricorn), Hamsa (Jupiter exalted in the tenth) and Sasa (Saturn
    // exalted in the first); B none of the core yogas.
    page->setTab(2);
    EXPECT_EQ(pointTitles(), QStringList{"Contrasting Yogic Focus: Budhaditya Yoga vs Raja Yoga Combinations"});
    // The same chart on both sides: every zone stands alike and so does the constitution, so no contrast.
    page->setSide(1, page->side(0).input, page->side(0).result);
    page->setMode(ComparisonMode::Medical);
    EXPECT_TRUE(pointTitles().isEmpty());
    page->setTab(1);
    ASSERT_FALSE(pointTitles().isEmpty());
    EXPECT_TRUE(pointTitles().last().startsWith("Identical Ayurvedic Constitution: "));
}

TEST_F(ComparisonFixture, NavamsaRedrawsBothChartsWithTheirNavamsaAscendants) {
    open(ComparisonMode::Vedic);
    handCharts();
    page->setDivision("D9");
    // Navamsas of 3°20' counted on from Aries: Libra 12.5° is 192.5°, the 57th part, Capricorn;
    // Gemini 21° is 81°, the 24th part, Aries.
    const int want[2] = {10, 1};
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(shown(QStringLiteral("comparisonChart%1").arg(i)).value(0)->property("ascSign").toInt(), want[i]);
}

TEST_F(ComparisonFixture, ASavedRecordIsComputedInItsOwnZone) {
    open(ComparisonMode::Vedic);
    const QJsonObject record{{"title", "Vault entry"},
                             {"form_data", QJsonObject{{"dob", "1991-02-14"}, {"tob", "23:40"}, {"place", "London"},
                                                       {"lat", 51.5074}, {"lon", -0.1278}, {"timezone", 0.0}}}};
    page->pickSavedRecord(1, record);
    EXPECT_EQ(page->side(1).input.name, "Vault entry");
    EXPECT_EQ(page->side(1).input.timezone, 0.0);
    EXPECT_EQ(*page->side(1).result,
              LocalKundliCalculator::calculateOfflineKundli("1991-02-14", 51.5074, -0.1278, "23:40", 0.0));
}

TEST_F(ComparisonFixture, FamousPeopleAreOfferedAndComputedInTheirOwnZone) {
    // The shipped archive has no rows yet; the library's fixture archive has.
    // Loads of earlier pages (process-wide) end first.
    ASSERT_TRUE(test::waitUntil([] { return !FamousPeopleService::loading(); }, "earlier reads of the archive"));
    FamousPeopleService::forget();
    services.assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/tests/fixtures/famous"));
    open(ComparisonMode::Vedic);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->famousChoices().isEmpty(); }, 3000));
    EXPECT_LE(page->famousChoices().size(), 25);
    const FamousPerson p = page->famousChoices().first();
    page->pickFamous(0, p);
    EXPECT_EQ(page->side(0).input.name, p.name);
    EXPECT_EQ(page->side(0).input.timezone, p.timezone);
    const KundliInput in = FamousPeopleService::inputFor(p);
    EXPECT_EQ(*page->side(0).result,
              LocalKundliCalculator::calculateOfflineKundli(in.dob, in.latitude, in.longitude, in.tob, in.timezone));
    FamousPeopleService::forget();
}

TEST_F(ComparisonFixture, TheModeHighlightSlidesToTheChosenMode) {
    open(ComparisonMode::Vedic);
    auto *modes = page->findChild<ModeSegments *>("comparisonModes");
    ASSERT_TRUE(modes);
    win.nav.resize(1280, 720);
    // The layout settles at its own pace on a loaded machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return modes->highlightRect() == modes->segmentRect(0); }, 2000));
    // A press on the third segment switches the mode; the tab stays.
    page->setTab(3);
    QTest::mouseClick(modes, Qt::LeftButton, {}, modes->segmentRect(2).center().toPoint());
    EXPECT_EQ(page->mode(), ComparisonMode::LalKitab);
    EXPECT_EQ(page->tab(), 3);
    EXPECT_EQ(modes->current(), 2);
    EXPECT_TRUE(modes->sliding());
    EXPECT_LT(modes->highlightRect().left(), modes->segmentRect(2).left());
    // On its way: past the first segment (a loaded machine may skip frames).
    EXPECT_TRUE(QTest::qWaitFor([&] { return modes->highlightRect().left() > modes->segmentRect(0).left(); }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !modes->sliding(); }, 5000));
    EXPECT_EQ(modes->highlightRect(), modes->segmentRect(2));
    // A mode set by the screen itself moves it too.
    page->setMode(ComparisonMode::Medical);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !modes->sliding(); }, 5000));
    EXPECT_EQ(modes->highlightRect(), modes->segmentRect(1));
}

TEST_F(ComparisonFixture, TheAppBarsStyleMenuSetsTheStyleOfBothCharts) {
    open(ComparisonMode::Vedic);
    auto *menuButton = page->findChild<QToolButton *>("comparisonStyleMenu");
    ASSERT_TRUE(menuButton && menuButton->menu());
    QStringList items, styles;
    for (QAction *a : menuButton->menu()->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"North Indian", "South Indian", "Bengali / East Indian"}));
    for (int i : {1, 2, 0}) {
        menuButton->menu()->actions()[i]->trigger();
        styles << page->chartStyle();
        // The tool strip's chip of the same style is the selected one.
        int selected = 0;
        for (QPushButton *b : shown<QPushButton>())
            if (b->property("selected").toBool() && b->text() == QStringList{"North Indian", "South Indian", "East Indian"}[i])
                ++selected;
        EXPECT_EQ(selected, 1) << i;
    }
    EXPECT_EQ(styles, (QStringList{"South", "Bengali", "North"}));
}

namespace {
// The open sheet or dialog whose content carries `name`.
QWidget *overlayContent(QWidget *window, const QString &name) {
    for (ModalOverlay *o : ModalOverlay::openIn(window))
        if (o->content()->objectName() == name) return o->content();
    return nullptr;
}
bool showsText(const QWidget *w, const QString &text) {
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->text().contains(text)) return true;
    return false;
}
} // namespace

TEST_F(ComparisonFixture, TheChartChoiceOffersTheOpenTabsTheVaultAndTheArchive) {
    auto *shell = new test::PickingNavigator;
    win.nav.push(shell);
    KundliInput asha = ChartWorkspaceService::sampleInput();
    asha.name = "Asha";
    asha.gender = "FEMALE";
    KundliInput ravi = asha;
    ravi.name = "Ravi";
    ravi.dob = "1980-02-02";
    ravi.gender = "";
    const auto result = [](const KundliInput &in) {
        return std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in));
    };
    services.workspace->openChart(std::make_shared<KundliInput>(asha), result(asha));
    services.workspace->openChart(std::make_shared<KundliInput>(ravi), result(ravi));
    // Loads of earlier pages (process-wide) end first.
    ASSERT_TRUE(test::waitUntil([] { return !FamousPeopleService::loading(); }, "earlier reads of the archive"));
    FamousPeopleService::forget();
    open(ComparisonMode::Vedic);

    // The shipped archive has no rows: no famous entry.
    QCoro::waitFor(page->pickChartFor(1));
    QWidget *sheet = overlayContent(win.nav.window(), "comparisonPicker");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(showsText(sheet, "Select Chart B (Target)"));
    EXPECT_FALSE(sheet->findChild<QPushButton *>("comparisonPickFamous"));
    QStringList chips;
    for (Chip *c : sheet->findChildren<Chip *>("comparisonPickTab")) chips << c->emoji() + " " + c->text();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_TRUE(chips[0].startsWith("♀")) << "gender compared without case";
    EXPECT_TRUE(chips[1].startsWith("♂")) << "no gender shows the male symbol";
    EXPECT_TRUE(chips[0].endsWith(services.workspace->tabs()[0]->title)) << chips[0].toStdString();
    // An open tab is taken as it is, without a new calculation.
    sheet->findChildren<QPushButton *>("comparisonPickTab")[1]->click();
    EXPECT_EQ(page->side(1).result, services.workspace->tabs()[1]->result);
    EXPECT_EQ(page->side(1).input.name, "Ravi");

    // The vault: a chosen record is computed; the new-chart answer changes nothing.
    shell->answer = QJsonObject{{"title", "Vault entry"},
                                {"form_data", QJsonObject{{"dob", "1991-02-14"}, {"tob", "23:40"}, {"place", "London"},
                                                          {"lat", 51.5074}, {"lon", -0.1278}, {"timezone", 0.0}}}};
    QCoro::waitFor(page->pickChartFor(0));
    ASSERT_TRUE(test::waitUntil([&] { return overlayContent(win.nav.window(), "comparisonPicker") && test::animationsDone(win.nav.window()); },
                                "the picker"));
    overlayContent(win.nav.window(), "comparisonPicker")->findChild<QPushButton *>("comparisonPickVault")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->side(0).input.name == "Vault entry"; }, 2000));
    EXPECT_EQ(shell->opened.last(), ScreenId::SavedCharts);
    shell->answer = QJsonObject{{"action", "new_form"}};
    page->pickFromVault(0);
    test::drainEvents();
    EXPECT_EQ(page->side(0).input.name, "Vault entry");

    // With the fixture archive: the entry names three of its surnames; the dialog lists its people.
    FamousPeopleService::forget();
    services.assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/tests/fixtures/famous"));
    ASSERT_TRUE(test::waitUntil([&] { return !overlayContent(win.nav.window(), "comparisonPicker"); }, "the picker to close"));
    QCoro::waitFor(page->pickChartFor(0));
    sheet = overlayContent(win.nav.window(), "comparisonPicker");
    ASSERT_TRUE(sheet);
    QPushButton *famous = sheet->findChild<QPushButton *>("comparisonPickFamous");
    ASSERT_TRUE(famous);
    const QList<FamousPerson> people = page->famousChoices();
    ASSERT_GE(people.size(), 2);
    EXPECT_TRUE(famous->text().contains(people[0].name.section(' ', -1))) << famous->text().toStdString();
    famous->click();
    QWidget *dialog = overlayContent(win.nav.window(), "famousPicker");
    ASSERT_TRUE(dialog);
    const QList<Card *> rows = dialog->findChildren<Card *>("famousRow");
    EXPECT_EQ(rows.size(), std::min<qsizetype>(people.size(), 25));
    EXPECT_TRUE(showsText(rows[1], people[1].displayDate + " · " + people[1].place));
    emit rows[1]->clicked();
    EXPECT_EQ(page->side(0).input.name, people[1].name);
    FamousPeopleService::forget();
}

TEST(ComparisonRoute, TheShellOpensTheComparisonInTheAskedMode) {
    AppServices services = test::testServices();
    std::unique_ptr<QWidget> w(createScreen({.screen = ScreenId::ChartComparison, .mode = ComparisonMode::LalKitab}, services));
    auto *c = qobject_cast<ChartComparisonScreen *>(w.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode(), ComparisonMode::LalKitab);
}

// Each mode on its matrix and its harmonies, wide and narrow, English and Hindi.
TEST_F(ComparisonFixture, Screenshots) {
    test::ThemeScope theme;
    open(ComparisonMode::Vedic);
    const auto shots = [&](const QString &lang) {
        for (const QSize size : {QSize(1280, 720), QSize(480, 860)}) {
            // Twice: the wide layout's least width holds the first request back.
            win.nav.resize(size);
            test::drainEvents();
            win.nav.resize(size);
            const QString tag = QStringLiteral("_%1_%2x%3").arg(lang).arg(size.width()).arg(size.height());
            const std::pair<ComparisonMode, const char *> modes[3] = {
                {ComparisonMode::Vedic, "vedic"}, {ComparisonMode::Medical, "medical"}, {ComparisonMode::LalKitab, "lalkitab"}};
            for (const auto &[mode, name] : modes) {
                page->setMode(mode);
                for (int t : {0, 1, 3, 4}) {
                    page->setTab(t);
                    win.nav.resize(size); // a wider build before may have grown the window
                    EXPECT_FALSE(test::renderShot(&win.nav, QStringLiteral("compare_%1_tab%2").arg(name).arg(t) + tag).isNull());
                }
            }
            QCoro::waitFor(page->pickChartFor(1));
            EXPECT_FALSE(test::renderShot(&win.nav, "compare_picker" + tag).isNull());
            for (ModalOverlay *o : ModalOverlay::openIn(win.nav.window())) o->dismiss();
        }
    };
    shots("en");
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    shots("hi");
    TranslationService::configure(TranslationService::Seams{});
}

namespace {

// Every text the page shows: labels, buttons and their tips, sorted.
QStringList comparisonTexts(const QWidget *page) {
    QStringList out;
    for (const QAbstractButton *b : page->findChildren<QAbstractButton *>()) out << b->text() << b->toolTip();
    for (const QLabel *l : page->findChildren<QLabel *>()) out << l->text();
    out.sort();
    return out;
}

} // namespace

// The engines answer once per pair of charts and school: tabs, divisions and
// styles only show it again, and a swap asks again. A tap keeps the charts'
// tiles (the same widgets) and the scroll position.
TEST_F(ComparisonFixture, TapsShowTheEnginesAnswerAgainInPlace) {
    QScrollBar *bar = shownAt(3, 200);
    ASSERT_EQ(bar->value(), 200);
    const int runs = page->comparisonRuns();
    EXPECT_EQ(runs, 1);
    QWidget *tile = page->findChild<QWidget *>(QStringLiteral("comparisonTile0"));
    QWidget *matrix = page->findChild<QWidget *>(QStringLiteral("comparisonMatrix"));
    page->setChartStyle(QStringLiteral("South")); // the matrix does not show the style: it stays as it is
    test::drainEvents();
    EXPECT_EQ(page->findChild<QWidget *>(QStringLiteral("comparisonMatrix")), matrix);
    EXPECT_EQ(bar->value(), 200);
    for (int tab : {0, 1, 2, 4}) page->setTab(tab);
    page->setDivision(QStringLiteral("D9"));
    page->setTab(3);
    test::drainEvents();
    EXPECT_EQ(page->comparisonRuns(), runs);
    EXPECT_EQ(page->findChild<QWidget *>(QStringLiteral("comparisonTile0")), tile);
    page->setMode(ComparisonMode::Medical);
    page->setMode(ComparisonMode::Vedic);
    EXPECT_EQ(page->comparisonRuns(), runs + 1); // the medical school once
    page->swapCharts();
    EXPECT_EQ(page->comparisonRuns(), runs + 2);
}

// A change of language re-applies the page where it stands; back in English
// every text is as it was.
TEST_F(ComparisonFixture, ALanguageChangeKeepsTheScrollAndLeavesNoOldText) {
    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    QScrollBar *bar = shownAt(3, 200);
    ASSERT_EQ(bar->value(), 200);
    const QStringList english = comparisonTexts(page);
    const int runs = page->comparisonRuns();
    QList<QPointer<QWidget>> widgets; // no part is made again: the texts are set again
    for (QWidget *w : page->findChildren<QWidget *>()) widgets.append(w);
    QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
    test::drainEvents();
    EXPECT_NE(comparisonTexts(page), english);
    EXPECT_EQ(bar->value(), 200);
    // The stand-in chart's name is a text of the page: said in the language, in its tile and the matrix head.
    EXPECT_TRUE(comparisonTexts(page).contains(QString::fromUtf8("नमूना कुंडली B")));
    EXPECT_FALSE(comparisonTexts(page).join(u' ').contains(QStringLiteral("Sample Chart B")));
    QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
    test::drainEvents();
    EXPECT_EQ(comparisonTexts(page), english);
    EXPECT_EQ(bar->value(), 200);
    EXPECT_EQ(page->comparisonRuns(), runs); // the words change, not the findings
    for (const QPointer<QWidget> &w : widgets) EXPECT_FALSE(w.isNull());
    TranslationService::configure(TranslationService::Seams{});
}
