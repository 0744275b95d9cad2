#include "scenes/planet_glyph_scene.h"

#include <QLineF>
#include <QtMath>
#include <array>
#include <cmath>
#include <map>

namespace vt {

namespace {

using scene::Circle;
using scene::Line;
using scene::Path;
using scene::Polygon;
using scene::Scene;

QRgb _alpha(QRgb c, double a) { return qRgba(qRed(c), qGreen(c), qBlue(c), qBound(0, int(a * 255 + 0.5), 255)); }

QRgb _mix(QRgb a, QRgb b, double t)
{
    const auto m = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return qRgba(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)), 255);
}

// The colour at `t` (0 light centre … 1 rim) of evenly spaced stops.
QRgb _stop(const std::vector<QRgb> &stops, double t)
{
    const double x = qBound(0.0, t, 1.0) * double(stops.size() - 1);
    const int i = std::min(int(x), int(stops.size()) - 2);
    return _mix(stops[size_t(i)], stops[size_t(i) + 1], x - i);
}

// A soft glow: rings of falling opacity out to `radius + 2·sigma`.
void _halo(Scene &s, QPointF c, double radius, QRgb color, double opacity, double sigma)
{
    constexpr int kRings = 6;
    for (int i = kRings; i >= 1; --i) {
        const double spread = sigma * 2.0 * i / kRings;
        s.add(Circle{c, radius + spread - sigma, _alpha(color, opacity * (1.0 - double(i - 1) / kRings) / 2.0), 0, 0});
    }
}

// A sphere lit from the gradient centre: discs shrinking towards that centre,
// each a step lighter, so the light spot sits up and to the left.
void _body(Scene &s, QPointF c, double r, QPointF light, const std::vector<QRgb> &stops)
{
    constexpr int kSteps = 14;
    const QPointF focus(c.x() + light.x() * r, c.y() + light.y() * r);
    for (int i = 0; i < kSteps; ++i) {
        const double t = 1.0 - double(i) / kSteps; // 1 rim … small near the light
        const QPointF centre = focus + (c - focus) * t;
        s.add(Circle{centre, r * t, _stop(stops, t), 0, 0});
    }
}

// A horizontal stroke from c.x − r to c.x + r at height y, kept inside the disc.
void _band(Scene &s, QPointF c, double r, double y, QRgb color, double width)
{
    const double dy = y - c.y();
    if (std::abs(dy) >= r)
        return;
    const double half = std::sqrt(r * r - dy * dy);
    s.add(Line{{c.x() - half, y}, {c.x() + half, y}, color, width, false, Line::Cap::Flat});
}

// Points of an oval `w` × `h` about c turned by `turn`, from angle a0 to a1.
QPolygonF _oval(QPointF c, double w, double h, double turn, double a0, double a1, int steps = 48)
{
    QPolygonF pts;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        const double x = w / 2 * std::cos(a), y = h / 2 * std::sin(a);
        pts << QPointF(c.x() + x * std::cos(turn) - y * std::sin(turn), c.y() + x * std::sin(turn) + y * std::cos(turn));
    }
    return pts;
}

struct Plain {
    double r;           // of the width
    double halo;        // added to r; < 0: none
    QRgb haloColor;
    double haloOpacity;
    double light;
    std::vector<QRgb> stops;
    std::vector<QRgb> marks; // Jupiter: bands, dark band, spot; Saturn: ring, inner ring, bands; Rahu: rim
};

// The glyphs' own colours: each body drawn as its planet looks, not theme colours.
const std::map<QString, Plain> &glyphs()
{
    static const std::map<QString, Plain> table{
        {"jupiter", {0.35, 2, 0xFFF59E0B, 0.25, -0.3, {0xFFFFF8E1, 0xFFFFE082, 0xFFF59E0B, 0xFF8D5524, 0xFF4E2A0E}, {0xFF8D5524, 0xFF4E2A0E, 0xFFC62828}}},
        {"saturn", {0.25, -1, 0, 0, -0.3, {0xFFFFE9A8, 0xFFD2B48C, 0xFF8D6E3F, 0xFF4E3B1F}, {0xFFD4AF37, 0xFFFFE082, 0xFF8D6E3F}}},
        {"sun", {0.31, 5, 0xFFFFEB3B, 0.40, -0.2, {0xFFFFFFFF, 0xFFFFF59D, 0xFFFFB300, 0xFFD32F2F}, {}}},
        {"moon", {0.33, 2, 0xFFFFFFFF, 0.35, -0.3, {0xFFFFFFFF, 0xFFF5F5F5, 0xFFB0BEC5, 0xFF607D8B}, {}}},
        {"mars", {0.33, -1, 0, 0, -0.3, {0xFFFF8A80, 0xFFE53935, 0xFFB71C1C, 0xFF5D0A0A}, {}}},
        {"mercury", {0.31, -1, 0, 0, -0.3, {0xFFB9F6CA, 0xFF43A047, 0xFF1B5E20, 0xFF0B3D12}, {}}},
        {"venus", {0.33, 3, 0xFFFFE082, 0.40, -0.25, {0xFFFFFFFF, 0xFFFFF8E1, 0xFFFFB300, 0xFFB26A00}, {}}},
        {"ketu", {0.33, 3, 0xFFFF9800, 0.35, -0.35, {0xFFFFE0B2, 0xFFFF9800, 0xFFE65100, 0xFF5D3A1A}, {}}},
        {"rahu", {0.33, 3, 0xFF3F51B5, 0.35, -0.35, {0xFF607D8B, 0xFF37474F, 0xFF121212, 0xFF000000}, {0xFF9FA8DA}}},
    };
    return table;
}

} // namespace

QString planetGlyphKind(const QString &planet)
{
    static const QStringList kinds{"saturn", "jupiter", "rahu", "ketu", "mars", "sun", "moon", "mercury", "venus"};
    const QString k = planet.toLower();
    return kinds.contains(k) ? k : QStringLiteral("jupiter");
}

Scene planetGlyphScene(const QString &planet, QSizeF size)
{
    Scene s;
    s.size = size;
    const double w = size.width(), h = size.height();
    const QPointF c(w / 2, h / 2);
    const QString kind = planetGlyphKind(planet);
    const Plain &p = glyphs().at(kind);

    if (kind == QLatin1String("jupiter")) {
        const double r = p.r * w;
        _halo(s, c, r + p.halo, p.haloColor, p.haloOpacity, 7);
        _body(s, c, r, {p.light, p.light}, p.stops);
        _band(s, c, r, c.y() - 0.4 * r, _alpha(p.marks[0], 0.35), 3.5);
        _band(s, c, r, c.y() + 0.12 * r, _alpha(p.marks[0], 0.35), 3.5);
        _band(s, c, r, c.y() + 0.38 * r, _alpha(p.marks[1], 0.30), 2);
        s.add(Polygon{_oval({c.x() + 0.28 * r, c.y() + 0.2 * r}, 0.4 * r, 0.22 * r, 0, 0, 2 * M_PI, 24),
                      _alpha(p.marks[2], 0.7), 0, 0});
        return s;
    }
    if (kind == QLatin1String("saturn")) {
        constexpr double kTurn = -0.35;
        const double r = p.r * w;
        s.add(Path{_oval(c, 0.95 * w, 0.38 * h, kTurn, 0, 2 * M_PI), _alpha(p.marks[0], 0.7), 4});
        s.add(Path{_oval(c, 0.78 * w, 0.28 * h, kTurn, 0, 2 * M_PI), _alpha(p.marks[1], 0.5), 2});
        _body(s, c, r, {p.light, p.light}, p.stops);
        _band(s, c, r, c.y() - 3, _alpha(p.marks[2], 0.25), 2.5);
        _band(s, c, r, c.y() + 3, _alpha(p.marks[2], 0.25), 2.5);
        // The near half of the ring passes in front of the body.
        s.add(Path{_oval(c, 0.95 * w, 0.38 * h, kTurn, 0, M_PI), p.marks[0], 4});
        return s;
    }
    const double r = p.r * w;
    if (p.halo >= 0)
        _halo(s, c, r + p.halo, p.haloColor, p.haloOpacity, 6);
    _body(s, c, r, {p.light, p.light}, p.stops);
    if (kind == QLatin1String("rahu")) {
        // Rim light along the left edge of the dark disc.
        QPolygonF arc;
        for (int i = 0; i <= 24; ++i) {
            const double a = 2.2 + 2.0 * i / 24;
            arc << QPointF(c.x() + (r - 1) * std::cos(a), c.y() + (r - 1) * std::sin(a));
        }
        s.add(Path{arc, _alpha(p.marks[0], 0.6), 2});
    }
    return s;
}

} // namespace vt
