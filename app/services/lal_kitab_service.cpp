/*
 * Turns a computed chart into Lal Kitab readings: chart type flags, debts, per-planet findings, an
 * aspect grid, pair effects and a yearly chart. analyzeKundli is the main path: it sorts the
 * planets into a house map once, then hands that map to the classifiers, while the per-planet pass
 * also reads the chart itself. The yearly path is separate: calculateAnnualChart shifts the natal
 * houses by age, and its list is what getVarshaphalaYogas expects. The functions work on their
 * arguments and on constant tables, so no result depends on an earlier call. House numbers run
 * from 1 to 12, and 0 stands for a planet or house that was not found.
 */
#include "services/lal_kitab_service.h"

#include "services/lal_kitab_service_tables.h"
#include "utils/astro_doshas.h"
#include "utils/numeric.h"

#include <QHash>
#include <array>
#include <cstdlib>
#include <cstdint>

namespace vt {

namespace {

using lalkitab::RemedyRow;

// One planet's fixed relations. Enmity and friendship are stored one way, from the row's planet to
// the others, and need not be returned: Mercury lists Moon as an enemy, but Moon does not list
// Mercury. Code that wants either direction has to look up both rows.
struct GrahaRow {
    const char *name;
    int pakkaGhar;
    QStringList enemies;
    QStringList friends;
};

const std::array<GrahaRow, 9> &grahaTable()
{
    // Built on first use and kept until the program ends, which is why grahaRow can return
    // pointers into it and enemiesOf and friendsOf can return references to its lists.
    static const std::array<GrahaRow, 9> table = {{
        {"Sun", 1, {"Venus", "Saturn", "Rahu", "Ketu"}, {"Jupiter", "Mars", "Moon"}},
        {"Moon", 4, {"Rahu", "Ketu"}, {"Sun", "Jupiter"}},
        {"Mars", 3, {"Mercury", "Rahu", "Ketu"}, {"Sun", "Moon", "Jupiter"}},
        {"Mercury", 6, {"Moon"}, {"Sun", "Venus", "Rahu"}},
        {"Jupiter", 9, {"Mercury", "Venus"}, {"Sun", "Moon", "Mars"}},
        {"Venus", 7, {"Sun", "Moon", "Rahu"}, {"Mercury", "Saturn", "Ketu"}},
        {"Saturn", 8, {"Sun", "Moon", "Mars"}, {"Mercury", "Venus", "Rahu"}},
        {"Rahu", 12, {"Sun", "Moon", "Mars"}, {"Mercury", "Saturn", "Ketu"}},
        {"Ketu", 6, {"Moon", "Mars"}, {"Venus", "Rahu"}},
    }};
    return table;
}

// Exact names only: the tables are keyed by the capitalised English names.
const GrahaRow *grahaRow(const QString &name)
{
    for (const GrahaRow &r : grahaTable())
        if (name == QLatin1String(r.name))
            return &r;
    // Null marks a name without a row, such as an outer planet or a name in another case. Callers
    // test for it before reading the row.
    return nullptr;
}

// Keeps the order in which houseMap appended the planets, so joined texts list occupants in chart
// order. A house without a key reads as empty.
QStringList namesIn(const LalKitabHouseMap &map, int house)
{
    QStringList out;
    for (const Planet &p : map.value(house))
        out << p.name;
    return out;
}

// Case-sensitive match, used for the chart type rules. A planet named "sun" would be missed here
// but found by holdsFolded.
bool holds(const LalKitabHouseMap &map, int house, const QString &name)
{
    for (const Planet &p : map.value(house))
        if (p.name == name)
            return true;
    return false;
}

// The debts and the lookups compare names in lower case.
bool holdsFolded(const LalKitabHouseMap &map, int house, const QString &name)
{
    for (const Planet &p : map.value(house))
        if (p.name.toLower() == name.toLower())
            return true;
    return false;
}

// True as soon as one of the names stands in one of the houses; it need not be a particular
// pairing. With {"Sun", "Moon"} and {10, 11}, Moon in 11 alone is enough.
bool holdsAnyOf(const LalKitabHouseMap &map, std::initializer_list<const char *> names, std::initializer_list<int> houses)
{
    for (const char *n : names)
        for (int h : houses)
            if (holdsFolded(map, h, QString::fromLatin1(n)))
                return true;
    return false;
}

// Counts the start house as the first, so the seventh lies six houses on. House 1 gives (6 % 12) +
// 1 = 7, and house 7 gives (12 % 12) + 1 = 1, so applying it twice returns to the start.
int seventhFrom(int house) { return ((house + 5) % 12) + 1; }

} // namespace

// Counts the flags that _scanAncestralDebts sets; the list holds inactive debts too, so its size
// is not this number.
int LalKitabAnalysis::activeDebtCount() const
{
    int n = 0;
    for (const LalKitabDebt &d : debts)
        n += d.isActive ? 1 : 0;
    return n;
}

// The order of this list carries meaning: it sets the row order of the aspect grid and the
// position by which calculateAnnualChart picks a planet's yearly offset. Reordering the names
// would move planets to other annual houses.
const QStringList &LalKitabService::grahaNames()
{
    static const QStringList names(grahaNameTable().begin(), grahaNameTable().end());
    return names;
}

// Gives 0 for a name without a row, which cannot be mistaken for a real house.
int LalKitabService::pakkaGhar(const QString &planet)
{
    const GrahaRow *r = grahaRow(planet);
    return r ? r->pakkaGhar : 0;
}

// Returns a reference, so the unknown-name case needs a list that outlives the call; the static
// empty one serves for that. Both arms of the conditional are const lvalues, so no temporary copy
// is made.
const QStringList &LalKitabService::enemiesOf(const QString &planet)
{
    static const QStringList none;
    const GrahaRow *r = grahaRow(planet);
    return r ? r->enemies : none;
}

// Follows the same lookup and lifetime rules as enemiesOf; calculateAnnualChart copies the result
// into each yearly entry.
const QStringList &LalKitabService::friendsOf(const QString &planet)
{
    static const QStringList none;
    const GrahaRow *r = grahaRow(planet);
    return r ? r->friends : none;
}

// Prefers the house stored on the planet and falls back to counting signs from the ascendant when
// that is outside 1 to 12. Sign 2 with ascendant 11 gives 2 - 11 + 12 = 3, then 3 + 1 = house 4. A
// planet in the ascendant's own sign lands in house 1.
int LalKitabService::lalKitabHouse(const Planet &planet, int ascendantSignNo)
{
    if (planet.house >= 1 && planet.house <= 12)
        return planet.house;
    // 64 bits: a sign number read from outside may be any integer.
    return int(posMod(std::int64_t(planet.signNo) - ascendantSignNo + 12, std::int64_t(12))) + 1;
}

LalKitabHouseMap LalKitabService::houseMap(const KundliResult &result)
{
    LalKitabHouseMap map;
    // Each house gets a key even when nobody stands in it, so a walk over the map meets the empty
    // houses as well.
    for (int h = 1; h <= 12; ++h)
        map.insert(h, {});
    // An ascendant entry left in would occupy a house, so that house could never count as empty
    // for the sleeping houses or the Kendra test. The outer planets would likewise wake houses and
    // trigger collisions. Names are matched exactly, and a name that is not on this list stays in
    // the map.
    static const QStringList skipped = {QStringLiteral("Uranus"), QStringLiteral("Neptune"), QStringLiteral("Pluto"),
                                        QStringLiteral("Ascendant"), QStringLiteral("Lagna")};
    for (const Planet &p : result.planets) {
        if (skipped.contains(p.name))
            continue;
        map[lalKitabHouse(p, result.ascendantSignNo)].append(p);
    }
    return map;
}

// Ignores case and returns the first house that holds the name. The 0 for an absent planet is
// relied on by getAspectGrid, which skips the row, and by getConjoinedPlanets, which uses the
// number as a presence test.
int LalKitabService::findHouse(const LalKitabHouseMap &map, const QString &name)
{
    const QString wanted = name.toLower();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        for (const Planet &p : it.value())
            if (p.name.toLower() == wanted)
                return it.key();
    return 0;
}

LalKitabAnalysis LalKitabService::analyzeKundli(const KundliResult &result, const LalKitabBirthDate &birthDate)
{
    LalKitabAnalysis a;
    // Has to come first: the classifiers, debts, planets, pairs and grid below all read this map.
    a.houseToPlanets = houseMap(result);
    // Stays false unless the dosha list has an entry with exactly this name and exactly the status
    // "Present", so renaming either text in the dosha engine would silently turn the flag off.
    bool kaalSarpa = false;
    for (const DoshaResult &d : AstroDoshas::calculateDoshasWithSaturnSign(result, 0))
        if (d.name == QLatin1String("Kalsarpa Dosh"))
            kaalSarpa = d.status == QLatin1String("Present");
    a.tevaType = _classifyTeva(a.houseToPlanets, kaalSarpa);
    a.debts = _scanAncestralDebts(a.houseToPlanets);
    a.planets = _analyzePlanets(a.houseToPlanets, result);
    a.ghatChakra = calculateGhatChakra(result);
    a.favorablePoints = calculateFavorablePoints(birthDate);
    a.conjoinedPlanets = getConjoinedPlanets(a.houseToPlanets);
    a.aspectGrid = getAspectGrid(a.houseToPlanets);
    return a;
}

// Fills the flags and texts one group after another. The groups are independent, so a chart can
// carry several flags at once, but within a group the first matching branch decides the text.
LalKitabTevaType LalKitabService::_classifyTeva(const LalKitabHouseMap &map, bool kaalSarpa)
{
    LalKitabTevaType t;
    const auto has = [&map](int house, const char *name) { return holds(map, house, QString::fromLatin1(name)); };

    // The three ways to become Dharmi are tried in a fixed order and only one text is kept. With
    // Rahu in 4 and Saturn in 11, the text speaks of Rahu or Ketu in the 4th house.
    if (has(4, "Rahu") || has(4, "Ketu")) {
        t.isDharmi = true;
        t.dharmiText = QStringLiteral(
            "According to Lal Kitab, Rahu or Ketu in 4th house forms a Religious (Dharmi) Chart. In this condition, the person "
            "never faces any big problems which drastically disrupt normal life. During tough times, divine help arrives.");
    } else if (has(11, "Saturn")) {
        t.isDharmi = true;
        t.dharmiText = QStringLiteral(
            "Saturn placed in the 11th house forms a Religious (Dharmi) Chart. Divine protection shields the native.");
    } else {
        // The loop condition stops at the first house that matches, so the text names the lowest
        // one and a later house cannot overwrite it.
        for (int h = 1; h <= 12 && !t.isDharmi; ++h)
            if (has(h, "Jupiter") && (has(h, "Rahu") || has(h, "Ketu") || has(h, "Saturn"))) {
                t.isDharmi = true;
                t.dharmiText =
                    QStringLiteral("Jupiter conjunct with Saturn, Rahu, or Ketu in House %1 sanctifies the chart into a Dharmi Tewa.")
                        .arg(h);
            }
        if (!t.isDharmi)
            t.dharmiText = QStringLiteral("This chart operates under standard karmic rules.");
    }

    static const QString blind = QStringLiteral(
        "In your Chart, two or more planets who are mutual enemies are situated in the 10th house. According to Lal Kitab, "
        "Your Chart is the Chart of blind planets.");
    const QStringList tenth = namesIn(map, 10);
    bool enemiesInTenth = false;
    // Compares ordered pairs, so both directions are tried and one-sided enmity is enough: Moon
    // and Mercury count because Mercury lists Moon. A planet paired with itself does no harm,
    // since no row lists its own name.
    if (tenth.size() >= 2)
        for (const QString &x : tenth)
            for (const QString &y : tenth)
                enemiesInTenth = enemiesInTenth || enemiesOf(x).contains(y);
    // The named pairs come before the general test because the enemy lists cover them too. Jupiter
    // lists Mercury and Venus as enemies, so with enemiesInTenth first the separate Jupiter text
    // would never appear.
    if (has(10, "Saturn") && (has(10, "Sun") || has(10, "Mars"))) {
        t.isAndha = true;
        t.andhaText = blind;
    } else if (has(10, "Jupiter") && (has(10, "Mercury") || has(10, "Venus"))) {
        t.isAndha = true;
        t.andhaText = QStringLiteral("In your Chart, mutual enemies in 10th house create professional instability (Andha Tewa).");
    } else if (enemiesInTenth) {
        t.isAndha = true;
        t.andhaText = blind;
    } else {
        t.andhaText = QStringLiteral("Eyesight and professional direction are clear and unobstructed.");
    }
    // Filled whatever isAndha says, as are nabaligCycle and manglikRemedies further down. Read the
    // matching flag before showing any of them.
    t.andhaRemedy = lalkitab::andhaRemedy();

    // Both placements are needed; either one alone leaves the flag false.
    t.isRatandhi = has(4, "Sun") && has(7, "Saturn");
    t.ratandhiText = t.isRatandhi
                         ? QStringLiteral("Sun situated in the 4th house and Saturn situated in the 7th house forms the Chart of "
                                          "Half Blind Planets (Ratandhi Tewa).")
                         : QStringLiteral("This kundali is not the Chart of Half Blind Planets.");

    QStringList kendra;
    for (int h : {1, 4, 7, 10})
        kendra << namesIn(map, h);
    static const QStringList papi = {QStringLiteral("Mercury"), QStringLiteral("Saturn"), QStringLiteral("Rahu"),
                                     QStringLiteral("Ketu")};
    // Starts true and is cleared by the first occupant outside the list, so it also stays true
    // when there are no occupants at all.
    bool onlyPapi = true;
    for (const QString &n : kendra)
        onlyPapi = onlyPapi && papi.contains(n);
    // Must be tested before onlyPapi, which is true for an empty list as well; in the other order
    // an empty Kendra would get the text about Mercury and Papi Grahas.
    if (kendra.isEmpty()) {
        t.isNabalig = true;
        t.nabaligText = QStringLiteral(
            "All 4 Kendra houses (1, 4, 7, 10) are empty. Kundali fate is in suspension for the first 12 years of life.");
    } else if (onlyPapi) {
        t.isNabalig = true;
        t.nabaligText = QStringLiteral("Kendra houses contain only Mercury or Papi Grahas (Saturn, Rahu, Ketu). Kundali is "
                                       "classified as Nabalig Tewa.");
    } else {
        t.nabaligText = QStringLiteral("This kundali is not a Nabalig kundali.");
    }
    t.nabaligCycle = lalkitab::nabaligCycle();

    // Stores the house as ready-made text, because manglikText inserts it as it stands. For Mars
    // in 8 that is "House 8".
    for (int h : {1, 4, 7, 8, 12})
        if (has(h, "Mars")) {
            t.isManglik = true;
            t.manglikHouse = QStringLiteral("House %1").arg(h);
            break;
        }
    t.manglikText = t.isManglik
                        ? QStringLiteral("In your Kundali, Mars is placed in the %1. According to Lal Kitab, you may be a very "
                                         "idealistic person. Passion and energy should be channelized constructively to prevent "
                                         "domestic friction.")
                              .arg(t.manglikHouse)
                        : QStringLiteral("Mars is placed in an auspicious non-Manglik house.");
    t.manglikRemedies = lalkitab::manglikRemedies();

    // Decided from the chart by the dosha engine's rule; the impacts are the
    // tradition's general list and stay whatever the flag.
    t.isKaalSarpa = kaalSarpa;
    t.kaalSarpaText = kaalSarpa
                          ? QStringLiteral("Rahu and Ketu hem all seven planets on one side of their axis: KaalSarpa Yoga is "
                                           "present in your kundali.")
                          : QStringLiteral("You do not have KaalSarpa Yoga in your kundali.");
    t.kaalSarpaImpacts = lalkitab::kaalSarpaImpacts();

    // A house sleeps when it has no occupant, whoever might aspect it.
    for (int h = 1; h <= 12; ++h)
        if (map.value(h).isEmpty())
            t.sleepingHouses << h;

    // Pairs each planet with the house whose occupation wakes it. Mercury and Ketu apart, these
    // are not the houses of their pakkaGhar, so the two tables must not be merged.
    static const std::pair<const char *, int> awakening[] = {{"Sun", 11},    {"Moon", 2},  {"Mars", 9},
                                                             {"Mercury", 8}, {"Jupiter", 5}, {"Venus", 6},
                                                             {"Saturn", 7},  {"Rahu", 12}, {"Ketu", 6}};
    for (const auto &[name, house] : awakening) {
        const QString n = QString::fromLatin1(name);
        // Any occupant of the paired house wakes the planet: someone in 11 puts Sun on the awake
        // list. If the paired house is empty, the planet counts as sleeping only when it stands
        // somewhere in the chart; an absent one then joins neither list.
        if (!map.value(house).isEmpty()) {
            t.awakePlanets << n;
        } else {
            for (int h = 1; h <= 12; ++h)
                if (holds(map, h, n)) {
                    t.sleepingPlanets << n;
                    break;
                }
        }
    }

    // One whole sentence per collision, so that it translates as one.
    const auto collision = [&](int a, int b, const QString &pattern) {
        // A collision needs occupants on both sides, so one empty house means no line.
        if (map.value(a).isEmpty() || map.value(b).isEmpty())
            return;
        // The four-argument form replaces all markers in one pass, so a percent sign inside a name
        // is not taken for a later marker.
        t.collisionLines << pattern.arg(QString::number(a), namesIn(map, a).join(QLatin1Char(',')), QString::number(b),
                                        namesIn(map, b).join(QLatin1Char(',')));
    };
    collision(2, 8, QStringLiteral("House %1 (%2) vs House %3 (%4) — Financial & Vitality Takkar"));
    collision(6, 12, QStringLiteral("House %1 (%2) vs House %3 (%4) — Enemies & Expenses Takkar"));
    return t;
}

// Takes the fixed debt texts and sets only their active flags, so all the debts are returned and
// the caller tells them apart by isActive.
QList<LalKitabDebt> LalKitabService::_scanAncestralDebts(const LalKitabHouseMap &map)
{
    QList<LalKitabDebt> debts = lalkitab::debtTemplates();
    const auto has = [&map](const char *name, int house) { return holdsFolded(map, house, QString::fromLatin1(name)); };
    // Matched to the templates by position alone: the first condition belongs to the first
    // template and so on. Adding, removing or moving a template needs the same change here, and
    // there must not be more than nine of them.
    const bool active[9] = {
        holdsAnyOf(map, {"Venus", "Mercury", "Rahu", "Ketu"}, {2, 5, 9, 12}),
        holdsAnyOf(map, {"Venus", "Saturn", "Rahu", "Ketu"}, {5}),
        has("Ketu", 4) || (has("Moon", 6) && has("Rahu", 4)),
        holdsAnyOf(map, {"Sun", "Moon", "Rahu"}, {7}),
        has("Mercury", 1) || has("Mercury", 8) || has("Ketu", 1) || has("Ketu", 8),
        holdsAnyOf(map, {"Sun", "Moon", "Mars"}, {10, 11}),
        (has("Moon", 6) && has("Mars", 12)) || (has("Moon", 12) && has("Mars", 6)),
        has("Moon", 3) || has("Moon", 6),
        has("Rahu", 1) || has("Rahu", 5) || has("Rahu", 8),
    };
    // The bound comes from the templates, so a shorter list simply leaves the last conditions
    // unused.
    for (int i = 0; i < debts.size(); ++i)
        debts[i].isActive = active[i];
    return debts;
}

// Walks the chart's own list, not the map, so the result keeps chart order. Names without a table
// row are dropped here, even if houseMap kept them as occupants.
QList<LalKitabPlanet> LalKitabService::_analyzePlanets(const LalKitabHouseMap &map, const KundliResult &result)
{
    QList<LalKitabPlanet> out;
    for (const Planet &p : result.planets) {
        const GrahaRow *row = grahaRow(p.name);
        if (!row)
            continue;
        LalKitabPlanet s;
        s.name = p.name;
        s.displayName = lalkitab::devanagariName(p.name);
        s.house = lalKitabHouse(p, result.ascendantSignNo);
        s.pakkaGhar = row->pakkaGhar;
        // Kayam until an enemy shares the house. Only the planet's own enemy list counts: with
        // Mercury and Jupiter together, Jupiter loses the flag because it lists Mercury, while
        // Mercury keeps it.
        s.isKayam = true;
        for (const QString &co : namesIn(map, s.house))
            if (row->enemies.contains(co))
                s.isKayam = false;
        const int h = s.house;
        // House 8 counts as GrahaPhala here but not in calculateAnnualChart, so the two tests
        // cannot share one helper as they stand.
        s.phalaType = (h == 1 || h == 4 || h == 7 || h == 8 || h == 10) ? QStringLiteral("GrahaPhala")
                                                                         : QStringLiteral("RashiPhala");
        const bool ownPlanet = p.name == QLatin1String("Sun") || p.name == QLatin1String("Mars") ||
                               p.name == QLatin1String("Jupiter");
        s.isOwnHouse = ownPlanet && (h == 1 || h == 4 || h == 5 || h == 9 || h == 10);
        if (p.name == QLatin1String("Mercury") && h == 3)
            s.nature = QStringLiteral("Swabhav (Rahu)");
        else if (p.name == QLatin1String("Saturn") && h == 10)
            s.nature = QStringLiteral("Bada Swabhav");
        else if (p.name == QLatin1String("Rahu") && h == 4)
            s.nature = QStringLiteral("DHARMI");
        else
            s.nature = QStringLiteral("Normal");
        // Depends on isKayam and so must follow the enemy check. A planet in house 2 beside an
        // enemy is not in a good house.
        s.isGoodHouse = (h == 1 || h == 2 || h == 4 || h == 5 || h == 9 || h == 10 || h == 11) && s.isKayam;
        const RemedyRow texts = lalkitab::remediesFor(p.name, h);
        s.phalit = texts.phalit;
        s.remedies = texts.remedies;
        s.precautions = texts.precautions;
        s.inauspiciousTriggers = texts.inauspiciousTriggers;
        s.palmistrySign = texts.palmistrySign;
        out.append(std::move(s));
    }
    return out;
}

// Chooses the row by the Moon's sign. Without a Moon the key stays "virgo" and gives index 5,
// whereas a Moon whose sign matches no fragment falls through to index 11.
LalKitabGhatChakra LalKitabService::calculateGhatChakra(const KundliResult &result)
{
    QString key = QStringLiteral("virgo");
    for (const Planet &p : result.planets)
        if (p.name.toLower() == QLatin1String("moon")) {
            key = p.sign.toLower();
            break;
        }
    // Sign fragments in the order they are tried; "vrishch" before "vrish".
    struct Fragment {
        const char *a, *b;
        int index;
    };
    // The position in this list decides which fragment wins, while the index is the row in
    // ghatChakras(). Index 11 has no fragment of its own and is reached only through the final
    // return.
    static const Fragment fragments[] = {
        {"virgo", "kanya", 5},   {"aries", "mesh", 0},      {"taurus", nullptr, 1},    {"vrishch", nullptr, 7},
        {"vrish", nullptr, 1},   {"gemini", "mithun", 2},   {"cancer", "kark", 3},     {"leo", "simh", 4},
        {"libra", "tula", 6},    {"scorpio", nullptr, 7},   {"sagittarius", "dhanu", 8}, {"capricorn", "makar", 9},
        {"aquarius", "kumbh", 10}};
    // The null test on the second fragment is needed: a null string counts as empty, and every key
    // contains the empty string, so "gemini" would already match at the taurus entry.
    for (const Fragment &f : fragments)
        if (key.contains(QLatin1String(f.a)) || (f.b && key.contains(QLatin1String(f.b))))
            return lalkitab::ghatChakras().at(f.index);
    return lalkitab::ghatChakras().at(11);
}

namespace {

// Digit sum repeated down to one digit; 0 for 0 or less.
int digitRoot(std::int64_t n)
{
    if (n <= 0)
        return 0;
    // For 1990 the first pass gives 1 + 9 + 9 + 0 = 19, the next 10, the last 1. A value already
    // at 9 or below is returned unchanged.
    while (n > 9) {
        std::int64_t s = 0;
        for (; n > 0; n /= 10)
            s += n % 10;
        n = s;
    }
    return int(n);
}

} // namespace

// Starts from the default texts and overwrites only the numbers. For 15 August 1990 the root is 1
// + 5 = 6; the destiny sum is 15 + 8 + 1 = 24, which reduces to 6.
LalKitabFavorablePoints LalKitabService::calculateFavorablePoints(const LalKitabBirthDate &birthDate)
{
    const int day = birthDate.day, month = birthDate.month, year = birthDate.year;
    LalKitabFavorablePoints f = lalkitab::favorableDefaults();
    f.rootNumber = digitRoot(day);
    // The sum is widened to 64 bits before adding, so odd day or month values cannot overflow.
    f.destinyNumber = digitRoot(std::int64_t(day) + month + digitRoot(year));
    // Root 9 has fixed lists. The general formula would make 4 friendly, as ((9 + 3) % 9) + 1,
    // though 4 is an adversary here.
    if (f.rootNumber == 9) {
        f.friendlyNumbers = {3, 9};
        f.adversaryNumbers = {2, 4};
    } else {
        // The % 9 followed by + 1 keeps the partner numbers within 1 to 9. Root 6 gives friends 6
        // and (9 % 9) + 1 = 1, and adversary (11 % 9) + 1 = 3.
        f.friendlyNumbers = {f.rootNumber, ((f.rootNumber + 3) % 9) + 1};
        f.adversaryNumbers = {((f.rootNumber + 5) % 9) + 1};
    }
    return f;
}

// Builds one row for each known planet found in the map, in grahaNames() order. The columns follow
// from the planet's house, partly as live occupants of another house and partly as fixed names.
QList<LalKitabAspectGridRow> LalKitabService::getAspectGrid(const LalKitabHouseMap &map)
{
    QList<LalKitabAspectGridRow> rows;
    const auto names = [&map](int house) { return namesIn(map, house).join(QStringLiteral(", ")); };
    const auto orDash = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    for (const QString &planet : grahaNames()) {
        const int h = findHouse(map, planet);
        if (h == 0)
            continue;
        LalKitabAspectGridRow r;
        r.planet = planet == QLatin1String("Mars") && h == 8 ? QStringLiteral("Mars (Bad)") : planet;
        const QString seventh = names(seventhFrom(h));
        // The mark follows the whole list once, not each name: two occupants read as "Sun,
        // Moon(100)".
        r.fullSight = seventh.isEmpty() ? QStringLiteral("-") : seventh + QStringLiteral("(100)");
        switch (h) {
        case 1: r.assistance = names(5); break;
        case 3: r.assistance = names(9); break;
        case 4: r.assistance = names(10); break;
        case 8: r.assistance = QStringLiteral("Mars"); break;
        default: break;
        }
        // Works in both directions for the pairs 2 and 8, 6 and 12, the same pairs that
        // _classifyTeva reports as collisions.
        switch (h) {
        case 2: r.takkar = names(8); break;
        case 8: r.takkar = names(2); break;
        case 6: r.takkar = names(12); break;
        case 12: r.takkar = names(6); break;
        default: break;
        }
        switch (h) {
        case 5: r.buniyad = names(1); break;
        case 9: r.buniyad = names(5); break;
        case 8: r.buniyad = QStringLiteral("Sun, Rahu"); break;
        default: break;
        }
        switch (h) {
        case 1: r.dhoka = QStringLiteral("Moon"); break;
        case 4: r.dhoka = QStringLiteral("Sat, Ketu"); break;
        case 5: r.dhoka = QStringLiteral("Moon"); break;
        case 10: r.dhoka = names(2); break;
        default: break;
        }
        // The neighbours wrap round the circle: house 1 lies between 12 and 2, house 12 between 11
        // and 1.
        const int before = h == 1 ? 12 : h - 1, after = h == 12 ? 1 : h + 1;
        r.jointWall = (namesIn(map, before) + namesIn(map, after)).join(QStringLiteral(", "));
        // Copied before the dashes are filled in; the empty columns are all turned into "-"
        // together just below.
        r.suddenStrike = r.takkar;
        r.assistance = orDash(r.assistance);
        r.takkar = orDash(r.takkar);
        r.buniyad = orDash(r.buniyad);
        r.dhoka = orDash(r.dhoka);
        r.jointWall = orDash(r.jointWall);
        r.suddenStrike = orDash(r.suddenStrike);
        rows.append(std::move(r));
    }
    return rows;
}

// Each test relies on findHouse giving 0 for an absent planet. Only Sun with Jupiter needs a
// certain distance; the other pairs are listed whenever both planets are present, and for Sun with
// Saturn and Jupiter with Venus the houses change only the label.
QList<LalKitabConjoinedPlanet> LalKitabService::getConjoinedPlanets(const LalKitabHouseMap &map)
{
    static const LalKitabConjoinedPlanet sunJupiter = {
        QStringLiteral("Sun + Jup"), QStringLiteral("(Conjoined)"), QStringLiteral("Synthetic Moon, Parents"),
        QStringLiteral("Spiritual authority, supreme parental blessings and righteous longevity.")};
    static const LalKitabConjoinedPlanet sunJupiterWall = {
        QStringLiteral("Sun + Jup"), QStringLiteral("(Conjoined Wall)"), QStringLiteral("Moon, Parents"),
        QStringLiteral("Shared boundary activates spiritual intellect and family honor.")};
    static const LalKitabConjoinedPlanet marsMercury = {
        QStringLiteral("Mars + Merc"), QStringLiteral("(Mutual Dynamic)"), QStringLiteral("Saturn (Rahu Type)"),
        QStringLiteral("Sharp tactical speech; avoid hasty disputes with younger relatives.")};
    static const LalKitabConjoinedPlanet jupiterRahu = {
        QStringLiteral("Jup + Rahu"), QStringLiteral("(Guru-Chandal Synergy)"), QStringLiteral("Mercury"),
        QStringLiteral("High intellectual unorthodox prowess; brings unexpected honours and social status.")};

    const int sun = findHouse(map, QStringLiteral("Sun")), jupiter = findHouse(map, QStringLiteral("Jupiter"));
    const int saturn = findHouse(map, QStringLiteral("Saturn")), venus = findHouse(map, QStringLiteral("Venus"));
    const int mars = findHouse(map, QStringLiteral("Mars")), mercury = findHouse(map, QStringLiteral("Mercury"));
    const int rahu = findHouse(map, QStringLiteral("Rahu"));
    QList<LalKitabConjoinedPlanet> out;
    if (sun && jupiter) {
        if (sun == jupiter)
            out << sunJupiter;
        else if (std::abs(sun - jupiter) == 1 || (sun == 1 && jupiter == 12) || (sun == 12 && jupiter == 1))
            out << sunJupiterWall;
    }
    if (sun && saturn)
        out << LalKitabConjoinedPlanet{QStringLiteral("Sun + Sat"),
                                       saturn == seventhFrom(sun) ? QStringLiteral("(Aspect-100)")
                                                                  : QStringLiteral("(Mutual Relation)"),
                                       QStringLiteral("Mars (BAD) / Rahu (Debilitated)"),
                                       QStringLiteral("Demands caution regarding age, health, and life progression of children.")};
    if (jupiter && venus)
        out << LalKitabConjoinedPlanet{QStringLiteral("Jup + Ven"),
                                       jupiter == venus ? QStringLiteral("(Conjoined)") : QStringLiteral("(Mutual Influence)"),
                                       QStringLiteral("Saturn (Ketu Type)"),
                                       QStringLiteral("High intellect but requires caution against serious illnesses and joint stiffness.")};
    if (mars && mercury)
        out << marsMercury;
    if (jupiter && rahu)
        out << jupiterRahu;
    return out;
}

const LalKitabVarshphalPlanet &LalKitabService::emptyVarshphalPlanet()
{
    static const LalKitabVarshphalPlanet empty = [] {
        LalKitabVarshphalPlanet p;
        p.phalaType = QStringLiteral("RashiPhala");
        p.isFavorable = true;
        return p;
    }();
    return empty;
}

// Each planet has one text for its two listed houses and another for the remaining ten: Sun in 6
// or 10 gets the first, Sun in 3 the second. A name without a row gives an empty string.
QString LalKitabService::_getQuickVarshaRemedy(const QString &planet, int house)
{
    struct Row {
        const char *planet;
        int a, b;
        const char *those, *other;
    };
    static const Row rows[] = {
        {"Sun", 6, 10, "Feed brown ants with wheat flour and sugar; keep holy Ganges water in silver vessel.",
         "Offer sweet water mixed with jaggery to the rising Sun daily in a copper lota."},
        {"Moon", 6, 8, "Do not indulge in milk business; use silver utensils; float silver coins in flowing river.",
         "Drink milk or water in a silver glass; pour water on banyan tree."},
        {"Mars", 4, 8, "Keep a square silver piece; do not indulge in sugar business; feed sweet tandoori rotis to dogs.",
         "Take blessings of widows; maintain cordiality with younger brothers."},
        {"Mercury", 3, 10, "Do not plant broad-leaved plants like tulsi/money plant; offer dry coconut in temple; feed fish.",
         "Serve female children or perform Durga Puja; wear silver wire in nose for 96 days."},
        {"Jupiter", 6, 12, "Take care of Peepal tree; apply wet saffron (kesar) tilak; honor preceptors and teachers.",
         "Clean religious shrines or dharmashalas; serve saints."},
        {"Venus", 5, 12, "Get a blue flower buried in ground by spouse hands; light pure cow ghee lamps; serve cow.",
         "Apply milk or curd on body before bathing; donate pure ghee at temple."},
        {"Saturn", 9, 10, "Do not keep fuel/firewood on terrace; bathe in river for 9 days; apply saffron tilak.",
         "Do not keep weapons; avoid alcohol and non-veg; feed black dogs."},
        {"Rahu", 4, 6, "Rear a black dog; keep 6 glass balls or round black glass piece; float dry coriander in water.",
         "Bathe with Ganges water at home; avoid keeping charcoal on roof."},
        {"Ketu", 9, 10, "Wear pure gold in ears; keep gold brick (21g) or silver vessel filled with honey at home.",
         "Keep character clean; do not bully dogs; serve Lord Bhairav."},
    };
    for (const Row &r : rows)
        if (planet == QLatin1String(r.planet))
            return QString::fromUtf8(house == r.a || house == r.b ? r.those : r.other);
    return {};
}

// Moves each natal house forward by an offset that depends on age and planet, then rates the new
// house. Planets outside grahaNames() are left out, and the rest keep chart order.
QList<LalKitabVarshphalPlanet> LalKitabService::calculateAnnualChart(const KundliResult &result, int age)
{
    // 64 bits, because products such as 7 * b could overflow an int for a very large age.
    const std::int64_t n = age, b = n - 1;
    const auto mod12 = [](std::int64_t v) { return posMod(v, std::int64_t(12)); };
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < 9; ++i)
            h.insert(grahaNames()[i], i);
        return h;
    }();
    // Indexed by position in grahaNames(). At age 1, b is 0, so the first eight offsets are 0 and
    // those planets stay in their natal houses, while the ninth is 12 - 6 = 6. At age 30, b is 29
    // and the first offset is 29 mod 12 = 5.
    const std::int64_t offsets[9] = {mod12(b),     mod12(2 * b), mod12(3 * b),          mod12(5 * b), mod12(b),
                                     mod12(4 * b), mod12(7 * b), mod12(12 - mod12(b)), mod12(12 - mod12(n + 5))};
    QList<LalKitabVarshphalPlanet> out;
    for (const Planet &p : result.planets) {
        const auto it = index.constFind(p.name);
        if (it == index.cend())
            continue;
        const int natal = lalKitabHouse(p, result.ascendantSignNo);
        LalKitabVarshphalPlanet v;
        v.name = p.name;
        // Counts from zero for the shift and back to 1 to 12 afterwards. Natal house 9 with offset
        // 5 gives (8 + 5) mod 12 = 1, so house 2.
        v.house = int(mod12(natal - 1 + offsets[*it])) + 1;
        const int h = v.house;
        // The same houses as isGoodHouse in _analyzePlanets, but with no check for enemies sharing
        // the house.
        v.isFavorable = h == 1 || h == 2 || h == 4 || h == 5 || h == 9 || h == 10 || h == 11;
        v.verdict = v.isFavorable ? QStringLiteral("Benefic (शुभ)") : QStringLiteral("Malefic (अशुभ)");
        v.description = (v.isFavorable ? QStringLiteral("In annual horoscope (Age %1), %2 is situated in House %3. Favorable for "
                                                        "earnings, family welfare, and recognition.")
                                       : QStringLiteral("In annual horoscope (Age %1), %2 is situated in House %3. Health or "
                                                        "career matters may require vigilant attention and remedies."))
                            .arg(QString::number(age), p.name, QString::number(h));
        v.yearlyRemedy = _getQuickVarshaRemedy(p.name, h);
        v.phalaType = (h == 1 || h == 4 || h == 7 || h == 10) ? QStringLiteral("GrahaPhala") : QStringLiteral("RashiPhala");
        v.friends = friendsOf(p.name);
        out.append(std::move(v));
    }
    return out;
}

// Expects the list from calculateAnnualChart. The first three rules are independent and can all
// appear together; the result is never empty.
QList<LalKitabVarshaYoga> LalKitabService::getVarshaphalaYogas(const QList<LalKitabVarshphalPlanet> &annual)
{
    static const LalKitabVarshaYoga foreign = {
        QStringLiteral("Foreign Wealth & Travel Yoga (विदेश धन योग)"),
        QStringLiteral("Moon in House 1 and Mercury in House 7, 8, 9, 10 or 11 of Varshaphala."),
        QStringLiteral("According to Lal Kitab, during this year you will earn money through foreign trips, overseas "
                       "connections, and trade."),
        QStringLiteral("Feed green grass or moong to cows on Wednesdays.")};
    static const LalKitabVarshaYoga domestic = {
        QStringLiteral("Domestic Peace Caution Yoga (पारिवारिक शांति योग)"),
        QStringLiteral("Rahu in House 2, 6 or 7 and Venus in House 12."),
        QStringLiteral("According to Lal Kitab, during this year in-laws or third parties may disrupt family peace."),
        QStringLiteral("Take selfless care of a white cow; donate pure ghee at a religious shrine.")};
    static const LalKitabVarshaYoga property = {
        QStringLiteral("Property Protection Yoga (भूमि-सम्पत्ति सुरक्षा योग)"),
        QStringLiteral("Saturn placed in House 9 and Mars placed in House 4 of Varshaphala."),
        QStringLiteral("According to Lal Kitab, during this year land or built property requires careful legal handling."),
        QStringLiteral("Keep a solid square piece of silver in your pocket; avoid keeping rusted iron weapons at home.")};
    static const LalKitabVarshaYoga kalyan = {
        QStringLiteral("Kalyan Yoga (कल्याण योग)"),
        QStringLiteral("Harmonious Varshaphala distribution across Kendra and Trikona houses."),
        QStringLiteral("Planetary alignments favor steady progress, gradual wealth accumulation, and ancestral protection."),
        QStringLiteral("Offer sweet water to the rising Sun daily in a copper lota and feed birds.")};

    const auto houseOf = [&annual](const char *name) {
        const QString wanted = QString::fromLatin1(name).toLower();
        for (const LalKitabVarshphalPlanet &v : annual)
            if (v.name.toLower() == wanted)
                return v.house;
        return emptyVarshphalPlanet().house;
    };
    const int moon = houseOf("Moon"), mercury = houseOf("Mercury"), rahu = houseOf("Rahu");
    const int venus = houseOf("Venus"), saturn = houseOf("Saturn"), mars = houseOf("Mars");
    QList<LalKitabVarshaYoga> out;
    // Needs both placements: Moon in 1 with Mercury in 9 matches, Moon in 1 with Mercury in 6 does
    // not.
    if (moon == 1 && mercury >= 7 && mercury <= 11)
        out << foreign;
    if ((rahu == 2 || rahu == 6 || rahu == 7) && venus == 12)
        out << domestic;
    if (saturn == 9 && mars == 4)
        out << property;
    // A fallback with no placement rule of its own, so it must stay after the other three tests.
    if (out.isEmpty())
        out << kalyan;
    return out;
}

} // namespace vt
