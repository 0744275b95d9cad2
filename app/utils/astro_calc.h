#pragma once
#include "models/kundli_model.h"
#include "utils/astro_kp.h" // the KP sub-lord table and KP time helpers belong to this library

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>
#include <optional>

// Sign, house and varga helpers shared by every chart computation, and the
// calculation library of the offline engine (time scales, ayanamsa, ascendant,
// Moon and node entry points). Pure functions; a non-finite longitude is read
// as 0 so that no sign table is ever indexed out of range.
namespace vt {

// ------------------------------------------------------------ signs and vargas

// The angle reduced to [0, 360); -1e-15 gives 0, not 360. Non-finite gives 0.
double norm360(double angle);
// Sign number 1..12 of a longitude.
int getSignNoFromDegree(double longitude);
// English sign name of a longitude.
QString getSignNameFromDegree(double longitude);
// Degree within the sign, [0, 30).
double signDeg(double longitude);
// Index 0..n-1 of the equal part of a sign that degree `d` falls in; a part
// boundary belongs to the later part. n below 1 gives 0.
int partIndex(int n, double d);

bool isOdd(int signNo);
bool isMovable(int signNo);
bool isFixed(int signNo);

// Sign number 1..12 of `longitude` in division n (D1..D60; any n >= 1).
int vargaSign(int n, double longitude);
// Sign number 1..12 of a planet in division n; Ketu follows the point
// opposite the chart's first usable Rahu.
int getStandardCorrectedVargaSign(const Planet &planet, int n, const QList<Planet> &planets);
// The ascendant's sign number in division n.
int getVargaAscendantSign(const KundliResult &chart, int n);
// Degree [0, 30) within its division-n sign of `longitude`: (longitude × n) mod 30.
double vargaDegree(int n, double longitude);
// The longitude in division n: its sign there (vargaSign) with vargaDegree in it.
double vargaLongitude(int n, double longitude);
// The planet re-signed for division n: sign, sign number and degree within the
// sign of that division (Ketu as in getStandardCorrectedVargaSign), and the
// whole-sign house from `ascSign`; the full longitude and the rest unchanged.
Planet vargaPlanet(const Planet &planet, int n, const QList<Planet> &planets, int ascSign);

// Signs 1..12 of one longitude in D1..D60 (index n − 1), each what vargaSign(n, longitude) gives.
using VargaSigns = std::array<std::uint8_t, 60>;
VargaSigns vargaSignsD1ToD60(double longitude);
// The ascendant's D1..D60 signs (as getVargaAscendantSign), then each planet's in chart order (as
// getStandardCorrectedVargaSign): one pass over the chart for all sixty divisions.
std::vector<VargaSigns> chartVargaSigns(const KundliResult &chart);

// Tolerant date reader: ISO 8601 (with a zone: that instant in UTC; without:
// the wall clock as it is written, held in Qt::UTC fields), else the date part before "T" or a blank, then d/m/y or
// y/m/d with "/", then d-m-y or y-m-d with "-" and numeric or English month
// names ("5-Mar-2024"). Out-of-range fields roll over. Never fails: an
// unreadable text gives nothing.
std::optional<QDateTime> parseDate(const QString &text);

// ------------------------------------------------------------ civil time

// A wall-clock date and time on the proleptic Gregorian calendar, free of any
// time zone. Built with rollover: 30 February is 1 or 2 March, hour 24 the next
// day, month 13 January of the next year.
struct CivilDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;

    static CivilDateTime rolled(std::int64_t year, std::int64_t month, std::int64_t day,
                                std::int64_t hour = 0, std::int64_t minute = 0,
                                std::int64_t second = 0, std::int64_t msec = 0);
    // The wall-clock fields of a QDateTime (its zone is ignored).
    static CivilDateTime fromQDateTime(const QDateTime &dt);
    static CivilDateTime fromEpochMs(std::int64_t ms);

    // Milliseconds since 1970-01-01 00:00 on this wall clock.
    std::int64_t epochMs() const;
    CivilDateTime addMs(std::int64_t ms) const { return fromEpochMs(epochMs() + ms); }
    CivilDateTime addMinutes(std::int64_t m) const { return addMs(m * 60000); }
    CivilDateTime addDays(std::int64_t d) const { return addMs(d * 86400000); }
    // Same fields in another year (29 February rolls over to 1 March).
    CivilDateTime withYear(int y) const;

    // As a QDateTime with these fields as a UTC reading: the wall clock as it
    // stands, never read in the computer's zone.
    QDateTime toQDateTime() const;
    QDate date() const;

    auto operator<=>(const CivilDateTime &) const = default;
};

// Days from 1970-01-01 of a civil date, and back (any year, year 0 = 1 BC).
std::int64_t daysFromCivil(std::int64_t year, int month, int day);
void civilFromDays(std::int64_t days, int &year, int &month, int &day);

// Julian day of a universal date (Meeus, Gregorian rule for every date) and
// fractional hours.
double julianDay(int year, int month, int day, double hours);
// Julian day of a universal date-time (hour, minute and whole seconds).
double julianDay(const CivilDateTime &ut);
// Julian centuries from J2000.0.
inline double julianCenturies(double jd) { return (jd - 2451545.0) / 36525.0; }

// Universal time of a local wall clock in a zone `hours` east of UTC, with the
// offset rounded to whole minutes (halves away from zero). A non-finite zone
// counts as 0.
CivilDateTime universalTimeWholeMinutes(const CivilDateTime &local, double hours);
// The same with the offset rounded to whole milliseconds.
CivilDateTime universalTimeMs(const CivilDateTime &local, double hours);
// round(hours * 60) and round(hours * 3 600 000), guarded against non-finite
// and absurd zones (they count as 0).
std::int64_t zoneMinutes(double hours);
std::int64_t zoneMs(double hours);

// The offline engine's ayanamsa A(T) = 23.857092 + 1.396971 T + 0.000308 T²
// (T in Julian centuries from J2000). Relocation and transits reuse it.
double offlineAyanamsa(double T);

// ------------------------------------------------------------ positions

class AstroCalc {
public:
    // Sidereal ascendant (offline ayanamsa), reduced, of a local wall clock.
    static double calculatePreciseSiderealAscendant(int year, int month, int day, int hour,
                                                    int minute, int second, double latitude,
                                                    double longitude, double tz);
    // The same from universal time (local less the zone, whole seconds).
    static double siderealAscendantAt(const CivilDateTime &ut, double latitude, double longitude);
};

// Sidereal Moon longitude (offline ayanamsa) of a local wall clock; the
// universal time is the local one less round(tzOffsetHours × 60) minutes.
double calculatePreciseMoonLongitude(const QDateTime &local, double tzOffsetHours = 5.5);
double calculatePreciseMoonLongitude(const CivilDateTime &local, double tzOffsetHours = 5.5);

// Sidereal true node (Rahu): T in Julian centuries from J2000 (universal
// time), less the given ayanamsa in degrees.
double calculatePreciseTrueNodeLongitude(double T, double ayanamsa);
// Sidereal mean node: Ω = 125.04452 − 1934.136261 T + 0.0020708 T², less ayanamsa.
double calculateMeanNodeLongitude(double T, double ayanamsa);

} // namespace vt

namespace vt {

// ------------------------------------------------------------ place zones

// The standard zone of a place: one fixed offset, no daylight time.
struct PlaceTimezoneInfo {
    double offset = 0; // hours east of UTC
    QString label;     // e.g. "UTC+05:30 (IST)"
    QString country;

    bool operator==(const PlaceTimezoneInfo &) const = default;
};

// The standard zone of a place from its coordinates (the IANA zone there, by
// today's rules; a birth takes the offset in force at its moment, see
// withLegalOffset); coordinates off the globe give the nominal zone of the
// longitude. The country is the place text's last part.
PlaceTimezoneInfo guessPlaceTimezone(const QString &place, double latitude, double longitude);

} // namespace vt
