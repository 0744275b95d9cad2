#include "scenes/north_chart_scene.h"

#include "utils/numeric.h"

#include <array>
#include <cmath>

namespace vt {

namespace {

using scene::Anchor;
using scene::Text;

constexpr double kSignSize = 13, kNameSize = 13, kDegreeSize = 8, kMarkSize = 10;
// Of a laid-out line, the share above the baseline: runs of different sizes
// in the raised group share one baseline.
constexpr double kAscentShare = 0.75;

constexpr std::array<QPointF, 12> kAnchors = {{{0.50, 0.22}, {0.25, 0.12}, {0.12, 0.25}, {0.22, 0.50},
                                               {0.12, 0.75}, {0.25, 0.88}, {0.50, 0.78}, {0.75, 0.88},
                                               {0.88, 0.75}, {0.78, 0.50}, {0.88, 0.25}, {0.75, 0.12}}};
constexpr QPointF kTapCentres[12] = {{0.5, 0.25}, {0.25, 0.125}, {0.125, 0.25}, {0.25, 0.5},
                                                  {0.125, 0.75}, {0.25, 0.875}, {0.5, 0.75}, {0.75, 0.875},
                                                  {0.875, 0.75}, {0.75, 0.5}, {0.875, 0.25}, {0.75, 0.125}};
// Corner points of each house as fractions of the side.
const std::array<std::vector<QPointF>, 12> kRegions = {{
    {{0.5, 0}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.25}},
    {{0, 0}, {0.5, 0}, {0.25, 0.25}},
    {{0, 0}, {0, 0.5}, {0.25, 0.25}},
    {{0, 0.5}, {0.25, 0.25}, {0.5, 0.5}, {0.25, 0.75}},
    {{0, 1}, {0, 0.5}, {0.25, 0.75}},
    {{0, 1}, {0.5, 1}, {0.25, 0.75}},
    {{0.5, 1}, {0.25, 0.75}, {0.5, 0.5}, {0.75, 0.75}},
    {{1, 1}, {0.5, 1}, {0.75, 0.75}},
    {{1, 1}, {1, 0.5}, {0.75, 0.75}},
    {{1, 0.5}, {0.75, 0.75}, {0.5, 0.5}, {0.75, 0.25}},
    {{1, 0}, {1, 0.5}, {0.75, 0.25}},
    {{1, 0}, {0.5, 0}, {0.75, 0.25}},
}};

// One planet's texts, measured at a scale of the normal sizes.
struct PlanetLook {
    QString name, degree, marks;
    QRgb color = 0;
    double scale = 1;
    QSizeF nameSize, degreeSize, marksSize;

    double groupWidth() const { return degreeSize.width() + marksSize.width(); }
    double groupHeight() const { return qMax(degreeSize.height(), marksSize.height()); }
    // The whole pair: name, 1 px, raised group; the group starts 3 px higher.
    QSizeF box() const
    {
        const double raise = 3 * scale;
        return {nameSize.width() + 1 + groupWidth(), qMax(nameSize.height(), groupHeight() - raise) + raise};
    }
};

QString _degreeText(const Planet &p)
{
    const std::optional<double> degree = chart::shownDegree(p);
    if (!degree)
        return {};
    return QString::number(std::floor(*degree), 'f', 0).rightJustified(2, QLatin1Char('0'));
}

PlanetLook _look(const Planet &p, const AbbrMap &abbr, double scale, const scene::TextMeasure &measure)
{
    PlanetLook l;
    l.name = chart::isAscendantEntry(p.name) ? chart::ascendantMark(abbr) : chart::planetAbbr(abbr, p.name);
    l.degree = _degreeText(p);
    l.marks = chart::markers(p);
    l.color = chart::planetColor(p.name);
    l.scale = scale;
    l.nameSize = measure(l.name, kNameSize * scale, 700);
    l.degreeSize = l.degree.isEmpty() ? QSizeF(0, 0) : measure(l.degree, kDegreeSize * scale, 700);
    l.marksSize = l.marks.isEmpty() ? QSizeF(0, 0) : measure(l.marks, kMarkSize * scale, 400);
    return l;
}

// The name with its left edge at `left` and top at `top`; the raised group beside it.
void _drawPlanet(scene::Scene &s, const PlanetLook &l, double left, double top)
{
    s.add(Text{.text = l.name, .pos = {left, top}, .anchor = Anchor::TopLeft, .pixelSize = kNameSize * l.scale,
               .weight = 700, .color = l.color});
    const double groupTop = top - 3 * l.scale;
    const double baseline = groupTop + l.groupHeight() * kAscentShare;
    double x = left + l.nameSize.width() + 1;
    if (!l.degree.isEmpty()) {
        s.add(Text{.text = l.degree, .pos = {x, baseline - l.degreeSize.height() * kAscentShare},
                   .anchor = Anchor::TopLeft, .pixelSize = kDegreeSize * l.scale, .weight = 700, .color = l.color});
        x += l.degreeSize.width();
    }
    if (!l.marks.isEmpty())
        s.add(Text{.text = l.marks, .pos = {x, baseline - l.marksSize.height() * kAscentShare},
                   .anchor = Anchor::TopLeft, .pixelSize = kMarkSize * l.scale, .weight = 400, .color = l.color});
}

// The pair centred horizontally on p, the name's box centred vertically on it.
QRectF _boxAt(const PlanetLook &l, QPointF p)
{
    const double left = p.x() - (l.nameSize.width() + l.groupWidth() + 1) / 2;
    const double top = p.y() - l.nameSize.height() / 2;
    return {QPointF(left, top - 3 * l.scale), l.box()};
}

std::vector<QPointF> _places(int n, double fit)
{
    std::vector<QPointF> at;
    switch (n) {
    case 0: break;
    case 1: at = {{0, 8}}; break;
    case 2: at = {{-12, 8}, {12, 8}}; break;
    case 3: at = {{-15, 8}, {15, 8}, {0, 22}}; break;
    default: at = {{-15, 8}, {15, 8}, {-15, 22}, {15, 22}}; break;
    }
    for (QPointF &p : at)
        p *= fit;
    return at;
}

// Texts keep their sizes down to a side of kFullSide; a smaller chart (three
// side by side in a narrow window) sets them smaller so that houses hold them.
constexpr double kFullSide = 260;
double _fit(double side) { return qBound(0.6, side / kFullSide, 1.0); }

bool _overlaps(const std::vector<QRectF> &boxes)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].intersects(boxes[j]))
                return true;
    return false;
}

} // namespace

QPolygonF NorthChartScene::houseRegion(int house, double side)
{
    QPolygonF poly;
    if (house < 1 || house > 12)
        return poly;
    for (const QPointF &f : kRegions[house - 1])
        poly << f * side;
    return poly;
}

int NorthChartScene::detectHouse(QPointF pos, QSizeF size)
{
    return chart::nearestAnchor(kTapCentres, pos, size) + 1;
}

QList<Planet> NorthChartScene::shownPlanets(const ChartInput &input, int house)
{
    QList<Planet> list;
    for (const Planet &p : chart::housePlanets(input.houseMap, house))
        if (!chart::isOuterPlanet(p.name))
            list.append(p);
    if (house == 1 && std::none_of(list.cbegin(), list.cend(), [](const Planet &p) { return chart::isAscendantEntry(p.name); })) {
        Planet asc;
        asc.name = QStringLiteral("Ascendant");
        // Only a longitude the caller computed gives the marker a degree.
        const std::optional<double> lon = input.ascLongitude;
        asc.hasDegree = lon && std::isfinite(*lon);
        asc.degree = asc.hasDegree ? posMod(*lon, 30.0) : 0;
        asc.signNo = input.ascSign;
        asc.sign = signNameOfNumber(input.ascSign);
        asc.house = 1;
        list.prepend(asc);
    }
    return list;
}

scene::Scene NorthChartScene::buildScene(const ChartInput &input, double side, const AbbrMap &planetAbbr,
                                    const scene::TextMeasure &measure)
{
    scene::Scene s = chart::framedScene(side);
    if (side <= 0)
        return s;
    const double w = side, h = side;
    const double fit = _fit(side);
    s.add(chart::line({0, 0}, {w, h}));
    s.add(chart::line({w, 0}, {0, h}));
    // The inner diamond as four strokes: a stroked outline costs far more to paint.
    const QPointF diamond[] = {{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
    for (int i = 0; i < 4; ++i)
        s.add(chart::line(diamond[i], diamond[(i + 1) % 4]));

    for (int house = 1; house <= 12; ++house) {
        const QList<Planet> planets = shownPlanets(input, house);
        const QPointF anchor(kAnchors[house - 1].x() * w, kAnchors[house - 1].y() * h);
        Text sign{.text = QString::number(chart::signOfHouse(input.ascSign, house)),
                  .pos = planets.isEmpty() ? anchor : anchor - QPointF(0, 12 * fit), .pixelSize = kSignSize * fit,
                  .weight = 700, .color = chart::kText};
        const int n = int(planets.size());
        if (n == 0) {
            s.add(sign);
            continue;
        }
        const QPolygonF region = houseRegion(house, side);

        // The fixed places first; when they crowd or leave the house, rows
        // that fill the house, at a smaller size if need be.
        std::vector<PlanetLook> looks;
        for (const Planet &p : planets)
            looks.push_back(_look(p, planetAbbr, fit, measure));
        std::vector<QRectF> boxes;
        if (n <= 4) {
            const auto places = _places(n, fit);
            boxes.push_back(scene::textBox(sign, measure));
            for (int i = 0; i < n; ++i)
                boxes.push_back(_boxAt(looks[i], anchor + places[i]));
            std::vector<QRectF> ink;
            for (const QRectF &r : boxes)
                ink.push_back(scene::inkBox(r));
            const bool inside = std::all_of(ink.begin(), ink.end(),
                                            [&](const QRectF &r) { return scene::insideConvex(region, r, 1); });
            if (!inside || _overlaps(ink))
                boxes.clear();
        }
        if (boxes.empty()) {
            for (double scale : {1.0, 0.9, 0.8, 0.7, 0.6, 0.5}) {
                if (scale != 1.0)
                    for (int i = 0; i < n; ++i)
                        looks[i] = _look(planets[i], planetAbbr, fit * scale, measure);
                Text scaled = sign;
                scaled.pixelSize = kSignSize * fit * qMax(scale, 0.7);
                std::vector<QSizeF> sizes{scene::textBox(scaled, measure).size()};
                for (const PlanetLook &l : looks)
                    sizes.push_back(l.box());
                // The number on a row of its own, else beside the first planets
                // (a narrow corner of a small chart has no room for the row).
                for (bool ownRow : {true, false}) {
                    std::vector<bool> newRow(sizes.size(), false);
                    newRow[0] = true;
                    newRow[1] = ownRow;
                    if (auto placed = scene::flowInPolygon(region, sizes, newRow, anchor + QPointF(0, 4), 5 * fit * scale, 0, 1)) {
                        boxes = std::move(*placed);
                        break;
                    }
                }
                if (!boxes.empty()) {
                    sign = scaled;
                    sign.pos = boxes.front().center();
                    break;
                }
            }
        }
        if (boxes.empty()) {
            // Nothing fits even small: the fixed grid, row after row.
            boxes.push_back(scene::textBox(sign, measure));
            for (int i = 0; i < n; ++i)
                boxes.push_back(_boxAt(looks[i], anchor + QPointF(i % 2 ? 15 : -15, 8 + 14 * (i / 2)) * fit));
        }
        s.add(sign);
        for (int i = 0; i < n; ++i)
            _drawPlanet(s, looks[i], boxes[i + 1].left(), boxes[i + 1].top() + 3 * looks[i].scale);
    }
    return s;
}

} // namespace vt
