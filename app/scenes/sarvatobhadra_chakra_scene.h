#pragma once
#include <functional>
#include "scenes/chart_scene.h"
#include "utils/sarvatobhadra_calculator.h"

#include <QList>
#include <QString>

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

} // namespace vt
