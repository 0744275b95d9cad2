#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Sunrise and sunset of a civil date at a place, from the precise ephemeris:
// the moments the Sun's centre stands at -0.833° (refraction at the horizon
// plus the semidiameter); and the Moon's rising and setting. The one source
// of these times for every screen and report. Pure; no clock, no device zone.
namespace vt {

struct SunTimes {
    // Local wall-clock moments in the place's zone (a fixed offset). Either is
    // empty when the Sun does not cross the horizon that day: polar day or
    // polar night, or a latitude or zone that is not a number.
    std::optional<QDateTime> sunrise;
    std::optional<QDateTime> sunset;
};

// `date` is the civil date in the place's zone, `zoneHours` that zone in hours
// east of UTC (5.5 for India), latitude north and longitude east in degrees.
// The events are those of the solar day whose transit lies nearest the
// date's local noon.
SunTimes sunTimes(const QDate &date, double latitude, double longitude, double zoneHours);

struct MoonTimes {
    // Local wall-clock moments in the place's zone, as for the Sun. Either is
    // empty on a day without that event: the Moon rises about 50 minutes
    // later each day, so about once a month a civil day has no moonrise
    // (and once no moonset).
    std::optional<QDateTime> moonrise;
    std::optional<QDateTime> moonset;
};

// The Moon's rising and setting within the civil `date` in the place's zone
// (hours east of UTC): the moments its upper limb touches the horizon as seen
// from the ground, with the parallax of its distance and the refraction at
// the horizon.
MoonTimes moonTimes(const QDate &date, double latitude, double longitude, double zoneHours);

// "06:46 AM" (12-hour clock, English AM/PM), or "—" for no event.
QString sunTimeText(const std::optional<QDateTime> &moment);

} // namespace vt
