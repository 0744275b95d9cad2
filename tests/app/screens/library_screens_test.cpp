// The saved-charts and famous-people pages: what they show in each state,
// what a tap opens or returns, and pictures of both at desktop and narrow sizes.
#include "screens/famous_people_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "screens/saved_charts_screen.h"
#include "screens/screen_factory.h"
#include "support/api_fixtures.h"
#include "support/offline_translations.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "services/translation_service.h"
#include "widgets/card.h"
#include "widgets/snackbar.h"
#include "widgets/workspace_tab_bar.h"
#include "shell_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Counts the cards by object name, not by the view model, so a test can compare what is on the
// page with view().rows. Pending events run first because rows added to a shown page become
// visible a turn later. A card that is hidden but still in the widget tree adds 0.
int shownRows(QWidget *root) {
    QCoreApplication::processEvents();
    int n = 0;
    for (Card *c : root->findChildren<Card *>(QRegularExpression("^chartRow\\d+$"))) n += c->isVisibleTo(root);
    return n;
}

// Builds a record in the shape the vault stores: the id under two keys, the title at the top and
// the birth details nested in form_data. The extra pair goes into form_data, not beside the title.
// Flags such as is_local are left out, so tests of the pure view function must add them
// themselves.
QJsonObject chart(const QString &id, const QString &title, const QString &dob, const QString &place,
                  const QString &extraKey = {}, const QString &extraValue = {}) {
    QJsonObject form{{"dob", dob}, {"tob", "06:30"}, {"place", place}, {"lat", 28.61}, {"lon", 77.21},
                     {"timezone", 5.5}, {"timezone_name", "UTC+05:30 (IST)"}};
    if (!extraKey.isEmpty()) form.insert(extraKey, extraValue);
    return {{"id", id}, {"chart_id", id}, {"title", title}, {"form_data", form}};
}

// Joins the visible, non-empty labels into one string, so a test can look for a phrase without
// knowing which label holds it. Only QLabel text is gathered; tooltips and text typed into a field
// don't appear here.
QString texts(QWidget *root) {
    QCoreApplication::processEvents(); // rows added to a shown page are shown on the next turn
    QStringList out;
    for (QLabel *l : root->findChildren<QLabel *>())
        if (l->isVisibleTo(root) && !l->text().isEmpty()) out << l->text();
    return out.join(" | ");
}

// Shared fixture: a harness with stored preferences and a scripted server, a window, and a
// recording shell at the bottom of its stack. The harness is declared first and so destroyed last,
// which matters because the services hold plain pointers into it.
struct LibraryScreens : ::testing::Test {
    ApiHarness h;
    AppServices services = testServices();
    Window win;
    RecordingNavigator *shell = new RecordingNavigator;

    void SetUp() override {
        services.api = h.api.get();
        // The harness owns this object, so the shared pointer gets a deleter that does nothing.
        // With the default deleter, releasing the last copy would delete an object that was not
        // allocated for it.
        services.preferences = std::shared_ptr<Preferences>(&h.prefs, [](Preferences *) {});
        services.http = std::shared_ptr<Http>(&h.http, [](Http *) {});
        // The shell is the first page on the stack, so a depth of 1 in the tests means that every
        // page opened above it has closed.
        win.nav.push(shell);
        QCoro::waitFor(h.api->init());
    }
    // Replaces the whole vault, written as compact JSON under the key the API gives at the time of
    // the call. A test that logs in therefore does so before storing. A screen that is already
    // open sees the new content only after fetchCharts().
    void storeVault(const QJsonArray &a) {
        h.prefs.setString(h.api->savedChartsPrefsKey(), QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
    }
    // Sizes the window before pushing the page, so the page is first laid out at the wanted width,
    // then runs one round of events. Returns the same pointer, which lets callers build and show a
    // screen in one expression.
    template <class Screen>
    Screen *show(Screen *s, int width = 1280) {
        win.nav.resize(width, 720);
        win.nav.push(s);
        QCoreApplication::processEvents();
        return s;
    }
    SavedChartsScreen *savedCharts(bool selectMode = false, std::function<void(const QJsonObject &)> picked = {},
                                   int width = 1280) {
        SavedChartsScreen::Dialogs d;
        // Answers yes at once, so confirmAndDelete() runs to its end without a dialog that
        // somebody would have to click.
        d.confirmDelete = [](QWidget *) -> QCoro::Task<bool> { co_return true; };
        auto *s = show(new SavedChartsScreen(services, selectMode, std::move(picked), {.listTimeoutMs = 500}, d), width);
        // The list loads asynchronously. Waiting here means callers can read view() and open
        // entries by index straight away.
        waitLoaded(s);
        return s;
    }
    // Uses EXPECT, so a timeout is recorded as a failure but the test carries on, and later checks
    // may then fail as a result of it.
    static void waitLoaded(SavedChartsScreen *s) {
        EXPECT_TRUE(test::waitUntil([&] { return s->view().body != SavedChartsView::Body::Loading; }, "the saved charts"));
    }
};

// Exercises the function that turns records into what the page shows, with no screen, server or
// preferences involved. Its arguments are select mode, loading, the records and the search text,
// in that order.
TEST(SavedChartsViewTest, States) {
    const QList<QJsonObject> charts{
        chart("active_profile", "Asha", "1990-01-02", "New Delhi, India"),
        chart("local_1", "Kiran", "2001-03-04", "Pune", "imported_from", "JHora"),
        chart("58", "Mohan", "1970-07-07", "Delhi Cantt"),
    };
    // Works on a copy with the flags a loaded list carries. The first record gets both is_local
    // and is_active, to show which of the two decides the badge.
    QList<QJsonObject> flagged = charts;
    flagged[0].insert("is_local", true);
    flagged[0].insert("is_active", true);
    flagged[1].insert("is_local", true);
    flagged[2].insert("is_local", false);

    // Loading wins even though three records are already there, so a reload does not show a list
    // that may be out of date.
    EXPECT_EQ(savedChartsView(false, true, flagged, {}).body, SavedChartsView::Body::Loading);
    EXPECT_EQ(savedChartsView(true, false, {}, {}).body, SavedChartsView::Body::Empty);
    EXPECT_EQ(savedChartsView(true, false, {}, {}).title, "Select Profile");

    SavedChartsView v = savedChartsView(false, false, flagged, {});
    EXPECT_EQ(v.title, "Saved Kundlis");
    ASSERT_EQ(v.rows.size(), 3);
    EXPECT_EQ(v.count, "3");
    EXPECT_FALSE(v.showsClear);
    QStringList badges;
    for (const SavedChartRow &r : v.rows) badges << r.badge;
    // Asha is both local and active and reads "Active", so is_active is tested before is_local.
    // Kiran is only local and reads "Device"; Mohan has is_local false and reads "Cloud".
    EXPECT_EQ(badges, (QStringList{"Active", "Device", "Cloud"}));
    EXPECT_EQ(v.rows[1].dateLine, "2001-03-04 at 06:30");
    EXPECT_EQ(v.rows[1].placeLine, "Pune");

    // The search ignores case and looks at the place: "DELHI" matches "New Delhi, India" and
    // "Delhi Cantt" but not "Pune". The count is that of the matches, 2, not of the 3 records.
    v = savedChartsView(false, false, flagged, QStringLiteral("DELHI"));
    EXPECT_EQ(v.count, "2");
    EXPECT_TRUE(v.showsClear);
    // A search that finds nothing keeps the list page with a count of 0.
    v = savedChartsView(false, false, flagged, QStringLiteral("zzz"));
    EXPECT_EQ(v.body, SavedChartsView::Body::List);
    EXPECT_EQ(v.count, "0");
    EXPECT_TRUE(v.rows.isEmpty());

    // This record has no name in form_data either, so with the title gone there is nothing left to
    // show but the fallback.
    QJsonObject untitled = flagged[1];
    untitled.remove("title");
    EXPECT_EQ(savedChartsView(false, false, {untitled}, {}).rows[0].title, "Unknown");

    // The person's name leads; the title it was saved under stands beside it.
    QJsonObject renamed = chart("local_9", "Kiran (rectified)", "2001-03-04", "Pune", "name", "Kiran");
    renamed.insert("is_local", true);
    const SavedChartRow row = savedChartsView(false, false, {renamed}, {}).rows[0];
    EXPECT_EQ(row.title, "Kiran");
    EXPECT_EQ(row.note, "Kiran (rectified)");
    // Once title and name are equal the note would only repeat the row's title, so it is left
    // empty.
    renamed["title"] = "Kiran";
    EXPECT_TRUE(savedChartsView(false, false, {renamed}, {}).rows[0].note.isEmpty());
}

TEST_F(LibraryScreens, SavedChartsEmptyAndFilled) {
    ThemeScope theme;
    SavedChartsScreen *s = savedCharts();
    EXPECT_EQ(s->view().body, SavedChartsView::Body::Empty);
    EXPECT_TRUE(texts(s).contains("No Saved Kundlis Found"));
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "saved_charts_empty_1280"));
    win.nav.resize(420, 720);
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "saved_charts_empty_narrow"));
    win.nav.pop();

    // Logged in: the vault, the active profile and a chart from the server.
    h.startLoggedIn(userMap({{"id", 31}, {"username", "meera"}}));
    storeVault({chart("local_1", "Kiran Example", "2001-03-04", "Pune, Maharashtra, India"),
                chart("local_2", "Mohan Example", "1970-07-07", "Delhi Cantt, Delhi, India")});
    // The active profile is kept under its own key, outside the vault, and still has to appear as
    // a row.
    h.prefs.setString("birth_data", R"({"dob":"1990-01-02","tob":"10:00","name":"Asha Example","place":"Agra, India"})");
    h.server.on("GET", route::kSavedCharts,
                FakeReply::json(QJsonObject{{"success", true},
                                            {"data", QJsonArray{chart("58", "Ravi Example", "1985-05-05", "Kolkata")}}}));
    // A new screen is made because the first one was popped. It must show 4 rows: two from the
    // vault, one from birth_data and one from the server.
    s = savedCharts();
    ASSERT_EQ(s->view().rows.size(), 4);
    EXPECT_EQ(shownRows(s), 4);
    EXPECT_TRUE(texts(s).contains("Kiran Example"));
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "saved_charts_filled_1280"));
    win.nav.resize(420, 720);
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "saved_charts_filled_narrow"));

    // Only Mohan's place contains "delhi", so one row remains. Both the view's count and the
    // visible cards are checked, because the model could be right while old cards stay on the
    // page.
    s->findChild<QLineEdit *>("chartSearch")->setText("delhi");
    EXPECT_EQ(s->view().count, "1");
    EXPECT_EQ(shownRows(s), 1);
}

TEST_F(LibraryScreens, SelectModeReturnsTheRecordAndNeverComputes) {
    storeVault({chart("local_1", "Kiran", "2001-03-04", "Pune")});
    std::optional<QJsonObject> answer;
    SavedChartsScreen *s = savedCharts(true, [&answer](const QJsonObject &o) { answer = o; });
    QCoro::waitFor(s->openEntry(0));
    ASSERT_TRUE(answer);
    // The stored record had no is_local flag; it is added while the list is loaded, and the
    // picker's answer carries it along.
    EXPECT_EQ(answer->value("is_local"), true);
    EXPECT_TRUE(answer->value("form_data").isObject());
    EXPECT_EQ(win.nav.depth(), 1); // the picker closed
    EXPECT_FALSE(h.prefs.contains("birth_data")); // nothing filed

    // The new-chart action answers only after the birth data is cleared.
    h.prefs.setString("birth_data", R"({"dob":"1990-01-02","name":"Asha"})");
    // Set inside the callback, since the order is the point: looking at the preferences after the
    // call would pass just as well if the data were cleared after the answer.
    bool clearedFirst = false;
    s = savedCharts(true, [&](const QJsonObject &o) {
        answer = o;
        clearedFirst = !h.prefs.contains("birth_data");
    });
    s->openNewChartForm();
    EXPECT_EQ(*answer, (QJsonObject{{"action", "new_form"}}));
    EXPECT_TRUE(clearedFirst);
}

TEST_F(LibraryScreens, OpeningAChartFilesItFirstAndShowsItsResult) {
    storeVault({chart("local_1", "Kiran", "2001-03-04", "Pune"), chart("local_2", "Mohan", "1970-07-07", "Goa")});
    SavedChartsScreen *s = savedCharts();
    // With no birth_data stored there is no active profile at the head, so index 1 is the vault's
    // second record, Mohan.
    QCoro::waitFor(s->openEntry(1));
    auto *result = qobject_cast<KundliResultScreen *>(win.nav.top());
    ASSERT_NE(result, nullptr);
    // The record's form_data has no name, so the name of the chart comes from the title.
    EXPECT_EQ(result->activeInput()->name, "Mohan");
    EXPECT_EQ(result->activeInput()->dob, "1970-07-07");
    EXPECT_DOUBLE_EQ(result->activeInput()->timezone, 5.5);
    const QJsonArray vault = h.storedJson(h.api->savedChartsPrefsKey()).toArray();
    EXPECT_EQ(vault.first()["title"], "Mohan"); // re-filed at the head
    EXPECT_TRUE(h.prefs.contains("birth_data"));

    // A record without coordinates is refused rather than shown as a chart of 0° N 0° E.
    win.nav.pop();
    QJsonObject broken = chart("local_3", "Broken", "1990-01-01", "Nowhere");
    // toObject() returns a copy, so removing the latitude here changes nothing in the record until
    // the form is put back two lines below.
    QJsonObject form = broken["form_data"].toObject();
    form.remove("lat");
    broken["form_data"] = form;
    storeVault({broken});
    h.prefs.remove("birth_data"); // else the active profile heads the list
    // The same screen is still on the stack under the popped result, so it has to read the vault
    // again before index 0 means the broken record.
    QCoro::waitFor(s->fetchCharts());
    QCoro::waitFor(s->openEntry(0));
    // The list is still on top: no result page was pushed, and the user learns the reason from the
    // snackbar instead.
    EXPECT_EQ(win.nav.top(), s);
    ASSERT_NE(Snackbar::current(s), nullptr);
    EXPECT_TRUE(Snackbar::current(s)->text().startsWith("Error loading chart: "));
}

TEST_F(LibraryScreens, DeleteAndNewChartInLibraryMode) {
    storeVault({chart("local_1", "Kiran", "2001-03-04", "Pune"), chart("local_2", "Mohan", "1970-07-07", "Goa")});
    SavedChartsScreen *s = savedCharts();
    QCoro::waitFor(s->confirmAndDelete(0));
    EXPECT_EQ(s->view().rows.size(), 1);
    EXPECT_EQ(s->view().rows[0].title, "Mohan");
    ASSERT_NE(Snackbar::current(s), nullptr);
    EXPECT_EQ(Snackbar::current(s)->text(), "Chart deleted");
    // Loads the list again from storage. The check above would also pass if the row had only been
    // dropped from the view.
    QCoro::waitFor(s->fetchCharts());
    EXPECT_EQ(s->view().rows.size(), 1);

    s->openNewChartForm();
    // Outside select mode nobody waits for an answer, so the page asks the shell for home tab 2
    // and closes itself, which brings the depth back to 1.
    EXPECT_EQ(shell->homeTabs, (QList<int>{2}));
    EXPECT_EQ(win.nav.depth(), 1);
}

// A shell that opens the screens it is asked for, as the home screen does.
struct OpeningNavigator : RecordingNavigator {
    // Must be set before the first open(), which dereferences it without a check.
    const AppServices *services = nullptr;
    void open(QWidget *from, const ScreenRequest &r) override {
        // The base class still records the request; the push then puts a real screen on the stack,
        // which pick() needs.
        RecordingNavigator::open(from, r);
        pushScreen(from, r, *services);
    }
};

TEST_F(LibraryScreens, PickWaitsForTheChoiceOrForTheWayBack) {
    auto *opener = new OpeningNavigator;
    opener->services = &services;
    win.nav.push(opener); // above the recording shell

    storeVault({chart("local_1", "Kiran", "2001-03-04", "Pune")});

    // The task is kept, not awaited, because it finishes only when the user chooses or goes back.
    // The picker is already on top when the call returns, so the test can act on it.
    auto chosen = SavedChartsScreen::pick(opener);
    auto *picker = qobject_cast<SavedChartsScreen *>(win.nav.top());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->selectMode());
    waitLoaded(picker);
    picker->openEntry(0);
    // Waits on the pick itself, not on openEntry(), so this checks that the choice reaches the
    // caller.
    const std::optional<QJsonObject> answer = QCoro::waitFor(std::move(chosen));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->value("title"), "Kiran");

    auto left = SavedChartsScreen::pick(opener);
    // The shell, the opener and the second picker make 3, which also shows that the first picker
    // closed after its choice.
    ASSERT_EQ(win.nav.depth(), 3);
    // Leaving without a choice must still finish the task, with an empty optional. Otherwise the
    // caller would wait forever.
    win.nav.pop();
    EXPECT_FALSE(QCoro::waitFor(std::move(left)));
}

struct FamousScreen : LibraryScreens {
    void SetUp() override {
        LibraryScreens::SetUp();
        // The service keeps state outside any one screen or fixture. It is dropped before and
        // after each test, so an archive loaded by one test cannot show up in another that expects
        // none.
        FamousPeopleService::forget();
    }
    void TearDown() override { FamousPeopleService::forget(); }
    FamousPeopleScreen *famous(int width = 1280) {
        auto *s = show(new FamousPeopleScreen(services), width);
        EXPECT_TRUE(test::waitUntil([&] { return s->view().body != FamousPeopleView::Body::Loading; }, "the famous people"));
        return s;
    }
    // Call this before making a screen or a tab bar, since those are given the services when they
    // are constructed.
    void useFixtureArchive() {
        services.assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/tests/fixtures/famous"));
    }
};

TEST_F(FamousScreen, WithoutAnArchiveSaysSo) {
    ThemeScope theme;
    FamousPeopleScreen *s = famous();
    EXPECT_EQ(s->view().body, FamousPeopleView::Body::NotInstalled);
    EXPECT_TRUE(texts(s).contains("No famous-people archive installed"));
    // The search field exists in this state too and is only hidden, so findChild still returns it.
    EXPECT_FALSE(s->findChild<QLineEdit *>("famousSearch")->isVisibleTo(s));
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "famous_people_not_installed_1280"));
    win.nav.resize(420, 720);
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "famous_people_not_installed_narrow"));
}

TEST_F(FamousScreen, ListFilterSearchAndNoMatch) {
    ThemeScope theme;
    useFixtureArchive();
    FamousPeopleScreen *s = famous();
    ASSERT_EQ(s->view().body, FamousPeopleView::Body::List);
    EXPECT_EQ(s->view().rows.size(), 5);
    EXPECT_EQ(s->view().showing, "Showing 5 of 5");
    EXPECT_TRUE(s->view().countLine.startsWith("5 Verified Global Birth Profiles ("));
    // Dates are written day first: the second person's 1947-11-12 appears as 12/11/1947 in the
    // workspace list.
    EXPECT_EQ(s->view().rows[0].dateLine, "05/07/1905 at 10:15 (+05:30)");
    EXPECT_TRUE(s->view().rows[0].female);
    EXPECT_EQ(FamousPeopleScreen::suggestions().size(), 25);
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "famous_people_list_1280"));
    win.nav.resize(420, 720);
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "famous_people_list_narrow"));

    s->setGender("Female");
    // The second number stays the size of the archive, so a filter changes only the first: 3 of 5.
    EXPECT_EQ(s->view().showing, "Showing 3 of 5");
    EXPECT_TRUE(s->findChild<QPushButton *>("genderFemale")->isChecked());
    EXPECT_FALSE(s->findChild<QPushButton *>("genderAll")->isChecked());

    s->findChild<QLineEdit *>("famousSearch")->setText("nobody here");
    EXPECT_EQ(s->view().body, FamousPeopleView::Body::NoMatch);
    EXPECT_TRUE(texts(s).contains("No matching personality found for \"nobody here\""));
    EXPECT_TRUE(texts(s).contains("Try searching by first or last name, city, or birth year."));
    s->findChild<QToolButton *>("clearSearch")->click();
    // Clearing the search leaves the gender filter in place, so the line returns to 3 of 5, not to
    // 5 of 5.
    EXPECT_EQ(s->view().showing, "Showing 3 of 5");
}

TEST_F(FamousScreen, SaveTwiceKeepsOneEntryAndCalculateOpensTheChart) {
    useFixtureArchive();
    // The first record shares its title with the person about to be saved but has another id,
    // birth date and place, so it can be recognised only by the title.
    storeVault({chart("local_9", "Example Person One", "1999-01-01", "Elsewhere"),
                chart("local_8", "Someone Else", "1999-01-01", "Elsewhere")});
    FamousPeopleScreen *s = famous();
    s->saveToVault(0);
    s->saveToVault(0);
    ASSERT_NE(Snackbar::current(s), nullptr);
    EXPECT_EQ(Snackbar::current(s)->text(), "Saved \"Example Person One\" to Client Vault!");
    const QJsonArray vault = h.storedJson(QStringLiteral("local_saved_charts_guest")).toArray();
    // The vault starts with 2 entries. The first save replaces local_9 with a new entry at the
    // head and the second save replaces that one, so the size stays 2 and local_8 stays behind it.
    ASSERT_EQ(vault.size(), 2);
    EXPECT_EQ(vault[0]["title"], "Example Person One");
    EXPECT_EQ(vault[0]["tag"], "Famous Personality");
    EXPECT_EQ(vault[1]["id"], "local_8");

    s->openChart(1); // Example Person Two, born at -05:30
    auto *result = qobject_cast<KundliResultScreen *>(win.nav.top());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->activeInput()->dob, "1947-11-12");
    // The sign has to cover the minutes as well: -05:30 is -5.5 hours, while adding the half hour
    // to -5 would give -4.5.
    EXPECT_DOUBLE_EQ(result->activeInput()->timezone, -5.5);
}

} // namespace

namespace {

// The result workspace's "Open Chart" menu: from the vault picker and from the archive.
TEST_F(FamousScreen, WorkspaceBarOpensPickedAndArchiveCharts) {
    useFixtureArchive();
    int newProfiles = 0;
    auto *bar = new WorkspaceTabBar(services, [&newProfiles] { ++newProfiles; });
    win.nav.push(bar);

    // The shell on this stack only records requests, so no picker appears. The test then hands the
    // bar a record itself, as the picker would have answered.
    bar->openChartEntry("vault");
    EXPECT_EQ(shell->opened, (QList<ScreenId>{ScreenId::SavedCharts}));

    QJsonObject picked = chart("local_1", "Kiran", "2001-03-04", "Pune, India");
    picked.insert("is_local", true);
    bar->openPickedChart(picked);
    ASSERT_EQ(services.workspace->tabs().size(), 1);
    EXPECT_EQ(services.workspace->activeTab()->input->name, "Kiran");

    // Without coordinates nothing opens (no sample place stands in for the missing one).
    QJsonObject broken = picked;
    QJsonObject form = broken["form_data"].toObject();
    form.remove("lon");
    broken["form_data"] = form;
    bar->openPickedChart(broken);
    EXPECT_EQ(services.workspace->tabs().size(), 1);

    // The picker's other kind of answer holds an action and no chart. It must reach the callback
    // given to the bar.
    bar->openPickedChart(QJsonObject{{"action", "new_form"}});
    EXPECT_EQ(newProfiles, 1);

    // Not awaited, because the call stays pending while the list waits for a choice. Draining the
    // events gives the dialog time to appear.
    bar->pickFamousPerson();
    test::drainEvents();
    auto *list = win.nav.window()->findChild<QListWidget *>("famousList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(1)->text(), "Example Person Two\n12/11/1947 · Paris, Texas, United States");
    // Emits the signal directly, so the choice does not depend on where the item is drawn.
    emit list->itemClicked(list->item(0));
    // One tab from the vault record and one from the archive; the refused record and the new-form
    // answer added none.
    ASSERT_EQ(services.workspace->tabs().size(), 2);
    EXPECT_EQ(services.workspace->activeTab()->input->gender, "Female"); // the person's own
    EXPECT_DOUBLE_EQ(services.workspace->activeTab()->input->timezone, 5.5);
}

TEST_F(FamousScreen, WorkspaceBarShowsNoArchiveDialogWithoutAnArchive) {
    auto *bar = new WorkspaceTabBar(services);
    win.nav.push(bar);
    // Can be awaited here: without an archive there is no list to choose from, so the call ends by
    // itself.
    QCoro::waitFor(bar->pickFamousPerson());
    EXPECT_EQ(win.nav.window()->findChild<QListWidget *>("famousList"), nullptr);
}

} // namespace

// The rows are kept by entry: a search or a delete leaves the cards of the
// other entries as they are (the same widgets), and a tap on a kept card opens
// its own entry at its new place. A change of language makes them again and,
// back in English, nothing is left in the other language.
TEST_F(LibraryScreens, SavedChartRowsStayWhileTheListChanges) {
    storeVault({chart("local_1", "Kiran", "2001-03-04", "Pune"), chart("local_2", "Mohan", "1970-07-07", "Goa"),
                chart("local_3", "Uma", "1982-11-30", "Goa Velha")});
    QJsonObject picked;
    SavedChartsScreen *s = savedCharts(true, [&](const QJsonObject &o) { picked = o; });
    ASSERT_EQ(s->view().rows.size(), 3);
    // Finds a visible card by its title, not its object name, because the number in the name
    // changes as the list is filtered. Returns null when no such card is showing.
    const auto card = [&](const QString &title) -> QWidget * {
        for (QWidget *c : s->findChildren<Card *>(QRegularExpression("^chartRow\\d+$")))
            if (c->isVisibleTo(s))
                for (QLabel *l : c->findChildren<QLabel *>("rowTitle"))
                    if (l->text() == title) return c;
        return nullptr;
    };
    QWidget *uma = card("Uma");
    ASSERT_NE(uma, nullptr);
    s->setSearchText("goa");
    test::drainEvents();
    EXPECT_EQ(shownRows(s), 2);
    EXPECT_EQ(card("Uma"), uma);
    // The number follows the place in the filtered list. "goa" matches Mohan and Uma, so Uma moves
    // from 2 to 1 while keeping her widget.
    EXPECT_EQ(uma->objectName(), "chartRow1");

    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    // Tooltips are not label text, so texts() would miss one left in the other language. They are
    // gathered separately.
    const auto tips = [&] {
        QStringList out;
        for (QToolButton *b : s->findChildren<QToolButton *>("deleteChart"))
            if (b->isVisibleTo(s)) out << b->toolTip();
        return out;
    };
    EXPECT_EQ(tips(), QStringList({"Delete", "Delete"}));
    const QString english = texts(s);
    QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
    test::drainEvents();
    EXPECT_NE(texts(s), english);
    QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
    test::drainEvents();
    EXPECT_EQ(texts(s), english);
    EXPECT_EQ(tips(), QStringList({"Delete", "Delete"}));
    // The translation service is shared by the whole process, so the settings made for this test
    // are replaced with default ones before it goes on.
    TranslationService::configure(TranslationService::Seams{});

    // Looked up again because the language changes made the cards anew, and the earlier pointer
    // may refer to a deleted widget.
    uma = card("Uma");
    QTest::mouseClick(uma, Qt::LeftButton, {}, QPoint(30, 20));
    // The click only starts the opening, and the answer may come on a later turn. An empty record
    // means that it has not arrived yet.
    EXPECT_TRUE(test::waitUntil([&] { return !picked.isEmpty(); }, "the pick"));
    EXPECT_EQ(picked.value("title").toString(), "Uma");
}
