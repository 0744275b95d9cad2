/*
 * Turns the text of a place field into places, each handed on as a JSON map. An adapter forwards
 * the searches to the atlas service, while two methods of the base class build on the virtual
 * searches and so work over any implementation. One gives suggestions and survives a failing
 * fallback search; the other accepts a text only when the places it fits lie at one position.
 */
#include "services/place_search.h"

#include "services/offline_city_service.h"
#include "utils/birth_form_rules.h"

#include <QJsonArray>
#include <cmath>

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
    // The trimmed length decides, but the text is passed on untrimmed: " a " counts as one
    // character and gives nothing.
    if (text.trimmed().size() < 2)
        co_return QList<QJsonObject>{};
    bool failed = false;
    QList<QJsonObject> found;
    // Only a thrown std::exception leads to the offline search; an empty result is returned as it
    // is.
    try {
        found = co_await searchWithFallback(text, limit);
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed)
        found = search(text, limit);
    co_return found;
}

namespace {

// The names a place answers to, folded for comparison.
QStringList namesOf(const QJsonObject &place)
{
    const birthform::ResolvedPlace r = birthform::placeOfSuggestion(place);
    QStringList names{r.text, birthform::textOf(place.value(QStringLiteral("city"))),
                      birthform::textOf(place.value(QStringLiteral("name"))),
                      birthform::textOf(place.value(QStringLiteral("display_name")))};
    for (const QJsonValue &a : place.value(QStringLiteral("aliases")).toArray())
        names << birthform::textOf(a);
    // This folding must stay the same as the one exactMatch() applies to the wanted text, or equal
    // names would not meet: "New   Delhi" becomes "new delhi" on both sides.
    for (QString &n : names)
        n = n.simplified().toCaseFolded();
    names.removeAll(QString());
    return names;
}

} // namespace

std::optional<QJsonObject> PlaceSearch::exactMatch(const QString &text)
{
    const QString wanted = text.simplified().toCaseFolded();
    if (wanted.isEmpty())
        return std::nullopt;
    // A full "city, state, country" is searched by its city.
    QList<QJsonObject> found = search(text.simplified(), 50);
    // Only the search is shortened to the part before the first comma. The comparison below still
    // uses the whole text, so "Springfield, Illinois, USA" needs a place with that full form among
    // its names.
    if (found.isEmpty() && text.contains(QLatin1Char(',')))
        found = search(text.section(QLatin1Char(','), 0, 0).simplified(), 50);
    std::optional<QJsonObject> match;
    for (const QJsonObject &p : found) {
        if (!namesOf(p).contains(wanted))
            continue;
        // The same place listed twice (atlas and cache) is one place.
        const auto at = [](const QJsonObject &o, const char *key) {
            // Positions are compared in steps of 0.0001 degree: latitudes 28.6139 and 28.61394
            // both give 286139. A coordinate without a number counts as 0.
            return std::lround(birthform::numberOf(o.value(QLatin1String(key))).value_or(0) * 1e4);
        };
        if (match && (at(*match, "lat") != at(p, "lat") || at(*match, "lon") != at(p, "lon")))
            return std::nullopt;
        // Of several entries at one position, the last one found is returned.
        match = p;
    }
    return match;
}

std::shared_ptr<PlaceSearch> PlaceSearch::atlas(std::shared_ptr<OfflineCityService> cities)
{
    return std::make_shared<AtlasSearch>(std::move(cities));
}

} // namespace vt
