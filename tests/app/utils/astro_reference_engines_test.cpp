/*
 * Pins down three astrology helpers: sign and house meanings, divisional (varga) charts, and
 * planetary remedies. The table tests call the lookups with keys inside and outside the tables,
 * because an unknown key gives a default row, a null pointer or an empty string depending on the
 * helper. The varga and remedy tests build a small KundliResult with chartOf and chartPlanet, run
 * one engine call on it, and compare the sentences or recommendations that come back. Many
 * expected strings are exact, so a change of wording in a table or a sentence template has to be
 * made here too.
 */
#include "support/chart_fixtures.h"
#include "utils/astro_house_sign_significance.h"
#include "utils/astro_remedies.h"
#include "utils/astro_varga_analysis_engine.h"

#include <gtest/gtest.h>

using namespace vt;
using vt::test::chartOf;
using vt::test::chartPlanet;

// Sign 0 and sign 13 both land on the first row. Wrapping would turn 0 into Pisces and clamping
// would turn 13 into Pisces, so the pair tells a plain default from either of them.
TEST(AstroHouseSignSignificance, RowsAndFallbacks) {
    EXPECT_EQ(AstroHouseSignSignificance::getSign(0).name, QStringLiteral("Aries"));
    EXPECT_EQ(AstroHouseSignSignificance::getSign(13).name, QStringLiteral("Aries"));
    const auto &sag = AstroHouseSignSignificance::getSign(9);
    EXPECT_EQ(sag.symbol, QStringLiteral("♐ Archer / Centaur"));
    EXPECT_EQ(sag.lord, QStringLiteral("Jupiter (Brihaspati)"));
    EXPECT_EQ(sag.modality, QStringLiteral("Dwisvabhava (Dual)"));
    EXPECT_EQ(AstroHouseSignSignificance::getHouse(-1).bhavaName, QStringLiteral("Tanu Bhava (Lagna)"));
    const auto &h11 = AstroHouseSignSignificance::getHouse(11);
    EXPECT_EQ(h11.classification, QStringLiteral("Upachaya (House of Highest Realization)"));
    EXPECT_EQ(h11.naturalKaraka, QStringLiteral("Jupiter (Brihaspati)"));
    EXPECT_EQ(h11.bodyParts, QStringLiteral("Shins, calves, left ear, and ankles."));
}

TEST(AstroHouseSignSignificance, PlanetInHouseMeanings) {
    const QString fallback = QStringLiteral("Influences this house according to its inherent nature, dispositor, and aspects.");
    // The planet name is trimmed before the lookup, but its case has to match: " Sun " finds its
    // own text, while "sun" gets the generic sentence.
    EXPECT_TRUE(AstroHouseSignSignificance::getPlanetInHouseMeaning(QStringLiteral(" Sun "), 10).startsWith(QStringLiteral("Digbala!")));
    EXPECT_EQ(AstroHouseSignSignificance::getPlanetInHouseMeaning(QStringLiteral("sun"), 10), fallback);
    EXPECT_EQ(AstroHouseSignSignificance::getPlanetInHouseMeaning(QStringLiteral("Uranus"), 3), fallback);
    // A known planet with house 0 also gets the generic sentence, unlike getHouse, which answers
    // -1 with the first house.
    EXPECT_EQ(AstroHouseSignSignificance::getPlanetInHouseMeaning(QStringLiteral("Sun"), 0), fallback);
    // Only the openings are compared, so the rest of these texts can be reworded without touching
    // the list.
    struct Tag {
        const char *planet;
        int house;
        const char *opening;
    } tags[] = {{"Moon", 4, "Digbala!"}, {"Mercury", 1, "Digbala!"}, {"Jupiter", 1, "Digbala!"}, {"Venus", 4, "Digbala!"},
                {"Mars", 10, "Digbala (Kuladipaka)!"}, {"Mars", 6, "Powerful Shatruhanta!"}, {"Jupiter", 5, "Supreme Poorva Punya!"},
                {"Jupiter", 9, "Supreme Fortune (Bhagyodaya)!"}, {"Saturn", 6, "Formidable competitor!"},
                {"Ketu", 12, "Moksha Karaka in 12th!"}};
    for (const auto &t : tags)
        EXPECT_TRUE(AstroHouseSignSignificance::getPlanetInHouseMeaning(QString::fromLatin1(t.planet), t.house)
                        .startsWith(QString::fromUtf8(t.opening)))
            << t.planet << t.house;
    // Every one of the 108 texts is one sentence of a sensible length.
    for (const char *p : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"})
        for (int h = 1; h <= 12; ++h) {
            const QString t = AstroHouseSignSignificance::getPlanetInHouseMeaning(QString::fromLatin1(p), h);
            EXPECT_TRUE(t.endsWith(QLatin1Char('.'))) << p << h;
            // QString::size counts UTF-16 units, so a character outside the basic plane would
            // count twice towards both limits.
            EXPECT_GE(t.size(), 50) << p << h;
            EXPECT_LE(t.size(), 115) << p << h;
        }
}

TEST(VargaReferenceTable, SixtyEntriesInOrder) {
    const auto &t = vargaReferenceTable();
    // The loop indexes 60 entries, so a wrong size has to end the test here instead of letting it
    // read past the end.
    ASSERT_EQ(t.size(), 60);
    for (int i = 0; i < 60; ++i) {
        // Index and divisor differ by one, which is why D36 and D60 are read from entries 35 and
        // 59 after the loop.
        EXPECT_EQ(t[i].div, i + 1);
        EXPECT_EQ(t[i].key, QStringLiteral("D") + QString::number(i + 1));
    }
    EXPECT_EQ(t[35].name, QStringLiteral("Shat-trimshamsa"));
    EXPECT_EQ(t[59].theme, QStringLiteral("Past Life Prarabdha Karma & Root Destiny Arbiter"));
    // The direct lookup reports an unknown key as null, so its callers must test the pointer.
    // analyzeVarga, given the same D70, carries on with the Navamsa entry instead.
    EXPECT_EQ(vargaReferenceEntry(QStringLiteral("D70")), nullptr);
}

TEST(AstroVargaAnalysis, RashiUsesTheChartAscendant) {
    const auto r = AstroVargaAnalysisEngine::analyzeVarga(test::normalChart(), QStringLiteral("D1"));
    EXPECT_EQ(r.ascendantSign, 7);
    EXPECT_EQ(r.vargaName, QStringLiteral("Rashi"));
    ASSERT_EQ(r.planets.size(), 10); // Ascendant row left out, Uranus kept
    // Ten planets cannot fill twelve houses, so twelve keys show that a house with nobody in it
    // still has its entry.
    EXPECT_EQ(r.houseMap.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (const auto &p : r.planets) {
        EXPECT_NE(p.name, QStringLiteral("Ascendant"));
        // Houses are whole signs counted from the ascendant sign 7. Sign 7 gives house 1, sign 11
        // gives (11 - 7 + 12) % 12 + 1 = 5, and sign 6 wraps round to 12; the added 12 keeps the
        // remainder from going negative.
        EXPECT_EQ(p.house, ((p.signNo - 7 + 12) % 12) + 1);
    }
    // House 5 counted from Libra is sign 11, so the sentence also shows that the Lagna's ruler is
    // placed by the same whole-sign count.
    EXPECT_TRUE(r.predictions[0].startsWith(QStringLiteral("🌟 D1 (Rashi) Core Foundation: The divisional Lagna rises in Libra, ruled by Venus positioned in House 5.")));
    // The yoga sentence comes last in the list and depends on yogas having been found, so this has
    // to hold for the next check to mean anything.
    EXPECT_FALSE(r.yogas.isEmpty());
    EXPECT_TRUE(r.predictions.last().startsWith(QStringLiteral("🔮 Special Yogas in D1: Auspicious combinations formed include: ")));
}

TEST(AstroVargaAnalysis, UnknownKeyFallsBackToNavamsaUnderItsOwnName) {
    const auto r = AstroVargaAnalysisEngine::analyzeVarga(test::normalChart(), QStringLiteral("D70"));
    // The result keeps the key it was asked for, while name and theme come from the Navamsa entry.
    // vargaKey therefore does not tell which entry supplied the text.
    EXPECT_EQ(r.vargaKey, QStringLiteral("D70"));
    EXPECT_EQ(r.vargaName, QStringLiteral("Navamsa"));
    EXPECT_EQ(r.theme, QStringLiteral("Marriage, Spouse, Dharma & Higher Destiny"));
    // The closing sentence follows the requested key and not the substituted entry: D70 gets the
    // generic wording and quotes its own key.
    bool generic = false;
    for (const auto &s : r.predictions)
        if (s.startsWith(QStringLiteral("✨ Divisional Fruition: This D70 chart"))) generic = true;
    EXPECT_TRUE(generic);
}

TEST(AstroVargaAnalysis, AscendantDegreeAndCustomSign) {
    // Ascendant degree 0 is taken as 15°: the navamsa of 15° Aries is Leo.
    KundliResult chart = chartOf(1, 0, {chartPlanet(QStringLiteral("Sun"), 1, 2)});
    // A navamsa spans 30 / 9 = 3.33°, so 15° lies 4.5 parts in, within the fifth part. Counted
    // from Aries that is sign 5, whereas a literal 0° would give sign 1.
    EXPECT_EQ(AstroVargaAnalysisEngine::analyzeVarga(chart, QStringLiteral("D9")).ascendantSign, 5);
    // A custom sign within 1..12 replaces the computed ascendant altogether.
    EXPECT_EQ(AstroVargaAnalysisEngine::analyzeVarga(chart, QStringLiteral("D9"), 3).ascendantSign, 3);
    EXPECT_EQ(AstroVargaAnalysisEngine::analyzeVarga(chart, QStringLiteral("D9"), 40).ascendantSign, 5); // ignored
}

TEST(AstroVargaAnalysis, KeySentences) {
    // Without Venus the D9 sentence puts Venus in House 1; without the Sun, D10 puts it in House 10.
    KundliResult chart = chartOf(1, 10, {chartPlanet(QStringLiteral("Mars"), 5, 10)});
    // Passing sign 1 fixes the divisional ascendant, so the house numbers in the sentence do not
    // hang on the navamsa of 10° Aries.
    auto r = AstroVargaAnalysisEngine::analyzeVarga(chart, QStringLiteral("D9"), 1);
    bool d9 = false;
    for (const auto &s : r.predictions)
        if (s.startsWith(QStringLiteral("💍 Marriage & Spouse Persona: In this D9 Navamsha, House 7 is unoccupied and governed by its lord. Venus rests in House 1,")))
            d9 = true;
    EXPECT_TRUE(d9);
    r = AstroVargaAnalysisEngine::analyzeVarga(chart, QStringLiteral("D10"), 1);
    bool d10 = false;
    for (const auto &s : r.predictions)
        if (s.contains(QStringLiteral(". With Sun in House 10, your career path"))) d10 = true;
    EXPECT_TRUE(d10);
    // One planet in house 5 only: Kendras read "no direct planets".
    r = AstroVargaAnalysisEngine::analyzeVarga(chartOf(1, 10, {chartPlanet(QStringLiteral("Mars"), 5, 10)}), QStringLiteral("D1"));
    // On a string list, contains compares whole elements, so this checks the complete sentence and
    // not just a fragment of it.
    EXPECT_TRUE(r.predictions.contains(QStringLiteral(
        "🏛️ Auspicious Angular Pillars: Kendras (1, 4, 7, 10) host no direct planets and Trikonas (5, 9) host Mars. These placements "
        "form the structural backbone of this divisional chart, ensuring tangible realization of its themes.")));
    // Mars in house 3 only: no pillars sentence.
    r = AstroVargaAnalysisEngine::analyzeVarga(chartOf(1, 10, {chartPlanet(QStringLiteral("Mars"), 3, 10)}), QStringLiteral("D1"));
    for (const auto &s : r.predictions) EXPECT_FALSE(s.contains(QStringLiteral("Angular Pillars")));
    // With Aries rising, Mars is both the only planet and the ruler of the Lagna, so its house
    // turns up in the first sentence as well.
    EXPECT_TRUE(r.predictions[0].contains(QStringLiteral("ruled by Mars positioned in House 3.")));
}

TEST(AstroVargaAnalysis, EmptyAndUnusableCharts) {
    auto r = AstroVargaAnalysisEngine::analyzeVarga(test::emptyChart(), QStringLiteral("D9"));
    EXPECT_TRUE(r.planets.isEmpty());
    EXPECT_TRUE(r.predictions.isEmpty());
    // The twelve house entries exist even when there is no planet to put in them.
    EXPECT_EQ(r.houseMap.size(), 12);
    r = AstroVargaAnalysisEngine::analyzeVarga(test::outOfRangeChart(), QStringLiteral("D1"));
    // An unusable ascendant is reported as 0 and not moved to a valid sign, and no planet is
    // placed from it.
    EXPECT_EQ(r.ascendantSign, 0);
    EXPECT_TRUE(r.planets.isEmpty());
}

TEST(AstroRemedies, TableAndLookups) {
    EXPECT_EQ(AstroRemedies::getAllRemedies().size(), 9);
    // The remedy lookup is case-sensitive and returns null for a name without a row, so the result
    // has to be tested before use, as is done for Saturn below.
    EXPECT_EQ(AstroRemedies::getRemedyForPlanet(QStringLiteral("sun")), nullptr);
    EXPECT_EQ(AstroRemedies::getRemedyForPlanet(QStringLiteral("Uranus")), nullptr);
    const auto *saturn = AstroRemedies::getRemedyForPlanet(QStringLiteral("Saturn"));
    ASSERT_TRUE(saturn);
    EXPECT_EQ(saturn->japaCount, 23000);
    EXPECT_EQ(saturn->colorHex, QStringLiteral("#475569"));
    EXPECT_TRUE(saturn->donationDay.isEmpty());
    EXPECT_EQ(AstroRemedies::getAscendantLord(4), QStringLiteral("Moon"));
    // No ascendant, no lord (it was the Sun for every such chart), nor a yogakaraka.
    EXPECT_EQ(AstroRemedies::getAscendantLord(0), QString());
    EXPECT_EQ(AstroRemedies::getAscendantLord(13), QString());
    EXPECT_EQ(AstroRemedies::getYogakarakaLord(0), QString());
    // From Cancer, Mars rules the fifth (Scorpio) and the tenth (Aries), a trikona and a kendra,
    // which is what makes a planet yogakaraka.
    EXPECT_EQ(AstroRemedies::getYogakarakaLord(4), QStringLiteral("Mars"));
    // Nor a Lagna-lord or yogakaraka remedy for a chart without one (the Sun's came twice).
    EXPECT_TRUE(AstroRemedies::getComprehensiveAnalysis(chartOf(0, 10, {chartPlanet(QStringLiteral("Mercury"), 3, 10, 1)})).isEmpty());
    for (const auto &r : AstroRemedies::getComprehensiveAnalysis(chartOf(0, 10, {chartPlanet(QStringLiteral("Mercury"), 3, 10, 1)})))
        EXPECT_EQ(r.remedyCategory, QStringLiteral("pacification")) << r.remedyResult->planetName.toStdString();
}

TEST(AstroRemedies, ComprehensiveAnalysis) {
    struct Case {
        KundliResult chart;
        QStringList expected; // planet:category in order
        QString firstDiagnosis;
    };
    // The last two flags are retrograde and combust. Libra counted from Pisces is (7 - 12 + 12) %
    // 12 + 1 = 8, so this one record meets three conditions at once: a dusthana house,
    // debilitation and combustion.
    Planet sun8 = chartPlanet(QStringLiteral("Sun"), 7, 10, 12, false, true); // Libra, house 8 from Pisces
    // Planets to pacify come first, then the Lagna lord, then the yogakaraka. Several reasons for
    // one planet are joined by a bullet into a single diagnosis, in the order house, dignity,
    // combustion. In the first case Jupiter and Mars are recommended although the chart holds only
    // the Sun, so those two depend on the ascendant alone. In the last one Uranus in house 8 is
    // passed over, as it has no remedy row.
    Case cases[] = {
        {chartOf(12, 10, {sun8}), {"Sun:pacification", "Jupiter:strengthening", "Mars:strengthening"},
         QStringLiteral("Placed in 8th Dusthana (आयु/अकस्मात बाधा) • Neecha / Debilitated in Libra (नीच राशि) • Combust with Sun / Asta (अस्त ग्रह)")},
        {chartOf(1, 10, {chartPlanet(QStringLiteral("Rahu"), 3, 10, 1), chartPlanet(QStringLiteral("Mars"), 1, 10, 1),
                         chartPlanet(QStringLiteral("Sun"), 5, 10, 1)}),
         {"Rahu:pacification", "Mars:strengthening", "Sun:strengthening"}, QStringLiteral("Karmic Node Axis (Gemini in H3)")},
        // Cancer: the Moon rules, Mars is yogakaraka but debilitated in Cancer, so listed once.
        {chartOf(4, 10, {chartPlanet(QStringLiteral("Mars"), 4, 10, 4)}), {"Mars:pacification", "Moon:strengthening"},
         QStringLiteral("Neecha / Debilitated in Cancer (नीच राशि)")},
        {chartOf(1, 10, {chartPlanet(QStringLiteral("Uranus"), 8, 10, 1), chartPlanet(QStringLiteral("Mars"), 1, 10, 1)}),
         {"Mars:strengthening", "Sun:strengthening"}, QStringLiteral("Lagna Lord (शरीर नायक / आरोग्याधिपति) — Boosts overall vitality, charisma & longevity.")},
    };
    for (const auto &c : cases) {
        const auto out = AstroRemedies::getComprehensiveAnalysis(c.chart);
        QStringList got;
        for (const auto &a : out) got << a.remedyResult->planetName + QLatin1Char(':') + a.remedyCategory;
        EXPECT_EQ(got, c.expected);
        // The first entry is read next, so an empty result must stop the test here.
        ASSERT_FALSE(out.isEmpty());
        EXPECT_EQ(out[0].diagnosis, c.firstDiagnosis);
    }
    // The nodes are pacified even where their record is out of range.
    Planet rahu = chartPlanet(QStringLiteral("Rahu"), 3, 10, 1);
    rahu.house = 0;
    Planet ketu = chartPlanet(QStringLiteral("Ketu"), 9, 10, 1);
    // The diagnosis still says Sagittarius after signNo becomes 13, so the sign's name is taken
    // from elsewhere in the record, while the house number is printed as stored.
    ketu.signNo = 13;
    ketu.house = 14;
    const auto nodes =
        AstroRemedies::getComprehensiveAnalysis(chartOf(1, 10, {rahu, ketu, chartPlanet(QStringLiteral("Mars"), 1, 10, 1)}));
    // The four are Rahu and Ketu, followed by Mars as lord of Aries and the Sun as its yogakaraka.
    ASSERT_EQ(nodes.size(), 4);
    EXPECT_EQ(nodes[0].diagnosis, QStringLiteral("Karmic Node Axis (Gemini in H0)"));
    EXPECT_EQ(nodes[1].diagnosis, QStringLiteral("Karmic Node Axis (Sagittarius in H14)"));
    EXPECT_EQ(nodes[1].remedyCategory, QStringLiteral("pacification"));
    // A chart in which nothing is placed gets no recommendations.
    EXPECT_TRUE(AstroRemedies::getComprehensiveAnalysis(test::outOfRangeChart()).isEmpty());
    EXPECT_TRUE(AstroRemedies::getComprehensiveAnalysis(test::emptyChart()).isEmpty());

    // An unusable ascendant has no lord and no yogakaraka to strengthen (the Sun was listed for it).
    KundliResult odd = chartOf(0, 0, {chartPlanet(QStringLiteral("Moon"), 2, 10, 1)});
    EXPECT_TRUE(AstroRemedies::getComprehensiveAnalysis(odd).isEmpty());
}

TEST(AstroVargaAnalysis, YogaSentenceNamesAtMostFourDistinctYogas) {
    const auto r = AstroVargaAnalysisEngine::analyzeVarga(test::normalChart(), QStringLiteral("D1"));
    ASSERT_GE(r.yogas.size(), 4);
    // Yogas can repeat a name, so the expected text keeps first appearances in their original
    // order. mid(0, 4) also copes with fewer than four names.
    QStringList distinct;
    for (const auto &y : r.yogas)
        if (!distinct.contains(y.name)) distinct << y.name;
    const QString expected = QStringLiteral("🔮 Special Yogas in D1: Auspicious combinations formed include: ") +
                             distinct.mid(0, 4).join(QStringLiteral(", ")) +
                             QStringLiteral(". These yogas amplify the favorable manifestations of this divisional chart.");
    EXPECT_EQ(r.predictions.last(), expected);
    // The yogas are those of the re-signed planets from the divisional ascendant.
    EXPECT_EQ(r.yogas, AstroYogas::calculateYogasFromPlanets(r.planets, r.ascendantSign));
}
