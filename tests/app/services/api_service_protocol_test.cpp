// The authenticated request path: addresses, headers, the reply envelope,
// failure records, and the one refresh and resend after a 401.
#include "support/api_fixtures.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Follows an account call from the request with its bearer token, through the reading of the
// reply, to the single refresh and resend that a 401 can set off. Tests script the server with
// on() for a standing reply and enqueue() for one that is used up first, then count and order the
// recorded requests. What a call did to the session is read back from the secret store, the
// preferences and isLoggedIn(). The account below is the one used wherever a test here starts
// logged in.
const QJsonObject kUser = userMap({{"id", 12}, {"username", "Abc"}, {"email", "abc@example.org"}});

TEST(ApiProtocol, AccountCallsGoToTheirAddresses) {
    ApiHarness h;
    h.startLoggedIn(kUser);
    for (const QString &r : {route::kMantras, route::kCharts})
        h.server.on("GET", r, reply::ok());
    // The two profile routes share one path and differ only in the action parameter, so the query
    // has to be part of the comparison.
    for (const QString &r : {route::kWallet, route::kProfileGet, route::kProfileUpdate})
        h.server.on("POST", r, reply::ok());

    // Each call is waited for before the next starts, because the requests are compared by their
    // position in the list.
    QCoro::waitFor(h.api->getMantras());
    QCoro::waitFor(h.api->getCharts());
    QCoro::waitFor(h.api->getWallet());
    QCoro::waitFor(h.api->getProfile());
    QCoro::waitFor(h.api->updateProfile({{"city", "Pune"}}));

    const auto reqs = h.server.requests();
    // Stops the test on a wrong count, since the loop indexes five entries.
    ASSERT_EQ(reqs.size(), 5);
    struct Expect {
        QByteArray method;
        QString path;
        QString query;
    };
    const Expect expected[] = {
        {"GET", "/api/index.php", "endpoint=customer/mantras"},
        // With query parameters the endpoint value travels percent-encoded.
        {"GET", "/api/index.php", "endpoint=customer%2Fcharts&page=1"},
        {"POST", "/api/wallet.php", ""},
        {"POST", "/api/profile.php", "action=get"},
        {"POST", "/api/profile.php", "action=update"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(reqs[i].method, expected[i].method) << i;
        EXPECT_EQ(reqs[i].path, expected[i].path) << i;
        // FullyEncoded compares the query as it is sent, so that %2F and a plain slash are told
        // apart.
        EXPECT_EQ(reqs[i].query.query(QUrl::FullyEncoded), expected[i].query) << i;
        EXPECT_EQ(reqs[i].header("content-type"), "application/json") << i;
        EXPECT_EQ(reqs[i].header("authorization"), "Bearer acc-1") << i;
    }
    EXPECT_EQ(reqs[0].body, "");
    // The id is the number 12 in the account but goes out as text.
    EXPECT_EQ(reqs[2].body, R"({"user_id":"12"})");
    EXPECT_EQ(reqs[4].body, R"({"user_id":"12","city":"Pune"})");
}

TEST(ApiProtocol, AuthorizationHeaderOnlyWhileATokenIsHeld) {
    {
        ApiHarness h; // guest: no token
        h.server.on("GET", route::kMantras, reply::ok());
        QCoro::waitFor(h.api->init());
        QCoro::waitFor(h.api->getMantras());
        const auto r = h.sent("/api/index.php").value(0);
        EXPECT_FALSE(r.headers.contains("authorization"));
        EXPECT_EQ(r.header("content-type"), "application/json");
    }
    {
        ApiHarness h; // an empty token is still a token
        h.server.on("GET", route::kMantras, reply::ok());
        // Has to be written before init, which is where the service loads its tokens.
        QCoro::waitFor(h.secrets.write("access_token", ""));
        QCoro::waitFor(h.api->init());
        QCoro::waitFor(h.api->getMantras());
        const auto r = h.sent("/api/index.php").value(0);
        ASSERT_TRUE(r.headers.contains("authorization"));
        // The value is the scheme, a space and an empty token; HTTP does not count trailing white
        // space as part of a header value.
        EXPECT_EQ(r.header("authorization"), "Bearer");
        // The two checks differ: the header needs a token to be present, while being logged in
        // needs one that is not empty.
        EXPECT_FALSE(h.api->isLoggedIn());
    }
}

TEST(ApiProtocol, RepliesThatAreNotAnObjectBecomeFailureRecords) {
    // Three megabytes of text that is not JSON. The record is expected to hold it in full, so
    // raw_body is not cut at some length.
    const QByteArray huge = QByteArray(3 * 1024 * 1024, 'x');
    struct Case {
        const char *name;
        FakeReply reply;
        QJsonObject expected;
    };
    // Two failures are told apart. Valid JSON of another kind, such as 42 or null, gives "Invalid
    // response" without the body. Text that does not parse gives "Parse error" with the body in
    // raw_body, and that includes "1,2", where a valid value is followed by more. An object passes
    // through with its types untouched, so a success of "true" stays text.
    const Case cases[] = {
        {"list", FakeReply::raw("[1,2]"), {{"success", false}, {"message", "Invalid response"}}},
        {"text", FakeReply::raw("\"fine\""), {{"success", false}, {"message", "Invalid response"}}},
        {"number", FakeReply::raw("42"), {{"success", false}, {"message", "Invalid response"}}},
        {"null", FakeReply::raw("null"), {{"success", false}, {"message", "Invalid response"}}},
        {"not json", FakeReply::raw("oops", 200, "text/html"),
         {{"success", false}, {"message", "Parse error"}, {"raw_body", "oops"}}},
        {"empty", FakeReply::raw(""), {{"success", false}, {"message", "Parse error"}, {"raw_body", ""}}},
        {"truncated", FakeReply::raw("{\"success\":tr"),
         {{"success", false}, {"message", "Parse error"}, {"raw_body", "{\"success\":tr"}}},
        {"two values", FakeReply::raw("1,2"), {{"success", false}, {"message", "Parse error"}, {"raw_body", "1,2"}}},
        {"huge", FakeReply::raw(huge), {{"success", false}, {"message", "Parse error"}, {"raw_body", QString(huge)}}},
        // An object is the record whatever the status.
        {"500 object", FakeReply::json(QJsonObject{{"success", false}, {"message", "Maintenance"}}, 500),
         {{"success", false}, {"message", "Maintenance"}}},
        {"typed oddly", FakeReply::raw(R"({"success":"true","data":[1]})"), {{"success", "true"}, {"data", QJsonArray{1}}}},
    };
    for (const Case &c : cases) {
        ApiHarness h;
        h.server.on("GET", route::kMantras, c.reply);
        // The same reply is scripted for a GET and a POST, because both must read a body by the
        // same rules.
        h.server.on("POST", route::kWallet, c.reply);
        QCoro::waitFor(h.api->init());
        EXPECT_EQ(QCoro::waitFor(h.api->getMantras()), c.expected) << c.name;
        EXPECT_EQ(QCoro::waitFor(h.api->getWallet()), c.expected) << c.name;
    }
}

TEST(ApiProtocol, TransportFailuresDifferByRequestKind) {
    for (const bool timeOut : {false, true}) {
        // A stalled reply ends only when the client gives up, so short limits keep the test quick.
        ApiHarness h(ApiHarness::shortTimeouts());
        const FakeReply r = timeOut ? reply::stalled() : reply::dropped();
        h.server.on("GET", route::kMantras, r);
        h.server.on("POST", route::kProfileGet, r);
        QCoro::waitFor(h.api->init());
        const ServerResult get = QCoro::waitFor(h.api->getMantras());
        EXPECT_EQ(get, (QJsonObject{{"success", false}, {"message", "Network error"}})) << timeOut;
        const ServerResult post = QCoro::waitFor(h.api->getProfile());
        EXPECT_EQ(post.value("success"), false);
        // Nothing but success and message: an extra key with the transport's error text would be
        // caught here.
        EXPECT_EQ(post.size(), 2);
        // A POST tells the user in a sentence; the transport's own text is only logged.
        EXPECT_EQ(post.value("message").toString(), ApiService::unreachableMessage()) << timeOut;
    }
}

TEST(ApiProtocol, A401IsRefreshedOnceAndTheRequestResent) {
    ApiHarness h;
    h.startLoggedIn(kUser, "old-access", "ref-1");
    // Used up by the first request. The resend then meets the standing reply below, which is how
    // one route can fail once and succeed afterwards.
    h.server.enqueue("GET", route::kMantras, reply::unauthorized());
    h.server.on("GET", route::kMantras, reply::ok({{"data", QJsonObject{{"mantras", QJsonArray{}}}}}));
    // A refresh token in the reply is ignored: the held one stays.
    h.server.on("POST", route::kRefresh, reply::refreshed("new-access", "ignored-refresh"));

    const ServerResult r = QCoro::waitFor(h.api->getMantras());
    EXPECT_EQ(r.value("success"), true);

    const auto reqs = h.server.requests();
    // The order is the original request, the refresh, then the resend, and the indexes below rely
    // on it.
    ASSERT_EQ(reqs.size(), 3);
    EXPECT_EQ(reqs[0].header("authorization"), "Bearer old-access");
    EXPECT_EQ(reqs[1].query.queryItemValue("endpoint"), "auth/refresh");
    EXPECT_EQ(reqs[1].method, "POST");
    EXPECT_EQ(reqs[1].body, R"({"refresh_token":"ref-1"})");
    EXPECT_EQ(reqs[1].header("content-type"), "application/json");
    // The expired token is left out of the refresh, which proves itself by the refresh token in
    // its body.
    EXPECT_FALSE(reqs[1].headers.contains("authorization"));
    EXPECT_EQ(reqs[2].query.query(), reqs[0].query.query());
    // The header has to be built anew for the resend; sending the first request again unchanged
    // would carry the old token.
    EXPECT_EQ(reqs[2].header("authorization"), "Bearer new-access");

    // The new session is kept in the secret store, never in the preferences.
    EXPECT_EQ(h.secrets.peek("access_token"), "new-access");
    EXPECT_EQ(h.secrets.peek("refresh_token"), "ref-1");
    EXPECT_FALSE(h.prefs.contains("access_token"));
    EXPECT_FALSE(h.prefs.contains("refresh_token"));
    EXPECT_EQ(h.storedJson("user_data").toObject(), kUser);
}

TEST(ApiProtocol, A401OnTheResendIsReturnedWithoutASecondRefresh) {
    ApiHarness h;
    h.startLoggedIn(kUser);
    // A standing reply, so the first try and the resend both meet a 401.
    h.server.on("POST", route::kProfileGet, reply::unauthorized("Still expired"));
    h.server.on("POST", route::kRefresh, reply::refreshed("new-access"));
    const ServerResult r = QCoro::waitFor(h.api->getProfile());
    EXPECT_EQ(r, (QJsonObject{{"success", false}, {"message", "Still expired"}}));
    // The original and one resend. A loop that refreshed on each 401 would never end against this
    // server.
    EXPECT_EQ(h.sent("/api/profile.php").size(), 2);
    EXPECT_EQ(h.sent("/api/index.php").size(), 1); // one refresh
    // The refresh itself succeeded, so the second 401 does not end the session.
    EXPECT_TRUE(h.api->isLoggedIn());
}

TEST(ApiProtocol, A401WithoutRefreshTokenIsReturnedAndTheUserStays) {
    ApiHarness h;
    h.startLoggedIn(kUser, "acc-1", QString());
    h.server.on("GET", route::kMantras, reply::unauthorized());
    const ServerResult r = QCoro::waitFor(h.api->getMantras());
    EXPECT_EQ(r.value("message"), "Token expired");
    // Without a refresh token there is nothing to exchange, so no refresh is sent and the 401 goes
    // straight to the caller.
    EXPECT_EQ(h.server.requests().size(), 1);
    EXPECT_TRUE(h.api->isLoggedIn());
}

TEST(ApiProtocol, ARefusedRefreshLogsOut) {
    struct Case {
        const char *name;
        FakeReply refresh;
    };
    // What counts as a refusal is an answer from the server: a 4xx status even with an HTML page,
    // or an object without a true success and a text access_token. The 500 belongs here because
    // its body is an object that says success false; a 502 with an HTML page, in the next test,
    // does not.
    const Case cases[] = {
        {"success false", reply::fail("Refresh token revoked")},
        {"401", reply::fail("Unauthorized", 401)},
        {"400 html", FakeReply::raw("<html>bad request</html>", 400, "text/html")},
        {"success as text", FakeReply::raw(R"({"success":"true","data":{"access_token":"x"}})")},
        {"token not text", FakeReply::raw(R"({"success":true,"data":{"access_token":5}})")},
        {"500 success false", reply::fail("Session store down", 500)},
    };
    for (const Case &c : cases) {
        ApiHarness h;
        h.startLoggedIn(kUser);
        // Planted so that the checks below can show the active birth data going along with the
        // account.
        h.prefs.setString("birth_data", R"({"dob":"1990-01-01"})");
        h.server.on("GET", route::kMantras, reply::unauthorized("First 401"));
        h.server.on("POST", route::kRefresh, c.refresh);
        // Created after the login, so that signals from the login are not counted.
        QSignalSpy changed(h.api.get(), &ApiService::changed);

        const ServerResult r = QCoro::waitFor(h.api->getMantras());
        // The caller gets the record of its own request, not the text of the refused refresh.
        EXPECT_EQ(r, (QJsonObject{{"success", false}, {"message", "First 401"}})) << c.name;
        // Logged out before the caller got its record.
        EXPECT_FALSE(h.api->isLoggedIn()) << c.name;
        EXPECT_FALSE(h.prefs.contains("user_data")) << c.name;
        EXPECT_FALSE(h.prefs.contains("birth_data")) << c.name;
        EXPECT_EQ(h.secrets.size(), 0) << c.name;
        EXPECT_EQ(h.prefs.getString("last_account_scope"), "guest") << c.name;
        EXPECT_GE(changed.count(), 1) << c.name;
        // The mantras request and the refresh share this path, so two means one of each.
        EXPECT_EQ(h.sent("/api/index.php").size(), 2) << c.name; // no resend
    }
}

TEST(ApiProtocol, ARefreshWithoutAnAnswerKeepsTheSession) {
    struct Case {
        const char *name;
        FakeReply refresh;
    };
    // None of these tells whether the refresh token is still good, so the session must survive
    // them. Logging out here would cost the user the account over a poor connection.
    const Case cases[] = {
        {"no connection", reply::dropped()},
        {"time-out", reply::stalled()},
        {"gateway page", FakeReply::raw("<html>502</html>", 502, "text/html")},
    };
    for (const Case &c : cases) {
        ApiHarness h(ApiHarness::shortTimeouts());
        h.startLoggedIn(kUser);
        h.server.on("GET", route::kMantras, reply::unauthorized("First 401"));
        h.server.on("POST", route::kRefresh, c.refresh);
        const ServerResult r = QCoro::waitFor(h.api->getMantras());
        EXPECT_EQ(r.value("message"), "First 401") << c.name;
        EXPECT_TRUE(h.api->isLoggedIn()) << c.name;
        EXPECT_EQ(h.secrets.peek("access_token"), "acc-1") << c.name;
        EXPECT_TRUE(h.prefs.contains("user_data")) << c.name;
        // No resend (the HTTP stack itself may retry a dropped refresh once).
        int mantras = 0;
        // Mantras and refresh share a path, so they are told apart by endpoint.
        for (const auto &r : h.server.requests())
            if (r.query.queryItemValue("endpoint") == "customer/mantras") ++mantras;
        EXPECT_EQ(mantras, 1) << c.name;
    }
}

TEST(ApiProtocol, TwoRequestsMeetingA401StartOneRefresh) {
    ApiHarness h;
    h.startLoggedIn(kUser);
    h.server.enqueue("GET", route::kMantras, reply::unauthorized("A"));
    // The timing makes the overlap. The first 401 comes at once and starts a refresh that takes
    // 400 ms; this one comes after 100 ms, while that refresh is still running. With a delay
    // beyond 400 ms the second call could start a refresh of its own.
    h.server.enqueue("POST", route::kProfileGet, reply::delayed(reply::unauthorized("B"), 100));
    h.server.on("GET", route::kMantras, reply::ok({{"message", "after refresh"}}));
    h.server.on("POST", route::kRefresh, reply::delayed(reply::refreshed("new-access"), 400));

    // A QCoro task starts running when it is called, so both requests are under way before either
    // is waited for. Waiting for the first runs the event loop that also drives the second.
    auto first = h.api->getMantras();
    auto second = h.api->getProfile();
    const ServerResult a = QCoro::waitFor(std::move(first));
    const ServerResult b = QCoro::waitFor(std::move(second));

    EXPECT_EQ(a.value("message"), "after refresh");
    // The second caller gets its own 401, is not resent, and does not log out.
    EXPECT_EQ(b.value("message"), "B");
    int refreshes = 0;
    for (const auto &r : h.server.requests())
        if (r.query.queryItemValue("endpoint") == "auth/refresh") ++refreshes;
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(h.sent("/api/profile.php").size(), 1);
    EXPECT_TRUE(h.api->isLoggedIn());
    // The token from the first caller's refresh is in force, although the second caller ended with
    // a 401.
    EXPECT_EQ(h.secrets.peek("access_token"), "new-access");
}

// Captures everything logged while it lives.
struct LogCapture {
    // Static because the handler is a plain function pointer without state. Two captures alive at
    // once would therefore share and clear one list.
    static inline QStringList lines;
    QtMessageHandler previous;
    LogCapture() {
        lines.clear();
        QLoggingCategory::setFilterRules("vt.*=true");
        // The previous handler is not called from here, so messages are collected and not printed.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &ctx, const QString &msg) {
            // The category pointer can be null, and building text from it unchecked has to be
            // avoided.
            lines.append(QString::fromUtf8(ctx.category ? ctx.category : "") + ": " + msg);
        });
    }
    ~LogCapture() {
        // Handler and filter rules belong to the whole process, so both are put back for the tests
        // that follow.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
};

TEST(ApiProtocol, NoSecretOrAccountBodyIsLogged) {
    LogCapture log;
    ApiHarness h;
    QCoro::waitFor(h.api->init());
    // The birth date makes the login upload a chart as well, which brings a body with account data
    // into the log's reach.
    const QJsonObject user = userMap({{"id", 5}, {"username", "seer"}, {"dob", "1990-01-01"}});
    h.server.on("POST", route::kLogin, reply::session("ACCESS-SECRET", "REFRESH-SECRET", user));
    h.server.on("POST", route::kSavedCharts, reply::ok());
    // Forces a refresh, so that the refresh token and the new access token also pass through the
    // code that logs.
    h.server.enqueue("GET", route::kMantras, reply::unauthorized());
    h.server.on("GET", route::kMantras, reply::ok());
    h.server.on("POST", route::kRefresh, reply::refreshed("NEW-ACCESS-SECRET"));

    QCoro::waitFor(h.api->login("seer@example.org", "PASSWORD-SECRET"));
    QCoro::waitFor(h.api->getMantras());
    QCoro::waitFor(h.api->logout());

    EXPECT_FALSE(log.lines.isEmpty()); // the log was on
    for (const QString &line : log.lines) {
        // "ACCESS-SECRET" is also part of "NEW-ACCESS-SECRET", so the first entry covers the token
        // from the refresh too.
        for (const char *secret : {"ACCESS-SECRET", "REFRESH-SECRET", "PASSWORD-SECRET", "Bearer", "seer@example.org"})
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
    }
}

} // namespace
