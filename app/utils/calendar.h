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

// The rolled-over wall-clock date-time, its fields held as Qt::UTC fields (a
// wall clock of no zone in particular) unless `spec` asks for another; fields
// roll over on the calendar, not on elapsed time.
QDateTime rolledDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0, int msec = 0, Qt::TimeSpec spec = Qt::UTC);

// Whole days between two civil dates (b - a).
qint64 daysBetween(const QDate &a, const QDate &b);

// An instant read on a fixed offset from UTC (a birth place's clock), kept as
// milliseconds since the epoch and the offset. It reads like a QDateTime of
// that offset, but its date and time are made only when asked for: long
// timelines hold hundreds of moments of which a view shows a few.
class PlaceInstant {
public:
    PlaceInstant() = default; // invalid, like QDateTime()
    explicit PlaceInstant(qint64 msSinceEpoch, int offsetSeconds = 0)
        : m_ms(msSinceEpoch), m_offset(offsetSeconds), m_valid(true) {}
    explicit PlaceInstant(const QDateTime &dt)
        : m_ms(dt.isValid() ? dt.toMSecsSinceEpoch() : 0), m_offset(dt.isValid() ? dt.offsetFromUtc() : 0),
          m_valid(dt.isValid()) {}

    bool isValid() const { return m_valid; }
    qint64 toMSecsSinceEpoch() const { return m_ms; }
    int offsetFromUtc() const { return m_offset; }
    // The date-time at the instant's offset (invalid for an invalid instant).
    QDateTime toDateTime() const;
    operator QDateTime() const { return toDateTime(); }
    QDate date() const;
    QTime time() const;
    QString toString(const QString &format) const { return toDateTime().toString(format); }
    // Days between the dates at each instant's offset, as QDateTime::daysTo counts them.
    qint64 daysTo(const PlaceInstant &other) const { return date().daysTo(other.date()); }

    // Ordered as QDateTime orders instants (the offset plays no part): an invalid one first.
    friend bool operator==(const PlaceInstant &a, const PlaceInstant &b) {
        return a.m_valid == b.m_valid && (!a.m_valid || a.m_ms == b.m_ms);
    }
    friend std::strong_ordering operator<=>(const PlaceInstant &a, const PlaceInstant &b) {
        if (a.m_valid != b.m_valid) return a.m_valid ? std::strong_ordering::greater : std::strong_ordering::less;
        if (!a.m_valid) return std::strong_ordering::equal;
        return a.m_ms <=> b.m_ms;
    }
    friend bool operator==(const PlaceInstant &a, const QDateTime &b) { return a == PlaceInstant(b); }
    friend std::strong_ordering operator<=>(const PlaceInstant &a, const QDateTime &b) { return a <=> PlaceInstant(b); }

private:
    qint64 m_ms = 0;
    int m_offset = 0;
    bool m_valid = false;
};

// The instant `ms` as a date-time at a fixed offset from UTC (Qt::UTC for 0).
QDateTime dateTimeAtOffset(qint64 ms, int offsetSeconds);
// The civil date at the instant `ms` on a clock `offsetSeconds` ahead of UTC.
QDate dateAtOffset(qint64 ms, int offsetSeconds);
// Seconds ahead of UTC of a zone given in hours (whole minutes, halves away
// from zero); a non-finite zone or one beyond a day counts as 0.
int offsetSecondsOfHours(double hours);

} // namespace vt
