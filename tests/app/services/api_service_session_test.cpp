// Session, account scope and start-up: login, register, logout, init and the
// scope key of local data.
#include "support/api_fixtures.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Checks how a session starts, is stored and ends, and how the account's key decides which local
// data is in force. Tokens and maps are planted before init(), which reads them; login,
// registration and logout then change the same stores, and the tests read them back. Active
// entries such as birth_data go when the scope changes, while the vaults, named
// local_saved_charts_ plus the key, stay. The last scope is stored so that the next start can
// notice a change. This helper turns the tables' JSON text into a map, an empty one if the text is
// not an object.
QJsonObject parse(const char *json) { return QJsonDocument::fromJson(json).object(); }

TEST(ApiScope, AccountKeyForUser) {
    struct Case {
        const char *user;
        const char *key;
    };
    // The forms are tried in order: astro_ for a tenant account, user_ from the name or e-mail,
    // uid_ from the id, and guest when nothing is left. An astro_id of 5 with tenant 2 gives
    // astro_5 even without the flag, but with tenant 1 the name wins and gives user_k. "User" and
    // "GUEST" do not count as names, nor 0 as an id. The e-mail stands in only for a name that is
    // absent or null.
    const Case cases[] = {
        {"{}", "guest"},
        {R"({"username":"Ab.K"})", "user_ab_k"},
        {R"({"email":" Ab+c@D "})", "user_ab_c_d"},
        {R"({"username":null,"email":"q@r"})", "user_q_r"},
        {R"({"username":"User","id":42})", "uid_42"},
        {R"({"username":"GUEST","id":"43"})", "uid_43"},
        {R"({"username":"","email":"q@r","id":7})", "uid_7"}, // an empty name does not fall back
        {R"({"id":0})", "guest"},
        {R"({"id":" 0 "})", "guest"},
        {R"({"is_saas_client":"TRUE","tenant_id":3,"id":9})", "astro_9"},
        {R"({"is_saas_client":true,"tenant_id":3})", "astro_saas"},
        {R"({"is_saas_client":1,"tenant_id":"3","astro_id":"11"})", "astro_11"},
        {R"({"astro_id":5,"tenant_id":2})", "astro_5"},
        {R"({"astro_id":5,"tenant_id":1,"username":"k"})", "user_k"},
        {R"({"astro_id":"x","tenant_id":2,"username":"k"})", "user_k"},
        {R"({"username":"Ravi Kumar"})", "user_ravi_kumar"},
        {R"({"username":"राम"})", "user____"},
        // Server values never make a key with characters of their own.
        {R"({"id":"../Prefs Key"})", "uid____prefs_key"},
        {R"({"is_saas_client":true,"tenant_id":3,"id":"A/B"})", "astro_a_b"},
    };
    // Text is trimmed and lowered, and each character other than a letter a to z or a digit
    // becomes one underscore. So "../Prefs Key" turns into three underscores and prefs_key, and a
    // name of three Devanagari code units into three underscores. A key can therefore be used in a
    // storage name without further escaping.
    for (const Case &c : cases)
        EXPECT_EQ(ApiService::accountKeyForUser(parse(c.user)), QString::fromLatin1(c.key)) << c.user;
    // No user map at all gives the same key as an empty one.
    EXPECT_EQ(ApiService::accountKeyForUser(std::nullopt), "guest");
}

TEST(ApiScope, GettersOfTheLoggedInUser) {
    struct Case {
        const char *user;
        bool saas;
        int tenant;
        int astro;
        const char *username;
    };
    // The flag may be a number or text, but tenant 1 cancels it, as the second row shows. Missing
    // numbers read as 0. A missing username falls back to name, then to "Astrologer" for a client
    // with the flag in force and "User" for others. The last row has a username of "user", which
    // gives "User" and does not fall back to "Meera".
    const Case cases[] = {
        {R"({"is_saas_client":1,"username":"seer"})", true, 0, 0, "seer"}, // no tenant key at all
        {R"({"is_saas_client":1,"tenant_id":1})", false, 1, 0, "User"},
        {R"({"is_saas_client":"true","tenant_id":4,"astro_id":8})", true, 4, 8, "Astrologer"},
        {R"({"name":"Meera"})", false, 0, 0, "Meera"},
        {R"({"username":"user","name":"Meera"})", false, 0, 0, "User"},
    };
    for (const Case &c : cases) {
        ApiHarness h;
        h.startLoggedIn(parse(c.user));
        EXPECT_TRUE(h.api->isLoggedIn()) << c.user;
        EXPECT_EQ(h.api->isSaasClient(), c.saas) << c.user;
        EXPECT_EQ(h.api->tenantId(), c.tenant) << c.user;
        EXPECT_EQ(h.api->astroId(), c.astro) << c.user;
        EXPECT_EQ(h.api->username(), QString::fromUtf8(c.username)) << c.user;
    }
    // A guest gets usable defaults from the same getters, so callers need no check for a missing
    // account.
    ApiHarness guest;
    QCoro::waitFor(guest.api->init());
    EXPECT_FALSE(guest.api->isLoggedIn());
    EXPECT_EQ(guest.api->accountStorageKey(), "guest");
    EXPECT_EQ(guest.api->username(), "User");
    EXPECT_EQ(guest.api->userEmail(), "");
}

TEST(ApiSession, LoginSendsTheCredentialsAndKeepsTheSession) {
    ApiHarness h;
    QCoro::waitFor(h.api->init());
    const QJsonObject user = userMap({{"id", 31}, {"username", "meera"}, {"email", "meera@example.org"}});
    h.server.on("POST", route::kLogin, reply::session("acc-9", "ref-9", user));
    // Created after init, so that only the login's own signals are counted.
    QSignalSpy changed(h.api.get(), &ApiService::changed);

    // The identifier loses its outer spaces; the password keeps them, because a space can be part
    // of it.
    const ServerResult r = QCoro::waitFor(h.api->login("  meera@example.org ", " pass word "));
    EXPECT_EQ(r.value("message"), "Welcome back");

    const auto req = h.sent("/api/index.php").value(0);
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.query.query(), "endpoint=auth/login");
    // What the user typed goes out under both email and identifier, whichever of the two it is.
    EXPECT_EQ(req.body, R"({"email":"meera@example.org","identifier":"meera@example.org","password":" pass word "})");
    EXPECT_FALSE(req.headers.contains("authorization"));

    EXPECT_TRUE(h.api->isLoggedIn());
    // The account has a username and an id, and the name takes precedence in the key.
    EXPECT_EQ(h.api->accountStorageKey(), "user_meera");
    EXPECT_EQ(h.api->userEmail(), "meera@example.org");
    EXPECT_EQ(h.secrets.peek("access_token"), "acc-9");
    EXPECT_EQ(h.secrets.peek("refresh_token"), "ref-9");
    // The token must reach the secret store alone, and never lie in the preferences in clear text.
    EXPECT_FALSE(h.prefs.contains("access_token"));
    EXPECT_EQ(h.storedJson("user_data").toObject(), user);
    EXPECT_EQ(h.prefs.getString("last_account_scope"), "user_meera");
    EXPECT_GE(changed.count(), 1);
    // No birth date in the account: nothing filed.
    EXPECT_FALSE(h.prefs.contains("birth_data"));
}

TEST(ApiSession, LoginWithABirthDateFilesAndUploadsTheProfile) {
    ApiHarness h;
    QCoro::waitFor(h.api->init());
    const QJsonObject user = userMap({{"id", 31},
                                      {"username", "meera"},
                                      {"name", "Meera Rao"},
                                      {"dob", "1992-08-14"},
                                      {"place", "Pune"},
                                      {"lat", "18.52"},
                                      {"lon", "east"}});
    // The user map is what sets off the filing: it has a dob, unlike the account in the login test
    // before.
    h.server.on("POST", route::kLogin, reply::session("acc-9", "ref-9", user));
    h.server.on("POST", route::kSavedCharts, reply::ok());
    QCoro::waitFor(h.api->login("meera", "pw"));

    const QJsonObject birth = h.storedJson("birth_data").toObject();
    // Shows how the gaps are filled. The text "18.52" becomes a number, "east" is not one and
    // becomes 0, and the missing time and gender become "12:00" and "Male". The zone is filled in
    // as well, since the account names none.
    EXPECT_EQ(birth, (QJsonObject{{"dob", "1992-08-14"},
                                  {"tob", "12:00"},
                                  {"place", "Pune"},
                                  {"lat", 18.52},
                                  {"lon", 0},
                                  {"name", "Meera Rao"},
                                  {"timezone", 5.5},
                                  {"timezone_name", "UTC+05:30 (IST)"},
                                  {"gender", "Male"}}));
    // The profile is filed twice: as the active birth data, and as one chart in the vault of the
    // new account. The vault's name already has the new key, so the scope has to change before
    // filing.
    const QJsonArray vault = h.storedJson("local_saved_charts_user_meera").toArray();
    ASSERT_EQ(vault.size(), 1);
    EXPECT_EQ(vault[0]["title"], "Meera Rao");
    const auto upload = h.sent("/api/saved_charts.php");
    // Read as soon as login returns, so the upload is part of the login and not left running
    // behind it.
    ASSERT_EQ(upload.size(), 1);
    // The upload needs the new token, so the session has to be in place before it starts.
    EXPECT_EQ(upload[0].header("authorization"), "Bearer acc-9");
    EXPECT_EQ(upload[0].form().queryItemValue("user_id"), "31");
}

TEST(ApiSession, FailedLoginAndRegisterRepliesAreReturnedAndNothingIsKept) {
    const QJsonArray list{"Unknown e-mail address", "Try again"};
    // Four ways to fail: an error list under a field, an error text under a field, a success that
    // is text instead of true, and a page that is not JSON. The third even carries both tokens,
    // and they must not be taken.
    const FakeReply replies[] = {
        reply::fail("Invalid credentials", 401, QJsonObject{{"email", list}}),
        reply::fail("Validation failed", 422, QJsonObject{{"password", "Too short"}}),
        FakeReply::raw(R"({"success":"true","data":{"access_token":"a","refresh_token":"r"}})"),
        FakeReply::raw("<html>Server error</html>", 500, "text/html"),
    };
    for (const FakeReply &fr : replies) {
        ApiHarness h;
        QCoro::waitFor(h.api->init());
        h.server.on("POST", route::kLogin, fr);
        h.server.on("POST", route::kRegister, fr);
        const ServerResult r = QCoro::waitFor(h.api->login("a@b.c", "pw"));
        EXPECT_NE(r.value("success"), QJsonValue(true));
        // Both calls turn the same reply into the same record, so a caller can treat their
        // failures alike.
        EXPECT_EQ(QCoro::waitFor(h.api->registerAccount("A", "a@b.c", "pw")), r);
        EXPECT_FALSE(h.api->isLoggedIn());
        EXPECT_EQ(h.secrets.size(), 0);
        EXPECT_FALSE(h.prefs.contains("user_data"));
        // The 401 of a login starts no refresh: no refresh token is held.
        EXPECT_EQ(h.server.requests().size(), 2);
    }
    ApiHarness h;
    QCoro::waitFor(h.api->init());
    h.server.on("POST", route::kLogin, replies[0]);
    const ServerResult r = QCoro::waitFor(h.api->login("a@b.c", "pw"));
    // The errors map is passed on as sent, with both texts of the list in order.
    EXPECT_EQ(r.value("errors").toObject().value("email").toArray(), list);
}

TEST(ApiSession, ASuccessWithoutASessionIsAFailure) {
    // A session needs a data map with both tokens as text. The rows take this away step by step:
    // no data, a list in its place, no refresh token, and one that is the number 7.
    const char *bodies[] = {
        R"({"success":true})",
        R"({"success":true,"data":[]})",
        R"({"success":true,"data":{"access_token":"a"}})",
        R"({"success":true,"data":{"access_token":"a","refresh_token":7}})",
    };
    for (const char *body : bodies) {
        ApiHarness h;
        QCoro::waitFor(h.api->init());
        h.server.on("POST", route::kLogin, FakeReply::raw(body));
        h.server.on("POST", route::kRegister, FakeReply::raw(body));
        const ServerResult login = QCoro::waitFor(h.api->login("a@b.c", "pw"));
        // The server's success is replaced by a failure record made by the service, so that a
        // caller who looks at success alone does not go on without a session.
        EXPECT_EQ(login, (QJsonObject{{"success", false},
                                      {"message", "The server's login reply did not include a session"}}))
            << body;
        const ServerResult reg = QCoro::waitFor(h.api->registerAccount("A", "a@b.c", "pw"));
        EXPECT_EQ(reg.value("message"), "The server's registration reply did not include a session") << body;
        EXPECT_FALSE(h.api->isLoggedIn());
        EXPECT_FALSE(h.prefs.contains("user_data"));
    }
}

TEST(ApiSession, RegisterByEmailOrMobileNumber) {
    struct Case {
        const char *identifier;
        const char *body;
    };
    // An identifier with an @ is sent as the e-mail and the username. One without is taken as a
    // phone number: 012-345-6789 is reduced to its digits, which become the username, the phone
    // and the first part of a made-up e-mail address.
    const Case cases[] = {
        {" asha@example.org ",
         R"({"username":"asha@example.org","email":"asha@example.org","name":"Asha V","password":"pw 1"})"},
        {"012-345-6789",
         R"({"username":"0123456789","email":"0123456789@veltrana.app","phone":"0123456789","name":"Asha V","password":"pw 1"})"},
    };
    for (const Case &c : cases) {
        ApiHarness h;
        QCoro::waitFor(h.api->init());
        // The reply gives a different name than the one typed, so that the check on the stored
        // name can tell which of them won.
        h.server.on("POST", route::kRegister,
                    reply::session("acc-r", "ref-r", userMap({{"id", 77}, {"name", "server name"}})));
        QCoro::waitFor(h.api->registerAccount("Asha V", c.identifier, "pw 1"));
        const auto req = h.sent("/api/index.php").value(0);
        EXPECT_EQ(req.query.query(), "endpoint=auth/register");
        EXPECT_EQ(req.body, QByteArray(c.body));
        // The given name goes into the stored account; no birth data is filed.
        EXPECT_EQ(h.storedJson("user_data").toObject().value("name"), "Asha V");
        // The key is built from the account in the reply, which has no username, so the id is used
        // and not the username that was sent.
        EXPECT_EQ(h.api->accountStorageKey(), "uid_77");
        EXPECT_FALSE(h.prefs.contains("birth_data"));
    }
}

TEST(ApiSession, LogoutForgetsTheSessionButKeepsTheVaults) {
    ApiHarness h;
    h.startLoggedIn(userMap({{"id", 3}, {"username", "kiran"}}));
    // Active entries and vaults all get the same text, so it is the key alone that decides what
    // goes and what stays.
    for (const char *key : {"birth_data", "cached_birth_data", "last_chart_data", "local_saved_charts", "guest_profile",
                            "local_saved_charts_user_kiran", "local_saved_charts_guest"})
        h.prefs.setString(key, "[]");
    // This flag is not part of the account's data and has to outlast the logout.
    h.prefs.setBool("birth_data_cleared", true);
    QSignalSpy changed(h.api.get(), &ApiService::changed);

    QCoro::waitFor(h.api->logout());

    EXPECT_FALSE(h.api->isLoggedIn());
    EXPECT_EQ(h.secrets.size(), 0);
    // The two token keys are in the list as well, because a logout must leave no token in either
    // store.
    for (const char *key : {"user_data", "birth_data", "cached_birth_data", "last_chart_data", "local_saved_charts",
                            "guest_profile", "access_token", "refresh_token"})
        EXPECT_FALSE(h.prefs.contains(key)) << key;
    EXPECT_EQ(h.prefs.getString("last_account_scope"), "guest");
    EXPECT_EQ(h.prefs.getBool("birth_data_cleared"), true);
    EXPECT_TRUE(h.prefs.contains("local_saved_charts_user_kiran"));
    EXPECT_TRUE(h.prefs.contains("local_saved_charts_guest"));
    // One signal for the whole logout, not one for each entry removed.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(h.server.requests().isEmpty()); // nothing is sent
}

TEST(ApiSession, LoggingInFromGuestForgetsTheActiveBirthData) {
    ApiHarness h;
    QCoro::waitFor(h.api->init());
    // As a guest this sets the active birth data and also files a chart in the guest vault. The
    // login below has to drop the first and keep the second.
    QCoro::waitFor(h.api->saveBirthData("1990-01-01", "Guest chart", "Delhi", "10:00", 28.6, 77.2));
    // The account has no birth date, so nothing replaces what is dropped. With one, birth_data
    // would exist again and the check would prove nothing.
    h.server.on("POST", route::kLogin, reply::session("a", "r", userMap({{"username", "dev"}})));
    QCoro::waitFor(h.api->login("dev", "pw"));
    EXPECT_FALSE(h.prefs.contains("birth_data"));
    // The copy in memory has to go too, or the guest's chart would show up under the new account.
    EXPECT_FALSE(h.api->getBirthData().has_value());
    // The guest's chart can be found again in its vault after a logout.
    EXPECT_EQ(h.storedJson("local_saved_charts_guest").toArray().size(), 1);
}

TEST(ApiInit, ClearTextTokensMoveIntoTheSecretStore) {
    ApiHarness h;
    const QJsonObject user = userMap({{"id", 8}, {"username", "old"}});
    h.prefs.setString("access_token", "plain-acc");
    h.prefs.setString("refresh_token", "plain-ref");
    h.prefs.setString("user_data", QString::fromUtf8(QJsonDocument(user).toJson()));
    // Must be scripted before init, because init itself sends this request.
    h.server.on("POST", route::kWallet, reply::ok({{"balance", 20}}));

    QCoro::waitFor(h.api->init());

    EXPECT_FALSE(h.prefs.contains("access_token"));
    EXPECT_FALSE(h.prefs.contains("refresh_token"));
    // The value has to arrive in the secret store as well as leave the preferences; checking just
    // one of the two would miss a lost token.
    EXPECT_EQ(h.secrets.peek("access_token"), "plain-acc");
    EXPECT_EQ(h.secrets.peek("refresh_token"), "plain-ref");
    EXPECT_TRUE(h.api->isLoggedIn());
    EXPECT_EQ(h.api->accountStorageKey(), "user_old");
    // init started the wallet request with the moved token, without waiting for it.
    ASSERT_TRUE(h.server.waitForRequests(1));
    const auto wallet = h.sent("/api/wallet.php").value(0);
    EXPECT_EQ(wallet.header("authorization"), "Bearer plain-acc");
    EXPECT_EQ(wallet.body, R"({"user_id":"8"})");
    // Lets the wallet reply be handled. Without this the balance might not be stored yet when the
    // next line reads it.
    h.settle();
    EXPECT_EQ(h.storedJson("user_data").toObject().value("wallet_balance"), "20");
}

TEST(ApiInit, AStoredAccountWithoutATokenStartsLoggedOut) {
    ApiHarness h;
    h.prefs.setString("user_data", R"({"id":8,"username":"old"})");
    // Makes the start as a guest a change of scope, which is what removes the birth data below.
    h.prefs.setString("last_account_scope", "user_old");
    h.prefs.setString("birth_data", R"({"dob":"1990-01-01"})");
    h.server.on("GET", route::kMantras, reply::ok());

    QCoro::waitFor(h.api->init());
    // Waits for a full round trip after init, so the count below is taken with a real request on
    // record.
    QCoro::waitFor(h.api->getMantras());

    EXPECT_FALSE(h.api->isLoggedIn());
    EXPECT_EQ(h.api->accountStorageKey(), "guest");
    // The user map is removed from storage, not merely ignored, so a later start does not find an
    // account without a token.
    EXPECT_FALSE(h.prefs.contains("user_data"));
    EXPECT_FALSE(h.prefs.contains("birth_data")); // the scope changed to guest
    EXPECT_EQ(h.prefs.getString("last_account_scope"), "guest");
    // No made-up bearer token, and no wallet request.
    ASSERT_EQ(h.server.requests().size(), 1);
    EXPECT_FALSE(h.server.requests()[0].headers.contains("authorization"));
}

TEST(ApiInit, AChangedScopeForgetsTheActiveBirthData) {
    struct Case {
        const char *name;
        std::optional<QJsonValue> launchNow;
        bool birthDataKept;
    };
    // The flag has to be the boolean true. The text "true" counts as absent, so the data is
    // dropped as in the plain row.
    const Case cases[] = {
        {"plain", std::nullopt, false},
        {"launch now", QJsonValue(true), true},
        {"launch now as text", QJsonValue("true"), false},
    };
    for (const Case &c : cases) {
        ApiHarness h;
        // No token or account is stored, so the scope at start is guest, which differs from
        // user_a.
        h.prefs.setString("last_account_scope", "user_a");
        for (const char *key : {"birth_data", "cached_birth_data", "last_chart_data", "local_saved_charts",
                                "local_saved_charts_user_a"})
            h.prefs.setString(key, R"({"dob":"1990-01-01"})");
        if (c.launchNow) h.prefs.setValue("launch_kundli_now", *c.launchNow);

        QCoro::waitFor(h.api->init());

        for (const char *key : {"birth_data", "cached_birth_data", "last_chart_data"})
            EXPECT_EQ(h.prefs.contains(key), c.birthDataKept) << c.name << " " << key;
        // The flag spares the three active entries but not this list, which goes in each of the
        // rows.
        EXPECT_FALSE(h.prefs.contains("local_saved_charts")) << c.name;
        EXPECT_TRUE(h.prefs.contains("local_saved_charts_user_a")) << c.name;
        EXPECT_EQ(h.prefs.getString("last_account_scope"), "guest") << c.name;
    }
}

TEST(ApiInit, StoredValuesOfOtherShapes) {
    ApiHarness h;
    // Being a number, it must not replace the token in the secret store, which is what keeps the
    // user logged in here.
    h.prefs.setValue("access_token", 12345); // not text: dropped
    // Parsing once gives a text and not a map; parsing that text again gives the username "twice"
    // and so the key user_twice.
    h.prefs.setString("user_data", "\"{\\\"username\\\":\\\"twice\\\"}\""); // JSON text of JSON text
    h.prefs.setValue("birth_data_cleared", "true"); // not a boolean: absent
    h.prefs.setString("birth_data", R"({"dob":"2001-02-03"})");
    QCoro::waitFor(h.secrets.write("access_token", "kept-acc"));
    QCoro::waitFor(h.api->init());
    EXPECT_FALSE(h.prefs.contains("access_token"));
    EXPECT_EQ(h.api->accountStorageKey(), "user_twice");
    // The birth data survives although the account is user_twice: no last scope was stored, so
    // there is no change to notice. The flag set as text does not hide it either.
    EXPECT_EQ(h.api->getBirthData().value_or(QJsonObject()).value("dob"), "2001-02-03");

    ApiHarness broken;
    broken.prefs.setString("user_data", "{not json");
    QCoro::waitFor(broken.secrets.write("access_token", "a"));
    QCoro::waitFor(broken.api->init());
    // Tokens without a user map: logged in, guest scope.
    EXPECT_TRUE(broken.api->isLoggedIn());
    EXPECT_EQ(broken.api->accountStorageKey(), "guest");
    // Being logged in does not mean that an account is known: without a user map there is nothing
    // to identify the charts by.
    EXPECT_TRUE(broken.api->savedChartsIdentityParams().isEmpty());
}

TEST(ApiInit, ACorruptPreferenceFileIsSetAsideAndTheServiceStartsClean) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const QString dir = QDir::tempPath() + "/vt_api_prefs_" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    const QString path = dir + "/prefs.json";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Ends in the middle of an object, so the file exists and has content but can't be parsed.
    f.write("{\"user_data\": {\"id\": 1, trunc");
    f.close();
    {
        // The parts are put together by hand because the preferences must read this file. They are
        // declared before the service that is given them and so outlive it.
        JsonFilePreferences prefs(path);
        FakeServer server;
        NetworkHttp http;
        MemorySecretStore secrets;
        FixedClock clock(QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc()));
        ApiConfig config;
        config.apiBaseUrl = server.base() + "/api";
        ApiService api(http, prefs, clock, secrets, config);
        QCoro::waitFor(api.init());
        EXPECT_FALSE(api.isLoggedIn());
        // Init goes on to the end and stores the scope, so the preferences can be written again
        // after the bad file.
        EXPECT_EQ(prefs.getString("last_account_scope"), "guest");
    }
    // The unreadable content is kept under another name in the same directory, not overwritten.
    // The block above has ended by now, so nothing uses the directory when it is removed.
    EXPECT_FALSE(QDir(dir).entryList({"*.corrupt*"}, QDir::Files).isEmpty());
    QDir(dir).removeRecursively();
}

} // namespace
