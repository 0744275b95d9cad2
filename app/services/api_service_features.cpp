// The server feature calls of ApiService: the advanced panchang, transit
// positions and the account calls (profile, wallet, mantras, chart list).
#include "services/api_service.h"

#include "services/api_service_detail.h"
#include "services/clock.h"
#include "services/translation_service.h"
#include "utils/numeric.h"

namespace vt {

using namespace api_detail;

// Sends the place, the day and the offset, and answers with the server's object. Every failure
// comes back as a failure() record: "Network error" for a lost connection or a body that is not a
// JSON object, "HTTP 500" and the like for any status other than 200.
QCoro::Task<ServerResult> ApiService::getAdvancedPanchang(double latitude, double longitude,
                                                          std::optional<QDateTime> date,
                                                          std::optional<int> tzOffsetMinutes) {
    // Read once, so the default date and the default offset come from the same instant.
    // offsetFromUtc() counts seconds, so 19800 becomes 330 minutes.
    const QDateTime now = m_clock.now();
    const QDateTime moment = date.value_or(now);
    // The zone's offset now, also for a date in another season.
    const int tzMinutes = tzOffsetMinutes.value_or(now.offsetFromUtc() / 60);
    const QList<std::pair<QString, QString>> fields{
        {QStringLiteral("lat"), numText(latitude)},
        {QStringLiteral("lon"), numText(longitude)},
        {QStringLiteral("date"), moment.date().toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("tz_offset"), QString::number(tzMinutes)}};
    const HttpResponse reply =
        co_await m_http.postForm(QUrl(m_apiBase + QStringLiteral("/panchang_advanced.php")), fields,
                                 m_config.panchangTimeoutMs);
    // The transport error is tested first, because a status means something only when a reply
    // arrived.
    if (reply.error != HttpResponse::Error::None) co_return failure(QStringLiteral("Network error"));
    if (reply.status != 200) co_return failure(QStringLiteral("HTTP ") + QString::number(reply.status));
    bool ok = false;
    const QJsonValue body = json::parseValue(reply.body, &ok);
    if (!ok || !body.isObject()) co_return failure(QStringLiteral("Network error"));
    ServerResult result = body.toObject();

    // A translator lacking either function counts as English, and the short circuit keeps an empty
    // one from being called.
    const bool english = !m_translator.isEnglish || !m_translator.batch || m_translator.isEnglish();
    if (!english && succeeded(result)) {
        // A failed translation gives up the whole reply, so the caller does not receive a mix of
        // translated and untranslated sections.
        if (!co_await _translatePanchang(result)) co_return failure(QStringLiteral("Network error"));
    }
    co_return result;
}

// Both functions hold a plain pointer to the service, which must therefore outlive the translator
// and its copies.
ApiTranslator ApiTranslator::of(TranslationService &service) {
    TranslationService *t = &service;
    return {[t] { return t->isEnglish(); }, [t](QStringList texts) { return t->batch(std::move(texts)); }};
}

// Rewrites the listed sections of result in place, one batch per section; the keys stay as they
// are and only the values change. On false, earlier sections may already be replaced.
QCoro::Task<bool> ApiService::_translatePanchang(ServerResult &result) {
    static const QStringList kSections{QStringLiteral("panchang"), QStringLiteral("calendar"),
                                       QStringLiteral("auspicious"), QStringLiteral("inauspicious")};
    for (const QString &key : kSections) {
        const QJsonValue value = result.value(key);
        if (!value.isObject()) continue;
        QJsonObject copy = value.toObject();
        // This one list fixes the order that pairs keys, texts and translations by index.
        const QStringList keys = copy.keys();
        QStringList texts;
        for (const QString &k : keys) texts.append(textOf(copy, k));
        const QStringList translated = co_await m_translator.batch(texts);
        // With a different count the translations can no longer be matched to their keys.
        if (translated.size() != texts.size()) co_return false;
        // An empty translation leaves the original value, with its JSON type; otherwise the value
        // becomes a string, even where it was a number.
        for (int i = 0; i < keys.size(); ++i)
            if (!translated[i].isEmpty()) copy.insert(keys[i], translated[i]);
        // toObject() gave a separate copy, so the changes reach the result only through this
        // insert.
        result.insert(key, copy);
    }
    co_return true;
}

// For example, 01:02:03 on 5 March 2024 at +05:30 gives "2024-03-04T19:32:03Z": the date can move
// with the hour. Milliseconds are dropped.
QString ApiService::transitDateTimeText(const QDateTime &moment) {
    // The "Z" promises universal time, so the fields are the moment's in UTC.
    const QDateTime utc = moment.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return QStringLiteral("%1-%2-%3T%4:%5:%6Z")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

// Gives no value on any failure. A status other than 200 and a missing or null "planets" return
// silently; the other failures are logged first.
QCoro::Task<std::optional<QJsonArray>> ApiService::fetchTransitPlanets(QDateTime moment) {
    // The text holds only digits, "-", ":", "T" and "Z", so it can stand in the query without
    // encoding.
    const QUrl url(m_transitBase + QStringLiteral("/transit_positions.php?datetime=") + transitDateTimeText(moment));
    const HttpResponse reply = co_await m_http.get(url, m_config.transitTimeoutMs);
    QString error;
    if (reply.error != HttpResponse::Error::None) {
        error = reply.errorText;
    } else if (reply.status != 200) {
        co_return std::nullopt;
    } else {
        bool ok = false;
        const QJsonValue body = json::parseValue(reply.body, &ok);
        if (!ok) {
            error = QStringLiteral("FormatException: invalid JSON");
        } else if (!body.isObject()) {
            error = QStringLiteral("the reply is not a JSON object");
        } else {
            const QJsonValue planets = body.toObject().value(QStringLiteral("planets"));
            if (planets.isUndefined() || planets.isNull()) co_return std::nullopt;
            if (planets.isArray()) co_return planets.toArray();
            error = QStringLiteral("planets is not a list");
        }
    }
    qCDebug(lcApi).noquote() << "Error fetching transit planets: " + error;
    co_return std::nullopt;
}

// No braced temporaries inside a co_await operand: GCC 12 miscompiles them.
QByteArray ApiService::_userIdBody() const { return json::writeFields({{QStringLiteral("user_id"), _userIdText()}}); }

QCoro::Task<ServerResult> ApiService::getProfile() {
    co_return co_await _post(QStringLiteral("profile.php?action=get"), _userIdBody());
}

// The account's id leads the body and the given fields follow in their own order.
QCoro::Task<ServerResult> ApiService::updateProfile(TextFields fields) {
    json::Fields body{{QStringLiteral("user_id"), _userIdText()}};
    for (const auto &[k, v] : fields) body.append({k, v});
    co_return co_await _post(QStringLiteral("profile.php?action=update"), json::writeFields(body));
}

// Returns the server's record unchanged; as a side effect, a successful reply also updates the
// balance kept with the signed-in user.
QCoro::Task<ServerResult> ApiService::getWallet() {
    const ServerResult record = co_await _post(QStringLiteral("wallet.php"), _userIdBody());
    const std::optional<QString> balance = json::textForm(record.value(QStringLiteral("balance")));
    if (succeeded(record) && balance && m_user) {
        // The state held when the reply arrives.
        m_user->insert(QStringLiteral("wallet_balance"), *balance);
        // Without both tokens the new balance stays in memory and no session is written.
        if (m_accessToken && m_refreshToken) co_await _saveSession(*m_accessToken, *m_refreshToken, *m_user);
    }
    co_return record;
}

QCoro::Task<ServerResult> ApiService::getMantras() { co_return co_await _get(QStringLiteral("customer/mantras")); }

QCoro::Task<ServerResult> ApiService::getCharts() {
    // Built ahead of the co_await, for the reason given at _userIdBody(). The page is fixed, so
    // only the first one is requested.
    const TextFields params{{QStringLiteral("page"), QStringLiteral("1")}};
    co_return co_await _get(QStringLiteral("customer/charts"), params);
}

} // namespace vt
