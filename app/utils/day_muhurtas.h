#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The periods of a day that follow from its sunrise, sunset and weekday: the
// eighth parts of the daytime that Rahu, Yama and Gulika rule (each weekday
// its own part), and the muhurtas, fifteen to the daytime and fifteen to the
// night. Pure; moments stay on the clock they were given on.
namespace vt {

struct TimeSpan {
    QDateTime start, end;
    bool operator==(const TimeSpan &) const = default;
};

struct DayMuhurtas {
    std::optional<TimeSpan> rahuKalam, yamaganda, gulikaKalam;
    std::optional<TimeSpan> abhijit; // the eighth muhurta of the day, round local noon
    std::optional<TimeSpan> brahma;  // the fourteenth muhurta of the night before the sunrise
    QList<TimeSpan> durMuhurtam;     // one or two by weekday, adjacent muhurtas joined
};

// `sunrise` and `sunset` of the day, `previousSunset` the one before the
// sunrise (for the night's muhurtas before it) and `nextSunrise` the one
// after the sunset. The weekday is that of the sunrise's date. A missing or
// disordered moment leaves the periods that need it empty.
DayMuhurtas dayMuhurtas(const std::optional<QDateTime> &sunrise, const std::optional<QDateTime> &sunset,
                        const std::optional<QDateTime> &previousSunset, const std::optional<QDateTime> &nextSunrise);

// The periods of the civil `date` at a place (degrees north and east, zone
// in hours east of UTC), from the sunrises and sunsets of sun_times.
DayMuhurtas dayMuhurtasAt(const QDate &date, double latitude, double longitude, double zoneHours);

// "07:30 AM – 09:00 AM" (each end to the nearest minute), spans joined by
// ", "; "—" for none.
QString timeSpanText(const std::optional<TimeSpan> &span);
QString timeSpansText(const QList<TimeSpan> &spans);

} // namespace vt
