/*
 * Turns a birth chart into the two readings the Arudha Lagna page shows. arudhaVargas() finds the
 * lagna in D1 and in D60 and calls reading() for each, the second time with the planets moved by
 * arudhaD60Planets(). reading() takes the AL steps, counts the AL's house, has arudhaHouseMap()
 * place the bodies and writes the rows of the card.
 */
#include "widgets/modules/arudha_lagna/arudha_lagna_tab_model.h"

#include "utils/astro_calc.h"
#include "utils/numeric.h"

namespace vt {

namespace {

ArudhaVarga reading(const QString &key, const QString &title, const QString &cardTitle, const QString &pill, int lagna,
                    const QList<Planet> &planets)
{
    ArudhaVarga v;
    v.key = key;
    v.title = title;
    v.cardTitle = cardTitle;
    v.pillLabel = pill;
    v.steps = arudhaLagna(lagna, planets);
    const ArudhaSteps &s = v.steps;
    // Counts the AL's house from the lagna, which is itself house 1. With lagna 10 and AL 3 it is
    // 3 - 10 + 12 = 5, plus 1, so house 6.
    v.alHouse = posMod(s.al - s.lagna + 12, 12) + 1;
    v.houses = arudhaHouseMap(s.lagna, planets, s.al);
    v.rows = {{QStringLiteral("Lagna (Ascendant):"), QStringLiteral("%1 (Sign %2)").arg(signNameOfNumber(s.lagna)).arg(s.lagna)},
              {QStringLiteral("Lagna Lord:"), s.lord},
              {QStringLiteral("Lord Placed In:"), QStringLiteral("%1 (Sign %2) — %3 houses from Lagna")
                                                      .arg(signNameOfNumber(s.lordSign)).arg(s.lordSign).arg(s.count)},
              {QStringLiteral("Distance Projection:"),
               QStringLiteral("Count %1 houses forward from Lord (%2)").arg(s.count).arg(s.lord)}};
    if (s.exception)
        v.rows.append({QStringLiteral("Parashara Exception:"),
                       QStringLiteral("Raw AL lands in 1st/7th house from Lagna → Jump 10 houses forward")});
    return v;
}

} // namespace

QList<Planet> arudhaD60Planets(const KundliResult &chart)
{
    QList<Planet> out;
    out.reserve(chart.planets.size());
    for (const Planet &p : chart.planets) {
        Planet d = vargaPlanet(p, 60, chart.planets, 1);
        // Rebuilt from the new sign so that it agrees with signNo: sign 3 at 12.5 degrees gives
        // 72.5.
        d.fullDegree = (d.signNo - 1) * 30.0 + d.degree;
        // A fixed value; arudhaHouseMap() places the bodies by signNo and does not read it.
        d.house = 1;
        d.isAtichari = false;
        d.dailySpeed = 0;
        out.append(d);
    }
    return out;
}

HouseMap arudhaHouseMap(int lagna, const QList<Planet> &planets, int al)
{
    HouseMap map;
    // Every house gets an entry first, so a house without bodies is present as an empty list.
    for (int h = 1; h <= 12; ++h)
        map.insert(h, {});
    for (const Planet &p : planets) {
        // The ascendant's own entry is left out because the lagna already defines house 1.
        if (chart::isAscendantEntry(p.name) || p.signNo < 1 || p.signNo > 12)
            continue;
        map[posMod(p.signNo - lagna + 12, 12) + 1].append(p);
    }
    Planet marker;
    marker.name = QStringLiteral("AL");
    marker.sign = signNameOfNumber(al);
    marker.signNo = al;
    marker.fullDegree = (al - 1) * 30.0;
    marker.hasDegree = false; // a sign, not a point
    marker.house = posMod(al - lagna + 12, 12) + 1;
    map[marker.house].append(marker);
    return map;
}

QList<ArudhaVarga> arudhaVargas(const KundliResult &chart)
{
    const int d1 = chart.ascendantSignNo < 1 ? 1 : chart.ascendantSignNo;
    // Without a sign number ascendantDegree is taken as the whole longitude; otherwise sign 4 at
    // 10 degrees gives 100.
    const double ascLon = chart.ascendantSignNo < 1 ? chart.ascendantDegree
                                                    : (chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree;
    const int d60 = vargaSign(60, ascLon);
    return {reading(QStringLiteral("D1"), QStringLiteral("D1 Rashi"), QStringLiteral("D1 (Rashi) Chart Arudha Lagna"),
                    QStringLiteral("D1 (Rashi) AL"), d1, chart.planets),
            reading(QStringLiteral("D60"), QStringLiteral("D60 Shashtiamsha"), QStringLiteral("D60 (Shashtiamsha) Arudha Lagna"),
                    QStringLiteral("D60 (Shashtiamsha) AL"), d60, arudhaD60Planets(chart))};
}

QString arudhaTapMessage(int house, int alSign)
{
    return QStringLiteral("⭐ House %1 is your Arudha Lagna (%2)! Governs your external prestige, societal status, and "
                          "karma manifestation.")
        .arg(house)
        .arg(signNameOfNumber(alSign));
}

} // namespace vt
