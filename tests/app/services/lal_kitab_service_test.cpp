// The Lal Kitab engine: house placement, teva, debts, planet status, ghat
// chakra, favourable points, aspect grid, conjoined planets and the annual
// chart, each over a table of placements.
#include "services/chart_context.h"
#include "services/lal_kitab_service.h"
#include "services/offline_astrology_dictionary.h"
#include "support/chart_fixtures.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

using namespace vt;
using namespace vt::test;

namespace {

using Placement = std::pair<const char *, int>; // planet name, house

// A chart with Aries rising whose planets stand in the given houses (sign = house).
KundliResult placed(std::initializer_list<Placement> planets)
{
    // Entries keep the order in which they are written and repeats are kept, so a test can place
    // the same graha twice. Several tests below rely on both.
    QList<Planet> ps;
    for (const auto &[name, house] : planets)
        ps << chartPlanet(QString::fromUtf8(name), house, 10.0, 1);
    return chartOf(1, 0.0, ps);
}

LalKitabAnalysis analyze(std::initializer_list<Placement> planets, const QString &dob = QStringLiteral("1990-05-12"))
{
    // Only the date is filled in and no birth moment is passed, so the birth date comes from the
    // date text alone.
    KundliInput in;
    in.dob = dob;
    return LalKitabService::analyzeKundli(placed(planets), lalKitabBirthDateOr1973(std::nullopt, in));
}

QStringList namesOf(const QList<Planet> &ps)
{
    QStringList out;
    for (const Planet &p : ps) out << p.name;
    return out;
}

// An annual chart of the given houses, as the yogas read it.
QList<LalKitabVarshphalPlanet> annualOf(std::initializer_list<Placement> houses)
{
    // Sets name and house and leaves the other fields at their defaults. The order of entries is
    // kept, which matters because the yogas take the first entry of a name.
    QList<LalKitabVarshphalPlanet> annual;
    for (const auto &[name, house] : houses) {
        LalKitabVarshphalPlanet v;
        v.name = QString::fromUtf8(name);
        v.house = house;
        annual << v;
    }
    return annual;
}

// Finds the first row of that name, or nullptr. The pointer refers into the given analysis and is
// valid only as long as that object lives; with a temporary analysis that means until the end of
// the same full expression.
const LalKitabPlanet *status(const LalKitabAnalysis &a, const QString &name)
{
    for (const LalKitabPlanet &p : a.planets)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace

// ---- house placement ----

TEST(LalKitabHouses, OwnHouseWhenValidElseCountedFromTheAscendant)
{
    // The counted house is ((sign - ascendant) mod 12) + 1 with a non-negative remainder: sign 3
    // from ascendant 5 is -2, which becomes 10, so house 11. Sign 99 from 0 leaves 3, so house 4.
    // The last row has a true difference of 4294967295, which leaves 3 and gives house 4; a plain
    // int subtraction would overflow there, so the arithmetic must be wider or reduce both values
    // first.
    struct Case {
        int house, sign, asc, expected;
    } cases[] = {
        {0, 3, 5, 11}, {0, 5, 5, 1}, // the worked examples: ascendant 5
        {4, 9, 1, 4},                // a valid house wins over the sign
        {13, 2, 1, 2}, {-3, 12, 1, 12},
        {0, 99, 0, 4}, {0, -12, 0, 1}, // out-of-range signs still land in 1..12
        {0, 2147483647, -2147483647 - 1, 4},
    };
    for (const Case &c : cases) {
        Planet p;
        p.house = c.house;
        p.signNo = c.sign;
        EXPECT_EQ(LalKitabService::lalKitabHouse(p, c.asc), c.expected) << c.house << " " << c.sign << " " << c.asc;
    }
}

TEST(LalKitabHouses, MapSkipsOuterPlanetsAndLagnaKeepsChartOrder)
{
    KundliResult r = placed({{"Moon", 3}, {"Ascendant", 1}, {"Lagna", 1}, {"Uranus", 3}, {"Neptune", 3},
                             {"Pluto", 3}, {"uranus", 3}, {"Sun", 3}});
    const LalKitabHouseMap map = LalKitabService::houseMap(r);
    // All twelve houses have a key even when nothing stands in them, so code that walks the map
    // always sees the full circle.
    ASSERT_EQ(map.keys(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(map.value(1).isEmpty());
    // The names to skip are matched with exact case: "Uranus" is dropped while "uranus" stays in
    // the house. The list inside a house follows the chart, so Moon comes before Sun.
    EXPECT_EQ(namesOf(map.value(3)), QStringList({"Moon", "uranus", "Sun"}));
}

TEST(LalKitabHouses, FixtureChartsNeverFailAndPlaceEveryGraha)
{
    for (const KundliResult &r : allFixtureCharts()) {
        const LalKitabAnalysis a = LalKitabService::analyzeKundli(r, LalKitabBirthDate{});
        EXPECT_EQ(a.houseToPlanets.size(), 12);
        EXPECT_EQ(a.debts.size(), 9);
        int placedCount = 0;
        for (const auto &list : a.houseToPlanets) placedCount += list.size();
        // Sums the occupants over all houses. A fixture with planets must come out at nine, so a
        // graha that is lost or counted twice shows up here even when its house number is odd or
        // out of range in the chart.
        EXPECT_EQ(placedCount, r.planets.isEmpty() ? 0 : 9);
        for (const LalKitabPlanet &p : a.planets) {
            EXPECT_GE(p.house, 1);
            EXPECT_LE(p.house, 12);
        }
        // Zero and negative ages give negative shifts, and 1000 goes round the circle many times.
        // The result must still be wrapped into 1..12.
        for (int age : {-5, 0, 1, 50, 100, 1000})
            for (const LalKitabVarshphalPlanet &v : LalKitabService::calculateAnnualChart(r, age)) {
                EXPECT_GE(v.house, 1);
                EXPECT_LE(v.house, 12);
            }
    }
}

TEST(LalKitabHouses, EmptyChartGivesTheDefaults)
{
    const LalKitabAnalysis a = LalKitabService::analyzeKundli(emptyChart(), LalKitabBirthDate{});
    for (const auto &list : a.houseToPlanets) EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(a.activeDebtCount(), 0);
    EXPECT_EQ(a.debts.first().name, QStringLiteral("Father's Debt (Pitra Rin)"));
    EXPECT_EQ(a.debts.last().name, QStringLiteral("Unknown Debt (Agyat Rin)"));
    EXPECT_TRUE(a.planets.isEmpty());
    // Without a Moon the ghat record falls back to Virgo. This differs from a Moon whose sign is
    // blank, which gives Pisces in the ghat test below.
    EXPECT_EQ(a.ghatChakra.moonSign, QStringLiteral("Virgo (कन्या)"));
    EXPECT_TRUE(a.aspectGrid.isEmpty());
    EXPECT_TRUE(a.conjoinedPlanets.isEmpty());
    EXPECT_EQ(a.tevaType.sleepingHouses.size(), 12);
    // An empty chart has empty houses 1, 4, 7 and 10, and that alone meets the Nabalig condition.
    EXPECT_TRUE(a.tevaType.isNabalig);
    EXPECT_FALSE(a.tevaType.isKaalSarpa);
    // The root is the digit sum of the day: 18 gives 1 + 8 = 9.
    EXPECT_EQ(a.favorablePoints.rootNumber, 9); // the default date 18-12-1973
}

// ---- teva ----

TEST(LalKitabTeva, Dharmi)
{
    // Rows one and four meet more than one condition and fix which text is reported. Rahu in 4
    // takes precedence over Saturn in 11, and of two Jupiter pairs the one in house 3 is named
    // although the pair in house 9 is written first. In the last row Jupiter with the Sun is not
    // enough, and the lower-case "rahu" does not count for this rule, unlike in the debt rules.
    struct Case {
        std::initializer_list<Placement> planets;
        bool dharmi;
        const char *text;
    } cases[] = {
        {{{"Rahu", 4}, {"Saturn", 11}}, true, "According to Lal Kitab, Rahu or Ketu in 4th house forms a Religious (Dharmi) Chart."},
        {{{"Jupiter", 2}, {"Ketu", 2}}, true, "Jupiter conjunct with Saturn, Rahu, or Ketu in House 2 sanctifies the chart into a Dharmi Tewa."},
        {{{"Saturn", 11}}, true, "Saturn placed in the 11th house forms a Religious (Dharmi) Chart. Divine protection shields the native."},
        {{{"Jupiter", 9}, {"Saturn", 9}, {"Jupiter", 3}, {"Rahu", 3}}, true, "in House 3 sanctifies"},
        {{{"Ketu", 4}}, true, "Rahu or Ketu in 4th house"},
        {{{"rahu", 4}, {"Jupiter", 5}, {"Sun", 5}}, false, "This chart operates under standard karmic rules."},
    };
    for (const Case &c : cases) {
        const LalKitabTevaType t = analyze(c.planets).tevaType;
        EXPECT_EQ(t.isDharmi, c.dharmi) << c.text;
        // The expected strings are fragments of the full text, which is why this looks for
        // containment and not equality.
        EXPECT_TRUE(t.dharmiText.contains(QString::fromUtf8(c.text))) << t.dharmiText.toStdString();
    }
}

TEST(LalKitabTeva, AndhaRatandhiAndTheFixedRemedy)
{
    const QString blind = QStringLiteral("In your Chart, two or more planets who are mutual enemies are situated in the 10th "
                                         "house. According to Lal Kitab, Your Chart is the Chart of blind planets.");
    // Two occupants of house 10 are needed and they must be enemies: Sun with Mars stays clear,
    // and so does Saturn alone. Jupiter with Venus counts as blind too but has a sentence of its
    // own, so that pair must not receive the general text.
    struct Case {
        std::initializer_list<Placement> planets;
        bool andha;
        QString text;
    } cases[] = {
        {{{"Sun", 10}, {"Mars", 10}}, false, QStringLiteral("Eyesight and professional direction are clear and unobstructed.")},
        {{{"Moon", 10}, {"Mercury", 10}}, true, blind}, // Moon is an enemy of Mercury
        {{{"Saturn", 10}}, false, QStringLiteral("Eyesight and professional direction are clear and unobstructed.")},
        {{{"Saturn", 10}, {"Mars", 10}}, true, blind},
        {{{"Jupiter", 10}, {"Venus", 10}},
         true, QStringLiteral("In your Chart, mutual enemies in 10th house create professional instability (Andha Tewa).")},
        {{{"Ketu", 10}, {"Mars", 10}}, true, blind},
    };
    for (const Case &c : cases) {
        const LalKitabTevaType t = analyze(c.planets).tevaType;
        EXPECT_EQ(t.isAndha, c.andha) << c.text.toStdString();
        EXPECT_EQ(t.andhaText, c.text);
        // The remedy is filled in for every row, including those that are not blind. Callers have
        // to look at isAndha before they show it.
        EXPECT_EQ(t.andhaRemedy, QStringLiteral("As a remedy to rectify the blind planets situated in the 10th house, this "
                                                "person should feed 10 blind people."));
    }
    // The condition needs both places at once: Sun in 4 with Saturn in 7. Moving Saturn one house
    // on to 8 already gives the negative text.
    EXPECT_TRUE(analyze({{"Sun", 4}, {"Saturn", 7}}).tevaType.isRatandhi);
    EXPECT_EQ(analyze({{"Sun", 4}, {"Saturn", 8}}).tevaType.ratandhiText,
              QStringLiteral("This kundali is not the Chart of Half Blind Planets."));
}

TEST(LalKitabTeva, NabaligAndItsCycle)
{
    // Only occupants of houses 1, 4, 7 and 10 matter. The Moon in 3 does not disturb the second
    // row, while the Moon in 10 ends the condition in the third even though Mercury alone in house
    // 1 would have been allowed.
    struct Case {
        std::initializer_list<Placement> planets;
        bool nabalig;
        const char *text;
    } cases[] = {
        {{{"Sun", 2}}, true, "All 4 Kendra houses (1, 4, 7, 10) are empty."},
        {{{"Mercury", 1}, {"Rahu", 7}, {"Moon", 3}}, true, "Kendra houses contain only Mercury or Papi Grahas"},
        {{{"Mercury", 1}, {"Moon", 10}}, false, "This kundali is not a Nabalig kundali."},
    };
    for (const Case &c : cases) {
        const LalKitabTevaType t = analyze(c.planets).tevaType;
        EXPECT_EQ(t.isNabalig, c.nabalig);
        EXPECT_TRUE(t.nabaligText.startsWith(QString::fromUtf8(c.text))) << t.nabaligText.toStdString();
        // The cycle has twelve rows whether or not the chart is Nabalig, and index i stands for
        // year i + 1. The ASSERT is needed because the checks below index up to 11.
        ASSERT_EQ(t.nabaligCycle.size(), 12);
        EXPECT_EQ(t.nabaligCycle[0].value(QStringLiteral("house")), QStringLiteral("House 7"));
        EXPECT_EQ(t.nabaligCycle[4].value(QStringLiteral("house")), QStringLiteral("House 5"));
        // Index 4 and index 7 both give House 5, so the houses of the cycle repeat and cannot be
        // used as a key for the year.
        EXPECT_EQ(t.nabaligCycle[7].value(QStringLiteral("house")), QStringLiteral("House 5"));
        EXPECT_EQ(t.nabaligCycle[11].value(QStringLiteral("year")), QStringLiteral("12th Year"));
        EXPECT_EQ(t.nabaligCycle[11].value(QStringLiteral("focus")),
                  QStringLiteral("Final minor milestone; transitioning into independent destiny."));
    }
}

TEST(LalKitabTeva, ManglikFirstHouseInOrder)
{
    struct Case {
        std::initializer_list<Placement> planets;
        const char *house;
    } cases[] = {{{{"Mars", 8}}, "House 8"}, {{{"Mars", 2}}, ""}, {{{"Mars", 12}, {"Mars", 4}}, "House 4"}, {{}, ""}};
    // In the third chart Mars stands in 12 and then in 4, and House 4 must be reported, so the
    // chart's order does not decide. Mars in 2 does not count, and a chart without Mars leaves the
    // house text empty.
    for (const Case &c : cases) {
        const LalKitabTevaType t = analyze(c.planets).tevaType;
        EXPECT_EQ(t.manglikHouse, QString::fromUtf8(c.house));
        // The flag and the house text have to agree: an empty house means not Manglik. The
        // expected sentence below is built from the same two fields.
        EXPECT_EQ(t.isManglik, !t.manglikHouse.isEmpty());
        EXPECT_EQ(t.manglikText, t.isManglik
                                     ? QStringLiteral("In your Kundali, Mars is placed in the ") + t.manglikHouse +
                                           QStringLiteral(". According to Lal Kitab, you may be a very idealistic person. Passion "
                                                          "and energy should be channelized constructively to prevent domestic friction.")
                                     : QStringLiteral("Mars is placed in an auspicious non-Manglik house."));
        // The three remedies are present even when Mars is in a harmless house or missing, so
        // their presence says nothing about the flag.
        EXPECT_EQ(t.manglikRemedies.size(), 3);
        EXPECT_EQ(t.manglikRemedies[1], QStringLiteral("Colour a silver bangle red and let your wife wear it."));
    }
}

TEST(LalKitabTeva, KaalSarpaFollowsTheChart)
{
    // Aries rising, sign = house: every planet between Rahu (1) and Ketu (7).
    const LalKitabTevaType hemmed =
        analyze({{"Sun", 2}, {"Moon", 3}, {"Mars", 4}, {"Mercury", 2}, {"Jupiter", 5}, {"Venus", 6}, {"Saturn", 3},
                 {"Rahu", 1}, {"Ketu", 7}})
            .tevaType;
    EXPECT_TRUE(hemmed.isKaalSarpa);
    EXPECT_TRUE(hemmed.kaalSarpaText.contains(QStringLiteral("present")));
    const LalKitabTevaType open = LalKitabService::analyzeKundli(normalChart(), LalKitabBirthDate{}).tevaType;
    EXPECT_FALSE(open.isKaalSarpa);
    EXPECT_EQ(open.kaalSarpaText, QStringLiteral("You do not have KaalSarpa Yoga in your kundali."));
    for (const LalKitabTevaType &t : {hemmed, open}) {
        // Both charts carry the full list of ten impacts, although only one has the yoga. A
        // display that tests the list for emptiness would show them to everyone; isKaalSarpa is
        // the field that decides.
        ASSERT_EQ(t.kaalSarpaImpacts.size(), 10);
        EXPECT_EQ(t.kaalSarpaImpacts.first(), QStringLiteral("(1) Hurdles in every important and auspicious work."));
        EXPECT_EQ(t.kaalSarpaImpacts.last(), QStringLiteral("(10) Little external support; demanding self-effort."));
    }
}

TEST(LalKitabTeva, SleepingHousesAwakePlanetsAndCollisions)
{
    // Nine grahas fill houses 1 to 9 and the made-up names x, y and z fill 10 to 12. Unknown names
    // therefore still wake a house, whereas Uranus in 3 adds nothing because outer planets are
    // skipped.
    std::initializer_list<Placement> everyHouse = {{"Sun", 1}, {"Moon", 2}, {"Mars", 3}, {"Mercury", 4}, {"Jupiter", 5},
                                                   {"Venus", 6}, {"Saturn", 7}, {"Rahu", 8}, {"Ketu", 9},
                                                   {"Uranus", 3}, {"x", 10}, {"y", 11}, {"z", 12}};
    const LalKitabTevaType full = analyze(everyHouse).tevaType;
    EXPECT_TRUE(full.sleepingHouses.isEmpty());
    EXPECT_EQ(full.awakePlanets, LalKitabService::grahaNames());
    EXPECT_TRUE(full.sleepingPlanets.isEmpty());

    // Sun's awakening house 11 is empty; Mercury's house 8 is occupied although the chart has no Mercury.
    const LalKitabTevaType t = analyze({{"Sun", 2}, {"Moon", 2}, {"Saturn", 8}}).tevaType;
    EXPECT_EQ(t.sleepingHouses, QList<int>({1, 3, 4, 5, 6, 7, 9, 10, 11, 12}));
    // A graha is awake when its awakening house is occupied, whether or not the graha itself is in
    // the chart, so Mercury appears here. The sleeping list names only grahas the chart holds:
    // Mars or Venus, absent from this chart, are in neither list.
    EXPECT_EQ(t.awakePlanets, QStringList({"Moon", "Mercury"}));
    EXPECT_EQ(t.sleepingPlanets, QStringList({"Sun", "Saturn"}));
    // Within one line the occupants of a house are joined by a comma without a space. The exact
    // form matters because this sentence is looked up again as a finding in the translation tests.
    EXPECT_EQ(t.collisionLines, QStringList({QStringLiteral("House 2 (Sun,Moon) vs House 8 (Saturn) — Financial & Vitality Takkar")}));
    EXPECT_EQ(analyze({{"Sun", 2}, {"Moon", 8}, {"Mars", 6}, {"Venus", 12}}).tevaType.collisionLines,
              QStringList({QStringLiteral("House 2 (Sun) vs House 8 (Moon) — Financial & Vitality Takkar"),
                           QStringLiteral("House 6 (Mars) vs House 12 (Venus) — Enemies & Expenses Takkar")}));
    // A collision needs both houses of the pair occupied: Mars in 6 facing an empty 12 gives no
    // line.
    EXPECT_TRUE(analyze({{"Mars", 6}}).tevaType.collisionLines.isEmpty());
}

// ---- debts ----

TEST(LalKitabDebts, ConditionsActivateTheirDebt)
{
    // One placement can raise several debts and one debt can have several causes. Venus in 5
    // raises 1 and 2, and Moon in 6 raises 8 by itself; adding Rahu in 4 brings in debt 3, and
    // adding Mars in 12 brings in debt 7. The expected lists are in ascending order because the
    // active numbers are collected that way.
    struct Case {
        std::initializer_list<Placement> planets;
        QList<int> active; // debt numbers 1..9
    } cases[] = {
        {{{"Mercury", 9}}, {1}},           // although the trigger names only Venus
        {{{"Saturn", 5}}, {2}},
        {{{"Venus", 5}}, {1, 2}},
        {{{"Moon", 6}, {"Rahu", 4}}, {3, 8}},
        {{{"Moon", 6}}, {8}},
        {{{"Ketu", 4}}, {3}},
        {{{"Rahu", 7}}, {4}},
        {{{"Ketu", 8}}, {5}},
        {{{"Mars", 11}}, {6}},
        {{{"Moon", 6}, {"Mars", 12}}, {7, 8}},
        {{{"Moon", 12}, {"Mars", 6}}, {7}},
        {{{"Moon", 3}}, {8}},
        {{{"rahu", 5}}, {1, 2, 9}}, // lower case counts as Rahu
        {{{"Sun", 3}, {"Jupiter", 4}}, {}},
    };
    for (const Case &c : cases) {
        const QList<LalKitabDebt> debts = analyze(c.planets).debts;
        // All nine debts are returned for every chart, with isActive telling them apart. The
        // position in the list is the debt's number minus one, so the order is part of the
        // contract.
        ASSERT_EQ(debts.size(), 9);
        QList<int> active;
        for (int i = 0; i < 9; ++i)
            if (debts[i].isActive) active << i + 1;
        EXPECT_EQ(active, c.active) << debts[0].name.toStdString();
    }
}

TEST(LalKitabDebts, FixedTextsInOrder)
{
    // An empty chart activates nothing, so these checks also show that names, triggers and
    // remedies are filled in for inactive debts.
    const QList<LalKitabDebt> d = analyze({}).debts;
    EXPECT_EQ(d[0].nameHindi, QStringLiteral("पितृ ऋण"));
    EXPECT_EQ(d[0].planetsText, QStringLiteral("Venus / Jupiter"));
    EXPECT_EQ(d[2].trigger, QStringLiteral("Ketu situated in House 4 (Moon's sacred seat) or Moon afflicted in Dusthana."));
    EXPECT_EQ(d[5].name, QStringLiteral("Oppression Debt (Zalimana Rin)"));
    EXPECT_EQ(d[5].nameHindi, QStringLiteral("ज़ालिमाना ऋण"));
    EXPECT_EQ(d[7].familyRemedy, QStringLiteral("Pierce nose with pure silver wire for 96 days, or donate yellow clothes and "
                                                "stationery to young girls."));
    EXPECT_EQ(d[8].pastLifeCause, QStringLiteral("Stealing unclaimed property, consuming dead people's money, or defaming "
                                                 "virtuous beings."));
}

// ---- planet status ----

TEST(LalKitabPlanets, StatusRules)
{
    // The rows trace the flags separately. Sun and Saturn in house 1 both lose isKayam, but
    // Jupiter and Venus in house 5 cost only Jupiter its flag, so the test of enmity is not
    // symmetric. In these rows houses 1, 4, 8 and 10 give GrahaPhala and houses 3, 5, 9 and 11
    // give RashiPhala, whichever graha stands there.
    struct Case {
        std::initializer_list<Placement> planets;
        const char *planet;
        bool kayam, own, good;
        const char *phala, *nature;
        bool special;
    } cases[] = {
        {{{"Sun", 1}, {"Saturn", 1}}, "Sun", false, true, false, "GrahaPhala", "Normal", false},
        {{{"Sun", 1}, {"Saturn", 1}}, "Saturn", false, false, false, "GrahaPhala", "Normal", false},
        {{{"Sun", 4}}, "Sun", true, true, true, "GrahaPhala", "Normal", true},
        {{{"Jupiter", 5}, {"Venus", 5}}, "Jupiter", false, true, false, "RashiPhala", "Normal", true},
        {{{"Jupiter", 5}, {"Venus", 5}}, "Venus", true, false, true, "RashiPhala", "Normal", true},
        {{{"Mercury", 8}}, "Mercury", true, false, false, "GrahaPhala", "Normal", false},
        {{{"Mercury", 3}}, "Mercury", true, false, false, "RashiPhala", "Swabhav (Rahu)", true},
        {{{"Saturn", 10}}, "Saturn", true, false, true, "GrahaPhala", "Bada Swabhav", true},
        {{{"Rahu", 4}}, "Rahu", true, false, true, "GrahaPhala", "DHARMI", true},
        {{{"Mars", 9}}, "Mars", true, true, true, "RashiPhala", "Normal", false},
        {{{"Moon", 11}}, "Moon", true, false, true, "RashiPhala", "Normal", false},
    };
    for (const Case &c : cases) {
        const LalKitabAnalysis a = analyze(c.planets);
        const LalKitabPlanet *p = status(a, QString::fromUtf8(c.planet));
        ASSERT_TRUE(p) << c.planet;
        // Names the row in every failure below. It reads p->house, so it has to come after the
        // ASSERT that p is not null.
        SCOPED_TRACE(std::string(c.planet) + " in " + std::to_string(p->house));
        EXPECT_EQ(p->isKayam, c.kayam);
        EXPECT_EQ(p->isOwnHouse, c.own);
        EXPECT_EQ(p->isGoodHouse, c.good);
        EXPECT_EQ(p->phalaType, QString::fromUtf8(c.phala));
        EXPECT_EQ(p->nature, QString::fromUtf8(c.nature));
        // Compares the row with the service's own lookup and not with a fixed number, so this
        // checks that the two agree, not which house is the right one.
        EXPECT_EQ(p->pakkaGhar, LalKitabService::pakkaGhar(p->name));
        EXPECT_EQ(p->phalit.startsWith(QStringLiteral("In your horoscope, ")), c.special);
        // Placements with a text of their own carry three remedies and the opening phrase checked
        // above; the general rows carry two.
        EXPECT_EQ(p->remedies.size(), c.special ? 3 : 2);
    }
}

TEST(LalKitabPlanets, TextsOfTheSpecialAndGeneralRows)
{
    // The expected list is Ketu 10, Sun 4, Mercury 8, Sun 7. Ketu and the first Sun have texts
    // written for their placement, while Mercury in 8 shows the general wording built from its
    // name and house.
    const LalKitabAnalysis a = analyze({{"Uranus", 1}, {"Ketu", 10}, {"Sun", 4}, {"Mercury", 8}, {"Sun", 7}});
    ASSERT_EQ(a.planets.size(), 4); // chart order, a repeated graha twice, no Uranus
    EXPECT_EQ(a.planets[0].name, QStringLiteral("Ketu"));
    EXPECT_EQ(a.planets[0].displayName, QStringLiteral("केतु"));
    EXPECT_EQ(a.planets[0].remedies[0], QStringLiteral("Keep a silver vessel filled with honey under the foundation of your home."));
    EXPECT_EQ(a.planets[0].inauspiciousTriggers, QStringLiteral("Quarreling with brother or relations with other women impairs Ketu."));
    const LalKitabPlanet &sun = a.planets[1];
    EXPECT_EQ(sun.precautions, QStringList({"Stay away from habit of stealing.", "Don't involve in quarrel of women.",
                                            "Never keep iron scrap on the terrace."}));
    EXPECT_EQ(sun.palmistrySign, QStringLiteral("Mount of Sun elevated with deep vertical Sun line curving toward Jupiter."));
    const LalKitabPlanet &mercury = a.planets[2];
    EXPECT_EQ(mercury.phalit, QStringLiteral("Mercury in House 8 governs its natural karaka domains in the Lal Kitab Kalpurush scheme."));
    // This general row has two precautions, where the Sun in 4 above has three, so callers should
    // not count on a fixed number.
    EXPECT_EQ(mercury.precautions, QStringList({"Maintain truthful speech and filial respect.", "Avoid alcohol, meat, and unearned favors."}));
    EXPECT_EQ(mercury.remedies, QStringList({"Feed stray animals, birds, or cows regularly.",
                                             "Offer water to the rising Sun in copper and wear clean clothes."}));
    EXPECT_EQ(mercury.palmistrySign, QStringLiteral("Mount associated with Mercury displays harmonious line formations."));
    EXPECT_EQ(mercury.inauspiciousTriggers,
              QStringLiteral("Moral negligence, breaking family promises, or harming animals weakens this planetary force."));
    EXPECT_EQ(a.planets[3].house, 7);
    // The analysis is a temporary here. It lives until the whole comparison is done, so reading
    // through the returned pointer is fine in this form but would not be after storing the
    // pointer.
    EXPECT_EQ(status(analyze({{"Jupiter", 1}}), QStringLiteral("Jupiter"))->displayName, QStringLiteral("बृहस्पति (गुरु)"));
}

// ---- ghat chakra and favourable points ----

TEST(LalKitabGhat, MoonSignSelectsTheRecord)
{
    // The sign may be written in English or Sanskrit and in any of the letter cases shown.
    // Vrishchika and Vrishabha begin with the same five letters, so a match on a short prefix
    // would confuse Scorpio with Taurus. A Moon with a blank sign gives Pisces, and a chart
    // without a Moon gives Virgo.
    struct Case {
        const char *moonName, *sign, *record;
    } cases[] = {
        {"Moon", "Scorpio", "Scorpio (वृश्चिक)"}, {"Moon", "Vrishchika", "Scorpio (वृश्चिक)"},
        {"Moon", "Vrishabha", "Taurus (वृषभ)"},  {"Moon", "Meena", "Pisces (मीन)"},
        {"Moon", "", "Pisces (मीन)"},            {"MOON", "KANYA", "Virgo (कन्या)"},
        {"Moon", "Aries", "Aries (मेष)"},        {"Moon", "Capricorn", "Capricorn (मकर)"},
        {"Sun", "Aries", "Virgo (कन्या)"},       // no Moon at all
    };
    for (const Case &c : cases) {
        Planet p;
        p.name = QString::fromUtf8(c.moonName);
        p.sign = QString::fromUtf8(c.sign);
        const LalKitabGhatChakra g = LalKitabService::calculateGhatChakra(chartOf(1, 0, {p}));
        EXPECT_EQ(g.moonSign, QString::fromUtf8(c.record)) << c.sign;
    }
    Planet moon;
    moon.name = QStringLiteral("Moon");
    moon.sign = QStringLiteral("Libra");
    // Compares the entire record at once. The extra parentheses keep the commas inside the braces
    // from being read as separate macro arguments.
    EXPECT_EQ(LalKitabService::calculateGhatChakra(chartOf(1, 0, {moon})),
              (LalKitabGhatChakra{"Libra (तुला)", "Vaishakha (वैशाख)", "Thursday (गुरुवार)", 4, "Sagittarius (धनु)",
                                  "Aries (मेष)", "4, 9, 14 (रिक्ता)", "Shatabhisha (शतभिषा)", "Vyaghata (व्याघात)",
                                  "Shakuni (शकुनि)"}));
}

TEST(LalKitabFavorable, NumbersFromTheDateOfBirth)
{
    // The root is the day reduced to one digit; the destiny adds day, month and the reduced year
    // and reduces again. For 12 May 1990 that is 1 + 2 = 3, and 12 + 5 + 1 = 18, so 9. Day 0 stays
    // 0. For the roots other than 9 the friendly numbers are the root and the root plus 4, the
    // adversary is the root plus 6, each reduced: root 6 gives 1 and 3. Root 9 has lists of its
    // own.
    struct Case {
        const char *dob;
        int root, destiny;
        QList<int> friendly, adversary;
    } cases[] = {
        {"1990-05-12", 3, 9, {3, 7}, {9}},
        {"12-05-1990", 3, 9, {3, 7}, {9}},
        {"12/05/1990", 9, 5, {3, 9}, {2, 4}}, // one part: the default date
        {"", 9, 5, {3, 9}, {2, 4}},
        {"1990-x-12", 3, 7, {3, 7}, {9}},    // month 12: 12 + 12 + 1 = 25
        {"1990-05-29", 2, 8, {2, 6}, {8}},
        {"1990-05-00", 0, 6, {0, 4}, {6}},
        {"2000-01-06", 6, 9, {6, 1}, {3}},
        {"2000-01-04", 4, 7, {4, 8}, {1}},
        {"1990-05-99999999999", 9, 6, {3, 9}, {2, 4}}, // beyond int range: the default day
    };
    for (const Case &c : cases) {
        KundliInput in;
        in.dob = QString::fromUtf8(c.dob);
        // No time of birth, so no moment: the date text's own reading.
        const LalKitabFavorablePoints f =
            LalKitabService::calculateFavorablePoints(lalKitabBirthDateOr1973(BirthMoment::fromInput(in), in));
        EXPECT_EQ(f.rootNumber, c.root) << c.dob;
        EXPECT_EQ(f.destinyNumber, c.destiny) << c.dob;
        EXPECT_EQ(f.friendlyNumbers, c.friendly) << c.dob;
        EXPECT_EQ(f.adversaryNumbers, c.adversary) << c.dob;
        // These values are the same for every date in the table, the defaulted ones included; only
        // the numbers above depend on the birth date.
        EXPECT_EQ(f.beneficYears, QList<int>({18, 21, 23, 27, 30, 32, 36, 39, 45, 54}));
        EXPECT_EQ(f.gemstone, QStringLiteral("Emerald (पन्ना)"));
        EXPECT_EQ(f.liquid, QStringLiteral("Pure Cow Ghee (गोघृत)"));
    }
}

// The numbers read the birth moment: a date the chart reads day first with
// slashes is that date, and a relocated chart keeps the birth's date even
// where the new place's clock has already turned to the next day.
TEST(LalKitabFavorable, NumbersFromTheBirthMomentNotTheRelocatedClock)
{
    // With a time, place and zone present a birth moment can be formed, and the slashed date is
    // read as 12 May. The same text without a time fell back to the default date in the table
    // above.
    KundliInput in;
    in.dob = QStringLiteral("12/05/1990");
    in.tob = QStringLiteral("23:30");
    in.place = QStringLiteral("Mumbai");
    in.latitude = 19.07;
    in.longitude = 72.88;
    in.timezone = 5.5;
    const LalKitabBirthDate slashes = lalKitabBirthDateOr1973(BirthMoment::fromInput(in), in);
    EXPECT_EQ(slashes.day, 12);
    EXPECT_EQ(slashes.month, 5);
    EXPECT_EQ(slashes.year, 1990);

    in.dob = QStringLiteral("1990-05-12");
    // 23:30 IST is 07:00 on the 13th in Tokyo.
    const KundliInput moved = in.relocateTo(QStringLiteral("1990-05-13"), QStringLiteral("Tokyo"), QString(),
                                            QStringLiteral("03:00"), 35.68, 139.69, 9.0);
    // The context carries the relocated input together with the moment made from it. The move
    // keeps the instant: 23:30 at offset 5.5 is 18:00 UTC, which is 03:00 on the next day at
    // offset 9.
    ChartContext c;
    c.input = std::make_shared<const KundliInput>(moved);
    c.birth = BirthMoment::fromInput(moved);
    const LalKitabBirthDate born = lalKitabBirthDateOr1973(c);
    EXPECT_EQ(born.day, 12);
    // Day 12 gives root 3. Reading the relocated clock's 13 would give 4, so this catches a mix-up
    // of the two dates in the final result as well.
    EXPECT_EQ(LalKitabService::calculateFavorablePoints(born).rootNumber, 3);
    // Without a readable moment the birth's own text is read, not the new clock's.
    KundliInput untimed = moved;
    // Clearing the birth's own time, and not the relocated one, is what makes the moment
    // unreadable. The moved input still holds the birth's date text beside the new clock, and the
    // fallback must pick the former.
    untimed.birthTob = QString();
    EXPECT_EQ(lalKitabBirthDateOr1973(BirthMoment::fromInput(untimed), untimed).day, 12);
}

// ---- aspect grid and conjoined planets ----

TEST(LalKitabAspects, GridColumns)
{
    const QList<LalKitabAspectGridRow> sun = LalKitabService::getAspectGrid(
        LalKitabService::houseMap(placed({{"Sun", 1}, {"Saturn", 7}, {"Moon", 5}})));
    ASSERT_EQ(sun.size(), 3);
    // A dash stands for a column with no entry. Saturn in 7 is directly opposite house 1 and gets
    // the (100) mark; the Moon in 5 fills two columns of the same row.
    EXPECT_EQ(sun[0], (LalKitabAspectGridRow{"Sun", "Saturn(100)", "Moon", "-", "-", "Moon", "-", "-"}));
    EXPECT_EQ(sun[1].planet, QStringLiteral("Moon")); // planet order, not chart order
    EXPECT_EQ(sun[1].buniyad, QStringLiteral("Sun"));
    // A row can name its own planet: the Moon appears in the Moon's dhoka column.
    EXPECT_EQ(sun[1].dhoka, QStringLiteral("Moon"));

    const QList<LalKitabAspectGridRow> mars =
        LalKitabService::getAspectGrid(LalKitabService::houseMap(placed({{"Mars", 8}, {"Venus", 2}})));
    // Mars in house 8 is labelled as bad. The row also lists Sun and Rahu, which this chart does
    // not contain, so names in the grid are not proof that a planet was placed.
    EXPECT_EQ(mars[0], (LalKitabAspectGridRow{"Mars (Bad)", "Venus(100)", "Mars", "Venus", "Sun, Rahu", "-", "-", "Venus"}));

    const QList<LalKitabAspectGridRow> wall = LalKitabService::getAspectGrid(
        LalKitabService::houseMap(placed({{"Ketu", 12}, {"Sun", 1}, {"Rahu", 11}, {"Moon", 11}, {"Mars", 6}})));
    EXPECT_EQ(wall.last().planet, QStringLiteral("Ketu"));
    // The neighbours of house 12 are 11 and, round the circle, 1. The earlier house is listed
    // first, with its occupants in chart order, which gives Rahu, Moon and then Sun.
    EXPECT_EQ(wall.last().jointWall, QStringLiteral("Rahu, Moon, Sun"));
    EXPECT_EQ(wall.last().takkar, QStringLiteral("Mars"));
    EXPECT_EQ(wall.last().suddenStrike, QStringLiteral("Mars"));

    const QList<LalKitabAspectGridRow> tenth =
        LalKitabService::getAspectGrid(LalKitabService::houseMap(placed({{"Saturn", 10}, {"Moon", 2}, {"Venus", 2}})));
    // Rows come in planet order, so Saturn's is the last although it is first in the chart. Two
    // occupants of house 2 are joined in one cell.
    EXPECT_EQ(tenth.last().dhoka, QStringLiteral("Moon, Venus"));

    EXPECT_EQ(LalKitabService::getAspectGrid(LalKitabService::houseMap(normalChart())).size(), 9);
    // Without Ketu there are eight rows: the grid holds a row for each graha present and none for
    // a missing one.
    EXPECT_EQ(LalKitabService::getAspectGrid(LalKitabService::houseMap(placed({{"Sun", 1}, {"Moon", 2}, {"Mars", 3},
        {"Mercury", 4}, {"Jupiter", 5}, {"Venus", 6}, {"Saturn", 7}, {"Rahu", 8}}))).size(), 8);
}

TEST(LalKitabAspects, ConjoinedPlanets)
{
    // Flattens each result to "pair relation", so one string list checks which pairs are formed,
    // how they are classed and in what order.
    const auto pairs = [](std::initializer_list<Placement> p) {
        QStringList out;
        for (const LalKitabConjoinedPlanet &c : LalKitabService::getConjoinedPlanets(LalKitabService::houseMap(placed(p))))
            out << c.pair + QLatin1Char(' ') + c.relation;
        return out;
    };
    EXPECT_EQ(pairs({{"Sun", 1}, {"Saturn", 7}}), QStringList({"Sun + Sat (Aspect-100)"}));
    EXPECT_EQ(pairs({{"Sun", 1}, {"Saturn", 8}}), QStringList({"Sun + Sat (Mutual Relation)"}));
    EXPECT_EQ(pairs({{"Sun", 12}, {"Jupiter", 1}}), QStringList({"Sun + Jup (Conjoined Wall)"}));
    // Sun and Jupiter form a pair when they share a house or stand in neighbouring ones, as 12 and
    // 1 do. Houses 3 and 5 are neither, so nothing is returned, while Sun and Saturn are paired in
    // both placements tried above.
    EXPECT_EQ(pairs({{"Sun", 3}, {"Jupiter", 5}}), QStringList());
    // Sun and Venus share house 5 too but are not reported, so sharing a house is not enough: the
    // engine looks at particular pairs. Their order in the result is fixed and does not follow the
    // chart.
    EXPECT_EQ(pairs({{"Sun", 5}, {"Jupiter", 5}, {"Venus", 5}, {"Mars", 1}, {"Mercury", 2}, {"Rahu", 9}}),
              QStringList({"Sun + Jup (Conjoined)", "Jup + Ven (Conjoined)", "Mars + Merc (Mutual Dynamic)",
                           "Jup + Rahu (Guru-Chandal Synergy)"}));
    // Houses 5 and 6 are neighbours, yet this pair is classed as Mutual Influence. The wall
    // relation seen for Sun and Jupiter does not carry over to it.
    EXPECT_EQ(pairs({{"Jupiter", 5}, {"Venus", 6}}), QStringList({"Jup + Ven (Mutual Influence)"}));
    // A complete chart always forms the four pairs that need no particular houses.
    QStringList complete;
    for (const LalKitabConjoinedPlanet &c : LalKitabService::getConjoinedPlanets(LalKitabService::houseMap(normalChart())))
        complete << c.pair;
    EXPECT_EQ(complete, QStringList({"Sun + Sat", "Jup + Ven", "Mars + Merc", "Jup + Rahu"}));
}

// ---- annual chart ----

TEST(LalKitabVarshphal, OffsetsByAge)
{
    // Natal houses 1..9 in planet order; Rahu 8 and Ketu 2 six apart.
    const KundliResult natal = placed({{"Sun", 12}, {"Moon", 2}, {"Mars", 3}, {"Mercury", 4}, {"Jupiter", 5},
                                       {"Venus", 6}, {"Saturn", 7}, {"Rahu", 8}, {"Ketu", 2}, {"Uranus", 1}});
    // Each graha moves by its own offset times b, where b is the age minus 1, and the sum is
    // wrapped into 1..12. At age 2 the Sun goes from 12 + 1 = 13 to 1, and Saturn from 7 + 7 = 14
    // to 2. Ketu moves like Rahu plus six more, so a natal pair six apart lands in one house. Age
    // 13 has b = 12, a whole number of circles, and repeats age 1.
    struct Case {
        int age;
        QList<int> houses;
    } cases[] = {
        {1, {12, 2, 3, 4, 5, 6, 7, 8, 8}},
        {13, {12, 2, 3, 4, 5, 6, 7, 8, 8}},
        {2, {1, 4, 6, 9, 6, 10, 2, 7, 7}},   // offsets 1 2 3 5 1 4 7 11 5
        {0, {11, 12, 12, 11, 4, 2, 12, 9, 9}}, // b = -1
    };
    for (const Case &c : cases) {
        const QList<LalKitabVarshphalPlanet> a = LalKitabService::calculateAnnualChart(natal, c.age);
        ASSERT_EQ(a.size(), 9);
        QList<int> houses;
        for (const auto &v : a) houses << v.house;
        EXPECT_EQ(houses, c.houses) << c.age;
        // The description carries the age as given and the annual house, not the natal one: for
        // age 2 it must say House 1 although the Sun was born in 12.
        EXPECT_TRUE(a[0].description.startsWith(
            QStringLiteral("In annual horoscope (Age %1), Sun is situated in House %2. ").arg(c.age).arg(c.houses[0])));
    }
}

TEST(LalKitabVarshphal, ReadingOfOneAnnualPlacement)
{
    // Saturn's offset is 7 at age 2, so house 3 becomes 10.
    const LalKitabVarshphalPlanet saturn = LalKitabService::calculateAnnualChart(placed({{"Saturn", 3}}), 2).first();
    EXPECT_EQ(saturn.house, 10);
    EXPECT_TRUE(saturn.isFavorable);
    EXPECT_EQ(saturn.verdict, QStringLiteral("Benefic (शुभ)"));
    EXPECT_EQ(saturn.phalaType, QStringLiteral("GrahaPhala"));
    EXPECT_EQ(saturn.yearlyRemedy,
              QStringLiteral("Do not keep fuel/firewood on terrace; bathe in river for 9 days; apply saffron tilak."));
    EXPECT_EQ(saturn.description, QStringLiteral("In annual horoscope (Age 2), Saturn is situated in House 10. Favorable for "
                                                 "earnings, family welfare, and recognition."));
    EXPECT_EQ(saturn.friends, QStringList({"Mercury", "Venus", "Rahu"}));

    // At age 1 the Moon does not move, so the natal house 8 is also the annual one.
    const LalKitabVarshphalPlanet moon = LalKitabService::calculateAnnualChart(placed({{"Moon", 8}}), 1).first();
    EXPECT_EQ(moon.house, 8);
    EXPECT_FALSE(moon.isFavorable);
    EXPECT_EQ(moon.verdict, QStringLiteral("Malefic (अशुभ)"));
    EXPECT_EQ(moon.phalaType, QStringLiteral("RashiPhala")); // the annual rule does not count house 8
    EXPECT_EQ(moon.yearlyRemedy, QStringLiteral("Do not indulge in milk business; use silver utensils; float silver coins in "
                                                "flowing river."));
    EXPECT_TRUE(moon.description.endsWith(QStringLiteral("Health or career matters may require vigilant attention and remedies.")));
    // One house away the Moon has a different remedy, so the remedy has to be chosen by the annual
    // house and not by the planet alone.
    EXPECT_EQ(LalKitabService::calculateAnnualChart(placed({{"Moon", 7}}), 1).first().yearlyRemedy,
              QStringLiteral("Drink milk or water in a silver glass; pour water on banyan tree."));
}

TEST(LalKitabVarshphal, AnnualYogas)
{
    // Reduces the result to the names, since the cases are about which yogas are found and in what
    // order.
    const auto yogas = [](std::initializer_list<Placement> p) {
        QStringList names;
        for (const LalKitabVarshaYoga &y : LalKitabService::getVarshaphalaYogas(annualOf(p))) names << y.name;
        return names;
    };
    const QString foreign = QStringLiteral("Foreign Wealth & Travel Yoga (विदेश धन योग)");
    const QString domestic = QStringLiteral("Domestic Peace Caution Yoga (पारिवारिक शांति योग)");
    const QString property = QStringLiteral("Property Protection Yoga (भूमि-सम्पत्ति सुरक्षा योग)");
    const QString kalyan = QStringLiteral("Kalyan Yoga (कल्याण योग)");
    EXPECT_EQ(yogas({{"Moon", 1}, {"Mercury", 9}, {"Saturn", 9}, {"Mars", 4}}), QStringList({foreign, property}));
    EXPECT_EQ(yogas({{"Mercury", 9}, {"Moon", 1}, {"Moon", 2}}), QStringList({foreign})); // the first Moon entry
    // Kalyan is the answer when no other yoga applies. The Moon in 1 alone is not enough for the
    // foreign yoga: with Mercury in 12 in place of 9 it is not formed.
    EXPECT_EQ(yogas({{"Moon", 1}, {"Mercury", 12}}), QStringList({kalyan}));
    EXPECT_EQ(yogas({{"Mercury", 7}}), QStringList({kalyan})); // no Moon entry
    // The planet name is matched without regard to case here, as in the debt rules.
    EXPECT_EQ(yogas({{"rahu", 6}, {"Venus", 12}}), QStringList({domestic}));
    EXPECT_EQ(yogas({}), QStringList({kalyan}));
    const LalKitabVarshphalPlanet &empty = LalKitabService::emptyVarshphalPlanet();
    // House 0 lies outside 1..12, so this placeholder can be told from a real placement. Its
    // verdict fields are nevertheless filled, and favourable, so they should not be read without
    // checking the house.
    EXPECT_EQ(empty.house, 0);
    EXPECT_EQ(empty.phalaType, QStringLiteral("RashiPhala"));
    EXPECT_TRUE(empty.isFavorable);
}

// ---- translations of the findings ----

// Every finding the engine writes has its answer in every language; in the
// languages of another script no English word is left in it.
namespace {

const char *const kOtherScript[] = {"hi", "bn", "te", "ta", "mr", "gu", "kn", "ml", "pa", "or", "mk"};
const char *const kLatinScript[] = {"de", "es", "fr", "it", "vi"};

// Separates real text from cells such as "-" or an empty string, which have nothing to translate.
bool hasLetter(const QString &s)
{
    for (const QChar c : s)
        if (c.isLetter()) return true;
    return false;
}

// The texts of the charts below, once each.
QStringList findings()
{
    // Each chart is picked to bring out particular branches: the second has Rahu in 4, Sun in 4
    // with Saturn in 7, and Mars in 8; the fourth has Jupiter with Venus in 10 for the separate
    // blind-chart sentence; the fifth fills both colliding house pairs. When the engine gains a
    // new sentence, a chart that produces it belongs here, or the translation check will not see
    // it.
    const std::initializer_list<Placement> charts[] = {
        {},
        {{"Rahu", 4}, {"Sun", 4}, {"Saturn", 7}, {"Mars", 8}},
        {{"Saturn", 11}, {"Saturn", 10}, {"Sun", 10}},
        {{"Jupiter", 2}, {"Ketu", 2}, {"Jupiter", 10}, {"Venus", 10}, {"Mars", 1}},
        {{"Sun", 2}, {"Moon", 2}, {"Saturn", 8}, {"Mars", 6}, {"Venus", 12}, {"Mercury", 3}},
        {{"Sun", 1}, {"Jupiter", 1}, {"Saturn", 7}, {"Mars", 5}, {"Mercury", 5}, {"Rahu", 9}, {"Venus", 1}},
        {{"Sun", 1}, {"Jupiter", 2}, {"Saturn", 3}, {"Venus", 4}, {"Ketu", 5}, {"Moon", 6}, {"Rahu", 7}},
    };
    QStringList out;
    // Keeps a text once and drops those without letters. Every kept text is later translated into
    // sixteen languages, so repeats would only cost time.
    const auto add = [&out](const QString &s) {
        if (hasLetter(s) && !out.contains(s)) out << s;
    };
    for (const auto &chart : charts) {
        const LalKitabAnalysis a = analyze(chart);
        const LalKitabTevaType &t = a.tevaType;
        for (const QString &s : {t.dharmiText, t.andhaText, t.ratandhiText, t.nabaligText, t.manglikText, t.kaalSarpaText})
            add(s);
        for (const QString &s : t.collisionLines) add(s);
        for (const LalKitabConjoinedPlanet &c : a.conjoinedPlanets)
            for (const QString &s : {c.pair, c.relation, c.createdPlanet, c.effect}) add(s);
        for (const LalKitabAspectGridRow &r : a.aspectGrid)
            for (const QString &s : {r.planet, r.fullSight, r.assistance, r.takkar, r.buniyad, r.dhoka}) add(s);
    }
    // Every graha in every house: its status and its annual placement.
    for (const QString &graha : LalKitabService::grahaNames())
        for (int house = 1; house <= 12; ++house) {
            // A Placement holds a bare character pointer, so the bytes need a named owner that
            // lives through both uses below.
            const QByteArray name = graha.toLatin1();
            const LalKitabAnalysis a = analyze({{name.constData(), house}});
            // An ordinary nature is replaced by an empty string, which add() then drops because it
            // has no letter.
            for (const LalKitabPlanet &p : a.planets)
                // "Normal" is the shared word of the whole interface, answered elsewhere.
                for (const QString &s : {p.phalaType, p.nature == QLatin1String("Normal") ? QString() : p.nature}) add(s);
            // One age is enough: at a fixed age each graha moves by a constant shift, so going
            // through the twelve natal houses also reaches all twelve annual houses.
            for (const LalKitabVarshphalPlanet &v : LalKitabService::calculateAnnualChart(placed({{name.constData(), house}}), 7)) {
                add(v.description);
                add(v.yearlyRemedy);
            }
        }
    // Taken together the three lists have to yield all four yogas; the empty one supplies Kalyan.
    // The next test checks that none is lost.
    for (const auto &houses : {std::initializer_list<Placement>{{"Moon", 1}, {"Mercury", 8}, {"Rahu", 6}, {"Venus", 12}},
                               std::initializer_list<Placement>{{"Saturn", 9}, {"Mars", 4}},
                               std::initializer_list<Placement>{}})
        for (const LalKitabVarshaYoga &y : LalKitabService::getVarshaphalaYogas(annualOf(houses)))
            for (const QString &s : {y.name, y.effect, y.remedy}) add(s);
    return out;
}

} // namespace

// Guards the test after it. That one loops over whatever findings() returns, so it would pass
// without checking much if the charts stopped producing some kind of text.
TEST(LalKitabFindingsTranslations, TheChartsReachEveryKindOfFinding)
{
    const QStringList texts = findings();
    // Matches the end of a text only, because the annual descriptions begin with an age, a planet
    // and a house that vary.
    const auto any = [&texts](const QString &tail) {
        return std::any_of(texts.begin(), texts.end(), [&tail](const QString &s) { return s.endsWith(tail); });
    };
    EXPECT_TRUE(any(QStringLiteral("Favorable for earnings, family welfare, and recognition.")));
    EXPECT_TRUE(any(QStringLiteral("Health or career matters may require vigilant attention and remedies.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("House 2 (Sun,Moon) vs House 8 (Saturn) — Financial & Vitality Takkar")));
    EXPECT_TRUE(texts.contains(QStringLiteral("House 6 (Mars) vs House 12 (Venus) — Enemies & Expenses Takkar")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Foreign Wealth & Travel Yoga (विदेश धन योग)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Domestic Peace Caution Yoga (पारिवारिक शांति योग)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Kalyan Yoga (कल्याण योग)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Property Protection Yoga (भूमि-सम्पत्ति सुरक्षा योग)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Mars (BAD) / Rahu (Debilitated)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Sat, Ketu")));
}

TEST(LalKitabFindingsTranslations, EveryFindingHasItsAnswerWithNoEnglishLeftInOtherScripts)
{
    // Static, so the pattern is compiled once and reused for every text and language.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const QString &text : findings()) {
        for (const char *code : kOtherScript) {
            const QString lang = QString::fromLatin1(code);
            const auto got = OfflineAstrologyDictionary::translate(text, lang);
            // Must be an ASSERT because got is dereferenced in the next check. It ends the test at
            // the first missing answer.
            ASSERT_TRUE(got.has_value()) << code << " | " << text.toStdString();
            // A single Latin letter fails the check. Sentences put together from parts therefore
            // need their planet names and the word House translated too, not just the fixed
            // wording around them.
            EXPECT_FALSE(got->contains(latin)) << code << " | " << text.toStdString() << " → " << got->toStdString();
        }
        // Languages in Latin script are tested only for having an answer, since their own words
        // use the same letters. Failures are collected here without ending the test.
        for (const char *code : kLatinScript)
            EXPECT_TRUE(OfflineAstrologyDictionary::translate(text, QString::fromLatin1(code)).has_value())
                << code << " | " << text.toStdString();
    }
}
