/*
 * Reads a birth chart into one health report: dosha shares, body zones, divisional charts,
 * transits, nakshatra rows, disease findings, remedies and a vitality score.
 * analyzeMedicalAstrology drives the rest, filling a single result step by step, and the order
 * matters because later steps take earlier output. The D6 positions and the dasha correlation feed
 * the disease scan, the scan feeds the Rudraksha choice, and the yogas feed the final score and
 * the predictions. Helpers receive what they need as arguments and look planets up in a map by
 * name, where a missing planet simply adds nothing.
 */
#include "services/medical_astrology_service.h"

#include "services/medical_astrology_tables.h"
#include "utils/astro_calc.h"
#include "utils/astro_nakshatras.h"
#include "utils/transit_calculator.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace vt {

using namespace medical;

const QString MedicalAstrologyService::kKarmaLawText = QStringLiteral(
    "THE LAW OF MANDATORY KARMA: No matter what Rudraksha, Puja, Yantra, or Gemstone you wear, they never waive "
    "your personal karma. Spiritual remedies operate on subtle electromagnetic fields (Pranamaya Kosha) to awaken "
    "your intuition, align your timing, and guide you directly to the correct physicians, diagnostic tests, and "
    "healing caregivers. You must perform the required physical actions and practical karma.");

// This text and the karma text above go into each result unchanged, whatever the chart says.
const QString MedicalAstrologyService::kMedicalDisclaimer = QStringLiteral(
    "MEDICAL SCIENCE DISCLAIMER: Medical astrology identifies energetic patterns, constitutional Tridosha "
    "imbalances, and vulnerable timing cycles; it is NOT an alternative to medical science. Always consult "
    "licensed medical doctors, surgeons, and healthcare specialists for clinical diagnosis, pathology tests, "
    "prescription medicines, and emergency medical treatments.");

namespace {

// Counts whole signs with the ascendant as house 1. For ascendant 10 and house 5: (10 + 5 - 2) mod
// 12 = 1, plus 1 gives sign 2.
int signOfHouseFrom(int asc, int house) { return posMod(asc + house - 2, 12) + 1; }
// The inverse of signOfHouseFrom: for ascendant 10 and sign 2, (2 - 10 + 12) mod 12 = 4, plus 1
// gives house 5 again.
int houseOfSignFrom(int asc, int sign) { return posMod(sign - asc + 12, 12) + 1; }

QString nameOfSign(int sign) { return signNameOfNumber(sign); }

// Null when the map has no planet of that name, so a caller must test the pointer before reading
// it.
const Planet *find(const PlanetMap &map, const QString &name) { return findPlanet(map, name); }

// A planet missing from the map is in none of the houses, so rules built on this stay false
// instead of failing.
bool houseIs(const PlanetMap &map, const QString &name, std::initializer_list<int> houses)
{
    const Planet *p = find(map, name);
    return p && inHouses(p->house, houses);
}

// Same house as another planet of the map; a missing planet is never conjunct.
bool conjunct(const PlanetMap &map, const QString &a, const QString &b)
{
    const Planet *pa = find(map, a);
    const Planet *pb = find(map, b);
    return pa && pb && pa->house == pb->house;
}

// Sorts the twelve signs into four Vata, three Pitta and five Kapha. A name outside the sets gives
// an empty string, which scores for no dosha in _computeTridosha.
QString doshaOfSign(const QString &sign)
{
    static const QSet<QString> vata = {QStringLiteral("Gemini"), QStringLiteral("Virgo"), QStringLiteral("Libra"),
                                       QStringLiteral("Aquarius")};
    static const QSet<QString> pitta = {QStringLiteral("Aries"), QStringLiteral("Leo"), QStringLiteral("Sagittarius")};
    static const QSet<QString> kapha = {QStringLiteral("Taurus"), QStringLiteral("Cancer"), QStringLiteral("Scorpio"),
                                        QStringLiteral("Capricorn"), QStringLiteral("Pisces")};
    if (vata.contains(sign))
        return QStringLiteral("V");
    if (pitta.contains(sign))
        return QStringLiteral("P");
    if (kapha.contains(sign))
        return QStringLiteral("K");
    return {};
}

// Rounds by way of text, so the thresholds in _computeTridosha compare the same figures the report
// shows. Three equal shares become 33.3 each, and the total is then 99.9 rather than 100.
double oneDecimal(double v) { return QString::number(v, 'f', 1).toDouble(); }

} // namespace

// ------------------------------------------------------------ shared tables

QString MedicalAstrologyService::signLord(const QString &signName)
{
    // Built once, on the first call. The lords stand in zodiac order and are paired by index with
    // signName(0) to signName(11), so reordering either side would give signs the wrong lord.
    static const QMap<QString, QString> lords = [] {
        QMap<QString, QString> m;
        const char *l[] = {"Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
                           "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};
        for (int i = 0; i < 12; ++i)
            m.insert(vt::signName(i), QString::fromLatin1(l[i]));
        return m;
    }();
    // An unknown sign name gives an empty string. Callers test for that and either substitute a
    // fixed planet or skip the step.
    return lords.value(signName);
}

QString MedicalAstrologyService::signDevanagari(int signNo)
{
    static const QStringList names = {
        QStringLiteral("मेष"), QStringLiteral("वृषभ"), QStringLiteral("मिथुन"), QStringLiteral("कर्क"),
        QStringLiteral("सिंह"), QStringLiteral("कन्या"), QStringLiteral("तुला"), QStringLiteral("वृश्चिक"),
        QStringLiteral("धनु"), QStringLiteral("मकर"), QStringLiteral("कुम्भ"), QStringLiteral("मीन")};
    // The range test comes before the lookup because the list is indexed from 0 while signs count
    // from 1.
    return signNo >= 1 && signNo <= 12 ? names[signNo - 1] : QString();
}

QString MedicalAstrologyService::planetDevanagari(const QString &planet)
{
    static const QMap<QString, QString> names = {
        {QStringLiteral("Sun"), QStringLiteral("सूर्य")},     {QStringLiteral("Moon"), QStringLiteral("चन्द्र")},
        {QStringLiteral("Mars"), QStringLiteral("मंगल")},     {QStringLiteral("Mercury"), QStringLiteral("बुध")},
        {QStringLiteral("Jupiter"), QStringLiteral("बृहस्पति (गुरु)")}, {QStringLiteral("Venus"), QStringLiteral("शुक्र")},
        {QStringLiteral("Saturn"), QStringLiteral("शनि")},    {QStringLiteral("Rahu"), QStringLiteral("राहु")},
        {QStringLiteral("Ketu"), QStringLiteral("केतु")}};
    // A name without an entry is returned as it came, so the reader still sees something.
    return names.value(planet, planet);
}

PlanetMap MedicalAstrologyService::planetMap(const QList<Planet> &planets)
{
    PlanetMap m;
    // Inserting replaces an earlier entry, so if a name occurs twice the later planet is the one
    // the map keeps. Code that walks chart.planets still sees both.
    for (const Planet &p : planets)
        m.insert(p.name, p);
    return m;
}

bool MedicalAstrologyService::isReadable(const KundliResult &chart)
{
    // A chart is readable when its ascendant is a real sign and at least one planet has one too. A
    // single placed planet is enough, since the calculations here tolerate missing ones.
    if (chart.ascendantSignNo < 1 || chart.ascendantSignNo > 12)
        return false;
    return std::any_of(chart.planets.begin(), chart.planets.end(),
                       [](const Planet &p) { return p.signNo >= 1 && p.signNo <= 12; });
}

// ------------------------------------------------------------ constitution

TridoshaProfile MedicalAstrologyService::_computeTridosha(const KundliResult &chart, const PlanetMap &map)
{
    // Points are gathered per dosha from the ascendant (25), Moon (20) and Sun (15), then 15 more
    // for each of three planets in house 1, 6 or 8. Example: an Aries ascendant, Moon in Taurus,
    // Sun in Leo and Saturn in house 6 give V 15, P 40, K 20.
    double v = 0, p = 0, k = 0;
    const auto add = [&](const QString &sign, double points) {
        const QString d = doshaOfSign(sign);
        if (d == QLatin1String("V"))
            v += points;
        else if (d == QLatin1String("P"))
            p += points;
        else if (d == QLatin1String("K"))
            k += points;
    };
    add(chart.ascendantSign, 25);
    if (const Planet *moon = find(map, QStringLiteral("Moon")))
        add(moon->sign, 20);
    if (const Planet *sun = find(map, QStringLiteral("Sun")))
        add(sun->sign, 15);
    // Each of these planets stands for one dosha whatever its sign: Saturn for Vata, Mars for
    // Pitta, Jupiter for Kapha.
    if (houseIs(map, QStringLiteral("Saturn"), {1, 6, 8}))
        v += 15;
    if (houseIs(map, QStringLiteral("Mars"), {1, 6, 8}))
        p += 15;
    if (houseIs(map, QStringLiteral("Jupiter"), {1, 6, 8}))
        k += 15;
    // The floor of 15 leaves no dosha at zero and keeps the sum at 45 or more, so the division
    // below is sound even when nothing scored. The ceiling matters when one dosha takes the
    // ascendant, Moon, Sun and its planet: 75 becomes 70.
    v = std::clamp(v, 15.0, 70.0);
    p = std::clamp(p, 15.0, 70.0);
    k = std::clamp(k, 15.0, 70.0);
    const double sum = v + p + k;
    TridoshaProfile t;
    // Continuing the example, 15, 40 and 20 add up to 75, which gives V 20.0, P 53.3 and K 26.7.
    const double V = oneDecimal(v / sum * 100), P = oneDecimal(p / sum * 100), K = oneDecimal(k / sum * 100);
    t.vataPercent = V;
    t.pittaPercent = P;
    t.kaphaPercent = K;
    // The leading dosha needs 40 percent, and the second name is the larger of the other two; the
    // example gives "Pitta-Kapha". On a tie for the lead, Pitta goes before Vata. Once both tests
    // have failed, a Kapha of 40 or more must be the largest, so it needs no comparison. With
    // nobody at 40 the last branch gives a fixed name.
    if (P >= 40 && P >= V && P >= K)
        t.constitution = V >= K ? QStringLiteral("Pitta-Vata") : QStringLiteral("Pitta-Kapha");
    else if (V >= 40 && V >= P && V >= K)
        t.constitution = P >= K ? QStringLiteral("Vata-Pitta") : QStringLiteral("Vata-Kapha");
    else if (K >= 40)
        t.constitution = P >= V ? QStringLiteral("Kapha-Pitta") : QStringLiteral("Kapha-Vata");
    else
        t.constitution = QStringLiteral("Vata-Pitta");
    // The first dosha above 36 in the order Pitta, Vata, Kapha decides, not the largest. Raw
    // points of V 40, P 35, K 15 become 44.4, 38.9 and 16.7: the constitution is "Vata-Pitta" but
    // the imbalance named is Pitta.
    if (P > 36)
        t.imbalance = QStringLiteral("Pitta Imbalance (Metabolic Heat & Inflammation)");
    else if (V > 36)
        t.imbalance = QStringLiteral("Vata Imbalance (Nervous Strain & Dryness)");
    else if (K > 36)
        t.imbalance = QStringLiteral("Kapha Imbalance (Sluggish Metabolism & Mucus)");
    else
        t.imbalance = QStringLiteral("Mild Pitta Flare-up");
    // The same order with a limit of 35. Kapha has no test of its own: the last text serves both a
    // leading Kapha and an even mix.
    if (P > 35)
        t.temperament = QStringLiteral("Dynamic, sharp intellect, courageous, highly focused with high metabolic drive.");
    else if (V > 35)
        t.temperament = QStringLiteral("Creative, intuitive, quick-moving, mentally agile, sensitive to change.");
    else
        t.temperament = QStringLiteral("Steady, nurturing, resilient, patient with strong physical stamina.");
    t.dailyRoutine = QStringLiteral(
        "Maintain a rhythmic daily routine (Dinacharya). Wake before sunrise, perform gentle Pranayama (Anulom-Vilom "
        "and Sheetali), practice 20 minutes of silent meditation, and ensure sound sleep by 10:30 PM.");
    return t;
}

// ------------------------------------------------------------ body zones

QStringList MedicalAstrologyService::_getOrgansForHouse(int house)
{
    // A house outside 1 to 12 gives an empty list instead of reading past the table.
    return house >= 1 && house <= 12 ? zoneOrgans()[house - 1] : QStringList();
}

QList<BodyZoneInfo> MedicalAstrologyService::_computeBodyZones(const KundliResult &chart, int ascSign)
{
    QList<BodyZoneInfo> zones;
    // Always yields twelve zones in house order, so zone h is at index h - 1, just as in the name
    // and organ tables.
    for (int h = 1; h <= 12; ++h) {
        BodyZoneInfo z;
        z.house = h;
        const int sign = signOfHouseFrom(ascSign, h);
        z.sign = nameOfSign(sign);
        z.signDevanagari = signDevanagari(sign);
        QStringList occupants;
        bool malefic = false;
        // Walks the chart's own list rather than the name map, so occupants appear in chart order.
        for (const Planet &p : chart.planets)
            if (p.house == h) {
                occupants << p.name;
                malefic = malefic || p.name == QLatin1String("Saturn") || p.name == QLatin1String("Mars") ||
                          p.name == QLatin1String("Rahu") || p.name == QLatin1String("Ketu");
            }
        // The house and its occupants are weighed separately: a dusthana holding Saturn has both
        // marks and is "High", while Mars in a house that is not a dusthana gives one mark and
        // "Moderate".
        z.stressed = dusthana(h) || malefic;
        const int held = int(dusthana(h)) + int(malefic);
        z.level = held == 2 ? QStringLiteral("High") : held == 1 ? QStringLiteral("Moderate") : QStringLiteral("Low");
        // Crowding overrides the level from the marks, even "High". It does not touch the stressed
        // flag, so three planets without a malefic outside a dusthana give "Elevated" with
        // stressed still false.
        if (occupants.size() >= 3)
            z.level = QStringLiteral("Elevated");
        // An empty house names the lord of its sign, so the text never ends up blank.
        z.occupants = occupants.isEmpty() ? QStringLiteral("Empty (%1 rules)").arg(signLord(z.sign))
                                          : occupants.join(QStringLiteral(", "));
        z.zoneName = zoneNames()[h - 1];
        z.organs = zoneOrgans()[h - 1];
        // The advice follows the final level, which is why it comes after the crowding rule.
        // "Elevated" shares the text of "High".
        if (z.level == QLatin1String("High") || z.level == QLatin1String("Elevated"))
            z.advice = QStringLiteral("Sensitive anatomical zone under active planetary stress (%1). Routine preventive "
                                      "care, gentle yoga, and avoidance of strain advised.")
                           .arg(z.occupants);
        else if (z.level == QLatin1String("Moderate"))
            z.advice = QStringLiteral("Moderate periodic vulnerability; keep nourished and practice daily stretching.");
        else
            z.advice = QStringLiteral("Robust, well-defended zone with clear physiological vitality and natural resistance.");
        zones << z;
    }
    return zones;
}

// ------------------------------------------------------------ health divisions

namespace {

// The text depends only on the division and the house, not on the planet. Houses without a line of
// their own fall to the division's general text, and a division other than 6, 8, 30 or 60 gives an
// empty string.
QString vargaReading(int division, int house)
{
    switch (division) {
    case 6:
        switch (house) {
        case 1: return QStringLiteral("Governs Physical Stamina in D6 Lagna");
        case 6: return QStringLiteral("Active Acute Inflammatory Trigger in D6 (6th House)");
        case 8: return QStringLiteral("Chronic / Degenerative Sthana in D6 (8th House)");
        case 12: return QStringLiteral("Immune Depletion & Hospitalization Point in D6");
        default: return QStringLiteral("Neutral in Shashtamsha");
        }
    case 8:
        switch (house) {
        case 1: return QStringLiteral("Constitutional longevity shield against degenerative disease.");
        case 6: return QStringLiteral("Secondary focus of acute complications during chronic illness.");
        case 8: return QStringLiteral("Core Ashtamsha ruler of longevity & deep chronic tissue decay.");
        case 12: return QStringLiteral("Terminal convalescence and long-term institutional care.");
        default: return QStringLiteral("Subtle energetic modifier of cellular vitality.");
        }
    case 30:
        switch (house) {
        case 6: return QStringLiteral("Accumulation of deep metabolic toxins (Ama) and inflammatory rot.");
        case 8: return QStringLiteral("Arishta (severe misfortune) trigger causing genetic / hereditary vulnerability.");
        case 12: return QStringLiteral("Immune collapse and chronic confinement vulnerability.");
        // In D30 the trine houses 1, 5 and 9 share one favourable reading.
        case 1:
        case 5:
        case 9: return QStringLiteral("Cellular regenerative capacity and restorative prana.");
        default: return QStringLiteral("Minor doshic perturbation.");
        }
    case 60:
        switch (house) {
        case 1: return QStringLiteral("Physical body vessel bearing ancestral and past-life imprints.");
        case 6: return QStringLiteral("Active past-life karmic struggle manifesting in bodily tissues.");
        case 8: return QStringLiteral("Severe Sanchita karmic retribution discharging as physical suffering.");
        case 12: return QStringLiteral("Subconscious exhaustion and spiritual resolution through healing.");
        default: return QStringLiteral("Latent karmic influence awaiting activation by Moola Dasha.");
        }
    default:
        return {};
    }
}

// Shared by the D6 list and the other divisions, so all of them skip, place and judge planets
// alike. ascSign must be the ascendant of the same division, because houses are counted from it.
QList<VargaPlanetPosition> positionsIn(const QList<Planet> &planets, int division, int ascSign)
{
    QList<VargaPlanetPosition> out;
    for (const Planet &p : planets) {
        // Written as a negated test so that a NaN longitude is left out as well, along with zero
        // and negative ones. The result can therefore be shorter than the planet list, and its
        // indices do not match it.
        if (isOuter(p.name) || !(effectiveLongitude(p) > 0))
            continue;
        VargaPlanetPosition v;
        v.planet = p.name;
        v.signNumber = getStandardCorrectedVargaSign(p, division, planets);
        v.signName = nameOfSign(v.signNumber);
        v.house = houseOfSignFrom(ascSign, v.signNumber);
        // Affliction here means the house within this division, whatever house the planet holds in
        // the birth chart. The score and the disease scan both read this flag.
        v.afflicted = dusthana(v.house);
        v.reading = vargaReading(division, v.house);
        out << v;
    }
    return out;
}

} // namespace

QList<D6PlanetPosition> MedicalAstrologyService::_computeD6Positions(const QList<Planet> &planets, int d6Asc)
{
    return positionsIn(planets, 6, d6Asc);
}

QList<VargaPlanetPosition> MedicalAstrologyService::_computeVargaPositions(const KundliResult &chart, int division,
                                                                           int ascSign)
{
    return positionsIn(chart.planets, division, ascSign);
}

QList<D60KarmicStatus> MedicalAstrologyService::_computeDeepD60KarmicRegistry(const KundliResult &chart,
                                                                              const PlanetMap &map, int d60Asc)
{
    // Rahu is looked up before the loop because Ketu's place is derived from it, wherever the two
    // stand in the list.
    const Planet *rahu = find(map, QStringLiteral("Rahu"));
    const double rahuLon = rahu ? effectiveLongitude(*rahu) : 0.0;
    QList<D60KarmicStatus> out;
    for (const Planet &p : chart.planets) {
        if (isOuter(p.name))
            continue;
        double c = effectiveLongitude(p);
        // Ketu is set exactly opposite Rahu when Rahu has a longitude: Rahu at 200 gives 380,
        // wrapped to 20. Otherwise Ketu keeps its own longitude.
        if (p.name == QLatin1String("Ketu") && rahuLon > 0)
            c = std::fmod(rahuLon + 180.0, 360.0);
        const int d = vargaSign(60, c);
        const double inSign = std::fmod(norm360(c), 30.0);
        // A sign of 30 degrees splits into 60 parts of half a degree: 12.7 degrees into the sign
        // gives floor(25.4) = part 25. The clamp holds the index within 0 to 59, so the row number
        // passed on stays within 1 to 60.
        const int part = std::clamp(int(std::floor(inSign * 2)), 0, 59);
        const VargaDeity &deity = AstroDeities::d60Row((d % 2 == 1 ? part : 59 - part) + 1);
        D60KarmicStatus s;
        s.planet = p.name;
        s.deityName = deity.name;
        s.isMalefic = deity.nature == DeityNature::malefic;
        // Folds the nature to two values: whatever is not malefic is stored as benefic, matching
        // the flag that picks the karma texts.
        s.deityNature = s.isMalefic ? DeityNature::malefic : DeityNature::benefic;
        const D60KarmaTexts texts = d60KarmaTexts(p.name, s.isMalefic);
        s.pastLifeKarma = texts.pastLife;
        // The root cause repeats the past-life text; the two fields do not differ.
        s.rootCause = texts.pastLife;
        s.healthEffect = texts.health;
        s.remedy = texts.remedy;
        s.d60SignName = nameOfSign(d);
        s.d60House = houseOfSignFrom(d60Asc, d);
        out << s;
    }
    return out;
}

// ------------------------------------------------------------ transits

MedicalAstrologyService::TransitSigns MedicalAstrologyService::presentTransitSigns(const QDateTime &moment)
{
    TransitSigns s;
    // An invalid moment returns the signs as TransitSigns initialises them, with no ephemeris
    // call.
    if (!moment.isValid())
        return s;
    // One calculation serves all four signs, so they belong to the same instant. The indices
    // depend on the engine's order given below; Jupiter at 5 is passed over because no trigger
    // uses it.
    const TransitPositions pos = TransitCalculator::siderealPositions(TransitCalculator::julianDayUT(moment));
    // Order of the engine: Sun, Moon, Rahu, Ketu, Mars, Jupiter, Saturn, Mercury, Venus.
    s.rahu = getSignNoFromDegree(pos[2].longitude);
    s.ketu = getSignNoFromDegree(pos[3].longitude);
    s.mars = getSignNoFromDegree(pos[4].longitude);
    s.saturn = getSignNoFromDegree(pos[6].longitude);
    return s;
}

QList<TransitHealthTrigger> MedicalAstrologyService::_computeTransitHealthTriggers(int ascSign,
                                                                                   const TransitSigns &signs)
{
    const auto named = [](int sign) { return QStringLiteral("%1 (%2)").arg(nameOfSign(sign), signDevanagari(sign)); };
    // The list has three rows in a fixed order, Saturn, the nodes, then Mars. A quiet transit
    // keeps its row with active set to false and a calm message.
    QList<TransitHealthTrigger> out;
    {
        TransitHealthTrigger t;
        t.planet = QStringLiteral("Saturn");
        t.signText = named(signs.saturn);
        t.house = houseOfSignFrom(ascSign, signs.saturn);
        // For ascendant 10 and Saturn in sign 3: 3 - 10 + 12 = 5, plus 1 gives house 6, so the row
        // is active.
        t.active = inHouses(t.house, {1, 6, 8});
        t.message = t.active ? QStringLiteral("Saturn transits House %1 (Dusthana/Lagna). Elevates chronic joint "
                                              "stiffness, neuromuscular fatigue, and slower recovery.")
                                   .arg(t.house)
                             : QStringLiteral("Saturn transit is benign in House %1.").arg(t.house);
        out << t;
    }
    {
        TransitHealthTrigger t;
        t.planet = QStringLiteral("Rahu / Ketu");
        t.signText = QStringLiteral("%1 / %2 (%3 / %4)")
                         .arg(nameOfSign(signs.rahu), nameOfSign(signs.ketu), signDevanagari(signs.rahu),
                              signDevanagari(signs.ketu));
        const int hS = houseOfSignFrom(ascSign, signs.rahu);
        const int hK = houseOfSignFrom(ascSign, signs.ketu);
        // The row holds one house number, and it is Rahu's; Ketu's house appears only in the
        // active message.
        t.house = hS;
        // Either end of the axis can raise the trigger. With Ketu in house 6 and Rahu opposite in
        // 12, the row is active although its house reads 12.
        t.active = inHouses(hS, {6, 8}) || inHouses(hK, {6, 8});
        t.message = t.active ? QStringLiteral("Rahu/Ketu axis intersects Houses %1 / %2. Watch for sudden "
                                              "undiagnosable gastrointestinal or allergic sensitivity.")
                                   .arg(hS)
                                   .arg(hK)
                             : QStringLiteral("Nodal transit maintains standard physiological equilibrium.");
        out << t;
    }
    {
        TransitHealthTrigger t;
        t.planet = QStringLiteral("Mars");
        t.signText = named(signs.mars);
        t.house = houseOfSignFrom(ascSign, signs.mars);
        // Mars is judged by the dusthana houses, so unlike Saturn it raises no trigger from house
        // 1.
        t.active = dusthana(t.house);
        // "Debilitated" only where Mars is: in Cancer; the sky is real, not the fixed one.
        t.message = t.active ? QStringLiteral("%1 in House %2 warns against blood pressure spikes, "
                                              "inflammatory flare-ups, and risk of accidental cuts/burns.")
                                   .arg(signs.mars == 4 ? QStringLiteral("Debilitated Mars") : QStringLiteral("Mars"))
                                   .arg(t.house)
                             : QStringLiteral("Mars transit provides vigorous physical vitality.");
        out << t;
    }
    return out;
}

// ------------------------------------------------------------ nakshatras

QList<PlanetaryNakshatraHealth> MedicalAstrologyService::_computePlanetaryNakshatraHealth(const QList<Planet> &planets)
{
    const QList<NakshatraHealthRow> &table = nakshatraHealthTable();
    const QString dash = QStringLiteral("—");
    QList<PlanetaryNakshatraHealth> out;
    for (const Planet &p : planets) {
        if (isOuter(p.name))
            continue;
        // The row of the engine's name; a name the engine does not write is
        // read from the longitude, and a planet with neither has no row.
        int index = nakshatraIndexOf(p.nakshatra);
        QString pada = p.nakshatraPada;
        // The sign check keeps an unplaced planet from being read as if it stood at 0 degrees;
        // such a planet keeps index -1 and gets dashes.
        if (index < 0 && p.signNo >= 1 && p.signNo <= 12) {
            const double lon = posMod(effectiveLongitude(p), 360.0);
            // With nakshatras of 13°20' and padas of 3°20', a longitude of 45 gives 45 / 13.33 =
            // 3.4, so index 3. The 5 degrees left over give 5 / 3.33 = 1.5, so pada 2. The pada is
            // replaced together with the index so that the two agree.
            index = floorIndex(lon / kNakshatraSpan, 27);
            pada = QString::number(floorIndex(std::fmod(lon, kNakshatraSpan) / kPadaSpan, 4) + 1);
        }
        // The table is indexed by nakshatra, so its rows must stay in nakshatra order. A null row
        // fills each text field below with a dash, and the planet still gets its entry.
        const NakshatraHealthRow *row = index >= 0 ? &table[index] : nullptr;
        PlanetaryNakshatraHealth h;
        h.planet = p.name;
        h.sign = p.sign;
        h.nakshatra = index >= 0 ? nakshatraName(index) : dash;
        h.pada = pada.isEmpty() ? dash : pada;
        h.nakshatraLord = row ? row->lord : dash;
        h.organs = row ? row->organs : dash;
        h.doshaType = row ? row->tridosha : dash;
        h.vulnerability = row ? row->vulnerability : dash;
        h.herbs = row ? row->herbs : dash;
        out << h;
    }
    return out;
}

// ------------------------------------------------------------ susceptibility

QList<DiseaseSusceptibility> MedicalAstrologyService::_scanDiseaseSusceptibility(
    const KundliResult &chart, const PlanetMap &map, int ascSign, const DashaHealthCorrelation &corr,
    const QList<D6PlanetPosition> &d6)
{
    // Nine rules are worked out by position: fired[i], triggers[i] and findingTexts()[i] describe
    // the same finding. Adding or moving one means changing all three, and also the i >= 5 and i
    // == 7 tests further down.
    const QString md = corr.mahadashaLord, ad = corr.antardashaLord;
    const auto has = [&](const char *n) { return find(map, QString::fromLatin1(n)) != nullptr; };
    const auto at = [&](const char *n, std::initializer_list<int> hs) { return houseIs(map, QString::fromLatin1(n), hs); };
    // These short forms turn plain literals into QString lookups. A planet absent from the chart
    // makes at, conj and combust false.
    const auto conj = [&](const char *a, const char *b) {
        return conjunct(map, QString::fromLatin1(a), QString::fromLatin1(b));
    };
    const auto combust = [&](const QString &n) {
        const Planet *p = find(map, n);
        return p && p->isCombust;
    };
    // True when at least one of the named planets stands in the house. It searches the chart's
    // list, not the map.
    const auto listIn = [&](std::initializer_list<const char *> names, int house) {
        for (const Planet &p : chart.planets)
            for (const char *n : names)
                if (p.name == QLatin1String(n) && p.house == house)
                    return true;
        return false;
    };
    // Any single mark is enough: combust, in house 6, 8 or 12, or sharing a house with a node.
    // Findings 6 and 8 reuse this flag and the Moon's below.
    const bool mercuryAfflicted =
        has("Mercury") && (combust(QStringLiteral("Mercury")) || at("Mercury", {6, 8, 12}) || conj("Mercury", "Rahu") ||
                           conj("Mercury", "Ketu"));
    const bool moonAfflicted = has("Moon") && (conj("Moon", "Rahu") || conj("Moon", "Ketu") || conj("Moon", "Saturn") ||
                                               at("Moon", {6, 8, 12}));
    // Looks at the D6 chart instead of the birth chart; one afflicted planet of the two is enough.
    const bool d6MercMoon = std::any_of(d6.begin(), d6.end(), [](const D6PlanetPosition &p) {
        return p.afflicted && (p.planet == QLatin1String("Mercury") || p.planet == QLatin1String("Moon"));
    });

    QList<bool> fired(9, false);
    fired[0] = at("Sun", {6, 8, 12}) || at("Mars", {4, 5}) || at("Saturn", {4, 5});
    fired[1] = at("Jupiter", {6, 8}) || combust(QStringLiteral("Jupiter"));
    fired[2] = at("Mars", {1, 6}) || at("Rahu", {5, 6});
    {
        const Planet *sat = find(map, QStringLiteral("Saturn"));
        // Retrograde motion alone fires this finding, whatever house Saturn is in.
        fired[3] = at("Saturn", {1, 6, 8}) || (sat && sat->isRetrograde);
    }
    fired[4] = at("Mercury", {6, 8, 12}) || at("Moon", {6, 8});
    fired[5] = at("Mars", {8, 12}) || at("Saturn", {8});
    {
        // The lord of the fifth house depends on the ascendant: for ascendant 1 the fifth sign is
        // 5, Leo, so the Sun is checked. The fixed name below steps in only if the lord lookup
        // comes back empty.
        QString fifthLord = signLord(nameOfSign(signOfHouseFrom(ascSign, 5)));
        if (fifthLord.isEmpty())
            fifthLord = QStringLiteral("Jupiter");
        const bool fifth = listIn({"Saturn", "Rahu", "Ketu"}, 5) || houseIs(map, fifthLord, {6, 8, 12});
        // Counts how many of three separate signs hold. A combust Mercury with Rahu in house 5
        // counts two and fires; an afflicted Moon alone counts one and does not, unless the D6
        // flag is set, which is enough by itself.
        const int count = int(mercuryAfflicted) + int(moonAfflicted) + int(fifth);
        fired[6] = count >= 2 || d6MercMoon;
    }
    // Kept outside the rule because it is used twice: to judge finding 7 and to name the planet in
    // that finding's list.
    QString secondLord = signLord(nameOfSign(signOfHouseFrom(ascSign, 2)));
    if (secondLord.isEmpty())
        secondLord = QStringLiteral("Venus");
    // Three independent routes: a hard planet in house 2, a weakened second lord, or an afflicted
    // Mercury. Mercury is tested afresh because this rule also counts Saturn and does not count
    // Ketu, unlike mercuryAfflicted.
    fired[7] = listIn({"Saturn", "Rahu", "Ketu", "Mars"}, 2) ||
               (find(map, secondLord) && (houseIs(map, secondLord, {6, 8, 12}) || combust(secondLord))) ||
               (has("Mercury") && (combust(QStringLiteral("Mercury")) || at("Mercury", {6, 8, 12}) ||
                                   conj("Mercury", "Saturn") || conj("Mercury", "Rahu")));
    // Narrower than the rules above, as each route needs a combination: the Moon in house 6, 8 or
    // 12 together with Rahu or Saturn, Mercury joined with Mars or Saturn in a listed house, or
    // the D6 flag backed by a birth-chart affliction. The D6 flag alone does not fire it, as it
    // does finding 6.
    fired[8] = (at("Moon", {6, 8, 12}) && (conj("Moon", "Rahu") || conj("Moon", "Saturn"))) ||
               (has("Mercury") && has("Mars") && (conj("Mercury", "Mars") || conj("Mercury", "Saturn")) &&
                at("Mercury", {1, 6, 8, 12})) ||
               (d6MercMoon && (mercuryAfflicted || moonAfflicted));

    const auto is = [](const QString &v, std::initializer_list<const char *> names) { return oneOf(v, names); };
    // The trigger texts speak of the running periods, with md the mahadasha lord and ad the
    // antardasha lord. Most of them ignore fired, so a finding that did not fire can still carry
    // an active-period text.
    QStringList triggers(9);
    triggers[0] = is(md, {"Sun", "Mars"}) ? QStringLiteral("Active Dasha (%1) emphasizes arterial monitoring.").arg(md)
                                          : QStringLiteral("Low immediate trigger; maintain routine checkups.");
    triggers[1] = md == QLatin1String("Jupiter") ? QStringLiteral("Active Jupiter Dasha calls for annual HbA1c tests.")
                                                 : QStringLiteral("Maintain balanced dietary glucose habits.");
    triggers[2] = is(ad, {"Mars", "Rahu"}) ? QStringLiteral("Current sub-period heightens hyperacidity and stomach bile.")
                                           : QStringLiteral("Follow balanced satvik diet.");
    triggers[3] = md == QLatin1String("Saturn")
                      ? QStringLiteral("Saturn Mahadasha activates Vata in lumbar spine and knees.")
                      : QStringLiteral("Exercise daily to sustain joint flexibility.");
    triggers[4] = is(ad, {"Mercury", "Moon"})
                      ? QStringLiteral("Elevated mental restlessness; practice 15 min daily meditation.")
                      : QStringLiteral("Normal neurological resilience.");
    // Here the period text needs the finding itself as well. A Mars mahadasha with fired[5] false
    // gives the standard text.
    triggers[5] = fired[5] && (md == QLatin1String("Mars") || ad == QLatin1String("Saturn"))
                      ? QStringLiteral("Active Mars/Saturn window: ensure complete clinical diagnosis before any "
                                       "surgical procedure.")
                      : QStringLiteral("Standard physical vitality.");
    triggers[6] = is(md, {"Mercury", "Moon"}) || is(ad, {"Rahu", "Ketu"})
                      ? QStringLiteral("Active neuro-sensitive Dasha: Maintain consistent sensory therapy and "
                                       "neuro-calming satvik nutrition.")
                      : QStringLiteral("Normal cognitive development resilience.");
    triggers[7] = md == QLatin1String("Mercury") || is(ad, {"Saturn", "Mercury"})
                      ? QStringLiteral("Active period flags vocal expression hurdles; structured speech training and "
                                       "patience recommended.")
                      : QStringLiteral("Standard speech and vocal fluency.");
    // The same double condition as for finding 5: both the chart rule and the period must agree
    // before the strong text is used.
    triggers[8] = fired[8] && (md == QLatin1String("Moon") || is(ad, {"Mars", "Rahu"}))
                      ? QStringLiteral("Active Dasha cycle heightens seizure vulnerability; avoid nocturnal exhaustion "
                                       "and ensure clinical neurologist monitoring.")
                      : QStringLiteral("Standard neurological electrical stability.");

    QList<DiseaseSusceptibility> out;
    const QList<FindingTexts> &texts = findingTexts();
    // All nine findings are returned, fired or not, so the position of each one is stable.
    for (int i = 0; i < 9; ++i) {
        DiseaseSusceptibility d;
        d.systemName = texts[i].system;
        d.systemNameDevanagari = texts[i].devanagari;
        d.planets = texts[i].planets;
        // This finding lists the chart's own second lord beside the fixed planets. It is appended
        // to the copy in d, so the shared table stays as it was.
        if (i == 7)
            d.planets << secondLord;
        d.rationale = texts[i].rationale;
        d.lifestyle = texts[i].lifestyle;
        d.herbal = texts[i].herbal;
        d.elevated = fired[i];
        // The same fired flag reads "Moderate" for findings 0 to 4 and "Elevated" for 5 to 8. Code
        // that needs to know whether a rule fired should test the elevated flag, not this text.
        d.level = fired[i] ? (i >= 5 ? QStringLiteral("Elevated") : QStringLiteral("Moderate")) : QStringLiteral("Mild");
        d.trigger = triggers[i];
        out << d;
    }
    return out;
}

// ------------------------------------------------------------ remedies

QList<RudrakshaTherapy> MedicalAstrologyService::_prescribeRudrakshas(const QString &rogaKaraka,
                                                                      const QList<DiseaseSusceptibility> &findings)
{
    const QList<RudrakshaTherapy> &beads = rudrakshaTable();
    // The order must match the first six rows of the bead table, since the position found here is
    // used as the row index.
    static const QStringList order = {QStringLiteral("Sun"), QStringLiteral("Moon"), QStringLiteral("Mars"),
                                      QStringLiteral("Mercury"), QStringLiteral("Jupiter"), QStringLiteral("Venus")};
    const int own = order.indexOf(rogaKaraka);
    // Two beads are always given: the one for the disease planet and row 7. A planet outside the
    // six, such as Saturn or Rahu, is not found and takes row 6.
    QList<RudrakshaTherapy> out{beads[own >= 0 ? own : 6], beads[7]};
    // Finds a finding by a word in its system name, case-sensitively. Rewording those names in the
    // findings table would silently drop the extra bead.
    const auto elevated = [&](const char *word) {
        return std::any_of(findings.begin(), findings.end(), [&](const DiseaseSusceptibility &d) {
            return d.elevated && d.systemName.contains(QLatin1String(word));
        });
    };
    if (elevated("Autism"))
        out << beads[8];
    if (elevated("Speech Delay"))
        out << beads[9];
    if (elevated("Epilepsy"))
        out << beads[10];
    return out;
}

QList<SacredHealingMantra> MedicalAstrologyService::_prescribeSacredMantras() { return sacredMantraTable(); }

QList<HouseKarmaSeva> MedicalAstrologyService::_prescribeHouseKarma() { return houseSevaTable(); }

// ------------------------------------------------------------ the analysis

MedicalAstrologyResult MedicalAstrologyService::analyzeMedicalAstrology(const KundliResult &chart,
                                                                        const KundliInput &input,
                                                                        const std::optional<BirthMoment> &birth,
                                                                        const Clock &clock)
{
    // The result is filled in dependency order. Moving a step up can hand it an empty list or a
    // default value without any error, because the helpers accept both.
    MedicalAstrologyResult r;
    const PlanetMap map = planetMap(chart.planets);
    const int asc = chart.ascendantSignNo;
    r.tridosha = _computeTridosha(chart, map);

    const QString sixthSign = nameOfSign(signOfHouseFrom(asc, 6));
    // Found before the occupants are looked at, because it is the fallback when houses 6 and 8 are
    // both empty.
    QString sixthLord = signLord(sixthSign);
    if (sixthLord.isEmpty())
        sixthLord = QStringLiteral("Mercury");
    // Both lists are kept beyond the choice of planet below: their sizes lower the score later on.
    QStringList in6, in8;
    for (const Planet &p : chart.planets) {
        if (p.house == 6)
            in6 << p.name;
        if (p.house == 8)
            in8 << p.name;
    }
    // The planet of disease is picked by rank: an occupant of house 6, then one of house 8, then
    // the lord of house 6. Where a house holds several, the first in chart order is taken, so the
    // order of chart.planets affects the report.
    if (!in6.isEmpty()) {
        r.rogaKaraka = in6.first();
        r.rogaKarakaReason = QStringLiteral("Posited directly in 6th House of Diseases (%1)").arg(sixthSign);
    } else if (!in8.isEmpty()) {
        r.rogaKaraka = in8.first();
        r.rogaKarakaReason = QStringLiteral("Posited in 8th House of Chronic Ailments");
    } else {
        r.rogaKaraka = sixthLord;
        r.rogaKarakaReason = QStringLiteral("Lord of 6th House of Acute Illness (%1)").arg(sixthSign);
    }

    r.bodyZones = _computeBodyZones(chart, asc);
    // The D6 ascendant comes first, since the positions count their houses from it.
    r.d6LagnaSign = getVargaAscendantSign(chart, 6);
    r.d6LagnaSignName = nameOfSign(r.d6LagnaSign);
    r.d6Positions = _computeD6Positions(chart.planets, r.d6LagnaSign);
    // Worked out once and shared by the active period, the prognoses and the lifetime matrix, so
    // the three rest on the same periods.
    const VimshottariCalculationResult vimshottari = vimshottariOf(chart, input, birth, clock);
    r.activeAntardashaDetail = _computeActiveAntardashaHealthDetail(vimshottari, map, clock);
    // The correlation takes the planet of disease and the active period, so both must be set by
    // now. The call after it receives both results and has to follow them.
    r.dashaCorrelation = _computeDashaHealthCorrelation(map, r.rogaKaraka, r.activeAntardashaDetail);
    agreeOnWarningLevel(r.activeAntardashaDetail, r.dashaCorrelation);
    r.transitTriggers = _computeTransitHealthTriggers(asc, presentTransitSigns(clock.now()));
    // Needs the period lords and the D6 positions from above; with those left empty, the rules and
    // texts that use them would quietly stay at their mild form.
    r.diseaseSusceptibilities = _scanDiseaseSusceptibility(chart, map, asc, r.dashaCorrelation, r.d6Positions);

    // The score starts at 75 and the Sun replaces it with 81 or 67; later steps add or subtract.
    // Example: Sun in house 10 gives 81, a retrograde lagna lord in a dusthana takes off 10 and 4,
    // leaving 67, which reads "Moderate".
    int score = 75;
    if (const Planet *sun = find(map, QStringLiteral("Sun"))) {
        if (inHouses(sun->house, {1, 4, 5, 9, 10, 11}))
            score = 81;
        else if (dusthana(sun->house))
            score = 67;
    }
    // No ascendant, no lagna lord: the step is left out, not taken from a stand-in planet.
    const QString lagnaLord = signLord(chart.ascendantSign);
    if (const Planet *ll = lagnaLord.isEmpty() ? nullptr : find(map, lagnaLord)) {
        if (inHouses(ll->house, {1, 4, 5, 9, 10, 11}))
            score += 8;
        else if (dusthana(ll->house))
            score -= 10;
        // Combustion and retrograde motion count separately and on top of the house, so a lagna
        // lord can lose 20 points in all.
        if (ll->isCombust)
            score -= 6;
        if (ll->isRetrograde)
            score -= 4;
    }
    if (in6.size() >= 2)
        score -= 8;
    if (in8.size() >= 2)
        score -= 8;
    // Counts the D6 positions, where planets without a usable longitude have already been left
    // out.
    if (std::count_if(r.d6Positions.begin(), r.d6Positions.end(), [](const auto &p) { return p.afflicted; }) >= 3)
        score -= 6;
    // Bounds the score before the label is chosen. The yoga points come later and change only
    // vitalityScore, so the label reflects the chart without them.
    score = std::clamp(score, 35, 95);
    r.vitalityLabel = score >= 75   ? QStringLiteral("Robust (High Ojas & Vitality)")
                      : score >= 55 ? QStringLiteral("Moderate (Balanced Stamina)")
                                    : QStringLiteral("Sensitive (Needs Holistic Care)");

    // Runs after the scan because the extra beads depend on which findings are elevated.
    r.rudrakshaTherapies = _prescribeRudrakshas(r.rogaKaraka, r.diseaseSusceptibilities);
    r.sacredMantras = _prescribeSacredMantras();
    r.houseKarmaSevas = _prescribeHouseKarma();
    r.nakshatraHealth = _computePlanetaryNakshatraHealth(chart.planets);
    r.dashaPrognoses =
        _computeAllDashaPrognoses(vimshottari, map, r.rogaKaraka, r.activeAntardashaDetail.mahadashaLord);
    // The fallback is set first and stays when no prognosis is active; otherwise the first active
    // one overwrites it.
    r.currentMahadashaSummary = noPeriodText();
    for (const DashaHealthPrognosis &p : r.dashaPrognoses)
        if (p.active) {
            // All five values go through one arg call, so a percent sign within a text is not
            // taken for a placeholder. mid(0, 2) names at most two diseases and copes with a
            // shorter list.
            r.currentMahadashaSummary = QStringLiteral("%1 Mahadasha (%2 to %3) — %4 Vulnerability: %5")
                                            .arg(p.lord, p.startText, p.endText, p.level,
                                                 p.diseases.mid(0, 2).join(QStringLiteral(", ")));
            break;
        }

    // Each division gets its own ascendant before its positions. The D8 and D30 signs stay in
    // locals because the predictions at the end need them as numbers.
    const int d8Asc = getVargaAscendantSign(chart, 8);
    r.d8LagnaSignName = nameOfSign(d8Asc);
    r.d8Positions = _computeVargaPositions(chart, 8, d8Asc);
    const int d30Asc = getVargaAscendantSign(chart, 30);
    r.d30LagnaSignName = nameOfSign(d30Asc);
    r.d30Positions = _computeVargaPositions(chart, 30, d30Asc);
    r.d60LagnaSign = getVargaAscendantSign(chart, 60);
    r.d60LagnaSignName = nameOfSign(r.d60LagnaSign);
    r.d60Positions = _computeVargaPositions(chart, 60, r.d60LagnaSign);
    r.d60KarmicRegistry = _computeDeepD60KarmicRegistry(chart, map, r.d60LagnaSign);

    r.moolaDashaPrognoses = _computeMoolaDashaPrognosis(chart, input, map, clock);
    // Copies the first active entry; with none active, currentMoolaPrognosis stays as it was
    // initialised.
    for (const MoolaDashaHealthPrognosis &m : r.moolaDashaPrognoses)
        if (m.active) {
            r.currentMoolaPrognosis = m;
            break;
        }
    r.lifetimeDashaMatrix = _compute100YearLifetimeDashaMatrix(vimshottari, map, r.rogaKaraka, clock);

    bool harsha = false, sarala = false, vimala = false;
    for (const YogaResult &y : AstroYogas::calculateYogas(chart)) {
        // A yoga is kept for its category or for a word in its name, so a Harsha yoga listed under
        // another category is still found.
        const bool keep = y.category == QLatin1String("Vipareeta Raja Yoga") ||
                          y.category == QLatin1String("Pancha Mahapurusha") || y.name.contains(QLatin1String("Harsha")) ||
                          y.name.contains(QLatin1String("Sarala")) || y.name.contains(QLatin1String("Vimala")) ||
                          y.name.contains(QLatin1String("Neechabhanga")) || y.name.contains(QLatin1String("Purnayu"));
        if (!keep)
            continue;
        r.healthYogas << y;
        // The flags only record that a kind occurred, so two Harsha entries still add 6 points
        // once.
        harsha = harsha || y.name.contains(QLatin1String("Harsha"));
        sarala = sarala || y.name.contains(QLatin1String("Sarala"));
        vimala = vimala || y.name.contains(QLatin1String("Vimala"));
    }
    score += (harsha ? 6 : 0) + (sarala ? 5 : 0) + (vimala ? 4 : 0);
    // The yogas can add up to 15 points: a score of 95 with all three would be 110 and is held at
    // 98. The earlier clamp already ensures at least 35.
    r.vitalityScore = std::clamp(score, 35, 98);
    r.d1d60Comparison = AstroYogas::calculateD1D60Comparison(chart);
    // Placed near the end because it draws on the D6, D8, D30 and D60 positions, the dasha
    // correlation and the filtered yogas, all of which must be complete.
    r.vargaPredictions = _computeMultiVargaPredictions(d30Asc, r.d30Positions, r.d60Positions, r.d6LagnaSign,
                                                       r.d6Positions, d8Asc, r.d8Positions, r.dashaCorrelation,
                                                       r.healthYogas, chart);
    r.karmaLawText = kKarmaLawText;
    r.medicalDisclaimer = kMedicalDisclaimer;
    return r;
}

} // namespace vt
