#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_input.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"

#include <QList>
#include <QString>

// What the Chart dashboard shows around its cards: the summary strip, the
// two chart cards (the birth chart and one chosen division), and its state
// (division, guide highlight, guide step).
namespace vt {

struct VargaOption {
    int division;
    QString label;
};
// The sixteen divisions of the varga card, in menu order.
const QList<VargaOption> &vargaOptions();


struct DashboardState {
    int division = 9;
    QString vargaLabel = QStringLiteral("Navamsha (D9 - Marriage)");
    bool highlight = true;
    int guideStep = 0;
};
DashboardState selectDivision(DashboardState s, int division);
// "Switch D10 Career": D10 from any division, D9 from D10.
DashboardState switchCareerDivision(DashboardState s);

struct SummaryStripView {
    QString name, line;
    bool relocated = false;
    QString locationCaption, locationCity, resetTooltip;
    QList<LabelValue> badges; // Lagna, Degree, Moon Rashi, Nakshatra
};
SummaryStripView summaryStripView(const KundliResult &chart, const KundliInput &input,
                                  const std::optional<BirthMoment> &birth);
QString d1Subtitle(const KundliResult &chart);

// The chart view for a style name: "South", "Bengali" or "East", else North.
QString dashboardDiagramStyle(const QString &style);
// The lord of the ascendant sign; no lord (the empty text) for a sign outside 1..12,
// so a report opened on it names no planet as the lagna lord.
QString lagnaLord(int ascSign);

// The guide step each card answers to, in the guide's order.
enum class DashboardCard { D1, Planets, Dasha, Varga, Strength, Panchanga };
// -1 for the panchanga card, which is never the current step.
int guideStepOf(DashboardCard card);
// The card's entry in the per-language card copy.
int cardCopyIndex(DashboardCard card);

// The seven cards in reading order (D1, division, planets, panchanga, birth
// details, dasha, strengths) stood in columns: three (11 : 13 : 11) while
// each column is as wide as its widest card `needs`, else two (the charts;
// the rest, 11 : 13), else one.
struct CardColumns {
    QList<QList<int>> cards; // the cards of each column, top to bottom
    QList<int> stretch;
};
CardColumns dashboardColumns(int width, const QList<int> &needs, int spacing);

} // namespace vt
