/*
 * Scores the seven planets from Sun to Saturn, in virupas, on six strengths, and adds ishta,
 * kashta and a colour. The calculation first gathers the usable planets into a ChartState, because
 * a dignity depends on where other planets stand, then derives chart-wide facts such as ascendant
 * longitude, day birth and lunar phase, and last builds one record per planet found. Its helpers
 * read tables indexed by one enum, so names, table rows and enum must keep the same order. The
 * small record methods turn finished components into totals, percentages and labels.
 */
#include "utils/astro_shadbala.h"

#include "models/kundli_model.h"
#include "utils/astro_calc.h"
#include "utils/numeric.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vt {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum P { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, kCount };

const char *const kNames[kCount] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};

// Signs are numbered 1..12, while the exaltation is a full-circle longitude: 298 for Mars is 28°
// of sign 10.
struct PlanetTable {
    double exaltation;
    int mtSign;
    double mtLow, mtHigh; // moolatrikona degree range, inclusive
    std::initializer_list<int> own;
    std::initializer_list<P> friends;
    std::initializer_list<P> enemies;
    double naisargika;
    double requiredRupas;
    std::uint32_t color;
};

const PlanetTable kTable[kCount] = {
    {10, 5, 0, 20, {5}, {Moon, Mars, Jupiter}, {Venus, Saturn}, 60.0, 6.5, 0xFFEA580C},
    {33, 2, 3, 30, {4}, {Sun, Mercury}, {}, 51.43, 6.0, 0xFF0284C7},
    {298, 1, 0, 12, {1, 8}, {Sun, Moon, Jupiter}, {Mercury}, 17.14, 5.0, 0xFFDC2626},
    {165, 6, 15, 20, {3, 6}, {Sun, Venus}, {Moon}, 25.71, 7.0, 0xFF16A34A},
    {95, 9, 0, 10, {9, 12}, {Sun, Moon, Mars}, {Mercury, Venus}, 34.29, 6.5, 0xFFD97706},
    {357, 7, 0, 15, {2, 7}, {Mercury, Saturn}, {Sun, Moon}, 42.86, 5.5, 0xFFDB2777},
    {200, 11, 0, 20, {10, 11}, {Mercury, Venus}, {Sun, Moon, Mars}, 8.57, 5.0, 0xFF4F46E5},
};

// Lord of each sign 1..12 (index 0 = Aries).
constexpr P kSignLord[12] = {Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Saturn, Jupiter};

template <typename T> bool contains(std::initializer_list<T> list, T v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}


// Slots of absent planets stay zeroed, so `present` has to be tested before a sign or pointer is
// used. The pointers refer into the chart's own list and hold only while that list is unchanged.
struct ChartState {
    bool present[kCount] = {};
    double longitude[kCount] = {};
    int sign[kCount] = {};
    const Planet *planet[kCount] = {};
};

// ((q − p) mod 12) + 1 is 2, 3, 4, 10, 11 or 12.
bool temporalFriend(int p, int q) {
    // The count includes both ends: p = 11 and q = 2 give posMod(-9, 12) + 1 = 4, a friend, while
    // a shared sign gives 1, not a friend.
    const int pos = posMod(q - p, 12) + 1;
    return pos == 2 || pos == 3 || pos == 4 || pos >= 10;
}

// Adds the fixed relation (1, 0 or -1) to the temporal one (1 or -1), so two different planets
// give -2..2. Sun with Saturn two signs ahead is -1 + 1 = 0. An absent planet counts as standing
// in sign 1.
int compoundRelation(P planet, P other, const ChartState &st) {
    if (planet == other) return 2;
    const PlanetTable &t = kTable[planet];
    const int n = contains(t.friends, other) ? 1 : contains(t.enemies, other) ? -1 : 0;
    const int p = st.present[planet] ? st.sign[planet] : 1;
    const int q = st.present[other] ? st.sign[other] : 1;
    return n + (temporalFriend(p, q) ? 1 : -1);
}

double vargaDignityVirupas(P planet, int v, bool isD1, const ChartState &st, double d) {
    const PlanetTable &t = kTable[planet];
    // Tested before the own signs because they can coincide: Sun in sign 5 earns 45 at 12° but
    // falls through to 30 at 25°. Only D1 qualifies, since d is the degree within the birth sign.
    if (isD1 && v == t.mtSign && d >= t.mtLow && d <= t.mtHigh) return 45;
    if (contains(t.own, v)) return 30;
    switch (compoundRelation(planet, kSignLord[v - 1], st)) {
    case 2: return 22.5;
    case 1: return 15;
    case 0: return 10;
    case -1: return 3.75;
    default: return 1.875;
    }
}

// Takes a third of the distance from the planet's weakest point, so the opposite point earns the
// full 60. With the ascendant at 10, Sun is weakest at 100 and reaches 60 at 280.
double digBala(P planet, double l, double al) {
    double weakest = al;
    switch (planet) {
    case Jupiter:
    case Mercury: weakest = norm360(al + 180); break;
    case Sun:
    case Mars: weakest = norm360(al + 90); break;
    case Saturn: weakest = al; break;
    case Moon:
    case Venus: weakest = norm360(al + 270); break;
    default: break;
    }
    return AstroShadbala::angDiff(l, weakest) / 3.0;
}

int indexOfName(const QString &name) {
    for (int i = 0; i < kCount; ++i)
        if (name == QLatin1String(kNames[i])) return i;
    return -1;
}

// Adds a quarter of each aspect from a benefic and subtracts a quarter of the others, the two
// nodes included: a 60-virupa aspect from Jupiter adds 15, one from Saturn takes 15 away. Moon is
// a benefic once it stands 90° or more from the Sun (f >= 0.5).
double drikBala(P planet, const QList<Planet> &planets, double l, double f) {
    double sum = 0;
    for (const Planet &o : planets) {
        if (o.name == QLatin1String(kNames[planet])) continue;
        const int idx = indexOfName(o.name);
        const bool node = o.name == QLatin1String("Rahu") || o.name == QLatin1String("Ketu");
        if (idx < 0 && !node) continue;
        const double v = AstroShadbala::aspectVirupa(o.name, AstroShadbala::longitudeOf(o), l) * 0.25;
        const bool benefic = idx == Jupiter || idx == Venus || idx == Mercury || (idx == Moon && f >= 0.5);
        sum += benefic ? v : -v;
    }
    return std::clamp(sum, -45.0, 45.0);
}

} // namespace

double PlanetShadbala::totalVirupas() const {
    return std::clamp(sthana + dig + kala + cheshta + naisargika + drik, 0.0, 900.0);
}

double PlanetShadbala::strengthPercent() const { return std::clamp(strengthRatio() * 100.0, 0.0, 220.0); }

// Thresholds are inclusive and tested from the highest down. Sun with 351 virupas has 5.85 of its
// required 6.5 rupas, so 90 percent and "Madhya".
QString PlanetShadbala::ratingLabel() const {
    const double pct = strengthPercent();
    if (pct >= 120) return QStringLiteral("Ati-Bali (Excellent)");
    if (pct >= 100) return QStringLiteral("Purna (Strong)");
    if (pct >= 80) return QStringLiteral("Madhya (Moderate)");
    return QStringLiteral("Alpa (Weak)");
}

double AstroShadbala::angDiff(double a, double b) {
    const double d = std::fabs(norm360(a) - norm360(b));
    return d > 180 ? 360 - d : d;
}

double AstroShadbala::longitudeOf(const Planet &p) {
    const double l = p.effectiveFullDegree();
    return std::isfinite(l) ? l : 0.0;
}

double AstroShadbala::aspectVirupa(const QString &planet, double from, double to) {
    const double x = norm360(to - from);
    double v = 0;
    if (x < 30) v = 0;
    else if (x <= 60) v = (x - 30) / 2;
    else if (x <= 90) v = x - 60 + 15;
    else if (x <= 120) v = 45 - (x - 90) / 2;
    else if (x <= 150) v = x - 120;
    else if (x <= 180) v = x - 150 + 30;
    else if (x <= 210) v = 60 - (x - 180);
    else if (x <= 240) v = 30 - (x - 210);
    else if (x <= 270) v = (x - 240) / 2;
    else if (x <= 300) v = 15 - (x - 270) / 2;
    else v = 0;

    // The special aspects act as a floor and never lower the general value: at an arc of 225 Mars
    // rises from 15 to 45, while at 90 it already has 45.
    if (planet == QLatin1String("Mars")) {
        if ((x >= 90 && x <= 120) || (x >= 210 && x <= 240)) v = std::max(v, 45.0);
    } else if (planet == QLatin1String("Jupiter")) {
        if ((x >= 120 && x <= 150) || (x >= 240 && x <= 270)) v = std::max(v, 60.0);
    } else if (planet == QLatin1String("Saturn")) {
        if ((x >= 60 && x <= 90) || (x >= 270 && x <= 300)) v = std::max(v, 60.0);
    }
    return v;
}

QList<PlanetShadbala> AstroShadbala::calculate(const KundliResult &chart) {
    ChartState st;
    for (const Planet &p : chart.planets) {
        const int i = indexOfName(p.name);
        if (i < 0) continue;
        const double l = longitudeOf(p);
        st.present[i] = true;
        st.planet[i] = &p;
        st.longitude[i] = l;
        // A stored sign outside 1..12 is unusable; the longitude places the planet instead.
        st.sign[i] = (p.signNo >= 1 && p.signNo <= 12) ? p.signNo : getSignNoFromDegree(l);
    }

    const int asc = std::clamp(chart.ascendantSignNo, 1, 12);
    const double ascDegree = std::isfinite(chart.ascendantDegree) ? chart.ascendantDegree : 0.0;
    const double al = norm360((asc - 1) * 30 + ascDegree);

    const double sunL = st.present[Sun] ? st.longitude[Sun] : 0.0;
    const double moonL = st.present[Moon] ? st.longitude[Moon] : 90.0;
    const int sunHouse = st.present[Sun] ? st.planet[Sun]->house : 1;
    const bool dayBirth = sunHouse >= 7 && sunHouse <= 12;

    // The folded angle treats waxing and waning alike. It runs from 0 at new moon to 180 at full
    // moon, so k spans 0..60 and f spans 0..1; 120° gives k = 40.
    const double paksha = angDiff(moonL, sunL);
    const double k = paksha / 3.0;
    const double f = paksha / 180.0;

    QList<PlanetShadbala> out;
    for (int i = 0; i < kCount; ++i) {
        if (!st.present[i]) continue;
        const P pl = static_cast<P>(i);
        const PlanetTable &t = kTable[i];
        const Planet &src = *st.planet[i];
        const double l = st.longitude[i];
        const int s = st.sign[i];
        const double d = posMod(l, 30.0);
        const int navamsa = vargaSign(9, l);
        // Without a stored house, whole signs are counted from the ascendant: sign 2 with
        // ascendant 11 is house 4.
        const int house = src.house >= 1 ? src.house : posMod(s - asc, 12) + 1;

        // Distance from the point opposite exaltation: Sun scores 60 at longitude 10, 30 at 100
        // and 0 at 190.
        const double uchcha = angDiff(l, norm360(t.exaltation + 180)) / 3.0;

        double saptavargaja = 0;
        for (int n : {1, 2, 3, 7, 9, 12, 30})
            saptavargaja += vargaDignityVirupas(pl, vargaSign(n, l), n == 1, st, d);

        const bool feminine = pl == Moon || pl == Venus;
        double ojaYugma = 0;
        if (feminine ? !isOdd(s) : isOdd(s)) ojaYugma += 15;
        if (feminine ? !isOdd(navamsa) : isOdd(navamsa)) ojaYugma += 15;

        const double kendradi = (house == 1 || house == 4 || house == 7 || house == 10)  ? 60
                                : (house == 2 || house == 5 || house == 8 || house == 11) ? 30
                                                                                           : 15;

        const int part = floorIndex(d * 3 / 30, 3);
        double drekkana = 0;
        if ((part == 0 && (pl == Sun || pl == Mars || pl == Jupiter)) || (part == 1 && (pl == Moon || pl == Venus)) ||
            (part == 2 && (pl == Mercury || pl == Saturn)))
            drekkana = 15;

        PlanetShadbala r;
        r.planet = QLatin1String(kNames[i]);
        r.sthana = saptavargaja + uchcha + ojaYugma + kendradi + drekkana;
        r.dig = digBala(pl, l, al);

        double nathonnatha = 0;
        if (pl == Mercury) nathonnatha = 60;
        else if (pl == Sun || pl == Jupiter || pl == Venus) nathonnatha = dayBirth ? 60 : 0;
        else nathonnatha = dayBirth ? 0 : 60;
        double pakshaBala = 0;
        if (pl == Moon) pakshaBala = 2 * k;
        else if (pl == Mercury || pl == Jupiter || pl == Venus) pakshaBala = k;
        else pakshaBala = 60 - k;
        const double ayana = 30 * (1 + std::sin((l + 23.44) * kPi / 180));
        r.kala = nathonnatha * 0.5 + pakshaBala + ayana * 0.5 + 30;

        double cheshta = 0;
        // The order sets the priority: Sun and Moon ignore the motion flags, and retrograde
        // outranks atichari when both are set.
        if (pl == Sun) cheshta = ayana;
        else if (pl == Moon) cheshta = k;
        else if (src.isRetrograde) cheshta = 60;
        else if (src.isAtichari) cheshta = 45;
        else {
            // The arc from the Sun is folded to 0..180 before scaling. Mercury 20° away scores 20
            // + 15 = 35; Mars 120° away scores 120 / 3 = 40.
            double e = std::fabs(norm360(l) - norm360(sunL));
            if (e > 180) e = 360 - e;
            cheshta = (pl == Mercury || pl == Venus) ? std::clamp(e + 15, 15.0, 55.0) : std::clamp(e / 3, 15.0, 58.0);
        }
        r.cheshta = cheshta;
        r.naisargika = t.naisargika;
        r.drik = drikBala(pl, chart.planets, l, f);
        // Geometric means of the two strengths and of their shortfalls from 60. With uchcha 40 and
        // cheshta 10, ishta is 20 and kashta about 31.6. The clamp keeps rounding from handing
        // sqrt a negative number.
        r.ishta = std::sqrt(std::clamp(uchcha * cheshta, 0.0, 3600.0));
        r.kashta = std::sqrt(std::clamp((60 - uchcha) * (60 - cheshta), 0.0, 3600.0));
        r.requiredRupas = t.requiredRupas;
        r.color = t.color;
        out.append(r);
    }
    return out;
}

} // namespace vt
