#pragma once
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One Hindu festival or vrat of a year. `date` is the day reckoned from the
// festival's rule (utils/festival_calendar.h), invalid for a year the
// calendar does not reckon: such a record is never labelled with another
// year's dates.
namespace vt {

struct HinduFestival {
    QString id;
    QString name;
    QString sanskritName;
    QString deity;
    QString category;
    QString hinduMonth;
    QString tithi;
    QString paksha;
    QDateTime date;
    QString significance;
    QString astrologicalSignificance;
    QString ritualsAndUpay;
    QString mantra;
    QString colorHex;
    QString iconSymbol;

    QJsonObject toJson() const;
    // Whole days from `today` to the festival's calendar day; none without a date.
    std::optional<int> daysUntil(QDate today) const;
    QString countdownText(QDate today) const;
};

// The text for a day count ("Today 🪔", "Tomorrow", "In 3 days", ...).
QString festivalCountdownText(int days);
// The note shown in place of dates for a year the calendar does not cover.
QString festivalDatesUnavailableText(int year);

namespace festivals {
// Years the built-in calendar has dates for.
bool yearCovered(int year);
// The 20 built-in records in table order, dated by their rules for that year
// (invalid dates for a year the calendar does not cover).
QList<HinduFestival> calculateLocalFestivals(int year);
// The same festivals with the days they fall on in another year, in date
// order; those without a day there are left out.
QList<HinduFestival> datedFor(const QList<HinduFestival> &list, int year);
// A server item's match key: "id", else "name", lower-cased, runs of white
// space as one "_"; empty when neither is there.
QString matchKey(const QJsonObject &item);
// The records a server reply's list yields for a year, in reply order: the
// server's texts over the built-in ones, the day reckoned from the rule over
// the server's (whose date serves only a year the calendar does not cover).
QList<HinduFestival> mergeRemote(const QJsonArray &items, int year);
// The strip's filters, in chip order.
inline const char *const kFilters[] = {"Upcoming", "All", "Major Parva", "Vrat & Fasting"};
// The festivals a filter shows, in list order. "Upcoming" shows those from
// `today` on; when the list holds none, the same festivals as they fall in
// today's year or, failing that, the next (late December shows the coming
// year's), and the whole list only when no year has them ahead.
QList<HinduFestival> filtered(const QList<HinduFestival> &list, const QString &filter, QDate today);
// Within the coming week, today included.
bool isNear(const HinduFestival &f, QDate today);
} // namespace festivals

} // namespace vt
