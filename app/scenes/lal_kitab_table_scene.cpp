/*
 * Measures texts first and then places a table, a matrix of houses or a grid of tiles at computed
 * positions. Text widths come from the caller's TextMeasure, which has to match the font used for
 * painting. The matrix and tile functions also return one rectangle per input item in input order,
 * and lalKitabHitAt() turns a point into that index. Matrix labels and tile texts are cut by
 * lalKitabElide(), while table cells widen their column instead.
 */
#include "scenes/lal_kitab_table_scene.h"

#include <QtMath>
#include <algorithm>

namespace vt {

using scene::Anchor;
using scene::Text;

// The amounts taken off leave room for the ten-pixel gaps: a width of 600 gives three tiles of
// 190, 590 with two gaps, and a width of 300 gives two of 144, 298 with one.
double lalKitabTileWidth(double w, bool wide) { return wide ? w / 3 - 10 : w / 2 - 6; }

QString lalKitabBadge(const QString &name) { return name.left(2); }

// A binary search over the prefix length, which relies on longer prefixes not measuring narrower.
// If four letters of "Jupiter" fit, the tries are 4, 6 and 5, and the result is "Jupi…". When not
// even one letter fits, the dots come back alone, whatever their width.
QString lalKitabElide(const QString &text, double width, double px, int weight, const scene::TextMeasure &measure)
{
    if (measure(text, px, weight).width() <= width) return text;
    const QString dots = QStringLiteral("…");
    int lo = 0, hi = int(text.size());
    while (lo < hi) { // the longest prefix that fits with the dots
        // Rounding up keeps the loop moving: with lo 3 and hi 4, rounding down would try 3 again
        // and again.
        const int mid = (lo + hi + 1) / 2;
        if (measure(text.left(mid) + dots, px, weight).width() <= width) lo = mid;
        else hi = mid - 1;
    }
    // Trimming avoids a blank before the dots when the cut falls just after a space.
    return text.left(lo).trimmed() + dots;
}

namespace {
constexpr double kCellPad = 10, kRowH = 34, kHeadH = 32, kCellPx = 11.5, kPillPad = 8;

double cellWidth(const LalKitabCell &c, const scene::TextMeasure &m)
{
    const double w = m(c.text, kCellPx, c.weight).width();
    if (c.kind == LalKitabCell::Kind::Pill) return w + 2 * kPillPad;
    if (c.kind == LalKitabCell::Kind::Badge) return w + 30;
    return w;
}
} // namespace

scene::Scene lalKitabTableScene(const LalKitabTable &t, const scene::TextMeasure &m, double width)
{
    QList<double> widths;
    for (int c = 0; c < t.heads.size(); ++c) {
        double w = m(t.heads[c], kCellPx, 700).width();
        // Rows may be shorter than the heads, so a missing cell does not count towards the column.
        for (const auto &row : t.rows)
            if (c < row.size()) w = std::max(w, cellWidth(row[c], m));
        widths << std::ceil(w) + 2 * kCellPad;
    }
    double total = 0;
    for (double w : widths) total += w;
    // The default width of 0 leaves the natural widths alone. Columns of 62, 80 and 58 make 200;
    // with a width of 260 the last one grows to 118.
    if (width > total && !widths.isEmpty()) {
        widths.last() += width - total;
        total = width;
    }
    scene::Scene s;
    s.size = QSizeF(total, kHeadH + kRowH * t.rows.size());
    s.add(scene::Rect{QRectF(0, 0, total, kHeadH), t.headFill, 0, 0, 6});
    double x = 0;
    for (int c = 0; c < t.heads.size(); ++c) {
        s.add(Text{t.heads[c], {x + kCellPad, kHeadH / 2}, Anchor::CenterLeft, kCellPx, 700, t.headColor});
        x += widths[c];
    }
    for (int r = 0; r < t.rows.size(); ++r) {
        const double y = kHeadH + r * kRowH;
        if (r == t.highlightedRow) s.add(scene::Rect{QRectF(0, y, total, kRowH), t.highlightFill, 0, 0, 0});
        s.add(scene::Line{{0, y + kRowH}, {total, y + kRowH}, AppTheme::lkGreyBorder, 1, false, scene::Line::Cap::Flat});
        x = 0;
        // Cells beyond the last head have no column width and are left out.
        for (int c = 0; c < t.rows[r].size() && c < widths.size(); ++c) {
            const LalKitabCell &cell = t.rows[r][c];
            const double mid = y + kRowH / 2;
            if (cell.kind == LalKitabCell::Kind::Pill) {
                const double w = m(cell.text, kCellPx - 1, 700).width() + 2 * kPillPad;
                s.add(scene::Rect{QRectF(x + kCellPad, mid - 10, w, 20), cell.fill, cell.color, 1, 10});
                s.add(Text{cell.text, {x + kCellPad + w / 2, mid}, Anchor::Center, kCellPx - 1, 700, cell.color});
            } else if (cell.kind == LalKitabCell::Kind::Badge) {
                // The circle's radius equals its offset, so it starts at the cell padding and ends
                // 22 further on; the text at 30 then leaves a gap of 8, in step with the 30 that
                // cellWidth() adds.
                s.add(scene::Circle{{x + kCellPad + 11, mid}, 11, AppTheme::maroon, 0, 0});
                s.add(Text{cell.badge.isEmpty() ? lalKitabBadge(cell.text) : cell.badge, {x + kCellPad + 11, mid}, Anchor::Center, 9, 700, AppTheme::gold});
                s.add(Text{cell.text, {x + kCellPad + 30, mid}, Anchor::CenterLeft, kCellPx, 700, cell.color});
            } else {
                Text tx{cell.text, {x + kCellPad, mid}, Anchor::CenterLeft, kCellPx, cell.weight, cell.color};
                tx.italic = cell.italic;
                s.add(tx);
            }
            x += widths[c];
        }
    }
    return s;
}

LalKitabLaidOut lalKitabMatrixScene(const QList<LalKitabMatrixRow> &rows, double width, const scene::TextMeasure &m,
                                    const QString &sleepingText)
{
    LalKitabLaidOut out;
    constexpr double rowH = 40, labelW = 190, chipPx = 10.5, gap = 6;
    double y = 0;
    for (const LalKitabMatrixRow &r : rows) {
        // Chips flow after the label; a row grows when they need a second line.
        const double chipsX = 44 + labelW;
        double cx = chipsX, lines = 1;
        QList<QPair<QPointF, QString>> chips;
        for (const QString &name : r.planets) {
            const double w = m(name, chipPx, 700).width() + 14;
            // The second test keeps a chip that is wider than the space on its line when it is the
            // first there, so no line stays blank. At width 400, chips 60 wide start at 234 and
            // 300; a third would end at 426, past 392, and wraps.
            if (cx + w > width - 8 && cx > chipsX) cx = chipsX, ++lines;
            // Only offsets within the row are stored, since the row's height, and with it the
            // chips' top, is known after the last wrap.
            chips << qMakePair(QPointF(cx, (lines - 1) * 26), name);
            cx += w + gap;
        }
        // One line gives 40 and two give 66. A row without planets still counts one line.
        const double h = std::max(rowH, 14 + lines * 26);
        const QRectF row(0, y, width, h);
        if (r.selected) out.scene.add(scene::Rect{row, AppTheme::amberPale, 0, 0, 8});
        out.scene.add(scene::Rect{QRectF(10, y + h / 2 - 12, 24, 24), r.selected ? AppTheme::amber : AppTheme::maroon, 0, 0, 6});
        out.scene.add(Text{QString::number(r.house), {22, y + h / 2}, Anchor::Center, 11, 700,
                           r.selected ? AppTheme::onPrimary : AppTheme::gold});
        out.scene.add(Text{lalKitabElide(r.label, labelW - 8, 12, 600, m), {44, y + h / 2}, Anchor::CenterLeft, 12, 600,
                           AppTheme::textDark});
        if (r.planets.isEmpty()) {
            Text sleeping{sleepingText, {chipsX, y + h / 2}, Anchor::CenterLeft, 11, 400, AppTheme::lkGrey};
            sleeping.italic = true;
            out.scene.add(sleeping);
        }
        const double top = y + (h - lines * 26) / 2 + 2;
        for (const auto &[at, name] : chips) {
            const double w = m(name, chipPx, 700).width() + 14;
            out.scene.add(scene::Rect{QRectF(at.x(), top + at.y(), w, 22), AppTheme::tileFill, AppTheme::goldDeep, 1, 11});
            out.scene.add(Text{name, {at.x() + w / 2, top + at.y() + 11}, Anchor::Center, chipPx, 700, AppTheme::maroonText});
        }
        out.hits << row;
        y += h;
        // The last row gets no divider. It is recognised by house number, so the numbers have to
        // differ between rows.
        if (r.house != rows.last().house)
            out.scene.add(scene::Line{{8, y}, {width - 8, y}, AppTheme::divider, 1, false, scene::Line::Cap::Flat});
    }
    out.scene.size = QSizeF(width, y);
    return out;
}

LalKitabLaidOut lalKitabTileScene(const QList<LalKitabTile> &tiles, double width, bool wide, QRgb fill, QRgb border,
                                  QRgb valueColor, const scene::TextMeasure &m)
{
    LalKitabLaidOut out;
    const double tw = std::max(40.0, std::floor(lalKitabTileWidth(width, wide))), th = 54, gap = 10;
    // The last tile in a row needs no gap after it, so one gap is added to the width: 610 / 200
    // gives 3. The lower bound of 1 keeps the modulo below from dividing by zero.
    const int perRow = std::max(1, int((width + gap) / (tw + gap)));
    for (int i = 0; i < tiles.size(); ++i) {
        const QRectF r((i % perRow) * (tw + gap), (i / perRow) * (th + gap), tw, th);
        out.scene.add(scene::Rect{r, fill, border, 1, 10});
        out.scene.add(Text{lalKitabElide(tiles[i].label, tw - 20, 10, 500, m), {r.left() + 10, r.top() + 17},
                           Anchor::CenterLeft, 10, 500, AppTheme::textMuted});
        out.scene.add(Text{lalKitabElide(tiles[i].value, tw - 20, 13, 700, m), {r.left() + 10, r.top() + 36},
                           Anchor::CenterLeft, 13, 700, valueColor});
        out.hits << r;
    }
    // Rounds up: 7 tiles at 3 to a row make 3 rows, 182 high with two gaps. No tiles must give 0,
    // where the formula would give -10.
    const int rowsN = int((tiles.size() + perRow - 1) / perRow);
    out.scene.size = QSizeF(width, rowsN ? rowsN * th + (rowsN - 1) * gap : 0);
    return out;
}

int lalKitabHitAt(const LalKitabLaidOut &layout, QPointF pos)
{
    for (int i = 0; i < layout.hits.size(); ++i)
        if (layout.hits[i].contains(pos)) return i;
    return -1;
}

} // namespace vt
