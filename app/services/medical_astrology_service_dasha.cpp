/*
 * Finds the running dasha period of a chart, rates it, and builds the per-lord, moola and
 * century-long prognoses. Planet names in English are the keys throughout: they link periods,
 * chart planets and the organ, disease and herb tables. The central quantity is the house distance
 * between the two period lords, which picks the relationship text, the alert or level, and parts
 * of the diet, mantra and risk texts. The running period is rated twice, once by that distance and
 * once by the roga karaka and house placement; agreeOnWarningLevel has to run after both ratings
 * to bring them into line. Periods are compared in milliseconds, and the time is read once per
 * step so that its rows agree.
 */
#include "services/medical_astrology_service.h"

#include "services/chart_context.h"
#include "services/dasha_timing.h"
#include "services/local_kundli_calculator.h"
#include "services/medical_astrology_tables.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/astro_calc.h"
#include "utils/moola_dasha.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vt {

using namespace medical;

namespace {

// Being an object-like macro, this replaces the bare token S wherever it stands, so no variable
// here can have that name. It is undefined again at the end so that it cannot reach code compiled
// after it in the same unit.
#define S QStringLiteral

// Sets the order in which the lists of two lords are merged. Changing it changes the texts that
// quote the first few organs and decides which diseases survive the five-entry cut.
const QStringList &nineOrder()
{
    static const QStringList order = {S("Sun"), S("Moon"), S("Mars"), S("Mercury"), S("Jupiter"),
                                      S("Venus"), S("Saturn"), S("Rahu"), S("Ketu")};
    return order;
}

// The order of the dasha cycle, starting at Ketu. It gives the row order of the nine lord
// prognoses and is kept apart from nineOrder, which serves merging.
const QStringList &vimshottariOrder()
{
    static const QStringList order = {S("Ketu"), S("Venus"), S("Sun"), S("Moon"), S("Mars"),
                                      S("Rahu"), S("Jupiter"), S("Saturn"), S("Mercury")};
    return order;
}

// The nine lengths add up to the 120-year cycle: 7 + 20 + 6 + 10 + 7 + 18 + 16 + 19 + 17. A name
// outside the table returns the fallback.
int lordYears(const QString &lord, int fallback)
{
    static const QMap<QString, int> years = {{S("Ketu"), 7},  {S("Venus"), 20},  {S("Sun"), 6},
                                             {S("Moon"), 10}, {S("Mars"), 7},    {S("Rahu"), 18},
                                             {S("Jupiter"), 16}, {S("Saturn"), 19}, {S("Mercury"), 17}};
    return years.value(lord, fallback);
}

// The lists of the nine planets for whichever of them is one of the two lords,
// in the order Sun .. Ketu, duplicates dropped.
QStringList organsOfPair(const QMap<QString, QStringList> &table, const QString &a, const QString &b)
{
    // Walks the planets rather than the two arguments, so the result is the same for (a, b) and
    // (b, a), and one lord given twice contributes once. Mars and Jupiter both list Liver in
    // detailOrgans, and the merged list keeps the first. Names outside the nine add nothing.
    QStringList out;
    for (const QString &p : nineOrder())
        if (p == a || p == b)
            for (const QString &o : table.value(p))
                if (!out.contains(o))
                    out << o;
    return out;
}

// Organs shown in the active period's detail. The keys must match the spelling in nineOrder, or
// organsOfPair finds an empty list and the planet drops out without an error.
const QMap<QString, QStringList> &detailOrgans()
{
    static const QMap<QString, QStringList> t = {
        {S("Sun"), {S("Heart"), S("Eyes"), S("Spine"), S("Vitality (Agni)")}},
        {S("Moon"), {S("Lungs"), S("Mind"), S("Digestive Fluids"), S("Blood Pressure")}},
        {S("Mars"), {S("Muscles"), S("Arterial Blood"), S("Bone Marrow"), S("Liver")}},
        {S("Mercury"), {S("Nerves"), S("Skin"), S("Thyroid"), S("Speech")}},
        {S("Jupiter"), {S("Liver"), S("Pancreas"), S("Arteries"), S("Adipose Tissue")}},
        {S("Venus"), {S("Kidneys"), S("Urinary Tract"), S("Reproductive"), S("Skin")}},
        {S("Saturn"), {S("Knee Joints"), S("Teeth"), S("Spine"), S("Sciatica"), S("Bones")}},
        {S("Rahu"), {S("Immune System"), S("Undiagnosable Viral Factors"), S("Toxemia")}},
        {S("Ketu"), {S("Neuropathies"), S("Parasites"), S("Limb Tendons"), S("Skin Ulcers")}}};
    return t;
}

// Kept separate from detailOrgans because the wording differs: Saturn ends in Chronic Nerves here
// and in Bones there. An edit to one table does not reach the other.
const QMap<QString, QStringList> &correlationOrgans()
{
    static const QMap<QString, QStringList> t = {
        {S("Sun"), {S("Heart"), S("Eyes"), S("Spine"), S("Vital Ojas")}},
        {S("Moon"), {S("Lungs"), S("Mind"), S("Digestive Fluids"), S("Blood Pressure")}},
        {S("Mars"), {S("Muscles"), S("Arterial Blood"), S("Bone Marrow"), S("Liver")}},
        {S("Mercury"), {S("Nervous System"), S("Skin"), S("Thyroid"), S("Speech")}},
        {S("Jupiter"), {S("Liver"), S("Pancreas"), S("Fat Metabolism"), S("Circulation")}},
        {S("Venus"), {S("Kidneys"), S("Bladder"), S("Urinary Tract"), S("Reproductive")}},
        {S("Saturn"), {S("Knee Joints"), S("Teeth"), S("Spine"), S("Sciatica"), S("Chronic Nerves")}},
        {S("Rahu"), {S("Immune System"), S("Undiagnosable Viral Factors"), S("Toxemia")}},
        {S("Ketu"), {S("Neuropathies"), S("Parasitic Infections"), S("Skin Eruptions")}}};
    return t;
}

// The tables fill this by position, and the three members share one type. Swapping two of the
// lists in an entry still compiles and would show herbs as diseases, so keep the order organs,
// diseases, herbs.
struct LordTable {
    QStringList organs, diseases, herbs;
};

// Source of the nine per-lord prognoses. The first three organs of an entry are quoted in the
// Severe advice, so their order is visible to the user.
const QMap<QString, LordTable> &mahadashaTable()
{
    static const QMap<QString, LordTable> t = {
        {S("Sun"),
         {{S("Heart"), S("Eyes"), S("Spine"), S("Vital Ojas"), S("Bones")},
          {S("Cardiac arrhythmia"), S("Hypertension"), S("Ophthalmic inflammation"), S("Calcium loss")},
          {S("Arjuna"), S("Bilva"), S("Ashwagandha"), S("Tulsi")}}},
        {S("Moon"),
         {{S("Lungs"), S("Mind / Neurotransmitters"), S("Gastric Fluids"), S("Blood Volume")},
          {S("Respiratory asthma"), S("Chronic anxiety"), S("Fluid retention"), S("Digestive weakness")},
          {S("Brahmi"), S("Saraswatarishta"), S("Shankhpushpi"), S("Sitopaladi Churna")}}},
        {S("Mars"),
         {{S("Arterial Blood"), S("Bone Marrow"), S("Muscular Tissue"), S("Liver / Bile"), S("Perineum")},
          {S("Acute inflammation"), S("Bleeding hemorrhoids / fistula"), S("Surgical emergencies"), S("High fever")},
          {S("Neem"), S("Guduchi"), S("Manjistha"), S("Triphala Guggulu")}}},
        {S("Rahu"),
         {{S("Immune Surveillance"), S("Central Nerves"), S("Skin Pores"), S("Respiratory Tract")},
          {S("Undiagnosable toxic allergies"), S("Phantom pains"), S("Viral infections"), S("Autoimmune spikes")},
          {S("Gokshura"), S("Guggulu"), S("Shilajit"), S("Brahmi")}}},
        {S("Jupiter"),
         {{S("Liver / Gallbladder"), S("Pancreatic Insulin"), S("Fat Metabolism"), S("Circulation")},
          {S("Fatty liver"), S("Type 2 Diabetes"), S("Metabolic sluggishness"), S("Hyperlipidemia")},
          {S("Kalmegh"), S("Bhumyamalaki"), S("Karela / Jamun juice"), S("Turmeric")}}},
        {S("Saturn"),
         {{S("Knee Joints"), S("Teeth"), S("Spine / Sciatic Nerve"), S("Structural Bones"), S("Colon")},
          {S("Rheumatoid arthritis"), S("Chronic joint degeneration"), S("Severe sciatica"), S("Depression")},
          {S("Shallaki (Boswellia)"), S("Yograj Guggulu"), S("Ashwagandha"), S("Mahanarayan Taila")}}},
        {S("Mercury"),
         {{S("Peripheral Nerves"), S("Dermis / Skin"), S("Thyroid Gland"), S("Larynx / Speech"), S("Intestines")},
          {S("Nervous spasms"), S("Chronic eczema / vitiligo"), S("IBS / Digestive motility"), S("Speech hesitation")},
          {S("Kanchanar Guggulu"), S("Gotu Kola (Brahmi)"), S("Yashtimadhu"), S("Fennel")}}},
        {S("Ketu"),
         {{S("Autonomic Nerves"), S("Joint Ligaments"), S("Spinal Cord"), S("Intestinal Microbiome")},
          {S("Unexplained neuropathies"), S("Parasitic infestations"), S("Skin eruptions"), S("Sudden numbness")},
          {S("Vidanga"), S("Curcumin (Haridra)"), S("Kaishore Guggulu"), S("Tulsi")}}},
        {S("Venus"),
         {{S("Kidneys"), S("Urinary Bladder"), S("Reproductive Organs"), S("Hormonal Balance"), S("Facial Glow")},
          {S("Kidney stones / Colic"), S("Urinary tract infections"), S("Hormonal imbalance"), S("Pelvic stagnation")},
          {S("Chandraprabha Vati"), S("Gokshura"), S("Shatavari"), S("Punarnava")}}}};
    return t;
}

// Serves the long matrix through the four predict functions on organs, herbs, diseases and
// guidance. Each entry has three diseases and three herbs, which together with the cuts to five
// and four decides how much of the second lord is shown. The first two organs matter most, since
// the Moderate guidance quotes the leading pair.
const QMap<QString, LordTable> &matrixTable()
{
    // organs, chronic diseases, herbs
    static const QMap<QString, LordTable> t = {
        {S("Sun"),
         {{S("Heart"), S("Arterial Blood Flow"), S("Spine"), S("Right Eye")},
          {S("Cardiovascular Arrhythmia & Arterial Hypertension"), S("Thoracic Spine Fragility & Calcium Depletion"),
           S("Ocular Retinal Strain")},
          {S("Arjuna (Terminalia arjuna)"), S("Bilva"), S("Ashwagandha")}}},
        {S("Moon"),
         {{S("Lungs"), S("Stomach Wall"), S("Brain Neurotransmitters"), S("Body Fluids")},
          {S("Bronchial Asthma & Mucosal Congestion"), S("Psychosomatic Insomnia & Autonomic Nervous Fatigue"),
           S("Fluid Retention & Edema")},
          {S("Brahmi (Bacopa monnieri)"), S("Shankhpushpi"), S("Saraswatarishta")}}},
        {S("Mars"),
         {{S("Muscular Tissue"), S("Bone Marrow"), S("Liver Bile"), S("Arteries")},
          {S("Acute Gastrointestinal Ulcers & Hyperacidity"), S("Bleeding Hemorrhoids & Fistula"),
           S("Muscular Tears & Inflammatory Tendinitis")},
          {S("Guduchi (Tinospora cordifolia)"), S("Neem"), S("Triphala Guggulu")}}},
        {S("Mercury"),
         {{S("Central Nerves"), S("Skin Dermis"), S("Thyroid Gland"), S("Intestines")},
          {S("Peripheral Neuropathy & Tremors"), S("Chronic Eczema & Allergic Dermatitis"),
           S("Irritable Bowel Syndrome (IBS)")},
          {S("Gotu Kola (Centella asiatica)"), S("Yashtimadhu"), S("Vacha")}}},
        {S("Jupiter"),
         {{S("Liver"), S("Pancreas"), S("Adipose Tissue"), S("Auditory Nerves")},
          {S("Hepatic Steatosis (Fatty Liver)"), S("Type 2 Diabetes & Insulin Resistance"),
           S("Metabolic Syndrome & Hyperlipidemia")},
          {S("Kalmegh (Andrographis)"), S("Bhumyamalaki"), S("Punarnava")}}},
        {S("Venus"),
         {{S("Kidneys"), S("Urinary Bladder"), S("Reproductive Organs"), S("Facial Skin")},
          {S("Nephrolithiasis (Kidney Stones)"), S("Urinary Tract Infections (UTI)"),
           S("Endocrine & Reproductive Hormone Imbalance")},
          {S("Gokshura (Tribulus terrestris)"), S("Chandraprabha Vati"), S("Shatavari")}}},
        {S("Saturn"),
         {{S("Knee Joints"), S("Bones & Teeth"), S("Sciatic Trunk"), S("Colon")},
          {S("Degenerative Osteoarthritis & Knee Joint Synovitis"), S("Lumbar Spondylosis & Sciatica"),
           S("Chronic Spastic Constipation")},
          {S("Shallaki (Boswellia serrata)"), S("Yograj Guggulu"), S("Mahanarayan Taila")}}},
        {S("Rahu"),
         {{S("Immune Surveillance"), S("Autonomic Nerves"), S("Respiratory Mucosa")},
          {S("Autoimmune Inflammatory Flares"), S("Toxic Anaphylaxis & Chronic Allergies"),
           S("Phantom Neuropathic Pain")},
          {S("Mahasudarshan Churna"), S("Kaishore Guggulu"), S("Tulsi")}}},
        {S("Ketu"),
         {{S("Spinal Nerves"), S("Joint Ligaments"), S("Micro-Capillaries")},
          {S("Intestinal Parasitic Dysbiosis"), S("Spinal Cord Micro-Nerve Hypersensitivity"),
           S("Peripheral Numbness & Tingling")},
          {S("Vidanga"), S("Curcumin (Haridra)"), S("Kutajghan Vati")}}}};
    return t;
}

// Jupiter has its own word in the moola rows; the other planets share the common name table.
QString moolaDisplayName(const QString &planet)
{
    return planet == QLatin1String("Jupiter") ? S("गुरु") : MedicalAstrologyService::planetDevanagari(planet);
}

// Milliseconds in a day, 24 × 60 × 60 × 1000. The 64-bit type is needed because spans of decades
// in milliseconds exceed 32 bits.
constexpr std::int64_t kDayMs = 86400000;

// Integer division drops the part day: 36 hours give 1.
std::int64_t wholeDays(std::int64_t from, std::int64_t to) { return (to - from) / kDayMs; }

// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
std::int64_t roundAway(double v) { return std::int64_t(std::llround(v)); }

// The fixed format keeps the decimal even for whole numbers, so 25 is shown as 25.0 and the age
// texts stay uniform.
QString oneDecimalText(double v) { return QString::number(roundTo(v, 1), 'f', 1); }

} // namespace

// ------------------------------------------------------------ running periods

namespace {

// Any text other than the two high alerts gets the mild list, and that includes an empty one. A
// caller that has no alert must therefore not call this if it wants no risks.
QStringList risksOfAlert(const QString &alert)
{
    if (alert == QLatin1String("CRITICAL EMERGENCY RISK"))
        return {S("Acute Inflammatory Surge & High Fever"), S("Surgical Complications or Accidental Trauma"),
                S("Severe Hepatic or Gallbladder Friction"), S("Cardiovascular Palpitation & Blood Pressure Spikes")};
    if (alert == QLatin1String("HIGH ELEVATED ALERT"))
        return {S("Immune Drainage & Chronic Fatigue Syndrome"), S("Sleep Deprivation & Autonomic Nervous Breakdown"),
                S("Metabolic Sluggishness (Ama Toxicity)"), S("Prolonged Convalescence")};
    return {S("Seasonal Doshic Imbalance"), S("Mild Digestive Indigestion (Mandagni)"),
            S("Physical Exhaustion from Overexertion")};
}

// The bhukti lord's house counted from the mahadasha lord's; none when either lord
// is missing from the chart, since a relation without both houses would be made up.
std::optional<int> bhuktiRelation(const Planet *maha, const Planet *antar)
{
    if (!maha || !antar)
        return std::nullopt;
    // Counts inclusively, so two lords in one house give 1. With the mahadasha lord in house 10
    // and the other in house 3, the difference is -7, posMod makes it 5 and the result is 6; seen
    // from the other side it is 8. This is why callers test 6 with 8 and 2 with 12.
    return posMod(antar->house - maha->house, 12) + 1;
}

// Names one lord only: the antardasha lord when the mahadasha lord was found, otherwise the
// mahadasha lord, also when both are missing.
QString unknownRelationText(const Planet *maha, const QString &mahaLord, const QString &antarLord)
{
    return S("The chart gives no house for %1, so the Sambandha of the two dasha lords cannot be read.")
        .arg(maha ? antarLord : mahaLord);
}

// One scale for the period's two readings: 0 Mild, 1 Moderate, 2 Elevated, 3 Critical.
int rankOfLevel(const QString &level)
{
    // A dash, or any word outside this scale, ranks 0. The per-lord prognoses' Severe is such a
    // word, so those levels cannot be ranked here.
    return level == QLatin1String("Critical") ? 3 : level == QLatin1String("Elevated") ? 2
                                                : level == QLatin1String("Moderate") ? 1 : 0;
}
int rankOfAlert(const QString &alert)
{
    // The alerts' lowest step, also where no relation could be judged (empty alert).
    return alert == QLatin1String("CRITICAL EMERGENCY RISK") ? 3 : alert == QLatin1String("HIGH ELEVATED ALERT") ? 2 : 1;
}

} // namespace

// Shared by the detail and the correlation so that both give the same explanation when no period
// runs.
QString medical::noPeriodText()
{
    return S("No Vimshottari period runs: the chart has no Moon position or birth moment to count the periods from.");
}

// Changes both records in place and must come after both are computed. It raises the lower reading
// and lowers neither. With nothing running, both keep their dashes.
void medical::agreeOnWarningLevel(ActiveAntardashaHealthDetail &detail, DashaHealthCorrelation &correlation)
{
    // The bhukti's sambandha and the roga karaka's placement each rate the same
    // period; the header and the section print the graver of the two.
    if (!detail.runs())
        return;
    // The alert side counts at least 1, so a Mild level beside moderate monitoring comes out as
    // Moderate. Mild beside HIGH ELEVATED ALERT gives max(0, 2) = 2: the level becomes Elevated
    // and the alert stays. Critical beside moderate monitoring gives 3 and lifts the alert
    // instead.
    const int rank = std::max(rankOfLevel(correlation.level), rankOfAlert(detail.alert));
    // Both arrays are indexed by rank 0..3 and must stay the same length and in step with the two
    // ranking functions.
    static const char *const levels[] = {"Mild", "Moderate", "Elevated", "Critical"};
    static const char *const alerts[] = {"MODERATE MONITORING", "MODERATE MONITORING", "HIGH ELEVATED ALERT",
                                         "CRITICAL EMERGENCY RISK"};
    correlation.level = QString::fromLatin1(levels[rank]);
    // Risks are rebuilt only when the alert text changes. An empty alert differs from all four
    // entries, so a period whose relation was unknown receives its alert and risks here.
    if (detail.alert != QLatin1String(alerts[rank])) {
        detail.alert = QString::fromLatin1(alerts[rank]);
        detail.risks = risksOfAlert(detail.alert);
    }
    // Below rank 2 the correlation was Mild or Moderate to begin with and already has the routine
    // advice, so there is nothing to replace. This text repeats the one in
    // _computeDashaHealthCorrelation; the two need to be edited together.
    if (rank >= 2)
        correlation.advice = S("High vulnerability window! Avoid extreme physical strain, schedule preventative health "
                               "checkups with allopathic doctors, and maintain daily Maha Mrityunjaya Japa.");
}

VimshottariCalculationResult MedicalAstrologyService::vimshottariOf(const KundliResult &chart, const KundliInput &input,
                                                                   const std::optional<BirthMoment> &birth,
                                                                   const Clock &clock)
{
    // The starting moment may be absent. The placeholder result then stands in, so that callers
    // receive a result object in both cases and test its contents rather than a null.
    const std::optional<BirthMoment> from = medicalBirthMomentOrDashaStart(birth, input, chart);
    return from ? VimshottariDashaService::calculate(*from, chart.planets, chart.dashas, clock)
                : VimshottariDashaService::placeholder();
}

ActiveAntardashaHealthDetail
MedicalAstrologyService::_computeActiveAntardashaHealthDetail(const VimshottariCalculationResult &calc,
                                                              const PlanetMap &map, const Clock &clock)
{
    // Taken once, so that the choice of period and the status of each timeline row refer to the
    // same instant.
    const std::int64_t nowMs = clock.now().toMSecsSinceEpoch();
    // The start is included and the end is not, so a moment that falls exactly on the border of
    // two periods belongs to the later one and to no other.
    const auto within = [nowMs](std::int64_t a, std::int64_t b) { return a <= nowMs && nowMs < b; };
    // Three sources in order of preference: the timeline's own running mahadasha, then the one
    // that contains the clock's moment, then the first in the list. The last keeps a period on
    // display for a moment outside the whole timeline.
    std::optional<VimshottariMahadasha> maha = calc.runningMahadasha;
    if (!maha) {
        for (const VimshottariMahadasha &m : calc.mahadashas)
            if (within(m.startMs, m.endMs)) {
                maha = m;
                break;
            }
        if (!maha && !calc.mahadashas.isEmpty())
            maha = calc.mahadashas.first();
    }
    // The same three steps one level down. The two fallbacks search just the mahadasha chosen
    // above, so they cannot pair a sub-period with a foreign parent.
    std::optional<VimshottariAntardasha> antar = calc.runningAntardasha;
    if (!antar && maha && !maha->antardashas.isEmpty()) {
        for (const VimshottariAntardasha &a : maha->antardashas)
            if (within(a.startMs, a.endMs)) {
                antar = a;
                break;
            }
        if (!antar)
            antar = maha->antardashas.first();
    }

    // The regimen and mantra for a period that no lord in particular marks.
    const QString generalDiet = S("Start day with warm water and fresh ginger juice. Follow satvik, easily "
                                  "digestible meals. Practice 15 min Anulom-Vilom pranayama.");
    const QString generalMantra = S("Om Namah Shivaya (108 times daily at sunrise and dusk)");
    ActiveAntardashaHealthDetail d;
    // Both are needed, because an antardasha alone has no first lord to measure from. The lords
    // stay empty, which is what runs() tests, while the general diet and mantra are still given.
    if (!maha || !antar) {
        // No Moon or no birth moment: no period runs, and none is named.
        d.relationship = S("—");
        d.relationshipEffect = medical::noPeriodText();
        d.dietRegimen = generalDiet;
        d.healingMantra = generalMantra;
        return d;
    }
    d.mahadashaLord = maha->planet;
    d.antardashaLord = antar->lord;
    d.startText = dasha::dateText(antar->startMs, antar->utcOffsetSeconds);
    d.endText = dasha::dateText(antar->endMs, antar->utcOffsetSeconds);
    d.daysRemaining = antar->remainingDays;

    const Planet *pm = findPlanet(map, d.mahadashaLord);
    const Planet *pa = findPlanet(map, d.antardashaLord);
    const std::optional<int> rel = bhuktiRelation(pm, pa);
    // 0 stands for an unknown relation. It equals none of the tested values, so the diet and
    // mantra choices below fall back to what the lords alone decide.
    const int r = rel.value_or(0);
    const int h = pm ? pm->house : 0;
    // Two organs at most, quoted in the conjunction text. With an unknown first lord the house is
    // 0, but that case takes the first branch and does not use this string.
    const QString pair = _getOrgansForHouse(h).mid(0, 2).join(S(", "));
    if (!rel) {
        // The alert is left to the roga karaka's reading of the same period.
        d.relationship = S("—");
        d.relationshipEffect = unknownRelationText(pm, d.mahadashaLord, d.antardashaLord);
    } else if (r == 1) {
        d.relationship = S("Conjunction (Yuti in House %1)").arg(h);
        d.relationshipEffect =
            S("Dual planetary concentration in House %1. Intensely activates the governed organs (%2).").arg(h).arg(pair);
        // The lords share a house here, so testing the first lord's house covers both.
        d.alert = dusthana(h) ? S("HIGH ELEVATED ALERT") : S("MODERATE MONITORING");
    } else if (r == 2 || r == 12) {
        d.relationship = S("2/12 Axis (Dwirdwadasha Sambandha)");
        d.relationshipEffect = S("Vitality drainage axis. Vulnerability to bodily exhaustion, prolonged "
                                 "hospitalization, insomnia, medication side-effects, and high medical expenses.");
        d.alert = S("HIGH ELEVATED ALERT");
    } else if (r == 6 || r == 8) {
        d.relationship = S("6/8 Axis (Shadashtaka Sambandha)");
        d.relationshipEffect = S("Severe mutual friction! Known in classical Jyotish as Shadashtaka. High "
                                 "susceptibility to acute inflammatory eruptions, bile surge, accidents, or sudden "
                                 "surgical diagnosis.");
        d.alert = S("CRITICAL EMERGENCY RISK");
    } else if (r == 7) {
        d.relationship = S("1/7 Axis (Direct Mutual Opposition - Samasaptaka)");
        d.relationshipEffect = S("Direct energetic tension. Marked by blood pressure fluctuations, nervous strain, and "
                                 "relational stress impacting physical health.");
        d.alert = S("HIGH ELEVATED ALERT");
    } else {
        // Takes what is left of the twelve, namely relations 3, 4, 5, 9, 10 and 11.
        d.relationship = S("Harmonious Angle (Kendra / Trikona)");
        d.relationshipEffect =
            S("Positive alignment between Dasha lords. Bodily healing mechanisms respond favorably to medical therapy.");
        d.alert = S("MODERATE MONITORING");
    }
    d.organs = organsOfPair(detailOrgans(), d.mahadashaLord, d.antardashaLord);
    // Without this test an unknown relation would receive the mild risk list, as if it had been
    // judged.
    if (!d.alert.isEmpty())
        d.risks = risksOfAlert(d.alert);
    // True when the named planet is either lord; the lambda reads the record, so both lords must
    // be set before it is used.
    const auto either = [&](const char *n) {
        return d.mahadashaLord == QLatin1String(n) || d.antardashaLord == QLatin1String(n);
    };
    // The order settles overlaps: a Mars and Saturn pair gets the Pitta diet, although Saturn
    // would qualify for the Vata one. A 6/8 relation has the same effect without Mars, so Saturn
    // and Venus at distance 8 also land here.
    if (either("Mars") || r == 6 || r == 8)
        d.dietRegimen = S("Strict Pitta-pacifying diet: avoid red chili, fried foods, and sour curd. Drink coconut "
                          "water, coriander seed infusion, and apply Brahmi oil to crown of head before sleep.");
    else if (either("Saturn") || either("Rahu"))
        d.dietRegimen = S("Strict Vata-pacifying diet: warm cooked grains, cow ghee, sesame oil massage (Abhyanga) on "
                          "joints, and Ashwagandha root boiled in milk at night.");
    else
        d.dietRegimen = generalDiet;
    // Relation goes before lord here too: Jupiter and Saturn at distance 6 get the Maha
    // Mrityunjaya text, and at distance 5 the Vishnu one.
    if (r == 6 || r == 8)
        d.healingMantra = S("Maha Mrityunjaya Mantra: Om Tryambakam Yajamahe Sugandhim Pushtivardhanam Urvarukamiva "
                            "Bandhanan Mrityor Mukshiya Maamritat (108 times daily)");
    else if (either("Jupiter"))
        d.healingMantra = S("Sri Vishnu Sahasranama Stotram or Om Namo Bhagavate Vasudevaya (108 times)");
    else
        d.healingMantra = generalMantra;

    if (maha)
        for (const VimshottariAntardasha &a : maha->antardashas) {
            // Accepts either the timeline's own flag or the clock, so a row is still marked when
            // the flag was not set for this moment.
            const bool active = a.isRunning || within(a.startMs, a.endMs);
            DashaTimelineRow row;
            row.insert(S("lord"), a.lord);
            row.insert(S("start"), dasha::dateText(a.startMs, a.utcOffsetSeconds));
            row.insert(S("end"), dasha::dateText(a.endMs, a.utcOffsetSeconds));
            // The active test comes first because a flagged row must read as active whatever its
            // dates say.
            row.insert(S("status"), active ? S("ACTIVE NOW") : a.endMs < nowMs ? S("COMPLETED") : S("UPCOMING"));
            // Stored as text since the row maps strings to strings. Readers compare with "true"; a
            // non-empty test would accept "false" as well.
            row.insert(S("is_active"), active ? S("true") : S("false"));
            d.timeline << row;
        }
    return d;
}

DashaHealthCorrelation MedicalAstrologyService::_computeDashaHealthCorrelation(const PlanetMap &map,
                                                                               const QString &rogaKaraka,
                                                                               const ActiveAntardashaHealthDetail &detail)
{
    // The level is set to a dash rather than left empty or Mild, so that a missing period does not
    // read as a mild one.
    if (!detail.runs()) {
        DashaHealthCorrelation c;
        c.level = S("—");
        c.phaseLabel = S("—");
        c.description = medical::noPeriodText();
        c.advice = S("Maintain routine Ayurvedic Dinacharya and preventative diagnostics.");
        return c;
    }
    const QString M = detail.mahadashaLord, A = detail.antardashaLord;
    // A lord missing from the chart counts as not in a dusthana, so it cannot raise the level by
    // placement.
    const auto inDusthana = [&](const QString &n) {
        const Planet *p = findPlanet(map, n);
        return p && dusthana(p->house);
    };
    const bool roga = M == rogaKaraka || A == rogaKaraka;
    // The two conditions may come from different lords. If the first lord is the roga karaka and
    // the second sits in a dusthana, the level is Critical although neither lord meets both.
    const bool dus = inDusthana(M) || inDusthana(A);
    DashaHealthCorrelation c;
    c.mahadashaLord = M;
    c.antardashaLord = A;
    // When neither condition holds, just the first lord is looked at: Rahu with Mercury is
    // Moderate, but Mercury with Rahu is Mild.
    c.level = roga && dus           ? S("Critical")
              : roga || dus         ? S("Elevated")
              : oneOf(M, {"Saturn", "Rahu", "Mars"}) ? S("Moderate")
                                    : S("Mild");
    c.organs = organsOfPair(correlationOrgans(), M, A);
    // Reached when neither lord has an entry in the organ table; the description below would
    // otherwise end in an empty list.
    if (c.organs.isEmpty())
        c.organs = {S("Digestive Agni"), S("General Vitality")};
    c.phaseLabel = S("Current Active Dasha Phase (%1 - %2)").arg(M, A);
    // The sentence names at most four organs, while the record keeps the full merged list. Passing
    // the three strings in one arg call fills the markers in a single pass, so inserted text is
    // not searched for further markers.
    c.description = S("Active period is ruled by %1 and sub-ruled by %2. Planetary nature and house placement "
                      "activate sensitivities in: %3.")
                        .arg(M, A, c.organs.mid(0, 4).join(S(", ")));
    c.advice = c.level == QLatin1String("Critical") || c.level == QLatin1String("Elevated")
                   ? S("High vulnerability window! Avoid extreme physical strain, schedule preventative health "
                       "checkups with allopathic doctors, and maintain daily Maha Mrityunjaya Japa.")
                   : S("Maintain routine Ayurvedic Dinacharya and preventative diagnostics.");
    return c;
}

// ------------------------------------------------------------ prognoses

QList<DashaHealthPrognosis> MedicalAstrologyService::_computeAllDashaPrognoses(const VimshottariCalculationResult &calc,
                                                                               const PlanetMap &map,
                                                                               const QString &rogaKaraka,
                                                                               const QString &runningMahadashaLord)
{
    // Each lord's mahadasha of the timeline from birth (every lord runs once in it).
    QMap<QString, const VimshottariMahadasha *> byPlanet;
    // Keeps the first mahadasha when a lord occurs more than once. The map stores pointers into
    // calc.mahadashas, so that list must not change while they are in use.
    for (const VimshottariMahadasha &m : calc.mahadashas)
        if (!byPlanet.contains(m.planet))
            byPlanet.insert(m.planet, &m);
    QList<DashaHealthPrognosis> out;
    for (const QString &lord : vimshottariOrder()) {
        DashaHealthPrognosis p;
        p.lord = lord;
        p.displayName = planetDevanagari(lord);
        p.years = lordYears(lord, 0);
        const Planet *pl = findPlanet(map, lord);
        // An empty running lord equals none of the nine names. The timeline's own flag can still
        // mark a row a few lines below.
        p.active = lord == runningMahadashaLord;
        // A lord without a mahadasha gives a null pointer from value, which leads to the texts
        // without dates.
        if (const VimshottariMahadasha *m = byPlanet.value(lord)) {
            p.startText = dasha::dateText(m->startMs, m->utcOffsetSeconds);
            p.endText = dasha::dateText(m->endMs, m->utcOffsetSeconds);
            p.active = p.active || m->isRunning;
        } else {
            p.startText = S("Cycle of %1 Yrs").arg(p.years);
            p.endText = S("Antardashas included");
        }
        // Both conditions concern this one planet, unlike the correlation, which may take one from
        // each lord. A row can therefore be less grave than the running period's level for the
        // same mahadasha lord.
        const bool dus = pl && dusthana(pl->house), roga = lord == rogaKaraka;
        p.level = dus && roga ? S("Critical")
                  : dus || roga ? S("Severe")
                  : oneOf(lord, {"Saturn", "Rahu", "Mars"}) ? S("Moderate")
                                                            : S("Mild");
        // On a const map the index operator returns a value and inserts nothing. Binding it to a
        // const reference keeps that temporary alive to the end of the loop pass.
        const LordTable &t = mahadashaTable()[lord];
        p.organs = t.organs;
        p.diseases = t.diseases;
        p.herbs = t.herbs;
        if (p.level == QLatin1String("Critical"))
            p.advice = S("High-risk period! Planet rules disease axis and is afflicted in Dusthana. Undergo proactive "
                         "medical pathology screening and chant protective mantras.");
        else if (p.level == QLatin1String("Severe"))
            p.advice = S("Elevated sensitivity window! Protect %1. Avoid extreme dietary transgressions.")
                           .arg(p.organs.mid(0, 3).join(S(", ")));
        else
            p.advice = S("Routine wellness advice applies. Practice daily yoga and balanced meals.");
        out << p;
    }
    // No running lord (no Moon to count from): no row is marked as the running one.
    return out;
}

QList<MoolaDashaHealthPrognosis> MedicalAstrologyService::_computeMoolaDashaPrognosis(const KundliResult &chart,
                                                                                      const KundliInput &input,
                                                                                      const PlanetMap &map,
                                                                                      const Clock &clock)
{
    const QList<StandardMoolaDashaEntry> periods = calculateStandardMoolaDashaTimeline(chart, input);
    const QDateTime now = clock.now();
    const Planet *rahu = findPlanet(map, S("Rahu"));
    // 0 doubles as the sign for a missing Rahu; the branch below needs a value above 0.
    const double rahuLon = rahu ? effectiveLongitude(*rahu) : 0.0;
    QList<MoolaDashaHealthPrognosis> out;
    bool anyActive = false;
    for (const StandardMoolaDashaEntry &e : periods) {
        double lon = 0;
        // Ketu is taken as the point opposite Rahu instead of from its own entry: Rahu at 200
        // gives 380, which wraps to 20. If Rahu has no positive longitude, the map's own Ketu is
        // used, and failing that the longitude stays 0.
        if (e.planet == QLatin1String("Ketu") && rahuLon > 0)
            lon = std::fmod(rahuLon + 180.0, 360.0);
        else if (const Planet *p = findPlanet(map, e.planet))
            lon = effectiveLongitude(*p);
        // Splits a 30-degree sign into sixty parts of half a degree. A longitude of 47.3 lies 17.3
        // degrees into its sign; doubled that is 34.6, so the part is 34. The clamp keeps the
        // index within the sixty rows even if floating-point arithmetic reaches the upper edge.
        const int s = std::clamp(int(std::floor(posMod(lon, 30.0) * 2)), 0, 59);
        // Deity rows count from 1. For an odd d60Sign part 34 reads row 35; for an even one the
        // order runs backwards, so 59 - 34 = 25 reads row 26.
        const VargaDeity &deity = AstroDeities::d60Row((e.d60Sign % 2 == 1 ? s : 59 - s) + 1);
        MoolaDashaHealthPrognosis m;
        m.planet = e.planet;
        m.displayName = moolaDisplayName(e.planet);
        m.years = e.years;
        m.startText = LocalKundliCalculator::formatDashaDate(e.start.date());
        m.endText = LocalKundliCalculator::formatDashaDate(e.end.date());
        // The end is exclusive, so at a change of period just the new one is active.
        m.active = e.start <= now && now < e.end;
        m.d60House = e.house;
        m.d60Deity = deity.name;
        // Left empty outside the second cycle, so the same sentence pattern serves both cases.
        const QString prefix = e.cycle == 2 ? S("[Cycle 2 Karma Resolution] ") : QString();
        // Any nature other than malefic takes the favourable texts.
        if (deity.nature == DeityNature::malefic) {
            m.karmicReading = S("%1Past-life Sanchita debt ripening under deity %2. Unresolved karmic friction in "
                                "House %3 of D60.")
                                  .arg(prefix, deity.name)
                                  .arg(e.house);
            m.bodyReading = S("Heightened physical vulnerability in tissues ruled by %1; potential for acute karmic "
                              "exhaustion or chronic flare-ups.")
                                .arg(e.planet);
            m.remedy = S("Perform dedicated %1 Shanti, sponsor medicine for 10 needy patients, and maintain daily Japa.")
                           .arg(e.planet);
        } else {
            m.karmicReading = S("%1Auspicious past-life merit manifesting under deity %2 in House %3 of D60.")
                                  .arg(prefix, deity.name)
                                  .arg(e.house);
            m.bodyReading = S("Cellular prana surges; body demonstrates elevated healing responsiveness to proper "
                              "Ayurvedic care.");
            m.remedy = S("Express gratitude through Anna Daanam (feeding the hungry) and planting sacred medicinal trees.");
        }
        anyActive = anyActive || m.active;
        out << m;
    }
    // Applies when the moment lies in no period. With periods in time order, the first that has
    // not ended is the next to begin, so a moment before the start picks the first row. If all
    // have ended, the index stays 0 and the first row is marked. One index serves both lists
    // because the loop above adds exactly one row per period.
    if (!out.isEmpty() && !anyActive) {
        int index = 0;
        for (int i = 0; i < periods.size(); ++i)
            if (periods[i].end > now) {
                index = i;
                break;
            }
        out[index].active = true;
    }
    return out;
}

// ------------------------------------------------------------ the 100-year matrix

QString MedicalAstrologyService::_predictViralFeverRisk(const QString &md, const QString &ad, int relationship,
                                                        bool dusthanaFlag)
{
    const auto in = [&](const char *n) { return md == QLatin1String(n) || ad == QLatin1String(n); };
    const bool r68 = relationship == 6 || relationship == 8;
    // The tests run from the most specific pair to single planets and the first match wins, so
    // their order is part of the result. This pair comes before the other Mars and Rahu tests,
    // which would otherwise claim it with a milder text.
    if (in("Mars") && in("Rahu"))
        return S("CRITICAL FEBRILE ALERT: Extreme vulnerability to high-grade septic inflammatory fevers (>103°F / "
                 "39.5°C), mosquito-borne viral infections (Dengue, Malaria, Chikungunya), sudden toxic viral "
                 "exanthems, and acute febrile rigors. Maintain strict mosquito repellency, avoid street food, and seek "
                 "immediate hospital care if fever exceeds 101°F.");
    // Mars with Saturn at distance 6 stops here; at distance 5 it falls through to the Saturn text
    // further down.
    if (in("Mars") && (in("Ketu") || r68))
        return S("HIGH INFLAMMATORY FEVER RISK: Prone to acute Pitta-aggravated pyrexia, enteric typhoid fever, "
                 "bacterial septicemia, skin boils with fever, and intense dehydration during viral illness. Prescribe "
                 "Giloy (Guduchi) juice, coriander seed infusion, and prompt clinical pathology screening.");
    // Rahu alone is not enough: with the Moon and no dusthana it passes on to the respiratory
    // text.
    if (in("Rahu") && (in("Ketu") || in("Saturn") || dusthanaFlag))
        return S("ATYPICAL & CHRONIC VIRAL VULNERABILITY: Susceptibility to undiagnosable erratic fevers, post-viral "
                 "chronic fatigue syndrome (ME/CFS), Epstein-Barr or viral respiratory complications, and "
                 "drug-resistant bacterial co-infections. Support immune Ojas with Mahasudarshan Churna and Tulsi tea.");
    if (in("Sun") && (in("Mars") || dusthanaFlag))
        return S("ACUTE SOLAR & METABOLIC FEVER: Vulnerability to sunstroke, inflammatory ocular/cranial fevers, "
                 "enteric viral gastroenteritis, and sudden core body hyperthermia. Hydrate with barley water and "
                 "tender coconut water.");
    // From here on one planet is enough, so these texts catch pairs the combined tests let
    // through. The Moon with Saturn gets this one because Saturn is tested later.
    if (in("Moon") || in("Mercury"))
        return S("SEASONAL RESPIRATORY VIRAL INFECTIONS: Heightened susceptibility to seasonal influenza, rhinovirus, "
                 "acute bronchitis, allergic rhinitis, and throat viral pharyngitis with dry cough. Take Sitopaladi "
                 "Churna with honey, steam inhalation with eucalyptus, and warm turmeric golden milk.");
    if (in("Saturn"))
        return S("PROLONGED LOW-GRADE FEVER & ARTHRALGIA: Tendency toward lingering sub-acute fevers, post-viral joint "
                 "aches and stiffness, shivering with cold extremities, and slow convalescence. Rest generously and "
                 "consume warm ginger decoction.");
    if (in("Jupiter"))
        return S("HEPATIC & LYMPHATIC VIRAL VULNERABILITY: Susceptibility to viral hepatitis, sluggish liver recovery "
                 "during infections, and swollen lymph nodes. Protect liver with Bhumyamalaki and light steamed "
                 "vegetables.");
    // Remains for pairs such as Sun and Venus outside a dusthana, and for Venus as both lords.
    return S("MILD VIRAL SENSITIVITY: Standard seasonal doshic fluctuations. Bodily immunity (Ojas) remains largely "
             "resilient against serious viral pathogens. Maintain routine hygiene and balanced satvik diet.");
}

QString MedicalAstrologyService::_predictAccidentSurgeryRisk(const QString &md, const QString &ad, int relationship,
                                                             bool dusthanaFlag)
{
    const auto in = [&](const char *n) { return md == QLatin1String(n) || ad == QLatin1String(n); };
    const bool r68 = relationship == 6 || relationship == 8;
    // First match wins here as well, and the named Mars pairs go first. They hold at any distance,
    // so a Mars and Saturn pair gets the fracture text even at 6/8.
    if (in("Mars") && in("Rahu"))
        return S("CRITICAL TRAUMA & SURGICAL ALERT: High vulnerability to sudden high-speed vehicular collisions, "
                 "mechanical trauma, electrical burns, explosive lacerations, or emergency operative intervention. "
                 "Exercise extreme vigilance during night transit, avoid rash driving, and keep emergency first-aid "
                 "protocols ready.");
    if (in("Mars") && in("Saturn"))
        return S("ELEVATED CRUSH & BONE FRACTURE HAZARD: Elevated danger of heavy crush injuries, industrial/workplace "
                 "machinery trauma, severe falls leading to limb/pelvic fractures, and orthopedic surgical procedures. "
                 "Wear protective gear and avoid high-altitude trekking.");
    if (in("Mars") && in("Ketu"))
        return S("SHARP INSTRUMENT & ANIMAL BITE RISK: High probability of puncture wounds, cuts from sharp "
                 "surgical/kitchen blades, dog or insect bites, burns, and stitch-requiring trauma. Recite Hanuman "
                 "Chalisa and exercise caution with sharp metals.");
    // Takes Mars with any other lord once the relation is 6/8 or a dusthana is involved. Mars with
    // Venus or Mercury reaches its own text below only when neither applies.
    if (in("Mars") && (in("Sun") || r68 || dusthanaFlag))
        return S("ACUTE SURGICAL & HEMORRHAGIC VULNERABILITY: Elevated danger of bleeding emergencies, acute surgical "
                 "conditions (appendicitis, hernia, gallbladder calculi), thermal burns, or sports injuries. Undergo "
                 "thorough surgical pre-evaluations.");
    // Rahu is absent from this test, so Saturn with Rahu needs the dusthana flag to match.
    if (in("Saturn") && (in("Ketu") || dusthanaFlag))
        return S("SLIP, FALL & LIGAMENT TEAR HAZARD: Danger of slipping on wet surfaces, staircase falls, ankle "
                 "twists, knee ligament ruptures, and lumbar compression injuries. Ensure well-lit flooring and wear "
                 "supportive footwear.");
    if (in("Venus") && (in("Mars") || in("Rahu")))
        return S("GENITOURINARY SURGICAL SURVEILLANCE: Potential for renal stone lithotripsy, urinary "
                 "catheterization, or pelvic/reproductive surgical intervention. Stay well-hydrated.");
    if (in("Mercury") && in("Mars"))
        return S("TENDON & NERVOUS INJURY RISK: Vulnerability to hand/wrist cuts, tendon tears from repetitive "
                 "strain, or urgent abdominal surgical screening.");
    // Also reached by pairs without Mars, Saturn or Venus, whatever their relation: this function
    // tests 6/8 together with Mars alone.
    return S("MINIMAL ACCIDENT & TRAUMA RISK: Planetary alignment provides a protective somatic shield. Standard "
             "everyday caution ensures complete physical safety.");
}

QStringList MedicalAstrologyService::_predictTargetOrgans(const QString &md, const QString &ad)
{
    // The mahadasha lord's organs come first, unlike organsOfPair with its fixed planet order. An
    // unknown lord yields an empty list, and one lord given twice adds nothing the second time.
    QStringList out = matrixTable().value(md).organs;
    for (const QString &o : matrixTable().value(ad).organs)
        if (!out.contains(o))
            out << o;
    return out;
}

QStringList MedicalAstrologyService::_predictAyurvedicHerbs(const QString &md, const QString &ad)
{
    QStringList out;
    for (const QString &lord : {md, ad})
        for (const QString &h : matrixTable().value(lord).herbs)
            if (!out.contains(h))
                out << h;
    // With three herbs per lord, two different lords leave all three of the first and one of the
    // second. The same lord twice leaves three.
    return out.mid(0, 4);
}

QStringList MedicalAstrologyService::_predictChronicDiseases(const QString &md, const QString &ad, int relationship)
{
    QStringList out;
    // Added before the planets' own entries so that the cut below cannot remove it.
    if (relationship == 6 || relationship == 8)
        out << S("Acute Inflammatory Complications & Secondary Tissue Stress");
    for (const QString &p : nineOrder())
        if (p == md || p == ad)
            out << matrixTable().value(p).diseases;
    // Two lords bring six diseases, so the last one is dropped; with the 6/8 line there are seven
    // and two are dropped. The order is that of nineOrder, not of the arguments: Saturn and Sun at
    // distance 8 give the complication line, three entries for the Sun and the first for Saturn.
    return out.mid(0, 5);
}

QString MedicalAstrologyService::_predictClinicalGuidance(const QString &level, const QStringList &targetOrgans)
{
    if (level == QLatin1String("Critical"))
        return S("Proactive Diagnostic Schedule: Urgent biannual pathology screen (Complete Blood Count, LFT, KFT, "
                 "ECG/Echocardiogram). Avoid extreme sports, night highway driving, and maintain daily Maha "
                 "Mrityunjaya Japa.");
    if (level == QLatin1String("Elevated"))
        return S("Recommended Clinical Screening: Annual ultrasound of abdomen, blood pressure monitoring, and fasting "
                 "glycemic profile. Maintain strict Pitta/Vata balancing diet and stress mitigation.");
    if (level == QLatin1String("Moderate"))
        return S("Routine Health Vigilance: Monitor %1. Practice 20 min morning Pranayama (Anulom-Vilom) and consume "
                 "warm herbal infusions.")
            .arg(targetOrgans.mid(0, 2).join(S(", ")));
    // An unjudged level must be caught before the last return, which would otherwise promise good
    // stamina.
    if (level == S("—"))
        return S("—");
    return S("Preventive Wellness Protocol: Sustained physical stamina. Maintain regular walking, seasonal Panchakarma "
             "detox, and balanced satvik nutrition.");
}

QList<LifetimeDashaAntardashaPrognosis>
MedicalAstrologyService::_compute100YearLifetimeDashaMatrix(const VimshottariCalculationResult &calc,
                                                            const PlanetMap &map, const QString &rogaKaraka,
                                                            const Clock &clock)
{
    // The bhuktis of the one Vimshottari timeline, continued to 105 years from birth.
    QList<LifetimeDashaAntardashaPrognosis> rows;
    // The first mahadasha is read just below, which needs a non-empty list.
    if (calc.mahadashas.isEmpty())
        return rows;
    const std::int64_t now = clock.now().toMSecsSinceEpoch();
    // Age zero for the whole matrix is the start of the first mahadasha, and the ages in each row
    // are counted from it.
    const std::int64_t B = calc.mahadashas.first().startMs;
    // 38351.25 days is 105 × 365.25. Multiplying by the day length gives about 3.3 million million
    // milliseconds, hence the 64-bit rounding.
    const QList<VimshottariMahadasha> spans =
        VimshottariDashaService::continuedMahadashas(calc, B + roundAway(38351.25 * double(kDayMs)), now);
    for (const VimshottariMahadasha &span : spans) {
        for (const VimshottariAntardasha &a : span.antardashas) {
            const QString L = span.planet, A = a.lord;
            const std::int64_t S0 = a.startMs, end = a.endMs;
            LifetimeDashaAntardashaPrognosis row;
            row.mahadashaLord = L;
            row.antardashaLord = A;
            row.mahadashaDisplayName = planetDevanagari(L);
            row.antardashaDisplayName = planetDevanagari(A);
            row.startText = dasha::dateText(S0, a.utcOffsetSeconds);
            row.endText = dasha::dateText(end, a.utcOffsetSeconds);
            const std::int64_t d = wholeDays(S0, end);
            // Short periods show months: 200 / 30.43 is 6.57, so the text is "7 Mos (200d)". The
            // lower clamp turns a period of a few days into 1 month rather than 0. From 365 days
            // on the text is in years, so 1217 days read "3.3 Yrs".
            if (d < 365)
                row.lengthText = S("%1 Mos (%2d)").arg(std::clamp(int(roundAway(d / 30.43)), 1, 12)).arg(d);
            else
                row.lengthText = S("%1 Yrs").arg(oneDecimalText(d / 365.25));
            // Whole days since the start, divided by 365.25: days 3652 to 4870 give "Age 10.0 -
            // 13.3 Yrs". The clamp keeps both ends within 0 and 120.
            row.lifeStageLabel = S("Age %1 - %2 Yrs")
                                     .arg(oneDecimalText(std::clamp(wholeDays(B, S0) / 365.25, 0.0, 120.0)),
                                          oneDecimalText(std::clamp(wholeDays(B, end) / 365.25, 0.0, 120.0)));
            // Rests on the flag alone, without the clock comparison the active detail adds. The
            // current time was handed to continuedMahadashas above.
            row.active = a.isRunning;

            const Planet *pl = findPlanet(map, L);
            const Planet *pa = findPlanet(map, A);
            const std::optional<int> rel = bhuktiRelation(pl, pa);
            const int r = rel.value_or(0);
            // True when either lord is placed in a dusthana; a missing lord counts as not. The
            // same flag feeds both risk texts below.
            const bool G = (pl && dusthana(pl->house)) || (pa && dusthana(pa->house));
            const bool I = L == rogaKaraka || A == rogaKaraka;
            // Needs both lords among the four listed, so Mars with Jupiter does not qualify, while
            // Saturn as both lords does.
            const bool J = oneOf(L, {"Mars", "Saturn", "Rahu", "Ketu"}) && oneOf(A, {"Mars", "Saturn", "Rahu", "Ketu"});
            const int h = pl ? pl->house : 0;
            const QString pair = _getOrgansForHouse(h).mid(0, 2).join(S(", "));
            if (!rel) {
                // Every level below rests on the relation; the risk lines use only the lords and houses known.
                row.relationship = S("—");
                row.relationshipEffect = unknownRelationText(pl, L, A);
                row.level = S("—");
            } else if (r == 1) {
                row.relationship = S("Conjunction (Yuti in House %1)").arg(h);
                row.relationshipEffect =
                    S("Intense planetary concentration in House %1. Concentrates acute physiological stress upon %2.")
                        .arg(h)
                        .arg(pair);
                row.level = dusthana(h) ? S("Elevated") : S("Moderate");
            } else if (r == 2 || r == 12) {
                row.relationship = S("2/12 Axis (Dwirdwadasha Sambandha)");
                row.relationshipEffect = S("Vitality depletion axis. Risk of chronic fatigue, slow immune response, "
                                           "high medical expenditure, and sleep disruption.");
                // A dusthana or the roga karaka is enough to raise this axis by one step.
                row.level = G || I ? S("Elevated") : S("Moderate");
            } else if (r == 6 || r == 8) {
                row.relationship = S("6/8 Axis (Shadashtaka Sambandha)");
                row.relationshipEffect = S("Severe mutual friction! Classic Shadashtaka triggers acute inflammatory "
                                           "surges, bilious fever, and unexpected surgical vulnerability.");
                // The same two conditions as on the 2/12 axis, one step higher: 6/8 starts at
                // Elevated and is the one relation that can reach Critical.
                row.level = G || I ? S("Critical") : S("Elevated");
            } else if (r == 7) {
                row.relationship = S("1/7 Axis (Samasaptaka Opposition)");
                row.relationshipEffect = S("Direct mutual tension. Prone to arterial blood pressure swings, nervous "
                                           "agitation, and relational psychosomatic stress.");
                // Only the nature of the two lords counts here; a dusthana or the roga karaka does
                // not raise an opposition.
                row.level = J ? S("Elevated") : S("Moderate");
            } else {
                row.relationship = S("Harmonious Angle (Kendra / Trikona)");
                row.relationshipEffect = S("Auspicious mutual alignment. Fosters natural homeostasis and robust "
                                           "physiological recovery.");
                // Here a dusthana and the roga karaka must come together to reach Elevated; one
                // alone is not enough. Mars and Saturn at distance 4 are Moderate by nature, and
                // Elevated if both other conditions hold too.
                row.level = G && I ? S("Elevated") : J ? S("Moderate") : S("Mild");
            }
            row.viralFeverRisk = _predictViralFeverRisk(L, A, r, G);
            row.accidentSurgeryRisk = _predictAccidentSurgeryRisk(L, A, r, G);
            row.chronicDiseases = _predictChronicDiseases(L, A, r);
            row.targetOrgans = _predictTargetOrgans(L, A);
            row.herbs = _predictAyurvedicHerbs(L, A);
            // Has to follow the level and the organs, since it reads both from the row.
            row.clinicalGuidance = _predictClinicalGuidance(row.level, row.targetOrgans);
            rows << row;
        }
    }
    return rows;
}

#undef S

} // namespace vt
