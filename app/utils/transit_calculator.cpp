/*
 * Computes sidereal positions of nine bodies for a moment and sorts planets into whole-sign
 * houses. `julianDayUT` turns a moment into the day number that `siderealPositions` takes; the
 * grouping works separately, from sign names alone.
 */
#include "utils/transit_calculator.h"

#include "models/kundli_model.h"
#include "utils/astro_calc.h"
#include "utils/astro_kp.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"

#include <algorithm>

namespace vt {

namespace {
int signPosition(const QString &name) {
    for (int i = 0; i < 12; ++i)
        if (signName(i) == name) return i;
    return -1;
}
} // namespace

QMap<int, QList<Planet>> TransitCalculator::housesFromTransit(const QList<Planet> &planets,
                                                              const QString &ascendantSign) {
    QMap<int, QList<Planet>> houses;
    if (ascendantSign.isEmpty()) return houses;
    const int a = std::max(signPosition(ascendantSign), 0);
    // Inserts all twelve keys first, so a house without planets is present with an empty list.
    for (int h = 1; h <= 12; ++h) houses.insert(h, {});
    for (const Planet &p : planets) {
        const int s = signPosition(p.sign);
        if (s < 0) continue;
        // The ascendant's own sign is house 1. With ascendant index 10 and planet index 1, 1 - 10
        // + 12 = 3 gives house 4.
        houses[posMod(s - a + 12, 12) + 1].append(p);
    }
    return houses;
}

TransitPositions TransitCalculator::siderealPositions(double jdUT) {
    // Julian centuries since J2000.0: day 2455197.5 gives 0.1.
    const double t = (jdUT - 2451545.0) / 36525.0;
    const double ayanamsa = offlineAyanamsa(t);
    // The ayanamsa grows by this much a day; the sidereal motion is the
    // tropical one less that.
    const double ayanamsaRate = (1.396971 + 2 * 0.000308 * t) / 36525.0;
    auto sidereal = [&](ephem::Body b) {
        const ephem::Position p = ephem::apparent(b, jdUT);
        return TransitBody{norm360(p.longitude - ayanamsa), p.speed - ayanamsaRate};
    };
    TransitPositions out;
    out[0] = sidereal(ephem::Body::Sun);
    out[1] = sidereal(ephem::Body::Moon);
    const double rahu = norm360(ephem::trueNode(jdUT) - ayanamsa);
    out[2] = {rahu, TransitCalculator::kNodeSpeed};
    // Ketu stands opposite Rahu, so 200° gives 20°, and both share one fixed speed.
    out[3] = {norm360(rahu + 180), TransitCalculator::kNodeSpeed};
    out[4] = sidereal(ephem::Body::Mars);
    out[5] = sidereal(ephem::Body::Jupiter);
    out[6] = sidereal(ephem::Body::Saturn);
    out[7] = sidereal(ephem::Body::Mercury);
    out[8] = sidereal(ephem::Body::Venus);
    return out;
}

double TransitCalculator::julianDayUT(const QDateTime &moment) {
    const QDateTime utc = moment.toUTC();
    const QDate d = utc.date();
    const QTime tm = utc.time();
    // Milliseconds are dropped; 18:30:36 becomes 18.51 hours.
    return kpJulianDay(d.year(), d.month(), d.day(), tm.hour() + tm.minute() / 60.0 + tm.second() / 3600.0);
}

} // namespace vt
