// The AI astrologer's chat sheet: the conversation, the chart key, the inline
// birth form with its place check and local time card, chart resolution from
// the stored profile, the evaluated-charts viewer, and pictures of each.
#include "screens/ai/ai_astrologer_sheet.h"
#include "services/ai_astrologer_service.h"
#include "screens/ai/ai_message_list.h"
#include "screens/ai/model_key_dialog.h"
#include "services/secret_store.h"
#include "services/api_service.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/api_fixtures.h"
#include "widgets/birth_pickers.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/snackbar.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "utils/astro_deities.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QPropertyAnimation>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Each call builds a new chart with equal values, so two calls compare equal by content but not by
// pointer. The two periods join without a gap: the first ends on 05/03/2021, where the second
// begins.
std::shared_ptr<const KundliResult> sampleChart() {
    KundliResult c = normalChart();
    c.dashas = {{"Rahu", "05/03/2003", "05/03/2021", {}}, {"Jupiter", "05/03/2021", "05/03/2037", {}}};
    return std::make_shared<const KundliResult>(c);
}

// Runs the event loop while it waits, so timers, replies and coroutines go on. It returns false
// when the time is up, which is why callers wrap it in ASSERT_TRUE or EXPECT_TRUE.
bool waitFor(const std::function<bool()> &done, int ms = 5000) {
    return QTest::qWaitFor(done, ms);
}

TEST(AiAstrologerSheet, ConversationWithAChart) {
    AppServices services = testServices();
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    o.initialQuestion = QStringLiteral("   Will I get a job?  ");
    AiAstrologerSheet sheet(services, o);
    // Three messages are the greeting, the question from the options, sent without any click, and
    // its answer.
    ASSERT_TRUE(waitFor([&] { return sheet.messages().size() == 3; }));
    EXPECT_TRUE(sheet.messages()[0].text.startsWith("Namaste! 🙏"));
    EXPECT_TRUE(sheet.messages()[1].isUser);
    EXPECT_EQ(sheet.messages()[1].text, "Will I get a job?");
    const AiChatMessage &answer = sheet.messages()[2];
    EXPECT_EQ(answer.evaluatedCharts, (QStringList{"D1", "D9", "D10", "D60"}));
    // Comparing shared pointers compares addresses: the answer has to hold the very chart from the
    // options, not an equal copy.
    EXPECT_EQ(answer.chart, o.result);
    EXPECT_TRUE(answer.text.contains("### 💼 Top 3 Professional Areas for You"));
    EXPECT_FALSE(sheet.thinking());

    // Blank questions send nothing; nor does anything while an answer is pending.
    sheet.send(QStringLiteral("   "));
    EXPECT_EQ(sheet.messages().size(), 3);
    sheet.send(QStringLiteral("💍 When will I get married?"));
    // The flag is already set when send returns, before any event has run. That is what makes the
    // next call, made at once, fall into the pending time.
    EXPECT_TRUE(sheet.thinking());
    sheet.send(QStringLiteral("again?"));
    ASSERT_TRUE(waitFor([&] { return !sheet.thinking(); }));
    // Three messages plus one question and its answer make five; had "again?" been taken, there
    // would be more.
    ASSERT_EQ(sheet.messages().size(), 5);
    EXPECT_TRUE(sheet.messages()[4].text.contains("### 💍 Parashari Marriage Prediction"));

    sheet.setChartKey(QStringLiteral("D10"));
    EXPECT_EQ(sheet.chartKey(), "D10");
    // The words name no topic, so the career answer that follows can only come from the chart key
    // set above.
    sheet.send(QStringLiteral("Anything at all"));
    ASSERT_TRUE(waitFor([&] { return !sheet.thinking(); }));
    EXPECT_TRUE(sheet.messages().last().text.contains("### 💼 Top 3 Professional Areas"));
}

// Built rows lie one under another without overlapping, in order.
void expectStacked(const AiMessageList &list) {
    // Starts at -1 so that a first row at 0 passes. QRect's bottom is the last row of pixels
    // inside it: a row at 0 with a height of 40 ends at 39, and the next may start at 40. Rows
    // that are not built are passed over.
    int bottom = -1;
    for (int i = 0; i < list.count(); ++i)
        if (QWidget *row = list.builtRow(i)) {
            EXPECT_GT(row->geometry().top(), bottom) << "row " << i;
            bottom = row->geometry().bottom();
        }
}

TEST(AiAstrologerSheet, ALongConversationBuildsOnlyTheRowsNearTheView) {
    AppServices services = testServices();
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    AiAstrologerSheet sheet(services, o);
    sheet.resize(900, 700);
    sheet.show();
    ASSERT_TRUE(waitFor([&] { return sheet.messages().size() == 1; }));
    for (int i = 0; i < 20; ++i) {
        // The number makes each question a different text, so no two of them are the same request.
        sheet.send(QStringLiteral("When will I get married? %1").arg(i));
        ASSERT_TRUE(waitFor([&] { return !sheet.thinking(); }, 15000));
    }
    AiMessageList &list = *sheet.messageList();
    // One greeting and twenty pairs of question and answer make 41, so the newest answer has index
    // 40.
    ASSERT_EQ(list.count(), 41);
    auto *bar = list.verticalScrollBar();
    // The scroll to the newest answer is animated: it ends there.
    const auto *slide = list.findChild<QPropertyAnimation *>();
    ASSERT_TRUE(slide);
    // The animation must have stopped as well as reached the end, or it could go on moving the bar
    // after the test sets it to 0 below.
    EXPECT_TRUE(waitFor([&] {
        return slide->state() == QAbstractAnimation::Stopped && bar->value() == bar->maximum() && list.builtRow(40);
    }, 5000))
        << "the newest answer is in view";
    ASSERT_TRUE(list.builtRow(40));
    EXPECT_FALSE(list.builtRow(0));
    // The limit is loose on purpose of fonts and row heights, yet far below the 41 rows that a
    // list without releasing would hold.
    EXPECT_LT(list.builtCount(), 15);
    expectStacked(list);

    // Back at the top the first rows are built and the last ones released.
    bar->setValue(0);
    EXPECT_TRUE(waitFor([&] { return list.builtRow(0) != nullptr; }, 5000));
    EXPECT_FALSE(list.builtRow(40));
    expectStacked(list);

    // A viewer that grows (the D60 deity line) pushes the rows under it down.
    QWidget *answer = list.builtRow(2);
    ASSERT_TRUE(answer);
    auto *viewer = answer->findChild<AiEvaluatedChartsViewer *>();
    ASSERT_TRUE(viewer);
    const int before = answer->height();
    viewer->select(QStringLiteral("D60"));
    // The row grows when its layout is next worked out, not inside select, so the new height is
    // waited for.
    ASSERT_TRUE(waitFor([&] { return answer->height() > before; }, 1000));
    expectStacked(list);
}

TEST(AiAstrologerSheet, ClosingWhileAnAnswerIsPendingDropsIt) {
    AiAstrologerService::clearMemoryCache(); // a cached answer would arrive at once
    AppServices services = testServices();
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    auto *sheet = new AiAstrologerSheet(services, o);
    ASSERT_TRUE(waitFor([&] { return sheet->messages().size() == 1; }));
    // Stored answers are counted by the prefix of their keys in the preferences, which outlive the
    // sheet and so can be asked after it is gone.
    const auto answersKept = [&] {
        int n = 0;
        for (const QString &k : services.preferences->keys())
            n += k.startsWith(QLatin1String(AiAstrologerService::kCachePrefix)) ? 1 : 0;
        return n;
    };
    // Starting from none, the one answer found later must belong to the question asked here.
    ASSERT_EQ(answersKept(), 0);
    sheet->send(QStringLiteral("Will I get a job?"));
    ASSERT_TRUE(sheet->thinking());
    delete sheet;
    // The pending answer completes (and is kept for next time) against a closed sheet without effect.
    EXPECT_TRUE(waitUntil([&] { return answersKept() == 1; }, "the pending answer"));
    // Lets whatever is still queued run, so that a late call on the deleted sheet would happen
    // inside this test and not in a later one.
    drainEvents();
}

TEST(AiAstrologerSheet, WithoutAChartTheFormTakesOverAndKeepsTheQuestion) {
    AppServices services = testServices();
    // With no chart in the options and no stored profile, the sheet has nothing to cast from and
    // has to ask.
    services.api->clearBirthData();
    AiAstrologerSheet sheet(services, {});
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Form; }));
    sheet.questionField()->setText(QStringLiteral("When will I marry?"));
    // Without an argument the question comes from the field. While the form is shown it is neither
    // sent nor cleared, so the user does not have to type it again.
    sheet.send();
    EXPECT_EQ(sheet.face(), AiAstrologerSheet::Face::Form);
    EXPECT_EQ(sheet.questionField()->text(), "When will I marry?");
    EXPECT_TRUE(sheet.messages().isEmpty());

    // The default form submits Howrah; no gender is made up for the stored profile.
    sheet.submitForm();
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Chat; }, 15000));
    ASSERT_TRUE(sheet.birthInput());
    EXPECT_EQ(sheet.birthInput()->name, "Native");
    EXPECT_EQ(sheet.birthInput()->dob, "1995-01-01");
    EXPECT_DOUBLE_EQ(sheet.birthInput()->latitude, 22.5958);
    EXPECT_EQ(sheet.profileLabel(), "Native");
    // The profile may be stored after the sheet has turned to the chat, so its arrival is waited
    // for separately.
    ASSERT_TRUE(waitFor([&] { return services.api->getBirthData().has_value(); }));
    EXPECT_EQ(services.api->getBirthData()->value("gender").toString(), "");
    EXPECT_TRUE(sheet.messages().first().text.startsWith("Namaste!"));
}

TEST(AiAstrologerSheet, APlaceThatCannotBeFoundIsReportedNotReplaced) {
    AppServices services = testServices();
    services.api->clearBirthData();
    AiAstrologerSheet sheet(services, {});
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Form; }));
    // Typed key by key, because QLineEdit reports an edit by the user for key input but not for
    // setText.
    QTest::keyClicks(sheet.placeField(), QStringLiteral("Qwzxplk"));
    EXPECT_FALSE(sheet.formValues().placeConfirmed);
    sheet.submitForm();
    ASSERT_TRUE(waitFor([&] { return !sheet.formError().isEmpty(); }, 15000));
    EXPECT_EQ(sheet.face(), AiAstrologerSheet::Face::Form);
    EXPECT_TRUE(sheet.formError().contains("Qwzxplk"));
    // A failed search leaves the sheet without a chart, so nothing is cast for some other place.
    EXPECT_FALSE(sheet.chart());

    // A typed place the atlas knows takes its own coordinates and zone.
    sheet.placeField()->clear();
    QTest::keyClicks(sheet.placeField(), QStringLiteral("Mumbai"));
    sheet.submitForm();
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Chat; }, 15000));
    // The tolerance of 0.2 degrees accepts the atlas's own point for the city while ruling out the
    // form's default place, which lies more than three degrees further north.
    EXPECT_NEAR(sheet.birthInput()->latitude, 19.0, 0.2);
    EXPECT_NEAR(sheet.birthInput()->longitude, 72.85, 0.2);
}

TEST(AiAstrologerSheet, ResolvesTheStoredProfileWithItsZoneAndGender) {
    AppServices services = testServices();
    BirthDataOptions opt;
    opt.gender = QStringLiteral("Female");
    // The zone is given outright and must reach both the cast input and the form as -5, not as a
    // zone taken from some default.
    opt.timezone = -5.0;
    opt.timezoneName = QStringLiteral("UTC-05:00");
    QCoro::waitFor(services.api->saveBirthData("1988-02-10", "Asha", "New York, United States", "07:45", 40.7128,
                                               -74.006, opt));
    AiAstrologerSheet sheet(services, {});
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Chat; }, 15000));
    ASSERT_TRUE(sheet.birthInput());
    EXPECT_DOUBLE_EQ(sheet.birthInput()->timezone, -5.0);
    EXPECT_EQ(sheet.birthInput()->gender, "Female");
    EXPECT_EQ(sheet.profileLabel(), "Asha");
    EXPECT_EQ(sheet.formValues().timezone, -5.0);
}

TEST(AiAstrologerSheet, LocalMeanTimeAgainstTheZonesMeridian) {
    // The correction is four minutes of time for each degree between the longitude and the zone's
    // meridian, which is 15 times the zone. For the first row, 88.2636 - 82.5 = 5.7636 degrees, or
    // 1383.26 seconds: 23m 03s. In the second, 00:05 less 38m 29s falls before midnight and wraps
    // to 11:26:31 PM.
    struct Row {
        double lon;
        QTime t;
        double zone;
        const char *corr, *lmt;
        double diff;
    } rows[] = {
        {88.2636, QTime(12, 0), 5.5, "+23m 03s", "12:23:03 PM", 5.7636},
        {72.8777, QTime(0, 5), 5.5, "-38m 29s", "11:26:31 PM", -9.6223},
        {82.5, QTime(6, 0), 5.5, "+00m 00s", "06:00:00 AM", 0},
        {-74.006, QTime(7, 45), -5.0, "+03m 58s", "07:48:59 AM", 0.994},
    };
    for (const Row &r : rows) {
        // The two texts round differently. In the last row 0.994 degrees is 238.56 seconds: the
        // correction drops the fraction and reads 03m 58s, while the clock time is rounded from
        // 07:48:58.56 to 07:48:59. Adding the printed correction to the birth time can therefore
        // be one second off the printed result.
        const LmtInfo i = lmtInfo(r.lon, r.t, r.zone);
        EXPECT_EQ(i.corrFormatted, r.corr) << r.lon;
        EXPECT_EQ(i.lmtFormatted, r.lmt) << r.lon;
        EXPECT_NEAR(i.lonDiffDeg, r.diff, 1e-9) << r.lon;
    }
}

// The model key: entered from the sheet's header, kept trimmed in the credential
// store, shown again only by its last four characters, removable; Cancel keeps it.
TEST(AiModelKey, EnteredShownMaskedAndRemoved) {
    AppServices services = testServices();
    // The cast is not checked at run time: it relies on the test services keeping their secrets in
    // a MemorySecretStore, whose peek lets the test read a key without the dialog.
    auto secrets = std::static_pointer_cast<MemorySecretStore>(services.secrets);
    ASSERT_TRUE(secrets);
    const QString name = QString::fromLatin1(AiAstrologerService::kModelKeySecret);
    QWidget win;
    win.resize(900, 700);
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    auto *sheet = new AiAstrologerSheet(services, o, &win);
    sheet->resize(win.size());
    win.show();
    // The dialog is looked up anew on each use, because it is closed and made again several times
    // in this test and a kept pointer would dangle.
    const auto dialog = [&] { return win.findChild<QWidget *>("modelKeyDialog"); };
    const auto button = [&](const char *id) { return dialog()->findChild<QPushButton *>(id); };
    const auto status = [&] { return dialog()->findChild<QLabel *>("modelKeyStatus")->text(); };

    QTest::mouseClick(sheet->findChild<QToolButton *>("modelKeyButton"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    EXPECT_EQ(status(), ai::modelKeyStatus(QString()));
    EXPECT_FALSE(button("modelKeySave")->isEnabled());
    EXPECT_FALSE(button("modelKeyRemove")->isEnabled());
    auto *field = dialog()->findChild<QLineEdit *>("modelKeyField");
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    // The blanks and the line break around the key stand for a careless paste; the stored value
    // below has to be without them.
    field->setText(QStringLiteral("  AIzaTestKey-0000-5678 \n"));
    ASSERT_TRUE(button("modelKeySave")->isEnabled());
    QTest::mouseClick(button("modelKeySave"), Qt::LeftButton);
    // Both are waited for: the key must be in the store and the dialog gone, since the next step
    // opens another under the same name.
    ASSERT_TRUE(waitFor([&] { return secrets->peek(name).has_value() && !dialog(); }));
    EXPECT_EQ(*secrets->peek(name), "AIzaTestKey-0000-5678");

    // Opened again: the key is never put back into the field or the text.
    ai::editModelKey(sheet, services.secrets);
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    EXPECT_TRUE(status().contains(QStringLiteral("••••5678"))) << status().toStdString();
    EXPECT_FALSE(status().contains(QStringLiteral("AIza")));
    renderShot(&win, QStringLiteral("ai_model_key_dialog"));
    EXPECT_TRUE(dialog()->findChild<QLineEdit *>("modelKeyField")->text().isEmpty());
    // A different text is left in the field before Cancel, so that a dialog which saved on closing
    // would overwrite the stored key and be noticed.
    dialog()->findChild<QLineEdit *>("modelKeyField")->setText(QStringLiteral("another"));
    for (QPushButton *b : dialog()->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Cancel")) QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !dialog(); }));
    // Anything that Cancel may have queued gets its turn first; otherwise a late write would
    // escape the check below.
    test::drainEvents();
    EXPECT_EQ(*secrets->peek(name), "AIzaTestKey-0000-5678");

    ai::editModelKey(sheet, services.secrets);
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    ASSERT_TRUE(button("modelKeyRemove")->isEnabled());
    QTest::mouseClick(button("modelKeyRemove"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !secrets->peek(name).has_value(); }));
}

TEST(AiModelKey, TheDialogSaysWhereTheKeyIsKept) {
    EXPECT_FALSE(ai::modelKeyPlace(true).warning);
    EXPECT_TRUE(ai::modelKeyPlace(true).text.contains(QStringLiteral("credential store")));
    // The flag says whether the store outlasts the program. With false the text has to warn and
    // say how long the key is kept.
    const ai::ModelKeyPlace memoryOnly = ai::modelKeyPlace(false);
    EXPECT_TRUE(memoryOnly.warning);
    EXPECT_TRUE(memoryOnly.text.contains(QStringLiteral("only until Veltrana closes")));
    EXPECT_TRUE(memoryOnly.text.contains(QStringLiteral("never in the settings file")));
    // The first argument says whether the key was kept at all, the second whether the place is
    // lasting. The second therefore only matters when the first is true.
    EXPECT_EQ(ai::modelKeySavedText(true, true), QStringLiteral("Key saved in this computer's credential store."));
    EXPECT_TRUE(ai::modelKeySavedText(true, false).startsWith(QStringLiteral("Key kept until Veltrana closes")));
    EXPECT_EQ(ai::modelKeySavedText(false, false), QStringLiteral("The key could not be kept."));

    // The test services keep secrets in memory, as a computer without a credential store does.
    AppServices services = testServices();
    QWidget win;
    win.resize(900, 700);
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    auto *sheet = new AiAstrologerSheet(services, o, &win);
    sheet->resize(win.size());
    win.show();
    const auto dialog = [&] { return win.findChild<QWidget *>("modelKeyDialog"); };
    ai::editModelKey(sheet, services.secrets);
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    EXPECT_EQ(dialog()->findChild<QLabel *>("modelKeyPlace")->text(), memoryOnly.text);
    dialog()->findChild<QLineEdit *>("modelKeyField")->setText(QStringLiteral("AIzaTestKey-1234"));
    QTest::mouseClick(dialog()->findChild<QPushButton *>("modelKeySave"), Qt::LeftButton);
    // The notice appears on the window, not in the dialog, so it can still be read once the dialog
    // has closed.
    ASSERT_TRUE(waitFor([&] { return !dialog() && Snackbar::current(&win) != nullptr; }));
    EXPECT_EQ(Snackbar::current(&win)->text(), ai::modelKeySavedText(true, false));
}

TEST(AiProfileValues, DatesAndTimesAsProfilesWriteThem) {
    struct DateCase { const char *text; QDate want; };
    // Either the year or the day may come first, with "-" or "/" between the parts. Two parts,
    // letters, an empty text and a day that does not exist give no date: 31/02/1990 is not carried
    // over into March.
    const DateCase dates[] = {
        {"1990-08-15", QDate(1990, 8, 15)}, {"15/08/1990", QDate(1990, 8, 15)}, {"1990/08/15", QDate(1990, 8, 15)},
        {"15-8-1990", QDate(1990, 8, 15)},  {"08-1990", QDate()},               {"31/02/1990", QDate()},
        {"aa/bb/1990", QDate()},            {"", QDate()},
    };
    for (const DateCase &c : dates) {
        const std::optional<QDate> got = aiProfileDate(QString::fromUtf8(c.text));
        // An empty optional is turned into an invalid QDate, which equals the invalid one in the
        // table, so one comparison serves both good and bad texts.
        EXPECT_EQ(got.value_or(QDate()), c.want) << c.text;
    }
    struct TimeCase { const char *text; QTime want; };
    // 12 AM is hour 0 and 12 PM stays 12, in capitals or not. A bare "7" is the full hour, seconds
    // are dropped, so 19:05:30 gives 19:05, and an hour of 25 gives no time.
    const TimeCase times[] = {
        {"7:05 PM", QTime(19, 5)}, {"12:30 AM", QTime(0, 30)}, {"12:30 pm", QTime(12, 30)}, {"7", QTime(7, 0)},
        {"19:05:30", QTime(19, 5)}, {"noon", QTime()},         {"25:00", QTime()},
    };
    for (const TimeCase &c : times) {
        const std::optional<QTime> got = aiProfileTime(QString::fromUtf8(c.text));
        EXPECT_EQ(got.value_or(QTime()), c.want) << c.text;
    }
}

namespace {

// The sheet on a page of a window whose shell answers the saved-charts picker,
// over an account client and a network that talk to the fake server.
struct SavedProfilesFixture : ::testing::Test {
    // Declared first and so destroyed last: the services below point into this harness without
    // owning it, and the window's pages use those services.
    ApiHarness h;
    AppServices services = testServices();
    Window win;
    PickingNavigator *shell = new PickingNavigator;
    AiAstrologerSheet *sheet = nullptr;

    void SetUp() override {
        // Answers are remembered for the whole process, so one from an earlier test could
        // otherwise turn up here.
        AiAstrologerService::clearMemoryCache();
        services.api = h.api.get();
        // Aliasing an empty shared_ptr gives a pointer to the harness's network that owns nothing,
        // so releasing it does not try to delete a member of the harness.
        services.http = std::shared_ptr<Http>(std::shared_ptr<Http>{}, &h.http);
        services.productBaseUrl = h.server.base();
        h.server.on("POST", route::kCalculate, FakeReply::raw("oops", 500)); // the offline engine computes
        win.nav.push(shell);
    }
    // Opens the sheet with a chart, so it starts in the chat, and waits for the greeting. A failed
    // assertion here leaves this function only; the test that called it goes on.
    void open(int savedListTimeoutMs = 8000) {
        AiAstrologerSheet::Options o;
        o.result = sampleChart();
        o.savedListTimeoutMs = savedListTimeoutMs;
        sheet = new AiAstrologerSheet(services, o);
        win.nav.push(sheet);
        ASSERT_TRUE(waitFor([&] { return sheet->messages().size() == 1; }));
    }
    // Searches the overlays of the whole window by the name of their content and gives null when
    // none matches, so it serves both to find a sheet and to show that it is not open.
    QWidget *overlay(const QString &name) {
        for (ModalOverlay *o : ModalOverlay::openIn(win.nav.window()))
            if (o->content()->objectName() == name) return o->content();
        return nullptr;
    }
    // The form data goes in as a JSON text inside a string, not as a nested object, so the reader
    // has to parse it a second time.
    static QJsonObject record(const QString &title, const QJsonObject &form) {
        return {{"title", title}, {"form_data", QString::fromUtf8(QJsonDocument(form).toJson(QJsonDocument::Compact))}};
    }
};

} // namespace

TEST_F(SavedProfilesFixture, TheServerListAndTheActiveProfileInOneSheet) {
    h.startLoggedIn(userMap({{"id", 42}, {"username", "asha"}}));
    QCoro::waitFor(h.api->saveBirthData("1990-08-15", "Asha", "Pune, Maharashtra, India", "06:10", 18.5204, 73.8567));
    // Saving the profile may itself have sent requests; dropping them leaves just what the sheet
    // asks for.
    h.server.clearRequests();
    // The latitude is a text and the longitude a number, so both ways of writing one must be read.
    // The zone is a real 0, which must not be taken for a value left out.
    const QJsonObject london{{"dob", "15/02/1991"}, {"tob", "11:40 PM"}, {"place", "London, United Kingdom"},
                             {"lat", "51.5074"}, {"lon", -0.1278}, {"timezone", 0}};
    h.server.on("GET", route::kSavedCharts,
                FakeReply::json(QJsonObject{{"success", true},
                                            {"data", QJsonArray{record("Vault London", london), QJsonObject{{"title", "Bare"}}}}}));
    open();
    ThemeScope theme;
    sheet->openChartChoice();
    EXPECT_FALSE(renderShot(&win.nav, QStringLiteral("ai_chart_choice_1280")).isNull());
    for (ModalOverlay *o : ModalOverlay::openIn(win.nav.window())) o->dismiss();
    sheet->openProfileChoice();
    QWidget *options = overlay("aiProfileOptions");
    ASSERT_TRUE(options);
    EXPECT_FALSE(renderShot(&win.nav, QStringLiteral("ai_profile_options_1280")).isNull());
    // The card's signal is emitted directly, so the test does not depend on where the card lies or
    // whether it is scrolled into view.
    emit options->findChild<Card *>("aiOptionSaved")->clicked();
    ASSERT_TRUE(waitFor([&] { return overlay("aiSavedProfiles") != nullptr; }));
    // One GET of the account's list, with its identity and its token.
    const QList<RecordedRequest> sent = h.sent(route::kSavedCharts);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].query.queryItemValue("user_id"), "42");
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer acc-1");
    QWidget *list = overlay("aiSavedProfiles");
    EXPECT_FALSE(renderShot(&win.nav, QStringLiteral("ai_saved_profiles_1280")).isNull());
    win.nav.resize(420, 860);
    EXPECT_FALSE(renderShot(&win.nav, QStringLiteral("ai_saved_profiles_420")).isNull());
    ASSERT_TRUE(list->findChild<Card *>("aiActiveProfile"));
    const QList<Card *> rows = list->findChildren<Card *>("aiSavedRecord");
    // The second record has a title and no form data, and it is listed all the same.
    ASSERT_EQ(rows.size(), 2);

    // A record is read from its form data (a JSON text) and cast in its own zone.
    emit rows[0]->clicked();
    ASSERT_TRUE(waitFor([&] { return sheet->birthInput() && sheet->birthInput()->name == "Vault London"; }, 15000));
    const KundliInput in = *sheet->birthInput();
    // The record's 15/02/1991 and 11:40 PM come out in the input's own form, 1991-02-15 and 23:40.
    EXPECT_EQ(in.dob, "1991-02-15");
    EXPECT_EQ(in.tob, "23:40");
    EXPECT_EQ(in.timezone, 0.0);
    EXPECT_DOUBLE_EQ(in.latitude, 51.5074);
    EXPECT_EQ(sheet->profileLabel(), "Vault London");
    // The server answers this route with an error and the chart is computed offline, but the
    // request is still recorded and shows what was sent.
    const QList<RecordedRequest> cast = h.sent(route::kCalculate);
    ASSERT_FALSE(cast.isEmpty());
    EXPECT_EQ(cast.last().form().queryItemValue("tob"), "23:40");
    EXPECT_EQ(cast.last().form().queryItemValue("tz").toDouble(), 0.0);
    EXPECT_EQ(sheet->messages().size(), 1) << "the conversation stays";
}

TEST_F(SavedProfilesFixture, TheChartChoiceListsTheTwentyChartsAndSwitchesTheKey) {
    open();
    sheet->openChartChoice();
    QWidget *choice = overlay("aiChartChoice");
    ASSERT_TRUE(choice);
    const QList<QPushButton *> rows = choice->findChildren<QPushButton *>("aiChartRow");
    ASSERT_EQ(rows.size(), 20);
    // Shown with a plain "&", not taken for a shortcut mark.
    EXPECT_EQ(rows[8]->text().remove("&&"), "D9   Navamsa (Marriage  Dharma)");
    // The ninth row, index 8, is the D9 chart, as its text above shows.
    rows[8]->click();
    EXPECT_EQ(sheet->chartKey(), "D9");
    ASSERT_TRUE(Snackbar::current(sheet));
    EXPECT_EQ(Snackbar::current(sheet)->text(), "Switched chart context to D9: Navamsa (Marriage & Dharma)");
}

// A chart picked in the choice sheet casts nothing and asks the server nothing;
// a change of language keeps the sheet, its rows and its chips, and sets their
// texts again: the pills, the prompts, the greeting and the form's date.
TEST_F(SavedProfilesFixture, APickOrALanguageChangeKeepsTheSheet) {
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    open();
    win.nav.resize(1280, 720);
    ASSERT_TRUE(settled(&win.nav));
    h.server.clearRequests();
    // Kept as a shared pointer, so the comparison after the pick tells whether it is the same
    // chart object and not one cast again.
    const auto chart = sheet->chart();
    sheet->openChartChoice();
    overlay("aiChartChoice")->findChildren<QPushButton *>("aiChartRow")[8]->click();
    test::drainEvents();
    EXPECT_EQ(sheet->chartKey(), "D9");
    EXPECT_EQ(sheet->chart(), chart);
    EXPECT_TRUE(h.server.requests().isEmpty());

    QPointer<QWidget> greeting = sheet->messageList()->builtRow(0);
    // Guarded pointers taken before the language changes: a chip that was replaced would be null
    // afterwards, even if a new one showed the right text.
    QList<QPointer<Chip>> prompts;
    for (Chip *c : sheet->findChildren<Chip *>()) prompts << c;
    ASSERT_TRUE(greeting && !prompts.isEmpty());
    QCoro::waitFor(tr.setLanguage(QStringLiteral("ta")));
    test::drainEvents();
    EXPECT_EQ(sheet->messageList()->builtRow(0), greeting.data());
    QStringList texts;
    for (const QPointer<Chip> &c : prompts) {
        ASSERT_TRUE(c);
        texts << c->text();
    }
    // findChildren also returns hidden widgets, so the form's buttons are read too, although the
    // chat is the face shown.
    for (QPushButton *b : sheet->findChildren<QPushButton *>()) texts << b->text();
    for (QLabel *l : greeting->findChildren<QLabel *>()) texts << l->text();
    const QString all = texts.join(u'|');
    // The fragments each stand for one part of the sheet. "-Jan-" is the month of the form's
    // default date, 1 January 1995, on its date button.
    for (const char *english : {"Navamsa", "Top 3 Professional", "When will I get married", "Namaste", "-Jan-"})
        EXPECT_FALSE(all.contains(QLatin1String(english))) << english << " in " << all.toStdString();
    // The chart's key stays as it is in each language; what follows it is translated.
    EXPECT_TRUE(all.contains(QStringLiteral("D9 · "))) << all.toStdString();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    // The translation service is shared by the whole process, so the offline set-up is taken out
    // again after the test.
    TranslationService::configure(TranslationService::Seams{});
}

TEST_F(SavedProfilesFixture, ASlowListTimesOutAndThePickerOpensAtOnce) {
    h.startLoggedIn(userMap({{"id", 42}, {"username", "asha"}}));
    h.api->clearBirthData();
    // The reply takes 2000 ms and the sheet waits 300, so the limit of 1500 below lies between
    // them: waiting for the reply itself would exceed it.
    h.server.on("GET", route::kSavedCharts, reply::delayed(FakeReply::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}), 2000));
    // Here the form data is a nested object, not a text, and has no zone, so the zone has to be
    // found from the place: 5.5 for Mumbai.
    shell->answer = QJsonObject{{"title", "Picked"},
                                {"form_data", QJsonObject{{"dob", "2001-03-07"}, {"tob", "07:05"}, {"place", "Mumbai"},
                                                          {"lat", 19.076}, {"lon", 72.8777}}}};
    open(300);
    QElapsedTimer t;
    t.start();
    QCoro::waitFor(sheet->selectFromSavedProfiles());
    EXPECT_LT(t.elapsed(), 1500) << "the list's own time-out ends the wait";
    EXPECT_EQ(h.sent(route::kSavedCharts).size(), 1);
    // With no list in time the sheet of saved profiles is skipped, and the shell's own picker is
    // asked instead.
    EXPECT_FALSE(overlay("aiSavedProfiles"));
    ASSERT_TRUE(waitFor([&] { return sheet->birthInput() && sheet->birthInput()->name == "Picked"; }, 15000));
    EXPECT_EQ(shell->opened, (QList<ScreenId>{ScreenId::SavedCharts}));
    EXPECT_EQ(sheet->birthInput()->dob, "2001-03-07");
    EXPECT_EQ(sheet->birthInput()->timezone, 5.5) << "the zone of the place";

    // The picker's new-chart answer brings the form (the picked profile became the active one).
    ASSERT_TRUE(waitFor([&] { return h.api->getBirthData().has_value(); }));
    h.api->clearBirthData();
    shell->answer = QJsonObject{{"action", "new_form"}};
    QCoro::waitFor(sheet->selectFromSavedProfiles());
    ASSERT_TRUE(waitFor([&] { return sheet->face() == AiAstrologerSheet::Face::Form; }));
}

TEST_F(SavedProfilesFixture, LoggedOutNothingIsAskedOfTheServer) {
    h.api->clearBirthData();
    shell->answer = QJsonObject{}; // left without a choice
    open();
    // The input is kept to show that leaving the picker without a choice changes nothing, neither
    // the chart's data nor the face.
    const std::optional<KundliInput> before = sheet->birthInput();
    QCoro::waitFor(sheet->selectFromSavedProfiles());
    test::drainEvents();
    EXPECT_TRUE(h.sent(route::kSavedCharts).isEmpty());
    EXPECT_EQ(shell->opened, (QList<ScreenId>{ScreenId::SavedCharts}));
    EXPECT_EQ(sheet->face(), AiAstrologerSheet::Face::Chat);
    EXPECT_EQ(sheet->birthInput(), before);

    // A record whose date does not read is not cast for another day.
    sheet->applySelectedProfile(QJsonObject{{"title", "Odd"}, {"dob", "31/02/1990"}, {"lat", 19.076}, {"lon", 72.8777}});
    EXPECT_EQ(sheet->face(), AiAstrologerSheet::Face::Form);
    EXPECT_TRUE(sheet->formError().contains("31/02/1990"));
}

TEST_F(SavedProfilesFixture, ThePickedDateAndTimeReachTheRequestInThePlacesOwnZone) {
    h.api->clearBirthData();
    // Not opened through open(), which hands over a chart and waits for the greeting; without a
    // chart or a stored profile the form comes up.
    sheet = new AiAstrologerSheet(services, {});
    win.nav.push(sheet);
    ASSERT_TRUE(waitFor([&] { return sheet->face() == AiAstrologerSheet::Face::Form; }));
    sheet->pickBirthDate();
    // Looked for in the whole window, because the calendar opens in an overlay and not inside the
    // sheet.
    auto *cal = win.nav.window()->findChild<QCalendarWidget *>("calendar");
    ASSERT_TRUE(cal);
    EXPECT_EQ(cal->selectedDate(), QDate(1995, 1, 1)) << "starts at the birth date";
    EXPECT_EQ(cal->minimumDate(), QDate(1930, 1, 1));
    emit cal->clicked(QDate(2001, 3, 7));
    sheet->pickBirthTime();
    QWidget *dialog = overlay("timeDialog");
    ASSERT_TRUE(dialog);
    auto *dial = dialog->findChild<HourDial *>();
    EXPECT_EQ(dial->dial(), birthform::dialFor(12, 0));
    // The hour list starts at 1, so index 6 is 7, while the minute list starts at 0, so index 5 is
    // 5. With the afternoon button this makes 19:05.
    dial->hourBox()->setCurrentIndex(6); // 7
    dial->minuteBox()->setCurrentIndex(5);
    QTest::mouseClick(dial->pmButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton *>("timeDialogOk"), Qt::LeftButton);
    EXPECT_EQ(sheet->formValues().time, QTime(19, 5));
    EXPECT_EQ(sheet->findChild<QPushButton *>("aiBirthDate")->text(), "07-Mar-2001");

    // A typed place of another zone: the atlas finds it at submission.
    sheet->placeField()->clear();
    QTest::keyClicks(sheet->placeField(), QStringLiteral("Kathmandu"));
    sheet->submitForm();
    ASSERT_TRUE(waitFor([&] { return sheet->face() == AiAstrologerSheet::Face::Chat; }, 15000));
    const QList<RecordedRequest> cast = h.sent(route::kCalculate);
    // Exactly one request: picking the date and the time casts nothing until the form is
    // submitted.
    ASSERT_EQ(cast.size(), 1);
    const QUrlQuery form = cast[0].form();
    EXPECT_EQ(form.queryItemValue("dob"), "2001-03-07");
    EXPECT_EQ(form.queryItemValue("tob"), "19:05");
    // Kathmandu is 5 hours 45 minutes ahead, 5.75, so a zone cut to whole or half hours, or left
    // at the default place's, would show here.
    EXPECT_EQ(form.queryItemValue("tz").toDouble(), 5.75);
    EXPECT_EQ(sheet->birthInput()->timezone, 5.75);
}

TEST(AiEvaluatedChartsViewer, ChipsStylesAndTheD60Deity) {
    ThemeScope theme;
    AiEvaluatedChartsViewer v({"D1", "D9", "D10", "D60"}, sampleChart());
    EXPECT_EQ(v.selectedKey(), "D1");
    EXPECT_EQ(v.style(), "North");
    EXPECT_TRUE(v.deityText().isEmpty());
    v.show();
    v.select(QStringLiteral("D60"));
    // A second sample chart has the same values as the one in the viewer, so it must lead to the
    // same deity.
    const auto [name, benefic] = AiEvaluatedChartsViewer::d60AscendantDeity(*sampleChart());
    EXPECT_TRUE(v.deityText().contains(name));
    v.setStyle(QStringLiteral("Bengali"));
    EXPECT_TRUE(v.findChild<QWidget *>(QString(), Qt::FindChildrenRecursively));

    // Each row of the table covers half a degree: 0.4 gives row 1 and 29.9 gives row 60. In even
    // signs the count runs backwards, so 0.4 in sign 2 gives row 60. A full 30.0 would be row 61
    // and is held at the last step, which is 60 in an odd sign and 1 in an even one.
    struct Deity {
        int sign;
        double degree;
        int row;
    } rows[] = {{1, 0.4, 1}, {2, 0.4, 60}, {1, 29.9, 60}, {1, 30.0, 60}, {2, 30.0, 1}};
    for (const Deity &d : rows) {
        KundliResult c = normalChart();
        c.ascendantSignNo = d.sign;
        c.ascendantDegree = d.degree;
        EXPECT_EQ(AiEvaluatedChartsViewer::d60AscendantDeity(c).first, AstroDeities::d60Row(d.row).name) << d.degree;
    }
    KundliResult zero = chartOf(1, 5.0, {chartPlanet("Sun", 1, 0.0), chartPlanet("Moon", 3, 10.0)});
    // A longitude of 0 cannot be told from one that was not given, so the Sun is left out and just
    // the Moon is counted.
    zero.planets[0].fullDegree = 0;
    int placed = 0;
    for (const auto &h : AiEvaluatedChartsViewer::houseMap(zero, 1, 1)) placed += int(h.size());
    EXPECT_EQ(placed, 1) << "a planet at 0° Aries without a longitude is not drawn";
    // A key outside the known charts falls back to division 1, and its short name falls back to
    // the key itself.
    EXPECT_EQ(AiEvaluatedChartsViewer::division(QStringLiteral("D13")), 1);
    EXPECT_EQ(aiChartShortName(QStringLiteral("D9")), "Navamsa");
    EXPECT_EQ(aiChartShortName(QStringLiteral("D13")), "D13");
}

TEST(AiAstrologerSheet, PicturesOfConversationFormAndViewer) {
    ThemeScope theme;
    AppServices services = testServices();
    TranslationService &tr = TranslationService::instance();
    const QStringList questions{"💼 Top 3 Professional area for me", "💍 When will I get married?",
                                "💰 Wealth & Financial Gains (D2)", "🕉️ Past Life Karma & Debts (D60)",
                                "What does this year hold for me?"};
    // Two languages by two window sizes give four rounds, and the tag keeps their pictures apart
    // by name.
    for (const char *lang : {"en", "hi"}) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        for (const QSize size : {QSize(1280, 720), QSize(420, 860)}) {
            const QString tag = QStringLiteral("%1_%2").arg(QLatin1String(lang)).arg(size.width());
            AiAstrologerSheet::Options o;
            o.result = sampleChart();
            AiAstrologerSheet chat(services, o);
            chat.resize(size);
            chat.show();
            ASSERT_TRUE(waitFor([&] { return chat.messages().size() == 1; }));
            for (const QString &q : questions) {
                chat.send(q);
                ASSERT_TRUE(waitFor([&] { return !chat.thinking(); }, 15000));
            }
            // One greeting and five questions with their answers make 11 messages.
            EXPECT_EQ(chat.messages().size(), 11);
            const QImage img = renderShot(&chat, QStringLiteral("ai_chat_") + tag);
            // The picture is measured in device pixels, so the widget's size is multiplied by the
            // pixel ratio before the two are compared.
            EXPECT_EQ(img.size(), size * img.devicePixelRatio());

            services.api->clearBirthData();
            AiAstrologerSheet form(services, {});
            form.resize(size);
            form.show();
            ASSERT_TRUE(waitFor([&] { return form.face() == AiAstrologerSheet::Face::Form; }));
            EXPECT_TRUE(shotShowsItsTexts(&form, QStringLiteral("ai_form_") + tag));

            AiEvaluatedChartsViewer viewer({"D1", "D9", "D10", "D60"}, sampleChart());
            viewer.select(QStringLiteral("D60"));
            // The viewer fills a narrow window, 420 here, but is held to 560 in the wide one.
            viewer.resize(size.width() < 600 ? size.width() : 560, 420);
            viewer.show();
            EXPECT_TRUE(shotShowsItsTexts(&viewer, QStringLiteral("ai_viewer_") + tag));
        }
    }
    // Put back because the language belongs to the process and would carry over into later tests.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

} // namespace

namespace {

// An answer's chart sits right under its title line: the viewer takes no
// more height than its parts need, whatever the row was guessed to need.
TEST(AiAstrologerSheet, AnAnswersChartSitsUnderItsTitle) {
    AppServices services = testServices();
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    o.initialQuestion = QStringLiteral("Will I get a job?");
    // The same options serve each size; every new sheet sends the question again and gets its own
    // answer row to measure.
    for (const QSize size : {QSize(1280, 720), QSize(800, 600), QSize(420, 860)}) {
        AiAstrologerSheet sheet(services, o);
        sheet.resize(size);
        sheet.show();
        ASSERT_TRUE(waitFor([&] { return sheet.messages().size() == 3 && !sheet.thinking(); }));
        AiMessageList &list = *sheet.messageList();
        // The view moves to the newest message by itself, so it is put back to the top to have the
        // answer's row built.
        list.verticalScrollBar()->setValue(0);
        ASSERT_TRUE(waitFor([&] { return list.builtRow(2) != nullptr; }, 5000));
        // Laid out once more so that the measurements below are taken from the built row and not
        // from a guessed height.
        list.relayout();
        QWidget *answer = list.builtRow(2);
        auto *viewer = answer->findChild<AiEvaluatedChartsViewer *>();
        ASSERT_TRUE(viewer);
        renderShot(answer, QStringLiteral("ai_answer_%1").arg(size.width()));
        const auto *chart = viewer->findChild<QWidget *>(QStringLiteral("aiViewerChart"));
        const auto *title = viewer->findChild<QWidget *>(QStringLiteral("aiViewerTitle"));
        ASSERT_TRUE(chart && title);
        // Both points are mapped into the viewer, since the two parts may have different parents.
        // The title's point is the first pixel under it: a title at 10 with a height of 20 and a
        // chart at 38 give a gap of 8. A negative gap would mean that they overlap.
        const int gap = chart->mapTo(viewer, QPoint()).y() - title->mapTo(viewer, QPoint(0, title->height())).y();
        EXPECT_LE(gap, 16) << size.width();
        EXPECT_GE(gap, 0) << size.width();
        // The viewer may be at most two pixels higher than it asks for at its own width; more
        // would be empty space inside the answer.
        EXPECT_LE(viewer->height(), viewer->heightForWidth(viewer->width()) + 2) << size.width();
    }
}

} // namespace
