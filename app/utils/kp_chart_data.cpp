/*
 * Shifts a finished chart from its own ayanamsa to the KP one and derives the rest from the
 * shifted longitudes. The ascendant comes first because houses are counted from its sign; planets
 * then fill the house map, cusps take their occupants from that map, and the significators are
 * gathered from the cusps. Without a birth moment the shift is 0, and without a usable ascendant
 * the cusps stay empty.
 */
#include "utils/kp_chart_data.h"

#include "utils/astro_calc.h"

#include <cmath>

namespace vt {

namespace {

const QStringList &_lords()
{
    static const QStringList lords = {
        QStringLiteral("Ketu"), QStringLiteral("Venus"), QStringLiteral("Sun"),
        QStringLiteral("Moon"), QStringLiteral("Mars"), QStringLiteral("Rahu"),
        QStringLiteral("Jupiter"), QStringLiteral("Saturn"), QStringLiteral("Mercury")};
    return lords;
}

// Julian day of the birth moment, its clock to the minute.
double _julianDay(const BirthMoment &birth)
{
    const CivilDateTime &w = birth.local;
    // The hour passed on can be negative: 02:30 at +5.5 gives -3.0, with the date left as it is.
    return kpJulianDay(w.year, w.month, w.day, w.hour + w.minute / 60.0 - birth.offsetHours());
}

} // namespace

KpChartData buildKpData(const KundliResult &chart, const std::optional<BirthMoment> &birth)
{
    KpChartData out;
    double delta = 0;
    if (birth) {
        const double jd = _julianDay(*birth);
        out.kpAyanamsa = kpAyanamsa(jd);
        const double T = (jd - 2451545.0) / 36525.0;
        // A sidereal longitude is the tropical one less the ayanamsa, so adding chart minus KP
        // swaps one for the other: 24.0 against 23.9 moves positions forward by 0.1°.
        delta = offlineAyanamsa(T) - *out.kpAyanamsa;
        out.converted = true;
    }

    // No ascendant, no houses: counting them from Aries would show houses
    // this chart does not have.
    const bool ascOk = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12 && std::isfinite(chart.ascendantDegree);
    if (ascOk) {
        out.ascInfo = kpLookup(norm360(norm360((chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree) + delta));
        // Taken from the shifted longitude, as the shift can cross a sign border: 29.95° of sign 3
        // plus 0.1° is 0.05° of sign 4.
        out.ascSignNo = out.ascInfo.signNo;
        out.ascLongitude = out.ascInfo.longitude;
    }

    for (int h = 1; h <= 12; ++h)
        out.houseMap.insert(h, {});
    for (const Planet &p : chart.planets) {
        if (!(p.fullDegree > 0) || !std::isfinite(p.fullDegree))
            continue;
        KpPlanetRow row;
        row.name = p.name;
        row.sidereal = norm360(p.fullDegree + delta);
        row.kp = kpLookup(row.sidereal);
        // Adding 12 keeps the remainder from going negative: sign 2 with ascendant sign 11 gives 3
        // + 1 = house 4.
        row.house = ascOk ? ((row.kp.signNo + 12 - out.ascSignNo) % 12) + 1 : 0;
        Planet &kp = row.planet;
        kp.name = p.name;
        kp.sign = row.kp.sign;
        kp.signNo = row.kp.signNo;
        kp.degree = row.kp.degInSign;
        kp.fullDegree = row.sidereal;
        kp.house = row.house;
        kp.nakshatra = QStringLiteral("%1 (NL: %2, SL: %3)").arg(row.kp.nakshatra, row.kp.nakLord, row.kp.subLord);
        kp.nakshatraPada = p.nakshatraPada;
        kp.isRetrograde = p.isRetrograde;
        kp.isCombust = p.isCombust;
        kp.isAtichari = false;
        kp.dailySpeed = 0;
        // Without this test, house 0 would add a key 0 to the map.
        if (ascOk)
            out.houseMap[row.house].append(kp);
        out.planets.append(row);
    }

    for (int i = 0; ascOk && i < 12; ++i) {
        // Each cusp repeats the ascendant's degree one sign further on: ascendant 10° of sign 11
        // puts house 4 at 400°, that is 10° of sign 2.
        const KpLookup info = kpLookup(norm360((out.ascSignNo + i - 1) * 30.0 + out.ascInfo.degInSign));
        KpCuspRow c;
        c.house = i + 1;
        c.longitude = info.longitude;
        c.sign = info.sign;
        c.signNo = info.signNo;
        c.degInSign = info.degInSign;
        c.signLord = info.signLord;
        c.nakshatra = info.nakshatra;
        c.nakLord = info.nakLord;
        c.subLord = info.subLord;
        // Occupants go by whole sign, so a planet earlier in the sign than the cusp's degree still
        // belongs to this house.
        for (const Planet &p : out.houseMap.value(i + 1))
            c.occupants.append(p.name);
        out.cusps.append(c);
    }

    // A set, because one planet can be sign lord, star lord and occupant of the same house at
    // once.
    QMap<QString, QSet<int>> houses;
    for (const KpCuspRow &c : out.cusps) {
        QStringList names = {c.signLord, c.nakLord, c.subLord};
        names += c.occupants;
        for (const QString &n : names)
            if (_lords().contains(n))
                houses[n].insert(c.house);
    }
    for (const QString &lord : _lords()) {
        QList<int> list(houses.value(lord).begin(), houses.value(lord).end());
        std::sort(list.begin(), list.end());
        out.significators.append({lord, list});
    }
    return out;
}

} // namespace vt
