// The profile tab: what it shows for guests and accounts, its grids and
// layouts, and what its entries open.
#include "screens/auth/login_screen.h"
#include "widgets/astro_bottom_nav.h"
#include "screens/auth/register_screen.h"
#include "screens/profile/edit_profile_screen.h"
#include "screens/tabs/profile_tab.h"
#include "shell_fixture.h"
#include "support/api_fixtures.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;
using namespace vt::profile_tab;

namespace {

// Text that isn't a JSON object yields an empty object and no error, so a slip in a literal shows
// up as missing fields.
QJsonObject obj(const char *json) { return QJsonDocument::fromJson(json).object(); }

// A recording shell lies at the bottom of the stack and the profile tab is opened above it. The
// harness owns the API object that the services only point to, so it is declared before them and
// before the window.
struct TabFixture : ::testing::Test {
    ApiHarness h;
    AppServices services = testServices();
    Window win;
    RecordingNavigator *shell = new RecordingNavigator;
    void SetUp() override {
        // Must come before a tab is made, because open() builds the tab from these services.
        services.api = h.api.get();
        win.nav.push(shell);
    }
    ProfileTab *open(int width = 1280) {
        // The width is set before the tab exists, so the layout under test is the one it starts
        // with.
        win.nav.resize(width, 760);
        auto *t = new ProfileTab(services);
        win.nav.push(t);
        QCoreApplication::processEvents();
        return t;
    }
    // An entry can be a button or a card, depending on the layout. The card's signal is emitted by
    // hand; any other widget is ignored. A missing entry fails the test but leaves only this
    // helper, so the test goes on.
    void click(ProfileTab *t, const QString &title) {
        QWidget *w = t->entry(title);
        ASSERT_NE(w, nullptr) << title.toStdString();
        if (auto *b = qobject_cast<QPushButton *>(w)) b->click();
        else if (auto *c = qobject_cast<Card *>(w)) emit c->clicked();
    }
    QString label(ProfileTab *t, const char *name) const {
        auto *l = t->content()->findChild<QLabel *>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<none>");
    }
};

} // namespace

TEST(ProfileTabModel, GuestDefaultsAndAccountLines) {
    // An account view with nothing set stands for the guest.
    Model m = model({});
    EXPECT_EQ(m.displayName, "Guest User");
    EXPECT_EQ(m.initial, "G");
    // No chart, no signs: never fixed signs presented as the user's own.
    EXPECT_EQ(m.moon, "—");
    EXPECT_EQ(m.sun, "—");
    EXPECT_EQ(m.ascendant, "—");
    EXPECT_FALSE(m.placeChip);
    EXPECT_EQ(m.accountLine, "Guest Astrologer (Unregistered)");
    EXPECT_EQ(m.signsLine, "— Moon • — Sun");

    AccountView a;
    a.loggedIn = true;
    a.username = "User";
    m = model(a);
    EXPECT_EQ(m.initial, "U");
    // Logged in but without an email the line falls back to this text; the email replaces it
    // below.
    EXPECT_EQ(m.accountLine, "Synchronized Astrologer");
    a.email = "m@x.in";
    a.birthData = obj(R"({"dob":"1990-05-17","moon_sign":"Cancer","sun_sign":null})");
    m = model(a);
    EXPECT_EQ(m.accountLine, "m@x.in");
    EXPECT_EQ(m.moon, "Cancer");
    EXPECT_EQ(m.sun, "—"); // null counts as absent
    EXPECT_TRUE(m.placeChip);
    // The record has a date but no place, so "India" stands in for it. The next record has a place
    // but no date, and the chip then shows the place alone.
    EXPECT_EQ(m.placeChipText, "India • 1990-05-17");
    a.birthData = obj(R"({"place":"Pune"})");
    EXPECT_EQ(model(a).placeChipText, "Pune");
}

TEST(ProfileTabModel, LanguageCardAndGrids) {
    AccountView a;
    a.languageCode = "hi";
    EXPECT_EQ(model(a).languageCard, "Language (हिन्दी)");
    a.languageCode = "xx";
    // An unknown code falls back to English.
    EXPECT_EQ(model(a).languageCard, "Language (English)");
    // The pairs sit on both sides of each limit: 850 already counts as desktop, while the vault
    // needs more than 750 for three columns and the support list more than 700 for two.
    EXPECT_FALSE(isDesktop(849));
    EXPECT_TRUE(isDesktop(850));
    EXPECT_EQ(vaultColumns(750), 2);
    EXPECT_EQ(vaultColumns(751), 3);
    EXPECT_EQ(supportColumns(700), 1);
    EXPECT_EQ(supportColumns(701), 2);
    EXPECT_EQ(vaultEntries(model(a)).size(), 6);
    EXPECT_EQ(supportEntries().size(), 5);
    EXPECT_EQ(mobileAccountEntries().size(), 5);
    EXPECT_EQ(mobileSupportEntries().size(), 5);
}

TEST_F(TabFixture, GuestDesktopOffersLoginAndRegister) {
    ProfileTab *t = open(1280);
    EXPECT_TRUE(t->isDesktopLayout());
    EXPECT_EQ(label(t, "displayName"), "Guest User");
    EXPECT_EQ(t->content()->findChild<QWidget *>("placeChip"), nullptr);
    EXPECT_NE(t->content()->findChild<QWidget *>("loginPromptBanner"), nullptr);
    EXPECT_NE(t->content()->findChild<QToolButton *>("goBack"), nullptr); // a page lies below
    // By the sum given in the next test, 1280 - 370 - 72 leaves 838, which is above 750.
    EXPECT_EQ(t->vaultGridColumns(), 3);
    click(t, "Create Free Account");
    EXPECT_NE(qobject_cast<RegisterScreen *>(win.nav.top()), nullptr);
    // Back to the tab, since the next click looks for its entry there.
    win.nav.pop();
    click(t, "Login / Sign In");
    EXPECT_NE(qobject_cast<LoginScreen *>(win.nav.top()), nullptr);
    win.nav.pop();
    // Editing as a guest opens the login sheet.
    click(t, "Edit Profile & Birth Data");
    // The sheet is an overlay and not a page on the stack, so it is looked up there. The count is
    // asserted first because first() needs a non-empty list.
    ASSERT_EQ(ModalOverlay::openIn(&win.nav).size(), 1);
    ModalOverlay::openIn(&win.nav).first()->content()->findChild<QPushButton *>("sheetRegister")->click();
    EXPECT_NE(qobject_cast<RegisterScreen *>(win.nav.top()), nullptr);
}

TEST_F(TabFixture, OnlyPageHasNoGoBackAndGridsFollowTheWidth) {
    win.nav.resize(1000, 760);
    // Takes the shell's place, so nothing lies below the tab.
    win.nav.replaceTop(new ProfileTab(services));
    auto *t = qobject_cast<ProfileTab *>(win.nav.top());
    QCoreApplication::processEvents();
    EXPECT_EQ(t->content()->findChild<QToolButton *>("goBack"), nullptr);
    EXPECT_EQ(t->vaultGridColumns(), 2); // 1000 - 370 - 72 = 558
    EXPECT_EQ(t->supportGridColumns(), 1);
}

TEST_F(TabFixture, LoggedInFollowsTheSessionAndLogsOut) {
    // The session starts before the tab is opened, so the account must show from the first build.
    h.startLoggedIn(userMap({{"id", 3}, {"username", "meera"}, {"email", "m@x.in"}}));
    ProfileTab *t = open(1280);
    EXPECT_EQ(label(t, "displayName"), "meera");
    EXPECT_EQ(label(t, "accountLine"), "m@x.in");
    EXPECT_NE(label(t, "activeAstrologer").indexOf("meera"), -1);
    EXPECT_EQ(t->content()->findChild<QWidget *>("loginPromptBanner"), nullptr);
    click(t, "Edit Profile & Birth Data");
    EXPECT_NE(qobject_cast<EditProfileScreen *>(win.nav.top()), nullptr);
    win.nav.pop();
    QCoro::waitFor(t->logout());
    // Lets the tab take up the ended session before its labels are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.api->isLoggedIn());
    EXPECT_EQ(win.nav.top(), t); // the page stays and shows the guest form
    EXPECT_EQ(label(t, "displayName"), "Guest User");
}

TEST_F(TabFixture, BirthDataAndTheClearedFlag) {
    QCoro::waitFor(h.api->saveBirthData("1990-05-17", "Asha", "", "06:45", 18.5, 73.8));
    ProfileTab *t = open(1280);
    EXPECT_EQ(label(t, "placeChipText"), "India • 1990-05-17");
    h.api->clearBirthData();
    // The tab isn't opened again: it has to drop the chip and the signs by itself once the data is
    // cleared.
    QCoreApplication::processEvents();
    EXPECT_EQ(t->content()->findChild<QWidget *>("placeChip"), nullptr);
    EXPECT_EQ(label(t, "Moon Sign (Chandra)"), "—");
}

TEST_F(TabFixture, BirthDataOnlyInThePreferenceStoreIsNotShown) {
    // Written straight to the store, past saveBirthData(), so the API object holds nothing in
    // memory.
    h.prefs.setString(QStringLiteral("birth_data"),
                      QStringLiteral(R"({"dob":"1990-05-17","place":"Pune","moon_sign":"Cancer"})"));
    ProfileTab *t = open(1280);
    EXPECT_EQ(t->content()->findChild<QWidget *>("placeChip"), nullptr);
    EXPECT_EQ(label(t, "Moon Sign (Chandra)"), "—");
    // Nor did showing the page load it into memory.
    EXPECT_EQ(h.api->heldBirthData(), std::nullopt);
}

TEST_F(TabFixture, NarrowLayoutSheetTilesAndBottomNav) {
    h.startLoggedIn(userMap({{"id", 3}, {"username", "meera"}}));
    // One pixel below the desktop limit, the widest window that still gets the narrow layout.
    ProfileTab *t = open(849);
    EXPECT_FALSE(t->isDesktopLayout());
    EXPECT_EQ(label(t, "signsLine"), "— Moon • — Sun");
    EXPECT_NE(label(t, "languageChip").indexOf("English"), -1);
    EXPECT_EQ(t->content()->findChild<QWidget *>("loginBanner"), nullptr);
    // "Account" opens the login sheet for a logged-in user too.
    click(t, "Account");
    ASSERT_EQ(ModalOverlay::openIn(&win.nav).size(), 1);
    ModalOverlay::openIn(&win.nav).first()->content()->findChild<QPushButton *>("sheetLogin")->click();
    EXPECT_NE(qobject_cast<LoginScreen *>(win.nav.top()), nullptr);
    win.nav.pop();
    click(t, "Saved Kundlis");
    // Only checks that some other page opened, not which one.
    EXPECT_NE(win.nav.top(), t);
    win.nav.pop();
    // A bottom tab closes the page and shows its home tab; "More" too.
    auto *bottom = t->content()->findChild<AstroBottomNav *>("profileBottomNav");
    ASSERT_NE(bottom, nullptr);
    // The tap closes the tab, so only the shell is left at depth 1 and t must not be used again
    // until a new tab is opened.
    bottom->tap(1);
    EXPECT_EQ(shell->homeTabs, QList<int>{1});
    EXPECT_EQ(win.nav.depth(), 1);
    t = open(420);
    t->content()->findChild<AstroBottomNav *>("profileBottomNav")->tap(4);
    // The shell keeps adding to its list, so the 1 from the first tap is still there.
    EXPECT_EQ(shell->homeTabs, (QList<int>{1, 4}));
    EXPECT_EQ(win.nav.depth(), 1);
}

TEST_F(TabFixture, Renders) {
    ThemeScope theme;
    ProfileTab *t = open(1280);
    (void)t;
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "profile_tab_desktop_guest"));
    // Login and narrowing happen with the same tab open, so the second picture also covers its
    // change from the guest's desktop form to the account's narrow one.
    h.startLoggedIn(userMap({{"id", 3}, {"username", "meera"}, {"email", "m@x.in"}}));
    win.nav.resize(420, 860);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "profile_tab_narrow_account"));
}
