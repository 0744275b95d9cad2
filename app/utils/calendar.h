#pragma once
#include <QDateTime>

// Calendar date-times built from fields that may be out of range: they roll
// over the way a wall calendar does (30 February -> 1 or 2 March, month 13 ->
// January of the next year, hour 24 -> 00:00 of the next day, minute -1 -> the
// previous hour).
namespace vt {

// The rolled-over civil date of (year, month, day).
QDate rolledDate(int year, int month, int day);

// The rolled-over wall-clock date-time; `spec` is Qt::LocalTime (device zone)
// or Qt::UTC. Fields roll over on the calendar, not on elapsed time.
QDateTime rolledDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0, int msec = 0, Qt::TimeSpec spec = Qt::LocalTime);

// Whole days between two civil dates (b - a).
qint64 daysBetween(const QDate &a, const QDate &b);

} // namespace vt
