/*
 * Checks the health reading drawn from a birth chart, both as the finished record of
 * analyzeMedicalAstrology and step by step through the service's underscore-named functions. Small
 * builders place planets by sign or by house, and tables of cases compare the outcome with numbers
 * and texts worked out beforehand. Where steps build on each other the order is fixed: the planet
 * map and the Vimshottari periods come first, then the detail of the running sub-period, then the
 * correlation that takes that detail and the roga karaka. Time enters through a FixedClock or an
 * explicit moment, so running periods and transits do not depend on the day of the run.
 */
#include "services/medical_astrology_service.h"
#include "services/local_kundli_calculator.h"
#include "services/medical_astrology_tables.h"
#include "support/chart_fixtures.h"
#include "utils/astro_calc.h"
#include "utils/astro_deities.h"
#include "utils/clock.h"
#include "utils/dasha_lords.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::chartOf;
using vt::test::chartPlanet;

namespace {

// Decodes the literal as UTF-8, which the Devanagari sign names and the long dash in the expected
// texts need; a Latin-1 conversion would turn them into other characters.
QString s(const char *t) { return QString::fromUtf8(t); }

// Places a planet by its sign, counted from Aries = 1, whatever house that gives. The default of
// 15° is mid-sign, away from the sign borders. chartPlanet takes the degree before the ascendant,
// so the arguments change order on the way.
Planet at(const char *name, int sign, int asc, double degree = 15.0, bool retro = false, bool combust = false)
{
    return chartPlanet(s(name), sign, degree, asc, retro, combust);
}

// A sign counted as the given house from the ascendant.
int signOf(int asc, int house) { return ((asc + house - 2) % 12) + 1; }

// Places a planet by house, turning the house into a sign with signOf: for ascendant 3 and house
// 8, (3 + 8 - 2) % 12 + 1 = 10. The ascendant must be 1 to 12; with 0, house 1 would give sign 0,
// so the case without an ascendant uses at() instead.
Planet inHouse(const char *name, int house, int asc, bool retro = false, bool combust = false)
{
    return at(name, signOf(asc, house), asc, 15.0, retro, combust);
}

// Noon in the local time zone of the machine, since no zone is given. That is fine for periods
// lasting weeks or more; the transit test passes UTC moments instead.
FixedClock clockAt(int y, int m, int d) { return FixedClock(QDateTime(QDate(y, m, d), QTime(12, 0))); }

// Fills only the date and the time of birth. The other fields keep their defaults, so a test that
// needs a time zone sets it on the returned value.
KundliInput birthOn(const char *dob)
{
    KundliInput in;
    in.dob = s(dob);
    in.tob = s("06:00");
    return in;
}

} // namespace

// The house outranks the order of the planet list: in the second case Saturn is listed first but
// sits in 8, and Venus in 6 is chosen. Venus is also listed before the Moon, which shares house 6.
// With both houses free of planets the lord of the 6th sign is taken; from Aries that is Virgo,
// hence Mercury.
TEST(MedicalAnalysis, RogaKarakaFollowsHousesSixAndEightThenTheSixthLord)
{
    struct Case {
        const char *what;
        KundliResult chart;
        const char *karaka;
        const char *reason;
    };
    // With Aries rising, house and sign numbers are the same: (1 + h - 2) % 12 + 1 = h for h from
    // 1 to 12. Many tests below use this ascendant so that sign lords can be read straight off the
    // house.
    const int a = 1;
    const Case cases[] = {
        {"nothing in 6 or 8", chartOf(a, 10, {inHouse("Sun", 10, a)}), "Mercury",
         "Lord of 6th House of Acute Illness (Virgo)"},
        {"planets in 6 and 8", chartOf(a, 10, {inHouse("Saturn", 8, a), inHouse("Venus", 6, a), inHouse("Moon", 6, a)}),
         "Venus", "Posited directly in 6th House of Diseases (Virgo)"},
        {"only house 8", chartOf(a, 10, {inHouse("Sun", 2, a), inHouse("Rahu", 8, a)}), "Rahu",
         "Posited in 8th House of Chronic Ailments"},
    };
    const FixedClock clock = clockAt(2024, 1, 15);
    for (const Case &c : cases) {
        const auto r = MedicalAstrologyService::analyzeMedicalAstrology(c.chart, birthOn("1990-05-05"), BirthMoment::fromInput(birthOn("1990-05-05")), clock);
        EXPECT_EQ(r.rogaKaraka, s(c.karaka)) << c.what;
        EXPECT_EQ(r.rogaKarakaReason, s(c.reason)) << c.what;
    }
}

// The score starts from 75, moves with the Sun's house and the state of the lagna lord, loses
// points for planets in 6 and 8, and is raised to 35 if it ends lower. The labels bracket their
// limits: 75 and 89 are robust, 59 is moderate and 35 is sensitive, so a changed limit shows up
// only if it crosses one of these values.
TEST(MedicalAnalysis, VitalityScoreAndLabel)
{
    struct Case {
        const char *what;
        KundliResult chart;
        int score;
        const char *label;
    };
    const Case cases[] = {
        // Sun in 10 (81), lagna lord Mars in 1 (+8).
        {"robust", chartOf(1, 10, {inHouse("Sun", 10, 1), inHouse("Mars", 1, 1)}), 89,
         "Robust (High Ojas & Vitality)"},
        // Leo: the Sun is both the Sun and the lagna lord.
        {"leo", chartOf(5, 10, {inHouse("Sun", 1, 5)}), 89, "Robust (High Ojas & Vitality)"},
        // No Sun: the lagna-lord step starts from 75; the Moon (Cancer's lord) in 6 (−10), combust (−6).
        {"no sun", chartOf(4, 10, {inHouse("Moon", 6, 4, false, true)}), 59, "Moderate (Balanced Stamina)"},
        // Sun in 8 (67), lagna lord in 12 combust and retrograde (−20), two in 6 and two in 8 (−16): 31 → 35.
        {"floor", chartOf(3, 10,
                          {inHouse("Mercury", 12, 3, true, true), inHouse("Sun", 8, 3), inHouse("Moon", 8, 3),
                           inHouse("Jupiter", 6, 3), inHouse("Rahu", 6, 3)}),
         35, "Sensitive (Needs Holistic Care)"},
        // No ascendant: no lagna lord, so a combust, retrograde Jupiter moves nothing.
        {"no ascendant", chartOf(0, 0, {at("Jupiter", 5, 0, 15.0, true, true)}), 75, "Robust (High Ojas & Vitality)"},
    };
    const FixedClock clock = clockAt(2024, 1, 15);
    for (const Case &c : cases) {
        const auto r = MedicalAstrologyService::analyzeMedicalAstrology(c.chart, birthOn("1990-05-05"), BirthMoment::fromInput(birthOn("1990-05-05")), clock);
        EXPECT_EQ(r.vitalityScore, c.score) << c.what;
        EXPECT_EQ(r.vitalityLabel, s(c.label)) << c.what;
    }
}

// The expected shares follow from points per dosha that are kept between 15 and 70 and then
// divided by their sum. With ascendant, Moon and Sun all in Aries, Pitta has 25 + 20 + 15 = 60
// against 15 and 15, and 60 / 90 gives 66.7. The capped case has 70 + 15 + 15 = 100, so its points
// are its percentages. Rounded shares need not add up to 100: here they make 100.1.
TEST(MedicalAnalysis, TridoshaShares)
{
    struct Case {
        const char *what;
        KundliResult chart;
        double v, p, k;
        const char *constitution, *imbalance;
    };
    // A chart in which nothing weighs on a dosha: it has neither Sun nor Moon, and the next line
    // replaces the ascendant's name with one that is no sign. The three equal shares of 33.3
    // depend on both.
    KundliResult unknown = chartOf(1, 10, {inHouse("Venus", 3, 1)});
    unknown.ascendantSign = s("Nowhere");
    const Case cases[] = {
        {"all aries", chartOf(1, 10, {at("Moon", 1, 1), at("Sun", 1, 1)}), 16.7, 66.7, 16.7, "Pitta-Vata",
         "Pitta Imbalance (Metabolic Heat & Inflammation)"},
        {"three equal", unknown, 33.3, 33.3, 33.3, "Vata-Pitta", "Mild Pitta Flare-up"},
        // Gemini 25 + Libra 20 + Aquarius 15 + Saturn in 8 (15) = 75, held at 70.
        {"vata capped", chartOf(3, 10, {at("Moon", 7, 3), at("Sun", 11, 3), inHouse("Saturn", 8, 3)}), 70.0, 15.0,
         15.0, "Vata-Pitta", "Vata Imbalance (Nervous Strain & Dryness)"},
    };
    for (const Case &c : cases) {
        const TridoshaProfile t = MedicalAstrologyService::_computeTridosha(
            c.chart, MedicalAstrologyService::planetMap(c.chart.planets));
        // Compares to within a few units in the last place, so the service must return values
        // already rounded to one decimal; an unrounded 66.666… would fail against 66.7.
        EXPECT_DOUBLE_EQ(t.vataPercent, c.v) << c.what;
        EXPECT_DOUBLE_EQ(t.pittaPercent, c.p) << c.what;
        EXPECT_DOUBLE_EQ(t.kaphaPercent, c.k) << c.what;
        EXPECT_EQ(t.constitution, s(c.constitution)) << c.what;
        EXPECT_EQ(t.imbalance, s(c.imbalance)) << c.what;
    }
    const TridoshaProfile eq = MedicalAstrologyService::_computeTridosha(unknown, {});
    EXPECT_EQ(eq.temperament, s("Steady, nurturing, resilient, patient with strong physical stamina."));
}

// Stress and level are separate judgements. House 10 with three planets is "Elevated" yet not
// stressed, while house 6 is stressed although empty. House 12 is stressed with only Jupiter in
// it, and house 4 with Mars.
TEST(MedicalAnalysis, BodyZonesLevelsAndAdvice)
{
    const int a = 1;
    const KundliResult chart = chartOf(a, 10,
                                       {inHouse("Saturn", 8, a), inHouse("Sun", 10, a), inHouse("Mercury", 10, a),
                                        inHouse("Venus", 10, a), inHouse("Mars", 4, a), inHouse("Jupiter", 12, a)});
    const auto zones = MedicalAstrologyService::_computeBodyZones(chart, a);
    // The checks below index the list by house minus one, so the test must stop here if the twelve
    // zones are not there.
    ASSERT_EQ(zones.size(), 12);
    struct Case {
        int house;
        bool stressed;
        const char *level;
    };
    for (const Case c : {Case{6, true, "Moderate"}, Case{8, true, "High"}, Case{10, false, "Elevated"},
                         Case{4, true, "Moderate"}, Case{12, true, "Moderate"}, Case{2, false, "Low"}}) {
        EXPECT_EQ(zones[c.house - 1].stressed, c.stressed) << c.house;
        EXPECT_EQ(zones[c.house - 1].level, s(c.level)) << c.house;
    }
    // Index 5 is house 6, which is Virgo from Aries. An empty house names the ruler of its sign in
    // place of occupants.
    EXPECT_EQ(zones[5].occupants, s("Empty (Mercury rules)"));
    EXPECT_EQ(zones[5].advice, s("Moderate periodic vulnerability; keep nourished and practice daily stretching."));
    EXPECT_TRUE(zones[7].advice.contains(s("stress (Saturn).")));
    EXPECT_TRUE(zones[9].advice.startsWith(s("Sensitive anatomical zone")));
    EXPECT_EQ(zones[0].zoneName, s("Head, Brain, Forehead, Cranium & Vital Energy"));
    EXPECT_EQ(zones[0].signDevanagari, s("मेष"));
    // Zone names follow the house, not the sign.
    const auto fromLeo = MedicalAstrologyService::_computeBodyZones(chartOf(5, 10, {}), 5);
    EXPECT_EQ(fromLeo[0].zoneName, zones[0].zoneName);
    EXPECT_EQ(fromLeo[0].sign, s("Leo"));
    // A house number outside 1 to 12 gives an empty list of organs instead of reading past the
    // table.
    EXPECT_TRUE(MedicalAstrologyService::_getOrgansForHouse(13).isEmpty());
}

TEST(MedicalAnalysis, DivisionPositionsAndKarmicRegistry)
{
    // A planet at exactly 0° Aries has no division position but a registry entry.
    Planet zero = at("Mars", 1, 1, 0.0);
    // Sets the full longitude itself to zero. The division positions leave such a planet out,
    // while the karmic registry keeps it, and the two list sizes below show that difference.
    zero.fullDegree = 0;
    Planet ketu = at("Ketu", 7, 1, 15.25);
    const KundliResult chart = chartOf(1, 10, {zero, ketu, at("Uranus", 3, 1)});
    const auto map = MedicalAstrologyService::planetMap(chart.planets);
    const auto d8 = MedicalAstrologyService::_computeVargaPositions(chart, 8, 1);
    // Three planets go in and one comes out: Mars is dropped for its zero longitude and Uranus is
    // left out as well, so Ketu must be at index 0.
    ASSERT_EQ(d8.size(), 1);
    EXPECT_EQ(d8[0].planet, s("Ketu"));
    const auto reg = MedicalAstrologyService::_computeDeepD60KarmicRegistry(chart, map, 1);
    ASSERT_EQ(reg.size(), 2); // Uranus left out
    EXPECT_EQ(reg[0].planet, s("Mars"));
    // Without a Rahu, Ketu is placed by its own longitude: 195.25°, part 30.
    const int d60 = vargaSign(60, 195.25);
    // A D60 part is half a degree wide. Ketu stands 15.25° into Libra, so 30 whole parts lie
    // behind it and it is in the 31st. An odd division sign reads the deity table forwards, at 31;
    // an even one reads it backwards, at 61 - 31 = 30.
    EXPECT_EQ(reg[1].deityName, AstroDeities::d60Row(d60 % 2 == 1 ? 31 : 30).name);
    for (const auto &k : reg)
        EXPECT_EQ(k.rootCause, k.pastLifeKarma);

    // Readings by division and house.
    struct Case {
        int division, house;
        const char *reading;
    };
    for (const Case c : {Case{6, 6, "Active Acute Inflammatory Trigger in D6 (6th House)"},
                         Case{6, 1, "Governs Physical Stamina in D6 Lagna"},
                         Case{30, 5, "Cellular regenerative capacity and restorative prana."},
                         Case{30, 4, "Minor doshic perturbation."}}) {
        // Put the ascendant of the division where the planet's division sign lands in that house.
        const Planet p = at("Sun", 2, 1, 7.0);
        // Asks the division helper for the planet's sign rather than writing it down, so the case
        // stays right whichever sign the division rule gives.
        const int sign = getStandardCorrectedVargaSign(p, c.division, {p});
        // Inverts the house count to find the ascendant that puts the sign in the wanted house.
        // For sign 2 and house 6, (2 - 6 + 12) % 12 + 1 = 9, and counting from 9 gives (2 - 9 +
        // 12) % 12 + 1 = 6 again. Adding 12 keeps the remainder from going negative.
        const int asc = ((sign - c.house + 12) % 12) + 1;
        // D6 has a function of its own that takes the planet list, while D30 goes through the
        // general one that takes a chart and the division number. Both take the division's
        // ascendant, not the birth ascendant.
        const auto pos = c.division == 6 ? MedicalAstrologyService::_computeD6Positions({p}, asc)
                                         : MedicalAstrologyService::_computeVargaPositions(chartOf(1, 1, {p}), 30, asc);
        ASSERT_EQ(pos.size(), 1);
        EXPECT_EQ(pos[0].house, c.house);
        EXPECT_EQ(pos[0].reading, s(c.reading)) << c.division << " " << c.house;
        // Of the houses tried here, 6, 1, 5 and 4, only the 6th counts as afflicted.
        EXPECT_EQ(pos[0].afflicted, c.house == 6);
    }
}

TEST(MedicalAnalysis, TransitTriggersJudgeTheGivenSigns)
{
    // The signs in the order Saturn, Rahu, Ketu, Mars: Pisces, Pisces, Virgo and Cancer. Passing
    // them in makes the judgement independent of the real sky, which has its own test.
    const MedicalAstrologyService::TransitSigns fixed{12, 12, 6, 4};
    struct Case {
        int asc;
        int saturnHouse;
        bool saturn, nodes, mars;
        int marsHouse;
    };
    // Houses are counted from the ascendant. For ascendant 11, Mars in sign 4 is in (4 - 11 + 12)
    // % 12 + 1 = 6 and fires. There Rahu is in 2 and Ketu in 8, which fires the nodes as well; for
    // ascendant 9 they are in 4 and 10 and stay quiet. Saturn fires from houses 1 and 6 but not
    // from 4 or 2.
    for (const Case c : {Case{12, 1, true, false, false, 5}, Case{7, 6, true, true, false, 10},
                         Case{9, 4, false, false, true, 8}, Case{11, 2, false, true, true, 6}}) {
        const auto t = MedicalAstrologyService::_computeTransitHealthTriggers(c.asc, fixed);
        ASSERT_EQ(t.size(), 3);
        EXPECT_EQ(t[0].house, c.saturnHouse) << c.asc;
        EXPECT_EQ(t[0].active, c.saturn) << c.asc;
        EXPECT_EQ(t[1].active, c.nodes) << c.asc;
        EXPECT_EQ(t[2].active, c.mars) << c.asc;
        EXPECT_EQ(t[2].house, c.marsHouse) << c.asc;
    }
    // From Libra the nodes fall in houses 6 and 12 and Mars in 10. The axis text gives Rahu's sign
    // and house before Ketu's, and the inactive Mars still carries a message.
    const auto libra = MedicalAstrologyService::_computeTransitHealthTriggers(7, fixed);
    EXPECT_EQ(libra[1].signText, s("Pisces / Virgo (मीन / कन्या)"));
    EXPECT_EQ(libra[1].message, s("Rahu/Ketu axis intersects Houses 6 / 12. Watch for sudden undiagnosable "
                                  "gastrointestinal or allergic sensitivity."));
    EXPECT_EQ(libra[2].message, s("Mars transit provides vigorous physical vitality."));
    EXPECT_EQ(libra[0].signText, s("Pisces (मीन)"));
    // Mars is called debilitated only in Cancer.
    const auto inCancer = MedicalAstrologyService::_computeTransitHealthTriggers(9, fixed);
    EXPECT_TRUE(inCancer[2].message.startsWith(s("Debilitated Mars in House 8"))) << inCancer[2].message.toStdString();
    // The ascendant stays at 9 and only Mars moves, to Taurus, which is house (2 - 9 + 12) % 12 +
    // 1 = 6. The missing word "Debilitated" therefore comes from the sign.
    const auto inTaurus =
        MedicalAstrologyService::_computeTransitHealthTriggers(9, MedicalAstrologyService::TransitSigns{12, 12, 6, 2});
    EXPECT_TRUE(inTaurus[2].message.startsWith(s("Mars in House 6"))) << inTaurus[2].message.toStdString();
}

// The signs are sidereal. In June 2025 Saturn had just entered tropical Aries, which the sidereal
// zodiac still counts as the end of Pisces, sign 12. Rahu and Ketu are six signs apart in both
// cases, 11 and 5, then 12 and 6.
TEST(MedicalAnalysis, TransitSignsComeFromTheSkyOfTheClock)
{
    struct Case {
        QDateTime moment;
        int saturn, rahu, ketu, mars;
    };
    const Case cases[] = {
        {QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC), 12, 11, 5, 4},
        {QDateTime(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC), 11, 12, 6, 9},
    };
    for (const Case &c : cases) {
        const auto got = MedicalAstrologyService::presentTransitSigns(c.moment);
        EXPECT_EQ(got.saturn, c.saturn) << c.moment.toString().toStdString();
        EXPECT_EQ(got.rahu, c.rahu);
        EXPECT_EQ(got.ketu, c.ketu);
        EXPECT_EQ(got.mars, c.mars);
    }
    // The analysis reads the triggers at its clock: Aquarius rising in June 2025 has Saturn in 2, Rahu in 1, Ketu in 7.
    const FixedClock clock(cases[0].moment);
    // Runs the whole analysis at the first moment of the table, so the triggers must take their
    // signs from the clock passed in and not from the time of the run.
    const auto r = MedicalAstrologyService::analyzeMedicalAstrology(chartOf(11, 10, {inHouse("Sun", 3, 11)}),
                                                                    birthOn("1990-05-05"),
                                                                    BirthMoment::fromInput(birthOn("1990-05-05")), clock);
    EXPECT_EQ(r.transitTriggers[0].signText, s("Pisces (मीन)"));
    EXPECT_EQ(r.transitTriggers[0].house, 2);
    EXPECT_EQ(r.transitTriggers[1].signText, s("Aquarius / Leo (कुम्भ / सिंह)"));
    // The node axis lies across houses 1 and 7 here, and that axis does not fire, just as for
    // ascendant 12 in the test with fixed signs.
    EXPECT_FALSE(r.transitTriggers[1].active);
    EXPECT_EQ(r.transitTriggers[2].signText, s("Cancer (कर्क)"));
    EXPECT_TRUE(r.transitTriggers[2].active); // Cancer is the 6th from Aquarius
}

// Goes through the 27 names by index and expects a row of its own for each. A name that the health
// table spelled differently would miss its row, and the planet has no sign from which the row
// could be found instead.
TEST(MedicalAnalysis, NakshatraHealthRowOfEachOfTheEngineNamesIsItsOwn)
{
    // The chart engine writes the one name table, so its planets find their rows.
    EXPECT_EQ(LocalKundliCalculator::nakshatraNames(), nakshatraNameTable());
    // The nakshatra lords run Ketu, Venus, Sun … Mercury three times round.
    const auto &lords = vimshottariLords();
    QString ashwiniOrgans;
    for (int i = 0; i < 27; ++i) {
        Planet p;
        p.name = s("Moon");
        p.nakshatra = nakshatraName(i); // no sign: the name alone decides the row
        p.nakshatraPada = s("2");
        const auto rows = MedicalAstrologyService::_computePlanetaryNakshatraHealth({p});
        ASSERT_EQ(rows.size(), 1);
        SCOPED_TRACE(p.nakshatra.toStdString());
        EXPECT_EQ(rows[0].nakshatra, nakshatraName(i));
        // Nine lords repeat over 27 names, so the index modulo 9 picks the lord: index 10 gives 1,
        // which is Venus.
        EXPECT_EQ(rows[0].nakshatraLord, lords[static_cast<size_t>(i % 9)].name);
        EXPECT_EQ(rows[0].pada, s("2"));
        // Remembers the organs of the first row so that later names can be told from a fallback to
        // row 0, which would otherwise pass unnoticed where only the name is compared.
        if (i == 0)
            ashwiniOrgans = rows[0].organs;
        else
            EXPECT_NE(rows[0].organs, ashwiniOrgans); // not the first row standing in
    }
}

// A nakshatra is 13°20' wide and a pada 3°20'. With the name blank, 15° Aries is 1°40' into the
// second one, Bharani, pada 1. With "Dhanishta", a spelling the engine does not use, 299° is 5°40'
// past 293°20', which is Dhanishtha, pada 2. The longitude thus supplies both parts where the name
// fails.
TEST(MedicalAnalysis, NakshatraHealthRowsOfOtherNamesComeFromTheLongitudeOrShowNone)
{
    Planet blank = at("Sun", 1, 1);
    blank.nakshatra.clear();
    blank.nakshatraPada.clear();
    // At 15° Taurus the longitude is 45°, which lies in Rohini (40° to 53°20'), so the suffixed
    // name and the position agree on the row.
    Planet suffixed = at("Moon", 2, 1);
    suffixed.nakshatra = s("Rohini (Moon)");
    Planet dhanishta = at("Mars", 10, 1, 29.0); // 299°: Dhanishtha, pada 2
    dhanishta.nakshatra = s("Dhanishta");
    // Has the same unknown spelling as the planet above but no sign or degree, so there is nothing
    // left to place it by and its row shows dashes.
    Planet nowhere;
    nowhere.name = s("Venus");
    nowhere.nakshatra = s("Dhanishta");
    const auto rows = MedicalAstrologyService::_computePlanetaryNakshatraHealth(
        {blank, suffixed, at("Neptune", 3, 1), dhanishta, nowhere});
    // Five planets give four rows, because Neptune gets none. The indexes below count without it,
    // so Mars is at 2 and Venus at 3.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].nakshatra, s("Bharani")); // 15° Aries
    EXPECT_EQ(rows[0].pada, s("1"));
    EXPECT_EQ(rows[0].nakshatraLord, s("Venus"));
    EXPECT_EQ(rows[1].nakshatra, s("Rohini"));
    EXPECT_EQ(rows[1].doshaType, s("Kapha"));
    EXPECT_EQ(rows[1].herbs, s("Trikatu, Pippali, Tulsi tea, Ginger honey. Warm dry Kapha diet."));
    EXPECT_EQ(rows[2].nakshatra, s("Dhanishtha"));
    EXPECT_EQ(rows[2].nakshatraLord, s("Mars"));
    EXPECT_EQ(rows[2].organs, s("Knees, ankles, back, blood circulation"));
    // Neither an engine name nor a sign: no row is guessed.
    const QString dash = s("—");
    EXPECT_EQ(rows[3].nakshatra, dash);
    EXPECT_EQ(rows[3].nakshatraLord, dash);
    EXPECT_EQ(rows[3].organs, dash);
}

// The header level and the sub-period alert come from different steps but must tell the reader the
// same thing. The finished result therefore carries the graver of the two, and at least the
// moderate step. For raw ranks 0 and 2 both end at 2; for 0 and 0 both end at 1.
TEST(MedicalAnalysis, HeaderWarningLevelAndBhuktiAlertAgreeForThePeriod)
{
    // Puts two vocabularies on one scale: the level words and the capitalised alert words share
    // the ranks 3, 2 and 1. Other text, such as "Mild" or an empty alert, is 0. "Severe" is not
    // ranked, as only the mahadasha prognoses expect it here.
    const auto rank = [](const QString &t) {
        return t.startsWith(s("Critical")) || t.startsWith(s("CRITICAL"))   ? 3
               : t.startsWith(s("Elevated")) || t.startsWith(s("HIGH"))      ? 2
               : t.startsWith(s("Moderate")) || t.startsWith(s("MODERATE")) ? 1
                                                                              : 0;
    };
    // Charts and moments where the sambandha and the roga karaka judge the period differently.
    const int a = 1;
    // The lords are placed so that the two judgements pull apart: in the second chart Ketu in 10
    // and Venus in 3 stand in a 6/8 relation, in the third they share house 6, and in the fourth
    // they share house 5 while Saturn holds house 6.
    const KundliResult charts[] = {
        test::normalChart(),
        chartOf(a, 10, {at("Moon", 1, a, 0.5), inHouse("Ketu", 10, a), inHouse("Venus", 3, a), inHouse("Sun", 5, a)}),
        chartOf(a, 10, {at("Moon", 1, a, 0.5), inHouse("Ketu", 6, a), inHouse("Venus", 6, a)}),
        chartOf(a, 10, {at("Moon", 1, a, 0.5), inHouse("Ketu", 5, a), inHouse("Venus", 5, a), inHouse("Saturn", 6, a)}),
    };
    int disagreedBefore = 0;
    for (const KundliResult &chart : charts)
        for (const FixedClock &clock : {clockAt(2000, 2, 1), clockAt(2000, 8, 1), clockAt(2010, 3, 1), clockAt(2026, 3, 5)}) {
            const MedicalAstrologyResult r = MedicalAstrologyService::analyzeMedicalAstrology(chart, birthOn("2000-01-01"), BirthMoment::fromInput(birthOn("2000-01-01")), clock);
            EXPECT_EQ(rank(r.dashaCorrelation.level), rank(r.activeAntardashaDetail.alert))
                << r.dashaCorrelation.level.toStdString() << " / " << r.activeAntardashaDetail.alert.toStdString();
            const auto map = MedicalAstrologyService::planetMap(chart.planets);
            // Repeats the two steps outside the analysis to get their results before they are
            // brought into line. The detail must come first because the correlation takes it as an
            // argument.
            const auto detail = MedicalAstrologyService::_computeActiveAntardashaHealthDetail(
                MedicalAstrologyService::vimshottariOf(chart, birthOn("2000-01-01"), BirthMoment::fromInput(birthOn("2000-01-01")), clock), map, clock);
            const auto raw = MedicalAstrologyService::_computeDashaHealthCorrelation(map, r.rogaKaraka, detail);
            // Adds 1 whenever the two raw judgements differ. If the count stayed at 0, the
            // agreement checked above would prove nothing about the merging.
            disagreedBefore += rank(raw.level) != rank(detail.alert);
            // The graver reading wins, never below the alerts' lowest step (also where a
            // missing lord leaves the bhukti without an alert of its own).
            EXPECT_EQ(rank(r.dashaCorrelation.level), std::max({rank(raw.level), rank(detail.alert), 1}));
        }
    EXPECT_GT(disagreedBefore, 0); // the cases do exercise a disagreement
}

// Each row lists the findings that must fire, and the loop checks all nine, so a rule that fires
// too often fails as surely as one that stays silent. Venus runs in both periods of the table to
// keep the Mars and Saturn windows out of it.
TEST(MedicalAnalysis, SusceptibilityRules)
{
    struct Case {
        const char *what;
        QList<Planet> planets;
        const char *md, *ad;
        QList<int> elevated; // findings 1..9 that fire
    };
    const int a = 1;
    Planet mercuryCombust = inHouse("Mercury", 3, a, false, true);
    // Two pairs of rows separate causes. Moon with Saturn fires 4, 5 and 9 in house 6 but only 1
    // in house 4, so the conjunction alone is not enough. The Sun in 8 fires 1 because it rules
    // Leo, the 5th sign from Aries.
    const Case cases[] = {
        {"mars in 4", {inHouse("Mars", 4, a)}, "Venus", "Venus", {1}},
        {"jupiter combust in 10", {inHouse("Jupiter", 10, a, false, true)}, "Venus", "Venus", {2}},
        {"saturn retro in 3", {inHouse("Saturn", 3, a, true)}, "Venus", "Venus", {4}},
        {"saturn in 8", {inHouse("Saturn", 8, a)}, "Venus", "Venus", {4, 6}},
        {"mercury combust, moon with ketu", {mercuryCombust, inHouse("Moon", 9, a), inHouse("Ketu", 9, a)}, "Venus",
         "Venus", {7, 8}},
        {"fifth lord in 8 alone", {inHouse("Sun", 8, a)}, "Venus", "Venus", {1}},
        {"moon and saturn in 6", {inHouse("Moon", 6, a), inHouse("Saturn", 6, a)}, "Venus", "Venus", {4, 5, 9}},
        {"moon and saturn in 4", {inHouse("Moon", 4, a), inHouse("Saturn", 4, a)}, "Venus", "Venus", {1}},
        {"no mars: mercury with saturn in 8", {inHouse("Mercury", 8, a), inHouse("Saturn", 8, a)}, "Venus", "Venus",
         {4, 5, 6, 8}},
    };
    for (const Case &c : cases) {
        const KundliResult chart = chartOf(a, 10, c.planets);
        // Only the two period lords are filled in, the rest of the correlation stays at its
        // defaults, and the last argument of the scan is left empty. What fires in the table
        // therefore comes from the planets and their houses.
        DashaHealthCorrelation corr;
        corr.mahadashaLord = s(c.md);
        corr.antardashaLord = s(c.ad);
        const auto f = MedicalAstrologyService::_scanDiseaseSusceptibility(
            chart, MedicalAstrologyService::planetMap(c.planets), a, corr, {});
        ASSERT_EQ(f.size(), 9);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(f[i].elevated, c.elevated.contains(i + 1)) << c.what << " finding " << i + 1;
    }
    // Levels follow the table, the speech finding names the 2nd lord, triggers 6 and 9 need their rules.
    const QList<Planet> mars12 = {inHouse("Mars", 12, a)};
    // The first two fields of the aggregate are the mahadasha and the antardasha lord. Saturn as
    // the second one opens the Mars/Saturn window of finding 6, which sits at index 5.
    DashaHealthCorrelation corr{s("Venus"), s("Saturn")};
    auto f = MedicalAstrologyService::_scanDiseaseSusceptibility(chartOf(a, 10, mars12),
                                                                 MedicalAstrologyService::planetMap(mars12), a, corr, {});
    EXPECT_EQ(f[5].level, s("Elevated"));
    EXPECT_EQ(f[0].level, s("Mild"));
    EXPECT_TRUE(f[5].trigger.startsWith(s("Active Mars/Saturn window")));
    // The fourth planet depends on the ascendant: from Aries the 2nd sign is Taurus, whose lord is
    // Venus. The other three are Mercury, Saturn and Rahu.
    EXPECT_EQ(f[7].planets, (QStringList{s("Mercury"), s("Saturn"), s("Rahu"), s("Venus")}));
    // Keeps the chart and changes only the lords. Finding 6 falls back to its standard trigger, so
    // its window comes from the period, and a running Moon alone does not set off finding 9.
    corr = DashaHealthCorrelation{s("Moon"), s("Venus")};
    f = MedicalAstrologyService::_scanDiseaseSusceptibility(chartOf(a, 10, mars12),
                                                            MedicalAstrologyService::planetMap(mars12), a, corr, {});
    EXPECT_EQ(f[8].trigger, s("Standard neurological electrical stability."));
    EXPECT_EQ(f[5].trigger, s("Standard physical vitality."));
}

TEST(MedicalAnalysis, RudrakshaPrescriptions)
{
    // Builds the three findings that bring extra beads, setting nothing but the name and the
    // elevated flag. The prescription must get by on these two fields, and a renamed system would
    // have to be renamed here too.
    const auto findings = [](bool on) {
        QList<DiseaseSusceptibility> f;
        for (const char *n : {"Autism Spectrum", "Speech Delay, Stammering", "Epilepsy, Seizures"}) {
            DiseaseSusceptibility d;
            d.systemName = s(n);
            d.elevated = on;
            f << d;
        }
        return f;
    };
    // With nothing elevated only two beads come back, and the lord picks the first. With the three
    // findings elevated there are five, the added ones after these two, which is why the last is
    // read at index 4.
    const auto rahu = MedicalAstrologyService::_prescribeRudrakshas(s("Rahu"), findings(false));
    ASSERT_EQ(rahu.size(), 2);
    EXPECT_TRUE(rahu[0].bead.startsWith(s("7 Mukhi")));
    EXPECT_TRUE(rahu[1].bead.startsWith(s("10 Mukhi")));
    const auto sun = MedicalAstrologyService::_prescribeRudrakshas(s("Sun"), findings(true));
    ASSERT_EQ(sun.size(), 5);
    EXPECT_TRUE(sun[0].bead.startsWith(s("1 Mukhi")));
    EXPECT_TRUE(sun[4].bead.startsWith(s("2 Mukhi + 3 Mukhi")));
    // The mantras and the house sevas take no argument, so they are the same for every chart and
    // their counts can be fixed here.
    EXPECT_EQ(MedicalAstrologyService::_prescribeSacredMantras().size(), 3);
    const auto sevas = MedicalAstrologyService::_prescribeHouseKarma();
    ASSERT_EQ(sevas.size(), 2);
    EXPECT_EQ(sevas[0].house, 8);
    EXPECT_EQ(sevas[0].sevaActions.size(), 5);
    EXPECT_EQ(sevas[1].sevaActions.size(), 4);
}

// The relation is counted between the houses of the two lords. From Ketu in 10 to Venus in 3 is
// the 6th house and back again the 8th, hence the 6/8 axis and the critical alert. When one planet
// is both lords the relation is a conjunction, and its house decides: 8 gives the high alert, 5
// the moderate one.
TEST(MedicalAnalysis, RunningBhuktiRelationship)
{
    // Moon at 0.5° Aries: the timeline opens in Ketu with Ketu, then Venus.
    struct Case {
        const char *what;
        int ketuHouse, venusHouse;
        FixedClock clock;
        const char *ad, *relationship, *alert;
    };
    const int a = 1;
    // At 0.5° of 13°20' about 0.26 of Ketu's 7 years have passed at birth. Ketu's own sub-period
    // lasts 7 × 7 / 120 = 0.41 years, so it ends some 53 days after 1 January 2000. The clock of 1
    // February falls inside it, and that of 1 August falls in the Venus part that follows.
    const Case cases[] = {
        {"ketu-ketu in 8", 8, 2, clockAt(2000, 2, 1), "Ketu", "Conjunction (Yuti in House 8)", "HIGH ELEVATED ALERT"},
        {"ketu-ketu in 5", 5, 2, clockAt(2000, 2, 1), "Ketu", "Conjunction (Yuti in House 5)", "MODERATE MONITORING"},
        {"ketu 10 venus 3", 10, 3, clockAt(2000, 8, 1), "Venus", "6/8 Axis (Shadashtaka Sambandha)",
         "CRITICAL EMERGENCY RISK"},
    };
    for (const Case &c : cases) {
        Planet moon = at("Moon", 1, a, 0.5);
        moon.nakshatra = s("Ashwini");
        const QList<Planet> planets = {moon, inHouse("Ketu", c.ketuHouse, a), inHouse("Venus", c.venusHouse, a)};
        const KundliResult chart = chartOf(a, 10, planets);
        const auto d = MedicalAstrologyService::_computeActiveAntardashaHealthDetail(
            MedicalAstrologyService::vimshottariOf(chart, birthOn("2000-01-01"), BirthMoment::fromInput(birthOn("2000-01-01")), c.clock),
            MedicalAstrologyService::planetMap(planets), c.clock);
        EXPECT_EQ(d.mahadashaLord, s("Ketu")) << c.what;
        EXPECT_EQ(d.antardashaLord, s(c.ad)) << c.what;
        EXPECT_EQ(d.relationship, s(c.relationship)) << c.what;
        EXPECT_EQ(d.alert, s(c.alert)) << c.what;
        ASSERT_FALSE(d.timeline.isEmpty()) << c.what;
        // The timeline rows are maps of text, so the flag is compared with the word "true" and not
        // with a boolean. Exactly one row may carry it.
        EXPECT_EQ(std::count_if(d.timeline.begin(), d.timeline.end(),
                                [](const DashaTimelineRow &r) { return r.value(s("is_active")) == s("true"); }),
                  1)
            << c.what;
        // The clock lies inside the running sub-period, so some days must be left. A count taken
        // from the start date would come out negative.
        EXPECT_GT(d.daysRemaining, 0) << c.what;
        if (QString::fromLatin1(c.alert).startsWith(s("CRITICAL"))) {
            EXPECT_TRUE(d.dietRegimen.startsWith(s("Strict Pitta-pacifying")));
            EXPECT_TRUE(d.healingMantra.startsWith(s("Maha Mrityunjaya Mantra: Om Tryambakam Yajamahe ")));
        }
    }
    // Sun with Saturn: the detail's own organ table, "Spine" once.
    ActiveAntardashaHealthDetail detail;
    // Only the two lords are given and the planet map is empty, so the organs can come from
    // nowhere but the lords. The Sun's organs stand first and Saturn's follow in their own order.
    detail.mahadashaLord = s("Sun");
    detail.antardashaLord = s("Saturn");
    const auto corr = MedicalAstrologyService::_computeDashaHealthCorrelation({}, s("Mars"), detail);
    EXPECT_EQ(corr.organs, (QStringList{s("Heart"), s("Eyes"), s("Spine"), s("Vital Ojas"), s("Knee Joints"),
                                        s("Teeth"), s("Sciatica"), s("Chronic Nerves")}));
}

// Two things weigh here: a lord that sits in house 12 and a lord that is the roga karaka.
// Venus-Saturn has both when Saturn is the karaka and is critical; with Mars as karaka only the
// house counts and it is elevated. Rahu as karaka in house 3 is elevated too. Rahu's own mahadasha
// is moderate without either, and Venus-Venus stays mild.
TEST(MedicalAnalysis, CorrelationLevels)
{
    const int a = 1;
    const QList<Planet> planets = {inHouse("Saturn", 12, a), inHouse("Rahu", 3, a), inHouse("Venus", 5, a)};
    const auto map = MedicalAstrologyService::planetMap(planets);
    struct Case {
        const char *md, *ad, *roga, *level;
    };
    for (const Case c : {Case{"Venus", "Saturn", "Saturn", "Critical"}, Case{"Rahu", "Venus", "Mars", "Moderate"},
                         Case{"Venus", "Venus", "Mars", "Mild"}, Case{"Venus", "Rahu", "Rahu", "Elevated"},
                         Case{"Venus", "Saturn", "Mars", "Elevated"}}) {
        ActiveAntardashaHealthDetail d;
        d.mahadashaLord = s(c.md);
        d.antardashaLord = s(c.ad);
        EXPECT_EQ(MedicalAstrologyService::_computeDashaHealthCorrelation(map, s(c.roga), d).level, s(c.level))
            << c.md << "-" << c.ad;
    }
    // A lord the organ table does not know gives the two general entries instead of an empty list,
    // and they appear once although both lords are unknown.
    ActiveAntardashaHealthDetail unknown;
    unknown.mahadashaLord = s("Pluto");
    unknown.antardashaLord = s("Pluto");
    EXPECT_EQ(MedicalAstrologyService::_computeDashaHealthCorrelation(map, s("Mars"), unknown).organs,
              (QStringList{s("Digestive Agni"), s("General Vitality")}));
}

// Saturn is the roga karaka and in 8, which makes it critical; Mars in 12 is severe without being
// the karaka. Rahu and Venus share house 5 and still differ, moderate against mild, so the lord
// itself counts as well as its house.
TEST(MedicalAnalysis, MahadashaPrognoses)
{
    const int a = 1;
    const QList<Planet> planets = {inHouse("Saturn", 8, a), inHouse("Mars", 12, a), inHouse("Rahu", 5, a),
                                   inHouse("Venus", 5, a), inHouse("Sun", 6, a)};
    const KundliResult chart = chartOf(a, 10, planets);
    const auto map = MedicalAstrologyService::planetMap(planets);
    // Without a timeline every lord shows its cycle; the running lord is active.
    const auto p = MedicalAstrologyService::_computeAllDashaPrognoses(VimshottariDashaService::placeholder(), map,
                                                                      s("Saturn"), s("Rahu"));
    ASSERT_EQ(p.size(), 9);
    // Indexed by lord so that the checks do not depend on the order of the nine rows.
    QMap<QString, DashaHealthPrognosis> by;
    for (const auto &x : p)
        by.insert(x.lord, x);
    EXPECT_EQ(by[s("Saturn")].level, s("Critical"));
    EXPECT_EQ(by[s("Mars")].level, s("Severe"));
    EXPECT_EQ(by[s("Rahu")].level, s("Moderate"));
    EXPECT_EQ(by[s("Venus")].level, s("Mild"));
    EXPECT_EQ(by[s("Venus")].startText, s("Cycle of 20 Yrs"));
    EXPECT_EQ(by[s("Venus")].endText, s("Antardashas included"));
    EXPECT_EQ(by[s("Sun")].advice, s("Elevated sensitivity window! Protect Heart, Eyes, Spine. Avoid extreme dietary "
                                     "transgressions."));
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const auto &x) { return x.active; }), 1);
    EXPECT_TRUE(by[s("Rahu")].active);

    // With the engine's timeline each lord carries its mahadasha's dates, and
    // the period running now is the active one.
    Planet moon = at("Moon", 11, a, 25.0); // Purva Bhadrapada: Jupiter's 10 years left
    // Expected course of the timeline: Jupiter's ten years from May 1990 end in 2000, Saturn's 19
    // in 2019 and Mercury's 17 in 2036. On 15 January 2024 Mercury is therefore running.
    KundliInput birth = birthOn("1990-05-05");
    birth.timezone = 5.5;
    const auto calc = VimshottariDashaService::calculate(birth.dob, {moon}, birth.tob, birth.timezone, {},
                                                         clockAt(2024, 1, 15));
    ASSERT_TRUE(calc.runningMahadasha.has_value());
    // The running lord is passed as a name that matches no planet. The one active row found below
    // must therefore come from the timeline, which has precedence over the name once it holds
    // periods.
    const auto timed = MedicalAstrologyService::_computeAllDashaPrognoses(calc, map, s("Saturn"), s("Nobody"));
    for (const auto &x : timed) {
        const auto m = std::find_if(calc.mahadashas.begin(), calc.mahadashas.end(),
                                    [&](const VimshottariMahadasha &m) { return m.planet == x.lord; });
        // The iterator is dereferenced right after this, so a lord without a period must stop the
        // test here.
        ASSERT_NE(m, calc.mahadashas.end()) << x.lord.toStdString();
        EXPECT_EQ(x.startText, LocalKundliCalculator::formatDashaDate(m->start().date()));
        EXPECT_EQ(x.endText, LocalKundliCalculator::formatDashaDate(m->end().date()));
        EXPECT_EQ(x.active, m->isRunning) << x.lord.toStdString();
    }
    EXPECT_EQ(std::count_if(timed.begin(), timed.end(), [](const auto &x) { return x.active; }), 1);
    // Neither a timeline nor a matching name is given. The rows are still built, with the cycle
    // length as their start text.
    const auto none = MedicalAstrologyService::_computeAllDashaPrognoses(VimshottariDashaService::placeholder(), map,
                                                                         s("Saturn"), s("Nobody"));
    // No period runs: none is marked running (the first lord was, as "Active Period … Ongoing").
    EXPECT_EQ(std::count_if(none.begin(), none.end(), [](const auto &x) { return x.active; }), 0);
    EXPECT_EQ(none[0].startText, s("Cycle of 7 Yrs"));
}

TEST(MedicalAnalysis, ALordMissingFromTheChartLeavesTheRelationUnknown)
{
    // Moon at 0.5° Aries runs Ketu-Ketu, then Ketu-Venus; Ketu is not in the chart.
    const int a = 1;
    // The engine reads the period lords from the Moon's place, so Ketu runs even though the list
    // below does not contain Ketu. That is how a lord can be known by name and yet have no house.
    Planet moon = at("Moon", 1, a, 0.5);
    moon.nakshatra = s("Ashwini");
    const QList<Planet> planets = {moon, inHouse("Venus", 5, a)};
    const KundliResult chart = chartOf(a, 10, planets);
    const FixedClock clock = clockAt(2000, 2, 1);
    const auto birth = BirthMoment::fromInput(birthOn("2000-01-01"));
    const auto map = MedicalAstrologyService::planetMap(planets);
    const auto calc = MedicalAstrologyService::vimshottariOf(chart, birthOn("2000-01-01"), birth, clock);
    const auto d = MedicalAstrologyService::_computeActiveAntardashaHealthDetail(calc, map, clock);
    ASSERT_EQ(d.mahadashaLord, s("Ketu"));
    EXPECT_EQ(d.relationship, s("—"));
    // The effect text names the lord whose house is missing, so the reader can tell why no
    // relation is shown.
    EXPECT_TRUE(d.relationshipEffect.contains(s("no house for Ketu"))) << d.relationshipEffect.toStdString();
    EXPECT_TRUE(d.alert.isEmpty()); // no relation, no alert of its own

    // The full reading takes the warning from what is known: the roga karaka alone.
    const MedicalAstrologyResult r = MedicalAstrologyService::analyzeMedicalAstrology(chart, birthOn("2000-01-01"), birth, clock);
    EXPECT_EQ(r.activeAntardashaDetail.relationship, s("—"));
    // Recomputes the correlation before it is merged, with the alert of the detail empty, to have
    // the value that the final level must be derived from.
    const auto raw = MedicalAstrologyService::_computeDashaHealthCorrelation(map, r.rogaKaraka, d);
    // With only the correlation to go by, the final level is the raw one, except that "Mild" is
    // raised to "Moderate", because the alerts have no step below MODERATE MONITORING.
    EXPECT_EQ(r.dashaCorrelation.level, raw.level == s("Mild") ? s("Moderate") : raw.level);
    // Translates the raw level into the alert wording, so header and alert are held to the same
    // step: Critical, Elevated, or Moderate for what remains.
    EXPECT_EQ(r.activeAntardashaDetail.alert, raw.level == s("Critical")   ? s("CRITICAL EMERGENCY RISK")
                                              : raw.level == s("Elevated") ? s("HIGH ELEVATED ALERT")
                                                                           : s("MODERATE MONITORING"));

    const auto rows = MedicalAstrologyService::_compute100YearLifetimeDashaMatrix(calc, map, s("Mars"), clock);
    // The counters show that both kinds of row occur. Without them the loop would pass even if the
    // matrix held no pair with a missing lord, or none with both lords present.
    int unknown = 0, known = 0;
    for (const auto &row : rows) {
        // A row can be judged only when both lords have a place in the chart. With one missing,
        // relation, level and guidance must all be dashes, not a default reading.
        const bool both = map.contains(row.mahadashaLord) && map.contains(row.antardashaLord);
        if (both) {
            ++known;
            EXPECT_NE(row.relationship, s("—"));
            continue;
        }
        ++unknown;
        EXPECT_EQ(row.relationship, s("—")) << row.mahadashaLord.toStdString() << "-" << row.antardashaLord.toStdString();
        EXPECT_EQ(row.level, s("—"));
        EXPECT_EQ(row.clinicalGuidance, s("—"));
    }
    EXPECT_GT(unknown, 0);
    EXPECT_GT(known, 0); // Venus-Venus and the Moon's pairs with Venus
}

TEST(MedicalAnalysis, LifetimeMatrixFromTheMoon)
{
    // The longitude is 325°. Purva Bhadrapada begins at 320° and is 13°20' wide, so 5 / 13.333 =
    // 0.375 of Jupiter's 16 years has passed at birth and 0.625 × 16 = 10 years are left.
    Planet moon = at("Moon", 11, 1, 25.0);
    moon.nakshatra = s("Purva Bhadrapada");
    const QList<Planet> planets = {moon, inHouse("Mars", 3, 1), inHouse("Rahu", 9, 1)};
    const KundliResult chart = chartOf(1, 10, planets);
    const FixedClock clock = clockAt(2024, 1, 15);
    const auto rows = MedicalAstrologyService::_compute100YearLifetimeDashaMatrix(
        MedicalAstrologyService::vimshottariOf(chart, birthOn("1990-05-05"), BirthMoment::fromInput(birthOn("1990-05-05")), clock),
        MedicalAstrologyService::planetMap(planets), s("Mars"), clock);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().mahadashaLord, s("Jupiter"));
    EXPECT_EQ(rows.first().startText, s("05/05/1990"));
    EXPECT_TRUE(rows.first().lifeStageLabel.startsWith(s("Age 0.0 - ")));
    // Jupiter's ten years left at birth (06:00) end 3,652.5 days later, on
    // 4 May 2000; the Moon, not a guessed 3,650 days, sets the end.
    int lastJupiter = 0;
    // Walks to the last row of Jupiter's opening run. The test for the next index comes first, so
    // the loop never reads past the end of the list.
    while (lastJupiter + 1 < rows.size() && rows[lastJupiter + 1].mahadashaLord == s("Jupiter"))
        ++lastJupiter;
    // Ten calendar years from 5 May 1990 are 3,653 days, half a day more than ten years of 365.25
    // days. The period thus ends at 18:00 on 4 May and shows that date.
    EXPECT_EQ(rows[lastJupiter].endText, s("04/05/2000"));
    EXPECT_EQ(rows[lastJupiter + 1].mahadashaLord, s("Saturn"));
    EXPECT_EQ(rows[lastJupiter + 1].startText, s("04/05/2000"));
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto &r) { return r.active; }), 1);
    // Two forms are allowed: years with one decimal, or 1 to 12 whole months with the days in
    // brackets. "0 Mos" does not match, so a very short span must still be shown as at least one
    // month.
    const QRegularExpression length(s("^(\\d+\\.\\d Yrs|([1-9]|1[0-2]) Mos \\(\\d+d\\))$"));
    for (const auto &r : rows)
        EXPECT_TRUE(length.match(r.lengthText).hasMatch()) << r.lengthText.toStdString();
    // The spans reach at least 105 years past birth, each bhukti starting where the last ended.
    EXPECT_GE(QDate::fromString(rows.last().endText, s("dd/MM/yyyy")).year(), 2095);
    // Compares the printed dates, so a gap or an overlap of a day or more between neighbouring
    // rows fails, while a difference within one day would not show.
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].startText, rows[i - 1].endText) << i;
}

TEST(MedicalAnalysis, MatrixRowPredictions)
{
    // The same two lords with the same number must head both the fever and the accident text with
    // a critical alert, and Venus with Venus must get the mild wording.
    EXPECT_TRUE(MedicalAstrologyService::_predictViralFeverRisk(s("Mars"), s("Rahu"), 3, false)
                    .startsWith(s("CRITICAL FEBRILE ALERT:")));
    EXPECT_TRUE(MedicalAstrologyService::_predictAccidentSurgeryRisk(s("Mars"), s("Rahu"), 3, false)
                    .startsWith(s("CRITICAL TRAUMA & SURGICAL ALERT:")));
    EXPECT_TRUE(MedicalAstrologyService::_predictViralFeverRisk(s("Venus"), s("Venus"), 1, false)
                    .startsWith(s("MILD VIRAL SENSITIVITY:")));
    const auto five = MedicalAstrologyService::_predictChronicDiseases(s("Mars"), s("Rahu"), 3);
    ASSERT_EQ(five.size(), 5);
    EXPECT_EQ(five[0], s("Acute Gastrointestinal Ulcers & Hyperacidity"));
    EXPECT_EQ(five[4], s("Toxic Anaphylaxis & Chronic Allergies"));
    // Only the number changes, from 3 to 8, and the list then opens with an acute complication
    // instead of the lords' own disease. Five entries are expected either way, as index 4 is read
    // in both.
    const auto acute = MedicalAstrologyService::_predictChronicDiseases(s("Mars"), s("Rahu"), 8);
    EXPECT_EQ(acute[0], s("Acute Inflammatory Complications & Secondary Tissue Stress"));
    EXPECT_EQ(acute[4], s("Autoimmune Inflammatory Flares"));
    // One planet as both lords must still yield four organs, so the list cannot simply be halved
    // when the two lords coincide.
    EXPECT_EQ(MedicalAstrologyService::_predictTargetOrgans(s("Moon"), s("Moon")).size(), 4);
    EXPECT_EQ(MedicalAstrologyService::_predictAyurvedicHerbs(s("Sun"), s("Moon")).size(), 4);
    EXPECT_TRUE(MedicalAstrologyService::_predictClinicalGuidance(s("Critical"), {})
                    .startsWith(s("Proactive Diagnostic Schedule")));
    // Three organs go in but the sentence names only the first two, so the order in which they are
    // passed decides which are mentioned.
    EXPECT_TRUE(MedicalAstrologyService::_predictClinicalGuidance(s("Moderate"), {s("Heart"), s("Spine"), s("Eyes")})
                    .contains(s("Monitor Heart, Spine.")));
}

TEST(MedicalAnalysis, MultiVargaCards)
{
    // Builds a position with just the fields the cards read here. The afflicted flag follows the
    // house, 6, 8 or 12, and must be set because the cards take it from the position.
    const auto pos = [](const char *planet, int house) {
        VargaPlanetPosition p;
        p.planet = s(planet);
        p.house = house;
        p.afflicted = house == 6 || house == 8 || house == 12;
        return p;
    };
    YogaResult harsha;
    // The card quotes the name only up to the word "Yoga", its space included, which is why the
    // expected text has "(Harsha )". Without a yoga the brackets stay empty, as the second call
    // shows.
    harsha.name = s("Harsha Yoga (6th lord in 12th)");
    DashaHealthCorrelation corr{s("Venus"), s("Moon")};
    const KundliResult chart = chartOf(1, 10, {inHouse("Sun", 2, 1)});
    // D6 ascendant Aries: its lord Mars sits in house 2.
    const QList<VargaPlanetPosition> twoAfflicted = {pos("Mars", 2), pos("Sun", 6), pos("Moon", 8)};
    const QList<VargaPlanetPosition> threeAfflicted = {pos("Mars", 2), pos("Sun", 6), pos("Moon", 8), pos("Venus", 12)};
    const QList<VargaPlanetPosition> d8 = {pos("Mars", 6), pos("Saturn", 3)};
    const QList<VargaPlanetPosition> d8Sat = {pos("Mars", 2), pos("Saturn", 8)};
    const QList<VargaPlanetPosition> d30 = {pos("Saturn", 3), pos("Jupiter", 6), pos("Venus", 8)};
    const QList<VargaPlanetPosition> clean = {pos("Mars", 2)};

    // The lists go in the order D30, D60, D6, D8, the latter two each preceded by its ascendant.
    // Two afflicted D6 planets do not outweigh the Harsha yoga, so the first card is benefic.
    auto cards = MedicalAstrologyService::_computeMultiVargaPredictions(1, d30, {}, 1, twoAfflicted, 1, d8, corr,
                                                                        {harsha}, chart);
    ASSERT_EQ(cards.size(), 8);
    EXPECT_EQ(cards[0].level, s("Benefic Armor"));
    EXPECT_EQ(cards[2].level, s("Elevated"));
    EXPECT_EQ(cards[4].level, s("Critical"));
    EXPECT_EQ(cards[7].vargaKey, s("MULTI"));
    EXPECT_EQ(cards[7].level, s("Benefic Armor & Convalescence"));
    // No planet is afflicted in D1, D6 and D60 together, as the D60 list is empty, so the last
    // card names the two period lords instead.
    EXPECT_EQ(cards[7].affectedPlanets, (QStringList{s("Venus"), s("Moon")}));
    EXPECT_EQ(cards[7].diseases[2], s("Vipareeta Raja Yoga armor (Harsha ) provides extraordinary convalescence power"));

    cards = MedicalAstrologyService::_computeMultiVargaPredictions(1, d30, {}, 1, threeAfflicted, 1, d8Sat, corr, {},
                                                                   chart);
    EXPECT_EQ(cards[0].level, s("Critical")); // Venus, the mahadasha lord, is among the afflicted
    EXPECT_EQ(cards[0].affectedPlanets, (QStringList{s("Sun"), s("Moon"), s("Venus")}));
    // Saturn in house 8 of D8 raises two cards against the first call, where it stood in 3: this
    // one to the emergency level, and the next to "Elevated".
    EXPECT_EQ(cards[2].level, s("Critical Emergency Risk"));
    EXPECT_EQ(cards[3].level, s("Elevated"));
    EXPECT_EQ(cards[7].diseases[2], s("Vipareeta Raja Yoga armor () provides extraordinary convalescence power"));

    // No Mars in D6 house 6 and Mars not afflicted: "Moderate" naming Mars and Sun.
    cards = MedicalAstrologyService::_computeMultiVargaPredictions(1, d30, {}, 1, clean, 1, clean, corr, {}, chart);
    EXPECT_EQ(cards[1].level, s("Moderate"));
    EXPECT_EQ(cards[1].affectedPlanets, (QStringList{s("Mars"), s("Sun")}));
    // The D8 list without Saturn: the first position stands in (Mars in 2).
    EXPECT_EQ(cards[3].level, s("Moderate"));

    // A planet afflicted in D1, D6 and D60 joins the convergence list.
    const KundliResult sixth = chartOf(1, 10, {inHouse("Saturn", 6, 1)});
    const QList<VargaPlanetPosition> sat = {pos("Saturn", 8)};
    // The same list with Saturn in 8 serves as both D60 and D6, and the chart has Saturn in house
    // 6, so the three charts agree on one planet. D30 and D8 have it in house 2 and add nothing.
    cards = MedicalAstrologyService::_computeMultiVargaPredictions(1, {pos("Saturn", 2)}, sat, 1, sat, 1,
                                                                   {pos("Saturn", 2)}, corr, {}, sixth);
    // A real convergence replaces the two period lords in the list, and the level changes with it.
    EXPECT_EQ(cards[7].affectedPlanets, QStringList{s("Saturn")});
    EXPECT_EQ(cards[7].level, s("Elevated Convergence"));
}

// Checks what must hold for any chart rather than particular values: fixed list sizes, a score
// from 35 to 98, and texts that are present. A chart lacking some planets may not shorten these
// lists.
TEST(MedicalAnalysis, FixtureChartsGiveCompleteRecords)
{
    const FixedClock clock = clockAt(2024, 1, 15);
    for (const KundliResult &chart : vt::test::allFixtureCharts()) {
        const auto r = MedicalAstrologyService::analyzeMedicalAstrology(chart, birthOn("1990-05-05"), BirthMoment::fromInput(birthOn("1990-05-05")), clock);
        EXPECT_EQ(r.bodyZones.size(), 12);
        EXPECT_EQ(r.diseaseSusceptibilities.size(), 9);
        EXPECT_EQ(r.vargaPredictions.size(), 8);
        EXPECT_EQ(r.transitTriggers.size(), 3);
        EXPECT_EQ(r.sacredMantras.size(), 3);
        EXPECT_EQ(r.houseKarmaSevas.size(), 2);
        EXPECT_EQ(r.dashaPrognoses.size(), 9);
        EXPECT_FALSE(r.currentMahadashaSummary.isEmpty());
        EXPECT_GE(r.vitalityScore, 35);
        EXPECT_LE(r.vitalityScore, 98);
        EXPECT_TRUE(r.medicalDisclaimer.startsWith(s("MEDICAL SCIENCE DISCLAIMER: ")));
        EXPECT_TRUE(r.karmaLawText.startsWith(s("THE LAW OF MANDATORY KARMA: ")));
        // The current Moola period exists exactly when the list of Moola periods has entries, so a
        // page may rely on one to show the other.
        EXPECT_EQ(r.currentMoolaPrognosis.has_value(), !r.moolaDashaPrognoses.isEmpty());
    }
    EXPECT_TRUE(MedicalAstrologyService::isReadable(vt::test::normalChart()));
    EXPECT_FALSE(MedicalAstrologyService::isReadable(vt::test::emptyChart()));
    EXPECT_FALSE(MedicalAstrologyService::isReadable(vt::test::outOfRangeChart()));
    // An unreadable chart still gives a result without failing. Lists drawn from planets stay
    // empty, and the roga karaka falls back to Mercury, the same answer as for Aries rising with
    // houses 6 and 8 free.
    const auto empty =
        MedicalAstrologyService::analyzeMedicalAstrology(vt::test::emptyChart(), KundliInput{}, BirthMoment::fromInput(KundliInput{}), clock);
    EXPECT_FALSE(empty.currentMoolaPrognosis.has_value());
    EXPECT_TRUE(empty.d6Positions.isEmpty());
    EXPECT_EQ(empty.rogaKaraka, s("Mercury"));
    // Uranus of the normal chart stays out of every per-planet list.
    const auto normal =
        MedicalAstrologyService::analyzeMedicalAstrology(vt::test::normalChart(), birthOn("1990-05-05"), BirthMoment::fromInput(birthOn("1990-05-05")), clock);
    for (const auto &p : normal.d6Positions)
        EXPECT_NE(p.planet, s("Uranus"));
    EXPECT_EQ(normal.nakshatraHealth.size(), 10); // nine grahas and the "Ascendant" row
}

// A chart without a Moon (and no birth moment to compute it from) has no
// Vimshottari period: none is named, dated or
// rated (the card read Mercury - Jupiter with 180 days left, and the first
// mahadasha row was marked running).
TEST(MedicalAnalysis, WithoutAMoonNoPeriodIsNamed)
{
    KundliResult chart = vt::test::normalChart();
    // Three sources could name a period: the Moon in the chart, the periods already stored in it,
    // and a birth moment to compute from. The test takes away all three, since one left in place
    // could bring a period back.
    chart.planets.removeIf([](const Planet &p) { return p.name == QLatin1String("Moon"); });
    chart.dashas.clear(); // nor periods of the server's
    // and no birth moment to compute the Moon from
    const auto r = MedicalAstrologyService::analyzeMedicalAstrology(chart, KundliInput{}, std::nullopt,
                                                                    clockAt(2024, 1, 15));
    const ActiveAntardashaHealthDetail &d = r.activeAntardashaDetail;
    EXPECT_FALSE(d.runs());
    EXPECT_TRUE(d.mahadashaLord.isEmpty());
    EXPECT_TRUE(d.antardashaLord.isEmpty());
    EXPECT_TRUE(d.startText.isEmpty());
    EXPECT_EQ(d.daysRemaining, 0);
    EXPECT_TRUE(d.alert.isEmpty());
    EXPECT_TRUE(d.timeline.isEmpty());
    // The same sentence stands in the detail and in the summary, taken from one function, so the
    // two places cannot drift apart in wording.
    EXPECT_EQ(d.relationshipEffect, medical::noPeriodText());
    EXPECT_TRUE(r.dashaCorrelation.mahadashaLord.isEmpty());
    // The level is a dash and not "Mild": without a period there is nothing to rate, and the
    // lowest level would read as a finding.
    EXPECT_EQ(r.dashaCorrelation.level, s("—"));
    EXPECT_EQ(r.currentMahadashaSummary, medical::noPeriodText());
    EXPECT_TRUE(std::none_of(r.dashaPrognoses.begin(), r.dashaPrognoses.end(), [](const auto &p) { return p.active; }));
}
