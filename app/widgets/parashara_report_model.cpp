/*
 * Turns a chart and the user's selection into plain display data, without touching a widget.
 * reportView is the entry: it sorts the chart key into a kind, finds the ascendant of that kind,
 * places the planets in houses counted from it, and then builds either a general report or the
 * reading of one planet. The ascendant stays optional along the way, and a chart that cannot give
 * one gets an explanation in place of the drawing and the placement reading. Apart from the fixed
 * lists of chart keys and planet names, nothing is kept between calls.
 */
#include "widgets/parashara_report_model.h"

#include "utils/app_theme.h"
#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/parashara_classical_reports.h"
#include "widgets/modules/divisional/divisional_charts_model.h"

#include <cmath>

namespace vt {

namespace {

// Decides where house 1 comes from: the birth ascendant, the Moon's sign, the Sun's sign, or the
// ascendant carried into a divisional chart.
enum class Kind { Birth, Lunar, Solar, Divisional };

// The number n is the division (9 for "D9") and matters only for Divisional; the other kinds leave
// it at 1.
struct ChartKind {
    Kind kind = Kind::Birth;
    int n = 1;
};

// The match is case-sensitive. "D9" gives {Divisional, 9}; a "D" key whose rest is no number, or a
// number below 1, stays Divisional with n = 1.
ChartKind _kindOf(const QString &key)
{
    if (key == QLatin1String("Moon"))
        return {Kind::Lunar, 1};
    if (key == QLatin1String("Sun"))
        return {Kind::Solar, 1};
    if (key.startsWith(QLatin1Char('D')) && key != QLatin1String("D1")) {
        bool ok = false;
        const int n = key.mid(1).toInt(&ok);
        return {Kind::Divisional, ok && n >= 1 ? n : 1};
    }
    // "D1", an empty key and unknown keys all land here and are read as the birth chart.
    return {};
}

// The first planet of that name (without case) that has a position.
const Planet *_find(const KundliResult &r, const QString &name)
{
    // The first entry of the name settles the search: one without a position gives null, and later
    // entries are not looked at. The pointer returned points into r.planets, so it lasts only as
    // long as that list is left unchanged.
    for (const Planet &p : r.planets)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return hasVargaPosition(p) ? &p : nullptr;
    return nullptr;
}

// The stored sign wins when it is in 1 to 12; otherwise the sign is counted from the longitude in
// steps of 30 degrees. 95 gives floor(3.17) = 3, so sign 4. The double modulo keeps negative
// longitudes in range: -10 gives -1, then 11, so sign 12.
int _signOf(const Planet &p)
{
    if (p.signNo >= 1 && p.signNo <= 12)
        return p.signNo;
    return (int(std::floor(p.effectiveFullDegree() / 30.0)) % 12 + 12) % 12 + 1;
}

// A sign number outside 1 to 12 means the chart has no ascendant. Callers test this before they do
// arithmetic with the sign.
bool _ascUsable(const KundliResult &r) { return r.ascendantSignNo >= 1 && r.ascendantSignNo <= 12; }

// The chart's ascendant for a kind; nothing when the chart cannot give one.
std::optional<int> _ascendant(const KundliResult &r, ChartKind k)
{
    switch (k.kind) {
    case Kind::Lunar:
    case Kind::Solar: {
        // The sign the planet stands in becomes house 1, so these two charts work even when the
        // birth ascendant is missing.
        const Planet *p = _find(r, k.kind == Kind::Lunar ? QStringLiteral("moon") : QStringLiteral("sun"));
        return p ? std::optional<int>(_signOf(*p)) : std::nullopt;
    }
    case Kind::Divisional:
        if (!_ascUsable(r))
            return std::nullopt;
        // Sign and degree within the sign are joined into one longitude before the division: sign
        // 5 at 10 degrees is 4 * 30 + 10 = 130. A degree that is not finite counts as 0, the start
        // of the sign, so a sign can still be given.
        return vargaSign(k.n, norm360((r.ascendantSignNo - 1) * 30.0 +
                                      (std::isfinite(r.ascendantDegree) ? r.ascendantDegree : 0)));
    case Kind::Birth:
        return _ascUsable(r) ? std::optional<int>(r.ascendantSignNo) : std::nullopt;
    }
    return std::nullopt;
}

// The ascendant longitude of the chart drawn for a kind: none for the Moon and
// Sun charts, whose first house is a planet's sign, and without a usable degree.
std::optional<double> _ascLongitude(const KundliResult &r, ChartKind k)
{
    // Stricter than _ascendant: a missing degree gives no longitude here instead of counting as 0,
    // because a degree drawn on the chart would then be made up.
    if (!_ascUsable(r) || !std::isfinite(r.ascendantDegree) || k.kind == Kind::Lunar || k.kind == Kind::Solar)
        return std::nullopt;
    const double lon = norm360((r.ascendantSignNo - 1) * 30.0 + r.ascendantDegree);
    return k.kind == Kind::Divisional ? vargaLongitude(k.n, lon) : lon;
}

// The sign a planet has in the chart shown. Moon and Sun charts keep the natal signs and change
// only the house count; a divisional chart moves the planet to its sign in that division.
int _activeSign(const KundliResult &r, const Planet &p, ChartKind k)
{
    return k.kind == Kind::Divisional ? getStandardCorrectedVargaSign(p, k.n, r.planets) : _signOf(p);
}

// Counts whole signs from the ascendant, with the ascendant's own sign as house 1. Sign 2 from
// ascendant 11 gives (2 - 11 + 12) % 12 + 1 = 4. Adding 12 keeps the difference positive for signs
// in 1 to 12.
int _house(const KundliResult &r, const Planet &p, ChartKind k, int asc)
{
    // The birth chart trusts the house that came with the planet. The other kinds must not, since
    // that house was not counted from their ascendant.
    if (k.kind == Kind::Birth && p.house >= 1 && p.house <= 12)
        return p.house;
    return ((_activeSign(r, p, k) - asc + 12) % 12) + 1;
}

// Meant for the house numbers 1 to 12: 11 and 12 rightly get "th", but larger numbers such as 21
// would need their own rule.
QString _ordinal(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral("st") : n == 2 ? QStringLiteral("nd")
                                                             : n == 3   ? QStringLiteral("rd")
                                                                        : QStringLiteral("th"));
}

} // namespace

// A blank planet name keeps the default of ReportState, so a caller that has no planet in mind can
// pass an empty string. The chart key is taken as it is; reportView copes with unknown ones.
ReportState initialReportState(const QString &chartKey, const QString &planet)
{
    ReportState s;
    s.chart = chartKey;
    if (!planet.trimmed().isEmpty())
        s.planet = planet.trimmed();
    return s;
}

// The static list is built once, so the returned reference stays valid. Its order matters:
// ReportView::selectorIndex is a position in this list, and the view fills its combo box in the
// same order.
const QList<QPair<QString, QString>> &reportChartKeys()
{
    static const QList<QPair<QString, QString>> keys = {
        {QStringLiteral("D1"), QStringLiteral("Birth Chart (D1 Rashi)")},
        {QStringLiteral("D9"), QStringLiteral("Navamsha (D9 Dharma & Marriage)")},
        {QStringLiteral("D10"), QStringLiteral("Dasamsha (D10 Career & Profession)")},
        {QStringLiteral("D7"), QStringLiteral("Saptamsha (D7 Children & Progeny)")},
        {QStringLiteral("D2"), QStringLiteral("Hora (D2 Wealth)")},
        {QStringLiteral("D3"), QStringLiteral("Drekkana (D3 Siblings & Courage)")},
        {QStringLiteral("D4"), QStringLiteral("Chaturthamsha (D4 Property & Assets)")},
        {QStringLiteral("D12"), QStringLiteral("Dvadasamsha (D12 Parents & Roots)")},
        {QStringLiteral("D60"), QStringLiteral("Shashtiamsha (D60 Sanchita Karma)")},
        {QStringLiteral("Moon"), QStringLiteral("Chandra Kundli (Moon Chart)")},
        {QStringLiteral("Sun"), QStringLiteral("Surya Kundli (Sun Chart)")}};
    return keys;
}

// Looks for words inside the label, ignoring case, and the first match wins, so the order of the
// tests decides for a label that holds more than one of them. A label with none of them gets the
// neutral colour.
QRgb reportDignityColor(const QString &label)
{
    const QString l = label.toLower();
    if (l.contains(QLatin1String("exalted")) || l.contains(QLatin1String("moolatrikona")))
        return AppTheme::dignityExalted;
    if (l.contains(QLatin1String("own sign")))
        return AppTheme::dignityOwn;
    if (l.contains(QLatin1String("friendly")))
        return AppTheme::dignityFriendly;
    if (l.contains(QLatin1String("debilitated")))
        return AppTheme::dignityDebilitated;
    if (l.contains(QLatin1String("enemy")))
        return AppTheme::dignityEnemy;
    return AppTheme::dignityNeutral;
}

namespace {

// The planets of the chart shown, by the house they fall in from its ascendant.
void _placeHouses(ReportView &v, const KundliResult &r, ChartKind k, std::optional<int> asc)
{
    // All twelve keys are inserted first, so an empty house is present as an empty list and not
    // missing from the map.
    for (int h = 1; h <= 12; ++h)
        v.houseMap.insert(h, {});
    if (!asc) {
        // This text also marks the chart as not drawable, and reportView uses it again as the
        // explanation for the missing reading. chartAsc then keeps its default and means nothing.
        v.chartEmptyText = k.kind == Kind::Lunar   ? QStringLiteral("This chart has no Moon position to count the houses from.")
                           : k.kind == Kind::Solar ? QStringLiteral("This chart has no Sun position to count the houses from.")
                                                   : QStringLiteral("This chart has no usable ascendant sign to count the houses from.");
    } else {
        v.chartAsc = *asc;
        for (const Planet &p : r.planets) {
            // The planet list may carry the ascendant as an entry. It is handed over as chartAsc,
            // so it must not show up as a planet in a house too.
            if (p.name == QLatin1String("Ascendant") || p.name == QLatin1String("Lagna") || !hasVargaPosition(p))
                continue;
            // A divisional chart gets a planet converted to that division, so what is drawn agrees
            // with the house it is filed under; the other kinds show the natal planet.
            if (k.kind == Kind::Divisional)
                v.houseMap[_house(r, p, k, *asc)].append(vargaPlanet(p, k.n, r.planets, *asc));
            else
                v.houseMap[_house(r, p, k, *asc)].append(p);
        }
    }
}

// The general reports, always read from the birth chart.
void _generalReport(ReportView &v, const KundliResult &r, const ReportState &s)
{
    v.chips = {{QStringLiteral("nature"), QStringLiteral("Nature & Temperament"), s.subject == QLatin1String("nature")},
               {QStringLiteral("physical"), QStringLiteral("Physical Characteristics"),
                s.subject == QLatin1String("physical")},
               {QStringLiteral("lucky"), QStringLiteral("Lucky Points & Auspicious Signifiers"),
                s.subject == QLatin1String("lucky")}};
    // Always the birth chart, whatever chart is shown.
    if (!_ascUsable(r)) {
        // Returning early leaves v.general unset, so the view shows this text instead of a report.
        v.reportEmptyText = QStringLiteral("The general reports read the birth ascendant, which this chart does not have.");
        return;
    }
    const QString ascName = signNameOfNumber(r.ascendantSignNo);
    const QString lord = dignity::signLordOf(r.ascendantSignNo);
    GeneralReportView g;
    if (s.subject == QLatin1String("physical")) {
        g.heading = QStringLiteral("Physical Characteristics");
        g.text = ParasharaReportsEngine::getPhysicalCharacteristics(ascName, lord, r.ascendantDegree);
    } else if (s.subject == QLatin1String("lucky")) {
        g.heading = QStringLiteral("Lucky Points & Auspicious Signifiers");
        // The lucky points come as rows and leave the text empty; the other two subjects do the
        // opposite.
        g.rows = ParasharaReportsEngine::getLuckyPoints(r.ascendantSignNo);
    } else {
        // Also the branch for an unknown subject. Of the three reports this one alone needs the
        // Moon, so a chart without it can still give the other two.
        const Planet *moon = _find(r, QStringLiteral("moon"));
        if (!moon) {
            v.reportEmptyText = QStringLiteral("Nature and Temperament reads the Moon's sign, and this chart has no "
                                               "Moon position.");
            return;
        }
        g.heading = QStringLiteral("Nature and Temperament");
        g.text = ParasharaReportsEngine::getNatureAndTemperament(ascName, signNameOfNumber(_signOf(*moon)), lord);
    }
    v.general = g;
}

// The placement report of one planet from its house, sign and star readings.
PlacementReportView _placementView(const ParasharaBhavaReport &bhava, const RashiPlacementReport &rashi,
                                   const std::optional<NakshatraPadaReport> &nak, bool divisional, const QString &chart)
{
    // Only puts the engine's answers into display order and adds labels; the readings themselves
    // come ready-made in the arguments.
    PlacementReportView pr;
    pr.title = bhava.activePlanet;
    pr.placement = QString(bhava.placement).remove(QLatin1Char('>')).trimmed();
    // Kept apart from the pill list as well, because the view shows it a second time beside the
    // sign heading.
    pr.dignity = {rashi.dignityLabel, reportDignityColor(rashi.dignityLabel)};
    pr.pills = {{QStringLiteral("%1 %2 (%3)").arg(rashi.symbol, rashi.signName, rashi.sanskritName), AppTheme::inkSlate},
                pr.dignity};
    if (nak)
        pr.pills.append({QStringLiteral("★ %1 • Pada %2").arg(nak->nakshatraName).arg(nak->pada), AppTheme::violet});
    pr.results = {{QStringLiteral("Auspicious Results : "), bhava.auspicious},
                  {QStringLiteral("Inauspicious Results : "), bhava.inauspicious}};
    // A divisional reading names its chart, as in "D9 Rashi Placement: ...", because the sign
    // differs from the natal one.
    pr.rashiHeading = (divisional ? chart + QLatin1Char(' ') : QString()) +
                      QStringLiteral("Rashi Placement: %1 in %2 (%3)").arg(rashi.planet, rashi.signName, rashi.sanskritName);
    pr.rashiLines = {QStringLiteral("Sign Lord: ") + rashi.lordText, QStringLiteral("Element: ") + rashi.element,
                     QStringLiteral("Nature: ") + rashi.modality};
    pr.rashiParagraphs = {{QStringLiteral("Dignity & Strength : "), rashi.dignitySentence},
                          {QStringLiteral("Sign Placement Results : "), rashi.signText},
                          {QStringLiteral("Combined Bhava Effect : "), rashi.dignityModulation}};
    pr.qualities = QStringLiteral("Sign Qualities: %1 Spiritual Essence: %2").arg(rashi.signTraits, rashi.spiritualMeaning);
    // A planet with no position and no star has no nakshatra section.
    if (nak) {
        pr.hasNakshatra = true;
        // The star is read from the natal position even when a divisional chart is shown, so the
        // heading says "(Natal)" there.
        pr.nakshatraHeading = QStringLiteral("Nakshatra & Pada: %1 (#%2) • Pada %3")
                                  .arg(nak->nakshatraName)
                                  .arg(nak->nakshatraNumber)
                                  .arg(nak->pada) +
                              (divisional ? QStringLiteral(" (Natal)") : QString());
        pr.nakshatraPill = nak->navamsaSign + QStringLiteral(" D9");
        pr.nakshatraLines = {QStringLiteral("Star Lord: ") + nak->ruler, QStringLiteral("Deity: ") + nak->deity,
                             QStringLiteral("Gana: ") + nak->gana, QStringLiteral("Symbol: ") + nak->symbol};
        pr.nakshatraParagraphs = {{QStringLiteral("Nakshatra Effects : "), nak->residence},
                                  {nak->padaQuarter + QStringLiteral(" : "), nak->interpretation}};
        pr.nakshatraReference = QStringLiteral("Reference: ") + nak->source;
    }
    pr.classicalReference = QStringLiteral("Classical Reference: ") + bhava.source;
    return pr;
}

} // namespace

// Fills the header, chart, categories and chips first and the reading last, so an early return
// still leaves a usable page. On return exactly one of reportEmptyText, general and placement is
// filled.
ReportView reportView(const KundliResult &r, const ReportState &s)
{
    ReportView v;
    v.controlTitle = QStringLiteral("Classical Vedic Predictions — Shastra Reports");
    const auto &keys = reportChartKeys();
    QString title;
    // A key outside the list leaves the index at -1 and the title empty; the header then falls
    // back to "Birth Chart" while chartLabel stays empty.
    for (int i = 0; i < keys.size(); ++i)
        if (keys[i].first == s.chart) {
            v.selectorIndex = i;
            title = keys[i].second;
        }
    v.headerTitle = title.isEmpty() ? QStringLiteral("Birth Chart") : title;
    v.chartLabel = title;
    const ChartKind k = _kindOf(s.chart);
    const std::optional<int> asc = _ascendant(r, k);
    // The ascendant of the chart shown: the Moon's sign for the Moon chart, the divisional one for a varga.
    v.ascLine = asc ? QStringLiteral("Asc: %1 (%2)").arg(signNameOfNumber(*asc)).arg(*asc) : QStringLiteral("Asc: —");
    v.chartAscLongitude = _ascLongitude(r, k);
    _placeHouses(v, r, k, asc);

    v.categories = {{QStringLiteral("Planet"), QStringLiteral("Planets in House"), s.category == QLatin1String("Planet")},
                    {QStringLiteral("HouseLord"), QStringLiteral("House Lords in Houses"),
                     s.category == QLatin1String("HouseLord")},
                    {QStringLiteral("General"), QStringLiteral("General Vedic Reports"),
                     s.category == QLatin1String("General")}};

    // Comes before the ascendant test below, because these reports use the birth chart: a Moon
    // chart without a Moon position can still show the physical report.
    if (s.category == QLatin1String("General")) {
        _generalReport(v, r, s);
        return v;
    }

    static const QStringList grahas = {QStringLiteral("Sun"),     QStringLiteral("Moon"),  QStringLiteral("Mars"),
                                       QStringLiteral("Mercury"), QStringLiteral("Jupiter"), QStringLiteral("Venus"),
                                       QStringLiteral("Saturn"),  QStringLiteral("Rahu"),  QStringLiteral("Ketu")};
    const bool lordMode = s.category == QLatin1String("HouseLord");
    if (lordMode) {
        // The chip key is the bare house number, which the view turns back into an int when the
        // chip is clicked.
        for (int h = 1; h <= 12; ++h)
            v.chips.append({QString::number(h), _ordinal(h) + QStringLiteral(" Lord"), s.house == h});
    } else {
        for (const QString &g : grahas) {
            const Planet *p = _find(r, g);
            // The house is counted in the chart shown, so the chips change with the selected
            // chart. A planet without a position, or a chart without an ascendant, shows a dash
            // but keeps its chip.
            const QString house = p && asc ? QStringLiteral("H") + QString::number(_house(r, *p, k, *asc))
                                           : QStringLiteral("—");
            v.chips.append({g, QStringLiteral("%1 (%2)").arg(g, house), s.planet == g});
        }
    }
    // Tested after the chips are made, so the user can still see and change the selection.
    if (!asc) {
        v.reportEmptyText = v.chartEmptyText;
        return v;
    }

    QString planet = s.planet;
    if (lordMode) {
        // The sign on the chosen house, counted from the ascendant: house 10 from ascendant 4
        // gives (10 + 4 - 2) % 12 + 1 = 1. The lord of that sign becomes the planet to read.
        planet = dignity::signLordOf(((s.house + *asc - 2) % 12 + 12) % 12 + 1);
        if (planet.isEmpty())
            planet = QStringLiteral("Mars");
    }
    const Planet *p = _find(r, planet);
    if (!p) {
        v.reportEmptyText = planet + QStringLiteral(" has no position in this chart, so no classical reading can be "
                                                    "given for it.");
        return v;
    }
    const int h = _house(r, *p, k, *asc);
    const bool divisional = k.kind == Kind::Divisional;
    // True for "D1" and the Moon and Sun charts, which use natal signs, so the natal degree fits
    // the sign. False for divisional charts and for an unknown key that was merely read as a birth
    // chart.
    const bool degreeFlag = !divisional && (s.chart == QLatin1String("D1") || k.kind != Kind::Birth);
    // In lord mode the reading depends on two houses, the one ruled and the one h where its lord
    // stands; in planet mode on the planet and h.
    const ParasharaBhavaReport bhava = lordMode ? ParasharaReportsEngine::getHouseLordInHouseReport(s.house, h)
                                                : ParasharaReportsEngine::getPlanetInHouseReport(planet, h);
    const RashiPlacementReport rashi = ParasharaReportsEngine::getPlanetInSignReport(
        p->name, _activeSign(r, *p, k), degreeFlag, h, p->degree);
    // Takes the natal planet whatever chart is shown, and may give nothing; the placement view
    // then has no star section.
    const std::optional<NakshatraPadaReport> nak = ParasharaReportsEngine::getNakshatraPadaReport(*p, r.planets);

    v.placement = _placementView(bhava, rashi, nak, divisional, s.chart);
    return v;
}

} // namespace vt
