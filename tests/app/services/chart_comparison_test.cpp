/*
 * Runs pairs of charts through ChartComparisonEngine's Vedic, Lal Kitab and medical comparisons
 * and checks the rows, the similarity and contrast points and the summary text, plus the score for
 * the Vedic one. Small builders place planets by sign, so the expected relations can be worked out
 * by hand. Where an expected value belongs to another engine, as with debts, Teva and body zones,
 * the test runs that service on the same chart and compares the answers. Charts that are empty,
 * lack planets or have no known ascendant must yield a dash or a plain statement.
 */
#include "services/chart_comparison.h"

#include "services/chart_context.h"
#include "services/lal_kitab_service.h"
#include "services/medical_astrology_service.h"
#include "support/chart_fixtures.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

const QStringList kNine = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};

// The nine grahas, each in sign (base + i * step) from ascendant `asc`.
KundliResult nineIn(int asc, int base, int step = 0) {
    QList<Planet> ps;
    // Taking 1 off before the modulo and adding it after keeps signs in 1 to 12: base 11 with step
    // 1 gives 11, 12, 1. With the default step of 0 all nine stand in sign base, so every graha
    // pair of two such charts is the same distance apart.
    for (int i = 0; i < 9; ++i) ps << chartPlanet(kNine[i], ((base - 1 + i * step) % 12) + 1, 10, asc);
    return chartOf(asc, 10, ps);
}

// Everyone made here shares one birth date and time, so two people differ by name alone and a
// difference in the result comes from the charts.
KundliInput named(const QString &name) {
    KundliInput in;
    in.name = name;
    in.dob = "1990-05-12";
    in.tob = "10:30";
    return in;
}

// The kind of match depends on what is called on this list: contains and count need the whole
// title, while filter accepts part of one, which suits titles that end in computed text.
QStringList titles(const QList<ComparisonPoint> &ps) {
    QStringList t;
    for (const ComparisonPoint &p : ps) t << p.title;
    return t;
}

} // namespace

TEST(VedicComparison, IdenticalAndAdverseChartsBoundTheScore) {
    const KundliResult c = normalChart();
    const VedicComparisonResult same = ChartComparisonEngine::compareVedic(c, named("Asha"), c, named("Vikram"));
    // 95 is 50 + 9 * 5, the same five points per shared sign that the chart without nodes spells
    // out as 50 + 7 * 5.
    EXPECT_EQ(same.resonanceScore, 95);
    ASSERT_EQ(same.grahaRows.size(), 9);
    for (const GrahaComparisonRow &r : same.grahaRows) EXPECT_EQ(r.relation, "Same Sign (Conjunction)") << r.graha.toStdString();
    EXPECT_TRUE(same.contrasts.isEmpty());
    EXPECT_EQ(same.similarities.size(), 12); // element, nine archetypes, shared yogas, Arudha
    EXPECT_TRUE(same.summary.contains("Same Ascendant (Conjunction)"));
    EXPECT_TRUE(same.summary.contains("Identical Ruler"));
    EXPECT_TRUE(same.summary.contains("between Asha and Vikram"));

    // Every graha of B six signs on from A's: the lowest score.
    const VedicComparisonResult adverse = ChartComparisonEngine::compareVedic(nineIn(1, 1), named("A"), nineIn(1, 6), named("B"));
    // Counting inclusively, 6 is the sixth sign from 1 and 1 the eighth from 6, hence nine 6/8
    // contrasts; the score works out as 50 - 9 * 3 = 23.
    EXPECT_EQ(adverse.resonanceScore, 23);
    EXPECT_EQ(titles(adverse.contrasts).filter("Shadashthaka (6/8) Axis").size(), 9);
}

TEST(VedicComparison, AscendantsLordsAndElements) {
    struct Case { int a, b; const char *relation; const char *lords; const char *point; bool contrast; };
    // Signs are counted inclusively from a to b and wrap after 12: 9 to 2 runs 9, 10, 11, 12, 1,
    // 2, so 2 is sixth and the pair is 6/8. The planets all stand in sign 1 on both sides, so the
    // relation, lords and element can differ only through the ascendants.
    const Case cases[] = {
        {1, 5, "Trikona Harmony (1-5-9 Axis)", "Mutual Friends", "Shared Elemental Nature: Fire Dominance", false},
        {1, 3, "Upachaya (3/11 Growth Axis)", "Inimical", "Symbiotic Elemental Alchemy: Fire & Air", false},
        {1, 4, "Kendra Action (Angular Synergy)", "Friendly", "Elemental Polarity: Fire vs Water", true},
        {9, 2, "Shadashthaka (6/8 Karmic Friction)", "Inimical", "Elemental Polarity: Fire vs Earth", true},
    };
    for (const Case &c : cases) {
        const VedicComparisonResult r =
            ChartComparisonEngine::compareVedic(nineIn(c.a, 1), named("A"), nineIn(c.b, 1), named("B"));
        EXPECT_TRUE(r.summary.contains(c.relation)) << c.a << "/" << c.b;
        // The surrounding words pin the lords' phrase to its place in the summary, so a stray
        // "Friendly" elsewhere cannot pass. Starting from a QString makes + join text, since two
        // plain char pointers cannot be added.
        EXPECT_TRUE(r.summary.contains(QString(", with ") + c.lords + " between")) << r.summary.toStdString();
        EXPECT_TRUE(titles(c.contrast ? r.contrasts : r.similarities).contains(c.point)) << c.point;
    }
}

TEST(VedicComparison, ArudhaDignityAndYogas) {
    // The sign is found by counting from the ascendant to its lord and then as far again from the
    // lord. Mars in 5 is fifth from 1, and fifth from 5 is 9, Sagittarius. Mars in 1, or in 7
    // (seventh from 7 is 1), leads back to the ascendant itself, and the tenth sign, Capricorn, is
    // taken instead.
    struct Al { int asc; int marsSign; const char *want; };
    for (const Al &c : {Al{1, 5, "Sagittarius"}, Al{1, 1, "Capricorn"}, Al{1, 7, "Capricorn"}})
        EXPECT_EQ(ChartComparisonEngine::calculateArudhaLagna(c.asc, {chartPlanet("Mars", c.marsSign)}), c.want);
    EXPECT_EQ(ChartComparisonEngine::calculateArudhaLagna(1, {}), "—");

    struct Dg { const char *planet; int sign; const char *want; };
    // Mercury is both exalted and in its own sign in 6, so it needs the joint label, unlike Mars
    // in 8, which is only in its own. Uranus shows that a planet without a dignity entry reads as
    // Neutral.
    for (const Dg &d : {Dg{"Mercury", 6, "Exalted / Own"}, Dg{"Rahu", 2, "Exalted"}, Dg{"Saturn", 1, "Debilitated"},
                        Dg{"Mars", 8, "Own"}, Dg{"Uranus", 3, "Neutral"}, Dg{"Sun", 3, "Neutral"}})
        EXPECT_EQ(ChartComparisonEngine::calculateDignity(d.planet, d.sign), d.want) << d.planet;

    // No core yoga on either side: only the fallback entry, which is then shared.
    const KundliResult plain = chartOf(1, 10, {chartPlanet("Sun", 2), chartPlanet("Moon", 3), chartPlanet("Jupiter", 5),
                                               chartPlanet("Mars", 6)});
    // The fallback needs every core yoga to fail: here Jupiter is third from the Moon (3 to 5),
    // not in an angle, and Mars is neither with the Moon nor in a sign of its own.
    EXPECT_EQ(ChartComparisonEngine::detectCoreYogas(plain), QStringList{"Raja Yoga Combinations"});
    const VedicComparisonResult r = ChartComparisonEngine::compareVedic(plain, named("A"), plain, named("B"));
    EXPECT_TRUE(titles(r.similarities).contains("Shared Classical Yogas: Raja Yoga Combinations"));
    EXPECT_TRUE(titles(r.contrasts).filter("Contrasting Yogic Focus").isEmpty());
    // With ascendant 1, sign and house numbers agree. Jupiter is fourth from the Moon
    // (Gajakesari), Mars joins the Moon (Chandra-Mangala), Mars is in its own sign in house 1
    // (Ruchaka, and Manglik too), and Jupiter is exalted in house 4 (Hamsa). The list is compared
    // in order, so reordering the detection fails here.
    const KundliResult yogic = chartOf(1, 10, {chartPlanet("Moon", 1), chartPlanet("Jupiter", 4), chartPlanet("Mars", 1)});
    EXPECT_EQ(ChartComparisonEngine::detectCoreYogas(yogic),
              (QStringList{"Gajakesari Yoga", "Chandra-Mangala Yoga", "Ruchaka Yoga (Pancha Mahapurusha)",
                           "Hamsa Yoga (Pancha Mahapurusha)", "Manglik Yoga"}));
}

TEST(VedicComparison, PartialAndEmptyChartsSayWhatIsMissing) {
    KundliResult noNodes = normalChart();
    noNodes.planets.erase(std::remove_if(noNodes.planets.begin(), noNodes.planets.end(),
                                         [](const Planet &p) { return p.name == "Rahu" || p.name == "Ketu"; }),
                          noNodes.planets.end());
    const VedicComparisonResult part =
        ChartComparisonEngine::compareVedic(normalChart(), named("A"), noNodes, named("B"));
    EXPECT_EQ(part.missing, (QStringList{"Rahu is missing from Chart B", "Ketu is missing from Chart B"}));
    // Rows stay in Sun to Ketu order and a missing graha keeps its row, so index 7 is still Rahu.
    EXPECT_EQ(part.grahaRows[7].signB, "—");
    EXPECT_EQ(part.grahaRows[7].relation, "—");
    EXPECT_EQ(part.resonanceScore, 50 + 7 * 5); // the seven shared grahas only

    const VedicComparisonResult empty =
        ChartComparisonEngine::compareVedic(emptyChart(), named("A"), normalChart(), named("B"));
    EXPECT_EQ(empty.missing.size(), 9);
    EXPECT_EQ(empty.resonanceScore, 50);
    EXPECT_TRUE(titles(empty.similarities).contains("Societal Manifestation: AL in — & " +
                                                    ChartComparisonEngine::calculateArudhaLagna(7, normalChart().planets)));
}

// An ascendant that is not known is not read as Aries: no lagna, lord or
// element is compared through it.
TEST(VedicComparison, AnUnknownAscendantIsNotReadAsAries) {
    KundliResult noLagna = normalChart();
    // Zero marks the ascendant as unknown while the planets stay in place, so what changes below
    // is due to the ascendant alone.
    noLagna.ascendantSignNo = 0;
    const VedicComparisonResult r = ChartComparisonEngine::compareVedic(noLagna, named("A"), normalChart(), named("B"));
    EXPECT_TRUE(r.summary.contains("The ascendant of one chart is not known, so the two lagnas and their lords are "
                                   "not compared."))
        << r.summary.toStdString();
    EXPECT_FALSE(r.summary.contains("Aries"));
    EXPECT_FALSE(r.summary.contains("Mars and"));
    for (const auto &list : {r.similarities, r.contrasts})
        for (const auto &p : list) EXPECT_NE(p.category, "Lagna & Constitution") << p.title.toStdString();
    EXPECT_TRUE(titles(r.similarities).contains("Societal Manifestation: AL in — & " +
                                                ChartComparisonEngine::calculateArudhaLagna(7, normalChart().planets)));
    // Both known: the lagnas are compared as before.
    EXPECT_TRUE(ChartComparisonEngine::compareVedic(normalChart(), named("A"), normalChart(), named("B"))
                    .summary.contains("The combination of Libra and Libra reveals "));
}

TEST(LalKitabComparison, AwakeningsCollisionsTevaAndDebts) {
    // A: the Sun alone in house 1 and Mars in 8; B: the Moon in 8 and Saturn in 5.
    const KundliResult a = chartOf(1, 10, {chartPlanet("Sun", 1), chartPlanet("Mars", 8)});
    const KundliResult b = chartOf(1, 10, {chartPlanet("Moon", 8), chartPlanet("Saturn", 5)});
    const LalKitabComparisonResult r = ChartComparisonEngine::compareLalKitab(a, named("Asha"), b, named("Vikram"));
    ASSERT_EQ(r.houseRows.size(), 12);
    // Row index is house number less one. In house 1 A has the Sun and B nothing, so A does the
    // awakening; in house 5 B's Saturn does it for A. House 8 is occupied in both charts and house
    // 2 in neither.
    EXPECT_EQ(r.houseRows[0].status, "Asha Awakens Vikram's Soya Ghar");
    EXPECT_FALSE(r.houseRows[0].sleepingA);
    EXPECT_TRUE(r.houseRows[0].sleepingB);
    EXPECT_EQ(r.houseRows[4].status, "Vikram Awakens Asha's Soya Ghar");
    EXPECT_EQ(r.houseRows[7].status, "Both Houses Active");
    EXPECT_EQ(r.houseRows[1].status, "Both Houses Sleeping");
    EXPECT_EQ(r.similarities[0].description,
              "Asha's active graha (Sun) in House 1 awakens Vikram's sleeping house (1). This triggers dormant "
              "prosperity and opportunities for Vikram.");
    // Both crossings of 1 and 8 hold; the collision is told once.
    EXPECT_EQ(titles(r.contrasts).count("Grah Takkar: House 1 vs House 8 Collision"), 1);
    EXPECT_FALSE(titles(r.contrasts).contains("Grah Takkar: House 6 vs House 12 Collision"));

    // The same chart twice shares exactly its active debts.
    const KundliResult c = normalChart();
    const LalKitabComparisonResult same = ChartComparisonEngine::compareLalKitab(c, named("A"), c, named("B"));
    QStringList active;
    // The birth date is built from the same named person that the engine receives, so both sides
    // analyse identical input and the expected debts need no fixed list.
    for (const LalKitabDebt &d : LalKitabService::analyzeKundli(c, lalKitabBirthDateOr1973(BirthMoment::fromInput(named("A")), named("A"))).debts)
        if (d.isActive) active << d.name;
    const QStringList debtPoints = titles(same.similarities).filter("Shared Karmic Debt: ");
    if (active.isEmpty()) {
        EXPECT_TRUE(debtPoints.isEmpty());
    } else {
        EXPECT_EQ(debtPoints, QStringList{"Shared Karmic Debt: " + active.join(", ")});
    }
    const bool dharmi = LalKitabService::analyzeKundli(c, lalKitabBirthDateOr1973(BirthMoment::fromInput(named("A")), named("A"))).tevaType.isDharmi;
    EXPECT_EQ(titles(same.similarities).contains("Auspicious Dharmi Teva Resonance (धर्मी तेवा)"), dharmi);
}

TEST(MedicalComparison, ZonesConstitutionAndASummaryOfWhatTheChartsShow) {
    // One fixed clock serves both the direct reading and the comparison, so the two cannot differ
    // because time passed between the calls.
    const FixedClock clock(QDateTime(QDate(2026, 12, 27), QTime(1, 0), Qt::UTC));
    const KundliResult c = normalChart();
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(c, named("A"), BirthMoment::fromInput(named("A")), clock);
    const MedicalComparisonResult same = ChartComparisonEngine::compareMedical(c, named("A"), c, named("B"), clock);
    ASSERT_EQ(same.zoneRows.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const bool stressed = m.bodyZones[i].level == "High" || m.bodyZones[i].level == "Elevated";
        EXPECT_EQ(same.zoneRows[i].status, stressed ? "Shared Risk" : "Both Resilient") << i;
        EXPECT_EQ(same.zoneRows[i].zoneName, m.bodyZones[i].zoneName);
    }
    EXPECT_TRUE(titles(same.similarities).contains("Identical Ayurvedic Constitution: " + m.tridosha.constitution));
    // No fixed longevity verdict stands among the computed points.
    for (const QString &t : titles(same.similarities))
        EXPECT_FALSE(t.contains("Vitality Shield")) << t.toStdString();
    EXPECT_TRUE(same.contrasts.isEmpty());
    int stressedZones = 0;
    for (const BodyZoneInfo &z : m.bodyZones)
        stressedZones += z.level == "High" || z.level == "Elevated";
    // Without a stressed zone the "Shared Risk" branch would go untested and the summary check
    // would merely confirm a zero.
    ASSERT_GT(stressedZones, 0);
    // Stopping at "zone" lets the text match in both singular and plural.
    EXPECT_TRUE(same.summary.contains(QStringLiteral("finds %1 zone").arg(stressedZones))) << same.summary.toStdString();
    EXPECT_TRUE(same.summary.contains("stressed in both charts and 0 in one of them")) << same.summary.toStdString();
    EXPECT_FALSE(same.summary.contains("balanced constitutional health"));

    // An empty chart has no zones to read: its side counts as "Low" everywhere.
    const MedicalComparisonResult half = ChartComparisonEngine::compareMedical(c, named("A"), emptyChart(), named("B"), clock);
    for (int i = 0; i < 12; ++i) {
        const MedicalZoneRow &row = half.zoneRows[i];
        const bool stressedA = row.levelA == "High" || row.levelA == "Elevated";
        const bool stressedB = row.levelB == "High" || row.levelB == "Elevated";
        // The expected status is worked out from the row's own two levels, with the both-stressed
        // case tested first; otherwise a shared risk would be reported as A's alone.
        EXPECT_EQ(row.status, stressedA && stressedB ? "Shared Risk"
                              : stressedA            ? "A Stressed"
                              : stressedB            ? "B Stressed"
                                                     : "Both Resilient");
    }
    EXPECT_FALSE(titles(half.similarities).join("|").contains("Vitality Shield"));
    const MedicalComparisonResult none = ChartComparisonEngine::compareMedical(emptyChart(), named("A"), emptyChart(), named("B"), clock);
    // Two empty charts must say outright that nothing is elevated, besides giving both counts as
    // 0.
    EXPECT_TRUE(none.summary.contains("finds 0 zones stressed in both charts and 0 in one of them")) << none.summary.toStdString();
    EXPECT_TRUE(none.summary.contains("Neither chart shows an elevated zone"));
}
