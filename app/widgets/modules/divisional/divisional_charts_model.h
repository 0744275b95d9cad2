#pragma once
#include "models/kundli_model.h"
#include "scenes/divisional_tiles_scene.h"

#include <QList>
#include <QMap>
#include <QRgb>
#include <QString>
#include <QStringList>

// What the divisional-chart browser shows for the selected varga: the
// filtered list of the sixty vargas, the information card, the varga chart's
// houses, the planet table and the engines' analyses. Fixed texts are English
// (the widget translates them).
namespace vt {

struct DivisionalState {
    QString key = QStringLiteral("D9");
    QString style = QStringLiteral("North");
    int selectedHouse = 1;
    bool aspects = true;
    QString aspectMode = QStringLiteral("selected"); // "selected", "all" or "special"
    QString category = QStringLiteral("All");        // "All", "Core", "Sapta" or "Dasha"
    QString search;
};

// Selecting a varga returns the house selection to 1; the other settings
// change only themselves.
DivisionalState selectVarga(DivisionalState s, const QString &key);

// The keys of the category, then those matching the trimmed, lower-cased
// search in key, name or theme, in table order.
QStringList filteredVargaKeys(const QString &category, const QString &search);

// Whether a planet has a position to divide: a sign 1..12 or a longitude
// above 0. Anything else (sign 0, 13, 99 without a longitude) is left out
// rather than placed in a sign it never had.
bool hasVargaPosition(const Planet &p);

struct VargaTableRow {
    QString name, d1Sign, vargaSign;
    int house = 1;
};

struct DivisionalView {
    QList<VargaListEntry> list;
    int listedCount = 0;
    QString key, name, theme;
    int division = 9;
    // Without a usable birth ascendant no varga house can be counted: the main
    // area is this one explanation.
    QString emptyText;
    QString ascendantLine;  // "Ascendant: Cancer"
    QString deityLine;      // D60 only: "D60 Lagna Deity: Ghora (malefic)"
    bool deityBenefic = false;
    QString chartTitle;     // "D9 (Navamsa) Chart"
    QString chartLabel;     // "D9 (Navamsa)"
    int ascSign = 1;
    QMap<int, QList<Planet>> houseMap; // keys 1..12
    QList<VargaTableRow> rows;
    QString tableEmptyText;
    QString synthesisHeading;
    QStringList synthesis;
    QStringList yogas;      // "⭐ <name>"
    QString commentaryHeading;
    QStringList commentary;
};

DivisionalView divisionalView(const KundliResult &chart, const DivisionalState &state);

// The two halves of that view: what the engines read of the chart for one
// varga (everything but the list), and the list of the state's category and
// search with its count (no engine).
DivisionalView divisionalReading(const KundliResult &chart, const QString &key);
void listVargas(DivisionalView &view, const DivisionalState &state);

} // namespace vt
