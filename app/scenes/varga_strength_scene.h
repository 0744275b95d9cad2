#pragma once
#include "scenes/chart_scene.h"

#include <QList>
#include <QString>

// The strength sections of a varga page as scenes: the house potency tiles,
// the dignity list and the aspect cards. Texts come in the interface language.
namespace vt {

// What one house tile of the potency matrix shows, in the language given.
struct VargaHouseTile {
    QString chip, sign, score, bhava, lord;
    QString occupants; // empty: none
    bool strong = false;
    double fraction = 0; // of the score bar
};
// Tiles to a row at a width: four, fewer when a tile's first line would not fit.
int vargaHouseTileColumns(const QList<VargaHouseTile> &tiles, double width);
// `none` stands in a tile without occupants.
scene::Scene vargaHouseTilesScene(const QList<VargaHouseTile> &tiles, double width,
                                  const QString &none = QStringLiteral("No Occupant"));

struct VargaDignityRow {
    QString planet;
    QString status; // in brackets
    int score = 0;  // percent
};
scene::Scene vargaDignityScene(const QList<VargaDignityRow> &rows, double width);

struct VargaAspectLine {
    QString target; // "House 7 → Libra"
    QString detail; // "Lord: Venus • 7th Drishti"
    int strength = 100;
};
struct VargaAspectCard {
    QString title;     // the planet
    QString placement; // "D9 House 1 • Aries"
    QString status;    // empty: no line
    QList<VargaAspectLine> lines;
};
scene::Scene vargaAspectsScene(const QList<VargaAspectCard> &cards, double width);

} // namespace vt
