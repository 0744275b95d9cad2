/*
 * Stacks one row per line, with the name at the left, a bar on its track in the middle and the
 * score at the right. The name and score columns are fixed, so only the track grows with the
 * width.
 */
#include "scenes/strength_bars_scene.h"

#include "scenes/panel_scene.h"
#include "utils/app_theme.h"

#include <algorithm>
#include <cmath>

namespace vt {

scene::Scene strengthBarsScene(const QList<StrengthLine> &lines, double width)
{
    constexpr double kPad = 2, kName = 55, kScore = 36, kGap = 6, kBar = 15, kRowGap = 7;
    scene::Scene sc;
    const double rowH = std::max(kBar, panel::lineHeight(12, 600));
    const double barLeft = kPad + kName + kGap, barRight = width - kPad - kScore - kGap;
    double y = kPad;
    for (const StrengthLine &l : lines) {
        const double mid = y + rowH / 2;
        sc.add(scene::Text{.text = l.planet, .pos = {kPad, mid}, .anchor = scene::Anchor::CenterLeft, .pixelSize = 12,
                           .weight = 600, .color = AppTheme::textDark});
        // At a width of 300 the track runs from 63 to 256; below 107 it has no length rather than
        // a negative one.
        const QRectF track(barLeft, mid - kBar / 2, std::max(0.0, barRight - barLeft), kBar);
        // The bar is at least as long as it is tall, so its round ends keep their shape: on a
        // track of 193 a fraction of 0.01 would give 1.93 and is drawn as 15. Fractions above 1
        // stop at the track's end.
        sc.add(scene::Rect{track, AppTheme::barTrack, 0, 0, kBar / 2});
        // A value that is not finite draws no bar.
        if (std::isfinite(l.fraction) && l.fraction > 0)
            sc.add(scene::Rect{QRectF(track.topLeft(), QSizeF(std::max(kBar, track.width() * std::min(1.0, l.fraction)), kBar)),
                               l.color, 0, 0, kBar / 2});
        sc.add(scene::Text{.text = l.score, .pos = {width - kPad, mid}, .anchor = scene::Anchor::CenterRight,
                           .pixelSize = 12, .weight = 700, .color = AppTheme::textDark});
        y += rowH + kRowGap;
    }
    sc.size = QSizeF(width, lines.isEmpty() ? 2 * kPad : y - kRowGap + kPad);
    return sc;
}

} // namespace vt
