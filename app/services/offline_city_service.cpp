/*
 * Answers place searches from a list of earlier finds and the atlas, and asks a geocoding server
 * when fewer than four places come back. The stored list is loaded by init() on first use. An
 * online search goes through a debounce wait, a gap since the last request and the HTTP call;
 * after each suspension it checks the shared alive flag and whether a newer search has replaced it
 * before it touches members again. Parsed places pass through cacheCity() into memory and the
 * preferences, then join the answer.
 */
#include "services/offline_city_service.h"
#include "utils/birth_moment.h"

#include "build_config.h"
#include "services/ordered_json.h"
#include "services/preferences.h"
#include "utils/astro_calc.h"

#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cmath>

namespace vt {

namespace {

// The request appends "/search" to this base, so trailing slashes must go: a base ending in "//"
// would give "///search".
QString trimmedBase(QString base) {
    base = base.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

QString textOrEmpty(const QJsonValue &v) {
    if (v.isString()) return v.toString();
    // 17 significant digits are enough to read the same double back.
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    return {};
}

// The first of these address keys that is set.
std::optional<QString> firstOf(const QJsonObject &address, std::initializer_list<const char *> keys) {
    for (const char *k : keys) {
        const QJsonValue v = address.value(QLatin1String(k));
        // Missing and null are passed over, but an empty string counts as set and ends the search.
        if (!v.isNull() && !v.isUndefined()) return textOrEmpty(v);
    }
    return std::nullopt;
}

// Takes a number or numeric text such as " 18.52 "; a missing or unreadable value gives 0.
double coordinate(const QJsonValue &v) {
    bool ok = false;
    const double d = (v.isDouble() ? QString::number(v.toDouble(), 'g', 17) : textOrEmpty(v)).trimmed().toDouble(&ok);
    return ok ? d : 0;
}

// Gate for geocoded places and stored entries alike. The bounds are inclusive: latitude 90,
// longitude 180 and a zone of 14 hours pass.
bool plausible(const CityData &c) {
    return std::isfinite(c.latitude) && std::isfinite(c.longitude) && std::fabs(c.latitude) <= 90 &&
           std::fabs(c.longitude) <= 180 && std::isfinite(c.timezone) && std::fabs(c.timezone) <= 14;
}

bool near(const CityData &a, const CityData &b) {
    return std::fabs(a.latitude - b.latitude) < 0.01 && std::fabs(a.longitude - b.longitude) < 0.01;
}

} // namespace

QCoro::Task<void> SteadySearchTimer::sleep(int ms) {
    if (ms <= 0) co_return;
    // The timer lives in the coroutine frame, so it lasts through the suspension.
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    co_await t;
}

QList<CityData> parseGeocodingPlaces(const QByteArray &body) {
    QList<CityData> out;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isArray()) return out;
    for (const QJsonValue &item : doc.array()) {
        if (!item.isObject()) break; // a malformed answer ends the list; what came before stays
        const QJsonObject place = item.toObject();
        const QJsonObject address = place.value(QStringLiteral("address")).toObject();
        // Without an address key the name is the display name up to its first comma: "Pune,
        // Maharashtra, India" gives "Pune".
        const QString name = firstOf(address, {"city", "town", "village", "county"})
                                 .value_or(textOrEmpty(place.value(QStringLiteral("display_name")))
                                               .section(QLatin1Char(','), 0, 0));
        const QString state = firstOf(address, {"state"}).value_or(QString());
        const QString country = firstOf(address, {"country"}).value_or(QStringLiteral("India"));
        CityData c;
        c.latitude = coordinate(place.value(QStringLiteral("lat")));
        c.longitude = coordinate(place.value(QStringLiteral("lon")));
        // The guess reads the joined text; with no state it looks like "Pune, , India".
        const PlaceTimezoneInfo zone =
            guessPlaceTimezone(name + QStringLiteral(", ") + state + QStringLiteral(", ") + country, c.latitude, c.longitude);
        c.timezone = zone.offset;
        c.timezoneName = zone.label;
        c.zoneId = zoneIdAt(c.latitude, c.longitude);
        c.city = name.trimmed();
        c.state = state.trimmed();
        c.country = country.trimmed();
        // An implausible place is dropped alone; the entries after it are still read.
        if (plausible(c)) out.append(std::move(c));
    }
    return out;
}

// Members initialise in declaration order, so m_config is filled before m_geocodeBase reads it;
// the config parameter has been moved from by then.
OfflineCityService::OfflineCityService(std::shared_ptr<Http> http, std::shared_ptr<Preferences> prefs, Config config,
                                       std::shared_ptr<SearchTimer> timer)
    : m_http(std::move(http)), m_prefs(std::move(prefs)), m_config(std::move(config)),
      m_timer(timer ? std::move(timer) : std::make_shared<SteadySearchTimer>()),
      m_geocodeBase(trimmedBase(m_config.geocodeBaseUrl.isEmpty() ? QString::fromUtf8(build::kGeocodeBaseUrl)
                                                                  : m_config.geocodeBaseUrl)),
      m_alive(std::make_shared<bool>(true)) {}

// Suspended searches share this flag. It is cleared before cancel(), so a search that resumes
// during the cancel already sees false.
OfflineCityService::~OfflineCityService() {
    *m_alive = false;
    if (m_inFlight) m_inFlight->cancel();
}

void OfflineCityService::init() {
    if (m_loadStarted) return;
    // Set before reading, so an absent or unusable store is not tried again.
    m_loadStarted = true;
    const std::optional<QJsonValue> stored = m_prefs->value(cacheKey());
    if (!stored || !stored->isArray()) return;
    for (const QJsonValue &entry : stored->toArray()) {
        if (!entry.isString()) continue;
        // Entries are JSON objects kept as strings, the form cacheCity() writes; a bad one is
        // skipped and the rest load.
        const QJsonDocument doc = QJsonDocument::fromJson(entry.toString().toUtf8());
        if (!doc.isObject()) continue;
        CityData c = CityData::fromMap(doc.object());
        if (plausible(c)) m_cache.append(IndexedCity(std::move(c)));
    }
}

QList<CityData> OfflineCityService::search(const QString &query, int limit) {
    init();
    return cityatlas::search(query, m_cache, limit);
}

std::optional<CityData> OfflineCityService::findBestMatch(const QString &text) {
    init();
    return cityatlas::findBestMatch(text, m_cache);
}

QList<CityData> OfflineCityService::cachedCities() {
    init();
    QList<CityData> out;
    out.reserve(m_cache.size());
    for (const IndexedCity &c : m_cache) out.append(c.city);
    return out;
}

void OfflineCityService::cacheCity(const CityData &city) {
    init();
    const QString name = city.city.toLower();
    for (const IndexedCity &c : m_cache)
        if (c.name == name && std::fabs(c.city.latitude - city.latitude) < 0.01) return;
    m_cache.prepend(IndexedCity(city));
    // Stored as text because a QJsonObject would sort the keys and lose the mapKeys() order.
    const json::KeyOrder order{CityData::mapKeys(), {}};
    const QString entry = QString::fromUtf8(json::writeObject(city.toMap(), order));
    // Into the list as the file holds it now, so that the places another
    // running copy found stay; a failed write keeps the place for this run.
    m_prefs->update(cacheKey(), [entry, name, latitude = city.latitude](const std::optional<QJsonValue> &current) {
        QJsonArray list{entry};
        for (const QJsonValue &v : current && current->isArray() ? current->toArray() : QJsonArray()) {
            // The new entry is already in the list, so at most 199 older ones follow it.
            if (list.size() >= kMaxStoredCities) break;
            const QJsonDocument doc = QJsonDocument::fromJson(v.toString().toUtf8());
            const CityData other = CityData::fromMap(doc.object());
            if (!v.isString() || !doc.isObject() || !plausible(other)) continue; // entries no reader can use
            // The new entry replaces a stored one of its name nearby: latitudes 18.520 and 18.525
            // match, 18.520 and 18.540 do not.
            if (other.city.toLower() == name && std::fabs(other.latitude - latitude) < 0.01) continue;
            list.append(v);
        }
        return std::optional<QJsonValue>(list);
    });
}

// The query is taken by value: it is read again after the waits, when the caller's string may be
// gone.
QCoro::Task<QList<CityData>> OfflineCityService::searchWithFallback(QString query, int limit) {
    init();
    // If call 2 starts while call 1 debounces, call 1 wakes to find m_generation at 2 and ends
    // without a request.
    const quint64 ticket = ++m_generation;
    if (m_inFlight) {
        m_inFlight->cancel();
        m_inFlight.reset();
    }
    QList<CityData> result = search(query, limit);
    if (result.size() >= 4) co_return result;

    // Local copies, because the service may be destroyed while this coroutine is suspended.
    const std::shared_ptr<bool> alive = m_alive;
    std::shared_ptr<SearchTimer> timer = m_timer;
    co_await timer->sleep(m_config.debounceMs);
    // The flag must be tested first: m_generation is a member and may be gone.
    if (!*alive || ticket != m_generation) co_return result;
    if (m_lastRequestMs) {
        // Last request at 5000 ms, gap 1000, now 5300: wait 700 ms more.
        const qint64 wait = *m_lastRequestMs + m_config.minRequestGapMs - timer->nowMs();
        if (wait > 0) {
            co_await timer->sleep(int(wait));
            if (!*alive || ticket != m_generation) co_return result;
        }
    }

    HttpRequest request;
    // The query is percent-encoded before joining, so "A&B" goes out as "A%26B" and cannot start a
    // new parameter.
    request.url = QUrl::fromEncoded(m_geocodeBase.toUtf8() + "/search?q=" + QUrl::toPercentEncoding(query) +
                                    "&format=json&addressdetails=1&limit=6");
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("VeltranaDesktop/2.0")});
    request.timeoutMs = m_config.timeoutMs;
    auto cancel = std::make_shared<HttpCancel>();
    request.cancel = cancel;
    m_inFlight = cancel;
    // Counted from sending, so failed and cancelled requests also hold back the next one.
    m_lastRequestMs = timer->nowMs();
    std::shared_ptr<Http> http = m_http;
    const HttpResponse response = co_await http->send(std::move(request));
    // After a cancel by a newer call, m_inFlight may already hold that call's handle, so this
    // returns before the reset below.
    if (!*alive || cancel->isCancelled()) co_return result;
    m_inFlight.reset();
    if (response.error != HttpResponse::Error::None || response.status != 200) co_return result;

    for (const CityData &place : parseGeocodingPlaces(response.body)) {
        cacheCity(place);
        // The list grows as it is checked, so two close places within one answer also collapse
        // into the first.
        const bool known = std::any_of(result.cbegin(), result.cend(), [&](const CityData &c) { return near(c, place); });
        if (!known) result.append(place);
    }
    // Offline places stand first, so the cut falls on online ones: 3 offline and 4 new with limit
    // 5 keep 2 new. The dropped ones have still gone through cacheCity().
    if (result.size() > limit) result.resize(limit);
    co_return result;
}

} // namespace vt
