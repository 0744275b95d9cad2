/*
 * Checks the scoring of a marriage match, from single koota functions up to the wording of the
 * verdict. Small JSON charts go into MatchMakingCalculator::calculate, whose result object carries
 * the kootas array, the total, two person records and the dosha flags. The match:: helpers then
 * turn that result, or a bare total with doshas, into bands, verdicts and text. The first chart is
 * the groom's and the second the bride's, and several scores change when they are swapped.
 */
#include "utils/ashtakoota.h"

#include "services/local_kundli_calculator.h"
#include "utils/astro_nakshatras.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include <functional>

using namespace vt;

namespace {

using M = MatchMakingCalculator;

// The middle of nakshatra `ni` (0..26), as a Moon longitude.
double nakMid(int ni) { return ni * (40.0 / 3.0) + 6.0; }

// The Moon is given by longitude, but Mars needs only a sign number because its house is counted
// in signs. The defaults put Mars in house 3, which brings no dosha, so tests about the Moon are
// not disturbed by it.
QJsonObject chart(double moonLon, int lagna = 1, int marsSign = 3) {
    return QJsonObject{{"ascendant_sign_no", lagna},
                       {"planets", QJsonArray{QJsonObject{{"name", "Sun"}, {"full_degree", 10.0}},
                                              QJsonObject{{"name", "Moon"}, {"full_degree", moonLon}},
                                              QJsonObject{{"name", "Mars"}, {"sign_no", marsSign}}}}};
}

// A missing koota gives -1 and not 0, because 0 is a real score and a caller testing for it would
// take an absent koota for a failed one.
double kootaPts(const QJsonObject &result, const QString &name) {
    for (const QJsonValue &k : result.value("kootas").toArray())
        if (k.toObject().value("name").toString() == name) return k.toObject().value("pts").toDouble();
    return -1;
}

} // namespace

// The two ints are sign numbers 1..12 for mmVarna, mmVashya, mmGraha and mmBhakoot, but nakshatra
// indices 0..26 for mmTara, mmYoni and mmGana. Swapped rows show which scores depend on direction.
// A Tara row worked out: 0 to 6 is the 7th, a bad count; 6 back to 0 is the 22nd, which leaves 4
// after two rounds of nine, a good one, so half of 3 remains.
TEST(Ashtakoota, EachKootaOverSignAndNakshatraPairs) {
    using Fn = std::function<double(int, int)>;
    struct Case { const char *koota; Fn fn; int a, b; double want; };
    const Case cases[] = {
        // Varna by Moon sign: Cancer Brahmin, Aries Kshatriya, Taurus/Capricorn Vaishya, Gemini Shudra.
        {"varna Cancer-Aries", M::mmVarna, 4, 1, 1},   {"varna Aries-Cancer", M::mmVarna, 1, 4, 0},
        {"varna Taurus-Capricorn", M::mmVarna, 2, 10, 1}, {"varna Gemini-Taurus", M::mmVarna, 3, 2, 0},
        {"varna Sagittarius-Pisces", M::mmVarna, 9, 12, 0},
        // Vashya: Taurus and Capricorn four-footed, Leo wild.
        {"vashya Gemini-Aries", M::mmVashya, 3, 1, 2},  {"vashya Aries-Gemini", M::mmVashya, 1, 3, 0.5},
        {"vashya Scorpio-Capricorn", M::mmVashya, 8, 10, 0}, {"vashya Taurus-Capricorn", M::mmVashya, 2, 10, 1},
        {"vashya Leo-Taurus", M::mmVashya, 5, 2, 2},    {"vashya Cancer-Scorpio", M::mmVashya, 4, 8, 2},
        {"vashya same sign", M::mmVashya, 7, 7, 2},
        // Tara counted inclusively both ways; 3rd/5th/7th from a side score nothing.
        {"tara same", M::mmTara, 0, 0, 3},             {"tara Ashwini-Bharani", M::mmTara, 0, 1, 3},
        {"tara Ashwini-Krittika (Vipat)", M::mmTara, 0, 2, 1.5},
        {"tara Krittika-Ashwini", M::mmTara, 2, 0, 1.5},
        {"tara Ashwini-Mrigashira (Pratyak)", M::mmTara, 0, 4, 1.5},
        {"tara Ashwini-Magha (10th, Janma again)", M::mmTara, 0, 9, 3},
        {"tara Ashwini-Punarvasu (Vadha)", M::mmTara, 0, 6, 1.5},
        // Yoni: classical animals and the seven enemy pairs.
        {"yoni Rohini-Mrigashira serpents", M::mmYoni, 3, 4, 4}, {"yoni Krittika-Pushya sheep", M::mmYoni, 2, 7, 4},
        {"yoni horse-buffalo", M::mmYoni, 0, 12, 0},     {"yoni elephant-lion", M::mmYoni, 1, 22, 0},
        {"yoni sheep-monkey", M::mmYoni, 2, 21, 0},      {"yoni serpent-mongoose", M::mmYoni, 3, 20, 0},
        {"yoni dog-deer", M::mmYoni, 5, 16, 0},          {"yoni cat-rat", M::mmYoni, 6, 9, 0},
        {"yoni cow-tiger", M::mmYoni, 11, 13, 0},        {"yoni lion-elephant (Revati)", M::mmYoni, 24, 26, 0},
        {"yoni horse-elephant", M::mmYoni, 0, 1, 2},
        // Graha Maitri of the sign lords; Venus counts the Moon an enemy.
        {"graha Moon-Sun", M::mmGraha, 4, 5, 5},         {"graha Moon-Mars", M::mmGraha, 4, 1, 4},
        {"graha Sun-Saturn", M::mmGraha, 5, 10, 0},      {"graha Venus-Moon", M::mmGraha, 2, 4, 0},
        {"graha Jupiter-Saturn", M::mmGraha, 9, 10, 3},  {"graha Mercury-Moon", M::mmGraha, 3, 4, 1},
        {"graha same lord", M::mmGraha, 1, 8, 5},
        // Gana per the nakshatra table: Ashwini Deva, Bharani Manushya, Krittika Rakshasa.
        {"gana Manushya-Deva", M::mmGana, 1, 0, 6},      {"gana Deva-Manushya", M::mmGana, 0, 1, 5},
        {"gana Deva-Rakshasa", M::mmGana, 0, 2, 1},      {"gana Rakshasa-Deva", M::mmGana, 2, 0, 0},
        {"gana Manushya-Rakshasa", M::mmGana, 1, 2, 0},  {"gana Rohini-Bharani Manushya", M::mmGana, 3, 1, 6},
        // Bhakoot: 2/12, 5/9 and 6/8 score nothing.
        {"bhakoot 2/12", M::mmBhakoot, 1, 2, 0},          {"bhakoot 12/2", M::mmBhakoot, 12, 1, 0},
        {"bhakoot 5/9", M::mmBhakoot, 1, 5, 0},           {"bhakoot 9/5", M::mmBhakoot, 1, 9, 0},
        {"bhakoot 6/8", M::mmBhakoot, 1, 6, 0},           {"bhakoot 8/6", M::mmBhakoot, 1, 8, 0},
        {"bhakoot 3/11", M::mmBhakoot, 1, 3, 7},          {"bhakoot 4/10", M::mmBhakoot, 1, 10, 7},
        {"bhakoot 7/7", M::mmBhakoot, 1, 7, 7},           {"bhakoot same", M::mmBhakoot, 6, 6, 7},
    };
    for (const Case &c : cases) EXPECT_EQ(c.fn(c.a, c.b), c.want) << c.koota;
}

TEST(Ashtakoota, EveryYoniAnimalHasExactlyOneEnemy) {
    // One representative nakshatra per animal; each animal must meet 0 points with exactly one other.
    QMap<QString, int> rep;
    // insert replaces an existing entry, so an animal shared by two nakshatras keeps the higher
    // index: Simha is set at 22 and again at 24, and 24 represents it.
    for (int n = 0; n < 27; ++n) rep.insert(M::yoniOfNakshatra(n), n);
    ASSERT_EQ(rep.size(), 14);
    EXPECT_TRUE(rep.contains("Simha"));
    EXPECT_FALSE(rep.contains("Hans"));
    for (auto a = rep.begin(); a != rep.end(); ++a) {
        int enemies = 0;
        for (auto b = rep.begin(); b != rep.end(); ++b)
            if (a != b && M::mmYoni(a.value(), b.value()) == 0) ++enemies;
        EXPECT_EQ(enemies, 1) << a.key().toStdString();
    }
}

TEST(Ashtakoota, SignAndNakshatraNamesAgreeWithTheCoreTables) {
    for (int n = 0; n < 27; ++n) EXPECT_EQ(M::ganaOfNakshatra(n), AstroNakshatras::all()[n].gana) << n;
    EXPECT_EQ(M::varnaOfSign(8), "Brahmin");
    EXPECT_EQ(M::varnaOfSign(9), "Kshatriya");
    EXPECT_EQ(M::varnaOfSign(10), "Vaishya");
    EXPECT_EQ(M::varnaOfSign(11), "Shudra");
    EXPECT_EQ(M::vashyaOfSign(2), "Chatushpada");
    EXPECT_EQ(M::vashyaOfSign(5), "Vanachara");
    EXPECT_EQ(M::nadiOfNakshatra(8), "Antya");
    EXPECT_EQ(M::yoniOfNakshatra(22), "Simha");
}

// Both Moons stand at 46°, in Taurus and nakshatra 3. Equal Moons earn full points in seven
// kootas, but a shared Nadi scores 0 of 8, so 36 becomes 28.
TEST(Ashtakoota, IdenticalMoonsScore28WithNadiDosha) {
    const auto r = M::calculate(chart(nakMid(3)), chart(nakMid(3)), {}, {});
    ASSERT_TRUE(r);
    const double want[] = {1, 2, 3, 4, 5, 6, 7, 0};
    const QJsonArray kootas = r->value("kootas").toArray();
    ASSERT_EQ(kootas.size(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(kootas[i].toObject().value("pts").toDouble(), want[i]) << i;
    EXPECT_EQ(r->value("total").toDouble(), 28);
    EXPECT_TRUE(r->value("nadi_dosha").toBool());
}

TEST(Ashtakoota, TaraNamesAndBhakootRelationOnTheCards) {
    // Groom Ashwini, bride Krittika: the bride is the groom's 3rd (Vipat), he is her 8th (Mitra).
    const auto r = M::calculate(chart(nakMid(0)), chart(nakMid(2)), {}, {});
    ASSERT_TRUE(r);
    const QJsonObject tara = r->value("kootas").toArray()[2].toObject();
    // "boy" names the bride's tara counted from the groom, "girl" the reverse. Counting
    // inclusively from index 2 round to 0 gives 26, and two rounds of nine less leaves 8. One bad
    // and one good side make 1.5.
    EXPECT_EQ(tara.value("boy").toString(), "Vipat");
    EXPECT_EQ(tara.value("girl").toString(), "Mitra");
    EXPECT_EQ(tara.value("pts").toDouble(), 1.5);
    // Aries groom, Virgo bride: 6/8 is named and scores nothing.
    const auto s = M::calculate(chart(15.0), chart(165.0), {}, {});
    ASSERT_TRUE(s);
    const QJsonObject bh = s->value("kootas").toArray()[6].toObject();
    EXPECT_EQ(bh.value("pts").toDouble(), 0);
    EXPECT_EQ(bh.value("relation").toString(), "6/8 (Shadashtak)");
    EXPECT_TRUE(match::doshasOf(*s).bhakoot);
}

// A given nakshatra_pada wins over the longitude, as number or string. Without it the pada comes
// from quarters of 3°20′, so 10.0° opens the fourth. The longitude -10 wraps to 350°, which is
// 3°20′ into nakshatra 26 and so pada 2. At 359.999995 the nakshatra is already 0 while the sign
// is still 12, so the two can disagree just before 360°. Text that is no number counts as 0°.
TEST(Ashtakoota, MoonRecordFromLongitudeAndPadaKeys) {
    struct Case { QJsonObject moon; int ni, sn, pada; };
    const Case cases[] = {
        {{{"name", "Moon"}, {"full_degree", 10.0}, {"nakshatra_pada", 3}}, 0, 1, 3},
        {{{"name", "Moon"}, {"full_degree", 10.0}, {"nakshatra_pada", "3"}}, 0, 1, 3},
        {{{"name", "Moon"}, {"full_degree", 10.0}}, 0, 1, 4},
        {{{"name", "Moon"}, {"full_degree", 13.3333325}}, 0, 1, 4},
        {{{"name", "Moon"}, {"longitude", -10.0}}, 26, 12, 2},
        {{{"planet", "MOON"}, {"full_degree", 359.999995}}, 0, 12, 1},
        {{{"name", "Moon"}, {"full_degree", "abc"}}, 0, 1, 1},
    };
    for (const Case &c : cases) {
        const auto m = M::mmMoon(QJsonObject{{"planets", QJsonArray{c.moon}}});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->value("ni").toInt(), c.ni) << c.moon.value("full_degree").toDouble();
        EXPECT_EQ(m->value("sn").toInt(), c.sn);
        EXPECT_EQ(m->value("pada").toInt(), c.pada);
    }
    // Planets keyed by name read like a list; no Moon gives nothing.
    const QJsonObject keyed{{"planets", QJsonObject{{"Moon", QJsonObject{{"name", "Moon"}, {"full_degree", 95.0}}}}}};
    EXPECT_EQ(M::mmMoon(keyed)->value("sn").toInt(), 4);
    // Two kinds of input are kept apart: a chart without a Moon, or without planets at all, yields
    // an empty optional, while a "planets" value or entry of the wrong JSON type throws
    // MatchInputError.
    EXPECT_FALSE(M::mmMoon(QJsonObject{{"planets", QJsonArray{QJsonObject{{"name", "Sun"}}}}}));
    EXPECT_FALSE(M::calculate(QJsonObject{}, chart(10), {}, {}));
    EXPECT_THROW(M::mmMoon(QJsonObject{{"planets", "Moon"}}), MatchInputError);
    EXPECT_THROW(M::mmMoon(QJsonObject{{"planets", QJsonArray{1}}}), MatchInputError);
}

TEST(Ashtakoota, LagnaMarsHouseAndMangalDosha) {
    struct Case { QJsonObject chart; int lagna; };
    // A lagna_sign_no that is present but not numeric gives 1 without consulting ascendant_sign,
    // whereas a lower-case name inside d1_ascendant is not recognised and lets ascendant_sign
    // decide. A longitude becomes whole signs plus one: 95.5 / 30 holds 3 and gives 4, and 400
    // gives 14 because it is not wrapped first. An empty chart falls back to 1.
    const Case lagnas[] = {
        {{{"lagna_sign_no", "7"}}, 7},
        {{{"lagna_sign_no", "Libra"}, {"ascendant_sign", "Leo"}}, 1},
        {{{"d1_ascendant", QJsonObject{{"sign", "aries"}}}, {"ascendant_sign", "Leo"}}, 5},
        {{{"d1_ascendant", QJsonObject{{"sign_no", 9}}}}, 9},
        {{{"ascendant_longitude", 95.5}}, 4},
        {{{"ascendant_degree", 10}}, 1},
        {{{"ascendant_longitude", 400}}, 14},
        {{}, 1},
    };
    for (const Case &c : lagnas) EXPECT_EQ(M::mmLagna(c.chart), c.lagna);

    // The house is counted inclusively from the lagna and wraps past Pisces: lagna 12 with Mars in
    // sign 1 gives house 2. Houses 1, 2, 4, 7, 8 and 12 bring the dosha here, 3 and 5 do not.
    struct Mangal { int lagna, mars, house; bool dosha; };
    const Mangal mangal[] = {{12, 1, 2, true}, {1, 3, 3, false}, {1, 1, 1, true}, {1, 4, 4, true},
                             {1, 7, 7, true},  {1, 8, 8, true},  {1, 12, 12, true}, {1, 5, 5, false}};
    for (const Mangal &m : mangal) {
        const QJsonObject md = M::mmMangal(chart(10, m.lagna, m.mars));
        EXPECT_EQ(md.value("house").toInt(), m.house);
        EXPECT_EQ(md.value("dosha").toBool(), m.dosha) << m.house;
    }
    // Without Mars the house is 0, which no counted house can be, since counting starts at 1.
    const QJsonObject noMars{{"planets", QJsonArray{QJsonObject{{"name", "Moon"}, {"full_degree", 1.0}}}}};
    EXPECT_EQ(M::mmMangal(noMars), (QJsonObject{{"house", 0}, {"dosha", false}}));
}

TEST(Ashtakoota, PersonSummariesAndBothManglik) {
    const QJsonObject groom{{"name", "Arjun"}, {"pada", "9"}};
    // The groom's Moon at 6° lies in the second quarter of Ashwini, hence pada 2 below. The
    // bride's Moon at 166° is in Virgo. With lagna 1, Mars in signs 7 and 1 makes both partners
    // manglik.
    const auto r = M::calculate(chart(nakMid(0), 1, 7), chart(nakMid(12), 1, 1), groom, {{"name", "Meera"}});
    ASSERT_TRUE(r);
    const QJsonObject p1 = r->value("p1").toObject();
    EXPECT_EQ(p1.value("name").toString(), "Arjun");
    EXPECT_EQ(p1.value("pada").toInt(), 2); // the calculated pada replaces the caller's entry
    EXPECT_EQ(p1.value("nak").toString(), "Ashwini");
    EXPECT_EQ(p1.value("gana").toString(), "Deva");
    EXPECT_EQ(p1.value("manglik_house").toInt(), 7);
    EXPECT_EQ(r->value("p2").toObject().value("moon_sign").toString(), "Virgo");
    EXPECT_TRUE(r->value("both_md").toBool());
    EXPECT_TRUE(match::doshasOf(*r).manglikCancelled);
}

TEST(Ashtakoota, ReadingsFollowTheBandsAndTheFoundValues) {
    EXPECT_TRUE(M::mmInterp("Nadi", "Aadi", "Aadi", 0, 0).startsWith("Both partners have the same Nadi"));
    EXPECT_EQ(M::mmInterp("Other", "", "", 7, 10), "Score: 7.0/10.0");
    EXPECT_EQ(M::mmInterp("Other", "", "", 1.5, 3), "Score: 1.5/3.0");
    EXPECT_TRUE(M::mmInterp("Yoni", "Gaja", "Ashwa", 3, 4).contains("excellent mental"));   // 0.75: good
    EXPECT_TRUE(M::mmInterp("Graha Maitri", "a", "b", 2, 5).startsWith("Moderate Graha Maitri")); // 0.4: average
    EXPECT_TRUE(M::mmInterp("Gana", "Deva", "Deva", 6, 6).startsWith("Both partners belong to Deva Gana"));
    // 5 of 6 is a high score, yet the sentence about a shared Gana must depend on equal values and
    // not on the points.
    const QString mixed = M::mmInterp("Gana", "Deva", "Manushya", 5, 6);
    EXPECT_FALSE(mixed.contains("Both partners belong"));
    EXPECT_TRUE(mixed.contains("Deva / Manushya"));
}

TEST(Ashtakoota, VerdictBandsAndRecommendation) {
    struct Band { double total; const char *starts; };
    // 31.5 and 17.5 sit half a point under 32 and 18, so these rows show that a band includes its
    // lower limit.
    const Band bands[] = {{36, "Excellent"}, {32, "Excellent"}, {31.5, "Very Good"}, {28, "Very Good"},
                          {24, "Good Match"}, {18, "Average"},   {17.5, "Below Average"}, {0, "Below Average"}};
    for (const Band &b : bands) EXPECT_TRUE(match::bandOf(b.total).label.startsWith(b.starts)) << b.total;

    struct Verdict { double total; bool nadi, bothManglik; const char *starts; };
    // At 20 points a Nadi dosha makes the approval conditional unless both partners are manglik,
    // and with the same exception 28 points still reach the top verdict. A total of 17.5 is
    // refused even without a dosha.
    const Verdict verdicts[] = {
        {17.5, false, false, "Not Recommended"}, {30, false, false, "Divine Match"},
        {20, false, false, "Highly Recommended"}, {20, true, true, "Highly Recommended"},
        {20, true, false, "Conditionally Approved"}, {28, true, true, "Divine Match"},
    };
    for (const Verdict &v : verdicts) {
        MatchDoshas d;
        d.nadi = v.nadi;
        d.manglikCancelled = v.bothManglik;
        EXPECT_TRUE(match::verdictOf(v.total, d).title.startsWith(v.starts)) << v.total << v.nadi << v.bothManglik;
    }
    EXPECT_TRUE(match::doshasOf(QJsonObject{{"kootas", QJsonArray{}}}).bhakoot); // no Bhakoot koota: dosha shown
    // Whole totals drop the decimal here, unlike in mmInterp, which writes 7 as 7.0.
    EXPECT_EQ(match::pointsText(25.5), "25.5");
    EXPECT_EQ(match::pointsText(26), "26");
}

// Charts from the real calculator go through toJson, so this also fails if the two sides stop
// agreeing on key names. Checking one value from each chart helps to catch swapped or reused
// Moons.
TEST(Ashtakoota, TwoComputedChartsUseTheirOwnMoons) {
    const KundliResult a = LocalKundliCalculator::calculateOfflineKundli("1990-05-12", 28.6139, 77.209, "10:30", 5.5);
    const KundliResult b = LocalKundliCalculator::calculateOfflineKundli("1992-11-03", 51.5074, -0.1278, "18:45", 0.0);
    const auto r = M::calculate(a.toJson(), b.toJson(), {}, {});
    ASSERT_TRUE(r);
    const auto moonOf = [](const KundliResult &k) {
        for (const Planet &p : k.planets)
            if (p.name == "Moon") return p;
        return Planet{};
    };
    EXPECT_EQ(r->value("p1").toObject().value("nak").toString(), moonOf(a).nakshatra);
    EXPECT_EQ(r->value("p2").toObject().value("moon_sign").toString(), moonOf(b).sign);
    const double total = r->value("total").toDouble();
    double sum = 0;
    for (const QJsonValue &k : r->value("kootas").toArray()) sum += k.toObject().value("pts").toDouble();
    EXPECT_EQ(total, sum);
    EXPECT_EQ(kootaPts(*r, "Nadi") == 0, r->value("nadi_dosha").toBool());
}
