/*
 * Derives the day's muhurtas by cutting daytime and night into equal parts and picking parts by
 * weekday. dayMuhurtasAt() gets the sun times of three days, since the nights before and after
 * matter too, and dayMuhurtas() does the division. Spans whose sun times are missing stay unset,
 * and the text functions show a dash for them.
 */
#include "utils/day_muhurtas.h"

#include "utils/sun_times.h"

#include <QStringList>

namespace vt {

namespace {

// Sunday first, as the tables are handed down.
int sundayFirst(const QDate &d) { return d.dayOfWeek() % 7; }

// Which eighth of the daytime (1-8) each body rules, Sunday to Saturday.
constexpr int kRahuPart[7] = {8, 2, 7, 5, 6, 4, 3};
constexpr int kYamaPart[7] = {5, 4, 3, 2, 1, 7, 6};
constexpr int kGulikaPart[7] = {7, 6, 5, 4, 3, 2, 1};

// The inauspicious muhurtas of each weekday: day muhurtas 1-15, and a night
// muhurta (after the sunset) given as 100 + its number.
const QList<int> kDurMuhurtas[7] = {{14}, {9, 12}, {4, 107}, {8}, {6, 12}, {4, 9}, {1, 2}};

bool ordered(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b) {
    return a && b && a->isValid() && b->isValid() && *a < *b;
}

// Part `n` (1-based) of `count` equal parts between two moments.
TimeSpan part(const QDateTime &from, const QDateTime &to, int n, int count) {
    // Multiplying before dividing makes the end of part n exactly the start of part n + 1, which
    // the merging of neighbours relies on. From 06:00 to 18:00, part 8 of 15 is 11:36 to 12:24.
    const qint64 ms = from.msecsTo(to);
    return {from.addMSecs(ms * (n - 1) / count), from.addMSecs(ms * n / count)};
}

QString clockText(const QDateTime &t) { return sunTimeText(t); }

} // namespace

DayMuhurtas dayMuhurtas(const std::optional<QDateTime> &sunrise, const std::optional<QDateTime> &sunset,
                        const std::optional<QDateTime> &previousSunset, const std::optional<QDateTime> &nextSunrise) {
    DayMuhurtas m;
    if (!ordered(sunrise, sunset)) return m;
    const int w = sundayFirst(sunrise->date());
    m.rahuKalam = part(*sunrise, *sunset, kRahuPart[w], 8);
    m.yamaganda = part(*sunrise, *sunset, kYamaPart[w], 8);
    m.gulikaKalam = part(*sunrise, *sunset, kGulikaPart[w], 8);
    m.abhijit = part(*sunrise, *sunset, 8, 15);
    // Taken from the night that ends at this sunrise: from 18:00 to 06:00 it is 04:24 to 05:12.
    if (ordered(previousSunset, sunrise)) m.brahma = part(*previousSunset, *sunrise, 14, 15);
    for (const int n : kDurMuhurtas[w]) {
        TimeSpan s;
        if (n > 100) {
            // Without the next sunrise only the night muhurta is left out; Tuesday still gets its
            // day muhurta 4.
            if (!ordered(sunset, nextSunrise)) continue;
            s = part(*sunset, *nextSunrise, n - 100, 15);
        } else {
            s = part(*sunrise, *sunset, n, 15);
        }
        // Touching spans become one: Saturday's 1 and 2 give a single 06:00 to 07:36 on a
        // twelve-hour day from 06:00.
        if (!m.durMuhurtam.isEmpty() && m.durMuhurtam.last().end == s.start)
            m.durMuhurtam.last().end = s.end;
        else
            m.durMuhurtam.append(s);
    }
    return m;
}

DayMuhurtas dayMuhurtasAt(const QDate &date, double latitude, double longitude, double zoneHours) {
    const SunTimes before = sunTimes(date.addDays(-1), latitude, longitude, zoneHours);
    const SunTimes day = sunTimes(date, latitude, longitude, zoneHours);
    const SunTimes after = sunTimes(date.addDays(1), latitude, longitude, zoneHours);
    return dayMuhurtas(day.sunrise, day.sunset, before.sunset, after.sunrise);
}

QString timeSpanText(const std::optional<TimeSpan> &span) {
    if (!span) return QStringLiteral("—");
    return clockText(span->start) + QStringLiteral(" – ") + clockText(span->end);
}

QString timeSpansText(const QList<TimeSpan> &spans) {
    if (spans.isEmpty()) return QStringLiteral("—");
    QStringList parts;
    for (const TimeSpan &s : spans) parts << timeSpanText(s);
    return parts.join(QStringLiteral(", "));
}

} // namespace vt
