#include "utils/festival_list.h"

#include "utils/festival_calendar.h"
#include "utils/lunar_calendar.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <algorithm>

namespace vt::festivals {

namespace {

constexpr const char *kShukla = "Shukla Paksha";
constexpr const char *kKrishna = "Krishna Paksha";

// Dates a record by the calendar's days at its reference place (New Delhi),
// local midnight; none for a year the calendar does not reckon. Makar
// Sankranti follows the Sun, so its paksha is that of its day's sunrise.
void dateFestival(HinduFestival &f, const QHash<QString, QDate> &dates) {
    const QDate d = dates.value(f.id);
    f.date = d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    if (f.id != QLatin1String(festivalcal::kMakarSankranti)) return;
    const auto sunrise = festivalcal::decidingMoment(festivalcal::Moment::Sunrise, d);
    if (!sunrise) f.paksha = QStringLiteral("—");
    else f.paksha = tithiAt(*sunrise) <= 15 ? QLatin1String(kShukla) : QLatin1String(kKrishna);
}

QString textOr(const QJsonObject &o, const char *key, const QString &fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) return fallback;
    return v.toVariant().toString();
}

} // namespace

bool yearCovered(int year) { return festivalcal::coversYear(year); }

QList<HinduFestival> calculateLocalFestivals(int year) {
    const QHash<QString, QDate> dates = festivalcal::festivalDates(year);
    QList<HinduFestival> out = builtInRecords();
    for (HinduFestival &f : out) dateFestival(f, dates);
    return out;
}

QList<HinduFestival> mergeRemote(const QJsonArray &items, int year) {
    QHash<QString, HinduFestival> builtIn;
    for (const HinduFestival &f : calculateLocalFestivals(year)) builtIn.insert(f.id, f);
    QList<HinduFestival> out;
    for (const QJsonValue &v : items) {
        if (!v.isObject()) return {}; // a reply of another shape yields nothing
        const QJsonObject item = v.toObject();
        const auto it = builtIn.constFind(matchKey(item));
        if (it == builtIn.constEnd()) continue;
        HinduFestival f = *it;
        // The day reckoned from the festival's rule wins over the server's;
        // the server's serves only a year the calendar does not reckon.
        if (!f.date.isValid()) {
            const QString dateText = textOr(item, "date", QString());
            QDateTime d = QDateTime::fromString(dateText, Qt::ISODateWithMs);
            if (!d.isValid()) {
                const QDate day = QDate::fromString(dateText, Qt::ISODate);
                if (day.isValid()) d = QDateTime(day, QTime(0, 0));
            }
            f.date = d;
        }
        f.name = textOr(item, "name", f.name);
        f.hinduMonth = textOr(item, "hindu_month", f.hinduMonth);
        f.tithi = textOr(item, "tithi", f.tithi);
        f.paksha = textOr(item, "paksha", f.paksha);
        out.append(f);
    }
    return out;
}

QList<HinduFestival> datedFor(const QList<HinduFestival> &list, int year) {
    const QHash<QString, QDate> dates = festivalcal::festivalDates(year);
    QList<HinduFestival> out;
    for (HinduFestival f : list) {
        dateFestival(f, dates);
        if (f.date.isValid()) out.append(f);
    }
    std::stable_sort(out.begin(), out.end(), [](const HinduFestival &a, const HinduFestival &b) { return a.date < b.date; });
    return out;
}

namespace {

QList<HinduFestival> ahead(const QList<HinduFestival> &list, QDate today) {
    QList<HinduFestival> out;
    for (const HinduFestival &f : list) {
        const auto d = f.daysUntil(today);
        if (d && *d >= 0) out.append(f);
    }
    return out;
}

} // namespace

QList<HinduFestival> filtered(const QList<HinduFestival> &list, const QString &filter, QDate today) {
    if (filter == QLatin1String("All")) return list;
    if (filter == QLatin1String("Upcoming")) {
        if (QList<HinduFestival> out = ahead(list, today); !out.isEmpty()) return out;
        // The year's last festival is past (or the list is of a year gone):
        // the same festivals as they fall this year, else next year.
        for (int year : {today.year(), today.year() + 1})
            if (QList<HinduFestival> out = ahead(datedFor(list, year), today); !out.isEmpty()) return out;
        return list;
    }
    QList<HinduFestival> out;
    for (const HinduFestival &f : list)
        if (f.category == filter) out.append(f);
    return out;
}

} // namespace vt::festivals
