/*
 * Turns a KP reading and the current selections into the text, colours and rows that the KP page
 * shows. The three select functions each return a changed copy of the state, and kpChartView
 * combines that state with the reading to build a fresh view. It fills the inspector for the
 * selected house first, then the two pillars, then the rows of the open tab. Nothing here changes
 * the reading or keeps state between calls, so the same arguments give the same view. Planet
 * colours and symbols come from one lookup, which keeps the inspector, the planet rows and the
 * significator cards consistent.
 */
#include "widgets/modules/kp/kp_chart_model.h"

#include "utils/app_theme.h"

#include <algorithm>

namespace vt {

namespace {

// The first three colour the chips made by _lords, kLagna and kMoon mark the two pillars, and
// kOccupantOther is for occupants that kpPlanetLook does not know.
constexpr QRgb kSignLord = AppTheme::kpSignLord;
constexpr QRgb kStarLord = AppTheme::kpStarLord;
constexpr QRgb kSubLord = AppTheme::kpSubLord;
constexpr QRgb kLagna = AppTheme::kpLagna;
constexpr QRgb kMoon = AppTheme::kpMoon;
constexpr QRgb kOccupantOther = AppTheme::kpOccupant;

// Fixed notation keeps trailing zeros, so 5.5 with two decimals gives "5.50", and the decimal
// point is the same in every locale.
QString _deg(double v, int decimals) { return QString::number(v, 'f', decimals); }

// The chips keep the order sign, star, sub in every card. Only the first and last captions vary:
// the sub chip reads "SL (Sub)" for a planet but "CSL (Sub)" for a cusp.
QList<KpLordChip> _lords(const QString &first, const QString &sign, const QString &star, const QString &subLabel,
                         const QString &sub)
{
    return {{first, sign, kSignLord}, {QStringLiteral("NL (Star)"), star, kStarLord}, {subLabel, sub, kSubLord}};
}

// Searches by house number instead of indexing, so the order of the cusps does not matter and a
// gap gives nullptr, which callers must check. The pointer refers into d and must not outlive it
// or a change to its cusps.
const KpCuspRow *_cusp(const KpChartData &d, int house)
{
    for (const KpCuspRow &c : d.cusps)
        if (c.house == house)
            return &c;
    return nullptr;
}

} // namespace

KpChartState kpSelectHouse(KpChartState s, int house)
{
    // An invalid house keeps the earlier selection: with house 7 selected, a call with 0 or 13
    // still returns 7.
    if (house >= 1 && house <= 12)
        s.selectedHouse = house;
    return s;
}

KpChartState kpSelectTab(KpChartState s, int tab)
{
    // Unlike a house, an invalid tab moves to the nearest end: -1 becomes 0 and 7 becomes 3. The
    // upper bound has to follow the tab list in kpChartView.
    s.activeTab = std::clamp(tab, 0, 3);
    return s;
}

KpChartState kpSelectStyle(KpChartState s, const QString &style)
{
    // The text is stored unchecked; kpChartView labels anything other than "North" or "South" as
    // Bengali / East.
    s.chartStyle = style;
    return s;
}

// Matches the exact, case-sensitive English name, so callers must pass the untranslated planet
// name.
std::pair<QRgb, QString> kpPlanetLook(const QString &name)
{
    static const struct {
        const char *name;
        QRgb color;
        const char *symbol;
    } table[] = {
        {"Sun", AppTheme::kpPlanets.sun, "\u2600\uFE0F"},         {"Moon", AppTheme::kpPlanets.moon, "🌙"},
        {"Mars", AppTheme::kpPlanets.mars, "🔴"},                  {"Mercury", AppTheme::kpPlanets.mercury, "💚"},
        {"Jupiter", AppTheme::kpPlanets.jupiter, "🟡"},            {"Venus", AppTheme::kpPlanets.venus, "💙"},
        {"Saturn", AppTheme::kpPlanets.saturn, "🔵"},              {"Rahu", AppTheme::kpPlanets.rahu, "🌑"},
        {"Ketu", AppTheme::kpPlanets.ketu, "\u2604\uFE0F"},       {"Uranus", AppTheme::kpUranus, "🪐"},
        {"Neptune", AppTheme::kpNeptune, "🌊"},                    {"Pluto", AppTheme::kpPluto, "🌌"},
        {"Ascendant", AppTheme::kpLagna, "\u2B06\uFE0F"}};
    for (const auto &row : table)
        if (name == QLatin1String(row.name))
            return {row.color, QString::fromUtf8(row.symbol)};
    // The star also serves as the "not found" mark that _inspect tests for, so no table row may
    // use it and both places must change together.
    return {AppTheme::textFaint, QStringLiteral("⭐")};
}

QString kpHouseMeaning(int house)
{
    static const char *meanings[] = {
        "Self, Body, Personality, Vitality & Appearance",
        "Wealth, Liquid Assets, Family, Speech & Food",
        "Younger Siblings, Courage, Short Journeys & Communication",
        "Mother, Property, Vehicles, Inner Peace & Education",
        "Children, Intellect, Speculation, Creativity & Romance",
        "Health, Debts, Enemies, Service, Daily Routine & Litigation",
        "Spouse, Legal Partner, Business Contracts & Public Image",
        "Longevity, Sudden Events, Inheritance, Occult & Transformation",
        "Father, Fortune, Higher Learning, Guru & Long Journeys",
        "Career, Profession, Public Status, Authority & Government",
        "Gains, Fulfillment of Desires, Large Networks & Elder Siblings",
        "Losses, Foreign Residence, Hospitalization, Expenses & Moksha"};
    // House 1 is at index 0, and the range test comes before the array access; a number outside 1
    // to 12 gives an empty string.
    return house >= 1 && house <= 12 ? QString::fromLatin1(meanings[house - 1]) : QString();
}

namespace {

// The house tapped: its cusp, lords and occupants.
void _inspect(KpInspector &in, const KpChartData &d, int n)
{
    in.house = n;
    in.meaning = kpHouseMeaning(n);
    in.sheetLabel = QStringLiteral("KP House %1").arg(n);
    // Without a cusp for this house the title, nakshatra and lords keep their defaults, while the
    // number, meaning and sheet label are already set. With one, house 7 at 12.3456 in Libra is
    // titled "House 7 (Libra 12.35°)".
    if (const KpCuspRow *c = _cusp(d, n)) {
        in.title = QStringLiteral("House %1 (%2 %3°)").arg(n).arg(c->sign, _deg(c->degInSign, 2));
        in.nakshatra = QStringLiteral("Nakshatra: ") + c->nakshatra;
        in.lords = _lords(QStringLiteral("RL (Sign)"), c->signLord, c->nakLord, QStringLiteral("CSL (Sub)"), c->subLord);
    }
    // A house with no entry in the map yields an empty list, so no occupants are added.
    for (const Planet &p : d.houseMap.value(n)) {
        const auto [color, symbol] = kpPlanetLook(p.name);
        // An unknown body is listed by name alone in the general occupant colour, without the
        // fallback star. A known one gets its symbol in front, and a degree of 15.26 is shown as
        // 15.3°.
        const bool known = symbol != QStringLiteral("⭐");
        in.occupants.append({(known ? symbol + QLatin1Char(' ') : QString()) + p.name +
                                 QStringLiteral(" (%1°)").arg(_deg(p.degree, 1)),
                             known ? color : kOccupantOther});
    }
}

// The Lagna and Moon pillars under the KP ayanamsa.
void _pillars(KpChartView &v, const KpChartData &d)
{
    v.pillarsTitle = QStringLiteral("KP Key Pillars");
    // The value is read only after the test shows it is present; otherwise a dash takes its place.
    v.ayanamsaLine = d.kpAyanamsa ? QStringLiteral("KP Ayanamsa: %1°").arg(_deg(*d.kpAyanamsa, 2))
                                 : QStringLiteral("KP Ayanamsa: —");
    // Both pillars go through this one formatter so their lines stay alike; degrees have one
    // decimal here, against two in the inspector title.
    const auto pillar = [](const QString &label, QRgb color, const QString &sign, double deg, const QString &rl,
                           const QString &nl, const QString &sub) {
        return KpPillar{label, color, QStringLiteral("%1 %2°").arg(sign, _deg(deg, 1)),
                        QStringLiteral("RL: %1 • NL: %2").arg(rl, nl), QStringLiteral("CSL: ") + sub};
    };
    v.lagna = pillar(QStringLiteral("Lagna CSL"), kLagna, d.ascInfo.sign, d.ascInfo.degInSign, d.ascInfo.signLord,
                     d.ascInfo.nakLord, d.ascInfo.subLord);
    const auto moon = std::find_if(d.planets.begin(), d.planets.end(),
                                   [](const KpPlanetRow &r) { return r.name == QLatin1String("Moon"); });
    // The end iterator must not be dereferenced, so a reading without a Moon row gets a pillar
    // with "N/A" as its sign and empty lords instead of no pillar.
    v.moon = moon == d.planets.end()
                 ? pillar(QStringLiteral("Moon CSL"), kMoon, QStringLiteral("N/A"), 0, {}, {}, {})
                 : pillar(QStringLiteral("Moon CSL"), kMoon, moon->kp.sign, moon->kp.degInSign, moon->kp.signLord,
                          moon->kp.nakLord, moon->kp.subLord);
}

// The rows of the open tab, with the note that heads it.
void _tabRows(KpChartView &v, const KpChartData &d, const KpChartState &s, int n)
{
    // Only the open tab's rows are filled and the other lists stay empty, so a tab change needs a
    // new view from kpChartView.
    switch (s.activeTab) {
    case 0:
        v.notice = QStringLiteral("In KP Astrology, a planet delivers the results of its Star Lord (NL), while the "
                                  "nature (favorable/unfavorable) is finalized by its Sub Lord (SL).");
        if (d.planets.isEmpty())
            v.planetsEmptyText = QStringLiteral("This chart holds no planet longitudes, so there are no KP planet "
                                                "rows to list.");
        for (const KpPlanetRow &r : d.planets) {
            const auto [color, symbol] = kpPlanetLook(r.name);
            // The values are matched to the row's fields by position, so a reordered field must be
            // moved here too. An unknown planet keeps the fallback star and faint colour in this
            // list, unlike in the inspector.
            v.planets.append({symbol, r.name, QStringLiteral("H") + QString::number(r.house),
                              QStringLiteral("%1 %2°").arg(r.kp.sign, _deg(r.kp.degInSign, 2)),
                              r.kp.nakshatra, color, r.planet.isRetrograde,
                              _lords(QStringLiteral("RL (Sign)"), r.kp.signLord, r.kp.nakLord,
                                     QStringLiteral("SL (Sub)"), r.kp.subLord),
                              r.kp.nakNo});
        }
        break;
    case 1:
        v.notice = QStringLiteral("The Cuspal Sub Lord (CSL) of each house governs the potential and matters of "
                                  "that house in KP Shastra.");
        // The row whose house equals the selected one is flagged, which ties this list to the
        // inspector. Occupants are joined as "Sun, Mars", or give an empty string when there are
        // none.
        for (const KpCuspRow &c : d.cusps)
            v.houses.append({c.house, QStringLiteral("House ") + QString::number(c.house),
                             QStringLiteral("%1 %2°").arg(c.sign, _deg(c.degInSign, 2)), kpHouseMeaning(c.house),
                             c.occupants.join(QStringLiteral(", ")), c.house == n,
                             _lords(QStringLiteral("RL"), c.signLord, c.nakLord, QStringLiteral("CSL (Sub)"),
                                    c.subLord)});
        break;
    case 2:
        v.notice = QStringLiteral("KP 4-Fold Significators show which houses each planet represents. When analyzing "
                                  "events, check if the Dasha / Bhukti planet signifies operative houses.");
        for (const auto &[lord, houses] : d.significators) {
            const auto [color, symbol] = kpPlanetLook(lord);
            KpSignificatorCard card{symbol, lord, color, {}};
            // Houses 2 and 7 become "H2" and "H7"; a lord with no houses still gets its card, with
            // an empty list.
            for (int h : houses)
                card.houses << QStringLiteral("H") + QString::number(h);
            v.significators.append(card);
        }
        break;
    // Tab 3 lands here, as would any value that had not passed through kpSelectTab.
    default: {
        v.notice = QStringLiteral("KP Golden Rule: The Cusp Sub Lord (CSL) decides IF the event will happen. The "
                                  "Dasha, Bhukti & Antara significators decide WHEN it will happen.");
        // The columns are title, primary, supporting, adverse and explanation. The loop below
        // reads them by index and places the explanation, column 4, right after the title.
        static const char *rules[][5] = {
            {"Marriage & Relationships", "House 7", "2 (Family), 11 (Desire fulfillment)", "1, 6 (Separation), 10",
             "Marriage takes place during joint periods of significators of Houses 2, 7, 11 provided 7th CSL "
             "connects to 2, 7, or 11."},
            {"Career & Profession", "House 10", "2 (Wealth), 6 (Employment), 11 (Gains)",
             "5, 8, 9 (Retirement / change)",
             "Success and promotion occur when Dasha planets signify 2, 6, 10, 11 and 10th CSL promises growth."},
            {"Financial Prosperity & Wealth", "House 2 & 11", "1 (Effort), 6 (Victory), 10 (Status)",
             "5 (Expense on recreation), 8, 12 (Losses)",
             "Wealth inflow is indicated by combinations of 2, 6, 11. If 2nd CSL signifies 6, 11, large financial "
             "gains manifest."},
            {"Property & Vehicle Purchase", "House 4", "11 (Fulfillment), 12 (Investment)",
             "3 (Relinquishing), 8 (Legal hurdles)",
             "Purchase of fixed assets occurs in joint periods of significators of 4, 11, 12."},
            {"Foreign Travel & Settlement", "House 3, 9 & 12", "11 (Permanent residence gains)",
             "4 (Staying in homeland)", "Foreign relocation is promised if 12th CSL or 9th CSL signifies 3, 9, 12."},
            {"Health & Longevity", "House 1", "5, 11 (Recovery & vitality)",
             "6 (Disease), 8 (Crisis), 12 (Hospitalization)",
             "Recovery is promised if 1st CSL connects to 5, 11; if connected to 6, 8, 12, medical attention is "
             "required."}};
        for (const auto &r : rules)
            v.rules.append({QString::fromLatin1(r[0]), QString::fromLatin1(r[4]),
                            {{QStringLiteral("Primary"), QString::fromLatin1(r[1]), AppTheme::kpPrimary},
                             {QStringLiteral("Supporting"), QString::fromLatin1(r[2]), AppTheme::kpSupporting},
                             {QStringLiteral("Adverse"), QString::fromLatin1(r[3]), AppTheme::kpAdverse}}});
        break;
    }
    }
}

} // namespace

KpChartView kpChartView(const KpChartData &d, const KpChartState &s, bool ascendantUsable)
{
    KpChartView v;
    // Returning here leaves everything but emptyText at its default, so no titles, tabs or rows
    // accompany the message.
    if (!ascendantUsable) {
        v.emptyText = QStringLiteral("This chart has no usable ascendant sign, so its KP cusps, sub lords and "
                                     "significators cannot be worked out.");
        return v;
    }
    v.chartTitle = QStringLiteral("KP Kundli Chart");
    v.chartSubtitle = QStringLiteral("Krishnamurti Padhdhati (") + s.chartStyle + QLatin1Char(')');
    v.chartLabel = s.chartStyle == QLatin1String("North")   ? QStringLiteral("KP Kundli (North Indian)")
                   : s.chartStyle == QLatin1String("South") ? QStringLiteral("KP Kundli (South Indian)")
                                                            : QStringLiteral("KP Kundli (Bengali / East)");
    v.chartHint = QStringLiteral("Tap any house in the chart to inspect its Cuspal Sub Lord (CSL) and significations.");
    // This notice is added on top of the normal content; the chart, inspector and tabs are still
    // filled.
    if (!d.converted)
        v.inputNotice = QStringLiteral("The birth date or time could not be read, so the positions are shown "
                                       "without the KP ayanamsa correction.");

    // The inspector and the highlighted row of the House CSLs tab share this number, so they
    // cannot disagree.
    const int n = s.selectedHouse;
    _inspect(v.inspector, d, n);

    _pillars(v, d);

    // The position of each label is its tab number, so this order must match the cases in
    // _tabRows.
    v.tabs = {QStringLiteral("Planets & Subs"), QStringLiteral("House CSLs"), QStringLiteral("Significators"),
              QStringLiteral("KP Event Rules")};
    _tabRows(v, d, s, n);
    return v;
}

} // namespace vt
