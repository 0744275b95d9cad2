/*
 * Loads a CSV archive of birth data into a list held for the process, searches it, and turns a
 * person into chart input or a stored vault record. The text runs through parseCsv and
 * parseCsvLine, which splits the fields, checks date, time and zone, and then finds coordinates; a
 * line that fails a check is left out. The held list and the loading flag are shared by the static
 * methods and have no lock, so these calls belong on one thread.
 */
#include "services/famous_people_service.h"

#include "services/assets.h"
#include "services/ordered_json.h"
#include "services/preferences.h"
#include "utils/city_atlas.h"

#include <QCoroTimer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

namespace vt {

namespace {

QList<FamousPerson> g_people;
// True from the moment a caller starts a read until its list is stored; other callers wait on it
// instead of reading the file again.
bool g_loading = false;

// Suspends the calling coroutine until the timer fires, which needs a running event loop on this
// thread. Even 0 ms goes through the loop, so other pending work can run first.
QCoro::Task<void> pause(int ms) {
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    co_await t;
}

// Tries the assets first, then the copy under the working directory. Empty text means that neither
// could be read, and the loader turns that into an empty list.
QString readArchiveText(const Assets &assets) {
    if (const auto bytes = assets.read(FamousPeopleService::assetPath())) return QString::fromUtf8(*bytes);
    QFile f(QDir::current().filePath(FamousPeopleService::workingDirPath()));
    if (f.exists() && f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
    return {};
}

// Quotes toggle quoting and are dropped; commas outside quotes end a field.
QStringList splitFields(const QString &line) {
    QStringList fields;
    QString current;
    bool quoted = false;
    for (const QChar c : line) {
        // The fields of A,"Pune, India" are A and Pune, India: the comma inside the quotes is kept
        // as text. A doubled quote toggles twice and leaves nothing behind.
        if (c == QLatin1Char('"')) quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted) fields << std::exchange(current, QString()).trimmed();
        else current += c;
    }
    // The last field has no comma after it, so it is added here. A line ending in a comma
    // therefore gives an empty last field.
    fields << current.trimmed();
    return fields;
}

// Pads to two digits, "5" to "05"; longer text is left as it is, never cut.
QString pad2(const QString &s) { return s.size() < 2 ? QString(2 - s.size(), QLatin1Char('0')) + s : s; }

// A 24-hour clock reading H:MM or H:MM:SS.
bool isClockTime(const QString &t) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return false;
    // The seconds group is empty for a reading such as 10:15 and then counts as 0.
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    return m.captured(1).toInt() < 24 && m.captured(2).toInt() < 60 && s < 60;
}

// Turns text such as "+05:30" into hours east of UTC, here 5.5. Text without a colon is read as
// plain hours.
std::optional<double> zoneHours(const QString &zone) {
    const bool negative = zone.startsWith(QLatin1Char('-'));
    QString digits = zone;
    digits.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    const QStringList parts = digits.split(QLatin1Char(':'));
    bool okHours = false, okMinutes = true;
    const double hours = parts.value(0).toDouble(&okHours);
    const double minutes = parts.size() > 1 ? parts.at(1).toDouble(&okMinutes) : 0.0;
    // A zone we cannot read would put the birth at another moment: no person.
    if (!okHours || !okMinutes || minutes < 0 || minutes >= 60) return std::nullopt;
    // The sign is applied to the whole sum, so "-03:30" gives -3.5; signing only the hours would
    // give -2.5.
    const double offset = (hours + minutes / 60.0) * (negative ? -1 : 1);
    if (offset < -14 || offset > 14) return std::nullopt;
    return offset;
}

struct PlaceRow {
    QStringList keywords;
    std::optional<double> latitude; // nothing: the zone's latitude rule below
    // When empty, the meridian worked out from the birth zone is used.
    std::optional<double> longitude;
};

// The atlas place a record's first part names, by name or alias, when the
// rest of the text does not contradict it (another country or state named).
const CityData *atlasPlace(const QString &place) {
    // Built once, at the first call. It keeps pointers to the atlas rows, so those must stay in
    // place for the whole run. Lookups are made in lower case, so the atlas names and aliases must
    // be lower case too.
    static const QHash<QString, QList<const CityData *>> byName = [] {
        QHash<QString, QList<const CityData *>> h;
        for (const IndexedCity &c : cityatlas::rows()) {
            h[c.name].append(&c.city);
            for (const QString &a : c.aliases) h[a].append(&c.city);
        }
        return h;
    }();
    // "Pune, Maharashtra, India" is looked up as "pune", and " maharashtra, india" is left to
    // confirm the match.
    const QStringList parts = place.toLower().split(QLatin1Char(','));
    const auto it = byName.constFind(parts.first().trimmed());
    if (it == byName.constEnd()) return nullptr;
    const QString rest = parts.mid(1).join(QLatin1Char(','));
    // Several places can share a name. The first whose country or state occurs in the rest wins; a
    // name with nothing after it takes the first in atlas order.
    for (const CityData *c : *it)
        if (parts.size() == 1 || rest.contains(c->country.toLower()) ||
            (!c->state.isEmpty() && rest.contains(c->state.toLower())))
            return c;
    return nullptr;
}

// Sets both coordinates in every case: from the atlas, else from the first keyword row that
// matches, else from the zone alone.
void placeCoordinates(const QString &place, double zone, double &lat, double &lon) {
    // The keyword table puts everyone born in India at Kolkata: a chart cast
    // at the wrong place. A place the atlas knows gets its own coordinates.
    if (const CityData *c = atlasPlace(place)) {
        lat = c->latitude;
        lon = c->longitude;
        return;
    }
    // Rows are tried in order and keywords match anywhere in the text, so order matters: "Indiana,
    // USA" also contains "india" but is settled by the first row.
    static const QList<PlaceRow> rows = {
        {{"united states", "usa"}, 38.0, std::nullopt},
        {{"united kingdom", "england", "scotland"}, 53.0, std::nullopt},
        {{"france", "paris"}, 48.8566, 2.3522},
        {{"germany", "berlin"}, 51.1657, 10.4515},
        {{"india", "delhi", "mumbai", "kolkata"}, 22.5726, 88.3639},
        {{"italy", "rome"}, 41.9028, 12.4964},
        {{"russia", "moscow"}, 55.7558, 37.6173},
        {{"japan", "tokyo"}, 35.6762, 139.6503},
        {{"australia", "sydney"}, -33.8688, 151.2093},
        {{"canada"}, 45.4215, -75.6972},
    };
    // The earth turns 15 degrees an hour, so zone 5.5 gives 82.5 east. Zone 14 would give 210,
    // which the clamp brings back to 180.
    const double zoneLongitude = std::clamp(zone * 15.0, -180.0, 180.0);
    const QString p = place.toLower();
    for (const PlaceRow &row : rows) {
        for (const QString &k : row.keywords) {
            if (!p.contains(k)) continue;
            // Relies on each row of the table giving a latitude.
            lat = *row.latitude;
            lon = row.longitude.value_or(zoneLongitude);
            return;
        }
    }
    lat = 30.0;
    lon = zoneLongitude;
}

// Key order for the written vault text: the first list is for a record, the second for its nested
// form_data. QJsonObject sorts its keys by name, so the order has to be given separately.
const json::KeyOrder kRecordOrder{
    {QStringLiteral("id"), QStringLiteral("chart_id"), QStringLiteral("title"), QStringLiteral("form_data"),
     QStringLiteral("created_at"), QStringLiteral("tag")},
    {{QStringLiteral("form_data"),
      {QStringLiteral("name"), QStringLiteral("dob"), QStringLiteral("tob"), QStringLiteral("place"),
       QStringLiteral("lat"), QStringLiteral("lon"), QStringLiteral("timezone"), QStringLiteral("timezone_name")}}}};

} // namespace

QCoro::Task<QList<FamousPerson>> FamousPeopleService::getOrLoadFamousPeople(std::shared_ptr<const Assets> assets) {
    // Always a copy: the task's result may be moved out of what it was given.
    if (!g_people.isEmpty()) co_return QList<FamousPerson>(g_people);
    // Looks again every 50 ms until the running read ends, then takes whatever list it left, even
    // an empty one.
    if (g_loading) {
        while (g_loading) co_await pause(50);
        co_return QList<FamousPerson>(g_people);
    }
    // Set before the first suspension, so a caller that arrives during the pause takes the waiting
    // branch above.
    g_loading = true;
    co_await pause(0); // lets the caller show its loading state first
    const QString text = readArchiveText(*assets);
    g_people = text.isEmpty() ? QList<FamousPerson>() : parseCsv(text);
    g_loading = false;
    co_return QList<FamousPerson>(g_people);
}

// Leaves the loading flag alone: a read still under way stores its list after this and so fills
// the cache again.
void FamousPeopleService::forget() { g_people.clear(); }

bool FamousPeopleService::loading() { return g_loading; }

// A person must pass the gender filter and, unless the query is blank, contain it in the name, the
// place or either date form. "05/07" finds a day and month, "1905-07" a year and month.
QList<FamousPerson> FamousPeopleService::search(const QList<FamousPerson> &people, const QString &gender,
                                                const QString &query) {
    const QString q = query.trimmed().toLower();
    const bool byGender = gender != QLatin1String("All");
    const QString g = gender.toLower();
    QList<FamousPerson> out;
    for (const FamousPerson &p : people) {
        if (byGender && p.gender.toLower() != g) continue;
        if (!q.isEmpty() && !p.name.toLower().contains(q) && !p.place.toLower().contains(q)
            && !p.displayDate.contains(q) && !p.isoDate.contains(q))
            continue;
        out << p;
        // Tested after each addition, so the result stops at exactly the limit.
        if (out.size() >= kSearchLimit) break;
    }
    return out;
}

QList<FamousPerson> FamousPeopleService::parseCsv(const QString &text) {
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    const QStringList lines = text.split(lineBreak);
    QList<FamousPerson> out;
    // Starts at 1 because the first line is the header; it is skipped whatever it holds.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty()) continue;
        if (auto p = parseCsvLine(line)) out << *p;
    }
    return out;
}

// Needs at least four fields, the third holding time, date and zone parted by single spaces.
// "10:15 5/7/1905 +05:30" gives time 10:15, isoDate 1905-07-05 and timezone 5.5. Further fields or
// words are ignored.
std::optional<FamousPerson> FamousPeopleService::parseCsvLine(const QString &line) {
    const QStringList fields = splitFields(line);
    if (fields.size() < 4) return std::nullopt;
    const QStringList moment = fields.at(2).split(QLatin1Char(' '));
    if (moment.size() < 3) return std::nullopt;
    const QStringList date = moment.at(1).split(QLatin1Char('/'));
    if (date.size() != 3) return std::nullopt;

    FamousPerson p;
    p.name = fields.at(0);
    p.gender = fields.at(1);
    p.place = fields.at(3);
    p.time = moment.at(0);
    p.zoneText = moment.at(2);
    const QString day = pad2(date.at(0)), month = pad2(date.at(1)), year = date.at(2);
    // A date or time the chart engine would read as another moment gives no person.
    if (!QDate(year.toInt(), month.toInt(), day.toInt()).isValid() || year.size() != 4 || !isClockTime(p.time))
        return std::nullopt;
    p.isoDate = year + QLatin1Char('-') + month + QLatin1Char('-') + day;
    p.displayDate = day + QLatin1Char('/') + month + QLatin1Char('/') + year;
    const auto zone = zoneHours(p.zoneText);
    if (!zone) return std::nullopt;
    p.timezone = *zone;
    // Comes after the zone check because the longitude may be derived from the zone.
    placeCoordinates(p.place, p.timezone, p.latitude, p.longitude);
    return p;
}

KundliInput FamousPeopleService::inputFor(const FamousPerson &p) {
    KundliInput in;
    in.name = p.name;
    in.dob = p.isoDate;
    in.tob = p.time;
    in.place = p.place;
    in.latitude = p.latitude;
    in.longitude = p.longitude;
    in.ayanamsa = QStringLiteral("1");
    in.gender = QStringLiteral("Male");
    in.timezone = p.timezone;
    // Holds the offset text of the archive, such as "+05:30", and not a region name.
    in.timezoneName = p.zoneText;
    in.timezoneGiven = true; // the archive states each birth's zone
    return in;
}

// Takes the ids and the creation time from the caller and reads no clock, so equal arguments give
// an equal record. The creation time is written without its zone.
QJsonObject FamousPeopleService::vaultRecord(const FamousPerson &p, qint64 idMs, qint64 chartIdMs,
                                             const QDateTime &createdAt) {
    const QJsonObject form{{QStringLiteral("name"), p.name},          {QStringLiteral("dob"), p.isoDate},
                           {QStringLiteral("tob"), p.time},           {QStringLiteral("place"), p.place},
                           {QStringLiteral("lat"), p.latitude},       {QStringLiteral("lon"), p.longitude},
                           {QStringLiteral("timezone"), p.timezone},  {QStringLiteral("timezone_name"), p.zoneText}};
    return {{QStringLiteral("id"), QStringLiteral("famous_") + QString::number(idMs)},
            {QStringLiteral("chart_id"), QStringLiteral("famous_") + QString::number(chartIdMs)},
            {QStringLiteral("title"), p.name},
            {QStringLiteral("form_data"), form},
            {QStringLiteral("created_at"), createdAt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"))},
            {QStringLiteral("tag"), QStringLiteral("Famous Personality")}};
}

bool FamousPeopleService::saveToVault(Preferences &prefs, const QString &vaultKey, const QJsonObject &record) {
    // Titles decide which stored records are replaced, so two people with the same name share one
    // place in the vault.
    const QString title = record.value(QStringLiteral("title")).toString();
    // Into the list as the file holds it now: another running copy's saves stay.
    return prefs.update(vaultKey, [record, title](const std::optional<QJsonValue> &current) {
        // Accepts the vault as a JSON array or as the text of one. Text that does not parse gives
        // an empty array, as does a missing value.
        QJsonArray stored;
        if (current && current->isArray()) stored = current->toArray();
        else if (current && current->isString()) stored = QJsonDocument::fromJson(current->toString().toUtf8()).array();
        // The new record goes first and the others keep their order. Items that are not objects
        // have no title to compare and are kept.
        QJsonArray list{record};
        for (const QJsonValue &item : stored) {
            if (item.isObject() && item.toObject().value(QStringLiteral("title")).toString() == title) continue;
            list.append(item);
        }
        // Written back as text even when the vault was held as an array.
        return std::optional<QJsonValue>(QString::fromUtf8(json::writeArray(list, kRecordOrder)));
    });
}

} // namespace vt
