#pragma once
#include "models/kundli_model.h"
#include "scenes/sarvatobhadra_chakra_scene.h"
#include "utils/sarvatobhadra_calculator.h"

#include <QList>
#include <QString>
#include <optional>

// The Sarvatobhadra chakra of one chart: the planets on the grid, their vedha
// rays, the native's sensitive points, and the grid as a scene with its hit
// test. Pure; the tab widget lays the rest out.
namespace vt {

// filter: "ALL" or a planet name (compared in lower case).
SarvatobhadraView sarvatobhadraView(const KundliResult &chart, const QString &nativeName,
                                    const QString &filter = QStringLiteral("ALL"));

// The rays the filter lets through: every one for "ALL", else the planet's.
QList<SbcVedhaRay> sbcDrawnRays(const QList<SbcVedhaRay> &rays, const QString &filter);

// The rays whose targets hold the cell, in ray order.
QList<SbcVedhaRay> raysInto(const QList<SbcVedhaRay> &rays, SbcGridPoint cell);
QString sbcTypeName(SbcCellType t);

struct SbcPointStatus {
    QString tag;
    QRgb color;
};
SbcPointStatus sbcPointStatus(const SbcSensitivePoint &p);

} // namespace vt
