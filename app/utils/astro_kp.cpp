/*
 * Splits the zodiac into 243 unequal spans and finds the one that holds a longitude, which gives
 * its sign, star lord and sub lord. makeTable runs once through buildKpTable, and kpLookup scans
 * the shared rows in order. Two independent helpers compute the Julian day and the ayanamsa;
 * kpLookup applies no ayanamsa, so its input must already be sidereal.
 */
#include "utils/astro_kp.h"

#include "models/kundli_model.h"
#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/astro_nakshatras.h"
#include "utils/dasha_lords.h"
#include "utils/numeric.h"

#include <cmath>

namespace vt {

namespace {




QList<KpRow> makeTable() {
    const auto &lords = vimshottariLords();
    QList<KpRow> rows;
    rows.reserve(243);
    for (int n = 1; n <= 27; ++n) {
        const int j = (n - 1) % 9; // the star lord's place in the order
        const QString &nak = nakshatraName(n - 1);
        const QString &star = lords[static_cast<size_t>(j)].name;
        // Each span starts where the previous one ended; the last one is closed
        // at the next nakshatra's start so rounding leaves no gap between them.
        double pos = (n - 1) * kNakshatraSpan;
        // The subs start with the star's own lord and wrap round the nine: in star 11, j is 1, so
        // they run from 1 to 8 and then 0.
        for (int k = 0; k < 9; ++k) {
            const int sub = (j + k) % 9;
            // A lord with 7 of the 120 years gets 7 / 120 of 13.3333°, about 0.7778°.
            const double span = (lords[static_cast<size_t>(sub)].years / 120.0) * kNakshatraSpan;
            KpRow row;
            row.start = pos;
            row.end = k == 8 ? (n == 27 ? 360.0 : n * kNakshatraSpan) : pos + span;
            row.nakshatraNo = n;
            row.nakshatra = nak;
            row.starLord = star;
            row.subLord = lords[static_cast<size_t>(sub)].name;
            rows.append(row);
            pos = row.end;
        }
    }
    return rows;
}

} // namespace

QList<std::pair<QString, QVariant>> KpLookup::entries() const {
    return {{QStringLiteral("sign_no"), signNo},       {QStringLiteral("sign"), sign},
            {QStringLiteral("sign_lord"), signLord},   {QStringLiteral("nak_no"), nakNo},
            {QStringLiteral("nakshatra"), nakshatra},  {QStringLiteral("nak_lord"), nakLord},
            {QStringLiteral("sub_lord"), subLord},     {QStringLiteral("deg_in_sign"), degInSign},
            {QStringLiteral("longitude"), longitude}};
}

const QList<KpRow> &buildKpTable() {
    static const QList<KpRow> table = makeTable();
    return table;
}

KpLookup kpLookup(double longitude) {
    const double l = norm360(longitude);
    KpLookup r;
    r.longitude = l;
    if (!std::isfinite(longitude)) return r; // no position: no sign, star or lord
    for (const KpRow &row : buildKpTable()) {
        // Half-open, so a longitude on a boundary belongs to the later span.
        if (row.start <= l && l < row.end) {
            const int s = static_cast<int>(std::floor(l / 30.0));
            r.signNo = s + 1;
            r.sign = signName(s);
            r.signLord = dignity::signLordOf(s + 1);
            r.nakNo = row.nakshatraNo;
            r.nakshatra = row.nakshatra;
            r.nakLord = row.starLord;
            r.subLord = row.subLord;
            r.degInSign = posMod(l, 30.0);
            return r;
        }
    }
    return r;
}

double kpJulianDay(int year, int month, int day, double hours) {
    // January and February count as months 13 and 14 of the year before, so the leap day ends the
    // year. 1 January 2000 at 12 h becomes month 13 of 1999: 2452653 + 428 + 1 + 0.5 - 13 - 1524.5
    // = 2451545.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double a = std::floor(year / 100.0);
    const double b = 2 - a + std::floor(a / 4.0);
    const double whole = std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day;
    return whole + hours / 24.0 + b - 1524.5;
}

// At JD 2451545, 100 years have passed: 5025.64 / 3600 + 22.4605 = 23.8565°.
double kpAyanamsa(double jd) { return ((jd - 2415020) / 365.25 * 50.2564) / 3600 + 22.4605; }

} // namespace vt
