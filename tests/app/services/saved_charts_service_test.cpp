// The chart library: the vault, the active profile and the server lists
// merged; one chart deleted everywhere, and never listed again.
#include "services/saved_charts_service.h"
#include "support/api_fixtures.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// The last part is the username that logIn() signs in, so a test that checks this key has to log
// in as that user.
const QString kMarks = QStringLiteral("deleted_saved_charts_user_meera");

// Writes the id under both "id" and "chart_id". The dob goes in last, so it replaces any dob
// already in form; a form that is not an object leaves form data holding the dob alone.
QJsonObject record(const QJsonValue &id, const QString &title, const QString &dob, const QJsonValue &form = {}) {
    QJsonObject f = form.isObject() ? form.toObject() : QJsonObject();
    f.insert("dob", dob);
    return {{"id", id}, {"chart_id", id}, {"title", title}, {"form_data", f}};
}

FakeReply serverList(const QJsonArray &records) {
    return FakeReply::json(QJsonObject{{"success", true}, {"data", records}});
}

// "title|source" for each entry, in list order.
QStringList listed(const QList<QJsonObject> &list) {
    QStringList out;
    for (const QJsonObject &e : list) {
        // The cast enum value is the index here, so the words must stand in the enum's order; a
        // source added or moved there needs the same change in this array.
        const char *src[] = {"Active", "Device", "Cloud"};
        out << e["title"].toString() + "|" + src[int(SavedChartsService::sourceOf(e))];
    }
    return out;
}

struct Library : ::testing::Test {
    // shortConfig() has to be static because this initializer calls it while the fixture is still
    // being built.
    ApiHarness h{shortConfig()};
    // 400 ms lies between the two delays used below: the 200 ms reply still arrives in time, the
    // 1500 ms one runs out.
    SavedChartsConfig config{.listTimeoutMs = 400, .deleteTimeoutMs = 400};

    static ApiConfig shortConfig() {
        ApiConfig c = ApiHarness::fastConfig();
        c.accountTimeoutMs = 400;
        return c;
    }
    void logIn() { h.startLoggedIn(userMap({{"id", 31}, {"username", "meera"}})); }
    // Built from the addresses of the harness's own parts, so a load started with it has to be
    // awaited before the fixture goes away.
    SavedChartsContext context() { return {h.api.get(), &h.prefs, &h.http, &h.clock, config}; }
    QList<QJsonObject> load() { return QCoro::waitFor(SavedChartsService::load(context())); }
    void remove(const QJsonObject &entry) { QCoro::waitFor(SavedChartsService::deleteChart(context(), entry)); }
    // The key is asked from the api on each call and depends on who is logged in, so tests with an
    // account call logIn() before storing anything.
    void storeVault(const QJsonArray &a) {
        h.prefs.setString(h.api->savedChartsPrefsKey(), QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
    }
    // toArray() turns anything that is not an array into an empty one, so an empty result alone
    // does not tell what was stored.
    QJsonArray vault() { return h.storedJson(h.api->savedChartsPrefsKey()).toArray(); }
    // Listing, saving and deleting share one address; only the POST method together with
    // action=delete picks out the deletions.
    QList<RecordedRequest> deletes() {
        QList<RecordedRequest> out;
        for (const RecordedRequest &r : h.sent("/api/saved_charts.php"))
            if (r.method == "POST" && r.query.queryItemValue("action") == "delete") out << r;
        return out;
    }
};

// Follows four sources into one list. Server chart 57 repeats the vault's Asha by title and date
// although the ids differ, and customer c1 repeats server chart 58 in the same way, so only 58 and
// c2 are new. The customer record c2 has a "name" but no "title", which is why its line reads
// "|Cloud".
TEST_F(Library, MergesVaultActiveProfileAndBothServerLists) {
    logIn();
    // One vault entry keeps its birth data as JSON text, as older versions stored it.
    QJsonArray stored{QJsonObject{{"id", "local_1"},
                                  {"chart_id", "local_1"},
                                  {"title", "Asha"},
                                  {"form_data", R"({"dob":"1990-01-02","tob":"10:00","place":"Pune"})"},
                                  {"tag", "JHora"}},
                      5};
    // The bare 5 is no chart: the list leaves it out, but the write-back must not lose it.
    storeVault(stored);
    h.prefs.setString("birth_data", R"({"dob":"1985-05-05","name":"Ravi","place":"Agra"})");
    h.server.on("GET", route::kSavedCharts,
                serverList({QJsonObject{{"id", 57}, {"title", "Asha"}, {"form_data", R"({"dob":"1990-01-02"})"}},
                            record(58, "Kiran", "2001-03-04")}));
    h.server.on("GET", route::kCharts,
                FakeReply::json(QJsonObject{
                    {"success", true},
                    {"data", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Kiran"}, {"dob", "2001-03-04"}},
                                        QJsonObject{{"id", "c2"}, {"name", "Mohan"}, {"dob", "1970-07-07"},
                                                    {"place", "Goa"}}}}}));

    const QList<QJsonObject> list = load();
    // Server copies of charts already listed (by title, or the customer list's name, and date) are left out.
    EXPECT_EQ(listed(list), (QStringList{"Ravi|Active", "Asha|Device", "Kiran|Cloud", "|Cloud"}));
    // Server chart 57 has neither a place nor a tag, so these two values show that the vault's
    // copy was the one kept.
    EXPECT_EQ(list[1]["form_data"]["place"], "Pune");
    EXPECT_EQ(list[1]["tag"], "JHora");
    EXPECT_EQ(list[3]["form_data"]["place"], "Goa"); // the customer record's own fields
    EXPECT_EQ(list[0]["id"], "active_profile");
    // The active entry is not stored anywhere as a chart; its creation time comes from the harness
    // clock passed in the context.
    EXPECT_EQ(list[0]["created_at"], "2025-03-07T09:05:03.250");

    const auto get = h.sent("/api/saved_charts.php").value(0);
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.query.query(), "user_id=31&username=meera");
    EXPECT_EQ(get.header("authorization"), "Bearer acc-1");

    // The vault keeps its own records as they were and gains the server's
    // charts (no flags, no active-profile entry); the next load lists them as kept here.
    const QJsonArray back = vault();
    // Two stored values plus 58 and c2 make four; 57 and c1 are duplicates and must not be added.
    ASSERT_EQ(back.size(), 4);
    EXPECT_EQ(back[0], stored[0]);
    EXPECT_EQ(back[1], 5);
    EXPECT_EQ(back[2]["id"], 58);
    EXPECT_EQ(back[3]["id"], "c2");
    for (const QJsonValue &v : back) EXPECT_FALSE(v.toObject().contains("is_local"));
    // With both server lists empty, whatever is still listed has to come from the vault, so Kiran
    // and the customer record change from Cloud to Device.
    h.server.on("GET", route::kSavedCharts, serverList({}));
    h.server.on("GET", route::kCharts, reply::ok({{"data", QJsonArray{}}}));
    EXPECT_EQ(listed(load()), (QStringList{"Ravi|Active", "Asha|Device", "Kiran|Device", "|Device"}));
}

// The birth data counts as already stored when its date matches a vault entry and its name equals
// either that entry's title or its form-data name. The vault holds title "Asha" and name "Asha R"
// on 1990-01-02, so "Other" on the same day is still added. An empty date or a value that is not
// an object adds nothing, and a missing name becomes "Active Profile".
TEST_F(Library, ActiveProfileOnlyWhenTheVaultLacksIt) {
    struct Case {
        const char *birth;
        bool added;
        const char *title;
    };
    const Case cases[] = {
        {R"({"dob":"1990-01-02","name":"Asha"})", false, ""},      // the vault entry's title
        {R"({"dob":"1990-01-02","name":"Asha R"})", false, ""},    // the vault entry's form-data name
        {R"({"dob":"","name":"Nobody"})", false, ""},
        {R"(["not", "an object"])", false, ""},
        {R"({"dob":"1990-01-02","name":"Other"})", true, "Other"},
        {R"({"dob":"1999-09-09"})", true, "Active Profile"},
    };
    for (const Case &c : cases) {
        storeVault({record("local_1", "Asha", "1990-01-02", QJsonObject{{"name", "Asha R"}})});
        h.prefs.setString("birth_data", QString::fromLatin1(c.birth));
        const QList<QJsonObject> list = load();
        // The vault entry always counts for one; an added profile makes two and stands first.
        ASSERT_EQ(list.size(), c.added ? 2 : 1) << c.birth;
        if (c.added) {
            EXPECT_EQ(list[0]["title"], QString::fromLatin1(c.title)) << c.birth;
        }
    }
}

TEST_F(Library, NothingStoredAndLoggedOutListsNothingAndWritesNothing) {
    EXPECT_TRUE(load().isEmpty());
    // A load with nothing to list must not leave an empty vault or any other key behind.
    EXPECT_TRUE(h.prefs.keys().isEmpty());
    EXPECT_TRUE(h.server.requests().isEmpty());
}

// The broken text sits under the key the logged-in user's vault is read from. The load goes on to
// the server's charts, and the stored birth data is not listed: only Kiran is expected.
TEST_F(Library, UnreadableVaultStillMergesTheServer) {
    logIn();
    h.prefs.setString("local_saved_charts_user_meera", "{broken");
    h.prefs.setString("birth_data", R"({"dob":"1985-05-05","name":"Ravi"})");
    h.server.on("GET", route::kSavedCharts, serverList({record(58, "Kiran", "2001-03-04")}));
    EXPECT_EQ(listed(load()), (QStringList{"Kiran|Cloud"}));
}

TEST_F(Library, ServerTroubleKeepsWhatTheListHad) {
    struct Case {
        const char *what;
        FakeReply reply;
        QStringList expected;
    };
    FakeReply slow = serverList({record(58, "Kiran", "2001-03-04")});
    // Well past the 400 ms list timeout, so the load has to give up on this reply and go on with
    // the vault alone.
    slow.delayMs = 1500;
    FakeReply dropped;
    dropped.dropConnection = true;
    // The refused reply carries a record on purpose: with success false its data must not be read.
    // In the broken one reading stops at the 7, so Kiran, before it, is listed and Late, after it,
    // is not.
    const Case cases[] = {
        {"dropped", dropped, {"Asha|Device"}},
        {"slow", slow, {"Asha|Device"}},
        {"not JSON", FakeReply::raw("<html>"), {"Asha|Device"}},
        {"refused", FakeReply::json(QJsonObject{{"success", false}, {"data", QJsonArray{record(1, "X", "1")}}}),
         {"Asha|Device"}},
        // Records before a broken one stay.
        {"broken record", serverList({record(58, "Kiran", "2001-03-04"), 7, record(59, "Late", "2002-02-02")}),
         {"Asha|Device", "Kiran|Cloud"}},
    };
    logIn();
    for (const Case &c : cases) {
        // Stored afresh for each case, so a chart gained from one reply cannot show up in the next
        // expectation.
        storeVault({record("local_1", "Asha", "1990-01-02")});
        h.server.enqueue("GET", route::kSavedCharts, c.reply);
        EXPECT_EQ(listed(load()), c.expected) << c.what;
    }
}

// The vault ids differ from the server's 57 and 60, so the deletion has to look the server copy up
// by title and date in the list it fetches.
TEST_F(Library, DeletingAnUploadedChartDeletesItsServerCopyWhateverItsLocalId) {
    logIn();
    storeVault({record("local_5", "Asha", "1990-01-02"), record("import_6", "Kiran", "2001-03-04")});
    // The server files uploads under ids of its own, and here it keeps them.
    h.server.on("POST", "/api/saved_charts.php?action=delete", reply::ok());
    h.server.on("GET", route::kSavedCharts,
                serverList({record(57, "Asha", "1990-01-02"), record(60, "Kiran", "2001-03-04")}));

    remove(record("local_5", "Asha", "1990-01-02"));
    // One deletion, for 57: an id starting with "local_" is not sent to the server itself.
    ASSERT_EQ(deletes().size(), 1);
    const RecordedRequest del = deletes().first();
    EXPECT_EQ(del.query.query(), "user_id=31&username=meera&action=delete");
    EXPECT_EQ(del.form().queryItemValue("chart_id"), "57");
    EXPECT_EQ(del.form().queryItemValue("user_id"), "31");
    EXPECT_EQ(del.form().queryItemValue("form_data"), "{}");
    EXPECT_TRUE(del.form().hasQueryItem("title"));
    EXPECT_EQ(vault().size(), 1);

    // The server still answers with it: not listed, and its deletion is sent again.
    h.server.clearRequests();
    EXPECT_EQ(listed(load()), (QStringList{"Kiran|Device"}));
    // The two list requests and the repeated deletion make three. The wait is needed because the
    // deletion may reach the server only after load() has returned.
    ASSERT_TRUE(h.server.waitForRequests(3));
    ASSERT_EQ(deletes().size(), 1);
    EXPECT_EQ(deletes().first().form().queryItemValue("chart_id"), "57");

    // A server id in the vault goes to the server as it is, besides the copy found there.
    h.server.clearRequests();
    remove(record("import_6", "Kiran", "2001-03-04"));
    QStringList ids;
    for (const RecordedRequest &r : deletes()) ids << r.form().queryItemValue("chart_id");
    // Unlike "local_5" above, "import_6" is sent too, and before 60, the copy matched by title and
    // date.
    EXPECT_EQ(ids, (QStringList{"import_6", "60"}));
}

TEST_F(Library, DeletedChartStaysGoneWhenTheServerCouldNotBeReached) {
    logIn();
    storeVault({record(58, "Kiran", "2001-03-04")});
    // Both steps fail here: first the lookup of server copies, then the deletion itself. The local
    // removal must succeed all the same and leave a mark.
    h.server.enqueue("GET", route::kSavedCharts, reply::dropped());
    h.server.on("POST", "/api/saved_charts.php?action=delete", reply::dropped());
    remove(record(58, "Kiran", "2001-03-04"));
    EXPECT_TRUE(vault().isEmpty());

    // The server is back and still has the chart; only the mark left by the failed deletion keeps
    // it out of the list.
    h.server.on("GET", route::kSavedCharts, serverList({record(58, "Kiran", "2001-03-04")}));
    EXPECT_TRUE(load().isEmpty());
    // Logged out, the same account's mark still holds for this vault's server copies.
    EXPECT_TRUE(h.prefs.contains(kMarks));
}

// Marks also match by title and date, so without lifting this one the re-saved Asha's server copy,
// under the new id 70, would be taken for the deleted chart and deleted in its turn.
TEST_F(Library, SavingTheChartAgainLiftsItsMark) {
    logIn();
    storeVault({record("local_5", "Asha", "1990-01-02")});
    // An empty list gives the removal no server copy to find, so chart 70 below can only stand for
    // the later upload.
    h.server.on("GET", route::kSavedCharts, serverList({}));
    h.server.on("POST", route::kSavedCharts, reply::ok());
    remove(record("local_5", "Asha", "1990-01-02"));
    QCoro::waitFor(h.api->saveChartToVault(QJsonObject{{"dob", "1990-01-02"}}, "Asha"));

    h.server.clearRequests();
    h.server.on("GET", route::kSavedCharts, serverList({record(70, "Asha", "1990-01-02")}));
    EXPECT_EQ(listed(load()), (QStringList{"Asha|Device"}));
    EXPECT_FALSE(h.prefs.contains(kMarks));
    // Deletions may go out after load() has returned, so checking at once could pass before a
    // wrong one was sent.
    h.settle();
    EXPECT_TRUE(deletes().isEmpty()); // the new upload is not deleted
}

TEST_F(Library, DeletingTheActiveProfileRemovesTheBirthDataOnly) {
    storeVault({record("local_1", "Asha", "1990-01-02")});
    h.prefs.setString("birth_data", R"({"dob":"1985-05-05","name":"Ravi"})");
    const QList<QJsonObject> list = load();
    ASSERT_EQ(list[0]["id"], "active_profile");
    // The entry goes back just as load() returned it, flags included; the id alone does not make
    // an entry the active one, as ActiveMarksTheActiveChartOnly shows.
    remove(list[0]);
    EXPECT_FALSE(h.prefs.contains("birth_data"));
    EXPECT_EQ(listed(load()), (QStringList{"Asha|Device"}));
    // Logged out: nothing goes to the server.
    EXPECT_TRUE(h.server.requests().isEmpty());
}

// The load is waiting for the server while the other chart is deleted. If it then wrote back the
// vault as it stood at the start, local_2 would return.
TEST_F(Library, ChartDeletedDuringALoadIsNotWrittenBack) {
    logIn();
    storeVault({record("local_1", "Asha", "1990-01-02"), record("local_2", "Kiran", "2001-03-04")});
    FakeReply slow = serverList({});
    slow.delayMs = 200;
    h.server.on("GET", route::kSavedCharts, slow);
    // A QCoro task runs at once up to its first wait, so the load is already under way when
    // remove() starts.
    auto pending = SavedChartsService::load(context());
    remove(record("local_2", "Kiran", "2001-03-04"));
    const QList<QJsonObject> list = QCoro::waitFor(std::move(pending));
    EXPECT_EQ(listed(list), (QStringList{"Asha|Device"}));
    ASSERT_EQ(vault().size(), 1);
    EXPECT_EQ(vault().at(0).toObject().value("id"), "local_1");
}

// What counts as active is decided by comparing with the birth data, not by stored flags or ids.
// The stale entry has both and is still listed as Device, while Ravi in the vault becomes Active
// in its own place and no second entry is added for it.
TEST_F(Library, ActiveMarksTheActiveChartOnly) {
    // An older version wrote the listed flags into the vault, and its
    // active-profile entry with them.
    QJsonObject stale = record("active_profile", "Old Active", "1970-01-01");
    stale.insert("is_local", true);
    stale.insert("is_active", true);
    storeVault({stale, record("local_1", "Asha", "1990-01-02", QJsonObject{{"name", "Asha"}}),
                record("local_2", "Ravi", "1985-05-05")});
    h.prefs.setString("birth_data", R"({"dob":"1985-05-05","name":"Ravi"})");
    EXPECT_EQ(listed(load()), (QStringList{"Old Active|Device", "Asha|Device", "Ravi|Active"}));

    // Deleting another chart, even one stored with the active-profile id, keeps the birth data.
    remove(load()[0]);
    EXPECT_TRUE(h.prefs.contains("birth_data"));
    // Each removal shifts the list, so index 0 is read anew: first Old Active, then Asha, then
    // Ravi.
    remove(load()[0]);
    EXPECT_TRUE(h.prefs.contains("birth_data"));
    EXPECT_EQ(h.api->getBirthData()->value("name"), "Ravi");

    // Deleting the active chart ends it as the active profile: it does not come back on a refresh.
    remove(load()[0]);
    EXPECT_FALSE(h.prefs.contains("birth_data"));
    // Asked through the api as well as the stored key, so a copy held outside the prefs would be
    // noticed.
    EXPECT_FALSE(h.api->getBirthData().has_value());
    EXPECT_TRUE(load().isEmpty());
    EXPECT_TRUE(vault().isEmpty());
}

// With no login the result concerns local storage alone. The prefs error text must reach the
// caller unchanged, and the failed attempt must leave the chart so that the same entry can be
// deleted once writing works.
TEST_F(Library, AFailedDeletionIsReported) {
    storeVault({record("local_1", "Asha", "1990-01-02")});
    // Loaded before the failure is set, so that only the deletion meets it.
    const QJsonObject asha = load()[0];
    h.prefs.failure = QStringLiteral("No space left on device");
    const VaultSaveResult r = QCoro::waitFor(SavedChartsService::deleteChart(context(), asha));
    EXPECT_FALSE(r.savedLocally);
    EXPECT_EQ(r.localError, "No space left on device");
    h.prefs.failure.reset();
    EXPECT_TRUE(QCoro::waitFor(SavedChartsService::deleteChart(context(), asha)).savedLocally);
}

// The search ignores case and looks for part of the title, date, place or import source, keeping
// the list's order. A blank query returns the whole list.
TEST(SavedChartsPure, FilterAndFormData) {
    const QList<QJsonObject> charts{
        record("a", "Asha", "1990-01-02", QJsonObject{{"place", "New Delhi, India"}}),
        record("b", "Kiran", "2001-03-04", QJsonObject{{"place", "Pune"}, {"imported_from", "JHora file"}}),
        record("c", "Mohan", "1970-07-07", QJsonObject{{"place", "Delhi Cantt"}}),
    };
    struct Case {
        const char *q;
        QStringList ids;
    };
    const Case cases[] = {{"DELHI", {"a", "c"}}, {"  ", {"a", "b", "c"}}, {"jhora", {"b"}}, {"2001-03", {"b"}},
                          {"kir", {"b"}},        {"zzz", {}}};
    for (const Case &c : cases) {
        QStringList ids;
        for (const QJsonObject &e : SavedChartsService::filter(charts, QString::fromLatin1(c.q))) ids << e["id"].toString();
        EXPECT_EQ(ids, c.ids) << c.q;
    }
    EXPECT_EQ(SavedChartsService::parseFormData(QJsonValue(QStringLiteral(R"({"dob":"1"})")))["dob"], "1");
    // Only text that parses to an object counts as form data; an array or a number gives an empty
    // object instead of an error.
    EXPECT_TRUE(SavedChartsService::parseFormData(QJsonValue(QStringLiteral(R"(["x"])"))).isEmpty());
    EXPECT_TRUE(SavedChartsService::parseFormData(QJsonValue(3)).isEmpty());
}

TEST(SavedChartsPure, OpeningInputFromARecord) {
    // The latitude is text and the longitude a number, since records may hold either. Name,
    // timezone and gender are absent, so the title, the place and a default have to fill them in.
    QJsonObject form{{"dob", "1990-01-02"}, {"tob", "10:00"}, {"place", "Pune, India"}, {"lat", "18.52"}, {"lon", 73.85}};
    std::optional<KundliInput> in = SavedChartsService::inputFor(QJsonObject{{"title", "Asha"}, {"form_data", form}});
    ASSERT_TRUE(in);
    EXPECT_EQ(in->name, "Asha");
    EXPECT_DOUBLE_EQ(in->latitude, 18.52);
    EXPECT_DOUBLE_EQ(in->timezone, 5.5); // guessed from the place
    EXPECT_EQ(in->timezoneName, "UTC+05:30 (IST)");
    EXPECT_EQ(in->gender, "Male");

    form.insert("timezone", -5);
    form.insert("timezone_name", "UTC-05:00");
    form.insert("name", "From form");
    in = SavedChartsService::inputFor(QJsonObject{{"form_data", form}});
    ASSERT_TRUE(in);
    // The stored -5 wins over the 5.5 that the Indian place would give.
    EXPECT_DOUBLE_EQ(in->timezone, -5);
    EXPECT_EQ(in->name, "From form");
    // The person's name comes first; the title the chart was saved under does not rename the chart.
    in = SavedChartsService::inputFor(QJsonObject{{"title", "Asha (rectified)"}, {"form_data", form}});
    EXPECT_EQ(in->name, "From form");

    // Without coordinates, date or time the chart would be of another moment or place.
    for (const char *missing : {"lat", "dob", "tob"}) {
        // The form is complete by now, so each refusal comes from the one key removed here.
        QJsonObject f = form;
        f.remove(QLatin1String(missing));
        EXPECT_FALSE(SavedChartsService::inputFor(QJsonObject{{"form_data", f}})) << missing;
    }
}

} // namespace
