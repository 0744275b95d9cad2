// The active birth data, the saved-chart vault and the saved-charts address.
#include "support/api_fixtures.h"
#include "support/faulty_file_system.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Exercises how ApiService keeps the current birth data and the list of saved charts, using a
// harness with a preference store, a hand-set clock and a fake server. A save puts its record at
// the front of a JSON list whose key depends on the account; when the account is logged in and has
// an identity, the record is also posted to the server. The two outcomes come back apart in
// VaultSaveResult, so later cases break the server, the store or the disk one at a time. Calls
// that return a task are run to their end with QCoro::waitFor, and a session is started before the
// service is used.
QJsonObject form(const QString &dob, const QString &name = QStringLiteral("x")) {
    return QJsonObject{{"dob", dob}, {"tob", "06:30"}, {"name", name}};
}

// Reduces each record to "title|dob" in list order, so one comparison covers count, order and
// replacement. A record without a dob yields an empty right half, such as "Chart A|", because a
// missing JSON value reads as an empty string.
QStringList titles(const QJsonArray &vault) {
    QStringList out;
    for (const QJsonValue &v : vault) out.append(v["title"].toString() + "|" + v["form_data"]["dob"].toString());
    return out;
}

// A guest session that is already initialised, so each test can save at once and find its records
// under the guest key.
struct Vault : ::testing::Test {
    ApiHarness h;
    void SetUp() override { QCoro::waitFor(h.api->init()); }
    // Reads the list from the store again on each call, so a test sees what was written and must
    // call it anew after another save.
    QJsonArray vault(const QString &scope = QStringLiteral("guest")) {
        return h.storedJson("local_saved_charts_" + scope).toArray();
    }
    // Waits until the save has finished and drops its result. Tests that care about the outcome
    // call the service directly.
    void save(const QJsonObject &f, const QString &title, VaultOptions o = {}) {
        QCoro::waitFor(h.api->saveChartToVault(f, title, o));
    }
    // The clock stands still unless this is called. Two saves without a tick between them fall in
    // the same millisecond and get the same id.
    void tick(int ms = 1) { h.clock.set(h.clock.now().addMSecs(ms)); }
};

TEST_F(Vault, RecordShapeAndIdFromTheClock) {
    VaultOptions o;
    o.idPrefix = "import";
    o.tag = "JHora";
    save(form("1990-01-01"), "  Chart A  ", o);
    const QJsonArray v = vault();
    ASSERT_EQ(v.size(), 1);
    // The clock has not moved since the save, so reading it here gives the same milliseconds that
    // went into the id.
    const QString id = "import_" + QString::number(h.clock.now().toMSecsSinceEpoch());
    // Comparing whole objects also catches an unexpected extra field. The blanks around the title
    // are gone, and id and chart_id carry the same value. Key order plays no part in this
    // comparison, which is why the stored text is checked separately.
    EXPECT_EQ(v[0].toObject(), (QJsonObject{{"id", id},
                                            {"chart_id", id},
                                            {"title", "Chart A"},
                                            {"form_data", form("1990-01-01")},
                                            {"created_at", "2025-03-07T09:05:03.250"},
                                            {"tag", "JHora"}}));
    // Stored as text with the keys in record order.
    EXPECT_TRUE(h.prefs.getString("local_saved_charts_guest")->startsWith("[{\"id\":\"import_"));
    // A guest's save goes nowhere else.
    EXPECT_TRUE(h.server.requests().isEmpty());
}

TEST_F(Vault, NewestFirstAndAtMostFifty) {
    // One save more than the list holds. The titles all differ, so nothing is replaced and it is
    // the limit that pushes out Chart 1, the oldest.
    for (int i = 1; i <= 51; ++i) {
        save(form("1990-01-01"), "Chart " + QString::number(i));
        tick();
    }
    const QJsonArray v = vault();
    ASSERT_EQ(v.size(), 50);
    EXPECT_EQ(v.first()["title"], "Chart 51");
    EXPECT_EQ(v.last()["title"], "Chart 2");
}

TEST_F(Vault, OneRecordPerTitleAndBirthDate) {
    save(form("1990-01-01"), "Chart A");
    tick();
    save(form("1990-01-01"), "Chart B");
    tick();
    // Title and date both match the first record, so that one is removed and the new one goes to
    // the front instead of being updated in place. The id checked below comes from the current
    // clock, two ticks after the first save.
    save(form("1990-01-01"), "Chart A"); // replaces the older Chart A
    EXPECT_EQ(titles(vault()), (QStringList{"Chart A|1990-01-01", "Chart B|1990-01-01"}));
    EXPECT_EQ(vault().at(0)["id"], "local_" + QString::number(h.clock.now().toMSecsSinceEpoch()));
    tick();
    save(form("1991-01-01"), "Chart A"); // another birth date: kept apart
    EXPECT_EQ(titles(vault()), (QStringList{"Chart A|1991-01-01", "Chart A|1990-01-01", "Chart B|1990-01-01"}));
    tick();
    // Without a date the title alone decides: both Chart A records, 1991 and 1990, are removed,
    // and Chart B stays although it is older than one of them.
    save(QJsonObject{{"name", "no date"}}, "Chart A"); // no date: every Chart A goes
    EXPECT_EQ(titles(vault()), (QStringList{"Chart A|", "Chart B|1990-01-01"}));
}

TEST_F(Vault, BlankTitlesAndSameMillisecondIds) {
    // A title of blanks and an empty one both become "Profile". The two records still stand side
    // by side because their birth dates differ.
    save(form("1990-01-01"), "   ");
    save(form("1991-01-01"), "");
    const QJsonArray v = vault();
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[0]["title"], "Profile");
    EXPECT_EQ(v[1]["title"], "Profile");
    // No tick lies between the saves, so the ids are equal. An id therefore cannot be relied on to
    // tell two records apart.
    EXPECT_EQ(v[0]["id"], v[1]["id"]);
}

TEST_F(Vault, UnreadableVaultTextIsReplacedAndForeignItemsStay) {
    // Text that does not parse counts as an empty list: the save still goes through and leaves a
    // list with its own record.
    h.prefs.setString("local_saved_charts_guest", "{broken");
    save(form("1990-01-01"), "Chart A");
    EXPECT_EQ(vault().size(), 1);

    // Two items that are not objects and one whose form_data is a string. The save has no date, so
    // it matches by title alone, yet it must pass over all three: 3 old items plus 1 new one make
    // 4.
    h.prefs.setString("local_saved_charts_guest", R"(["note",42,{"title":"Chart A","form_data":"odd"}])");
    save(QJsonObject{}, "Chart B");
    EXPECT_EQ(vault().size(), 4);
    // The new record takes index 0 and the old items keep their order, so "note" moves from 0 to
    // 1.
    EXPECT_EQ(vault().at(1), "note");
}

// Each save reads the list, changes it and writes it back. If overlapping saves worked from the
// same old list, the last writer would drop the others' records.
TEST(VaultQueue, OverlappingSavesAllEndUpInTheList) {
    ApiHarness h;
    const QJsonObject user = userMap({{"id", 4}, {"username", "deva"}});
    h.startLoggedIn(user);
    // The delayed answer keeps an upload open while the next saves are started, so the three
    // really overlap.
    h.server.on("POST", route::kSavedCharts, reply::delayed(reply::ok(), 200));

    // Started together, as a login's profile and a form's chart would be.
    auto a = h.api->saveChartToVault(form("1990-01-01"), "First");
    // A QCoro task begins to run when it is created, not when it is awaited, so all three are
    // under way before the first wait below.
    auto b = h.api->saveChartToVault(form("1991-01-01"), "Second");
    auto c = h.api->saveBirthData("1992-02-02", "Third", "Agra", "07:00", 27.18, 78.01);
    QCoro::waitFor(std::move(a));
    QCoro::waitFor(std::move(b));
    QCoro::waitFor(std::move(c));

    // The order follows the order in which the saves were started, newest first. The key is built
    // from the username even though the account also has an id.
    EXPECT_EQ(titles(h.storedJson("local_saved_charts_user_deva").toArray()),
              (QStringList{"Third|1992-02-02", "Second|1991-01-01", "First|1990-01-01"}));
    EXPECT_EQ(h.sent("/api/saved_charts.php").size(), 3);
}

TEST(VaultUpload, FormPostWithIdentityAndBearer) {
    ApiHarness h;
    h.startLoggedIn(userMap({{"id", 12}, {"username", "Abc"}, {"tenant_id", 1}}));
    h.server.on("POST", route::kSavedCharts, reply::ok());
    QCoro::waitFor(h.api->saveBirthData("1990-01-01", " Ravi ", "Delhi, India", "10:15", 28.6139, 77.0));

    const auto up = h.sent("/api/saved_charts.php");
    ASSERT_EQ(up.size(), 1);
    EXPECT_EQ(up[0].method, "POST");
    // The identity travels in the posted body, so the address itself has no query.
    EXPECT_EQ(up[0].query.query(), QString());
    EXPECT_EQ(up[0].header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(up[0].header("authorization"), "Bearer acc-1");
    // The query items keep the order in which they were sent, so the list of keys below checks the
    // field order too.
    const QUrlQuery f = up[0].form();
    QStringList keys;
    for (const auto &[k, v] : f.queryItems()) keys.append(k);
    EXPECT_EQ(keys, (QStringList{"user_id", "username", "tenant_id", "title", "form_data", "chart_data"}));
    EXPECT_EQ(f.queryItemValue("user_id"), "12");
    EXPECT_EQ(f.queryItemValue("username"), "Abc");
    EXPECT_EQ(f.queryItemValue("tenant_id"), "1");
    // The title is trimmed, while the name inside form_data keeps its blanks as typed.
    EXPECT_EQ(f.queryItemValue("title"), "Ravi");
    // No chart was passed in, so an empty object is sent instead of leaving the field out.
    EXPECT_EQ(f.queryItemValue("chart_data"), "{}");
    // Full decoding is needed to compare the JSON as plain text. The time zone and gender were not
    // given and show the defaults, and 77.0 is written as 77. The second literal uses the
    // delimiter x because the text holds a closing bracket followed by a quote, which would end a
    // plain raw string.
    EXPECT_EQ(f.queryItemValue("form_data", QUrl::FullyDecoded),
              R"({"dob":"1990-01-01","tob":"10:15","place":"Delhi, India","lat":28.6139,"lon":77,"name":" Ravi ",)"
              R"x("timezone":5.5,"timezone_name":"UTC+05:30 (IST)","gender":"Male"})x");
}

TEST(VaultUpload, AFailedOrSlowUploadNeverUndoesTheLocalSave) {
    // The connection breaks, the answer never completes, or the server reports an error. A stalled
    // answer ends by a time limit, hence the short limits in the harness.
    for (const FakeReply &r : {reply::dropped(), reply::stalled(), reply::fail("Server down", 500)}) {
        ApiHarness h(ApiHarness::shortTimeouts());
        h.startLoggedIn(userMap({{"id", 12}}));
        h.server.on("POST", route::kSavedCharts, r);
        const VaultSaveResult saved = QCoro::waitFor(h.api->saveChartToVault(form("1990-01-01"), "Chart A"));
        // This account has an id but no username, so the key falls back to "uid_" and the id.
        EXPECT_EQ(h.storedJson("local_saved_charts_uid_12").toArray().size(), 1);
        EXPECT_GE(h.sent("/api/saved_charts.php").size(), 1); // the HTTP stack may retry a drop once
        // ... but the caller hears that only the local copy exists.
        EXPECT_TRUE(saved.serverRequested);
        ASSERT_TRUE(saved.serverError.has_value());
        EXPECT_FALSE(saved.serverError->isEmpty());
    }
}

// An empty serverError after a requested upload means that the server kept its copy. Otherwise it
// holds the text for the caller.
TEST(VaultUpload, TheServersAnswerDecidesTheServerCopy) {
    struct Case {
        const char *what;
        FakeReply reply;
        std::optional<QString> error;
    };
    // The server's own message comes first, a body that is not JSON falls back to the status
    // number, and no answer at all gives the fixed unreachable text.
    const Case cases[] = {
        {"kept", reply::ok(), std::nullopt},
        {"refused with a message", reply::fail("Quota reached"), QStringLiteral("Quota reached")},
        {"an error page", FakeReply::raw("<html>oops</html>", 502), QStringLiteral("The server answered 502")},
        {"unreachable", reply::dropped(), ApiService::unreachableMessage()},
    };
    for (const Case &c : cases) {
        ApiHarness h(ApiHarness::shortTimeouts());
        h.startLoggedIn(userMap({{"id", 12}}));
        h.server.on("POST", route::kSavedCharts, c.reply);
        const VaultSaveResult saved = QCoro::waitFor(h.api->saveChartToVault(form("1990-01-01"), "Chart A"));
        EXPECT_TRUE(saved.serverRequested) << c.what;
        EXPECT_EQ(saved.serverError, c.error) << c.what;
    }
    // For a guest the missing error means that no upload was tried, not that one succeeded. Read
    // serverRequested before serverError.
    ApiHarness guest;
    QCoro::waitFor(guest.api->init());
    const VaultSaveResult local = QCoro::waitFor(guest.api->saveChartToVault(form("1990-01-01"), "Chart A"));
    EXPECT_FALSE(local.serverRequested);
    EXPECT_FALSE(local.serverError.has_value());
}

TEST(VaultUpload, NoUploadWithoutIdentityOrWhenNotAsked) {
    // An id of 0, a tenant of 0 and the username "user" each count as no value, so nothing is left
    // to tell the server whose chart it is.
    ApiHarness h;
    // Logged in, but the account yields no identity parameter.
    h.startLoggedIn(userMap({{"id", 0}, {"username", "user"}, {"tenant_id", 0}}));
    QCoro::waitFor(h.api->saveChartToVault(form("1990-01-01"), "Chart A"));
    EXPECT_TRUE(h.server.requests().isEmpty());

    ApiHarness h2;
    h2.startLoggedIn(userMap({{"id", 5}}));
    // This account has an identity, so the option alone holds the upload back. The local record is
    // still filed.
    VaultOptions local;
    local.syncRemote = false;
    QCoro::waitFor(h2.api->saveChartToVault(form("1990-01-01"), "Chart A", local));
    EXPECT_TRUE(h2.server.requests().isEmpty());
    EXPECT_EQ(h2.storedJson("local_saved_charts_uid_5").toArray().size(), 1);
}

TEST(SavedChartsAddress, IdentityThenExtraQuery) {
    ApiHarness guest;
    QCoro::waitFor(guest.api->init());
    EXPECT_EQ(guest.api->buildSavedChartsUri().toString(), guest.server.base() + "/api/saved_charts.php");
    EXPECT_TRUE(guest.api->savedChartsHeaders().isEmpty());

    ApiHarness h;
    h.startLoggedIn(userMap({{"id", 12}, {"username", "Abc"}}));
    EXPECT_EQ(h.api->buildSavedChartsUri().query(QUrl::FullyEncoded), "user_id=12&username=Abc");
    EXPECT_EQ(h.api->buildSavedChartsUri({{"action", "delete"}, {"id", "local_1"}}).query(QUrl::FullyEncoded),
              "user_id=12&username=Abc&action=delete&id=local_1");
    // A key in both takes the extra value in its place.
    EXPECT_EQ(h.api->buildSavedChartsUri({{"user_id", "99"}}).query(QUrl::FullyEncoded), "user_id=99&username=Abc");
    // value(0) gives an empty pair when the list is empty, so a missing header fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(h.api->savedChartsHeaders().value(0).second, "Bearer acc-1");
    // The key uses the username in lower case, while the address above keeps it as "Abc".
    EXPECT_EQ(h.api->savedChartsPrefsKey(), "local_saved_charts_user_abc");
}

TEST(SavedChartsAddress, IdentityParameters) {
    struct Case {
        const char *user;
        TextFields expected;
    };
    // Values are trimmed, an id of "0" is left out, and an email stands in when there is no
    // username. A username of "user" in capitals gives nothing, and the email beside it is not
    // tried either. The SaaS client row adds its own fields after the username.
    const Case cases[] = {
        {R"({"id":" 12 ","username":" Abc "})", {{"user_id", "12"}, {"username", "Abc"}}},
        {R"({"id":"0","email":"a b@c.d"})", {{"username", "a b@c.d"}}},
        {R"({"username":"USER","email":"x@y"})", {}},
        {R"({"is_saas_client":true,"tenant_id":5,"astro_id":3,"username":"Guru"})",
         {{"username", "Guru"}, {"astro_id", "3"}, {"tenant_id", "5"}, {"is_saas", "1"}}},
    };
    for (const Case &c : cases) {
        ApiHarness h;
        h.startLoggedIn(QJsonDocument::fromJson(c.user).object());
        EXPECT_EQ(h.api->savedChartsIdentityParams(), c.expected) << c.user;
    }
    ApiHarness h;
    h.startLoggedIn(userMap({{"email", "a b@c.d"}}));
    // The address uses form encoding: the blank becomes a plus sign and the at sign becomes %40.
    EXPECT_EQ(h.api->buildSavedChartsUri().query(QUrl::FullyEncoded), "username=a+b%40c.d");
}

TEST_F(Vault, BirthDataLifecycle) {
    // Attached after the fixture's init, so the counts below cover just the save and the clear.
    QSignalSpy changed(h.api.get(), &ApiService::changed);
    BirthDataOptions o;
    o.gender = "Female";
    o.timezone = -4;
    o.timezoneName = "UTC-04:00";
    QCoro::waitFor(h.api->saveBirthData("1985-05-05", "", "Quito", "23:59:59", -0.18, -78.47, o));
    const QJsonObject expected{{"dob", "1985-05-05"}, {"tob", "23:59:59"}, {"place", "Quito"},
                               {"lat", -0.18},        {"lon", -78.47},     {"name", ""},
                               {"timezone", -4},      {"timezone_name", "UTC-04:00"}, {"gender", "Female"}};
    EXPECT_EQ(h.api->getBirthData(), expected);
    // QJsonObject sorts its keys, which would put gender before tob. The stored text must keep the
    // record order, so it is compared as text.
    EXPECT_TRUE(h.prefs.getString("birth_data")->startsWith(R"({"dob":"1985-05-05","tob":"23:59:59","place")"));
    // The empty name gives the chart the title "Profile", but the birth data itself keeps the
    // empty name.
    EXPECT_EQ(vault().at(0)["title"], "Profile");
    EXPECT_EQ(changed.count(), 1);

    // Puts a fallback record in place. If clearing left it there, a later read could bring old
    // birth data back.
    h.prefs.setString("cached_birth_data", R"({"dob":"1970-01-01"})");
    h.api->clearBirthData();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(h.api->getBirthData().has_value());
    EXPECT_FALSE(h.prefs.contains("birth_data"));
    EXPECT_FALSE(h.prefs.contains("cached_birth_data"));
    EXPECT_EQ(h.prefs.getBool("birth_data_cleared"), true);
    EXPECT_EQ(vault().size(), 1); // the vault is not touched

    QCoro::waitFor(h.api->saveBirthData("2000-01-01", "New", "Goa", "05:00", 15.3, 74.1));
    EXPECT_EQ(h.api->getBirthData()->value("name"), "New");
    // The new save must lift the cleared mark, since that mark hides even a readable record.
    EXPECT_FALSE(h.prefs.contains("birth_data_cleared"));
}

TEST(BirthData, ReadFromTheStore) {
    const QString record = R"({"dob":"1990-01-01","name":"A"})";
    // Produces the JSON text of a JSON string, that is, a record encoded twice. The record is
    // wrapped in a one-element array to be serialised, then mid(1) and chopped(1) take off the two
    // square brackets.
    const QString asText = QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    // An empty optional means that the key is not written at all, which differs from writing an
    // empty value.
    struct Case {
        const char *name;
        std::optional<QJsonValue> birth, cached, cleared;
        bool found;
    };
    const Case cases[] = {
        {"text", QJsonValue(record), {}, {}, true},
        {"text of text", QJsonValue(asText), {}, {}, true},
        {"map", QJsonValue(QJsonObject{{"dob", "1990-01-01"}, {"name", "A"}}), {}, {}, true},
        {"cached fallback", {}, QJsonValue(record), {}, true},
        {"cleared wins", QJsonValue(record), {}, QJsonValue(true), false},
        {"list", QJsonValue(QJsonArray{1}), {}, {}, false},
        {"broken", QJsonValue("{oops"), {}, {}, false},
        {"number", QJsonValue(5), {}, {}, false},
        {"nothing", {}, {}, {}, false},
    };
    for (const Case &c : cases) {
        ApiHarness h;
        // The values go in before init, so the service meets them as it would at program start.
        if (c.birth) h.prefs.setValue("birth_data", *c.birth);
        if (c.cached) h.prefs.setValue("cached_birth_data", *c.cached);
        if (c.cleared) h.prefs.setValue("birth_data_cleared", *c.cleared);
        QCoro::waitFor(h.api->init());
        const auto got = h.api->getBirthData();
        EXPECT_EQ(got.has_value(), c.found) << c.name;
        if (c.found) { EXPECT_EQ(got->value("name"), "A") << c.name; }
    }
}

TEST(BirthData, NothingCachedWhenUnreadable) {
    ApiHarness h;
    QCoro::waitFor(h.api->init());
    // Changes the store beneath a running service. A failed read must not be remembered as "no
    // birth data", or the corrected text below would go unseen.
    h.prefs.setString("birth_data", "{oops");
    EXPECT_FALSE(h.api->getBirthData());
    h.prefs.setString("birth_data", R"({"dob":"1990-01-01"})");
    EXPECT_TRUE(h.api->getBirthData()); // read again
}

} // namespace

namespace {

TEST(VaultStoreFailure, EverySaveSaysWhetherItReachedTheDisk) {
    ApiHarness h;
    QCoro::waitFor(h.api->init());
    VaultSaveResult ok = QCoro::waitFor(h.api->saveChartToVault(form("1990-01-01"), "Chart A"));
    EXPECT_TRUE(ok.savedLocally);
    EXPECT_TRUE(ok.localError.isEmpty());

    // From here on the store reports a failed write but still holds the values in memory, so the
    // later reads find them.
    h.prefs.failure = QStringLiteral("No space left on device");
    const VaultSaveResult chart = QCoro::waitFor(h.api->saveChartToVault(form("1991-01-01"), "Chart B"));
    EXPECT_FALSE(chart.savedLocally);
    EXPECT_EQ(chart.localError, "No space left on device");
    const VaultSaveResult birth =
        QCoro::waitFor(h.api->saveBirthData("1992-02-02", "Asha", "Agra", "07:00", 27.18, 78.01));
    EXPECT_FALSE(birth.savedLocally);
    EXPECT_EQ(birth.localError, "No space left on device");
    // Both still hold for this run.
    EXPECT_EQ(h.api->getBirthData()->value("name"), "Asha");
    EXPECT_EQ(titles(h.storedJson("local_saved_charts_guest").toArray()),
              (QStringList{"Asha|1992-02-02", "Chart B|1991-01-01", "Chart A|1990-01-01"}));

    // A store that gives no reason still gives one.
    h.prefs.failure = QString();
    // The null string stands for a store that failed without a reason. The caller still gets a
    // text it can show.
    EXPECT_FALSE(QCoro::waitFor(h.api->saveChartToVault(form("1993-01-01"), "Chart C")).localError.isEmpty());
}

TEST(VaultStoreFailure, TheServerCopyIsToldApartFromTheLocalOne) {
    ApiHarness h;
    h.startLoggedIn(userMap({{"id", 12}}));
    h.server.on("POST", route::kSavedCharts, reply::ok());
    // Set after the login, so the save is the step that meets the failure.
    h.prefs.failure = QStringLiteral("Read-only file system");
    const VaultSaveResult r = QCoro::waitFor(h.api->saveChartToVault(form("1990-01-01"), "Chart A"));
    EXPECT_FALSE(r.savedLocally);
    EXPECT_TRUE(r.serverRequested);
    EXPECT_FALSE(r.serverError.has_value()); // the server kept its copy
}

} // namespace

namespace {

TEST(VaultStoreFailure, TheFileStoresReasonReachesTheCaller) {
    QTemporaryDir dir;
    // Shared with the store, so the test can switch faults on and off while the store is using it.
    auto disk = std::make_shared<FaultyFileSystem>();
    JsonFilePreferences prefs(dir.filePath("prefs.json"), disk);
    NetworkHttp http;
    MemorySecretStore secrets;
    FixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(9, 5), QTimeZone(19800)));
    // Declared last and therefore destroyed first, before the store, clock and secrets it was
    // given.
    ApiService api(http, prefs, clock, secrets, ApiConfig{});
    QCoro::waitFor(api.init());

    disk->failWrite = true;
    VaultSaveResult r = QCoro::waitFor(api.saveChartToVault(form("1990-01-01"), "Chart A"));
    EXPECT_FALSE(r.savedLocally);
    EXPECT_EQ(r.localError, "No space left on device");

    disk->failWrite = false;
    // Writing would work again here, but the existing file cannot be read. The save is reported as
    // failed with the read error as its reason.
    disk->unreadable = true;
    r = QCoro::waitFor(api.saveBirthData("1991-01-01", "Asha", "Agra", "07:00", 27.18, 78.01));
    EXPECT_FALSE(r.savedLocally);
    EXPECT_EQ(r.localError, "the settings file cannot be read (Permission denied)");

    // Once the disk is back, the next save carries everything this run filed.
    disk->unreadable = false;
    clock.set(clock.now().addMSecs(5));
    EXPECT_TRUE(QCoro::waitFor(api.saveChartToVault(form("1992-01-01"), "Chart C")).savedLocally);
    // A second store opened on the same path, without the faulty disk, shows what is in the file
    // and not what the first store holds in memory.
    JsonFilePreferences again(dir.filePath("prefs.json"));
    const QJsonArray vault = QJsonDocument::fromJson(again.getString("local_saved_charts_guest")->toUtf8()).array();
    // Chart A and Asha were both reported as not saved when they were made, yet the one successful
    // write carries them along with Chart C.
    EXPECT_EQ(titles(vault), (QStringList{"Chart C|1992-01-01", "Asha|1991-01-01", "Chart A|1990-01-01"}));
    EXPECT_TRUE(again.contains("birth_data"));
}

} // namespace
