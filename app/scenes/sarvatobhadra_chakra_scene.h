#pragma once
#include <functional>
#include "scenes/chart_scene.h"
#include "utils/sarvatobhadra_calculator.h"

#include <QList>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <utility>

// The grid of the Sarvatobhadra chakra: the planets on it, their vedha rays
// and the native's sensitive points, with its hit test.
namespace vt {

struct SarvatobhadraView {
    QList<SbcPlanet> planets;
    QList<SbcVedhaRay> rays;      // every planet's three rays
    QList<SbcVedhaRay> drawnRays; // those the filter lets through
    QList<SbcSensitivePoint> points;
    QString janma; // the natal Moon's nakshatra (pada)
    bool valid() const { return !planets.isEmpty(); }
};

// Rays and the grid's long lines are drawn in pieces this many rows tall at most.
inline constexpr double kSbcPieceRows = 14;

// A cell's small second line: its label's first word when none is given; an
// empty answer draws none.
using SbcSubtitle = std::function<QString(const SbcCell &cell)>;
scene::Scene sarvatobhadraScene(const SarvatobhadraView &v, SbcGridPoint selected, bool showRays, double side,
                                const scene::TextMeasure &measure = scene::defaultTextMeasure(),
                                const SbcSubtitle &subtitle = {});
// The cell a press at pos selects on a grid of the side; edges clamp to 0..8.
SbcGridPoint sbcCellAt(QPointF pos, double side);

// One row of the native's sensitive points, its texts in the interface language.
struct SbcPointRow {
    QString title; // "<point> — <cell>"
    QString meaning, tag;
    QRgb color = 0; // of the status tag
};
// A white row per point with its title and meaning, and its status tag at the
// right. Each row's rectangle comes with the key "point<index>".
std::pair<scene::Scene, QList<std::pair<QRectF, QString>>> sbcPointsScene(const QList<SbcPointRow> &points, double width);

} // namespace vt
