/*
 * Counts bindus per sign for the seven planets and reduces them to a weighted total. A calculator
 * holds the planets' and the ascendant's sign numbers; calculateBAVs turns them and a fixed rule
 * table into a twelve-sign row per planet, and calculateSAV adds the rows up. reducedShodhyaPinda
 * puts that sum through the Trikona and then the Ekadhipatya reduction before weighting it. The
 * reductions work on copies, so the caller's figures stay unchanged.
 */
#include "utils/ashtakvarga_calculator.h"

#include "models/kundli_model.h"
#include "utils/numeric.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vt {

namespace {

// The position in this list is the index into the rule table and kGrahaGunakar, so reordering it
// means reordering them too.
const char *const kPlanets[7] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};

// Houses counted from each source (the source's sign is house 1) in which it
// gives the owner a bindu. Sources: the seven planets, then the ascendant.
using HouseList = std::vector<int>;
struct OwnerRules {
    HouseList from[8];
};

// The table is built once, on the first call. owner must be 0..6, as it is used as an index
// unchecked.
const OwnerRules &rulesOf(int owner) {
    static const OwnerRules rules[7] = {
        // Sun
        {{{1, 2, 4, 7, 8, 9, 10, 11}, {3, 6, 10, 11}, {1, 2, 4, 7, 8, 9, 10, 11}, {3, 5, 6, 9, 10, 11, 12},
          {5, 6, 9, 11}, {6, 7, 12}, {1, 2, 4, 7, 8, 9, 10, 11}, {3, 4, 6, 10, 11, 12}}},
        // Moon
        {{{3, 6, 7, 8, 10, 11}, {1, 3, 6, 7, 10, 11}, {2, 3, 5, 6, 9, 10, 11}, {1, 3, 4, 5, 7, 8, 10, 11},
          {1, 4, 7, 8, 10, 11, 12}, {3, 4, 5, 7, 9, 10, 11}, {3, 5, 6, 11}, {3, 6, 10, 11}}},
        // Mars
        {{{3, 5, 6, 10, 11}, {3, 6, 11}, {1, 2, 4, 7, 8, 10, 11}, {3, 5, 6, 11}, {6, 10, 11, 12},
          {6, 8, 11, 12}, {1, 4, 7, 8, 9, 10, 11}, {1, 3, 6, 10, 11}}},
        // Mercury
        {{{5, 6, 9, 11, 12}, {2, 4, 6, 8, 10, 11}, {1, 2, 4, 7, 8, 9, 10, 11}, {1, 3, 5, 6, 9, 10, 11, 12},
          {6, 8, 11, 12}, {1, 2, 3, 4, 5, 8, 9, 11}, {1, 2, 4, 7, 8, 9, 10, 11}, {1, 2, 4, 6, 8, 10, 11}}},
        // Jupiter
        {{{1, 2, 3, 4, 7, 8, 9, 10, 11}, {2, 5, 7, 9, 11}, {1, 2, 4, 7, 8, 10, 11}, {1, 2, 4, 5, 6, 9, 10, 11},
          {1, 2, 3, 4, 7, 8, 10, 11}, {2, 5, 6, 9, 10, 11}, {3, 5, 6, 12}, {1, 2, 4, 5, 6, 7, 9, 10, 11}}},
        // Venus
        {{{8, 11, 12}, {1, 2, 3, 4, 5, 8, 9, 11, 12}, {3, 4, 6, 9, 11, 12}, {3, 5, 6, 9, 11}, {5, 8, 9, 10, 11},
          {1, 2, 3, 4, 5, 8, 9, 10, 11}, {3, 4, 5, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 8, 9, 11}}},
        // Saturn
        {{{1, 2, 4, 7, 8, 10, 11}, {3, 6, 11}, {3, 5, 6, 10, 11, 12}, {6, 8, 9, 10, 11, 12}, {5, 6, 11, 12},
          {6, 11, 12}, {3, 5, 6, 11}, {1, 3, 4, 6, 10, 11}}},
    };
    return rules[owner];
}

constexpr int kRashiGunakar[12] = {7, 10, 8, 4, 10, 5, 7, 8, 9, 5, 11, 12};
constexpr int kGrahaGunakar[7] = {5, 5, 8, 5, 10, 7, 5};

bool validSign(int s) { return s >= 1 && s <= 12; }

} // namespace

AshtakvargaCalculator::AshtakvargaCalculator(QMap<QString, int> planetSigns, int ascendantSign)
    : m_planetSigns(std::move(planetSigns)), m_ascendantSign(ascendantSign) {}

// Names must match exactly, so Rahu is left out. If a name occurs twice, insert replaces the value
// and the later planet counts.
AshtakvargaCalculator AshtakvargaCalculator::fromChart(const KundliResult &chart) {
    QMap<QString, int> signs;
    for (const Planet &p : chart.planets) {
        for (const char *name : kPlanets) {
            if (p.name == QLatin1String(name)) {
                signs.insert(p.name, p.signNo);
                break;
            }
        }
    }
    return AshtakvargaCalculator(signs, chart.ascendantSignNo);
}

QList<PlanetBav> AshtakvargaCalculator::calculateBAVs() const {
    QList<PlanetBav> out;
    out.reserve(7);
    int sourceSign[8];
    // A planet the chart lacks is counted from Aries (1), so the rows still hold 337 bindus in
    // total, whatever the signs.
    for (int i = 0; i < 7; ++i) sourceSign[i] = m_planetSigns.value(QLatin1String(kPlanets[i]), 1);
    sourceSign[7] = m_ascendantSign;
    for (int owner = 0; owner < 7; ++owner) {
        PlanetBav bav{QLatin1String(kPlanets[owner]), {}};
        const OwnerRules &rules = rulesOf(owner);
        for (int src = 0; src < 8; ++src) {
            // With the source in sign 11 and house 3, (11 + 3 − 2) mod 12 = 0, which is Aries.
            const int r = sourceSign[src];
            // Sign ((R + h − 2) mod 12) + 1 as an index 0..11; 64-bit keeps
            // any stored sign number from overflowing.
            for (int h : rules.from[src])
                bav.bindus[static_cast<size_t>(posMod(static_cast<std::int64_t>(r) + h - 2, std::int64_t{12}))] += 1;
        }
        out.append(bav);
    }
    return out;
}

QList<int> AshtakvargaCalculator::contributionHouses(const QString &planet, const QString &source) {
    int owner = -1, src = -1;
    for (int i = 0; i < 7; ++i) {
        if (planet == QLatin1String(kPlanets[i])) owner = i;
        if (source == QLatin1String(kPlanets[i])) src = i;
    }
    if (source == QLatin1String("Ascendant")) src = 7;
    if (owner < 0 || src < 0) return {};
    const HouseList &h = rulesOf(owner).from[src];
    return QList<int>(h.begin(), h.end());
}

SignBindus AshtakvargaCalculator::calculateSAV(const QList<PlanetBav> &bavs) {
    SignBindus sav{};
    for (const PlanetBav &b : bavs)
        for (size_t i = 0; i < 12; ++i) sav[i] += b.bindus[i];
    return sav;
}

// Signs four apart form a group, such as 1, 5 and 9. Taking the smallest off all three leaves at
// least one zero: 30, 25, 28 becomes 5, 0, 3.
SignBindus AshtakvargaCalculator::trikonaShodhana(SignBindus m) {
    for (size_t g = 0; g < 4; ++g) {
        const int low = std::min({m[g], m[g + 4], m[g + 8]});
        m[g] -= low;
        m[g + 4] -= low;
        m[g + 8] -= low;
    }
    return m;
}

// Works on the five pairs of signs that share a lord; Cancer and Leo have no partner and pass
// through unchanged. A sign is occupied if a planet of m_planetSigns stands there; the ascendant
// does not count.
SignBindus AshtakvargaCalculator::ekadhipatyaShodhana(SignBindus m) const {
    bool occupied[12] = {};
    for (int s : m_planetSigns)
        if (validSign(s)) occupied[s - 1] = true;
    static constexpr std::pair<int, int> kPairs[5] = {{1, 8}, {3, 6}, {9, 12}, {2, 7}, {10, 11}};
    for (const auto &[first, second] : kPairs) {
        int &a = m[static_cast<size_t>(first - 1)];
        int &b = m[static_cast<size_t>(second - 1)];
        const bool oa = occupied[first - 1];
        const bool ob = occupied[second - 1];
        if (a == 0 && b == 0) continue;
        if (oa && ob) continue;
        if (oa || ob) {
            // With one sign occupied, that sign keeps its figure and the empty one is lowered:
            // occupied 5, empty 3 leaves the empty one 0; occupied 3, empty 5 leaves it 3.
            const int o = oa ? a : b;
            int &u = oa ? b : a;
            u = o >= u ? 0 : o;
            continue;
        }
        // Two empty signs: equal figures cancel out, otherwise the larger keeps the difference, so
        // 5 and 3 become 2 and 0.
        if (a == b) {
            a = 0;
            b = 0;
        } else if (a > b) {
            a -= b;
            b = 0;
        } else {
            b -= a;
            a = 0;
        }
    }
    return m;
}

// Adds the sign figures times their sign multipliers, then for each planet the figure of its sign
// times the planet's multiplier. Several planets in one sign therefore count that sign several
// times.
ShodhyaPinda AshtakvargaCalculator::calculateShodhyaPinda(const SignBindus &m) const {
    ShodhyaPinda p;
    for (size_t i = 0; i < 12; ++i) p.rashiPinda += m[i] * kRashiGunakar[i];
    for (int i = 0; i < 7; ++i) {
        const auto it = m_planetSigns.constFind(QLatin1String(kPlanets[i]));
        // A sign outside 1..12 holds no bindus, so it adds nothing.
        if (it == m_planetSigns.constEnd() || !validSign(*it)) continue;
        p.grahaPinda += m[static_cast<size_t>(*it - 1)] * kGrahaGunakar[i];
    }
    p.total = p.rashiPinda + p.grahaPinda;
    return p;
}

// The order matters: the second reduction compares figures that the first has already lowered.
ShodhyaPinda AshtakvargaCalculator::reducedShodhyaPinda(const SignBindus &sav) const {
    return calculateShodhyaPinda(ekadhipatyaShodhana(trikonaShodhana(sav)));
}

int AshtakvargaCalculator::rashiGunakar(int sign) { return validSign(sign) ? kRashiGunakar[sign - 1] : 0; }

int AshtakvargaCalculator::grahaGunakar(const QString &planet) {
    for (int i = 0; i < 7; ++i)
        if (planet == QLatin1String(kPlanets[i])) return kGrahaGunakar[i];
    return 0;
}

} // namespace vt
