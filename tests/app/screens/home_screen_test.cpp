/*
 * Checks how the home screen turns a string key into a tab change, a pushed page or a sheet,
 * whether the key comes from a direct call, the sidebar or the route stream. A result module key
 * also sets a pending module number and rebuilds the Kundli tab, and that number stays in force
 * until another module key changes it. Other tests cover how views find their home screen, the
 * stored launch flag, and the sidebar and drawer labels. The fixture opens a chart before it
 * builds the home screen, so the Kundli tab has a result to show.
 */
#include "screens/match/chart_comparison_screen.h"
#include "screens/daily/varga_charts_screen.h"
#include "build_config.h"
#include "screens/kundli/kundli_form_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "services/local_kundli_calculator.h"
#include "screens/kundli/result_modules.h"
#include "screens/home_navigation.h"
#include "screens/home_screen.h"
#include "screens/placeholder_screen.h"
#include "shell_fixture.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/desktop_app_sidebar.h"
#include "widgets/scaffold.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QLabel>

#include <QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

namespace {

struct HomeFixture : ::testing::Test {
    AppServices services = test::testServices();
    test::Window win;
    HomeScreen *home = nullptr;
    void SetUp() override {
        // One open chart, so the Kundli tab shows its result screen.
        const KundliInput in = ChartWorkspaceService::sampleInput();
        services.workspace->openChart(std::make_shared<const KundliInput>(in),
                                      std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in)));
        home = new HomeScreen(services, 0);
        win.nav.push(home);
    }
    // The module the Kundli tab's result screen shows.
    QString kundliModule() const {
        // The tab is fetched anew on each call because module keys replace its widget. The marker
        // text returned without a result screen makes a failed comparison readable.
        auto *v = qobject_cast<KundliFormScreen *>(home->tab(2));
        return v && v->resultScreen() ? resultModuleTitles().value(v->resultScreen()->currentModule())
                                : QStringLiteral("<no result screen>");
    }
    // Returns every highlighted item, so a comparison with a list of one key also proves that no
    // second item is lit.
    QStringList highlighted() const {
        QStringList keys;
        for (QWidget *w : home->sidebar()->itemWidgets())
            if (w->property("highlighted").toBool()) keys << w->objectName();
        return keys;
    }
};

} // namespace

TEST_F(HomeFixture, ResultModuleKeyRenewsTheKundliTabAndStays) {
    QWidget *before = home->tab(2);
    home->navigateTo(QStringLiteral("yogas"));
    EXPECT_EQ(home->index(), 2);
    EXPECT_EQ(home->pendingResultTab(), 16);
    // Counts the rebuilds of the Kundli tab: "yogas" makes it 1, and "chart" further down makes it
    // 2 even though it maps to 0.
    EXPECT_EQ(home->kundliFormGeneration(), 1);
    EXPECT_NE(home->tab(2), before);
    EXPECT_EQ(kundliModule(), QStringLiteral("Yogas"));
    EXPECT_EQ(home->tab(2)->property("initialResultTab").toInt(), 16);

    // "kundli" only selects the tab; the pending module stays in force.
    home->navigateTo(QStringLiteral("home"));
    QWidget *form = home->tab(2);
    home->navigateTo(QStringLiteral("kundli"));
    EXPECT_EQ(home->index(), 2);
    // The same widget is still there, so a plain tab change keeps whatever state the form holds.
    EXPECT_EQ(home->tab(2), form);
    EXPECT_EQ(home->pendingResultTab(), 16);

    // "chart" maps to 0 and resets it: forms open on their own tab again.
    home->navigateTo(QStringLiteral("chart"));
    EXPECT_EQ(home->pendingResultTab(), 0);
    EXPECT_EQ(home->kundliFormGeneration(), 2);
    EXPECT_EQ(kundliModule(), QStringLiteral("Chart"));
}

TEST_F(HomeFixture, PushedScreensGoOnTheRootNavigator) {
    home->navigateTo(QStringLiteral("divisional_charts"));
    ASSERT_EQ(win.nav.depth(), 2);
    EXPECT_NE(qobject_cast<VargaChartsScreen *>(win.nav.top()), nullptr);
    EXPECT_EQ(home->index(), 0); // no tab change
    win.nav.pop();
    home->navigateTo(QStringLiteral("import_pl9"));
    // This key opens a sheet, not a page: the depth stays at 1 while one overlay appears.
    EXPECT_EQ(win.nav.depth(), 1);
    EXPECT_EQ(ModalOverlay::openIn(&win.nav).size(), 1);
    ModalOverlay::openIn(&win.nav).first()->dismiss();
}

TEST_F(HomeFixture, SidebarHighlightFollowsTheTab) {
    EXPECT_EQ(highlighted(), QStringList{QStringLiteral("sidebar:home")});
    home->navigateTo(QStringLiteral("dashboard")); // the Kundli tab, not the dashboard
    EXPECT_EQ(highlighted(), QStringList{QStringLiteral("sidebar:kundali_form")});
    home->navigateTo(QStringLiteral("more"));
    // The More tab has no sidebar item of its own, so nothing is lit.
    EXPECT_TRUE(highlighted().isEmpty());
    // The logo selects the dashboard.
    auto *header = home->sidebar()->findChild<Card *>(QStringLiteral("sidebarHeader"));
    ASSERT_NE(header, nullptr);
    // A real mouse click tests the header's wiring as well. The More tab was selected before, so
    // index 0 can only come from the click.
    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_EQ(home->index(), 0);
}

TEST_F(HomeFixture, SidebarActsItselfForComparisonsAndProfile) {
    home->sidebar()->handleItemTap(QStringLiteral("compare_vedic"));
    ASSERT_EQ(win.nav.depth(), 2);
    auto *comparison = qobject_cast<ChartComparisonScreen *>(win.nav.top());
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->mode(), ComparisonMode::Vedic);
    // The sidebar pushes the comparison page itself and leaves the tab alone; "lal_kitab" below
    // reaches the dispatcher, which selects tab 2 with module 13.
    EXPECT_EQ(home->index(), 0);
    win.nav.pop();
    home->sidebar()->handleItemTap(QStringLiteral("lal_kitab"));
    EXPECT_EQ(home->index(), 2);
    EXPECT_EQ(home->pendingResultTab(), 13);
    // The manual button and "Check for Updates" are not dead.
    home->sidebar()->handleItemTap(QStringLiteral("check_updates"));
    ASSERT_NE(Snackbar::current(&win.nav), nullptr);
    EXPECT_EQ(Snackbar::current(&win.nav)->text(), QStringLiteral("Checking for Veltrana updates..."));
    home->sidebar()->handleItemTap(QStringLiteral("manual"));
    EXPECT_EQ(ModalOverlay::openIn(&win.nav).size(), 1);
    ModalOverlay::openIn(&win.nav).first()->dismiss();
}

TEST_F(HomeFixture, ViewsReachTheHomeScreenThatHoldsThem) {
    // A page pushed over the home screen, and a sheet opened on it, find it.
    home->navigateTo(QStringLiteral("mantras"));
    QWidget *page = win.nav.top();
    ASSERT_NE(page, home);
    // The cast turns the pointer into its Navigator base, so that both sides of the comparison
    // have the same type.
    EXPECT_EQ(Navigator::of(page), static_cast<Navigator *>(home));
    EXPECT_EQ(Navigator::of(home->sidebar()), static_cast<Navigator *>(home));
    EXPECT_EQ(Navigator::of(nullptr), nullptr);
    // The login screen's guest path replaces it: the new home screen is the one found.
    win.nav.popToFirst();
    auto *second = new HomeScreen(services, 0);
    win.nav.replaceTop(second);
    // The fixture's pointer must follow the replacement, or the checks below would look at the
    // screen that was taken out.
    home = second;
    // Showing a home tab closes the pages above.
    home->navigateTo(QStringLiteral("mantras"));
    // The lookup starts at the page on top, and the call closes that very page on the way to tab
    // 3.
    Navigator::of(win.nav.top())->showHomeTab(3);
    EXPECT_EQ(win.nav.depth(), 1);
    EXPECT_EQ(home->index(), 3);
    Navigator::of(win.nav.top())->showHomeTab(7); // not a tab: nothing
    EXPECT_EQ(home->index(), 3);
}

TEST_F(HomeFixture, RouteStreamKeysReachTheDispatcher) {
    emit nav::RouteStream::instance().route(QStringLiteral("panchang"));
    // No events are processed in between, so the key must be handled during the emit itself.
    EXPECT_EQ(home->index(), 3);
}

// Quotes, surrounding blanks and letter case do not matter, so "TRUE" inside quotes and " 1 " both
// count, as do a boolean true and the number 1. Other words, false and a missing value do not.
TEST(HomeScreenAutoLaunch, ValueForms) {
    EXPECT_TRUE(HomeScreen::launchKundliRequested(QJsonValue(QStringLiteral("\"TRUE\""))));
    EXPECT_TRUE(HomeScreen::launchKundliRequested(QJsonValue(true)));
    EXPECT_TRUE(HomeScreen::launchKundliRequested(QJsonValue(QStringLiteral(" 1 "))));
    EXPECT_TRUE(HomeScreen::launchKundliRequested(QJsonValue(1)));
    EXPECT_FALSE(HomeScreen::launchKundliRequested(QJsonValue(QStringLiteral("yes"))));
    EXPECT_FALSE(HomeScreen::launchKundliRequested(QJsonValue(false)));
    EXPECT_FALSE(HomeScreen::launchKundliRequested(QJsonValue()));
}

TEST(HomeScreenAutoLaunch, SwitchesToKundliAfterTheFirstFrameAndRemovesTheKey) {
    struct Stored {
        QJsonValue value;
        int tab;
        bool keyStays;
    };
    for (const Stored &c : {Stored{QStringLiteral("\"TRUE\""), 2, false}, Stored{true, 2, false},
                            Stored{QStringLiteral("yes"), 0, true}}) {
        // Each case gets its own store, services and window, so no case sees the tab or key of the
        // one before. The test keeps a share of the store to look into it afterwards.
        auto prefs = std::make_shared<MemoryPreferences>();
        prefs->setValue(QStringLiteral("launch_kundli_now"), c.value);
        AppServices services = test::testServices(prefs);
        test::Window win;
        auto *home = new HomeScreen(services, 0);
        win.nav.push(home);
        // The switch has not happened right after the push; it takes the event processing below.
        EXPECT_EQ(home->index(), 0);
        test::drainEvents();
        EXPECT_EQ(home->index(), c.tab);
        // The key is removed only when it led to a launch; "yes" is not accepted and stays in the
        // store.
        EXPECT_EQ(prefs->contains(QStringLiteral("launch_kundli_now")), c.keyStays);
    }
}

TEST_F(HomeFixture, TheUpdateButtonNamesTheBuildsVersion) {
    auto *update = home->sidebar()->findChild<QWidget *>(QStringLiteral("sidebarButton:update"));
    ASSERT_NE(update, nullptr);
    // Only the end of the tooltip is checked, so the text before the version may change freely.
    EXPECT_TRUE(update->toolTip().endsWith(QStringLiteral(" (v%1)").arg(QLatin1String(build::kVersion))))
        << update->toolTip().toStdString();
}

TEST(SidebarModel, WidthFollowsTheWidestLabel) {
    // Short labels keep the usual column; long ones (a translation) widen it, up to a limit.
    for (const auto &[label, width] : {std::pair{60, 250}, std::pair{170, 278}, std::pair{240, 348}, std::pair{600, 360}})
        EXPECT_EQ(SidebarModel::widthFor(label), width) << label;
}

TEST_F(HomeFixture, NoSidebarOrDrawerLabelIsCut) {
    // A label is cut when the text it displays differs from its full translated text. Hidden
    // labels are skipped, and the cut texts are returned so that a failure names them.
    auto fullyShown = [](QWidget *root) {
        QStringList cut;
        for (auto *t : root->findChildren<TText *>())
            if (t->isVisible() && t->text() != t->translatedText()) cut << t->translatedText();
        return cut;
    };
    for (int w : {800, 1920}) {
        win.nav.resize(w, 900);
        // The new size has to pass through the layout before the labels settle on the text they
        // display.
        test::drainEvents();
        EXPECT_EQ(fullyShown(home->sidebar()), QStringList()) << w;
    }
    // The drawer of the More tab.
    home->selectTab(4);
    ModalOverlay *o = home->tab(4)->findChild<Scaffold *>()->openDrawer();
    test::drainEvents();
    EXPECT_EQ(fullyShown(o->content()), QStringList());
    o->dismiss();
}

// The tooltip must come and go with the cut: at 60 pixels the text does not fit and the tooltip
// holds it whole, while at 380 it fits and the tooltip has to be empty again.
TEST(ElidedText, ShowsItselfWholeOnHover) {
    QWidget page;
    auto *label = ui::tlabel(QStringLiteral("Karma Alignment & Remedies"), {.px = 13, .maxLines = 1}, &page);
    page.resize(400, 40);
    label->setGeometry(0, 0, 60, 20);
    page.show();
    test::drainEvents();
    EXPECT_NE(label->text(), QStringLiteral("Karma Alignment & Remedies"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Karma Alignment & Remedies"));
    label->setGeometry(0, 0, 380, 20);
    test::drainEvents();
    EXPECT_EQ(label->text(), QStringLiteral("Karma Alignment & Remedies"));
    EXPECT_TRUE(label->toolTip().isEmpty());
}
