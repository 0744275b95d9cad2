#pragma once
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Timing rules shared by every dasha timeline. Period boundaries are instants
// held as milliseconds since the epoch; they are read on the birth place's
// clock (a fixed offset from UTC) only when a caller shows them, never on the
// computer's own zone, so a timeline reads the same on every computer.
namespace vt::dasha {

inline constexpr std::int64_t kDayMs = 86400000;

// round(years × 365.25 × 86 400 000) ms, halves away from zero. Non-finite or
// absurd lengths count as 0 so that no boundary leaves the calendar.
inline std::int64_t yearsToMs(double years) {
    const double ms = years * 365.25 * 86400000.0;
    if (!std::isfinite(ms) || std::fabs(ms) > 9.0e15) return 0;
    return std::llround(ms);
}

// round(x) for a millisecond count given as a real, guarded like yearsToMs.
inline std::int64_t roundMs(double ms) {
    if (!std::isfinite(ms) || std::fabs(ms) > 9.0e15) return 0;
    return std::llround(ms);
}

// Whole days from a to b, the fraction dropped (toward zero).
inline std::int64_t wholeDays(std::int64_t a, std::int64_t b) { return (b - a) / kDayMs; }

// The running flag, elapsed fraction and remaining days of one period at `now`.
struct Timing {
    bool current = false;
    double elapsedFraction = 0;
    int remainingDays = 0;
    int totalDays = 0;
};

inline Timing timingOf(std::int64_t start, std::int64_t end, std::int64_t now) {
    Timing t;
    t.current = start <= now && now < end;
    const std::int64_t total = wholeDays(start, end);
    t.totalDays = static_cast<int>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
    if (t.current && total > 0) {
        t.elapsedFraction =
            std::clamp(static_cast<double>(wholeDays(start, now)) / static_cast<double>(total), 0.0, 1.0);
        t.remainingDays = static_cast<int>(std::clamp<std::int64_t>(wholeDays(now, end), 0, total));
    }
    return t;
}

// An instant as a date-time on a clock `offsetSeconds` ahead of UTC.
QDateTime placeDateTime(std::int64_t ms, int offsetSeconds);

// The instant of midnight at the start of a civil date on that clock.
std::int64_t midnightMs(const QDate &date, int offsetSeconds);

// The instant of a wall-clock reading (date and time as written, no zone) on that clock.
std::int64_t instantOfWall(const QDateTime &wall, int offsetSeconds);

// A real with exactly one decimal, the decimal rounded exactly (6.96 -> "7.0").
QString oneDecimal(double x);

// The dasha date text (dd/MM/yyyy) of the date at an instant on that clock.
QString dateText(std::int64_t ms, int offsetSeconds);

} // namespace vt::dasha
