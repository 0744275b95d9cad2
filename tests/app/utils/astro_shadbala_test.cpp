/*
 * Checks strength calculations for planets (shadbala) and houses (bhava bala) against values
 * worked out by hand. The charts mostly come from planet() and sampleChart(), which set longitudes
 * directly, so each component can be recomputed on paper. House strength takes the planet rows as
 * input, because a house draws on its lord's total; the planet rows must therefore be calculated
 * first. The getter tests fill one component of a result record to push totals, percentages and
 * ratings across their limits. The last test runs the offline calculator instead and checks
 * ranges, counts and totals that hold for a real chart.
 */
#include "utils/astro_bhava_bala.h"
#include "utils/astro_shadbala.h"

#include "models/kundli_model.h"
#include "services/local_kundli_calculator.h"
#include "utils/ashtakvarga_calculator.h"
#include "utils/astro_strengths.h"
#include "utils/astro_vimsopaka.h"
#include "utils/numeric.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// Derives sign and degree from the longitude so that the three agree: 158.2 gives sign 6 and 8.2°.
// The longitude must lie in 0 up to but not including 360, since 360 would give sign 13. The house
// is stored as passed in, and 0 means it was not set.
Planet planet(const char *name, double lon, int house = 0, bool retro = false, bool atichari = false) {
    Planet p;
    p.name = name;
    p.fullDegree = lon;
    p.signNo = static_cast<int>(lon / 30) + 1;
    p.degree = lon - (p.signNo - 1) * 30;
    p.house = house;
    p.isRetrograde = retro;
    p.isAtichari = atichari;
    return p;
}

// Cancer rising at 12.5°, a day birth (Sun in the tenth), retrograde Mars and
// Saturn, atichari Jupiter.
KundliResult sampleChart() {
    // The stored houses are whole signs from Cancer, for example the Sun in sign 1 is in house 10.
    // Keep the planets in this order: the drik sums below are written in it, and a later test
    // changes Mars, Mercury and Jupiter by index.
    KundliResult c;
    c.ascendantSign = "Cancer";
    c.ascendantSignNo = 4;
    c.ascendantDegree = 12.5;
    c.planets = {planet("Sun", 22.7, 10),          planet("Moon", 158.2, 3),
                 planet("Mars", 281.4, 7, true),   planet("Mercury", 8.1, 10),
                 planet("Jupiter", 95.0, 1, false, true), planet("Venus", 350.2, 9),
                 planet("Saturn", 200.0, 4, true), planet("Rahu", 65.3, 12, true),
                 planet("Ketu", 245.3, 6, true)};
    return c;
}

// Returns the first row with this name, or null. The pointer refers into the list passed in, so it
// may outlive the full expression only if the caller keeps that list in a variable.
const PlanetShadbala *find(const QList<PlanetShadbala> &rows, const char *name) {
    for (const auto &r : rows)
        if (r.planet == QLatin1String(name)) return &r;
    return nullptr;
}

} // namespace

// The sample chart worked out by hand. The ascendant is at 102.5°, the
// Moon 135.5° from the Sun (K = 135.5 / 3, a day birth with the Sun in the
// tenth). Per planet: the seven varga dignities (D1, 2, 3, 7, 9, 12, 30), the
// arc from the debilitation point (uchcha = arc / 3), oja-yugma, kendradi and
// drekkana; the arc from the weakest point of dig bala; nathonnatha and
// paksha of kala bala; cheshta; and the quarter-aspects that make up drik
// bala, in the chart's order.
TEST(Shadbala, SampleChartComponents) {
    const double K = 135.5 / 3;
    // Runs from 0 to 60 and peaks where lon + 23.44 reaches 90°. It counts half in kala bala, and
    // for the Sun it also serves as cheshta.
    const auto ayana = [](double lon) { return 30 * (1 + std::sin((lon + 23.44) * M_PI / 180)); };
    struct Want {
        const char *planet;
        double lon;
        // The arcs are in degrees, at most 180, and a third of an arc gives at most 60 virupas.
        // Storing the arc keeps the hand calculation visible.
        double vargas, uchchaArc, oja, kendradi, drekkana;
        // With the ascendant at 102.5°, the weakest point is 192.5° for the Sun and Mars, 12.5°
        // for the Moon and Venus, 282.5° for Mercury and Jupiter, and the ascendant itself for
        // Saturn. The Sun at 22.7° is 169.8° from 192.5°.
        double digArc;
        // By day the Sun, Mercury, Jupiter and Venus get 60 for nathonnatha and the other three
        // get 0. Paksha is K, about 45.17, for the benefics Mercury, Jupiter and Venus, and 60 - K
        // for the Sun, Mars and Saturn.
        double nathonnatha, paksha;
        double cheshta;
        // Benefics add and malefics subtract a quarter of their aspect. For the Sun's row the Moon
        // is 224.5° behind, so its aspect is 240 - 224.5 = 15.5 and the term is 3.875. Saturn,
        // 182.7° behind, gives 57.3 / 4 = 14.325 with a minus sign. Planets whose aspect is zero
        // are left out of the sums.
        double drik;
        double naisargika, required;
        std::uint32_t color;
    };
    const Want want[] = {
        // In Aries, whose lord Mars is a friend in the 10th from it (22.5); 167.3° past 190°.
        {"Sun", 22.7, 22.5 + 10 + 22.5 + 3.75 + 10 + 1.875 + 3.75, 167.3, 30, 60, 0, 169.8, 60, 60 - K, ayana(22.7),
         3.875 - 11.25 + 1.5375 + 0.3125 - 14.325 - 4.35, 60.0, 6.5, 0xFFEA580C},
        // In Virgo, house 3; the Moon's paksha is 2K and its cheshta K.
        {"Moon", 158.2, 10 + 30 + 10 + 3.75 + 15 + 15 + 10, 54.8, 30, 15, 0, 145.7, 0, 2 * K, K,
         -3.875 - 11.25 + 7.525 + 4.55 + 12 - 10.8875 - 3.3875, 51.43, 6.0, 0xFF0284C7},
        // Retrograde: cheshta 60; exalted Capricorn gives no own-sign dignity.
        {"Mars", 281.4, 15 + 10 + 15 + 10 + 30 + 15 + 10, 163.4, 15, 60, 0, 88.9, 0, 60 - K, 60,
         -2.3375 + 0.8 + 3.3375 + 13.4 + 1.1 - 15 - 5.975 - 0.7625, 17.14, 5.0, 0xFFDC2626},
        // 14.6° from the Sun: cheshta 14.6 + 15.
        {"Mercury", 8.1, 15 + 10 + 15 + 22.5 + 30 + 1.875 + 3.75, 23.1, 30, 60, 0, 85.6, 60, K, 29.6,
         7.525 - 10.425 + 3.3625 - 12.025 - 0.7, 25.71, 7.0, 0xFF16A34A},
        // On its exaltation point (uchcha 60); atichari: cheshta 45.
        {"Jupiter", 95.0, 22.5 + 22.5 + 22.5 + 15 + 22.5 + 10 + 10, 180, 15, 60, 15, 172.5, 60, K, 45,
         -6.825 + 0.4 - 13.4 + 10.475 + 9.4 - 1.875 - 7.575, 34.29, 6.5, 0xFFD97706},
        // 32.5° from the Sun: cheshta 32.5 + 15.
        {"Venus", 350.2, 3.75 + 10 + 15 + 10 + 10 + 15 + 10, 173.2, 30, 15, 0, 22.3, 60, K, 47.5,
         12 - 5.95 + 15 - 7.55 - 1.8875 - 9.3875, 42.86, 5.5, 0xFFDB2777},
        // Exalted in Libra at 20°, retrograde.
        {"Saturn", 200.0, 10 + 10 + 10 + 30 + 10 + 10 + 10, 180, 30, 60, 15, 97.5, 0, 60 - K, 60,
         -14.325 + 1.475 - 2.675 + 12.025 + 9.375 + 7.55 - 3.675, 8.57, 5.0, 0xFF4F46E5},
    };
    const QList<PlanetShadbala> rows = AstroShadbala::calculate(sampleChart());
    // Rahu and Ketu get no row of their own, yet they do cast aspects: the -4.35 in the Sun's drik
    // is Ketu's, 137.4° behind.
    ASSERT_EQ(rows.size(), 7);
    for (int i = 0; i < 7; ++i) {
        const Want &w = want[i];
        const PlanetShadbala &r = rows[i];
        SCOPED_TRACE(w.planet);
        const double uchcha = w.uchchaArc / 3;
        // The names are C strings, so one side is turned into std::string; comparing the pointers
        // would compare addresses.
        const double cheshta = std::string(w.planet) == "Sun" ? ayana(w.lon) : w.cheshta;
        EXPECT_EQ(r.planet, w.planet);
        EXPECT_NEAR(r.sthana, w.vargas + uchcha + w.oja + w.kendradi + w.drekkana, 1e-9);
        EXPECT_NEAR(r.dig, w.digArc / 3, 1e-9);
        // Nathonnatha and ayana are halved while paksha enters in full, and a fixed 30 is added
        // for every planet.
        EXPECT_NEAR(r.kala, w.nathonnatha * 0.5 + w.paksha + ayana(w.lon) * 0.5 + 30, 1e-9);
        EXPECT_NEAR(r.cheshta, cheshta, 1e-9);
        EXPECT_EQ(r.naisargika, w.naisargika);
        EXPECT_NEAR(r.drik, w.drik, 1e-9);
        // Ishta is the geometric mean of uchcha and cheshta, and kashta that of what each lacks to
        // 60. Jupiter has uchcha 60 and cheshta 45, so ishta is the root of 2700, about 51.96, and
        // kashta is 0.
        EXPECT_NEAR(r.ishta, std::sqrt(uchcha * cheshta), 1e-9);
        EXPECT_NEAR(r.kashta, std::sqrt((60 - uchcha) * (60 - cheshta)), 1e-9);
        EXPECT_EQ(r.requiredRupas, w.required);
        EXPECT_EQ(r.color, w.color);
    }
}

TEST(Shadbala, MissingAndUnknownPlanets) {
    KundliResult nodes;
    nodes.planets = {planet("Rahu", 10), planet("Ketu", 190)};
    // The nodes alone produce no rows, the same result as a chart with no planets.
    EXPECT_TRUE(AstroShadbala::calculate(nodes).isEmpty());
    EXPECT_TRUE(AstroShadbala::calculate(KundliResult{}).isEmpty());

    // A lower-case "sun" is not the Sun: no row, and Mercury's cheshta is
    // measured from 0° (the Sun's default), not from the "sun" at 100°.
    KundliResult c;
    c.planets = {planet("sun", 100, 10), planet("Mercury", 45)};
    const QList<PlanetShadbala> rows = AstroShadbala::calculate(c);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].planet, "Mercury");
    EXPECT_DOUBLE_EQ(rows[0].cheshta, 55); // 45° from 0°, clamped at 55
    // Without a Moon, the paksha is the distance from 90° to the Sun (at 0):
    // K = 30, and Mercury's kala = 60 * 0.5 + 30 + ayana / 2 + 30.
    const double ayana = 30 * (1 + std::sin((45 + 23.44) * M_PI / 180));
    EXPECT_NEAR(rows[0].kala, 30 + 30 + ayana * 0.5 + 30, 1e-9);
}

TEST(Shadbala, DayOrNightBirthFollowsTheSunsStoredHouse) {
    // Only the stored house changes between calls, so paksha, ayana and the fixed part cancel in
    // the subtraction and nathonnatha is left.
    const auto sunKala = [](int house) {
        KundliResult c;
        c.planets = {planet("Sun", 40, house)};
        return AstroShadbala::calculate(c).at(0).kala;
    };
    EXPECT_DOUBLE_EQ(sunKala(12) - sunKala(6), 30); // nathonnatha 60 × 0.5 by day
    // Houses 7 and 12 are the two ends of the half above the horizon, and both count as day.
    EXPECT_DOUBLE_EQ(sunKala(7), sunKala(12));
    // An unset house counts as a night birth here, just like house 6.
    EXPECT_DOUBLE_EQ(sunKala(0), sunKala(6));
}

TEST(Shadbala, UchchaFromTheExaltationPoint) {
    // The Sun's cheshta is its ayana value Y, so ishta² = U × Y.
    const auto sunAt = [](double lon) {
        KundliResult c;
        c.planets = {planet("Sun", lon, 1)};
        return AstroShadbala::calculate(c).at(0);
    };
    // 10° is 180° away from the debilitation point at 190°, so uchcha is 180 / 3 = 60, the
    // maximum.
    const PlanetShadbala exalted = sunAt(10);
    EXPECT_NEAR(exalted.ishta * exalted.ishta, 60 * exalted.cheshta, 1e-9);
    const PlanetShadbala debilitated = sunAt(190);
    // At 190° the arc is zero, which makes ishta zero whatever the cheshta is, and leaves 60 as
    // the first factor of kashta².
    EXPECT_DOUBLE_EQ(debilitated.ishta, 0);
    EXPECT_NEAR(debilitated.kashta * debilitated.kashta, 60 * (60 - debilitated.cheshta), 1e-9);
}

// Retrograde is decided before atichari, so a planet with both flags gets 60 and not 45. Otherwise
// Mars, Jupiter and Saturn take a third of their distance from the Sun, held within 15..58: 20 / 3
// is raised to 15, and 180 / 3 = 60 is cut to 58. Mercury and Venus take the distance plus 15, at
// most 55. The distance is the shorter way round, so Venus at 355° is 5° away and gets 20.
TEST(Shadbala, Cheshta) {
    struct Case {
        const char *name;
        double lon;
        bool retro, atichari;
        double cheshta;
    };
    // The Sun sits at 0° in every case.
    const Case cases[] = {
        {"Mars", 100, true, true, 60},     {"Mars", 100, false, true, 45},  {"Mars", 100, false, false, 100 / 3.0},
        {"Mars", 20, false, false, 15},    {"Saturn", 180, false, false, 58}, {"Mercury", 5, false, false, 20},
        {"Mercury", 45, false, false, 55}, {"Venus", 355, false, false, 20}, {"Jupiter", 300, false, false, 20},
    };
    for (const Case &c : cases) {
        KundliResult chart;
        chart.planets = {planet("Sun", 0, 1), planet(c.name, c.lon, 1, c.retro, c.atichari)};
        const QList<PlanetShadbala> rows = AstroShadbala::calculate(chart);
        const PlanetShadbala *r = find(rows, c.name);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->cheshta, c.cheshta, 1e-12) << c.name << " " << c.lon;
    }
}

// The general curve joins fixed points: 0 at 30°, 15 at 60°, 45 at 90° and 30 at 120°. Just past
// 120° it drops and then follows x - 120 up to 60 at 180°, after which it falls to 0 at 240°, with
// a small rise to 15 at 270°. Special aspects replace the curve: Mars at 225° has 45 where the
// curve gives 15, Jupiter at 121° has 60 where it gives 1, and Saturn at 75° has 60 where it gives
// 30.
TEST(Shadbala, AspectVirupa) {
    struct Case {
        const char *name;
        double x, value;
    };
    const Case cases[] = {
        {"Sun", 29.9, 0},    {"Sun", 30, 0},      {"Sun", 60, 15},      {"Sun", 90, 45},    {"Sun", 100, 40},
        {"Mars", 100, 45},   {"Mars", 225, 45},   {"Sun", 120, 30},     {"Sun", 121, 1},    {"Jupiter", 121, 60},
        {"Jupiter", 255, 60}, {"Sun", 180, 60},   {"Sun", 210, 30},     {"Sun", 240, 0},    {"Sun", 270, 15},
        {"Saturn", 75, 60},  {"Saturn", 285, 60}, {"Sun", 300, 0},      {"Sun", 330, 0},    {"Moon", 165, 45},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(AstroShadbala::aspectVirupa(c.name, 0, c.x), c.value, 1e-9) << c.name << " " << c.x;
        // Measured forward from the aspecting planet, wrapping through 0°.
        EXPECT_NEAR(AstroShadbala::aspectVirupa(c.name, 350, c.x - 10), c.value, 1e-9) << c.name << " " << c.x;
    }
    // angDiff takes the shorter way round, so its result stays within 0..180, and it accepts
    // negative angles.
    EXPECT_DOUBLE_EQ(AstroShadbala::angDiff(350, 10), 20);
    EXPECT_DOUBLE_EQ(AstroShadbala::angDiff(-90, 90), 180);
}

TEST(Shadbala, DrikStaysWithinBounds) {
    KundliResult c;
    c.planets = {planet("Moon", 0)};
    // Many malefics casting full aspects (180° away) and duplicates that each count.
    for (int i = 0; i < 5; ++i) {
        c.planets.append(planet("Saturn", 180));
        c.planets.append(planet("Mars", 180));
    }
    // A full aspect counts 60 / 4 = 15, so ten malefics would come to -150 without the limit. The
    // temporary list lives to the end of this expression, which is long enough for the pointer
    // that find returns.
    EXPECT_DOUBLE_EQ(find(AstroShadbala::calculate(c), "Moon")->drik, -45);
    c.planets = {planet("Moon", 0)};
    for (int i = 0; i < 8; ++i) c.planets.append(planet("Jupiter", 180));
    // Eight times 15 is 120, cut to the upper limit of 45.
    EXPECT_DOUBLE_EQ(find(AstroShadbala::calculate(c), "Moon")->drik, 45);
}

TEST(Shadbala, Getters) {
    struct Case {
        double sum, required, total, percent;
        const char *rating;
        bool strong;
    };
    // The total is held within 0..900 and the percentage is capped at 220: 950 becomes 900, which
    // is 15 rupas or 300% of 5, shown as 220. The rows at 120, 100 and 80 percent belong to the
    // higher rating, so those limits are inclusive, as 99.99 falling to Madhya confirms for 100.
    const Case cases[] = {
        {950, 5.0, 900, 220, "Ati-Bali (Excellent)", true},
        {-10, 5.0, 0, 0, "Alpa (Weak)", false},
        {660, 5.0, 660, 220, "Ati-Bali (Excellent)", true}, // 11 rupas: ratio 2.2
        {720, 5.0, 720, 220, "Ati-Bali (Excellent)", true},
        {360, 5.0, 360, 120, "Ati-Bali (Excellent)", true},
        {300, 5.0, 300, 100, "Purna (Strong)", true},       // exactly the minimum is strong
        {299.97, 5.0, 299.97, 99.99, "Madhya (Moderate)", false},
        {240, 5.0, 240, 80, "Madhya (Moderate)", false},
        {200, 5.0, 200, 200 / 3.0, "Alpa (Weak)", false},
        {120, 0.0, 120, 100, "Purna (Strong)", true},       // no minimum: ratio 1
    };
    for (const Case &c : cases) {
        PlanetShadbala s;
        // The whole sum goes into one component, which relies on the others starting at 0 in a new
        // record.
        s.sthana = c.sum;
        s.requiredRupas = c.required;
        s.ishta = 1000; // not part of the total
        EXPECT_NEAR(s.totalVirupas(), c.total, 1e-9) << c.sum;
        EXPECT_NEAR(s.totalRupas(), c.total / 60, 1e-9) << c.sum;
        EXPECT_NEAR(s.strengthPercent(), c.percent, 1e-9) << c.sum;
        EXPECT_EQ(s.ratingLabel(), c.rating) << c.sum;
        EXPECT_EQ(s.isStrong(), c.strong) << c.sum;
    }
}

TEST(Shadbala, UnusableSignAndHouseNumbers) {
    // A sign number outside 1..12 is read from the longitude; a house of 0 from the sign.
    KundliResult good = sampleChart();
    KundliResult bad = good;
    // Indexes 2, 3 and 4 are Mars, Mercury and Jupiter. Their longitudes are unchanged, so the
    // totals must come out as for the intact chart.
    bad.planets[2].signNo = 0;
    bad.planets[3].signNo = 15;
    bad.planets[4].house = 0;
    bad.ascendantSignNo = 4;
    const QList<PlanetShadbala> a = AstroShadbala::calculate(good), b = AstroShadbala::calculate(bad);
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i].totalVirupas(), b[i].totalVirupas(), 1e-9) << i;

    // An ascendant outside 1..12 is clamped.
    bad = good;
    // Wrapping 40 would give 4, the sample's own Cancer, so comparing with sign 12 tells clamping
    // from wrapping. Dig bala is compared because it is measured from the ascendant.
    bad.ascendantSignNo = 40;
    good.ascendantSignNo = 12;
    EXPECT_NEAR(AstroShadbala::calculate(bad)[0].dig, AstroShadbala::calculate(good)[0].dig, 1e-12);
}

// Dig bala is 10 for each house away from the type's weakest house, by the shorter way round: the
// seventh for nara, the fourth for chatushpada, the tenth for jalachara and the first for keeta.
// House 10 in Aries is six from the fourth and gets 60; house 12 in Gemini is five from the
// seventh and gets 50.
TEST(BhavaBala, SampleChartHouses) {
    struct Want {
        int house;
        const char *sign, *lord;
        BhavaDigType dig;
        double digBala, drishti;
        // Rank 1 is the highest total. Jupiter rules houses 6 and 9, so their adhipati is equal
        // and the rest decides: 10 + 64.275 puts house 9 first, ahead of house 6 with 10 +
        // 47.8375.
        int rank;
    };
    const Want want[] = {
        {1, "Cancer", "Moon", BhavaDigType::jalachara, 30.0, 25.025, 7},
        {2, "Leo", "Sun", BhavaDigType::chatushpada, 20.0, -21.3, 9},
        {3, "Virgo", "Mercury", BhavaDigType::nara, 40.0, 64.8875, 5},
        {4, "Libra", "Venus", BhavaDigType::nara, 30.0, 90.75, 3},
        {5, "Scorpio", "Mars", BhavaDigType::keeta, 40.0, 82.3, 4},
        {6, "Sagittarius", "Jupiter", BhavaDigType::nara, 10.0, 47.8375, 2},
        {7, "Capricorn", "Saturn", BhavaDigType::chatushpada, 30.0, 49.8625, 6},
        {8, "Aquarius", "Saturn", BhavaDigType::nara, 10.0, 21.225, 10},
        {9, "Pisces", "Jupiter", BhavaDigType::jalachara, 10.0, 64.275, 1},
        {10, "Aries", "Mars", BhavaDigType::chatushpada, 60.0, -6.7, 12},
        {11, "Taurus", "Venus", BhavaDigType::chatushpada, 50.0, -4.125, 11},
        {12, "Gemini", "Mercury", BhavaDigType::nara, 50.0, 19.8125, 8},
    };
    const KundliResult chart = sampleChart();
    const QList<PlanetShadbala> strengths = AstroShadbala::calculate(chart);
    const QList<HouseBhavaBala> rows = AstroBhavaBala::calculate(chart, strengths);
    ASSERT_EQ(rows.size(), 12);
    const std::uint32_t colors[12] = {0xFF9A3412, 0xFFD97706, 0xFF0284C7, 0xFF0D9488, 0xFF16A34A, 0xFFCA8A04,
                                      0xFFDB2777, 0xFF7C3AED, 0xFF4F46E5, 0xFFEA580C, 0xFF059669, 0xFF6B7280};
    for (int i = 0; i < 12; ++i) {
        const Want &w = want[i];
        const HouseBhavaBala &r = rows[i];
        EXPECT_EQ(r.house, w.house);
        EXPECT_EQ(r.sign, w.sign) << w.house;
        EXPECT_EQ(r.lord, w.lord) << w.house;
        EXPECT_EQ(r.digType, w.dig) << w.house;
        // The lord's strength is its shadbala total, checked component by component above.
        EXPECT_NEAR(r.adhipati, find(strengths, w.lord)->totalVirupas(), 1e-9) << w.house;
        EXPECT_NEAR(r.dig, w.digBala, 1e-9) << w.house;
        EXPECT_NEAR(r.drishti, w.drishti, 1e-9) << w.house;
        EXPECT_EQ(r.rank, w.rank) << w.house;
        // Seven rupas are 420 virupas, the 100% mark in the getter test below.
        EXPECT_EQ(r.requiredRupas, 7.0);
        EXPECT_EQ(r.color, colors[i]);
    }
}

TEST(BhavaBala, AriesRisingAtTenDegrees) {
    KundliResult c;
    c.ascendantSignNo = 1;
    c.ascendantDegree = 10;
    // An empty strength list is accepted; the lords then take a stand-by strength instead of a
    // looked-up total.
    const QList<HouseBhavaBala> rows = AstroBhavaBala::calculate(c, {});
    EXPECT_EQ(rows[0].sign, "Aries");
    EXPECT_EQ(rows[0].lord, "Mars");
    EXPECT_EQ(rows[11].sign, "Pisces");
    EXPECT_EQ(rows[11].lord, "Jupiter");
    EXPECT_EQ(rows[0].digType, BhavaDigType::chatushpada);
    EXPECT_DOUBLE_EQ(rows[0].dig, 30);
    for (const HouseBhavaBala &h : rows) {
        EXPECT_EQ(h.adhipati, 330) << h.house; // no shadbala: every lord 330
        EXPECT_EQ(h.drishti, 0) << h.house;    // no planets: no aspects
    }
    // Equal totals keep house order; the ranks are 1..12 once each.
    QList<int> seen;
    // With adhipati and drishti equal throughout, dig bala alone orders the houses, and ties do
    // occur: house 5 in Leo and house 6 in Virgo both get 10.
    for (const HouseBhavaBala &h : rows) seen << h.rank;
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(seen[i], i + 1);
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j)
            if (rows[i].totalVirupas() == rows[j].totalVirupas()) { EXPECT_LT(rows[i].rank, rows[j].rank); }
}

// The type follows the longitude and not just the sign, because Sagittarius and Capricorn change
// type halfway. 255° is 15° Sagittarius and 285° is 15° Capricorn, and the midpoint itself belongs
// to the second half. Negative longitudes wrap, so -15 is read as 345°.
TEST(BhavaBala, ClassifyDigType) {
    struct Case {
        double lon;
        BhavaDigType want;
    };
    const Case cases[] = {
        {254.9, BhavaDigType::nara},       {255, BhavaDigType::chatushpada}, {284.9, BhavaDigType::chatushpada},
        {285, BhavaDigType::jalachara},    {0, BhavaDigType::chatushpada},   {45, BhavaDigType::chatushpada},
        {75, BhavaDigType::nara},          {100, BhavaDigType::jalachara},   {135, BhavaDigType::chatushpada},
        {165, BhavaDigType::nara},         {195, BhavaDigType::nara},        {225, BhavaDigType::keeta},
        {315, BhavaDigType::nara},         {345, BhavaDigType::jalachara},   {-15, BhavaDigType::jalachara},
    };
    for (const Case &c : cases) EXPECT_EQ(AstroBhavaBala::classifyDigType(c.lon), c.want) << c.lon;
    // The text includes the type name before the dot, so code that stores or compares it must use
    // the full form.
    EXPECT_EQ(bhavaDigTypeText(BhavaDigType::keeta), "BhavaDigType.keeta");
}

TEST(BhavaBala, DrishtiOnACusp) {
    // Cusp at 0°: Jupiter 120° behind adds 60 in full; Venus at the same
    // distance a quarter of 30; Saturn 60° behind takes a quarter of 60.
    EXPECT_DOUBLE_EQ(AstroBhavaBala::bhavaDrishtiBala({planet("Jupiter", 240)}, 0, 0.5), 60);
    EXPECT_DOUBLE_EQ(AstroBhavaBala::bhavaDrishtiBala({planet("Venus", 240)}, 0, 0.5), 7.5);
    EXPECT_DOUBLE_EQ(AstroBhavaBala::bhavaDrishtiBala({planet("Saturn", 300)}, 0, 0.5), -15);
    // The Moon helps when waxing past half, hurts before; the nodes do not aspect here.
    EXPECT_DOUBLE_EQ(AstroBhavaBala::bhavaDrishtiBala({planet("Moon", 180)}, 0, 0.5), 15);
    // The third argument decides the Moon's sign only: at exactly 0.5 it still helps, and just
    // below that the same 60 / 4 = 15 is subtracted.
    EXPECT_DOUBLE_EQ(AstroBhavaBala::bhavaDrishtiBala({planet("Moon", 180)}, 0, 0.49), -15);
    EXPECT_DOUBLE_EQ(AstroBhavaBala::bhavaDrishtiBala({planet("Rahu", 180), planet("Ketu", 180)}, 0, 0.5), 0);
    QList<Planet> many(6, planet("Jupiter", 180));
    // Six full aspects make 360 and are cut to 150. The limits are not symmetric: thirty malefics
    // at -15 make -450, which stops at -90.
    EXPECT_DOUBLE_EQ(AstroBhavaBala::bhavaDrishtiBala(many, 0, 0.5), 150);
    QList<Planet> malefics(30, planet("Sun", 180));
    EXPECT_DOUBLE_EQ(AstroBhavaBala::bhavaDrishtiBala(malefics, 0, 0.5), -90);
}

TEST(BhavaBala, Getters) {
    struct Case {
        double sum, total, percent;
        const char *key, *label;
        bool strong;
    };
    // Percentages are taken against 420 virupas, so 483 is 115% and 357 is 85%. The total is held
    // within 0..1200 and the percentage is again capped at 220. The bands differ from those of the
    // planets: 84.99% is already Alpa for a house, while a planet at 80% is still Madhya.
    const Case cases[] = {
        {1300, 1200, 220, "atiBali", "Ati-Bali (Excellent)", true},
        {588, 588, 140, "atiBali", "Ati-Bali (Excellent)", true},
        {483, 483, 115, "atiBali", "Ati-Bali (Excellent)", true},
        {420, 420, 100, "purna", "Purna (Strong)", true},
        {357, 357, 85, "madhya", "Madhya (Moderate)", false},
        {356.958, 356.958, 84.99, "alpa", "Alpa (Weak)", false},
        {-50, 0, 0, "alpa", "Alpa (Weak)", false},
    };
    for (const Case &c : cases) {
        HouseBhavaBala h;
        h.adhipati = c.sum;
        EXPECT_NEAR(h.totalVirupas(), c.total, 1e-9) << c.sum;
        EXPECT_NEAR(h.strengthPercent(), c.percent, 1e-9) << c.sum;
        EXPECT_EQ(h.ratingKey(), c.key) << c.sum;
        EXPECT_EQ(h.ratingLabel(), c.label) << c.sum;
        EXPECT_EQ(h.isStrong(), c.strong) << c.sum;
    }
}

TEST(BhavaBala, OutOfRangeAscendantIsClamped) {
    KundliResult a, b;
    a.ascendantSignNo = 0;
    // 45° does not fit within a sign. Added as it stands it would carry the first cusp into
    // Taurus, so it is limited to the end of the sign and house 1 stays in Aries.
    a.ascendantDegree = 45;
    b.ascendantSignNo = 1;
    b.ascendantDegree = 29.9999;
    const QList<HouseBhavaBala> ra = AstroBhavaBala::calculate(a, {}), rb = AstroBhavaBala::calculate(b, {});
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(ra[i].sign, rb[i].sign);
        EXPECT_DOUBLE_EQ(ra[i].dig, rb[i].dig);
    }
    EXPECT_EQ(ra[0].sign, "Aries");
}

TEST(StrengthsOfAnOfflineChart, AllFourCalculatorsAgreeWithTheEnginesRecords) {
    const KundliResult chart =
        LocalKundliCalculator::calculateOfflineKundli("1990-08-15", 28.6139, 77.209, "10:30", 5.5);
    const QList<PlanetShadbala> sb = AstroShadbala::calculate(chart);
    ASSERT_EQ(sb.size(), 7);
    for (const PlanetShadbala &r : sb) {
        EXPECT_GE(r.dig, 0);
        EXPECT_LE(r.dig, 60);
        EXPECT_GE(r.drik, -45);
        EXPECT_LE(r.drik, 45);
        EXPECT_GT(r.totalVirupas(), 0);
    }
    const QList<HouseBhavaBala> houses = AstroBhavaBala::calculate(chart, sb);
    ASSERT_EQ(houses.size(), 12);
    // The house row finds its sign name from the sign number, while the chart carries its own, so
    // this checks that the two agree.
    EXPECT_EQ(houses[0].sign, chart.ascendantSign);
    QList<int> ranks;
    for (const HouseBhavaBala &h : houses) ranks << h.rank;
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    const AshtakvargaCalculator av = AshtakvargaCalculator::fromChart(chart);
    EXPECT_EQ(av.planetSigns().size(), 7);
    const SignBindus sav = AshtakvargaCalculator::calculateSAV(av.calculateBAVs());
    // The contribution tables hold a fixed number of bindus per planet, 48 + 49 + 39 + 54 + 56 +
    // 52 + 39 = 337 from the Sun to Saturn. The planets' positions only move them between signs,
    // so this total holds for any birth data.
    EXPECT_EQ(std::accumulate(sav.begin(), sav.end(), 0), 337);

    const QList<VimsopakaStrengthItem> vims = AstroVimsopaka::calculate(chart);
    // Here the two nodes are rated as well, hence nine rows against the seven of shadbala.
    ASSERT_EQ(vims.size(), 9);
    for (const auto &v : vims) {
        EXPECT_GE(v.score, 2);
        EXPECT_LE(v.score, 20);
        // Exact equality works because rounding an already rounded score gives the same double
        // again.
        EXPECT_EQ(v.score, roundTo(v.score, 2));
    }
    EXPECT_EQ(AstroStrengths::calculate(chart).size(), 9);
}
