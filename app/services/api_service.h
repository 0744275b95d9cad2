#pragma once
#include "services/http_client.h"
#include "services/serial_queue.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcApi)

// The one client of the maker's server that carries a user session: login and
// registration, the session tokens and their refresh, the account scope of
// local data, the active birth data, the saved-chart vault and the server's
// feature calls. Without a network or an account, everything local works.
//
// No call raises. Account calls and the advanced panchang yield a server
// result record: the reply's JSON object as it came, or a record with
// "success" false and a "message" ("Invalid response", "Parse error" with
// "raw_body", "Network error", or, for a POST that never reached the server,
// unreachableMessage() with the transport's detail in the log). A success
// reply of login or register that lacks its session is a failure record too.
namespace vt {

class Clock;
class Preferences;
class SecretStore;
class TranslationService;

// A string-keyed server result; a call succeeded only when "success" is the boolean true.
using ServerResult = QJsonObject;
// Text fields in the order they are sent.
using TextFields = QList<std::pair<QString, QString>>;

struct ApiConfig {
    QString apiBaseUrl;     // programming interface, ".../api"; empty: the build constant
    QString transitBaseUrl; // transit-positions service; empty: the build constant
    // The product web host: every chart call goes to its "/api/calculate.php",
    // as the offline calculator's does; empty: the build constant.
    QString productBaseUrl;
    // Registrations by mobile number get an e-mail address at this domain.
    QString mailDomain = QStringLiteral("veltrana.app");
    // Shown for SaaS accounts that have no user name of their own.
    QString saasDisplayName = QStringLiteral("Astrologer");
    int accountTimeoutMs = 30000;
    int refreshTimeoutMs = 30000;
    int uploadTimeoutMs = 8000;
    int panchangTimeoutMs = 15000;
    int chartTimeoutMs = 4000;
    // The transit-positions call has no limit of its own in the protocol;
    // a stalled service must not hold its callers for ever.
    int transitTimeoutMs = 30000;
};

// The UI language for the advanced panchang: whether it is English, and a
// batch translation (same length and order). The root hands in its
// translation service's (of()); without one the panchang stays English.
struct ApiTranslator {
    std::function<bool()> isEnglish;
    std::function<QCoro::Task<QStringList>(QStringList)> batch;
    static ApiTranslator of(TranslationService &service);
};

struct BirthDataOptions {
    QString gender = QStringLiteral("Male");
    double timezone = 5.5;
    QString timezoneName = QStringLiteral("UTC+05:30 (IST)");
    bool timezoneGiven = false; // the offset was set by hand: kept as "timezone_given"
};

struct VaultOptions {
    QString idPrefix = QStringLiteral("local");
    bool syncRemote = true;
    std::optional<QString> tag;
};

// Where a save reached: the preference file on this computer (or why not),
// and the server copy only when one was sent, then whether the server kept it.
struct VaultSaveResult {
    bool savedLocally = true;
    QString localError; // why the local copy was not kept (the store's words)
    bool serverRequested = false;
    std::optional<QString> serverError; // set when the server copy failed

    // Takes in a later step's local failure (the first reason is kept).
    void failLocally(const QString &why) {
        if (savedLocally) localError = why.isEmpty() ? QStringLiteral("the settings file could not be written") : why;
        savedLocally = false;
    }
};


class ApiService : public QObject {
    Q_OBJECT
public:
    using Config = ApiConfig;
    using Translator = ApiTranslator;

    // Nothing is read or written before init().
    ApiService(Http &http, Preferences &prefs, const Clock &clock, SecretStore &secrets, Config config = {},
               QObject *parent = nullptr);
    ~ApiService() override;

    void setTranslator(Translator translator);
    const Config &config() const { return m_config; }
    QString apiBaseUrl() const { return m_apiBase; }

    // --- Session and account scope -------------------------------------

    // Loads the session (tokens from the secret store; clear-text tokens of an
    // older version move there), settles the account scope, notifies, and
    // starts the wallet request without waiting for it.
    QCoro::Task<void> init();
    // The record of the login request. On success the session is kept and a
    // birth date of the account is filed as the active birth data. A success
    // reply without its data map or either token becomes a failure record.
    QCoro::Task<ServerResult> login(QString identifier, QString password);
    // As login, without filing birth data. `register` is a reserved word in C++.
    QCoro::Task<ServerResult> registerAccount(QString fullName, QString identifier, QString password);
    QCoro::Task<void> logout();

    bool isLoggedIn() const;
    QString accountStorageKey() const;
    bool isSaasClient() const;
    int tenantId() const;
    int astroId() const;
    QString username() const;
    QString userEmail() const;
    std::optional<QJsonObject> user() const { return m_user; }

    static QString accountKeyForUser(const std::optional<QJsonObject> &user);

    // --- Active birth data and the saved-chart vault ------------------

    // Makes the record the active birth data and files it in the vault; the
    // result says whether both reached the preference file.
    QCoro::Task<VaultSaveResult> saveBirthData(QString dob, QString name, QString place, QString tob, double latitude,
                                               double longitude, BirthDataOptions options = {});
    // The active birth-data record, or nothing.
    std::optional<QJsonObject> getBirthData();
    // Only what is held in memory (never read from the preference store); nothing while cleared.
    std::optional<QJsonObject> heldBirthData() const {
        return m_birthDataCleared ? std::nullopt : m_birthData;
    }
    void clearBirthData();

    // Files a chart in the vault of the current scope (newest first, at most
    // 50, one record per title and birth date) and, when logged in, uploads it.
    // The record goes into the list as the preference file holds it now, so
    // the saves of another running copy stay; saves of this copy run one
    // after another. A failed upload leaves the local record; both outcomes
    // are in the result.
    QCoro::Task<VaultSaveResult> saveChartToVault(QJsonObject formData, QString title, VaultOptions options = {});

    QString savedChartsPrefsKey() const;
    TextFields savedChartsIdentityParams() const;
    QUrl buildSavedChartsUri(const TextFields &extraQuery = {}) const;
    // Headers for requests to the saved-charts address: the bearer token whenever one is held.
    HeaderList savedChartsHeaders() const;

    // --- Feature calls --------------------------------------------------

    // `tzOffsetMinutes`: the place's offset on that date; without it the
    // computer's present offset is sent.
    QCoro::Task<ServerResult> getAdvancedPanchang(double latitude, double longitude,
                                                  std::optional<QDateTime> date = std::nullopt,
                                                  std::optional<int> tzOffsetMinutes = std::nullopt);
    // The server's chart object as it came, or, when the server fails, is slow
    // or answers with anything but a JSON object, the offline chart map
    // ("_engine_used" = "local_ephemeris"). Only the offline engine's
    // ChartInputError reaches the caller.
    QCoro::Task<QJsonObject> calculateChart(QString dob, QString tob, double latitude, double longitude);
    QCoro::Task<std::optional<QJsonArray>> fetchTransitPlanets(QDateTime moment);
    QCoro::Task<ServerResult> getProfile();
    QCoro::Task<ServerResult> updateProfile(TextFields fields);
    QCoro::Task<ServerResult> getWallet();
    QCoro::Task<ServerResult> getMantras();
    QCoro::Task<ServerResult> getCharts();

    // The text of a transit moment: the moment in universal time with a "Z".
    static QString transitDateTimeText(const QDateTime &moment);
    // What a user is told when a request never reached the server.
    static QString unreachableMessage();

signals:
    void changed();

private:
    enum class Kind { Get, Post };

    QCoro::Task<ServerResult> _get(QString path, std::optional<TextFields> params = std::nullopt);
    QCoro::Task<ServerResult> _post(QString path, QByteArray jsonBody);
    QCoro::Task<ServerResult> _send(Kind kind, QUrl url, QByteArray body);
    static ServerResult _parse(const HttpResponse &reply);
    QCoro::Task<bool> _refreshTokens();
    HeaderList _headers() const;
    QUrl _composeUrl(const QString &path) const;

    QCoro::Task<void> _saveSession(QString accessToken, QString refreshToken, QJsonObject user);
    QCoro::Task<void> _initPushNotifications();
    QCoro::Task<void> _startWallet();
    void _forgetBirthDataForScopeChange(bool keepLaunchData);
    QString _userIdText() const;
    QByteArray _userIdBody() const;

    // False when the translation answered with a different number of texts.
    QCoro::Task<bool> _translatePanchang(ServerResult &result);
    static QJsonObject _offlineChart(const QString &dob, const QString &tob, double latitude, double longitude);

    Http &m_http;
    Preferences &m_prefs;
    const Clock &m_clock;
    SecretStore &m_secrets;
    Config m_config;
    QString m_apiBase;
    QString m_transitBase;
    QString m_productBase;
    Translator m_translator;

    // Session, in the order of the protocol.
    std::optional<QString> m_accessToken;
    std::optional<QString> m_refreshToken;
    std::optional<QJsonObject> m_user;
    bool m_refreshing = false;
    bool m_birthDataCleared = false;
    std::optional<QJsonObject> m_birthData;

    SerialQueue m_vaultQueue;
};

} // namespace vt
