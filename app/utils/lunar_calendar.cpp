#include "utils/lunar_calendar.h"

#include "utils/astro_calc.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"

#include <QDate>
#include <cmath>

namespace vt {

namespace {

constexpr double kSynodicMonth = 29.530588853;
constexpr double kDone = 1e-6; // days, about 0.1 s

double wrap180(double degrees) { return posMod(degrees + 180.0, 360.0) - 180.0; }

// The Moon's lead over the Sun, with its daily rate.
struct Elongation {
    double degrees, rate;
};
Elongation elongationAt(double jdUT) {
    const ephem::Position sun = ephem::apparent(ephem::Body::Sun, jdUT);
    const ephem::Position moon = ephem::apparent(ephem::Body::Moon, jdUT);
    return {posMod(moon.longitude - sun.longitude, 360.0), moon.speed - sun.speed};
}

// The moment near `guess` at which the elongation is `target` degrees.
double elongationReaches(double target, double guess) {
    double jd = guess;
    for (int i = 0; i < 30; ++i) {
        const Elongation e = elongationAt(jd);
        const double step = wrap180(e.degrees - target) / e.rate;
        jd -= step;
        if (std::fabs(step) < kDone) break;
    }
    return jd;
}

int siderealSunSign(double jdUT) {
    const double sun = ephem::apparent(ephem::Body::Sun, jdUT).longitude;
    return floorIndex(posMod(sun - offlineAyanamsa(julianCenturies(jdUT)), 360.0) / 30.0, 12);
}

int gregorianYear(double jdUT) { return QDate::fromJulianDay(qint64(std::floor(jdUT + 0.5))).year(); }

} // namespace

double newMoonBefore(double jdUT) {
    // The Moon gains some 12.2° a day on the Sun.
    double n = elongationReaches(0.0, jdUT - elongationAt(jdUT).degrees / 12.19);
    if (n > jdUT + kDone) n = elongationReaches(0.0, n - kSynodicMonth);
    return n;
}

double newMoonAfter(double jdUT) {
    double n = elongationReaches(0.0, newMoonBefore(jdUT) + kSynodicMonth);
    if (n <= jdUT) n = elongationReaches(0.0, n + kSynodicMonth);
    return n;
}

QString lunarMonthName(int index) {
    static const char *const names[12] = {"Chaitra", "Vaishakha", "Jyeshtha",     "Ashadha", "Shravana", "Bhadrapada",
                                          "Ashwin",  "Kartika",   "Margashirsha", "Pausha",  "Magha",    "Phalguna"};
    return QLatin1String(names[posMod(index, 12)]);
}

QString LunarMonth::name() const {
    return adhika ? QStringLiteral("Adhika ") + lunarMonthName(index) : lunarMonthName(index);
}

LunarMonth lunarMonthFrom(double newMoonJd) {
    LunarMonth m;
    m.startJd = newMoonJd;
    m.endJd = elongationReaches(0.0, newMoonJd + kSynodicMonth);
    const int sign = siderealSunSign(m.startJd);
    m.index = (sign + 1) % 12; // Meena (11) makes Chaitra
    m.adhika = siderealSunSign(m.endJd) == sign;
    return m;
}

HinduDate hinduDateOfDay(double sunriseJd, double nextSunriseJd) {
    HinduDate d;
    double start = newMoonBefore(sunriseJd);
    const double next = newMoonAfter(sunriseJd);
    const bool opensMonth =
        next < nextSunriseJd && elongationReaches(12.0, next + 12.0 / 12.19) < nextSunriseJd;
    if (opensMonth) start = next;
    d.amanta = lunarMonthFrom(start);
    d.krishnaPaksha = !opensMonth && elongationAt(sunriseJd).degrees >= 180.0;
    d.purnimanta = d.krishnaPaksha ? lunarMonthFrom(d.amanta.endJd).name() : d.amanta.name();
    // The year began with the Chaitra `index` months back, some time from
    // mid-March to mid-April; a month more or less for an adhika month
    // leaves it in the same Gregorian year.
    const int chaitraYear = gregorianYear(d.amanta.startJd - d.amanta.index * kSynodicMonth);
    d.shaka = chaitraYear - 78;
    d.vikram = chaitraYear + 57;
    d.gujarati = d.amanta.index >= 7 ? d.vikram : d.vikram - 1; // Kartika onwards
    return d;
}

} // namespace vt
