#pragma once
#include "utils/kp_chart_data.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

// What the KP panel shows, computed from its KP reading and its three view
// settings: the chart card, the house inspector, the two key pillars and the
// four tabs. Fixed texts are English (the widget translates them), except the
// rule badges, which stay as they stand.
namespace vt {

struct KpChartState {
    int activeTab = 0;                          // 0 planets, 1 cusps, 2 significators, 3 rules
    QString chartStyle = QStringLiteral("North"); // "North", "South" or "Bengali"
    int selectedHouse = 1;
};

// A house tap, a houses-tab card and a tab-bar part each change one setting.
KpChartState kpSelectHouse(KpChartState s, int house);
KpChartState kpSelectTab(KpChartState s, int tab);
KpChartState kpSelectStyle(KpChartState s, const QString &style);

struct KpLordChip {
    QString label, value;
    QRgb color = 0;
};
struct KpOccupantChip {
    QString text; // "<symbol> <name> (<degree>°)"
    QRgb color = 0;
};
struct KpInspector {
    int house = 1;
    QString title;     // "House 7 (Aries 12.50°)"
    QString nakshatra; // "Nakshatra: Ashwini"
    QString meaning;
    QList<KpLordChip> lords;
    QList<KpOccupantChip> occupants;
    QString sheetLabel; // "KP House 7"
};
struct KpPillar {
    QString label;
    QRgb color = 0;
    QString mainLine, lordsLine, badge;
};
struct KpPlanetCard {
    // The star's name; its number is no pada, so the view puts it beside the translated name.
    QString symbol, name, houseChip, signLine, nakshatra;
    QRgb color = 0;
    bool retrograde = false;
    QList<KpLordChip> lords;
    int nakshatraNo = 0;
};
struct KpHouseCard {
    int house = 1;
    QString title, signLine, meaning, occupants;
    bool selected = false;
    QList<KpLordChip> lords;
};
struct KpSignificatorCard {
    QString symbol, name;
    QRgb color = 0;
    QStringList houses; // "H1", "H4" …; empty: "No signified houses"
};
struct KpRuleBadge {
    QString label, houses;
    QRgb color = 0;
};
struct KpRuleCard {
    QString title, rule;
    QList<KpRuleBadge> badges;
};

struct KpChartView {
    // Without a usable ascendant there are no cusps to show: the panel is
    // one short explanation.
    QString emptyText;
    QString chartTitle, chartSubtitle, chartLabel, chartHint;
    QString inputNotice; // the birth moment could not be read
    KpInspector inspector;
    QString pillarsTitle, ayanamsaLine;
    KpPillar lagna, moon;
    QStringList tabs;
    QString notice;          // the active tab's notice
    QString planetsEmptyText; // planets tab of a chart without positions
    QList<KpPlanetCard> planets;
    QList<KpHouseCard> houses;
    QList<KpSignificatorCard> significators;
    QList<KpRuleCard> rules;
};

// Colour and symbol of a planet's cards; grey and "⭐" for another name.
std::pair<QRgb, QString> kpPlanetLook(const QString &name);
// The meaning of house 1..12; "" for another number.
QString kpHouseMeaning(int house);

// `ascendantUsable` is false when the chart's ascendant sign is not 1..12.
KpChartView kpChartView(const KpChartData &data, const KpChartState &state, bool ascendantUsable);

} // namespace vt
