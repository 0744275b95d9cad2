#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The places a place field resolves: the built-in atlas and the search over
// it and over a list of places found earlier (the cache, newest first).
namespace vt {

// One place of the atlas, of the cache or of the online search.
struct CityData {
    QString city;
    QString state; // may be empty
    QString country;
    double latitude = 0;  // north positive
    double longitude = 0; // east positive
    double timezone = 5.5; // hours east of UTC, standard time (never daylight saving)
    QString timezoneName = QStringLiteral("UTC+05:30 (IST)");
    QStringList aliases; // lower case
    QString zoneId;      // IANA zone of the coordinates ("Asia/Kolkata")

    // "Howrah, West Bengal, India"; without a state "Singapore, Singapore".
    QString displayName() const;
    QJsonObject toMap() const;
    // Lenient: missing or unreadable values take the defaults ("India", 5.5, the IST label);
    // a map without "zone_id" takes the zone of its coordinates.
    static CityData fromMap(const QJsonObject &map);
    // The keys of toMap() in the order they are written.
    static const QStringList &mapKeys();

    bool operator==(const CityData &) const = default;
};

// A text as the search compares it: lower case, without diacritics
// ("Vārāṇasī" → "varanasi", "Zürich" → "zurich").
QString foldForSearch(const QString &text);

// A place with its folded texts, worked out once for the search.
struct IndexedCity {
    CityData city;
    QString name;    // folded
    QString state;   // folded
    QString country; // folded
    QStringList aliases;
    QString key; // name + "_" + state

    explicit IndexedCity(CityData c);
};

namespace cityatlas {

// The 308 built-in places in their fixed order (results follow it).
const QList<IndexedCity> &rows();

// Up to `limit` places for a typed text: exact names, then names that start
// with it, then aliases that start with it, then names or states that contain
// it and countries that start with it; cache entries before atlas rows, one
// place per name and state. Fewer than two characters give nothing.
QList<CityData> search(const QString &query, const QList<IndexedCity> &cache, int limit = 12);

// The place a typed text most likely means: the first search hit, else the
// first place whose name or an alias is the text itself.
std::optional<CityData> findBestMatch(const QString &text, const QList<IndexedCity> &cache);

} // namespace cityatlas
} // namespace vt
