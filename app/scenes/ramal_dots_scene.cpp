/*
 * Splits the square into four equal rows and centres one amber disc in a row whose value is 1; a
 * row with any other value gets two, at 30% and 70% of the width.
 */
#include "scenes/ramal_dots_scene.h"

#include "utils/app_theme.h"

namespace vt {

scene::Scene ramalDotsScene(double side, const std::array<int, 4> &dots)
{
    scene::Scene s;
    s.size = {side, side};
    const double row = side / 4, r = side / 11;
    for (int i = 0; i < 4; ++i) {
        const double y = row * (i + 0.5);
        if (dots[size_t(i)] == 1) {
            s.add(scene::Circle{{side / 2, y}, r, AppTheme::amber, AppTheme::amberText, 1});
        } else {
            s.add(scene::Circle{{side * 0.3, y}, r, AppTheme::amber, AppTheme::amberText, 1});
            s.add(scene::Circle{{side * 0.7, y}, r, AppTheme::amber, AppTheme::amberText, 1});
        }
    }
    return s;
}

} // namespace vt
