#pragma once
#include "scenes/chart_scene.h"

#include <array>

namespace vt {

// A Ramal figure in a square of `side`: its four lines of one or two dots,
// top to bottom.
scene::Scene ramalDotsScene(double side, const std::array<int, 4> &dots);

} // namespace vt
