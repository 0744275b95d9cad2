// The temple page without a web view (as on a machine without GPU): the black
// panel stays, and the list, search, filters, switching, sharing and watching
// all work; the server's list replaces the built-in one.
#include "support/offline_translations.h"
#include "screens/devotional/temple_darshan_screen.h"
#include "screens/devotional/temple_web_player.h"

#include "shell_fixture.h"
#include "services/assets.h"
#include "services/platform_channels.h"
#include "services/preferences.h"
#include "services/temple_service.h"
#include "services/translation_service.h"
#include "support/fake_server.h"
#include "support/view_shot.h"
#include "widgets/card.h"

#include <QCoroTask>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Stands in for the system's URL opener. It agrees to every address and reports success after
// noting it in launched, so a test can check what would have gone to the browser without opening
// one.
struct RecordingLauncher : UrlLauncher {
    QList<QUrl> launched;
    QCoro::Task<bool> canLaunch(QUrl) override { co_return true; }
    QCoro::Task<PlatformResult<bool>> launchUrl(QUrl url, LaunchMode) override {
        launched << url;
        co_return PlatformResult<bool>{true, std::nullopt};
    }
};

// One temple screen in its own window, over a fake server. Members are built from top to bottom
// and destroyed in reverse, so keep this order: temples needs the server's address when it is
// made, and the window must go before the services, the launcher and the server its screen was
// built on.
struct Page {
    FakeServer server;
    TempleService temples{std::make_shared<NetworkHttp>(), server.base()};
    AppServices services = testServices();
    RecordingLauncher launcher;
    Window win;
    TempleDarshanScreen *screen = nullptr;

    // The default reply reports an error, which leaves the built-in list in place. The route, the
    // service and the launcher are set before the screen exists, because opening it sends the
    // request. Waiting for that request does not prove the reply was taken in: a test that needs
    // the server's list waits for it itself.
    explicit Page(const char *reply = R"({"status":"error"})") {
        server.on("GET", "/api/temples.php", FakeReply::raw(reply));
        services.temples = &temples;
        setUrlLauncher(&launcher);
        screen = new TempleDarshanScreen(services);
        win.nav.push(screen);
        server.waitForRequests(1);
        test::drainEvents();
    }
    // The global launcher points at a member of this object, so it is cleared here, before the
    // members are destroyed.
    ~Page() { setUrlLauncher(nullptr); }
    QStringList names() const {
        QStringList out;
        for (const TempleModel &t : screen->shownTemples()) out << t.name;
        return out;
    }
    QString head() const { return screen->findChild<QLabel *>(QStringLiteral("listHead"))->text(); }
    // Launching is a coroutine, so the address may come a little after the click. The newest one
    // is taken off the list: once the watch address has been read, the next call waits for the
    // share address instead of seeing the old one. An empty URL means nothing was launched within
    // two seconds.
    QUrl lastLaunch() {
        (void)QTest::qWaitFor([&] { return !launcher.launched.isEmpty(); }, 2000); // none is an answer too
        return launcher.launched.isEmpty() ? QUrl() : launcher.launched.takeLast();
    }
};

} // namespace

TEST(TempleDarshan, BlackPanelAndTheRestWorks) {
    Page p;
    EXPECT_FALSE(p.screen->hasWebPlayer());
    EXPECT_NE(p.screen->findChild<QProgressBar *>(QStringLiteral("playerBusy")), nullptr);
    EXPECT_EQ(p.screen->activeTemple().name, "Kashi Vishwanath Temple");
    // The player's HTML is made even with no web view to show it, so the choice of video can be
    // checked through it.
    EXPECT_TRUE(p.screen->playerHtml().contains("/embed/D9TIEq3WTsU?autoplay=1"));
    EXPECT_EQ(p.server.requestsTo("/api/temples.php").size(), 1);

    // None of the three expected names contains the query, and it has outer spaces and a small
    // first letter: the search must trim, ignore case and look at more than the name.
    p.screen->findChild<QLineEdit *>(QStringLiteral("templeSearch"))->setText("  maharashtra ");
    EXPECT_EQ(p.names(), (QStringList{"Siddhivinayak Temple", "Sai Baba Sansthan", "Trimbakeshwar Temple"}));
    EXPECT_EQ(p.head(), "All Sacred Temples (3)");
    // The chip narrows the search still in the field, so only one of the three temples above is
    // left.
    p.screen->findChild<QPushButton *>(QStringLiteral("deity:Lord Shiva"))->click();
    EXPECT_EQ(p.names(), QStringList{"Trimbakeshwar Temple"});

    // A query and a filter that exclude each other: both must hold, so the list is empty and the
    // note takes its place.
    p.screen->setQuery("shiva");
    p.screen->setFilter("Lord Vishnu");
    EXPECT_TRUE(p.names().isEmpty());
    bool note = false;
    for (QLabel *l : p.screen->findChildren<QLabel *>()) note |= l->text() == "No temples found matching your search.";
    EXPECT_TRUE(note);

    // Both are cleared so that the list is whole again before a card is picked by its id.
    p.screen->setQuery("");
    p.screen->setFilter("All");
    auto *card = p.screen->findChild<Card *>(QStringLiteral("temple:10"));
    ASSERT_NE(card, nullptr);
    // The signal is emitted directly, so the card need not be scrolled into view for a mouse
    // click.
    emit card->clicked();
    EXPECT_EQ(p.screen->activeTemple().name, "Mahakaleshwar Temple");
    EXPECT_TRUE(p.screen->playerHtml().contains("/embed/7KgvL6d171c"));
    // A label given to deleteLater stays a child until this event is delivered, and findChild
    // could return it with the former temple's name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.screen->findChild<QLabel *>(QStringLiteral("activeName"))->text(), "Mahakaleshwar Temple");

    // The watch address must carry the same video id as the embedded page above.
    p.screen->findChild<QPushButton *>(QStringLiteral("watch"))->click();
    EXPECT_EQ(p.lastLaunch(), QUrl("https://www.youtube.com/watch?v=7KgvL6d171c"));
    p.screen->findChild<QPushButton *>(QStringLiteral("share"))->click();
    const QUrl share = p.lastLaunch();
    EXPECT_EQ(share.host(), "wa.me");
    // The message is percent-encoded inside the link's query, so it is fully decoded before its
    // spaces, comma and brackets are compared.
    EXPECT_TRUE(QUrlQuery(share).queryItemValue("text", QUrl::FullyDecoded).contains("Mahakaleshwar Temple (Ujjain, Madhya Pradesh):"));
}

// The first entry reuses the id of the built-in temple that is active at the start, with another
// video and a script as its live address. The second has no video id. Each serves one of the
// checks below.
TEST(TempleDarshan, ServerListAndUnsafeAddresses) {
    Page p(R"x({"status":"success","temples":[
        {"id":1,"name":"Kashi Vishwanath Temple","video_id":"newid","live_darshan_url":"javascript:alert(1)"},
        {"id":40,"name":"Quiet Shrine","deity":"Mata","city":"C","state":"S"}]})x");
    // The constructor only waits for the request, so the switch from the built-in list to the
    // server's is awaited here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.temples.isBuiltIn(); }, 3000));
    EXPECT_EQ(p.names(), (QStringList{"Kashi Vishwanath Temple", "Quiet Shrine"}));
    EXPECT_EQ(p.head(), "All Sacred Temples (2)");
    // The "PLAYING" mark follows the id into the new list.
    bool playing = false;
    for (QLabel *l : p.screen->findChild<Card *>(QStringLiteral("temple:1"))->findChildren<QLabel *>())
        playing |= l->text() == "PLAYING";
    EXPECT_TRUE(playing);

    // A live address that is not http or https is never opened.
    p.screen->switchTemple(p.temples.temples().first());
    p.screen->watchOnVideoSite();
    // Lets a launch already under way reach the recorder, as otherwise an empty list would prove
    // nothing.
    test::drainEvents();
    EXPECT_TRUE(p.launcher.launched.isEmpty());

    // No video id: the panel changes, the player keeps its page.
    const QString before = p.screen->playerHtml();
    p.screen->switchTemple(p.temples.temples().last());
    EXPECT_EQ(p.screen->activeTemple().name, "Quiet Shrine");
    EXPECT_EQ(p.screen->playerHtml(), before);
}

// A filter tap, a search or a language change applies to the page it has:
// the cards of the temples still shown are the same, nothing is fetched again,
// and the page's own texts follow the language.
TEST(TempleDarshan, AFilterOrLanguageChangeKeepsThePage) {
    // The translation service is a singleton shared by the tests of this process, so the test sets
    // its source and starting language itself and puts both back at the end.
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    {
        // The inner scope destroys the page before the language and the service are reset below.
        Page p;
        // A QPointer turns null when its widget is deleted. A rebuilt card would therefore differ
        // from it in the later comparisons, even if it landed at the same address.
        QPointer<Card> trimbak = p.screen->findChild<Card *>(QStringLiteral("temple:10"));
        ASSERT_NE(trimbak, nullptr);
        p.screen->findChild<QPushButton *>(QStringLiteral("deity:Lord Vishnu"))->click();
        // The card is hidden, not deleted. Visibility is asked relative to the screen, so it does
        // not depend on the window being shown.
        EXPECT_FALSE(trimbak->isVisibleTo(p.screen));
        p.screen->findChild<QPushButton *>(QStringLiteral("deity:Lord Shiva"))->click();
        // Temple 10 lies in Ujjain, so its card matches this query and must also outlast the
        // clearing that follows.
        p.screen->setQuery("ujjain");
        p.screen->setQuery("");
        p.screen->setFilter("All");
        test::drainEvents();
        EXPECT_EQ(p.screen->findChild<Card *>(QStringLiteral("temple:10")), trimbak.data());
        EXPECT_EQ(p.server.requestsTo("/api/temples.php").size(), 1);

        QCoro::waitFor(tr.setLanguage(QStringLiteral("ta")));
        test::drainEvents();
        EXPECT_EQ(p.screen->findChild<Card *>(QStringLiteral("temple:10")), trimbak.data());
        EXPECT_EQ(p.server.requestsTo("/api/temples.php").size(), 1);
        // Only the absence of the English words is checked, so rewording a translation does not
        // break the test.
        EXPECT_FALSE(p.head().contains("All Sacred Temples")) << p.head().toStdString();
        EXPECT_FALSE(p.screen->findChild<QPushButton *>(QStringLiteral("share"))->text().contains("Share"));
        EXPECT_FALSE(p.screen->findChild<QPushButton *>(QStringLiteral("deity:All"))->text().contains("All"));
        // The chip's object name keeps the English key in every language, so it can still be
        // found, and its selection must outlast the new label.
        EXPECT_TRUE(p.screen->findChild<QPushButton *>(QStringLiteral("deity:All"))->isChecked());
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    TranslationService::configure(TranslationService::Seams{});
}

namespace {

// The language only goes into the picture's name here: the caller must have set it before, as the
// page is built at once. The theme scope comes first so that it outlives the page.
void shoot(const QString &lang) {
    ThemeScope theme;
    Page p;
    EXPECT_TRUE(shotShowsItsTexts(p.screen, QStringLiteral("temple_darshan_") + lang));
}

} // namespace

// At 1280 x 720 over a dark window: the player leaves the temple's name in the
// first view, and the name and the list's head read against what is behind them.
TEST(TempleDarshanShots, NameInTheFirstViewAndReadable) {
    ThemeScope theme;
    Page p;
    shot::darkBehind(&p.win.nav);
    p.win.nav.resize(1280, 720);
    // The layout must be at rest before the grab, or the positions read from the widgets would not
    // fit the picture.
    ASSERT_TRUE(settled(&p.win.nav));
    const QImage img = p.win.nav.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto *name = p.screen->findChild<QLabel *>(QStringLiteral("activeName"));
    auto *head = p.screen->findChild<QLabel *>(QStringLiteral("listHead"));
    ASSERT_TRUE(name && head);
    // The label's lower edge is mapped into the window: a label 30 high at y 680 ends at 710 and
    // passes, at y 700 it ends at 730 and fails.
    EXPECT_LE(name->mapTo(&p.win.nav, QPoint(0, name->height())).y(), 720)
        << "player " << p.screen->findChild<QWidget *>(QStringLiteral("player"))->height();
    EXPECT_GE(shot::contrastBehind(img, name, &p.win.nav, AppTheme::color(AppTheme::maroon)), 4.5);
    EXPECT_GE(shot::contrastBehind(img, head, &p.win.nav, AppTheme::color(AppTheme::maroon)), 4.5);
    // The place and the deity under the name, and the selected "All" chip, read from their pixels:
    // the strongest ink in each box against the ground most of it has.
    const auto bestInk = [](const QImage &pic, QRect r) {
        // A rim of 3 pixels is left out so that a border is not taken for ink: a box of 100 x 30
        // is read as 94 x 24.
        const QHash<QRgb, int> counts = shot::colourCounts(pic, r.adjusted(3, 3, -3, -3));
        const QColor ground(shot::mostCommon(counts));
        double best = 1;
        // Colours on fewer than 3 pixels are ignored, so a stray pixel cannot pass for text. If no
        // other colour is left, the result stays 1 and the check fails.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() >= 3) best = std::max(best, shot::contrast(ground, QColor(it.key())));
        return best;
    };
    const TempleModel &active = p.screen->activeTemple();
    const QLabel *deity = nullptr, *place = nullptr;
    // In the panel under the player, not the list's cards.
    for (const QLabel *l : name->parentWidget()->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(&p.win.nav)) continue;
        // The deity must be the whole text, while the place label holds more than the city. An
        // empty city is ruled out because every text contains the empty string.
        if (l->text() == active.deity) deity = l;
        else if (!active.city.isEmpty() && l->text().contains(active.city)) place = l;
    }
    ASSERT_TRUE(deity && place);
    for (const QLabel *l : {place, deity})
        EXPECT_GE(bestInk(img, shot::shownRect(l, &p.win.nav)), 4.5) << l->text().toStdString();
    // The list's chips lie below the first view: the chip is pictured by itself, on its own fill.
    auto *all = p.screen->findChild<QPushButton *>(QStringLiteral("deity:All"));
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(all->isChecked());
    const QImage chip = all->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GE(bestInk(chip, chip.rect()), 4.5) << "the selected All chip";
}

TEST(TempleDarshanShots, English) { shoot(QStringLiteral("en")); }

// The language is set before shoot builds its page, so the page is in Hindi from the start.
TEST(TempleDarshanShots, Hindi) {
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    shoot(QStringLiteral("hi"));
    TranslationService::configure(TranslationService::Seams{});
}

// The answer depends on the address, what caused the navigation and whether it moves the main
// frame. The same embed address shows it: it loads in a nested frame but is refused as the whole
// page. Likewise a clicked link opens outside from the main frame and is refused from a nested
// one.
TEST(TemplePlayer, OnlyAUsersClickOnThePageOpensTheBrowser) {
    using temple_player::NavigationAnswer;
    using temple_player::NavigationKind;
    const QUrl base(QStringLiteral("https://www.youtube-nocookie.com/"));
    const QString embed = QStringLiteral("https://www.youtube-nocookie.com/embed/");
    struct Case {
        const char *what;
        const char *url;
        NavigationKind kind;
        bool mainFrame;
        NavigationAnswer answer;
    };
    const Case cases[] = {
        {"the page itself", "https://www.youtube-nocookie.com/", NavigationKind::Other, true, NavigationAnswer::Load},
        {"the video frame", "https://www.youtube-nocookie.com/embed/abc", NavigationKind::Other, false,
         NavigationAnswer::Load},
        {"a click on a link of the page", "https://example.org/temple", NavigationKind::LinkClicked, true,
         NavigationAnswer::OpenOutside},
        {"a click inside a nested frame", "https://example.org/ad", NavigationKind::LinkClicked, false,
         NavigationAnswer::Refuse},
        {"a script moving the page", "https://example.org/popup", NavigationKind::Other, true, NavigationAnswer::Refuse},
        {"a nested frame of another site", "https://tracker.example/frame", NavigationKind::Other, false,
         NavigationAnswer::Refuse},
        {"the embed address as the whole page", "https://www.youtube-nocookie.com/embed/abc", NavigationKind::Other,
         true, NavigationAnswer::Refuse},
    };
    for (const Case &c : cases)
        EXPECT_EQ(temple_player::navigationAnswer(QUrl(QString::fromLatin1(c.url)), c.kind, c.mainFrame, base, embed),
                  c.answer)
            << c.what;
    // Before a page is loaded nothing matches an empty base or prefix.
    EXPECT_EQ(temple_player::navigationAnswer(QUrl(QStringLiteral("https://example.org/")), NavigationKind::Other, false,
                                              QUrl(), QString()),
              NavigationAnswer::Refuse);
}
