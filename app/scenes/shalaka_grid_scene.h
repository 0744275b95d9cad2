#pragma once
#include "scenes/chart_scene.h"

#include <QPointF>
#include <optional>
#include <utility>

// The Ram Shalaka board of the Horary page: 15 × 15 syllables, one of them
// marked after a tap.
namespace vt::horary {

// The 15 × 15 grid of syllables drawn in a square of side `side`, the tapped
// cell marked, and the cell under a point of that square.
scene::Scene shalakaGridScene(double side, std::optional<std::pair<int, int>> marked);
std::optional<std::pair<int, int>> shalakaCellAt(QPointF pos, double side);

} // namespace vt::horary
