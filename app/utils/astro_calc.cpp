/*
 * Turns birth data into chart values: it parses date text, does calendar and time-zone arithmetic,
 * computes sidereal longitudes and maps a longitude to its sign in the divisional charts. Dates
 * travel as CivilDateTime, whose out-of-range fields are rolled over through a day count, and
 * local time becomes universal time before a Julian day is taken from it. Sidereal values are
 * tropical ones less an ayanamsa, either the polynomial here or one the caller passes in. The
 * divisions reduce a longitude with norm360 and signDeg first, so it may come in unreduced.
 */
#include "utils/astro_calc.h"

#include "utils/birth_moment.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace vt {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

int _calcSignNoInternal(double longitude) {
    const int i = static_cast<int>(std::floor(norm360(longitude) / 30.0));
    return (i % 12) + 1;
}

QString _calcSignNameInternal(double longitude) {
    const int i = static_cast<int>(std::floor(norm360(longitude) / 30.0)) % 12;
    return signName(i);
}

// ((start - 1 + p) mod 12) + 1: part 0 in sign `start`, each further part in the next sign.
int countFrom(int start, int p) { return posMod(start - 1 + p, 12) + 1; }
// The k-th sign from s (the 1st is s itself).
int kthFrom(int s, int k) { return posMod(s - 1 + k - 1, 12) + 1; }

// Whole decimal integer with an optional sign; nothing for anything else.
std::optional<int> readInt(const QString &text) {
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, 10);
    if (!ok || v > INT32_MAX || v < INT32_MIN) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<QDateTime> parseIso(const QString &text) {
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction, 8 the whole zone and 9 to 11
    // its sign, hours and minutes. The digits are not range-checked: CivilDateTime::rolled carries
    // 2024-02-30 over to 1 March.
    static const QRegularExpression re(QStringLiteral(
        "\\A([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)"
        "(?:[T ](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
        "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?\\z"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    auto num = [&](int i) { return m.captured(i).isEmpty() ? 0LL : m.captured(i).toLongLong(); };
    std::int64_t ms = 0;
    // The fraction is cut to three digits, not rounded, and padded on the right: ".5" is 500 ms,
    // ".1239" is 123 ms.
    if (!m.captured(7).isEmpty()) {
        QString frac = m.captured(7).left(3);
        while (frac.size() < 3) frac += QLatin1Char('0');
        ms = frac.toLongLong();
    }
    CivilDateTime t = CivilDateTime::rolled(num(1), num(2), num(3), num(4), num(5), num(6), ms);
    if (m.captured(8).isEmpty()) {
        const QDateTime dt = t.toQDateTime();
        return dt.isValid() ? std::optional<QDateTime>(dt) : std::nullopt;
    }
    // A numeric zone is taken off to reach UTC: 10:00+05:30 becomes 04:30. A plain Z leaves group
    // 9 empty and needs no shift.
    if (!m.captured(9).isEmpty()) {
        const std::int64_t offMin = num(10) * 60 + num(11);
        t = t.addMinutes(m.captured(9) == QLatin1String("+") ? -offMin : offMin);
    }
    const QDateTime dt = t.toQDateTime();
    return dt.isValid() ? std::optional<QDateTime>(dt) : std::nullopt;
}

// Midnight is labelled UTC, so no daylight-saving gap can make it invalid. Out-of-range months and
// days roll over; nothing is returned if Qt rejects the date.
std::optional<QDateTime> wallMidnight(int year, int month, int day) {
    const QDateTime dt = CivilDateTime::rolled(year, month, day).toQDateTime();
    if (!dt.isValid()) return std::nullopt;
    return dt;
}

} // namespace

// ------------------------------------------------------------ signs and vargas

double norm360(double angle) {
    // Already reduced: fmod would return it unchanged, only slower.
    if (angle >= 0.0 && angle < 360.0) return angle;
    if (!std::isfinite(angle)) return 0.0;
    double r = std::fmod(angle, 360.0);
    if (r < 0) r += 360.0;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which lies outside the
    // half-open range, so it becomes 0.
    return r >= 360.0 ? 0.0 : r;
}

int getSignNoFromDegree(double longitude) { return _calcSignNoInternal(longitude); }

QString getSignNameFromDegree(double longitude) { return _calcSignNameInternal(longitude); }

double signDeg(double longitude) {
    if (longitude >= 0.0 && longitude < 360.0) {
        // fmod's exact remainder without its cost: x − 30q is exact for the
        // whole q below x / 30, which the truncated quotient misses by at most one.
        const int q = static_cast<int>(longitude / 30.0);
        double r = longitude - 30.0 * q;
        if (r < 0) r += 30.0;
        else if (r >= 30.0) r -= 30.0;
        return r;
    }
    if (!std::isfinite(longitude)) return 0.0;
    double r = std::fmod(longitude, 30.0);
    if (r < 0) r += 30.0;
    return r >= 30.0 ? 0.0 : r;
}

int partIndex(int n, double d) {
    if (n < 1 || !std::isfinite(d)) return 0;
    const double q = d * n / 30.0;
    if (!(q >= 0)) return 0;
    if (q >= n) return n - 1;
    return static_cast<int>(q); // q is in [0, n): truncation is the floor
}

bool isOdd(int s) { return s == 1 || s == 3 || s == 5 || s == 7 || s == 9 || s == 11; }
bool isMovable(int s) { return s == 1 || s == 4 || s == 7 || s == 10; }
bool isFixed(int s) { return s == 2 || s == 5 || s == 8 || s == 11; }

namespace {

// Sign of division n for a sign s (1..12) and a degree d within it.
inline int _vargaSignIn(int n, int s, double d) {
    // p counts from 0. The divisions that call countFrom differ in the sign where part 0 starts;
    // later parts follow in zodiac order.
    const int p = partIndex(n, d);
    const bool odd = isOdd(s);
    switch (n) {
    case 1: return s;
    case 2: return odd ? (d < 15 ? 5 : 4) : (d < 15 ? 4 : 5);
    // The three parts go to the sign itself and the 5th and 9th from it; the next case steps by
    // three signs, to the 4th, 7th and 10th.
    case 3: return posMod(s - 1 + 4 * p, 12) + 1;
    case 4: return posMod(s - 1 + 3 * p, 12) + 1;
    case 5: {
        static constexpr int oddRow[] = {7, 8, 9, 10, 11};
        static constexpr int evenRow[] = {2, 3, 4, 5, 6};
        return odd ? oddRow[p] : evenRow[p];
    }
    case 6: return countFrom(odd ? 1 : 7, p);
    case 7: return countFrom(odd ? s : kthFrom(s, 7), p);
    case 8:
    case 16:
    case 45: return countFrom(isMovable(s) ? 1 : isFixed(s) ? 5 : 9, p);
    // Movable signs start from themselves, fixed ones from their 9th, the others from their 5th.
    // Taurus (2) starts at 10, so its part 4 is (10 − 1 + 4) mod 12 + 1 = 2.
    case 9: return countFrom(isMovable(s) ? s : isFixed(s) ? kthFrom(s, 9) : kthFrom(s, 5), p);
    case 10: return countFrom(odd ? s : kthFrom(s, 9), p);
    case 20: return countFrom(isMovable(s) ? 1 : isFixed(s) ? 9 : 5, p);
    case 24: return countFrom(odd ? 5 : 4, p);
    case 27: {
        // fire 1,5,9; earth 2,6,10; air 3,7,11; water 4,8,12
        static constexpr int starts[] = {1, 4, 7, 10};
        return countFrom(starts[(s - 1) % 4], p);
    }
    case 30:
        // The parts here are unequal, so d is tested directly and p is not used: 5, 5, 8, 7 and 5
        // degrees in odd signs, 5, 7, 8, 5 and 5 in even ones.
        if (odd) return d < 5 ? 1 : d < 10 ? 11 : d < 18 ? 9 : d < 25 ? 3 : 7;
        return d < 5 ? 2 : d < 12 ? 6 : d < 20 ? 12 : d < 25 ? 10 : 8;
    case 40: return countFrom(odd ? 1 : 7, p);
    default: return countFrom(s, p); // D11, D12, D60 and every other division
    }
}

} // namespace

// For 47 degrees and n = 9 the sign is 2 and the degree 17, which is part 5; counting from 10
// gives sign 3.
int vargaSign(int n, double longitude) {
    const double L = norm360(longitude);
    const int s = (static_cast<int>(L / 30.0) % 12) + 1; // L >= 0: truncation is the floor
    return _vargaSignIn(n, s, signDeg(L));
}

VargaSigns vargaSignsD1ToD60(double longitude) {
    const double L = norm360(longitude);
    const int s = (static_cast<int>(L / 30.0) % 12) + 1;
    const double d = signDeg(L);
    VargaSigns out;
    for (int n = 1; n <= 60; ++n) out[n - 1] = static_cast<std::uint8_t>(_vargaSignIn(n, s, d));
    return out;
}

std::vector<VargaSigns> chartVargaSigns(const KundliResult &chart) {
    std::vector<VargaSigns> out;
    out.reserve(chart.planets.size() + 1);
    out.push_back(vargaSignsD1ToD60(norm360((chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree)));
    const int asc = chart.ascendantSignNo;
    // Division 1 is the stored sign itself, as in getVargaAscendantSign, since a stored degree of
    // 30 or more would otherwise push it into the next sign.
    out.front()[0] = static_cast<std::uint8_t>(asc < 1 || asc > 12 ? 1 : asc);
    // The first Rahu with a sign or a longitude fixes Ketu for the whole chart. The test must stay
    // the same as in _vargaSourceLongitude, or the two ways to a Ketu division would disagree.
    const Planet *rahu = nullptr;
    for (const Planet &r : chart.planets)
        if (r.name.size() == 4 && r.name.compare(QLatin1String("rahu"), Qt::CaseInsensitive) == 0 &&
            (r.signNo > 0 || r.fullDegree > 0)) {
            rahu = &r;
            break;
        }
    for (const Planet &p : chart.planets) {
        const bool ketu = rahu && p.name.size() == 4 && p.name.compare(QLatin1String("ketu"), Qt::CaseInsensitive) == 0;
        out.push_back(vargaSignsD1ToD60(ketu ? norm360(rahu->effectiveFullDegree() + 180.0) : p.effectiveFullDegree()));
    }
    return out;
}

namespace {
// The longitude a planet's divisions are taken from: Ketu's is the point
// opposite the chart's first usable Rahu.
double _vargaSourceLongitude(const Planet &planet, const QList<Planet> &planets) {
    // The length test first: a caseless match has the same length, and most names fail it.
    if (planet.name.size() == 4 && planet.name.compare(QLatin1String("ketu"), Qt::CaseInsensitive) == 0) {
        for (const Planet &r : planets) {
            if (r.name.size() != 4 || r.name.compare(QLatin1String("rahu"), Qt::CaseInsensitive) != 0) continue;
            // A Rahu without data is passed over and the search goes on; if none qualifies, Ketu's
            // own longitude is used.
            if (r.signNo > 0 || r.fullDegree > 0) return norm360(r.effectiveFullDegree() + 180.0);
        }
    }
    return planet.effectiveFullDegree();
}
} // namespace

int getStandardCorrectedVargaSign(const Planet &planet, int n, const QList<Planet> &planets) {
    return vargaSign(n, _vargaSourceLongitude(planet, planets));
}

// Stretching the longitude n times makes one part fill a whole sign: 47 × 9 = 423, which is 3
// degrees into a sign. An n below 1 counts as 1.
double vargaDegree(int n, double longitude) {
    return signDeg(norm360(longitude) * std::max(n, 1));
}

double vargaLongitude(int n, double longitude) {
    return (vargaSign(n, longitude) - 1) * 30.0 + vargaDegree(n, longitude);
}

// Works on a copy in which sign, degree and house are replaced; fullDegree still describes the
// birth chart. In division 1 the stored degree is kept.
Planet vargaPlanet(const Planet &planet, int n, const QList<Planet> &planets, int ascSign) {
    const double lon = _vargaSourceLongitude(planet, planets);
    Planet q = planet;
    q.signNo = vargaSign(n, lon);
    q.sign = signNameOfNumber(q.signNo);
    if (n != 1) q.degree = vargaDegree(n, lon);
    // Whole-sign house from ascSign: sign 2 with ascendant 11 gives (2 − 11) mod 12 + 1 = 4.
    q.house = posMod(q.signNo - ascSign, 12) + 1;
    return q;
}

int getVargaAscendantSign(const KundliResult &chart, int n) {
    if (n == 1) {
        const int s = chart.ascendantSignNo;
        return s < 1 || s > 12 ? 1 : s;
    }
    return vargaSign(n, norm360((chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree));
}

std::optional<QDateTime> parseDate(const QString &input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // ISO goes first because it is the form that keeps the time; "15/08/1947 10:30" loses its time
    // below and yields midnight.
    if (auto iso = parseIso(text)) return iso;

    QString part = text;
    const int t = text.indexOf(QLatin1Char('T'));
    const int blank = text.indexOf(QLatin1Char(' '));
    if (t >= 0) part = text.left(t).trimmed();
    else if (blank >= 0) part = text.left(blank).trimmed();
    if (auto iso = parseIso(part)) return iso;

    if (part.contains(QLatin1Char('/'))) {
        const QStringList parts = part.split(QLatin1Char('/'));
        if (parts.size() == 3) {
            const auto a = readInt(parts[0].trimmed());
            const auto b = readInt(parts[1].trimmed());
            const auto c = readInt(parts[2].trimmed());
            if (!a || !b || !c) return std::nullopt;
            // Four characters in the first field mean year first; otherwise the order is day,
            // month, year.
            if (parts[0].trimmed().size() == 4) return wallMidnight(*a, *b, *c);
            return wallMidnight(*c, *b, *a);
        }
    }
    if (part.contains(QLatin1Char('-'))) {
        const QStringList parts = part.split(QLatin1Char('-'));
        if (parts.size() == 3) {
            const QString mid = parts[1].trimmed();
            // 0 stands for not a number, so the name is tried next; matching on a prefix takes
            // "August" as well as "aug". A month that is still 0 ends the parse.
            int month = readInt(mid).value_or(0);
            if (month == 0) {
                static const char *const keys[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                   "jul", "aug", "sep", "oct", "nov", "dec"};
                const QString low = mid.toLower();
                for (int i = 0; i < 12; ++i)
                    if (low.startsWith(QLatin1String(keys[i]))) { month = i + 1; break; }
            }
            if (month <= 0) return std::nullopt;
            const auto a = readInt(parts[0].trimmed());
            const auto c = readInt(parts[2].trimmed());
            if (!a || !c) return std::nullopt;
            if (parts[0].trimmed().size() == 4) return wallMidnight(*a, month, *c);
            return wallMidnight(*c, month, *a);
        }
    }
    return std::nullopt;
}

// ------------------------------------------------------------ civil time

std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Howard Hinnant's days_from_civil, proleptic Gregorian.
    y -= m <= 2;
    // The year starts in March here, so the leap day comes last, and one era is 400 years or
    // 146097 days. Subtracting 399 first makes the division round down for negative years. The
    // last constant puts day 0 at 1970-01-01: that date gives 4 × 146097 + 135080 − 719468 = 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int &year, int &month, int &day) {
    z += 719468;
    // Undoes daysFromCivil step by step. The corrections in yoe take out the leap days, so that
    // the last day of a leap year or of the era does not spill into the next year.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 10 and 11 are January and February, which belong to the next
    // civil year; hence the extra 1 below.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Beyond the int range the year saturates instead of wrapping into a
    // plausible one.
    year = static_cast<int>(std::clamp<std::int64_t>(yoe + era * 400 + (month <= 2), INT_MIN, INT_MAX));
}

namespace {
std::int64_t floorDiv64(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Whole days in ms are carried into days first, rounding down, which leaves rest in 0..86399999:
// day 0 with −1 ms is 1969-12-31 23:59:59.999.
CivilDateTime fromDaysAndMs(std::int64_t days, std::int64_t ms) {
    days += floorDiv64(ms, 86400000);
    std::int64_t rest = ms - floorDiv64(ms, 86400000) * 86400000;
    CivilDateTime c;
    civilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600000);
    rest %= 3600000;
    c.minute = static_cast<int>(rest / 60000);
    rest %= 60000;
    c.second = static_cast<int>(rest / 1000);
    c.msec = static_cast<int>(rest % 1000);
    return c;
}

// Fields are held to this before rolling so that no sum below overflows; a
// date that far out only has to stay far out.
constexpr std::int64_t kFieldLimit = 1'000'000'000'000;
} // namespace

CivilDateTime CivilDateTime::rolled(std::int64_t year, std::int64_t month, std::int64_t day,
                                    std::int64_t hour, std::int64_t minute, std::int64_t second,
                                    std::int64_t msec) {
    const auto held = [](std::int64_t v) { return std::clamp(v, -kFieldLimit, kFieldLimit); };
    const std::int64_t m0 = held(month) - 1;
    // Months carry into the year before the day count: month 14 of 2023 is m0 = 13, so February
    // 2024. Days are then added to the first of the month, which makes day 0 the last day of the
    // month before.
    const std::int64_t y = held(year) + floorDiv64(m0, 12);
    const int m = static_cast<int>(posMod(m0, std::int64_t{12})) + 1;
    const std::int64_t days = daysFromCivil(y, m, 1) + (held(day) - 1);
    const std::int64_t ms = ((held(hour) * 60 + held(minute)) * 60 + held(second)) * 1000 + held(msec);
    return fromDaysAndMs(days, ms);
}

// Copies the date and clock reading as dt shows them; its zone is dropped.
CivilDateTime CivilDateTime::fromQDateTime(const QDateTime &dt) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Qt has no year 0: its year -1 is astronomical year 0.
    const int y = d.year() < 0 ? d.year() + 1 : d.year();
    return rolled(y, d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

CivilDateTime CivilDateTime::fromEpochMs(std::int64_t ms) { return fromDaysAndMs(0, ms); }

std::int64_t CivilDateTime::epochMs() const {
    return daysFromCivil(year, month, day) * 86400000 +
           ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + msec;
}

// 29 February moved to a year without one becomes 1 March.
CivilDateTime CivilDateTime::withYear(int y) const {
    return rolled(y, month, day, hour, minute, second, msec);
}

QDate CivilDateTime::date() const {
    return QDate(year <= 0 ? year - 1 : year, month, day);
}

QDateTime CivilDateTime::toQDateTime() const {
    return QDateTime(date(), QTime(hour, minute, second, msec), Qt::UTC);
}

double julianDay(int year, int month, int day, double hours) {
    // January and February count as months 13 and 14 of the year before. b is the Gregorian
    // century correction, applied to early dates as well. 2000-01-01 at 12 hours gives 2451545.0.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double a = std::floor(year / 100.0);
    const double b = 2 - a + std::floor(a / 4.0);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b -
           1524.5 + hours / 24.0;
}

double julianDay(const CivilDateTime &ut) {
    return julianDay(ut.year, ut.month, ut.day, ut.hour + ut.minute / 60.0 + ut.second / 3600.0);
}

std::int64_t zoneMinutes(double hours) {
    // A zone beyond a few days either way is nonsense; it counts as 0 rather
    // than overflowing the arithmetic.
    if (!std::isfinite(hours) || std::fabs(hours) > 1e6) return 0;
    // 5.8925 hours is 353.55 minutes and becomes 354; zoneMs keeps it as 21213000 ms.
    return static_cast<std::int64_t>(std::round(hours * 60.0));
}

std::int64_t zoneMs(double hours) {
    if (!std::isfinite(hours) || std::fabs(hours) > 1e6) return 0;
    return static_cast<std::int64_t>(std::round(hours * 3600000.0));
}

CivilDateTime universalTimeWholeMinutes(const CivilDateTime &local, double hours) {
    return local.addMinutes(-zoneMinutes(hours));
}

CivilDateTime universalTimeMs(const CivilDateTime &local, double hours) {
    return local.addMs(-zoneMs(hours));
}

// T is in Julian centuries from 2000-01-01 12:00; T = 0.25 gives about 24.2064 degrees.
double offlineAyanamsa(double T) { return 23.857092 + 1.396971 * T + 0.000308 * T * T; }

// ------------------------------------------------------------ positions

namespace {
double _calcSiderealAscendantInternal(const CivilDateTime &ut, double latitude, double longitude) {
    const double jd = julianDay(ut); // whole seconds
    const double d = jd - 2451545.0;
    const double T = d / 36525.0;
    // Sidereal angle at Greenwich in degrees; adding the longitude, positive to the east, gives
    // the local one.
    const double theta =
        norm360(280.46061837 + 360.98564736629 * d + 0.000387933 * T * T - T * T * T / 38710000.0);
    const double lst = norm360(theta + longitude) * kDegToRad;
    const double eps = (23.4392911 - 0.0130042 * T) * kDegToRad;
    const double phi = latitude * kDegToRad;
    // atan2 takes the signs of both terms and so picks the rising point instead of the setting one
    // opposite. With sidereal time 0 at the equator it yields 90 degrees.
    const double tropical = norm360(
        std::atan2(std::cos(lst), -(std::sin(lst) * std::cos(eps) + std::tan(phi) * std::sin(eps))) *
        kRadToDeg);
    return norm360(tropical - offlineAyanamsa(T));
}

double _calcTrueNodeLongitudeInternal(double T, double ayanamsa) {
    const double jd = 2451545.0 + T * 36525.0;
    return norm360(norm360(ephem::trueNode(jd)) - ayanamsa);
}
} // namespace

double AstroCalc::calculatePreciseSiderealAscendant(int year, int month, int day, int hour,
                                                    int minute, int second, double latitude,
                                                    double longitude, double tz) {
    const CivilDateTime local = CivilDateTime::rolled(year, month, day, hour, minute, second);
    // The zone is applied to the millisecond, because the ascendant moves by about a degree in
    // four minutes.
    return siderealAscendantAt(universalTimeMs(local, tz), latitude, longitude);
}

double AstroCalc::siderealAscendantAt(const CivilDateTime &ut, double latitude, double longitude) {
    return _calcSiderealAscendantInternal(ut, latitude, longitude);
}

double calculatePreciseMoonLongitude(const CivilDateTime &local, double tzOffsetHours) {
    // Unlike the ascendant, the Moon's time uses the zone rounded to whole minutes.
    CivilDateTime ut = universalTimeWholeMinutes(local, tzOffsetHours);
    ut.msec = 0;
    const double jd = julianDay(ut);
    const double T = julianCenturies(jd);
    const double tropical = ephem::apparent(ephem::Body::Moon, jd).longitude;
    return norm360(tropical - offlineAyanamsa(T));
}

double calculatePreciseMoonLongitude(const QDateTime &local, double tzOffsetHours) {
    return calculatePreciseMoonLongitude(CivilDateTime::fromQDateTime(local), tzOffsetHours);
}

double calculatePreciseTrueNodeLongitude(double T, double ayanamsa) {
    return _calcTrueNodeLongitudeInternal(T, ayanamsa);
}

double calculateMeanNodeLongitude(double T, double ayanamsa) {
    // The negative rate makes the node run backwards, about 19.3 degrees a year.
    const double omega = posMod(125.04452 - 1934.136261 * T + 0.0020708 * T * T, 360.0);
    return norm360(omega - ayanamsa);
}

// ------------------------------------------------------------ place zones

namespace {

// A zone's standard offset and its name, by today's rules: of two dates half
// a year apart, the one its clocks keep outside summer time.
std::optional<std::pair<int, QString>> standardOffsetOf(const QString &zoneId) {
    if (zoneId.isEmpty()) return std::nullopt;
    const QTimeZone zone(zoneId.toUtf8());
    if (!zone.isValid()) return std::nullopt;
    // January is standard time in the north and July in the south, so the first date outside
    // daylight time gives offset and abbreviation.
    for (const qint64 ms : {qint64(1735732800000), qint64(1751371200000)}) { // 2025-01-01, 2025-07-01 12:00 UTC
        const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
        if (!zone.isDaylightTime(t)) return std::make_pair(zone.offsetFromUtc(t), zone.abbreviation(t));
    }
    // Reached when both dates count as daylight time; the name stays empty, as neither
    // abbreviation is the standard one.
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(1735732800000, Qt::UTC);
    return std::make_pair(zone.standardTimeOffset(t), QString());
}

} // namespace

PlaceTimezoneInfo guessPlaceTimezone(const QString &place, double latitude, double longitude) {
    QString country;
    // The country is what follows the last comma: "Pune, Maharashtra, India" gives India. Without
    // a comma the whole text is used.
    const qsizetype comma = place.lastIndexOf(QLatin1Char(','));
    if (comma >= 0) country = place.mid(comma + 1).trimmed();
    else if (!place.isEmpty()) country = place.trimmed();
    else country = QStringLiteral("International");

    if (const auto standard = standardOffsetOf(zoneIdAt(latitude, longitude)))
        return {standard->first / 3600.0, zoneLabel(standard->first, standard->second), country};

    // Off the globe: the nominal zone of the longitude.
    double offset = std::isfinite(longitude) ? std::round(longitude / 15.0) : 0.0;
    // A longitude far past 180 ends here: 200 / 15 rounds to 13, which is dropped to 0.
    if (std::fabs(offset) > 12) offset = 0;
    return {offset, offsetText(static_cast<int>(offset) * 3600), country};
}

} // namespace vt
