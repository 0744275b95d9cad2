/*
 * Builds a column of cards as separate scenes: a selectable list with press areas, and four framed
 * tiles. The tiles go through _tileScene, which hands a drawing callback the padded area, takes
 * back the height it used and then sizes the frame to it. Text blocks are measured by
 * _paragraphHeight where a box must be placed behind them first, and drawn by _paragraph; the two
 * must agree on size, weight, width and line gap, or text and box no longer match.
 */
#include "scenes/divisional_tiles_scene.h"

#include "scenes/panel_scene.h"
#include "utils/app_theme.h"

#include <QMarginsF>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vt {

namespace {

// The right column's cards are painted: their wrapped labels, each measured
// again for every width the page's layout tried, were most of the module's
// first frame.
constexpr double kTileRadius = 14;

// Lines a whole pixel apart, as these labels spaced them.
double _lineGap(double px, int weight)
{
    // The gap tops a line up to whole pixels: a 14.3 px line gets 0.7 and lines stand 15 apart; a
    // whole height gets 0.
    const double h = panel::lineHeight(px, weight);
    return std::ceil(h) - h;
}

// Wrapped text as a label shows it; its height.
double _paragraph(scene::Scene &sc, const QString &text, double x, double y, double w, QRgb color, double px = 12,
                  int weight = 400)
{
    return std::ceil(panel::addWrapped(sc, text, QPointF(x, y), w, px, weight, color, _lineGap(px, weight)));
}

// Measures what _paragraph would draw without adding anything, with the same rounding and line
// gap.
double _paragraphHeight(const QString &text, double w, double px = 12, int weight = 400)
{
    return std::ceil(panel::wrappedHeight(text, w, px, weight, _lineGap(px, weight)));
}

double _headingBlock(scene::Scene &sc, const QString &text, double x, double y, double w)
{
    return _paragraph(sc, text, x, y, w, AppTheme::maroonText, 15, 700);
}

// A tile of the column (the look of the view's cards) round what `content` draws at
// 14 / 12 px from its edges; `content` gives the height it took.
scene::Scene _tileScene(double width, const std::function<double(scene::Scene &, double, double, double)> &content,
                        QMarginsF pad = QMarginsF(14, 12, 14, 12))
{
    // The frame has to be painted first but its height is known last, so an empty rectangle holds
    // index 0 until `content` has run. `content` may append items but must leave the first in
    // place. At width 300 with the default padding it gets x 14, y 12 and 272 px; if it returns
    // 100 the tile is 124 high.
    scene::Scene sc;
    sc.add(scene::Rect{});
    const double h = pad.top() + content(sc, pad.left(), pad.top(), width - pad.left() - pad.right()) + pad.bottom();
    sc.items.front() = scene::Rect{QRectF(0.5, 0.5, width - 1, h - 1), AppTheme::tileFill, AppTheme::tileBorder, 1, kTileRadius};
    sc.size = QSizeF(width, h);
    return sc;
}

} // namespace

std::pair<scene::Scene, QList<std::pair<QRectF, QString>>> vargaListScene(const QList<VargaListEntry> &entries, double width)
{
    constexpr double kGap = 4, kBadge = 38;
    const double nameH = panel::lineHeight(12, 700), themeH = panel::lineHeight(10, 400);
    // The taller of the badge and the two text lines, plus 8 px above and below: a 19 px badge
    // beside lines of 14 and 12 gives 26 + 16 = 42.
    const double rowH = std::max(panel::lineHeight(11, 700) + 6, nameH + themeH) + 16;
    scene::Scene sc;
    QList<std::pair<QRectF, QString>> hits;
    double y = 0;
    for (const VargaListEntry &e : entries) {
        const QRectF r(0, y, width, rowH);
        const double bw = e.selected ? 1.5 : 1;
        // Drawn in by half the border's width, so the thicker outline of a selected row doesn't
        // spill into the gap.
        sc.add(scene::Rect{r.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2), e.selected ? AppTheme::amberPale : AppTheme::tileFill,
                           e.selected ? AppTheme::amber : AppTheme::tileBorder, bw, 10});
        const double bh = panel::lineHeight(11, 700) + 6;
        const QRectF badge(8, y + (rowH - bh) / 2, kBadge, bh);
        sc.add(scene::Rect{badge, AppTheme::maroon, 0, 0, 8});
        sc.add(panel::textItem(e.key, badge.center(), scene::Anchor::Center, 11, 700, AppTheme::gold));
        // A selected row gives up 18 px for its arrow: at width 260 the texts get 260 - 54 - 8 =
        // 198 px, or 180 when selected, and are elided to that.
        const double tx = 8 + kBadge + 8, room = width - tx - 8 - (e.selected ? 18 : 0);
        const double top = y + (rowH - nameH - themeH) / 2;
        sc.add(panel::textItem(panel::elided(e.name, room, 12, 700), QPointF(tx, top), scene::Anchor::TopLeft, 12, 700,
                               AppTheme::textDark));
        sc.add(panel::textItem(panel::elided(e.theme, room, 10, 400), QPointF(tx, top + nameH), scene::Anchor::TopLeft, 10,
                               400, AppTheme::textMuted));
        if (e.selected)
            sc.add(panel::textItem(QStringLiteral("›"), QPointF(width - 8, y + rowH / 2), scene::Anchor::CenterRight, 18, 700,
                                   AppTheme::amberText));
        // The press area is the row without the gap below it, named by the entry's key and not by
        // its position.
        hits.append({r, QStringLiteral("varga:") + e.key});
        y += rowH + kGap;
    }
    sc.size = QSizeF(width, entries.isEmpty() ? 0 : y - kGap);
    return {sc, hits};
}

// Planet, D1 sign, varga sign and house in columns 3 : 4 : 4 : 2, every
// other row's cells on cream.
scene::Scene vargaPlanetTableScene(const VargaPlanetTable &t, double width)
{
    return _tileScene(
        width,
        [&](scene::Scene &sc, double x, double y, double w) {
            constexpr double kGap = 8;
            const double weights[] = {3, 4, 4, 2};
            const double room = w - 3 * kGap;
            // left[4] is not a column but the right edge plus one gap, which lets cellWidth treat
            // the last column like the others. With w 284 the room is 260, the columns are 60, 80,
            // 80 and 40 wide and start 0, 68, 156 and 244 px from x.
            double left[5] = {x};
            for (int c = 0; c < 4; ++c)
                left[c + 1] = left[c] + room * weights[c] / 13 + kGap;
            const auto cellWidth = [&](int c) { return left[c + 1] - left[c] - kGap; };
            const double headH = std::ceil(panel::lineHeight(12, 700));
            // value(c) gives an empty string past the end of a list, so missing heads, and missing
            // cells below, leave blanks.
            for (int c = 0; c < 4; ++c)
                sc.add(panel::textItem(panel::elided(t.heads.value(c), cellWidth(c), 12, 700), QPointF(left[c], y + headH / 2),
                                       scene::Anchor::CenterLeft, 12, 700, AppTheme::maroonText));
            double at = y + headH;
            const double rowH = std::ceil(panel::lineHeight(12, 400)) + 10;
            for (qsizetype r = 0; r < t.rows.size(); ++r) {
                const QStringList &cells = t.rows[r];
                for (int c = 0; c < 4; ++c) {
                    if (r % 2 == 0)
                        sc.add(scene::Rect{QRectF(left[c], at, cellWidth(c), rowH), AppTheme::cream, 0, 0, 0});
                    const int weight = c == 0 ? 600 : 400;
                    // The cell's text is inset 4 px on either side, hence the 8 taken off its
                    // width.
                    sc.add(panel::textItem(panel::elided(cells.value(c), cellWidth(c) - 8, 12, weight),
                                           QPointF(left[c] + 4, at + rowH / 2), scene::Anchor::CenterLeft, 12, weight,
                                           AppTheme::textDark));
                }
                at += rowH;
            }
            if (!t.emptyText.isEmpty()) {
                // The wrapped lines go into a scene of their own so they can be made italic before
                // joining the tile. std::get throws on an item that isn't a Text, so this relies
                // on addWrapped adding nothing else.
                scene::Scene part;
                at += panel::addWrapped(part, t.emptyText, QPointF(x, at), w, 12, 400, AppTheme::textMuted, 0);
                for (scene::Item &item : part.items) {
                    std::get<scene::Text>(item).italic = true;
                    sc.add(std::move(item));
                }
            }
            // The caller wants the height used, not a position, so the starting y is taken off.
            return at - y;
        },
        QMarginsF(12, 10, 12, 10));
}

// The yogas as amber pills two to a row, each row as tall as its taller pill.
scene::Scene vargaYogasScene(const QString &heading, const QStringList &yogas, double width)
{
    return _tileScene(width, [&](scene::Scene &sc, double x, double y, double w) {
        double h = _headingBlock(sc, heading, x, y, w) + 6;
        // The label's 3 / 8 px padding, its indent and line box round the text.
        constexpr double kGap = 6, kPadX = 11, kPadY = 5;
        const double cw = (w - kGap) / 2;
        for (qsizetype i = 0; i < yogas.size(); i += 2) {
            double rowH = 0;
            // The first pass finds the row's height before anything is drawn, as both pills share
            // it. The min lets an odd last yoga stand alone in the left half.
            for (qsizetype j = i; j < std::min(i + 2, yogas.size()); ++j)
                rowH = std::max(rowH, _paragraphHeight(yogas[j], cw - 2 * kPadX, 11, 600) + 2 * kPadY);
            for (qsizetype j = i; j < std::min(i + 2, yogas.size()); ++j) {
                const QString &text = yogas[j];
                const double cx = x + (j - i) * (cw + kGap);
                const double th = _paragraphHeight(text, cw - 2 * kPadX, 11, 600);
                sc.add(scene::Rect{QRectF(cx, y + h, cw, rowH), AppTheme::amberPale, 0, 0, 9});
                // The shorter text is centred in the shared height: texts of 14 and 28 px make a
                // 38 px row, and the 14 px one starts 12 px down.
                _paragraph(sc, text, cx + kPadX, y + h + (rowH - th) / 2, cw - 2 * kPadX, AppTheme::amberDeep, 11, 600);
            }
            h += rowH + kGap;
        }
        // Takes off the gap after the last row; with no yogas it cancels the 6 px added under the
        // heading.
        return h - kGap;
    });
}

scene::Scene vargaSynthesisScene(const QString &heading, const QStringList &lines, double width)
{
    return _tileScene(width, [&](scene::Scene &sc, double x, double y, double cw) {
        double h = _headingBlock(sc, heading, x, y, cw);
        for (const QString &p : lines) {
            // The gap goes before each paragraph, so the tile ends right at the last line's
            // padding.
            h += 6;
            h += _paragraph(sc, p, x, y + h, cw, AppTheme::textBody);
        }
        return h;
    });
}

scene::Scene vargaCommentaryScene(const QString &heading, const QStringList &paragraphs, double width)
{
    return _tileScene(width, [&](scene::Scene &sc, double x, double y, double cw) {
        double h = _headingBlock(sc, heading, x, y, cw);
        for (const QString &text : paragraphs) {
            // A quoted box: 1 px border and 8 px padding round the text,
            // and the label's 3 px indent at the sides.
            const double th = _paragraphHeight(text, cw - 24);
            // The outline's outer edge is th + 18 tall and starts 8 px under what came before; the
            // half pixels centre the 1 px stroke inside it. For th 45 it spans h + 8 to h + 71,
            // and h grows by the same 71 below.
            sc.add(scene::Rect{QRectF(x + 0.5, y + h + 8.5, cw - 1, th + 17), AppTheme::parchment, AppTheme::quoteBorder,
                               1, 8});
            _paragraph(sc, text, x + 12, y + h + 8 + 9, cw - 24, AppTheme::textBody);
            h += 8 + th + 18;
        }
        return h;
    });
}

} // namespace vt
