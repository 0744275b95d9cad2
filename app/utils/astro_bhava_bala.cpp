/*
 * Rates the twelve houses of a chart from three parts: the strength of the house lord, the place
 * of the cusp for its kind of sign, and the aspects falling on the cusp. AstroBhavaBala::calculate
 * fills one HouseBhavaBala per house, and that row derives its total, percentage and rating on
 * demand from the stored parts. Ranks are set last, since they compare the finished totals.
 */
#include "utils/astro_bhava_bala.h"

#include "models/kundli_model.h"
#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/astro_shadbala.h"
#include "utils/numeric.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace vt {

namespace {

constexpr std::uint32_t kHouseColors[12] = {0xFF9A3412, 0xFFD97706, 0xFF0284C7, 0xFF0D9488,
                                            0xFF16A34A, 0xFFCA8A04, 0xFFDB2777, 0xFF7C3AED,
                                            0xFF4F46E5, 0xFFEA580C, 0xFF059669, 0xFF6B7280};

double clampedTotal(double adhipati, double dig, double drishti) {
    return std::clamp(adhipati + dig + drishti, 0.0, 1200.0);
}

} // namespace

QString bhavaDigTypeText(BhavaDigType t) {
    switch (t) {
    case BhavaDigType::nara: return QStringLiteral("BhavaDigType.nara");
    case BhavaDigType::jalachara: return QStringLiteral("BhavaDigType.jalachara");
    case BhavaDigType::chatushpada: return QStringLiteral("BhavaDigType.chatushpada");
    case BhavaDigType::keeta: return QStringLiteral("BhavaDigType.keeta");
    }
    return {};
}

double HouseBhavaBala::totalVirupas() const { return clampedTotal(adhipati, dig, drishti); }

// The 100 % mark is 7 rupas of 60 virupas, that is 420 virupas; the cap of 220 % is reached at
// 924.
double HouseBhavaBala::strengthPercent() const {
    return std::clamp(totalVirupas() / 60.0 / 7.0 * 100.0, 0.0, 220.0);
}

QString HouseBhavaBala::ratingKey() const {
    const double pct = strengthPercent();
    // Tested from the top down, so the first limit met decides; 115 % is 483 virupas and 85 % is
    // 357.
    if (pct >= 115) return QStringLiteral("atiBali");
    if (pct >= 100) return QStringLiteral("purna");
    if (pct >= 85) return QStringLiteral("madhya");
    return QStringLiteral("alpa");
}

QString HouseBhavaBala::ratingLabel() const {
    const QString key = ratingKey();
    if (key == QLatin1String("atiBali")) return QStringLiteral("Ati-Bali (Excellent)");
    if (key == QLatin1String("purna")) return QStringLiteral("Purna (Strong)");
    if (key == QLatin1String("madhya")) return QStringLiteral("Madhya (Moderate)");
    return QStringLiteral("Alpa (Weak)");
}

// i counts signs from 0 for Aries. Sagittarius (8) and Capricorn (9) change kind at 15 degrees;
// Aries, Taurus and Leo fall to the default, as does a non-finite longitude, which is read as 0.
BhavaDigType AstroBhavaBala::classifyDigType(double x) {
    const double l = std::isfinite(x) ? norm360(x) : 0.0;
    const int i = getSignNoFromDegree(l) - 1;
    const double d = signDeg(l);
    switch (i) {
    case 2:
    case 5:
    case 6:
    case 10: return BhavaDigType::nara;
    case 7: return BhavaDigType::keeta;
    case 8: return d < 15 ? BhavaDigType::nara : BhavaDigType::chatushpada;
    case 3:
    case 11: return BhavaDigType::jalachara;
    case 9: return d >= 15 ? BhavaDigType::jalachara : BhavaDigType::chatushpada;
    default: return BhavaDigType::chatushpada;
    }
}

// Jupiter and Mercury count in full, the others at a quarter, with malefics subtracted. The Moon
// changes sides at f = 0.5, a quarter circle from the Sun; names outside the seven are skipped.
double AstroBhavaBala::bhavaDrishtiBala(const QList<Planet> &planets, double cusp, double f) {
    double sum = 0;
    for (const Planet &p : planets) {
        const QString &n = p.name;
        const bool full = n == QLatin1String("Jupiter") || n == QLatin1String("Mercury");
        const bool benefic = n == QLatin1String("Venus") || (n == QLatin1String("Moon") && f >= 0.5);
        const bool malefic = n == QLatin1String("Sun") || n == QLatin1String("Mars") ||
                             n == QLatin1String("Saturn") || (n == QLatin1String("Moon") && f < 0.5);
        if (!full && !benefic && !malefic) continue;
        const double v = AstroShadbala::aspectVirupa(n, AstroShadbala::longitudeOf(p), cusp);
        if (v == 0) continue;
        if (full) sum += v;
        else if (benefic) sum += v * 0.25;
        else sum -= v * 0.25;
    }
    return std::clamp(sum, -90.0, 150.0);
}

QList<HouseBhavaBala> AstroBhavaBala::calculate(const KundliResult &chart, const QList<PlanetShadbala> &shadbala) {
    QHash<QString, double> lordStrength;
    for (const PlanetShadbala &s : shadbala) lordStrength.insert(s.planet, s.totalVirupas());

    double sunL = 0;
    double moonL = 90;
    for (const Planet &p : chart.planets) {
        if (p.name == QLatin1String("Sun")) sunL = AstroShadbala::longitudeOf(p);
        else if (p.name == QLatin1String("Moon")) moonL = AstroShadbala::longitudeOf(p);
    }
    const double f = AstroShadbala::angDiff(moonL, sunL) / 180.0;

    // Holding the sign to 1..12 and the degree below 30 keeps the ascendant longitude inside its
    // sign, so cusps and sign numbers agree.
    const int asc = std::clamp(chart.ascendantSignNo, 1, 12);
    const double ascDegree = std::isfinite(chart.ascendantDegree) ? std::clamp(chart.ascendantDegree, 0.0, 29.9999) : 0.0;
    const double al = norm360((asc - 1) * 30 + ascDegree);

    QList<HouseBhavaBala> rows;
    rows.reserve(12);
    for (int j = 1; j <= 12; ++j) {
        HouseBhavaBala h;
        h.house = j;
        const double cusp = posMod(al + (j - 1) * 30, 360.0);
        // Ascendant 10 and house 5 give (10 + 5 − 2) mod 12 + 1 = 2, Taurus.
        const int signNo = posMod(asc + j - 2, 12) + 1;
        h.sign = signName(signNo - 1);
        h.lord = dignity::signLordOf(signNo);
        h.digType = classifyDigType(cusp);
        // A lord without a shadbala entry counts as 330 virupas.
        h.adhipati = lordStrength.value(h.lord, 330.0);
        // weakest is the point opposite the kind's strongest cusp, and the distance from it
        // divided by 3 gives up to 60 virupas: a nara cusp on the 1st house is 180 degrees away
        // and gets 60, on the 7th it gets 0.
        double weakest = al;
        switch (h.digType) {
        case BhavaDigType::nara: weakest = norm360(al + 180); break;
        case BhavaDigType::jalachara: weakest = norm360(al + 270); break;
        case BhavaDigType::chatushpada: weakest = norm360(al + 90); break;
        case BhavaDigType::keeta: weakest = al; break;
        }
        h.dig = AstroShadbala::angDiff(cusp, weakest) / 3.0;
        h.drishti = bhavaDrishtiBala(chart.planets, cusp, f);
        h.requiredRupas = 7.0;
        h.color = kHouseColors[j - 1];
        rows.append(h);
    }

    std::array<int, 12> order;
    std::iota(order.begin(), order.end(), 0);
    // Sorting indexes leaves the rows in house order; being stable, the sort gives the lower house
    // number the better rank on equal totals.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return rows[a].totalVirupas() > rows[b].totalVirupas();
    });
    for (int pos = 0; pos < 12; ++pos) rows[order[static_cast<size_t>(pos)]].rank = pos + 1;
    return rows;
}

} // namespace vt
