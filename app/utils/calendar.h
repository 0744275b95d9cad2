#pragma once
#include <QDateTime>
#include <QString>
#include <compare>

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

// An instant on the device's local timeline, kept as milliseconds since the
// epoch. It reads like a local QDateTime, but its local date and time are
// made only when asked for: each is a look-up of the device's zone, which the
// C library answers with a file check, and long timelines hold hundreds of
// moments of which a view shows a few.
class LocalInstant {
public:
    LocalInstant() = default; // invalid, like QDateTime()
    explicit LocalInstant(qint64 msSinceEpoch) : m_ms(msSinceEpoch), m_valid(true) {}
    explicit LocalInstant(const QDateTime &dt)
        : m_ms(dt.isValid() ? dt.toMSecsSinceEpoch() : 0), m_valid(dt.isValid()) {}

    bool isValid() const { return m_valid; }
    qint64 toMSecsSinceEpoch() const { return m_ms; }
    // The device-local date-time (invalid for an invalid instant).
    QDateTime toDateTime() const {
        return m_valid ? QDateTime::fromMSecsSinceEpoch(m_ms, Qt::LocalTime) : QDateTime();
    }
    operator QDateTime() const { return toDateTime(); }
    QDate date() const { return toDateTime().date(); }
    QTime time() const { return toDateTime().time(); }
    QString toString(const QString &format) const { return toDateTime().toString(format); }
    // Days between the local dates, as QDateTime::daysTo counts them.
    qint64 daysTo(const LocalInstant &other) const { return toDateTime().daysTo(other.toDateTime()); }

    // Ordered as QDateTime orders instants: an invalid one first.
    friend bool operator==(const LocalInstant &, const LocalInstant &) = default;
    friend std::strong_ordering operator<=>(const LocalInstant &a, const LocalInstant &b) {
        if (a.m_valid != b.m_valid) return a.m_valid ? std::strong_ordering::greater : std::strong_ordering::less;
        return a.m_ms <=> b.m_ms;
    }
    friend bool operator==(const LocalInstant &a, const QDateTime &b) { return a == LocalInstant(b); }
    friend std::strong_ordering operator<=>(const LocalInstant &a, const QDateTime &b) { return a <=> LocalInstant(b); }

private:
    qint64 m_ms = 0;
    bool m_valid = false;
};

} // namespace vt
