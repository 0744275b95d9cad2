#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QString>

// Charts the interpretation tests share: a complete one, one without
// planets, and one whose sign and house numbers are 0 or out of range.
namespace vt::test {

// A planet at `degree` within sign `sign` (1..12), its house counted from `asc`.
inline Planet chartPlanet(const QString &name, int sign, double degree = 15.0, int asc = 1, bool retro = false,
                          bool combust = false) {
    Planet p;
    p.name = name;
    p.signNo = sign;
    p.sign = signNameOfNumber(sign);
    p.degree = degree;
    p.fullDegree = (sign >= 1 && sign <= 12) ? (sign - 1) * 30.0 + degree : 0.0;
    p.house = (sign >= 1 && sign <= 12 && asc >= 1 && asc <= 12) ? ((sign - asc + 12) % 12) + 1 : 0;
    p.nakshatra = QString();
    p.nakshatraPada = QStringLiteral("1");
    p.isRetrograde = retro;
    p.isCombust = combust;
    return p;
}

inline KundliResult chartOf(int asc, double ascDegree, const QList<Planet> &planets) {
    KundliResult r;
    r.ascendantSignNo = asc;
    r.ascendantSign = signNameOfNumber(asc);
    r.ascendantDegree = ascDegree;
    r.planets = planets;
    r.engineUsed = QStringLiteral("fixture");
    return r;
}

// Libra rising at 12.5°; all nine grahas plus an "Ascendant" row and an outer planet.
inline KundliResult normalChart() {
    const int a = 7;
    return chartOf(a, 12.5,
                   {chartPlanet(QStringLiteral("Ascendant"), 7, 12.5, a),
                    chartPlanet(QStringLiteral("Sun"), 10, 3.2, a, false, false),
                    chartPlanet(QStringLiteral("Moon"), 2, 21.7, a),
                    chartPlanet(QStringLiteral("Mars"), 5, 9.4, a),
                    chartPlanet(QStringLiteral("Mercury"), 10, 18.1, a, true, true),
                    chartPlanet(QStringLiteral("Jupiter"), 4, 27.9, a),
                    chartPlanet(QStringLiteral("Venus"), 11, 1.6, a),
                    chartPlanet(QStringLiteral("Saturn"), 7, 14.3, a, true),
                    chartPlanet(QStringLiteral("Rahu"), 12, 6.6, a, true),
                    chartPlanet(QStringLiteral("Ketu"), 6, 6.6, a, true),
                    chartPlanet(QStringLiteral("Uranus"), 3, 11.0, a)});
}

inline KundliResult emptyChart() { return chartOf(1, 0.0, {}); }

// Every sign and house number unusable; the ascendant too.
inline KundliResult outOfRangeChart() {
    QList<Planet> ps;
    const int signs[] = {0, 13, -1, 0, 99, 0, 14, 0, -12};
    const char *names[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    for (int i = 0; i < 9; ++i) {
        Planet p;
        p.name = QString::fromLatin1(names[i]);
        p.signNo = signs[i];
        p.house = signs[i] == 0 ? 0 : 14 + i;
        p.degree = 0;
        p.fullDegree = 0;
        p.nakshatraPada = QStringLiteral("x");
        ps << p;
    }
    KundliResult r = chartOf(0, 0.0, ps);
    r.ascendantSign.clear();
    return r;
}

inline QList<KundliResult> allFixtureCharts() { return {normalChart(), emptyChart(), outOfRangeChart()}; }

// A morning birth in Varanasi, on 5 March 1990 unless another date is given.
inline KundliInput varanasiBirth(const QString &dob = QStringLiteral("1990-03-05")) {
    KundliInput in;
    in.name = QStringLiteral("Test Native");
    in.dob = dob;
    in.tob = QStringLiteral("06:30");
    in.place = QStringLiteral("Varanasi, Uttar Pradesh, India");
    in.latitude = 25.3176;
    in.longitude = 82.9739;
    in.timezone = 5.5;
    return in;
}

// A birth at 23:30 IST in Mumbai on 12 May 1990 ...
inline KundliInput mumbaiBirth() {
    KundliInput in;
    in.name = QStringLiteral("Relocated Native");
    in.dob = QStringLiteral("1990-05-12");
    in.tob = QStringLiteral("23:30");
    in.place = QStringLiteral("Mumbai, Maharashtra, India");
    in.latitude = 19.076;
    in.longitude = 72.8777;
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    return in;
}

// ... and the same record moved to Tokyo with a current date and time that
// are not the birth's (a hand-edited or older record): whatever reads the
// birth moment must give what the birth itself gives.
inline KundliInput relocatedWithOtherClock(const KundliInput &birth = mumbaiBirth()) {
    return birth.relocateTo(QStringLiteral("2003-11-29"), QStringLiteral("Tokyo, Japan"), QStringLiteral("UTC+09:00"),
                            QStringLiteral("04:05"), 35.6762, 139.6503, 9.0);
}

} // namespace vt::test
