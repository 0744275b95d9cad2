/*
 * Answers two separate questions: how a planet is rated for a given ascendant, and which houses
 * planets aspect. Ratings come from a fixed table of literals, converted to Qt strings once on
 * first use and then handed out by reference. Aspects are computed by counting houses around the
 * circle of twelve, and the received aspects are found by asking the cast aspects of every planet
 * in the other houses. Apart from the constant tables no state is kept, so the calls may come in
 * any order.
 */
#include "utils/astro_functional_nature.h"

#include "utils/astro_dignity.h"

#include <algorithm>
#include <array>

namespace vt {

namespace {

// Plain literals only, so the table can be laid out at compile time and needs no string allocation
// before first use.
struct NatureRow {
    // The ascendant and planet columns document the row for the reader. The lookup goes by
    // position alone, so changing them does not move a rating to another sign or planet.
    int asc;
    const char *planet;
    PlanetaryNature nature;
    // Finer than the nature, and not derivable from it: \"Neutral Benefic\" and \"Dhana Benefic\"
    // both carry neutral, while \"Lagnesha (Benefic)\" carries functionalBenefic. A change to one
    // usually calls for a look at the other.
    const char *label;
    const char *reason;
};

// Seven rows per ascendant, Sun .. Saturn, ascendants Aries .. Pisces.
const NatureRow kRows[84] = {
        {1, "Sun", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 5th Trikona of wisdom, higher intelligence, and poorva punya."},
        {1, "Moon", PlanetaryNature::neutral, "Neutral Benefic", "Rules 4th Kendra of mind, mother, and domestic happiness."},
        {1, "Mars", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Rules 1st Lagna & 8th house; Lagna ownership overrides 8th house blemish."},
        {1, "Mercury", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 3rd and 6th houses of obstacles and daily competition."},
        {1, "Jupiter", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 9th supreme Trikona of dharma, fortune, and divine grace."},
        {1, "Venus", PlanetaryNature::maraka, "Primary Maraka", "Rules 2nd and 7th Maraka houses."},
        {1, "Saturn", PlanetaryNature::functionalMalefic, "Badhaka & Malefic", "Rules 10th and 11th houses (Badhakadhipati for movable sign Aries)."},
        {2, "Sun", PlanetaryNature::neutral, "Neutral", "Rules 4th Kendra of home and conveyances."},
        {2, "Moon", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 3rd house of effort and struggle."},
        {2, "Mars", PlanetaryNature::maraka, "Maraka & Malefic", "Rules 7th Maraka house and 12th house of loss."},
        {2, "Mercury", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 2nd Dhana house and 5th Trikona of intelligence and intellect."},
        {2, "Jupiter", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 8th dusthana and 11th labha house."},
        {2, "Venus", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord protecting life vitality and personal well-being."},
        {2, "Saturn", PlanetaryNature::yogakaraka, "Supreme Yogakaraka", "Rules both 9th Trikona and 10th Kendra, conferring highest prosperity and status."},
        {3, "Sun", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 3rd house of courage and self-exertion."},
        {3, "Moon", PlanetaryNature::maraka, "Maraka", "Rules 2nd Maraka and wealth house."},
        {3, "Mars", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 6th disease/enemy house and 11th house of desires."},
        {3, "Mercury", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Rules 1st Lagna and 4th Kendra; protector of persona and intellect."},
        {3, "Jupiter", PlanetaryNature::maraka, "Kendradhipati / Maraka", "Rules 7th and 10th Kendras, suffering Kendradhipati Dosha and Maraka status."},
        {3, "Venus", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 5th Trikona of creative intelligence and merit."},
        {3, "Saturn", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 9th supreme Trikona of fortune (Bhagyasthana)."},
        {4, "Sun", PlanetaryNature::neutral, "Neutral / Dhana Lord", "Rules 2nd house of speech and wealth; close intimate friend of Lagna lord Moon."},
        {4, "Moon", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord nourishing mind, health, and vitality."},
        {4, "Mars", PlanetaryNature::yogakaraka, "Supreme Yogakaraka", "Rules 5th Trikona and 10th Kendra; powerful provider of fame, courage, and power."},
        {4, "Mercury", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 3rd and 12th houses of expenditure and strain."},
        {4, "Jupiter", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 9th Trikona of fortune and dharma."},
        {4, "Venus", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 4th and 11th houses (Badhakadhipati for movable sign)."},
        {4, "Saturn", PlanetaryNature::maraka, "Maraka & Malefic", "Rules 7th Maraka and 8th dusthana."},
        {5, "Sun", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord representing sovereign vitality, confidence, and authority."},
        {5, "Moon", PlanetaryNature::neutral, "Neutral", "Rules 12th house of spirituality and foreign travels."},
        {5, "Mars", PlanetaryNature::yogakaraka, "Supreme Yogakaraka", "Rules 4th Kendra and 9th Trikona; commands highest dharma, land, and regal success."},
        {5, "Mercury", PlanetaryNature::neutral, "Dhana Benefic", "Rules 2nd wealth house and 11th gains house."},
        {5, "Jupiter", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 5th Trikona of intellect and 8th house; Moolatrikona in 5th gives noble wisdom."},
        {5, "Venus", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 3rd and 10th houses."},
        {5, "Saturn", PlanetaryNature::maraka, "Maraka & Malefic", "Rules 6th enemy house and 7th Maraka house."},
        {6, "Sun", PlanetaryNature::neutral, "Neutral", "Rules 12th house of meditation and expenditure."},
        {6, "Moon", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 11th house of desires and gains."},
        {6, "Mars", PlanetaryNature::functionalMalefic, "Most Malefic", "Rules 3rd and 8th dusthanas, causing friction, accidents, or stress."},
        {6, "Mercury", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Rules 1st Lagna and 10th Kendra; governs intellectual excellence."},
        {6, "Jupiter", PlanetaryNature::maraka, "Kendradhipati / Maraka", "Rules 4th and 7th Kendras; suffers Kendradhipati dosha and 7th Maraka."},
        {6, "Venus", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 9th supreme Trikona of fortune and 2nd house of speech/wealth."},
        {6, "Saturn", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 5th Trikona of poorva punya and creative intellect."},
        {7, "Sun", PlanetaryNature::functionalMalefic, "Badhaka & Malefic", "Rules 11th house (Badhaka for movable sign Libra)."},
        {7, "Moon", PlanetaryNature::neutral, "Neutral Benefic", "Rules 10th Kendra of profession and social respect."},
        {7, "Mars", PlanetaryNature::maraka, "Primary Maraka", "Rules 2nd and 7th Maraka houses."},
        {7, "Mercury", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 9th Trikona of fortune and higher wisdom."},
        {7, "Jupiter", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 3rd and 6th houses of strain and litigation."},
        {7, "Venus", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord protecting life, charm, harmony, and well-being."},
        {7, "Saturn", PlanetaryNature::yogakaraka, "Supreme Yogakaraka", "Rules 4th Kendra and 5th Trikona; gives property, leadership, and intellectual power."},
        {8, "Sun", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 10th Kendra of authority and high professional calling."},
        {8, "Moon", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 9th supreme Trikona of fortune and divine blessings."},
        {8, "Mars", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord giving courage, resilience, and vitality."},
        {8, "Mercury", PlanetaryNature::functionalMalefic, "Strong Malefic", "Rules 8th dusthana and 11th house of desires."},
        {8, "Jupiter", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 2nd house of wealth and 5th Trikona of children and intellect."},
        {8, "Venus", PlanetaryNature::maraka, "Maraka & Malefic", "Rules 7th Maraka and 12th house of expenses."},
        {8, "Saturn", PlanetaryNature::neutral, "Neutral", "Rules 3rd and 4th houses."},
        {9, "Sun", PlanetaryNature::functionalBenefic, "Supreme Benefic", "Rules 9th Trikona of fortune, father, and spiritual destiny."},
        {9, "Moon", PlanetaryNature::neutral, "Neutral", "Rules 8th house; as friend of Jupiter, does not hold intense blemish."},
        {9, "Mars", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 5th Trikona of intelligence and creative brilliance."},
        {9, "Mercury", PlanetaryNature::maraka, "Kendradhipati / Maraka", "Rules 7th Maraka and 10th Kendra."},
        {9, "Jupiter", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord bringing righteous expansion and nobility."},
        {9, "Venus", PlanetaryNature::functionalMalefic, "Most Malefic", "Rules 6th enemy house and 11th desire house."},
        {9, "Saturn", PlanetaryNature::maraka, "Maraka & Malefic", "Rules 2nd Maraka house and 3rd house of effort."},
        {10, "Sun", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 8th dusthana of sudden obstacles."},
        {10, "Moon", PlanetaryNature::maraka, "Primary Maraka", "Rules 7th Maraka house of partnership."},
        {10, "Mars", PlanetaryNature::functionalMalefic, "Badhaka & Malefic", "Rules 4th and 11th houses (Badhakadhipati for movable sign)."},
        {10, "Mercury", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 9th supreme Trikona of dharma and fortune."},
        {10, "Jupiter", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 3rd and 12th houses."},
        {10, "Venus", PlanetaryNature::yogakaraka, "Supreme Yogakaraka", "Rules 5th Trikona and 10th Kendra; brings immense career luxury, artistic taste, and glory."},
        {10, "Saturn", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord bestowing discipline, endurance, and long-lasting stability."},
        {11, "Sun", PlanetaryNature::maraka, "Primary Maraka", "Rules 7th Maraka house."},
        {11, "Moon", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 6th house of debts, health, and conflicts."},
        {11, "Mars", PlanetaryNature::neutral, "Neutral", "Rules 3rd and 10th houses."},
        {11, "Mercury", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 5th Trikona of intelligence, education, and mantra siddhi."},
        {11, "Jupiter", PlanetaryNature::maraka, "Dhana Lord / Maraka", "Rules 2nd Maraka house and 11th house of gains."},
        {11, "Venus", PlanetaryNature::yogakaraka, "Supreme Yogakaraka", "Rules 4th Kendra and 9th Trikona; grants luck, happiness, land, and spiritual fortune."},
        {11, "Saturn", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord granting perseverance, visionary intellect, and life protection."},
        {12, "Sun", PlanetaryNature::neutral, "Neutral", "Rules 6th house; friend of Jupiter."},
        {12, "Moon", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 5th Trikona of intelligence, intuition, and poorva punya."},
        {12, "Mars", PlanetaryNature::functionalBenefic, "Functional Benefic", "Rules 9th supreme Trikona of fortune and 2nd house of wealth."},
        {12, "Mercury", PlanetaryNature::maraka, "Kendradhipati / Maraka", "Rules 4th and 7th Kendras, suffering Kendradhipati dosha and Maraka status."},
        {12, "Jupiter", PlanetaryNature::functionalBenefic, "Lagnesha (Benefic)", "Lagna lord granting divine wisdom, peace, and spiritual illumination."},
        {12, "Venus", PlanetaryNature::functionalMalefic, "Most Malefic", "Rules 3rd and 8th dusthanas."},
        {12, "Saturn", PlanetaryNature::functionalMalefic, "Functional Malefic", "Rules 11th and 12th houses."},};

// Holds the converted ratings in the same order as kRows, so an index means the same row in both.
// The array lives until the program ends, which is what lets getNature return references into it.
const std::array<PlanetNatureResult, 84> &table() {
    // A local static is initialised on the first call, and the language makes that initialisation
    // happen once even when several threads arrive together.
    static const std::array<PlanetNatureResult, 84> t = [] {
        std::array<PlanetNatureResult, 84> r;
        // The count 84 is 12 ascendants times 7 planets and must agree with kRows and both array
        // types. If a row were dropped with the size left alone, the later rows would shift and
        // the last one would be zero-filled, its nature reading as yogakaraka, the first
        // enumerator.
        for (int i = 0; i < 84; ++i)
            r[i] = {kRows[i].nature, QString::fromUtf8(kRows[i].label), QString::fromUtf8(kRows[i].reason)};
        return r;
    }();
    return t;
}

} // namespace

// Chooses between the table and three fixed results, and returns a reference to static data in
// each case, so the caller need not copy it and no lookup allocates a new result. The order of the
// tests matters: the ascendant is checked only for the seven table planets, so the two nodes get
// their own result even without a valid ascendant.
const PlanetNatureResult &AstroFunctionalNature::getNature(const QString &planet, int ascendantSign) {
    // The nodes have no rows in the table because their result does not vary with the ascendant.
    static const PlanetNatureResult rahu{PlanetaryNature::functionalMalefic, QStringLiteral("Karmic Node (Malefic/Neutral)"),
                                         QStringLiteral("Acts like its dispositor planet; gives sudden amplification and foreign ties.")};
    static const PlanetNatureResult ketu{PlanetaryNature::functionalMalefic, QStringLiteral("Moksha Karaka"),
                                         QStringLiteral("Acts like Mars/dispositor; bestows spiritual detachment and deep occult insight.")};
    // The fallback for two cases: a name that is not one of the nine grahas, and a table planet
    // asked about with an ascendant outside the valid signs.
    static const PlanetNatureResult other{PlanetaryNature::neutral, QStringLiteral("Neutral"),
                                          QStringLiteral("Influenced by placement, sign lordship, and planetary conjunctions.")};
    const QString name = planet.trimmed();
    // The index doubles as the row offset within an ascendant's block, so the numbering in
    // grahaIndex must follow the row order Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn. Mars
    // at index 2 for ascendant 4 gives (4 - 1) * 7 + 2 = 23, the Cancer row that rates Mars as
    // yogakaraka.
    const int i = dignity::grahaIndex(name);
    // The seven grahas' functional natures follow the ascendant; without one
    // none is read (they were Aries's).
    if (i >= 0 && i < 7) return dignity::validSign(ascendantSign) ? table()[(ascendantSign - 1) * 7 + i] : other;
    if (i == 7) return rahu;
    if (i == 8) return ketu;
    return other;
}

// Gives the 7th house to whatever name is passed, then adds the special aspects by name. The name
// is not checked against the known planets, so callers must leave out records that cast no aspect,
// as getAspectsReceived does.
QList<int> AstroFunctionalNature::getAspectsCast(const QString &planet, int house) {
    QList<int> out;
    if (!dignity::validHouse(house)) return out;
    // Only surrounding spaces are forgiven. The comparisons below are case-sensitive, so \"mars\"
    // would get the 7th aspect alone.
    const QString name = planet.trimmed();
    // Counts houses inclusively, the starting house being the 1st, hence the minus one. The 7th
    // from house 10 is (10 + 6) % 12 = 4.
    auto nth = [house](int n) {
        const int v = (house + n - 1) % 12;
        // Houses run 1..12 while the remainder runs 0..11, so 0 stands for house 12: the 7th from
        // house 6 is 12 % 12 = 0, returned as 12.
        return v == 0 ? 12 : v;
    };
    out << nth(7);
    // Saturn in house 5 collects 11, 7 and 2 here, from its 7th, 3rd and 10th aspects; Jupiter in
    // house 9 collects 3, 1 and 5.
    if (name == QLatin1String("Mars")) out << nth(4) << nth(8);
    else if (name == QLatin1String("Jupiter") || name == QLatin1String("Rahu") || name == QLatin1String("Ketu"))
        out << nth(5) << nth(9);
    else if (name == QLatin1String("Saturn")) out << nth(3) << nth(10);
    // The 7th aspect is added first and counts may wrap past 12, so the list is not yet in the
    // ascending order that callers are promised. Saturn's 11, 7, 2 becomes 2, 7, 11.
    std::sort(out.begin(), out.end());
    // std::unique removes only neighbouring repeats, so it has to follow the sort.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Works backwards from the target: each other house is visited, and each planet there is kept if
// its cast aspects include the target. This leaves the aspect rules in getAspectsCast alone, so a
// new special aspect added there shows up here too.
QList<AspectReceived> AstroFunctionalNature::getAspectsReceived(int house, const QMap<int, QList<Planet>> &houseMap) {
    QList<AspectReceived> out;
    if (!dignity::validHouse(house)) return out;
    // Counting the houses, instead of iterating over the map, fixes the order of the result by
    // source house and ignores keys outside 1..12.
    for (int i = 1; i <= 12; ++i) {
        // The aspects in use count from the 3rd to the 10th house, so none falls back on the
        // planet's own house and nothing is lost by skipping it.
        if (i == house) continue;
        const auto it = houseMap.constFind(i);
        // A house missing from the map is treated like an empty one.
        if (it == houseMap.constEnd()) continue;
        for (const auto &p : *it) {
            // These records mark a point of the chart and cast no aspect. Without the skip they
            // would be reported with a 7th aspect, since getAspectsCast grants that to any name.
            if (p.name == QLatin1String("Ascendant") || p.name == QLatin1String("Lagna")) continue;
            if (!getAspectsCast(p.name, i).contains(house)) continue;
            // Reverses the inclusive count of getAspectsCast to recover which aspect it was.
            // Jupiter in house 10 reaching house 2 gives (2 - 10 + 12) % 12 + 1 = 5. Adding 12
            // keeps the left side of the remainder positive, as the difference can go down to -11.
            const int k = (house - i + 12) % 12 + 1;
            // Only 3, 4, 5, 7, 8, 9 and 10 can arise from the cast aspects, so \"rd\" for 3 is the
            // one exception to \"th\". An added 2nd aspect would need its own ending.
            const QString ord = QString::number(k) + (k == 3 ? QStringLiteral("rd") : QStringLiteral("th"));
            out.append({p, i, ord + QStringLiteral(" Aspect (Drishti)")});
        }
    }
    return out;
}

} // namespace vt
