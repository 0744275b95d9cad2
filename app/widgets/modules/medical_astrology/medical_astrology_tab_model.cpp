/*
 * Holds the rules behind the medical astrology tab as free functions: which rows a filter lets
 * through, how rows are ranked, which colour and icon a level gets, and which planets stand in
 * which house. Nothing is remembered between calls; the lasting data are constant tables built on
 * first use. For a chart, a type key goes through chartType to medicalChartData, which picks one
 * of the two house map builders; residentLine and d60Sightlines then read such maps. Most of the
 * rest reads a finished MedicalAstrologyResult, so the analysis must have run first. Several
 * functions return pointers or references into their argument or a static table instead of copies.
 */
#include "widgets/modules/medical_astrology/medical_astrology_tab_model.h"

#include "scenes/varga_chart_scene.h"
#include "utils/app_theme.h"
#include "utils/astro_calc.h"
#include "utils/numeric.h"

#include <algorithm>

namespace vt::medtab {

// An object-like macro: a lone token S is replaced anywhere down to the #undef at the end, so no
// variable here may be called S. QStringLiteral takes only string literals; text held in a const
// char * has to go through QString::fromUtf8, as inspectorRows does.
#define S QStringLiteral

namespace {

bool outer(const QString &n) { return chart::isOuterPlanet(n); }

// Prefers the stored zodiac longitude and rebuilds it from sign and degree when that is zero or
// negative: sign 4 at 12.5 gives 3 * 30 + 12.5 = 102.5. With a sign number of 0 the rebuilt value
// starts at -30, and vargaHouseMap drops results that are not above zero.
double effectiveLongitude(const Planet &p) { return p.fullDegree > 0 ? p.fullDegree : (p.signNo - 1) * 30.0 + p.degree; }

// Puts in all twelve keys up front, so a map has an entry for each house even when no planet
// stands there.
HouseMap emptyMap()
{
    HouseMap m;
    for (int h = 1; h <= 12; ++h)
        m.insert(h, {});
    return m;
}

} // namespace

// The ids are what other code compares against, while the titles are display text: the tab starts
// on "interactive_charts", so renaming an id here means changing it there too. The list is built
// once, and the returned reference stays valid for the rest of the run.
const QList<Submodule> &submodules()
{
    static const QList<Submodule> list = {
        {S("interactive_charts"), S("1. Multi-Varga Charts"), S("D1, D6, D8, D30, D60"), S("hub")},
        {S("active_dasha_deep"), S("2. Active Dasha & Antardasha"), S("Sambandha, Organs & Regimen"), S("bolt")},
        {S("moola_d60_karma"), S("3. D60 & Moola Dasha"), S("Root Karma & Prayaschitta"), S("history_edu")},
        {S("nakshatra_dasha"), S("4. Nakshatra & 9-Dasha Matrix"), S("Vimshottari Lifetime Cycle"), S("auto_awesome")},
        {S("body_map"), S("5. 12 Kalpurush Zones"), S("Head-to-Toe Anatomy"), S("accessibility_new")},
        {S("triangulation"), S("6. Multi-Varga Triangulation"), S("D1, D6, D8, D30, D60 Engine"), S("tune")},
        {S("vipareeta_d1d60_karma"), S("7. Vipareeta & D1-D60 Karma"), S("Harsha, Sarala & Past-Life Remedies"),
         S("compare_arrows")},
        {S("predictions"), S("8. Disease Predictions"), S("Warnings & Timing"), S("warning")},
        {S("remedies"), S("9. Rudraksha & Karma Seva"), S("Maha Mrityunjaya & 8th H Seva"), S("volunteer_activism")},
        {S("disclaimer"), S("10. Karma Law & Medical Science"), S("Non-Alternative Medicine"), S("gavel")}};
    return list;
}

// A row must pass both the filter and the search. Each filter test can only reject, so "all", or a
// name not tested here, lets the row go on to the search.
bool matrixRowPasses(const LifetimeDashaAntardashaPrognosis &row, const QString &filter, const QString &query)
{
    if (filter == QLatin1String("active") && !row.active)
        return false;
    // Wider than its name: "Elevated" rows stay in along with "Critical" ones.
    if (filter == QLatin1String("critical") && row.level != QLatin1String("Critical") &&
        row.level != QLatin1String("Elevated"))
        return false;
    // The risk fields are free text, so the grade is looked for as a word inside them. The match
    // is case-sensitive and relies on the grades being written in capitals; the accident test
    // below works the same way with its own three words.
    if (filter == QLatin1String("viral") && !row.viralFeverRisk.contains(QLatin1String("CRITICAL")) &&
        !row.viralFeverRisk.contains(QLatin1String("HIGH")))
        return false;
    if (filter == QLatin1String("accident") && !row.accidentSurgeryRisk.contains(QLatin1String("CRITICAL")) &&
        !row.accidentSurgeryRisk.contains(QLatin1String("ELEVATED")) &&
        !row.accidentSurgeryRisk.contains(QLatin1String("ACUTE")))
        return false;
    // Trimmed first, so a search of blanks counts as no search and keeps the row. Lower case here
    // pairs with the toLower() calls on the fields below.
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return true;
    if (row.mahadashaLord.toLower().contains(q) || row.antardashaLord.toLower().contains(q) ||
        row.mahadashaDisplayName.contains(q) || row.antardashaDisplayName.contains(q) ||
        row.relationship.toLower().contains(q) || row.viralFeverRisk.toLower().contains(q) ||
        row.accidentSurgeryRisk.toLower().contains(q))
        return true;
    // One matching disease or organ is enough; the query may sit anywhere inside the text.
    for (const QString &d : row.chronicDiseases)
        if (d.toLower().contains(q))
            return true;
    for (const QString &o : row.targetOrgans)
        if (o.toLower().contains(q))
            return true;
    return false;
}

QRgb matrixLevelColor(const QString &level)
{
    if (level == QLatin1String("Critical"))
        return AppTheme::medRed;
    if (level == QLatin1String("Elevated"))
        return AppTheme::amber;
    if (level == QLatin1String("Moderate"))
        return AppTheme::medBlue;
    return AppTheme::medGreen;
}

// The weights add up, so roles combine: the rogaKaraka that is also afflicted gets 10 + 4 = 14,
// the same as a planet that is both antardasha and mahadasha lord (8 + 6), and a planet in every
// role reaches 28. Affliction counts once, even when both D1 and D60 show it.
int remedyScore(const PlanetD1D60Comparison &row, const MedicalAstrologyResult &r)
{
    int score = 0;
    if (row.planet == r.rogaKaraka)
        score += 10;
    if (row.planet == r.activeAntardashaDetail.antardashaLord)
        score += 8;
    if (row.planet == r.activeAntardashaDetail.mahadashaLord)
        score += 6;
    if (row.d1Afflicted || row.d60Afflicted)
        score += 4;
    return score;
}

QList<PlanetD1D60Comparison> remedyOrder(const MedicalAstrologyResult &r)
{
    // Sorts a copy, so the reading keeps its own row order.
    QList<PlanetD1D60Comparison> rows = r.d1d60Comparison;
    // Highest score first. The sort is stable, so rows with equal scores stay in the order of the
    // reading. The comparison has to remain a strict ">", because ">=" would break the ordering
    // std::stable_sort requires.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto &a, const auto &b) {
        return remedyScore(a, r) > remedyScore(b, r);
    });
    return rows;
}

// Looks for a known phrase inside the title, and the first hit wins. Rewording these phrases where
// the titles are made would silently send them to the neutral slate style.
VerdictStyle verdictStyle(const QString &title)
{
    if (title.contains(QLatin1String("Hidden Past-Life Grace")))
        return {S("auto_awesome"), AppTheme::medTeal};
    if (title.contains(QLatin1String("Superficial Grandeur")))
        return {S("warning"), AppTheme::amber};
    if (title.contains(QLatin1String("Fixed Karmic Retribution")))
        return {S("bolt"), AppTheme::medRed};
    if (title.contains(QLatin1String("Pure Ascendant Merit")))
        return {S("verified"), AppTheme::medBlue};
    return {S("balance"), AppTheme::medSlate};
}

// Either argument alone can raise the colour, and red is tested before amber: a "2/12"
// relationship with a "CRITICAL" alert comes out red, not amber.
QRgb bhuktiAccent(const QString &relationship, const QString &alert)
{
    if (relationship.contains(QLatin1String("6/8")) || alert.contains(QLatin1String("CRITICAL")))
        return AppTheme::medRed;
    if (relationship.contains(QLatin1String("2/12")) || alert.contains(QLatin1String("HIGH")))
        return AppTheme::amber;
    return AppTheme::medGreen;
}

// Takes the first active entry, or the first of the list when none is active, so a non-null result
// does not prove that a period is running. An empty list gives nullptr. The pointer leads into the
// caller's list and must not outlive it or a change to it.
const DashaHealthPrognosis *activePrognosis(const QList<DashaHealthPrognosis> &list)
{
    for (const DashaHealthPrognosis &p : list)
        if (p.active)
            return &p;
    return list.isEmpty() ? nullptr : &list.first();
}

// "Critical" is graver than "Severe" and is drawn red with it.
static bool severe(const QString &level)
{
    return level == QLatin1String("Severe") || level == QLatin1String("Critical");
}
// Fill and text colour share the severe() test, so they cannot disagree; any level it does not
// know, an empty one included, gets the green pair.
QRgb severityChipFill(const QString &level) { return severe(level) ? AppTheme::medRedPale : AppTheme::medGreenPale; }
QRgb severityChipText(const QString &level) { return severe(level) ? AppTheme::medRedDeep : AppTheme::medGreenDark; }
// Compares the whole text, so anything other than exactly "Pitta" or "Vata" is green.
// doshaChipText must branch the same way to keep fill and text matched.
QRgb doshaChipFill(const QString &dosha)
{
    return dosha == QLatin1String("Pitta") ? AppTheme::medRedPale
           : dosha == QLatin1String("Vata") ? AppTheme::medBluePale
                                            : AppTheme::medGreenPale;
}
QRgb doshaChipText(const QString &dosha)
{
    return dosha == QLatin1String("Pitta") ? AppTheme::medRedDeep
           : dosha == QLatin1String("Vata") ? AppTheme::medSky
                                            : AppTheme::medGreenDark;
}

int afflictedCount(const QList<VargaPlanetPosition> &list)
{
    return int(std::count_if(list.begin(), list.end(), [](const auto &p) { return p.afflicted; }));
}

// Joins the active triggers in list order, as in "Saturn in Aries, Rahu in Pisces". The
// two-argument arg() fills both places in one pass, so a percent sign inside a name is not taken
// for a placeholder.
QString gocharaStressPoints(const QList<TransitHealthTrigger> &triggers)
{
    QStringList parts;
    for (const TransitHealthTrigger &t : triggers)
        if (t.active)
            parts << S("%1 in %2").arg(t.planet, t.signText);
    return parts.isEmpty() ? S("None Active") : parts.join(S(", "));
}

// Translates the filter id into the key stored on the prediction, "d6" to "D6" for example. An id
// missing from the table lets nothing through; that includes "d1", whose content is the
// susceptibility list governed by showsSusceptibilities.
bool predictionPasses(const VargaMedicalPrediction &p, const QString &filter)
{
    if (filter == QLatin1String("all"))
        return true;
    static const QMap<QString, QString> keys = {
        {S("d6"), S("D6")}, {S("d8"), S("D8")}, {S("d30"), S("D30")}, {S("multi"), S("MULTI")}};
    const auto it = keys.constFind(filter);
    return it != keys.constEnd() && p.vargaKey == *it;
}

bool showsSusceptibilities(const QString &filter)
{
    return filter == QLatin1String("all") || filter == QLatin1String("d1");
}

// "Critical" is tested first, so a level holding both words is red. Amber is the fallback, not a
// sign of a particular level.
QRgb predictionLevelColor(const QString &level)
{
    if (level.contains(QLatin1String("Critical")))
        return AppTheme::medRed;
    if (level.contains(QLatin1String("Benefic")))
        return AppTheme::medGreen;
    return AppTheme::amber;
}

// The last return serves the "MULTI" key as well as any key not listed.
VerdictStyle vargaStyle(const QString &key)
{
    if (key == QLatin1String("D6"))
        return {S("shield"), AppTheme::medGreen};
    if (key == QLatin1String("D8"))
        return {S("healing"), AppTheme::medOrange};
    if (key == QLatin1String("D30"))
        return {S("coronavirus"), AppTheme::medPurple};
    return {S("hub"), AppTheme::medRed};
}

// The elevated flag outranks the level text: without it the result is green whatever the level
// says. With it, "Elevated" is red and any other level amber.
QRgb susceptibilityColor(const DiseaseSusceptibility &d)
{
    if (!d.elevated)
        return AppTheme::medGreen;
    return d.level == QLatin1String("Elevated") ? AppTheme::medRed : AppTheme::amber;
}

HouseMap d1HouseMap(const KundliResult &chart)
{
    HouseMap m = emptyMap();
    // Keeps a missing ascendant (0) from shifting the count by treating it as sign 1.
    const int A = std::max(1, chart.ascendantSignNo);
    for (const Planet &p : chart.planets) {
        if (outer(p.name))
            continue;
        // Trusts a stored house from 1 to 12; otherwise counts signs from the ascendant, which is
        // itself house 1. With ascendant 11 and a planet in sign 2: 2 - 11 + 12 = 3, plus 1 gives
        // house 4 (11, 12, 1, 2).
        const int house = p.house >= 1 && p.house <= 12 ? p.house : posMod(p.signNo - A + 12, 12) + 1;
        m[house].append(p);
    }
    return m;
}

// S0 is the sign that becomes house 1, so it must be the ascendant of the same division n, or the
// planets land in the wrong houses. The ascendant entry counts as an ordinary resident unless
// leaveOutAscendant is set.
HouseMap vargaHouseMap(const KundliResult &chart, int n, int S0, bool leaveOutAscendant)
{
    HouseMap m = emptyMap();
    for (const Planet &p : chart.planets) {
        // Written as !(x > 0) so that a NaN longitude is left out too, which x <= 0 would let
        // through.
        if (outer(p.name) || (leaveOutAscendant && chart::isAscendantEntry(p.name)) || !(effectiveLongitude(p) > 0))
            continue;
        const int sign = getStandardCorrectedVargaSign(p, n, chart.planets);
        // With S0 = 10 and a planet in sign 3: 3 - 10 + 12 = 5, plus 1 gives house 6.
        m[posMod(sign - S0 + 12, 12) + 1].append(p);
    }
    return m;
}

// D1 has to stay first, since chartType falls back to the first entry. The %1 in each title is the
// slot for the lagna sign name, and the closing number is the division that medicalChartData works
// with.
const QList<ChartType> &chartTypes()
{
    static const QList<ChartType> list = {
        {S("D1"), S("D1 Anatomy"), S("D1 Kalpurush Anatomy (%1 Lagna)"),
         S("Physical manifestation & 12 anatomical body zones"), 1},
        {S("D6"), S("D6 Acute"), S("D6 Acute Diseases (%1 Lagna)"),
         S("Shashtamsha: Inflammatory illnesses, infections & surgical trauma"), 6},
        {S("D8"), S("D8 Chronic"), S("D8 Chronic & Longevity (%1 Lagna)"),
         S("Ashtamsha: Incurable ailments, genetic weaknesses & longevity decay"), 8},
        {S("D30"), S("D30 Arishta"), S("D30 Cellular & Arishta (%1 Lagna)"),
         S("Trimshamsha: Metabolic toxins (Ama), cellular corruption & misfortunes"), 30},
        {S("D60"), S("D60 Karma"), S("D60 Karmic Blueprint (%1 Lagna)"),
         S("Shashtiamsha: Sanchita past-life causes of physical suffering"), 60}};
    return list;
}

// An unknown key yields the D1 entry, so callers get a usable type without a check.
const ChartType &chartType(const QString &key)
{
    for (const ChartType &t : chartTypes())
        if (t.key == key)
            return t;
    return chartTypes().first();
}

MedicalChartData medicalChartData(const KundliResult &chart, const MedicalAstrologyResult &r, const QString &type)
{
    const ChartType &t = chartType(type);
    MedicalChartData d;
    // D1 needs no varga calculation: sign, houses and title come straight from the chart.
    if (t.division == 1) {
        d.ascSign = std::max(1, chart.ascendantSignNo);
        d.houseMap = d1HouseMap(chart);
        d.titleSign = chart.ascendantSign;
        return d;
    }
    d.ascSign = getVargaAscendantSign(chart, t.division);
    d.houseMap = vargaHouseMap(chart, t.division, d.ascSign);
    // Sign names exist for 1 to 12 only; outside that range the title takes the lagna name stored
    // in the reading. The last branch of that chain stands for D60.
    if (d.ascSign >= 1 && d.ascSign <= 12)
        d.titleSign = signNameOfNumber(d.ascSign);
    else
        d.titleSign = t.division == 6 ? r.d6LagnaSignName : t.division == 8 ? r.d8LagnaSignName
                                      : t.division == 30 ? r.d30LagnaSignName : r.d60LagnaSignName;
    return d;
}

// The note depends only on chart type and house, so it appears even when the residents read
// "None". Type "D6", house 6 with Mars gives "D6 Resident Grahas: Mars • Primary acute illness
// bhava". Pairs without a note get just the first part.
ResidentLine residentLine(const QString &type, int house, const HouseMap &map)
{
    static const QMap<QString, QString> notes = {
        {S("D6:6"), S("• Primary acute illness bhava")},   {S("D6:8"), S("• Chronic/surgical risk")},
        {S("D8:8"), S("• Deep chronic decay & longevity challenge")}, {S("D8:1"), S("• Vitality shield")},
        {S("D30:6"), S("• Cellular metabolic toxin (Ama) center")}, {S("D30:8"), S("• Genetic/hereditary Arishta")},
        {S("D60:8"), S("• Severe Sanchita karmic discharge")},     {S("D60:6"), S("• Bodily karmic struggle")}};
    QStringList names;
    for (const Planet &p : map.value(house))
        names << p.name;
    ResidentLine line;
    line.text = S("%1 Resident Grahas: %2").arg(type, names.isEmpty() ? S("None") : names.join(S(", ")));
    const QString note = notes.value(S("%1:%2").arg(type).arg(house));
    if (!note.isEmpty())
        line.text += S(" ") + note;
    // Houses 6 and 8 are red in every chart type, occupied or not.
    line.red = house == 6 || house == 8;
    return line;
}

// Falls back to the first zone when no zone has this house, and returns nullptr only when there
// are no zones. The pointer belongs to r, so it must not be kept past the reading.
const BodyZoneInfo *zoneOfHouse(const MedicalAstrologyResult &r, int house)
{
    for (const BodyZoneInfo &z : r.bodyZones)
        if (z.house == house)
            return &z;
    return r.bodyZones.isEmpty() ? nullptr : &r.bodyZones.first();
}

// Returns five rows in fixed order: D1, D6, D8, D30, D60. D1 is worked out from the chart's
// planets, the others from the position lists in the reading, so chart and reading must belong
// together.
QList<InspectorRow> inspectorRows(const KundliResult &chart, const MedicalAstrologyResult &r, int house)
{
    QList<InspectorRow> rows;
    InspectorRow d1{S("D1 (Physical Body)"), {}, false, {}};
    for (const Planet &p : d1HouseMap(chart).value(house)) {
        // The 'f' format with one decimal keeps the trailing zero, so 14 degrees shows as 14.0°.
        d1.residents << S("%1 (%2°)").arg(p.name, QString::number(roundTo(p.degree, 1), 'f', 1));
        // In D1 only these four planets raise the flag; in the divisional rows below, any resident
        // does.
        d1.flagged = d1.flagged || p.name == QLatin1String("Saturn") || p.name == QLatin1String("Rahu") ||
                     p.name == QLatin1String("Ketu") || p.name == QLatin1String("Mars");
    }
    d1.note = d1.residents.isEmpty() ? S("Clean physiological field") : S("Direct somatic manifestation");
    rows << d1;
    // Builds and appends one divisional row. The fallback note appears only if nobody stands in
    // the house; otherwise the readings of the residents are joined in the same order as their
    // names.
    const auto division = [&](const char *label, const QList<VargaPlanetPosition> &list, const char *none) {
        InspectorRow row{QString::fromUtf8(label), {}, false, {}};
        QStringList readings;
        for (const VargaPlanetPosition &p : list)
            if (p.house == house) {
                row.residents << S("%1 in %2").arg(p.planet, p.signName);
                readings << p.reading;
            }
        row.flagged = !row.residents.isEmpty();
        row.note = readings.isEmpty() ? QString::fromUtf8(none) : readings.join(S("; "));
        rows << row;
    };
    division("D6 (Acute Disease)", r.d6Positions, "No acute inflammatory grahas");
    division("D8 (Chronic & Genetic)", r.d8Positions, "No chronic degenerative grahas");
    division("D30 (Ama & Cellular)", r.d30Positions, "Pure cellular matrix");
    division("D60 (Sanchita Karma)", r.d60Positions, "No heavy past-life debt anchored here");
    return rows;
}

// Gives three lines in fixed order: bead, seva, mantra. Only houses 1, 6, 8 and 12 have their own
// texts; the default covers the other eight and any number out of range, so the strings are never
// left empty.
QStringList housePrescriptions(int house)
{
    QString bead, seva;
    switch (house) {
    case 1:
        bead = S("1 Mukhi or 12 Mukhi Rudraksha (Surya Vitality & Prana)");
        seva = S("Surya Namaskar at sunrise, donating copper/wheat on Sundays");
        break;
    case 6:
        bead = S("9 Mukhi Rudraksha (Durga Shakti for fighting infections & debts)");
        seva = S("Free medical aid to poor patients, serving stray animals on Saturdays");
        break;
    case 8:
        bead = S("8 Mukhi or 14 Mukhi Rudraksha (Lord Ganesha & Shiva Moksha Shield)");
        seva = S("Samshan / Crematorium Seva: Donate wood/shroud cloth for unclaimed bodies; feed samshan workers");
        break;
    case 12:
        bead = S("11 Mukhi Rudraksha (11 Rudras - Hospitalization & Sleep cure)");
        seva = S("Night vigil meditation, serving patients in hospice wards");
        break;
    default:
        bead = S("7 Mukhi Rudraksha (Mahalakshmi / Saturn vitality)");
        seva = S("Offer fresh water or medicine to elders in hospitals");
    }
    return {S("Primary Rudraksha: ") + bead, S("Mandatory Karma Seva: ") + seva,
            S("Sacred Mantra: Maha Mrityunjaya (108x daily) & Vishnu Sahasranama Stotram")};
}

// Works backwards from the target: each planet in the map is tried with its aspects, and those
// that reach the house are kept, ordered by source house. The map should be built without the
// ascendant, because such an entry would cast a 7th aspect like a planet.
QList<D60AspectRule> d60Sightlines(int house, const HouseMap &map)
{
    QList<D60AspectRule> out;
    for (int i = 1; i <= 12; ++i)
        for (const Planet &p : map.value(i)) {
            // Each entry gets the 7th aspect; Mars, Jupiter, Rahu, Ketu and Saturn add two more of
            // their own.
            QList<std::pair<int, QString>> aspects = {{7, S("7th Direct Aspect")}};
            if (p.name == QLatin1String("Mars"))
                aspects << std::pair{4, S("4th Special Aspect")} << std::pair{8, S("8th Special Aspect")};
            if (p.name == QLatin1String("Jupiter") || p.name == QLatin1String("Rahu") || p.name == QLatin1String("Ketu"))
                aspects << std::pair{5, S("5th Special Aspect")} << std::pair{9, S("9th Special Aspect")};
            if (p.name == QLatin1String("Saturn"))
                aspects << std::pair{3, S("3rd Special Aspect")} << std::pair{10, S("10th Special Aspect")};
            for (const auto &[k, kind] : aspects)
                if (varga::nthHouse(i, k) == house) {
                    out << D60AspectRule{i, house, p.name, kind, D60KarmicChartScene::getPlanetColor(p.name), {}};
                    // Ends the search at the first hit, so a planet contributes at most one rule.
                    break;
                }
        }
    return out;
}

// The position in the list is the sign number less one (sign 4 reads d[3], the Moon's sign), so
// the twelve entries must stay in zodiac order. Out-of-range signs give an empty string.
QString signDescription(int sign)
{
    static const QStringList d = {
        S("Element: Fire (Agni) • Lord: Mars • Movable (Chara) • Anatomical: Head & Cranium"),
        S("Element: Earth (Prithvi) • Lord: Venus • Fixed (Sthira) • Anatomical: Face & Throat"),
        S("Element: Air (Vayu) • Lord: Mercury • Dual (Dvisvabhava) • Anatomical: Lungs & Shoulders"),
        S("Element: Water (Jala) • Lord: Moon • Movable (Chara) • Anatomical: Chest & Heart Sanctuary"),
        S("Element: Fire (Agni) • Lord: Sun • Fixed (Sthira) • Anatomical: Solar Plexus & Heart Vitality"),
        S("Element: Earth (Prithvi) • Lord: Mercury • Dual (Dvisvabhava) • Anatomical: Digestive Flora & Intestines"),
        S("Element: Air (Vayu) • Lord: Venus • Movable (Chara) • Anatomical: Renal Balance & Kidneys"),
        S("Element: Water (Jala) • Lord: Mars • Fixed (Sthira) • Anatomical: Pelvic Floor & Excretory Organs"),
        S("Element: Fire (Agni) • Lord: Jupiter • Dual (Dvisvabhava) • Anatomical: Thighs & Arterial Circulation"),
        S("Element: Earth (Prithvi) • Lord: Saturn • Movable (Chara) • Anatomical: Knees & Skeletal Framework"),
        S("Element: Air (Vayu) • Lord: Saturn • Fixed (Sthira) • Anatomical: Calves & Circulatory Flow"),
        S("Element: Water (Jala) • Lord: Jupiter • Dual (Dvisvabhava) • Anatomical: Feet & Lymphatic Defenses")};
    return sign >= 1 && sign <= 12 ? d[sign - 1] : QString();
}

// Indexed like signDescription, but by house. Each entry is two adjacent literals that the
// compiler joins, so the space closing the first one is what separates the words.
QString d60Domain(int house)
{
    static const QStringList d = {
        S("Sthula & Karana Deha: Soul's spiritual constitution, ancestral vitality, and past-life mental impressions "
          "(Samskaras) incarnating as physical vitality."),
        S("Kula & Dhana Karma: Past-life speech karma, family lineage debts, and nutritional habits affecting oral "
          "and facial vitality."),
        S("Bhratru & Parakrama Karma: Past-life courage, valor, communications, and sibling relationships affecting "
          "respiratory reflexes and arms."),
        S("Matru & Sukha Karma: Ancestral maternal merits, peace of mind, heart sanctuary, and emotional forgiveness "
          "curing chest ailments."),
        S("Purva Punya & Buddhi: Past-life spiritual sadhana, mantra siddhi, intellectual gifts, and autonomic "
          "digestive fire (Jatharagni)."),
        S("Roga & Shatru Karma: Active Prarabdha karmic struggle discharging as acute infections, metabolic "
          "inflammation, and bodily debts."),
        S("Kalatra & Vyavahara: Past-life marital contracts, business fidelity, and public relations affecting lumbar "
          "and reproductive harmony."),
        S("Randhra & Sanchita Rin: Deepest past-life debts (Dridha Karma), chronic genetic ailments, transformative "
          "surgical trials, and longevity."),
        S("Dharma & Bhagya: Past-life righteousness, pilgrimage, guru devotion, and divine grace protecting arterial "
          "blood and hips."),
        S("Karma & Kirti: Public governance, administrative duty, and vocational ethics determining skeletal framework "
          "and joint endurance."),
        S("Labha & Apeksha: Communal altruism, fulfillment of spiritual desires, blood oxygenation, and circulatory "
          "vigor."),
        S("Moksha & Vyaya: Past-life detachment, hospitalizations, hospice seva, spiritual liberation, and "
          "subconscious deep sleep.")};
    return house >= 1 && house <= 12 ? d[house - 1] : QString();
}

// The limits belong to the wider layout: 1100 gives three columns, 1099 and 700 give two, 699
// gives one.
int registryColumns(double width) { return width >= 1100 ? 3 : width >= 700 ? 2 : 1; }

#undef S

} // namespace vt::medtab
