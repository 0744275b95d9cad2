#pragma once
#include "scenes/chart_scene.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Ashtakavarga module's master matrix as one painted table: a pale
// header row of the twelve signs, a row per planet's BAV and the SAV row,
// bindus in pills coloured by their grade. The texts arrive in the
// interface language and the grades as colours.
namespace vt {

struct AvMatrixCell {
    QString text;
    QRgb fill = 0, accent = 0; // no fill: the pill shows only its figure
};
struct AvMatrixRow {
    QString name;
    QList<AvMatrixCell> cells; // the twelve signs
    QString total;
};
struct AvMatrix {
    QString head, total;
    QStringList signTops, signBottoms; // "♈ 1" over "Ari" for each sign
    QList<AvMatrixRow> rows;
    AvMatrixRow sav;
};

scene::Scene avMatrixScene(const AvMatrix &m, double width);

} // namespace vt
