/*
 * Drives the mantras screen, and on its own the media audio player, through GoogleTest cases.
 * Screen tests hand in test services and mostly a fake audio player, find widgets by object name,
 * click them or send events, then read the result from the screen's state and its child widgets.
 * The mantra list arrives asynchronously, so a test has to wait until loading has ended before it
 * looks at cards. Replaced cards go away by deferred deletion, so counts are taken after those
 * events have been delivered. The translation service is one shared instance, so tests that switch
 * the language set it back to English at the end.
 */
#include "screens/devotional/mantras_screen.h"
#include "screens/devotional/media_audio_player.h"

#include "screens/devotional/category_pill.h"
#include "screens/devotional/pull_to_refresh.h"
#include "services/mantra_service.h"
#include "shell_fixture.h"
#include "support/api_fixtures.h"
#include "support/fake_server.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/morvik_drawer.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Plays whatever it is given, at once.
class PlayingPlayer : public AudioPlayer {
public:
    // Follows the last call: play sets it, pause and stop clear it. The picture test reads it
    // directly to see that the screen really reached the player.
    bool playing = false;
    // The address is ignored and the coroutine finishes without suspending, so a caller that
    // awaits it goes on straight to play.
    QCoro::Task<bool> load(QString) override { co_return true; }
    QCoro::Task<bool> play() override
    {
        playing = true;
        co_return true;
    }
    QCoro::Task<bool> pause() override
    {
        playing = false;
        co_return true;
    }
    QCoro::Task<bool> stop() override
    {
        playing = false;
        co_return true;
    }
    bool isPlaying() const override { return playing; }
    // A fixed length, whatever was loaded, so the length shown in pictures doesn't depend on a
    // real audio file.
    std::optional<std::chrono::milliseconds> duration() const override { return std::chrono::minutes(4); }
};

// Nothing loads: no network, or no audio on the machine.
class FailingPlayer : public AudioPlayer {
public:
    // Load and play report failure as a false result, not as an exception. Pause and stop still
    // succeed, so closing the floating player works as usual.
    QCoro::Task<bool> load(QString) override { co_return false; }
    QCoro::Task<bool> play() override { co_return false; }
    QCoro::Task<bool> pause() override { co_return true; }
    QCoro::Task<bool> stop() override { co_return true; }
    bool isPlaying() const override { return false; }
    // No length is known, so any total time the screen shows with this player must come from
    // somewhere else.
    std::optional<std::chrono::milliseconds> duration() const override { return std::nullopt; }
};

// Counts list cards by their object name prefix. Tiles in the popular row are named "popular:" and
// so are not counted. isHidden looks at the card's own flag, so a card merely scrolled out of
// view, or under a parent not yet shown, still counts.
int _cards(const QWidget &w)
{
    int n = 0;
    for (const QWidget *c : w.findChildren<QWidget *>(QRegularExpression("^mantra:")))
        n += !c->isHidden(); // a replaced list's cards are hidden until deleted
    return n;
}

// A missing label gives an empty string, so a comparison with an expected text fails cleanly
// instead of dereferencing null.
QString _labelText(const QWidget &w, const QString &name)
{
    const auto *l = w.findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

// Wraps the items in the data/mantras envelope of the list reply. A delay keeps the request open
// long enough for a test to see the loading or refreshing state.
FakeReply _serverList(QJsonArray items, int delayMs = 0)
{
    FakeReply r = reply::ok({{"data", QJsonObject{{"mantras", items}}}});
    r.delayMs = delayMs;
    return r;
}

// One wheel notch upwards: 120 is Qt's angle delta for a single step, and a positive y means away
// from the user. sendEvent delivers it synchronously, so the caller can check the effect on the
// next line.
void _wheelUp(QWidget *viewport)
{
    const QPointF at(viewport->width() / 2.0, 40);
    QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &e);
}

// Shown at 1280 × 720 with its first list.
bool _shown(MantrasScreen &s)
{
    s.resize(1280, 720);
    s.show();
    return QTest::qWaitFor([&] { return !s.isLoading(); }, 2000);
}

// For screens pushed onto a window's navigation: it only waits for the list and leaves size and
// visibility to the window.
bool _waitLoaded(const MantrasScreen &s)
{
    return test::waitUntil([&] { return !s.isLoading(); }, "the mantras", 2000);
}

} // namespace

TEST(MantrasScreen, OfflineListFiltersAndFavourites)
{
    ThemeScope theme;
    // The test keeps its own pointer to the preferences so it can read back what the screen
    // stored.
    auto prefs = std::make_shared<MemoryPreferences>();
    AppServices services = testServices(prefs);
    MantrasScreen screen(services);
    ASSERT_TRUE(_shown(screen));
    EXPECT_EQ(screen.mantras().size(), 14); // no network: the built-in list
    // Cards discarded with deleteLater stay children until their DeferredDelete event runs.
    // Delivering those events here makes the lookup and count see only the current list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(_cards(screen), 14);
    EXPECT_NE(screen.findChild<QWidget *>("popular:venkateswara_1"), nullptr);

    // The filter keeps the typed case but drops the outer spaces. Text in capitals still leaves
    // exactly one card, so the match can't depend on how the search was typed.
    screen.findChild<QLineEdit *>("mantraSearch")->setText("  SADE SATI ");
    EXPECT_EQ(screen.filter().search, "SADE SATI");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(_cards(screen), 1);
    // While a search is active the popular row and planet tiles are hidden, not removed: findChild
    // still returns them here, after the deferred deletes have run.
    EXPECT_FALSE(screen.findChild<QWidget *>("popular:venkateswara_1")->isVisibleTo(&screen));
    EXPECT_FALSE(screen.findChild<QWidget *>("planet:Sun")->isVisibleTo(&screen));
    screen.findChild<QPushButton *>("searchClear")->click();
    EXPECT_TRUE(screen.filter().search.isEmpty());

    // Nothing is marked as a favourite yet, so this category is empty and the page shows its note
    // with a reset button, which leads back to "All Mantras".
    screen.findChild<QAbstractButton *>("pill:Favorites")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(_cards(screen), 0);
    EXPECT_EQ(_labelText(screen, "emptyNote"), "No mantras found for this selection.");
    screen.findChild<QPushButton *>("resetFilters")->click();
    EXPECT_EQ(screen.filter().category, "All Mantras");

    screen.findChild<QPushButton *>("fav:planet_shani")->click();
    screen.findChild<QPushButton *>("fav:venkateswara_1")->click();
    // Favourites are stored as ids in the order they were marked, and already at the click: no
    // save step comes between.
    EXPECT_EQ(prefs->getStringList(MantraService::kFavoritesKey), (QStringList{"planet_shani", "venkateswara_1"}));
    screen.findChild<QAbstractButton *>("pill:Favorites")->click();
    // The same button toggles. With two favourites listed, unmarking one leaves a single card
    // without choosing the category again.
    screen.findChild<QPushButton *>("fav:planet_shani")->click(); // removed from the list at once
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(_cards(screen), 1);

    // A planet filter outlives a category chosen in the sheet; a pill clears it.
    screen.selectPlanet("Saturn");
    screen.findChild<QPushButton *>("filterButton")->click();
    // value(0) gives null when no overlay is open, so the assertion below can report it, where
    // first() would need a non-empty list.
    ModalOverlay *sheet = ModalOverlay::openIn(&screen).value(0);
    ASSERT_NE(sheet, nullptr);
    sheet->findChild<QPushButton *>("sheetCategory:Daily")->click();
    EXPECT_EQ(screen.filter().planet, QStringLiteral("Saturn"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Saturn is still set beside the Daily category at this point, and two cards remain.
    EXPECT_EQ(_cards(screen), 2);
    screen.findChild<QAbstractButton *>("pill:Daily")->click();
    EXPECT_FALSE(screen.filter().planet.has_value());
}

TEST(MantrasScreen, WithoutAudioTheMantraStaysCurrentAndBeadsCount)
{
    ThemeScope theme;
    AppServices services = testServices();
    MantrasScreen screen(services, std::make_unique<FailingPlayer>());
    ASSERT_TRUE(_shown(screen));
    // Loading fails, yet the mantra stays current and the floating player remains open, because
    // beads can be counted without sound.
    screen.findChild<QPushButton *>("play:venkateswara_1")->click();
    test::drainEvents();
    ASSERT_TRUE(screen.findChild<QWidget *>("floatingPlayer")->isVisibleTo(&screen));
    // The page says the audio could not be played.
    ASSERT_NE(Snackbar::current(&screen), nullptr);
    EXPECT_EQ(Snackbar::current(&screen)->text(),
              "This mantra's audio could not be played. Check your connection and try again.");
    EXPECT_EQ(_labelText(screen, "chantsLine"), "Chants: 0 / 108");
    QStringList texts;
    for (const QLabel *l : screen.findChild<QWidget *>("floatingPlayer")->findChildren<QLabel *>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Om Namo Venkatesaya"));
    EXPECT_TRUE(texts.contains("00:00"));
    // The failing player has no duration, so this total doesn't come from the audio.
    EXPECT_TRUE(texts.contains("03:00"));
    // The bar lies over the page; what it covers is not asked to show.
    renderShot(&screen, "mantras_player_silent");
    EXPECT_TRUE(shotShowsItsTexts(screen.findChild<QWidget *>("floatingPlayer"), "mantras_player_bar"));

    // 107 chants through the method and the last through the bead button make 108. Stopping one
    // short shows that the message comes at the full round and not before it.
    for (int i = 0; i < 107; ++i)
        screen.incrementChant();
    // The snackbar may be gone or may still show the audio failure, so null is allowed and only a
    // text with 108 counts as too early.
    EXPECT_FALSE(Snackbar::current(&screen) && Snackbar::current(&screen)->text().contains("108"));
    screen.findChild<QPushButton *>("bead")->click();
    ASSERT_NE(Snackbar::current(&screen), nullptr);
    EXPECT_TRUE(Snackbar::current(&screen)->text().contains("108"));
    screen.findChild<QPushButton *>("playerClose")->click();
    test::drainEvents();
    EXPECT_FALSE(screen.findChild<QWidget *>("floatingPlayer")->isVisibleTo(&screen));
    // Closing the player hides it but doesn't reset the count.
    EXPECT_EQ(screen.playback().chantCount(), 108);
}

TEST(MantrasScreen, PicturesIdlePlayingAndDetails)
{
    ThemeScope theme;
    AppServices services = testServices();
    TranslationService &tr = TranslationService::instance();
    // Each language gets a new screen, built after the switch, so the pictures show texts created
    // in that language.
    for (const char *lang : {"en", "hi"}) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        MantrasScreen screen(services, std::make_unique<PlayingPlayer>());
        ASSERT_TRUE(_shown(screen));
        EXPECT_TRUE(shotShowsItsTexts(&screen, QStringLiteral("mantras_idle_%1").arg(QLatin1String(lang))));
        // Starting from the popular row must also reach the card of the same mantra in the list,
        // whose button is named "play:" plus the id.
        screen.findChild<QPushButton *>("popularPlay:shiva_mrityunjaya")->click();
        test::drainEvents();
        EXPECT_EQ(screen.findChild<QPushButton *>("play:shiva_mrityunjaya")->icon().isNull(), false);
        renderShot(&screen, QStringLiteral("mantras_playing_%1").arg(QLatin1String(lang)));
        EXPECT_TRUE(shotShowsItsTexts(screen.findChild<QWidget *>("floatingPlayer"), QStringLiteral("mantras_bar_%1").arg(QLatin1String(lang))));
        // The cast is valid because this screen was built with a PlayingPlayer.
        EXPECT_TRUE(static_cast<PlayingPlayer &>(screen.playback().player()).playing);
        // Index 4 is the mantra with the id planet_chandra, which the check after detailsPlay
        // relies on. Reordering the curated list would break this test.
        screen.showDetails(MantraLibrary::curatedMantras()[4]);
        // The picture has to wait for the sheet to come to rest, otherwise it would catch it
        // halfway up.
        EXPECT_TRUE(waitUntil([&] { return ModalOverlay::openIn(&screen).size() == 1 && animationsDone(&screen); }, "the sheet to rise"));
        renderShot(&screen, QStringLiteral("mantras_details_%1").arg(QLatin1String(lang)));
        EXPECT_TRUE(shotShowsItsTexts(ModalOverlay::openIn(&screen).first()->content(),
                                      QStringLiteral("mantras_sheet_%1").arg(QLatin1String(lang))));
        // "Play Audio Chant" closes the sheet and makes the mantra current.
        ModalOverlay::openIn(&screen).first()->findChild<QPushButton *>("detailsPlay")->click();
        // Another mantra was playing until now, so this also covers the switch from one current
        // mantra to the next.
        test::drainEvents();
        EXPECT_EQ(screen.playback().playingId(), QStringLiteral("planet_chandra"));
    }
    // The language outlives this test in the shared service, and later tests compare English
    // texts.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

// The line under the Devanagari mantra is written in the interface language's
// script; where that script is Devanagari the mantra is not said twice.
TEST(MantrasScreen, DetailsWriteTheMantraInTheLanguagesScript)
{
    ThemeScope theme;
    AppServices services = testServices();
    TranslationService &tr = TranslationService::instance();
    const MantraPtr moon = MantraLibrary::curatedMantras()[4];
    const struct {
        const char *lang, *line; // the line under the mantra, empty: none
    } cases[] = {
        {"en", "Om Shram Shreem Shrom Sah Chandraya Namah"},
        {"ta", "ஓம் ஷ்ராம் ஷ்ரீம் ஷ்ரௌம் ஸஹ சன்த்ராய நமஹ"},
        {"mk", "Ом Шрам Шрим Шром Сах Чандраја Намаха"},
        {"hi", ""},
    };
    for (const auto &c : cases) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(c.lang)));
        MantrasScreen screen(services, std::make_unique<PlayingPlayer>());
        ASSERT_TRUE(_shown(screen));
        screen.showDetails(moon);
        ASSERT_TRUE(waitUntil([&] { return ModalOverlay::openIn(&screen).size() == 1 && animationsDone(&screen); }, "the sheet to rise"));
        // Only visible labels are collected, so a line that exists but is hidden counts as not
        // written.
        QStringList shown;
        for (QLabel *l : ModalOverlay::openIn(&screen).first()->content()->findChildren<QLabel *>())
            if (l->isVisible()) shown << l->text();
        // Exactly one: in Hindi a second line in the same script would repeat the mantra and make
        // it two.
        EXPECT_EQ(shown.count(moon->sanskrit), 1) << c.lang;
        // The stored Latin transliteration may appear in English only. For "ta", "mk" and "hi"
        // finding it would mean the line was not converted or left out.
        EXPECT_FALSE(shown.contains(moon->transliteration) && QLatin1String(c.lang) != QLatin1String("en")) << c.lang;
        // An empty expected line starts with the terminating zero, so for "hi" this check is
        // skipped and the two above decide.
        if (*c.line) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.line))) << c.lang << " " << shown.join(u'|').toStdString();
        }
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

TEST(MediaAudioPlayer, OnlyWebAddressesAndFailuresReported)
{
    MediaAudioPlayer player(1500);
    // waitFor runs an event loop until the task is done, so each load has finished before the next
    // begins.
    EXPECT_FALSE(QCoro::waitFor(player.load(QStringLiteral("file:///etc/hostname"))));
    EXPECT_FALSE(QCoro::waitFor(player.load(QStringLiteral("not an address"))));
    // Nothing answers on port 9: the load fails within its limit.
    EXPECT_FALSE(QCoro::waitFor(player.load(QStringLiteral("http://127.0.0.1:9/a%20b.mp3"))));
    // Failed loads must leave no trace: the player is idle and has no duration.
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.duration().has_value());
}

TEST(MantrasScreen, IndicatorUntilTheListThenPullToRefresh)
{
    ThemeScope theme;
    ApiHarness h;
    FakeServer &server = h.server;
    // The queued reply serves the first request, and the standing one below answers those after
    // it. That is how the refresh brings a longer list than the first load.
    server.enqueue("GET", route::kMantras, _serverList({QJsonObject{{"id", 7}, {"title", "Shanti Path"}}}, 300));
    server.on("GET", route::kMantras,
              _serverList({QJsonObject{{"id", 7}, {"title", "Shanti Path"}}, QJsonObject{{"id", 8}, {"title", "Gayatri"}}}, 200));
    AppServices services = testServices();
    services.api = h.api.get();
    MantrasScreen screen(services, std::make_unique<FailingPlayer>());
    screen.resize(1280, 720);
    screen.show();
    // The first list: the indicator alone, no header, no list.
    auto *stack = screen.findChild<QStackedWidget *>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->currentWidget()->objectName(), "mantrasLoading");
    EXPECT_FALSE(screen.findChild<QWidget *>("mantrasPage")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isLoading(); }, 3000));
    // The server's entries are added to the 14 built in: 14 + 1 = 15 now, and 14 + 2 = 16 after
    // the refresh.
    EXPECT_EQ(screen.mantras().size(), 15);
    EXPECT_EQ(stack->currentWidget()->objectName(), "mantrasPage");
    EXPECT_FALSE(screen.findChild<QWidget *>("mantrasRefreshing")->isVisible());

    // A wheel pull beyond the top: one notch is not enough, two are.
    QWidget *viewport = screen.findChild<ScrollPage *>("mantrasPage")->viewport();
    _wheelUp(viewport);
    EXPECT_FALSE(screen.isRefreshing());
    _wheelUp(viewport);
    ASSERT_TRUE(screen.isRefreshing());
    EXPECT_FALSE(screen.isLoading()); // the page stays, behind its indicator
    EXPECT_TRUE(screen.findChild<QWidget *>("mantrasRefreshing")->isVisible());
    screen.findChild<QToolButton *>("mantrasRefresh")->click(); // already running: not sent twice
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isRefreshing(); }, 3000));
    // One request for the first load and one for the refresh. A click that was not ignored would
    // make it three.
    EXPECT_EQ(server.requestsTo("/api/index.php").size(), 2);
    EXPECT_EQ(screen.mantras().size(), 16);
    EXPECT_FALSE(screen.findChild<QWidget *>("mantrasRefreshing")->isVisible());

    // Scrolled down, the wheel only scrolls.
    server.clearRequests();
    auto *bar = screen.findChild<ScrollPage *>("mantrasPage")->verticalScrollBar();
    // The page must be longer than this, or setValue(200) would be cut down to the maximum.
    ASSERT_GT(bar->maximum(), 200);
    bar->setValue(200);
    for (int i = 0; i < 3; ++i)
        _wheelUp(viewport);
    EXPECT_FALSE(screen.isRefreshing());

    // A mouse drag down from the top pulls too, once per drag.
    // (The drag has no clock: no pause after the wheel is needed.)
    bar->setValue(0);
    // The press sets the starting point at y = 20. The pull is measured from there.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(8, 20));
    // Ends 5 pixels past the pull distance. A move event names no button of its own, and the held
    // one is given in the buttons argument, which marks this as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(8, 20 + PullToRefresh::kDragPull + 5), viewport->mapToGlobal(QPointF(8, 120)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    // The refresh starts during the move, before the button is released.
    EXPECT_TRUE(screen.isRefreshing());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(8, 120));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isRefreshing(); }, 3000));
    // The requests were cleared before the scrolled-down wheel turns, so this single one belongs
    // to the drag, and those turns sent nothing.
    EXPECT_EQ(server.requestsTo("/api/index.php").size(), 1);
}

TEST(MantrasScreen, BottomNavigationAndTheBackControlsDrawer)
{
    ThemeScope theme;
    AppServices services = testServices();
    Window win;
    auto *base = new QWidget;
    win.nav.push(base);
    auto *screen = new MantrasScreen(services, std::make_unique<FailingPlayer>());
    win.nav.push(screen);
    ASSERT_TRUE(_waitLoaded(*screen));
    ASSERT_NE(screen->findChild<QWidget *>("mantrasBottomNav"), nullptr);
    // Depth goes from 2, the base and this screen, to 3. After the pop it is 2 again, and "More"
    // leaves it there.
    screen->bottomNav(3); // Panchang opens above
    ASSERT_EQ(win.nav.depth(), 3);
    EXPECT_EQ(win.nav.top()->objectName(), "panchangScreen");
    win.nav.pop();
    screen->bottomNav(4); // More: nothing
    EXPECT_EQ(win.nav.depth(), 2);
    // This takes the screen off the stack, so the pointer isn't used again below.
    screen->bottomNav(1); // Horoscope closes the page, no tab switch
    EXPECT_EQ(win.nav.depth(), 1);

    // As the first page the back control opens the side drawer.
    Window alone;
    auto *first = new MantrasScreen(services, std::make_unique<FailingPlayer>());
    alone.nav.push(first);
    ASSERT_TRUE(_waitLoaded(*first));
    first->findChild<QPushButton *>("mantrasBack")->click();
    test::drainEvents();
    // The drawer is looked for in the whole window, since it isn't a child of the page. Going
    // through all open overlays makes their order irrelevant.
    bool drawer = false;
    for (ModalOverlay *o : ModalOverlay::openIn(first->window()))
        drawer |= o->findChild<MorvikSideDrawer *>() != nullptr;
    EXPECT_TRUE(drawer);
    // With nothing beneath it the page must stay: the back control popped nothing.
    EXPECT_EQ(alone.nav.depth(), 1);
}

TEST(MantrasScreen, PillsBlendTheirSelectionOver200ms)
{
    ThemeScope theme;
    AppServices services = testServices();
    MantrasScreen screen(services, std::make_unique<FailingPlayer>());
    ASSERT_TRUE(_shown(screen));
    auto *all = screen.findChild<CategoryPill *>("pill:All Mantras");
    auto *daily = screen.findChild<CategoryPill *>("pill:Daily");
    ASSERT_TRUE(all && daily);
    // 1.0 is fully selected and 0.0 not at all. The first state is set without a blend, so the
    // values are exact.
    EXPECT_DOUBLE_EQ(all->selectedAmount(), 1.0);
    EXPECT_DOUBLE_EQ(daily->selectedAmount(), 0.0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return daily->isVisible(); }, 1000));
    daily->click();
    EXPECT_EQ(screen.findChild<CategoryPill *>("pill:Daily"), daily); // the same pill, not a new one
    EXPECT_TRUE(daily->isSelected());
    EXPECT_FALSE(all->isSelected());
    // No event loop has run since the click, so the animation has started but can't have finished.
    // The selected flag changes at once, only the look follows later.
    EXPECT_EQ(daily->animation().state(), QAbstractAnimation::Running);
    EXPECT_EQ(daily->animation().duration(), CategoryPill::kAnimationMs);
    EXPECT_LT(daily->selectedAmount(), 1.0); // not there yet
    // Both directions are awaited: the new pill fades in while the old one fades out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return daily->selectedAmount() == 1.0 && all->selectedAmount() == 0.0; }, 1000));

    // A planet leaves no pill selected.
    screen.selectPlanet("Saturn");
    EXPECT_FALSE(daily->isSelected());
}

// A language change or a filter tap keeps the page: its cards, pills and
// scroll stay, nothing is fetched again, and the texts the page set itself
// follow the language.
TEST(MantrasScreen, AFilterOrLanguageChangeKeepsThePage)
{
    ThemeScope theme;
    ApiHarness h;
    // Answers every list request alike, so a needless refetch would succeed unnoticed but for the
    // request count.
    h.server.on("GET", route::kMantras, _serverList({QJsonObject{{"id", 7}, {"title", "Shanti Path"}}}));
    AppServices services = testServices();
    services.api = h.api.get();
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    MantrasScreen screen(services, std::make_unique<FailingPlayer>());
    ASSERT_TRUE(_shown(screen));
    ASSERT_EQ(h.server.requestsTo("/api/index.php").size(), 1);
    // A QPointer turns null when its widget is deleted. A rebuilt card would then differ from it
    // even if it were created at the same address.
    QPointer<QWidget> card = screen.findChild<QWidget *>("mantra:planet_shani");
    QPointer<QWidget> tile = screen.findChild<QWidget *>("planet:Saturn");
    ASSERT_TRUE(card && tile);
    auto *bar = screen.findChild<ScrollPage *>("mantrasPage")->verticalScrollBar();
    // Halfway down, so that a jump to the top or a clamp to a shorter page would show as a changed
    // value.
    bar->setValue(bar->maximum() / 2);
    const int at = bar->value();
    ASSERT_GT(at, 0);

    screen.selectPlanet("Saturn");
    screen.selectPlanet("Saturn");
    // A pill clears the planet, and the next one returns to "All Mantras". The whole list is back
    // by the time card and scroll position are compared.
    screen.findChild<QAbstractButton *>("pill:Daily")->click();
    screen.findChild<QAbstractButton *>("pill:All Mantras")->click();
    screen.findChild<QPushButton *>("fav:planet_shani")->click();
    test::drainEvents();
    EXPECT_EQ(h.server.requestsTo("/api/index.php").size(), 1);
    EXPECT_EQ(screen.findChild<QWidget *>("mantra:planet_shani"), card.data());
    EXPECT_EQ(screen.findChild<QWidget *>("planet:Saturn"), tile.data());
    EXPECT_EQ(bar->value(), at);
    // The kept card has to update its heart in place, as no new card is built for it.
    EXPECT_TRUE(screen.findChild<QPushButton *>("fav:planet_shani")->property("favorite").toBool());

    QCoro::waitFor(tr.setLanguage(QStringLiteral("ta")));
    test::drainEvents();
    EXPECT_EQ(screen.findChild<QWidget *>("mantra:planet_shani"), card.data());
    EXPECT_EQ(bar->value(), at);
    // The page set this text itself, so it has to write it again on a language change. The kept
    // widgets would otherwise go on showing English.
    EXPECT_EQ(screen.findChild<QPushButton *>("action:Popular Mantras")->text(), QString::fromUtf8("அனைத்தையும் காண்க"));
    EXPECT_NE(screen.findChild<QPushButton *>("action:Popular Mantras")->text(), "View All");
    const auto *sort = screen.findChild<QComboBox *>("sortBy");
    // Entries of the sort box are stored strings too and need the same renewal, as do the labels
    // of the bottom navigation.
    EXPECT_FALSE(sort->itemText(1).contains("Alphabetical")) << sort->itemText(1).toStdString();
    QStringList navTexts;
    for (const QLabel *l : screen.findChild<QWidget *>("mantrasBottomNav")->findChildren<QLabel *>())
        navTexts << l->text();
    EXPECT_FALSE(navTexts.contains("Home")) << navTexts.join(u'|').toStdString();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}
