#pragma once
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The place fields' way into the city atlas: its searches with the places as
// their maps ("city", "state", "country", "display_name", "lat", "lon",
// "timezone", "timezone_name", "aliases"). atlas() binds it to the atlas
// service; tests give their own places.
namespace vt {

class OfflineCityService;

class PlaceSearch {
public:
    virtual ~PlaceSearch() = default;
    // Loads the cache of places found before; callers do not wait for it.
    virtual void init() {}
    virtual QList<QJsonObject> search(const QString &query, int limit = 12) = 0;
    virtual QCoro::Task<QList<QJsonObject>> searchWithFallback(QString query, int limit = 12) = 0;
    virtual std::optional<QJsonObject> findBestMatch(const QString &text) = 0;

    // What a place field shows for its text: the search with its online
    // fallback, or the offline search alone when that fails; nothing below 2 characters.
    QCoro::Task<QList<QJsonObject>> suggest(QString text, int limit);

    // The one place the text names exactly (its city, an alias, or its full
    // "city, state, country", any letter case): nothing when no place or more
    // than one place answers to it, so a half-typed or shared name is never
    // taken for a place.
    std::optional<QJsonObject> exactMatch(const QString &text);

    // The program's atlas service behind this interface.
    static std::shared_ptr<PlaceSearch> atlas(std::shared_ptr<OfflineCityService> cities);
};

} // namespace vt
