// The edit-profile screen: what a profile map fills, what a save sends, and
// the screen against the fake server (load, save, each failure).
#include "screens/profile/edit_profile_screen.h"
#include "shell_fixture.h"
#include "support/api_fixtures.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// A malformed literal gives an empty object without an error, so a typo in the JSON shows up only
// as failed expectations.
QJsonObject obj(const char *json) { return QJsonDocument::fromJson(json).object(); }

// The pincode is a number while the other values are strings, and created_at carries a time of
// day; the tests rely on both to check the conversions.
const char *kProfile = R"({"full_name":"Asha Rao","username":"asha","email":"asha@example.in","phone":"9876543210",
  "gender":"female","dob":"1990-05-17","tob":"06:45:00","birth_place":"Pune, Maharashtra, India",
  "address":"12 Temple Road","city":"Pune","state":"Maharashtra","pincode":411001,"country":"India",
  "created_at":"2024-02-01 10:00:00","user_type":"student","subscription_status":"premium"})";

// Members are destroyed in reverse order, so the window goes before the services and the harness.
// That matters because services.api is a plain pointer to an object the harness owns.
struct ProfileFixture : ::testing::Test {
    ApiHarness h;
    AppServices services = testServices();
    Window win;
    void SetUp() override {
        services.api = h.api.get();
        h.startLoggedIn(userMap({{"id", 17}, {"username", "asha"}}));
        // A blank page at the bottom lets tests pop the edit screen and still have a page left.
        win.nav.push(new QWidget);
    }
    EditProfileScreen *open() {
        auto *s = new EditProfileScreen(services);
        win.nav.push(s);
        return s;
    }
    void waitLoaded(EditProfileScreen *s) {
        // Loading also ends when it fails, so this wait says nothing about success; callers check
        // isLoaded or the error message themselves.
        ASSERT_TRUE(QTest::qWaitFor([s] { return !s->isLoading(); }, 5000));
    }
    // The path alone does not tell the requests apart, so they are picked by their "action" query
    // value. The list keeps the order of arrival and covers the whole test, not just the last
    // screen.
    QList<RecordedRequest> filtered(const char *action) const {
        QList<RecordedRequest> out;
        for (const auto &r : h.server.requestsTo("/api/profile.php"))
            if (r.query.queryItemValue("action") == QLatin1String(action)) out << r;
        return out;
    }
};

} // namespace

TEST(ProfileRules, FormFromProfile) {
    ProfileForm f = profile::formFromProfile(obj(kProfile));
    EXPECT_EQ(f.fullName, "Asha Rao");
    EXPECT_EQ(f.pincode, "411001"); // numbers in their text form
    EXPECT_EQ(f.gender, "female");
    f = profile::formFromProfile(obj(R"({"username":"asha","country":null})"));
    // The username stands in for the name only when full_name is absent; an empty full_name, as
    // further down, is kept.
    EXPECT_EQ(f.fullName, "asha");
    // A null country is treated like a missing one and gets the default.
    EXPECT_EQ(f.country, "India");
    EXPECT_EQ(f.dob, "");
    f = profile::formFromProfile(obj(R"({"full_name":"","username":"asha"})"));
    EXPECT_EQ(f.fullName, ""); // an empty name is a name
}

TEST(ProfileRules, HeaderAndMemberSince) {
    profile::Header hd = profile::headerOf(obj(R"({"username":"asha"})"), "asha");
    EXPECT_EQ(hd.initial, "U"); // the badge reads full_name only
    EXPECT_EQ(hd.name, "asha");
    EXPECT_EQ(hd.plan, "👤 Member · FREE PLAN");
    hd = profile::headerOf(obj(kProfile), "");
    EXPECT_EQ(hd.initial, "A");
    // The displayed name comes from the second argument, not from the profile. It is empty here,
    // which gives "Welcome" although full_name is "Asha Rao".
    EXPECT_EQ(hd.name, "Welcome");
    EXPECT_EQ(hd.email, "asha@example.in");
    EXPECT_EQ(hd.plan, "🎓 Student · PREMIUM PLAN");
    // Only the date part is kept: "2024-02-01 10:00:00" becomes "2024-02-01", a bare date passes
    // unchanged and a missing one reads "Unknown".
    EXPECT_EQ(profile::memberSince(obj(kProfile)), "2024-02-01");
    EXPECT_EQ(profile::memberSince(obj(R"({"created_at":"2024-02-01"})")), "2024-02-01");
    EXPECT_EQ(profile::memberSince(QJsonObject{}), "Unknown");
}

TEST(ProfileRules, GenderDatesAndTheUpdate) {
    EXPECT_EQ(profile::genderIndex("male"), 0);
    EXPECT_EQ(profile::genderIndex("other"), 2);
    // The match is exact and case-sensitive. For the combo box -1 means that nothing is selected.
    EXPECT_EQ(profile::genderIndex("Male"), -1);
    EXPECT_EQ(profile::genderIndex(""), -1);
    EXPECT_EQ(profile::dateText(QDate(1987, 3, 9)), "1987-03-09");
    EXPECT_EQ(profile::timeText(QTime(7, 5)), "07:05:00");
    ProfileForm f;
    f.fullName = " Asha ";
    const auto fields = profile::saveFields(f);
    QStringList keys;
    for (const auto &[k, v] : fields) keys << k;
    // Both the set and the order are fixed. Username and email are left out, and new_password is
    // appended at the end only when it has been filled in.
    EXPECT_EQ(keys, (QStringList{"full_name", "phone", "gender", "dob", "tob", "birth_place", "address", "city",
                                 "state", "pincode", "country"}));
    EXPECT_EQ(fields.first().second, " Asha "); // not trimmed
    f.newPassword = "n3w-secret";
    EXPECT_EQ(profile::saveFields(f).last(), (std::pair<QString, QString>{"new_password", "n3w-secret"}));
}

TEST_F(ProfileFixture, LoadsFillsAndSaves) {
    h.server.on("POST", route::kProfileGet, FakeReply::json(QJsonObject{{"success", true}, {"data", obj(kProfile)}}));
    h.server.on("POST", route::kProfileUpdate, reply::ok({{"message", "Saved"}}));
    EditProfileScreen *s = open();
    // Loading starts with the push and the event loop has not run since, so this sees the state
    // before any answer, when saving must be off.
    EXPECT_TRUE(s->isLoading());
    EXPECT_FALSE(s->saveButton()->isEnabled());
    waitLoaded(s);
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(s->field("full_name")->text(), "Asha Rao");
    EXPECT_EQ(s->field("username")->text(), "asha");
    EXPECT_FALSE(s->field("email")->isEnabled());
    // "female" lies between "male" at 0 and "other" at 2.
    EXPECT_EQ(s->genderBox()->currentIndex(), 1);
    EXPECT_EQ(s->addressField()->toPlainText(), "12 Temple Road");
    EXPECT_EQ(s->field("member_since")->text(), "2024-02-01");
    EXPECT_EQ(s->header().plan, "🎓 Student · PREMIUM PLAN");
    EXPECT_EQ(s->tabs()->count(), 4);
    EXPECT_EQ(s->tabs()->tabText(1), "🪐 Birth Details");

    s->field("city")->setText("Nashik");
    s->field("new_password")->setText("n3w-secret");
    // waitFor runs the event loop until the save coroutine has finished, so the request is
    // recorded and the messages are set when it returns.
    QCoro::waitFor(s->saveProfile());
    ASSERT_EQ(filtered("update").size(), 1);
    const QJsonObject body = bodyOf(filtered("update").first());
    // The id was logged in as the number 17 but travels as text, just like the pincode below.
    EXPECT_EQ(body.value("user_id").toString(), "17");
    EXPECT_EQ(body.value("city").toString(), "Nashik");
    EXPECT_EQ(body.value("pincode").toString(), "411001");
    EXPECT_EQ(body.value("new_password").toString(), "n3w-secret");
    EXPECT_EQ(s->successMessage(), "✅ Profile updated successfully!");
    EXPECT_TRUE(s->errorMessage().isEmpty());
    // The password is cleared after a successful save; otherwise the next save would send it
    // again.
    EXPECT_TRUE(s->field("new_password")->text().isEmpty());

    // Without a new password none is sent.
    QCoro::waitFor(s->saveProfile());
    EXPECT_FALSE(bodyOf(filtered("update").last()).contains("new_password"));
}

// The combo box has no entry for "Male" and shows no selection, yet saving must send the loaded
// text back. Reading the value from the box alone would wipe the stored gender.
TEST_F(ProfileFixture, LoadedCapitalisedGenderShowsTheHintAndGoesBackUnchanged) {
    QJsonObject p = obj(kProfile);
    p.insert("gender", "Male");
    h.server.on("POST", route::kProfileGet, FakeReply::json(QJsonObject{{"success", true}, {"data", p}}));
    h.server.on("POST", route::kProfileUpdate, reply::ok());
    EditProfileScreen *s = open();
    waitLoaded(s);
    EXPECT_EQ(s->genderBox()->currentIndex(), -1);
    QCoro::waitFor(s->saveProfile());
    EXPECT_EQ(bodyOf(filtered("update").last()).value("gender").toString(), "Male");
}

// After a failed load the form holds only defaults such as the country "India", and saving it
// would overwrite the real profile. Each case therefore checks two barriers: the disabled button
// and a save call that sends nothing.
TEST_F(ProfileFixture, FailedLoadNeverSavesBlanks) {
    struct Case {
        const char *name;
        FakeReply reply;
        QString shown;
    };
    // Only the first reply brings its own message. A failure without one and data of the wrong
    // type share the general text, while a body that is not JSON is reported as a parse error.
    const Case cases[] = {
        {"server message", reply::fail("Session expired, please log in again"), "Session expired, please log in again"},
        {"no message", FakeReply::json(QJsonObject{{"success", false}}), "Failed to load profile"},
        {"data not a map", FakeReply::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}), "Failed to load profile"},
        {"not json", FakeReply::raw("<html>", 500, "text/html"), "Parse error"},
    };
    for (const Case &c : cases) {
        h.server.on("POST", route::kProfileGet, c.reply);
        EditProfileScreen *s = open();
        waitLoaded(s);
        EXPECT_EQ(s->errorMessage(), c.shown) << c.name;
        EXPECT_FALSE(s->isLoaded()) << c.name;
        EXPECT_EQ(s->field("country")->text(), "India") << c.name;
        EXPECT_FALSE(s->saveButton()->isEnabled()) << c.name;
        // The disabled button stops clicks only, so the method is called directly to show that it
        // refuses by itself.
        QCoro::waitFor(s->saveProfile());
        EXPECT_TRUE(filtered("update").isEmpty()) << c.name;
        // isVisibleTo asks whether the button would show if the screen did, so the answer does not
        // depend on the window being on display.
        EXPECT_TRUE(s->retryButton()->isVisibleTo(s)) << c.name;
        win.nav.pop();
    }
    // A dropped connection gives the request's own error text; a retry can load.
    h.server.on("POST", route::kProfileGet, reply::dropped());
    EditProfileScreen *s = open();
    waitLoaded(s);
    EXPECT_FALSE(s->errorMessage().isEmpty());
    h.server.on("POST", route::kProfileGet, FakeReply::json(QJsonObject{{"success", true}, {"data", obj(kProfile)}}));
    // The click must set the loading flag before it returns, or the wait below would end at once
    // on the state of the old attempt.
    s->retryButton()->click();
    waitLoaded(s);
    EXPECT_TRUE(s->isLoaded());
    EXPECT_TRUE(s->errorMessage().isEmpty());
    EXPECT_TRUE(s->saveButton()->isEnabled());
    EXPECT_FALSE(s->retryButton()->isVisibleTo(s));
}

TEST_F(ProfileFixture, FailedSaveKeepsWhatWasTyped) {
    h.server.on("POST", route::kProfileGet, FakeReply::json(QJsonObject{{"success", true}, {"data", obj(kProfile)}}));
    EditProfileScreen *s = open();
    waitLoaded(s);
    s->field("new_password")->setText("n3w-secret");
    s->field("phone")->setText("9000000001");
    h.server.on("POST", route::kProfileUpdate, reply::fail("Phone already in use"));
    QCoro::waitFor(s->saveProfile());
    EXPECT_EQ(s->errorMessage(), "Phone already in use");
    EXPECT_TRUE(s->successMessage().isEmpty());
    EXPECT_EQ(s->field("new_password")->text(), "n3w-secret");
    EXPECT_EQ(s->field("phone")->text(), "9000000001");
    // The text "true" is not the boolean true, so this counts as a failure, and without a message
    // the general text is shown.
    h.server.on("POST", route::kProfileUpdate, FakeReply::json(QJsonObject{{"success", "true"}}));
    QCoro::waitFor(s->saveProfile());
    EXPECT_EQ(s->errorMessage(), "Failed to update profile");
    h.server.on("POST", route::kProfileUpdate, reply::dropped());
    QCoro::waitFor(s->saveProfile());
    EXPECT_FALSE(s->errorMessage().isEmpty());
    // The saving flag must drop after a lost connection as well, or the screen would stay busy.
    EXPECT_FALSE(s->isSaving());
}

TEST_F(ProfileFixture, ClosedWhileLoadingIgnoresTheAnswer) {
    h.server.on("POST", route::kProfileGet,
                reply::delayed(FakeReply::json(QJsonObject{{"success", true}, {"data", obj(kProfile)}}), 200));
    // QPointer turns null when the screen is deleted, which a plain pointer could not show.
    const QPointer<EditProfileScreen> screen = open();
    win.nav.pop();
    // Runs any deletion the pop left pending, without waiting for the network, so the screen is
    // gone while its answer is still held back by 200 ms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(screen.isNull());
    ASSERT_TRUE(h.server.waitForRequests(1));
    // A second request with the same delay is answered after the first, so
    // by its end the screen's answer has come back too.
    const ServerResult later = QCoro::waitFor(h.api->getProfile());
    // Makes sure the server really delivered the profile; without this the checks below could pass
    // merely because no answer had come.
    ASSERT_EQ(later.value("data").toObject().value("full_name"), "Asha Rao");
    h.settle(50);
    // The answer went nowhere: no field of any open view holds it.
    for (const auto *edit : win.nav.findChildren<QLineEdit *>()) EXPECT_NE(edit->text(), "Asha Rao");
    EXPECT_EQ(win.nav.findChildren<EditProfileScreen *>().size(), 0);
}

TEST_F(ProfileFixture, PickersWriteTheirFormsAndCancelLeavesTheField) {
    h.server.on("POST", route::kProfileGet, FakeReply::json(QJsonObject{{"success", true}, {"data", obj(kProfile)}}));
    EditProfileScreen *s = open();
    waitLoaded(s);
    s->pickDate();
    auto *cal = win.nav.findChild<QCalendarWidget *>("datePicker");
    ASSERT_NE(cal, nullptr);
    // The calendar opens on a fixed date, not on the loaded birth date 1990-05-17.
    EXPECT_EQ(cal->selectedDate(), QDate(1995, 1, 1));
    EXPECT_EQ(cal->minimumDate(), QDate(1940, 1, 1));
    EXPECT_EQ(cal->maximumDate(), QDate(2026, 3, 14)); // the fixture's clock
    cal->setSelectedDate(QDate(1987, 3, 9));
    ModalOverlay::openIn(&win.nav).last()->findChild<QPushButton *>("pickerOk")->click();
    EXPECT_EQ(s->field("dob")->text(), "1987-03-09");

    s->pickTime();
    // Searching only the newest overlay keeps the earlier date picker out of the result. The time
    // starts at noon, whatever the field holds.
    auto *time = ModalOverlay::openIn(&win.nav).last()->findChild<QTimeEdit *>("timePicker");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->time(), QTime(12, 0));
    time->setTime(QTime(7, 5));
    ModalOverlay::openIn(&win.nav).last()->findChild<QPushButton *>("pickerCancel")->click();
    // Cancel drops the 07:05 set in the picker, so the loaded time stays.
    EXPECT_EQ(s->field("tob")->text(), "06:45:00");
    s->pickTime();
    // The picker is looked up again because the earlier pointer belongs to the cancelled sheet.
    time = ModalOverlay::openIn(&win.nav).last()->findChild<QTimeEdit *>("timePicker");
    time->setTime(QTime(7, 5));
    ModalOverlay::openIn(&win.nav).last()->findChild<QPushButton *>("pickerOk")->click();
    EXPECT_EQ(s->field("tob")->text(), "07:05:00");
}

TEST_F(ProfileFixture, Renders) {
    ThemeScope theme;
    h.server.on("POST", route::kProfileGet, FakeReply::json(QJsonObject{{"success", true}, {"data", obj(kProfile)}}));
    EditProfileScreen *s = open();
    waitLoaded(s);
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "edit_profile_desktop"));
    s->tabs()->setCurrentIndex(1);
    // The second picture pairs the birth tab with a narrow window, where long labels have the
    // least room.
    win.nav.resize(420, 800);
    EXPECT_TRUE(shotShowsItsTexts(&win.nav, "edit_profile_narrow_birth"));
}
