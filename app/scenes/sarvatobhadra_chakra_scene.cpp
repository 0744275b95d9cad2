/*
 * Builds the 9 × 9 chakra and the list of sensitive points as scenes of rectangles, lines, circles
 * and texts. In the chakra the order of the add calls is the painting order: paper, cell fills,
 * rays, grid lines, ring outlines, the selection, and last what is written in the cells. Drawing
 * and the hit test both divide the side by 9, so a press finds the right cell only when both get
 * the same side. The point list is independent of the grid and returns its click rectangles
 * together with its scene.
 */
#include "scenes/sarvatobhadra_chakra_scene.h"

#include "scenes/panel_scene.h"
#include "utils/app_theme.h"
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

// A line in pieces at most kSbcPieceRows rows tall: the raster engine hands
// an antialiased stroke of more rows to its helper threads and waits for
// them, which cost the canvas most of its first frame.
void _addInPieces(scene::Scene &s, const scene::Line &l)
{
    const int n = std::max(1, int(std::ceil(std::abs(l.b.y() - l.a.y()) / kSbcPieceRows)));
    for (int i = 0; i < n; ++i) {
        scene::Line piece = l;
        piece.a = l.a + (l.b - l.a) * (double(i) / n);
        // The last piece takes the line's own end, so rounding in the fractions cannot move it.
        piece.b = i + 1 == n ? l.b : l.a + (l.b - l.a) * (double(i + 1) / n);
        s.add(piece);
    }
}

// The size from `px` down, by half pixels to 6 at the least, at which `text`
// is no wider than `room` in the fonts that draw it (the long nakshatra names
// of a narrow grid).
double _fitted(const QString &text, double px, int weight, double room, const scene::TextMeasure &measure)
{
    // The loop stops at 6 without asking whether the text fits there, so a very long name can
    // still be wider than the room.
    while (px > 6 && measure(text, px, weight).width() > room)
        px -= 0.5;
    return px;
}
} // namespace

// Only the filtered `drawnRays` are painted, and only when `showRays` is set. The selection is
// used as given, so it has to lie in 0..8 both ways to fall on a cell.
scene::Scene sarvatobhadraScene(const SarvatobhadraView &v, SbcGridPoint sel, bool showRays, double side,
                                const scene::TextMeasure &measure, const SbcSubtitle &subtitle)
{
    using namespace scene;
    Scene s;
    s.size = QSizeF(side, side);
    const double cw = side / 9, ch = side / 9;
    s.add(Rect{QRectF(0, 0, side, side), AppTheme::chakraPaper});
    const SbcGrid &grid = SarvatobhadraCalculator::grid();
    const auto cellRect = [&](int r, int c) { return QRectF(c * cw, r * ch, cw, ch); };
    const auto centre = [&](int r, int c) { return QPointF((c + 0.5) * cw, (r + 0.5) * ch); };
    // In rings 0 to 2 a vowel cell's colour wins over the ring's. The centre cell's gold is
    // translucent, so the paper painted first shows through it.
    const auto cellFill = [](const SbcCell &cell) {
        const bool vowel = cell.cellType == SbcCellType::vowel;
        switch (cell.ring) {
        case 0: return vowel ? AppTheme::sbcVowel : AppTheme::sbcRing0;
        case 1: return vowel ? AppTheme::sbcVowel : AppTheme::sbcRing1;
        case 2: return vowel ? AppTheme::sbcVowel : AppTheme::sbcRing2;
        case 3: return cell.cellType == SbcCellType::center ? AppTheme::withAlpha(AppTheme::gold, 120) : AppTheme::sbcRing3;
        default: return AppTheme::sbcCell;
        }
    };
    for (const auto &row : grid)
        for (const SbcCell &cell : row)
            s.add(Rect{cellRect(cell.row, cell.column), cellFill(cell)});
    // The rays are translucent, and flat caps keep neighbouring pieces from overlapping at their
    // joints, where the colour would otherwise be laid on twice.
    if (showRays)
        for (const SbcVedhaRay &r : v.drawnRays)
            for (const SbcGridPoint &t : r.points)
                _addInPieces(s, Line{centre(r.startRow, r.startColumn), centre(t.row, t.column),
                                     AppTheme::withAlpha(r.isBenefic ? AppTheme::sbcBenefic : AppTheme::sbcMaleficLine, 60), 2, false, Line::Cap::Flat});
    // Ten lines each way bound nine cells. Only the vertical ones are split, since a horizontal
    // line spans no rows.
    for (int i = 0; i <= 9; ++i) {
        s.add(Line{QPointF(0, i * ch), QPointF(side, i * ch), AppTheme::chakraGrid, 1, false, Line::Cap::Flat});
        _addInPieces(s, Line{QPointF(i * cw, 0), QPointF(i * cw, side), AppTheme::chakraGrid, 1, false, Line::Cap::Flat});
    }
    // Ring outlines without a fill: k = 0 frames all 9 cells, k = 1 starts at cell 1 and spans 7,
    // k = 3 starts at cell 3 and spans 3.
    for (int k = 0; k < 4; ++k)
        s.add(Rect{QRectF(k * cw, k * ch, (9 - 2 * k) * cw, (9 - 2 * k) * ch), 0, AppTheme::brownDeep, 2});
    // Painted over the grid lines but before the texts, so the wash does not dim the selected
    // cell's name.
    s.add(Rect{cellRect(sel.row, sel.column), AppTheme::withAlpha(AppTheme::gold, 160), AppTheme::brownDeep, 3});
    for (const auto &row : grid)
        for (const SbcCell &cell : row) {
            const int r = cell.row, c = cell.column;
            const QPointF ctr = centre(r, c);
            // One dot marks the cell however many points share it.
            for (const SbcSensitivePoint &p : v.points)
                if (p.row == r && p.column == c) {
                    s.add(Circle{QPointF(c * cw + 6, r * ch + 6), 3, AppTheme::goldDeep});
                    break;
                }
            const QString main = cell.devanagariLabel.section(QLatin1Char('\n'), 0, 0);
            const double px = _fitted(main, cell.cellType == SbcCellType::vowel ? 13 : 11, 700, cw - 4, measure);
            const double h = measure(main, px, 700).height();
            s.add(Text{main, QPointF(ctr.x(), ctr.y() - h / 2 - 4), Anchor::TopCenter, px, 700,
                       cell.cellType == SbcCellType::center ? AppTheme::maroon : AppTheme::sbcInk});
            // Collected before the second line is placed, because its position depends on whether
            // planets stand in the cell. The pointers refer into `v.planets`, which does not
            // change while the scene is built.
            QList<const SbcPlanet *> here;
            for (const SbcPlanet &p : v.planets)
                if (p.row == r && p.column == c) here << &p;
            const QString second = subtitle ? subtitle(cell) : cell.label.section(QLatin1Char(' '), 0, 0);
            if (!second.isEmpty() && second != main) {
                const double px2 = _fitted(second, cw >= 50 ? 8.0 : 7.0, 500, cw - 4, measure);
                // Above the planets' dots in a small cell; left out where it
                // would meet the cell's name instead.
                double top = ctr.y() + 8;
                // The dots reach up to 12 above the cell's bottom (centre at 7, radius 5). In a
                // cell 40 tall with a reading 10 tall, top goes from 28 to 40 - 12 - 10 = 18.
                if (!here.isEmpty())
                    top = std::min(top, r * ch + ch - 12 - measure(second, px2, 500).height());
                // The right side is the name's lower edge less 1 of allowed overlap. With a name
                // 14 tall that is 22 in a cell 40 tall, so a top of 18 drops the reading; in a
                // cell 60 tall the top is 38 against 32 and it is drawn.
                if (top >= ctr.y() - h / 2 - 4 + h - 1) {
                    // The small reading sits on its cell's ground, so a ray crossing it does not run through its letters.
                    const QSizeF box = measure(second, px2, 500);
                    // Repeats the layers painted beneath, fill over paper and then the selection's
                    // wash, so the patch does not stand out. The alpha of 160 must stay equal to
                    // that of the selection rectangle.
                    QRgb ground = AppTheme::over(cellFill(cell), AppTheme::chakraPaper);
                    if (r == sel.row && c == sel.column) ground = AppTheme::over(AppTheme::withAlpha(AppTheme::gold, 160), ground);
                    s.add(Rect{QRectF(ctr.x() - box.width() / 2 - 1, top, box.width() + 2, box.height()), ground});
                    s.add(Text{second, QPointF(ctr.x(), top), Anchor::TopCenter, px2, 500, AppTheme::black62});
                }
            }
            double x = ctr.x() - here.size() * 10 / 2.0;
            for (const SbcPlanet *p : here) {
                const QPointF m(x + 5, r * ch + ch - 7);
                // Deep enough that the white initial on it reads.
                s.add(Circle{m, 5, AppTheme::inkOn(p->isBenefic ? AppTheme::sbcBenefic : AppTheme::sbcMalefic, AppTheme::white)});
                if (!p->planetName.isEmpty())
                    s.add(Text{p->planetName.left(1), m, Anchor::Center, 7, 700, AppTheme::white});
                x += 12;
            }
        }
    return s;
}

SbcGridPoint sbcCellAt(QPointF pos, double side)
{
    // On a side of 360 a cell is 40, so (85, 10) gives row 0, column 2, and x = 360 gives 9,
    // clamped to 8. The side must be above 0, as it is the divisor.
    const double cell = side / 9;
    const auto idx = [&](double v) { return std::clamp(int(std::floor(v / cell)), 0, 8); };
    return {idx(pos.y()), idx(pos.x())};
}

std::pair<scene::Scene, QList<std::pair<QRectF, QString>>> sbcPointsScene(const QList<SbcPointRow> &points, double width)
{
    scene::Scene sc;
    QList<std::pair<QRectF, QString>> hits;
    double y = 0;
    for (int i = 0; i < points.size(); ++i) {
        const SbcPointRow &p = points[i];
        const QString &tag = p.tag;
        const double tw = panel::tagWidth(tag, 10);
        // With a width of 300 and a tag 50 wide the room is 224: the text runs from 6 to 230 and
        // the tag is placed at 238.
        const double room = width - 12 - tw - 14;
        const QString &title = p.title;
        const double th = panel::wrappedHeight(title, room, 12, 700, 0);
        const double mh = panel::wrappedHeight(p.meaning, room, 10, 400, 0);
        // The taller of the text block and the tag decides, plus 5 above and 5 below.
        const double h = std::max(th + 1 + mh, panel::lineHeight(10, 700) + 4) + 10;
        sc.add(scene::Rect{QRectF(0, y, width, h), AppTheme::onPrimary, 0, 0, 6});
        panel::addWrapped(sc, title, QPointF(6, y + 5), room, 12, 700, AppTheme::textDark, 0);
        panel::addWrapped(sc, p.meaning, QPointF(6, y + 5 + th + 1), room, 10, 400, AppTheme::textMuted, 0);
        panel::addTag(sc, tag, width - 12 - tw, y + h / 2, 10, p.color, AppTheme::withAlpha(p.color, 20), p.color);
        // The index in the key is the position in `points`. The gaps of 6 between rows belong to
        // no rectangle.
        hits.append({QRectF(0, y, width, h), QStringLiteral("point%1").arg(i)});
        y += h + 6;
    }
    // Takes off the gap added after the last row; an empty list gives height 0.
    sc.size = QSizeF(width, points.isEmpty() ? 0 : y - 6);
    return {sc, hits};
}

} // namespace vt
