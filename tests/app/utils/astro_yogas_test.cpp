#include "support/chart_fixtures.h"
#include "utils/astro_yogas.h"

#include <gtest/gtest.h>

using namespace vt;
using vt::test::chartOf;
using vt::test::chartPlanet;

namespace {

// Planets by sign only: the yoga engine counts houses from the ascendant it is given.
QList<Planet> signs(std::initializer_list<std::pair<const char *, int>> rows) {
    QList<Planet> out;
    for (const auto &[n, s] : rows) out << chartPlanet(QString::fromLatin1(n), s);
    return out;
}

const YogaResult *findYoga(const QList<YogaResult> &ys, const QString &name) {
    for (const auto &y : ys)
        if (y.name == name) return &y;
    return nullptr;
}

QStringList names(const QList<YogaResult> &ys) {
    QStringList out;
    for (const auto &y : ys) out << y.name;
    return out;
}

} // namespace

TEST(AstroYogas, EmptyOrUnplaceableChartsGiveNoYogas) {
    EXPECT_TRUE(AstroYogas::calculateYogasFromPlanets({}, 1).isEmpty());
    EXPECT_TRUE(AstroYogas::calculateYogas(test::outOfRangeChart()).isEmpty());
    EXPECT_TRUE(AstroYogas::calculateYogasFromPlanets(signs({{"Sun", 1}}), 0).isEmpty());
    EXPECT_TRUE(AstroYogas::calculateYogasFromPlanets(signs({{"Sun", 1}}), 13).isEmpty());
}

TEST(AstroYogas, AnOutOfRangeSignStaysInTheMap) {
    // All seven in movable signs is Rajju; a Saturn whose sign is unknown is
    // not in a movable sign, so the rule no longer holds.
    const auto movable = signs({{"Sun", 1}, {"Moon", 4}, {"Mars", 7}, {"Mercury", 10}, {"Jupiter", 1}, {"Venus", 4}});
    auto withSaturn = movable;
    withSaturn << chartPlanet(QStringLiteral("Saturn"), 10);
    EXPECT_TRUE(findYoga(AstroYogas::calculateYogasFromPlanets(withSaturn, 1), QStringLiteral("Rajju Yoga")));
    auto unknownSaturn = movable;
    unknownSaturn << chartPlanet(QStringLiteral("Saturn"), 13);
    EXPECT_FALSE(findYoga(AstroYogas::calculateYogasFromPlanets(unknownSaturn, 1), QStringLiteral("Rajju Yoga")));
}

TEST(AstroYogas, OuterBodiesAndAscendantRowsNeverInfluence) {
    const auto base = signs({{"Sun", 1}, {"Moon", 4}, {"Mars", 10}, {"Jupiter", 4}, {"Saturn", 7}});
    auto extra = base;
    extra << chartPlanet(QStringLiteral("Uranus"), 2) << chartPlanet(QStringLiteral("Ascendant"), 1)
          << chartPlanet(QStringLiteral("Lagna"), 3) << chartPlanet(QStringLiteral("Pluto"), 2)
          << chartPlanet(QStringLiteral("Neptune"), 2);
    EXPECT_EQ(AstroYogas::calculateYogasFromPlanets(base, 1), AstroYogas::calculateYogasFromPlanets(extra, 1));
}

TEST(AstroYogas, SortedByStrengthStableWithinEqualStrength) {
    const auto ys = AstroYogas::calculateYogas(test::normalChart());
    ASSERT_FALSE(ys.isEmpty());
    for (int i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i - 1].strength, ys[i].strength);
    // Exactly one longevity judgement in every chart.
    int ayur = 0;
    for (const auto &y : ys) ayur += y.category == QLatin1String("Longevity/Ayur");
    EXPECT_EQ(ayur, 1);
}

TEST(AstroYogas, VipareetaRulesAndTheirSum) {
    // Aries: L6 Mercury, L8 Mars, L12 Jupiter, each in a dusthana.
    const auto ys = AstroYogas::calculateYogasFromPlanets(signs({{"Mercury", 6}, {"Mars", 8}, {"Jupiter", 12}}), 1);
    const auto *harsha = findYoga(ys, QStringLiteral("Harsha Yoga (Mercury in House 6)"));
    ASSERT_TRUE(harsha);
    EXPECT_EQ(harsha->strength, 88);
    EXPECT_EQ(harsha->formula, QStringLiteral("6th Lord (Mercury) posited in Dusthana (6th, 8th, or 12th House)"));
    EXPECT_TRUE(harsha->description.startsWith(
        QStringLiteral("The 6th lord is posited in a Dusthana (House 6). Classical scriptures declare that Harsha Yoga")));
    ASSERT_TRUE(findYoga(ys, QStringLiteral("Sarala Yoga (Mars in House 8)")));
    ASSERT_TRUE(findYoga(ys, QStringLiteral("Vimala Yoga (Jupiter in House 12)")));
    const auto *purna = findYoga(ys, QStringLiteral("Purna Vipareeta Raja Yoga (Supreme Inversion)"));
    ASSERT_TRUE(purna);
    EXPECT_TRUE(purna->description.contains(QStringLiteral("(3 active)")));
    EXPECT_EQ(purna->involvedPlanets, (QStringList{"Mercury", "Mars", "Jupiter"}));
    EXPECT_EQ(purna->remedy, AstroYogas::getRemedyForPlanet(QStringLiteral("Mars")));
    EXPECT_EQ(ys.first().name, purna->name); // 95 is the strongest here

    const auto one = AstroYogas::calculateYogasFromPlanets(signs({{"Mercury", 6}}), 1);
    EXPECT_FALSE(findYoga(one, QStringLiteral("Purna Vipareeta Raja Yoga (Supreme Inversion)")));
}

TEST(AstroYogas, LordshipRulesByAscendant) {
    struct Case {
        int asc;
        QList<Planet> planets;
        QString yoga;
        bool expected;
    } cases[] = {
        // Leo: Mercury rules the 2nd and the 11th, so it is connected with itself.
        {5, signs({{"Mercury", 9}}), QStringLiteral("Maha Dhana Yoga (Wealth Multiplier)"), true},
        // Aquarius: Jupiter rules both.
        {11, signs({{"Jupiter", 3}}), QStringLiteral("Maha Dhana Yoga (Wealth Multiplier)"), true},
        // Taurus: Saturn rules the 9th and 10th, so the 9-10 yoga never forms.
        {2, signs({{"Saturn", 10}, {"Mercury", 10}}), QStringLiteral("Dharma-Karmadhipati Raja Yoga"), false},
        // Aries: Jupiter (9th) and Saturn (10th) together.
        {1, signs({{"Jupiter", 5}, {"Saturn", 5}}), QStringLiteral("Dharma-Karmadhipati Raja Yoga"), true},
        // Aries: Mars (1st) in Capricorn in the 10th: Ruchaka.
        {1, signs({{"Mars", 10}}), QStringLiteral("Ruchaka Yoga"), true},
        // Mars exalted but in the 11th from Pisces: no kendra.
        {12, signs({{"Mars", 10}}), QStringLiteral("Ruchaka Yoga"), false},
    };
    for (const auto &c : cases) {
        const auto ys = AstroYogas::calculateYogasFromPlanets(c.planets, c.asc);
        EXPECT_EQ(findYoga(ys, c.yoga) != nullptr, c.expected) << c.asc << " " << c.yoga.toStdString();
    }
}

TEST(AstroYogas, AspectsDecideConnections) {
    // Sagittarius: L9 Sun, L10 Mercury. Sun in house 1, Mercury in house 7: mutual 7th.
    auto ys = AstroYogas::calculateYogasFromPlanets(signs({{"Sun", 9}, {"Mercury", 3}}), 9);
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Dharma-Karmadhipati Raja Yoga")));
    // Sun in house 1, Mercury in house 4: no aspect between them.
    ys = AstroYogas::calculateYogasFromPlanets(signs({{"Sun", 9}, {"Mercury", 12}}), 9);
    EXPECT_FALSE(findYoga(ys, QStringLiteral("Dharma-Karmadhipati Raja Yoga")));
    // Aries: L1 Mars in house 1 and L10 Saturn in house 11 (Saturn's 3rd aspect reaches house 1).
    ys = AstroYogas::calculateYogasFromPlanets(signs({{"Mars", 1}, {"Saturn", 11}}), 1);
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Lagna-Karma Raja Yoga")));
    // Mars in house 1 casts its 8th on house 8 (Aries: L1 Mars, L9 Jupiter there).
    ys = AstroYogas::calculateYogasFromPlanets(signs({{"Mars", 1}, {"Jupiter", 8}}), 1);
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Lagna-Bhagya Raja Yoga")));
}

TEST(AstroYogas, NeechabhangaReasons) {
    struct Case {
        int asc;
        QList<Planet> planets;
        QString planet;
        QString formula;
        QStringList involved;
    } cases[] = {
        // Sun in Libra: dispositor Venus, exaltation lord Mars; only the Sun's own kendra seat cancels.
        {1, signs({{"Sun", 7}, {"Venus", 2}, {"Mars", 3}}), QStringLiteral("Sun"),
         QStringLiteral("Cancellation of debilitation: Debilitated planet itself in Kendra (House 7)"), {"Sun", "Venus"}},
        // Venus (dispositor) in a kendra wins over everything else.
        {1, signs({{"Sun", 7}, {"Venus", 4}}), QStringLiteral("Sun"),
         QStringLiteral("Cancellation of debilitation: Dispositor (Venus) in Kendra from Lagna"), {"Sun", "Venus"}},
        // Mercury in Pisces is its own exaltation lord; Jupiter outside the kendras.
        {9, signs({{"Mercury", 12}, {"Jupiter", 10}}), QStringLiteral("Mercury"),
         QStringLiteral("Cancellation of debilitation: Lord of its exaltation sign (Mercury) in Kendra"), {"Mercury", "Jupiter"}},
    };
    for (const auto &c : cases) {
        const auto ys = AstroYogas::calculateYogasFromPlanets(c.planets, c.asc);
        const auto *y = findYoga(ys, QStringLiteral("Neechabhanga Raja Yoga (") + c.planet + QStringLiteral(")"));
        ASSERT_TRUE(y) << c.formula.toStdString();
        EXPECT_EQ(y->formula, c.formula);
        EXPECT_EQ(y->involvedPlanets, c.involved);
        EXPECT_EQ(y->strength, 89);
    }
}

TEST(AstroYogas, LunarFamilyChoosesExactlyOne) {
    static const QStringList family = {"Sunapha Yoga", "Anapha Yoga", "Durudhara Yoga", "Kemadruma Bhanga Yoga",
                                       "Kemadruma Yoga"};
    struct Case {
        QList<Planet> planets;
        QString expected;
    } cases[] = {
        // Rahu alone in the 2nd from the Moon counts for nothing; nothing in a kendra either.
        {signs({{"Moon", 2}, {"Rahu", 3}}), QStringLiteral("Kemadruma Yoga")},
        // The Sun in a kendra from the ascendant cancels Kemadruma.
        {signs({{"Moon", 2}, {"Sun", 4}}), QStringLiteral("Kemadruma Bhanga Yoga")},
        {signs({{"Moon", 2}, {"Mars", 3}}), QStringLiteral("Sunapha Yoga")},
        {signs({{"Moon", 2}, {"Mars", 1}}), QStringLiteral("Anapha Yoga")},
        {signs({{"Moon", 2}, {"Mars", 1}, {"Venus", 3}}), QStringLiteral("Durudhara Yoga")},
    };
    for (const auto &c : cases) {
        const auto ys = AstroYogas::calculateYogasFromPlanets(c.planets, 1);
        QStringList hits;
        for (const auto &n : names(ys))
            if (family.contains(n)) hits << n;
        EXPECT_EQ(hits, QStringList{c.expected});
    }
    const auto kema = AstroYogas::calculateYogasFromPlanets(signs({{"Moon", 2}}), 1);
    const auto *k = findYoga(kema, QStringLiteral("Kemadruma Yoga"));
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->isAuspicious);
    EXPECT_EQ(k->category, QStringLiteral("Arishta/Dosha"));
    EXPECT_EQ(k->subCategory, QStringLiteral("Chandra Yoga (Arishta)"));
}

TEST(AstroYogas, BudhadityaStrengthFollowsCombustion) {
    auto planets = signs({{"Sun", 5}});
    planets << chartPlanet(QStringLiteral("Mercury"), 5, 10, 1, false, true);
    const auto combust = AstroYogas::calculateYogasFromPlanets(planets, 1);
    auto y = findYoga(combust, QStringLiteral("Budhaditya Yoga"));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->strength, 78);
    EXPECT_TRUE(y->description.endsWith(QStringLiteral("to crystallize neural acuity).")));
    EXPECT_EQ(y->formula, QStringLiteral("Sun conjunct Mercury in House 5"));
    const auto plain = AstroYogas::calculateYogasFromPlanets(signs({{"Sun", 5}, {"Mercury", 5}}), 1);
    y = findYoga(plain, QStringLiteral("Budhaditya Yoga"));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->strength, 90);
    EXPECT_FALSE(y->description.contains(QStringLiteral("combust")));
}

TEST(AstroYogas, NabhasaShapes) {
    // Two signs, houses 1 and 4 only: Yuga and Gada; Rajju (movable signs) too.
    const auto ys = AstroYogas::calculateYogasFromPlanets(signs({{"Sun", 1}, {"Moon", 4}, {"Mars", 1}}), 1);
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Yuga Yoga")));
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Gada Yoga (Mace Formation)")));
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Rajju Yoga")));
    EXPECT_FALSE(findYoga(ys, QStringLiteral("Kamala Yoga (Lotus Formation)")));
    // Seven signs: Vallaki; the nodes never count for the Sankhya count.
    const auto seven = AstroYogas::calculateYogasFromPlanets(
        signs({{"Sun", 1}, {"Moon", 2}, {"Mars", 3}, {"Mercury", 4}, {"Jupiter", 5}, {"Venus", 6}, {"Saturn", 7}, {"Rahu", 8}}), 1);
    const auto *v = findYoga(seven, QStringLiteral("Vallaki Yoga"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->formula, QStringLiteral("7 visible Grahas distributed across exactly 7 signs"));
    // Only nodes: the set tests hold vacuously, but Sankhya and Kamala need a visible planet.
    const auto nodes = AstroYogas::calculateYogasFromPlanets(signs({{"Rahu", 1}, {"Ketu", 7}}), 1);
    for (const char *n : {"Rajju Yoga", "Musala Yoga", "Nala Yoga", "Mala (Srik) Yoga", "Shringataka Yoga",
                          "Hala Yoga (Plough Formation)", "Vapi Yoga (Well Formation)", "Gada Yoga (Mace Formation)"})
        EXPECT_TRUE(findYoga(nodes, QString::fromLatin1(n))) << n;
    EXPECT_FALSE(findYoga(nodes, QStringLiteral("Kamala Yoga (Lotus Formation)")));
    for (const auto &y : nodes) EXPECT_NE(y.subCategory, QStringLiteral("Nabhasa Yoga (Sankhya)"));
}

TEST(AstroYogas, AfflictionRules) {
    // Rahu in house 1; a visible planet with Rahu does not break Kaal Sarp.
    auto ys = AstroYogas::calculateYogasFromPlanets(
        signs({{"Rahu", 1}, {"Ketu", 7}, {"Jupiter", 1}, {"Sun", 3}, {"Saturn", 5}}), 1);
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Purna Kaal Sarp Yoga")));
    const auto *gc = findYoga(ys, QStringLiteral("Guru Chandal Yoga (Jupiter + Rahu)"));
    ASSERT_TRUE(gc);
    EXPECT_TRUE(gc->description.startsWith(QStringLiteral("Conjunction of divine preceptor Jupiter and shadowy Rahu in House 1.")));
    // One planet 3 houses after Rahu and one 9 houses after it break the hemming.
    ys = AstroYogas::calculateYogasFromPlanets(signs({{"Rahu", 1}, {"Ketu", 7}, {"Sun", 4}, {"Moon", 10}}), 1);
    EXPECT_FALSE(findYoga(ys, QStringLiteral("Purna Kaal Sarp Yoga")));
    // Kuja Dosha counts the house from the given ascendant.
    ys = AstroYogas::calculateYogasFromPlanets(signs({{"Mars", 8}}), 1);
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Kuja Dosha (Manglik in House 8)")));
    ys = AstroYogas::calculateYogasFromPlanets(signs({{"Mars", 8}}), 6);
    EXPECT_FALSE(findYoga(ys, QStringLiteral("Kuja Dosha (Manglik in House 3)")));
}

TEST(AstroYogas, StelliumPerHouse) {
    const auto ys = AstroYogas::calculateYogasFromPlanets(
        signs({{"Sun", 3}, {"Moon", 3}, {"Mars", 3}, {"Rahu", 3}, {"Mercury", 9}, {"Jupiter", 9}, {"Venus", 9}, {"Saturn", 9}}), 1);
    const auto *h3 = findYoga(ys, QStringLiteral("Chaturgraha Pravrajya Yoga (House 3)"));
    ASSERT_TRUE(h3);
    EXPECT_EQ(h3->involvedPlanets, (QStringList{"Sun", "Moon", "Mars", "Rahu"}));
    EXPECT_TRUE(findYoga(ys, QStringLiteral("Chaturgraha Pravrajya Yoga (House 9)")));
}

TEST(AstroYogas, LongevityMarakaNote) {
    // Aries: L2 and L7 are both Venus; it is named once.
    const auto ys = AstroYogas::calculateYogasFromPlanets(signs({{"Mars", 1}, {"Venus", 2}, {"Saturn", 7}}), 1);
    QString ayur;
    for (const auto &y : ys)
        if (y.category == QLatin1String("Longevity/Ayur")) ayur = y.description;
    EXPECT_TRUE(ayur.contains(QStringLiteral(" Vitality alerts during Maraka Dashas: Venus, Saturn.")));
}

TEST(AstroYogas, RemedyRowsByExactName) {
    EXPECT_EQ(AstroYogas::getRemedyForPlanet(QStringLiteral("Sun")).rudraksha,
              QStringLiteral("1-Mukhi (or 12-Mukhi Surya Rudraksha)"));
    EXPECT_EQ(AstroYogas::getRemedyForPlanet(QStringLiteral("sun")).rudraksha, QStringLiteral("5-Mukhi Rudraksha"));
    EXPECT_EQ(AstroYogas::getRemedyForPlanet(QStringLiteral("Uranus")).mantra, QStringLiteral("Om Namah Shivaya (108 times daily)"));
}

// ------------------------------------------------------------ D1 versus D60

TEST(AstroD1D60, RowsInGrahaOrderAndDeityIndexing) {
    KundliResult chart = chartOf(1, 10,
                                 {chartPlanet(QStringLiteral("Moon"), 2, 10.0 / 60.0), chartPlanet(QStringLiteral("Sun"), 1, 10.0 / 60.0),
                                  chartPlanet(QStringLiteral("Mars"), 3, 29.9)});
    const auto rows = AstroYogas::calculateD1D60Comparison(chart);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].planet, QStringLiteral("Sun"));
    EXPECT_EQ(rows[0].planetHindi, QStringLiteral("सूर्य"));
    EXPECT_EQ(rows[0].d60Deity, QStringLiteral("Ghora")); // entry 0 in an odd sign
    EXPECT_EQ(rows[1].planet, QStringLiteral("Moon"));
    EXPECT_EQ(rows[1].d60Deity, QStringLiteral("Chandrarekha")); // entry 59 in an even sign
    EXPECT_EQ(rows[2].d60Deity, QStringLiteral("Chandrarekha")); // 29.9° of an odd sign
}

TEST(AstroD1D60, DignityLabelsAndVerdicts) {
    // Scorpio rising: the Sun exalted in Aries sits in the 6th, under Ghora (malefic).
    auto rows = AstroYogas::calculateD1D60Comparison(chartOf(8, 10, {chartPlanet(QStringLiteral("Sun"), 1, 0.2)}));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].d1Dignity, QStringLiteral("Exalted (Uchcha)"));
    EXPECT_TRUE(rows[0].d1Afflicted);
    EXPECT_FALSE(rows[0].d60Strong);
    EXPECT_TRUE(rows[0].d60Afflicted);
    EXPECT_EQ(rows[0].verdictTitle, QStringLiteral("Superficial Grandeur with Deep Karmic Debt (Dridha Karma)"));
    EXPECT_TRUE(rows[0].verdictText.contains(QStringLiteral("deity \"Ghora\" (Krura)")));

    // Sagittarius rising: a combust, retrograde Mercury in Virgo (10th) is not D1 dignified.
    rows = AstroYogas::calculateD1D60Comparison(
        chartOf(9, 10, {chartPlanet(QStringLiteral("Mercury"), 6, 12, 9, true, true)}));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].d1Dignity, QStringLiteral("Exalted (Uchcha) • Combust • Vakri"));
    EXPECT_NE(rows[0].verdictTitle, QStringLiteral("Pure Ascendant Merit (Shuddha Punya)"));
    EXPECT_NE(rows[0].verdictTitle, QStringLiteral("Superficial Grandeur with Deep Karmic Debt (Dridha Karma)"));

    // Rahu's dignities.
    for (auto [sign, label] : {std::pair{11, "Own Sign (Sva-kshetra)"}, std::pair{2, "Exalted (Uchcha)"},
                               std::pair{8, "Debilitated (Neecha)"}}) {
        rows = AstroYogas::calculateD1D60Comparison(chartOf(1, 10, {chartPlanet(QStringLiteral("Rahu"), sign)}));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].d1Dignity, QString::fromUtf8(label));
    }
}

TEST(AstroD1D60, AnOutOfRangeSignReadsUnknownAndStillYieldsAHouse) {
    EXPECT_EQ(AstroYogas::calculateD1D60Comparison(test::normalChart()).size(), 9);
    KundliResult chart = test::normalChart(); // Libra rising
    for (Planet &p : chart.planets)
        if (p.name == QLatin1String("Moon")) p.signNo = 13;
    const auto rows = AstroYogas::calculateD1D60Comparison(chart);
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[1].planet, QStringLiteral("Moon"));
    EXPECT_EQ(rows[1].d1Sign, QStringLiteral("Unknown"));
    EXPECT_EQ(rows[1].d1House, 7); // ((13 - 7 + 12) mod 12) + 1
    EXPECT_FALSE(rows[1].verdictTitle.isEmpty());
    // Charts with no graha in a sign 1..12 give nothing.
    EXPECT_TRUE(AstroYogas::calculateD1D60Comparison(test::outOfRangeChart()).isEmpty());
    EXPECT_TRUE(AstroYogas::calculateD1D60Comparison(test::emptyChart()).isEmpty());
    EXPECT_TRUE(AstroYogas::calculateD1D60Comparison(chartOf(1, 10, {chartPlanet(QStringLiteral("Sun"), 0)})).isEmpty());
}
