#include "utils/lunar_calendar.h"

#include "utils/astro_calc.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"

#include <QDate>
#include <cmath>

namespace vt {

namespace {

constexpr double kSynodicMonth = 29.530588853;
constexpr double kTithiDegrees = 12.0;
constexpr double kUnixEpochJd = 2440587.5;
constexpr double kMsPerDay = 86400000.0;
constexpr double kDone = 1e-6; // days, about 0.1 s
constexpr int kMaxSteps = 30;

double wrap180(double degrees) { return posMod(degrees + 180.0, 360.0) - 180.0; }

// The Moon's lead over the Sun, with its daily rate.
struct Elongation {
    double degrees, rate;
};
Elongation elongation(double jdUT) {
    const ephem::Position sun = ephem::apparent(ephem::Body::Sun, jdUT);
    const ephem::Position moon = ephem::apparent(ephem::Body::Moon, jdUT);
    return {posMod(moon.longitude - sun.longitude, 360.0), moon.speed - sun.speed};
}

int signOfLongitude(double siderealLongitude) { return floorIndex(siderealLongitude / 30.0, 12); }

// The month a new moon opens with the Sun in `sign`: Meena (11) makes Chaitra.
int monthOpenedIn(int sign) { return (sign + 1) % 12; }

int gregorianYear(double jdUT) { return QDate::fromJulianDay(qint64(std::floor(jdUT + 0.5))).year(); }

} // namespace

double julianDayOf(const QDateTime &instant) { return kUnixEpochJd + instant.toMSecsSinceEpoch() / kMsPerDay; }

QDateTime instantOf(double jdUT) {
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((jdUT - kUnixEpochJd) * kMsPerDay)), Qt::UTC);
}

int tithiOfElongation(double moonLessSunDegrees) {
    return floorIndex(posMod(moonLessSunDegrees, 360.0) / kTithiDegrees, 30) + 1;
}

int tithiAt(double jdUT) { return tithiOfElongation(elongation(jdUT).degrees); }

int tithiAt(const QDateTime &moment) { return moment.isValid() ? tithiAt(julianDayOf(moment)) : 0; }

double elongationReaches(double degrees, double guessJd) {
    double jd = guessJd;
    for (int i = 0; i < kMaxSteps; ++i) {
        const Elongation e = elongation(jd);
        const double step = wrap180(e.degrees - degrees) / e.rate;
        jd -= step;
        if (std::fabs(step) < kDone) break;
    }
    return jd;
}

double newMoonBefore(double jdUT) {
    // The Moon gains some 12.2° a day on the Sun.
    double n = elongationReaches(0.0, jdUT - elongation(jdUT).degrees / 12.19);
    if (n > jdUT + kDone) n = elongationReaches(0.0, n - kSynodicMonth);
    return n;
}

double newMoonAfter(double jdUT) {
    double n = elongationReaches(0.0, newMoonBefore(jdUT) + kSynodicMonth);
    if (n <= jdUT) n = elongationReaches(0.0, n + kSynodicMonth);
    return n;
}

double siderealSunAt(double jdUT) {
    return posMod(ephem::apparent(ephem::Body::Sun, jdUT).longitude - offlineAyanamsa(julianCenturies(jdUT)), 360.0);
}

int siderealSunSign(double jdUT) { return signOfLongitude(siderealSunAt(jdUT)); }

double sankrantiNear(int sign, double guessJd) {
    const double target = posMod(sign, 12) * 30.0;
    double jd = guessJd;
    for (int i = 0; i < kMaxSteps; ++i) {
        const double speed = ephem::apparent(ephem::Body::Sun, jd).speed;
        const double step = wrap180(siderealSunAt(jd) - target) / speed;
        jd -= step;
        if (std::fabs(step) < kDone) break;
    }
    return jd;
}

QString lunarMonthName(int index) {
    static const char *const names[12] = {"Chaitra", "Vaishakha", "Jyeshtha",     "Ashadha", "Shravana", "Bhadrapada",
                                          "Ashwin",  "Kartika",   "Margashirsha", "Pausha",  "Magha",    "Phalguna"};
    return QLatin1String(names[posMod(index, 12)]);
}

QString LunarMonth::name() const {
    return adhika ? QStringLiteral("Adhika ") + lunarMonthName(index) : lunarMonthName(index);
}

bool LunarMonth::holds(int monthIndex) const {
    if (adhika) return false;
    const int m = posMod(monthIndex, 12);
    return m == index || (kshaya && m == (index + 1) % 12);
}

LunarMonth lunarMonthFrom(double newMoonJd) {
    LunarMonth m;
    m.startJd = newMoonJd;
    m.endJd = elongationReaches(0.0, newMoonJd + kSynodicMonth);
    const int first = siderealSunSign(m.startJd);
    const int last = siderealSunSign(m.endJd);
    m.index = monthOpenedIn(first);
    // A lunation is shorter than any sign's stay of the Sun: at most two ingresses.
    const int ingresses = posMod(last - first, 12);
    m.adhika = ingresses == 0;
    m.kshaya = ingresses >= 2;
    return m;
}

LunarMonth lunarMonthAt(double jdUT) { return lunarMonthFrom(newMoonBefore(jdUT)); }

double tithiBegins(const LunarMonth &month, int tithi) {
    if (tithi <= 1) return month.startJd;
    if (tithi > 30) return month.endJd;
    // A first guess at the mean pace of the month's tithis.
    const double meanTithi = (month.endJd - month.startJd) / 30.0;
    return elongationReaches((tithi - 1) * kTithiDegrees, month.startJd + (tithi - 1) * meanTithi);
}

double tithiEnds(const LunarMonth &month, int tithi) { return tithiBegins(month, tithi + 1); }

HinduDate hinduDateOfDay(double sunriseJd, double nextSunriseJd) {
    HinduDate d;
    double start = newMoonBefore(sunriseJd);
    const double next = newMoonAfter(sunriseJd);
    const bool opensMonth =
        next < nextSunriseJd && elongationReaches(kTithiDegrees, next + kTithiDegrees / 12.19) < nextSunriseJd;
    if (opensMonth) start = next;
    d.amanta = lunarMonthFrom(start);
    d.krishnaPaksha = !opensMonth && elongation(sunriseJd).degrees >= 180.0;
    // The dark half before an adhika month belongs to the true (nija) month
    // that follows it, never to the adhika one.
    d.purnimanta = d.krishnaPaksha && !d.amanta.adhika ? lunarMonthName(monthOpenedIn(siderealSunSign(d.amanta.endJd)))
                                                       : d.amanta.name();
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
