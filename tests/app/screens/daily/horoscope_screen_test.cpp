/*
 * Drives a real HoroscopeScreen against a fake HTTP server and checks what it shows and what it
 * sends. Each test registers a reply for the horoscope path, opens the page through the harness,
 * waits for loading to end, then reads labels by object name and the server's list of requests.
 * The reply has to be registered before the page opens, because opening already sends the first
 * request. Server, client and page are new with each harness, but the translation service is one
 * shared instance, so the language test resets it when done.
 */
#include "screens/daily/horoscope_screen.h"
#include "screens/daily/horoscope_model.h"

#include "app/screens/shell_fixture.h"
#include "support/fake_server.h"
#include "support/offline_translations.h"
#include "support/waits.h"
#include "services/translation_service.h"
#include "support/watched_http.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Members are destroyed in reverse order, so the screen goes first, while the services, client and
// server it was opened with still exist.
struct HoroscopeHarness {
    FakeServer server;
    // The page's 10 s time-out comes at 300 ms here.
    std::shared_ptr<WatchedHttp> http = std::make_shared<WatchedHttp>(300);
    AppServices services = testServices();
    std::unique_ptr<HoroscopeScreen> screen;

    HoroscopeHarness()
    {
        services.http = http;
        services.productBaseUrl = server.base();
    }
    void open()
    {
        screen = std::make_unique<HoroscopeScreen>(services, QStringLiteral("Aries"));
        screen->resize(1280, 720);
        settle();
    }
    // qWaitFor tests the condition before it waits, so settle() after a click relies on the click
    // having set isLoading() already. A page still loading after 5 s fails the test but does not
    // stop it.
    void settle() { EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->isLoading(); }, 5000)); }
    QString text(const char *name) const
    {
        const auto *l = screen->findChild<QLabel *>(QString::fromUtf8(name));
        return l ? l->text() : QStringLiteral("<none>");
    }
    // isVisibleTo() asks whether the label would show if the screen did. Most tests never show the
    // screen, and isVisible() would then be false in every case.
    bool noticeShown() const
    {
        const auto *l = screen->findChild<QLabel *>("horoscopeFallbackNotice");
        return l && l->isVisibleTo(screen.get());
    }
};

QJsonObject good(QJsonObject data) { return QJsonObject{{"success", true}, {"data", data}}; }

} // namespace

TEST(HoroscopeScreen, GoodReplyFillsEveryCategoryFromOverallWhereMissing)
{
    HoroscopeHarness h;
    h.server.on("GET", "/api/horoscope.php",
                FakeReply::json(good({{"overall", "A steady day for Aries."}, {"lucky_number", 7}})));
    h.open();
    ASSERT_EQ(h.server.requests().size(), 1);
    // The harness opens with "Aries", but the query carries the sign in lower case.
    EXPECT_EQ(h.server.requests()[0].query.query(), "sign=aries&period=Today");
    EXPECT_FALSE(h.screen->showsFallback());
    EXPECT_FALSE(h.noticeShown());
    for (int c = 0; c < 5; ++c) {
        h.screen->selectCategory(c);
        EXPECT_EQ(h.text("horoscopeText"), "A steady day for Aries.") << c;
    }
    EXPECT_EQ(h.server.requests().size(), 1); // a category change sends nothing
    EXPECT_EQ(h.text("lucky_number"), "7");
    EXPECT_EQ(h.text("lucky_color"), QString::fromUtf8("—")); // the server named none: none is the sign's
    // The reply has no remedy either, yet this field gets a stock text where the colour gets a
    // dash.
    EXPECT_EQ(h.text("remedy"), "Chant Gayatri Mantra or Om Namo Narayanaya 11 times for divine grace.");
}

TEST(HoroscopeScreen, EachFailureShowsTheGeneralGuidanceSaidToBeSuch)
{
    FakeReply slow = FakeReply::json(good({{"overall", "late"}}));
    // Longer than the harness client's 300 ms limit, so the time-out comes before this otherwise
    // good reply.
    slow.delayMs = 1000;
    FakeReply drop;
    drop.dropConnection = true;
    // The first two bodies do carry an overall text: the status 500 alone, or "true" as a string
    // instead of a boolean, is enough to make the reply a failure.
    const std::pair<const char *, FakeReply> cases[] = {
        {"HTTP 500", FakeReply::json(good({{"overall", "x"}}), 500)},
        {"success as text", FakeReply::json(QJsonObject{{"success", "true"}, {"data", QJsonObject{{"overall", "x"}}}})},
        {"no data", FakeReply::json(QJsonObject{{"success", true}})},
        {"a list", FakeReply::json(QJsonArray{1, 2})},
        {"not JSON", FakeReply::raw("<html>", 200, "text/html")},
        {"dropped", drop},
        {"time-out", slow},
    };
    for (const auto &[name, reply] : cases) {
        HoroscopeHarness h;
        h.server.on("GET", "/api/horoscope.php", reply);
        h.open();
        EXPECT_TRUE(h.screen->showsFallback()) << name;
        EXPECT_TRUE(h.noticeShown()) << name;
        EXPECT_EQ(h.text("horoscopeText"), horoscope::fallbackHoroscope()["overall"].toString()) << name;
        EXPECT_EQ(h.text("lucky_number"), QString::fromUtf8("—")) << name;
        EXPECT_EQ(h.text("lucky_color"), QString::fromUtf8("—")) << name;
        // Comparing the whole list also proves that the page asked just once, with no second try
        // after a failure.
        EXPECT_EQ(h.http->asked, QList<int>{HoroscopeScreen::kTimeoutMs}) << name;
    }
    EXPECT_EQ(HoroscopeScreen::kTimeoutMs, 10000);
}

// Success with a string as data still counts as an answer: no notice appears, and the text is a
// default line.
TEST(HoroscopeScreen, DataThatIsNotAMapLeavesNoData)
{
    HoroscopeHarness h;
    h.server.on("GET", "/api/horoscope.php", FakeReply::json(QJsonObject{{"success", true}, {"data", "soon"}}));
    h.open();
    EXPECT_FALSE(h.noticeShown());
    EXPECT_EQ(h.text("horoscopeText"), "Cosmic energies are favorable today.");
    EXPECT_EQ(h.text("lucky_number"), QString::fromUtf8("—"));
}

TEST(HoroscopeScreen, SignAndPeriodTapsSendTheirRequest)
{
    HoroscopeHarness h;
    h.server.on("GET", "/api/horoscope.php", FakeReply::json(good({{"overall", "ok"}})));
    h.open();
    h.screen->findChild<QPushButton *>("sign_pisces")->click();
    h.settle();
    h.screen->findChild<QPushButton *>("period_Yearly")->click();
    h.settle();
    // Unlike a category tap, this sends again, which makes four requests: the opening, the sign
    // and two period taps.
    h.screen->findChild<QPushButton *>("period_Yearly")->click(); // the same period again
    h.settle();
    const auto reqs = h.server.requests();
    ASSERT_EQ(reqs.size(), 4);
    EXPECT_EQ(reqs[1].query.query(), "sign=pisces&period=Today");
    EXPECT_EQ(reqs[2].query.query(), "sign=pisces&period=Yearly");
    EXPECT_EQ(reqs[3].query.query(), "sign=pisces&period=Yearly");
    EXPECT_EQ(h.text("signDates"), "Feb 19 – Mar 20");
    EXPECT_EQ(h.text("signLine"), "Element: Water  •  Lord: Jupiter");
}

// The page is built once: a category tap and a change of language set the
// widgets already there (the same objects, the scroll where it was) and ask
// the host for nothing; the marks and texts follow the state and the language.
TEST(HoroscopeScreen, TapsAndALanguageChangeKeepThePageAndAskNothing)
{
    useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    {
        // The inner block destroys the page before the shared translation service is configured
        // anew below.
        HoroscopeHarness h;
        h.server.on("GET", "/api/horoscope.php", FakeReply::json(good({{"overall", "Steady."}, {"love", "Warm."}})));
        h.open();
        h.screen->resize(700, 400);
        h.screen->show();
        drainEvents();
        QScrollBar *bar = h.screen->findChild<QScrollArea *>()->verticalScrollBar();
        // Without a scroll range the halfway value would be 0, and the later position check would
        // prove nothing.
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum() / 2);
        const int at = bar->value();
        // A QPointer turns null when its object is deleted, so a widget that was rebuilt rather
        // than updated shows up at the end.
        QList<QPointer<QWidget>> widgets;
        for (QWidget *w : h.screen->findChildren<QWidget *>())
            widgets.append(w);
        auto *love = h.screen->findChild<QPushButton *>("category_Love");
        love->click();
        EXPECT_EQ(h.text("horoscopeText"), "Warm.");
        EXPECT_EQ(love->property("role").toString(), "primary");
        EXPECT_EQ(h.screen->findChild<QPushButton *>("category_Overall")->property("role").toString(), "secondary");
        QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
        drainEvents();
        const QString hindi = h.text("signLine");
        EXPECT_NE(hindi, "Element: Fire  •  Lord: Mars");
        EXPECT_NE(h.screen->findChild<QPushButton *>("period_Today")->text(), QString::fromUtf8("✓ Today"));
        QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
        drainEvents();
        EXPECT_EQ(h.text("signLine"), "Element: Fire  •  Lord: Mars");
        EXPECT_EQ(h.screen->findChild<QPushButton *>("period_Today")->text(), QString::fromUtf8("✓ Today"));
        for (const QPointer<QWidget> &w : widgets)
            EXPECT_FALSE(w.isNull());
        EXPECT_EQ(bar->value(), at);
        EXPECT_EQ(h.server.requests().size(), 1);
    }
    TranslationService::configure(TranslationService::Seams{});
}
