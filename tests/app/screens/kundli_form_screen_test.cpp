// The Kundli tab: form or result screen as the stored birth data and the
// workspace say, the road from a filled form to the open chart, refused entries
// that store and send nothing, profile switches, and a relocation that leaves
// the stored birth data alone.
#include "screens/kundli/kundli_form_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "services/api_service.h"
#include "services/local_kundli_calculator.h"
#include "services/place_search.h"
#include "shell_fixture.h"
#include "support/offline_translations.h"
#include "support/view_shot.h"
#include "widgets/ui_text.h"
#include <QCoroTask>
#include "widgets/kundli_form_widget.h"
#include "widgets/snackbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include "widgets/scroll_page.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Builds a record in the form the place search returns. The display name joins the three parts, as
// in "Pune, Maharashtra, India", which is the text the tests expect in the place field. The zone
// defaults to India's, so entries elsewhere must pass their own.
QJsonObject place(const QString &city, const QString &state, const QString &country, double lat, double lon,
                  QJsonValue zone = 5.5, const QString &zoneName = QStringLiteral("UTC+05:30 (IST)"))
{
    return {{QStringLiteral("city"), city},
            {QStringLiteral("state"), state},
            {QStringLiteral("country"), country},
            {QStringLiteral("display_name"), city + QStringLiteral(", ") + state + QStringLiteral(", ") + country},
            {QStringLiteral("lat"), lat},
            {QStringLiteral("lon"), lon},
            {QStringLiteral("timezone"), zone},
            {QStringLiteral("timezone_name"), zoneName}};
}

// A few places, searched by the start of their name.
struct FakePlaces final : PlaceSearch {
    // Tests use these by index, so the order matters: 0 Pune, 1 Punalur, 2 Kolkata, 3 Farpoint, 4
    // Skewzone. The first two share the start "Pun" to make a text ambiguous. The last two can be
    // found and chosen but have one value out of range each: latitude 95 and a zone of 15 hours.
    QList<QJsonObject> places = {
        place(QStringLiteral("Pune"), QStringLiteral("Maharashtra"), QStringLiteral("India"), 18.5204, 73.8567),
        place(QStringLiteral("Punalur"), QStringLiteral("Kerala"), QStringLiteral("India"), 9.017, 76.926),
        place(QStringLiteral("Kolkata"), QStringLiteral("West Bengal"), QStringLiteral("India"), 22.5726, 88.3639),
        place(QStringLiteral("Farpoint"), QStringLiteral("North"), QStringLiteral("Nowhere"), 95.0, 10.0),
        place(QStringLiteral("Skewzone"), QStringLiteral("South"), QStringLiteral("Nowhere"), 10.0, 10.0, 15.0,
              QStringLiteral("UTC+15:00")),
    };
    int searches = 0;
    // Compares the trimmed query with the start of the city name, ignoring case, and stops adding
    // at the limit. "Pu" gives Pune and then Punalur. "kolkata, west bengal, india" gives nothing,
    // because it is longer than the city name. An empty query matches every place up to the limit.
    QList<QJsonObject> search(const QString &q, int limit) override
    {
        ++searches;
        QList<QJsonObject> out;
        for (const QJsonObject &p : places)
            if (p.value(QStringLiteral("city")).toString().startsWith(q.trimmed(), Qt::CaseInsensitive) && out.size() < limit)
                out << p;
        return out;
    }
    // There is no second source to fall back on: the answer equals that of search and is ready
    // without suspending.
    QCoro::Task<QList<QJsonObject>> searchWithFallback(QString q, int limit) override { co_return search(q, limit); }
    // Returns the first hit even when several places fit, so "Pun" gives Pune. A test that expects
    // "Pun" to be refused therefore relies on the form noticing the ambiguity. No hit gives an
    // empty optional.
    std::optional<QJsonObject> findBestMatch(const QString &text) override
    {
        const QList<QJsonObject> hits = search(text, 1);
        return hits.isEmpty() ? std::nullopt : std::optional<QJsonObject>(hits.first());
    }
};

// A complete and valid birth record. Its place, coordinates and zone are those of Pune above, so
// tests can spoil one field at a time or swap the place.
KundliInput asha()
{
    KundliInput in;
    in.name = QStringLiteral("Asha");
    in.dob = QStringLiteral("1990-04-02");
    in.tob = QStringLiteral("06:10");
    in.place = QStringLiteral("Pune, Maharashtra, India");
    in.latitude = 18.5204;
    in.longitude = 73.8567;
    in.gender = QStringLiteral("Female");
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    return in;
}

// Writes the input under the keys used for stored birth data; note the short "lat" and "lon". The
// same object, turned into JSON text, serves as the form data of a saved chart.
QJsonObject storedRecord(const KundliInput &in)
{
    return {{QStringLiteral("dob"), in.dob},         {QStringLiteral("tob"), in.tob},
            {QStringLiteral("place"), in.place},     {QStringLiteral("lat"), in.latitude},
            {QStringLiteral("lon"), in.longitude},   {QStringLiteral("name"), in.name},
            {QStringLiteral("timezone"), in.timezone}, {QStringLiteral("timezone_name"), in.timezoneName},
            {QStringLiteral("gender"), in.gender}};
}

// Holds one program's worth of state: a memory store, the services over it, a window and the
// answers that the dialogs would give. prefs must stay declared before services, whose initializer
// uses it.
struct KundliTabTest : ::testing::Test {
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    AppServices services = testServices(prefs);
    Window win;
    FakePlaces places;
    // What the saved-chart picker and the relocation dialog answer. The hooks read them through
    // this when they run, so a test can change them after the screen is open. Empty is what a
    // dialog closed without a choice returns.
    std::optional<QJsonObject> picked;
    std::optional<RelocatedChartBundle> relocation;
    // The input handed to the relocation dialog most recently, kept so that a test can see which
    // place a move starts from.
    KundliInputPtr relocationInputSeen;

    // Opens a Kundli tab with the dialogs replaced by coroutines that answer at once, and pushes
    // it on the window. It may be called several times in a test; the tabs then share one
    // workspace.
    KundliFormScreen *open(int initialTab = 0, bool newProfile = false)
    {
        KundliFormHooks hooks;
        hooks.places = &places;
        hooks.pickSavedChart = [this](QWidget *) -> QCoro::Task<std::optional<QJsonObject>> { co_return picked; };
        hooks.resultDialogs.relocate = [this](QWidget *, KundliInputPtr in, KundliResultPtr)
            -> QCoro::Task<std::optional<RelocatedChartBundle>> {
            relocationInputSeen = in;
            co_return relocation;
        };
        auto *s = new KundliFormScreen(services, initialTab, newProfile, hooks);
        win.nav.push(s);
        return s;
    }
    // Runs the event loop until the condition holds, for at most 3 seconds. A timeout records a
    // failure but does not stop the test, so callers assert before they follow a pointer the wait
    // was meant to provide.
    static void wait(const std::function<bool()> &done)
    {
        EXPECT_TRUE(test::waitUntil(done, "the form's answer", 3000));
    }
    // The cast holds because the test services are built with an OfflineHttp; other services would
    // break it.
    OfflineHttp &http() { return static_cast<OfflineHttp &>(*services.http); }
    // Counts the saved charts straight from the store, under the key the account client names. A
    // missing key counts as 0, and so does text that is not a JSON array.
    int vaultSize() const
    {
        ApiService *api = services.api;
        const std::optional<QString> text = prefs->getString(api->savedChartsPrefsKey());
        return text ? int(QJsonDocument::fromJson(text->toUtf8()).array().size()) : 0;
    }
    // Fills the form as a user does: typing, choosing and one suggestion.
    void fill(KundliFormWidget *f, const QString &name, const QString &day, int month, const QString &year, int hour,
              int minute, bool pm, const QString &typed, int suggestion)
    {
        // The name is typed without clearing the field first, so the form must be blank here; the
        // day, year and place fields are cleared before typing.
        QTest::keyClicks(f->nameField(), name);
        f->dayField()->clear();
        QTest::keyClicks(f->dayField(), day);
        // Months run from 1 to 12 and box indices from 0, so November, 11, is index 10. The hour
        // box is shifted in the same way, while minute 0 is itself index 0.
        f->monthBox()->setCurrentIndex(month - 1);
        f->yearField()->clear();
        QTest::keyClicks(f->yearField(), year);
        f->hourBox()->setCurrentIndex(hour - 1);
        f->minuteBox()->setCurrentIndex(minute);
        QTest::mouseClick(f->findChild<QPushButton *>(pm ? QStringLiteral("pmButton") : QStringLiteral("amButton")),
                          Qt::LeftButton);
        f->placeField()->clear();
        QTest::keyClicks(f->placeField(), typed);
        // Suggestions arrive after typing, not during it, so the list must not be read before this
        // wait.
        wait([&] { return !f->suggestions().isEmpty(); });
        QListWidget *list = f->suggestionList();
        // Inside a helper this leaves the helper only; the calling test goes on and fails at its
        // own checks.
        ASSERT_GT(list->count(), suggestion);
        // The item's rectangle is in viewport coordinates, which is why the click goes to the
        // viewport and not to the list itself.
        const QRect row = list->visualItemRect(list->item(suggestion));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    }
};

} // namespace

// Takes the whole road once: fill, generate, result screen, workspace tab and stored profile. It
// checks at each stop that the same birth data arrived.
TEST_F(KundliTabTest, FilledFormGeneratesAndTheChartOpensInTheWorkspacesResultScreen)
{
    KundliFormScreen *tab = open(0);
    KundliFormWidget *form = tab->form();
    test::drainEvents();
    EXPECT_FALSE(tab->showsResult());
    EXPECT_EQ(tab->calculations(), 0); // nothing stored, nothing computed

    // Twelve in the morning is hour 0 of the 24-hour clock, so 12:05 AM must become 00:05, both in
    // the badge and in the input.
    fill(form, QStringLiteral("Meera Joshi"), QStringLiteral("07"), 11, QStringLiteral("1988"), 12, 5, false,
         QStringLiteral("Pu"), 0);
    EXPECT_EQ(form->placeField()->text(), QStringLiteral("Pune, Maharashtra, India"));
    EXPECT_EQ(form->timeBadgeText(), QStringLiteral("12:05 AM (00:05)"));
    EXPECT_EQ(form->dateBadgeText(), QStringLiteral("07 Nov 1988"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("genderFemale")), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("generateButton")), Qt::LeftButton);
    wait([&] { return tab->resultScreen() != nullptr; });

    ASSERT_NE(tab->resultScreen(), nullptr);
    const OpenChartTabPtr active = services.workspace->activeTab();
    ASSERT_TRUE(active);
    EXPECT_EQ(services.workspace->tabs().size(), 1);
    EXPECT_EQ(active->input->name, QStringLiteral("Meera Joshi"));
    EXPECT_EQ(active->input->dob, QStringLiteral("1988-11-07"));
    EXPECT_EQ(active->input->tob, QStringLiteral("00:05"));
    EXPECT_DOUBLE_EQ(active->input->latitude, 18.5204);
    EXPECT_EQ(active->input->gender, QStringLiteral("Female"));
    // Pointers are compared, not contents: the result screen shows the very objects the workspace
    // tab holds.
    EXPECT_EQ(tab->resultScreen()->activeInput(), active->input);
    EXPECT_EQ(tab->resultScreen()->activeResult(), active->result);
    EXPECT_FALSE(active->result->planets.isEmpty());
    EXPECT_EQ(tab->calculations(), 1); // one calculation for one submit
    // The local clock reading went out with the place's zone.
    const KundliResult direct = LocalKundliCalculator::calculateOfflineKundli(
        QStringLiteral("1988-11-07"), 18.5204, 73.8567, QStringLiteral("00:05"), 5.5);
    EXPECT_EQ(active->result->ascendantSign, direct.ascendantSign);
    // The chart is compared with a direct calculation at zone 5.5. A wrong or doubled zone shift
    // would move the ascendant far beyond 0.01 degree.
    EXPECT_NEAR(active->result->ascendantDegree, direct.ascendantDegree, 0.01);
    // The birth data is the active profile.
    const QJsonObject stored = QJsonDocument::fromJson(prefs->getString(QStringLiteral("birth_data"))->toUtf8()).object();
    EXPECT_EQ(stored.value(QStringLiteral("name")).toString(), QStringLiteral("Meera Joshi"));
    EXPECT_EQ(stored.value(QStringLiteral("tob")).toString(), QStringLiteral("00:05"));
}

// Each case spoils one value of an otherwise complete form and expects its message, on the form
// and in the snackbar. After the last case the store, the vault, the network and the workspace
// must be untouched.
TEST_F(KundliTabTest, RefusedEntriesStoreAndSendNothing)
{
    KundliFormScreen *tab = open(0);
    KundliFormWidget *form = tab->form();
    const struct {
        const char *what, *day, *year, *typed;
        int month;
        const char *message;
    } cases[] = {
        {"31 February", "31", "2001", "Pu", 2, "31 Feb 2001: This date does not exist. Please check the day of birth"},
        {"a day with letters", "1x", "2001", "Pu", 3, "Please enter the day of birth as a number from 1 to 31"},
        {"latitude beyond 90", "01", "2001", "Far", 3,
         "The latitude of the birth place must lie between -90° and 90°. Please choose the place again"},
        {"zone beyond 14 hours", "01", "2001", "Skew", 3,
         "The time zone of the birth place must lie within 14 hours of UTC. Please choose the place again"},
    };
    for (const auto &c : cases) {
        // The name field is typed into without being cleared, so a name left from the previous
        // case would double.
        form->clearFormToBlank();
        fill(form, QStringLiteral("Ravi"), QString::fromLatin1(c.day), c.month, QString::fromLatin1(c.year),
             QString::fromLatin1(c.typed) == QStringLiteral("Pu") ? 9 : 10, 0, false, QString::fromLatin1(c.typed), 0);
        // Generate is awaited directly instead of clicked, so the error is set when the next line
        // reads it.
        QCoro::waitFor(form->generate());
        EXPECT_EQ(form->lastError(), QString::fromUtf8(c.message)) << c.what;
        ASSERT_NE(Snackbar::current(form), nullptr) << c.what;
        EXPECT_EQ(Snackbar::current(form)->text(), QString::fromUtf8(c.message)) << c.what;
    }
    // Lets queued work run first; otherwise a late calculation or store would escape the checks
    // below.
    test::drainEvents();
    EXPECT_FALSE(prefs->contains(QStringLiteral("birth_data")));
    EXPECT_EQ(vaultSize(), 0);
    // The request count covers the whole test, so it also shows that looking up places sent
    // nothing.
    EXPECT_EQ(http().requests, 0);
    EXPECT_TRUE(services.workspace->tabs().isEmpty());
    EXPECT_EQ(tab->calculations(), 0);
}

// The place is set as text with nothing picked from the list, so generating has to find the
// coordinates itself.
TEST_F(KundliTabTest, ATypedPlaceTheAtlasKnowsIsResolvedOnGenerate)
{
    KundliFormScreen *tab = open(0);
    KundliFormWidget *form = tab->form();
    QTest::keyClicks(form->nameField(), QStringLiteral("Ravi"));
    form->dayField()->setText(QStringLiteral("02"));
    form->yearField()->setText(QStringLiteral("1975"));
    form->placeField()->setText(QStringLiteral("kolkata"));
    QCoro::waitFor(form->generate());
    // The field takes the full display name, which shows the user which place the short text was
    // taken for.
    EXPECT_EQ(form->placeField()->text(), QStringLiteral("Kolkata, West Bengal, India"));
    wait([&] { return tab->showsResult(); });
    ASSERT_TRUE(services.workspace->activeTab());
    EXPECT_DOUBLE_EQ(services.workspace->activeTab()->input->longitude, 88.3639);

    // An unknown place with nothing chosen is refused.
    tab->startNewProfile();
    QTest::keyClicks(form->nameField(), QStringLiteral("Ravi"));
    form->dayField()->setText(QStringLiteral("02"));
    form->yearField()->setText(QStringLiteral("1975"));
    form->placeField()->setText(QStringLiteral("Atlantis"));
    QCoro::waitFor(form->generate());
    // The message quotes the text that was not found before asking for a choice.
    EXPECT_EQ(form->lastError(), QStringLiteral("“Atlantis”: ") + birthform::msgChoosePlace());
}

// Text typed over a chosen place clears its coordinates: only a place chosen
// again, or a text naming exactly one place, gives the chart a place.
TEST_F(KundliTabTest, RetypingThePlaceClearsTheChosenOne)
{
    KundliFormScreen *tab = open(0);
    KundliFormWidget *form = tab->form();
    // The refused texts come first on purpose: they check that no birth data is stored, and the
    // resolved ones store some. "Pun" fails because two places fit, and the last case shows that a
    // full name is accepted in lower case.
    const struct {
        const char *typed, *error; // error empty: resolved
        double longitude;
    } cases[] = {
        {"Xyzzyville", "“Xyzzyville”: Choose the place of birth from the list", 0},
        {"Pun", "“Pun”: Choose the place of birth from the list", 0}, // Pune and Punalur both begin so
        {"Kolkata", "", 88.3639},
        {"kolkata, west bengal, india", "", 88.3639},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Leaves any open chart so that the tab is on its form before the round begins.
        services.workspace->setNewProfileActive();
        form->clearFormToBlank();
        fill(form, QStringLiteral("Ravi"), QStringLiteral("02"), 3, QStringLiteral("1975"), 10, 0, false,
             QStringLiteral("Pu"), 0);
        // Confirms that coordinates were present, so finding them empty below means they were
        // cleared and not that they were missing from the start.
        ASSERT_EQ(form->entry().longitude, std::optional<double>(73.8567)); // Pune chosen
        // With the whole text selected, the first key replaces it, as when a user types over a
        // chosen place.
        form->placeField()->selectAll();
        QTest::keyClicks(form->placeField(), QString::fromUtf8(c.typed));
        EXPECT_FALSE(form->entry().latitude);
        EXPECT_FALSE(form->entry().longitude);
        EXPECT_TRUE(form->findChild<QLabel *>(QStringLiteral("placeState"))->text().isEmpty()); // no check mark
        // Earlier rounds may have computed charts, so a refusal is measured against this count and
        // not against zero.
        const int before = tab->calculations();
        QCoro::waitFor(form->generate());
        if (*c.error) {
            EXPECT_EQ(form->lastError(), QString::fromUtf8(c.error));
            test::drainEvents(); // a calculation it queued would run here
            EXPECT_EQ(tab->calculations(), before);
            EXPECT_FALSE(prefs->contains(QStringLiteral("birth_data")));
        } else {
            EXPECT_TRUE(form->lastError().isEmpty()) << form->lastError().toStdString();
            wait([&] { return tab->showsResult(); });
            ASSERT_TRUE(services.workspace->activeTab());
            EXPECT_DOUBLE_EQ(services.workspace->activeTab()->input->longitude, c.longitude);
            EXPECT_EQ(services.workspace->activeTab()->input->place, QStringLiteral("Kolkata, West Bengal, India"));
            // Returns to the form; otherwise the next wait for a result could be met by this
            // round's chart.
            tab->startNewProfile();
        }
    }
}

TEST_F(KundliTabTest, StartsFromTheStoredBirthDataOrTheOpenChartOrBlank)
{
    // Stored birth data: computed after the first frame, on the initial module.
    prefs->setString(QStringLiteral("birth_data"), QString::fromUtf8(QJsonDocument(storedRecord(asha())).toJson()));
    KundliFormScreen *tab = open(20);
    // The tab first shows its form and computes later, so the result has to be awaited.
    EXPECT_FALSE(tab->showsResult());
    wait([&] { return tab->showsResult(); });
    ASSERT_NE(tab->resultScreen(), nullptr);
    EXPECT_EQ(tab->resultScreen()->currentModule(), 20);
    EXPECT_EQ(tab->resultScreen()->activeInput()->name, QStringLiteral("Asha"));

    // A second tab while the chart is open: shown at once, nothing computed.
    KundliFormScreen *second = open(0);
    // The second tab takes the chart from the shared workspace, which is why its own count of
    // calculations stays at 0.
    EXPECT_TRUE(second->showsResult());
    EXPECT_EQ(second->calculations(), 0);

    // A new-profile request: a blank form and the workspace in new-profile mode.
    KundliFormScreen *fresh = open(0, true);
    // The request for a new profile wins over both the open chart and the stored birth data.
    EXPECT_FALSE(fresh->showsResult());
    EXPECT_TRUE(fresh->blankForm());
    EXPECT_TRUE(services.workspace->isNewProfileActive());
    EXPECT_TRUE(fresh->form()->nameField()->text().isEmpty());
    EXPECT_EQ(fresh->appBarSubtitle(), QStringLiteral("Parashari D1-D60 Ephemeris • Vimshottari Dasha • Lal Kitab & Medical"));
    // The other tabs follow the workspace into the new profile, and back to the chart.
    EXPECT_FALSE(tab->showsResult());
    // Choosing a chart ends new-profile mode for the tabs sharing the workspace, including the one
    // opened blank.
    services.workspace->selectTab(0);
    EXPECT_TRUE(tab->showsResult());
    EXPECT_TRUE(fresh->showsResult());
    EXPECT_EQ(fresh->profileTitle(), QStringLiteral("Asha"));
}

// Stored and saved records that do not read open no chart: the message
// names the field, and nothing is stored or computed.
TEST(KundliTab, RecordsThatDoNotReadAreSaidNotComputed)
{
    // Each row takes a valid record and breaks one value. The last text ends early because the
    // message is compared by its beginning.
    const struct {
        const char *dob, *tob;
        double lat, lon, zone;
        const char *problem;
    } cases[] = {
        {"1990-02-30", "06:10", 18.52, 73.85, 5.5,
         "Date of birth: “1990-02-30” is not a day of the calendar: February 1990 has 28 days"},
        {"1985-13-01", "06:10", 18.52, 73.85, 5.5, "Date of birth: “1985-13-01” has no month 13"},
        {"1990-04-02", "24:61", 18.52, 73.85, 5.5, "Time of birth: “24:61” is not a time of day"},
        {"1990-04-02", "06:10", 95, 73.85, 5.5, "Latitude: 95° is outside -90° to 90°"},
        {"1990-04-02", "06:10", 18.52, 73.85, 20, "Time zone: 20 h is outside"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.problem);
        // A fresh program per case: the account client holds the birth data it read.
        struct Fresh : KundliTabTest {
            // The test base class leaves this function pure virtual, so without an override the
            // fixture could not be created as a plain object inside a loop.
            void TestBody() override {}
        } t;
        KundliInput in = asha();
        in.dob = QString::fromUtf8(c.dob);
        in.tob = QString::fromUtf8(c.tob);
        in.latitude = c.lat;
        in.longitude = c.lon;
        in.timezone = c.zone;
        // One text serves both ways in: as the stored birth data at start and as the form data of
        // a saved chart.
        const QString stored = QString::fromUtf8(QJsonDocument(storedRecord(in)).toJson());

        // The stored birth data at start.
        t.prefs->setString(QStringLiteral("birth_data"), stored);
        KundliFormScreen *tab = t.open(0);
        // The stored record is read after the tab opens, so the message is awaited.
        t.wait([&] { return Snackbar::current(tab) != nullptr; });
        ASSERT_NE(Snackbar::current(tab), nullptr);
        EXPECT_TRUE(Snackbar::current(tab)->text().startsWith(
            QStringLiteral("The stored birth data cannot be opened as a chart: ") + QString::fromUtf8(c.problem)))
            << Snackbar::current(tab)->text().toStdString();
        EXPECT_FALSE(tab->showsResult());
        EXPECT_EQ(tab->calculations(), 0);

        // A record of the vault picked.
        t.prefs->remove(QStringLiteral("birth_data"));
        // The stored data was removed just before, so finding the key again later would mean that
        // the refused record was written.
        t.picked = QJsonObject{{QStringLiteral("title"), QStringLiteral("Asha K")}, {QStringLiteral("form_data"), stored}};
        QCoro::waitFor(tab->switchProfile());
        ASSERT_NE(Snackbar::current(tab), nullptr);
        // This beginning differs from the one used at start, so the earlier message cannot satisfy
        // the check.
        EXPECT_TRUE(Snackbar::current(tab)->text().startsWith(QStringLiteral("This saved chart cannot be opened: ") +
                                                              QString::fromUtf8(c.problem)))
            << Snackbar::current(tab)->text().toStdString();
        EXPECT_FALSE(t.prefs->contains(QStringLiteral("birth_data")));
        EXPECT_EQ(tab->calculations(), 0);
        EXPECT_TRUE(t.services.workspace->tabs().isEmpty());
    }
}

// One tab goes from chart to form, back to a corrected chart and on to a blank profile, with the
// store and the workspace watched on the way.
TEST_F(KundliTabTest, EditNewProfileAndLogoutSwitchThePage)
{
    prefs->setString(QStringLiteral("birth_data"), QString::fromUtf8(QJsonDocument(storedRecord(asha())).toJson()));
    KundliFormScreen *tab = open(0);
    wait([&] { return tab->showsResult(); });
    ASSERT_TRUE(tab->showsResult());

    // Edit details: the form, filled from the stored birth data.
    tab->editDetails();
    EXPECT_FALSE(tab->showsResult());
    EXPECT_TRUE(tab->formRequested());
    EXPECT_EQ(tab->form()->nameField()->text(), QStringLiteral("Asha"));
    // The stored time is split into 12-hour fields when the form is filled; the badge shows both
    // readings and so proves that the half of the day was kept.
    EXPECT_EQ(tab->form()->timeBadgeText(), QStringLiteral("06:10 AM (06:10)"));
    EXPECT_EQ(tab->appBarSubtitle(), QStringLiteral("Active Profile: Asha • Parashari & KP Engine"));
    // A corrected place of the same chart replaces the open tab's chart.
    QTest::keyClicks(tab->form()->placeField(), QStringLiteral("x"));
    // The letter typed before drops Pune's coordinates. Kolkata, at index 2, then supplies new
    // ones, and latitude 22.5726 must reach the chart.
    tab->form()->selectCity(places.places[2]);
    QCoro::waitFor(tab->form()->generate());
    wait([&] { return tab->showsResult(); });
    // Still one tab: correcting a birth place must not open a second chart for the same person.
    EXPECT_EQ(services.workspace->tabs().size(), 1);
    EXPECT_DOUBLE_EQ(services.workspace->activeTab()->input->latitude, 22.5726);
    EXPECT_DOUBLE_EQ(tab->resultScreen()->activeInput()->latitude, 22.5726);

    // New profile: blank form, nothing stored.
    tab->startNewProfile();
    EXPECT_FALSE(tab->showsResult());
    EXPECT_TRUE(tab->form()->nameField()->text().isEmpty());
    // Birth data was stored at the start of the test, so its absence here means that starting a
    // new profile removed it.
    EXPECT_FALSE(prefs->contains(QStringLiteral("birth_data")));
    EXPECT_EQ(tab->profileTitle(), QStringLiteral("New Profile"));
}

TEST_F(KundliTabTest, SwitchingProfileThroughThePicker)
{
    KundliFormScreen *tab = open(0);
    // A record without coordinates is refused.
    picked = QJsonObject{{QStringLiteral("title"), QStringLiteral("Old record")},
                         {QStringLiteral("form_data"), QStringLiteral("{\"dob\":\"1980-01-01\",\"lat\":0}")}};
    // The record has a date, a latitude of 0 and no longitude, and is refused before anything is
    // stored.
    QCoro::waitFor(tab->switchProfile());
    ASSERT_NE(Snackbar::current(tab), nullptr);
    EXPECT_EQ(Snackbar::current(tab)->text(), QStringLiteral("This saved chart is missing birth details."));
    EXPECT_FALSE(prefs->contains(QStringLiteral("birth_data")));

    // A record with its form data as JSON text: stored and computed under the
    // person's name, not the title it was saved under.
    KundliInput in = asha();
    // Imitates a differently written record: no gender, and a zone given as text instead of a
    // number.
    QJsonObject form = storedRecord(in);
    form.remove(QStringLiteral("gender"));
    form.insert(QStringLiteral("timezone"), QStringLiteral("UTC+05:30 (IST)"));
    picked = QJsonObject{{QStringLiteral("title"), QStringLiteral("Asha K")},
                         {QStringLiteral("form_data"), QString::fromUtf8(QJsonDocument(form).toJson())}};
    QCoro::waitFor(tab->switchProfile());
    // The switch may finish before the chart is shown, so the result is awaited separately.
    wait([&] { return tab->showsResult(); });
    ASSERT_TRUE(services.workspace->activeTab());
    EXPECT_EQ(services.workspace->activeTab()->input->name, in.name);
    // A record without a gender is read as "Male".
    EXPECT_EQ(services.workspace->activeTab()->input->gender, QStringLiteral("Male"));
    // 5 hours 30 minutes are 5.5 hours, although the record's zone was text.
    EXPECT_DOUBLE_EQ(services.workspace->activeTab()->input->timezone, 5.5);

    // The picker's new-chart answer: a new profile.
    picked = QJsonObject{{QStringLiteral("action"), QStringLiteral("new_form")}};
    // This answer carries an action and no form data, so it must lead to a blank form and not to
    // the message about missing details.
    QCoro::waitFor(tab->switchProfile());
    EXPECT_TRUE(services.workspace->isNewProfileActive());
    EXPECT_TRUE(tab->blankForm());
}

// Moves a chart twice and checks after each move what may change, the place shown, and what may
// not: the natal result and the number of saved charts.
TEST_F(KundliTabTest, ARelocationKeepsTheStoredBirthDataAndFilesNothing)
{
    prefs->setString(QStringLiteral("birth_data"), QString::fromUtf8(QJsonDocument(storedRecord(asha())).toJson()));
    KundliFormScreen *tab = open(5);
    wait([&] { return tab->showsResult(); });
    ASSERT_TRUE(tab->showsResult());
    const OpenChartTabPtr opened = services.workspace->activeTab();
    // Kept as a pointer, so the later comparison shows that the natal result is the same object
    // and not an equal copy.
    const KundliResultPtr natal = opened->natalResult;
    // Opening the chart may itself have saved something, so the count is compared with this value
    // and not with zero.
    const int filed = vaultSize();
    KundliResultScreen *screen = tab->resultScreen();

    // The dialog's answer is prepared in advance: the natal chart seen from London, at offset 0.
    relocation = LocalKundliCalculator::relocateChart(*natal, *opened->input, QStringLiteral("London, England, United Kingdom"),
                                                      QStringLiteral("UTC+00:00 (GMT)"), 51.5074, -0.1278, 0.0);
    QCoro::waitFor(screen->changePlace());
    test::drainEvents();
    // The same result screen shows the moved chart, on the module it had.
    EXPECT_EQ(tab->resultScreen(), screen);
    EXPECT_EQ(screen->currentModule(), 5);
    EXPECT_EQ(screen->activeInput()->place, QStringLiteral("London, England, United Kingdom"));
    EXPECT_EQ(services.workspace->activeTab()->natalResult, natal);
    // The stored profile must keep the birth place and time, or the next start would open the
    // moved chart as if the person had been born there.
    const QJsonObject stored = QJsonDocument::fromJson(prefs->getString(QStringLiteral("birth_data"))->toUtf8()).object();
    EXPECT_EQ(stored.value(QStringLiteral("place")).toString(), QStringLiteral("Pune, Maharashtra, India"));
    EXPECT_EQ(stored.value(QStringLiteral("tob")).toString(), QStringLiteral("06:10"));
    EXPECT_DOUBLE_EQ(stored.value(QStringLiteral("lat")).toDouble(), 18.5204);
    EXPECT_EQ(vaultSize(), filed);

    // The next move starts from the birth data, not from London.
    relocation = LocalKundliCalculator::relocateChart(*natal, *screen->activeInput(), QStringLiteral("Tokyo, Japan"),
                                                      QStringLiteral("UTC+09:00 (JST)"), 35.6762, 139.6503, 9.0);
    QCoro::waitFor(screen->changePlace());
    ASSERT_TRUE(relocationInputSeen);
    // A moved input carries the birth place beside the place shown, so this reads Pune although
    // the screen was on London.
    EXPECT_EQ(relocationInputSeen->birthPlace.value_or(QString()), QStringLiteral("Pune, Maharashtra, India"));
    EXPECT_EQ(screen->activeInput()->birthTob.value_or(QString()), QStringLiteral("06:10"));
    // 06:10 less 5:30 is 00:40 UTC, and 9 hours more give 09:40: the same moment on another clock.
    EXPECT_EQ(screen->activeInput()->tob, QStringLiteral("09:40")); // 06:10 IST is 09:40 in Tokyo
    EXPECT_EQ(vaultSize(), filed);
    // The count stands at the one calculation made on opening; moving a chart does not go through
    // the tab's own calculation.
    EXPECT_EQ(tab->calculations(), 1);
}

// Beside the desktop sidebar a wide window leaves the form a narrow page:
// its rows go on under one another, so every choice is in reach without
// scrolling sideways.
// The texts the form sets once (choices, the import button, the hints) are
// said again when the language changes while the form is open.
TEST_F(KundliTabTest, ALanguageChangeWhileOpenRetellsTheFormsTexts)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    open(0, true);
    // The form is searched for before the change and its widgets are kept, so the checks below
    // concern the open form and not a rebuilt one.
    auto *form = win.nav.findChild<KundliFormWidget *>();
    ASSERT_NE(form, nullptr);
    auto *male = form->findChild<QPushButton *>(QStringLiteral("genderMale"));
    auto *other = form->findChild<QPushButton *>(QStringLiteral("genderOther"));
    auto *import = form->findChild<QPushButton *>(QStringLiteral("importButton"));
    ASSERT_TRUE(male && other && import);
    EXPECT_EQ(male->text(), QStringLiteral("Male"));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    test::drainEvents();
    // Looks up the text at the moment of the call, so the expected value follows the language then
    // in force.
    const auto shown = [](const char *english) { return ui::tr(QString::fromUtf8(english)); };
    // Without this check, a translation table that failed to load would let the comparisons below
    // pass on English text.
    EXPECT_NE(shown("Male"), QStringLiteral("Male"));
    EXPECT_EQ(male->text(), shown("Male"));
    EXPECT_EQ(other->text(), shown("Other ⚧ (अन्य)"));
    EXPECT_EQ(import->text(), shown("Upload File / Import"));
    EXPECT_EQ(form->nameField()->placeholderText(), shown("Enter full name"));
    EXPECT_EQ(form->placeField()->placeholderText(), shown("Type city name..."));
    // The date and time captions are the language's words too.
    QStringList labels;
    for (const QLabel *l : form->findChildren<QLabel *>()) labels << l->text();
    EXPECT_TRUE(labels.contains(shown("Month"))) << labels.join(u'|').toStdString();
    EXPECT_TRUE(labels.contains(shown("Hour")));
    // The English caption must be gone, not merely joined by a translated one.
    EXPECT_FALSE(labels.contains(QStringLiteral("Month")));
    // Checks the way back as well, and leaves the shared translation service in English for later
    // tests.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    test::drainEvents();
    EXPECT_EQ(male->text(), QStringLiteral("Male"));
    EXPECT_EQ(import->text(), QStringLiteral("Upload File / Import"));
}

// Builds its own window with a fixed column of 310 beside the form. At a width of 800 the form
// gets at most 490, too little for its rows to stay side by side.
TEST_F(KundliTabTest, BesideTheSidebarEveryChoiceIsInReach)
{
    ThemeScope theme;
    Window w;
    auto *shell = new QWidget;
    auto *row = new QHBoxLayout(shell);
    row->setContentsMargins(0, 0, 0, 0);
    auto *sidebar = new QWidget;
    sidebar->setFixedWidth(310);
    row->addWidget(sidebar);
    KundliFormHooks hooks;
    hooks.places = &places;
    auto *tab = new KundliFormScreen(services, 0, true, hooks);
    // The stretch gives the form whatever width the fixed sidebar leaves.
    row->addWidget(tab, 1);
    w.nav.push(shell);
    w.nav.resize(800, 600);
    // The layout must settle at the new size before positions are measured.
    test::drainEvents();
    auto *scroll = tab->findChild<ScrollPage *>();
    ASSERT_NE(scroll, nullptr);
    // A maximum of 0 means that there is nothing to scroll to sideways.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    const QWidget *page = scroll->viewport();
    for (const char *name : {"amButton", "pmButton", "minuteBox", "genderOther", "ayanamsa3", "zoneOverride",
                             "importButton", "yearField"}) {
        const auto *c = tab->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(c, nullptr) << name;
        // Positions are mapped to the viewport because the controls sit at different depths in
        // nested widgets. Only the left and right edges are checked, as scrolling down is allowed.
        const QRect r(c->mapTo(page, QPoint()), c->size());
        EXPECT_GE(r.left(), 0) << name;
        EXPECT_LE(r.right(), page->width()) << name << " ends at " << r.right() << " in a page " << page->width()
                                            << " wide";
    }
}

// Pictures of the form: empty, filled, with suggestions open and with each
// message, in a desktop window and a narrow one; in a window tall enough for
// the whole form every text must show (a label cut by the window's edge
// would fail that check in the shorter ones).
TEST_F(KundliTabTest, Screenshots)
{
    ThemeScope theme;
    for (const QSize size : {QSize(1280, 720), QSize(480, 820), QSize(1280, 1700)}) {
        Window w;
        w.nav.resize(size);
        KundliFormHooks hooks;
        hooks.places = &places;
        auto *tab = new KundliFormScreen(services, 0, false, hooks);
        w.nav.push(tab);
        KundliFormWidget *form = tab->form();
        const QString tag = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        // A window higher than 1000 gets the stricter check that the texts show; the shorter ones
        // must merely produce a picture. The size in the name keeps the three sets of pictures
        // apart.
        const auto look = [&](const QString &name) -> ::testing::AssertionResult {
            if (size.height() > 1000)
                return shotShowsItsTexts(&w.nav, name + tag);
            return renderShot(&w.nav, name + tag).isNull() ? ::testing::AssertionFailure() : ::testing::AssertionSuccess();
        };
        EXPECT_TRUE(look(QStringLiteral("form_empty")));
        // The labelled import button needs a width of 640: it shows at 1280 and is hidden at 480.
        EXPECT_EQ(tab->findChild<QWidget *>(QStringLiteral("importLabelled"))->isVisible(), size.width() >= 640);

        QTest::keyClicks(form->nameField(), QStringLiteral("Meera Joshi"));
        form->dayField()->setText(QStringLiteral("07"));
        form->monthBox()->setCurrentIndex(10);
        form->yearField()->setText(QStringLiteral("1988"));
        QTest::keyClicks(form->placeField(), QStringLiteral("Pu"));
        wait([&] { return !form->suggestions().isEmpty(); });
        auto *scroll = tab->findChild<ScrollPage *>();
        // The new suggestions must be laid out before the page can scroll to them.
        test::drainEvents();
        scroll->ensureWidgetVisible(form->suggestionList());
        EXPECT_TRUE(look(QStringLiteral("form_suggestions")));

        form->selectCity(places.places[0]);
        form->setHalf(false);
        EXPECT_FALSE(form->coordinatesText().isEmpty());
        test::drainEvents();
        scroll->ensureWidgetVisible(form->findChild<QWidget *>(QStringLiteral("coordinates")));
        EXPECT_TRUE(look(QStringLiteral("form_filled")));

        // Each entry names a picture and spoils a correct form in one way. "impossible_date" sets
        // 31 February, month index 1 being February. "place" starts again from a blank form so
        // that no chosen coordinates remain behind the unknown text.
        const struct {
            const char *shot;
            std::function<void()> spoil;
        } messages[] = {
            {"name", [&] { form->nameField()->clear(); }},
            {"day_year", [&] { form->yearField()->clear(); }},
            {"day_number", [&] { form->dayField()->setText(QStringLiteral("3a")); }},
            {"year_range", [&] { form->yearField()->setText(QStringLiteral("1850")); }},
            {"impossible_date", [&] { form->dayField()->setText(QStringLiteral("31")), form->monthBox()->setCurrentIndex(1); }},
            {"place", [&] { form->clearFormToBlank(), form->nameField()->setText(QStringLiteral("Meera Joshi")),
                            form->dayField()->setText(QStringLiteral("07")), form->yearField()->setText(QStringLiteral("1988")),
                            form->placeField()->setText(QStringLiteral("Atlantis")); }},
            {"latitude", [&] { form->selectCity(places.places[3]); }},
            {"zone", [&] { form->selectCity(places.places[4]); }},
        };
        for (const auto &m : messages) {
            // The form is made good again before each entry, so one message cannot come from
            // damage done by the one before.
            form->clearFormToBlank();
            form->nameField()->setText(QStringLiteral("Meera Joshi"));
            form->dayField()->setText(QStringLiteral("07"));
            form->monthBox()->setCurrentIndex(10);
            form->yearField()->setText(QStringLiteral("1988"));
            form->selectCity(places.places[0]);
            m.spoil();
            QCoro::waitFor(form->generate());
            EXPECT_FALSE(form->lastError().isEmpty()) << m.shot;
            EXPECT_TRUE(look(QStringLiteral("form_msg_") + QString::fromLatin1(m.shot)));
        }
    }
    // Every generate call in this test was meant to be refused, so nothing may have been stored in
    // any of the three windows.
    EXPECT_FALSE(prefs->contains(QStringLiteral("birth_data")));
}

TEST_F(KundliTabTest, ThePlacesComeFromTheProgramsAtlas)
{
    // No places of the test's own: the atlas service of the services record answers.
    auto *tab = new KundliFormScreen(services, 0);
    win.nav.push(tab);
    KundliFormWidget *form = tab->form();
    QTest::keyClicks(form->placeField(), QStringLiteral("calcutta"));
    wait([&] { return !form->suggestions().isEmpty(); });
    ASSERT_FALSE(form->suggestions().isEmpty());
    // A search for the older spelling must find the city under its current name.
    EXPECT_EQ(form->suggestions().first().value(QStringLiteral("city")).toString(), QStringLiteral("Kolkata"));
    form->nameField()->setText(QStringLiteral("Ravi"));
    form->dayField()->setText(QStringLiteral("02"));
    form->yearField()->setText(QStringLiteral("1975"));
    // Set as text and not chosen, so generating has to resolve it through the same atlas.
    form->placeField()->setText(QStringLiteral("Howrah"));
    QCoro::waitFor(form->generate());
    wait([&] { return tab->showsResult(); });
    ASSERT_TRUE(services.workspace->activeTab());
    // The tolerance of 0.01 degree, about a kilometre, allows for small differences in the atlas
    // while still telling Howrah from a distant town.
    EXPECT_NEAR(services.workspace->activeTab()->input->latitude, 22.5958, 0.01);
}
