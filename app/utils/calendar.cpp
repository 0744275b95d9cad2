/*
 * Rolls out-of-range date and time fields onto real dates, and reads epoch milliseconds on a clock
 * at a fixed offset. PlaceInstant's accessors go through the same offset arithmetic on each call
 * and keep no cached result.
 */
#include "utils/calendar.h"

#include "utils/astro_calc.h"
#include "utils/numeric.h"

#include <QTimeZone>

namespace vt {

QDate rolledDate(int year, int month, int day) {
    const int m0 = month - 1;
    // Floor division keeps months below 1 right: month 0 becomes December of the year before. Days
    // are then counted from the first, so 30 February 2023 lands on 2 March.
    const int y = year + floorDiv(m0, 12);
    const int m = posMod(m0, 12) + 1;
    return QDate(y, m, 1).addDays(static_cast<qint64>(day) - 1);
}

QDateTime rolledDateTime(int year, int month, int day, int hour, int minute, int second,
                         int msec, Qt::TimeSpec spec) {
    constexpr qint64 kDayMs = 86400000;
    const qint64 totalMs = ((static_cast<qint64>(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    // Rounds towards minus infinity, where plain division would round to zero. Minute -1 is -60000
    // ms, giving a carry of -1 day and 86340000 ms within it, 23:59; the remainder thus stays a
    // valid time of day.
    const qint64 dayCarry = totalMs >= 0 ? totalMs / kDayMs : -((-totalMs + kDayMs - 1) / kDayMs);
    const qint64 inDay = totalMs - dayCarry * kDayMs;
    const QDate date = rolledDate(year, month, day).addDays(dayCarry);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(inDay));
    if (spec == Qt::UTC) return QDateTime(date, time, Qt::UTC);
    return QDateTime(date, time);
}

qint64 daysBetween(const QDate &a, const QDate &b) { return a.daysTo(b); }

QDateTime dateTimeAtOffset(qint64 ms, int offsetSeconds) {
    if (offsetSeconds == 0) return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offsetSeconds);
}

QDate dateAtOffset(qint64 ms, int offsetSeconds) {
    return CivilDateTime::fromEpochMs(ms + static_cast<qint64>(offsetSeconds) * 1000).date();
}

int offsetSecondsOfHours(double hours) {
    const std::int64_t minutes = zoneMinutes(hours);
    return minutes > 24 * 60 || minutes < -24 * 60 ? 0 : static_cast<int>(minutes * 60);
}

QDateTime PlaceInstant::toDateTime() const { return m_valid ? dateTimeAtOffset(m_ms, m_offset) : QDateTime(); }
QDate PlaceInstant::date() const { return m_valid ? dateAtOffset(m_ms, m_offset) : QDate(); }
QTime PlaceInstant::time() const {
    if (!m_valid) return {};
    const CivilDateTime c = CivilDateTime::fromEpochMs(m_ms + static_cast<qint64>(m_offset) * 1000);
    return QTime(c.hour, c.minute, c.second, c.msec);
}

} // namespace vt
