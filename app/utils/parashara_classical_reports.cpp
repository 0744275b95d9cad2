/*
 * Composes the interpretive texts for a chart: house lords in houses, planets in houses, signs and
 * nakshatra padas, and a few ascendant summaries. House reports come from two tables built once on
 * first use and then looked up by a text key. Sign and pada reports are put together on each call,
 * by working out a dignity or a relation to the star's ruler and choosing sentences from it. The
 * pada report calls the sign report for the navamsa sign, so both use the same dignity rules.
 * Apart from those tables and other constants, nothing is kept between calls.
 */
#include "utils/parashara_classical_reports.h"

#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/astro_house_sign_significance.h"
#include "utils/astro_nakshatras.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

const QString kSource = QStringLiteral("Brihat Parashara Hora Shastra, Chapter 24");

// A number that validHouse rejects picks the empty slot 0, so the surrounding sentence loses a
// word but the array is never read out of bounds.
QString ordinal(int n) {
    static const char *const words[13] = {"",      "First", "Second", "Third", "Fourth",   "Fifth",   "Sixth",
                                          "Seventh", "Eighth", "Ninth", "Tenth", "Eleventh", "Twelfth"};
    return QString::fromLatin1(words[dignity::validHouse(n) ? n : 0]);
}

bool in(int n, std::initializer_list<int> s) { return std::find(s.begin(), s.end(), n) != s.end(); }

// A planet found in neither list counts as neutral; there is no third list to keep in step.
struct Friendship {
    QStringList friends;
    QStringList enemies;
};

// The rows carry no planet name: their order must follow dignity::grahaIndex. The relation is
// one-way, so rows can't be mirrored: the second row has Mercury as a friend, while the fourth has
// the Moon as an enemy. An unknown planet gets the empty row and so reads as neutral towards every
// ruler.
const Friendship &friendshipOf(const QString &planet) {
    static const Friendship none;
    static const Friendship rows[9] = {
        {{"Moon", "Mars", "Jupiter"}, {"Venus", "Saturn"}},
        {{"Sun", "Mercury"}, {}},
        {{"Sun", "Moon", "Jupiter"}, {"Mercury"}},
        {{"Sun", "Venus"}, {"Moon"}},
        {{"Sun", "Moon", "Mars"}, {"Mercury", "Venus"}},
        {{"Mercury", "Saturn"}, {"Sun", "Moon"}},
        {{"Mercury", "Venus"}, {"Sun", "Moon", "Mars"}},
        {{"Mercury", "Venus", "Saturn"}, {"Sun", "Moon", "Mars"}},
        {{"Mars", "Jupiter", "Venus"}, {"Sun", "Moon", "Saturn"}},
    };
    const int i = dignity::grahaIndex(planet);
    return i < 0 ? none : rows[i];
}

// Indexed directly by graha number with no check, so callers must have ruled out a negative index
// first. The texts hold degree signs and dashes, hence fromUtf8.
QString exaltationSentence(int graha) {
    static const char *const s[9] = {
        "Exalted in Aries (Deepest exaltation at 10° Mesha). Radiates solar nobility, authority, and clear purpose.",
        "Exalted in Taurus (Deepest exaltation at 3° Vrishabha). Confers emotional serenity, abundance, and refined comforts.",
        "Exalted in Capricorn (Deepest exaltation at 28° Makara). Grants strategic discipline, executive command, and victory.",
        "Exalted & Moolatrikona in Virgo (Deepest exaltation at 15° Kanya). Confers sharp analytical precision and eloquence.",
        "Exalted in Cancer (Deepest exaltation at 5° Karka). Grants vast wisdom, dharmic grace, protective fortune, and nobility.",
        "Exalted in Pisces (Deepest exaltation at 27° Meena). Confers sublime compassion, artistic mastery, and refined grace.",
        "Exalted in Libra (Deepest exaltation at 20° Tula). Harmonizes Shani with Venusian balance—bestowing impartial justice, enduring authority, patience, and material rise.",
        "Exalted in Taurus (per classical North Indian Jyotish tradition). Amplifies material resourcefulness, eloquence, and worldly staying power.",
        "Exalted in Scorpio (per classical Jyotish tradition). Deepens occult perception, intuitive courage, and spiritual transformation.",
    };
    return QString::fromUtf8(s[graha]);
}

// The placed house b chooses the wording; the ruled house a matters to the choice only when b is
// 6, 8 or 12. The 6th lord in the 12th gets the Vipareeta text, while the 9th lord in the 12th
// gets the hardship text.
ParasharaBhavaReport buildLordReport(int a, int b) {
    const QString A = ordinal(a), B = ordinal(b);
    ParasharaBhavaReport r;
    r.activePlanet = QStringLiteral("Lord of ") + A + QStringLiteral(" House");
    r.placement = QStringLiteral("In the ") + B + QStringLiteral(" Bhava");
    r.source = kSource;
    // The dusthana branches come first, then houses 1, 5 and 9, then 4, 7 and 10. House 1 is
    // handled with the trines and is not in the later list. What remains for the last branch is 2,
    // 3 and 11.
    const bool dusB = in(b, {6, 8, 12});
    if (dusB && in(a, {6, 8, 12})) {
        r.auspicious = QStringLiteral("Vipareeta Raja Yoga is formed: when a lord of a Dusthana (") + A +
                       QStringLiteral(") is posited in another Dusthana (") + B +
                       QStringLiteral("), the native overcomes all adversity and rises dramatically after unexpected crises.");
        r.inauspicious = QStringLiteral("Health requires diligent preservation; sudden financial oscillations can occur during initial planetary periods.");
    } else if (dusB) {
        r.auspicious = QStringLiteral("Through selfless service, spiritual surrender, and perseverance, the native transforms hardships into profound wisdom and long-term security.");
        r.inauspicious = QStringLiteral("The significations of the ") + A +
                         QStringLiteral(" House face obstacles, expenditures, or physical weariness, requiring spiritual propitiation.");
    } else if (in(b, {1, 5, 9})) {
        r.auspicious = QStringLiteral("The ") + A + QStringLiteral(" Lord in the ") + B +
                       QStringLiteral(" House forms an exalted Raja Yoga of divine fortune. Parashara states the native enjoys sovereign honor, spotless integrity, wealth, and abundant blessings.");
        r.inauspicious = QStringLiteral("Should this planet be combust or debilitated, high expectations may cause initial disillusionment before noble fruits manifest.");
    } else if (in(b, {4, 7, 10})) {
        r.auspicious = QStringLiteral("The ") + A + QStringLiteral(" Lord stationed in the powerful ") + B +
                       QStringLiteral(" Kendra house endows the native with immense executive authority, enduring reputation, and regal protection from adversaries.");
        r.inauspicious = QStringLiteral("Afflictions in the Kendra house bring public scrutiny and sudden administrative controversies if ethical boundaries are compromised.");
    } else {
        r.auspicious = QStringLiteral("The ") + A + QStringLiteral(" Lord in the ") + B +
                       QStringLiteral(" House grants steady cumulative prosperity, strong self-made wealth, and high social respect that increases with age.");
        r.inauspicious = QStringLiteral("Initial efforts require strenuous exertion before steady yields materialize.");
    }
    return r;
}

// Holds all 144 pairs under keys such as Lord9_In_12. The table is constant and lives as long as
// the program, which is what lets the public method hand out a reference into it.
const QHash<QString, ParasharaBhavaReport> &lordReports() {
    static const QHash<QString, ParasharaBhavaReport> table = [] {
        QHash<QString, ParasharaBhavaReport> t;
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b)
                t.insert(QStringLiteral("Lord%1_In_%2").arg(a).arg(b), buildLordReport(a, b));
        return t;
    }();
    return table;
}

// Holds 108 reports, keyed by graha name and house number, such as Sun_1. Each text joins three
// pieces: one for the planet in that house, one for the house and one for the planet, so editing a
// closing piece changes every report that shares it.
const QHash<QString, ParasharaBhavaReport> &planetReports() {
    static const QHash<QString, ParasharaBhavaReport> table = [] {
        QHash<QString, ParasharaBhavaReport> t;
        for (int g = 0; g < 9; ++g)
            for (int h = 1; h <= 12; ++h) {
                const auto &open = detail::planetHouseOpening(g, h);
                const auto &house = detail::houseClosing(h);
                const auto &graha = detail::grahaClosing(g);
                ParasharaBhavaReport r;
                r.activePlanet = dignity::grahas()[g];
                r.placement = QStringLiteral("In the ") + ordinal(h) + QStringLiteral(" Bhava");
                r.auspicious = QString::fromUtf8(open.auspicious) + QLatin1Char(' ') + QString::fromUtf8(house.auspicious) +
                               QLatin1Char(' ') + QString::fromUtf8(graha.auspicious);
                r.inauspicious = QString::fromUtf8(open.inauspicious) + QLatin1Char(' ') + QString::fromUtf8(house.inauspicious) +
                                 QLatin1Char(' ') + QString::fromUtf8(graha.inauspicious);
                r.source = kSource;
                // getPlanetInHouseReport rebuilds this key by hand; the separator and the spelling
                // of the name must stay the same in both places.
                t.insert(dignity::grahas()[g] + QLatin1Char('_') + QString::number(h), r);
            }
        return t;
    }();
    return table;
}

} // namespace

const ParasharaBhavaReport &ParasharaReportsEngine::getHouseLordInHouseReport(int lordHouse, int placedHouse) {
    const int a = dignity::clamp12(lordHouse), b = dignity::clamp12(placedHouse);
    // The result of the lookup is dereferenced without a test. That relies on clamp12 giving 1 to
    // 12 and on this key format matching the one in lordReports.
    return *lordReports().constFind(QStringLiteral("Lord%1_In_%2").arg(a).arg(b));
}

// Returns by value, unlike the house lord method, because an unknown name gets a report made on
// the spot.
ParasharaBhavaReport ParasharaReportsEngine::getPlanetInHouseReport(const QString &planet, int house) {
    const int h = dignity::clamp12(house);
    const auto &table = planetReports();
    // The name is trimmed but its case must match: a lower-case name misses the table and falls
    // through to the general text below.
    const auto it = table.constFind(planet.trimmed() + QLatin1Char('_') + QString::number(h));
    if (it != table.constEnd()) return *it;
    const QString O = ordinal(h);
    // The fields are filled by position, so this list must keep the order in which
    // ParasharaBhavaReport declares them. The planet name goes in as it was passed, untrimmed.
    return {planet, QStringLiteral("In the ") + O + QStringLiteral(" Bhava"),
            planet + QStringLiteral(" placed in the ") + O +
                QStringLiteral(" Bhava brings classical strength, supporting the significations of the house when dignities and benefic aspects align."),
            QStringLiteral("If afflicted, ") + planet + QStringLiteral(" in the ") + O +
                QStringLiteral(" Bhava creates friction, requiring remedial propitiation and disciplined conduct."),
            QStringLiteral("Brihat Parashara Hora Shastra")};
}

// Works in three stages: find the dignity of the planet in the sign, choose the sign text, then
// adjust the message by house. The house affects nothing but that last text, and the degree is
// just a note added to the dignity sentence.
RashiPlacementReport ParasharaReportsEngine::getPlanetInSignReport(const QString &planet, int sign, bool degreeFlag, int house,
                                                                   double degreeInSign) {
    const QString P = planet.trimmed();
    const int s = dignity::clamp12(sign);
    const SignData &R = AstroHouseSignSignificance::getSign(s);
    QString L = dignity::signLordOf(s);
    // The lord is named in several sentences and looked up in the friendship lists, so it must not
    // stay empty.
    if (L.isEmpty()) L = QStringLiteral("Mars");
    const int g = dignity::grahaIndex(P);
    // Friendship is judged between the planet and the lord of the sign, never between the planet
    // and the sign itself.
    const Friendship &f = friendshipOf(P);

    // The first match wins, so the order of the tests is a rule. Exaltation stands before
    // moolatrikona and own sign, because one sign can be several of these at once: Mercury's
    // exaltation text names Virgo as both exalted and moolatrikona. Friend, enemy and neutral are
    // reached only when no stronger dignity applies.
    QString sentence, label;
    if (g >= 0 && dignity::exaltationSignOf(P) == s) {
        // The g >= 0 in the condition also protects this call, which uses g as an array index.
        sentence = exaltationSentence(g);
        label = QStringLiteral("Exalted (Ucha)");
    } else if (g >= 0 && dignity::debilitationSignOf(P) == s) {
        sentence = P + QStringLiteral(" is debilitated (Neecha) in ") + R.name + QStringLiteral("; inspect cancellation (Neecha Bhanga) via ") + L +
                   QStringLiteral(" and aspects.");
        // These labels are more than display text: the code below recognises a strong or weak
        // dignity by how they begin, and the pada report quotes them. Rewording one means changing
        // those tests too.
        label = QStringLiteral("Debilitated (Neecha)");
    } else if (g >= 0 && dignity::moolatrikonaSignOf(P) == s) {
        sentence = P + QStringLiteral(" occupies its Moolatrikona Rashi (") + R.name +
                   QStringLiteral("), delivering strong, duty-focused classical potency.");
        label = QStringLiteral("Moolatrikona");
    } else if (dignity::ownsSign(P, s) || L == P) {
        sentence = P + QStringLiteral(" resides in its own sign ") + R.name +
                   QStringLiteral(" (Swakshetra), conferring stability, sovereignty, and self-reliance.");
        label = QStringLiteral("Own Sign (Swakshetra)");
    } else if (f.friends.contains(L)) {
        sentence = P + QStringLiteral(" is comfortable in friendly sign ") + R.name + QStringLiteral(" ruled by ") + L +
                   QStringLiteral(", supporting cooperative expression.");
        label = QStringLiteral("Friendly Sign (Mitra)");
    } else if (f.enemies.contains(L)) {
        sentence = P + QStringLiteral(" is placed in an inimical sign ") + R.name + QStringLiteral(" ruled by ") + L +
                   QStringLiteral(", requiring conscious effort to harmonize results.");
        label = QStringLiteral("Enemy Sign (Shatru)");
    } else {
        sentence = P + QStringLiteral(" occupies neutral sign ") + R.name + QStringLiteral(" ruled by ") + L +
                   QStringLiteral(", giving balanced and conditional results.");
        label = QStringLiteral("Neutral Sign (Sama)");
    }
    if (degreeFlag && std::isfinite(degreeInSign) && degreeInSign >= 0)
        sentence += QStringLiteral(" (") + P + QStringLiteral(" placed at ") + QString::number(degreeInSign, 'f', 2) +
                    QStringLiteral("°)");

    // A graha known to the index has a written text for each sign; for other names a sentence is
    // made from the sign's element and modality, which also avoids indexing with -1.
    const QString signText = g >= 0 ? QString::fromUtf8(detail::planetInSignText(g, s))
                                    : P + QStringLiteral(" in ") + R.name + QStringLiteral(" blends planetary karakatwas with ") +
                                          R.element + QStringLiteral(" and ") + R.modality + QStringLiteral(" qualities.");

    const int hc = dignity::clamp12(house);
    const QString H = ordinal(hc);
    const bool dus = in(hc, {6, 8, 12});
    // Moolatrikona is compared as a whole because its label has no bracketed addition, while the
    // other two are matched by their opening words.
    const bool strong = label.startsWith(QStringLiteral("Exalted")) || label == QLatin1String("Moolatrikona") ||
                        label.startsWith(QStringLiteral("Own Sign"));
    // Four outcomes, tested in order: strong in house 6, 8 or 12, strong elsewhere, debilitated,
    // and the rest. An exalted planet in house 8 is said to buffer the house, and in house 10 to
    // amplify it. Friendly, enemy and neutral signs share the last wording, told apart by the
    // label inside it.
    QString modulation;
    if (strong && dus)
        modulation = QStringLiteral("Strong Dignity in the ") + H + QStringLiteral(" Bhava: Being ") + label + QStringLiteral(" in ") + R.name +
                     QStringLiteral(", ") + P + QStringLiteral(" strongly buffers the harsher ") + H +
                     QStringLiteral("-house challenges—turning obstacles or seclusion into disciplined growth, foreign gains, or spiritual elevation.");
    else if (strong)
        modulation = QStringLiteral("Strong Dignity in the ") + H + QStringLiteral(" Bhava: Being ") + label + QStringLiteral(" in ") + R.name +
                     QStringLiteral(" amplifies the auspicious fruits of the ") + H + QStringLiteral(" house with enduring stability.");
    else if (label.startsWith(QStringLiteral("Debilitated")))
        modulation = QStringLiteral("Dignity Modulation in the ") + H + QStringLiteral(" Bhava: Being ") + label + QStringLiteral(" in ") +
                     R.name + QStringLiteral(", ") + P + QStringLiteral(" asks for patience, humility, and remedial balance in ") + H +
                     QStringLiteral("-house matters; check if ") + L + QStringLiteral(" supports Neecha Bhanga.");
    else
        modulation = QStringLiteral("Dignity Modulation in the ") + H + QStringLiteral(" Bhava: In ") + R.name + QStringLiteral(" (") + label +
                     QStringLiteral(" under dispositor ") + L + QStringLiteral("), the ") + H + QStringLiteral("-house themes manifest through ") +
                     R.traits.toLower();

    // Filled by position as well: a field added to or moved in RashiPlacementReport shifts the
    // values here, and since many are strings the compiler may not notice.
    return {P, R.name, R.sanskritName, R.symbol, R.lord, R.element, R.modality, label, sentence, signText, modulation, R.traits,
            R.spiritualMeaning};
}

// Settles the star and pada first, from the longitude if there is one and otherwise from the
// stored names, then derives the navamsa sign and writes the texts. An empty optional means that
// neither source could be used.
std::optional<NakshatraPadaReport> ParasharaReportsEngine::getNakshatraPadaReport(const Planet &planet,
                                                                                  const QList<Planet> &chartPlanets) {
    // Ketu's own longitude is the fallback only: when the chart holds a usable Rahu, the opposite
    // point replaces it.
    double lambda = planet.effectiveFullDegree();
    if (planet.name.toLower() == QLatin1String("ketu")) {
        for (const auto &p : chartPlanets)
            if (p.name.toLower() == QLatin1String("rahu") &&
                (p.signNo > 0 || (std::isfinite(p.fullDegree) && p.fullDegree > 0))) {
                // The nodes are half a circle apart, so Rahu at 200° puts Ketu at 380°, which
                // norm360 brings back to 20°. The first Rahu with a sign or a positive longitude
                // settles it.
                lambda = norm360(p.effectiveFullDegree() + 180.0);
                break;
            }
    }
    // Found: a longitude above 0, or a stored sign 1..12 it was rebuilt from.
    const bool found = (std::isfinite(lambda) && lambda > 0) || dignity::validSign(planet.signNo);
    // n counts stars from 0 and p counts padas from 1; the formulas below depend on that
    // difference.
    int n = 0, p = 1;
    if (found) {
        // A valid sign number alone is enough to get here, so a longitude that is not finite is
        // still possible and is read as 0 before the arithmetic.
        const double mu = norm360(std::isfinite(lambda) ? lambda : 0.0);
        // At 48°, 48 / 13°20′ is 3.6, so n is 3, the fourth star; the 8° left over make 2.4 padas,
        // so p is 3. The clamps keep a rounding slip at the top edge inside the 27 stars and 4
        // padas.
        n = std::clamp(static_cast<int>(std::floor(mu / kNakshatraSpan)), 0, 26);
        p = std::clamp(static_cast<int>(std::floor(std::fmod(mu, kNakshatraSpan) / kPadaSpan)), 0, 3) + 1;
    } else {
        const NakshatraData *named = AstroNakshatras::byName(planet.nakshatra);
        if (!named) return std::nullopt; // no position and no star: no row stands in
        // Goes back through the star's number, so AstroNakshatras::all() must be in number order
        // for the lookup below to find the same star.
        n = named->number - 1;
        bool ok = false;
        // A pada text that is not a number from 1 to 4 becomes pada 1 instead of rejecting the
        // report, since the star itself is known.
        const int v = planet.nakshatraPada.trimmed().toInt(&ok);
        p = (ok && v >= 1 && v <= 4) ? v : 1;
    }
    const NakshatraData &N = AstroNakshatras::all()[n];
    // The padas run through the twelve signs without a break, starting again every three stars.
    // With n = 3 and p = 3 this is 14 % 12 + 1 = 3, Gemini.
    const int navamsa = (4 * n + p - 1) % 12 + 1;
    const SignData &S = AstroHouseSignSignificance::getSign(navamsa);
    const QString P = planet.name.trimmed();
    const Friendship &f = friendshipOf(P);
    // Compares the planet with the star's ruler, not with a sign lord. A planet in its own star is
    // tested first, as it is in neither of its own lists and would otherwise read as neutral.
    QString relation;
    if (P == N.ruler)
        relation = P + QStringLiteral(" sits in its own ruled Nakshatra (") + N.name +
                   QStringLiteral("), giving pure, uninhibited expression of ") + N.shakti.toLower() + QLatin1Char('.');
    else if (f.friends.contains(N.ruler))
        relation = P + QStringLiteral(" harmonizes well with Nakshatra ruler ") + N.ruler +
                   QStringLiteral(", blending planetary discipline smoothly with ") + N.deity + QStringLiteral("'s blessings.");
    else if (f.enemies.contains(N.ruler))
        relation = P + QStringLiteral(" interacts dynamically with Nakshatra ruler ") + N.ruler +
                   QStringLiteral(", creating karmic friction that matures into wisdom through conscious effort.");
    else
        relation = P + QStringLiteral(" channels ") + N.name + QStringLiteral(" under ") + N.ruler +
                   QStringLiteral("'s stewardship, combining planetary significations with ") + N.symbol + QStringLiteral(" qualities.");

    // Read with p - 1, which stays in 0 to 3 because both ways of finding p limit it to 1 to 4.
    static const char *const padaTexts[4] = {
        "First Pada carries fiery initiative, righteous pioneering spirit (Dharma), and direct action toward goals.",
        "Second Pada grounds the star's energy in material stability, resourcefulness (Artha), discipline, and practical craftsmanship.",
        "Third Pada channels the star's Shakti through intellect, communication, versatility, partnerships (Kama), and analytical synthesis.",
        "Fourth Pada deepens the star into intuition, compassion, psychological insight, spiritual introspection (Moksha), and inner completion.",
    };
    static const char *const quarters[4] = {"Pada 1 (Dharma Quarter • Fire Navamsa)", "Pada 2 (Artha Quarter • Earth Navamsa)",
                                            "Pada 3 (Kama Quarter • Air Navamsa)", "Pada 4 (Moksha Quarter • Water Navamsa)"};
    NakshatraPadaReport r;
    r.nakshatraName = N.name;
    r.nakshatraNumber = N.number;
    r.ruler = N.ruler;
    r.deity = N.deity;
    r.symbol = N.symbol;
    r.gana = N.gana;
    r.pada = p;
    r.navamsaSign = S.name + QStringLiteral(" (") + S.sanskritName + QStringLiteral(")");
    r.padaQuarter = QString::fromUtf8(quarters[p - 1]);
    // relation already ends with a full stop, so the next piece starts with a space and a new
    // sentence.
    r.residence = QStringLiteral("Residing in ") + N.name + QStringLiteral(" (#") + QString::number(N.number) + QStringLiteral(", ruled by ") +
                  N.ruler + QStringLiteral(", Deity: ") + N.deity + QStringLiteral(", ") + N.gana + QStringLiteral(" Gana), ") + relation +
                  QStringLiteral(" It activates ") + N.shakti + QLatin1Char('.');
    // The navamsa sign, not the birth sign, is passed here. House and degree are left to their
    // defaults, which is harmless because the label depends on neither.
    const QString D = getPlanetInSignReport(P, navamsa, false).dignityLabel;
    r.interpretation = QString::fromUtf8(padaTexts[p - 1]) + QStringLiteral(" Because Pada ") + QString::number(p) +
                       QStringLiteral(" maps to ") + S.name + QStringLiteral(" (") + S.sanskritName + QStringLiteral(") Navamsa—where ") + P +
                       QStringLiteral(" attains ") + D + QStringLiteral(" dignity—its inner D9 results express ") + S.traits.toLower();
    r.source = QStringLiteral("Taittiriya Brahmana, Brihat Jataka & Nakshatra Chintamani");
    return r;
}

// Gives seven pairs in a fixed order: five from the sign's row, then the numbers and the metal.
QList<QPair<QString, QString>> ParasharaReportsEngine::getLuckyPoints(int ascendantSign) {
    // The columns must follow the order of keys below, and the rows the signs from 1 to 12.
    static const char *const rows[12][5] = {
        {"Tuesday", "Red Coral", "Crimson Red & Coral", "East", "Lord Kartikeya / Hanuman"},
        {"Friday", "Diamond / White Sapphire", "Silvery White & Cream", "South-East", "Goddess Mahalakshmi"},
        {"Wednesday", "Emerald", "Bright Green", "North", "Lord Vishnu / Budha"},
        {"Monday", "Pearl", "Pearl White & Silver", "North-West", "Lord Shiva / Parvati"},
        {"Sunday", "Ruby", "Golden Yellow & Orange", "East", "Lord Surya / Gayatri"},
        {"Wednesday", "Emerald", "Emerald Green", "South", "Lord Vishnu / Narayana"},
        {"Friday", "Diamond", "White & Pastel Pink", "West", "Goddess Lakshmi"},
        {"Tuesday", "Red Coral", "Deep Red & Rust", "North", "Lord Hanuman / Kartikeya"},
        {"Thursday", "Yellow Sapphire", "Bright Gold & Saffron", "North-East", "Lord Brihaspati / Dakshinamurthy"},
        {"Saturday", "Blue Sapphire", "Navy Blue & Dark Charcoal", "West", "Lord Shani / Bhairava"},
        {"Saturday", "Blue Sapphire", "Royal Blue & Violet", "West", "Lord Shiva / Shani"},
        {"Thursday", "Yellow Sapphire", "Golden Yellow & Mustard", "North-East", "Lord Vishnu / Guruvayurappa"},
    };
    static const char *const keys[5] = {"Lucky Day", "Auspicious Gemstone", "Favorable Color", "Auspicious Direction", "Guiding Deity"};
    const int s = dignity::clamp12(ascendantSign);
    QList<QPair<QString, QString>> out;
    for (int i = 0; i < 5; ++i) out.append({QString::fromLatin1(keys[i]), QString::fromLatin1(rows[s - 1][i])});
    // The first number is the sign itself and can reach 12; the other two are folded into 1 to 9.
    // Sign 1 gives 1, 5, 8 and sign 12 gives 12, 7, 1.
    out.append({QStringLiteral("Auspicious Numbers"),
                QStringLiteral("%1, %2, %3").arg(s).arg((s + 3) % 9 + 1).arg((s + 6) % 9 + 1)});
    // The starting value stands for signs 3 to 6, 10 and 11, which no test below names.
    QString metal = QStringLiteral("White Gold / Iron");
    if (s == 1 || s == 8) metal = QStringLiteral("Copper / Gold");
    else if (s == 2 || s == 7) metal = QStringLiteral("Silver / Platinum");
    else if (s == 9 || s == 12) metal = QStringLiteral("Pure Gold");
    out.append({QStringLiteral("Favorable Metal"), metal});
    return out;
}

QString ParasharaReportsEngine::getPhysicalCharacteristics(const QString &ascendantSign, const QString &ascendantLord,
                                                           double ascendantDegree) {
    // A degree that is not finite is shown as 0.0, which keeps "nan" out of the sentence.
    const double deg = std::isfinite(ascendantDegree) ? ascendantDegree : 0.0;
    return QStringLiteral("Physical Constitution as per Parashara Shastra (Tanu Bhava Analysis):\n\n• Stature & Build: ") + ascendantSign +
           QStringLiteral(" Ascendant (rising at ") + QString::number(deg, 'f', 1) +
           QStringLiteral("°) confers a well-proportioned, dignified physical frame with commanding posture and prominent forehead.\n\n"
                          "• Vitality & Constitution: The governing influence of ") +
           ascendantLord +
           QStringLiteral(" endows the body with steady stamina, strong digestive fire (Jatharagni), and swift recuperative powers after illness.\n\n"
                          "• Facial Features & Aura: Clear and expressive eyes radiating inner intelligence, a magnetic voice, and an aura that naturally inspires confidence in public assemblies.");
}

// The three names are inserted just as passed, without trimming or lookup, and the rest of the
// text is the same for every chart. An empty name leaves a gap in the sentence.
QString ParasharaReportsEngine::getNatureAndTemperament(const QString &ascendantSign, const QString &moonSign,
                                                        const QString &ascendantLord) {
    return QStringLiteral("According to Maharishi Parashara, the individual's foundational nature is forged by the confluence of the Ascendant (") +
           ascendantSign + QStringLiteral("), the Moon Sign (") + moonSign + QStringLiteral("), and the dispositor lord (") + ascendantLord +
           QStringLiteral(").\n\n• Core Temperament: Born with ") + ascendantSign +
           QStringLiteral(" Lagna, you possess a noble disposition, clarity of thought, and resilient moral fiber. Your actions reflect an innate drive toward honor and adherence to personal principles.\n\n"
                          "• Emotional Fabric: With the Moon residing in ") +
           moonSign +
           QStringLiteral(", your internal mind (Manas) is sensitive, reflective, and deeply intuitive. You process experiences with emotional equilibrium once initial turbulence settles.\n\n"
                          "• Behavioral Rhythm: Governed by ") +
           ascendantLord +
           QStringLiteral(", you exhibit patience under trial, steadfast loyalty toward close companions, and natural executive command when circumstances demand leadership.");
}

} // namespace vt
