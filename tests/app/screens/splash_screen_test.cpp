#include "screens/splash_screen.h"
#include "shell_fixture.h"
#include "support/waits.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

namespace {

struct SplashFixture : ::testing::Test {
    test::HandTimers timers;
    AppServices services = [this] {
        AppServices s = test::testServices();
        s.timers = &timers;
        return s;
    }();
    test::Window win;
    int homes = 0;
    SplashScreen *splash = nullptr;
    void open(int delayMs) {
        splash = new SplashScreen(
            services,
            [this](int index) {
                ++homes;
                auto *w = new QLabel(QStringLiteral("home %1").arg(index));
                w->setObjectName(QStringLiteral("home"));
                return w;
            },
            SplashScreen::Timing{.animationMs = 100, .delayMs = delayMs, .fadeMs = 30});
        win.nav.push(splash);
    }
};

} // namespace

TEST_F(SplashFixture, EntersAfterTheDelayNeverEarlier) {
    open(400);
    // The delay starts once the account client has started, and only its end enters.
    ASSERT_TRUE(test::waitUntil([&] { return timers.anyRunning(400); }, "the delay after the account start"));
    test::drainEvents();
    EXPECT_EQ(homes, 0);
    EXPECT_EQ(timers.elapse(400), 1);
    EXPECT_EQ(homes, 1);
    // Replaced, not covered: nothing to go back to.
    EXPECT_EQ(win.nav.depth(), 1);
    EXPECT_EQ(win.nav.top()->objectName(), QStringLiteral("home"));
}

TEST_F(SplashFixture, AClickEntersAtOnceAndOnlyOnce) {
    open(200);
    QPointer<SplashScreen> s(splash);
    ASSERT_TRUE(test::waitUntil([&] { return timers.anyRunning(200); }, "the delay after the account start"));
    QTest::mouseClick(splash, Qt::LeftButton);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(win.nav.depth(), 1);
    if (s) splash->enterHome(); // a second request does nothing
    // The timer path ends too: the delay, if still there, runs out without a second home.
    timers.elapse(200);
    test::drainEvents();
    EXPECT_EQ(homes, 1);
}

TEST(SplashAnimation, CurvesRunFromTheirStartToTheirEnd) {
    EXPECT_DOUBLE_EQ(SplashScreen::fadeAt(0), 0.1);
    EXPECT_DOUBLE_EQ(SplashScreen::fadeAt(1), 1.0);
    EXPECT_DOUBLE_EQ(SplashScreen::scaleAt(0), 1.05);
    EXPECT_DOUBLE_EQ(SplashScreen::scaleAt(1), 1.0);
    // Ease-in fades slowly at first; ease-out-cubic shrinks quickly at first.
    EXPECT_LT(SplashScreen::fadeAt(0.5), 0.55);
    EXPECT_LT(SplashScreen::scaleAt(0.5), 1.025);
}
