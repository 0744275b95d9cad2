// Login and register: the local checks and messages, and both screens against
// the fake server (success, each failure shape, a failed connection).
#include "screens/auth/auth_common.h"
#include "screens/auth/login_screen.h"
#include "screens/auth/register_screen.h"
#include "screens/home_screen.h"
#include "shell_fixture.h"
#include "support/api_fixtures.h"
#include "support/view_shot.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Text that does not parse, or whose root is not an object, gives an empty object, so a slip in a
// literal would look like a reply without fields.
QJsonObject obj(const char *json) { return QJsonDocument::fromJson(json).object(); }

// A window whose root navigator holds a page below the screen under test.
struct AuthFixture : ::testing::Test {
    ApiHarness h;
    AppServices services = testServices();
    // Members are destroyed in reverse order, so the window goes first, while the services and the
    // harness behind them still exist.
    Window win;
    QWidget *below = new QWidget;
    void SetUp() override {
        // The harness keeps ownership of the api; the services only get its bare pointer. This
        // must happen before open() builds a screen from them.
        services.api = h.api.get();
        // With this page at the bottom, a screen opened on top makes the depth 2. The tests use
        // that to tell a replaced screen (still 2) from one that was left (back to this page).
        win.nav.push(below);
    }
    // Requests to one endpoint of index.php.
    QList<RecordedRequest> sent(const QString &endpoint) const {
        QList<RecordedRequest> out;
        // The calls share one path, so only the endpoint value in the query tells a login from a
        // registration.
        for (const auto &r : h.sent(QStringLiteral("/api/index.php")))
            if (r.query.queryItemValue(QStringLiteral("endpoint")) == endpoint) out << r;
        return out;
    }
    // The returned pointer is only for looking at the screen. Once the screen has left the
    // navigator it may be deleted, so a test that goes on after that needs a QPointer.
    template <class Screen>
    Screen *open() {
        auto *s = new Screen(services);
        win.nav.push(s);
        return s;
    }
};

} // namespace

// --- Rules --------------------------------------------------------------------

TEST(AuthRules, LoginNeedsBothFields) {
    // An identifier of blanks counts as empty, unlike a password of blanks below.
    EXPECT_EQ(auth::validateLogin("   ", "secret"), "Please enter your email/mobile and password");
    EXPECT_EQ(auth::validateLogin("a@b.c", ""), "Please enter your email/mobile and password");
    EXPECT_EQ(auth::validateLogin(" a@b.c ", "  "), std::nullopt); // blanks are a password
}

// A filled errors map wins over the message. Its values, single strings or lists, are joined with
// commas in key order: a "One" and b ["Two","Three"] give "One, Two, Three". An empty map, or
// errors that are no map, leave the message, and without a message the caller's fallback is shown.
TEST(AuthRules, FailureMessages) {
    struct Case {
        const char *reply;
        const char *shown;
    };
    const Case cases[] = {
        {R"({"success":false,"message":"Wrong password"})", "Wrong password"},
        {R"({"success":false})", "Login failed. Check your credentials."},
        {R"({"success":"true"})", "Login failed. Check your credentials."},
        {R"({"success":false,"message":"Invalid","errors":{"email":["Taken","Too long"]}})", "Taken, Too long"},
        {R"({"success":false,"message":"Invalid","errors":{"a":"One","b":["Two","Three"]}})", "One, Two, Three"},
        {R"({"success":false,"message":"Invalid","errors":{}})", "Invalid"},
        {R"({"success":false,"message":"Invalid","errors":["not a map"]})", "Invalid"},
        {R"({"success":false,"message":"Parse error","raw_body":"<html>"})", "Parse error"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(auth::failureMessage(obj(c.reply), "Login failed. Check your credentials."), c.shown) << c.reply;
    // Only the JSON boolean true is a success; the number 1 is not, nor is the string "true" in
    // the table above.
    EXPECT_FALSE(auth::succeeded(obj(R"({"success":1})")));
    EXPECT_TRUE(auth::succeeded(obj(R"({"success":true})")));
}

// Emptiness is checked before length: an empty name gets "fill in all fields", not the
// three-character message. Names are measured trimmed, so "  Ra  " counts 2 and fails while "  Ram
// " counts 3 and passes. An identifier with an @ is judged as an email, the others by their
// digits: "012 345 678" has 9 and fails, "(012) 345-6789" has 10 and passes, and 12 pass too.
TEST(AuthRules, RegistrationChecksInOrder) {
    struct Case {
        const char *name, *id, *password;
        const char *error; // null: passes
    };
    const Case cases[] = {
        {"", "a@b.co", "secret", "Please fill in all fields"},
        {"Ravi", "   ", "secret", "Please fill in all fields"},
        {"Ravi", "a@b.co", "", "Please fill in all fields"},
        {"  Ra  ", "a@b.co", "secret", "Full name must be at least 3 characters"},
        {"  Ram  ", "a@b.co", "secret", nullptr},
        {"Ravi", "012 345 678", "secret", "Please enter a valid 10-digit mobile number or email"},
        {"Ravi", "(012) 345-6789", "secret", nullptr},
        {"Ravi", "912345678901", "secret", nullptr},
        {"Ravi", "ravi@example", "secret", "Please enter a valid email address"},
        {"Ravi", "ravi@example.in", "secret", nullptr},
        {"Ravi", "ra vi@example.in", "secret", "Please enter a valid email address"},
        {"Ravi", "ravi@ex\u00a0ample.in", "secret", "Please enter a valid email address"},
        {"Ravi", "ravi@@example.in", "secret", "Please enter a valid email address"},
        {"Ravi", "@example.in", "secret", "Please enter a valid email address"},
        {"Ravi", "ravi@example.", "secret", "Please enter a valid email address"},
        {"Ravi", "ravi@example.in", "12345", "Password must be at least 6 characters long"},
        {"Ravi", "ravi@example.in", "      ", nullptr},
    };
    for (const Case &c : cases) {
        // One identifier holds a no-break space. Decoding as UTF-8 hands it over as that one
        // character, which must be refused like a plain space.
        const auto e = auth::validateRegistration(QString::fromUtf8(c.name), QString::fromUtf8(c.id),
                                                  QString::fromUtf8(c.password));
        // A pass must be nullopt; an empty string would still count as an error.
        if (c.error) EXPECT_EQ(e, QString::fromUtf8(c.error)) << c.name << " / " << c.id;
        else EXPECT_EQ(e, std::nullopt) << c.name << " / " << c.id;
    }
}

// The limit belongs to the wide side: 860 is already desktop.
TEST(AuthRules, LayoutSwitchesAt860) {
    EXPECT_FALSE(auth::isDesktopLayout(859));
    EXPECT_TRUE(auth::isDesktopLayout(860));
}

// --- Login screen ------------------------------------------------------------------

TEST_F(AuthFixture, LoginSuccessPutsANewHomeWhereTheLoginWas) {
    h.server.on("POST", route::kLogin,
                reply::session("acc", "ref", userMap({{"id", 5}, {"username", "meera"}, {"email", "m@x.in"}})));
    auto *login = open<LoginScreen>();
    // Both fields carry outer blanks to show the difference: the identifier is sent trimmed, the
    // password exactly as typed.
    login->identifierField()->setText("  m@x.in ");
    login->passwordField()->setText(" pass word ");
    // Runs the event loop until the coroutine has ended, so the checks below see the final state.
    QCoro::waitFor(login->login());
    ASSERT_EQ(sent("auth/login").size(), 1);
    const QJsonObject body = bodyOf(sent("auth/login").first());
    EXPECT_EQ(body.value("identifier").toString(), "m@x.in");
    EXPECT_EQ(body.value("password").toString(), " pass word ");
    EXPECT_TRUE(h.api->isLoggedIn());
    // Still 2: the home took the login's place. A home pushed on top would give 3 and let the user
    // go back to the login.
    ASSERT_EQ(win.nav.depth(), 2);
    EXPECT_EQ(win.nav.widget(0), below);
    auto *home = qobject_cast<HomeScreen *>(win.nav.top());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->index(), 0);
}

TEST_F(AuthFixture, LoginFailuresShowTheirMessage) {
    struct Case {
        const char *name;
        FakeReply reply;
        QString shown;
    };
    // The last three replies never carry a usable answer: a body that is no JSON, JSON that is a
    // list instead of an object, and a success without a session, which must not count as logged
    // in.
    const Case cases[] = {
        {"server message", reply::fail("Invalid credentials", 401), "Invalid credentials"},
        {"errors map", reply::fail("Invalid", 422, QJsonObject{{"identifier", QJsonArray{"Unknown user", "Try again"}}}),
         "Unknown user, Try again"},
        {"no message", FakeReply::json(QJsonObject{{"success", false}}), "Login failed. Check your credentials."},
        {"not json", FakeReply::raw("<html>down</html>", 502, "text/html"), "Parse error"},
        {"json list", FakeReply::json(QJsonArray{1, 2}), "Invalid response"},
        {"no session", FakeReply::json(QJsonObject{{"success", true}}),
         "The server's login reply did not include a session"},
    };
    // One screen runs through the whole table, so each case also shows that the failure before it
    // left the screen usable.
    auto *login = open<LoginScreen>();
    for (const Case &c : cases) {
        h.server.on("POST", route::kLogin, c.reply);
        login->identifierField()->setText("9876543210");
        login->passwordField()->setText("secret");
        QCoro::waitFor(login->login());
        EXPECT_EQ(login->error(), c.shown) << c.name;
        EXPECT_FALSE(login->isBusy()) << c.name;
        EXPECT_TRUE(login->signInButton()->isEnabled()) << c.name;
        EXPECT_EQ(win.nav.top(), login) << c.name;
        // Asks whether the label would show if the screen did, so the check does not depend on the
        // window being on screen.
        EXPECT_TRUE(login->findChild<QLabel *>("errorText")->isVisibleTo(login)) << c.name;
    }
}

TEST_F(AuthFixture, LoginNetworkFailureAndValidation) {
    // The route is set before the first attempt, yet that attempt must stop at the local check and
    // send nothing.
    h.server.on("POST", route::kLogin, reply::dropped());
    auto *login = open<LoginScreen>();
    login->identifierField()->setText("   ");
    login->passwordField()->setText("secret");
    QCoro::waitFor(login->login());
    EXPECT_EQ(login->error(), "Please enter your email/mobile and password");
    EXPECT_TRUE(sent("auth/login").isEmpty());

    // The password typed above is still in its field, so filling in the identifier is enough to
    // get past the check.
    login->identifierField()->setText("m@x.in");
    QCoro::waitFor(login->login());
    // A sentence for the user, not the transport's own text.
    EXPECT_EQ(login->error(), ApiService::unreachableMessage());
    EXPECT_FALSE(h.api->isLoggedIn());
}

TEST_F(AuthFixture, BusyWhileSigningInAndClosedMeanwhile) {
    // The delay keeps the request open long enough to look at the busy state and to leave the
    // screen.
    h.server.on("POST", route::kLogin, reply::delayed(reply::fail("Nope"), 300));
    auto *login = open<LoginScreen>();
    login->identifierField()->setText("m@x.in");
    login->passwordField()->setText("secret");
    // The coroutine runs at once up to its first wait, so the screen is already busy when this
    // returns. The task is kept to be finished after the screen is gone.
    auto task = login->login();
    EXPECT_TRUE(login->isBusy());
    EXPECT_FALSE(login->signInButton()->isEnabled());
    login->signInButton()->click(); // disabled: nothing
    EXPECT_TRUE(login->guestButton()->isEnabled());
    // Turns null when the screen is destroyed; the plain pointer must not be used after that.
    const QPointer<LoginScreen> screen = login;
    login->guestButton()->click(); // leaves while the request runs
    EXPECT_EQ(win.nav.top(), below);
    // Deletions put off with deleteLater wait for the event loop. Delivering them here makes sure
    // the screen is really gone before the answer arrives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(screen.isNull());
    QCoro::waitFor(std::move(task)); // the answer finds no screen and is ignored
    EXPECT_EQ(sent("auth/login").size(), 1);
    for (const auto *label : win.nav.findChildren<QLabel *>()) EXPECT_FALSE(label->text().contains("Nope"));
}

TEST_F(AuthFixture, GuestWithoutAScreenBelowGetsAHome) {
    // The login takes the place of the only page, so there is nothing to return to and leaving has
    // to put a home there.
    win.nav.replaceTop(new LoginScreen(services));
    ASSERT_EQ(win.nav.depth(), 1);
    qobject_cast<LoginScreen *>(win.nav.top())->backButton()->click();
    EXPECT_NE(qobject_cast<HomeScreen *>(win.nav.top()), nullptr);
}

TEST_F(AuthFixture, PasswordEyeAndLayouts) {
    auto *login = open<LoginScreen>();
    EXPECT_EQ(login->passwordField()->echoMode(), QLineEdit::Password);
    login->passwordEye()->trigger();
    EXPECT_EQ(login->passwordField()->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(login->passwordHidden());
    win.nav.resize(859, 720);
    // Lets the pending resize and layout events take effect before the layout is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(login->isDesktopLayout());
    win.nav.resize(860, 720);
    QCoreApplication::processEvents();
    EXPECT_TRUE(login->isDesktopLayout());
    login->registerButton()->click();
    EXPECT_NE(qobject_cast<RegisterScreen *>(win.nav.top()), nullptr);
}

// Beside the picture the form pane is as wide as the card needs, also in a
// window low enough to scroll the form; the narrow layout keeps no such width.
TEST_F(AuthFixture, TheFormFitsBesideThePictureAndTheNarrowLayoutNarrows) {
    ThemeScope theme; // the app's fonts, which the card's width follows
    auto *login = open<LoginScreen>();
    // 860 is the narrowest desktop width. 800 comes last on purpose: a least width left over from
    // the wide layout would keep the window from shrinking, and the width check below would fail.
    for (int width : {860, 1024, 800}) {
        win.nav.resize(width, 600);
        ASSERT_TRUE(QTest::qWaitFor([&] { return login->isDesktopLayout() == auth::isDesktopLayout(width); }, 1000));
        QCoreApplication::processEvents();
        EXPECT_EQ(win.nav.width(), width);
        if (!login->isDesktopLayout()) continue;
        QWidget *card = login->findChild<QWidget *>(QStringLiteral("formCard"));
        QScrollArea *page = nullptr;
        // Climbs from the card to the nearest scroll area around it and stops at the top of the
        // tree if there is none.
        for (QWidget *p = card; p && !page; p = p->parentWidget()) page = qobject_cast<QScrollArea *>(p);
        ASSERT_NE(page, nullptr);
        // Content wider than the viewport would be cut off or need sideways scrolling.
        EXPECT_LE(page->widget()->width(), page->viewport()->width()) << width;
    }
}

TEST(AuthView, FollowsTheStateOfEitherScreen) {
    struct Case {
        auth::AuthState state;
        bool emblemOnDesktop;
        bool cardEmblem;
        const char *eyeIcon, *eyeTooltip;
    };
    // The card has its emblem only when the layout is desktop and the screen asks for it there.
    // The first three rows leave passwordHidden at its default, hidden, and the eye names what a
    // press would do: "Show password" while hidden.
    const Case cases[] = {
        {{.desktop = true}, true, true, "visibility", "Show password"},
        {{.desktop = false}, true, false, "visibility", "Show password"},
        {{.desktop = true}, false, false, "visibility", "Show password"},
        {{.passwordHidden = false, .busy = true, .error = QStringLiteral("Nope")}, true, false, "visibility_off",
         "Hide password"},
    };
    for (const Case &c : cases) {
        const auth::AuthView v = auth::authView(c.state, c.emblemOnDesktop);
        EXPECT_EQ(v.desktop, c.state.desktop);
        EXPECT_EQ(v.cardEmblem, c.cardEmblem);
        EXPECT_EQ(v.eyeIcon, c.eyeIcon);
        EXPECT_EQ(v.eyeTooltip, c.eyeTooltip);
        EXPECT_EQ(v.passwordHidden, c.state.passwordHidden);
        EXPECT_EQ(v.busy, c.state.busy);
        EXPECT_EQ(v.error, c.state.error);
    }
}

TEST_F(AuthFixture, AnErrorMovesNoButtonOfTheCard) {
    // One width for each layout: 1280 is desktop, 420 is narrow.
    for (int width : {1280, 420}) {
        win.nav.resize(width, 820);
        auto *login = open<LoginScreen>();
        QCoreApplication::processEvents();
        // Measured against the whole screen, since a position within the parent would miss a move
        // of the card itself.
        const QPoint before = login->signInButton()->mapTo(login, QPoint(0, 0));
        const QPoint guest = login->guestButton()->mapTo(login, QPoint(0, 0));
        QCoro::waitFor(login->login()); // empty fields: a one-line error
        QCoreApplication::processEvents();
        ASSERT_TRUE(login->error());
        EXPECT_EQ(login->signInButton()->mapTo(login, QPoint(0, 0)), before) << width;
        EXPECT_EQ(login->guestButton()->mapTo(login, QPoint(0, 0)), guest) << width;
        // Back to the page below, so the next width starts with a fresh screen that has no error
        // yet.
        win.nav.pop();
    }
}

TEST_F(AuthFixture, TheDesktopLayoutsHaveABackButton) {
    win.nav.resize(1280, 720);
    auto *login = open<LoginScreen>();
    QCoreApplication::processEvents();
    ASSERT_TRUE(login->isDesktopLayout());
    QToolButton *back = login->backButton();
    EXPECT_EQ(back->objectName(), "desktopBack");
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->toolTip(), "Back / Explore");
    auto *reg = open<RegisterScreen>();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reg->backButton()->isVisible());
    EXPECT_EQ(reg->backButton()->toolTip(), "Back");
    // Going back must uncover the same login screen, not a new one, and from there the page below.
    reg->backButton()->click();
    EXPECT_EQ(win.nav.top(), login);
    login->backButton()->click();
    EXPECT_EQ(win.nav.top(), below);
}

// --- Register screen ------------------------------------------------------------------

TEST_F(AuthFixture, RegisterSendsDigitsAndLogsIn) {
    h.server.on("POST", route::kRegister, reply::session("acc", "ref", userMap({{"id", 9}})));
    auto *reg = open<RegisterScreen>();
    reg->nameField()->setText("  Asha Rao ");
    // Ten digits with punctuation: the number passes the check and is sent as "0123456789".
    reg->identifierField()->setText("(012) 345-6789");
    // Six blanks just reach the least length and must arrive untrimmed.
    reg->passwordField()->setText("      ");
    QCoro::waitFor(reg->registerAccount());
    ASSERT_EQ(sent("auth/register").size(), 1);
    const QJsonObject body = bodyOf(sent("auth/register").first());
    EXPECT_EQ(body.value("username").toString(), "0123456789");
    EXPECT_EQ(body.value("name").toString(), "Asha Rao");
    EXPECT_EQ(body.value("password").toString(), "      ");
    EXPECT_TRUE(h.api->isLoggedIn());
    EXPECT_NE(qobject_cast<HomeScreen *>(win.nav.top()), nullptr);
    EXPECT_EQ(win.nav.depth(), 2);
}

TEST_F(AuthFixture, RegisterFailures) {
    auto *reg = open<RegisterScreen>();
    reg->nameField()->setText("Ra");
    reg->identifierField()->setText("ravi@example.in");
    reg->passwordField()->setText("secret");
    QCoro::waitFor(reg->registerAccount());
    EXPECT_EQ(reg->error(), "Full name must be at least 3 characters");
    EXPECT_TRUE(sent("auth/register").isEmpty());

    // With a valid name the local checks pass, so from here on each attempt reaches the server.
    reg->nameField()->setText("Ravi");
    struct Case {
        const char *name;
        FakeReply reply;
        QString shown;
    };
    // The errors are joined in key order, email before phone, with the phone's list spread out:
    // "Taken, Bad, Short".
    const Case cases[] = {
        {"errors map", reply::fail("Invalid", 422, QJsonObject{{"email", "Taken"}, {"phone", QJsonArray{"Bad", "Short"}}}),
         "Taken, Bad, Short"},
        {"no message", FakeReply::json(QJsonObject{{"success", false}}), "Registration failed"},
        {"no session", FakeReply::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}),
         "The server's registration reply did not include a session"},
        {"not json", FakeReply::raw("oops", 500, "text/plain"), "Parse error"},
    };
    for (const Case &c : cases) {
        h.server.on("POST", route::kRegister, c.reply);
        QCoro::waitFor(reg->registerAccount());
        EXPECT_EQ(reg->error(), c.shown) << c.name;
        EXPECT_FALSE(reg->isBusy()) << c.name;
    }
    h.server.on("POST", route::kRegister, reply::dropped());
    QCoro::waitFor(reg->registerAccount());
    EXPECT_EQ(reg->error(), ApiService::unreachableMessage());
    EXPECT_FALSE(h.api->isLoggedIn());
    // The sign-in button leaves the register screen for the page under it, which here is the plain
    // page, as no login was opened.
    reg->signInButton()->click();
    EXPECT_EQ(win.nav.top(), below);
}

TEST_F(AuthFixture, RendersBothLayouts) {
    ThemeScope theme;
    auto *login = open<LoginScreen>();
    login->identifierField()->setText("astrologer@example.com");
    for (int width : {800, 1024, 1280, 1920}) {
        // A 16:9 window: 800 gives 450. The point checked for the ground colour lies 3 pixels in
        // from the lower right corner, here (797, 447).
        win.nav.resize(width, width * 9 / 16);
        // The page ground beside the card is the theme's cream.
        EXPECT_TRUE(shotShowsItsTexts(&win.nav, QStringLiteral("login_%1").arg(width),
                                      AppTheme::color(AppTheme::cream), QPoint(width - 3, width * 9 / 16 - 3)));
    }
    win.nav.resize(420, 820);
    // No password was typed, so this stops at the local check and puts an error into the picture
    // without a server reply.
    QCoro::waitFor(login->login());
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "login_mobile_error"));
    // Pushed over the login, so the pictures from here on show the register screen.
    auto *reg = open<RegisterScreen>();
    (void)reg;
    for (int width : {800, 1024, 1280, 1920}) {
        win.nav.resize(width, width * 9 / 16);
        EXPECT_TRUE(shotShowsItsTexts(&win.nav, QStringLiteral("register_%1").arg(width)));
    }
    win.nav.resize(420, 820);
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "register_mobile"));
}
