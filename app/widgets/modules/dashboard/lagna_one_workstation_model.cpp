/*
 * Turns a chart, the birth input and a chosen division into the texts and layout figures of the
 * Chart dashboard, without touching a widget. A division change goes through selectDivision, which
 * works on its own copy of the state, so the caller must store what it gets back. The strip and
 * the birth chart's subtitle share one rule: a sign number outside 1..12 is shown as kNoValue. A
 * card has three separate numberings, its guide step, its copy entry and its reading position in
 * dashboardColumns, and they must not be swapped for one another.
 */
#include "widgets/modules/dashboard/lagna_one_workstation_model.h"

#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"

#include <numeric>

namespace vt {

const QList<VargaOption> &vargaOptions()
{
    // Built on the first call and kept, so the returned reference stays good between calls. The
    // division numbers have gaps (4, then 7, then 9), so a row is found by its `division`, not by
    // its place in the list.
    static const QList<VargaOption> options = {
        {1, QStringLiteral("Rashi (D1 - Root Natal)")},
        {2, QStringLiteral("Hora (D2 - Wealth & Resources)")},
        {3, QStringLiteral("Drekkana (D3 - Siblings & Courage)")},
        {4, QStringLiteral("Chaturthamsa (D4 - Fortune & Property)")},
        {7, QStringLiteral("Saptamsa (D7 - Children & Progeny)")},
        {9, QStringLiteral("Navamsha (D9 - Marriage & Dharma)")},
        {10, QStringLiteral("Dashamsha (D10 - Career & Profession)")},
        {12, QStringLiteral("Dwadashamsha (D12 - Parents & Heritage)")},
        {16, QStringLiteral("Shodashamsha (D16 - Vehicles & Happiness)")},
        {20, QStringLiteral("Vimshamsha (D20 - Spiritual Progress)")},
        {24, QStringLiteral("Chaturvimshamsha (D24 - Higher Learning)")},
        {27, QStringLiteral("Saptavimshamsha (D27 - Inner Strengths)")},
        {30, QStringLiteral("Trimshamsha (D30 - Misfortunes & Arishta)")},
        {40, QStringLiteral("Khavedamsha (D40 - Auspiciousness)")},
        {45, QStringLiteral("Akshavedamsha (D45 - General Well-being)")},
        {60, QStringLiteral("Shashtiamsha (D60 - Past Life Root Karma)")}};
    return options;
}

namespace {

// The sign of the last Moon of the list, as the strip has always read it.
QString _moonSign(const KundliResult &chart, const Planet **moonOut = nullptr)
{
    const Planet *moon = nullptr;
    for (const Planet &p : chart.planets)
        if (p.name.toLower() == QLatin1String("moon"))
            moon = &p;
    // Handed out even when its sign number is out of range, so the strip can still show the
    // nakshatra of a Moon whose sign reads as kNoValue. It is null when the list has no Moon.
    if (moonOut)
        *moonOut = moon;
    return moon && moon->signNo >= 1 && moon->signNo <= 12 ? signNameOfNumber(moon->signNo) : kNoValue;
}

} // namespace

DashboardState selectDivision(DashboardState s, int division)
{
    // The number and its label change together. A division missing from the menu, such as 5,
    // matches no row and the state comes back as it was.
    for (const VargaOption &o : vargaOptions())
        if (o.division == division) {
            s.division = division;
            s.vargaLabel = o.label;
        }
    return s;
}

// The division left behind is not remembered: from 24 the first switch goes to 10 and the next one
// to 9.
DashboardState switchCareerDivision(DashboardState s) { return selectDivision(s, s.division == 10 ? 9 : 10); }

SummaryStripView summaryStripView(const KundliResult &chart, const KundliInput &in,
                                  const std::optional<BirthMoment> &birth)
{
    SummaryStripView v;
    const QString name = in.name.trimmed().toLower();
    // The name must be one of these two texts as a whole, after trimming and in any case, while
    // the date counts as unknown if the word stands anywhere in it. Either one hides all the birth
    // facts.
    if (name == QLatin1String("unknown") || name == QLatin1String("unknown seeker") ||
        in.dob.toLower().contains(QLatin1String("unknown"))) {
        v.name = QStringLiteral("Unknown");
        v.line = QStringLiteral("Unknown DOB · Unknown Time · Unknown Place");
    } else {
        v.name = in.name;
        // The three values go into one arg call, so a "%1" inside a place name is left as text and
        // not filled in by a later value.
        v.line = QStringLiteral("%1 · %2 · %3")
                     .arg(birthDateShown(birth, in), birthTimeShown(birth, in), in.birthPlace.value_or(in.place));
    }
    v.relocated = in.isRelocated();
    v.locationCaption = v.relocated ? QStringLiteral("Current Native Location") : QStringLiteral("Current Location");
    // The text before the first comma: "Pune, Maharashtra, India" gives "Pune".
    v.locationCity = in.place.section(QLatin1Char(','), 0, 0).trimmed();
    if (v.relocated) {
        const QString birth = in.birthPlace.value_or(QString()).trimmed();
        v.resetTooltip = QStringLiteral("Reset to Birth Location (%1)").arg(birth.isEmpty() ? in.place : birth);
    }
    const bool ascKnown = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12;
    const Planet *moon = nullptr;
    const QString moonSign = _moonSign(chart, &moon);
    const QString nakshatra = moon && !moon->nakshatra.trimmed().isEmpty() ? moon->nakshatra : kNoValue;
    v.badges = {{QStringLiteral("Lagna"), ascKnown ? QStringLiteral("%1 (%2)").arg(signNameOfNumber(chart.ascendantSignNo))
                                                         .arg(chart.ascendantSignNo)
                                                   : kNoValue},
                {QStringLiteral("Degree"), ascKnown ? QString::number(chart.ascendantDegree, 'f', 2) + QStringLiteral("°") : kNoValue},
                {QStringLiteral("Moon Rashi"), moonSign},
                {QStringLiteral("Nakshatra"), nakshatra}};
    return v;
}

QString d1Subtitle(const KundliResult &chart)
{
    const bool ascKnown = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12;
    const QString moonSign = _moonSign(chart);
    return QStringLiteral("Asc: %1 · Moon: %2")
        .arg(ascKnown ? QStringLiteral("%1 %2°").arg(signNameOfNumber(chart.ascendantSignNo),
                                                      QString::number(chart.ascendantDegree, 'f', 1))
                      : kNoValue,
             moonSign);
}

QString dashboardDiagramStyle(const QString &style)
{
    // Names are matched with their exact case, so "south" ends up as North like any name not
    // listed.
    if (style == QLatin1String("South"))
        return style;
    if (style == QLatin1String("Bengali") || style == QLatin1String("East"))
        return QStringLiteral("Bengali");
    return QStringLiteral("North");
}

QString lagnaLord(int sign)
{
    return dignity::signLordOf(sign);
}

int guideStepOf(DashboardCard card)
{
    // No default branch, so a compiler can warn when a new card has no case here. The return below
    // serves values outside the enum; -1 must be tested before it is used as an index.
    switch (card) {
    case DashboardCard::D1: return 0;
    case DashboardCard::Planets: return 1;
    case DashboardCard::Dasha: return 2;
    case DashboardCard::Varga: return 3;
    case DashboardCard::Strength: return 4;
    case DashboardCard::Panchanga: return -1;
    }
    return -1;
}

int cardCopyIndex(DashboardCard card)
{
    // This order is not the guide's: the division card is entry 1 here but guide step 3.
    switch (card) {
    case DashboardCard::D1: return 0;
    case DashboardCard::Varga: return 1;
    case DashboardCard::Planets: return 2;
    case DashboardCard::Dasha: return 3;
    case DashboardCard::Strength: return 4;
    case DashboardCard::Panchanga: return 5;
    }
    return 0;
}

// Takes the first arrangement in which each card fits its column's share. With width 1100 and
// spacing 12, three columns leave 1100 - 24 = 1076 to share in 35 parts; an outer column then
// takes cards needing up to 337 (338 * 35 = 11830, within 1076 * 11 = 11836), and the middle one
// up to 398. A card without an entry in `needs` counts as 0.
CardColumns dashboardColumns(int width, const QList<int> &needs, int spacing)
{
    const CardColumns choices[] = {{{{0, 1}, {2, 3, 4}, {5, 6}}, {11, 13, 11}},
                                   {{{0, 1}, {2, 3, 4, 5, 6}}, {11, 13}}};
    for (const CardColumns &c : choices) {
        const int total = std::accumulate(c.stretch.begin(), c.stretch.end(), 0);
        const int share = width - int(c.cards.size() - 1) * spacing;
        bool fits = true;
        for (int i = 0; i < c.cards.size() && fits; ++i)
            for (int card : c.cards[i])
                // One pixel to spare: the layout rounds each share down.
                fits = fits && qint64(share) * c.stretch[i] >= qint64(needs.value(card) + 1) * total;
        if (fits)
            return c;
    }
    // Nothing wider fitted, so the single column is used without measuring, even if a card needs
    // more than `width`.
    return {{{0, 1, 2, 3, 4, 5, 6}}, {1}};
}

} // namespace vt
