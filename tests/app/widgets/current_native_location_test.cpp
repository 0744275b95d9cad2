// The relocation dialog: custom coordinates, quick chips, the preview of the
// moved chart, and what applying and resetting answer — the birth data and
// the natal chart stay the base of every move.
#include "widgets/current_native_location_sheet.h"
#include "services/local_kundli_calculator.h"
#include "services/place_search.h"
#include "support/view_shot.h"
#include "widgets/chip.h"
#include "widgets/navigation_stack.h"
#include "support/waits.h"

#include <QCoroTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::relocation;
using namespace vt::test;

namespace {

// The base of the expected clock times below: 06:10 at 5.5 hours ahead of UTC is the instant 00:40
// UTC. Changing the date, time or zone here changes the London and Tokyo results.
KundliInput birth()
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

// Answers every query with the same single place and counts the calls, so a test can tell that a
// text too short to search asked for nothing.
struct CountingPlaces final : PlaceSearch {
    int searches = 0;
    QList<QJsonObject> search(const QString &, int) override
    {
        ++searches;
        return {{{QStringLiteral("city"), QStringLiteral("Nagpur")},
                 {QStringLiteral("state"), QStringLiteral("Maharashtra")},
                 {QStringLiteral("country"), QStringLiteral("India")},
                 {QStringLiteral("display_name"), QStringLiteral("Nagpur, Maharashtra, India")},
                 {QStringLiteral("lat"), 21.1458},
                 {QStringLiteral("lon"), 79.0882},
                 {QStringLiteral("timezone"), 5.5},
                 {QStringLiteral("timezone_name"), QStringLiteral("UTC+05:30 (IST)")}}};
    }
    // Goes through search(), so a search by either method is counted.
    QCoro::Task<QList<QJsonObject>> searchWithFallback(QString q, int limit) override { co_return search(q, limit); }
    std::optional<QJsonObject> findBestMatch(const QString &) override { return std::nullopt; }
};

// The order of the members matters: natal is calculated from natalInput and shared points at
// places, so each must be declared after what it uses.
struct RelocationTest : ::testing::Test {
    KundliInput natalInput = birth();
    KundliResultPtr natal = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(natalInput));
    CountingPlaces places;
    // The empty deleter makes this a pointer that does not own: places is a member of the fixture
    // and must not be deleted through it. Whatever holds the pointer may use it only while the
    // fixture lives.
    std::shared_ptr<PlaceSearch> shared{&places, [](PlaceSearch *) {}};
};

} // namespace

// The limits themselves are taken (90 and 180) and values beyond them are not. A name is trimmed,
// and an empty one is replaced by the coordinates to two decimals. The zone may be decimal hours
// or hours and minutes with a label behind; its label is rebuilt from the minutes, so 5.9999 h, or
// 359.994 minutes, reads UTC+06:00 and not UTC+05:60. "inf" needs a refusal of its own, as Qt's
// number parsing accepts it.
TEST(RelocationRules, CustomCoordinatesWithinTheirBounds)
{
    const struct {
        const char *name, *lat, *lon, *zone;
        bool accepted;
        const char *place, *label;
    } cases[] = {
        {"", "22.5726", "88.3639", "5.5", true, "Custom (22.57, 88.36)", "UTC+05:30"},
        {" Home ", "-3.5", "-60", "-3.5", true, "Home", "UTC-03:30"},
        {"", "90", "180", "0", true, "Custom (90.00, 180.00)", "UTC+00:00"},
        {"", "40.7", "-74", "-5:00 (Eastern Standard Time)", true, "Custom (40.70, -74.00)", "UTC-05:00"},
        {"", "10", "10", "5.9999", true, "Custom (10.00, 10.00)", "UTC+06:00"},
        {"", "91", "10", "1", false, "", ""},
        {"", "10", "-180.5", "1", false, "", ""},
        {"", "10", "10", "15", false, "", ""},
        {"", "ten", "10", "1", false, "", ""},
        {"", "10", "10", "", false, "", ""},
        {"", "inf", "10", "1", false, "", ""},
    };
    for (const auto &c : cases) {
        const std::optional<Selection> s = customSelection(QString::fromLatin1(c.name), QString::fromLatin1(c.lat),
                                                           QString::fromLatin1(c.lon), QString::fromLatin1(c.zone));
        ASSERT_EQ(s.has_value(), c.accepted) << c.lat << " " << c.lon << " " << c.zone;
        if (s) {
            EXPECT_EQ(s->place, QString::fromLatin1(c.place));
            EXPECT_EQ(s->zoneName, QString::fromLatin1(c.label));
        }
    }
    // The texts that fill the fields keep a fixed form: a whole zone still shows one decimal, and
    // coordinates show four.
    EXPECT_EQ(customTextsOf({QStringLiteral("X"), 22.5, 88.25, -5.0, {}}).zone, QStringLiteral("-5.0"));
    EXPECT_EQ(customTextsOf({QStringLiteral("X"), 22.5, 88.25, 5.5, {}}).latitude, QStringLiteral("22.5000"));
}

// Every case starts from the texts of New York, and a null leaves that text as it is, so a result
// comes from the one or two fields the case names.
TEST(RelocationRules, ACommitNamesTheFieldThatDoesNotReadAndRenamesAMovedPlace)
{
    const Selection newYork = quickPlaces().at(6).selection();
    const CustomTexts filled = customTextsOf(newYork);
    const struct {
        const char *name, *lat, *lon, *zone;
        const char *error; // empty: taken
        const char *place;
    } cases[] = {
        {nullptr, "91", nullptr, nullptr, "Latitude: 91° is outside -90° to 90°", ""},
        {nullptr, "ten", nullptr, nullptr, "Latitude: “ten” is not a number of degrees", ""},
        {nullptr, nullptr, "-181", nullptr, "Longitude: -181° is outside -180° to 180°", ""},
        {nullptr, nullptr, nullptr, "+20", "Time zone: 20 h is outside -14 h to 14 h, the zones of the world", ""},
        {nullptr, nullptr, nullptr, "EST", "Time zone: “EST” is not a zone; write hours such as 5.5 or +05:30", ""},
        // Moved by hand, the place's own name no longer fits.
        {nullptr, "9", nullptr, nullptr, "", "Custom (9.00, -74.01)"},
        // A name of the user's own stays.
        {"Grandma's farm", "9", nullptr, nullptr, "", "Grandma's farm"},
        // Only the zone changed: still New York.
        {nullptr, nullptr, nullptr, "-4", "", "New York, New York, United States"},
    };
    for (const auto &c : cases) {
        CustomTexts t = filled;
        if (c.name) t.name = QString::fromUtf8(c.name);
        if (c.lat) t.latitude = QString::fromUtf8(c.lat);
        if (c.lon) t.longitude = QString::fromUtf8(c.lon);
        if (c.zone) t.zone = QString::fromUtf8(c.zone);
        SCOPED_TRACE((t.name + ' ' + t.latitude + ' ' + t.longitude + ' ' + t.zone).toStdString());
        const CustomCommit commit = commitCustom(newYork, t);
        EXPECT_EQ(commit.error, QString::fromUtf8(c.error));
        // A commit gives either an error or a selection: where the expected error is empty there
        // must be a selection, and where it is not there must be none.
        EXPECT_EQ(commit.selection.has_value(), *c.error == 0);
        if (commit.selection) {
            EXPECT_EQ(commit.selection->place, QString::fromUtf8(c.place));
        }
    }
}

TEST(RelocationRules, AChipIsLitWithinTwoHundredthsOfADegree)
{
    const QuickPlace &kolkata = quickPlaces().at(1);
    ASSERT_EQ(kolkata.city, QStringLiteral("Kolkata"));
    EXPECT_TRUE(chipLit(kolkata.selection(), kolkata));
    Selection near = kolkata.selection();
    // Tried on both sides of the limit, at 0.019 and then 0.021 degrees. Exactly 0.02 is not
    // tried, since floating-point rounding would decide it.
    near.latitude += 0.019;
    EXPECT_TRUE(chipLit(near, kolkata));
    near.latitude += 0.002;
    EXPECT_FALSE(chipLit(near, kolkata));
    EXPECT_EQ(quickPlaces().size(), 11);
    EXPECT_EQ(quickPlaces().at(8).displayName(), QStringLiteral("Singapore, Singapore"));
}

TEST_F(RelocationTest, ApplyingAtTheBirthPlaceGivesTheBirthDataAndTheNatalChart)
{
    const RelocatedChartBundle london =
        applied(*natal, natalInput, quickPlaces().at(5).selection());
    EXPECT_TRUE(london.input.isRelocated());
    EXPECT_EQ(london.input.birthPlace.value_or(QString()), natalInput.place);
    // 06:10 IST is 00:40 UTC, and London kept summer time on 2 April 1990.
    EXPECT_EQ(london.input.tob, QStringLiteral("01:40"));
    EXPECT_DOUBLE_EQ(london.input.timezone, 1.0);
    EXPECT_EQ(london.input.timezoneName, QStringLiteral("UTC+01:00 (BST)"));
    // The input now carries the London clock time, so the birth time has to be kept beside it for
    // later moves to count from.
    EXPECT_EQ(london.input.birthTob.value_or(QString()), QStringLiteral("06:10"));

    // From the moved chart back at the birth place: the birth data itself, not a preview.
    const Selection home = selectionOfInput(natalInput);
    const RelocatedChartBundle back = applied(*natal, london.input, home);
    EXPECT_FALSE(back.input.isRelocated());
    // The whole input is compared, so a birth place or birth time left over from the London move
    // would fail here.
    EXPECT_EQ(back.input, natalInput);
    EXPECT_EQ(back.result.ascendantDegree, natal->ascendantDegree);
    EXPECT_EQ(back.result.planets.size(), natal->planets.size());

    // A move from a moved chart still counts from the birth instant.
    const RelocatedChartBundle tokyo = applied(*natal, london.input, quickPlaces().at(10).selection());
    // 00:40 UTC and nine hours give 09:40. Had the London time 01:40 been read in the birth zone,
    // it would be 20:10 UTC the day before, and Tokyo would show 05:10.
    EXPECT_EQ(tokyo.input.tob, QStringLiteral("09:40"));
    EXPECT_EQ(tokyo.input.birthPlace.value_or(QString()), natalInput.place);
}

// One dialog goes through all the steps, each starting from the selection the step before left, so
// their order matters. The custom fields used here are 0 for the name, 1 for the latitude and 3
// for the zone.
TEST_F(RelocationTest, TheDialogPreviewsChipsSearchesAndAnswers)
{
    const KundliInput moved = applied(*natal, natalInput, quickPlaces().at(6).selection()).input; // New York
    CurrentNativeLocationDialog d(std::make_shared<const KundliInput>(moved), natal, shared);
    // A moved chart opens at its current place, with the ways back.
    EXPECT_EQ(d.selection().place, QStringLiteral("New York, New York, United States"));
    // isHidden() tells what the dialog decided for the button. isVisible() would be false in any
    // case, because this dialog is never shown.
    EXPECT_FALSE(d.resetButton()->isHidden());
    EXPECT_FALSE(d.birthPlaceButton()->isHidden());
    EXPECT_TRUE(d.chips().at(6)->isChecked());

    QTest::mouseClick(d.chips().at(1), Qt::LeftButton); // Kolkata
    EXPECT_TRUE(d.chips().at(1)->isChecked());
    EXPECT_FALSE(d.chips().at(6)->isChecked());
    // A chip changes the selection, the preview and the custom fields together, without an answer
    // being given yet.
    EXPECT_DOUBLE_EQ(d.preview().input.latitude, 22.5726);
    EXPECT_EQ(d.customField(1)->text(), QStringLiteral("22.5726"));
    const PreviewView v = d.previewView();
    EXPECT_EQ(v.coordinates, QStringLiteral("22.57°, 88.36°"));
    EXPECT_EQ(v.d1, d.preview().result.ascendantSign + QStringLiteral(" (") +
                        QString::number(d.preview().result.ascendantDegree, 'f', 2) + QStringLiteral("°)"));
    // The Lagna counts as moved when its sign changes; another degree within the same sign is not
    // a move.
    EXPECT_EQ(v.lagnaMoved, d.preview().result.ascendantSignNo != natal->ascendantSignNo);
    // Kolkata shares the birth zone, so the clock is back at the birth date and time although the
    // dialog opened on the chart moved to New York.
    EXPECT_EQ(v.clock, QStringLiteral("1990-04-02 · 06:10 (UTC+05:30 (IST))"));

    // One character searches nothing; two search.
    EXPECT_EQ(d.searchField()->text(), QStringLiteral("Kolkata, West Bengal, India"));
    d.searchField()->clear();
    QTest::keyClicks(d.searchField(), QStringLiteral("N"));
    EXPECT_EQ(places.searches, 0);
    QTest::keyClicks(d.searchField(), QStringLiteral("a"));
    // The search answers through a coroutine, so the list is waited for and not read straight
    // after the key.
    EXPECT_TRUE(test::waitUntil([&] { return !d.results().isEmpty(); }, "the places found"));
    ASSERT_EQ(d.results().size(), 1);
    d.selectPlace(d.results().first());
    // Choosing a place empties the list and writes the place's full name into the search field.
    EXPECT_TRUE(d.results().isEmpty());
    EXPECT_EQ(d.searchField()->text(), QStringLiteral("Nagpur, Maharashtra, India"));

    // Custom values out of range leave the selection as it was.
    d.setCustomPanelShown(true);
    d.customField(1)->setText(QStringLiteral("91"));
    d.applyCustomFields();
    EXPECT_EQ(d.selection().place, QStringLiteral("Nagpur, Maharashtra, India"));
    // With no name given, the label is made from the coordinates: the new 12.5 and Nagpur's
    // longitude 79.0882, which was not touched, give 12.50 and 79.09.
    d.customField(0)->clear();
    d.customField(1)->setText(QStringLiteral("12.5"));
    d.customField(3)->setText(QStringLiteral("-5:00 (Eastern Standard Time)"));
    d.applyCustomFields();
    EXPECT_EQ(d.selection().place, QStringLiteral("Custom (12.50, 79.09)"));
    EXPECT_EQ(d.selection().zoneName, QStringLiteral("UTC-05:00"));

    // Stays empty until a chart is answered. An answer of nothing would leave it empty too, so the
    // check after apply() below shows that no chart was given, not that the signal was silent.
    std::optional<RelocatedChartBundle> answer;
    QObject::connect(&d, &CurrentNativeLocationDialog::answered, [&](std::optional<RelocatedChartBundle> b) { answer = b; });

    // Typed key by key, a latitude is taken only when committed: "9" on the
    // way to "91" moves nothing, and "91" is refused with its field named.
    d.select(quickPlaces().at(6).selection()); // New York
    d.customField(1)->setFocus();
    // The typed keys must replace the old latitude; without the selection they would be added to
    // its text.
    d.customField(1)->selectAll();
    QTest::keyClicks(d.customField(1), QStringLiteral("91"));
    EXPECT_EQ(d.selection().place, QStringLiteral("New York, New York, United States"));
    EXPECT_DOUBLE_EQ(d.selection().latitude, 40.7128);
    QTest::keyClick(d.customField(1), Qt::Key_Return);
    EXPECT_EQ(d.customProblem(), QStringLiteral("Latitude: 91° is outside -90° to 90°"));
    EXPECT_DOUBLE_EQ(d.selection().latitude, 40.7128);
    // apply() reads the custom fields again, so a bad value that was refused on Return cannot be
    // passed over by applying the older selection.
    d.apply(); // refused too: no answer with a value that does not read
    EXPECT_FALSE(answer);
    QTest::mouseClick(d.chips().at(6), Qt::LeftButton); // choosing a place again drops the message
    EXPECT_TRUE(d.customProblem().isEmpty());
    // The same bad value is entered once more to try the other way to drop the message, which is
    // editing the field. Backspace turns "91" into "9", and the next Return takes that as the
    // latitude.
    d.customField(1)->setFocus();
    d.customField(1)->selectAll();
    QTest::keyClicks(d.customField(1), QStringLiteral("91"));
    QTest::keyClick(d.customField(1), Qt::Key_Return);
    EXPECT_FALSE(d.customProblem().isEmpty());
    QTest::keyClick(d.customField(1), Qt::Key_Backspace);
    EXPECT_TRUE(d.customProblem().isEmpty());
    QTest::keyClick(d.customField(1), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(d.selection().latitude, 9.0);
    EXPECT_EQ(d.selection().place, QStringLiteral("Custom (9.00, -74.01)")); // not labelled New York
    EXPECT_DOUBLE_EQ(d.preview().input.latitude, 9.0);

    // Resetting answers at once, with no apply(), and gives the birth data itself whatever place
    // is selected.
    d.resetToBirth();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->input, natalInput);
}

// Runs the dialog as a page would, through show() and its awaited answer, in a wide and a narrow
// window. Each pass has its own NavigationStack, so findChild() cannot meet the dialog of the pass
// before.
TEST_F(RelocationTest, ShownOverTheWindowItAnswersWithTheMovedChartOrNothing)
{
    ThemeScope theme;
    for (const QSize size : {QSize(1280, 720), QSize(480, 800)}) {
        NavigationStack nav;
        nav.resize(size);
        auto *page = new QWidget;
        nav.push(page);
        nav.show();
        // The task is held and not awaited yet: waiting here would never end, as the clicks that
        // answer it come further down.
        auto task = CurrentNativeLocationDialog::show(page, std::make_shared<const KundliInput>(natalInput), natal, shared);
        test::drainEvents();
        auto *d = nav.findChild<CurrentNativeLocationDialog *>();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->resetButton()->isHidden()); // not moved yet
        // The chip only selects Dubai; the task gets its answer from the apply button.
        QTest::mouseClick(d->chips().at(7), Qt::LeftButton); // Dubai
        EXPECT_TRUE(shotShowsItsTexts(&nav, QStringLiteral("relocation_%1x%2").arg(size.width()).arg(size.height())));
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("applyRelocation")), Qt::LeftButton);
        // The task can be moved but not copied, so it is handed over to waitFor, which runs the
        // event loop until the answer is there.
        const std::optional<RelocatedChartBundle> b = QCoro::waitFor(std::move(task));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->input.place, QStringLiteral("Dubai, Dubai, United Arab Emirates"));
        EXPECT_EQ(b->input.birthPlace.value_or(QString()), natalInput.place);
    }
    NavigationStack nav;
    auto *page = new QWidget;
    nav.push(page);
    nav.show();
    // Cancelling still finishes the task, with an empty optional, so a caller must test the answer
    // before using it and leave its chart alone when there is none.
    auto task = CurrentNativeLocationDialog::show(page, std::make_shared<const KundliInput>(natalInput), natal, shared);
    test::drainEvents();
    QTest::mouseClick(nav.findChild<QPushButton *>(QStringLiteral("cancelRelocation")), Qt::LeftButton);
    EXPECT_FALSE(QCoro::waitFor(std::move(task)));
}
