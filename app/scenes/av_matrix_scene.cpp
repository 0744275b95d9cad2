/*
 * Builds the matrix table as a flat list of rectangles and texts. Column widths are measured
 * first; the header, the rows and the tinted last row then follow from top to bottom. Items are
 * painted in the order they are added, so each fill goes in before the text that lies on it. One
 * column index serves every helper: 0 for the names, 1 to 12 for the signs, 13 for the totals.
 */
#include "scenes/av_matrix_scene.h"

#include "scenes/panel_scene.h"
#include "utils/app_theme.h"

#include <algorithm>

namespace vt {

scene::Scene avMatrixScene(const AvMatrix &m, double width)
{
    constexpr double kHead = 44, kRow = 38, kPad = 8, kPx = 12;
    constexpr QRgb kHeadFill = AppTheme::amberPale, kSavFill = AppTheme::slatePale, kInk = AppTheme::textDark;
    scene::Scene sc;
    const int rows = int(m.rows.size()) + 1;
    // The 8 px are 4 above the header and 4 below the last row. With seven rows plus the last one
    // the height is 44 + 8 * 38 + 8 = 356.
    sc.size = QSizeF(width, kHead + rows * kRow + 8);
    double first = panel::textWidth(m.head, kPx, 700);
    for (const AvMatrixRow &r : m.rows)
        first = std::max(first, panel::textWidth(r.name, kPx, 700));
    first = std::max(first, panel::textWidth(m.sav.name, kPx, 700));
    first += 2 * 12;
    const double last = std::max(56.0, panel::textWidth(m.total, kPx, 700) + 24);
    // The signs share what the two outer columns leave: at width 772, first 100 and last 56 each
    // gets 600 / 12 = 50, and column 13 ends at 764, one pad short of the edge.
    const double cell = (width - 2 * kPad - first - last) / 12;
    const auto colX = [&](int c) { return c == 0 ? kPad : kPad + first + (c - 1) * cell; };
    const auto colW = [&](int c) { return c == 0 ? first : c == 13 ? last : cell; };
    const auto put = [&](const QString &t, int c, double mid, int weight, QRgb color) {
        if (c == 0)
            sc.add(panel::textItem(t, QPointF(colX(0) + 6, mid), scene::Anchor::CenterLeft, kPx, weight, color));
        else
            sc.add(panel::textItem(t, QPointF(colX(c) + colW(c) / 2, mid), scene::Anchor::Center, kPx, weight, color));
    };
    const auto pill = [&](const AvMatrixCell &t, int c, double mid) {
        const double w = std::max(28.0, panel::textWidth(t.text, kPx, 700) + 12);
        const QRectF r(colX(c) + (colW(c) - w) / 2, mid - 10, w, 20);
        if (t.fill)
            sc.add(scene::Rect{r, t.fill, 0, 0, 9});
        sc.add(panel::textItem(t.text, r.center(), scene::Anchor::Center, kPx, 700, t.accent));
    };
    const auto row = [&](const AvMatrixRow &r, double mid) {
        put(r.name, 0, mid, 400, kInk);
        // A row with fewer than twelve cells leaves the other signs blank; its total still lands
        // in column 13.
        for (int s = 1; s <= 12 && s <= r.cells.size(); ++s)
            pill(r.cells[s - 1], s, mid);
        put(r.total, 13, mid, 400, kInk);
    };
    // Header.
    sc.add(scene::Rect{QRectF(kPad, 4, width - 2 * kPad, kHead), kHeadFill, 0, 0, 0});
    put(m.head, 0, 4 + kHead / 2, 700, AppTheme::maroonText);
    const double lh = panel::lineHeight(kPx, 700);
    for (int s = 1; s <= 12; ++s) {
        // Centres the two text lines as one block: with a line height of 16 the block starts at 10
        // and the lines are centred at 18 and 34.
        const double cx = colX(s) + cell / 2, top = 4 + (kHead - 2 * lh) / 2;
        sc.add(panel::textItem(m.signTops.value(s - 1), QPointF(cx, top + lh / 2), scene::Anchor::Center, kPx, 700,
                               AppTheme::maroonText));
        sc.add(panel::textItem(m.signBottoms.value(s - 1), QPointF(cx, top + lh * 1.5), scene::Anchor::Center, kPx, 700,
                               AppTheme::maroonText));
    }
    put(m.total, 13, 4 + kHead / 2, 700, AppTheme::maroonText);
    double y = 4 + kHead;
    for (const AvMatrixRow &r : m.rows) {
        row(r, y + kRow / 2);
        y += kRow;
    }
    sc.add(scene::Rect{QRectF(kPad, y, width - 2 * kPad, kRow), kSavFill, 0, 0, 0});
    row(m.sav, y + kRow / 2);
    return sc;
}

} // namespace vt
