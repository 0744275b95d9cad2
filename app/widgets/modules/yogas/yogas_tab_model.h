#pragma once
#include "models/kundli_model.h"
#include "utils/astro_yogas.h"

#include <QList>
#include <QString>
#include <optional>

// What the Yogas tab shows: the mode bar (D1, D60, D1 against D60), the
// family chips and the filtered yoga cards, or the comparison cards. The
// engines' answers for a chart are asked once per mode and kept (YogasTabFacts).
namespace vt {

struct YogasTabState {
    int mode = 1; // 1 = D1 yogas, 60 = D60 yogas, 160 = comparison
    QString search;
    QString family = QStringLiteral("All");
};

// A mode button resets the family but keeps the search text.
YogasTabState selectYogaMode(YogasTabState s, int mode);

// The yogas of division 1 or 60, strongest first.
QList<YogaResult> yogasOfDivision(const KundliResult &chart, int division);
// Whether a yoga passes the family and the (untrimmed, case-blind) search.
bool yogaListed(const YogaResult &y, const YogasTabState &s);

struct YogaModeButton {
    int mode;
    QString label, icon;
    bool selected;
};
struct YogaFamilyChip {
    QString family, label;
    bool selected;
};
struct YogaCardColors {
    quint32 border, name, badgeFill, badgeBorder, badgeText;
};
struct ComparisonVerdictStyle {
    QString icon;
    quint32 color;
};
// The verdict's icon and colour, from the first phrase its title contains.
ComparisonVerdictStyle comparisonVerdictStyle(const QString &verdictTitle);

struct ComparisonCard {
    PlanetD1D60Comparison row;
    QString title;     // "<planet> (<Hindi name>)"
    ComparisonVerdictStyle verdict;
    QString d1House;   // "House: House <n>"
    QString d60Sign;   // "Sign: <sign> (H<n>)"
    QString natureBadge; // "Saumya" or "Krura"
    bool d1Red;        // the D1 dignity chip is red, else green
    enum class Tone { Green, Red, Blue } d60Tone;
};

struct YogasTabView {
    QList<YogaModeButton> modes;
    bool comparison = false;
    QList<YogaFamilyChip> chips;
    QList<YogaResult> yogas; // listed, engine order
    QList<int> listed;       // their places in the mode's whole list
    QString emptyMessage;    // when nothing is listed
    QList<ComparisonCard> comparisonCards;
};

YogaCardColors yogaCardColors(bool auspicious);
QString yogaStrengthBadge(const YogaResult &y);
// The chips under a card's name: the sub-category, then the planets when any.
QStringList yogaCardChips(const YogaResult &y);

// What the engines said of one chart, each asked at its mode's first view:
// a tap on a family, the search or a mode shows them again.
struct YogasTabFacts {
    std::optional<QList<YogaResult>> d1, d60;
    std::optional<QList<PlanetD1D60Comparison>> comparison;
    const QList<YogaResult> &yogas(const KundliResult &chart, int mode);
    const QList<PlanetD1D60Comparison> &comparisonRows(const KundliResult &chart);
};

YogasTabView yogasTabView(const KundliResult &chart, const YogasTabState &s, YogasTabFacts &facts);
YogasTabView yogasTabView(const KundliResult &chart, const YogasTabState &s);

} // namespace vt
