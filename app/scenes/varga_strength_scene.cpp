/*
 * Builds three stacks of drawing items for a width the caller chooses: a grid of equal tiles, a
 * plain list with bars, and a grid of cards. Text is measured first, so the free space between
 * fixed items is known before the flexible text is cut to it. A running y then carries the layout
 * downwards, and the scene's size is set last from where it ended, with height 0 for an empty
 * list. The small helpers at the top hold the tile, bar and pill shapes, so measuring and drawing
 * must go on using the same paddings.
 */
#include "scenes/varga_strength_scene.h"

#include "scenes/panel_scene.h"
#include "utils/app_theme.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

// The aspect cards share these paddings and the inset, but keep their own gap of 12 between cards,
// so a change to kTileGap moves only the house tiles.
constexpr double kTileGap = 10, kTilePadX = 10, kTilePadY = 8, kBarH = 6, kGridInset = 10;
constexpr QRgb kTileFill = AppTheme::balaTile, kTileBorder = AppTheme::balaTileLine;

void addTile(scene::Scene &sc, const QRectF &r) { sc.add(scene::Rect{r, kTileFill, kTileBorder, 1, 10}); }

// A thin track with its filled share, as in the strength graphs.
void addThinBar(scene::Scene &sc, double x, double y, double w, double fraction, QRgb color)
{
    // The full-width track goes in first so that the filled share lies over it.
    sc.add(scene::Rect{QRectF(x, y, w, kBarH), AppTheme::barTrack, 0, 0, 3});
    const double f = std::clamp(fraction, 0.0, 1.0);
    // The fraction is clamped, so 1.2 fills the whole track and a negative value counts as 0. At 0
    // no fill is added, which avoids a rounded rectangle of no width.
    if (f > 0)
        sc.add(scene::Rect{QRectF(x, y, w * f, kBarH), color, 0, 0, 3});
}

QRgb scoreFill(bool strong) { return strong ? AppTheme::successPale : AppTheme::amberPale; }

// The width of a rounded tag around a text, padded 6 a side.
double pillWidth(const QString &text, double px) { return panel::textWidth(text, px, 700) + 12; }
double pillHeight(double px) { return panel::lineHeight(px, 700) + 2; }

// The pill is centred on midY, so pills of different text sizes line up in one row. The text
// starts 6 from the left, half of the 12 that pillWidth adds.
void addPill(scene::Scene &sc, const QString &text, double left, double midY, double px, QRgb fg, QRgb fill,
             QRgb border, double radius)
{
    const double w = pillWidth(text, px), h = pillHeight(px);
    // A border colour of 0 means no outline, so the stroke width drops to 0 with it.
    sc.add(scene::Rect{QRectF(left, midY - h / 2, w, h), fill, border, border ? 1.0 : 0.0, radius});
    sc.add(panel::textItem(text, QPointF(left + 6, midY), scene::Anchor::CenterLeft, px, 700, fg));
}

// Tiles in rows of `cols`, each `h` tall, inset from the panel's edges: the
// rectangle of tile i.
QRectF tileRect(int i, int cols, double width, double h)
{
    // The insets and the gaps between columns come off before the division: at width 450 with 4
    // columns, (450 - 20 - 30) / 4 = 100. Tile 5 is then in column 1 of row 1, with its left edge
    // at 10 + 110 = 120.
    const double w = (width - 2 * kGridInset - (cols - 1) * kTileGap) / cols;
    return QRectF(kGridInset + (i % cols) * (w + kTileGap), kGridInset + (i / cols) * (h + kTileGap), w, h);
}

} // namespace

int vargaHouseTileColumns(const QList<VargaHouseTile> &tiles, double width)
{
    // The widest first line of a tile: house chip, sign name, score pill.
    double need = 0;
    // The sum mirrors the first row as vargaHouseTilesScene draws it: same text sizes and weights,
    // 6 after the chip, 8 before the score. Change both together, or the column count no longer
    // matches what is drawn.
    for (const VargaHouseTile &t : tiles)
        need = std::max(need, 2 * kTilePadX + pillWidth(t.chip, 12) + 6 + panel::textWidth(t.sign, 13, 600) + 8 +
                                  pillWidth(t.score, 11));
    int cols = 4;
    // With need 120 at width 450, four columns give 100 and three give about 136.7, so the result
    // is 3. It stops at 1 even if the line is still too wide; the sign name is then cut. The
    // result is at least 1, so callers can divide by it.
    while (cols > 1 && (width - 2 * kGridInset - (cols - 1) * kTileGap) / cols < need)
        --cols;
    return cols;
}

scene::Scene vargaHouseTilesScene(const QList<VargaHouseTile> &tiles, double width, const QString &none)
{
    scene::Scene sc;
    // Row heights come from the fonts and not from the texts, so all tiles get the same height and
    // tileRect can place them by index alone.
    const double row1 = std::max(pillHeight(12), pillHeight(11)), row2 = panel::lineHeight(12, 400),
                 row3 = std::max(panel::lineHeight(12, 700), panel::lineHeight(11, 400));
    const double gap = 5, h = 2 * kTilePadY + row1 + gap + row2 + gap + row3 + gap + kBarH;
    const int cols = vargaHouseTileColumns(tiles, width);
    for (int i = 0; i < tiles.size(); ++i) {
        const VargaHouseTile &t = tiles[i];
        const QRectF r = tileRect(i, cols, width, h);
        addTile(sc, r);
        const double left = r.left() + kTilePadX, right = r.right() - kTilePadX;
        double y = r.top() + kTilePadY;
        const double mid1 = y + row1 / 2;
        addPill(sc, t.chip, left, mid1, 12, AppTheme::gold, AppTheme::maroon, 0, 6);
        const double scoreW = pillWidth(t.score, 11);
        addPill(sc, t.score, right - scoreW, mid1, 11, t.strong ? AppTheme::successDeep : AppTheme::amberDeep, scoreFill(t.strong),
                t.strong ? AppTheme::successEdge : AppTheme::goldPale, 9);
        const double signLeft = left + pillWidth(t.chip, 12) + 6;
        // The sign name gets what is left between the two pills, less the gap of 8, so both pills
        // are measured before it is cut.
        sc.add(panel::textItem(panel::elided(t.sign, right - scoreW - 8 - signLeft, 13, 600), QPointF(signLeft, mid1),
                               scene::Anchor::CenterLeft, 13, 600, AppTheme::textDark));
        y += row1 + gap;
        sc.add(panel::textItem(panel::elided(t.bhava, right - left, 12, 400), QPointF(left, y), scene::Anchor::TopLeft,
                               12, 400, AppTheme::inkGrey));
        y += row2 + gap;
        const double mid3 = y + row3 / 2;
        // The lord may take at most 60% of the line, so a long name leaves space for the
        // occupants: with 100 available it stops at 60, and after the gap of 6 the occupants have
        // 34.
        const double lordW = std::min(panel::textWidth(t.lord, 12, 600), (right - left) * 0.6);
        sc.add(panel::textItem(panel::elided(t.lord, lordW, 12, 600), QPointF(left, mid3), scene::Anchor::CenterLeft,
                               12, 600, AppTheme::balaBar));
        const double occLeft = left + lordW + 6;
        scene::Text occ = t.occupants.isEmpty()
                              ? panel::textItem(panel::elided(none, right - occLeft, 11, 400), QPointF(occLeft, mid3),
                                                scene::Anchor::CenterLeft, 11, 400, AppTheme::inkGreyFaint)
                              : panel::textItem(panel::elided(t.occupants, right - occLeft, 12, 700),
                                                QPointF(occLeft, mid3), scene::Anchor::CenterLeft, 12, 700, AppTheme::amberText);
        // The placeholder is set apart by italics as well as by its smaller, fainter text.
        occ.italic = t.occupants.isEmpty();
        sc.add(occ);
        y += row3 + gap;
        addThinBar(sc, left, y, right - left, t.fraction, t.strong ? AppTheme::success : AppTheme::amberBright);
    }
    // Division rounded up: 5 tiles in 4 columns give (5 + 3) / 4 = 2 rows, and no tiles give 0,
    // which sets the height to 0 below.
    const int rows = (int(tiles.size()) + cols - 1) / cols;
    sc.size = QSizeF(width, rows > 0 ? 2 * kGridInset + rows * h + (rows - 1) * kTileGap : 0);
    return sc;
}

scene::Scene vargaDignityScene(const QList<VargaDignityRow> &strengths, double width)
{
    scene::Scene sc;
    const double lh = std::max(panel::lineHeight(13, 700), panel::lineHeight(12, 400));
    double y = 0;
    for (const VargaDignityRow &s : strengths) {
        const QString score = QString::number(s.score) + QStringLiteral("%");
        const QString &name = s.planet;
        const double scoreW = panel::textWidth(score, 13, 700);
        // The name is capped at 40% of the width so that the status and score keep their place on
        // the line.
        const double nameW = std::min(panel::textWidth(name, 13, 700), width * 0.4);
        const double mid = y + lh / 2;
        sc.add(panel::textItem(panel::elided(name, nameW, 13, 700), QPointF(0, mid), scene::Anchor::CenterLeft, 13, 700,
                               AppTheme::textDark));
        const QString &status = s.status;
        // The status fills the middle, 9 after the name and 12 before the score: at width 300 with
        // a name of 60 and a score of 30 it has 189.
        sc.add(panel::textItem(panel::elided(status, width - nameW - 9 - scoreW - 12, 12, 400), QPointF(nameW + 9, mid),
                               scene::Anchor::CenterLeft, 12, 400, AppTheme::inkGreyMuted));
        sc.add(panel::textItem(score, QPointF(width, mid), scene::Anchor::CenterRight, 13, 700, AppTheme::textDark));
        y += lh + 8;
        // The bar clamps its share while the printed score does not, so a score of 120 reads
        // "120%" over a full bar.
        addThinBar(sc, 0, y, width, s.score / 100.0, AppTheme::amberText);
        y += kBarH + 8;
    }
    // The loop leaves a gap of 8 after the last bar, which is taken off here; an empty list would
    // otherwise give -8.
    sc.size = QSizeF(width, strengths.isEmpty() ? 0 : y - 8);
    return sc;
}

scene::Scene vargaAspectsScene(const QList<VargaAspectCard> &list, double width)
{
    scene::Scene sc;
    const double inner = width - 2 * kGridInset;
    int cols = 4;
    // A card is kept at 190 or wider while more than one column remains. At width 700 the inner
    // width is 680: four columns give 161, three give about 218.7, so three are used.
    while (cols > 1 && (inner - (cols - 1) * 12) / cols < 190)
        --cols;
    const double cardW = (inner - (cols - 1) * 12) / cols;
    const double lTitle = panel::lineHeight(16, 700), l12 = panel::lineHeight(12, 400),
                 l12b = panel::lineHeight(12, 700), l11 = panel::lineHeight(11, 400), gap = 3;
    // Must add up the same steps as the drawing loop below. The last gap that loop adds to y is
    // left out here, since only the bottom padding follows it.
    const auto cardHeight = [&](const VargaAspectCard &s) {
        double h = 2 * kTilePadY + lTitle + gap + l12;
        if (!s.status.isEmpty())
            h += gap + l11;
        h += s.lines.size() * (gap + l12b + gap + l11 + gap + kBarH);
        return h;
    };
    double top = kGridInset;
    for (int first = 0; first < list.size(); first += cols) {
        // Two passes over the row: the tallest card sets the height first, then every card of the
        // row is drawn with it so that their lower edges align.
        double rowH = 0;
        for (int i = first; i < std::min<int>(first + cols, list.size()); ++i)
            rowH = std::max(rowH, cardHeight(list[i]));
        for (int i = first; i < std::min<int>(first + cols, list.size()); ++i) {
            const VargaAspectCard &s = list[i];
            const QRectF r(kGridInset + (i - first) * (cardW + 12), top, cardW, rowH);
            addTile(sc, r);
            const double left = r.left() + kTilePadX, right = r.right() - kTilePadX, room = right - left;
            double y = r.top() + kTilePadY;
            // Draws one cut line at y and moves y on by its height and a gap, so the order of the
            // calls is the order on the card.
            const auto line = [&](const QString &text, double px, int weight, QRgb color, double lh) {
                sc.add(panel::textItem(panel::elided(text, room, px, weight), QPointF(left, y), scene::Anchor::TopLeft, px,
                                       weight, color));
                y += lh + gap;
            };
            line(s.title, 16, 700, AppTheme::maroon, lTitle);
            line(s.placement, 12, 400, AppTheme::inkGrey, l12);
            if (!s.status.isEmpty())
                line(s.status, 11, 700, AppTheme::amberDeep, l11);
            for (const VargaAspectLine &a : s.lines) {
                const QString pct = QString::number(a.strength) + QStringLiteral("%");
                const double pctW = panel::textWidth(pct, 12, 700);
                // The percentage is never cut; the target takes the rest of the line, less a gap
                // of 6.
                sc.add(panel::textItem(pct, QPointF(right, y + l12b / 2), scene::Anchor::CenterRight, 12, 700,
                                       AppTheme::textDark));
                sc.add(panel::textItem(panel::elided(a.target, room - pctW - 6, 12, 600),
                                       QPointF(left, y + l12b / 2), scene::Anchor::CenterLeft, 12, 600,
                                       AppTheme::textDark));
                y += l12b + gap;
                line(a.detail, 11, 400, AppTheme::inkGreyMuted, l11);
                addThinBar(sc, left, y, room, a.strength / 100.0, AppTheme::indigo);
                y += kBarH + gap;
            }
        }
        top += rowH + 12;
    }
    // Swaps the gap of 12 left after the last row for the bottom inset.
    sc.size = QSizeF(width, list.isEmpty() ? 0 : top - 12 + kGridInset);
    return sc;
}

} // namespace vt
