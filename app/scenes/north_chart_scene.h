#pragma once
#include "scenes/chart_input.h"
#include "scenes/chart_scene.h"

// The North Indian chart: fixed houses in a diamond, signs moving with the
// ascendant, house 1 at the top centre.
namespace vt {

struct NorthChartScene {
    // What the chart draws for a square of side `side`.
    static scene::Scene buildScene(const ChartInput &input, double side, const AbbrMap &planetAbbr,
                                   const scene::TextMeasure &measure);
    // The house a press at `pos` falls to: the nearest house centre, a tie
    // going to the lower house; house 1 for an empty size.
    static int detectHouse(QPointF pos, QSizeF size);
    // The region of house 1..12 in a square of side `side`.
    static QPolygonF houseRegion(int house, double side);
    // The list a house shows: outer planets left out, the ascendant put first in house 1.
    static QList<Planet> shownPlanets(const ChartInput &input, int house);
};

} // namespace vt
