/*
 * Scores two charts against each other on eight kootas worth 36 points together and turns the
 * result into labels and verdicts. calculate reduces each chart to a Moon record through mmMoon,
 * scores the pair with the mm functions, attaches a reading to each score and adds the Mars-based
 * dosha of both charts. The functions in the match namespace then work on that result object or on
 * its total, so they depend on the keys calculate writes. Signs run from 1 to 12 and nakshatras
 * from 0 to 26. The first chart is the groom's side, and swapping the charts can change the score.
 */
#include "utils/ashtakoota.h"

#include "models/kundli_model.h"
#include "utils/astro_nakshatras.h"
#include "utils/numeric.h"

#include <QJsonArray>
#include <array>
#include <cmath>

namespace vt {

namespace {

// The nakshatra and pada spans of the matching rules, as the tables were cast.
constexpr double kMatchNakSpan = 13.333333;
// Both spans are cut off at six decimals, so four padas come to 13.333332, a little less than one
// nakshatra. A quotient can therefore step past its last index at the very end of a range, which
// mmMoon handles by wrapping or clamping.
constexpr double kMatchPadaSpan = 3.333333;

// Indexed by the rank held in kVarnaRank, so the order of these names is also the order of
// precedence that mmVarna compares.
constexpr std::array<const char *, 4> kVarnas = {"Brahmin", "Kshatriya", "Vaishya", "Shudra"};
// Varna rank by Moon sign 1..12 (0 is the highest varna).
constexpr std::array<int, 12> kVarnaRank = {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0};

// The enumerators serve as indexes into kVashyaNames, so the two lists must keep the same order.
enum Vashya { Chatushpada, Manav, Jalachara, Keeta, Vanachara };
constexpr std::array<const char *, 5> kVashyaNames = {"Chatushpada", "Manav", "Jalachara", "Keeta", "Vanachara"};
constexpr std::array<Vashya, 12> kVashyaOfSign = {Chatushpada, Chatushpada, Manav,       Jalachara,
                                                  Vanachara,   Manav,       Manav,       Keeta,
                                                  Chatushpada, Chatushpada, Manav,       Jalachara};

// True when group a holds sway over group b. The relation is not symmetric: Chatushpada controls
// Jalachara but not the reverse, while Manav and Jalachara control each other. mmVashya therefore
// asks in both directions.
bool controls(Vashya a, Vashya b) {
    switch (a) {
    case Chatushpada: return b == Jalachara;
    case Manav: return b == Chatushpada || b == Jalachara;
    case Jalachara: return b == Keeta || b == Manav;
    case Keeta: return false;
    case Vanachara: return b == Chatushpada;
    }
    return false;
}

// Positions in this list are the yoni numbers used by kYoniOfNak and kYoniEnemies, so reordering
// the names means renumbering both tables.
constexpr std::array<const char *, 14> kYoniNames = {"Ashwa", "Gaja",  "Mesh",  "Sarpa",  "Shwan",
                                                     "Marjar", "Mushak", "Gau", "Mahish", "Vyaghra",
                                                     "Mrig",  "Vanar", "Nakul", "Simha"};
constexpr std::array<int, 27> kYoniOfNak = {0, 1, 2, 3, 3, 4, 5, 2, 5, 6, 6, 7, 8, 9,
                                            8, 9, 10, 10, 4, 11, 12, 11, 13, 0, 13, 7, 1};
// Each of the 14 yonis stands in exactly one pair, and a pair is stored in one order, which is why
// mmYoni tests it both ways round.
constexpr std::array<std::pair<int, int>, 7> kYoniEnemies = {
    {{0, 8}, {1, 13}, {2, 11}, {3, 12}, {4, 10}, {5, 6}, {7, 9}}};

constexpr std::array<const char *, 3> kNadiNames = {"Aadi", "Madhya", "Antya"};
// The nadi runs forward and then back, 0 1 2 2 1 0, and repeats over the 27 nakshatras, giving
// nine nakshatras to each nadi.
constexpr std::array<int, 27> kNadiOfNak = {0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1,
                                            2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1, 2};

constexpr std::array<const char *, 9> kTaraNames = {"Janma", "Sampat", "Vipat",  "Kshema",     "Pratyak",
                                                    "Sadhak", "Vadha", "Mitra", "Param Mitra"};

constexpr std::array<const char *, 12> kSignLords = {"Mars",    "Venus",  "Mercury", "Moon",
                                                     "Sun",     "Mercury", "Venus",  "Mars",
                                                     "Jupiter", "Saturn", "Saturn", "Jupiter"};

// How one lord regards the others. The view is one-sided: the Moon lists Mercury as a friend, yet
// Mercury lists the Moon nowhere and so counts it an enemy. mmGraha needs the entries of both
// lords for this reason.
struct Maitri {
    const char *lord;
    std::initializer_list<const char *> friends;
    std::initializer_list<const char *> neutrals;
};
// Classical natural relations; every pair not listed is an enemy relation.
const std::array<Maitri, 7> &maitriTable() {
    // The initializer lists point to arrays that live as long as this object, so the table must
    // stay static. A table built locally and copied out would leave those lists dangling.
    static const std::array<Maitri, 7> t = {{
        {"Sun", {"Moon", "Mars", "Jupiter"}, {"Mercury"}},
        {"Moon", {"Sun", "Mercury"}, {"Mars", "Jupiter", "Venus", "Saturn"}},
        {"Mars", {"Sun", "Moon", "Jupiter"}, {"Venus", "Saturn"}},
        {"Mercury", {"Sun", "Venus"}, {"Mars", "Jupiter", "Saturn"}},
        {"Jupiter", {"Sun", "Moon", "Mars"}, {"Saturn"}},
        {"Venus", {"Mercury", "Saturn"}, {"Jupiter", "Mars"}},
        {"Saturn", {"Mercury", "Venus"}, {"Jupiter"}},
    }};
    return t;
}

bool listed(std::initializer_list<const char *> list, const QString &name) {
    for (const char *n : list)
        if (name == QLatin1String(n)) return true;
    return false;
}

// The pointer leads into the static table and stays valid for the whole run. Names are matched
// exactly, and a name outside the seven lords gives null.
const Maitri *maitriOf(const QString &lord) {
    for (const Maitri &m : maitriTable())
        if (lord == QLatin1String(m.lord)) return &m;
    return nullptr;
}

QString lordOfSign(int sign) { return sign >= 1 && sign <= 12 ? QString::fromLatin1(kSignLords[sign - 1]) : QString(); }

// Numbers the ganas 0 for Deva, 1 for Manusha and 2 for Rakshasa, the digits mmGana combines into
// one case value. Any text other than the two tested falls to 1, so a changed spelling in the
// nakshatra table would quietly become 1.
int ganaIndex(int nak) {
    const QString g = AstroNakshatras::all()[static_cast<size_t>(posMod(nak, 27))].gana;
    if (g == QLatin1String("Deva")) return 0;
    if (g == QLatin1String("Rakshasa")) return 2;
    return 1;
}

// The planet list of a chart map: "d1_planets", else "planets"; a map's values.
QJsonArray planetList(const QJsonObject &chart) {
    // The key's presence decides, not its value: a chart with a null "d1_planets" gives an empty
    // list even when "planets" is filled.
    const QJsonValue v = chart.contains(QLatin1String("d1_planets")) ? chart.value(QLatin1String("d1_planets"))
                                                                        : chart.value(QLatin1String("planets"));
    if (v.isUndefined() || v.isNull()) return {};
    if (v.isArray()) return v.toArray();
    if (v.isObject()) {
        QJsonArray a;
        const QJsonObject o = v.toObject();
        // The map's keys are dropped, so an entry must carry its own name under "planet" or "name"
        // for findPlanet to see it.
        for (auto it = o.begin(); it != o.end(); ++it) a.append(it.value());
        return a;
    }
    throw MatchInputError("the chart's planet list is neither a list nor a map");
}

// Numbers and booleans become text too, while null, missing values, lists and maps give an empty
// string, which the number parsers below treat as unreadable.
QString valueText(const QJsonValue &v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) return numText(v.toDouble());
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// Returns the first entry whose name matches. The chart's name is lowered before the comparison
// and the argument is not, so callers must pass lower case.
std::optional<QJsonObject> findPlanet(const QJsonObject &chart, QLatin1String name) {
    for (const QJsonValue &e : planetList(chart)) {
        // Entries are checked as the search reaches them, so a malformed one standing after the
        // match goes unnoticed.
        if (!e.isObject()) throw MatchInputError("a planet entry of the chart is not a map");
        const QJsonObject p = e.toObject();
        const QJsonValue n = p.contains(QLatin1String("planet")) ? p.value(QLatin1String("planet"))
                                                                  : p.value(QLatin1String("name"));
        if (valueText(n).toLower() == name) return p;
    }
    return std::nullopt;
}

// Accepts a number or a text such as " 45.5 ". Unreadable or non-finite text becomes 0.0, so the
// caller cannot tell a missing value from a true zero.
double realOf(const QJsonValue &v) {
    if (v.isDouble()) return v.toDouble();
    bool ok = false;
    const double d = valueText(v).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// A JSON number is floored, so 3.9 gives 3, but text must itself be a whole number: "3.9" gives no
// value. The empty result lets mmMoon go on to its next source.
std::optional<int> wholeOf(const QJsonValue &v) {
    if (v.isDouble()) return static_cast<int>(std::floor(v.toDouble()));
    bool ok = false;
    const int i = valueText(v).trimmed().toInt(&ok);
    return ok ? std::optional<int>(i) : std::nullopt;
}

// Names must match exactly. signName counts from 0 and the result from 1, which leaves 0 free to
// mean "not found"; mmLagna relies on that by testing the result as a condition.
int signOfName(const QString &s) {
    for (int i = 0; i < 12; ++i)
        if (s == signName(i)) return i + 1;
    return 0;
}

// The templates are read as UTF-8 because some hold a long dash. A template without a placeholder
// passes through unchanged.
QString fill(const char *text, const QString &boy, const QString &girl) {
    return QString::fromUtf8(text).replace(QLatin1String("<boy>"), boy).replace(QLatin1String("<girl>"), girl);
}

// One koota's three texts. mmInterp picks among them by the share of points reached.
struct Reading {
    const char *koota;
    const char *good;
    const char *average;
    const char *low;
};

// The first string of each entry must equal the name calculate gives to add, or mmInterp falls
// back to a plain score line.
const std::array<Reading, 8> kReadings = {{
    {"Varna",
     "The <boy> and <girl> varna combination shows good compatibility in temperament, working style and social "
     "objectives. The couple will find it easy to understand each other's ambitions.",
     "The <boy> and <girl> varna combination shows moderate compatibility. With mutual effort to respect each "
     "other's working styles, this can work well.",
     "The <boy> and <girl> varna combination indicates some incompatibility in temperament and outlook. If other "
     "gunas match well, this union can still be considered."},
    {"Vashya",
     "The <boy> and <girl> Vashya combination shows good mutual control and affection. Both partners will be "
     "devoted and respectful toward each other.",
     "This Vashya combination shows moderate compatibility. There may be occasional ego clashes but mutual "
     "understanding can overcome them.",
     "This Vashya combination can cause difficulty in adjustment. The couple may have problems regarding ego and "
     "happiness. Other well-matched gunas can compensate."},
    {"Tara",
     "Tara matching (<boy> / <girl>) is auspicious. It indicates good health, prosperity, happiness and long life "
     "for both partners.",
     "This Tara combination indicates average compatibility. Subtle psychological difficulties may arise but can "
     "be overcome with patience.",
     "This Tara combination may indicate psychological difficulties and communication gaps. Building trust and "
     "open communication is recommended."},
    {"Yoni",
     "The <boy> and <girl> Yoni combination indicates excellent mental and physical compatibility, deep affection "
     "and a harmonious intimate life.",
     "This Yoni combination shows moderate compatibility. Biological and instinctive nature shows some differences "
     "but mutual attraction remains.",
     "This Yoni combination shows low sexual and mental compatibility. The partners may find it difficult to "
     "understand each other's instinctive natures."},
    {"Graha Maitri",
     "Graha Maitri (<boy> lord / <girl> lord) is excellent. Both partners share deep friendship and will support "
     "each other's growth throughout life.",
     "Moderate Graha Maitri. The planetary lords have a neutral relationship. The couple can build friendship with "
     "conscious effort.",
     "The planetary lords are inimical. This may cause ego clashes and disagreements. Spiritual remedies and "
     "conscious effort can help overcome this."},
    {"Gana",
     "Both partners belong to <boy> Gana — an excellent match. They share the same temperament, values and "
     "approach to life, producing a naturally harmonious couple.",
     "Gana (<boy> / <girl>) shows moderate compatibility. With mutual adjustment and understanding, this couple "
     "can build a good relationship.",
     "This Gana combination (<boy> / <girl>) is not considered favorable by classical texts. Strong spiritual "
     "remedies are recommended before proceeding."},
    {"Bhakoot",
     "Bhakoot (<boy> / <girl>) is auspicious. Both partners will be devoted to family and become excellent life "
     "partners with warm and honest personalities.",
     "This Bhakoot gives mixed results. Some challenges in family life may arise but love and emotional bonding "
     "remain strong.",
     "Bhakoot (<boy> / <girl>) is inauspicious. It may bring challenges to family prosperity and health. Bhakoot "
     "Shanti remedies are strongly recommended."},
    {"Nadi",
     "Nadi (<boy> / <girl>) is compatible. Both will support each other spiritually and emotionally. This alliance "
     "strengthens overall compatibility.",
     "Moderate Nadi compatibility. With proper remedies and conscious effort, this combination can work.",
     "Both partners have the same Nadi — Nadi Dosha is present. This is a significant concern affecting health "
     "and progeny. Nadi Shanti puja is strongly recommended."},
}};

// A good Gana score between two different ganas (Deva groom, Manusha bride).
constexpr const char *kGanaGoodMixed =
    "Gana (<boy> / <girl>) is a favourable pairing. The temperaments differ a little but complement each other, "
    "and classical texts count this combination as well matched.";

} // namespace

// A sign outside 1 to 12 gives an empty string here and in vashyaOfSign, whereas the nakshatra
// lookups below wrap their index instead, so -1 reads as 26.
QString MatchMakingCalculator::varnaOfSign(int sign) {
    return sign >= 1 && sign <= 12 ? QString::fromLatin1(kVarnas[static_cast<size_t>(kVarnaRank[sign - 1])]) : QString();
}
QString MatchMakingCalculator::vashyaOfSign(int sign) {
    return sign >= 1 && sign <= 12 ? QString::fromLatin1(kVashyaNames[kVashyaOfSign[sign - 1]]) : QString();
}
QString MatchMakingCalculator::yoniOfNakshatra(int nak) {
    return QString::fromLatin1(kYoniNames[static_cast<size_t>(kYoniOfNak[static_cast<size_t>(posMod(nak, 27))])]);
}
QString MatchMakingCalculator::ganaOfNakshatra(int nak) {
    return AstroNakshatras::all()[static_cast<size_t>(posMod(nak, 27))].gana;
}
QString MatchMakingCalculator::nadiOfNakshatra(int nak) {
    return QString::fromLatin1(kNadiNames[static_cast<size_t>(kNadiOfNak[static_cast<size_t>(posMod(nak, 27))])]);
}
// Tara numbers count from 1 and wrap by 9: 1 is Janma, 9 is Param Mitra, and 0 also lands on Param
// Mitra.
QString MatchMakingCalculator::taraName(int taraNumber) {
    return QString::fromLatin1(kTaraNames[static_cast<size_t>(posMod(taraNumber - 1, 9))]);
}

// Gives the point when A's varna is equal to or higher than B's, a lower rank being higher. Signs
// 4 and 1 have ranks 0 and 1 and score 1.0; swapped, they score 0.0. An invalid sign takes the
// lowest rank, 3.
double MatchMakingCalculator::mmVarna(int signA, int signB) {
    const int ra = signA >= 1 && signA <= 12 ? kVarnaRank[signA - 1] : 3;
    const int rb = signB >= 1 && signB <= 12 ? kVarnaRank[signB - 1] : 3;
    return ra <= rb ? 1.0 : 0.0;
}

// The order of the tests sets the score. Signs 1 and 4 are Chatushpada and Jalachara, so A
// controls B for 2.0; swapped, only B controls A, for 0.5. Manav with Jalachara gets 2.0 either
// way, because the first control test already succeeds.
double MatchMakingCalculator::mmVashya(int signA, int signB) {
    // Must precede the group test, which would give two equal signs 1.0. It also runs before the
    // range check, so equal numbers score 2.0 whatever they are.
    if (signA == signB) return 2.0;
    if (signA < 1 || signA > 12 || signB < 1 || signB > 12) return 0.0;
    const Vashya a = kVashyaOfSign[signA - 1], b = kVashyaOfSign[signB - 1];
    if (a == b) return 1.0;
    if (controls(a, b)) return 2.0;
    if (controls(b, a)) return 0.5;
    return 0.0;
}

double MatchMakingCalculator::mmTara(int nakA, int nakB) {
    // Counted inclusively each way; the 3rd, 5th and 7th taras (Vipat,
    // Pratyak, Vadha) score nothing in that direction.
    const auto direction = [](int from, int to) {
        // From nakshatra 0 to 2 the count is 3, which scores nothing; back again it is 26,
        // remainder 8, which scores 1.5. The two remainders always add up to 2 modulo 9, which no
        // pair of 3, 5 and 7 does, so the total is 1.5 or 3.0 and never 0.
        const int r = (posMod(to - from, 27) + 1) % 9;
        return (r == 3 || r == 5 || r == 7) ? 0.0 : 1.5;
    };
    return direction(nakA, nakB) + direction(nakB, nakA);
}

// Equal yonis score 4, enemies 0 and other pairs 2. Nakshatras 0 and 12 have yonis 0 and 8, an
// enemy pair, and score 0.
double MatchMakingCalculator::mmYoni(int nakA, int nakB) {
    const int a = kYoniOfNak[static_cast<size_t>(posMod(nakA, 27))];
    const int b = kYoniOfNak[static_cast<size_t>(posMod(nakB, 27))];
    if (a == b) return 4.0;
    for (const auto &[x, y] : kYoniEnemies)
        if ((a == x && b == y) || (a == y && b == x)) return 0.0;
    return 2.0;
}

// Scores how the two sign lords regard each other, and gives the same result with the signs
// swapped. Two signs under one lord, such as 1 and 8 under Mars, get the full 5 without a table
// lookup.
double MatchMakingCalculator::mmGraha(int signA, int signB) {
    const QString la = lordOfSign(signA), lb = lordOfSign(signB);
    if (la.isEmpty() || lb.isEmpty()) return 0.0;
    if (la == lb) return 5.0;
    // Both pointers are used unchecked. This holds because every name in kSignLords has an entry
    // in maitriTable with the same spelling, and the two tables must be changed together.
    const Maitri *ma = maitriOf(la), *mb = maitriOf(lb);
    const bool fAB = listed(ma->friends, lb), fBA = listed(mb->friends, la);
    const bool nAB = listed(ma->neutrals, lb), nBA = listed(mb->neutrals, la);
    if (fAB && fBA) return 5.0;
    // Sun and Mercury show this case: the Sun holds Mercury neutral while Mercury holds the Sun a
    // friend, giving 4.
    if ((fAB && nBA) || (fBA && nAB)) return 4.0;
    if (nAB && nBA) return 3.0;
    // Reached when one side is a friend and the other an enemy, as with Moon and Mercury. Neutral
    // against enemy falls through to 0.
    if (fAB || fBA) return 1.0;
    return 0.0;
}

double MatchMakingCalculator::mmGana(int nakA, int nakB) {
    const int a = ganaIndex(nakA), b = ganaIndex(nakB);
    if (a == b) return 6.0;
    // Reads the two gana numbers as base-3 digits, A first, so each ordered pair has its own
    // value. The default takes 5, 6 and 7: Manusha with Rakshasa, and a Rakshasa groom with either
    // other gana.
    switch (3 * a + b) {
    case 1: return 5.0; // Deva groom, Manusha bride
    case 2: return 1.0; // Deva, Rakshasa
    case 3: return 6.0; // Manusha, Deva
    default: return 0.0;
    }
}

// k is the inclusive count from A to B. Counts in the two directions add up to 14 unless the signs
// are equal, so listing both halves of 2/12, 5/9 and 6/8 makes the score symmetric: signs 1 and 6
// count 6 one way and 8 the other, and score 0 both ways.
double MatchMakingCalculator::mmBhakoot(int signA, int signB) {
    const int k = posMod(signB - signA, 12) + 1;
    return (k == 2 || k == 12 || k == 5 || k == 9 || k == 6 || k == 8) ? 0.0 : 7.0;
}

QString MatchMakingCalculator::bhakootRelation(int signA, int signB) {
    switch (posMod(signB - signA, 12) + 1) {
    case 1: return QStringLiteral("1/1 (Same Rashi)");
    case 2: case 12: return QStringLiteral("2/12 (Dwirdwadash)");
    case 3: case 11: return QStringLiteral("3/11 (Labh-Parakram)");
    case 4: case 10: return QStringLiteral("4/10 (Kendra)");
    case 5: case 9: return QStringLiteral("5/9 (Navpancham)");
    case 6: case 8: return QStringLiteral("6/8 (Shadashtak)");
    // After the cases above only a count of 7 is left.
    default: return QStringLiteral("7/7 (Samsaptak)");
    }
}

// Builds the record the scoring runs on: longitude, nakshatra index, sign, nakshatra name and
// pada. No Moon in the chart gives no value. For longitude 45 the index is 3, the sign 2 and the
// computed pada 2.
std::optional<QJsonObject> MatchMakingCalculator::mmMoon(const QJsonObject &chart) {
    const auto moon = findPlanet(chart, QLatin1String("moon"));
    if (!moon) return std::nullopt;
    const QJsonValue lv = moon->contains(QLatin1String("full_degree")) ? moon->value(QLatin1String("full_degree"))
                                                                        : moon->value(QLatin1String("longitude"));
    // A missing or unreadable longitude becomes 0, which places the Moon in sign 1 and nakshatra
    // 0. Taking the remainder by 360 also keeps the index below from going negative.
    const double lon = posMod(realOf(lv), 360.0);
    // Just under 360 degrees the quotient can reach 27 because the span is slightly short; the
    // remainder keeps the index inside the 27-entry tables.
    const int ni = static_cast<int>(std::floor(lon / kMatchNakSpan)) % 27;
    const int sn = std::min(12, static_cast<int>(std::floor(lon / 30.0)) + 1);
    // The chart's own name and pada win over computed ones, but serve for display: the scores use
    // ni and sn, which come from the longitude alone.
    QString nak = moon->value(QLatin1String("nakshatra")).toString();
    if (nak.isEmpty()) nak = AstroNakshatras::all()[static_cast<size_t>(ni)].name;
    std::optional<int> pada = wholeOf(moon->value(QLatin1String("nakshatra_pada")));
    if (!pada) pada = wholeOf(moon->value(QLatin1String("pada")));
    // The remainder can reach just past four pada spans, where the quotient would give a fifth
    // pada, so it is held at 4.
    if (!pada) pada = std::min(4, static_cast<int>(std::floor(std::fmod(lon, kMatchNakSpan) / kMatchPadaSpan)) + 1);
    return QJsonObject{{"lon", lon}, {"ni", ni}, {"sn", sn}, {"nak", nak}, {"pada", *pada}};
}

// Tries the sources in a fixed order: sign numbers, the ascendant map, the sign name, then a
// longitude. Sign 1 is the answer when none is present.
int MatchMakingCalculator::mmLagna(const QJsonObject &chart) {
    for (const char *key : {"lagna_sign_no", "ascendant_sign_no"}) {
        const QJsonValue v = chart.value(QLatin1String(key));
        // The first key that holds a value settles the matter. If that value cannot be read the
        // lagna is 1, and later sources are not tried.
        if (!v.isUndefined() && !v.isNull()) return wholeOf(v).value_or(1);
    }
    const QJsonValue d1 = chart.value(QLatin1String("d1_ascendant"));
    if (d1.isObject()) {
        const QJsonObject o = d1.toObject();
        if (o.contains(QLatin1String("sign_no"))) return wholeOf(o.value(QLatin1String("sign_no"))).value_or(1);
        if (const int s = signOfName(o.value(QLatin1String("sign")).toString())) return s;
    }
    if (const int s = signOfName(chart.value(QLatin1String("ascendant_sign")).toString())) return s;
    for (const char *key : {"ascendant_longitude", "ascendant_degree"}) {
        const QJsonValue v = chart.value(QLatin1String(key));
        // Longitude 45 gives sign 2. The lower bound matters for a negative value, where the floor
        // would lead to 0 or less.
        if (!v.isUndefined() && !v.isNull()) return std::max(1, static_cast<int>(std::floor(realOf(v) / 30.0)) + 1);
    }
    return 1;
}

// Counts the house of Mars inclusively from the lagna: Mars in sign 4 with lagna 10 is in house 7.
// A chart without Mars gives 0, which no real house uses and which mmMangal reads as no dosha.
int MatchMakingCalculator::mmMarsHouse(const QJsonObject &chart) {
    const int lagna = mmLagna(chart);
    const auto mars = findPlanet(chart, QLatin1String("mars"));
    if (!mars) return 0;
    int sign = 0;
    if (mars->contains(QLatin1String("sign_no"))) sign = wholeOf(mars->value(QLatin1String("sign_no"))).value_or(0);
    else if (mars->contains(QLatin1String("full_degree")))
        sign = static_cast<int>(std::floor(realOf(mars->value(QLatin1String("full_degree"))) / 30.0)) + 1;
    return posMod(sign - lagna, 12) + 1;
}

QJsonObject MatchMakingCalculator::mmMangal(const QJsonObject &chart) {
    const int h = mmMarsHouse(chart);
    const bool dosha = h == 1 || h == 2 || h == 4 || h == 7 || h == 8 || h == 12;
    return {{"house", h}, {"dosha", dosha}};
}

// Chooses a text by the share of the maximum: from 0.75 the good one, from 0.4 the average one,
// below that the low one. A Vashya score of 1 out of 2 is 0.5 and reads as average.
QString MatchMakingCalculator::mmInterp(const QString &koota, const QString &boy, const QString &girl, double pts,
                                        double max) {
    const double ratio = max > 0 ? pts / max : 0.0;
    for (const Reading &r : kReadings) {
        if (koota != QLatin1String(r.koota)) continue;
        if (ratio >= 0.75) {
            // The usual good text says that both share one gana, which would be untrue here.
            // Scores of 5 and 6 can both come from different ganas, so the names are compared
            // rather than the points.
            if (koota == QLatin1String("Gana") && boy != girl) return fill(kGanaGoodMixed, boy, girl);
            return fill(r.good, boy, girl);
        }
        return fill(ratio >= 0.4 ? r.average : r.low, boy, girl);
    }
    return QStringLiteral("Score: ") + numText(pts) + QLatin1Char('/') + numText(max);
}

// Gives no value when either chart lacks a Moon. A planet list of the wrong shape raises
// MatchInputError from findPlanet, and nothing here catches it.
std::optional<QJsonObject> MatchMakingCalculator::calculate(const QJsonObject &chartA, const QJsonObject &chartB,
                                                            const QJsonObject &personA, const QJsonObject &personB) {
    const auto moonA = mmMoon(chartA);
    const auto moonB = mmMoon(chartB);
    if (!moonA || !moonB) return std::nullopt;
    const int nA = moonA->value(QLatin1String("ni")).toInt(), nB = moonB->value(QLatin1String("ni")).toInt();
    const int sA = moonA->value(QLatin1String("sn")).toInt(), sB = moonB->value(QLatin1String("sn")).toInt();

    QJsonArray kootas;
    double total = 0;
    // Appends one koota row and adds its points to the total, so the sum and the rows cannot drift
    // apart. The maxima passed below, 1 to 8, make up the 36 points that the bands in the match
    // namespace are measured against.
    const auto add = [&](const char *name, double pts, double max, const char *area, const QString &boy,
                         const QString &girl) {
        const QString n = QString::fromLatin1(name);
        QJsonObject k{{"name", n},   {"pts", pts},   {"max", max}, {"area", QString::fromLatin1(area)},
                      {"boy", boy}, {"girl", girl}, {"desc", mmInterp(n, boy, girl, pts, max)}};
        // doshasOf reads this extra key back from the row.
        if (n == QLatin1String("Bhakoot")) k.insert(QStringLiteral("relation"), bhakootRelation(sA, sB));
        kootas.append(k);
        total += pts;
    };
    add("Varna", mmVarna(sA, sB), 1, "Work & Ego", varnaOfSign(sA), varnaOfSign(sB));
    add("Vashya", mmVashya(sA, sB), 2, "Dominance", vashyaOfSign(sA), vashyaOfSign(sB));
    // Each side's tara is the remainder by 9 of its inclusive count (0 is the 9th).
    const int tF = (posMod(nB - nA, 27) + 1) % 9, tB = (posMod(nA - nB, 27) + 1) % 9;
    add("Tara", mmTara(nA, nB), 3, "Destiny", taraName(tF == 0 ? 9 : tF), taraName(tB == 0 ? 9 : tB));
    add("Yoni", mmYoni(nA, nB), 4, "Mentality", yoniOfNakshatra(nA), yoniOfNakshatra(nB));
    add("Graha Maitri", mmGraha(sA, sB), 5, "Compatibility", lordOfSign(sA), lordOfSign(sB));
    add("Gana", mmGana(nA, nB), 6, "Nature", ganaOfNakshatra(nA), ganaOfNakshatra(nB));
    add("Bhakoot", mmBhakoot(sA, sB), 7, "Love & Family", signNameOfNumber(sA), signNameOfNumber(sB));
    // The tables are indexed without wrapping because mmMoon has already brought ni into 0 to 26.
    const bool sameNadi = kNadiOfNak[static_cast<size_t>(nA)] == kNadiOfNak[static_cast<size_t>(nB)];
    add("Nadi", sameNadi ? 0.0 : 8.0, 8, "Health & Gene", nadiOfNakshatra(nA), nadiOfNakshatra(nB));

    const QJsonObject md1 = mmMangal(chartA), md2 = mmMangal(chartB);
    // Takes the person by value, so the caller's object stays unchanged while the computed fields
    // are added. A field already present under one of these keys is overwritten.
    const auto summary = [](QJsonObject p, const QJsonObject &moon, int ni, const QJsonObject &md) {
        p.insert(QStringLiteral("moon_sign"), signNameOfNumber(moon.value(QLatin1String("sn")).toInt()));
        p.insert(QStringLiteral("nak"), moon.value(QLatin1String("nak")));
        p.insert(QStringLiteral("pada"), moon.value(QLatin1String("pada")));
        p.insert(QStringLiteral("nak_lord"), AstroNakshatras::all()[static_cast<size_t>(ni)].ruler);
        p.insert(QStringLiteral("gana"), ganaOfNakshatra(ni));
        p.insert(QStringLiteral("nadi"), nadiOfNakshatra(ni));
        p.insert(QStringLiteral("manglik"), md.value(QLatin1String("dosha")));
        p.insert(QStringLiteral("manglik_house"), md.value(QLatin1String("house")));
        return p;
    };
    return QJsonObject{
        {"p1", summary(personA, *moonA, nA, md1)},
        {"p2", summary(personB, *moonB, nB, md2)},
        {"kootas", kootas},
        {"total", total},
        {"nadi_dosha", sameNadi},
        {"md1", md1},
        {"md2", md2},
        {"both_md", md1.value(QLatin1String("dosha")).toBool() && md2.value(QLatin1String("dosha")).toBool()},
    };
}

namespace match {

// Limits are tested from the top down and are inclusive, so 28 is already Very Good and 27.5 is
// still Good. Reordering the tests would let a lower band catch higher totals.
MatchBand bandOf(double total) {
    if (total >= 32) return {QStringLiteral("Excellent Match (अति उत्तम मिलान) ✨"), MatchTone::DeepGreen};
    if (total >= 28) return {QStringLiteral("Very Good Match (उत्तम मिलान)"), MatchTone::Green};
    if (total >= 24) return {QStringLiteral("Good Match (मध्यम मिलान)"), MatchTone::Blue};
    if (total >= 18) return {QStringLiteral("Average Match (साधारण मिलान)"), MatchTone::Amber};
    return {QStringLiteral("Below Average (विचारणीय)"), MatchTone::Red};
}

// Rebuilds the dosha flags from the keys of a result object, so renaming a key in calculate must
// be matched here. Missing flags read as false.
MatchDoshas doshasOf(const QJsonObject &result) {
    MatchDoshas d;
    d.manglikA = result.value(QLatin1String("p1")).toObject().value(QLatin1String("manglik")).toBool();
    d.manglikB = result.value(QLatin1String("p2")).toObject().value(QLatin1String("manglik")).toBool();
    // When both sides are manglik the dosha counts as cancelled. The two single flags are checked
    // as well, so a result without "both_md" still gives the same answer.
    d.manglikCancelled = result.value(QLatin1String("both_md")).toBool() || (d.manglikA && d.manglikB);
    d.nadi = result.value(QLatin1String("nadi_dosha")).toBool();
    double bhakoot = 0;
    for (const QJsonValue &k : result.value(QLatin1String("kootas")).toArray()) {
        const QJsonObject o = k.toObject();
        if (!o.value(QLatin1String("name")).toString().toLower().contains(QLatin1String("bhakoot"))) continue;
        bhakoot = realOf(o.value(QLatin1String("pts")));
        d.bhakootRelation = o.value(QLatin1String("relation")).toString();
    }
    // The points start at 0, so a result with no Bhakoot row is reported as having the dosha too,
    // with an empty relation.
    d.bhakoot = bhakoot == 0;
    return d;
}

// The score is judged before the doshas: a total of 17.5 gets the Red verdict whatever the flags
// say.
MatchVerdict verdictOf(double total, const MatchDoshas &d) {
    if (total < 18)
        return {QStringLiteral("Not Recommended by Shastras (विचारणीय मिलान)"),
                QStringLiteral("The Guna Milan score is below the classical threshold of 18 points. An experienced "
                               "Vedic astrologer should be consulted."),
                MatchTone::Red};
    if (!d.nadi || d.manglikCancelled) {
        if (total >= 28)
            return {QStringLiteral("Divine Match (अति उत्तम विवाह संबंध)"),
                    QStringLiteral("Exceptional Guna score with harmonious planetary alignments. This union is "
                                   "blessed by the divine energies of Maharishi Parashara Shastra."),
                    MatchTone::Green};
        return {QStringLiteral("Highly Recommended Alliance (अत्यंत शुभ एवं संस्तुत)"),
                QStringLiteral("The cosmic gunas and planetary alignments are highly auspicious, promising harmony, "
                               "spiritual unity and lifelong happiness."),
                MatchTone::Green};
    }
    return {QStringLiteral("Conditionally Approved with Nadi Shanti (नाड़ी शांति उपरांत संस्तुत)"),
            QStringLiteral("Overall Guna score is satisfactory, but Nadi Dosha is present. Vedic remedies such as Nadi "
                           "Shanti Puja and Maha-Mrityunjaya Japa are recommended."),
            MatchTone::Amber};
}

// Rounds to one decimal and drops a zero decimal: 24.0 becomes "24" and 23.5 stays "23.5".
// QString::number always writes a point, whatever the user's locale, so the ".0" test holds.
QString pointsText(double v) {
    QString t = QString::number(v, 'f', 1);
    if (t.endsWith(QLatin1String(".0"))) t.chop(2);
    return t;
}

} // namespace match

} // namespace vt
