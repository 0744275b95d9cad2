// The authenticated request path and the session of ApiService. The vault
// is in api_service_vault.cpp, the feature calls in api_service_features.cpp.
#include "services/api_service.h"

#include "build_config.h"
#include "services/api_service_detail.h"
#include "services/clock.h"
#include "services/preferences.h"
#include "services/secret_store.h"

#include <cmath>

// Sends the account requests, parses their replies and holds the tokens and user map those
// requests depend on. _get and _post compose an address for _send, which adds the bearer header
// and, on a 401, runs _refreshTokens and repeats the request once. login, registerAccount and a
// successful refresh store their result through _saveSession, while a refused refresh ends in
// logout. The session also decides the account scope, a key such as "astro_12" or "guest", and a
// change of scope drops locally kept birth data. init() has to run first, because it loads the
// stored session into memory.
Q_LOGGING_CATEGORY(lcApi, "vt.api")

namespace vt {

using namespace api_detail;

namespace {
const QString kAccessTokenKey = QStringLiteral("access_token");
const QString kRefreshTokenKey = QStringLiteral("refresh_token");
const QString kUserDataKey = QStringLiteral("user_data");
const QString kLastScopeKey = QStringLiteral("last_account_scope");
const QString kGuest = QStringLiteral("guest");

// Strips every trailing slash, so that joining with "/" gives exactly one: "host/api//" becomes
// "host/api".
QString trimmedBase(QString base) {
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

// The integer of a value's text, 0 when absent or not a whole number.
int integerOf(const QJsonObject &o, const QString &key) {
    bool ok = false;
    // toInt also fails on text beyond the int range or with a fraction such as "12.5", so those
    // yield 0 like an absent value.
    const int n = textOf(o, key).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Accepts the boolean true as well as the texts "1" and "true" in any letter case; everything
// else, an absent key included, means no.
bool saasFlag(const QJsonObject &user) {
    const QJsonValue v = user.value(QStringLiteral("is_saas_client"));
    if (isTrue(v)) return true;
    const std::optional<QString> t = json::textForm(v);
    return t && (*t == QLatin1String("1") || t->toLower() == QLatin1String("true"));
}

// A stored map, or the JSON text of one, or the JSON text of that text.
std::optional<QJsonObject> decodeStoredMap(const std::optional<QJsonValue> &stored) {
    if (!stored) return std::nullopt;
    QJsonValue v = *stored;
    // At most two texts are unwrapped. A map stored as JSON text of JSON text is a string at depth
    // 0 and 1 and an object at depth 2; if it is still a string at depth 2, the value is given up
    // as unusable.
    for (int depth = 0; depth < 3; ++depth) {
        if (v.isObject()) return v.toObject();
        if (!v.isString() || depth == 2) return std::nullopt;
        bool ok = false;
        v = json::parseValue(v.toString().toUtf8(), &ok);
        if (!ok) return std::nullopt;
    }
    return std::nullopt;
}
} // namespace

namespace api_detail {

// Lowercases and replaces each character outside a-z, 0-9, "_" and "-" by one underscore, so
// "Ann.Lee 7" becomes "ann_lee_7". Accented and non-Latin letters are replaced too. The result
// becomes part of account keys, so changing this rule would give existing accounts another scope.
QString cleanScopePart(const QString &text) {
    QString s = text.trimmed().toLower();
    for (QChar &c : s) {
        const char16_t u = c.unicode();
        const bool keep = (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!keep) c = QLatin1Char('_');
    }
    return s;
}

QString formQuery(const TextFields &fields) {
    QStringList parts;
    for (const auto &[k, v] : fields) {
        const auto enc = [](const QString &s) {
            // Form encoding writes a space as "+". The swap is made after percent-encoding, when a
            // typed plus is already "%2B", so the two stay distinct: "a b+c" becomes "a+b%2Bc".
            return QString::fromLatin1(QUrl::toPercentEncoding(s).replace("%20", "+"));
        };
        parts.append(enc(k) + QLatin1Char('=') + enc(v));
    }
    return parts.join(QLatin1Char('&'));
}

// A key already in base keeps its position and takes the later value; a new key goes to the end.
// With base a=1, b=2 and later b=3, c=4 the result is a=1, b=3, c=4. If later repeats a key, its
// last value wins.
TextFields mergeFields(TextFields base, const TextFields &later) {
    for (const auto &[k, v] : later) {
        bool replaced = false;
        for (auto &field : base) {
            if (field.first == k) {
                field.second = v;
                replaced = true;
            }
        }
        if (!replaced) base.append({k, v});
    }
    return base;
}

ServerResult failure(const QString &message) {
    return ServerResult{{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
}

} // namespace api_detail

// The three base addresses read m_config, not the moved-from parameter. This works because the
// class declares m_config before them, and members are initialised in declaration order; keep that
// order when adding fields.
ApiService::ApiService(Http &http, Preferences &prefs, const Clock &clock, SecretStore &secrets, Config config,
                       QObject *parent)
    : QObject(parent), m_http(http), m_prefs(prefs), m_clock(clock), m_secrets(secrets),
      m_config(std::move(config)),
      m_apiBase(trimmedBase(m_config.apiBaseUrl.isEmpty() ? QString::fromUtf8(build::kApiBaseUrl)
                                                          : m_config.apiBaseUrl)),
      m_transitBase(trimmedBase(m_config.transitBaseUrl.isEmpty() ? QString::fromUtf8(build::kTransitBaseUrl)
                                                                  : m_config.transitBaseUrl)),
      m_productBase(trimmedBase(m_config.productBaseUrl.isEmpty() ? QString::fromUtf8(build::kProductBaseUrl)
                                                                  : m_config.productBaseUrl)) {}

ApiService::~ApiService() = default;

void ApiService::setTranslator(Translator translator) { m_translator = std::move(translator); }

// --- The authenticated request path ------------------------------------

QUrl ApiService::_composeUrl(const QString &path) const {
    // A plain endpoint name goes into the query of index.php: "auth/login" becomes
    // "index.php?endpoint=auth/login". A path that contains ".php" is used as it stands, relative
    // to the base.
    const QString rel = path.contains(QLatin1String(".php")) ? path : QStringLiteral("index.php?endpoint=") + path;
    return QUrl(m_apiBase + QLatin1Char('/') + rel);
}

HeaderList ApiService::_headers() const {
    HeaderList h{{"Content-Type", "application/json"}};
    // The token is read at the time of the call, so headers built before a refresh still carry the
    // old one and must be built again.
    if (m_accessToken) h.append({"Authorization", "Bearer " + m_accessToken->toUtf8()});
    return h;
}

QCoro::Task<ServerResult> ApiService::_get(QString path, std::optional<TextFields> params) {
    QUrl url = _composeUrl(path);
    if (params) {
        TextFields fields;
        // _composeUrl may already have put "endpoint" into the query, and setQuery replaces the
        // whole query. The existing fields are therefore read out decoded, merged with the
        // parameters and encoded again together; a parameter of the same name overrides the one in
        // the path.
        for (const auto &[k, v] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) fields.append({k, v});
        // StrictMode takes the text as already encoded, so the escapes written by formQuery are
        // kept as they are.
        url.setQuery(formQuery(mergeFields(fields, *params)), QUrl::StrictMode);
    }
    co_return co_await _send(Kind::Get, url, {});
}

QCoro::Task<ServerResult> ApiService::_post(QString path, QByteArray jsonBody) {
    co_return co_await _send(Kind::Post, _composeUrl(path), std::move(jsonBody));
}

QCoro::Task<ServerResult> ApiService::_send(Kind kind, QUrl url, QByteArray body) {
    HttpRequest request;
    request.method = kind == Kind::Get ? "GET" : "POST";
    request.url = url;
    request.body = body;
    request.headers = _headers();
    request.timeoutMs = m_config.accountTimeoutMs;
    HttpResponse reply = co_await m_http.send(request);
    // Only a 401 that really came from the server, with a refresh token at hand, leads to a
    // refresh. The repeat is not checked again, so a second 401 goes to _parse like any other
    // reply and no loop can arise.
    if (reply.error == HttpResponse::Error::None && reply.status == 401 && m_refreshToken) {
        if (co_await _refreshTokens()) {
            request.headers = _headers(); // the new access token
            reply = co_await m_http.send(request);
        }
    }
    // The path only: queries and bodies of account calls may carry personal data.
    qCDebug(lcApi).noquote() << request.method << url.path() << "->"
                             << (reply.error == HttpResponse::Error::None ? QString::number(reply.status)
                                                                           : QStringLiteral("failed"));
    if (reply.error != HttpResponse::Error::None) {
        if (kind == Kind::Get) co_return failure(QStringLiteral("Network error"));
        // The transport's own text ("Host ... not found") is for the log, not the user.
        qCWarning(lcApi).noquote() << request.method << url.path() << "did not reach the server:" << reply.errorText;
        co_return failure(unreachableMessage());
    }
    // The HTTP status is not looked at here: an error reply with a JSON object body reaches the
    // caller as that object, and the caller judges it by its "success" field.
    co_return _parse(reply);
}

ServerResult ApiService::_parse(const HttpResponse &reply) {
    bool ok = false;
    const QJsonValue v = json::parseValue(reply.body, &ok);
    if (!ok) {
        ServerResult r = failure(QStringLiteral("Parse error"));
        r.insert(QStringLiteral("raw_body"), QString::fromUtf8(reply.body));
        return r;
    }
    if (!v.isObject()) return failure(QStringLiteral("Invalid response"));
    return v.toObject();
}

QCoro::Task<bool> ApiService::_refreshTokens() {
    // Requests can overlap while one of them waits for its reply. A second 401 during a refresh
    // does not start another one; that caller gets false and keeps its 401 reply.
    if (m_refreshing) co_return false; // the running refresh decides
    m_refreshing = true;
    HttpRequest request;
    request.method = "POST";
    request.url = _composeUrl(QStringLiteral("auth/refresh"));
    // The request goes straight to m_http and carries no bearer header. Going through _send
    // instead would let a 401 on the refresh itself ask for another refresh.
    request.headers = {{"Content-Type", "application/json"}};
    request.body = json::writeFields({{QStringLiteral("refresh_token"), m_refreshToken.value_or(QString())}});
    request.timeoutMs = m_config.refreshTimeoutMs;
    const HttpResponse reply = co_await m_http.send(request);
    // Cleared as soon as the reply is in, ahead of every return below; a flag left set would block
    // all later refreshes.
    m_refreshing = false;

    // No answer, or an answer that says nothing (a server error page): the
    // session stays, and the caller keeps its 401.
    bool parsed = false;
    const QJsonValue body = json::parseValue(reply.body, &parsed);
    // A definite answer is any 4xx status, whatever its body, or a JSON object under any status. A
    // 401 with an empty body counts as a refusal, while a 502 with an HTML page does not and
    // leaves the session alone.
    const bool definite = reply.error == HttpResponse::Error::None
                          && ((reply.status >= 400 && reply.status < 500) || (parsed && body.isObject()));
    if (!definite) {
        qCDebug(lcApi) << "Token refresh got no usable answer; session kept";
        co_return false;
    }
    const QJsonObject o = body.toObject();
    const QJsonValue access = o.value(QStringLiteral("data")).toObject().value(QStringLiteral("access_token"));
    // m_user is tested again because a logout may have run while the reply was awaited; a late
    // token must not bring that session back.
    if (reply.status == 200 && succeeded(o) && access.isString() && m_user) {
        m_accessToken = access.toString();
        // Only the access token is replaced; the refresh token and user are stored again
        // unchanged. The scope therefore stays the same, and _saveSession keeps the birth data.
        co_await _saveSession(*m_accessToken, m_refreshToken.value_or(QString()), *m_user);
        co_return true;
    }
    qCDebug(lcApi) << "Token refresh refused; logging out";
    co_await logout();
    co_return false;
}

// --- Session -------------------------------------------------------------

QString ApiService::accountKeyForUser(const std::optional<QJsonObject> &user) {
    if (!user || user->isEmpty()) return kGuest;
    const QJsonObject &u = *user;
    const bool saas = saasFlag(u);
    const int astro = integerOf(u, QStringLiteral("astro_id"));
    const int tenant = integerOf(u, QStringLiteral("tenant_id"));
    // Tenant numbers 0 and 1 never take this branch. Tenant 7 with astro_id 12 gives "astro_12";
    // tenant 7 with the SaaS flag, no astro_id and id 9 gives "astro_9".
    if (tenant > 1 && (saas || astro > 0)) {
        if (astro > 0) return QStringLiteral("astro_") + QString::number(astro);
        if (hasValue(u, QStringLiteral("id"))) return QStringLiteral("astro_") + cleanScopePart(textOf(u, "id"));
        return QStringLiteral("astro_saas");
    }
    const QString nameSource = hasValue(u, QStringLiteral("username")) ? textOf(u, QStringLiteral("username"))
                                                                       : textOf(u, QStringLiteral("email"));
    const QString name = cleanScopePart(nameSource);
    // "user" and "guest" are too general to tell accounts apart, so they are passed over for the
    // id: username "User" with id 42 gives "uid_42".
    if (!name.isEmpty() && name != QLatin1String("user") && name != kGuest) return QStringLiteral("user_") + name;
    const QString id = textOf(u, QStringLiteral("id")).trimmed();
    if (!id.isEmpty() && id != QLatin1String("0")) return QStringLiteral("uid_") + cleanScopePart(id);
    return kGuest;
}

// Either a non-empty access token or a user map is enough. With a token but no map the user is
// logged in, yet accountStorageKey still yields "guest".
bool ApiService::isLoggedIn() const { return (m_accessToken && !m_accessToken->isEmpty()) || m_user.has_value(); }

QString ApiService::accountStorageKey() const { return isLoggedIn() ? accountKeyForUser(m_user) : kGuest; }

int ApiService::tenantId() const { return m_user ? integerOf(*m_user, QStringLiteral("tenant_id")) : 0; }

int ApiService::astroId() const { return m_user ? integerOf(*m_user, QStringLiteral("astro_id")) : 0; }

bool ApiService::isSaasClient() const {
    if (!isLoggedIn() || !m_user || !saasFlag(*m_user)) return false;
    // A flagged account whose map has no tenant_id counts as a SaaS client; when the key is
    // present its number must be above 1, so an unreadable value, read as 0, does not count.
    return !m_user->contains(QStringLiteral("tenant_id")) || tenantId() > 1;
}

QString ApiService::username() const {
    const QString name = m_user ? json::text(*m_user, {"username", "name"}) : QString();
    if (!name.isEmpty() && name.toLower() != QLatin1String("user")) return name;
    return isSaasClient() ? m_config.saasDisplayName : QStringLiteral("User");
}

QString ApiService::userEmail() const { return m_user ? textOf(*m_user, QStringLiteral("email")) : QString(); }

QString ApiService::_userIdText() const { return m_user ? textOf(*m_user, QStringLiteral("id")) : QString(); }

// The list of locally saved charts goes in either case; the flag spares only the active birth
// data, both the copy in memory and the stored ones.
void ApiService::_forgetBirthDataForScopeChange(bool keepLaunchData) {
    if (!keepLaunchData) {
        m_birthData.reset();
        m_prefs.remove(QStringLiteral("birth_data"));
        m_prefs.remove(QStringLiteral("cached_birth_data"));
        m_prefs.remove(QStringLiteral("last_chart_data"));
    }
    m_prefs.remove(QStringLiteral("local_saved_charts"));
}

QCoro::Task<void> ApiService::init() {
    // 1. Tokens. A clear-text token in the preference file (an older version's)
    // moves into the secret store and leaves the file.
    for (const QString &key : QStringList{kAccessTokenKey, kRefreshTokenKey}) {
        // A token found in the preference file wins over the one in the secret store, which is
        // then not read for that key.
        std::optional<QString> token;
        const std::optional<QJsonValue> stored = m_prefs.value(key);
        if (stored) {
            if (stored->isString()) {
                token = stored->toString();
                co_await m_secrets.write(key, *token);
            }
            m_prefs.remove(key); // a value of another type is dropped
        }
        if (!token) token = co_await m_secrets.read(key);
        (key == kAccessTokenKey ? m_accessToken : m_refreshToken) = token;
    }

    // 2. The user map.
    m_user = decodeStoredMap(m_prefs.value(kUserDataKey));

    // 3. No bearer token is ever made up: a user map without an access token
    // is a session that ended (for example when no credential store kept the
    // tokens); the user logs in again.
    if (m_user && (!m_accessToken || m_accessToken->isEmpty())) {
        qCDebug(lcApi) << "Stored account without an access token; starting logged out";
        // The refresh token goes as well, so the next start does not find half a session. This
        // runs before the scope is worked out below, which therefore becomes "guest".
        m_user.reset();
        m_accessToken.reset();
        m_refreshToken.reset();
        m_prefs.remove(kUserDataKey);
        co_await m_secrets.remove(kAccessTokenKey);
        co_await m_secrets.remove(kRefreshTokenKey);
    }

    // 4. Cleared-birth-data flag; a value of another type counts as absent.
    m_birthDataCleared = m_prefs.getBool(QStringLiteral("birth_data_cleared")).value_or(false);

    // 5, 6. Account scope.
    const QString scope = accountStorageKey();
    const QString last = m_prefs.getString(kLastScopeKey).value_or(QString());
    // An empty last scope means none was recorded yet, and nothing is dropped then. Otherwise data
    // left by "user_ann" is forgotten when this start settles on "guest".
    if (!last.isEmpty() && last != scope)
        _forgetBirthDataForScopeChange(m_prefs.getBool(QStringLiteral("launch_kundli_now")).value_or(false));
    m_prefs.setString(kLastScopeKey, scope);

    // 7-9.
    emit changed();
    // Neither this task nor the wallet one is awaited. A QCoro task starts running at once and
    // continues after its handle is destroyed, so init() finishes without their results.
    _initPushNotifications();
    if (m_user) _startWallet();
}

QCoro::Task<void> ApiService::_initPushNotifications() { co_return; }

QCoro::Task<void> ApiService::_startWallet() { co_await getWallet(); }

// The arguments are taken by value because callers pass the members assigned below, and because
// the texts are still needed after the first suspension.
QCoro::Task<void> ApiService::_saveSession(QString accessToken, QString refreshToken, QJsonObject user) {
    // Has to be read before the members change, since accountStorageKey() works from them;
    // afterwards both scopes would be equal and the old account's birth data would stay.
    const QString oldScope = accountStorageKey();
    m_accessToken = accessToken;
    m_refreshToken = refreshToken;
    m_user = user;
    const QString newScope = accountStorageKey();

    m_prefs.setString(kUserDataKey, QString::fromUtf8(json::compact(user)));
    // Tokens never stay in the preference file.
    m_prefs.remove(kAccessTokenKey);
    m_prefs.remove(kRefreshTokenKey);
    if (oldScope != newScope) _forgetBirthDataForScopeChange(false);
    m_prefs.setString(kLastScopeKey, newScope);

    co_await m_secrets.write(kAccessTokenKey, accessToken);
    co_await m_secrets.write(kRefreshTokenKey, refreshToken);
    emit changed();
}

QCoro::Task<void> ApiService::logout() {
    // Memory and preferences are cleared before the first co_await, so code that runs while the
    // secret store works already sees a logged-out state and sends no bearer header.
    m_accessToken.reset();
    m_refreshToken.reset();
    m_user.reset();
    m_birthData.reset();
    static const QStringList kSessionKeys{
        QStringLiteral("access_token"),      QStringLiteral("refresh_token"),   QStringLiteral("user_data"),
        QStringLiteral("birth_data"),        QStringLiteral("cached_birth_data"), QStringLiteral("last_chart_data"),
        QStringLiteral("local_saved_charts"), QStringLiteral("guest_profile")};
    for (const QString &key : kSessionKeys) m_prefs.remove(key);
    // Recording "guest" here keeps the next init() from seeing a scope change and dropping what
    // the guest has entered since.
    m_prefs.setString(kLastScopeKey, kGuest);
    co_await m_secrets.remove(kAccessTokenKey);
    co_await m_secrets.remove(kRefreshTokenKey);
    emit changed();
}

QString ApiService::unreachableMessage() { return QStringLiteral("Could not reach the server. Check your connection."); }

// The session from a success reply of login or register: the tokens and the
// user; nothing when the reply lacks its data map or either token.
struct Session {
    QString access, refresh;
    QJsonObject user;
};
static std::optional<Session> sessionData(const ServerResult &record) {
    const QJsonValue data = record.value(QStringLiteral("data"));
    const QJsonValue a = data.toObject().value(QStringLiteral("access_token"));
    const QJsonValue r = data.toObject().value(QStringLiteral("refresh_token"));
    // The user map is not required: without one the session holds an empty map, which counts as
    // logged in but has the scope "guest".
    if (!data.isObject() || !a.isString() || !r.isString()) return std::nullopt;
    return Session{a.toString(), r.toString(), data.toObject().value(QStringLiteral("user")).toObject()};
}

static ServerResult missingSession(const char *what) {
    return failure(QStringLiteral("The server's %1 reply did not include a session").arg(QLatin1String(what)));
}

QCoro::Task<ServerResult> ApiService::login(QString identifier, QString password) {
    const QString id = identifier.trimmed();
    const json::Fields body{{QStringLiteral("email"), id},
                            {QStringLiteral("identifier"), id},
                            {QStringLiteral("password"), password}};
    const ServerResult record = co_await _post(QStringLiteral("auth/login"), json::writeFields(body));
    if (!succeeded(record)) co_return record;
    const std::optional<Session> session = sessionData(record);
    if (!session) co_return missingSession("login");
    const QJsonObject &user = session->user;
    // Must come before the birth data is filed: a change of scope in _saveSession removes the
    // active birth data and would take the new record with it.
    co_await _saveSession(session->access, session->refresh, user);

    if (hasValue(user, QStringLiteral("dob")) && !textOf(user, QStringLiteral("dob")).isEmpty()) {
        const auto number = [&user](const char *key) {
            bool ok = false;
            const double d = textOf(user, QString::fromLatin1(key)).trimmed().toDouble(&ok);
            return ok && std::isfinite(d) ? d : 0.0;
        };
        const QString name = json::text(user, {"name", "username"});
        // Without a birth time in the account, noon is filed.
        const QString tob = hasValue(user, QStringLiteral("tob")) ? textOf(user, QStringLiteral("tob"))
                                                                   : QStringLiteral("12:00");
        co_await saveBirthData(textOf(user, QStringLiteral("dob")), name, textOf(user, QStringLiteral("place")), tob,
                               number("lat"), number("lon"));
    }
    co_return record;
}

QCoro::Task<ServerResult> ApiService::registerAccount(QString fullName, QString identifier, QString password) {
    const QString id = identifier.trimmed();
    json::Fields body;
    if (id.contains(QLatin1Char('@'))) {
        body = {{QStringLiteral("username"), id},
                {QStringLiteral("email"), id},
                {QStringLiteral("name"), fullName},
                {QStringLiteral("password"), password}};
    } else {
        // Anything without an "@" is treated as a mobile number and reduced to its ASCII digits:
        // "+1 555-0100" becomes "15550100", which serves as username, phone and the local part of
        // the e-mail address.
        QString digits;
        for (const QChar c : id)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits.append(c);
        body = {{QStringLiteral("username"), digits},
                {QStringLiteral("email"), digits + QLatin1Char('@') + m_config.mailDomain},
                {QStringLiteral("phone"), digits},
                {QStringLiteral("name"), fullName},
                {QStringLiteral("password"), password}};
    }
    const ServerResult record = co_await _post(QStringLiteral("auth/register"), json::writeFields(body));
    if (!succeeded(record)) co_return record;
    std::optional<Session> session = sessionData(record);
    if (!session) co_return missingSession("registration");
    // The typed name replaces the one in the server's user map before the session is stored; the
    // returned record keeps the server's version.
    if (!fullName.isEmpty()) session->user.insert(QStringLiteral("name"), fullName);
    co_await _saveSession(session->access, session->refresh, session->user);
    co_return record;
}

} // namespace vt
