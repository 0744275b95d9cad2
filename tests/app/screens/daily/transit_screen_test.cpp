/*
 * Checks how a transit moment is stepped, how natal signs are read from a chart or a user record,
 * and how the transit screen loads and shows positions for a moment. The first tests call plain
 * functions; the others use TransitHarness, which joins a screen to a fake server, a fixed clock,
 * hand-driven timers and an HTTP client that counts ended requests. A test sets its route first,
 * then open() makes the screen, which sends its first request, and settle() waits until the load
 * is over. Later steps work on that same screen, so widgets, scroll position and request counts
 * can be compared before and after.
 */
#include "screens/daily/transit_screen.h"
#include "screens/daily/transit_time_model.h"

#include "app/screens/shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/fake_server.h"
#include "support/offline_translations.h"
#include "support/waits.h"
#include "support/watched_http.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/chart_reading_guide.h"
#include "services/translation_service.h"
#include "widgets/scaffold.h"

#include <QCoroTask>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// In UTC, so that no local zone or daylight saving shifts the expected moments.
QDateTime at(int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC); }

// The degree within the sign is derived: 330.1234 leaves 0.1234. The sign's name is not, so the
// caller has to pass the one that fits the longitude.
QJsonObject row(const char *name, double lon, const char *sign)
{
    return QJsonObject{{"name", name}, {"longitude", lon}, {"sign", sign}, {"degree", std::fmod(lon, 30.0)}};
}

// A screen on the fake server, its clock fixed at 09:30 in India.
struct TransitHarness {
    // The screen is declared after the server, clock, timers and services and so is destroyed
    // before them. services holds plain pointers to the clock and the timers, which must outlive
    // the screen.
    FakeServer server;
    // The clock stands still, so moments can be compared exactly and reset() has one known "now".
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 30), QTimeZone(19800))};
    HandTimers timers;
    std::shared_ptr<WatchedHttp> http = std::make_shared<WatchedHttp>();
    AppServices services = testServices();
    std::unique_ptr<TransitScreen> screen;

    // Only joins the services. The screen waits for open(), which gives a test time to set its
    // routes; the chart can be replaced, for example by one without a Moon.
    explicit TransitHarness(KundliResultPtr natal = std::make_shared<KundliResult>(normalChart()))
    {
        services.http = http;
        services.clock = &clock;
        services.timers = &timers;
        natalChart = std::move(natal);
    }
    // Making the screen already sends a request, so the route has to be set by now. The base
    // address in the options leads that request to the fake server.
    void open()
    {
        screen = std::make_unique<TransitScreen>(services, natalChart, TransitScreen::Options{.transitBaseUrl = server.base()});
        screen->resize(1000, 900);
    }
    // Turns the event loop for up to 5 s. As this is an EXPECT, a timeout fails the test but does
    // not stop it.
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->isLoading(); }, 5000));
    }
    // Opened, shown at 800 × 600 with its answer, and scrolled down to `y`.
    QScrollBar *shownAt(int y)
    {
        open();
        screen->resize(800, 600);
        screen->show();
        settle();
        drainEvents();
        QScrollBar *bar = screen->findChild<QScrollArea *>()->verticalScrollBar();
        // A scroll bar clamps values to its range, which is there only once the page is shown,
        // filled and laid out. Callers check the value afterwards to be sure that `y` was reached.
        bar->setValue(y);
        return bar;
    }
    KundliResultPtr natalChart;
};

// Looks for a label whose whole text matches; a part of a label or a button's text does not count.
bool hasText(const QWidget *w, const QString &text)
{
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->text() == text)
            return true;
    return false;
}

} // namespace

// Minutes, hours and days add seconds and keep the moment's own. Months and years change the
// calendar field, set the seconds to 0 and let a day that does not exist run over: 31 February
// 2025 is three days past the 28th, so 3 March, and in the leap year 2024 it is 2 March.
TEST(TransitSteps, MinuteHourDayAddSecondsMonthAndYearFollowTheCalendar)
{
    struct Case {
        QDateTime from;
        const char *step;
        QDateTime want;
    };
    // 29 February plus a year runs over in the same way, to 1 March 2025. A step with an unknown
    // name gives the moment back unchanged, seconds included.
    const Case cases[] = {
        {at(2025, 1, 31, 10, 15, 42), "+1 Minute", at(2025, 1, 31, 10, 16, 42)},
        {at(2025, 12, 31, 23, 30, 5), "+1 Hour", at(2026, 1, 1, 0, 30, 5)},
        {at(2025, 1, 31, 10, 15, 42), "+1 Day", at(2025, 2, 1, 10, 15, 42)},
        {at(2025, 1, 31, 10, 15, 42), "+1 Month", at(2025, 3, 3, 10, 15, 0)},
        {at(2024, 1, 31, 10, 15, 42), "+1 Month", at(2024, 3, 2, 10, 15, 0)},
        {at(2025, 12, 15, 8, 0, 9), "+1 Month", at(2026, 1, 15, 8, 0, 0)},
        {at(2024, 2, 29, 6, 45, 30), "+1 Year", at(2025, 3, 1, 6, 45, 0)},
        {at(2025, 6, 10, 6, 45, 30), "no such step", at(2025, 6, 10, 6, 45, 30)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(transit::stepMoment(c.from, QString::fromUtf8(c.step)), c.want)
            << c.step << " from " << c.from.toString(Qt::ISODate).toStdString();

    // A calendar step keeps the moment's own zone.
    const QDateTime india(QDate(2025, 1, 31), QTime(23, 50, 1), QTimeZone(19800));
    const QDateTime next = transit::stepMoment(india, QStringLiteral("+1 Month"));
    // Comparing two QDateTime values compares instants and would accept the same instant in
    // another zone, so offset, date and time are checked one by one.
    EXPECT_EQ(next.offsetFromUtc(), 19800);
    EXPECT_EQ(next.date(), QDate(2025, 3, 3));
    EXPECT_EQ(next.time(), QTime(23, 50));
}

// Seconds go to 0 on either pick, even the 59 that came with the picked time.
TEST(TransitSteps, PickedDateOrTimeKeepsTheOtherHalfWithoutSeconds)
{
    const QDateTime m = at(2025, 5, 6, 7, 8, 9);
    EXPECT_EQ(transit::withDate(m, QDate(2030, 1, 2)), at(2030, 1, 2, 7, 8, 0));
    EXPECT_EQ(transit::withTime(m, QTime(22, 1, 59)), at(2025, 5, 6, 22, 1, 0));
}

// A sign that cannot be read comes out as an empty name or an empty number, so the screen can tell
// it from a real one.
TEST(TransitNatal, SignsFromTheChartAndFromTheUsersLastChart)
{
    const transit::NatalSigns fromChart = transit::natalSignsOf(normalChart());
    EXPECT_EQ(fromChart.ascName, normalChart().ascendantSign);
    EXPECT_FALSE(fromChart.moonName.isEmpty());

    // Works on a copy of the chart with the Moon taken out, to show that the Moon's sign is read
    // from the planet list.
    KundliResult noMoon = normalChart();
    noMoon.planets.removeIf([](const Planet &p) { return p.name == QLatin1String("Moon"); });
    EXPECT_TRUE(transit::natalSignsOf(noMoon).moonName.isEmpty());

    const QJsonObject user{{"last_chart_data",
                            QJsonObject{{"ascendant_sign", "Nowhere"},
                                        {"d1_planets", QJsonArray{QJsonObject{{"name", "Moon"}, {"sign", "Libra"}}}}}}};
    const transit::NatalSigns fromUser = transit::natalSignsOfUser(user);
    EXPECT_EQ(fromUser.ascNo, std::nullopt); // an unknown name is no sign, not Aries
    EXPECT_EQ(fromUser.moonName, "Libra");
    // Sign numbers start with 1 at Aries, which makes Libra 7.
    EXPECT_EQ(fromUser.moonNo, 7);
    // A null last_chart_data counts as having no chart.
    EXPECT_TRUE(transit::natalSignsOfUser(QJsonObject{{"last_chart_data", QJsonValue()}}).ascName.isEmpty());
}

TEST(TransitScreen, ServerPositionsAreAskedForInUniversalTime)
{
    TransitHarness h;
    h.server.on("GET", "/transit_positions.php",
                FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 330.1234, "Pisces"),
                                                                    row("Moon", 12.5, "Aries")}}}));
    h.open();
    h.settle();
    ASSERT_EQ(h.server.requests().size(), 1);
    // 09:30 at an offset of 19800 s (5:30) is 04:00 in universal time. The trailing Z says so to
    // the server, which would otherwise have to guess the zone.
    EXPECT_EQ(h.server.requests()[0].query.queryItemValue("datetime"), "2026-03-14T04:00:00Z");
    ASSERT_EQ(h.screen->planets().size(), 2);
    EXPECT_DOUBLE_EQ(h.screen->planets()[0].fullDegree, 330.1234);
    // The table shows the longitude with all four decimals.
    EXPECT_TRUE(hasText(h.screen.get(), "330.1234"));
}

TEST(TransitScreen, FailingServerFallsBackToTheLocalEngine)
{
    TransitHarness h;
    // A failed status with a body that is not JSON. The screen then works out the nine planets
    // itself, and the table still appears.
    h.server.on("GET", "/transit_positions.php", FakeReply::raw("busy", 500, "text/plain"));
    h.open();
    h.settle();
    ASSERT_EQ(h.screen->planets().size(), 9);
    EXPECT_EQ(h.screen->planets()[0].name, "Sun");
    EXPECT_NE(h.screen->findChild<QWidget *>("transitTable"), nullptr);
}

TEST(TransitScreen, NewestRequestWinsWhenRepliesOvertakeEachOther)
{
    TransitHarness h;
    FakeReply slow = FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 1.5, "Aries")}}});
    slow.delayMs = 300;
    // The queued reply goes to the first request, sent by open(), and the standing one to the
    // second, sent by advance(). The older answer, 1.5, thus arrives after the newer 2.5 and has
    // to be dropped.
    h.server.enqueue("GET", "/transit_positions.php", slow);
    h.server.on("GET", "/transit_positions.php",
                FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 2.5, "Aries")}}}));
    h.open();
    h.screen->advance();
    // Waiting for isLoading() could end with the newer reply, before the older one had its chance
    // to overwrite it. Two ended requests mean that both are over.
    ASSERT_TRUE(waitUntil([&] { return h.http->ended == 2; }, "both replies"));
    ASSERT_EQ(h.screen->planets().size(), 1);
    EXPECT_DOUBLE_EQ(h.screen->planets()[0].fullDegree, 2.5);
}

TEST(TransitScreen, TimerStepsEveryTwoSecondsAndStopsWhenLeft)
{
    TransitHarness h;
    h.server.on("GET", "/transit_positions.php", FakeReply::json(QJsonObject{{"planets", QJsonArray{}}}));
    h.open();
    // Qt sends a hide event only to a widget that was visible, so the screen has to be shown for
    // hide() to stop the play at the end.
    h.screen->show();
    h.settle();
    const QDateTime start = h.screen->moment();
    auto *startButton = h.screen->findChild<QPushButton *>("transitStart");
    auto *stopButton = h.screen->findChild<QPushButton *>("transitStop");
    EXPECT_FALSE(stopButton->isEnabled());

    h.screen->stopPlay(); // idle: nothing happens
    EXPECT_FALSE(h.screen->isPlaying());
    startButton->click();
    EXPECT_TRUE(h.screen->isPlaying());
    EXPECT_FALSE(startButton->isEnabled());
    h.screen->startPlay(); // already playing: no second timer, no step
    // Timers are found by their interval. One timer of 2000 ms, started once, shows that the
    // second startPlay() did nothing.
    const QList<HandTimer *> steps = h.timers.of(2000);
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps[0]->starts(), 1);
    EXPECT_EQ(h.screen->moment(), start); // the first step comes after 2 s, not at once
    // elapse() returns how many timers fired: 1 for each step while playing, 0 once the screen is
    // hidden.
    EXPECT_EQ(h.timers.elapse(2000), 1);
    // The step in use from the start is a minute, so the moment is 60 s on after one tick and 120
    // s after two.
    EXPECT_EQ(h.screen->moment(), start.addSecs(60));
    EXPECT_FALSE(h.screen->isLive());
    h.settle();
    EXPECT_EQ(h.timers.elapse(2000), 1); // it keeps stepping
    EXPECT_EQ(h.screen->moment(), start.addSecs(120));
    h.settle();

    h.screen->hide(); // leaving the tab
    EXPECT_FALSE(h.screen->isPlaying());
    EXPECT_EQ(h.timers.elapse(2000), 0);
    // Hiding stops the play but does not go back to now: the moment stays where the last step left
    // it.
    EXPECT_EQ(h.screen->moment(), start.addSecs(120));
}

TEST(TransitScreen, ResetWhilePlayingStopsAndReturnsToNow)
{
    TransitHarness h;
    h.server.on("GET", "/transit_positions.php", FakeReply::json(QJsonObject{{"planets", QJsonArray{}}}));
    h.open();
    h.settle();
    // Moves a year away first, so that the return to the clock's time can be seen.
    h.screen->setStep(QStringLiteral("+1 Year"));
    h.screen->advance();
    h.settle();
    h.screen->startPlay();
    // Counted after startPlay(), which sends nothing by itself because its first step waits for
    // the timer. The one request more at the end is therefore the one from reset().
    const int before = h.server.requests().size();
    h.screen->reset();
    EXPECT_FALSE(h.screen->isPlaying());
    EXPECT_EQ(h.screen->moment(), h.clock.now());
    EXPECT_TRUE(h.screen->isLive());
    h.settle();
    EXPECT_EQ(h.server.requests().size(), before + 1);
}

TEST(TransitScreen, TagsNameTheMomentOnceSteppedAway)
{
    TransitHarness h;
    h.server.on("GET", "/transit_positions.php", FakeReply::json(QJsonObject{{"planets", QJsonArray{}}}));
    h.open();
    h.settle();
    // Two labels share this name, so findChildren collects both. They have to change together, or
    // the page would name two different moments.
    const auto tags = [&] {
        QStringList out;
        for (const QLabel *l : h.screen->findChildren<QLabel *>("transitTag"))
            out << l->text();
        return out;
    };
    EXPECT_EQ(tags(), QStringList({"Real-time", "Real-time"}));
    h.screen->setStep(QStringLiteral("+1 Day"));
    h.screen->advance();
    // The tag gives the moment in its own zone, 09:30 and not 04:00 UTC. It is read right after
    // advance() without waiting for a reply, so the text must not depend on one.
    EXPECT_EQ(tags(), QStringList({"15-03-2026 09:30", "15-03-2026 09:30"}));
}

TEST(TransitScreen, ChartWithoutMoonShowsOnlyTheLagnaCard)
{
    KundliResult noMoon = normalChart();
    // Without a natal Moon there is no sign to count that card's houses from, so the card is left
    // out; the ascendant's card and the fetched positions do not depend on it.
    noMoon.planets.removeIf([](const Planet &p) { return p.name == QLatin1String("Moon"); });
    TransitHarness h(std::make_shared<KundliResult>(noMoon));
    h.server.on("GET", "/transit_positions.php",
                FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 100, "Cancer")}}}));
    h.open();
    h.settle();
    EXPECT_NE(h.screen->findChild<QWidget *>("lagnaTransitCard"), nullptr);
    EXPECT_EQ(h.screen->findChild<QWidget *>("moonTransitCard"), nullptr);
    EXPECT_EQ(h.screen->planets().size(), 1);
}

// In a narrow page (the Kundli tab beside the sidebar) the controls go on in
// further lines and the Moon's chart stands below the ascendant's: nothing
// lies past the page's right edge and the page does not scroll sideways.
TEST(TransitScreen, NarrowPageWrapsTheControlsAndStacksTheCharts)
{
    TransitHarness h;
    h.server.on("GET", "/transit_positions.php",
                FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 100, "Cancer")}}}));
    h.open();
    // The same screen goes from wide to narrow, so the layout has to change on a living page and
    // not just when it is built.
    for (const int width : {1000, 480}) {
        h.screen->resize(width, 800);
        h.screen->show();
        h.settle();
        // Layouts follow a resize through posted events. Read before these have run, the positions
        // could still be those of the width before.
        test::drainEvents();
        auto *page = h.screen->findChild<QScrollArea *>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << width;
        for (const char *name : {"transitReset", "transitStop", "transitStyle", "moonTransitCard", "lagnaTransitCard"}) {
            const auto *w = h.screen->findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(w, nullptr) << name;
            // Maps the widget's corner into the viewport, so the check holds however deeply the
            // widget is nested.
            const QRect r(w->mapTo(page->viewport(), QPoint()), w->size());
            EXPECT_LE(r.right(), page->viewport()->width()) << name << " at " << width;
        }
        const auto *lagna = h.screen->findChild<QWidget *>("lagnaTransitCard");
        const auto *moon = h.screen->findChild<QWidget *>("moonTransitCard");
        // Compares two yes-or-no answers: the Moon's card lies lower exactly when the page is
        // narrow. The 700 only parts the two tried widths, 480 and 1000. As y() counts from the
        // parent, the two cards must share one.
        EXPECT_EQ(moon->y() > lagna->y(), width < 700) << width;
        const auto *controls = h.screen->findChild<WrapRow *>("transitControls");
        ASSERT_NE(controls, nullptr);
        EXPECT_EQ(controls->lines() > 1, width < 700) << width;
    }
}

TEST(TransitScreen, ClosingWhileAFetchRunsTouchesNothing)
{
    TransitHarness h;
    FakeReply slow = FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 1, "Aries")}}});
    // Keeps the reply on its way while the screen is being destroyed.
    slow.delayMs = 300;
    h.server.on("GET", "/transit_positions.php", slow);
    h.open();
    // Makes sure that the fetch is really running; closing earlier could end it before it was
    // sent.
    ASSERT_TRUE(h.server.waitForRequests(1));
    // This is the unique_ptr's reset(), which destroys the screen, not the screen's own reset()
    // that returns to now.
    h.screen.reset();
    // The reply lands after the view is gone.
    EXPECT_TRUE(waitUntil([&] { return h.http->ended == 1; }, "the reply"));
}

TEST(TransitScreen, AsAPageOfItsOwnItHasTheAppBarAndGoesBack)
{
    TransitHarness h;
    h.server.on("GET", "/transit_positions.php", FakeReply::raw("down", 503));
    // Declared after the harness, so the window is destroyed first, while the services its page
    // uses still exist.
    Window win;
    // A page below gives Back somewhere to go: the depth is 2 with the screen and 1 after the
    // click.
    win.nav.push(new QWidget);
    auto *page = new TransitScreen(h.services, h.natalChart, {.embedded = false, .transitBaseUrl = h.server.base()});
    win.nav.push(page);
    auto *bar = page->findChild<AppBar *>("transitAppBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(hasText(bar, "Visual Transit"));
    EXPECT_EQ(bar->effectiveLeading(), AppBar::Leading::Back);
    bar->leadingButton()->click();
    EXPECT_EQ(win.nav.depth(), 1);

    // Inside the result screen it has none.
    TransitScreen embedded(h.services, h.natalChart, {.embedded = true, .transitBaseUrl = h.server.base()});
    // Searched without a name, so a bar under another name would be found too.
    EXPECT_EQ(embedded.findChild<AppBar *>(), nullptr);
}

namespace {

// Hindi letters anywhere in the screen's labels, buttons and choosers.
QStringList devanagariTexts(const QWidget *w)
{
    QStringList texts;
    for (const QLabel *l : w->findChildren<QLabel *>())
        texts << l->text();
    for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
        texts << b->text();
    // Reads all the items of a chooser and not just the current one, since an old text could
    // otherwise stay unseen in the closed list.
    for (const QComboBox *c : w->findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    texts.removeIf([](const QString &t) {
        // U+0900 to U+097F is Unicode's Devanagari block. One letter from it is enough to keep a
        // text, so a half-translated one is reported as well.
        return std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097F; });
    });
    return texts;
}

} // namespace

// The screen is built once: a step of the moment sets the same table's texts,
// a new chart style makes only the charts again, and neither moves the page.
TEST(TransitScreen, StepsAndStylesApplyInPlaceAndKeepTheScroll)
{
    TransitHarness h;
    h.server.on("GET", "/transit_positions.php",
                FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 100, "Cancer"), row("Moon", 45, "Taurus")}}}));
    QScrollBar *bar = h.shownAt(150);
    // Stops here if the page was too short to scroll this far, as the later checks would then
    // compare with a clamped value.
    ASSERT_EQ(bar->value(), 150);
    auto *table = h.screen->findChild<QScrollArea *>(QStringLiteral("transitTable"));
    auto *card = h.screen->findChild<QWidget *>(QStringLiteral("lagnaTransitCard"));
    ASSERT_NE(table, nullptr);
    // Kept for its address only: the style change may destroy this chart, so the pointer is
    // compared later and not read through.
    const QWidget *chart = card->findChild<ChartView *>();
    ASSERT_NE(chart, nullptr);

    h.screen->setStep(QStringLiteral("+1 Day"));
    h.screen->advance();
    h.settle();
    drainEvents();
    EXPECT_EQ(h.screen->findChild<QScrollArea *>(QStringLiteral("transitTable")), table);
    EXPECT_EQ(card->findChild<ChartView *>(), chart); // new positions, the same chart
    EXPECT_EQ(bar->value(), 150);

    h.screen->setChartStyle(QStringLiteral("South"));
    drainEvents();
    EXPECT_EQ(h.screen->findChild<QWidget *>(QStringLiteral("lagnaTransitCard")), card);
    // Charts are drawn by a ChartView made for the style, so this one is exchanged while the card
    // around it stays.
    EXPECT_NE(card->findChild<ChartView *>(), chart);
    EXPECT_EQ(h.screen->findChild<QScrollArea *>(QStringLiteral("transitTable")), table);
    EXPECT_EQ(bar->value(), 150);
}

// A change of language re-applies the screen where it stands; back in
// English no text, button or chooser item is left in Hindi.
TEST(TransitScreen, ALanguageChangeKeepsTheScrollAndLeavesNoOldText)
{
    // Has to come before the language is set, so that the Hindi texts come from the test's own
    // translations.
    useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    {
        TransitHarness h;
        h.server.on("GET", "/transit_positions.php",
                    FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 100, "Cancer")}}}));
        QScrollBar *bar = h.shownAt(150);
        ASSERT_EQ(bar->value(), 150);
        QPointer<QWidget> table = h.screen->findChild<QWidget *>(QStringLiteral("transitTable"));
        ASSERT_FALSE(table.isNull());
        QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
        drainEvents();
        // Proves that Hindi reached the screen; otherwise the empty list after the return to
        // English would mean nothing.
        EXPECT_FALSE(devanagariTexts(h.screen.get()).isEmpty());
        EXPECT_FALSE(table.isNull()); // the same rows: only their texts are set again
        EXPECT_EQ(bar->value(), 150);
        QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
        drainEvents();
        // Comparing with an empty list, and not just asking whether it is empty, makes a failure
        // print the texts left in Hindi.
        EXPECT_EQ(devanagariTexts(h.screen.get()), QStringList());
        EXPECT_EQ(h.screen->findChild<QPushButton *>(QStringLiteral("transitStart"))->text(), "Start");
        EXPECT_EQ(bar->value(), 150);
    }
    // The service outlives this test, so its default seams are put back. This comes after the
    // inner block, when the harness and its screen are already gone.
    TranslationService::configure(TranslationService::Seams{});
}
