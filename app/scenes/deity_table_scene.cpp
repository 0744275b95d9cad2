/*
 * Builds a table as one scene: a frame, a header band, then fixed-height rows whose fill and
 * divider are added before their texts, as later items paint over earlier ones. Column positions
 * come from the header count and the widest deity or nature text, so the rows are measured once
 * before any is drawn.
 */
#include "scenes/deity_table_scene.h"

#include "scenes/panel_scene.h"
#include "utils/app_theme.h"

#include <algorithm>

namespace vt {

scene::Scene deityTableScene(const DeityTable &v, double width)
{
    constexpr double kHead = 38, kRow = 48, kPad = 14, kPx = 13;
    scene::Scene sc = panel::tableFrame(QSizeF(width, kHead + kRow * v.rows.size() + 2));
    const qsizetype cols = v.headers.size();
    // Without headers there is no column width to divide by, so the bare frame is returned.
    if (cols == 0)
        return sc;
    // The deity's column is as wide as its longest name needs (up to half the
    // table); the other columns share the rest.
    const scene::TextMeasure measure = scene::defaultTextMeasure();
    double deityNeed = 0;
    for (const DeityTableRow &row : v.rows)
        if (row.hasDeity)
            deityNeed = std::max({deityNeed, measure(row.deity, kPx, 700).width(), measure(row.nature, 11, 600).width()});
    // With width 400, four columns and a longest text of 120, the last column gets min(200,
    // max(100, 120 + 28 + 2)) = 150 and the others 250 / 3 each.
    const double lastW = std::min(width / 2, std::max(width / cols, deityNeed + 2 * kPad + 2));
    const double colW = cols > 1 ? (width - lastW) / (cols - 1) : width;
    // y is the text's vertical middle because of the CenterLeft anchor. maxWidth stays 0, so cells
    // are single lines.
    const auto text = [&](const QString &s, double x, double y, double px, int weight, QRgb color) {
        scene::Text t;
        t.text = s;
        t.pos = QPointF(x, y);
        t.anchor = scene::Anchor::CenterLeft;
        t.pixelSize = px;
        t.weight = weight;
        t.color = color;
        sc.add(t);
    };
    sc.add(scene::Rect{QRectF(0, 0, width, kHead), AppTheme::maroon, 0, 0, 0});
    for (qsizetype c = 0; c < cols; ++c)
        text(v.headers[c], c * colW + kPad, kHead / 2, kPx, 700, AppTheme::gold);
    for (qsizetype r = 0; r < v.rows.size(); ++r) {
        const DeityTableRow &row = v.rows[r];
        const double top = kHead + r * kRow, mid = top + kRow / 2;
        // The ascendant row stands out; planet rows alternate, the first white.
        const QRgb fill = r == 0 ? AppTheme::highlightFill : (r % 2 == 1 ? AppTheme::onPrimary : AppTheme::cream);
        sc.add(scene::Rect{QRectF(0, top, width, kRow), fill, 0, 0, 0});
        sc.add(scene::Line{QPointF(0, top + kRow), QPointF(width, top + kRow), AppTheme::divider, 1});
        QStringList cells{row.body, row.d1Sign};
        if (cols == 4)
            cells << row.divisionSign;
        for (int c = 0; c < cells.size(); ++c)
            text(cells[c], c * colW + kPad, mid, kPx, c == 0 ? 700 : 400, c == 0 ? AppTheme::maroonText : AppTheme::textDark);
        const double dx = (cols - 1) * colW + kPad;
        if (row.hasDeity) {
            // Both anchors are middles: in a 48 px row the name is centred 15 px down and the
            // nature 34.
            text(row.deity, dx, mid - 9, kPx, 700, AppTheme::textDark);
            text(row.nature, dx, mid + 10, 11, 600, row.natureColor);
        } else {
            text(QStringLiteral("-"), dx, mid, kPx, 700, AppTheme::textDark);
        }
    }
    return sc;
}

} // namespace vt
