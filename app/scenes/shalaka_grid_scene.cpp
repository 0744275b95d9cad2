/*
 * Draws the 15 × 15 syllable board and finds the cell under a point. Both functions derive the
 * cell size from the side through `kCell`, and both speak of a cell as (row, column), so the
 * result of the hit test can be handed back as the mark.
 */
#include "scenes/shalaka_grid_scene.h"

#include "services/horary_service.h"
#include "utils/app_theme.h"

#include <algorithm>

namespace vt::horary {

namespace {
constexpr double kCell = 1.0 / 15.0;
} // namespace

scene::Scene shalakaGridScene(double side, std::optional<std::pair<int, int>> marked) {
    scene::Scene s;
    s.size = {side, side};
    s.background = AppTheme::tileFill;
    const double cell = side * kCell;
    const auto &grid = HoraryService::ramShalakaGrid();
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c) {
            const QRectF box(c * cell, r * cell, cell, cell);
            const bool on = marked && marked->first == r && marked->second == c;
            const QRgb fill = on ? AppTheme::amber : (r + c) % 2 ? AppTheme::tileFill : AppTheme::cream;
            // The marked cell gets no outline here; its own border follows after the loop.
            s.add(scene::Rect{box, fill, AppTheme::tileBorder, on ? 0 : 0.8});
            s.add(scene::Text{grid[size_t(r)][size_t(c)], box.center(), scene::Anchor::Center, cell * 0.42,
                              on ? 700 : 600, on ? AppTheme::textDark : AppTheme::maroonText});
        }
    // The mark's border goes last so no neighbour's outline covers it.
    if (marked) {
        const QRectF box(marked->second * cell, marked->first * cell, cell, cell);
        s.add(scene::Rect{box.adjusted(1, 1, -1, -1), 0, AppTheme::onPrimary, 2.5, 3});
    }
    s.add(scene::Rect{QRectF(0, 0, side, side), 0, AppTheme::goldDeep, 1.5});
    return s;
}

std::optional<std::pair<int, int>> shalakaCellAt(QPointF pos, double side) {
    // The right and lower edges count as outside. On a side of 300 a cell is 20, so (100, 50)
    // gives row 2, column 5. The min keeps a point just inside the far edge at index 14 should the
    // division round up to 15.
    if (side <= 0 || pos.x() < 0 || pos.y() < 0 || pos.x() >= side || pos.y() >= side) return std::nullopt;
    return std::pair{std::min(14, int(pos.y() / (side * kCell))), std::min(14, int(pos.x() / (side * kCell)))};
}

} // namespace vt::horary
