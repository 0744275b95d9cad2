/*
 * Checks the side drawer, the More hub and the bottom bar, first as plain tile lists and then by
 * activating tiles inside a window. The fixture puts a home screen at the bottom of the navigator,
 * so a depth of 1 means that no page lies above it. A clicked tile either changes the home
 * screen's tab or pushes a page, and the tests read the result back from the tab index, the depth
 * and the top page.
 */
#include "screens/auth/login_screen.h"
#include "screens/home_screen.h"
#include "screens/more_hub_screen.h"
#include "screens/placeholder_screen.h"
#include "screens/devotional/temple_darshan_screen.h"
#include "shell_fixture.h"
#include "widgets/astro_bottom_nav.h"
#include "widgets/bottom_sheet.h"
#include "widgets/morvik_drawer.h"
#include "widgets/scaffold.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// The reference points into the list passed in, so that list must live as long as the result is
// used; a temporary list lasts until the end of the calling expression. A miss records a failure
// and returns an empty static tile, so the caller still gets a valid reference.
const DrawerTile &tileNamed(const QList<DrawerTile> &tiles, const QString &label) {
    for (const DrawerTile &t : tiles)
        if (t.label == label) return t;
    static DrawerTile none;
    ADD_FAILURE() << label.toStdString();
    return none;
}

struct DrawerFixture : ::testing::Test {
    AppServices services = test::testServices();
    test::Window win;
    HomeScreen *home = nullptr;
    void SetUp() override {
        home = new HomeScreen(services, 0);
        win.nav.push(home);
    }
    // Opens the drawer of the page on top and clicks one tile.
    void clickTile(const QString &label) {
        auto *frame = win.nav.top()->findChild<Scaffold *>();
        // A page without a drawer of its own falls back to the More tab's scaffold, so tests can
        // click a tile from wherever they are.
        if (!frame || !frame->hasDrawer()) frame = home->tab(4)->findChild<Scaffold *>();
        ModalOverlay *o = frame->openDrawer();
        auto *drawer = qobject_cast<MorvikSideDrawer *>(o->content());
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_NE(drawer, nullptr);
        drawer->activate(tileNamed(drawer->tiles(), label));
    }
};

} // namespace

TEST(DrawerModel, TwentyFiveTilesAndModulesByTheirKeys) {
    const QList<DrawerTile> t = DrawerModel::tiles(false);
    ASSERT_EQ(t.size(), 25);
    EXPECT_EQ(t.last().label, QStringLiteral("Login / Register"));
    EXPECT_EQ(DrawerModel::tiles(true).last().label, QStringLiteral("Account Profile ()"));
    // Each result-module tile opens the module it names.
    const QList<std::pair<QString, int>> modules = {{"Karma Alignment & Remedies", 19}, {"Vimshottari & Moola Dashas", 8},
                                                    {"Yogas & Doshas Analysis", 16},    {"Sade Sati & Saturn Transit", 22},
                                                    {"Ashtakavarga Tables", 21},        {"Divisional Charts (D1 to D60)", 11}};
    for (const auto &[label, tab] : modules) {
        const DrawerTile &d = tileNamed(t, label);
        // The tile asks for the form and carries the module number along as the result tab to open
        // later, for example 21 for "Ashtakavarga Tables".
        EXPECT_EQ(d.request.screen, ScreenId::KundliForm) << label.toStdString();
        EXPECT_EQ(d.request.initialResultTab, tab) << label.toStdString();
    }
}

TEST_F(DrawerFixture, HomeTabTilesCloseEveryScreenAbove) {
    home->navigateTo(QStringLiteral("mantras"));
    ASSERT_EQ(win.nav.depth(), 2);
    clickTile(QStringLiteral("Daily Panchang"));
    EXPECT_EQ(win.nav.depth(), 1);
    EXPECT_EQ(home->index(), 3);
    // The drawer is a modal overlay too, so an empty list shows that it closed along with the page
    // above the home screen.
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());
    // From the More tab "Home" only switches the tab.
    home->selectTab(4);
    clickTile(QStringLiteral("Home"));
    EXPECT_EQ(home->index(), 0);
    EXPECT_EQ(win.nav.depth(), 1);
}

TEST_F(DrawerFixture, PendingResultTabWinsOverTheDrawersOwn) {
    home->navigateTo(QStringLiteral("yogas"));
    home->selectTab(4);
    clickTile(QStringLiteral("Ashtakavarga Tables"));
    ASSERT_EQ(win.nav.depth(), 2);
    // The "yogas" key left 16 pending, which beats the tile's own 21. A pending value of 0 counts
    // as none, so the same tile gives 21 after the reset below.
    EXPECT_EQ(win.nav.top()->property("initialResultTab").toInt(), 16);
    win.nav.pop();
    home->setPendingResultTab(0);
    clickTile(QStringLiteral("Ashtakavarga Tables"));
    EXPECT_EQ(win.nav.top()->property("initialResultTab").toInt(), 21);
}

TEST_F(DrawerFixture, LoggedOutAccountTileOpensLogin) {
    home->selectTab(4);
    clickTile(QStringLiteral("Login / Register"));
    ASSERT_EQ(win.nav.depth(), 2);
    EXPECT_NE(qobject_cast<LoginScreen *>(win.nav.top()), nullptr);
}

TEST(MoreHub, ShortcutsAndWhatTheyDo) {
    EXPECT_EQ(MoreHubModel::grid().size(), 14);
    EXPECT_EQ(MoreHubModel::spiritual().size(), 4);
    const auto personal = MoreHubModel::personal(false);
    ASSERT_EQ(personal.size(), 5);
    EXPECT_EQ(personal.last().title, QStringLiteral("Login / Register"));
    EXPECT_EQ(personal.last().subtitle, QStringLiteral("Sync charts across your devices"));
    EXPECT_EQ(MoreHubModel::personal(true).last().subtitle, QStringLiteral("Signed in as "));

    AppServices services = test::testServices();
    test::Window win;
    QStringList keys;
    // This test has no home screen; the callback takes the dispatcher's place and records the keys
    // the hub hands over.
    auto *hub = new MoreHubScreen(services, [&](const QString &k) { keys << k; });
    win.nav.push(new QWidget);
    win.nav.push(hub);
    hub->activate(MoreHubModel::grid()[8]);       // Dashas System
    hub->activate(MoreHubModel::spiritual()[1]);  // mantras through the dispatcher
    EXPECT_EQ(keys, (QStringList{"dashas", "mantras"}));
    hub->activate(MoreHubModel::spiritual()[0]);  // the temple page, pushed by the hub itself
    EXPECT_NE(qobject_cast<TempleDarshanScreen *>(win.nav.top()), nullptr);
    // Its menu button opens the side drawer although the home screen has none.
    auto *bar = hub->findChild<AppBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->effectiveLeading(), AppBar::Leading::Menu);
}

TEST(AstroBottomNav, MoreHasItsOwnCallbackAndSelectionFollowsTheIndex) {
    int tab = -1, more = 0;
    AstroBottomNav bar(4, [&](int i) { tab = i; }, [&] { ++more; });
    EXPECT_TRUE(bar.isSelected(4));
    EXPECT_FALSE(bar.isSelected(0));
    EXPECT_TRUE(bar.itemWidget(4)->property("selected").toBool());
    bar.tap(4);
    EXPECT_EQ(more, 1);
    // Item 4 goes to the second callback alone, so the tab callback has not run and the value is
    // still -1.
    EXPECT_EQ(tab, -1);
    bar.tap(2);
    EXPECT_EQ(tab, 2);
    // Index 7 matches none of the items 0 to 4, so nothing is marked. The empty callbacks are fine
    // because nothing is tapped.
    AstroBottomNav outside(7, {}, {});
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(outside.itemWidget(i)->property("selected").toBool());
}
