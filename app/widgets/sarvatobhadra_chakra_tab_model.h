#pragma once
#include "models/kundli_model.h"
#include "utils/sarvatobhadra_calculator.h"
#include "scenes/chart_scene.h"

#include <QList>
#include <QString>
#include <optional>

// The Sarvatobhadra chakra of one chart: the planets on the grid, their vedha
// rays, the native's sensitive points, and the grid as a scene with its hit
// test. Pure; the tab widget lays the rest out.
namespace vt {

struct SarvatobhadraView {
    QList<SbcPlanet> planets;
    QList<SbcVedhaRay> rays;      // every planet's three rays
    QList<SbcVedhaRay> drawnRays; // those the filter lets through
    QList<SbcSensitivePoint> points;
    QString janma; // the natal Moon's nakshatra (pada)
    bool valid() const { return !planets.isEmpty(); }
};

// filter: "ALL" or a planet name (compared in lower case).
SarvatobhadraView sarvatobhadraView(const KundliResult &chart, const QString &nativeName,
                                    const QString &filter = QStringLiteral("ALL"));

// The rays whose targets hold the cell, in ray order.
QList<SbcVedhaRay> raysInto(const QList<SbcVedhaRay> &rays, SbcGridPoint cell);
QString sbcTypeName(SbcCellType t);

struct SbcPointStatus {
    QString tag;
    QRgb color;
};
SbcPointStatus sbcPointStatus(const SbcSensitivePoint &p);

// Rays and the grid's long lines are drawn in pieces this many rows tall at most.
inline constexpr double kSbcPieceRows = 14;

scene::Scene sarvatobhadraScene(const SarvatobhadraView &v, SbcGridPoint selected, bool showRays, double side,
                                const scene::TextMeasure &measure = scene::defaultTextMeasure());
// The cell a press at pos selects on a grid of the side; edges clamp to 0..8.
SbcGridPoint sbcCellAt(QPointF pos, double side);

} // namespace vt
