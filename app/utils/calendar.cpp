#include "utils/calendar.h"

#include "utils/numeric.h"

#include <QTimeZone>

namespace vt {

QDate rolledDate(int year, int month, int day) {
    const int m0 = month - 1;
    const int y = year + floorDiv(m0, 12);
    const int m = posMod(m0, 12) + 1;
    return QDate(y, m, 1).addDays(static_cast<qint64>(day) - 1);
}

QDateTime rolledDateTime(int year, int month, int day, int hour, int minute, int second,
                         int msec, Qt::TimeSpec spec) {
    constexpr qint64 kDayMs = 86400000;
    const qint64 totalMs = ((static_cast<qint64>(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    const qint64 dayCarry = totalMs >= 0 ? totalMs / kDayMs : -((-totalMs + kDayMs - 1) / kDayMs);
    const qint64 inDay = totalMs - dayCarry * kDayMs;
    const QDate date = rolledDate(year, month, day).addDays(dayCarry);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(inDay));
    if (spec == Qt::UTC) return QDateTime(date, time, Qt::UTC);
    return QDateTime(date, time);
}

qint64 daysBetween(const QDate &a, const QDate &b) { return a.daysTo(b); }

} // namespace vt
