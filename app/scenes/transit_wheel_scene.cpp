/*
 * Builds a zodiac wheel as plain shapes and texts, added back to front. buildScene lays down the
 * rings, the dashed circle, the hub with its words and the twelve sign sectors, then asks
 * planetPoint where each planet's dot goes. The box of every sign label enters a list that planet
 * labels are checked against, so the signs have to be placed first.
 */
#include "scenes/transit_wheel_scene.h"

#include "utils/app_theme.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace vt {

using scene::Anchor;
using scene::Text;

namespace {

constexpr QRgb kWheel = AppTheme::brownDeep;
constexpr QRgb kAccent = AppTheme::goldDeep;
constexpr QRgb kDot = AppTheme::inkNearBlack;

// The scene's y axis points down, so a growing angle turns clockwise: 0 is the right-hand side, 90
// the bottom.
QPointF polar(QPointF c, double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return c + QPointF(radius * std::cos(a), radius * std::sin(a));
}

} // namespace

std::optional<QPointF> TransitWheelScene::planetPoint(const Planet &p, double side)
{
    const int j = signIndexOf(p.sign);
    // Without a known sign and a finite degree there is no angle, and buildScene then skips both
    // the dot and the label.
    if (j < 0 || !std::isfinite(p.degree))
        return std::nullopt;
    const double r = side / 2;
    // At side 300 the ascendant's dot sits at radius 152.5, outside the outer circle at 142.5; the
    // others sit at 80, between the dashed circle at 67.5 and the solid one at 105.
    const double distance = p.name == QLatin1String("Ascendant") ? 0.95 * r + 10 : 0.7 * r - 25;
    return polar(QPointF(r, r), distance, j * 30 + p.degree);
}

scene::Scene TransitWheelScene::buildScene(const QList<Planet> &planets, double side, const scene::TextMeasure &measure,
                                          const TransitWheelWords &words)
{
    scene::Scene s;
    side = qMax(0.0, side);
    s.size = QSizeF(side, side);
    const double r = side / 2;
    const QPointF c(r, r);
    s.add(scene::Circle{c, 0.95 * r, 0, kWheel, 2});
    s.add(scene::Circle{c, 0.7 * r, 0, kWheel, 2});
    // 5 px of line every 10 px of arc, from angle 0.
    const double R = 0.45 * r;
    // At side 300 the circumference is about 424, which gives 42 dashes. An empty square gets
    // none, so nothing below divides by a zero R.
    const int dashes = R > 0 ? int(std::floor(2 * M_PI * R / 10)) : 0;
    for (int i = 0; i < dashes; ++i) {
        QPolygonF arc;
        for (int k = 0; k <= 4; ++k)
            arc << polar(c, R, qRadiansToDegrees((10.0 * i + 5.0 * k / 4) / R));
        s.add(scene::Path{arc, kAccent, 1});
    }
    s.add(scene::Circle{c, 0.2 * r, kWheel, 0, 0});
    const double lineH = measure(words.live, 14, 700).height();
    // Half a line up and half a line down put the two words one line apart; a lone word stays on
    // the centre.
    const double lift = words.transit.isEmpty() ? 0 : lineH / 2;
    s.add(Text{words.live, c - QPointF(0, lift), Anchor::Center, 14, 700, AppTheme::white});
    if (!words.transit.isEmpty())
        s.add(Text{words.transit, c + QPointF(0, lift), Anchor::Center, 14, 700, AppTheme::white});
    static const char *const labels[12] = {"1 Ari", "2 Tau", "3 Gem", "4 Can",  "5 Leo",  "6 Vir",
                                           "7 Lib", "8 Sco", "9 Sag", "10 Cap", "11 Aqu", "12 Pis"};
    static const char *const signKeys[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                             "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    std::vector<QRectF> taken;
    for (int i = 0; i < 12; ++i) {
        s.add(scene::Line{polar(c, 0.7 * r, i * 30), polar(c, 0.95 * r, i * 30), kWheel, 2, false, scene::Line::Cap::Flat});
        const QString shortSign = words.signs.value(QLatin1String(signKeys[i]));
        const QString signLabel = shortSign.isEmpty() ? QString::fromLatin1(labels[i])
                                                      : QString::number(i + 1) + QLatin1Char(' ') + shortSign;
        const Text sign{signLabel, polar(c, 0.95 * r - 15, i * 30 + 15), Anchor::Center, 10, 700,
                        kWheel};
        taken.push_back(scene::textBox(sign, measure));
        s.add(sign);
    }
    // Planets: a label that would cover an earlier one (or a sign label)
    // steps the fewest lines up or down, so conjunct planets stay readable;
    // the dots stay where they belong.
    std::vector<Text> planetLabels;
    for (const Planet &p : planets) {
        const auto point = planetPoint(p, side);
        if (!point)
            continue;
        s.add(scene::Circle{*point, 4, kDot, 0, 0});
        const QString shortName = words.planets.value(p.name);
        Text label{shortName.isEmpty() ? p.name.left(2) : shortName, *point + QPointF(5, -5), Anchor::TopLeft, 11, 700, AppTheme::black};
        const QRectF box = scene::textBox(label, measure);
        // Holds the list by reference, so each label is also tested against the planets labelled
        // before it.
        const auto free = [&](const QRectF &b) {
            return std::none_of(taken.begin(), taken.end(), [&](const QRectF &t) { return b.intersects(t); });
        };
        QRectF placed = box;
        // Down is tried before up at each distance. After 12 steps without a gap the label returns
        // to its own place and overlaps.
        for (int step = 1; !free(placed) && step <= 12; ++step) {
            const QRectF down = box.translated(0, step * box.height()), up = box.translated(0, -step * box.height());
            placed = free(down) ? down : free(up) ? up : box;
            if (free(placed))
                break;
        }
        label.pos = placed.topLeft();
        taken.push_back(placed);
        planetLabels.push_back(label);
    }
    // Labels over every dot.
    for (Text &t : planetLabels)
        s.add(std::move(t));
    return s;
}

} // namespace vt
