#include "services/place_search.h"

#include "services/offline_city_service.h"

namespace vt {

namespace {

QList<QJsonObject> maps(const QList<CityData> &places)
{
    QList<QJsonObject> out;
    out.reserve(places.size());
    for (const CityData &c : places)
        out.append(c.toMap());
    return out;
}

// The place fields' view of the atlas service: its places as their maps.
class AtlasSearch final : public PlaceSearch {
public:
    explicit AtlasSearch(std::shared_ptr<OfflineCityService> cities) : m_cities(std::move(cities)) {}
    void init() override { m_cities->init(); }
    QList<QJsonObject> search(const QString &query, int limit) override { return maps(m_cities->search(query, limit)); }
    QCoro::Task<QList<QJsonObject>> searchWithFallback(QString query, int limit) override
    {
        // Held for the wait: the field may close while the request runs.
        const std::shared_ptr<OfflineCityService> cities = m_cities;
        co_return maps(co_await cities->searchWithFallback(query, limit));
    }
    std::optional<QJsonObject> findBestMatch(const QString &text) override
    {
        const std::optional<CityData> c = m_cities->findBestMatch(text);
        return c ? std::optional<QJsonObject>(c->toMap()) : std::nullopt;
    }

private:
    std::shared_ptr<OfflineCityService> m_cities;
};

} // namespace

QCoro::Task<QList<QJsonObject>> PlaceSearch::suggest(QString text, int limit)
{
    if (text.trimmed().size() < 2)
        co_return QList<QJsonObject>{};
    bool failed = false;
    QList<QJsonObject> found;
    try {
        found = co_await searchWithFallback(text, limit);
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed)
        found = search(text, limit);
    co_return found;
}

std::shared_ptr<PlaceSearch> PlaceSearch::atlas(std::shared_ptr<OfflineCityService> cities)
{
    return std::make_shared<AtlasSearch>(std::move(cities));
}

} // namespace vt
