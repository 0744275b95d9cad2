#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// Krishnamurti sub-lord spans and the KP time helpers. Part of the sign and
// house helpers (astro_calc.h includes this header).
namespace vt {

// One span of the sub-lord table: [start, end) in sidereal degrees.
struct KpRow {
    double start = 0;
    double end = 0;
    int nakshatraNo = 0; // 1..27
    QString nakshatra;
    QString starLord;
    QString subLord;
};

// The KP reading of one longitude.
struct KpLookup {
    int signNo = 0;
    QString sign;
    QString signLord;
    int nakNo = 0;
    QString nakshatra;
    QString nakLord;
    QString subLord;
    double degInSign = 0;
    double longitude = 0;

    // The fields under their keys, in the fixed order "sign_no", "sign",
    // "sign_lord", "nak_no", "nakshatra", "nak_lord", "sub_lord",
    // "deg_in_sign", "longitude".
    QList<std::pair<QString, QVariant>> entries() const;
};

// The 243 spans in longitude order, built on first use and shared for the
// life of the process. Each nakshatra's last sub ends exactly where the next
// nakshatra starts, so the spans tile 0..360 without gaps.
const QList<KpRow> &buildKpTable();

// The span holding norm360(longitude); a longitude that is not a finite
// number gives an empty reading (sign and star 0, empty names) with the
// longitude as passed through norm360.
KpLookup kpLookup(double longitude);

// Julian day of a Gregorian calendar date and hours of universal time (hours
// outside 0..24 move into the neighbouring days).
double kpJulianDay(int year, int month, int day, double hours);

// KP ayanamsa: 22.4605° at JD 2415020, 50.2564" per Julian year.
double kpAyanamsa(double jd);

} // namespace vt
