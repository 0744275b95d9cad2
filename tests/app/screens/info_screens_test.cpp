/*
 * Checks the user manual, notifications, help, dedication and language pages, first through their
 * static content tables and then through live widgets. The widget tests push pages on the
 * navigator of a test window and drive them by clicks or direct calls. They then read back the
 * navigator's depth, the open overlays or the current snackbar. Two facilities are shared by the
 * whole process, the URL launcher and the translation service instance. A test that replaces one
 * of them must put a neutral one back before its local objects go, or later tests inherit its
 * state.
 */
#include "screens/daily/transit_remedies_screen.h"
#include "screens/notifications_screen.h"
#include "screens/placeholder_screen.h"
#include "screens/settings/info_pages.h"
#include "screens/settings/language_settings_screen.h"
#include "services/http_client.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/fake_server.h"
#include "widgets/bottom_sheet.h"
#include "widgets/mentors_dedication_dialog.h"
#include "widgets/snackbar.h"
#include "widgets/user_manual_dialog.h"
#include "support/source_dir.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vt;

namespace {
// Takes the text before the first dot, so "7. Something" gives "7". This lets one expected list
// serve both languages, whose titles differ after the number. A title without a dot comes back
// whole, and an empty list stays empty.
QStringList numbers(const QStringList &titles) {
    QStringList n;
    for (const QString &t : titles) n << t.section(QLatin1Char('.'), 0, 0);
    return n;
}
} // namespace

// Walks the two manuals in step, so that a category, section or bullet added in one language and
// forgotten in the other fails here.
TEST(UserManual, BothLanguagesHaveTheSameShape) {
    const auto en = UserManualModel::manualData(false), hi = UserManualModel::manualData(true);
    // The sizes are asserted, not merely expected, because the loop indexes both lists up to 9.
    ASSERT_EQ(en.size(), 10);
    ASSERT_EQ(hi.size(), 10);
    int sections = 0, texts = 0;
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(en[i].title.startsWith(QString::number(i + 1) + QStringLiteral(". ")));
        EXPECT_TRUE(hi[i].title.startsWith(QString::number(i + 1) + QStringLiteral(". ")));
        EXPECT_EQ(en[i].icon, hi[i].icon);
        // Stops the test on a mismatch, since the inner loop uses the English count to index the
        // Hindi sections as well.
        ASSERT_EQ(en[i].sections.size(), hi[i].sections.size()) << i;
        texts += 2;
        for (int j = 0; j < en[i].sections.size(); ++j) {
            const auto &e = en[i].sections[j], &h = hi[i].sections[j];
            EXPECT_EQ(e.bullets.has_value(), h.bullets.has_value()) << e.title.toStdString();
            if (e.bullets) {
                EXPECT_EQ(e.bullets->size(), h.bullets->size()) << e.title.toStdString();
                // Bullets are counted from the English manual; the check above ties the Hindi
                // count to the same number.
                texts += int(e.bullets->size());
                // A body that bullets follow announces them with a colon (except 1.1).
                if (!(i == 0 && j == 0)) { EXPECT_TRUE(e.body.endsWith(QLatin1Char(':'))) << e.title.toStdString(); }
            }
            EXPECT_FALSE(h.body.isEmpty());
            texts += 2;
            ++sections;
        }
    }
    // The totals pin the amount of text: 10 categories and 22 sections give 2 each, 20 + 44 = 64,
    // and the remaining 93 of the 157 are bullets. Adding or dropping a bullet in both languages
    // passes the loop but changes this sum.
    EXPECT_EQ(sections, 22);
    EXPECT_EQ(texts, 157);
    // Indices count from zero, so this is the second section of category 2, one that has a body
    // and no bullets.
    EXPECT_FALSE(en[1].sections[1].bullets.has_value());
    EXPECT_FALSE(en[3].sections[0].bullets.has_value());
    EXPECT_EQ(en[2].sections[0].bullets->first(),
              QStringLiteral("Mahadasha: Major planetary period (Ketu 7y, Venus 20y, Sun 6y, Moon 10y, Mars 7y, Rahu 18y, "
                             "Jupiter 16y, Saturn 19y, Mercury 17y)."));
    EXPECT_EQ(en[8].sections[1].bullets->at(1),
              QStringLiteral("Mantra Japa: Daily repetition (108 times) of the assigned seed mantra cleanses the subtle aura."));
}

// Each case gives a query, the language of the manual searched and the numbers of the categories
// that must remain, in manual order.
TEST(UserManual, SearchKeepsTheCategoriesThatMatch) {
    struct Case {
        const char *query;
        bool hindi;
        QStringList kept;
    };
    // The same word can hit in one language and miss in the other: "Rudraksha" keeps category 9 in
    // English and nothing in Hindi, while "jamakkol" keeps 7 in both. An empty list means that
    // nothing matches. A query of one space keeps the full manual, so blank input does not act as
    // a filter.
    const QList<Case> cases = {
        {"d60", false, {"2", "4", "5"}},     {"D60", true, {"2", "4", "5"}},  {"Ruchaka", false, {}},
        {"Yogini", false, {}},               {"D9", true, {}},                {"D9", false, {}},
        {"Rudraksha", false, {"9"}},         {"Rudraksha", true, {}},         {"jamakkol", false, {"7"}},
        {"jamakkol", true, {"7"}},           {" ", false, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    for (const Case &c : cases) {
        QStringList titles;
        for (const auto &cat : UserManualModel::filter(UserManualModel::manualData(c.hindi), QString::fromUtf8(c.query)))
            titles << cat.title;
        EXPECT_EQ(numbers(titles), c.kept) << c.query << (c.hindi ? " hi" : " en");
    }
}

// Follows one dialog through selection, search and a language switch, then closes it and opens a
// second one to show that none of that state is carried over.
TEST(UserManual, DialogStartsFreshAndKeepsPositionAcrossLanguages) {
    test::Window win;
    auto *page = new QWidget;
    win.nav.push(page);
    UserManualDialog *d = UserManualDialog::show(page);
    EXPECT_EQ(d->language(), QStringLiteral("en"));
    EXPECT_EQ(d->shownTitle(), QStringLiteral("1. Getting Started & Kundli Generation"));
    // 0.92 x 1280 is 1177.6, above the 1080 limit; 0.88 x 720 is 633.6, of which the whole part
    // stays.
    EXPECT_EQ(d->size(), QSize(1080, 633)); // 0.92 x 1280 clamped; 0.88 x 720
    // Positions count from zero, so 6 is the category numbered 7.
    d->selectPosition(6);
    d->setQuery(QStringLiteral("d60")); // three kept; position 6 falls back to the first
    EXPECT_EQ(d->listedTitles().size(), 3);
    EXPECT_TRUE(d->shownTitle().startsWith(QStringLiteral("2.")));
    // Clearing the query brings category 7 back: the fallback changed what was shown, not the
    // position that was chosen.
    d->setQuery(QString());
    EXPECT_TRUE(d->shownTitle().startsWith(QStringLiteral("7.")));
    // The position also outlives the change of language, so the reader stays on the same category.
    d->setLanguage(QStringLiteral("hi"));
    EXPECT_EQ(d->shownTitle(), QStringLiteral("7. प्रश्न कुंडली एवं जामककोल आरूढ़म"));
    d->setQuery(QStringLiteral("Yogini"));
    EXPECT_TRUE(d->listedTitles().isEmpty());
    EXPECT_NE(d->findChild<QLabel *>(), nullptr);
    // The button must close the overlay. The dialog is left in Hindi with a query set, which makes
    // the fresh state of the next one meaningful.
    QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("manualGotIt")), Qt::LeftButton);
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());
    UserManualDialog *again = UserManualDialog::show(page);
    EXPECT_EQ(again->language(), QStringLiteral("en"));
    EXPECT_EQ(again->position(), 0);
    EXPECT_TRUE(again->query().isEmpty());
}

// The notices name the day they are read on: Saturn's sign of the moment, the
// coming Saturday and the next Ekadashi, not the dates of a sample.
TEST(Notifications, NameTheDayTheyAreReadOn) {
    // Monday 28 December 2026: Saturn is in sidereal Pisces (from March 2025 to
    // June 2027); the Saturday after is 2 January 2027. The full moon of 24
    // December puts the Krishna Ekadashi at the sunrise of 3 January.
    const auto items = NotificationsModel::items(QDateTime(QDate(2026, 12, 28), QTime(6, 0), Qt::UTC));
    // Guards the indexing up to items[5] below.
    ASSERT_EQ(items.size(), 6);
    EXPECT_TRUE(items[0].body.startsWith(QStringLiteral("Saturn transits Pisces. "))) << items[0].body.toStdString();
    // The Saturday falls in the next year, so the year printed must come from the target day and
    // not from the day of reading.
    EXPECT_EQ(items[4].time, QStringLiteral("Sat, 2 Jan 2027"));
    EXPECT_EQ(items[5].time, QStringLiteral("Sun, 3 Jan 2027"));
    // Body and time are joined so that one search covers both texts of a notice.
    for (const NotificationItem &n : items)
        for (const char *stale : {"2024", "20th July", "Aquarius / Pisces", "8:30 AM"})
            EXPECT_FALSE((n.body + n.time).contains(QLatin1String(stale))) << n.id.toStdString() << ": " << stale;
}

// Covers the category filter as plain data first, then the screen: what a notice's action does to
// the stack of pages and to the shell below it.
TEST(Notifications, FiltersAndActions) {
    const auto items = NotificationsModel::items(QDateTime(QDate(2026, 12, 28), QTime(6, 0), Qt::UTC));
    ASSERT_EQ(items.size(), 6);
    // Joins the ids in the order the filter returns them, so the comparisons check order as well
    // as membership.
    auto ids = [&](const char *cat) {
        QStringList out;
        for (const auto &i : NotificationsModel::filter(items, QString::fromLatin1(cat))) out << i.id;
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(ids("All"), QStringLiteral("1,2,3,4,5,6"));
    // A notice may belong to several categories: 1 and 3 are found under both Remedies and
    // Transits, 5 under Remedies but not Transits, and 2 the other way round.
    EXPECT_EQ(ids("Remedies"), QStringLiteral("1,3,5"));
    EXPECT_EQ(ids("Transits"), QStringLiteral("1,2,3"));
    EXPECT_EQ(ids("Personal"), QStringLiteral("4"));
    EXPECT_EQ(ids("General"), QStringLiteral("6"));
    EXPECT_TRUE(NotificationsModel::buttonHasBorder(0xFFFEF3C7));
    EXPECT_FALSE(NotificationsModel::buttonHasBorder(0xFF7C0A15));

    AppServices services = test::testServices();
    test::Window win;
    // The shell lies at the bottom of the stack and records the home tabs it is asked for, so a
    // page that closes itself leaves depth 1.
    auto *shell = new test::RecordingNavigator;
    win.nav.push(shell);
    auto *screen = new NotificationsScreen(services);
    win.nav.push(screen);
    screen->selectCategory(QStringLiteral("Remedies"));
    EXPECT_EQ(screen->shownIds(), (QStringList{"1", "3", "5"}));
    // Index 2 is the notice with id 3. Its action pushes a page over shell and notifications,
    // which makes the depth 3.
    screen->activate(items[2]); // Rahu preselected
    ASSERT_EQ(win.nav.depth(), 3);
    auto *remedies = qobject_cast<TransitRemediesScreen *>(win.nav.top());
    ASSERT_NE(remedies, nullptr);
    EXPECT_EQ(remedies->chosenPlanet(), QStringLiteral("Rahu"));
    // Back to depth 2, so that the next action has the notifications screen on top to close.
    win.nav.pop();
    screen->activate(items[3]); // "Read Now →" closes the screen
    EXPECT_EQ(win.nav.depth(), 1);
    // "Learn More →" on the Ekadashi notice shows the day's panchang.
    screen = new NotificationsScreen(services);
    win.nav.push(screen);
    screen->selectCategory(QStringLiteral("General"));
    // The button is looked up inside the row of notice 6, because the name "action" does not say
    // which notice it belongs to.
    auto *learn = screen->findChild<QWidget *>(QStringLiteral("notice:6"))->findChild<QPushButton *>(QStringLiteral("action"));
    ASSERT_NE(learn, nullptr);
    learn->click();
    // The list is compared whole, so it also shows that the two earlier actions asked the shell
    // for no tab.
    EXPECT_EQ(shell->homeTabs, QList<int>{3});
    EXPECT_EQ(win.nav.depth(), 1);
}

TEST(InfoPages, HelpTilesStartCollapsedAndKeepTheirQuotes) {
    ASSERT_EQ(InfoContent::faq().size(), 4);
    EXPECT_TRUE(InfoContent::faq()[0].answer.contains(QStringLiteral("\"Chat\" or \"Call\"")));
    EXPECT_TRUE(InfoContent::privacy()[4].body.endsWith(InfoContent::supportLine() + QStringLiteral(".")));
    EXPECT_EQ(InfoContent::terms().size(), 4);
    AppServices services = test::testServices();
    test::Window win;
    auto *help = new HelpFaqScreen(services);
    win.nav.push(help);
    // The answers are used by index, in the order of the questions; the tile clicked below belongs
    // to answers[1].
    QList<QLabel *> answers = help->findChildren<QLabel *>(QStringLiteral("answer"));
    ASSERT_EQ(answers.size(), 4);
    for (QLabel *a : answers) EXPECT_FALSE(a->isVisible());
    QTest::mouseClick(help->findChild<QWidget *>(QStringLiteral("faq:How is my Kundli generated?")), Qt::LeftButton);
    // The neighbour is checked too: opening one tile must leave the first one closed.
    EXPECT_FALSE(answers[0]->isVisible());
    EXPECT_TRUE(answers[1]->isVisible());
    EXPECT_NE(help->findChild<QWidget *>(QStringLiteral("contact")), nullptr);
}

TEST(Dedication, OpensAndClosesOverTheScreen) {
    test::Window win;
    auto *page = new QWidget;
    win.nav.push(page);
    MentorsDedicationDialog *d = MentorsDedicationDialog::show(page);
    EXPECT_LE(d->width(), 520);
    EXPECT_TRUE(DedicationContent::dedication().contains(DedicationContent::firstMentor()));
    EXPECT_TRUE(DedicationContent::dedication().contains(DedicationContent::secondMentor()));
    QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());
}

namespace {
// Records what the dialog asks of the URL-launching facility.
struct RecordingLauncher : UrlLauncher {
    // The answer given to canLaunch; a test flips it to play a system without a browser.
    bool launchable = true;
    // Questions and launches are kept apart, so a test can tell a link that was asked about from
    // one that was opened.
    QList<QUrl> asked, launched;
    QList<LaunchMode> modes;
    QCoro::Task<bool> canLaunch(QUrl url) override {
        asked << url;
        co_return launchable;
    }
    // Answers success without suspending or starting a browser, and keeps the mode beside the URL
    // at the same index.
    QCoro::Task<PlatformResult<bool>> launchUrl(QUrl url, LaunchMode mode) override {
        launched << url;
        modes << mode;
        co_return PlatformResult<bool>{true, std::nullopt};
    }
};
} // namespace

TEST(Dedication, ProfileLinkOpensInTheBrowserOnlyWhenItCan) {
    RecordingLauncher launcher;
    EXPECT_TRUE(QCoro::waitFor(MentorsDedicationDialog::openLinkedIn(launcher)));
    ASSERT_EQ(launcher.launched.size(), 1);
    EXPECT_EQ(launcher.launched.first(), QUrl(DedicationContent::profileUrl()));
    EXPECT_EQ(launcher.modes.first(), LaunchMode::ExternalApplication);

    // With a negative answer the count of questions rises to 2 and that of launches stays at 1.
    launcher.launchable = false;
    EXPECT_FALSE(QCoro::waitFor(MentorsDedicationDialog::openLinkedIn(launcher)));
    EXPECT_EQ(launcher.asked.size(), 2);
    EXPECT_EQ(launcher.launched.size(), 1); // not asked to open what it cannot

    // The dialog's button goes through the process-wide launcher.
    launcher.launchable = true;
    setUrlLauncher(&launcher);
    test::Window win;
    auto *page = new QWidget;
    win.nav.push(page);
    MentorsDedicationDialog *d = MentorsDedicationDialog::show(page);
    QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("linkedin")), Qt::LeftButton);
    // The click starts a coroutine, so its result is awaited. The target of 2 is the first direct
    // launch plus this one; the refused call added none.
    EXPECT_TRUE(QTest::qWaitFor([&] { return launcher.launched.size() == 2; }, 2000));
    // The process-wide pointer refers to a local object and must be cleared before the test
    // returns.
    setUrlLauncher(nullptr);
}

// An unknown code has a fallback for display: "xx" is named "XX", gets the globe and appears as it
// stands in the confirmation. Its native name is empty, which tells it from a known one.
TEST(LanguageSettings, TableAndConfirmation) {
    EXPECT_EQ(LanguageTable::rows().size(), 17);
    EXPECT_EQ(LanguageTable::confirmation(QStringLiteral("hi")), QStringLiteral("Language changed to हिन्दी"));
    EXPECT_EQ(LanguageTable::confirmation(QStringLiteral("xx")), QStringLiteral("Language changed to xx"));
    EXPECT_EQ(LanguageTable::englishName(QStringLiteral("xx")), QStringLiteral("XX"));
    EXPECT_EQ(LanguageTable::flag(QStringLiteral("xx")), QStringLiteral("🌐"));
    EXPECT_FALSE(LanguageTable::nativeName(QStringLiteral("xx")));
}

TEST(LanguageSettings, ChoosingHindiStoresItAndConfirms) {
    test::FakeServer server; // the online translation answers nothing useful
    auto prefs = std::make_shared<MemoryPreferences>();
    TranslationService::configure({.preferences = prefs,
                                   .assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/assets")),
                                   .http = std::make_shared<NetworkHttp>(),
                                   .translateBaseUrl = server.base(),
                                   .requestTimeoutMs = 2000});
    // The screen's services and the translation service share one store, so the choice can be read
    // back from prefs.
    AppServices services = test::testServices(prefs);
    services.translation = &TranslationService::instance();
    test::Window win;
    auto *screen = new LanguageSettingsScreen(services);
    win.nav.push(screen);
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("lang:en"))->property("selected").toBool());
    // The task is kept instead of awaited, which leaves room for a second choice while the first
    // is still running.
    auto task = screen->select(QStringLiteral("hi"));
    if (screen->isBusy()) screen->select(QStringLiteral("fr")); // ignored while a change is under way
    QCoro::waitFor(std::move(task));
    EXPECT_FALSE(screen->isBusy());
    // "hi" here also shows that the choice of "fr" made in between left no trace.
    EXPECT_EQ(prefs->getString(QStringLiteral("app_language")).value_or(QString()), QStringLiteral("hi"));
    ASSERT_NE(Snackbar::current(screen), nullptr);
    // Said in the language chosen.
    EXPECT_EQ(Snackbar::current(screen)->text(), QStringLiteral("भाषा बदलकर हिन्दी कर दी गई"));
    // The row is looked up again after pending events have run, so the mark is read from the page
    // as it stands after the change.
    test::drainEvents();
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("lang:hi"))->property("selected").toBool());
    // The service outlives this test; a fresh store keeps "hi" out of later tests.
    TranslationService::configure({.preferences = std::make_shared<MemoryPreferences>(),
                                   .assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/assets")),
                                   .http = std::make_shared<NetworkHttp>(),
                                   .translateBaseUrl = server.base()});
}

TEST(LanguageSettings, AChoiceThatCannotBeSavedIsNotConfirmed) {
    // Keeps the value and still reports failure. Reading the value back would look fine, so the
    // return value alone reveals that saving failed.
    struct UnsavablePreferences : MemoryPreferences {
        bool setValue(const QString &key, const QJsonValue &v) override {
            MemoryPreferences::setValue(key, v);
            return false;
        }
    };
    test::FakeServer server;
    auto prefs = std::make_shared<UnsavablePreferences>();
    // Used twice: with the failing store for the test, and at the end with an ordinary one to
    // reset the process-wide service.
    const auto configure = [&](std::shared_ptr<Preferences> p) {
        TranslationService::configure({.preferences = std::move(p),
                                       .assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/assets")),
                                       .http = std::make_shared<NetworkHttp>(),
                                       .translateBaseUrl = server.base(),
                                       .requestTimeoutMs = 2000});
    };
    configure(prefs);
    AppServices services = test::testServices(prefs);
    services.translation = &TranslationService::instance();
    test::Window win;
    auto *screen = new LanguageSettingsScreen(services);
    win.nav.push(screen);
    QCoro::waitFor(screen->select(QStringLiteral("hi")));
    ASSERT_NE(Snackbar::current(screen), nullptr);
    EXPECT_EQ(Snackbar::current(screen)->text(),
              QStringLiteral("Your language choice could not be saved on this computer."));
    EXPECT_EQ(TranslationService::instance().currentLang(), QStringLiteral("hi")); // holds for this run
    configure(std::make_shared<MemoryPreferences>());
}

TEST(LanguageSettings, WritesThroughTheHandedDownServiceAndTheToastGoesAway) {
    test::FakeServer server;
    auto prefs = std::make_shared<MemoryPreferences>();
    TranslationService own({.preferences = prefs,
                            .assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/assets")),
                            .http = std::make_shared<NetworkHttp>(),
                            .translateBaseUrl = server.base(),
                            .requestTimeoutMs = 2000});
    // Remembered instead of assumed to be English, so the comparison holds whatever ran before.
    const QString processWide = TranslationService::instance().currentLang();
    AppServices services = test::testServices(prefs);
    services.translation = &own;
    test::Window win;
    auto *screen = new LanguageSettingsScreen(services);
    // A page underneath gives Escape something to go back to; it is the one left at depth 1.
    win.nav.push(new QWidget);
    win.nav.push(screen);
    // A click on the row chooses the language.
    QTest::mouseClick(screen->findChild<QWidget *>(QStringLiteral("lang:hi")), Qt::LeftButton);
    // Both conditions are needed: the language may already be set while the screen is still
    // finishing the change that shows the toast.
    ASSERT_TRUE(QTest::qWaitFor([&] { return own.currentLang() == QStringLiteral("hi") && !screen->isBusy(); }, 3000));
    EXPECT_EQ(TranslationService::instance().currentLang(), processWide);
    QLabel *toast = Snackbar::current(screen);
    ASSERT_NE(toast, nullptr);
    // A QPointer turns null when its object is destroyed, so the wait below proves deletion and
    // not mere hiding.
    QPointer<QLabel> guard(toast);
    // Gone for good once its time is up: no box is left on the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 4000));
    for (QLabel *l : win.nav.window()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(l->isVisible() && l->text().isEmpty()) << "an empty box stays on the window";
    // Escape goes back from the pushed page.
    QTest::keyClick(&win.nav, Qt::Key_Escape);
    EXPECT_EQ(win.nav.depth(), 1);
}
