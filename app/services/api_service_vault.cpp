// The active birth data and the saved-chart vault of ApiService.
#include "services/api_service.h"

#include "services/api_service_detail.h"
#include "services/clock.h"
#include "services/preferences.h"

namespace vt {

using namespace api_detail;

namespace {
const QString kBirthDataKey = QStringLiteral("birth_data");
// Read by getBirthData() when birth_data is absent, and removed by clearBirthData().
const QString kCachedBirthDataKey = QStringLiteral("cached_birth_data");
// While this is true, getBirthData() reports nothing, whatever the other two keys hold.
const QString kClearedKey = QStringLiteral("birth_data_cleared");
// Counts the new record too: a save keeps it and at most 49 others.
constexpr int kVaultLimit = 50;

// The stored vault list; anything unreadable is an empty list (and is replaced
// by the next save).
QJsonArray readVault(const std::optional<QJsonValue> &stored) {
    // Takes a stored array as well as the JSON text that saveChartToVault() writes.
    if (!stored) return {};
    if (stored->isArray()) return stored->toArray();
    if (!stored->isString()) return {};
    bool ok = false;
    const QJsonValue v = json::parseValue(stored->toString().toUtf8(), &ok);
    return ok && v.isArray() ? v.toArray() : QJsonArray();
}

// The birth record as a map, from a stored map, its JSON text, or the JSON
// text of that text.
std::optional<QJsonObject> readBirthRecord(const std::optional<QJsonValue> &stored) {
    if (!stored) return std::nullopt;
    if (stored->isObject()) return stored->toObject();
    if (!stored->isString()) return std::nullopt;
    bool ok = false;
    QJsonValue v = json::parseValue(stored->toString().toUtf8(), &ok);
    // Unwraps one more level when the first parse yields a string. The second parse overwrites ok,
    // so the test below judges whichever parse ran last.
    if (ok && v.isString()) v = json::parseValue(v.toString().toUtf8(), &ok);
    if (!ok || !v.isObject()) return std::nullopt;
    return v.toObject();
}
} // namespace

namespace api_detail {
// QJsonObject keeps its keys sorted, so the order wanted in the written text has to be given
// separately.
const json::KeyOrder kBirthDataOrder{
    {QStringLiteral("dob"), QStringLiteral("tob"), QStringLiteral("place"), QStringLiteral("lat"),
     QStringLiteral("lon"), QStringLiteral("name"), QStringLiteral("timezone"), QStringLiteral("timezone_name"),
     QStringLiteral("gender"), QStringLiteral("timezone_given")},
    {}};
// Copies the order from kBirthDataOrder while being initialised, so it must stay defined below it
// in the same file.
const json::KeyOrder kSavedChartOrder{
    {QStringLiteral("id"), QStringLiteral("chart_id"), QStringLiteral("title"), QStringLiteral("form_data"),
     QStringLiteral("created_at"), QStringLiteral("tag")},
    {{QStringLiteral("form_data"), kBirthDataOrder.order}}};
} // namespace api_detail

// Stores the record as the active birth data, then files it in the vault. A failed local write is
// noted in the outcome and the remaining steps still run.
QCoro::Task<VaultSaveResult> ApiService::saveBirthData(QString dob, QString name, QString place, QString tob, double latitude,
                                            double longitude, BirthDataOptions options) {
    QJsonObject record{{QStringLiteral("dob"), dob},
                             {QStringLiteral("tob"), tob},
                             {QStringLiteral("place"), place},
                             {QStringLiteral("lat"), latitude},
                             {QStringLiteral("lon"), longitude},
                             {QStringLiteral("name"), name},
                             {QStringLiteral("timezone"), options.timezone},
                             {QStringLiteral("timezone_name"), options.timezoneName},
                             {QStringLiteral("gender"), options.gender}};
    // Written only when true, so a record without the key means the zone was not given.
    if (options.timezoneGiven) record.insert(QStringLiteral("timezone_given"), true);
    VaultSaveResult outcome;
    if (!m_prefs.setString(kBirthDataKey, QString::fromUtf8(json::writeObject(record, kBirthDataOrder))))
        outcome.failLocally(m_prefs.lastError());
    // A marker left over from clearBirthData() would hide the new record at the next start.
    if (!m_prefs.remove(kClearedKey)) outcome.failLocally(m_prefs.lastError());
    // Set even if the preferences could not be written, so getBirthData() returns the new record
    // for the rest of this run.
    m_birthData = record;
    m_birthDataCleared = false;

    const QString title = name.trimmed().isEmpty() ? QStringLiteral("Profile") : name.trimmed();
    VaultOptions vault;
    vault.syncRemote = isLoggedIn();
    const VaultSaveResult filed = co_await saveChartToVault(record, title, vault);
    // A failure in either local store marks the outcome. The server fields are taken over as they
    // are, since only the vault call contacts the server.
    if (!filed.savedLocally) outcome.failLocally(filed.localError);
    outcome.serverRequested = filed.serverRequested;
    outcome.serverError = filed.serverError;
    // Comes after the vault call, so listeners hear of the change once any upload has ended,
    // although the new record is readable from the assignment above on.
    emit changed();
    co_return outcome;
}

// Memory answers before the preferences, and the cleared state before a record in both.
std::optional<QJsonObject> ApiService::getBirthData() {
    if (m_birthDataCleared) return std::nullopt;
    if (m_birthData) return m_birthData;
    if (m_prefs.getBool(kClearedKey).value_or(false)) {
        // Remembered, so later calls need not read the preferences.
        m_birthDataCleared = true;
        return std::nullopt;
    }
    std::optional<QJsonValue> stored = m_prefs.value(kBirthDataKey);
    // The second key is tried only when the first is absent, not when its content is unreadable.
    if (!stored) stored = m_prefs.value(kCachedBirthDataKey);
    // An unreadable record leaves the member empty, so the next call reads the preferences again.
    m_birthData = readBirthRecord(stored);
    return m_birthData;
}

void ApiService::clearBirthData() {
    m_birthData.reset();
    m_birthDataCleared = true;
    m_prefs.remove(kBirthDataKey);
    m_prefs.remove(kCachedBirthDataKey);
    // Since getBirthData() tests this before it reads a record, the data stays cleared after a
    // restart even if one of the removals did not succeed.
    m_prefs.setBool(kClearedKey, true);
    emit changed();
}

// Works in two stages: the local list is updated under the queue, then the chart is uploaded if
// asked for and possible. A failed local write does not stop the upload, and a failed upload does
// not undo the local write.
QCoro::Task<VaultSaveResult> ApiService::saveChartToVault(QJsonObject formData, QString title, VaultOptions options) {
    const QString cleanTitle = title.trimmed().isEmpty() ? QStringLiteral("Profile") : title.trimmed();
    VaultSaveResult outcome;
    {
        // Each save reads the list only after the previous one has written it.
        const SerialQueue::Turn turn = co_await m_vaultQueue.enter();
        // Worked out once the turn has come, so the list is that of the account in force then, not
        // at the time of the call.
        const QString key = savedChartsPrefsKey();
        const QString dob = textOf(formData, QStringLiteral("dob"));

        // The prefix and the milliseconds since 1970: prefix "x" gives an id such as
        // "x_1700000000000".
        const QString id = options.idPrefix + QLatin1Char('_') + QString::number(m_clock.now().toMSecsSinceEpoch());
        QJsonObject record{{QStringLiteral("id"), id},
                           {QStringLiteral("chart_id"), id},
                           {QStringLiteral("title"), cleanTitle},
                           {QStringLiteral("form_data"), formData},
                           {QStringLiteral("created_at"),
                            m_clock.now().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"))}};
        if (options.tag) record.insert(QStringLiteral("tag"), *options.tag);

        // Applied to the list as the file holds it now, under its lock.
        const auto file = [record, cleanTitle, dob](const std::optional<QJsonValue> &current) {
            // The new record leads, so the list runs from newest to oldest and the limit drops the
            // oldest.
            QJsonArray list{record};
            for (const QJsonValue &item : readVault(current)) {
                // Items that are not objects cannot match; they are carried over and count towards
                // the limit.
                if (item.isObject()) {
                    const QJsonObject o = item.toObject();
                    const bool sameTitle = textOf(o, QStringLiteral("title")) == cleanTitle;
                    // Saving "Profile" with dob 1990-01-01 replaces the stored "Profile" of that
                    // date but keeps one of 1991-01-01. Without a dob the title alone decides, and
                    // every chart of that title is replaced.
                    const bool sameDob = dob.isEmpty()
                                         || textOf(o.value(QStringLiteral("form_data")).toObject(), QStringLiteral("dob")) == dob;
                    if (sameTitle && sameDob) continue;
                }
                // Tested after the duplicate check: saving a chart again in a full list of 50
                // gives the new record plus 49 others, and nothing else is lost.
                if (list.size() >= kVaultLimit) break;
                list.append(item);
            }
            return std::optional<QJsonValue>(QString::fromUtf8(json::writeArray(list, kSavedChartOrder)));
        };
        if (!m_prefs.update(key, file)) outcome.failLocally(m_prefs.lastError());
    }

    // The queue turn ended with the block above, so a slow upload does not hold back the next
    // local save.
    const TextFields identity = savedChartsIdentityParams();
    // serverRequested is still false here, which tells the caller that no upload was attempted.
    if (!options.syncRemote || !isLoggedIn() || identity.isEmpty()) co_return outcome;
    outcome.serverRequested = true;
    QList<std::pair<QString, QString>> fields = identity;
    fields.append({QStringLiteral("title"), cleanTitle});
    // The form data travels as JSON text inside one form field.
    fields.append({QStringLiteral("form_data"), QString::fromUtf8(json::writeObject(formData, kBirthDataOrder))});
    fields.append({QStringLiteral("chart_data"), QStringLiteral("{}")});
    const HttpResponse reply = co_await m_http.postForm(QUrl(m_apiBase + QStringLiteral("/saved_charts.php")), fields, m_config.uploadTimeoutMs,
                                                        savedChartsHeaders());
    qCDebug(lcApi).noquote() << "Saved-chart upload ->"
                             << (reply.error == HttpResponse::Error::None ? QString::number(reply.status)
                                                                           : QStringLiteral("failed"));
    // The local vault already holds the chart; the caller is told when the server did not.
    if (reply.error != HttpResponse::Error::None) {
        outcome.serverError = unreachableMessage();
        co_return outcome;
    }
    bool parsed = false;
    const QJsonValue body = json::parseValue(reply.body, &parsed);
    // Only an object whose "success" is something other than true is a refusal: false, 1 and
    // "true" all refuse. With a 2xx status, a body without the key, or one that is not JSON,
    // counts as accepted.
    const bool refused = parsed && body.isObject() && body.toObject().contains(QStringLiteral("success"))
                         && body.toObject().value(QStringLiteral("success")) != QJsonValue(true);
    if (reply.status < 200 || reply.status >= 300 || refused) {
        const QString message = parsed && body.isObject() ? textOf(body.toObject(), QStringLiteral("message")).trimmed() : QString();
        // The server's own words come first; a blank message gives, for instance, "The server
        // answered 500".
        outcome.serverError = message.isEmpty() ? QStringLiteral("The server answered %1").arg(reply.status) : message;
    }
    co_return outcome;
}

// Each account storage key has its own list, so charts saved under one do not show under another.
QString ApiService::savedChartsPrefsKey() const {
    return QStringLiteral("local_saved_charts_") + accountStorageKey();
}

// Empty when nobody is signed in. An id of "0" and the name "user", in any letter case, are left
// out, as are astro and tenant ids that are not positive.
TextFields ApiService::savedChartsIdentityParams() const {
    TextFields out;
    if (!isLoggedIn() || !m_user) return out;
    const QJsonObject &u = *m_user;
    const QString id = textOf(u, QStringLiteral("id")).trimmed();
    if (!id.isEmpty() && id != QLatin1String("0")) out.append({QStringLiteral("user_id"), id});
    // The email stands in only when the username is missing or null.
    const QString name = (hasValue(u, QStringLiteral("username")) ? textOf(u, QStringLiteral("username"))
                                                                  : textOf(u, QStringLiteral("email")))
                             .trimmed();
    if (!name.isEmpty() && name.toLower() != QLatin1String("user")) out.append({QStringLiteral("username"), name});
    if (astroId() > 0) out.append({QStringLiteral("astro_id"), QString::number(astroId())});
    if (tenantId() > 0) out.append({QStringLiteral("tenant_id"), QString::number(tenantId())});
    if (isSaasClient()) out.append({QStringLiteral("is_saas"), QStringLiteral("1")});
    return out;
}

QUrl ApiService::buildSavedChartsUri(const TextFields &extraQuery) const {
    QUrl url(m_apiBase + QStringLiteral("/saved_charts.php"));
    // An extra field wins over an identity field of the same name.
    const TextFields query = mergeFields(savedChartsIdentityParams(), extraQuery);
    // formQuery() has already encoded the text, so it is taken strictly as it stands. With no
    // fields the address gets no "?" at all.
    if (!query.isEmpty()) url.setQuery(formQuery(query), QUrl::StrictMode);
    return url;
}

HeaderList ApiService::savedChartsHeaders() const {
    HeaderList h;
    if (m_accessToken) h.append({"Authorization", "Bearer " + m_accessToken->toUtf8()});
    return h;
}

} // namespace vt
