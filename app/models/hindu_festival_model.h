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
// The 20 built-in records in table order, without dates (the festival list
// of utils/festival_list.h dates them by their rules).
QList<HinduFestival> builtInRecords();
// A server item's match key: "id", else "name", lower-cased, runs of white
// space as one "_"; empty when neither is there.
QString matchKey(const QJsonObject &item);
// The strip's filters, in chip order.
inline const char *const kFilters[] = {"Upcoming", "All", "Major Parva", "Vrat & Fasting"};
// Within the coming week, today included.
bool isNear(const HinduFestival &f, QDate today);
} // namespace festivals

} // namespace vt
