#include "services/clock.h"
#include "services/karma_alignment_engine.h"
#include "support/chart_fixtures.h"
#include "utils/astro_divisional_predictions.h"
#include "utils/astro_doshas.h"
#include "utils/astro_functional_nature.h"
#include "utils/astro_house_sign_significance.h"
#include "utils/astro_predictions.h"
#include "utils/astro_remedies.h"
#include "utils/parashara_classical_reports.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/astro_yogas.h"
#include "utils/sarvatobhadra_calculator.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;

// Every engine over a complete chart, a chart without planets and one whose
// sign and house numbers are all unusable: no crash or out-of-range read (the
// asan preset runs this too), and nothing invented for the unusable ones. The
// tests below check the answers themselves.
TEST(InterpretationFixtures, EveryEngineRunsOnEveryFixture) {
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    for (const auto &chart : test::allFixtureCharts()) {
        const bool complete = !chart.planets.isEmpty() && chart.ascendantSignNo >= 1;
        const auto yogas = AstroYogas::calculateYogas(chart);
        const auto d60 = AstroYogas::calculateD1D60Comparison(chart);
        const auto doshas = AstroDoshas::calculateDoshas(chart, clock);
        const auto predictions = AstroPredictions::generatePredictions(chart);
        const auto deep = AstroDivisionalPredictions::getDeepAnalysis(QStringLiteral("D9"), chart.ascendantSignNo, chart.planets, 9);
        for (int h = 0; h <= 13; ++h) {
            for (const auto &p : chart.planets) {
                AstroFunctionalNature::getNature(p.name, chart.ascendantSignNo);
                AstroFunctionalNature::getAspectsCast(p.name, h);
            }
            AstroFunctionalNature::getAspectsReceived(h, chart.planetHouseMap());
        }
        for (int h = -1; h <= 13; ++h) {
            AstroHouseSignSignificance::getSign(h);
            AstroHouseSignSignificance::getHouse(h);
            for (const auto &p : chart.planets) AstroHouseSignSignificance::getPlanetInHouseMeaning(p.name, h);
        }
        for (const auto &e : vargaReferenceTable()) {
            const auto v = AstroVargaAnalysisEngine::analyzeVarga(chart, e.key);
            EXPECT_EQ(!v.planets.isEmpty(), complete) << e.key.toStdString();
        }
        for (const auto &p : chart.planets) {
            ParasharaReportsEngine::getPlanetInHouseReport(p.name, p.house);
            ParasharaReportsEngine::getHouseLordInHouseReport(p.house, p.signNo);
            ParasharaReportsEngine::getPlanetInSignReport(p.name, p.signNo, true, p.house, p.degree);
            if (const auto pada = ParasharaReportsEngine::getNakshatraPadaReport(p, chart.planets)) {
                EXPECT_GE(pada->nakshatraNumber, 1);
                EXPECT_LE(pada->nakshatraNumber, 27);
            }
        }
        EXPECT_EQ(ParasharaReportsEngine::getLuckyPoints(chart.ascendantSignNo).size(), 7);
        const auto remedies = AstroRemedies::getComprehensiveAnalysis(chart);
        const auto karma = KarmaAlignmentEngine::analyze(chart);
        const auto sbcPlanets = SarvatobhadraCalculator::parsePlanets(chart.planets);
        QList<SbcVedhaRay> rays;
        for (const auto &p : sbcPlanets) rays += SarvatobhadraCalculator::calculateVedhaRays(p.planetName, p.isBenefic, p.row, p.column);
        const auto points = SarvatobhadraCalculator::calculateSensitivePoints(sbcPlanets, rays, QStringLiteral("Asha"), chart);
        EXPECT_EQ(!remedies.isEmpty(), complete);
        EXPECT_EQ(!karma.isEmpty(), complete);
        EXPECT_EQ(!sbcPlanets.isEmpty(), complete);
        EXPECT_EQ(points.size(), 11);
        EXPECT_EQ(!yogas.isEmpty(), complete);
        EXPECT_EQ(!d60.isEmpty(), complete);
        EXPECT_EQ(!doshas.isEmpty(), complete);
        EXPECT_EQ(!deep.isEmpty(), complete);
        if (chart.planets.isEmpty()) { EXPECT_TRUE(predictions.isEmpty()); }
    }
}

// The answers the engines owe the fixture charts, worked out by hand from
// their rules. The complete chart (Libra rising) has these houses: Saturn 1,
// Sun and Mercury 4, Venus 5, Rahu 6, Moon 8, Jupiter 10, Mars 11, Ketu 12.
namespace {

using test::chartOf;
using test::chartPlanet;

QStringList yogaNames(const KundliResult &chart) {
    QStringList names;
    for (const auto &y : AstroYogas::calculateYogas(chart)) names << y.name;
    return names;
}

const YogaResult *yoga(const QList<YogaResult> &all, const QString &name) {
    for (const auto &y : all)
        if (y.name == name) return &y;
    return nullptr;
}

// Scorpio rising; Rahu in Aries and Ketu in Libra with all seven planets in
// Taurus to Virgo, Mars (with Saturn) in Taurus, the seventh house.
KundliResult hemmedChart() {
    const int a = 8;
    return chartOf(a, 3.0,
                   {chartPlanet("Sun", 3, 10, a), chartPlanet("Moon", 4, 10, a), chartPlanet("Mars", 2, 10, a),
                    chartPlanet("Mercury", 3, 20, a), chartPlanet("Jupiter", 6, 10, a),
                    chartPlanet("Venus", 5, 10, a), chartPlanet("Saturn", 2, 20, a), chartPlanet("Rahu", 1, 10, a),
                    chartPlanet("Ketu", 7, 10, a)});
}

// Aries rising (houses equal signs): the Sun with Rahu in the fifth, Mars in
// the second, the Moon in Aries.
KundliResult sunWithRahuChart() {
    return chartOf(1, 3.0,
                   {chartPlanet("Sun", 5), chartPlanet("Moon", 1), chartPlanet("Mars", 2), chartPlanet("Mercury", 6),
                    chartPlanet("Jupiter", 3), chartPlanet("Venus", 4), chartPlanet("Saturn", 9),
                    chartPlanet("Rahu", 5), chartPlanet("Ketu", 11)});
}

// Aries rising; Rahu in Capricorn, Ketu in Cancer, every planet in Aquarius
// to Gemini (the arc that runs through Aries), the Moon in Pisces.
KundliResult wrappedArcChart() {
    return chartOf(1, 3.0,
                   {chartPlanet("Sun", 11), chartPlanet("Moon", 12), chartPlanet("Mars", 1), chartPlanet("Mercury", 11),
                    chartPlanet("Jupiter", 2), chartPlanet("Venus", 12), chartPlanet("Saturn", 3),
                    chartPlanet("Rahu", 10), chartPlanet("Ketu", 4)});
}

// Only the Sun and Saturn, together in the seventh house.
KundliResult sunWithSaturnChart() { return chartOf(1, 3.0, {chartPlanet("Sun", 7), chartPlanet("Saturn", 7)}); }

} // namespace

TEST(InterpretationFixtures, YogasOfTheCompleteChart) {
    const auto all = AstroYogas::calculateYogas(test::normalChart());
    QStringList names;
    for (const auto &y : all) names << y.name;
    // Jupiter exalted in Cancer in the tenth and Saturn exalted in Libra in the
    // first; Venus, Mars and Mercury are neither own nor exalted.
    for (const char *n : {"Hamsa Yoga", "Sasa Yoga"}) EXPECT_TRUE(names.contains(n)) << n;
    for (const char *n : {"Ruchaka Yoga", "Bhadra Yoga", "Malavya Yoga"}) EXPECT_FALSE(names.contains(n)) << n;
    // Mercury shares the Sun's house but is combust: 78, not 90.
    ASSERT_NE(yoga(all, "Budhaditya Yoga"), nullptr);
    EXPECT_EQ(yoga(all, "Budhaditya Yoga")->strength, 78);
    // Houses 7 and 9 around the Moon are empty and the Sun holds a kendra.
    EXPECT_TRUE(names.contains("Kemadruma Bhanga Yoga"));
    for (const char *n : {"Kemadruma Yoga", "Sunapha Yoga", "Anapha Yoga", "Durudhara Yoga"})
        EXPECT_FALSE(names.contains(n)) << n;
    // Venus in the 2nd from the Sun, nothing in its 12th.
    EXPECT_TRUE(names.contains("Vesi Yoga"));
    EXPECT_FALSE(names.contains("Vasi Yoga"));
    EXPECT_FALSE(names.contains("Ubhayachari Yoga"));
    // Jupiter alone in the tenth.
    EXPECT_TRUE(names.contains("Amala Yoga (Spotless Reputation)"));
    // Jupiter is 3rd from the Moon and the Moon 11th from Jupiter.
    EXPECT_FALSE(names.contains("Gaja Kesari Yoga"));
    EXPECT_FALSE(names.contains("Shakata Yoga"));
    // The 6th, 8th and 12th lords (Jupiter, Venus, Mercury) sit in 10, 5 and 4.
    for (const auto &n : names)
        EXPECT_FALSE(n.startsWith("Harsha") || n.startsWith("Sarala") || n.startsWith("Vimala")) << n.toStdString();
    // Mars in the eleventh; the planets lie on both sides of the nodes.
    for (const auto &n : names) EXPECT_FALSE(n.startsWith("Kuja Dosha")) << n.toStdString();
    EXPECT_FALSE(names.contains("Purna Kaal Sarp Yoga"));
    for (int i = 1; i < all.size(); ++i) EXPECT_GE(all[i - 1].strength, all[i].strength);
}

TEST(InterpretationFixtures, AfflictionYogasOfTheHemmedChart) {
    const QStringList names = yogaNames(hemmedChart());
    EXPECT_TRUE(names.contains("Kuja Dosha (Manglik in House 7)"));
    EXPECT_TRUE(names.contains("Purna Kaal Sarp Yoga"));
}

TEST(InterpretationFixtures, D1SideOfTheD60ComparisonOfTheCompleteChart) {
    struct Want {
        const char *planet;
        int house;
        const char *dignity;
        bool afflicted;
    };
    const Want want[] = {
        {"Sun", 4, "Kendra Angle", false},
        {"Moon", 8, "Exalted (Uchcha)", true}, // exalted in Taurus, but in a dusthana
        {"Mars", 11, "Neutral Sign", false},
        {"Mercury", 4, "Kendra Angle • Combust • Vakri", true},
        {"Jupiter", 10, "Exalted (Uchcha)", false},
        {"Venus", 5, "Trikona Auspicious", false},
        {"Saturn", 1, "Exalted (Uchcha) • Vakri", false},
        {"Rahu", 6, "Dusthana (House 6) • Vakri", true},
        {"Ketu", 12, "Dusthana (House 12) • Vakri", true},
    };
    const auto rows = AstroYogas::calculateD1D60Comparison(test::normalChart());
    ASSERT_EQ(rows.size(), 9); // the "Ascendant" and Uranus rows are not planets here
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(want[i].planet);
        EXPECT_EQ(rows[i].planet, want[i].planet);
        EXPECT_EQ(rows[i].d1House, want[i].house);
        EXPECT_EQ(rows[i].d1Dignity, want[i].dignity);
        EXPECT_EQ(rows[i].d1Afflicted, want[i].afflicted);
    }
}

// Saturn stands in sidereal Pisces on the fixed day (1 June 2026), which the
// Sade Sati rows count from the Moon's sign.
TEST(InterpretationFixtures, DoshasOfEachChart) {
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    using Rows = QList<std::pair<QString, QString>>; // name -> status / severity
    struct Case {
        const char *name;
        KundliResult chart;
        Rows rows;
    };
    const Case cases[] = {
        // Mars in 11; planets on both sides of Rahu (Pisces) and Ketu (Virgo);
        // the Sun with neither node nor Saturn; the Moon in Taurus, 10th from Saturn.
        {"complete", test::normalChart(),
         {{"Manglik Dosh", "Not Present/None"}, {"Kalsarpa Dosh", "Not Present/None"},
          {"Pitra Dosh", "Not Present/None"}, {"Sade Sati", "Not Present/None"}}},
        {"hemmed", hemmedChart(),
         {{"Manglik Dosh", "Present/Strong"}, {"Kalsarpa Dosh", "Present/Strong"},
          {"Pitra Dosh", "Not Present/None"}, {"Sade Sati", "Not Present/None"}}},
        // The Sun in Rahu's sign breaks the arc; Saturn is in the 12th from an Aries Moon.
        {"sun with rahu", sunWithRahuChart(),
         {{"Manglik Dosh", "Present/Moderate"}, {"Kalsarpa Dosh", "Not Present/None"},
          {"Pitra Dosh", "Possible/Strong"}, {"Sade Sati", "Present/Phase 1"}}},
        {"arc through Aries", wrappedArcChart(),
         {{"Manglik Dosh", "Present/Moderate"}, {"Kalsarpa Dosh", "Present/Strong"},
          {"Pitra Dosh", "Not Present/None"}, {"Sade Sati", "Present/Phase 2"}}},
        // No Mars, nodes or Moon: the Pitra row alone.
        {"sun with saturn", sunWithSaturnChart(), {{"Pitra Dosh", "Possible/Moderate"}}},
        {"empty", test::emptyChart(), {}},
        {"out of range", test::outOfRangeChart(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rows got;
        for (const auto &d : AstroDoshas::calculateDoshas(c.chart, clock))
            got.append({d.name, d.status + "/" + d.severity});
        EXPECT_EQ(got, c.rows);
    }
    // Two years on Saturn has moved into Aries, over that Moon.
    const FixedClock later(QDateTime(QDate(2028, 6, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(AstroDoshas::calculateDoshas(sunWithRahuChart(), later).at(3).severity, "Phase 2");
    const auto pitra = AstroDoshas::calculateDoshas(sunWithRahuChart(), clock).at(2);
    EXPECT_EQ(pitra.description, "Sun is associated with Rahu/Ketu. Rahu/Ketu is placed in 5th or 9th house.");
    const auto manglik = AstroDoshas::calculateDoshas(hemmedChart(), clock).at(0);
    EXPECT_EQ(manglik.description, "Mars is placed in house 7, which is considered for Manglik Dosh.");
}

TEST(InterpretationFixtures, FunctionalNatureAndAspectsOfTheCompleteChart) {
    const KundliResult chart = test::normalChart();
    // For Libra rising Saturn rules 4 and 5, Mars 2 and 7.
    EXPECT_EQ(AstroFunctionalNature::getNature("Saturn", chart.ascendantSignNo).nature, PlanetaryNature::yogakaraka);
    EXPECT_EQ(AstroFunctionalNature::getNature("Mars", chart.ascendantSignNo).label, "Primary Maraka");
    // An unusable ascendant reads as Aries.
    EXPECT_EQ(AstroFunctionalNature::getNature("Mars", test::outOfRangeChart().ascendantSignNo),
              AstroFunctionalNature::getNature("Mars", 1));
    // Only Saturn, from the first, looks at the seventh (the ascendant row casts nothing).
    const auto onSeventh = AstroFunctionalNature::getAspectsReceived(7, chart.planetHouseMap());
    ASSERT_EQ(onSeventh.size(), 1);
    EXPECT_EQ(onSeventh[0].planet.name, "Saturn");
    EXPECT_EQ(onSeventh[0].fromHouse, 1);
    EXPECT_EQ(onSeventh[0].aspectType, "7th Aspect (Drishti)");
    // Mars in the eleventh looks at 2, 5 and 6.
    EXPECT_EQ(AstroFunctionalNature::getAspectsCast("Mars", 11), (QList<int>{2, 5, 6}));
}
