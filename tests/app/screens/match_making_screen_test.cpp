// The matchmaking page: refused entries, place search, both charts in their
// own zones, the result view and its way back to the form.
#include "support/offline_translations.h"
#include "support/waits.h"
#include "screens/match/match_making_screen.h"
#include "reports/report_file.h"
#include "screens/screen_factory.h"
#include "services/local_kundli_calculator.h"
#include "services/place_search.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/view_shot.h"
#include "widgets/birth_pickers.h"
#include "widgets/bottom_sheet.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "utils/ashtakoota.h"
#include "utils/astro_calc.h"

#include <QCoroTask>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// Builds one place record in the shape the fake search hands out: "display_name" is city and
// country joined, so "Kolkata" and "India" give "Kolkata, India", the text the tests later expect
// in a field. The zone is in hours, negative west of Greenwich, and "state" stays empty.
QJsonObject place(const QString &city, const QString &country, double lat, double lon, double zone,
                  const QString &zoneName) {
    return {{"city", city},   {"state", ""},      {"country", country}, {"display_name", city + ", " + country},
            {"lat", lat},     {"lon", lon},       {"timezone", zone},   {"timezone_name", zoneName}};
}

// A fixed atlas of three cities in three different zones, so a test can tell by the zone alone
// which city was resolved. The list is a public member that a test may extend while the page is in
// use.
struct FakePlaces final : PlaceSearch {
    QList<QJsonObject> places = {
        place("Kolkata", "India", 22.5726, 88.3639, 5.5, "UTC+05:30 (IST)"),
        place("Honolulu", "United States", 21.3069, -157.8583, -10, "UTC-10:00 (HST)"),
        place("London", "United Kingdom", 51.5074, -0.1278, 0, "UTC+00:00 (GMT)"),
    };
    // Prefix search on the city alone, ignoring case and outer blanks: "Ko" finds only Kolkata,
    // "Lo" only London. The country isn't searched, so the full text "London, United Kingdom"
    // finds nothing here, because no city starts with it.
    QList<QJsonObject> search(const QString &q, int limit) override {
        QList<QJsonObject> out;
        for (const QJsonObject &p : places)
            if (p.value("city").toString().startsWith(q.trimmed(), Qt::CaseInsensitive) && out.size() < limit) out << p;
        return out;
    }
    // The task ends without suspending. The query is taken by value, so the coroutine holds its
    // own copy and doesn't depend on the caller's string.
    QCoro::Task<QList<QJsonObject>> searchWithFallback(QString q, int limit) override { co_return search(q, limit); }
    // Takes the first hit in list order, so a new city that shares a prefix with an earlier one
    // loses to it. A name such as "Atlantis", which no city starts with, gives nullopt.
    std::optional<QJsonObject> findBestMatch(const QString &text) override {
        const QList<QJsonObject> hits = search(text, 1);
        return hits.isEmpty() ? std::nullopt : std::optional<QJsonObject>(hits.first());
    }
};

// Each test starts with a fresh page on hand-driven timers. The order of members matters: the
// timers must exist before the services that point at them, and the window comes after everything
// the page was given, so it is destroyed first.
struct MatchFixture : ::testing::Test {
    test::HandTimers timers;
    AppServices services = withTimers(test::testServices(), timers);
    FakePlaces places;
    test::Window win;
    MatchMakingScreen *page = nullptr;

    void SetUp() override {
        // A blank page goes in first, so the matchmaking page is not the bottom of the stack.
        win.nav.push(new QWidget);
        page = new MatchMakingScreen(services, &places);
        win.nav.push(page);
        win.nav.resize(1280, 720);
        win.nav.show();
    }
    // Partner 0 is the groom and 1 the bride; the pointer to member picks which of that partner's
    // fields is returned.
    QLineEdit *f(int i, QLineEdit *MatchMakingScreen::Partner::*which) { return page->partner(i).*which; }
    // Qt sends textEdited only for the user's own edits, not for setText, so the signal is emitted
    // by hand. With setText alone, whatever the page does on typing would not run.
    void type(QLineEdit *e, const QString &text) {
        e->setText(text);
        emit e->textEdited(text);
    }
    // The 300 ms after the last keystroke pass: the place search runs.
    void settleTyping() { EXPECT_EQ(timers.elapse(300), 1); }
    // Works on a copy of the services but stores the address of the timers, which therefore have
    // to outlive every user of the returned value.
    static AppServices withTimers(AppServices s, const Timers &t) {
        s.timers = &t;
        return s;
    }
};

} // namespace

// Each row spoils one field of an otherwise valid form, so the message can be pinned to that
// field. The bad dates cover two different failures: "2001-02-30" has the right shape but no such
// day exists, while "15/05/1995" is a real day in the wrong shape.
TEST_F(MatchFixture, RefusesEntriesWithAClearMessage) {
    using P = MatchMakingScreen::Partner;
    struct Case { int partner; QLineEdit *P::*field; QString text; const char *message; };
    const Case cases[] = {
        {1, &P::dob, "", "Please enter Date of Birth for both partners."},
        {0, &P::dob, "2001-02-30", "Please enter a real Date of Birth (YYYY-MM-DD) for both partners."},
        {1, &P::dob, "15/05/1995", "Please enter a real Date of Birth (YYYY-MM-DD) for both partners."},
        {0, &P::tob, "", "Please enter the Time of Birth (HH:MM, 24-hour) for both partners."},
        {1, &P::tob, "25:10", "Please enter the Time of Birth (HH:MM, 24-hour) for both partners."},
        {1, &P::place, "Atlantis", "Please enter or select a valid birth place for both partners."},
    };
    for (const Case &c : cases) {
        // Without this reset the bad entry of the previous row would still be in the form, and its
        // message could hide the one under test.
        page->resetForm();
        type(f(c.partner, c.field), c.text);
        page->calculate();
        EXPECT_EQ(page->errorText(), c.message) << c.text.toStdString();
        EXPECT_FALSE(page->result());
        // Asks whether the label would show if the page did, so the check doesn't depend on the
        // window being on screen.
        EXPECT_TRUE(page->findChild<QWidget *>("matchError")->isVisibleTo(page));
    }
    // After a refusal the sample pair still calculates.
    page->resetForm();
    page->calculate();
    EXPECT_TRUE(page->errorText().isEmpty());
    EXPECT_TRUE(page->result());
}

// The expected result is calculated twice outside the page, once in her zone of -10 and once in
// 5.5, and the page must match the first exactly.
TEST_F(MatchFixture, EachChartIsComputedInItsOwnZone) {
    // The bride was born in Honolulu: her 06:30 is 16:30 UTC, not 01:00 UTC.
    type(f(1, &MatchMakingScreen::Partner::place), "Hono");
    settleTyping();
    // Firing the timer only starts the search; its answer may need the event loop, so the test
    // waits up to two seconds instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->partner(1).suggestions->count() > 0; }, 2000));
    QListWidget *list = page->partner(1).suggestions;
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(f(1, &MatchMakingScreen::Partner::place)->text(), "Honolulu, United States");
    type(f(1, &MatchMakingScreen::Partner::dob), "1996-03-10");
    type(f(1, &MatchMakingScreen::Partner::tob), "06:30");
    page->calculate();
    ASSERT_TRUE(page->result()) << page->errorText().toStdString();

    // Only the zone varies between the two calls. Date, place and clock time stay the same, so a
    // difference between the charts can come from nothing else.
    const auto chart = [](double zone) {
        return LocalKundliCalculator::calculateOfflineKundli("1996-03-10", 21.3069, -157.8583, "06:30", zone).toJson();
    };
    // The test never touches the groom, so these are the form's preset values. The same goes for
    // the names "Boy" and "Girl" below: the whole result is compared as JSON, and one differing
    // text would fail it.
    const QJsonObject groom =
        LocalKundliCalculator::calculateOfflineKundli("1995-05-15", 28.6139, 77.209, "12:00", 5.5).toJson();
    const QJsonObject persons[2] = {{{"name", "Boy"}, {"dob", "1995-05-15"}, {"tob", "12:00"}, {"place", "New Delhi, India"}},
                                    {{"name", "Girl"}, {"dob", "1996-03-10"}, {"tob", "06:30"},
                                     {"place", "Honolulu, United States"}}};
    const auto own = MatchMakingCalculator::calculate(groom, chart(-10), persons[0], persons[1]);
    const auto ist = MatchMakingCalculator::calculate(groom, chart(5.5), persons[0], persons[1]);
    ASSERT_TRUE(own && ist);
    // Guards the last check: if both zones gave the same Moon, a page using the wrong one would
    // pass unnoticed. The two readings of 06:30 lie 15.5 hours apart.
    ASSERT_NE(own->value("p2"), ist->value("p2")); // the zone moves her Moon
    EXPECT_EQ(*page->result(), *own);
}

// One letter must not even start the 300 ms timer; the second letter does.
TEST_F(MatchFixture, ShortQueriesShowNoSuggestionsAndTypingForgetsTheChosenPlace) {
    QLineEdit *placeField = f(0, &MatchMakingScreen::Partner::place);
    type(placeField, "K");
    EXPECT_FALSE(timers.anyRunning(300)); // no search is on its way
    EXPECT_FALSE(page->partner(0).suggestions->isVisibleTo(page));
    type(placeField, "Ko");
    settleTyping();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->partner(0).suggestions->isVisibleTo(page); }, 2000));
    EXPECT_EQ(page->partner(0).suggestions->count(), 1);
    // A typed place that the atlas knows is found on submit; one it does not know is refused.
    type(placeField, "London");
    // The typing timer is deliberately not run here, so the place has to be resolved by the
    // calculation itself and not by a finished suggestion search.
    page->calculate();
    ASSERT_TRUE(page->result());
    // Zone 0 can only be London's: the form began with New Delhi at 5.5, and the Kolkata
    // suggestion, also 5.5, was never chosen.
    EXPECT_EQ(page->partner(0).resolved->zone, 0);
}

TEST_F(MatchFixture, SuggestionsFloatUnderTheirFieldAndAPressElsewhereClosesThem) {
    QLineEdit *groomPlace = f(0, &MatchMakingScreen::Partner::place);
    QListWidget *list = page->partner(0).suggestions;
    // One timer for both fields: typing in the bride's field cancels the groom's search.
    type(groomPlace, "Ko");
    type(f(1, &MatchMakingScreen::Partner::place), "Lo");
    // The helper expects exactly one timer to fire although two fields were edited, which is what
    // shows that they share it.
    settleTyping();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->partner(1).suggestions->isVisible(); }, 2000));
    // Lets late events arrive first, so a groom's list that was merely slow to open would be
    // caught by the checks below.
    test::drainEvents();
    EXPECT_FALSE(timers.anyRunning(300));
    EXPECT_FALSE(list->isVisible());

    type(groomPlace, "Ko");
    settleTyping();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000));
    // Over the page, not inside the card: a child of the screen, 4 px under the field, as wide.
    EXPECT_EQ(list->parentWidget(), page);
    // The field sits deeper in the widget tree than the list, so its corner is mapped to the
    // page's coordinates, the ones the list's geometry uses.
    const QRect field(groomPlace->mapTo(page, QPoint(0, 0)), groomPlace->size());
    // QRect::bottom() is the last row inside the rectangle, not the one after it. A field at top
    // 100 with height 40 has its bottom at 139; a gap of 4 px fills rows 140 to 143, and the list
    // starts at 144, which is bottom plus 5.
    EXPECT_EQ(list->geometry().top(), field.bottom() + 5);
    EXPECT_EQ(list->geometry().left(), field.left());
    EXPECT_EQ(list->width(), field.width());
    EXPECT_LE(list->height(), 200);
    EXPECT_EQ(list->item(0)->text(), "📍 Kolkata, India");
    // A press inside the list keeps it; one on the intro banner closes it.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(list->isVisible());
    // Choosing an entry does two things at once: it closes the list and stores the place's
    // coordinates with the partner.
    emit list->itemClicked(list->item(0));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(page->partner(0).resolved->latitude, 22.5726);
    // The list was closed by the choice, so it has to be brought up again by typing before the
    // next way of closing it can be tried.
    type(groomPlace, "Ko");
    settleTyping();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000));
    QTest::mouseClick(page->findChild<QWidget *>("matchCards"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(list->isVisible());
    // So does the start of a calculation.
    type(groomPlace, "Ko");
    settleTyping();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000));
    page->calculate();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(MatchFixture, DateAndTimePickersWriteTheFieldsText) {
    QLineEdit *dob = f(1, &MatchMakingScreen::Partner::dob), *tob = f(1, &MatchMakingScreen::Partner::tob);
    page->pickDate(1);
    // The calendar is looked up from the window, not from the page, because the picker opens
    // outside the page's own widgets.
    auto *cal = win.nav.window()->findChild<QCalendarWidget *>("calendar");
    ASSERT_TRUE(cal);
    // It opens at 1995-01-01 whatever the field holds, and offers 1940 to today only.
    EXPECT_EQ(cal->selectedDate(), QDate(1995, 1, 1));
    EXPECT_EQ(cal->minimumDate(), QDate(1940, 1, 1));
    // The upper limit follows the clock in the services and not the machine's date, so the check
    // holds under a test clock as well.
    EXPECT_EQ(cal->maximumDate(), services.clock->now().date());
    // One click on a day writes the field; there is no separate confirmation as there is in the
    // time dialog.
    emit cal->clicked(QDate(2001, 3, 7));
    EXPECT_EQ(dob->text(), "2001-03-07");

    struct Case { int hour12, minute; bool pm, ok; const char *want; };
    // The order of the rows matters. The last one chooses 3 PM but cancels, so it expects the
    // "23:59" left by the row before it. The second covers the odd case of the 12-hour clock:
    // 12:30 AM is 00:30.
    const Case cases[] = {{7, 5, false, true, "07:05"}, {12, 30, false, true, "00:30"}, {11, 59, true, true, "23:59"},
                          {3, 0, true, false, "23:59"}};
    for (const Case &c : cases) {
        page->pickTime(1);
        QWidget *dialog = nullptr;
        for (ModalOverlay *o : ModalOverlay::openIn(win.nav.window()))
            if (o->content()->objectName() == "timeDialog") dialog = o->content();
        ASSERT_TRUE(dialog);
        auto *dial = dialog->findChild<HourDial *>();
        // Holds for every row, including those where the field already contains a time from the
        // row before: the dialog doesn't take over the field's value.
        EXPECT_EQ(dial->dial(), birthform::dialFor(12, 0)) << "opens at 12:00";
        // The hour box starts at 1, so hour 7 is index 6 and hour 12 is index 11. The minute box
        // starts at 0 and needs no shift.
        dial->hourBox()->setCurrentIndex(c.hour12 - 1);
        dial->minuteBox()->setCurrentIndex(c.minute);
        QTest::mouseClick(c.pm ? dial->pmButton() : dial->amButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(c.ok ? "timeDialogOk" : "timeDialogCancel"), Qt::LeftButton);
        EXPECT_EQ(tob->text(), c.want) << c.hour12 << ":" << c.minute;
        // The next row searches the open overlays by name, so it could pick up this row's dialog
        // if that were still closing.
        EXPECT_TRUE(test::waitUntil([&] {
            for (ModalOverlay *o : ModalOverlay::openIn(win.nav.window()))
                if (o->content()->objectName() == "timeDialog") return false;
            return true;
        }, "the dialog to close"));
    }
}

TEST_F(MatchFixture, CurrentLocationIsTheCityOfTheComputersZone) {
    // The zone's name is injected, so the outcome doesn't depend on where the test machine is set
    // up.
    page->setSystemZoneSource([] { return QByteArray("Asia/Kolkata"); });
    page->detectCurrentLocation(1);
    EXPECT_EQ(f(1, &MatchMakingScreen::Partner::place)->text(), "Kolkata, India");
    EXPECT_EQ(page->partner(1).resolved->latitude, 22.5726);
    EXPECT_EQ(page->partner(1).resolved->zone, 5.5);
    // A zone that names no city changes nothing and says why.
    for (const char *zone : {"Etc/UTC", "UTC", ""}) {
        page->setSystemZoneSource([zone] { return QByteArray(zone); });
        page->detectCurrentLocation(0);
        // The earlier detection was for the bride, so the groom's field still holds its preset
        // text and must keep it after each failure.
        EXPECT_EQ(f(0, &MatchMakingScreen::Partner::place)->text(), "New Delhi, India") << zone;
        ASSERT_TRUE(Snackbar::current(page)) << zone;
        EXPECT_TRUE(Snackbar::current(page)->text().startsWith("Could not detect location: ")) << zone;
    }
    // Underscores name the city's blanks.
    places.places << place("New York", "United States", 40.7128, -74.006, -5, "UTC-05:00 (EST)");
    // New York joined the list after the page was built. The page was given a pointer to this same
    // list's owner, so it finds the city without being made again.
    page->setSystemZoneSource([] { return QByteArray("America/New_York"); });
    page->detectCurrentLocation(0);
    EXPECT_EQ(page->partner(0).resolved->zone, -5);
}

TEST_F(MatchFixture, DemoShowsTheResultAndNewMatchBringsBackTheForm) {
    // Fills the form and calculates in one step, so no separate calculate() is needed.
    page->loadDemoData();
    ASSERT_TRUE(page->result());
    // A reference into the page's own result. It may be read only until "matchAgain" is clicked
    // below, which drops that result.
    const QJsonObject &r = *page->result();
    EXPECT_EQ(r.value("p1").toObject().value("name").toString(), "Rohan");
    const double total = r.value("total").toDouble();
    auto *verdict = page->findChild<QWidget *>("matchVerdict");
    ASSERT_TRUE(verdict);
    // The expected title comes from the same functions the app offers for it, so this checks that
    // the verdict is fed with the right total and doshas, not how it is worded.
    EXPECT_EQ(verdict->property("title").toString(), match::verdictOf(total, match::doshasOf(r)).title);
    EXPECT_EQ(page->findChild<QLabel *>("matchScore")->text(), match::pointsText(total) + " / 36");
    // Matches by the start of the object name, so the result must hold one widget for each of the
    // eight kootas.
    EXPECT_EQ(page->findChildren<QWidget *>(QRegularExpression("^matchKoota:")).size(), 8);
    // The sense is reversed: the card is favourable when the result reports no nadi dosha.
    EXPECT_EQ(page->findChild<QWidget *>("matchDosha1")->property("favourable").toBool(),
              !r.value("nadi_dosha").toBool());
    page->findChild<QPushButton *>("matchAgain")->click();
    EXPECT_FALSE(page->result());
    test::drainEvents(); // the result leaves once the page has laid out without it
    EXPECT_FALSE(page->findChild<QWidget *>("matchResult"));
    // Going back keeps the demo pair in the form; it doesn't return to the sample pair that
    // resetForm() brings.
    EXPECT_EQ(f(1, &MatchMakingScreen::Partner::dob)->text(), "1988-06-22");
}

// The input is taken from the preferences when a page is made, in any of three encodings. It is
// removed from the store once applied and left there when it can't be read.
TEST(MatchHandOver, FillsTheFormOnceAndCalculates) {
    // Deliberately mixed: the bride's latitude is text and her longitude a number, and both must
    // be accepted. The groom's unreadable latitude and null name must not overwrite his presets.
    const QJsonObject o{{"p2_dob", "1996-03-10"}, {"p2_tob", "06:30"}, {"p2_place", "Honolulu, United States"},
                        {"p2_lat", "21.3069"}, {"p2_lon", -157.8583}, {"p1_lat", "abc"}, {"p1_name", QJsonValue()}};
    const QString once = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    // A JSON document can only hold an object or an array at the top, so the text is wrapped in a
    // list to get it quoted and escaped. The table then cuts the first and last character, the
    // brackets: ["{}"] becomes "{}" with its quotes.
    const QByteArray twice = QJsonDocument(QJsonArray{once}).toJson(QJsonDocument::Compact);
    struct Case { const char *what; QJsonValue stored; bool applies; };
    const Case cases[] = {
        {"object", o, true},
        {"JSON text", once, true},
        {"JSON text of a JSON text", QString::fromUtf8(twice.mid(1, twice.size() - 2)), true},
        {"not JSON", QStringLiteral("{oops"), false},
        {"a number", QStringLiteral("42"), false},
        {"a list", QStringLiteral("[1,2]"), false},
    };
    FakePlaces places;
    for (const Case &c : cases) {
        // Every row gets its own store, as an applied row removes the key and a refused one leaves
        // it behind.
        auto prefs = std::make_shared<MemoryPreferences>();
        prefs->setValue("match_making_input", c.stored);
        AppServices services = test::testServices(prefs);
        MatchMakingScreen page(services, &places);
        // Nothing is clicked or called on the page: building it and letting its events run must be
        // enough for the hand-over to calculate.
        test::drainEvents();
        EXPECT_EQ(page.result().has_value(), c.applies) << c.what;
        EXPECT_EQ(prefs->contains("match_making_input"), !c.applies) << c.what;
        if (!c.applies) continue;
        EXPECT_EQ(page.partner(1).dob->text(), "1996-03-10");
        EXPECT_EQ(page.partner(1).resolved->latitude, 21.3069);
        // The input names no zone, so it has to be derived from the place and its coordinates; the
        // test asks the same function.
        EXPECT_EQ(page.partner(1).resolved->zone, guessPlaceTimezone("Honolulu, United States", 21.3069, -157.8583).offset);
        EXPECT_EQ(page.partner(0).resolved->latitude, 28.6139); // "abc" keeps the latitude
        EXPECT_EQ(page.result()->value("p2").toObject().value("dob").toString(), "1996-03-10");
    }
}

// Notes each address and answers with success, so printing can be tested without opening anything
// on the machine.
class RecordingOpener final : public report::ReportOpener {
public:
    QList<QUrl> launched;
    QCoro::Task<PlatformResult<bool>> launch(QUrl url) override {
        launched << url;
        co_return PlatformResult<bool>{true, std::nullopt};
    }
    QCoro::Task<QString> runFallback(QString) override { co_return QString(); }
};

TEST_F(MatchFixture, PrintWritesTheReportOfTheResultAndOpensIt) {
    RecordingOpener opener;
    page->setReportOpener(&opener);
    QCoro::waitFor(page->printReport()); // no result: nothing
    EXPECT_TRUE(opener.launched.isEmpty());
    page->loadDemoData();
    ASSERT_TRUE(page->result());
    EXPECT_TRUE(page->findChild<QPushButton *>("matchPrint")->isVisibleTo(page));
    // waitFor returns only when the whole print task has ended, so the file is written before it
    // is opened below.
    QCoro::waitFor(page->printReport());
    ASSERT_EQ(opener.launched.size(), 1);
    const QString path = opener.launched[0].toLocalFile();
    // The names of both partners go into the file name, here those of the demo pair.
    EXPECT_TRUE(path.endsWith("Veltrana_Matchmaking_Rohan_and_Ananya.html")) << path.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains("Rohan"));
    EXPECT_TRUE(html.contains(match::pointsText(page->result()->value("total").toDouble())));
}

TEST(MatchRoute, TheShellOpensTheMatchmakingPage) {
    AppServices services = test::testServices();
    // The factory's caller owns the screen, hence the unique_ptr; the cast below gives null for
    // any other kind of screen.
    std::unique_ptr<QWidget> w(createScreen({.screen = ScreenId::MatchMaking}, services));
    EXPECT_TRUE(qobject_cast<MatchMakingScreen *>(w.get()));
}

// The form and a high and a low result, wide and narrow, English and Hindi.
TEST_F(MatchFixture, Screenshots) {
    test::ThemeScope theme;
    // The language given here only goes into the file names; the switch itself happens between the
    // two calls. A failed ASSERT leaves just this lambda, so the other language's round still
    // runs.
    const auto shots = [&](const QString &lang) {
        for (const QSize size : {QSize(1280, 720), QSize(480, 860)}) {
            win.nav.resize(size);
            // For English at the first size the tag is "_en_1280x720", so the first picture is
            // named "match_form_en_1280x720".
            const QString tag = QStringLiteral("_%1_%2x%3").arg(lang).arg(size.width()).arg(size.height());
            page->resetForm();
            EXPECT_FALSE(test::renderShot(&win.nav, "match_form" + tag).isNull());
            type(f(1, &MatchMakingScreen::Partner::place), "Ko");
            settleTyping();
            ASSERT_TRUE(QTest::qWaitFor([&] { return page->partner(1).suggestions->isVisible(); }, 2000));
            EXPECT_FALSE(test::renderShot(&win.nav, "match_suggestions" + tag).isNull());
            page->resetForm();
            page->pickDate(0);
            EXPECT_FALSE(test::renderShot(&win.nav, "match_calendar" + tag).isNull());
            // An overlay left open would also appear in the pictures that follow.
            for (ModalOverlay *o : ModalOverlay::openIn(win.nav.window())) o->dismiss();
            page->pickTime(1);
            EXPECT_FALSE(test::renderShot(&win.nav, "match_dial" + tag).isNull());
            for (ModalOverlay *o : ModalOverlay::openIn(win.nav.window())) o->dismiss();
            // A high score: two Moons a sign apart in friendly nakshatras.
            type(f(0, &MatchMakingScreen::Partner::dob), "1990-01-01");
            type(f(1, &MatchMakingScreen::Partner::dob), "1990-01-01");
            type(f(1, &MatchMakingScreen::Partner::tob), "23:30");
            page->calculate();
            ASSERT_TRUE(page->result());
            EXPECT_FALSE(test::renderShot(&win.nav, "match_result_a" + tag).isNull());
            // A low score: the sample groom with a bride born on 1997-08-09.
            page->resetForm();
            type(f(1, &MatchMakingScreen::Partner::dob), "1997-08-09");
            page->calculate();
            ASSERT_TRUE(page->result());
            // Half of the 36 points, so a pair that stops scoring low fails here and not only in
            // the picture.
            EXPECT_LT(page->result()->value("total").toDouble(), 18);
            EXPECT_FALSE(test::renderShot(&win.nav, "match_result_low" + tag).isNull());
            page->loadDemoData();
            ASSERT_TRUE(page->result());
            EXPECT_FALSE(test::renderShot(&win.nav, "match_result_b" + tag).isNull());
            auto *scroll = page->findChild<QScrollArea *>();
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            EXPECT_FALSE(test::renderShot(&win.nav, "match_result_b_end" + tag).isNull());
        }
    };
    shots("en");
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    shots("hi");
    // The translation service is one object for the whole test program, so the offline setup has
    // to be undone or it would reach later tests.
    TranslationService::configure(TranslationService::Seams{});
}

namespace {

// Every text the page shows: labels, buttons, their tips and the fields' hints, sorted.
QStringList pageTexts(const QWidget *page) {
    QStringList out;
    for (const QAbstractButton *b : page->findChildren<QAbstractButton *>()) out << b->text() << b->toolTip();
    for (const QLineEdit *e : page->findChildren<QLineEdit *>()) out << e->placeholderText();
    for (const QLabel *l : page->findChildren<QLabel *>()) out << l->text();
    // Sorting makes the comparison independent of the order in which the widgets are found, while
    // a missing, extra or changed text still shows.
    out.sort();
    return out;
}

} // namespace

// The result is made once per match: a change of language re-applies the page
// where it stands (the scroll holds) and, back in English, leaves none of the
// other language behind.
TEST_F(MatchFixture, ALanguageChangeKeepsTheScrollAndLeavesNoOldText) {
    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    page->loadDemoData();
    ASSERT_TRUE(page->result());
    test::drainEvents();
    auto *bar = page->findChild<ScrollPage *>()->verticalScrollBar();
    // setValue() limits itself to the maximum, so on a shorter page the bar would never reach 400
    // and the later checks would mean nothing.
    ASSERT_GT(bar->maximum(), 400);
    bar->setValue(400);
    const QStringList english = pageTexts(page);
    // A QPointer turns null when its widget is deleted, which is how a rebuilt result is told from
    // one that was set again.
    QList<QPointer<QWidget>> result; // the result's widgets: set again, never made again
    for (QWidget *w : page->findChild<QWidget *>("matchResult")->findChildren<QWidget *>()) result.append(w);
    // findChildren() doesn't return the widget it is called on, so the container is added by
    // itself.
    result.append(page->findChild<QWidget *>("matchResult"));
    const auto kept = [&] { return std::all_of(result.cbegin(), result.cend(), [](const auto &w) { return !w.isNull(); }); };
    QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
    test::drainEvents();
    EXPECT_TRUE(kept());
    EXPECT_EQ(bar->value(), 400);
    EXPECT_NE(pageTexts(page), english);
    EXPECT_NE(page->findChild<QPushButton *>("matchAgain")->text(), "Match Another Kundli");
    QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
    test::drainEvents();
    EXPECT_EQ(bar->value(), 400);
    EXPECT_EQ(pageTexts(page), english); // every text as it was before, none left in Hindi
    EXPECT_EQ(page->findChild<QPushButton *>("matchAgain")->text(), "Match Another Kundli");
    // A new width class lays the result out again; the form's chips follow it.
    EXPECT_EQ(page->view().chipColumns, 4);
    // Counts the distinct left edges: eight cards in two columns have only two x values, in one
    // column only one.
    const auto kootaColumns = [&] {
        QSet<int> xs;
        for (QWidget *k : page->findChildren<QWidget *>(QRegularExpression("^matchKoota:"))) xs.insert(k->x());
        return xs.size();
    };
    // Positions are taken relative to the page, so two cards can be compared even if their direct
    // parents differ.
    const auto y = [&](const char *name) { return page->findChild<QWidget *>(name)->mapTo(page, QPoint()).y(); };
    EXPECT_EQ(kootaColumns(), 2);
    EXPECT_EQ(y("matchDosha0"), y("matchDosha2"));
    win.nav.resize(600, 720);
    test::drainEvents();
    EXPECT_EQ(page->view().chipColumns, 2);
    EXPECT_FALSE(page->view().printShown);
    EXPECT_TRUE(kept());
    EXPECT_EQ(bar->value(), 400);
    EXPECT_EQ(kootaColumns(), 1);
    EXPECT_LT(y("matchDosha0"), y("matchDosha2")); // under one another
    // Widening again checks the way back too: the columns return with the same widgets still in
    // use.
    win.nav.resize(1280, 720);
    test::drainEvents();
    EXPECT_TRUE(kept());
    EXPECT_EQ(kootaColumns(), 2);
    EXPECT_EQ(y("matchDosha0"), y("matchDosha2"));
    TranslationService::configure(TranslationService::Seams{});
}
