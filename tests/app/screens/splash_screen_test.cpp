#include "screens/splash_screen.h"
#include "shell_fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

namespace {

struct SplashFixture : ::testing::Test {
    AppServices services = test::testServices();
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
    QElapsedTimer t;
    t.start();
    open(400);
    QTest::qWait(100);
    EXPECT_EQ(homes, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return homes == 1; }, 4000));
    // Coarse timers may fire up to 5 % early.
    EXPECT_GE(t.elapsed(), 140);
    // Replaced, not covered: nothing to go back to.
    EXPECT_EQ(win.nav.depth(), 1);
    EXPECT_EQ(win.nav.top()->objectName(), QStringLiteral("home"));
}

TEST_F(SplashFixture, AClickEntersAtOnceAndOnlyOnce) {
    open(200);
    QPointer<SplashScreen> s(splash);
    QTest::mouseClick(splash, Qt::LeftButton);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(win.nav.depth(), 1);
    if (s) splash->enterHome(); // a second request does nothing
    QTest::qWait(350);          // the timer path ends too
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
