// Feature calls: advanced panchang, transit positions, wallet, profile and lists.
#include "support/api_fixtures.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Drives the panchang, transit, wallet and profile calls against a scripted server and checks both
// ends: the request that arrived, and the record or account data that came of it. A test sets the
// server's reply first, waits for the call with QCoro::waitFor, then reads the recorded requests.
// The reply below serves the plain and the translated panchang tests, so it mixes a number, a
// null, a section that is an array and a bare string, each of which must come back unchanged.
const QJsonObject kPanchangReply{
    {"success", true},
    {"panchang", QJsonObject{{"tithi", "Shukla Ekadashi"}, {"paksha", "Shukla"}, {"number", 11}, {"none", QJsonValue()}}},
    {"calendar", QJsonObject{{"month", "Phalguna"}}},
    {"auspicious", QJsonArray{"not a map"}},
    {"sunrise", "06:41"},
};

TEST(AdvancedPanchang, SendsAFormWithoutToken) {
    ApiHarness h;
    // The session holds a token, so the missing authorization header checked below shows that this
    // call leaves it out, not that there was none to send.
    h.startLoggedIn(userMap({{"id", 1}}));
    h.server.on("POST", route::kPanchang, FakeReply::json(kPanchangReply));
    const ServerResult r = QCoro::waitFor(h.api->getAdvancedPanchang(28.6139, 77.209));
    EXPECT_EQ(r, kPanchangReply); // English: unchanged, numbers stay numbers

    const auto req = h.sent("/api/panchang_advanced.php").value(0);
    EXPECT_EQ(req.body, "lat=28.6139&lon=77.209&date=2025-03-07&tz_offset=330");
    EXPECT_FALSE(req.headers.contains("authorization"));

    // Another date keeps the zone offset of now; whole numbers keep ".0".
    h.server.clearRequests();
    // 23:00 at five hours behind UTC is already 1 January at UTC+05:30, yet the expected date is
    // 2024-12-31: the day is taken from the value as given, without conversion. Only the offset,
    // 330 minutes, comes from the clock.
    QCoro::waitFor(h.api->getAdvancedPanchang(19, 77, QDateTime(QDate(2024, 12, 31), QTime(23, 0), QTimeZone(-18000))));
    EXPECT_EQ(h.sent("/api/panchang_advanced.php").value(0).body, "lat=19.0&lon=77.0&date=2024-12-31&tz_offset=330");
}

TEST(AdvancedPanchang, FailureRecords) {
    struct Case {
        const char *name;
        FakeReply reply;
        const char *message;
    };
    // The status is named only when a JSON object came with it, as for the 503. A list, a page or
    // no reply at all ends in the same "Network error", even if the status was 200.
    const Case cases[] = {
        {"503", FakeReply::json(QJsonObject{{"success", false}}, 503), "HTTP 503"},
        {"list", FakeReply::raw("[1]"), "Network error"},
        {"html", FakeReply::raw("<html>", 200, "text/html"), "Network error"},
        {"dropped", reply::dropped(), "Network error"},
        {"stalled", reply::stalled(), "Network error"},
    };
    for (const Case &c : cases) {
        ApiHarness h(ApiHarness::shortTimeouts());
        h.server.on("POST", route::kPanchang, c.reply);
        const ServerResult r = QCoro::waitFor(h.api->getAdvancedPanchang(1, 2));
        EXPECT_EQ(r, (QJsonObject{{"success", false}, {"message", c.message}})) << c.name;
    }
}

TEST(AdvancedPanchang, TranslatesTheFourSectionsInOtherLanguages) {
    ApiHarness h;
    h.server.on("POST", route::kPanchang, FakeReply::json(kPanchangReply));
    QList<QStringList> batches;
    ApiTranslator t;
    t.isEnglish = [] { return false; };
    t.batch = [&batches](QStringList texts) -> QCoro::Task<QStringList> {
        batches.append(texts);
        QStringList out;
        // Only "Shukla" gets an answer. An empty answer means that the original value is kept, so
        // this one fake covers both outcomes.
        for (const QString &s : texts) out.append(s == "Shukla" ? QStringLiteral("शुक्ल") : QString());
        co_return out;
    };
    h.api->setTranslator(t);
    const ServerResult r = QCoro::waitFor(h.api->getAdvancedPanchang(1, 2));

    // One batch per map section, its values in key order; absent and null values as "".
    EXPECT_EQ(batches, (QList<QStringList>{{"", "11", "Shukla", "Shukla Ekadashi"}, {"Phalguna"}}));
    // The answers are matched to the values by position: the third of four is for paksha. The
    // number went out as the text "11" but stays a number here, and the null stays null.
    EXPECT_EQ(r.value("panchang").toObject(),
              (QJsonObject{{"tithi", "Shukla Ekadashi"}, {"paksha", "शुक्ल"}, {"number", 11}, {"none", QJsonValue()}}));
    EXPECT_EQ(r.value("auspicious"), kPanchangReply.value("auspicious"));
    EXPECT_EQ(r.value("sunrise"), "06:41");

    // A batch that does not answer each text is a failure.
    t.batch = [](QStringList) -> QCoro::Task<QStringList> { co_return QStringList{"one"}; };
    h.api->setTranslator(t);
    // The panchang section sends four texts and gets one answer back. The whole call then fails
    // instead of returning a partly translated record.
    EXPECT_EQ(QCoro::waitFor(h.api->getAdvancedPanchang(1, 2)).value("message"), "Network error");
}

TEST(AdvancedPanchang, NotTranslatedWhenTheReplyFailed) {
    ApiHarness h;
    const QJsonObject failed{{"success", false}, {"panchang", QJsonObject{{"a", "b"}}}};
    h.server.on("POST", route::kPanchang, FakeReply::json(failed));
    // The counter is needed because this batch echoes its texts: the record would compare equal
    // even if it had been translated.
    int calls = 0;
    ApiTranslator t;
    t.isEnglish = [] { return false; };
    t.batch = [&calls](QStringList texts) -> QCoro::Task<QStringList> {
        ++calls;
        co_return texts;
    };
    h.api->setTranslator(t);
    EXPECT_EQ(QCoro::waitFor(h.api->getAdvancedPanchang(1, 2)), failed);
    EXPECT_EQ(calls, 0);
}

TEST(Transit, RequestsTheMomentInUniversalTime) {
    // 19800 seconds are 5 h 30 min, so 09:05:03 local becomes 03:35:03 in UTC.
    EXPECT_EQ(ApiService::transitDateTimeText(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3), QTimeZone(19800))),
              "2025-03-07T03:35:03Z");
    // A year below 1000 is written without a leading zero.
    EXPECT_EQ(ApiService::transitDateTimeText(QDateTime(QDate(987, 12, 1), QTime(0, 0), QTimeZone::utc())),
              "987-12-01T00:00:00Z");

    ApiHarness h;
    h.startLoggedIn(userMap({{"id", 1}}));
    const QJsonArray planets{QJsonObject{{"name", "Sun"}, {"longitude", 322.5}}};
    h.server.on("GET", route::kTransit, FakeReply::json(QJsonObject{{"planets", planets}}));
    const auto got = QCoro::waitFor(h.api->fetchTransitPlanets(h.clock.now()));
    // Must stop the test here, since the next line dereferences the optional.
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, planets);
    const auto req = h.sent("/transit/transit_positions.php").value(0);
    EXPECT_EQ(req.query.query(), "datetime=2025-03-07T03:35:03Z");
    EXPECT_FALSE(req.headers.contains("authorization"));
}

TEST(Transit, EveryFailureIsNothing) {
    QStringList log;
    // A Qt message handler is a plain function pointer, so the lambda can't capture the list. It
    // reaches it through this static pointer instead.
    static QStringList *sink = nullptr;
    sink = &log;
    QLoggingCategory::setFilterRules("vt.api.debug=true");
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &m) { sink->append(m); });
    struct Case {
        const char *name;
        FakeReply reply;
        bool logged;
    };
    // The status is checked before the body: the 500 carries a valid list and still gives nothing.
    // A missing or null list is a quiet "nothing", while a wrong type, unreadable JSON or a lost
    // connection also leaves a log line.
    const Case cases[] = {
        {"500", FakeReply::json(QJsonObject{{"planets", QJsonArray{}}}, 500), false},
        {"no planets", FakeReply::json(QJsonObject{{"ok", true}}), false},
        {"null planets", FakeReply::raw(R"({"planets":null})"), false},
        {"planets not a list", FakeReply::raw(R"({"planets":{"Sun":1}})"), true},
        {"invalid json", FakeReply::raw("planets!"), true},
        {"dropped", reply::dropped(), true},
    };
    for (const Case &c : cases) {
        log.clear();
        ApiHarness h;
        h.server.on("GET", route::kTransit, c.reply);
        EXPECT_FALSE(QCoro::waitFor(h.api->fetchTransitPlanets(h.clock.now()))) << c.name;
        const bool hasLine = std::any_of(log.begin(), log.end(), [](const QString &l) {
            return l.startsWith("Error fetching transit planets: ");
        });
        EXPECT_EQ(hasLine, c.logged) << c.name;
    }
    // Must come before the list goes out of scope, because the handler would otherwise write
    // through a dangling pointer.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
}

TEST(Wallet, ABalanceIsKeptInTheAccount) {
    ApiHarness h;
    const QJsonObject user = userMap({{"id", 6}, {"username", "w"}});
    h.startLoggedIn(user);
    h.server.on("POST", route::kWallet, reply::ok({{"balance", 150}}));
    QSignalSpy changed(h.api.get(), &ApiService::changed);
    const ServerResult r = QCoro::waitFor(h.api->getWallet());
    EXPECT_EQ(r.value("balance"), 150);
    // The balance arrives as the number 150 and is kept as text, in memory and in the stored map
    // alike.
    EXPECT_EQ(h.api->user()->value("wallet_balance"), "150");
    EXPECT_EQ(h.storedJson("user_data").toObject().value("wallet_balance"), "150");
    EXPECT_EQ(changed.count(), 1);

    // Without a success or a balance nothing changes.
    for (const FakeReply &fr : {reply::fail("No wallet"), reply::ok({{"balance", QJsonValue()}}),
                                FakeReply::raw(R"({"success":1,"balance":9})")}) {
        h.server.on("POST", route::kWallet, fr);
        QCoro::waitFor(h.api->getWallet());
        EXPECT_EQ(h.api->user()->value("wallet_balance"), "150");
    }
}

TEST(Wallet, WithoutARefreshTokenTheBalanceStaysInMemory) {
    ApiHarness h;
    h.startLoggedIn(userMap({{"id", 6}}), "acc", QString());
    h.server.on("POST", route::kWallet, reply::ok({{"balance", "75.50"}}));
    QCoro::waitFor(h.api->getWallet());
    // A balance that is already text is kept as it came: going through a number would have made it
    // 75.5.
    EXPECT_EQ(h.api->user()->value("wallet_balance"), "75.50");
    EXPECT_FALSE(h.storedJson("user_data").toObject().contains("wallet_balance"));
}

TEST(AccountCalls, BodiesAndQueries) {
    ApiHarness guest;
    QCoro::waitFor(guest.api->init());
    guest.server.on("POST", route::kProfileGet, reply::ok());
    QCoro::waitFor(guest.api->getProfile());
    EXPECT_EQ(guest.sent("/api/profile.php").value(0).body, R"({"user_id":""})"); // no user map

    ApiHarness h;
    h.startLoggedIn(userMap({{"id", "u-9"}}));
    h.server.on("POST", route::kProfileUpdate, reply::ok());
    QCoro::waitFor(h.api->updateProfile({{"full_name", "Asha \"Vi\""}, {"user_id", "other"}, {"city", "Goa"}}));
    // The caller's user_id replaces the account's "u-9" but keeps the first place. The fields
    // follow in the order given, whereas a QJsonObject would have sorted city to the front.
    EXPECT_EQ(h.sent("/api/profile.php").value(0).body,
              R"({"user_id":"other","full_name":"Asha \"Vi\"","city":"Goa"})");
}

} // namespace
