#pragma once
#include "scenes/chart_input.h"
#include "scenes/chart_scene.h"

#include <QStringList>

// The Bengali (East Indian) chart: a 3 x 3 grid with split corner cells,
// signs fixed and running anticlockwise from Aries at the top middle.
namespace vt {

struct BengaliChartScene {
    using Labels = chart::ChartLabels;
    static scene::Scene buildScene(const ChartInput &input, double side, const Labels &labels,
                                   const scene::TextMeasure &measure);
    // The sign whose anchor is nearest to the press, a tie going to the lower
    // sign; sign 1 for an empty size.
    static int detectSign(QPointF pos, QSizeF size);
    // The house a tap on the place of `sign` reports: house 1 when the
    // ascendant is no sign number.
    static int houseOfTap(const ChartInput &input, int sign);
    // The place of sign 1..12 in a square of side `side`.
    static QPolygonF signRegion(int sign, double side);
    static QPointF signAnchor(int sign, double side);
    // The planet words of a house: every planet but an ascendant entry, with
    // its retrograde mark.
    static QStringList planetWords(const ChartInput &input, int house, const AbbrMap &planets);
};

} // namespace vt
