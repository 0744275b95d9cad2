#pragma once
// The maker's server as ApiService speaks to it: routes, reply fixtures and a
// harness that wires an ApiService to the fake server, in-memory preferences,
// an in-memory secret store and a fixed clock.
#include "services/api_service.h"
#include "services/clock.h"
#include "services/http_client.h"
#include "services/preferences.h"
#include "services/secret_store.h"
#include "support/fake_server.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QEventLoop>
#include <QTimeZone>
#include <QTimer>
#include <memory>
#include <ostream>

// Readable failure messages for Qt text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace vt::test {

// Routes of the programming interface, as the fake server sees them.
namespace route {
inline const QString kLogin = QStringLiteral("/api/index.php?endpoint=auth/login");
inline const QString kRegister = QStringLiteral("/api/index.php?endpoint=auth/register");
inline const QString kRefresh = QStringLiteral("/api/index.php?endpoint=auth/refresh");
inline const QString kMantras = QStringLiteral("/api/index.php?endpoint=customer/mantras");
inline const QString kCharts = QStringLiteral("/api/index.php?endpoint=customer/charts");
inline const QString kProfileGet = QStringLiteral("/api/profile.php?action=get");
inline const QString kProfileUpdate = QStringLiteral("/api/profile.php?action=update");
inline const QString kWallet = QStringLiteral("/api/wallet.php");
inline const QString kSavedCharts = QStringLiteral("/api/saved_charts.php");
inline const QString kPanchang = QStringLiteral("/api/panchang_advanced.php");
inline const QString kCalculate = QStringLiteral("/api/calculate.php");
inline const QString kTransit = QStringLiteral("/transit/transit_positions.php");
} // namespace route

// Reply bodies of the server.
namespace reply {
inline FakeReply ok(QJsonObject extra = {}) {
    extra.insert(QStringLiteral("success"), true);
    return FakeReply::json(extra);
}
inline FakeReply fail(const QString &message, int status = 200, QJsonValue errors = QJsonValue::Undefined) {
    QJsonObject o{{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
    if (!errors.isUndefined()) o.insert(QStringLiteral("errors"), errors);
    return FakeReply::json(o, status);
}
// A login or register success with a session.
inline FakeReply session(const QString &access, const QString &refresh, const QJsonObject &user) {
    return FakeReply::json(QJsonObject{
        {QStringLiteral("success"), true},
        {QStringLiteral("message"), QStringLiteral("Welcome back")},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("access_token"), access},
                                             {QStringLiteral("refresh_token"), refresh},
                                             {QStringLiteral("user"), user}}}});
}
inline FakeReply unauthorized(const QString &message = QStringLiteral("Token expired")) {
    return fail(message, 401);
}
inline FakeReply refreshed(const QString &access, const QString &refresh = QString()) {
    QJsonObject data{{QStringLiteral("access_token"), access}};
    if (!refresh.isEmpty()) data.insert(QStringLiteral("refresh_token"), refresh);
    return FakeReply::json(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("data"), data}});
}
inline FakeReply delayed(FakeReply r, int ms) {
    r.delayMs = ms;
    return r;
}
inline FakeReply dropped() {
    FakeReply r;
    r.dropConnection = true;
    return r;
}
// Headers sent, then silence.
inline FakeReply stalled() {
    FakeReply r = FakeReply::raw(QByteArray(200, ' '));
    r.stallAfterBytes = 0;
    return r;
}
} // namespace reply

// A user map as the server sends it.
inline QJsonObject userMap(std::initializer_list<std::pair<QString, QJsonValue>> fields) {
    QJsonObject o;
    for (const auto &[k, v] : fields) o.insert(k, v);
    return o;
}

// In-memory preferences whose writes can be made to fail as a full disk
// does: the change holds for this run, the caller hears false and the reason.
struct TestPreferences : MemoryPreferences {
    std::optional<QString> failure;
    bool setValue(const QString &key, const QJsonValue &v) override {
        MemoryPreferences::setValue(key, v);
        return !failure;
    }
    bool remove(const QString &key) override {
        MemoryPreferences::remove(key);
        return !failure;
    }
    QString lastError() const override { return failure.value_or(QString()); }
};

struct ApiHarness {
    FakeServer server;
    NetworkHttp http;
    TestPreferences prefs;
    MemorySecretStore secrets;
    FixedClock clock{QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3, 250), QTimeZone(19800))};
    std::unique_ptr<ApiService> api;

    explicit ApiHarness(ApiConfig config = fastConfig()) {
        if (config.apiBaseUrl.isEmpty()) config.apiBaseUrl = server.base() + QStringLiteral("/api");
        if (config.transitBaseUrl.isEmpty()) config.transitBaseUrl = server.base() + QStringLiteral("/transit");
        if (config.productBaseUrl.isEmpty()) config.productBaseUrl = server.base();
        api = std::make_unique<ApiService>(http, prefs, clock, secrets, config);
        // English unless a test says otherwise, whatever the process-wide language.
        ApiTranslator english;
        english.isEnglish = [] { return true; };
        english.batch = [](QStringList t) -> QCoro::Task<QStringList> { co_return t; };
        api->setTranslator(english);
        // The wallet request that init() starts for a stored account.
        server.on("POST", route::kWallet, reply::fail(QStringLiteral("No wallet")));
    }

    // Short limits so time-out cases stay fast.
    static ApiConfig fastConfig() {
        ApiConfig c;
        c.accountTimeoutMs = 1500;
        c.refreshTimeoutMs = 1500;
        c.uploadTimeoutMs = 1500;
        c.panchangTimeoutMs = 1500;
        c.chartTimeoutMs = 1500;
        c.transitTimeoutMs = 1500;
        return c;
    }

    // For cases that wait for a time-out.
    static ApiConfig shortTimeouts() {
        ApiConfig c;
        c.accountTimeoutMs = c.refreshTimeoutMs = c.uploadTimeoutMs = 400;
        c.panchangTimeoutMs = c.chartTimeoutMs = c.transitTimeoutMs = 400;
        return c;
    }

    // A stored session as a previous run left it; then init().
    void startLoggedIn(const QJsonObject &user, const QString &access = QStringLiteral("acc-1"),
                       const QString &refresh = QStringLiteral("ref-1")) {
        QCoro::waitFor(secrets.write(QStringLiteral("access_token"), access));
        if (!refresh.isNull()) QCoro::waitFor(secrets.write(QStringLiteral("refresh_token"), refresh));
        prefs.setString(QStringLiteral("user_data"),
                        QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact)));
        prefs.setString(QStringLiteral("last_account_scope"), ApiService::accountKeyForUser(user));
        QCoro::waitFor(api->init());
        settle();
        server.clearRequests();
    }

    // Lets detached work (the wallet request of init) finish.
    void settle(int ms = 150) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QList<RecordedRequest> sent(const QString &path) const { return server.requestsTo(path); }

    QJsonValue stored(const QString &key) const { return prefs.value(key).value_or(QJsonValue::Undefined); }
    // A stored JSON text, decoded.
    QJsonValue storedJson(const QString &key) const {
        const auto v = prefs.getString(key);
        if (!v) return QJsonValue::Undefined;
        return QJsonDocument::fromJson(("[" + *v + "]").toUtf8()).array().at(0);
    }
};

// The error a task raised, or an empty text. QCoro::waitFor itself never
// returns when the awaited task raises.
template <typename T>
QString errorOf(QCoro::Task<T> task) {
    auto catcher = [](QCoro::Task<T> t) -> QCoro::Task<QString> {
        try {
            co_await std::move(t);
        } catch (const std::exception &e) {
            co_return QString::fromUtf8(e.what());
        }
        co_return QString();
    };
    return QCoro::waitFor(catcher(std::move(task)));
}

// The JSON body of a request, decoded.
inline QJsonObject bodyOf(const RecordedRequest &r) { return QJsonDocument::fromJson(r.body).object(); }

} // namespace vt::test
