#pragma once
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The place fields' way into the city atlas: its searches with the places as
// their maps ("city", "state", "country", "display_name", "lat", "lon",
// "timezone", "timezone_name", "aliases"). One adapter binds it to the atlas
// service; tests give their own places.
namespace vt {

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

    // The atlas of the program.
    static PlaceSearch &standard();
};

} // namespace vt
