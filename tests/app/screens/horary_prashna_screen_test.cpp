/*
 * Checks a horary question page at two levels. The model tests call plain functions on h::State
 * and verdict values and compare the results with tables of cases. The page tests run a live
 * HoraryPrashnaScreen inside a window whose clock is fixed, whose waits are ended by hand and
 * whose random source is seeded, so every run sees the same moment and the same cast. They press
 * and type through widgets found by object name, let replaced widgets be deleted, then read
 * page->state() or the label texts. A press can rebuild a tab, so a widget pointer taken before it
 * may be stale afterwards.
 */
#include "support/offline_translations.h"
#include "screens/horary/horary_prashna_model.h"
#include "screens/horary/horary_prashna_screen.h"
#include "screens/home_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "screens/screen_factory.h"
#include "shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "services/translation_service.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"

#include <QComboBox>
#include <QCoroTask>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <QRegularExpression>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
namespace h = vt::horary;

namespace {

// Looks a predefined question up by id. It throws on an unknown id because a reference has no
// empty value to return, so a mistyped id stops the test and names itself.
const HoraryQuestion &templ(const char *id) {
    for (const HoraryQuestion &q : HoraryService::predefinedQuestions())
        if (q.id == QLatin1String(id)) return q;
    throw std::runtime_error(id);
}

// Changes just the place name and coordinates of the sample input; birth date, time and the rest
// stay the sample's. An empty place or 0, 0 is passed on as it is, which the place tests rely on.
KundliInput chartAt(const QString &place, double lat, double lon) {
    KundliInput in = ChartWorkspaceService::sampleInput();
    in.place = place;
    in.latitude = lat;
    in.longitude = lon;
    return in;
}

// The page on the root navigator above a first page, with a clock of its own
// that reads 09:40 on a computer one hour east of Greenwich.
struct HoraryFixture : ::testing::Test {
    // A wait ends when a test calls elapse() with its length, so the tests need not sleep through
    // the 350 ms of a cast.
    test::HandTimers timers;
    AppServices services = test::testServices();
    // The offset of 3600 s is given outright, so the reading does not depend on the time zone of
    // the machine running the tests.
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 40, 5), Qt::OffsetFromUTC, 3600)};
    // Declared after timers, services and clock, so it is torn down first, while those three still
    // exist.
    test::Window win;
    // The page that find(), has() and click() search. A test that pushes another page must point
    // this at it, and must not use the helpers after popping it.
    HoraryPrashnaScreen *page = nullptr;
    // The fixed seed lets a test start a second generator at 42 and work out beforehand what the
    // page will cast.
    QRandomGenerator random{42};

    // Clock and timers go into services before the page is built from them. The plain widget
    // pushed first gives the page something to be popped back to, at depth 1.
    void SetUp() override {
        services.clock = &clock;
        services.timers = &timers;
        win.nav.push(new QWidget);
        page = new HoraryPrashnaScreen(services);
        page->setRandomSource(&random);
        win.nav.push(page);
        settle();
    }
    // Carries out the pending deleteLater() calls of all objects. Without it a widget that a
    // rebuild has replaced could still be a child of the page, and a search by name might return
    // the old one.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Throws when the name is missing or belongs to a widget of another type, so callers can use
    // the result without a null check and the failure says which name was wanted.
    template <typename T = QWidget> T *find(const QString &name) const {
        auto *w = page->findChild<T *>(name);
        if (!w) throw std::runtime_error("no " + name.toStdString());
        return w;
    }
    // Asks whether the widget exists, not whether it can be seen: one on a tab that is not showing
    // counts too.
    bool has(const QString &name) const { return page->findChild<QWidget *>(name) != nullptr; }
    // Buttons are pressed through click(), which needs no position on screen and does nothing when
    // the button is disabled. Other widgets get a real mouse click at their centre.
    void click(const QString &name) {
        QWidget *w = find(name);
        if (auto *b = qobject_cast<QAbstractButton *>(w)) b->click();
        else QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    QString text(const QString &name) const { return find<QLabel>(name)->text(); }
    // Replaces the whole text. setText() emits textChanged but not textEdited, so a page listening
    // to the latter alone would miss it.
    void type(const QString &name, const QString &t) {
        find<QLineEdit>(name)->setText(t);
    }
    void analyse() { click(QStringLiteral("analyzePrashna")); }
    // After the rebuild has laid the page out and put it back where it was.
    void scrollToEnd(const QString &name) {
        test::drainEvents();
        QScrollBar *bar = find<ScrollPage>(name)->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
    // Row and column count from 0, and the half cell added aims at the middle of a cell. On a
    // square of side 450 a cell is 30, so tapCell(0, 4) clicks 135 right of the square's left edge
    // and 15 below its top.
    void tapCell(int row, int col) {
        auto *grid = find<SceneWidget>(QStringLiteral("ramShalakaGrid"));
        const QRectF sq = grid->square();
        const double cell = sq.width() / 15;
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPointF(sq.left() + (col + 0.5) * cell, sq.top() + (row + 0.5) * cell).toPoint());
        settle();
    }
};

} // namespace

TEST(HoraryModel, AnalyseRequestFromTheFields) {
    struct Case {
        bool kp;
        const char *kpText;
        std::optional<int> number; // std::nullopt: instant
        // True when the request must be refused with the range message; number is then not
        // compared.
        bool message;
    };
    // Two kinds of bad input part ways here. A whole number outside 1 to 249 is refused, even
    // 99999999999, which does not fit a 32-bit int. Text that is no whole number, such as "10.5"
    // or blanks, falls back to an instant prashna. Spaces around a number are ignored, and with
    // the KP technique off the text is not considered at all.
    const Case cases[] = {
        {true, " 108 ", 108, false}, {true, "1", 1, false},        {true, "249", 249, false},
        {true, "300", {}, true},     {true, "0", {}, true},        {true, "-5", {}, true},
        {true, "abc", {}, false},    {true, "10.5", {}, false},    {true, "   ", {}, false},
        {false, "108", {}, false},   {true, "99999999999", {}, true},
    };
    for (const Case &c : cases) {
        h::State s = h::initialState();
        s.kpTechnique = c.kp;
        s.kpText = QString::fromLatin1(c.kpText);
        // The second argument ends up in the id of a custom question. No custom text is set in
        // this loop, so the 5 leaves no trace and the template's own id comes back.
        const auto r = h::analyzeRequest(s, 5);
        if (c.message) {
            ASSERT_TRUE(std::holds_alternative<QString>(r)) << c.kpText;
            EXPECT_EQ(std::get<QString>(r), h::kKpRangeMessage);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<h::AnalyzeRequest>(r)) << c.kpText;
        EXPECT_EQ(std::get<h::AnalyzeRequest>(r).kpNumber, c.number) << c.kpText;
        EXPECT_EQ(std::get<h::AnalyzeRequest>(r).question.id, QStringLiteral("job_new"));
    }
    // A custom question keeps the category and takes the selected template's houses.
    h::State s = h::initialState();
    // Choosing the category also selects marriage_happening, which is where the houses expected
    // below come from.
    h::chooseCategory(s, HoraryCategory::marriage);
    s.customText = QStringLiteral("  Will we marry in spring?  ");
    const auto q = std::get<h::AnalyzeRequest>(h::analyzeRequest(s, 1700000000123)).question;
    EXPECT_EQ(q.id, QStringLiteral("custom_1700000000123"));
    EXPECT_EQ(q.question, QStringLiteral("Will we marry in spring?"));
    EXPECT_EQ(q.category, HoraryCategory::marriage);
    EXPECT_EQ(q.primaryHouses, templ("marriage_happening").primaryHouses);
    EXPECT_EQ(q.opposingHouses, templ("marriage_happening").opposingHouses);
}

// The steps build on one state: general still shows litigation_court because litigation was chosen
// just before it, not because that is a default.
TEST(HoraryModel, CategoriesKeepTheQuestionWhenTheyHaveNoTemplate) {
    h::State s = h::initialState();
    EXPECT_EQ(s.category, HoraryCategory::career);
    EXPECT_EQ(s.selectedQuestion.id, QStringLiteral("job_new"));
    h::chooseCategory(s, HoraryCategory::litigation);
    EXPECT_EQ(s.selectedQuestion.id, QStringLiteral("litigation_court"));
    h::chooseCategory(s, HoraryCategory::general);
    EXPECT_EQ(s.category, HoraryCategory::general);
    EXPECT_EQ(s.selectedQuestion.id, QStringLiteral("litigation_court"));
    EXPECT_TRUE(h::templatesOf(HoraryCategory::general).isEmpty());
    EXPECT_EQ(h::templatesOf(HoraryCategory::career).size(), 3);
    EXPECT_EQ(h::operativeBhavas(templ("job_new")),
              QStringLiteral("Operative Bhavas: Primary (6, 10, 11), Supporting (2, 1), Opposing (5, 8, 12)"));
}

// The cases pin down an order of fallback: the chart's place, then the profile's birth record,
// then Howrah / Kolkata. In the first case chart and birth record are both given and the chart
// wins.
TEST(HoraryModel, ThePlaceOfTheActiveProfile) {
    const KundliInput delhi = chartAt(QStringLiteral("New Delhi, Delhi, India"), 28.6139, 77.209);
    const KundliInput moved = delhi.relocateTo(delhi.dob, QStringLiteral("London, United Kingdom"), QStringLiteral("UTC"),
                                               delhi.tob, 51.5074, -0.1278, 0);
    // With no name the label is made from the coordinates, rounded to two decimals and with a
    // letter in place of the sign: -33.8688 becomes 33.87° S.
    const KundliInput unnamed = chartAt(QString(), -33.8688, 151.2093);
    // Coordinates of 0, 0 count as no place even though a name is given, so the birth record is
    // used instead.
    const KundliInput nowhere = chartAt(QStringLiteral("Atlantis"), 0, 0);
    const QJsonObject birth{{"place", "Mumbai, India"}, {"lat", 19.076}, {"lon", 72.8777}};
    // The latitude is a string here, not a number. The whole record is then passed over, its name
    // included, rather than being half used.
    const QJsonObject badBirth{{"place", "Mumbai, India"}, {"lat", "19.076"}, {"lon", 72.8777}};
    const struct {
        const KundliInput *chart;
        std::optional<QJsonObject> birth;
        const char *label;
        double lat, lon;
    } cases[] = {
        {&delhi, birth, "New Delhi, Delhi, India", 28.6139, 77.209},
        {&moved, std::nullopt, "London, United Kingdom", 51.5074, -0.1278},
        {&unnamed, std::nullopt, "33.87° S, 151.21° E", -33.8688, 151.2093},
        {&nowhere, birth, "Mumbai, India", 19.076, 72.8777},
        {nullptr, birth, "Mumbai, India", 19.076, 72.8777},
        {nullptr, badBirth, "Howrah / Kolkata, India", 22.5726, 88.3639},
        {nullptr, std::nullopt, "Howrah / Kolkata, India", 22.5726, 88.3639},
    };
    for (const auto &c : cases) {
        const h::PlaceChoice p = h::placeFor(c.chart, c.birth);
        EXPECT_EQ(p.label, QString::fromUtf8(c.label));
        EXPECT_DOUBLE_EQ(p.place.latitude, c.lat) << c.label;
        EXPECT_DOUBLE_EQ(p.place.longitude, c.lon) << c.label;
    }
}

TEST(HoraryModel, VerdictCardTextsAndTones) {
    PrashnaVerdict v;
    v.question = QStringLiteral("Will I get the new job / job offer?");
    // The 900 ms are cut off, not rounded up: the card shows 02:07:36. The time is printed as the
    // clock read it, at 5 h 30 min east, and is not turned into UT.
    v.queriedAt = QDateTime(QDate(2026, 12, 20), QTime(2, 7, 36, 900), Qt::OffsetFromUTC, 19800);
    v.location = QStringLiteral("Howrah / Kolkata, India");
    v.ascendantSign = QStringLiteral("Virgo");
    v.ascendantLongitude = 154.0555555;
    v.ascendantStarLord = QStringLiteral("Sun");
    v.ascendantSubLord = QStringLiteral("Saturn");
    v.moonSign = QStringLiteral("Pisces");
    // Rounding to two decimals gives 360.00, and the card leaves it so instead of wrapping round
    // to 0.00.
    v.moonLongitude = 359.996;
    v.successPercent = 72;
    h::VerdictCard c = h::verdictCard(v);
    EXPECT_EQ(c.question, QStringLiteral("\"Will I get the new job / job offer?\""));
    EXPECT_EQ(c.queried, QStringLiteral("Queried at: 2026-12-20 02:07:36 | Location: Howrah / Kolkata, India"));
    EXPECT_EQ(c.success, QStringLiteral("Success Probability: 72%"));
    EXPECT_EQ(c.ascendant.position, QStringLiteral("Virgo (154.06°)"));
    EXPECT_EQ(c.ascendant.starLord, QStringLiteral("Star Lord: Sun"));
    EXPECT_EQ(c.ascendant.subLord, QStringLiteral("Sub Lord: Saturn"));
    EXPECT_EQ(c.moon.position, QStringLiteral("Pisces (360.00°)"));
    // The KP part is added at the end of the line when a number is set; the text checked above,
    // without one, stops at the location.
    v.kpNumber = 108;
    EXPECT_TRUE(h::verdictCard(v).queried.endsWith(QStringLiteral("| Location: Howrah / Kolkata, India | KP Number: 108")));
    // Both limits belong to the better tone: 70 is favourable and 45 is delayed. The score is
    // compared unrounded, so 69.9, though shown as about 70, stays delayed.
    const struct {
        double score;
        h::Tone tone;
        const char *icon;
    } tones[] = {{95, h::Tone::Favourable, "check_circle"}, {70, h::Tone::Favourable, "check_circle"},
                 {69.9, h::Tone::Delayed, "schedule"},      {45, h::Tone::Delayed, "schedule"},
                 {44, h::Tone::Challenging, "cancel"},      {15, h::Tone::Challenging, "cancel"}};
    for (const auto &t : tones) {
        v.successPercent = t.score;
        c = h::verdictCard(v);
        EXPECT_EQ(c.tone, t.tone) << t.score;
        EXPECT_EQ(c.icon, QLatin1String(t.icon)) << t.score;
    }
}

TEST(HoraryModel, GridCellsAndTheirMark) {
    // Fifteen cells on a side of 450 make each cell 30 wide, the unit of the sums below.
    const double side = 450;
    EXPECT_EQ(h::shalakaCellAt({1, 1}, side), (std::pair{0, 0}));
    EXPECT_EQ(h::shalakaCellAt({449.9, 449.9}, side), (std::pair{14, 14}));
    // The point is (x, y) but the answer is (row, column): x = 135 falls in column 4 and y = 15 in
    // row 0.
    EXPECT_EQ(h::shalakaCellAt({4 * 30 + 15, 15}, side), (std::pair{0, 4}));
    EXPECT_EQ(h::shalakaCellAt({15, 7 * 30 + 1}, side), (std::pair{7, 0}));
    EXPECT_FALSE(h::shalakaCellAt({-1, 10}, side));
    // The far edge is outside: 450 / 30 would give row 15, one past the last.
    EXPECT_FALSE(h::shalakaCellAt({10, 450}, side));
    // Every syllable is drawn once; only the marked cell is amber.
    const scene::Scene s = h::shalakaGridScene(side, std::pair{2, 3});
    // 15 rows of 15 syllables.
    EXPECT_EQ(s.texts().size(), 225u);
    int amber = 0;
    for (const auto &item : s.items)
        if (const auto *r = std::get_if<scene::Rect>(&item); r && r->fill == AppTheme::amber) {
            ++amber;
            // Row 2, column 3 starts at x = 3 * 30 = 90 and y = 2 * 30 = 60, so swapped row and
            // column would show here.
            EXPECT_EQ(r->rect.topLeft(), QPointF(90, 60));
        }
    EXPECT_EQ(amber, 1);
    // The cell is given from 0 but shown from 1.
    EXPECT_EQ(h::shalakaPosition(HoraryService::evaluateRamShalaka(0, 0)), QString::fromUtf8("Tapped: \"सु\" at [1, 1]"));
}

TEST_F(HoraryFixture, EveryWayInOpensTheKpTab) {
    auto *made = qobject_cast<HoraryPrashnaScreen *>(createScreen({.screen = ScreenId::Horary}, services));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->currentTab(), 0);
    // This page was never pushed on a navigator or given a parent, so the test deletes it itself.
    delete made;
    auto *home = new HomeScreen(services, 0);
    test::Window shell;
    shell.nav.push(home);
    // "ram_shalaka" opens the first tab as well, although the grid is on the second.
    for (const char *key : {"horary", "prashna", "ram_shalaka"}) {
        home->navigateTo(QString::fromLatin1(key));
        auto *top = qobject_cast<HoraryPrashnaScreen *>(shell.nav.top());
        ASSERT_NE(top, nullptr) << key;
        EXPECT_EQ(top->currentTab(), 0) << key;
        // Closing the page brings the home screen back to the top, so that each key starts from
        // depth 1. The pointer top is not used after this.
        top->findChild<QAbstractButton *>(QStringLiteral("horaryBack"))->click(); // the back button closes it
        EXPECT_EQ(shell.nav.depth(), 1) << key;
    }
}

TEST_F(HoraryFixture, TheResultScreensActionOpensThePage) {
    test::Window shell;
    // Lies beneath the result screen and notes in opened which screens are asked for, so the test
    // can check the request without looking at a horary page.
    auto *recording = new test::RecordingNavigator;
    shell.nav.push(recording);
    const KundliInput in = chartAt(QStringLiteral("Pune, India"), 18.52, 73.86);
    auto *result = new KundliResultScreen(services, std::make_shared<const KundliInput>(in),
                                          std::make_shared<const KundliResult>(test::normalChart()));
    shell.nav.push(result);
    QPushButton *action = nullptr;
    for (auto *b : result->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Prashna && Horary")) action = b; // "&" doubled: no mnemonic
    ASSERT_NE(action, nullptr);
    action->click();
    EXPECT_EQ(recording->opened, QList<ScreenId>{ScreenId::Horary});
}

TEST_F(HoraryFixture, DefaultAnalysisIsAnInstantPrashnaForKolkata) {
    EXPECT_FALSE(has(QStringLiteral("verdictCard")));
    EXPECT_FALSE(has(QStringLiteral("kpNumber"))); // the instant technique shows no KP field
    analyse();
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(page->state().verdict);
    // Refers into the page's state, so it is good until the next analysis replaces the verdict.
    const PrashnaVerdict &v = *page->state().verdict;
    EXPECT_EQ(text(QStringLiteral("verdictQuestion")), QStringLiteral("\"Will I get the new job / job offer?\""));
    EXPECT_EQ(text(QStringLiteral("verdictQueried")),
              QStringLiteral("Queried at: 2026-03-14 09:40:05 | Location: Howrah / Kolkata, India"));
    EXPECT_FALSE(v.kpNumber);
    // The computer's clock is an hour east of Greenwich: the sky is that of 08:40:05 UT.
    const QDateTime ut(QDate(2026, 3, 14), QTime(8, 40, 5), Qt::UTC);
    // No chart is open, and a default PrashnaPlace must match the place the page falls back to, or
    // the two ascendants differ.
    EXPECT_DOUBLE_EQ(v.ascendantLongitude, HoraryService::instantAscendant(ut, PrashnaPlace{}));
    EXPECT_EQ(text(QStringLiteral("verdictLabel")), v.verdictLabel);
}

TEST_F(HoraryFixture, InstantPrashnaIsCastForTheActiveChartsCurrentPlace) {
    const KundliInput delhi = chartAt(QStringLiteral("New Delhi, Delhi, India"), 28.6139, 77.209);
    services.workspace->openChart(std::make_shared<KundliInput>(delhi), std::make_shared<KundliResult>(test::normalChart()));
    analyse();
    EXPECT_EQ(page->state().verdict->location, QStringLiteral("New Delhi, Delhi, India"));
    const KundliInput london = delhi.relocateTo(delhi.dob, QStringLiteral("London, United Kingdom"), QStringLiteral("UTC"),
                                                delhi.tob, 51.5074, -0.1278, 0);
    // The page was open before either chart was set, so the second analysis has to ask the
    // workspace again instead of keeping the place it found first. The clock stands still, so the
    // place is the one thing that changes between the two.
    services.workspace->updateActiveTabLocation(std::make_shared<KundliInput>(london),
                                                std::make_shared<KundliResult>(test::normalChart()));
    analyse();
    const PrashnaVerdict &v = *page->state().verdict;
    EXPECT_EQ(v.location, QStringLiteral("London, United Kingdom"));
    EXPECT_TRUE(text(QStringLiteral("verdictQueried")).contains(QStringLiteral("| Location: London, United Kingdom")));
    EXPECT_DOUBLE_EQ(v.ascendantLongitude, HoraryService::instantAscendant(clock.now(), {51.5074, -0.1278}));
}

TEST_F(HoraryFixture, KpNumberFieldFlows) {
    click(QStringLiteral("techniqueKp"));
    ASSERT_TRUE(has(QStringLiteral("kpNumber")));
    type(QStringLiteral("kpNumber"), QStringLiteral(" 108 "));
    analyse();
    EXPECT_EQ(page->state().verdict->kpNumber, 108);
    EXPECT_TRUE(text(QStringLiteral("verdictQueried")).endsWith(QStringLiteral("| KP Number: 108")));
    EXPECT_EQ(page->state().verdict->ascendantSign, QStringLiteral("Virgo"));

    // Out of range: the message for 4 s, and the verdict before stays.
    type(QStringLiteral("kpNumber"), QStringLiteral("300"));
    analyse();
    QLabel *message = Snackbar::current(page);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("Please enter a valid KP Number between 1 and 249"));
    // A refused request leaves the state alone, so the verdict for 108 is still there.
    EXPECT_EQ(page->state().verdict->kpNumber, 108);

    // Letters: an instant prashna.
    type(QStringLiteral("kpNumber"), QStringLiteral("abc"));
    analyse();
    EXPECT_FALSE(page->state().verdict->kpNumber);
    EXPECT_FALSE(text(QStringLiteral("verdictQueried")).contains(QStringLiteral("KP Number")));

    // The technique switch hides the field but keeps its text.
    type(QStringLiteral("kpNumber"), QStringLiteral("77"));
    click(QStringLiteral("techniqueInstant"));
    EXPECT_FALSE(has(QStringLiteral("kpNumber")));
    // 77 would be a valid number, but with the instant technique it is not used.
    analyse();
    EXPECT_FALSE(page->state().verdict->kpNumber);
    click(QStringLiteral("techniqueKp"));
    // The switch removed the old field altogether, as has() showed, so this is a new one that had
    // to be filled from text kept elsewhere.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("kpNumber"))->text(), QStringLiteral("77"));

    // "Random 1–249" only fills the field.
    const auto before = page->state().verdict->queriedAt;
    for (int i = 0; i < 20; ++i) {
        click(QStringLiteral("randomKp"));
        const int n = find<QLineEdit>(QStringLiteral("kpNumber"))->text().toInt();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 249);
    }
    EXPECT_EQ(page->state().verdict->queriedAt, before);
}

TEST_F(HoraryFixture, GeneralKeepsTheTemplateChosenBefore) {
    EXPECT_EQ(find<Chip>(QStringLiteral("category_LostItem"))->text(), QStringLiteral("Lost Item")); // in words
    EXPECT_TRUE(has(QStringLiteral("questionTemplate")));
    click(QStringLiteral("category_Litigation"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("questionTemplate"))->currentText(),
              QStringLiteral("Will I win the court case or legal arbitration?"));
    EXPECT_EQ(text(QStringLiteral("operativeBhavas")),
              QStringLiteral("Operative Bhavas: Primary (6, 11), Supporting (1, 10), Opposing (12, 5)"));
    // General has no templates, so the combo box and the line of bhavas go, while the selected
    // question stays in the state. The analysis below therefore still answers the litigation
    // question.
    click(QStringLiteral("category_General"));
    EXPECT_TRUE(find<Chip>(QStringLiteral("category_General"))->isChecked());
    EXPECT_FALSE(find<Chip>(QStringLiteral("category_Litigation"))->isChecked());
    EXPECT_FALSE(has(QStringLiteral("questionTemplate")));
    EXPECT_FALSE(has(QStringLiteral("operativeBhavas")));
    analyse();
    EXPECT_EQ(page->state().verdict->question, QStringLiteral("Will I win the court case or legal arbitration?"));

    // A custom question under Marriage has the houses of its first template.
    click(QStringLiteral("category_Marriage"));
    auto *combo = find<QComboBox>(QStringLiteral("questionTemplate"));
    ASSERT_EQ(combo->count(), 2);
    combo->setCurrentIndex(1);
    // Qt emits activated when a user picks an entry, not on setCurrentIndex(), so the test sends
    // the signal itself.
    emit combo->activated(1);
    settle();
    EXPECT_EQ(page->state().selectedQuestion.id, QStringLiteral("relationship_reconciliation"));
    type(QStringLiteral("customQuestion"), QStringLiteral("Will she say yes?"));
    analyse();
    const PrashnaVerdict &v = *page->state().verdict;
    EXPECT_EQ(v.question, QStringLiteral("Will she say yes?"));
    EXPECT_TRUE(v.supportingFactors.join('|').contains(QStringLiteral("Primary operational Bhavas (7, 11, 2)")));
}

TEST_F(HoraryFixture, TabsKeepEverythingWhileThePageIsOpen) {
    click(QStringLiteral("category_Health"));
    type(QStringLiteral("customQuestion"), QStringLiteral("Will the fever pass?"));
    analyse();
    page->selectTab(1);
    tapCell(0, 0);
    page->selectTab(2);
    click(QStringLiteral("box15_5"));
    page->selectTab(0);
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("customQuestion"))->text(), QStringLiteral("Will the fever pass?"));
    EXPECT_TRUE(find<Chip>(QStringLiteral("category_Health"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("verdictQuestion")), QStringLiteral("\"Will the fever pass?\""));
    // The first tab is showing now, so these two answers are found on tabs that are out of sight.
    EXPECT_TRUE(has(QStringLiteral("shalakaAnswer")));
    EXPECT_TRUE(has(QStringLiteral("boxAnswer")));
}

TEST_F(HoraryFixture, RamShalakaCellsAnswerWithTheirVerse) {
    page->selectTab(1);
    EXPECT_FALSE(has(QStringLiteral("shalakaAnswer")));
    tapCell(0, 0);
    EXPECT_EQ(text(QStringLiteral("shalakaVerdict")), QString::fromUtf8("Extremely Auspicious — Absolute Success"));
    EXPECT_EQ(text(QStringLiteral("shalakaPosition")), QString::fromUtf8("Tapped: \"सु\" at [1, 1]"));
    EXPECT_TRUE(find(QStringLiteral("shalakaAnswer"))->property("favourable").toBool());
    tapCell(0, 4);
    EXPECT_EQ(text(QStringLiteral("shalakaVerdict")), QString::fromUtf8("Moderate / Caution Required — Delay Indicated"));
    EXPECT_FALSE(find(QStringLiteral("shalakaAnswer"))->property("favourable").toBool());
    // The state counts columns from 0, while the position label counts from 1.
    EXPECT_EQ(page->state().shalaka->column, 4);
    // A copy of the text, since the second tap may replace the label it came from.
    const QString verse = text(QStringLiteral("shalakaChaupai"));
    tapCell(0, 4);
    EXPECT_EQ(text(QStringLiteral("shalakaChaupai")), verse);
}

TEST_F(HoraryFixture, OnePressCastsOnceAfterTheWait) {
    page->selectTab(2);
    // Same seed as the fixture's generator, from which nothing has been drawn yet, so a cast from
    // the twin foretells the page's figure.
    QRandomGenerator twin(42);
    const RamalFigure expected = HoraryService::castRamalDice(twin);
    auto *cast = find<QPushButton>(QStringLiteral("castRamal"));
    cast->click();
    settle();
    // Looked up again, because the press may have replaced the button with the one that reads as
    // casting.
    cast = find<QPushButton>(QStringLiteral("castRamal"));
    EXPECT_FALSE(cast->isEnabled());
    EXPECT_EQ(cast->text(), QStringLiteral("Casting Ramal Dice..."));
    cast->click(); // disabled: nothing
    // Still one timer, started once: the press on the disabled button began no second wait.
    ASSERT_EQ(timers.of(350).size(), 1);
    EXPECT_EQ(timers.of(350)[0]->starts(), 1);
    EXPECT_EQ(timers.elapse(350), 1); // the wait ends
    settle();
    cast = find<QPushButton>(QStringLiteral("castRamal"));
    EXPECT_TRUE(cast->isEnabled());
    EXPECT_EQ(cast->text(), QString::fromUtf8("Cast Ramal Dice (पासा फेंकें)"));
    ASSERT_TRUE(page->state().ramal);
    EXPECT_EQ(text(QStringLiteral("ramalName")), expected.name);
    // Exactly one cast drew from the source.
    EXPECT_EQ(random.generate(), twin.generate());
}

TEST_F(HoraryFixture, ClosingThePageDuringTheCastLeavesNothingBehind) {
    page->selectTab(2);
    click(QStringLiteral("castRamal"));
    // The page goes here, so page must not be used below; the checks look at the timers and the
    // window instead.
    win.nav.pop();
    settle();
    EXPECT_TRUE(timers.of(350).isEmpty()); // the wait went with the page
    EXPECT_EQ(win.nav.depth(), 1);
}

TEST_F(HoraryFixture, BoxOf15Tiles) {
    page->selectTab(2);
    click(QStringLiteral("box15_5"));
    EXPECT_EQ(text(QStringLiteral("boxHeadline")), QString::fromUtf8("Number 5: Highly Auspicious — Center of Strength"));
    click(QStringLiteral("box15_4"));
    // The second tile's answer takes the place of the first: there is one headline, and the state
    // holds the last number tapped.
    EXPECT_EQ(text(QStringLiteral("boxHeadline")), QString::fromUtf8("Number 4: Challenging — Rahu’s Test"));
    EXPECT_EQ(page->state().boxNumber, 4);
}

// Each tab before and after its answer, wide and narrow, English and Hindi.
TEST_F(HoraryFixture, EveryTabDrawsItsTexts) {
    test::ThemeScope theme;
    const auto shots = [&](const QString &lang) {
        for (const QSize size : {QSize(1280, 720), QSize(430, 860)}) {
            // A fresh page for each size, since the "before" pictures need tabs that hold no
            // answers yet.
            auto *p = new HoraryPrashnaScreen(services);
            p->setRandomSource(&random);
            win.nav.push(p);
            win.nav.resize(size);
            // Turns the fixture's helpers to the new page; without this they would press buttons
            // on the one beneath it.
            page = p;
            settle();
            // Gives names such as horary_tab0_before_en_1280, so no two pictures share one.
            const QString tag = QStringLiteral("_%1_%2").arg(lang).arg(size.width());
            for (int tab = 0; tab < 3; ++tab) {
                page->selectTab(tab);
                EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("horary_tab%1_before").arg(tab) + tag));
            }
            // The KP technique with a number makes the "after" picture include the number field
            // and the KP part of the verdict line.
            page->selectTab(0);
            click(QStringLiteral("techniqueKp"));
            type(QStringLiteral("kpNumber"), QStringLiteral("108"));
            analyse();
            scrollToEnd(QStringLiteral("horaryPage0"));
            EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("horary_tab0_after") + tag));
            page->selectTab(1);
            tapCell(0, 0);
            scrollToEnd(QStringLiteral("horaryPage1"));
            EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("horary_tab1_after") + tag));
            page->selectTab(2);
            click(QStringLiteral("castRamal"));
            EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("horary_tab2_casting") + tag));
            // The picture above needed the wait still running. Ending it here lets the figure
            // appear before the last picture, and the count of 1 shows that no other wait of that
            // length was pending.
            EXPECT_EQ(timers.elapse(HoraryPrashnaScreen::kCastDelayMs), 1);
            click(QStringLiteral("box15_5"));
            scrollToEnd(QStringLiteral("horaryPage2"));
            EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("horary_tab2_after") + tag));
            win.nav.pop();
            settle();
        }
    };
    shots(QStringLiteral("en"));
    test::useOfflineTranslations();
    // setLanguage() is a coroutine; waiting for it means that the pages built by the next call
    // start out in Hindi.
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    shots(QStringLiteral("hi"));
    // The service is a single instance shared by the whole program, so the default seams are put
    // back for the tests that follow.
    TranslationService::configure(TranslationService::Seams{});
}

// A tap makes again only the tab it changed: the other tabs keep their widgets,
// and the tab tapped keeps its scroll position.
TEST_F(HoraryFixture, ATapRemakesOnlyItsTabAndKeepsTheScroll) {
    win.nav.resize(900, 600);
    win.nav.show();
    analyse();
    scrollToEnd(QStringLiteral("horaryPage0"));
    // The bar is kept across the presses below, which works as long as a rebuild replaces the
    // contents of the scroll page and not the scroll page itself.
    QScrollBar *bar = find<ScrollPage>(QStringLiteral("horaryPage0"))->verticalScrollBar();
    const int at = bar->value();
    // At position 0 a lost scroll position would look the same as a kept one, so the test needs a
    // page that really scrolls.
    ASSERT_GT(at, 0);
    // These pointers are kept for their identity: they are compared with what a later search finds
    // and not dereferenced, since a rebuild may have deleted the widget.
    QWidget *grid = find(QStringLiteral("ramShalakaGrid"));
    QWidget *ramal = find(QStringLiteral("ramalCard"));
    click(QStringLiteral("techniqueKp")); // the KP tab grows a number field
    test::drainEvents();
    EXPECT_EQ(bar->value(), at);
    EXPECT_EQ(find(QStringLiteral("ramShalakaGrid")), grid);
    EXPECT_EQ(find(QStringLiteral("ramalCard")), ramal);
    // Taken after the technique press, because that press remade the KP tab. From here on a tap on
    // the third tab must leave it alone.
    QWidget *verdict = find(QStringLiteral("kpStep1"));
    click(QStringLiteral("box15_5"));
    test::drainEvents();
    EXPECT_EQ(find(QStringLiteral("kpStep1")), verdict);
    EXPECT_EQ(find(QStringLiteral("ramShalakaGrid")), grid);
    EXPECT_NE(find(QStringLiteral("ramalCard")), ramal);
    EXPECT_EQ(bar->value(), at);
}

// A change of language re-applies every tab; back in English every text is as it was.
TEST_F(HoraryFixture, ALanguageChangeLeavesNoOldText) {
    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    win.nav.resize(900, 600);
    win.nav.show();
    analyse();
    scrollToEnd(QStringLiteral("horaryPage0"));
    QScrollBar *bar = find<ScrollPage>(QStringLiteral("horaryPage0"))->verticalScrollBar();
    bar->setValue(bar->maximum() / 2); // clear of the end, which moves with the lengths of texts
    const int at = bar->value();
    ASSERT_GT(at, 0);
    // Gathers button texts, tool tips and label texts, sorted so that the order in which the
    // children are found does not matter. Placeholders of line edits are not included, so one is
    // checked separately below.
    const auto texts = [&] {
        QStringList out;
        for (const QAbstractButton *b : page->findChildren<QAbstractButton *>()) out << b->text() << b->toolTip();
        for (const QLabel *l : page->findChildren<QLabel *>()) out << l->text();
        out.sort();
        return out;
    };
    const QStringList english = texts();
    // A QPointer turns null when its widget is destroyed, so any widget that was replaced instead
    // of being given new text shows up at the end.
    QList<QPointer<QWidget>> widgets; // no tab is made again: its texts are set again
    for (QWidget *w : page->findChildren<QWidget *>()) widgets.append(w);
    QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
    test::drainEvents();
    EXPECT_NE(texts(), english);
    EXPECT_NE(find<QLineEdit>(QStringLiteral("customQuestion"))->placeholderText(),
              QStringLiteral("Or type custom question (e.g. Will my business expand in London?)"));
    QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
    test::drainEvents();
    EXPECT_EQ(texts(), english);
    // Holds after two changes of language, each of which may alter the height of the contents.
    EXPECT_EQ(bar->value(), at);
    for (const QPointer<QWidget> &w : widgets) EXPECT_FALSE(w.isNull());
    // A narrow window lays the category chips again, four a row at most, and makes no tab again.
    const auto firstRow = [&] {
        // Finds the category chips by the start of their object names. The first one found serves
        // as the measure of the top row, and chips less than half a height away from it count as
        // in that row.
        const QList<Chip *> chips = page->findChildren<Chip *>(QRegularExpression(QStringLiteral("^category_")));
        return std::count_if(chips.cbegin(), chips.cend(), [&](const Chip *c) {
            return std::abs(c->y() - chips.first()->y()) < c->height() / 2; // the marked chip sits a pixel apart
        });
    };
    // Shows that the wide window starts with more than four in the row, so the limit checked after
    // resizing is a real change.
    EXPECT_GT(firstRow(), 4);
    win.nav.resize(430, 860);
    test::drainEvents();
    EXPECT_LE(firstRow(), 4);
    for (const QPointer<QWidget> &w : widgets) EXPECT_FALSE(w.isNull());
    TranslationService::configure(TranslationService::Seams{});
}
