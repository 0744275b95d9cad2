/*
 * Checks the bindu tables of a chart and the reductions that follow from them. A calculator built
 * from planet signs and an ascendant yields seven BAVs, which calculateSAV adds up by sign;
 * trikonaShodhana, then ekadhipatyaShodhana, reduce the sum, and calculateShodhyaPinda weighs what
 * is left. The order matters, as each step takes the previous step's output. Arrays are indexed
 * from 0 for Aries, while sign numbers start at 1.
 */
#include "utils/ashtakvarga_calculator.h"

#include "models/kundli_model.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace vt;

// Readable failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

int total(const SignBindus &b) { return std::accumulate(b.begin(), b.end(), 0); }

QMap<QString, int> allIn(int sign) {
    QMap<QString, int> m;
    for (const char *p : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"}) m.insert(p, sign);
    return m;
}

// Signs left out at the end stay 0, because the array is zeroed first. The list must not hold more
// values than SignBindus has places, since copy does not check the length.
SignBindus bindus(std::initializer_list<int> v) {
    SignBindus b{};
    std::copy(v.begin(), v.end(), b.begin());
    return b;
}

} // namespace

TEST(Ashtakvarga, TotalsDoNotDependOnTheChart) {
    const QMap<QString, int> spread{{"Sun", 5}, {"Moon", 11}, {"Mars", 2},   {"Mercury", 6},
                                    {"Jupiter", 9}, {"Venus", 12}, {"Saturn", 3}};
    // The place of a source only turns its bindus round the wheel and does not change their
    // number, so each planet's sum is fixed. The seven sums add up to 337.
    const int expected[7] = {48, 49, 39, 54, 56, 52, 39};
    for (const auto &[signs, asc] : {std::pair{spread, 8}, std::pair{allIn(1), 1}, std::pair{QMap<QString, int>{}, 4}}) {
        const AshtakvargaCalculator calc(signs, asc);
        const QList<PlanetBav> bavs = calc.calculateBAVs();
        ASSERT_EQ(bavs.size(), 7);
        QStringList order;
        for (int i = 0; i < 7; ++i) {
            order << bavs[i].planet;
            EXPECT_EQ(total(bavs[i].bindus), expected[i]) << bavs[i].planet.toStdString();
        }
        EXPECT_EQ(order.join(','), "Sun,Moon,Mars,Mercury,Jupiter,Venus,Saturn");
        EXPECT_EQ(total(AshtakvargaCalculator::calculateSAV(bavs)), 337);
    }
}

TEST(Ashtakvarga, EverythingInAriesWorkedThroughTheReductions) {
    const AshtakvargaCalculator calc(allIn(1), 1);
    const QList<PlanetBav> bavs = calc.calculateBAVs();
    EXPECT_EQ(bavs[0].bindus, bindus({3, 3, 3, 4, 2, 5, 4, 3, 5, 6, 7, 3}));
    const SignBindus sav = AshtakvargaCalculator::calculateSAV(bavs);
    EXPECT_EQ(sav, bindus({24, 21, 29, 26, 25, 34, 19, 26, 26, 36, 54, 17}));
    // Signs four places apart form a group, and each loses the group's smallest value: Aries, Leo
    // and Sagittarius hold 24, 25 and 26 and keep 0, 1 and 2.
    const SignBindus trikona = AshtakvargaCalculator::trikonaShodhana(sav);
    EXPECT_EQ(trikona, bindus({0, 0, 10, 9, 1, 13, 0, 9, 2, 15, 35, 0}));
    // Signs with the same lord are reduced in pairs. Gemini 10 and Virgo 13 are both empty, so the
    // larger keeps the difference, 3. Aries is occupied and holds 0, so Scorpio drops from 9 to 0.
    // Cancer and Leo have no partner and stay as they are.
    const SignBindus eka = calc.ekadhipatyaShodhana(trikona);
    EXPECT_EQ(eka, bindus({0, 0, 0, 9, 1, 3, 0, 0, 2, 0, 20, 0}));
    const ShodhyaPinda pinda = calc.calculateShodhyaPinda(eka);
    EXPECT_EQ(pinda.rashiPinda, 299);
    // All planets stand in Aries, whose value was reduced to 0, so nothing is left for them to
    // multiply.
    EXPECT_EQ(pinda.grahaPinda, 0);
    EXPECT_EQ(pinda.total, 299);

    // A chart with no planets counts every source from Aries.
    const QList<PlanetBav> empty = AshtakvargaCalculator({}, 1).calculateBAVs();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(empty[i].bindus, bavs[i].bindus) << i;
}

TEST(Ashtakvarga, EkadhipatyaPairRules) {
    struct Case {
        QMap<QString, int> signs;
        int aries, scorpio;
        int wantAries, wantScorpio;
    };
    const Case cases[] = {
        {{{"Sun", 1}}, 3, 5, 3, 3},  // occupied smaller: the other takes its value
        {{{"Sun", 1}}, 5, 3, 5, 0},  // occupied larger: the other is cleared
        {{{"Sun", 1}}, 4, 4, 4, 0},  // equal, one occupied
        {{{"Sun", 8}}, 5, 3, 3, 3},  // the occupied sign may be the second of the pair
        {{}, 6, 2, 4, 0},            // neither occupied: the larger keeps the difference
        {{}, 2, 6, 0, 4},
        {{}, 3, 3, 0, 0},
        {{{"Sun", 1}, {"Moon", 8}}, 3, 5, 3, 5}, // both occupied
    };
    for (const Case &c : cases) {
        SignBindus m{};
        m[0] = c.aries;
        m[7] = c.scorpio;
        // The ascendant in Aries does not count as occupying it: with no planets, 6 and 2 still
        // become 4 and 0.
        const SignBindus r = AshtakvargaCalculator(c.signs, 1).ekadhipatyaShodhana(m);
        EXPECT_EQ(r[0], c.wantAries) << c.aries << "/" << c.scorpio;
        EXPECT_EQ(r[7], c.wantScorpio) << c.aries << "/" << c.scorpio;
    }
}

TEST(Ashtakvarga, OutOfRangeSignsStayOnTheZodiac) {
    // Ascendant 0 counts as Pisces, 13 as Aries.
    const auto bavOf = [](int asc) { return AshtakvargaCalculator(allIn(1), asc).calculateBAVs(); };
    const QList<PlanetBav> pisces = bavOf(12), zero = bavOf(0), aries = bavOf(1), thirteen = bavOf(13);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(zero[i].bindus, pisces[i].bindus);
        EXPECT_EQ(thirteen[i].bindus, aries[i].bindus);
    }
    // A planet without a readable sign counts from its sign number's place on
    // the wheel, occupies nothing and adds nothing to the graha pinda.
    const AshtakvargaCalculator odd({{"Sun", 0}, {"Moon", -5}, {"Mars", 40}}, 1);
    EXPECT_EQ(total(AshtakvargaCalculator::calculateSAV(odd.calculateBAVs())), 337);
    SignBindus m{};
    // A 2 in every sign means that a planet wrongly given a place would show up as a nonzero graha
    // pinda.
    m.fill(2);
    EXPECT_EQ(odd.calculateShodhyaPinda(m).grahaPinda, 0);
    EXPECT_EQ(odd.ekadhipatyaShodhana(bindus({3, 0, 0, 0, 0, 0, 0, 5})), bindus({0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(Ashtakvarga, GrahaPindaUsesThePlanetsSigns) {
    // Jupiter and Sun share Cancer, and each multiplies its value by the planet's own weight: 2 ×
    // 10 and 2 × 5, then 3 × 5 for Saturn, 45 in all.
    const AshtakvargaCalculator calc({{"Jupiter", 4}, {"Sun", 4}, {"Saturn", 10}}, 1);
    SignBindus m{};
    m[3] = 2; // Cancer
    m[9] = 3; // Capricorn
    const ShodhyaPinda p = calc.calculateShodhyaPinda(m);
    EXPECT_EQ(p.rashiPinda, 2 * 4 + 3 * 5);
    EXPECT_EQ(p.grahaPinda, 2 * 10 + 2 * 5 + 3 * 5);
    EXPECT_EQ(p.total, p.rashiPinda + p.grahaPinda);
}

TEST(Ashtakvarga, FromChartTakesTheSevenPlanetsByExactName) {
    KundliResult chart;
    chart.ascendantSignNo = 7;
    Planet sun;
    sun.name = "Sun";
    sun.signNo = 3;
    Planet rahu;
    rahu.name = "Rahu";
    rahu.signNo = 9;
    Planet lower;
    lower.name = "moon";
    lower.signNo = 4;
    chart.planets = {sun, rahu, lower};
    const AshtakvargaCalculator calc = AshtakvargaCalculator::fromChart(chart);
    EXPECT_EQ(calc.planetSigns(), (QMap<QString, int>{{"Sun", 3}}));
    EXPECT_EQ(calc.ascendantSign(), 7);
    EXPECT_TRUE(AshtakvargaCalculator::fromChart(KundliResult{}).planetSigns().isEmpty());
}
