/*
 * Rates nine grahas, Sun to Ketu, on a scale of 2 to 20 by weighing their dignity in sixteen
 * divisional charts. For each graha the sign in every division is turned into points, the weighted
 * points are summed, and small corrections for a repeated sign, retrogression and combustion
 * follow. Relations to sign lords use birth signs, so these are collected in a map before any
 * scoring starts.
 */
#include "utils/astro_vimsopaka.h"

#include "models/kundli_model.h"
#include "utils/astro_calc.h"
#include "utils/astro_shadbala.h"
#include "utils/numeric.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vt {

namespace {

enum G { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu, kCount };

const char *const kNames[kCount] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};

struct Division {
    int n;
    double weight;
};
// The weights add up to 20, so a graha with the full 20 points in every division reaches 20 before
// the corrections.
constexpr Division kDivisions[16] = {{1, 3.5},  {2, 1.0},  {3, 1.0},  {4, 0.5},  {7, 0.5},  {9, 3.0},
                                     {10, 0.5}, {12, 0.5}, {16, 2.0}, {20, 0.5}, {24, 0.5}, {27, 0.5},
                                     {30, 1.0}, {40, 0.5}, {45, 0.5}, {60, 4.0}};

struct GrahaTable {
    int exaltation;
    int debilitation;
    std::initializer_list<int> own;
    int moolatrikona;
    std::initializer_list<G> friends;
    std::initializer_list<G> enemies;
    std::uint32_t color;
};

const GrahaTable kTable[kCount] = {
    {1, 7, {5}, 5, {Moon, Mars, Jupiter}, {Venus, Saturn, Rahu, Ketu}, 0xFFF97316},
    {2, 8, {4}, 2, {Sun, Mercury}, {Rahu, Ketu}, 0xFFFB7185},
    {10, 4, {1, 8}, 1, {Sun, Moon, Jupiter}, {Mercury, Rahu}, 0xFFEF4444},
    {6, 12, {3, 6}, 6, {Sun, Venus}, {Moon}, 0xFF22C55E},
    {4, 10, {9, 12}, 9, {Sun, Moon, Mars}, {Mercury, Venus}, 0xFFEAB308},
    {12, 6, {2, 7}, 7, {Mercury, Saturn, Rahu, Ketu}, {Sun, Moon}, 0xFF06B6D4},
    {7, 1, {10, 11}, 11, {Mercury, Venus, Rahu}, {Sun, Moon, Mars}, 0xFF64748B},
    {2, 8, {11}, 3, {Venus, Saturn, Mercury}, {Sun, Moon, Mars}, 0xFFEC4899},
    {8, 2, {8}, 9, {Mars, Venus, Saturn}, {Sun, Moon, Mercury}, 0xFFF59E0B},
};

constexpr G kSignLord[12] = {Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Saturn, Jupiter};

template <typename T> bool contains(std::initializer_list<T> list, T v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The first matching rule wins, so Moon in sign 2 gets 20 for exaltation and not 18 for
// moolatrikona. The own list matters for Rahu, which earns 16 in sign 11 although Saturn is its
// lord.
double points(G g, int n, int v, int sign, const QHash<QString, int> &signMap) {
    const GrahaTable &t = kTable[g];
    if (v == t.exaltation) return 20;
    if (n == 1 && v == t.moolatrikona) return 18;
    const G lord = kSignLord[v - 1];
    if (contains(t.own, v) || lord == g) return 16;
    if (v == t.debilitation) return 1.5;
    const int q = signMap.value(QLatin1String(kNames[lord]), 1);
    // The count runs from the graha's birth sign to the lord's, both ends included, even when v
    // belongs to another division. Sun in sign 4 with Moon in sign 5 gives 2, a temporal friend,
    // hence 14 points.
    const int pos = posMod(q - sign + 12, 12) + 1;
    const bool temporalFriend = pos == 2 || pos == 3 || pos == 4 || pos >= 10;
    if (contains(t.friends, lord)) return temporalFriend ? 14 : 10;
    if (contains(t.enemies, lord)) return temporalFriend ? 7 : 4;
    return temporalFriend ? 10 : 7;
}

} // namespace

QList<VimsopakaStrengthItem> AstroVimsopaka::calculate(const KundliResult &chart) {
    QHash<QString, int> signMap;
    for (const Planet &p : chart.planets) signMap.insert(p.name, p.signNo);

    QList<VimsopakaStrengthItem> out;
    out.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        const G g = static_cast<G>(i);
        const QString name = QLatin1String(kNames[i]);
        // A graha the chart lacks is scored as if at 15° of sign 1, so the result always has nine
        // rows.
        Planet planet;
        planet.name = name;
        planet.signNo = 1;
        planet.degree = 15;
        planet.fullDegree = 15;
        planet.house = 1;
        for (const Planet &p : chart.planets) {
            if (p.name == name) {
                planet = p;
                break;
            }
        }
        const double l = AstroShadbala::longitudeOf(planet);
        // A stored sign outside 1..12 is unusable; the longitude places the planet instead.
        const int sign = (planet.signNo >= 1 && planet.signNo <= 12) ? planet.signNo : getSignNoFromDegree(l);

        double score = 0;
        // Each division adds its weight times points over 20: 14 points in D60 add 4 * 14 / 20 =
        // 2.8.
        for (const Division &d : kDivisions) score += d.weight * points(g, d.n, vargaSign(d.n, l), sign, signMap) / 20;
        if (vargaSign(1, l) == vargaSign(9, l)) score += 1;
        // The nodes get no bonus for retrograde motion, whatever their flag says.
        if (planet.isRetrograde && g != Rahu && g != Ketu) score += 0.5;
        if (planet.isCombust) score -= 1;
        score = roundTo(std::clamp(score, 2.0, 20.0), 2);
        out.append({name, score, kTable[i].color});
    }
    return out;
}

} // namespace vt
