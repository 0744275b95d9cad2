#pragma once
#include "scenes/chart_input.h"
#include "scenes/chart_scene.h"

#include <QStringList>
#include <optional>

// The South Indian chart: signs in fixed cells of a 4 x 4 grid, Pisces at the
// top left, houses moving with the ascendant; the label in the centre.
namespace vt {

struct SouthChartScene {
    using Labels = chart::ChartLabels;
    static scene::Scene buildScene(const ChartInput &input, double side, const Labels &labels,
                                   const scene::TextMeasure &measure);
    // The cell of sign 1..12 in a square of side `side`.
    static QRectF signCell(int sign, double side);
    // The sign whose cell holds the press; none for the centre, the empty
    // places and presses outside the square.
    static std::optional<int> detectSign(QPointF pos, QSizeF size);
    // The house a tap on the cell of `sign` reports: house 1 when the
    // ascendant is no sign number.
    static int houseOfTap(const ChartInput &input, int sign);
    // The chip texts of a house: the ascendant's short form first in house 1,
    // then each planet but an ascendant entry, with its marks.
    static QStringList chipTexts(const ChartInput &input, int house, const Labels &labels);
};

} // namespace vt
