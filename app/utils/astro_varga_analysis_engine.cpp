/*
 * Builds the reading of one divisional chart: planets re-signed for the division, grouped into
 * houses, with yogas and descriptive sentences. The key is first resolved against a sixty-row
 * reference table, which supplies the division number, name and theme. The divisional ascendant
 * must be known next, because houses are counted from it; without one the result stays empty apart
 * from its labels. Planets are then converted and filed by house, the yogas are computed from the
 * converted planets, and the sentences come last because they quote both.
 */
#include "utils/astro_varga_analysis_engine.h"

#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/numeric.h"

#include <cmath>

namespace vt {

namespace {

// Plain literals, so the rows need no Qt objects at start-up; they become QStrings when the
// reference table is first requested.
struct Row {
    int div;
    const char *name;
    const char *theme;
};

const Row kRows[60] = {
    {1, "Rashi", "Physical Self, Vitality & Overall Life"},
    {2, "Hora", "Wealth, Financial Accumulation & Family Resources"},
    {3, "Drekkana", "Courage, Initiative, Energy & Siblings"},
    {4, "Chaturthamsa", "Real Estate, Land, Vehicles & Fixed Assets"},
    {5, "Panchamsa", "Fame, Authority, Power & Spiritual Merit"},
    {6, "Shashthamsa", "Health, Disease, Debts & Overcoming Rivals"},
    {7, "Saptamsa", "Children, Progeny, Lineage & Creative Fruitfulness"},
    {8, "Ashtamsa", "Longevity, Sudden Events & Transformation"},
    {9, "Navamsa", "Marriage, Spouse, Dharma & Higher Destiny"},
    {10, "Dasamsa", "Career, Profession, Fame, Leadership & Authority"},
    {11, "Rudramsa", "Sudden Gains, Windfalls & Extraordinary Income"},
    {12, "Dvadasamsa", "Parents, Ancestral Lineage & Heritage Karma"},
    {13, "Trayodasamsa", "Luck, Esoteric Knowledge & Unexpected Fortune"},
    {14, "Chaturdasamsa", "Inner Courage, Spiritual Awakening & Power"},
    {15, "Panchadasamsa", "Spiritual Penance, Asceticism & Auspicious Merit"},
    {16, "Shodasamsa", "Vehicles, Luxuries, Pleasures & Inner Happiness"},
    {17, "Saptadasamsa", "Intuitive Clarity, Subtle Perception & Vision"},
    {18, "Ashtadasamsa", "Inner Peace, Spiritual Pilgrimages & Serenity"},
    {19, "Ekonavimshamsa", "Hidden Wealth, Mystic Attainment & Intuition"},
    {20, "Vimshamsa", "Spiritual Progress, Mantra Siddhi & Devotion"},
    {21, "Ekavimshamsa", "Spiritual Endurance, Tapasya & Sacred Sacrifice"},
    {22, "Dvavimshamsa", "Karmic Debts, Health Traps & Sudden Life Tests"},
    {23, "Trayovimshamsa", "Fortitude During Crisis & Mental Resilience"},
    {24, "Chaturvimshamsa", "Higher Education, Learning & Intellectual Acumen"},
    {25, "Panchavimshamsa", "Moral Character, Virtue & Auspicious Guidance"},
    {26, "Shadvimshamsa", "Secret Virtues, Hidden Gifts & Latent Liabilities"},
    {27, "Saptavimshamsa", "Subconscious Strength, Stamina & Resilience"},
    {28, "Ashtavimshamsa", "Healing Potential, Vital Reserve & Somatic Strength"},
    {29, "Ekonatrimshamsa", "Trial of Faith, Spiritual Surrender & Grace"},
    {30, "Trimshamsa", "Misfortunes, Moral Tests, Evils & Karmic Debts"},
    {31, "Ekatrimshamsa", "Purification of Prana & Spiritual Austerity"},
    {32, "Dvatrimshamsa", "Martial Fortitude, Physical Agility & Endurance"},
    {33, "Trayotrimshamsa", "Divine Protection from Malefics & Blessings"},
    {34, "Chaturtrimshamsa", "Mental Illumination & Transcendent Intellect"},
    {35, "Panchatrimshamsa", "Steadfastness in Adversity & Patient Karma"},
    {36, "Shat-trimshamsa", "Ancestral Lineage Cleansing & Rina Dissolution"},
    {37, "Saptatrimshamsa", "Esoteric Wisdom & Higher Psychic Sensitivity"},
    {38, "Ashtatrimshamsa", "Subconscious Desire Restructuring & Vital Balance"},
    {39, "Ekonachatvarimshamsa", "Latent Genius, Inherent Talents & Subtle Skills"},
    {40, "Khavedamsa", "Maternal Lineage Karma, Auspicious Blessings"},
    {41, "Ekachatvarimshamsa", "Maternal Ancestral Grace & Protective Heritage"},
    {42, "Dvachatvarimshamsa", "Settlement of Deep Ancestral Obligations"},
    {43, "Trayochatvarimshamsa", "Spiritual Fortitude in Severe Life Hardships"},
    {44, "Chaturchatvarimshamsa", "Auspicious Rites, Ritual Fruits & Sacred Merit"},
    {45, "Akshavedamsa", "Paternal Lineage Karma, Character & Moral Standing"},
    {46, "Shatchatvarimshamsa", "Paternal Lineage Cleansing & Karmic Redemption"},
    {47, "Saptachatvarimshamsa", "Karmic Cause & Effect Unraveling & Insight"},
    {48, "Ashtachatvarimshamsa", "Somatic Pranic Purification & Vital Clarity"},
    {49, "Ekonapanchashadamsa", "Higher Dharma, Spiritual Philosophy & Vision"},
    {50, "Panchashadamsa", "Deep Contemplation, Meditation & Samadhi Readiness"},
    {51, "Ekapanchashadamsa", "Devotional Surrender & Dedicated Ishta Seva"},
    {52, "Dvapanchashadamsa", "Resolution of Past-Life Friction & Harmony"},
    {53, "Trayopanchashadamsa", "Awakening of Inner Light & Soul Revelation"},
    {54, "Chaturpanchashadamsa", "Renunciation of Illusory Attachments & Freedom"},
    {55, "Panchapanchashadamsa", "Supreme Divine Grace & Spiritual Realization"},
    {56, "Shatpanchashadamsa", "Dissolution of Deep-Seated Prarabdha Seeds"},
    {57, "Saptapanchashadamsa", "Kundalini Vital Force & Chakra Equilibrium"},
    {58, "Ashtapanchashadamsa", "Mental Equanimity, Peace & Vairagya"},
    {59, "Ekonashashtiamsa", "Penultimate Karmic Cleansing before Realization"},
    {60, "Shashtiamsa", "Past Life Prarabdha Karma & Root Destiny Arbiter"},};

QStringList namesOf(const QList<Planet> &ps) {
    QStringList out;
    for (const auto &p : ps) out << p.name;
    return out;
}

} // namespace

// The list is built on the first call and shared afterwards. As it is const and never rebuilt,
// pointers to its entries stay valid for the rest of the program's normal run.
const QList<VargaReferenceEntry> &vargaReferenceTable() {
    static const QList<VargaReferenceEntry> table = [] {
        QList<VargaReferenceEntry> t;
        for (const auto &r : kRows)
            t.append({QStringLiteral("D") + QString::number(r.div), r.div, QString::fromUtf8(r.name), QString::fromUtf8(r.theme)});
        return t;
    }();
    return table;
}

// The match is exact and case-sensitive, so "d9" finds nothing. The returned pointer belongs to
// the shared table and must not be deleted.
const VargaReferenceEntry *vargaReferenceEntry(const QString &key) {
    const auto &t = vargaReferenceTable();
    for (const auto &e : t)
        if (e.key == key) return &e;
    return nullptr;
}

VargaAnalysisResult AstroVargaAnalysisEngine::analyzeVarga(const KundliResult &chart, const QString &vargaKey,
                                                          std::optional<int> customAscSign) {
    const VargaReferenceEntry *entry = vargaReferenceEntry(vargaKey);
    // D9 is a row of the table, so the entry cannot be null from here on. The result still carries
    // the caller's key: "D99" is calculated and named as Navamsa but labelled "D99".
    if (!entry) entry = vargaReferenceEntry(QStringLiteral("D9"));
    VargaAnalysisResult r;
    r.vargaKey = vargaKey;
    r.vargaName = entry->name;
    r.theme = entry->theme;
    // Creates all twelve houses up front, so readers can walk the map even when the function
    // returns early.
    for (int h = 1; h <= 12; ++h) r.houseMap.insert(h, {});

    // A custom sign outside 1..12 is ignored; without a usable sign the
    // divisional ascendant cannot be found and nothing is placed.
    int asc = 0;
    // The custom sign is taken as the divisional ascendant itself and is not divided again. It
    // wins over the chart's own sign and leaves ascLongitude empty.
    if (customAscSign && dignity::validSign(*customAscSign)) {
        asc = *customAscSign;
    } else if (dignity::validSign(chart.ascendantSignNo)) {
        // A degree of exactly 0 counts as unknown. The middle of the sign then stands in: sign 4
        // gives longitude 105, whereas a known 12° gives 102.
        const bool degreeKnown = std::isfinite(chart.ascendantDegree) && chart.ascendantDegree > 0;
        const double lon = (chart.ascendantSignNo - 1) * 30.0 + (degreeKnown ? chart.ascendantDegree : 15.0);
        // D1 keeps the stored sign directly, so an odd degree value cannot move the rising sign of
        // the birth chart.
        asc = entry->div == 1 ? chart.ascendantSignNo : vargaSign(entry->div, lon);
        if (degreeKnown) r.ascLongitude = vargaLongitude(entry->div, lon);
    }
    r.ascendantSign = asc;
    // 0 marks an ascendant that could not be found. Houses cannot be counted from it, so the
    // caller gets the labels and twelve empty houses.
    if (asc == 0) return r;

    for (const auto &p : chart.planets) {
        // The ascendant is already handled above; as a planet it would show up among the occupants
        // of a house and in the yoga input.
        if (p.name == QLatin1String("Ascendant") || p.name == QLatin1String("Lagna")) continue;
        // Usable: a longitude above 0, or a sign 1..12 to rebuild it from.
        const bool hasLongitude = std::isfinite(p.fullDegree) && p.fullDegree > 0;
        if (!hasLongitude && !dignity::validSign(p.signNo)) continue;
        // A second check on the value the model derives, since a valid sign alone does not prove
        // that the resulting longitude is finite.
        if (!std::isfinite(p.effectiveFullDegree())) continue;
        const Planet q = vargaPlanet(p, entry->div, chart.planets, asc);
        r.planets.append(q);
        // QMap's operator[] adds a key it does not find, so the promise of exactly the keys 1..12
        // depends on the converted planet having a house in that range.
        r.houseMap[q.house].append(q);
    }
    // With nobody placed, yogas and sentences are left empty instead of describing a chart without
    // planets.
    if (r.planets.isEmpty()) return r;
    r.yogas = AstroYogas::calculateYogasFromPlanets(r.planets, asc);
    // Runs after the yogas because the closing sentence lists them. It receives the caller's key,
    // not the resolved one, so an unknown key gets the general sentence and not the marriage text
    // of D9.
    r.predictions = generateVargaPredictions(r.houseMap, asc, r.planets, vargaKey, r.vargaName, r.theme, r.yogas);
    return r;
}

// Returns two to four entries in a fixed order: the ascendant and its lord, the angular and trinal
// houses if any is occupied, one text chosen by key, and the yogas if there are any.
QStringList AstroVargaAnalysisEngine::generateVargaPredictions(const QMap<int, QList<Planet>> &houseMap, int asc,
                                                               const QList<Planet> &planets, const QString &key,
                                                               const QString &name, const QString &theme,
                                                               const QList<YogaResult> &yogas) {
    QStringList out;
    const QString S = dignity::signNameOf(asc);
    QString L = dignity::signLordOf(asc);
    if (L.isEmpty()) L = QStringLiteral("Sun");
    // House 1 is also the answer when the lord is not among the placed planets, so the sentence
    // always has a number. Otherwise the scan stops at the first house holding the lord.
    int H = 1;
    for (int h = 1; h <= 12; ++h)
        if (namesOf(houseMap.value(h)).contains(L)) {
            H = h;
            break;
        }
    out << QStringLiteral(u"\U0001F31F ") + key + QStringLiteral(" (") + name +
               QStringLiteral(") Core Foundation: The divisional Lagna rises in ") + S + QStringLiteral(", ruled by ") + L +
               QStringLiteral(" positioned in House ") + QString::number(H) + QStringLiteral(". This indicates that your ") + theme +
               QStringLiteral(" is rooted in ") + S + QStringLiteral("'s qualities of determination, focus, and inherent resilience.");

    // House 1 is listed with the Kendras only, so no occupant is named twice. The filler phrase is
    // used when just one group is empty; when both are, the whole sentence is dropped.
    QStringList K, T;
    for (int h : {1, 4, 7, 10}) K += namesOf(houseMap.value(h));
    for (int h : {5, 9}) T += namesOf(houseMap.value(h));
    const QString none = QStringLiteral("no direct planets");
    const QString sep = QStringLiteral(", ");
    if (!K.isEmpty() || !T.isEmpty())
        out << QStringLiteral(u"\U0001F3DB\uFE0F Auspicious Angular Pillars: Kendras (1, 4, 7, 10) host ") +
                   (K.isEmpty() ? none : K.join(sep)) + QStringLiteral(" and Trikonas (5, 9) host ") + (T.isEmpty() ? none : T.join(sep)) +
                   QStringLiteral(". These placements form the structural backbone of this divisional chart, ensuring tangible realization of its themes.");

    // Gives the house of the first planet with that name, or the caller's fallback. If Venus is
    // missing the D9 text says House 1; if Sun is missing the D10 text says House 10.
    auto firstHouseOf = [&](const char *planet, int fallback) {
        for (const auto &p : planets)
            if (p.name == QLatin1String(planet)) return p.house;
        return fallback;
    };
    // The D9, D10 and D60 texts are filled from the actual occupants, with a set phrase for an
    // empty house. Those for D2, D3, D4 and D7 are constant and do not look at the placements.
    if (key == QLatin1String("D9")) {
        const QStringList h7 = namesOf(houseMap.value(7));
        out << QStringLiteral(u"\U0001F48D Marriage & Spouse Persona: In this D9 Navamsha, House 7 is ") +
                   (h7.isEmpty() ? QStringLiteral("unoccupied and governed by its lord") : QStringLiteral("energized by ") + h7.join(sep)) +
                   QStringLiteral(". Venus rests in House ") + QString::number(firstHouseOf("Venus", 1)) +
                   QStringLiteral(", indicating a partnership blessed with genuine emotional maturity, cultural refinement, and spiritual compatibility in the second half of life.");
    } else if (key == QLatin1String("D10")) {
        const QStringList h10 = namesOf(houseMap.value(10));
        out << QStringLiteral(u"\U0001F451 Professional Stature & Leadership: House 10 in Dashamsha is ") +
                   (h10.isEmpty() ? QStringLiteral("guided by its dispositor") : QStringLiteral("activated by ") + h10.join(sep)) +
                   QStringLiteral(". With Sun in House ") + QString::number(firstHouseOf("Sun", 10)) +
                   QStringLiteral(", your career path commands executive authority, respected reputation, and gradual elevation to high social prestige.");
    } else if (key == QLatin1String("D60")) {
        const QStringList h9 = namesOf(houseMap.value(9)), h12 = namesOf(houseMap.value(12));
        out << QStringLiteral(u"\U0001F549\uFE0F Root Destiny & Past Karma (D60): As the supreme micro-divisional chart, Shashtiamsha reveals the exact karmic seeds you bring into this birth. Fortunate blessings accumulate through House 9 (") +
                   (h9.isEmpty() ? QStringLiteral("quiet grace") : h9.join(sep)) +
                   QStringLiteral("), while spiritual transcendence is nurtured in House 12 (") +
                   (h12.isEmpty() ? QStringLiteral("subtle moksha") : h12.join(sep)) + QStringLiteral(").");
    } else if (key == QLatin1String("D2")) {
        out << QStringLiteral(u"\U0001F4B0 Wealth Accumulation (Hora): Planets in Sun's and Moon's divisions balance active entrepreneurial initiative with careful, patient savings and liquid asset security.");
    } else if (key == QLatin1String("D3")) {
        out << QStringLiteral(u"\u2694\uFE0F Courage & Vitality (Drekkana): Governs self-effort (parakrama). Strong third-house alignments provide the vigor to overcome roadblocks and foster supportive ties with siblings.");
    } else if (key == QLatin1String("D4")) {
        out << QStringLiteral(u"\U0001F3E1 Land & Fixed Assets (Chaturthamsha): Highlights real estate ownership, comfortable vehicles, and peaceful domestic roots.");
    } else if (key == QLatin1String("D7")) {
        out << QStringLiteral(u"\U0001F476 Children & Creative Lineage (Saptamsha): Auspicious configurations in Houses 5 and 9 bless the native with intelligent, noble progeny and enduring creative achievements.");
    } else {
        // Serves the other 53 keys of the table as well as unknown ones, and is varied only by key
        // and theme.
        out << QStringLiteral(u"\u2728 Divisional Fruition: This ") + key + QStringLiteral(" chart aligns planetary energies toward ") + theme +
                   QStringLiteral(". The planetary placements and house aspects manifest focused results during their respective Mahadasha and Antardasha periods.");
    }

    if (!yogas.isEmpty()) {
        // Repeated names are dropped before the cut to four, so a yoga found several times does
        // not use up more than one place. The first occurrence decides the order, and fewer than
        // four names are simply all shown.
        QStringList Y;
        for (const auto &y : yogas)
            if (!Y.contains(y.name)) Y << y.name;
        out << QStringLiteral(u"\U0001F52E Special Yogas in ") + key + QStringLiteral(": Auspicious combinations formed include: ") +
                   Y.mid(0, 4).join(sep) + QStringLiteral(". These yogas amplify the favorable manifestations of this divisional chart.");
    }
    return out;
}

} // namespace vt
