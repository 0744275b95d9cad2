#pragma once
#include "services/http_client.h"
#include "utils/city_atlas.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// Place search for every place field: the built-in atlas, the places found
// online before (kept under "offline_cached_cities_v1", newest first, at most
// 200 written), and the online geocoding search when the offline answer is
// thin. Nothing here reports an error: a failed lookup gives fewer places.
namespace vt {

class Preferences;

// The waits of the online search, a seam so that tests step time by hand.
class SearchTimer {
public:
    virtual ~SearchTimer() = default;
    virtual qint64 nowMs() const = 0; // monotonic
    virtual QCoro::Task<void> sleep(int ms) = 0;
};

class SteadySearchTimer final : public SearchTimer {
public:
    SteadySearchTimer() { m_clock.start(); }
    qint64 nowMs() const override { return m_clock.elapsed(); }
    QCoro::Task<void> sleep(int ms) override;

private:
    QElapsedTimer m_clock;
};

struct CityServiceConfig {
    QString geocodeBaseUrl; // empty: the build constant
    int timeoutMs = 2400;
    // Typing settles before a request goes out, and the public geocoding
    // services allow one request a second.
    int debounceMs = 300;
    int minRequestGapMs = 1000;
};

// Made once by the application root (AppServices::cities) and shared by every
// place field; it must outlive the searches it runs. UI thread only.
class OfflineCityService {
public:
    using Config = CityServiceConfig;
    static constexpr int kMaxStoredCities = 200;
    static QString cacheKey() { return QStringLiteral("offline_cached_cities_v1"); }

    OfflineCityService(std::shared_ptr<Http> http, std::shared_ptr<Preferences> prefs, Config config = {},
                       std::shared_ptr<SearchTimer> timer = {});
    ~OfflineCityService();

    // Reads the stored cache once; later calls do nothing. Every other call
    // runs it first, so callers may start it early without waiting.
    void init();
    // Offline only, at once: cache and atlas.
    QList<CityData> search(const QString &query, int limit = 12);
    // search(), and with fewer than 4 places the online search as well; the
    // places it finds are cached. A newer call cancels an older one's request
    // (the older then completes with its offline places), so answers can come
    // out of order: a place field keeps only the answer to its latest text.
    QCoro::Task<QList<CityData>> searchWithFallback(QString query, int limit = 12);
    // Files a place at the head of the cache and writes the cache, unless a
    // place of that name lies within 0.01 degree of latitude already.
    void cacheCity(const CityData &city);
    std::optional<CityData> findBestMatch(const QString &text);

    QList<CityData> cachedCities(); // newest first
    QString geocodeBaseUrl() const { return m_geocodeBase; }

private:
    std::shared_ptr<Http> m_http;
    std::shared_ptr<Preferences> m_prefs;
    Config m_config;
    std::shared_ptr<SearchTimer> m_timer;
    QString m_geocodeBase;
    bool m_loadStarted = false;
    QList<IndexedCity> m_cache; // newest first; never trimmed in memory
    quint64 m_generation = 0;   // of the newest searchWithFallback
    std::shared_ptr<HttpCancel> m_inFlight;
    std::optional<qint64> m_lastRequestMs;
    std::shared_ptr<bool> m_alive;
};

// The places of one geocoding answer (a JSON list of place objects), in order,
// up to the first entry that is not a place object. Zones are guessed from the
// place text and longitude; places with impossible coordinates are left out.
QList<CityData> parseGeocodingPlaces(const QByteArray &body);

} // namespace vt
