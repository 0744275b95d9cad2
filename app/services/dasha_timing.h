#pragma once
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Timing rules shared by every dasha timeline. Period boundaries are instants
// held as milliseconds since the epoch; they become local date-times only when
// a caller reads them, which keeps a timeline of a few thousand boundaries
// free of per-boundary zone look-ups.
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

// An instant as a local date-time of the device.
inline QDateTime localDateTime(std::int64_t ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

// The instant of local midnight at the start of a civil date (one zone look-up;
// a midnight that falls in a clock change moves as the C library moves it).
std::int64_t localMidnightMs(const QDate &date);

// A real with exactly one decimal, the decimal rounded exactly (6.96 -> "7.0").
QString oneDecimal(double x);

// The dasha date text (dd/MM/yyyy) of an instant's local date.
QString dateText(std::int64_t ms);

} // namespace vt::dasha
