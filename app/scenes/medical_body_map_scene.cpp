/*
 * Draws a body figure made of numbered polygons and finds the number under a point. The shapes are
 * kept once in figure coordinates; bodyMapScene() maps them into the drawing area with toArea(),
 * and bodyMapZoneAt() maps a point back through the inverse. Both need the same size for a press
 * to match the picture.
 */
#include "scenes/medical_body_map_scene.h"

#include "utils/app_theme.h"

#include <QTransform>
#include <cmath>

namespace vt {

namespace {

QPolygonF poly(std::initializer_list<QPointF> pts) { return QPolygonF(QList<QPointF>(pts)); }

// The central shapes are symmetric about x = 100, so mirrored limbs meet them when kBodyMapWidth
// is 200: the arm's corner at 62 then moves to 138, the corner of region 4.
QPolygonF mirrored(const QPolygonF &p)
{
    QPolygonF m;
    for (const QPointF &q : p)
        m << QPointF(kBodyMapWidth - q.x(), q.y());
    return m;
}

QPolygonF headShape()
{
    QPolygonF p;
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * M_PI * i / 32;
        p << QPointF(100 + 26 * std::cos(a), 34 + 30 * std::sin(a));
    }
    return p;
}

// The figure's scale and offset inside a drawing area: centred, aspect kept.
QTransform toArea(QSizeF size)
{
    const double k = std::min(size.width() / kBodyMapWidth, size.height() / kBodyMapHeight);
    const double dx = (size.width() - kBodyMapWidth * k) / 2, dy = (size.height() - kBodyMapHeight * k) / 2;
    return QTransform(k, 0, 0, k, dx, dy);
}

// The mean of the corners, not the centre of the area. For the arm it is about (50, 148), which
// lies inside the shape.
QPointF centroid(const QPolygonF &p)
{
    QPointF c;
    for (const QPointF &q : p)
        c += q;
    return p.isEmpty() ? c : c / p.size();
}

} // namespace

const std::vector<BodyMapRegion> &bodyMapRegions()
{
    static const std::vector<BodyMapRegion> regions = [] {
        // Neighbouring shapes repeat each other's corners, such as (68, 318) and (97, 318) in
        // thigh and knee, so moving one means moving the other. Paired limbs share a house and are
        // therefore coloured together.
        const QPolygonF arm = poly({{62, 86}, {48, 92}, {40, 150}, {34, 214}, {48, 218}, {54, 156}, {64, 118}});
        const QPolygonF thigh = poly({{63, 238}, {86, 240}, {99, 274}, {97, 318}, {68, 318}});
        const QPolygonF knee = poly({{68, 318}, {97, 318}, {96, 346}, {70, 346}});
        const QPolygonF calf = poly({{70, 346}, {96, 346}, {92, 406}, {74, 406}});
        const QPolygonF foot = poly({{74, 406}, {92, 406}, {96, 428}, {60, 430}, {62, 420}});
        std::vector<BodyMapRegion> r = {
            {1, headShape()},
            {2, poly({{86, 62}, {114, 62}, {117, 84}, {83, 84}})},
            {3, arm},
            {3, mirrored(arm)},
            {4, poly({{62, 86}, {83, 84}, {117, 84}, {138, 86}, {136, 142}, {64, 142}})},
            {5, poly({{64, 142}, {136, 142}, {134, 180}, {66, 180}})},
            {6, poly({{66, 180}, {134, 180}, {135, 212}, {65, 212}})},
            {7, poly({{65, 212}, {135, 212}, {137, 238}, {114, 240}, {86, 240}, {63, 238}})},
            {8, poly({{86, 240}, {114, 240}, {101, 274}, {99, 274}})},
            {9, thigh},
            {9, mirrored(thigh)},
            {10, knee},
            {10, mirrored(knee)},
            {11, calf},
            {11, mirrored(calf)},
            {12, foot},
            {12, mirrored(foot)},
        };
        return r;
    }();
    return regions;
}

scene::Scene bodyMapScene(const QList<BodyZoneInfo> &zones, int selectedIndex, QSizeF size,
                          const scene::TextMeasure &)
{
    scene::Scene s;
    s.size = size;
    const QTransform t = toArea(size);
    const double k = t.m11();
    for (const BodyMapRegion &r : bodyMapRegions()) {
        // Zones, selectedIndex and the result of bodyMapZoneAt() all count from 0, houses from 1.
        const int i = r.house - 1;
        const bool selected = i == selectedIndex;
        // A list shorter than the houses leaves the remaining regions unstressed.
        const bool stressed = i >= 0 && i < zones.size() && zones[i].stressed;
        scene::Polygon p;
        p.points = t.map(r.shape);
        p.fill = selected ? AppTheme::medTeal : stressed ? AppTheme::noticeFill : AppTheme::medSkin;
        p.stroke = selected ? AppTheme::goldDeep : stressed ? AppTheme::noticeBorder : AppTheme::medSkinLine;
        p.strokeWidth = selected ? 2.0 : 1.2;
        s.add(p);
        scene::Text label;
        label.text = QString::number(r.house);
        label.pos = t.map(centroid(r.shape));
        // The number scales with the figure but stops at 9 pixels: a scale of 0.5 would give 5.5.
        label.pixelSize = std::max(9.0, 11 * k);
        label.weight = 700;
        label.color = selected ? AppTheme::gold : stressed ? AppTheme::medRed : AppTheme::textBrown;
        s.add(label);
    }
    return s;
}

int bodyMapZoneAt(QPointF pos, QSizeF size)
{
    const QTransform inv = toArea(size).inverted();
    const QPointF f = inv.map(pos);
    // The first region in the list wins where shapes overlap, as the head, reaching down to 64,
    // does with region 2, which starts at 62.
    for (const BodyMapRegion &r : bodyMapRegions())
        if (r.shape.containsPoint(f, Qt::OddEvenFill))
            return r.house - 1;
    return -1;
}

} // namespace vt
