/*
 * Resolves typed text to places and converts places to and from JSON maps. Atlas rows are folded
 * once into IndexedCity records, and queries go through the same foldForSearch, so plain string
 * comparison is enough. search() sorts matches from the cache and then the atlas into four buckets
 * and reads them out best first; findBestMatch() builds on it. Both take the cache as an argument
 * and leave it unchanged.
 */
#include "utils/city_atlas.h"

#include "utils/birth_moment.h"
#include "utils/city_atlas_rows.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSet>
#include <cmath>

namespace vt {

namespace {

// The text form of a JSON value; nothing for null and missing values.
std::optional<QString> textOf(const QJsonValue &v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    // 17 significant digits are enough to get the same double back from the text.
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', 17);
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
    case QJsonValue::Object: return QString(); // no sensible text; reads as unparsable
    default: return std::nullopt;
    }
}

// Accepts a number or a text holding one, so 5.5 and " 5.5 " give the same result. The finite
// check also catches texts such as "nan" and "inf", which parse without error.
double realOf(const QJsonValue &v, double fallback) {
    double d = fallback;
    if (v.isDouble()) d = v.toDouble();
    else if (const auto text = textOf(v)) {
        bool ok = false;
        const double parsed = text->trimmed().toDouble(&ok);
        if (ok) d = parsed;
    }
    return std::isfinite(d) ? d : fallback;
}

// Only null and missing values move on to the next key. A present but empty text counts as found,
// so {"city": "", "name": "Pune"} gives an empty city.
QString firstText(const QJsonObject &map, std::initializer_list<const char *> keys, const QString &fallback) {
    for (const char *k : keys)
        if (const auto t = textOf(map.value(QLatin1String(k)))) return *t;
    return fallback;
}

} // namespace

QString CityData::displayName() const {
    return state.isEmpty() ? city + QStringLiteral(", ") + country
                           : city + QStringLiteral(", ") + state + QStringLiteral(", ") + country;
}

// QJsonObject keeps its keys sorted, so the writing order has to live in this list; a key added to
// toMap() belongs here as well.
const QStringList &CityData::mapKeys() {
    static const QStringList keys{QStringLiteral("city"),     QStringLiteral("state"),
                                  QStringLiteral("country"),  QStringLiteral("display_name"),
                                  QStringLiteral("lat"),      QStringLiteral("lon"),
                                  QStringLiteral("timezone"), QStringLiteral("timezone_name"),
                                  QStringLiteral("aliases"),  QStringLiteral("zone_id")};
    return keys;
}

QJsonObject CityData::toMap() const {
    return QJsonObject{{QStringLiteral("city"), city},
                       {QStringLiteral("state"), state},
                       {QStringLiteral("country"), country},
                       {QStringLiteral("display_name"), displayName()},
                       {QStringLiteral("lat"), latitude},
                       {QStringLiteral("lon"), longitude},
                       {QStringLiteral("timezone"), timezone},
                       {QStringLiteral("timezone_name"), timezoneName},
                       {QStringLiteral("aliases"), QJsonArray::fromStringList(aliases)},
                       {QStringLiteral("zone_id"), zoneId}};
}

CityData CityData::fromMap(const QJsonObject &map) {
    CityData c;
    const QJsonValue aliases = map.value(QStringLiteral("aliases"));
    if (aliases.isArray())
        for (const QJsonValue &a : aliases.toArray()) c.aliases << textOf(a).value_or(QStringLiteral("null"));
    c.city = firstText(map, {"city", "name"}, QString());
    c.state = firstText(map, {"state"}, QString());
    c.country = firstText(map, {"country"}, QStringLiteral("India"));
    c.latitude = realOf(map.value(QStringLiteral("lat")), 0);
    c.longitude = realOf(map.value(QStringLiteral("lon")), 0);
    c.timezone = realOf(map.value(QStringLiteral("timezone")), 5.5);
    c.timezoneName = firstText(map, {"timezone_name"}, QStringLiteral("UTC+05:30 (IST)"));
    c.zoneId = firstText(map, {"zone_id"}, QString());
    // Must follow the coordinates, which the zone is worked out from; a map without them is looked
    // up at 0, 0.
    if (c.zoneId.isEmpty()) c.zoneId = zoneIdAt(c.latitude, c.longitude);
    return c;
}

QString foldForSearch(const QString &text) {
    bool ascii = true;
    for (const QChar ch : text)
        if (ch.unicode() > 0x7f) { ascii = false; break; }
    // ASCII text has no diacritics, so it skips the costlier decomposition.
    if (ascii) return text.toLower();
    // Decomposition splits "ā" into "a" and a combining macron; the loop then drops the mark and
    // keeps the letter.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing) out += ch;
    return out.toLower();
}

// Members are initialised in declaration order, so city already holds the moved value when the
// folded fields read it; reading c there would find it emptied. The key leaves out the country:
// "howrah_west bengal".
IndexedCity::IndexedCity(CityData c)
    : city(std::move(c)), name(foldForSearch(city.city)), state(foldForSearch(city.state)),
      country(foldForSearch(city.country)) {
    for (const QString &a : city.aliases) aliases << foldForSearch(a);
    key = name + QLatin1Char('_') + state;
}

namespace cityatlas {

// Built and folded on the first call, then kept unchanged, so search() can hold pointers to its
// entries.
const QList<IndexedCity> &rows() {
    static const QList<IndexedCity> all = [] {
        QList<IndexedCity> out;
        out.reserve(atlas::kAtlasRowCount);
        for (int i = 0; i < atlas::kAtlasRowCount; ++i) {
            const atlas::AtlasRow &r = atlas::kAtlasRows[i];
            CityData c;
            c.city = QString::fromUtf8(r.city);
            c.state = QString::fromUtf8(r.state);
            c.country = QString::fromUtf8(r.country);
            c.latitude = r.latitude;
            c.longitude = r.longitude;
            c.timezone = r.offset;
            c.timezoneName = QString::fromUtf8(r.label);
            for (const char *a : r.aliases)
                if (a) c.aliases << QString::fromUtf8(a);
            c.zoneId = QString::fromLatin1(r.zoneId);
            out.append(IndexedCity(std::move(c)));
        }
        return out;
    }();
    return all;
}

namespace {

// 0 when the place does not match, else its bucket 1-4.
int bucketOf(const IndexedCity &c, const QString &q) {
    // Tested from best to weakest, so a place lands in the best bucket it qualifies for: "york"
    // puts York in 1 and New York in 4, unless an alias lifts it to 3.
    if (c.name == q) return 1;
    if (c.name.startsWith(q)) return 2;
    for (const QString &a : c.aliases)
        if (a.startsWith(q)) return 3;
    if (c.name.contains(q) || c.state.contains(q) || c.country.startsWith(q)) return 4;
    return 0;
}

// Cache entries first, then the atlas rows.
template <typename F> bool forEachCandidate(const QList<IndexedCity> &cache, F &&f) {
    // f returns true to stop the walk, and the result tells whether it was stopped.
    for (const IndexedCity &c : cache)
        if (f(c)) return true;
    for (const IndexedCity &c : rows())
        if (f(c)) return true;
    return false;
}

} // namespace

QList<CityData> search(const QString &query, const QList<IndexedCity> &cache, int limit) {
    const QString q = foldForSearch(query.trimmed());
    if (q.size() < 2 || limit <= 0) return {};
    // Pointers avoid copying places that the limit will cut off; they stay valid because neither
    // list changes during the call.
    QList<const CityData *> buckets[4];
    QSet<QString> placed;
    int found = 0;
    forEachCandidate(cache, [&](const IndexedCity &c) {
        const int b = bucketOf(c, q);
        // The first match with a key wins, so a cached place hides the atlas row of the same name
        // and state. A cached place that doesn't match blocks nothing.
        if (b == 0 || placed.contains(c.key)) return false;
        placed.insert(c.key);
        buckets[b - 1].append(&c.city);
        // Once the first bucket alone fills the limit nothing later can come before it.
        return b == 1 && ++found >= limit;
    });
    QList<CityData> out;
    out.reserve(limit);
    for (const auto &bucket : buckets)
        for (const CityData *c : bucket) {
            if (out.size() >= limit) return out;
            out.append(*c);
        }
    return out;
}

std::optional<CityData> findBestMatch(const QString &text, const QList<IndexedCity> &cache) {
    const QString q = foldForSearch(text.trimmed());
    if (q.isEmpty()) return std::nullopt;
    const QList<CityData> hits = search(text, cache, 1);
    if (!hits.isEmpty()) return hits.first();
    // Reached with a hit still possible only for a one-character text, which search() refuses; for
    // longer ones an equal name or alias would already have been found.
    std::optional<CityData> match;
    forEachCandidate(cache, [&](const IndexedCity &c) {
        if (c.name == q || c.aliases.contains(q)) match = c.city;
        return match.has_value();
    });
    return match;
}

} // namespace cityatlas
} // namespace vt
