/*
 * Finds the UTC offset in force at a place and civil time, and fixes the instant of a birth from
 * it. Coordinates go through zoneIdAt, which walks a packed tree of areas to a zone name;
 * legalOffsetAt then asks QTimeZone for the offset and recognises readings the clocks skipped or
 * repeated. BirthMoment::at joins both with an offset the caller may supply, and the const methods
 * work from its result. fromInput and withLegalOffset apply the same steps to stored records,
 * whose date and time texts readLocal parses.
 */
#include "utils/birth_moment.h"

#include "utils/zone_lookup_data.h"

#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <vector>

namespace vt {

namespace {

constexpr qint64 kDayMs = 86400000;

// The boundary table: a 48 x 24 grid of cells, each a zone or a node of four
// children; values at or past kLeafBase - zone count name a zone.
constexpr int kGridW = 48;
constexpr int kGridH = 24;
constexpr int kLeafBase = 3136;
// The top grid fills the first 48 * 24 * 2 = 2304 bytes, two for each cell, and the nodes follow
// it.
constexpr int kNodeBase = 2304;

// Reads two bytes as a number in base 56 whose digits start at character code 35: the pair 35, 35
// gives 56 * 35 + 35 - 1995 = 0, and 36, 35 gives 56. The cast keeps bytes above 127 from turning
// negative.
int cellAt(int index) {
    return 56 * static_cast<unsigned char>(zonedata::kTree[index]) +
           static_cast<unsigned char>(zonedata::kTree[index + 1]) - 1995;
}

// The table is converted once, on the first call, and shared afterwards.
const std::vector<QString> &zoneNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> v;
        v.reserve(static_cast<size_t>(zonedata::kZoneCount));
        for (int i = 0; i < zonedata::kZoneCount; ++i) v.push_back(QString::fromLatin1(zonedata::kZones[i]));
        return v;
    }();
    return names;
}

QDateTime utcAt(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); }

int offsetOf(const QTimeZone &zone, qint64 utcMs) { return zone.offsetFromUtc(utcAt(utcMs)); }

// The strict reading of the birth texts: a real calendar date and clock time.
std::optional<CivilDateTime> readLocal(const QString &dob, const QString &tob) {
    // Year first is tried before day first. The four-digit year keeps the two apart, and
    // "05/08/1990" reads as 5 August.
    static const QRegularExpression ymd(QStringLiteral("\\A\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*\\z"));
    static const QRegularExpression dmy(QStringLiteral("\\A\\s*(\\d{1,2})[-/](\\d{1,2})[-/](\\d{4})\\s*\\z"));
    static const QRegularExpression hms(QStringLiteral("\\A\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*\\z"));
    int y = 0, m = 0, d = 0;
    if (const auto a = ymd.match(dob); a.hasMatch()) {
        y = a.captured(1).toInt(), m = a.captured(2).toInt(), d = a.captured(3).toInt();
    } else if (const auto b = dmy.match(dob); b.hasMatch()) {
        d = b.captured(1).toInt(), m = b.captured(2).toInt(), y = b.captured(3).toInt();
    } else {
        return std::nullopt;
    }
    // The patterns check only the shape; this refuses dates such as 31 February.
    if (!QDate(y, m, d).isValid()) return std::nullopt;
    const auto t = hms.match(tob);
    if (!t.hasMatch()) return std::nullopt;
    const int hh = t.captured(1).toInt(), mm = t.captured(2).toInt(), ss = t.captured(3).toInt();
    if (hh > 23 || mm > 59 || ss > 59) return std::nullopt;
    CivilDateTime c;
    c.year = y, c.month = m, c.day = d, c.hour = hh, c.minute = mm, c.second = ss;
    return c;
}

// Stored hours are decimals and may be rounded: 5.35 h is 19260 s and still matches a local mean
// time of 19270 s. Two decimals are off by at most 18 s, within the limit of 30.
bool sameOffset(double hours, int seconds) { return std::fabs(hours * 3600.0 - seconds) < 30.0; }

QString clockText(const CivilDateTime &c) {
    // The time is marked as UTC only for printing, so that the computer's own zone cannot shift a
    // reading that falls in one of its clock changes.
    return QLocale::c().toString(QDateTime(c.date(), QTime(c.hour, c.minute), Qt::UTC),
                                 QStringLiteral("HH:mm 'on' d MMM yyyy"));
}

} // namespace

QString zoneIdAt(double latitude, double longitude) {
    // Values that are not finite must be stopped before the casts to int below, where they would
    // be undefined.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || latitude < -90 || latitude > 90 ||
        longitude < -180 || longitude > 180)
        return {};
    if (latitude >= 90) return QStringLiteral("Etc/GMT");
    const int zones = zonedata::kZoneCount;
    // The divisors lie a hair above 360 and 180, so longitude 180 and latitudes down to -90 stay
    // just below 48 and 24 and land in the last cell instead of one past it.
    double x = kGridW * (180 + longitude) / 360.00000000000006;
    double y = kGridH * (90 - latitude) / 180.00000000000003;
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    int node = -1;
    int k = cellAt(2 * kGridW * iy + 2 * ix);
    // Each turn goes down one level. The fraction left within the cell is doubled, so its whole
    // part, 0 or 1, picks the half on each axis: 0.7 becomes 1.4, half 1, with 0.4 carried on.
    while (k + zones < kLeafBase) {
        // A child is stored as a distance from the current node. Starting at -1 makes a grid value
        // of 0 lead to node 0.
        node = node + k + 1;
        y = std::fmod(2 * (y - iy), 2.0);
        x = std::fmod(2 * (x - ix), 2.0);
        iy = static_cast<int>(y), ix = static_cast<int>(x);
        // A node takes 8 bytes, four children of two bytes each: 4 * iy picks the row and 2 * ix
        // the column.
        const int index = 8 * node + 4 * iy + 2 * ix + kNodeBase;
        if (index < 0 || index + 1 >= zonedata::kTreeSize) return {};
        k = cellAt(index);
    }
    const int z = k + zones - kLeafBase;
    return z >= 0 && z < zones ? zoneNames()[static_cast<size_t>(z)] : QString();
}

// Tries the offsets found a day before and a day after the reading. An offset holds if, once
// subtracted, it leads to an instant where the zone really uses it; both holding means a repeated
// hour, neither a skipped one.
std::optional<LocalOffset> legalOffsetAt(const QString &zoneId, const CivilDateTime &local) {
    if (zoneId.isEmpty()) return std::nullopt;
    const QTimeZone zone(zoneId.toUtf8());
    if (!zone.isValid()) return std::nullopt;
    const qint64 wall = local.epochMs(); // the reading as if it were universal time
    // A day either side lies beyond any transition that touches this reading.
    const int before = offsetOf(zone, wall - kDayMs);
    const int after = offsetOf(zone, wall + kDayMs);
    auto holds = [&](int offset) { return offsetOf(zone, wall - qint64(offset) * 1000) == offset; };
    LocalOffset r;
    const bool b = holds(before), a = before != after && holds(after);
    // London, 31 October 2021, 01:30: with 3600 s the instant is 00:30 UTC, still summer time, and
    // with 0 s it is 01:30 UTC, already winter time, so both hold. The larger offset gives the
    // earlier instant.
    if (b && a) {
        r.clock = LocalClock::Repeated;
        r.offsetSeconds = std::max(before, after); // the earlier of the two readings
        r.otherOffsetSeconds = std::min(before, after);
    } else if (b || a) {
        r.offsetSeconds = b ? before : after;
        r.otherOffsetSeconds = r.offsetSeconds;
    } else if (before != after) {
        r.clock = LocalClock::Skipped;
        r.offsetSeconds = before;
        r.otherOffsetSeconds = after;
    } else {
        r.offsetSeconds = offsetOf(zone, wall - qint64(before) * 1000);
        r.otherOffsetSeconds = r.offsetSeconds;
    }
    // Before a jump the reading's own instant already lies past it.
    const qint64 named = r.clock == LocalClock::Skipped ? wall - kDayMs : wall - qint64(r.offsetSeconds) * 1000;
    r.abbreviation = meaningfulAbbreviation(zone.abbreviation(utcAt(named)));
    return r;
}

std::optional<int> offsetAtInstant(const QString &zoneId, qint64 utcMs) {
    if (zoneId.isEmpty()) return std::nullopt;
    const QTimeZone zone(zoneId.toUtf8());
    if (!zone.isValid()) return std::nullopt;
    return offsetOf(zone, utcMs);
}

QString zoneLabelAtInstant(const QString &zoneId, qint64 utcMs) {
    if (zoneId.isEmpty()) return {};
    const QTimeZone zone(zoneId.toUtf8());
    if (!zone.isValid()) return {};
    return zoneLabel(offsetOf(zone, utcMs), zone.abbreviation(utcAt(utcMs)));
}

QString offsetText(int offsetSeconds) {
    // Seconds are cut off, not rounded: 19270 s is 321 whole minutes and prints as 05:21.
    const int total = std::abs(offsetSeconds) / 60;
    return QStringLiteral("UTC") + (offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2").arg(total / 60, 2, 10, QLatin1Char('0')).arg(total % 60, 2, 10, QLatin1Char('0'));
}

// Keeps only names that add something to the printed offset: "BST" and plain "GMT" stay, while
// "+0530", "GMT+1" and "UTC" become empty.
QString meaningfulAbbreviation(const QString &abbreviation) {
    for (const QChar c : abbreviation)
        if (!c.isLetter()) return {};
    if (abbreviation.startsWith(QLatin1String("GMT")) && abbreviation.size() > 3) return {};
    if (abbreviation.startsWith(QLatin1String("UTC"))) return {};
    return abbreviation;
}

QString zoneLabel(int offsetSeconds, const QString &abbreviation) {
    const QString abbr = meaningfulAbbreviation(abbreviation);
    return abbr.isEmpty() ? offsetText(offsetSeconds) : offsetText(offsetSeconds) + QStringLiteral(" (") + abbr + QLatin1Char(')');
}

// A supplied offset wins over the legal one. With neither, the offset is 0 and, like any offset
// used without a legal one, counts as given, so no clock problem is reported for it.
BirthMoment BirthMoment::at(const CivilDateTime &local, double latitude, double longitude,
                            std::optional<double> offsetHours, bool offsetGiven) {
    BirthMoment m;
    m.local = local;
    m.latitude = latitude;
    m.longitude = longitude;
    m.zoneId = zoneIdAt(latitude, longitude);
    const std::optional<LocalOffset> legal = legalOffsetAt(m.zoneId, local);
    if (offsetHours || !legal) {
        m.offsetSeconds = static_cast<int>(zoneMs(offsetHours.value_or(0)) / 1000);
        m.offsetGiven = offsetGiven || !legal;
        // A supplied offset that was not set by hand and equals the legal one takes over its
        // abbreviation and clock state, so a skipped or repeated hour is still noticed.
        if (legal && legal->offsetSeconds == m.offsetSeconds && !offsetGiven) {
            m.abbreviation = legal->abbreviation;
            m.clock = legal->clock;
        } else if (legal && legal->otherOffsetSeconds == m.offsetSeconds && !offsetGiven) {
            m.clock = legal->clock;
        }
    } else {
        m.offsetSeconds = legal->offsetSeconds;
        m.abbreviation = legal->abbreviation;
        m.clock = legal->clock;
    }
    // Local time minus the offset gives universal time: 14:30 at 19800 s is 09:00 UTC.
    m.instantMs = local.epochMs() - qint64(m.offsetSeconds) * 1000;
    return m;
}

std::optional<BirthMoment> BirthMoment::fromInput(const KundliInput &in) {
    // The birth fields come first where they are set; the plain ones stand in for those that are
    // missing.
    const std::optional<CivilDateTime> local =
        readLocal(in.birthDob.value_or(in.dob), in.birthTob.value_or(in.tob));
    if (!local) return std::nullopt;
    // The offset the record carries is the one its chart was cast with.
    return at(*local, in.birthLatitude.value_or(in.latitude), in.birthLongitude.value_or(in.longitude),
              in.birthTimezone.value_or(in.timezone), in.timezoneGiven);
}

QDateTime BirthMoment::localDateTime() const {
    // A fixed offset is used rather than the zone, so the result agrees with offsetSeconds even
    // where that differs from the legal offset.
    return QDateTime::fromMSecsSinceEpoch(instantMs, QTimeZone(offsetSeconds));
}

// Uses the birth's offset for any instant, not the one in force at that instant. At 19800 s, 20:00
// UTC is 01:30 on the next day.
QDate BirthMoment::localDateOf(qint64 utcMs) const {
    return CivilDateTime::fromEpochMs(utcMs + qint64(offsetSeconds) * 1000).date();
}

QString BirthMoment::description() const {
    QStringList parts;
    // The zone name is left out for a given offset, since the zone did not decide it.
    if (!zoneId.isEmpty() && !offsetGiven) parts << zoneId;
    if (!abbreviation.isEmpty()) parts << abbreviation;
    parts << offsetText(offsetSeconds);
    const QString text = parts.join(QStringLiteral(", "));
    return offsetGiven ? QStringLiteral("%1 (as given)").arg(text) : text;
}

int BirthMoment::daylightSeconds() const {
    const QTimeZone zone(zoneId.toUtf8());
    if (zoneId.isEmpty() || !zone.isValid()) return 0;
    // London in July 2021 gives 3600 - 0 = 3600.
    return offsetSeconds - zone.standardTimeOffset(utcAt(instantMs));
}

QString BirthMoment::clockProblem() const {
    if (offsetGiven || clock == LocalClock::Unique) return {};
    // The moment keeps only the offset it uses, so both sides of the clock change are looked up
    // again for the message.
    const std::optional<LocalOffset> legal = legalOffsetAt(zoneId, local);
    if (!legal) return {};
    if (clock == LocalClock::Skipped)
        return QStringLiteral("%1 did not exist in %2: the clocks went from %3 to %4. Check the time of birth, "
                              "or set the offset by hand.")
            .arg(clockText(local), zoneId, offsetText(legal->offsetSeconds), offsetText(legal->otherOffsetSeconds));
    return QStringLiteral("%1 happened twice in %2 (%3, then %4). Set the offset by hand to say which.")
        .arg(clockText(local), zoneId, offsetText(legal->offsetSeconds), offsetText(legal->otherOffsetSeconds));
}

QString BirthMoment::dateText() const {
    return QStringLiteral("%1-%2-%3")
        .arg(local.year, 4, 10, QLatin1Char('0'))
        .arg(local.month, 2, 10, QLatin1Char('0'))
        .arg(local.day, 2, 10, QLatin1Char('0'));
}

QString BirthMoment::timeText() const {
    const QString hm = QStringLiteral("%1:%2").arg(local.hour, 2, 10, QLatin1Char('0')).arg(local.minute, 2, 10, QLatin1Char('0'));
    // Seconds appear only when they are not zero, so 02:30:00 is shown as "02:30".
    return local.second ? hm + QStringLiteral(":%1").arg(local.second, 2, 10, QLatin1Char('0')) : hm;
}

// A birth that was read is shown in one form, "5/8/1990" as "1990-08-05"; otherwise the record's
// own text is shown unchanged.
QString birthDateShown(const std::optional<BirthMoment> &birth, const KundliInput &input) {
    return birth ? birth->dateText() : input.birthDob.value_or(input.dob);
}

QString birthTimeShown(const std::optional<BirthMoment> &birth, const KundliInput &input) {
    return birth ? birth->timeText() : input.birthTob.value_or(input.tob);
}

// Works on a copy and returns it unchanged when the record is relocated, has a given offset, does
// not read or has no zone.
KundliInput withLegalOffset(KundliInput in) {
    if (in.isRelocated() || in.timezoneGiven) return in;
    const std::optional<CivilDateTime> local = readLocal(in.dob, in.tob);
    if (!local) return in;
    const QString zoneId = zoneIdAt(in.latitude, in.longitude);
    const std::optional<LocalOffset> legal = legalOffsetAt(zoneId, *local);
    if (!legal) return in;
    // Older records carry the zone's standard offset of today's rules (the
    // atlas's) or the legal one; any other offset was stated, and stays.
    const QTimeZone zone(zoneId.toUtf8());
    const qint64 instant = local->epochMs() - qint64(legal->offsetSeconds) * 1000;
    const int standardThen = zone.standardTimeOffset(utcAt(instant));
    const int standardNow = zone.standardTimeOffset(utcAt(1735689600000)); // 2025-01-01
    // For London in July 1980, a stored 0 matches the standard offset and becomes 1 with the label
    // "UTC+01:00 (BST)". A stored 3 matches none of the three, so it is kept and marked as given,
    // which makes later calls leave it alone.
    if (!sameOffset(in.timezone, legal->offsetSeconds) && !sameOffset(in.timezone, standardThen) &&
        !sameOffset(in.timezone, standardNow)) {
        in.timezoneGiven = true;
        return in;
    }
    in.timezone = legal->offsetSeconds / 3600.0;
    in.timezoneName = zoneLabel(legal->offsetSeconds, legal->abbreviation);
    return in;
}

} // namespace vt
