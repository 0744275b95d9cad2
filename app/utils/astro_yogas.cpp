/*
 * Turns a chart's planets and ascendant sign into named yoga findings, and separately weighs each
 * graha's D1 placement against its D60 placement. For the yogas, Chart reduces the planets to one
 * entry per name with a house counted from the ascendant, and works out the twelve house lords.
 * Detector then runs its rule groups over that read-only Chart; each finding goes through add()
 * into one list, which run() sorts by strength. The ascendant has to be checked before a Chart is
 * built, because houses and lords are both counted from it. The D1/D60 comparison uses neither
 * class: it walks the grahas itself and picks a verdict from four flags.
 */
#include "utils/astro_yogas.h"

#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/numeric.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vt {

namespace {

using dignity::signLordOf;

// The rules compare these names exactly, with case, against Planet::name and the names from the
// dignity tables, so a changed spelling would silently switch rules off. The row tables in
// mahapurusha() and afflictions() hold references to them, which works because they live as long
// as the program.
const QString kSun = QStringLiteral("Sun");
const QString kMoon = QStringLiteral("Moon");
const QString kMars = QStringLiteral("Mars");
const QString kMercury = QStringLiteral("Mercury");
const QString kJupiter = QStringLiteral("Jupiter");
const QString kVenus = QStringLiteral("Venus");
const QString kSaturn = QStringLiteral("Saturn");
const QString kRahu = QStringLiteral("Rahu");
const QString kKetu = QStringLiteral("Ketu");

// The Moon counts as a benefic whatever its phase, and Mercury whatever its company. The order
// matters where the list is copied into a result, and in status() a matching planet set is tested
// against it by name.
const QStringList &naturalBenefics() {
    static const QStringList l = {kJupiter, kVenus, kMercury, kMoon};
    return l;
}
// Rahu and Ketu are not in this list, so a node in the 10th house does not block Amala Yoga and a
// node in a Kendra does not decide between Mala and Sarpa.
const QStringList &naturalMalefics() {
    static const QStringList l = {kSaturn, kMars, kSun};
    return l;
}
// The benefics without the Moon, used for Vasumati and for the Adhi rule that counts from the Moon
// itself. Vasumati treats three hits as the full form, so a change in the length of this list
// needs a change there too.
const QStringList &wealthBenefics() {
    static const QStringList l = {kJupiter, kVenus, kMercury};
    return l;
}
// Copies the fixed array into a QStringList, the type add() takes for the involved planets.
QStringList visibleList() {
    QStringList l;
    for (const auto &p : dignity::visiblePlanets()) l << p;
    return l;
}

// The house tests below are built on this membership check. houseOf() gives -1 for a missing
// planet, and -1 is in none of their sets, so they answer false for it without a separate test.
bool inSet(int n, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), n) != set.end(); }
bool isKendra(int n) { return inSet(n, {1, 4, 7, 10}); }
// House 1 belongs to both the Kendra and the Trikona set, so a planet in the ascendant passes
// either test.
bool isTrikona(int n) { return inSet(n, {1, 5, 9}); }
bool isDusthana(int n) { return inSet(n, {6, 8, 12}); }
bool isUpachaya(int n) { return inSet(n, {3, 6, 10, 11}); }
QString num(int n) { return QString::number(n); }

// The part of a Planet record the rules need. The house is worked out from sign and ascendant when
// the entry is made, not taken from the planet record, so all rules share one way of counting.
struct Entry {
    QString name;
    int sign = 0;
    int house = 0;
    bool retro = false;
    bool combust = false;
};

// One call's planet map and the local notions over it.
class Chart {
public:
    // Expects an ascendant of 1..12, which calculateYogasFromPlanets() checks first. The house is
    // the inclusive count from the ascendant sign: sign 2 with ascendant 11 gives 2 + 12 - 11 = 3,
    // plus 1, so house 4 (11, 12, 1, 2).
    Chart(const QList<Planet> &planets, int asc) : m_asc(asc) {
        // These records would otherwise count as occupants and could, for example, help fill a
        // house to the four bodies the Pravrajya rule asks for. Names outside this list are kept,
        // even when they are not grahas.
        static const QStringList skipped = {QStringLiteral("Ascendant"), QStringLiteral("Lagna"),
                                            QStringLiteral("Uranus"), QStringLiteral("Neptune"),
                                            QStringLiteral("Pluto")};
        for (const auto &p : planets) {
            if (skipped.contains(p.name)) continue;
            // A sign number out of range still counts to a house; it is no
            // planet's own, exaltation or debilitation sign.
            Entry e{p.name, p.signNo, posMod(p.signNo + 12 - asc, 12) + 1, p.isRetrograde, p.isCombust};
            // One entry in a real sign is enough, and a node counts as well as a visible planet.
            if (dignity::validSign(p.signNo)) m_placed = true;
            // A repeated name replaces the earlier entry but keeps its place in the order, so
            // names stay unique and the last record wins. The look-ups below rely on that
            // uniqueness, as they stop at the first match.
            const int at = indexOf(p.name);
            if (at >= 0) m_entries[at] = e;
            else m_entries.append(e);
        }
        // An empty text fills index 0 so that lords[h] can be read with the house number itself,
        // 1..12.
        lords.append(QString());
        for (int h = 1; h <= 12; ++h) lords.append(lordOfHouse(h));
    }

    // No planet stands in a sign 1..12: nothing to judge.
    bool unplaced() const { return !m_placed; }
    const QList<Entry> &entries() const { return m_entries; }

    // The base of the look-ups by name. A linear search is enough for a list of about nine
    // entries, and -1 stands for a planet the chart does not hold.
    int indexOf(const QString &p) const {
        for (int i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].name == p) return i;
        return -1;
    }
    bool has(const QString &p) const { return indexOf(p) >= 0; }
    // Two missing planets both give -1 and would compare as sharing a house, so code that compares
    // two houses has to test has() first.
    int houseOf(const QString &p) const {
        const int i = indexOf(p);
        return i < 0 ? -1 : m_entries[i].house;
    }
    // Gives the stored sign unchanged, which may lie outside 1..12 if the planet record did; -1
    // means the planet is absent.
    int signOf(const QString &p) const {
        const int i = indexOf(p);
        return i < 0 ? -1 : m_entries[i].sign;
    }
    bool combust(const QString &p) const {
        const int i = indexOf(p);
        return i >= 0 && m_entries[i].combust;
    }
    // The four dignity tests answer false for an absent planet, so callers such as longevity() can
    // pass a lord without checking that the chart holds it.
    bool isExalted(const QString &p) const { return has(p) && signOf(p) == dignity::exaltationSignOf(p); }
    bool isOwn(const QString &p) const { return has(p) && dignity::ownsSign(p, signOf(p)); }
    bool isStrong(const QString &p) const { return isExalted(p) || isOwn(p); }
    bool isDebilitated(const QString &p) const { return has(p) && signOf(p) == dignity::debilitationSignOf(p); }
    // House h falls in the sign h - 1 steps after the ascendant, wrapped at 12. With ascendant 11
    // and house 4: 4 + 11 - 2 = 13, which wraps to 1, plus 1 gives sign 2, whose lord is Venus.
    QString lordOfHouse(int h) const { return signLordOf(posMod(h + m_asc - 2, 12) + 1); }

    // Includes Rahu and Ketu, unlike relative(), and keeps the order of the entries. That order
    // reaches the user through the joined names and decides which planet's remedy Amala Yoga
    // shows.
    QStringList occupants(int h) const {
        QStringList out;
        for (const auto &e : m_entries)
            if (e.house == h) out << e.name;
        return out;
    }
    // Planets in the nth house from p, counting p's own house as 1 and leaving out p and both
    // nodes. From house 11, n = 2 gives 11 + 2 - 2 = 11, plus 1, so house 12; n = 12 gives 21,
    // which wraps to 9, so house 10.
    QStringList relative(const QString &p, int n) const {
        QStringList out;
        // Without this test the -1 of a missing planet would be used as a house; n = 2 would then
        // look into house 12.
        if (!has(p)) return out;
        const int target = posMod(houseOf(p) + n - 2, 12) + 1;
        for (const auto &e : m_entries)
            if (e.house == target && e.name != p && e.name != kRahu && e.name != kKetu) out << e.name;
        return out;
    }
    // Here d is the distance in houses starting from 0, while k is the usual inclusive count, so d
    // = 6 is the 7th aspect that all planets cast. Mars in house 1 and a target in house 4 give d
    // = 3 and k = 4, one of its special aspects. The nodes get the 7th aspect alone.
    static bool casts(const QString &a, int d) {
        if (d == 6) return true;
        const int k = d + 1;
        if (a == kMars) return inSet(k, {4, 7, 8});
        if (a == kJupiter) return inSet(k, {5, 7, 9});
        if (a == kSaturn) return inSet(k, {3, 7, 10});
        return false;
    }
    // One aspect in either direction is enough. Mars in house 1 reaches the Sun in house 4 as its
    // 4th, so the pair passes although the Sun, seeing Mars in its 10th, casts nothing back.
    bool aspectEachOther(const QString &a, const QString &b) const {
        if (!has(a) || !has(b)) return false;
        const int d = posMod(houseOf(b) - houseOf(a), 12);
        const int e = posMod(houseOf(a) - houseOf(b), 12);
        return casts(a, d) || casts(b, e);
    }
    // Two planets are connected by sharing a house, by standing in each other's own signs, or by
    // an aspect in either direction. Empty lord names and planets absent from the chart are never
    // connected.
    bool connected(const QString &a, const QString &b) const {
        if (a.isEmpty() || b.isEmpty() || !has(a) || !has(b)) return false;
        // A planet is connected with itself, so a rule that needs two different lords has to
        // compare the names before calling this, as rajaLords() does.
        if (a == b) return true;
        if (houseOf(a) == houseOf(b)) return true;
        if (dignity::ownsSign(a, signOf(b)) && dignity::ownsSign(b, signOf(a))) return true;
        return aspectEachOther(a, b);
    }

    QList<QString> lords; // L0 (empty) .. L12

private:
    int m_asc;
    // One entry per name, in order of first appearance.
    QList<Entry> m_entries;
    bool m_placed = false;
};

// Holds references to the Chart and its lords, so the Chart must outlive it. The findings gather
// in a member that is not cleared, so one object serves for one run().
class Detector {
public:
    explicit Detector(const Chart &c) : c(c), L(c.lords) {}

    // No rule group reads the findings of another, so their order does not change what is found.
    // It does decide the order of equal strengths, because the sort below is stable: a Mahapurusha
    // finding of 92 stays ahead of a Maha Dhana finding of 92.
    QList<YogaResult> run() {
        vipareeta();
        mahapurusha();
        rajaLords();
        neechabhanga();
        dhana();
        lunar();
        solar();
        nabhasa();
        status();
        renunciation();
        afflictions();
        longevity();
        std::stable_sort(out.begin(), out.end(),
                         [](const YogaResult &a, const YogaResult &b) { return a.strength > b.strength; });
        return out;
    }

private:
    // The single place where findings are created. The remedy comes from remedyPlanet, which need
    // not be among the involved planets: Rajju Yoga, for instance, involves the seven visible
    // planets and takes Mercury's remedy. Afflictions must pass false for the last argument, since
    // the default marks a finding as auspicious.
    void add(const QString &category, const QString &sub, const QString &name, int strength,
             const QString &description, const QString &formula, const QStringList &involved,
             const QString &remedyPlanet, bool auspicious = true) {
        YogaResult r;
        r.subCategory = sub;
        r.name = name;
        r.strength = strength;
        r.description = description;
        r.formula = formula;
        r.isAuspicious = auspicious;
        r.category = category;
        r.involvedPlanets = involved;
        r.remedy = AstroYogas::getRemedyForPlanet(remedyPlanet);
        out.append(r);
    }

    // Rules 1-4.
    void vipareeta() {
        static const QString cat = QStringLiteral("Vipareeta Raja Yoga");
        // One row per Dusthana lord. The texts are plain char pointers, so they go through
        // fromUtf8() when a finding is built.
        struct V {
            int lordOf;
            const char *yoga;
            int strength;
            const char *text;
        };
        static const V rules[] = {
            {6, "Harsha Yoga", 88,
             "Harsha Yoga bestows physical stamina, victory over adversaries, immunity against chronic illness, and liberation from crippling debts. Competitors and illnesses become instruments of your ultimate elevation."},
            {8, "Sarala Yoga", 90,
             "Sarala Yoga grants extreme longevity (Deerghayu), profound research acumen, fearless courage in crisis, and unexpected sudden windfalls or inheritances. Mortal fears convert into unexpected protection."},
            {12, "Vimala Yoga", 86,
             "Vimala Yoga produces righteous expenditures, an honorable, independent mind, freedom from legal entanglements, and immunity from hospital confinements. Expenditures consistently yield spiritual and social merit."},
        };
        // The lords of houses 6, 8 and 12 are always three different planets, because no planet
        // rules two signs that lie 2, 4 or 6 apart. The involved list therefore holds no name
        // twice.
        int held = 0;
        QStringList involved;
        for (const auto &v : rules) {
            const QString lord = L[v.lordOf];
            // The lord of one Dusthana may stand in any of the three, its own house included. For
            // ascendant 1 the 6th lord is Mercury, and Mercury in house 6, 8 or 12 gives Harsha
            // Yoga.
            if (lord.isEmpty() || !c.has(lord) || !isDusthana(c.houseOf(lord))) continue;
            ++held;
            involved << lord;
            const int h = c.houseOf(lord);
            const QString nth = num(v.lordOf) + QStringLiteral("th");
            QString desc = QStringLiteral("The ") + nth + QStringLiteral(" lord is posited in a Dusthana (House ") + num(h) +
                           QStringLiteral("). ");
            if (v.lordOf == 6) desc += QStringLiteral("Classical scriptures declare that ");
            desc += QString::fromUtf8(v.text);
            add(cat, cat, QString::fromUtf8(v.yoga) + QStringLiteral(" (") + lord + QStringLiteral(" in House ") + num(h) + QStringLiteral(")"),
                v.strength, desc,
                nth + QStringLiteral(" Lord (") + lord + QStringLiteral(") posited in Dusthana (6th, 8th, or 12th House)"),
                {lord}, lord);
        }
        // Comes on top of the single findings, not in place of them. With ascendant 1, Mercury in
        // 8 and Jupiter in 6 give Harsha, Vimala and this one, so three results.
        if (held >= 2) {
            add(cat, cat, QStringLiteral("Purna Vipareeta Raja Yoga (Supreme Inversion)"), 95,
                QStringLiteral("Simultaneous activation of multiple Dusthana lords (") + num(held) +
                    QStringLiteral(" active). This creates an extraordinary classical turnaround dynamic: severe life crises, competitive opposition, and acute health emergencies invert into monumental social rise, unassailable authority, and supreme victory."),
                QStringLiteral("Multiple Dusthana Lords (6th, 8th, 12th) mutually placed in Dusthanas"), involved,
                L[8].isEmpty() ? L[6] : L[8]);
        }
    }

    // Rule 5.
    void mahapurusha() {
        static const QString cat = QStringLiteral("Pancha Mahapurusha");
        struct M {
            const QString &planet;
            const char *name;
            const char *opening;
        };
        // Built on each call because the rows hold references to the planet names.
        const M rows[] = {
            {kMars, "Ruchaka Yoga", "Born a commander with martial courage, physical endurance, landed property, and fearlessness."},
            {kMercury, "Bhadra Yoga", "Intellectual genius, razor-sharp eloquence, diplomatic mastership, and high commercial wealth."},
            {kJupiter, "Hamsa Yoga", "Philosophical wisdom, pure moral conduct, spiritual preeminence, and universal reverence."},
            {kVenus, "Malavya Yoga", "Refined aesthetic grace, luxurious comforts, artistic mastery, marital joy, and charisma."},
            {kSaturn, "Sasa Yoga", "Unshakeable patience, mass authority, political leadership, and enduring judicial/administrative power."},
        };
        for (const auto &m : rows) {
            // Needs both a Kendra from the ascendant and the planet's own or exaltation sign. Mars
            // in sign 10 with ascendant 1 is exalted and in house 10, so Ruchaka Yoga is added.
            // Combustion and retrograde motion play no part, and several planets can qualify in
            // one chart.
            if (!c.has(m.planet) || !c.isStrong(m.planet) || !isKendra(c.houseOf(m.planet))) continue;
            const int h = c.houseOf(m.planet);
            add(cat, cat, QString::fromUtf8(m.name), 92,
                QString::fromUtf8(m.opening) + QStringLiteral(" Classical Parashari conditions fulfilled: ") + m.planet +
                    QStringLiteral(" is posited in its own/exalted sign in Kendra House ") + num(h) + QStringLiteral("."),
                m.planet + QStringLiteral(" in Kendra (1, 4, 7, 10) & in Own or Exalted Sign"), {m.planet}, m.planet);
        }
    }

    // Rules 6-7.
    void rajaLords() {
        static const QString cat = QStringLiteral("Raja Yoga");
        // The comparison of names is needed because connected() is true for a planet and itself.
        // For ascendant 2 the 9th and 10th signs are 10 and 11, both ruled by Saturn, and the rule
        // would otherwise hold in any chart with Saturn.
        if (!L[9].isEmpty() && !L[10].isEmpty() && L[9] != L[10] && c.connected(L[9], L[10])) {
            add(cat, cat, QStringLiteral("Dharma-Karmadhipati Raja Yoga"), 96,
                QStringLiteral("The pinnacle of classical Vedic Raja Yogas. Association of the 9th Lord (") + L[9] +
                    QStringLiteral(") and 10th Lord (") + L[10] +
                    QStringLiteral("). Bestows highest executive power, administrative authority, spotless moral governance, and lifelong fortune."),
                QStringLiteral("Connection (Conjunction/Aspect/Exchange) between 9th Lord (") + L[9] + QStringLiteral(") and 10th Lord (") +
                    L[10] + QStringLiteral(")"),
                {L[9], L[10]}, L[9]);
        }
        struct P {
            int h1, h2;
            const char *name;
            const char *opening;
        };
        // The pair 9 and 10 is missing here because it is handled above with its own name and
        // higher strength.
        static const P pairs[] = {
            {1, 9, "Lagna-Bhagya Raja Yoga", "Connection of 1st Lord and 9th Lord brings sovereign good fortune, high self-reliance, and public elevation."},
            {1, 10, "Lagna-Karma Raja Yoga", "Connection of 1st Lord and 10th Lord grants eminent professional authority, direct influence, and civic prominence."},
            {1, 5, "Lagna-Suta Raja Yoga", "Connection of 1st Lord and 5th Lord fosters creative brilliance, high intellect, and flourishing progeny."},
            {4, 9, "Sukha-Bhagya Raja Yoga", "Connection of 4th Lord and 9th Lord grants extensive ancestral properties, high educational distinctions, and inner peace."},
            {4, 10, "Sukha-Karma Raja Yoga", "Connection of 4th Lord and 10th Lord creates substantial landed assets, vehicles, and public administrative honor."},
            {5, 10, "Suta-Karma Raja Yoga", "Connection of 5th Lord and 10th Lord brings executive advisorship, strategic foresight, and policy leadership."},
            {7, 9, "Jaya-Bhagya Raja Yoga", "Connection of 7th Lord and 9th Lord brings immense wealth, foreign opportunities, and prosperous partnerships after marriage."},
            {7, 10, "Jaya-Karma Raja Yoga", "Connection of 7th Lord and 10th Lord guarantees eminent public prestige, international business partnerships, and commercial renown."},
        };
        for (const auto &p : pairs) {
            // Pairs under one ruler are passed over: for ascendant 5, houses 4 and 9 fall in signs
            // 8 and 1, both ruled by Mars. One link can still satisfy two rows: for ascendant 2,
            // Venus and Saturn serve both 1 with 9 and 1 with 10.
            const QString p1 = L[p.h1], p2 = L[p.h2];
            if (p1.isEmpty() || p2.isEmpty() || p1 == p2 || !c.connected(p1, p2)) continue;
            add(cat, cat, QString::fromUtf8(p.name), 87,
                QString::fromUtf8(p.opening) + QStringLiteral(" The lords of Kendra (") + num(p.h1) + QStringLiteral(") and Trikona (") +
                    num(p.h2) + QStringLiteral(") combine to unleash royal auspiciousness."),
                QStringLiteral("Connection between ") + num(p.h1) + QStringLiteral("th Lord (") + p1 + QStringLiteral(") and ") + num(p.h2) +
                    QStringLiteral("th Lord (") + p2 + QStringLiteral(")"),
                {p1, p2}, p1);
        }
    }

    // Rule 8.
    void neechabhanga() {
        static const QString cat = QStringLiteral("Neechabhanga Raja Yoga");
        for (const auto &P : dignity::grahas()) {
            if (!c.isDebilitated(P)) continue;
            // D is the lord of the sign the planet stands in, X the lord of the sign where it
            // would be exalted. For the Sun in sign 7, D is Venus and X is Mars.
            const int s = c.signOf(P);
            const QString D = signLordOf(s);
            const QString X = signLordOf(dignity::exaltationSignOf(P));
            // The conditions are tried in turn and the first that holds supplies the wording;
            // strength and planets are the same for all of them. Mercury is its own X, as it rules
            // its exaltation sign 6, so a debilitated Mercury in a Kendra is reported under the
            // exaltation lord and not as the planet itself.
            QString reason;
            // In the last test the plain difference of house numbers needs no wrapping, since 3
            // and 9 are mirror images in a circle of 12. A dispositor in house 2 and the Moon in
            // 11 differ by 9, which is the 4th house from the Moon.
            if (!D.isEmpty() && c.has(D) && isKendra(c.houseOf(D)))
                reason = QStringLiteral("Dispositor (") + D + QStringLiteral(") in Kendra from Lagna");
            else if (!X.isEmpty() && c.has(X) && isKendra(c.houseOf(X)))
                reason = QStringLiteral("Lord of its exaltation sign (") + X + QStringLiteral(") in Kendra");
            else if (!D.isEmpty() && c.aspectEachOther(D, P))
                reason = QStringLiteral("Debilitated planet aspected by its sign dispositor (") + D + QStringLiteral(")");
            else if (isKendra(c.houseOf(P)))
                reason = QStringLiteral("Debilitated planet itself in Kendra (House ") + num(c.houseOf(P)) + QStringLiteral(")");
            else if (c.has(kMoon) && !D.isEmpty() && c.has(D) &&
                     inSet(std::abs(c.houseOf(D) - c.houseOf(kMoon)), {0, 3, 6, 9}))
                reason = QStringLiteral("Dispositor in Kendra from Moon");
            // A debilitated planet without a cancelling condition adds nothing here.
            if (reason.isEmpty()) continue;
            QStringList involved{P};
            if (!D.isEmpty()) involved << D;
            add(cat, cat, QStringLiteral("Neechabhanga Raja Yoga (") + P + QStringLiteral(")"), 89,
                QStringLiteral("Although ") + P + QStringLiteral(" is nominally debilitated in sign ") + num(s) +
                    QStringLiteral(", classical cancellation conditions are fully satisfied (") + reason +
                    QStringLiteral("). This converts the initial struggle into an extraordinary trajectory of delayed resilience, profound humility, and unshakeable mastery."),
                QStringLiteral("Cancellation of debilitation: ") + reason, involved, P);
        }
    }

    // Rules 9-13.
    void dhana() {
        static const QString cat = QStringLiteral("Dhana Yoga");
        // The two lords may be one planet. For ascendant 5 Mercury rules both signs 6 and 3, and
        // the rule then holds whenever the chart has Mercury, because connected() accepts a planet
        // with itself.
        if (!L[2].isEmpty() && !L[11].isEmpty() && c.connected(L[2], L[11])) {
            add(cat, cat, QStringLiteral("Maha Dhana Yoga (Wealth Multiplier)"), 92,
                QStringLiteral("The Lord of Treasury (2nd Lord: ") + L[2] +
                    QStringLiteral(") connects intimately with the Lord of Inflow and Ambition (11th Lord: ") + L[11] +
                    QStringLiteral("). Bestows exponential financial compounding, commercial mastery, and steady accrual of liquid wealth."),
                QStringLiteral("Connection between 2nd Lord (") + L[2] + QStringLiteral(") and 11th Lord (") + L[11] + QStringLiteral(")"),
                {L[2], L[11]}, L[2]);
        }
        const QString l9 = L[9];
        // The 9th lord needs both a good house and a strong sign, while Venus needs only one of
        // strength or a Kendra. For ascendants 6 and 11 Venus is itself the 9th lord, so passing
        // the first half already satisfies the second.
        if (!l9.isEmpty() && c.has(l9) && (isKendra(c.houseOf(l9)) || isTrikona(c.houseOf(l9))) && c.isStrong(l9) &&
            c.has(kVenus) && (c.isStrong(kVenus) || isKendra(c.houseOf(kVenus)))) {
            add(cat, cat, QStringLiteral("Lakshmi Yoga"), 94,
                QStringLiteral("The sovereign 9th Lord (") + l9 +
                    QStringLiteral(") is exalted or in own sign in a cardinal angle, while Venus is strong and well placed. Classical scriptures proclaim this native becomes a recipient of Goddess Lakshmi's divine grace, possessing boundless prosperity, noble character, and spotless luxuries."),
                QStringLiteral("9th Lord strong in Kendra/Trikona & Venus dignified"), {l9, kVenus}, kVenus);
        }
        // Two of the three benefics in houses 3, 6, 10 or 11 are enough. Jupiter in 3, Venus in 11
        // and Mercury in 5 give the plain form at 82; with Mercury in 6 it becomes the full form
        // at 91.
        QStringList upa;
        for (const auto &b : wealthBenefics())
            if (c.has(b) && isUpachaya(c.houseOf(b))) upa << b;
        if (upa.size() >= 2) {
            const bool full = upa.size() == 3;
            add(cat, cat, full ? QStringLiteral("Purna Vasumati Yoga") : QStringLiteral("Vasumati Yoga"), full ? 91 : 82,
                num(upa.size()) + QStringLiteral(" natural benefics (") + upa.join(QStringLiteral(", ")) +
                    QStringLiteral(") occupy the Upachaya houses of growth (3, 6, 10, 11). Guarantees an independent fortune, freedom from financial servitude, and immense self-earned prosperity."),
                QStringLiteral("Natural Benefics occupying Upachaya houses (3, 6, 10, 11)"), upa, kJupiter);
        }
        // An exchange of signs also counts as the link, since connected() accepts it next to a
        // shared house and an aspect. The Moon has to be in its own or exaltation sign, while
        // Jupiter's dignity is not looked at.
        if (c.has(kMoon) && c.isStrong(kMoon) && c.has(kJupiter) && c.connected(kMoon, kJupiter)) {
            add(cat, cat, QStringLiteral("Gauri Yoga"), 90,
                QStringLiteral("The Moon is dignified in its own sign (Cancer) or exaltation (Taurus) while joined or aspected by the celestial Guru Jupiter. Brings auspicious physical beauty, royal grace, spotless reputation, and eternal prosperity."),
                QStringLiteral("Exalted or Own Moon connected with Jupiter"), {kMoon, kJupiter}, kMoon);
        }
        // The has() tests matter here: with both planets missing, their houses would compare equal
        // as -1 and -1.
        if (c.has(kMoon) && c.has(kMars) && c.houseOf(kMoon) == c.houseOf(kMars)) {
            add(cat, cat, QStringLiteral("Chandra-Mangala Yoga"), 84,
                QStringLiteral("Conjunction of Chandra (mind, liquidity) and Kuja (energy, landed wealth) in House ") + num(c.houseOf(kMoon)) +
                    QStringLiteral(". Generates immense entrepreneurial drive, commerce through property/real estate, and fierce financial independence."),
                QStringLiteral("Moon conjunct Mars"), {kMoon, kMars}, kMars);
        }
    }

    // Rules 14-21.
    void lunar() {
        if (!c.has(kMoon)) return;
        static const QString cat = QStringLiteral("Chandra Yoga");
        static const QString arishta = QStringLiteral("Arishta/Dosha");
        static const QString arishtaSub = QStringLiteral("Chandra Yoga (Arishta)");
        const QString sep = QStringLiteral(", ");
        // Gathers the neighbours on each side of the Moon. relative() has already left out the
        // nodes, and the Sun is dropped next, so a Moon flanked by nothing but the Sun or a node
        // counts as alone.
        QStringList s2 = c.relative(kMoon, 2), s12 = c.relative(kMoon, 12);
        s2.removeAll(kSun);
        s12.removeAll(kSun);
        // The four branches cover every mix of filled and empty sides, and the last one splits in
        // two. A chart with a Moon therefore gets exactly one of Sunapha, Anapha, Durudhara,
        // Kemadruma Bhanga and Kemadruma.
        if (!s2.isEmpty() && s12.isEmpty()) {
            add(cat, cat, QStringLiteral("Sunapha Yoga"), 80,
                QStringLiteral("Planets (") + s2.join(sep) +
                    QStringLiteral(") occupy the 2nd house from the Moon (excluding Sun). Endows self-acquired wealth, sharp intellect, steady livelihood, and an honorable reputation."),
                QStringLiteral("Planet(s) in 2nd from Moon (excluding Sun and Nodes)"), QStringList{kMoon} + s2, kMoon);
        } else if (s2.isEmpty() && !s12.isEmpty()) {
            add(cat, cat, QStringLiteral("Anapha Yoga"), 80,
                QStringLiteral("Planets (") + s12.join(sep) +
                    QStringLiteral(") occupy the 12th house from the Moon (excluding Sun). Grants a well-formed body, generous disposition, spiritual contentment, renunciation of pettiness, and robust vitality."),
                QStringLiteral("Planet(s) in 12th from Moon (excluding Sun and Nodes)"), QStringList{kMoon} + s12, kMoon);
        } else if (!s2.isEmpty() && !s12.isEmpty()) {
            add(cat, cat, QStringLiteral("Durudhara Yoga"), 88,
                QStringLiteral("Planets flank the Moon on both sides (") + s2.join(sep) + QStringLiteral(" in 2nd, ") + s12.join(sep) +
                    QStringLiteral(" in 12th). The native commands royal conveyances, expansive properties, loyal assistants, and serene mental balance."),
                QStringLiteral("Planets occupying both 2nd and 12th houses from Moon"), QStringList{kMoon} + s2 + s12, kMoon);
        } else {
            // The help is sought in the Kendras from the ascendant, not from the Moon. The Sun
            // counts here although it did not count as a neighbour; the nodes still do not.
            bool kendraHelp = false;
            for (const auto &e : c.entries())
                if (e.name != kMoon && e.name != kRahu && e.name != kKetu && isKendra(e.house)) kendraHelp = true;
            if (kendraHelp)
                add(cat, cat, QStringLiteral("Kemadruma Bhanga Yoga"), 78,
                    QStringLiteral("The isolation of the Moon is successfully cancelled by powerful planets posited in cardinal Kendras. Initial emotional solitude or financial insecurity transforms into remarkable self-reliance and unexpected public elevation."),
                    QStringLiteral("Kemadruma cancelled by planets situated in Kendras from Lagna"), {kMoon}, kMoon);
            else
                add(arishta, arishtaSub, QStringLiteral("Kemadruma Yoga"), 72,
                    QStringLiteral("No Grahas flank the Moon in the 2nd or 12th house. Can trigger emotional loneliness, mental fluctuations, or sudden economic vulnerabilities unless remedial charity and Rudraksha therapy are performed."),
                    QStringLiteral("Moon completely unassisted by Grahas in 2nd and 12th from it"), {kMoon}, kMoon, false);
        }
        if (c.has(kJupiter)) {
            // The distance starts at 0, so 0, 3, 6 and 9 are the 1st, 4th, 7th and 10th from the
            // Moon. Jupiter in house 2 and the Moon in 11 give -9, which wraps to 3, shown as
            // relative house 4.
            const int d = posMod(c.houseOf(kJupiter) - c.houseOf(kMoon), 12);
            if (inSet(d, {0, 3, 6, 9}))
                add(cat, cat, QStringLiteral("Gaja Kesari Yoga"), 92,
                    QStringLiteral("The elephant (Gaja - wisdom/memory) united with the lion (Kesari - royal majesty). Jupiter is in Kendra from Moon (relative house ") +
                        num(d + 1) +
                        QStringLiteral("). Guarantees enduring fame, noble speech, victory over foes, scholarly intellect, and lifelong spiritual protection."),
                    QStringLiteral("Jupiter in Kendra (1, 4, 7, 10) from Moon"), {kMoon, kJupiter}, kJupiter);
        }
        // Counts filled houses, not planets: Jupiter and Venus together in the 7th from the Moon
        // fill one house, and one more benefic in the 6th or 8th is needed for the two that the
        // rule asks for.
        int filled = 0;
        QStringList adhi;
        for (int n : {6, 7, 8}) {
            QStringList here;
            for (const auto &p : c.relative(kMoon, n))
                if (wealthBenefics().contains(p)) here << p;
            if (!here.isEmpty()) ++filled;
            adhi += here;
        }
        if (filled >= 2)
            add(cat, cat, QStringLiteral("Chandra Adhi Yoga"), 91,
                QStringLiteral("Natural benefics occupy 6th, 7th, and 8th houses from the Moon. Produces a commander of men, immense longevity, fearless authority, and a spotless, aristocratic life."),
                QStringLiteral("Natural Benefics occupying 6th, 7th, 8th from Moon"), QStringList{kMoon} + adhi, kJupiter);
        if (c.has(kJupiter)) {
            // This time the count runs from Jupiter to the Moon, so the order of the subtraction
            // matters. Moon in 1 and Jupiter in 6 give -5, which wraps to 7, plus 1 is 8, and the
            // rule holds. The positions 6, 8 and 12 never coincide with those of Gaja Kesari, so a
            // chart shows at most one of the two.
            const int k = posMod(c.houseOf(kMoon) - c.houseOf(kJupiter), 12) + 1;
            if (inSet(k, {6, 8, 12}))
                add(arishta, arishtaSub, QStringLiteral("Shakata Yoga"), 68,
                    QStringLiteral("The Moon is posited in the 6th, 8th, or 12th house from Jupiter. Life moves like a cart wheel (Shakata) - alternating cycles of prosperity followed by unexpected reversals. Regular Guru mantra and cow charity stabilize the wheel."),
                    QStringLiteral("Moon in 6th, 8th, or 12th from Jupiter"), {kMoon, kJupiter}, kJupiter, false);
        }
    }

    // Rules 22-25.
    void solar() {
        if (!c.has(kSun)) return;
        static const QString cat = QStringLiteral("Surya Yoga");
        const QString sep = QStringLiteral(", ");
        // Follows the pattern of the lunar neighbours with the Moon left out in place of the Sun.
        // Unlike there, a Sun without neighbours gives no finding of its own.
        QStringList t2 = c.relative(kSun, 2), t12 = c.relative(kSun, 12);
        t2.removeAll(kMoon);
        t12.removeAll(kMoon);
        if (!t2.isEmpty() && t12.isEmpty())
            add(cat, cat, QStringLiteral("Vesi Yoga"), 82,
                QStringLiteral("Planets (") + t2.join(sep) +
                    QStringLiteral(") occupy the 2nd house from the Sun (excluding Moon). Bestows a steady, truthful nature, eloquent speech, dignified stature, and financial comfort."),
                QStringLiteral("Planet(s) in 2nd from Sun (excluding Moon and Nodes)"), QStringList{kSun} + t2, kSun);
        else if (t2.isEmpty() && !t12.isEmpty())
            add(cat, cat, QStringLiteral("Vasi Yoga"), 82,
                QStringLiteral("Planets (") + t12.join(sep) +
                    QStringLiteral(") occupy the 12th house from the Sun (excluding Moon). Endows a charitable heart, scholarly renown, deep memory, and respected status."),
                QStringLiteral("Planet(s) in 12th from Sun (excluding Moon and Nodes)"), QStringList{kSun} + t12, kSun);
        else if (!t2.isEmpty() && !t12.isEmpty())
            add(cat, cat, QStringLiteral("Ubhayachari Yoga"), 88,
                QStringLiteral("Planets flank the Sun on both sides (") + t2.join(sep) + QStringLiteral(" in 2nd, ") + t12.join(sep) +
                    QStringLiteral(" in 12th). Native becomes charming, widely accepted across society, enjoying royal protection and prosperity."),
                QStringLiteral("Planets occupying both 2nd and 12th houses from Sun"), QStringList{kSun} + t2 + t12, kSun);
        if (c.has(kMercury) && c.houseOf(kMercury) == c.houseOf(kSun)) {
            // A combust Mercury keeps the yoga but lowers it from 90 to 78 and adds a sentence,
            // which also moves it down the sorted list.
            const bool comb = c.combust(kMercury);
            QString desc = QStringLiteral("Conjunction of Surya (soul, vitality) and Budha (analytical intellect). Produces an extraordinarily sharp mathematical mind, high administrative capacity, and eloquent diplomatic speech.");
            if (comb) desc += QStringLiteral(" (Mercury is combust: 4-Mukhi Rudraksha strongly recommended to crystallize neural acuity).");
            add(cat, cat, QStringLiteral("Budhaditya Yoga"), comb ? 78 : 90, desc,
                QStringLiteral("Sun conjunct Mercury in House ") + num(c.houseOf(kSun)), {kSun, kMercury}, kMercury);
        }
    }

    // Rules 26-36.
    void nabhasa() {
        static const QString cat = QStringLiteral("Nabhasa Yoga");
        static const QString ashraya = QStringLiteral("Nabhasa Yoga (Ashraya)");
        static const QString akriti = QStringLiteral("Nabhasa Yoga (Akriti)");
        // The distinct signs and houses of the visible planets. The rules below test these sets
        // and not single planets, so two planets sharing a sign count once. The nodes are not
        // collected and cannot break a pattern.
        QList<int> signs, houses;
        for (const auto &p : dignity::visiblePlanets()) {
            if (!c.has(p)) continue;
            if (!signs.contains(c.signOf(p))) signs << c.signOf(p);
            if (!houses.contains(c.houseOf(p))) houses << c.houseOf(p);
        }
        // True when no value lies outside the allowed ones. It does not ask that each allowed
        // value occurs: houses 1 and 5 alone pass the test for 1, 5 and 9.
        auto within = [](const QList<int> &set, std::initializer_list<int> allowed) {
            return std::all_of(set.begin(), set.end(), [&](int v) { return inSet(v, allowed); });
        };
        const QStringList seven = visibleList();
        if (within(signs, {1, 4, 7, 10}))
            add(cat, ashraya, QStringLiteral("Rajju Yoga"), 84,
                QStringLiteral("All planets occupy Moveable (Chara) signs. Endows a wandering, adventurous spirit, global travels, constant innovation, and fondness for foreign territories."),
                QStringLiteral("All visible planets posited exclusively in Moveable signs (1, 4, 7, 10)"), seven, kMercury);
        if (within(signs, {2, 5, 8, 11}))
            add(cat, ashraya, QStringLiteral("Musala Yoga"), 84,
                QStringLiteral("All planets occupy Fixed (Sthira) signs. Bestows unshakeable stability, firm determination, rooted honor, and substantial enduring wealth."),
                QStringLiteral("All visible planets posited exclusively in Fixed signs (2, 5, 8, 11)"), seven, kSaturn);
        if (within(signs, {3, 6, 9, 12}))
            add(cat, ashraya, QStringLiteral("Nala Yoga"), 84,
                QStringLiteral("All planets occupy Dual (Dwisvabhava) signs. Endows versatile intelligence, high adaptability, artistic talents, and balanced temperament."),
                QStringLiteral("All visible planets posited exclusively in Dual signs (3, 6, 9, 12)"), seven, kJupiter);
        // Each flag starts true and is cleared by the first planet that contradicts it, so one
        // pass over each list settles both the inside and the outside question. One benefic in a
        // Kendra and another outside clear both benefic flags, and then neither Mala nor Sarpa can
        // follow.
        bool benInK = true, malOutK = true, malInK = true, benOutK = true;
        for (const auto &b : naturalBenefics())
            if (c.has(b)) {
                if (isKendra(c.houseOf(b))) benOutK = false;
                else benInK = false;
            }
        for (const auto &m : naturalMalefics())
            if (c.has(m)) {
                if (isKendra(c.houseOf(m))) malOutK = false;
                else malInK = false;
            }
        if (benInK && malOutK)
            add(cat, QStringLiteral("Nabhasa Yoga (Dala)"), QStringLiteral("Mala (Srik) Yoga"), 92,
                QStringLiteral("All benefics occupy the cardinal Kendras while malefics reside outside. Bestows royal comforts, immaculate character, beautiful apparel, and lifelong happiness."),
                QStringLiteral("Benefics in Kendras and Malefics non-Kendras"), naturalBenefics(), kVenus);
        else if (malInK && benOutK)
            add(QStringLiteral("Arishta/Dosha"), QStringLiteral("Nabhasa Yoga (Dala - Arishta)"), QStringLiteral("Sarpa Yoga"), 75,
                QStringLiteral("All natural malefics occupy the cardinal Kendras while benefics are pushed outward. Brings persistent struggles, combative disposition, and karmic tests that require strict ethical discipline and Rudraksha therapy."),
                QStringLiteral("Malefics in Kendras and Benefics non-Kendras"), naturalMalefics(), kSaturn, false);
        // Asks only that each Kendra holds a visible planet; others may stand anywhere. The house
        // patterns that follow instead demand that nothing lies outside their set.
        if (houses.contains(1) && houses.contains(4) && houses.contains(7) && houses.contains(10))
            add(cat, akriti, QStringLiteral("Kamala Yoga (Lotus Formation)"), 93,
                QStringLiteral("Planets bloom across all four cardinal Kendra angles (1, 4, 7, 10). Native blossoms like a lotus in society, possessing widespread fame, regal virtues, and enduring prosperity."),
                QStringLiteral("All four Kendras (1, 4, 7, 10) occupied by planets"), {}, kJupiter);
        if (within(houses, {1, 5, 9}))
            add(cat, akriti, QStringLiteral("Shringataka Yoga"), 88,
                QStringLiteral("All planets reside exclusively in the Dharmic Trikonas (1, 5, 9). Native is courageous, dedicated to higher principles, victorious in conflicts, and blessed with righteous progeny."),
                QStringLiteral("All planets residing in houses 1, 5, 9"), {}, kJupiter);
        // Each group has to hold all the houses by itself: planets in 2 and 6 pass, planets in 2
        // and 3 do not. Vapi below works the same way with its two groups.
        if (within(houses, {2, 6, 10}) || within(houses, {3, 7, 11}) || within(houses, {4, 8, 12}))
            add(cat, akriti, QStringLiteral("Hala Yoga (Plough Formation)"), 81,
                QStringLiteral("Planets aligned in triangular trines. Native earns wealth through determined agriculture, land management, or diligent commercial enterprise."),
                QStringLiteral("Planets occupying triangular trines exclusively"), {}, kSaturn);
        if (within(houses, {2, 5, 8, 11}) || within(houses, {3, 6, 9, 12}))
            add(cat, akriti, QStringLiteral("Vapi Yoga (Well Formation)"), 82,
                QStringLiteral("All planets occupy succeedent (Panaphara) or cadent (Apoklima) houses. Endows steady accumulating wealth like water stored in a deep well, fondness for comforts, and long-term financial security."),
                QStringLiteral("All planets occupying Panaphara (2, 5, 8, 11) or Apoklima (3, 6, 9, 12)"), {}, kVenus);
        // The last pair wraps round from house 10 to 1. These house rules are separate tests, so
        // one chart can satisfy several: with all visible planets in house 1, both Shringataka and
        // Gada are added.
        if (within(houses, {1, 4}) || within(houses, {4, 7}) || within(houses, {7, 10}) || within(houses, {10, 1}))
            add(cat, akriti, QStringLiteral("Gada Yoga (Mace Formation)"), 85,
                QStringLiteral("Planets concentrated in two adjacent Kendras. Native is wealthy, fond of spiritual sacrifices, highly disciplined, and possessing formidable physical fortitude."),
                QStringLiteral("Planets concentrated in two adjacent Kendras"), {}, kMars);
        const int n = signs.size();
        // Keeps the index into the two tables of seven inside 0..6. Five distinct signs pick entry
        // 4, Pasha Yoga. This finding is added besides any other pattern, whichever signs are
        // filled.
        if (n >= 1 && n <= 7) {
            static const char *const names[] = {"Gola Yoga", "Yuga Yoga", "Shula Yoga", "Kedara Yoga",
                                                "Pasha Yoga", "Dama Yoga", "Vallaki Yoga"};
            static const char *const openings[] = {
                "Planets concentrated in 1 single sign. Concentrated intensity, singular focus, and overcoming intense karmic trials.",
                "Planets distributed across 2 signs. Unconventional life path, ascetic determination, and non-conformist worldview.",
                "Planets distributed across 3 signs. Native is sharp-minded, valorous, martial, and enduring under hardship.",
                "Planets distributed across 4 signs. Endows steady agricultural/landed wealth, rooted virtue, and perseverance.",
                "Planets distributed across 5 signs. Skilled in commercial administration, surrounded by loyal kin, and worldly.",
                "Planets distributed across 6 signs. Native is philanthropic, generous host, patient, and commanding civic respect.",
                "Planets distributed across 7 signs. Native is skilled in music, arts, literature, eloquent speech, and social grace.",
            };
            add(cat, QStringLiteral("Nabhasa Yoga (Sankhya)"), QString::fromUtf8(names[n - 1]), 78,
                QString::fromUtf8(openings[n - 1]) + QStringLiteral(" All 7 grahas are distributed across exactly ") + num(n) +
                    QStringLiteral(" Rashi signs."),
                QStringLiteral("7 visible Grahas distributed across exactly ") + num(n) + QStringLiteral(" signs"), {}, kMercury);
        }
    }

    // Rules 37-40.
    void status() {
        static const QString cat = QStringLiteral("Status & Royalty");
        static const QString sub = QStringLiteral("Status Yoga");
        QStringList ben;
        bool mal = false;
        // A node in the 10th appears among the occupants but is in neither list, so it neither
        // makes nor prevents the yoga. One malefic beside the benefics is enough to prevent it.
        for (const auto &p : c.occupants(10)) {
            if (naturalBenefics().contains(p)) ben << p;
            if (naturalMalefics().contains(p)) mal = true;
        }
        // The test for an empty list also protects ben.first(), which needs at least one element.
        if (!ben.isEmpty() && !mal)
            add(cat, sub, QStringLiteral("Amala Yoga (Spotless Reputation)"), 88,
                QStringLiteral("Natural benefics (") + ben.join(QStringLiteral(", ")) +
                    QStringLiteral(") exclusively occupy the 10th house of karma without malefic interference. Bestows stainless character, enduring institutional fame, philanthropic leadership, and spotless public honor."),
                QStringLiteral("Only natural benefics posited in 10th House"), ben, ben.first());
        const QString l1 = L[1];
        bool benK = false, malDus = false;
        for (const auto &b : naturalBenefics())
            if (c.has(b) && isKendra(c.houseOf(b))) benK = true;
        // Only houses 6 and 8 are checked, not the whole Dusthana set, so a malefic in house 12
        // leaves Parvata Yoga possible.
        for (const auto &m : naturalMalefics())
            if (c.has(m) && (c.houseOf(m) == 6 || c.houseOf(m) == 8)) malDus = true;
        // Shared by Parvata and Chamara. The ascendant lord may itself be the benefic in a Kendra
        // that Parvata asks for, as Jupiter can be for ascendant 9.
        const bool l1Kendra = !l1.isEmpty() && c.has(l1) && isKendra(c.houseOf(l1));
        if (benK && !malDus && l1Kendra)
            add(cat, sub, QStringLiteral("Parvata Yoga"), 90,
                QStringLiteral("Lagna Lord is in a Kendra while benefics occupy cardinal houses, and 6th/8th houses are free from malefic afflictions. Native rises like a mountain (Parvata) in society, enjoying lasting authority, passion for learning, and civic renown."),
                QStringLiteral("Lagna Lord in Kendra + Benefics in Kendras + Dusthanas free of Malefics"), {l1}, l1);
        // An absent planet fails here, so Saraswati Yoga needs all three of its planets in the
        // chart.
        auto goodSeat = [&](const QString &p) {
            const int h = c.houseOf(p);
            return c.has(p) && (isKendra(h) || isTrikona(h) || h == 2);
        };
        if (goodSeat(kJupiter) && goodSeat(kVenus) && goodSeat(kMercury) && c.isStrong(kJupiter))
            add(cat, QStringLiteral("Vidya Yoga"), QStringLiteral("Saraswati Yoga (Goddess of Learning)"), 94,
                QStringLiteral("Jupiter, Venus, and Mercury simultaneously occupy auspicious Kendra, Trikona, or 2nd houses with a strong Jupiter. Native is blessed with poetic brilliance, mastery of arts, sublime scholarship, and universally respected eloquence."),
                QStringLiteral("Jupiter, Venus, Mercury in Kendras/Trikonas/2nd with Jupiter exalted/own"), {kJupiter, kVenus, kMercury},
                kMercury);
        if (l1Kendra && c.isExalted(l1))
            add(cat, sub, QStringLiteral("Chamara Yoga"), 93,
                QStringLiteral("The Lagna Lord (") + l1 +
                    QStringLiteral(") is exalted in a Kendra house. Royal whisks (Chamara) accompany the native: blessed with administrative authority, profound philosophical learning, and long life."),
                QStringLiteral("Lagna Lord exalted in Kendra (1, 4, 7, 10)"), {l1}, l1);
    }

    // Rules 41-42.
    void renunciation() {
        static const QString cat = QStringLiteral("Sanyasa/Moksha");
        for (int h = 1; h <= 12; ++h) {
            const QStringList occ = c.occupants(h);
            // The nodes count towards the four, since occupants() includes them: Sun, Mercury,
            // Venus and Rahu in one house are enough. Each house that reaches four gives its own
            // finding, in house order.
            if (occ.size() < 4) continue;
            add(cat, QStringLiteral("Sanyasa Yoga"), QStringLiteral("Chaturgraha Pravrajya Yoga (House ") + num(h) + QStringLiteral(")"), 88,
                QStringLiteral("A powerful stellium of ") + num(occ.size()) + QStringLiteral(" planets (") + occ.join(QStringLiteral(", ")) +
                    QStringLiteral(") concentrated in House ") + num(h) +
                    QStringLiteral(". Creates intense soul focus, profound philosophical detachment, ascetic tendencies, and deep spiritual renunciation."),
                QStringLiteral("Four or more Grahas conjunct in a single house"), occ, kSaturn);
        }
        if (c.has(kKetu) && c.houseOf(kKetu) == 12)
            add(cat, QStringLiteral("Moksha Yoga"), QStringLiteral("Ketu Moksha Karaka Yoga"), 90,
                QStringLiteral("Ketu (the Karaka of ultimate liberation) resides in the 12th house of Moksha. Dissolves worldly attachments, facilitates spontaneous meditational trance, and indicates a spiritually elevated concluding incarnation."),
                QStringLiteral("Ketu in 12th House of Liberation"), {kKetu}, kKetu);
    }

    // Rules 43-50.
    void afflictions() {
        static const QString cat = QStringLiteral("Arishta/Dosha");
        static const QString sub = QStringLiteral("Dosha (Affliction)");
        // One row per planet that is afflicted by sharing a house with a node. The text is
        // assembled as before, an optional node name, the house number, after. Rows whose first
        // part ends in "shadowy " must set nodeInText, or the sentence would lack its noun.
        struct N {
            const QString &planet;
            const char *prefix;
            int strength;
            const char *formula;
            const char *before; // text before the house number
            const char *after;  // text after it
            bool nodeInText;
        };
        const N rows[] = {
            {kJupiter, "Guru Chandal Yoga (Jupiter + ", 86, "Jupiter conjunct Rahu or Ketu", "Conjunction of divine preceptor Jupiter and shadowy ",
             ". Can create intellectual confusion, conflict with orthodox dogmas, and financial obstacles. Requires systematic planetary propitiation to awaken the higher wisdom.", true},
            {kSun, "Surya Grahan Yoga (Sun + ", 84, "Sun conjunct Rahu or Ketu", "Solar eclipse formation",
             ". Affects vitality, ocular health, self-confidence, and relations with father or authorities. Pitri Rina requires dedicated Sunday charity.", false},
            {kMoon, "Chandra Grahan Yoga (Moon + ", 85, "Moon conjunct Rahu or Ketu", "Lunar eclipse formation",
             ". Causes emotional turbulence, anxiety, insomnia, and psychosomatic vulnerabilities. 2-Mukhi Rudraksha and Monday milk charity are vital.", false},
            {kSaturn, "Shrapit Yoga (Saturn + ", 90, "Saturn conjunct Rahu or Ketu", "Deep past-life karmic curse",
             ". Brings chronic delays, persistent hurdles, and unexplained life friction. Requires regular Saturday oil donation (Chhaya Daan) and Mahamrityunjaya chanting.", false},
            {kMars, "Angaraka Yoga (Mars + ", 87, "Mars conjunct Rahu or Ketu", "Fiery confluence of Mars and shadowy ",
             ". Generates intense anger, impulsive actions, accident risks, and inflammatory heat. Requires calming Pitta-pacifying remedies.", true},
        };
        for (const auto &r : rows) {
            if (!c.has(r.planet)) continue;
            const int h = c.houseOf(r.planet);
            // The has() tests only confirm the node is present; the planet itself was checked
            // above, so h is a real house here.
            const bool withRahu = c.has(kRahu) && c.houseOf(kRahu) == h;
            const bool withKetu = c.has(kKetu) && c.houseOf(kKetu) == h;
            if (!withRahu && !withKetu) continue;
            // If both nodes stand in the planet's house, Rahu is named and the planet still gives
            // one finding. For Jupiter with Rahu in house 5 the text begins "Conjunction of divine
            // preceptor Jupiter and shadowy Rahu in House 5".
            const QString N = withRahu ? kRahu : kKetu;
            QString desc = QString::fromUtf8(r.before);
            if (r.nodeInText) desc += N;
            desc += QStringLiteral(" in House ") + num(h) + QString::fromUtf8(r.after);
            add(cat, sub, QString::fromUtf8(r.prefix) + N + QStringLiteral(")"), r.strength, desc, QString::fromUtf8(r.formula),
                {r.planet, N}, r.planet, false);
        }
        if (c.has(kRahu) && c.has(kKetu)) {
            // side1 stays true while no planet lies more than 6 houses past Rahu, side2 while none
            // lies 1 to 5 past it. Distances 0 and 6 suit both sides.
            bool side1 = true, side2 = true;
            for (const auto &p : dignity::visiblePlanets()) {
                if (!c.has(p)) continue;
                // Measured from Rahu alone; Ketu's own house is not read, the point 6 houses on
                // serves as the other end. With Rahu in 3, a planet in 5 has distance 2 and clears
                // side2, and one in 11 has distance 8 and clears side1, so together they rule the
                // yoga out.
                const int off = posMod(c.houseOf(p) - c.houseOf(kRahu), 12);
                if (off > 6) side1 = false;
                if (off >= 1 && off <= 5) side2 = false;
            }
            if (side1 || side2)
                add(cat, sub, QStringLiteral("Purna Kaal Sarp Yoga"), 92,
                    QStringLiteral("All visible celestial bodies are hemmed between Rahu and Ketu. Represents an intense karmic timeline of trials until age 33-36, after which monumental breakthroughs occur. 8-Mukhi Rudraksha and Nag Bali seva expiate this debt."),
                    QStringLiteral("All seven Grahas hemmed on one side of Rahu-Ketu axis"), QStringList{kRahu, kKetu} + visibleList(), kRahu,
                    false);
        }
        // Counted from the ascendant only, not from the Moon or Venus. The sign of Mars is not
        // considered, so Mars in its own sign is reported too.
        if (c.has(kMars) && inSet(c.houseOf(kMars), {1, 2, 4, 7, 8, 12})) {
            const int h = c.houseOf(kMars);
            add(cat, sub, QStringLiteral("Kuja Dosha (Manglik in House ") + num(h) + QStringLiteral(")"), 80,
                QStringLiteral("Mars occupies a sensitive marital/relational house (") + num(h) +
                    QStringLiteral("). Fiery emotional temperaments and domestic arguments require conscious patience, Hanuman Chalisa recitation, and 3-Mukhi Rudraksha."),
                QStringLiteral("Mars posited in house 1, 2, 4, 7, 8, or 12"), {kMars}, kMars, false);
        }
        // Stands apart from the other lord rules, and one placement can give a good and a bad
        // finding. For ascendant 9 Venus rules houses 6 and 11, so Venus in house 8 yields both
        // Harsha Yoga and this one.
        const QString l11 = L[11];
        if (!l11.isEmpty() && c.has(l11) && isDusthana(c.houseOf(l11)))
            add(cat, sub, QStringLiteral("Daridra Yoga (11th Lord in House ") + num(c.houseOf(l11)) + QStringLiteral(")"), 74,
                QStringLiteral("The 11th lord of income is placed in a Dusthana. Income may experience sudden leakages or delays. Systematic charity to workers and 7-Mukhi Rudraksha restore financial balance."),
                QStringLiteral("11th Lord (") + l11 + QStringLiteral(") placed in 6th, 8th, or 12th House"), {l11}, l11, false);
    }

    // Rules 51-53.
    void longevity() {
        static const QString cat = QStringLiteral("Longevity/Ayur");
        static const QString sub = QStringLiteral("Ayur Yoga (Longevity)");
        const QString l1 = L[1], l8 = L[8];
        // Collects names for the note in the texts and has no influence on which finding is
        // chosen. The lords of houses 2 and 7 come first, then whatever stands in those houses.
        QStringList maraka;
        // The Sun and Moon are left out as lords only. For ascendant 4 the Sun rules house 2 and
        // is skipped, but if it stands in house 2 or 7 the loop over the entries still lists it.
        auto luminary = [](const QString &p) { return p == kSun || p == kMoon; };
        if (!L[2].isEmpty() && !luminary(L[2])) maraka << L[2];
        // The test for a name already listed is needed because one planet can rule both houses:
        // for ascendant 1, Venus rules signs 2 and 7.
        if (!L[7].isEmpty() && !luminary(L[7]) && !maraka.contains(L[7])) maraka << L[7];
        for (const auto &e : c.entries())
            if ((e.house == 2 || e.house == 7) && !maraka.contains(e.name)) maraka << e.name;
        const QString note = maraka.isEmpty() ? QString()
                                              : QStringLiteral(" Vitality alerts during Maraka Dashas: ") + maraka.join(QStringLiteral(", ")) +
                                                    QStringLiteral(".");
        // A lord missing from the chart has house -1 and fails each test made on it. A missing
        // ascendant lord is thus neither strong nor weak and leads to the balanced finding.
        const int h1 = c.houseOf(l1), h8 = c.houseOf(l8);
        // Strong and weak are judged separately and can both be true. For ascendant 7, Venus in
        // sign 12 is exalted, hence strong, but stands in house 6, hence also weak.
        const bool lagnaStrong = c.isStrong(l1) || isKendra(h1) || isTrikona(h1);
        const bool lagnaWeak = c.isDebilitated(l1) || isDusthana(h1);
        // The 8th house can be strong or weak through a planet other than its lord: Jupiter in
        // house 8 strengthens it and Saturn there weakens it. For ascendant 3 Saturn is the 8th
        // lord, so Saturn in house 8 sets both flags.
        const bool eighthStrong = c.isStrong(l8) || (c.has(kJupiter) && c.houseOf(kJupiter) == 8) || h8 == 8;
        const bool eighthWeak = c.isDebilitated(l8) || (c.has(kSaturn) && c.houseOf(kSaturn) == 8);
        // The strong case is tried first and wins when the flags overlap. Exactly one of the three
        // findings is added, so a chart that reaches the detector never returns an empty list.
        if (lagnaStrong && eighthStrong)
            add(cat, sub, QStringLiteral("Purnayu Yoga (Robust Longevity)"), 92,
                QStringLiteral("Lagna Lord (") + l1 + QStringLiteral(") and 8th Lord (") + l8 + QStringLiteral(") are both dignified and robust.") +
                    note + QStringLiteral(" Native enjoys high cellular resilience, long lifespan, and natural vitality."),
                QStringLiteral("Lagna Lord and 8th Lord both strong and well placed"), {l1, l8}, l1);
        else if (lagnaWeak && eighthWeak)
            add(cat, sub, QStringLiteral("Alpayu Risk Yoga"), 82,
                QStringLiteral("Both Lagna Lord and 8th Lord face debility or dusthana stress.") + note +
                    QStringLiteral(" Intensive Mahamrityunjaya chanting and Rudraksha therapy are highly recommended to fortify life prana."),
                QStringLiteral("Lagna Lord and 8th Lord both afflicted"), {l1, l8}, l1, false);
        else
            add(cat, sub, QStringLiteral("Madhya Ayu Yoga (Balanced Vitality)"), 78,
                QStringLiteral("Balanced strength between Lagna Lord and 8th Lord.") + note +
                    QStringLiteral(" Moderate longevity with good response to Ayurvedic regimen and disciplined lifestyle."),
                QStringLiteral("Mixed planetary strength between Lagna Lord and 8th Lord"), {l1, l8}, l1);
    }

    const Chart &c;
    // Refers to the lords inside the same Chart, so L[h] is the lord of house h and shares the
    // lifetime of c.
    const QList<QString> &L;
    QList<YogaResult> out;
};

} // namespace

// Uses the planets and ascendant as stored, so this is the D1 reading. The function below takes
// any sign placement, whichever chart the planets were signed for.
QList<YogaResult> AstroYogas::calculateYogas(const KundliResult &result) {
    return calculateYogasFromPlanets(result.planets, result.ascendantSignNo);
}

QList<YogaResult> AstroYogas::calculateYogasFromPlanets(const QList<Planet> &planets, int ascendantSign) {
    // Must come before the Chart is built, as an ascendant outside 1..12 would be wrapped into
    // some sign and give plausible but meaningless houses.
    if (!dignity::validSign(ascendantSign)) return {};
    const Chart chart(planets, ascendantSign);
    if (chart.unplaced()) return {};
    // The Detector is a temporary that refers to the local Chart; the findings are handed back by
    // value, so nothing points into either afterwards.
    return Detector(chart).run();
}

// ------------------------------------------------------------ D1 versus D60

QList<PlanetD1D60Comparison> AstroYogas::calculateD1D60Comparison(const KundliResult &result) {
    QList<PlanetD1D60Comparison> rows;
    const int A = result.ascendantSignNo;
    if (!dignity::validSign(A)) return rows;
    // A chart in which no graha stands in a sign 1..12 has nothing to compare.
    if (std::none_of(result.planets.begin(), result.planets.end(), [](const Planet &p) {
            // Both conditions have to hold for the same record. A record named Ascendant in a
            // valid sign does not count, because it is not a graha.
            return dignity::grahaIndex(p.name) >= 0 && dignity::validSign(p.signNo);
        }))
        return rows;
    // The D60 houses are counted from this sign and not from the birth ascendant. It is the same
    // for all planets, so it is fetched once before the loop.
    const int A60 = getVargaAscendantSign(result, 60);
    const QChar Q = QLatin1Char('"');
    // Walks the fixed graha order, so the rows come out Sun to Ketu whatever the order of the
    // chart. A graha the chart lacks is passed over and leaves no blank row.
    for (const auto &name : dignity::grahas()) {
        const Planet *P = nullptr;
        for (const auto &p : result.planets)
            if (p.name == name) {
                // The first record of a name wins here, whereas Chart lets the last one win. The
                // pointer refers into the caller's chart and is used only within this pass of the
                // loop.
                P = &p;
                break;
            }
        if (!P) continue;
        PlanetD1D60Comparison r;
        r.planet = name;
        r.planetHindi = dignity::devanagariName(name);
        const int s = P->signNo;
        r.d1Sign = dignity::signNameOf(s);
        // A sign outside 1..12 has no name, but the house is still worked out by wrapping, so the
        // row stays complete.
        if (r.d1Sign.isEmpty()) r.d1Sign = QStringLiteral("Unknown");
        // The inclusive count from the ascendant, as in Chart: sign 3 with ascendant 10 gives 3 -
        // 10 + 12 = 5, plus 1, so house 6.
        r.d1House = posMod(s - A + 12, 12) + 1;
        const bool exalted = s == dignity::exaltationSignOf(name);
        const bool own = dignity::ownsSign(name, s);
        const bool debil = s == dignity::debilitationSignOf(name);
        const bool dus = isDusthana(r.d1House);
        // The label names the first match only, sign dignity before house. An exalted planet in
        // house 8 reads as exalted although the flag below also marks it as afflicted.
        if (exalted) r.d1Dignity = QStringLiteral("Exalted (Uchcha)");
        else if (own) r.d1Dignity = QStringLiteral("Own Sign (Sva-kshetra)");
        else if (debil) r.d1Dignity = QStringLiteral("Debilitated (Neecha)");
        else if (dus) r.d1Dignity = QStringLiteral("Dusthana (House ") + num(r.d1House) + QStringLiteral(")");
        else if (isKendra(r.d1House)) r.d1Dignity = QStringLiteral("Kendra Angle");
        else if (r.d1House == 5 || r.d1House == 9) r.d1Dignity = QStringLiteral("Trikona Auspicious");
        else r.d1Dignity = QStringLiteral("Neutral Sign");
        // The additions go to the label, which is quoted in the verdict texts. Combustion also
        // affects both D1 flags below, while retrograde motion is shown and otherwise ignored.
        if (P->isCombust) r.d1Dignity += QStringLiteral(" • Combust");
        if (P->isRetrograde) r.d1Dignity += QStringLiteral(" • Vakri");
        // Afflicted and dignified do not exclude each other: an exalted planet in house 8 that is
        // not combust is both. The order of the verdicts below settles such cases.
        r.d1Afflicted = debil || dus || P->isCombust;
        const bool good1 = isKendra(r.d1House) || r.d1House == 5 || r.d1House == 9;
        const bool d1Dignified = !P->isCombust && !debil && (exalted || own || good1);

        const int t = getStandardCorrectedVargaSign(*P, 60, result.planets);
        r.d60Sign = dignity::signNameOf(t);
        if (r.d60Sign.isEmpty()) r.d60Sign = QStringLiteral("Unknown");
        r.d60House = posMod(t - A60 + 12, 12) + 1;
        const bool ex60 = t == dignity::exaltationSignOf(name);
        const bool own60 = dignity::ownsSign(name, t);
        const bool deb60 = t == dignity::debilitationSignOf(name);
        const bool dus60 = isDusthana(r.d60House);
        const bool good60 = isKendra(r.d60House) || r.d60House == 5 || r.d60House == 9;

        // A degree that is not finite is read as 0, because no table row can be derived from it.
        const double deg = std::isfinite(P->degree) ? P->degree : 0.0;
        // Half-degree part within the sign. At 12.3 degrees the quotient is 24.6 and the part 24;
        // an odd sign then reads row 25, while an even sign counts from the far end, 59 - 24 + 1,
        // and reads row 36.
        const int w = floorIndex(deg / 0.5, 60);
        // Binds to a shared table row without copying it; the name and nature are copied into the
        // result just below.
        const VargaDeity &deity = AstroDeities::d60Row((posMod(s, 2) == 1 ? w : 59 - w) + 1);
        r.d60Deity = deity.name;
        r.d60DeityNature = deity.nature;
        const QString natureWord = deity.nature == DeityNature::benefic   ? QStringLiteral("Saumya")
                                   : deity.nature == DeityNature::malefic ? QStringLiteral("Krura")
                                                                          : QStringLiteral("Neutral");
        if (ex60) r.d60Dignity = QStringLiteral("Exalted in D60");
        else if (own60) r.d60Dignity = QStringLiteral("Own Sign in D60");
        else if (deb60) r.d60Dignity = QStringLiteral("Debilitated in D60");
        else if (dus60) r.d60Dignity = QStringLiteral("Dusthana (D60 H") + num(r.d60House) + QStringLiteral(")");
        else if (good60) r.d60Dignity = QStringLiteral("Auspicious Kendra/Trikona");
        else r.d60Dignity = QStringLiteral("Neutral in D60");
        const bool malefic = deity.nature == DeityNature::malefic;
        // A malefic deity outweighs any sign or house: a planet exalted in D60 under such a deity
        // is not strong, and the next line marks it as afflicted. With a deity that is not
        // malefic, an exalted planet in a D60 Dusthana is both strong and afflicted.
        r.d60Strong = (ex60 || own60 || good60) && !malefic && !deb60;
        r.d60Afflicted = deb60 || dus60 || malefic;

        const QString deityQ = Q + r.d60Deity + Q;
        // The order of these tests decides where flags overlap. If D1 is both afflicted and
        // dignified, a strong D60 leads here and a D60 that is only afflicted leads to the second
        // verdict. If D60 is both, an afflicted D1 leads here and a purely dignified D1 to the
        // second. The later two verdicts are left with clear-cut pairs.
        if (r.d1Afflicted && r.d60Strong) {
            r.verdictTitle = QStringLiteral("Hidden Past-Life Grace (Su-Sanchita Reversal)");
            r.verdictText = QStringLiteral("In the physical world (D1), ") + name + QStringLiteral(" is afflicted (") + r.d1Dignity +
                            QStringLiteral("), bringing initial struggles, delays, or physical vulnerabilities in its portfolios. However, the root soul karma in D60 is remarkably auspicious: posited in ") +
                            r.d60Sign + QStringLiteral(" (House ") + num(r.d60House) + QStringLiteral(") under the presiding grace of deity ") + deityQ +
                            QStringLiteral(" (") + natureWord +
                            QStringLiteral("). This proves that past-life Sanchita karma holds concealed spiritual merit. Through sincere remedial atonement and patience, initial blockages will dramatically invert into unexpected breakthroughs, miraculous divine protection, and enduring wisdom.");
        } else if (d1Dignified && r.d60Afflicted) {
            r.verdictTitle = QStringLiteral("Superficial Grandeur with Deep Karmic Debt (Dridha Karma)");
            r.verdictText = QStringLiteral("In the material world (D1), ") + name + QStringLiteral(" appears dignified (") + r.d1Dignity +
                            QStringLiteral("), bestowing early advantages, social privilege, or comforts. However, in D60 (the karmic root storehouse), it falls into debility/dusthana (") +
                            r.d60Dignity + QStringLiteral(") under the turbulent influence of deity ") + deityQ + QStringLiteral(" (") + natureWord +
                            QStringLiteral("). This signals an active past-life moral or karmic debt. If humility, ethical restraint, and dedicated charitable donations are neglected, unexpected dramatic reversals, unexplainable anxieties, or hidden health weaknesses can abruptly manifest during its operational Dasha.");
        } else if (r.d1Afflicted && r.d60Afflicted) {
            r.verdictTitle = QStringLiteral("Fixed Karmic Retribution (Dridha-Dridha Karma)");
            r.verdictText = QStringLiteral("Dual affliction operating simultaneously across the physical plane (D1: ") + r.d1Dignity +
                            QStringLiteral(") and the past-life soul ledger (D60: ") + r.d60Dignity + QStringLiteral(" under deity ") + deityQ +
                            QStringLiteral("). This denotes fixed, unyielding past-life karma (Dridha-Dridha) manifesting as chronic life hurdles, systemic health sensitivities, or persistent delays. Fatalism must be replaced with rigorous daily Prayaschitta: regular Rudraksha bio-resonance therapy, continuous Vedic japa, and consistent selfless charity (Daanam) to steadily lighten this dense karmic burden.");
        } else if (d1Dignified && r.d60Strong) {
            r.verdictTitle = QStringLiteral("Pure Ascendant Merit (Shuddha Punya)");
            r.verdictText = QStringLiteral("A beacon of divine grace! ") + name + QStringLiteral(" is fortified in both the physical incarnation (D1: ") +
                            r.d1Dignity + QStringLiteral(") and the subtle spiritual blueprint (D60: ") + r.d60Dignity +
                            QStringLiteral(" under auspicious deity ") + deityQ +
                            QStringLiteral("). This reflects unbroken past-life righteous deeds (Shuddha Punya). ") + name +
                            QStringLiteral(" acts as a celestial armor, granting natural immunity, spontaneous luck, moral nobility, and rapid recovery from life adversities.");
        } else {
            // Reached when at least one chart is neither good nor bad. A planet that is not
            // combust, in an ordinary sign and in house 2, 3 or 11, has no D1 flag set and ends
            // here whatever its D60 shows.
            r.verdictTitle = QStringLiteral("Dynamic Free-Will Karma (Adridha Karma)");
            r.verdictText = QStringLiteral("Balanced, flexible karmic balance for ") + name + QStringLiteral(" across D1 (") + r.d1Dignity +
                            QStringLiteral(") and D60 (") + r.d60Dignity + QStringLiteral(" under deity ") + deityQ +
                            QStringLiteral("). Results are primarily governed by your present-life conscious choices, ethical conduct, dietary discipline, and spiritual sadhana (Kriyamana karma). Righteous effort will directly harvest fruitful rewards.");
        }
        // The remedy depends on the graha alone, not on the verdict.
        r.remedy = getRemedyForPlanet(name);
        rows.append(r);
    }
    return rows;
}

} // namespace vt
