/*
 * Turns a chart and a moment into display-ready texts, colours and lists, keeping no state between
 * calls. remediesTabView runs the remedy and karma engines over the chart, and remedyCardView and
 * karmaCardView flatten each engine result into one card. explorerCards takes another way to the
 * same card: it walks the remedy table itself, pairs each row with the chart's planet and hands
 * that entry to remedyCardView. The two width functions at the end depend on no chart data.
 */
#include "widgets/modules/remedies/remedies_tab_model.h"

#include "utils/app_theme.h"
#include "utils/astro_calc.h"

namespace vt {

namespace {

// Keeps a metric tile from showing a blank value when a lord lookup yields an empty text.
QString dashIfEmpty(const QString &s) { return s.isEmpty() ? QStringLiteral("—") : s; }

QString _oneDecimal(double x)
{
    return QString::number(x, 'f', 1);
}

// Returns a copy of the first match, so the result stays valid apart from the list; nullopt tells
// callers that the chart lacks this planet.
std::optional<Planet> _firstNamed(const QList<Planet> &planets, const QString &name)
{
    for (const Planet &p : planets)
        if (p.name == name)
            return p;
    return std::nullopt;
}

} // namespace

QRgb remedyColor(const QString &hex)
{
    QString t = hex;
    t.remove(QLatin1Char('#'));
    // Six digits carry no alpha, and a QRgb whose top byte is 0 is fully transparent. "#FF9933"
    // therefore becomes "FFFF9933" and reads as 0xFFFF9933, while eight digits keep the alpha they
    // came with.
    if (t.size() == 6)
        t.prepend(QStringLiteral("FF"));
    bool ok = false;
    const uint v = t.toUInt(&ok, 16);
    return ok && !t.isEmpty() ? QRgb(v) : AppTheme::textMuted;
}

QString activeMahadasha(const QList<Dasha> &dashas, const QDateTime &now)
{
    for (const Dasha &d : dashas) {
        const auto start = parseDate(d.startDate);
        const auto end = parseDate(d.endDate);
        // A row with an unreadable date is passed over rather than ending the search, so a later
        // row can still match.
        if (!start || !end)
            continue;
        if (*start < now && now < *end)
            return d.planet;
    }
    return QStringLiteral("—"); // no period runs now: no lord to name
}

RemedyCardView remedyCardView(const PlanetRemedyAnalysis &entry)
{
    RemedyCardView v;
    // The entry must carry a table row, since it is dereferenced unchecked; only the chart planet
    // is optional.
    const RemedyResult &r = *entry.remedyResult;
    // The view keeps the pointer, not a copy, so the row must outlive the card.
    v.row = entry.remedyResult;
    v.planet = r.planetName;
    v.color = remedyColor(r.colorHex);
    v.badge = r.planetName.left(2);
    v.title = r.planetName + QStringLiteral(" Remedies");
    v.devanagariName = r.devanagariName;
    // Without a chart planet the placement stays empty and both flags stay false. With one in Leo,
    // house 5, the placement reads "Leo (H5)".
    if (entry.chartPlanet) {
        v.placement = QStringLiteral("%1 (H%2)").arg(entry.chartPlanet->sign).arg(entry.chartPlanet->house);
        v.combust = entry.chartPlanet->isCombust;
        v.retrograde = entry.chartPlanet->isRetrograde;
    }
    v.diagnosis = QStringLiteral("Astrological Diagnosis: ") + entry.diagnosis;
    v.quickPills = {r.gemstone, r.rudrakshaMukhi, r.yantra, QStringLiteral("Dana on ") + r.donationDay};
    v.japaBadge = QStringLiteral("%1 Japa").arg(r.japaCount);
    v.devanagariMantra = r.devanagariMantra;
    v.mantra = r.beejMantra;
    v.secondMantra = r.gayatriMantra;
    // Two lines go to the clipboard, the Devanagari mantra and then the beej mantra; the Gayatri
    // text shown as secondMantra is not copied.
    v.copyText = r.devanagariMantra + QLatin1Char('\n') + r.beejMantra;
    v.tiles = {
        {QStringLiteral("Gemstone (रत्न चिकित्सा)"),
         QStringLiteral("%1 • Metal: %2 • Wear on: %3").arg(r.gemstone, r.metal, r.finger), QStringLiteral("diamond")},
        {QStringLiteral("Rudraksha (रुद्राक्ष कवच)"),
         QStringLiteral("%1 (Presiding Deity: %2)").arg(r.rudrakshaMukhi, r.deity), QStringLiteral("circle")},
        {QStringLiteral("Puja, Stotra & Vrat (पूजा एवं व्रत)"), r.practice + QLatin1Char('\n') + r.fasting,
         QStringLiteral("temple_hindu")},
        {QStringLiteral("Charity & Dana (दान एवं सेवा)"),
         r.donation + QStringLiteral("\nBeneficiary: ") + r.charityRecipients, QStringLiteral("volunteer_activism")},
        {QStringLiteral("Vedic Conduct (आचार एवं दिनचर्या)"), r.conduct, QStringLiteral("self_improvement")}};
    return v;
}

QList<RemedyCardView> explorerCards(const KundliResult &chart, const QString &filter)
{
    QList<RemedyCardView> out;
    for (const RemedyResult *row : AstroRemedies::getAllRemedies()) {
        // The match is exact and case-sensitive, so a filter that names no table row gives an
        // empty list.
        if (filter != QLatin1String("All") && row->planetName != filter)
            continue;
        PlanetRemedyAnalysis e;
        e.remedyResult = row;
        e.chartPlanet = _firstNamed(chart.planets, row->planetName);
        // remedyCardView puts its own heading in front, so the card ends up with "Astrological
        // Diagnosis: Placed in Leo (House 5)".
        e.diagnosis = e.chartPlanet ? QStringLiteral("Placed in %1 (House %2)").arg(e.chartPlanet->sign).arg(e.chartPlanet->house)
                                    : QStringLiteral("Standard Classical Prescription");
        e.remedyCategory = QStringLiteral("all");
        out.append(remedyCardView(e));
    }
    return out;
}

KarmaCardView karmaCardView(const KarmaChannelizationItem &item)
{
    KarmaCardView v;
    v.house = item.houseNumber;
    v.critical = item.isCritical;
    v.tag = QStringLiteral("HOUSE %1").arg(item.houseNumber);
    v.title = item.houseName + QStringLiteral(" • ") + item.signName;
    QStringList occ;
    // A Sun at 3.24 degrees becomes "Sun (3.2°)"; the occupants keep the item's order.
    for (const Planet &p : item.occupants)
        occ << QStringLiteral("%1 (%2°)").arg(p.name, _oneDecimal(p.degree));
    v.occupants = occ.isEmpty() ? QStringLiteral("Unoccupied House") : occ.join(QStringLiteral(" • "));
    v.shadow = item.shadowText;
    v.professions = item.professions;
    v.seva = item.seva;
    v.habits = item.habits;
    for (const RudrakshaRecommendation &r : item.rudrakshas) {
        // Heads and benefits are parallel lists: both grow once per rudraksha, so the same index
        // in each belongs to the same one.
        v.rudrakshaHeads << QStringLiteral("📿 %1 (%2): ").arg(r.mukhi, r.rudrakshaDeity);
        v.rudrakshaBenefits << r.benefit;
    }
    for (const MantraRecommendation &m : item.mantras)
        v.mantras.append({m.mantraName, QStringLiteral("%1 (%2 Japas, %3)").arg(m.mantraName).arg(m.repetitions).arg(m.timing),
                          m.devanagari, QStringLiteral("Rosary: ") + m.mala, m.transliteration});
    // Also filled by position. isMalefic is used twice, as the flag itself and as the word Krura
    // or Saumya behind the deity's name.
    for (const D60PlanetKarmicAudit &a : item.d60Audits)
        v.audits.append({a.isMalefic, QStringLiteral("%1 in D60 %2 (H%3)").arg(a.planetName, a.d60SignName).arg(a.d60House),
                         QStringLiteral("Deity: %1 (%2)").arg(a.deityName, a.isMalefic ? QStringLiteral("Krura") : QStringLiteral("Saumya")),
                         QStringLiteral("⚡ Karmic Root Cause: ") + a.karmicDebtTheme,
                         QStringLiteral("Prayaschitta Seva: ") + a.prayaschitta});
    return v;
}

RemediesTabView remediesTabView(const KundliResult &chart, const QDateTime &now)
{
    RemediesTabView v;
    // Sorts the analyses by category in engine order; an entry of another category appears in
    // neither list. This has to run before the metrics and pills below, whose labels take the
    // sizes of the two lists.
    for (const PlanetRemedyAnalysis &e : AstroRemedies::getComprehensiveAnalysis(chart)) {
        if (e.remedyCategory == QLatin1String("pacification"))
            v.priority.append(remedyCardView(e));
        else if (e.remedyCategory == QLatin1String("strengthening"))
            v.benefics.append(remedyCardView(e));
    }
    v.metrics = {
        {QStringLiteral("Afflicted Grahas"), QStringLiteral("%1 Planets").arg(v.priority.size()),
         QStringLiteral("Dusthanas / Combust / Neecha"), QStringLiteral("warning"), AppTheme::danger},
        {QStringLiteral("Lagnesh (Life Lord)"), dashIfEmpty(AstroRemedies::getAscendantLord(chart.ascendantSignNo)),
         QStringLiteral("Governs Health & Vitality"), QStringLiteral("favorite"), AppTheme::success},
        {QStringLiteral("Yogakaraka Lord"), dashIfEmpty(AstroRemedies::getYogakarakaLord(chart.ascendantSignNo)),
         QStringLiteral("Rajayoga & Fortune Lord"), QStringLiteral("star"), AppTheme::amber},
        {QStringLiteral("Active Mahadasha"), activeMahadasha(chart.dashas, now), QStringLiteral("Current Vimshottari Lord"),
         QStringLiteral("hourglass_top"), AppTheme::violet}};
    // The keys identify the sections, the labels are only shown. "karma" is also the section
    // RemediesTab starts on, so the two must change together.
    v.pills = {{QStringLiteral("karma"), QStringLiteral("⚡ Karma Alignment & Seva"), QStringLiteral("psychology")},
               {QStringLiteral("priority"), QStringLiteral("Priority Remedies (%1)").arg(v.priority.size()),
                QStringLiteral("warning")},
               {QStringLiteral("benefics"), QStringLiteral("Benefic Boosters (%1)").arg(v.benefics.size()),
                QStringLiteral("verified")},
               {QStringLiteral("all_planets"), QStringLiteral("All 9 Grahas Explorer"), QStringLiteral("public")},
               {QStringLiteral("gemstones"), QStringLiteral("Ratna & Gemstone Rules"), QStringLiteral("diamond")}};
    for (const KarmaChannelizationItem &item : KarmaAlignmentEngine::analyze(chart))
        v.karma.append(karmaCardView(item));
    return v;
}

int remedyMetricColumns(double w)
{
    // Both limits are exclusive: 701 gives four columns, 700 gives two and 400 gives one.
    return w > 700 ? 4 : w > 400 ? 2 : 1;
}

double remedyCardWidth(bool wideLayout, double sectionWidth)
{
    // Two cards share a row only when the wide layout is on and the section itself is wider than
    // 950. A section of 1000 gives 1000 / 2 - 10 = 490 per card, which leaves 20 for the gap
    // between them.
    return wideLayout && sectionWidth > 950 ? sectionWidth / 2 - 10 : sectionWidth;
}

} // namespace vt
