/*
 * Compares two birth charts in three ways, Vedic, Lal Kitab and medical, and returns table rows,
 * lists of similarities and contrasts, and a summary text for each. Every compare method first
 * fills its rows and then adds the points and the summary, partly by reading the rows back. The
 * status and relation texts in those rows therefore serve as data as well as display, and
 * rewording one can silently drop points or counts. The tables and helpers at the top serve the
 * Vedic comparison, while the other two take their findings from LalKitabService and
 * MedicalAstrologyService. Nothing is kept between calls.
 */
#include "services/chart_comparison.h"

#include "services/chart_context.h"
#include "services/lal_kitab_service.h"
#include "services/medical_astrology_service.h"
#include "utils/arudha_lagna.h"
#include "utils/numeric.h"

#include <QMap>
#include <array>

namespace vt {

namespace {

// Sets both which grahas are compared and the order of the rows: compareVedic makes one row for
// each name here, even when a chart lacks it.
const QStringList kGrahas = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
// Indexed by sign number minus one, so sign 4 reads entry 3, the Moon. Mars, Mercury, Venus,
// Jupiter and Saturn each appear twice, Sun and Moon once.
constexpr std::array<const char *, 12> kLords = {"Mars", "Venus", "Mercury", "Moon",   "Sun",    "Mercury",
                                                 "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};

// A sign outside 1..12 gives Mars, which cannot be told from a real answer. Callers have to check
// the range first, as compareVedic does before it shows a lord.
QString lordOf(int sign) { return sign >= 1 && sign <= 12 ? QString::fromLatin1(kLords[sign - 1]) : QStringLiteral("Mars"); }

// The elements repeat every four signs: sign 6 gives (6 - 1) % 4 = 1, Earth, and sign 9 gives 0,
// Fire. "Ether" marks a sign outside 1..12 and equals none of the four.
QString elementOf(int sign) {
    if (sign < 1 || sign > 12) return QStringLiteral("Ether");
    static const char *elements[4] = {"Fire", "Earth", "Air", "Water"};
    return QString::fromLatin1(elements[(sign - 1) % 4]);
}

// The table is directed: an entry says whom the key counts as a friend, not the reverse. The Moon
// lists Mercury here, yet Mercury lists the Moon among its enemies. lordRelation therefore looks
// up both directions.
const QMap<QString, QStringList> &friends() {
    static const QMap<QString, QStringList> m = {
        {"Sun", {"Moon", "Mars", "Jupiter"}}, {"Moon", {"Sun", "Mercury"}},       {"Mars", {"Sun", "Moon", "Jupiter"}},
        {"Mercury", {"Sun", "Venus"}},        {"Jupiter", {"Sun", "Moon", "Mars"}}, {"Venus", {"Mercury", "Saturn"}},
        {"Saturn", {"Mercury", "Venus"}},     {"Rahu", {"Venus", "Saturn", "Mercury"}}, {"Ketu", {"Mars", "Jupiter"}}};
    return m;
}
// Directed like friends(). A pair found in neither table, such as Mars and Venus, comes out as
// neutral.
const QMap<QString, QStringList> &enemies() {
    static const QMap<QString, QStringList> m = {
        {"Sun", {"Venus", "Saturn", "Rahu", "Ketu"}}, {"Moon", {"Rahu", "Ketu"}},     {"Mars", {"Mercury", "Rahu"}},
        {"Mercury", {"Moon"}},                        {"Jupiter", {"Mercury", "Venus"}}, {"Venus", {"Sun", "Moon", "Rahu"}},
        {"Saturn", {"Sun", "Moon", "Mars"}},          {"Rahu", {"Sun", "Moon", "Mars"}}, {"Ketu", {"Sun", "Moon", "Venus"}}};
    return m;
}

// Counts signs from x to y with both ends included, so the result is 1..12 and equal signs give 1.
// From 10 to 2 the difference is -8, which wraps to 4 and gives 5.
int relationCount(int x, int y) { return posMod(y - x, 12) + 1; }

// One relation in two wordings, a long one for the ascendants and a short one for the planet rows,
// with the harmony label and the points it adds to the resonance score.
struct Relation {
    const char *ascendant, *planet, *harmony;
    int score;
};
// Counting the other way round turns r into 14 - r for two different signs, and the cases pair up
// the same way (2 with 12, 3 with 11, 5 with 9, 6 with 8). The result therefore does not depend on
// which chart comes first. The default takes 4, 7 and 10.
Relation relationOf(int r) {
    switch (r) {
    case 1: return {"Same Ascendant (Conjunction)", "Same Sign (Conjunction)", "High Harmony", 5};
    case 2: case 12: return {"Dvidvadasha (2/12 Resource Polarity)", "Dvidvadasha (2/12)", "Polarity/Detachment", -2};
    case 3: case 11: return {"Upachaya (3/11 Growth Axis)", "Upachaya (3/11)", "Mutual Growth", 2};
    case 5: case 9: return {"Trikona Harmony (1-5-9 Axis)", "Trine (1-5-9)", "Harmonious Flow", 4};
    case 6: case 8: return {"Shadashthaka (6/8 Karmic Friction)", "Shadashthaka (6/8)", "Karmic Friction", -3};
    default: return {"Kendra Action (Angular Synergy)", "Kendra (1-4-7-10)", "Dynamic Action", 2};
    }
}

// Friendship on either side is tested before enmity, so it wins in a mixed pair: the Moon counts
// Mercury as a friend and Mercury counts the Moon as an enemy, and the answer is "Friendly". Sun
// and Venus are enemies in both directions and give "Mutual Adversaries".
QString lordRelation(const QString &a, const QString &b) {
    if (a == b) return QStringLiteral("Identical Ruler");
    const bool fAB = friends().value(a).contains(b), fBA = friends().value(b).contains(a);
    const bool eAB = enemies().value(a).contains(b), eBA = enemies().value(b).contains(a);
    if (fAB && fBA) return QStringLiteral("Mutual Friends");
    if (fAB || fBA) return QStringLiteral("Friendly");
    if (eAB && eBA) return QStringLiteral("Mutual Adversaries");
    if (eAB || eBA) return QStringLiteral("Inimical");
    return QStringLiteral("Neutral");
}

// Ignores case and returns the first match, or null when the name is absent. The pointer refers
// into the caller's list and is valid only while that list lives unchanged.
const Planet *findPlanet(const QList<Planet> &planets, const QString &name) {
    for (const Planet &p : planets)
        if (p.name.toLower() == name.toLower()) return &p;
    return nullptr;
}

// Category and tone are read as Latin-1, so they must stay plain ASCII literals; title,
// description and evidence are QStrings and may hold Devanagari.
ComparisonPoint point(QString title, QString description, const char *category, const char *tone, QString evidence) {
    return {std::move(title), std::move(description), QString::fromLatin1(category), QString::fromLatin1(tone),
            std::move(evidence)};
}

// Gives a short form such as "Rohini (P2)", with the pada after the P.
QString nakshatraText(const Planet &p) { return p.nakshatra + QStringLiteral(" (P") + p.nakshatraPada + QLatin1Char(')'); }

} // namespace

// Looks the planet up without regard to case and tests exaltation, own sign and debilitation in
// that order. Mercury's own signs list only 3, because its other one, 6, is also its exaltation
// and gets the combined text. Rahu and Ketu have no own signs here. An unlisted name or any other
// sign is "Neutral".
QString ChartComparisonEngine::calculateDignity(const QString &planet, int sign) {
    struct D { const char *name; int exalted; std::initializer_list<int> own; int debilitated; };
    static const D table[] = {{"sun", 1, {5}, 7},       {"moon", 2, {4}, 8},      {"mars", 10, {1, 8}, 4},
                              {"mercury", 6, {3}, 12},  {"jupiter", 4, {9, 12}, 10}, {"venus", 12, {2, 7}, 6},
                              {"saturn", 7, {10, 11}, 1}, {"rahu", 2, {}, 8},       {"ketu", 8, {}, 2}};
    const QString p = planet.toLower();
    for (const D &d : table) {
        if (p != QLatin1String(d.name)) continue;
        if (sign == d.exalted) return p == QLatin1String("mercury") ? QStringLiteral("Exalted / Own") : QStringLiteral("Exalted");
        for (int o : d.own)
            if (sign == o) return QStringLiteral("Own");
        if (sign == d.debilitated) return QStringLiteral("Debilitated");
    }
    return QStringLiteral("Neutral");
}

// Finds yogas by fixed rules and returns their names in the order of the tests below. That order
// matters to compareVedic, which names only the first yoga peculiar to each chart.
QStringList ChartComparisonEngine::detectCoreYogas(const KundliResult &chart) {
    QMap<QString, Planet> by;
    // Keys are lower case so the tests below do not depend on spelling. If a name occurs twice,
    // the later planet replaces the earlier one.
    for (const Planet &p : chart.planets) by.insert(p.name.toLower(), p);
    const auto has = [&](const char *n) { return by.contains(QLatin1String(n)); };
    // A missing planet would come back default-constructed, so each rule asks has() first.
    const auto get = [&](const char *n) { return by.value(QLatin1String(n)); };
    const auto kendra = [](int h) { return h == 1 || h == 4 || h == 7 || h == 10; };
    const auto inSigns = [](int s, std::initializer_list<int> list) {
        for (int x : list)
            if (s == x) return true;
        return false;
    };
    QStringList y;
    // Counts houses from the Moon to Jupiter, both ends included. With the Moon in house 10 and
    // Jupiter in house 1 the difference -9 wraps to 3, the count is 4, and the yoga is present.
    if (has("moon") && has("jupiter") && kendra(posMod(get("jupiter").house - get("moon").house, 12) + 1))
        y << QStringLiteral("Gajakesari Yoga");
    // This rule and the next compare signs, not houses, and need no particular distance or degree.
    if (has("sun") && has("mercury") && get("sun").signNo == get("mercury").signNo) y << QStringLiteral("Budhaditya Yoga");
    if (has("moon") && has("mars") && get("moon").signNo == get("mars").signNo) y << QStringLiteral("Chandra-Mangala Yoga");
    struct M { const char *planet; std::initializer_list<int> signs; const char *name; };
    // For each planet the signs are its own signs and its exaltation, as in calculateDignity: Mars
    // has 1 and 8 as own signs and 10 as exaltation. A change in one table belongs in the other
    // too.
    const M mahapurusha[] = {{"mars", {1, 8, 10}, "Ruchaka Yoga (Pancha Mahapurusha)"},
                             {"mercury", {3, 6}, "Bhadra Yoga (Pancha Mahapurusha)"},
                             {"jupiter", {4, 9, 12}, "Hamsa Yoga (Pancha Mahapurusha)"},
                             {"venus", {2, 7, 12}, "Malavya Yoga (Pancha Mahapurusha)"},
                             {"saturn", {7, 10, 11}, "Sasa Yoga (Pancha Mahapurusha)"}};
    // Both conditions must hold: an angular house (1, 4, 7 or 10) and one of the listed signs.
    // Saturn in sign 7 and house 4 qualifies; in sign 7 and house 5 it does not.
    for (const M &m : mahapurusha)
        if (has(m.planet) && kendra(get(m.planet).house) && inSigns(get(m.planet).signNo, m.signs))
            y << QString::fromLatin1(m.name);
    if (has("mars") && inSigns(get("mars").house, {1, 4, 7, 8, 12})) y << QStringLiteral("Manglik Yoga");
    // Keeps the list from ever being empty: a chart that meets none of the rules above gets this
    // single entry.
    if (y.isEmpty()) y << QStringLiteral("Raja Yoga Combinations");
    return y;
}

// Without planets there is no lord to count from, so the result is a dash. The ascendant is not
// checked here; compareVedic calls this only for one within 1..12.
QString ChartComparisonEngine::calculateArudhaLagna(int asc, const QList<Planet> &planets) {
    if (planets.isEmpty()) return QStringLiteral("—");
    return signNameOfNumber(arudhaLagna(asc, planets).al);
}

// Works in stages: the ascendants, one row for each graha with the running score, the yogas, then
// the points and the summary built from all of these.
VedicComparisonResult ChartComparisonEngine::compareVedic(const KundliResult &ra, const KundliInput &inA,
                                                          const KundliResult &rb, const KundliInput &inB) {
    VedicComparisonResult out;
    // An ascendant outside 1..12 is not known: its sign, lord, Arudha and
    // element are "—" and nothing is compared through them.
    const auto known = [](int sign) { return sign >= 1 && sign <= 12; };
    const int a = ra.ascendantSignNo, b = rb.ascendantSignNo;
    // Anything that sets the two ascendants against each other needs both of them, while sign,
    // lord and Arudha are filled in for each chart on its own.
    const bool lagnas = known(a) && known(b);
    const QString dash = QStringLiteral("—");
    const QString signA = known(a) ? signNameOfNumber(a) : dash, signB = known(b) ? signNameOfNumber(b) : dash;
    const QString lordA = known(a) ? lordOf(a) : dash, lordB = known(b) ? lordOf(b) : dash;
    const QString ascRelation = lagnas ? QString::fromLatin1(relationOf(relationCount(a, b)).ascendant) : dash;
    const QString lordRel = lagnas ? lordRelation(lordA, lordB) : dash;
    const QString alA = known(a) ? calculateArudhaLagna(a, ra.planets) : dash;
    const QString alB = known(b) ? calculateArudhaLagna(b, rb.planets) : dash;

    // Starts at 50 and adds one relation score per graha found in both charts. With nine grahas
    // the result lies between 50 - 27 = 23 and 50 + 45 = 95, so it can be shown as a percentage
    // without clamping.
    int s = 50;
    for (const QString &g : kGrahas) {
        const Planet *pa = findPlanet(ra.planets, g), *pb = findPlanet(rb.planets, g);
        GrahaComparisonRow row;
        row.graha = g;
        const auto side = [](const Planet *p, QString &sign, int &house, QString &nak, QString &dignity) {
            // For a missing planet the texts become dashes and the house keeps the row's default,
            // so a reader of the row must go by the sign text or the missing list.
            if (!p) {
                sign = nak = dignity = QStringLiteral("—");
                return;
            }
            sign = p->sign;
            house = p->house;
            nak = nakshatraText(*p);
            dignity = calculateDignity(p->name, p->signNo);
        };
        side(pa, row.signA, row.houseA, row.nakshatraA, row.dignityA);
        side(pb, row.signB, row.houseB, row.nakshatraB, row.dignityB);
        // A graha missing from a chart is shown as missing and moves no score.
        if (!pa) out.missing << g + QStringLiteral(" is missing from Chart A");
        if (!pb) out.missing << g + QStringLiteral(" is missing from Chart B");
        // The dash also keeps the row out of the points below, since it contains none of the words
        // searched for there.
        if (!pa || !pb) {
            row.relation = row.harmony = QStringLiteral("—");
        } else {
            // With the Sun in sign 1 in one chart and sign 9 in the other the count is 9, a trine,
            // worth 4 points. Swapping the charts gives 5 and the same result.
            const Relation rel = relationOf(pa->signNo == pb->signNo ? 1 : relationCount(pa->signNo, pb->signNo));
            row.relation = QString::fromLatin1(rel.planet);
            row.harmony = QString::fromLatin1(rel.harmony);
            s += rel.score;
        }
        out.grahaRows << row;
    }
    out.resonanceScore = s;

    const QStringList ya = detectCoreYogas(ra), yb = detectCoreYogas(rb);
    QStringList shared, onlyA, onlyB;
    // The conditional picks the list to append to, so each yoga of chart A lands in exactly one of
    // the two. Those of chart B need only the second loop, as the shared ones are already
    // collected.
    for (const QString &y : ya) (yb.contains(y) ? shared : onlyA) << y;
    for (const QString &y : yb)
        if (!ya.contains(y)) onlyB << y;

    // An unknown ascendant yields "Ether" here; the first branch below stops before that value
    // could reach a text.
    const QString eA = elementOf(a), eB = elementOf(b);
    // Tests the two elements in either order, so each combination has to be named only once.
    const auto pair = [&](const char *x, const char *y) {
        return (eA == QLatin1String(x) && eB == QLatin1String(y)) || (eA == QLatin1String(y) && eB == QLatin1String(x));
    };
    // Signs 1 and 5 are both Fire and count as shared. Signs 1 and 3 are Fire and Air and count as
    // complementary, like Earth with Water. The other mixtures, such as signs 1 and 2 (Fire and
    // Earth), become a contrast.
    if (!lagnas) {
        // no elemental reading without both ascendants
    } else if (eA == eB)
        out.similarities << point("Shared Elemental Nature: " + eA + " Dominance",
                                  "Both horoscopes share the " + eA + " elemental ascendancy. This generates an instinctive "
                                  "psychological wavelength, effortless communication, and shared life tempo.",
                                  "Lagna & Constitution", "Harmonic",
                                  "Lagna A (" + signA + ") and Lagna B (" + signB + ") belong to " + eA + " element.");
    else if (pair("Fire", "Air") || pair("Earth", "Water"))
        out.similarities << point("Symbiotic Elemental Alchemy: " + eA + " & " + eB,
                                  eA + " and " + eB + " are naturally complementary in Vedic astrology. One provides fuel "
                                  "and inspiration, while the other provides manifestation and sustenance.",
                                  "Lagna & Constitution", "Empowering",
                                  eA + " energizes " + eB + " in classical elemental panchakarma.");
    else
        out.contrasts << point("Elemental Polarity: " + eA + " vs " + eB,
                               "One individual operates through " + eA + " impulses while the other operates through " +
                                   eB + " priorities. This can create occasional misunderstandings unless conscious "
                                   "patience is exercised.",
                               "Lagna & Constitution", "Friction",
                               "Conflicting elemental triplicities (" + eA + " and " + eB + ").");

    // Chooses the point by words in the relation text, so the short wordings in relationOf must
    // keep "Same Sign", "Shadashthaka" and "Trine". The 2/12, 3/11 and angular relations add no
    // point here, although they did move the score.
    for (const GrahaComparisonRow &row : out.grahaRows) {
        const QString &g = row.graha, &sa = row.signA, &sb = row.signB;
        if (row.relation.contains(QLatin1String("Same Sign")))
            out.similarities << point("Shared Zodiacal Archetype: " + g + " in " + sa,
                                      "Both individuals carry " + g + " anchored in " + sa + ". They share identical "
                                      "subconscious instincts, values, and karmic expressions regarding " + g + " themes.",
                                      "Planetary Overlaps", "Harmonic", "Mutual natal conjunction of " + g + " in " + sa + ".");
        else if (row.relation.contains(QLatin1String("Shadashthaka")))
            out.contrasts << point("Shadashthaka (6/8) Axis: " + g + " Friction",
                                   g + " occupies mutually averse 6th and 8th house coordinates between the two charts. "
                                   "Differences in opinion or timing may manifest during " + g + " planetary periods.",
                                   "Adverse Axes", "Challenging", g + " in " + sa + " vs " + sb + " creates 6/8 distance.");
        else if (row.relation.contains(QLatin1String("Trine")))
            out.similarities << point("Harmonic Trine: " + g + " Resonance (1-5-9)",
                                      g + " coordinates form a sacred dharma trine between the charts, ensuring mutual "
                                      "support and smooth energy transfer.",
                                      "Planetary Overlaps", "Harmonic", g + " trinal alignment in " + sa + " and " + sb + ".");
    }
    if (!shared.isEmpty()) {
        const QString j = shared.join(QStringLiteral(", "));
        out.similarities << point("Shared Classical Yogas: " + j,
                                  "Both charts activate the auspicious energy of " + j + ". This grants shared life "
                                  "milestones, parallel spiritual destiny, and aligned societal achievements.",
                                  "Astrological Yogas", "Empowering",
                                  QStringLiteral("Parallel formation of major Parashari yogas in both charts."));
    }
    // One side may have nothing of its own. If A has Gajakesari and Budhaditya and B only
    // Gajakesari, A is named with Budhaditya and B gets the general wording.
    if (!onlyA.isEmpty() || !onlyB.isEmpty()) {
        const QString fa = onlyA.isEmpty() ? QStringLiteral("Specialized Yogas") : onlyA.first();
        const QString fb = onlyB.isEmpty() ? QStringLiteral("Distinct Combinations") : onlyB.first();
        out.contrasts << point("Contrasting Yogic Focus: " + fa + " vs " + fb,
                               "Chart A emphasizes " + fa + " themes, whereas Chart B directs its primary karmic focus "
                               "toward " + fb + ". Each person brings an entirely distinct talent to the partnership.",
                               "Astrological Yogas", "Friction",
                               QStringLiteral("Divergent yoga manifestations directing life focus along different paths."));
    }
    // Added without a condition, so the list of similarities is never empty; a chart with an
    // unknown ascendant shows a dash here.
    out.similarities << point("Societal Manifestation: AL in " + alA + " & " + alB,
                              "The public maya and career stature (Arudha Lagna) interact through " + alA + " and " + alB +
                                  ". Their mutual public perception and community reputation support each other.",
                              "Arudha Lagna & Public Persona", "Harmonic",
                              "Arudha Lagna A (" + alA + ") and Arudha Lagna B (" + alB + ").");
    // The sentence on signs and lords is used only when both ascendants are known, as the relation
    // and lord texts are just dashes otherwise.
    out.summary = "This comparative synthesis indicates a " + QString::number(s) + "% mutual resonance rating between " +
                  inA.name + " and " + inB.name + ". " +
                  (lagnas ? "The combination of " + signA + " and " + signB + " reveals " + ascRelation + ", with " +
                                lordRel + " between ruling grahas (" + lordA + " and " + lordB + "). "
                          : QStringLiteral("The ascendant of one chart is not known, so the two lagnas and their "
                                           "lords are not compared. ")) +
                  "While elemental and trinal Graha alignments generate immediate psychological rapport, differences "
                  "across the 6/8 axes require conscious awareness during active dashas.";
    return out;
}

// Sets the two charts side by side house by house, then adds points on teva type, house collisions
// and shared debts. The birth dates go only into the service's analysis; the house rows come
// straight from the planets.
LalKitabComparisonResult ChartComparisonEngine::compareLalKitab(const KundliResult &ra, const KundliInput &inA,
                                                                const KundliResult &rb, const KundliInput &inB) {
    static const char *themes[12] = {
        "Self, Soul & Destiny (Aries)",        "Wealth, Family & Speech (Taurus)",   "Siblings, Courage & Effort (Gemini)",
        "Mother, Peace & Vehicle (Cancer)",    "Children, Wisdom & Past Karma (Leo)", "Diseases, Debts & Opponents (Virgo)",
        "Marriage, Partner & Trade (Libra)",   "Longevity & Hidden Karma (Scorpio)", "Dharma, Fortune & Guru (Sagittarius)",
        "Career, Honor & Father (Capricorn)",  "Gains, Income & Desires (Aquarius)", "Expenditure, Moksha & Sleep (Pisces)"};
    const LalKitabAnalysis la = LalKitabService::analyzeKundli(ra, lalKitabBirthDateOr1973(BirthMoment::fromInput(inA), inA));
    const LalKitabAnalysis lb = LalKitabService::analyzeKundli(rb, lalKitabBirthDateOr1973(BirthMoment::fromInput(inB), inB));
    // The first flag that is set decides, so a chart marked both Dharmi and Andha is treated as
    // Dharmi. The Latin words in these texts are searched for further down and must stay as they
    // are.
    const auto teva = [](const LalKitabTevaType &t) {
        if (t.isDharmi) return QStringLiteral("Dharmi Teva (धर्मी तेवा)");
        if (t.isAndha) return QStringLiteral("Andha Teva (अन्धा तेवा)");
        if (t.isRatandhi) return QStringLiteral("Ratandh Teva (रतौंधी तेवा)");
        return QStringLiteral("Aam Teva (सामान्य तेवा)");
    };
    const QString tevaA = teva(la.tevaType), tevaB = teva(lb.tevaType);
    // Debts are matched by name and only when active in both charts, so the active names of B are
    // gathered first. The shared list follows the order of chart A.
    QStringList debtsB, shared;
    for (const LalKitabDebt &d : lb.debts)
        if (d.isActive) debtsB << d.name;
    for (const LalKitabDebt &d : la.debts)
        if (d.isActive && debtsB.contains(d.name)) shared << d.name;
    const auto houses = [](const KundliResult &r) {
        // Thirteen slots let the house number serve as the index, and slot 0 stays empty. The
        // range test below also protects the array: a planet with a house outside 1..12 is left
        // out.
        std::array<QStringList, 13> h;
        for (const Planet &p : r.planets)
            if (p.house >= 1 && p.house <= 12) h[size_t(p.house)] << p.name;
        return h;
    };
    const auto ha = houses(ra), hb = houses(rb);
    const QString &na = inA.name, &nb = inB.name;
    LalKitabComparisonResult out;
    for (int i = 1; i <= 12; ++i) {
        const QStringList &pa = ha[size_t(i)], &pb = hb[size_t(i)];
        // The two flags mark a sleeping house, which here means simply a house without planets.
        LalKitabHouseRow row{i, QString::fromUtf8(themes[i - 1]), pa, pa.isEmpty(), pb, pb.isEmpty(), {}};
        const QString n = QString::number(i);
        // A house is awakened when exactly one chart has planets in it. With the Sun in house 2 of
        // chart A and nothing in house 2 of chart B, A awakens B's house; the next branch is the
        // mirror case.
        if (!pa.isEmpty() && pb.isEmpty()) {
            row.status = na + " Awakens " + nb + "'s Soya Ghar";
            out.similarities << point("Destiny Awakening: House " + n + " Activated by " + na,
                                      na + "'s active graha (" + pa.join(", ") + ") in House " + n + " awakens " + nb +
                                          "'s sleeping house (" + n + "). This triggers dormant prosperity and "
                                          "opportunities for " + nb + ".",
                                      "Soya Ghar ko Jagana", "Empowering",
                                      QStringLiteral("Lal Kitab rule: Benefic placement in partner's Soya Ghar activates dormant destiny."));
        } else if (pa.isEmpty() && !pb.isEmpty()) {
            row.status = nb + " Awakens " + na + "'s Soya Ghar";
            out.similarities << point("Destiny Awakening: House " + n + " Activated by " + nb,
                                      nb + "'s active graha (" + pb.join(", ") + ") in House " + n + " awakens " + na +
                                          "'s sleeping house. This elevates joint good fortune.",
                                      "Soya Ghar ko Jagana", "Empowering",
                                      "Partner's planet awakens sleeping house (" + n + ").");
        } else {
            // Both empty or both occupied: the row gets a status, but no point is added.
            row.status = pa.isEmpty() ? QStringLiteral("Both Houses Sleeping") : QStringLiteral("Both Houses Active");
        }
        out.houseRows << row;
    }
    // The Dharmi point needs both charts, the Andha warning only one. A Dharmi chart beside an
    // Andha one therefore gives the warning, and two other tevas give neither.
    if (tevaA.contains(QLatin1String("Dharmi")) && tevaB.contains(QLatin1String("Dharmi")))
        out.similarities << point(QStringLiteral("Auspicious Dharmi Teva Resonance (धर्मी तेवा)"),
                                  QStringLiteral("Both horoscopes are classical Dharmi Tevas. According to Lal Kitab, when "
                                                 "two Dharmi Tevas unite, divine grace shields the home from severe "
                                                 "adversities and unexpected catastrophes."),
                                  "Teva Classification", "Harmonic",
                                  QStringLiteral("Presence of Jupiter/Sun benefic pillars in Kendras."));
    else if (tevaA.contains(QLatin1String("Andha")) || tevaB.contains(QLatin1String("Andha")))
        out.contrasts << point(QStringLiteral("Andha Teva Vulnerability Alert (अन्धा तेवा)"),
                               QStringLiteral("One of the horoscopes carries an Andha Teva signature (blind horoscope). "
                                              "Lal Kitab prescribes feeding 10 blind individuals or donating milk to clear "
                                              "path-blocking obstacles."),
                               "Teva Classification", "Challenging",
                               QStringLiteral("Saturn in House 7 or Sun in House 10 forming blind teva configuration."));
    // Looks only across the charts: planets in house h of one and in house k of the other, in
    // either direction. Mars in house 1 of A and the Moon in house 8 of B collide; both in the
    // same chart do not, if the other chart has neither house occupied.
    const auto collide = [&](int h, int k) {
        return (!ha[size_t(h)].isEmpty() && !hb[size_t(k)].isEmpty()) || (!hb[size_t(h)].isEmpty() && !ha[size_t(k)].isEmpty());
    };
    if (collide(1, 8))
        out.contrasts << point(QStringLiteral("Grah Takkar: House 1 vs House 8 Collision"),
                               QStringLiteral("Active grahas in House 1 and House 8 across the two charts create a "
                                              "classical Lal Kitab Takkar. Sudden emotional clashes can occur unless "
                                              "patience is maintained."),
                               "Lal Kitab Grah Takkar", "Friction",
                               QStringLiteral("Mutual aspectual collision between House 1 and House 8."));
    if (collide(6, 12))
        out.contrasts << point(QStringLiteral("Grah Takkar: House 6 vs House 12 Collision"),
                               QStringLiteral("Active planets in House 6 and House 12 clash across the expenditure and "
                                              "litigation axis. Avoid joint impulsive investments without legal "
                                              "documentation."),
                               "Lal Kitab Grah Takkar", "Friction",
                               QStringLiteral("Opposite axis collision between 6th and 12th houses."));
    // All shared debts go into one point, with their names joined, rather than one point each.
    if (!shared.isEmpty()) {
        const QString j = shared.join(QStringLiteral(", "));
        out.similarities << point("Shared Karmic Debt: " + j,
                                  "Both individuals share the " + j + " debt. Performing the joint prescribed Lal Kitab "
                                  "remedy clears karmic blocks and brings rapid financial and spiritual relief.",
                                  "Ancestral Debts (Pitra Rin)", "Karmic",
                                  QStringLiteral("Identical ancestral debt markers present in both horoscopes."));
    }
    out.summary = "Lal Kitab comparative diagnostics indicate dynamic destiny interactions between " + na + " and " + nb +
                  ". Classified as " + tevaA + " and " + tevaB + ", their interaction shows multiple Soya Ghar "
                  "awakenings. Following shared precautions and resolving any ancestral debts ensures harmonious "
                  "household prosperity.";
    return out;
}

// Compares the twelve body zones by stress level and then the dosha constitutions. The clock is
// only passed on to the analysis of each chart, so both are judged by the same time source.
MedicalComparisonResult ChartComparisonEngine::compareMedical(const KundliResult &ra, const KundliInput &inA,
                                                              const KundliResult &rb, const KundliInput &inB,
                                                              const Clock &clock) {
    const MedicalAstrologyResult ma = MedicalAstrologyService::analyzeMedicalAstrology(ra, inA, BirthMoment::fromInput(inA), clock);
    const MedicalAstrologyResult mb = MedicalAstrologyService::analyzeMedicalAstrology(rb, inB, BirthMoment::fromInput(inB), clock);
    // Matches these two words exactly, including case; every other level counts as not stressed.
    const auto stressed = [](const QString &l) { return l == QLatin1String("High") || l == QLatin1String("Elevated"); };
    const QString &na = inA.name, &nb = inB.name;
    MedicalComparisonResult out;
    for (int i = 1; i <= 12; ++i) {
        // Zones are matched by position, and a list shorter than twelve gives null instead of an
        // access past its end. The pointers refer into ma and mb, which live until the method
        // returns.
        const BodyZoneInfo *za = i <= ma.bodyZones.size() ? &ma.bodyZones[i - 1] : nullptr;
        const BodyZoneInfo *zb = i <= mb.bodyZones.size() ? &mb.bodyZones[i - 1] : nullptr;
        const QString n = QString::number(i);
        // A zone missing from a chart counts as "Low" and so never raises a risk. The zone's name
        // comes from chart A, with "Zone 5" and the like as the replacement.
        MedicalZoneRow row{i, za ? za->zoneName : "Zone " + n, za ? za->level : QStringLiteral("Low"),
                           zb ? zb->level : QStringLiteral("Low"), {}};
        // At most the first two organs are named, again from chart A; without that zone the text
        // is empty.
        const QString organs = za ? QStringList(za->organs.mid(0, 2)).join(QStringLiteral(", ")) : QString();
        const bool sa = stressed(row.levelA), sb = stressed(row.levelB);
        if (sa && sb) {
            row.status = QStringLiteral("Shared Risk");
            out.similarities << point("Shared Vulnerability: " + row.zoneName,
                                      "Both horoscopes exhibit elevated stress in " + row.zoneName + " (" + organs +
                                          "). Dietary care, lifestyle vigilance, and targeted karmic remedies protect "
                                          "both individuals.",
                                      "Kalpurush Anatomical Zones", "Challenging",
                                      "Zone " + n + " carries elevated vulnerability in both charts.");
        } else if (sa || sb) {
            // Exactly one chart is stressed here, so testing A is enough to know whose name
            // belongs in the text. The status must end in " Stressed", because the count for the
            // summary looks for that ending.
            const QString x = sa ? na : nb;
            row.status = x + " Stressed";
            out.contrasts << point("Divergent Health Sensitivity: " + row.zoneName,
                                   x + " exhibits higher susceptibility in " + row.zoneName +
                                       ", while the other maintains natural constitutional resilience.",
                                   "Kalpurush Anatomical Zones", "Friction",
                                   "Asymmetrical vulnerability distribution in Zone " + n + ".");
        } else {
            row.status = QStringLiteral("Both Resilient");
        }
        out.zoneRows << row;
    }
    const QString da = ma.tridosha.constitution, db = mb.tridosha.constitution;
    // The constitutions are compared as whole texts, so the same doshas written in another order
    // would count as different.
    if (da == db)
        out.similarities << point("Identical Ayurvedic Constitution: " + da,
                                  "Both individuals share the " + da + " constitution. They process food, weather "
                                  "changes, and psychological stress on similar bio-magnetic wavelengths.",
                                  "Ayurvedic Tri-Dosha", "Harmonic", "Matching Tri-Dosha profiles (" + da + ").");
    else
        out.contrasts << point("Contrasting Bio-Energies: " + da + " vs " + db,
                               na + " is primarily " + da + " (metabolic warmth/dryness) while " + nb + " is " + db +
                                   ". Their dietary preferences and ideal sleeping environments will naturally differ.",
                               "Ayurvedic Tri-Dosha", "Friction",
                               "Constitutional polarity between " + da + " and " + db + ".");
    // The summary says only what the zones and doshas above found.
    int shared = 0, single = 0;
    // Each true comparison adds 1. A row counts in one total at most, and "Both Resilient" in
    // neither.
    for (const MedicalZoneRow &z : out.zoneRows) {
        shared += z.status == QLatin1String("Shared Risk");
        single += z.status.endsWith(QLatin1String(" Stressed"));
    }
    // With 1 shared and 3 single zones the text reads "finds 1 zone stressed in both charts and 3
    // in one of them". The closing advice depends on whether either total is above zero.
    out.summary = "Medical cross-examination of " + na + " and " + nb + " finds " + QString::number(shared) +
                  (shared == 1 ? " zone" : " zones") + " stressed in both charts and " + QString::number(single) +
                  " in one of them. Tri-Dosha analysis reflects " + da + " and " + db + " bio-energies." +
                  (shared + single > 0 ? " Shared vigilance is recommended for the sensitive zones, accompanied by daily "
                                         "Surya Namaskar and bio-magnetic Rudraksha resonance."
                                       : " Neither chart shows an elevated zone; routine Ayurvedic care keeps it so.");
    return out;
}

} // namespace vt
