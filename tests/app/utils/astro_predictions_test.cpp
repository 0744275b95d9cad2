/*
 * Checks three sources of chart readings: the per-planet prediction texts, the paragraph analysis
 * of a divisional chart with its closing verdict, and the tables for a planet's functional nature
 * and aspects. Much of the expected output is display text compared word for word, so a change of
 * wording in the engines must be matched here. The prediction tests give planets a stored house,
 * while the divisional tests give only signs and let the engine count houses from the lagna.
 */
#include "support/chart_fixtures.h"
#include "utils/astro_divisional_predictions.h"
#include "utils/astro_functional_nature.h"
#include "utils/astro_predictions.h"

#include <gtest/gtest.h>

using namespace vt;
using vt::test::chartOf;
using vt::test::chartPlanet;

namespace {

// Sign and house are given separately because the predictions use them for different things: the
// sign names the lord, the house picks the theme.
Planet housed(const char *name, int sign, int house) {
    Planet p = chartPlanet(QString::fromLatin1(name), sign);
    p.house = house;
    return p;
}

} // namespace

// The category follows the house, and houses 1 and 2 share one. The lord follows the sign, so 8
// gives Mars and the out-of-range 13 gives "Unknown". House 0 still yields a prediction, with a
// general theme and the same category as house 11.
TEST(AstroPredictions, CategoriesSentencesAndOrder) {
    struct Case {
        int house;
        int sign;
        const char *category;
        const char *tail; // the appended sentence, or "" for none
        const char *lord;
    } cases[] = {
        {1, 1, "Personality & Wealth", " Being in a trine (Trikona) house", "Mars"},
        {2, 2, "Personality & Wealth", "", "Venus"},
        {11, 11, "Gains & Network", "", "Saturn"},
        {8, 8, "Challenges & Spirituality", " Being in a Dusthana (difficult) house", "Mars"},
        {0, 13, "Gains & Network", "", "Unknown"},
    };
    for (const auto &c : cases) {
        const auto out = AstroPredictions::generatePredictions(chartOf(1, 0, {housed("Sun", c.sign, c.house)}));
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0].category, QLatin1String(c.category));
        EXPECT_TRUE(out[0].text.contains(QStringLiteral("which is ruled by ") + QLatin1String(c.lord)));
        // Searching for the shared opening words also proves the absence of a tail: houses 2, 11
        // and 0 must carry neither sentence.
        const bool hasTail = out[0].text.contains(QStringLiteral(" Being in a "));
        EXPECT_EQ(hasTail, *c.tail != 0) << c.house;
        if (*c.tail) { EXPECT_TRUE(out[0].text.contains(QLatin1String(c.tail))); }
        if (c.house == 0) { EXPECT_TRUE(out[0].text.contains(QStringLiteral("influences various aspects of life."))); }
    }
    const auto one = AstroPredictions::generatePredictions(chartOf(1, 0, {housed("Moon", 4, 4)}));
    // One text is compared whole, to fix the joins between its parts. House 4 adds no trine or
    // dusthana sentence, so the text ends after the planet's themes.
    EXPECT_EQ(one[0].text,
              QStringLiteral("Moon is placed in house 4 (Cancer), which is ruled by Moon. This placement strongly influences home, "
                             "peace, property, mother, and inner happiness. Because Moon represents mind, emotions, mother, comfort, and "
                             "public connection, you will see these themes manifesting prominently in this area of your life."));

    const auto all = AstroPredictions::generatePredictions(test::normalChart());
    EXPECT_EQ(all.size(), 9); // "Ascendant" and "Uranus" give nothing
    // Results are sorted by category name, and equal neighbours are allowed because several
    // planets can share a category.
    for (int i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].category, all[i].category);
    // Stable within a category: chart order is kept.
    const auto same = AstroPredictions::generatePredictions(chartOf(1, 0, {housed("Venus", 1, 1), housed("Sun", 2, 2)}));
    ASSERT_EQ(same.size(), 2);
    // Houses 1 and 2 fall in the same category, so the sort has no reason to swap the two.
    // Ordering by planet name would have put the Sun first.
    EXPECT_EQ(same[0].planet, QStringLiteral("Venus"));
}

TEST(AstroDivisionalPredictions, ScoreAndVerdicts) {
    // D1 with an Aries lagna: Mars (the lord) in house 5, Jupiter in house 1 -> 5 + 2.
    auto paras = AstroDivisionalPredictions::getDeepAnalysis(
        QStringLiteral("D1"), 1, {chartPlanet(QStringLiteral("Mars"), 5), chartPlanet(QStringLiteral("Jupiter"), 1)}, 1);
    // The verdict is always read as the last paragraph, so the list must be known to be filled
    // before last() is called.
    ASSERT_GE(paras.size(), 5);
    EXPECT_TRUE(paras.last().startsWith(QStringLiteral("★ FINAL VERDICT: Favorable & Protected Promise\n")));
    // The paragraph is searched for in the whole list, so this check does not depend on its
    // position. Mars rules the Aries lagna, and sign 5 counted from lagna 1 is house 5.
    EXPECT_TRUE(paras.contains(QStringLiteral(
        "✦ VARGA LAGNA LORD INTEGRITY:\nThe Varga Lagna Lord (Mars) is strongly placed in the supportive 5 house. This is a highly "
        "auspicious BPHS principle, acting as a massive shield that protects the significations of overall life and physical self "
        "and ensures the native has the inherent capacity to achieve success here.")));

    // With lagna 1 the sign number equals the house number. Saturn in 8 alone leaves the verdict
    // at mixed, and it takes Rahu in 12 as well to tip it to high pressure. The Sun and Moon
    // together in 7 do not lift it to favorable.
    struct Case {
        QList<Planet> planets;
        const char *verdict;
    } cases[] = {
        {{chartPlanet(QStringLiteral("Saturn"), 8)}, "Mixed & Balanced Outcomes"},
        {{chartPlanet(QStringLiteral("Saturn"), 8), chartPlanet(QStringLiteral("Rahu"), 12)}, "High Karmic Pressure"},
        {{chartPlanet(QStringLiteral("Sun"), 7), chartPlanet(QStringLiteral("Moon"), 7)}, "Mixed & Balanced Outcomes"},
    };
    for (const auto &c : cases) {
        paras = AstroDivisionalPredictions::getDeepAnalysis(QStringLiteral("D1"), 1, c.planets, 1);
        EXPECT_TRUE(paras.last().startsWith(QStringLiteral("★ FINAL VERDICT: ") + QLatin1String(c.verdict))) << c.verdict;
        for (const auto &p : paras) EXPECT_FALSE(p.startsWith(QStringLiteral("✦"))); // Mars is absent
    }
}

TEST(AstroDivisionalPredictions, ThemesHousesAndSkippedBodies) {
    // This Venus has a sign but a full degree of 0, and the analysis passes over it: it gets no
    // paragraph and does not count as a blessing, although it would stand in house 1.
    const Planet zero = [] {
        Planet p = chartPlanet(QStringLiteral("Venus"), 1, 0);
        p.fullDegree = 0;
        return p;
    }();
    // D99 has no theme of its own and gets the general wording. Of the three bodies only Uranus
    // earns a paragraph, and its text is the general one too; the Ascendant entry is skipped.
    const auto paras = AstroDivisionalPredictions::getDeepAnalysis(
        QStringLiteral("D99"), 1, {chartPlanet(QStringLiteral("Uranus"), 3), chartPlanet(QStringLiteral("Ascendant"), 1), zero}, 1);
    EXPECT_TRUE(paras[0].startsWith(QStringLiteral("This D99 chart must be judged for specific divisional chart matters.")));
    ASSERT_EQ(paras.size(), 5); // opening, house 3, blessings, frictions, verdict
    // The space at the end belongs to the expected text, so trimming the paragraph would fail
    // here.
    EXPECT_EQ(paras[1], QStringLiteral("In the 3 house from divisional Lagna, Uranus is placed in Gemini. This house represents "
                                       "courage, siblings, skills, communication and effort. Uranus brings unique planetary energy "
                                       "into this house. "));
    EXPECT_EQ(paras[2], QStringLiteral("✓ AUSPICIOUS PLACEMENTS (Blessings):\nNo major benefic protections detected in key houses."));
    EXPECT_TRUE(paras[4].startsWith(QStringLiteral("★ FINAL VERDICT: Mixed & Balanced Outcomes")));
    // Without a lagna sign no house can be counted, so the result is empty and has not even a
    // verdict.
    EXPECT_TRUE(AstroDivisionalPredictions::getDeepAnalysis(QStringLiteral("D9"), 0, {}, 9).isEmpty());
}

TEST(AstroFunctionalNature, NatureTable) {
    // A label comes from the houses a planet's signs fall in, counted from the ascendant. For
    // ascendant 2, Saturn's signs 10 and 11 are houses 9 and 10; for 7 they are houses 4 and 5.
    // Venus from 1 and Mars from 7 both rule houses 2 and 7. Spaces around a name are ignored but
    // case is not: "jupiter" with ascendant 9 reads as neutral, although Jupiter rules that sign.
    struct Case {
        const char *planet;
        int asc;
        const char *label;
    } cases[] = {{"Saturn", 2, "Supreme Yogakaraka"}, {"Saturn", 7, "Supreme Yogakaraka"}, {"Venus", 1, "Primary Maraka"},
                 {"Mars", 7, "Primary Maraka"},       {" Jupiter ", 12, "Lagnesha (Benefic)"}, {"jupiter", 9, "Neutral"},
                 {"Rahu", 5, "Karmic Node (Malefic/Neutral)"}, {"Ketu", 5, "Moksha Karaka"}, {"Ascendant", 3, "Neutral"}};
    for (const auto &c : cases)
        EXPECT_EQ(AstroFunctionalNature::getNature(QString::fromLatin1(c.planet), c.asc).label, QLatin1String(c.label)) << c.planet;
    EXPECT_EQ(AstroFunctionalNature::getNature(QStringLiteral("Venus"), 1).reason, QStringLiteral("Rules 2nd and 7th Maraka houses."));
    EXPECT_EQ(AstroFunctionalNature::getNature(QStringLiteral("Saturn"), 2).nature, PlanetaryNature::yogakaraka);
    // No ascendant, no functional nature of the ascendant's (it was Aries's): the neutral reading.
    EXPECT_EQ(AstroFunctionalNature::getNature(QStringLiteral("Jupiter"), 0), AstroFunctionalNature::getNature(QStringLiteral("Uranus"), 1));
    EXPECT_EQ(AstroFunctionalNature::getNature(QStringLiteral("Jupiter"), 13), AstroFunctionalNature::getNature(QStringLiteral("Uranus"), 1));
    // With a valid ascendant the two must differ; otherwise the equalities above would prove
    // nothing.
    EXPECT_NE(AstroFunctionalNature::getNature(QStringLiteral("Jupiter"), 1), AstroFunctionalNature::getNature(QStringLiteral("Uranus"), 1));
    // 12 is the last valid ascendant. Saturn's signs 10 and 11 then become houses 11 and 12.
    EXPECT_EQ(AstroFunctionalNature::getNature(QStringLiteral("Saturn"), 12).label, QStringLiteral("Functional Malefic"));
}

// Aspects count the planet's own house as the first and wrap after 12. Jupiter casts the 5th, 7th
// and 9th, so from house 9 it reaches 13, 15 and 17, which become 1, 3 and 5. Saturn casts the
// 3rd, 7th and 10th, so from 12 it reaches 2, 6 and 9. House 0 casts nothing. The lists must match
// in order too.
TEST(AstroFunctionalNature, AspectsCast) {
    struct Case {
        const char *planet;
        int house;
        QList<int> houses;
    } cases[] = {{"Mars", 1, {4, 7, 8}}, {"Jupiter", 9, {1, 3, 5}}, {"Rahu", 1, {5, 7, 9}}, {"Sun", 6, {12}},
                 {"Saturn", 12, {2, 6, 9}}, {"Saturn", 11, {1, 5, 8}}, {"Sun", 0, {}}};
    for (const auto &c : cases)
        EXPECT_EQ(AstroFunctionalNature::getAspectsCast(QString::fromLatin1(c.planet), c.house), c.houses) << c.planet << c.house;
}

TEST(AstroFunctionalNature, AspectsReceived) {
    QMap<int, QList<Planet>> map;
    for (int h = 1; h <= 12; ++h) map[h] = {};
    // The Ascendant stands beside Mars to show that it casts no aspect: house 7 must receive
    // exactly one.
    map[1] = {housed("Mars", 1, 1), housed("Ascendant", 1, 1)};
    map[4] = {housed("Moon", 4, 4)};
    auto got = AstroFunctionalNature::getAspectsReceived(7, map);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].planet.name, QStringLiteral("Mars"));
    EXPECT_EQ(got[0].fromHouse, 1);
    EXPECT_EQ(got[0].aspectType, QStringLiteral("7th Aspect (Drishti)"));
    // The Moon sits in house 4 itself but does not aspect its own house, so only Mars's 4th aspect
    // arrives.
    got = AstroFunctionalNature::getAspectsReceived(4, map);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].aspectType, QStringLiteral("4th Aspect (Drishti)"));
    got = AstroFunctionalNature::getAspectsReceived(8, map);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].aspectType, QStringLiteral("8th Aspect (Drishti)"));
    // From house 4 the 7th aspect lands on 10, which Mars in house 1 does not reach.
    got = AstroFunctionalNature::getAspectsReceived(10, map);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].planet.name, QStringLiteral("Moon"));

    // This map holds a single house, so absent keys must be accepted as empty houses. From 5,
    // house 7 is the 3rd, and house 2 is the 10th after wrapping (5 + 9 = 14, less 12).
    QMap<int, QList<Planet>> sat{{5, {housed("Saturn", 5, 5)}}};
    // value(0) gives a default entry when the list is empty, so a missing aspect shows up as a
    // failed comparison and not as a read out of range.
    EXPECT_EQ(AstroFunctionalNature::getAspectsReceived(7, sat).value(0).aspectType, QStringLiteral("3rd Aspect (Drishti)"));
    EXPECT_EQ(AstroFunctionalNature::getAspectsReceived(2, sat).value(0).aspectType, QStringLiteral("10th Aspect (Drishti)"));
    EXPECT_TRUE(AstroFunctionalNature::getAspectsReceived(5, sat).isEmpty());
    EXPECT_TRUE(AstroFunctionalNature::getAspectsReceived(7, {}).isEmpty());
}
