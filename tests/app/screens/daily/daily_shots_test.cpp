/*
 * Builds the daily pages, waits until each has loaded, and renders it to a named picture, mostly
 * once per language. Where the whole page is in view, the check is that its texts can be read in
 * the picture; scrolled, covered or very dense views are only rendered and checked for width or
 * row count. The language is global state shared by all tests, so it is switched before a page is
 * built and put back to English after each test. Pages run either without a network or against a
 * local fake server, so the results do not depend on a live service.
 */
#include "screens/daily/horoscope_screen.h"
#include "screens/daily/panchang_screen.h"
#include "screens/daily/transit_remedies_screen.h"
#include "screens/daily/transit_screen.h"
#include "screens/daily/varga_charts_screen.h"
#include "screens/devotional/mantras_screen.h"

#include "app/screens/shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/fake_server.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"

#include <QComboBox>
#include <QCoroTask>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Every daily page at 1280 × 720 in English and Hindi, drawn and readable
// (VT_SHOT_DIR keeps the pictures).
class DailyShots : public ::testing::Test {
protected:
    // The translation service is a single shared instance, so a test that ended in Hindi would
    // otherwise hand Hindi to whichever test runs next. This also runs when a test stops early.
    void TearDown() override { QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("en"))); }
    // Calls f once per language, after the switch has finished, so pages built inside f start out
    // in that language. The code is passed along to keep the picture names apart.
    static void forEachLanguage(const std::function<void(const QString &)> &f)
    {
        for (const char *lang : {"en", "hi"}) {
            // setLanguage is a coroutine; without waiting for it, f could build its page while the
            // old texts are still in place.
            QCoro::waitFor(TranslationService::instance().setLanguage(QString::fromLatin1(lang)));
            f(QString::fromLatin1(lang));
        }
    }
};

// Moves the first scroll area found under the page and does nothing if there is none. The scroll
// bar clamps the value, so a y beyond the end simply shows the bottom of the page.
void scrollTo(QWidget *page, int y)
{
    if (auto *s = page->findChild<QScrollArea *>())
        s->verticalScrollBar()->setValue(y);
}

} // namespace

TEST_F(DailyShots, TransitTimeMachineEachView)
{
    ThemeScope theme;
    AppServices services = testServices(); // no network: the local engine answers
    forEachLanguage([&](const QString &lang) {
        for (const char *style : {"North", "South", "East"}) {
            // A new screen for each style, so the scroll position left by the North pass does not
            // carry over into the South and East pictures.
            TransitScreen w(services, std::make_shared<KundliResult>(normalChart()), {});
            w.resize(1280, 720);
            w.show();
            // An expectation rather than an assertion: inside the lambda an assertion would leave
            // only the lambda, while this records the failure and goes on to the remaining
            // pictures.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isLoading(); }, 3000));
            w.setChartStyle(QString::fromLatin1(style));
            EXPECT_TRUE(shotShowsItsTexts(&w, "transit_charts_" + QString::fromLatin1(style) + "_" + lang)) << style;
            // The scrolled pictures carry no style in their names, so taking them for one style
            // keeps later styles from overwriting them.
            if (QString::fromLatin1(style) == QLatin1String("North")) {
                // Scrolled down rows are cut at the edge, so these two are only kept as pictures.
                scrollTo(&w, 640);
                EXPECT_EQ(renderShot(&w, "transit_wheel_" + lang).width(), 1280);
                scrollTo(&w, 1400);
                EXPECT_EQ(renderShot(&w, "transit_table_" + lang).width(), 1280);
            }
        }
    });
}

TEST_F(DailyShots, PanchangPageAndWeekSheet)
{
    ThemeScope theme;
    AppServices services = testServices(); // no network: the local limbs and the line saying so
    forEachLanguage([&](const QString &lang) {
        Window win;
        auto *page = new PanchangScreen(services);
        win.nav.push(page);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page->isLoading(); }, 3000));
        EXPECT_TRUE(shotShowsItsTexts(&win.nav, "panchang_" + lang));
        page->showWeekSheet();
        // The scrim covers the page's own texts: the sheet's seven rows are what must show.
        renderShot(&win.nav, "panchang_week_" + lang);
        // The search starts at the top-level window, so the rows are found even if the sheet is
        // not a child of the page.
        EXPECT_EQ(win.nav.window()->findChildren<QWidget *>("weekRow").size(), 7);
    });
}

TEST_F(DailyShots, HoroscopeForTwoSigns)
{
    ThemeScope theme;
    FakeServer server;
    server.on("GET", "/api/horoscope.php?sign=leo",
              FakeReply::json(QJsonObject{{"success", true},
                                          {"data", QJsonObject{{"overall", "Confidence carries your plans forward; speak "
                                                                           "plainly with colleagues and rest early."},
                                                               {"lucky_number", "1, 5"},
                                                               {"lucky_color", "Saffron"}}}}));
    // Pisces gets a 503 with a plain text body, so the loop covers a failed request as well as
    // Leo's good one: the page must still stop loading and show readable texts.
    server.on("GET", "/api/horoscope.php?sign=pisces", FakeReply::raw("busy", 503, "text/plain"));
    AppServices services = testServices();
    // The fake server is reached over real HTTP, so both the network client and the base address
    // have to be set before a screen receives the services.
    services.http = std::make_shared<NetworkHttp>();
    services.productBaseUrl = server.base();
    forEachLanguage([&](const QString &lang) {
        for (const char *sign : {"leo", "pisces"}) {
            HoroscopeScreen w(services, QString::fromLatin1(sign));
            w.resize(1280, 720);
            w.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isLoading(); }, 5000));
            EXPECT_TRUE(shotShowsItsTexts(&w, "horoscope_" + QString::fromLatin1(sign) + "_" + lang)) << sign;
        }
    });
}

TEST_F(DailyShots, TransitRemedies)
{
    ThemeScope theme;
    AppServices services = testServices();
    forEachLanguage([&](const QString &lang) {
        TransitRemediesScreen w(services, QStringLiteral("Jupiter"), std::make_shared<KundliResult>(normalChart()));
        w.resize(1280, 720);
        w.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isLoading(); }, 3000));
        EXPECT_TRUE(shotShowsItsTexts(&w, "transit_remedies_" + lang));
    });
}

TEST_F(DailyShots, VargaExplorer)
{
    ThemeScope theme;
    AppServices services = testServices();
    forEachLanguage([&](const QString &lang) {
        VargaChartsScreen w(services);
        w.resize(1280, 720);
        w.show();
        // The longer limit costs nothing when loading is quick, since the wait ends as soon as the
        // condition holds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isLoading(); }, 15000));
        EXPECT_EQ(renderShot(&w, "varga_explorer_" + lang).width(), 1280);
    });
}

// A narrow window: the pages that lay themselves out for it stay readable.
TEST_F(DailyShots, NarrowWindow)
{
    ThemeScope theme;
    AppServices services = testServices();
    const QSize narrow(760, 720);
    {
        // Each page has its own block, so its window is gone before the next one is built.
        Window win;
        // Sized before the push, so the page is narrow from its first layout instead of being
        // shrunk later.
        win.nav.resize(narrow);
        auto *mantras = new MantrasScreen(services);
        win.nav.push(mantras);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !mantras->isLoading(); }, 3000));
        test::drainEvents();
        EXPECT_TRUE(shotShowsItsTexts(&win.nav, "narrow_mantras"));
    }
    {
        Window win;
        win.nav.resize(narrow);
        auto *panchang = new PanchangScreen(services);
        win.nav.push(panchang);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panchang->isLoading(); }, 3000));
        EXPECT_TRUE(shotShowsItsTexts(&win.nav, "narrow_panchang"));
    }
    {
        Window win;
        win.nav.resize(narrow);
        // A blank page goes in first, so the transit screen is pushed on top of another page
        // instead of being the first one.
        win.nav.push(new QWidget);
        auto *transit = new TransitScreen(services, std::make_shared<KundliResult>(normalChart()), {.embedded = false});
        win.nav.push(transit);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !transit->isLoading(); }, 3000));
        EXPECT_TRUE(shotShowsItsTexts(&win.nav, "narrow_time_machine"));
    }
}
