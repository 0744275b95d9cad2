/*
 * Judges four doshas from the planets stored in a chart and returns one entry for each check it
 * has the data for. The overloads narrow step by step: the one without a clock supplies the system
 * clock, the next turns the clock's moment into Saturn's sign, and calculateDoshasWithSaturnSign
 * decides everything from plain values. A sign of 0 means unknown along this path and leaves Sade
 * Sati out. Nothing is kept between calls.
 */
#include "utils/astro_doshas.h"

#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/clock.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"
#include "utils/transit_calculator.h"

#include <cmath>

namespace vt {

namespace {

// The pointer refers into the caller's list and is null when the name is absent, so it must not
// outlive that list.
const Planet *find(const QList<Planet> &planets, const QString &name) {
    const Planet *hit = nullptr; // the later record of a repeated name wins
    for (const auto &p : planets)
        if (p.name == name) hit = &p;
    return hit;
}

// Walks forward through the zodiac from one sign to the other, both ends excluded. From 10 to 4
// the range wraps past 12, so 11, 12, 1, 2 and 3 are inside.
bool strictlyInside(int s, int from, int to) {
    if (from < to) return s > from && s < to;
    return s > from || s < to;
}

} // namespace

int AstroDoshas::saturnSignAt(const QDateTime &moment) {
    if (!moment.isValid()) return 0;
    // The year is tested in UTC before any position is computed; a year the ephemeris does not
    // cover gives 0, like an invalid moment.
    if (!ephem::coversYear(moment.toUTC().date().year())) return 0;
    // Saturn is the seventh of the transit bodies; its sign as the chart engine reads a longitude.
    const double l = norm360(TransitCalculator::siderealPositions(TransitCalculator::julianDayUT(moment))[6].longitude);
    // Each sign spans 30 degrees: 275.4 / 30 floors to 9, giving sign 10. The remainder keeps a
    // longitude rounded up to 360 at sign 1 instead of 13.
    const int sign = static_cast<int>(std::floor(l / 30.0)) % 12 + 1;
    return dignity::validSign(sign) ? sign : 0;
}

QList<DoshaResult> AstroDoshas::calculateDoshas(const KundliResult &result, const Clock &clock) {
    // The transit is only worth computing when the chart has a Moon to compare.
    const Planet *moon = find(result.planets, QStringLiteral("Moon"));
    // Without a usable Moon the clock is not read, and 0 is passed on.
    const int saturn = moon && dignity::validSign(moon->signNo) ? saturnSignAt(clock.now()) : 0;
    return calculateDoshasWithSaturnSign(result, saturn);
}

QList<DoshaResult> AstroDoshas::calculateDoshas(const KundliResult &result) {
    return calculateDoshas(result, SystemClock::instance());
}

QList<DoshaResult> AstroDoshas::calculateDoshasWithSaturnSign(const KundliResult &result, int saturnSign) {
    QList<DoshaResult> out;
    const auto &planets = result.planets;
    // Only records placed in a sign or a house count; a chart without any
    // gives nothing at all.
    bool usable = false;
    for (const auto &p : planets)
        if (dignity::grahaIndex(p.name) >= 0 && (dignity::validSign(p.signNo) || dignity::validHouse(p.house))) usable = true;
    if (!usable) return out;

    const Planet *mars = find(planets, QStringLiteral("Mars"));
    const Planet *rahu = find(planets, QStringLiteral("Rahu"));
    const Planet *ketu = find(planets, QStringLiteral("Ketu"));
    const Planet *sun = find(planets, QStringLiteral("Sun"));
    const Planet *saturn = find(planets, QStringLiteral("Saturn"));
    const Planet *moon = find(planets, QStringLiteral("Moon"));

    if (mars) {
        const int h = mars->house;
        // House 7 or 8 grades as Strong, the other four listed houses as Moderate.
        if (h == 1 || h == 2 || h == 4 || h == 7 || h == 8 || h == 12)
            out.append({QStringLiteral("Manglik Dosh"), QStringLiteral("Present"),
                        (h == 7 || h == 8) ? QStringLiteral("Strong") : QStringLiteral("Moderate"),
                        QStringLiteral("Mars is placed in house ") + QString::number(h) +
                            QStringLiteral(", which is considered for Manglik Dosh.")});
        else
            out.append({QStringLiteral("Manglik Dosh"), QStringLiteral("Not Present"), QStringLiteral("None"),
                        QStringLiteral("Mars is not placed in the main Manglik houses.")});
    }

    if (rahu && ketu && dignity::validSign(rahu->signNo) && dignity::validSign(ketu->signNo)) {
        const int r = rahu->signNo, k = ketu->signNo;
        int total = 0, forward = 0, backward = 0;
        for (const auto &p : planets) {
            const int i = dignity::grahaIndex(p.name);
            if (i < 0 || i > 6 || !dignity::validSign(p.signNo)) continue;
            ++total;
            // With Rahu in 2 and Ketu in 8, signs 3 to 7 count forward and 9 to 1 backward. A
            // planet sharing a node's sign raises only the total, which breaks the pattern.
            if (strictlyInside(p.signNo, r, k)) ++forward;
            if (strictlyInside(p.signNo, k, r)) ++backward;
        }
        // All counted planets must lie on one side. Requiring at least one stops 0 == 0 from
        // reading as Present.
        if (total >= 1 && (total == forward || total == backward))
            out.append({QStringLiteral("Kalsarpa Dosh"), QStringLiteral("Present"), QStringLiteral("Strong"),
                        QStringLiteral("All main planets are placed between Rahu and Ketu axis.")});
        else
            out.append({QStringLiteral("Kalsarpa Dosh"), QStringLiteral("Not Present"), QStringLiteral("None"),
                        QStringLiteral("All planets are not trapped between Rahu and Ketu.")});
    }

    QStringList reasons;
    auto housed = [](const Planet *p) { return p && dignity::validHouse(p->house); };
    if (housed(sun) && housed(rahu) && housed(ketu)) {
        if (sun->house == rahu->house || sun->house == ketu->house)
            reasons << QStringLiteral("Sun is associated with Rahu/Ketu.");
        if (rahu->house == 5 || rahu->house == 9 || ketu->house == 5 || ketu->house == 9)
            reasons << QStringLiteral("Rahu/Ketu is placed in 5th or 9th house.");
    }
    if (housed(sun) && housed(saturn) && sun->house == saturn->house)
        reasons << QStringLiteral("Sun is associated with Saturn.");
    // This entry is added for every usable chart. One reason grades as Moderate, two or three as
    // Strong, and their sentences are joined into the description.
    if (reasons.isEmpty())
        out.append({QStringLiteral("Pitra Dosh"), QStringLiteral("Not Present"), QStringLiteral("None"),
                    QStringLiteral("No major Pitra Dosh combination found.")});
    else
        out.append({QStringLiteral("Pitra Dosh"), QStringLiteral("Possible"),
                    reasons.size() == 1 ? QStringLiteral("Moderate") : QStringLiteral("Strong"), reasons.join(QLatin1Char(' '))});

    if (moon && dignity::validSign(moon->signNo) && dignity::validSign(saturnSign)) {
        // Signs from the Moon forward to Saturn, kept in 0..11: Moon 1 and Saturn 12 give 11,
        // phase 1; Moon 12 and Saturn 1 give 1, phase 3. The same sign gives phase 2.
        const int d = posMod(saturnSign - moon->signNo, 12);
        const int phase = d == 11 ? 1 : d == 0 ? 2 : d == 1 ? 3 : 0;
        if (phase > 0)
            out.append({QStringLiteral("Sade Sati"), QStringLiteral("Present"), QStringLiteral("Phase ") + QString::number(phase),
                        QStringLiteral("Saturn is transiting in phase ") + QString::number(phase) +
                            QStringLiteral(" of your Sade Sati period.")});
        else
            out.append({QStringLiteral("Sade Sati"), QStringLiteral("Not Present"), QStringLiteral("None"),
                        QStringLiteral("You are currently not under the influence of Sade Sati.")});
    }
    return out;
}

} // namespace vt
