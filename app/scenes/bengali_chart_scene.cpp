/*
 * Draws the fixed-sign grid and fills each sign's cell with its label, the ascendant mark and the
 * planet words. Two tables in unit fractions, both indexed by sign - 1, drive everything: anchors
 * place the texts and resolve presses, regions bound the texts. Each cell first tries fixed
 * offsets from its anchor and falls back to flowing the words inside its region. Houses are
 * derived from the ascendant's sign, so without a valid one only the sign names are drawn.
 */
#include "scenes/bengali_chart_scene.h"

#include <array>
#include "utils/app_theme.h"

namespace vt {

namespace {

using scene::Text;

constexpr QRgb kAscCircle = AppTheme::chartAscCircle;
constexpr QRgb kAscText = AppTheme::chartAscText;
constexpr double kLabelSize = 9, kPlanetSize = 8.5, kWrap = 80;

constexpr double t = 1.0 / 3, tt = 2.0 / 3;
// Must keep the order of kRegions, and each point must lie inside its own region, since texts are
// laid out around it.
constexpr QPointF kAnchors[12] = {{0.5, 1.0 / 6}, {0.2, 1.0 / 12}, {1.0 / 12, 0.2}, {1.0 / 6, 0.5},
                                               {1.0 / 12, 0.8}, {0.2, 11.0 / 12}, {0.5, 5.0 / 6}, {0.8, 11.0 / 12},
                                               {11.0 / 12, 0.8}, {5.0 / 6, 0.5}, {11.0 / 12, 0.2}, {0.8, 1.0 / 12}};
// Every outline has to stay convex: insideConvex and flowInPolygon take one x interval per height,
// which is only right for a convex shape.
const std::array<std::vector<QPointF>, 12> kRegions = {{
    {{t, 0}, {tt, 0}, {tt, t}, {t, t}},
    {{0, 0}, {t, 0}, {t, t}},
    {{0, 0}, {0, t}, {t, t}},
    {{0, t}, {t, t}, {t, tt}, {0, tt}},
    {{0, tt}, {0, 1}, {t, tt}},
    {{0, 1}, {t, 1}, {t, tt}},
    {{t, tt}, {tt, tt}, {tt, 1}, {t, 1}},
    {{tt, 1}, {1, 1}, {tt, tt}},
    {{1, 1}, {1, tt}, {tt, tt}},
    {{tt, t}, {1, t}, {1, tt}, {tt, tt}},
    {{1, 0}, {1, t}, {tt, t}},
    {{tt, 0}, {1, 0}, {tt, t}},
}};

bool _validSign(int s) { return s >= 1 && s <= 12; }

Text _centred(const QString &text, QPointF pos, double size, QRgb color)
{
    return Text{.text = text, .pos = pos, .pixelSize = size, .weight = 700, .color = color, .maxWidth = kWrap};
}

} // namespace

QPointF BengaliChartScene::signAnchor(int sign, double side)
{
    // An invalid sign gives the origin here and an empty polygon in signRegion, so neither table
    // is read out of bounds.
    return _validSign(sign) ? kAnchors[sign - 1] * side : QPointF();
}

QPolygonF BengaliChartScene::signRegion(int sign, double side)
{
    QPolygonF poly;
    if (_validSign(sign))
        for (const QPointF &f : kRegions[sign - 1])
            poly << f * side;
    return poly;
}

int BengaliChartScene::detectSign(QPointF pos, QSizeF size)
{
    // Goes by distance to the anchors, not by the cell outlines, so even a press outside the
    // square yields a sign.
    return chart::nearestAnchor(kAnchors, pos, size) + 1;
}

int BengaliChartScene::houseOfTap(const ChartInput &input, int sign)
{
    // houseOfSign wraps any number into 1..12, so an invalid ascendant has to be caught before the
    // call. With ascendant 4, sign 2 is house 11.
    return _validSign(input.ascSign) ? chart::houseOfSign(input.ascSign, sign) : 1;
}

QStringList BengaliChartScene::planetWords(const ChartInput &input, int house, const AbbrMap &planets)
{
    QStringList words;
    // Ascendant entries are left out because buildScene draws that mark itself from ascSign.
    for (const Planet &p : chart::housePlanets(input.houseMap, house))
        if (!chart::isAscendantEntry(p.name))
            words << chart::planetAbbr(planets, p.name) + chart::markers(p, false);
    return words;
}

scene::Scene BengaliChartScene::buildScene(const ChartInput &input, double side, const Labels &labels,
                                      const scene::TextMeasure &measure)
{
    scene::Scene s = chart::framedScene(side);
    if (side <= 0)
        return s;
    const double w = side, h = side;
    for (double f : {t, tt}) {
        s.add(chart::line({f * w, 0}, {f * w, h}));
        s.add(chart::line({0, f * h}, {w, f * h}));
    }
    // Each diagonal runs from an outer corner to the nearest corner of the centre cell and splits
    // a corner cell into two signs.
    s.add(chart::line({0, 0}, {t * w, t * h}));
    s.add(chart::line({w, 0}, {tt * w, t * h}));
    s.add(chart::line({0, h}, {t * w, tt * h}));
    s.add(chart::line({w, h}, {tt * w, tt * h}));
    s.add(scene::Rect{.rect = {t * w, t * h, t * w, t * h}, .fill = chart::kCentreTint, .stroke = chart::kLine,
                      .strokeWidth = chart::kLineWidth});

    const bool hasHouses = _validSign(input.ascSign);
    for (int sign = 1; sign <= 12; ++sign) {
        const QPointF a = signAnchor(sign, side);
        const QString abbr = chart::signAbbr(labels.signs, sign, 2);
        if (!hasHouses) {
            s.add(_centred(abbr, a, kLabelSize, chart::kText));
            continue;
        }
        const int house = chart::houseOfSign(input.ascSign, sign);
        const bool asc = sign == input.ascSign;
        const bool occupied = !chart::housePlanets(input.houseMap, house).isEmpty();
        const QStringList words = planetWords(input, house, labels.planets);

        // The order matters: the sign label, then the ascendant mark if there is one, then the
        // joined words. The fallback below keeps the leading entries by count.
        std::vector<Text> texts;
        texts.push_back(_centred(abbr + QStringLiteral(" (H") + QString::number(house) + QLatin1Char(')'),
                                 occupied || asc ? a - QPointF(0, 10) : a, kLabelSize, chart::kText));
        if (asc)
            texts.push_back(_centred(labels.ascendant, a + QPointF(0, 2), kLabelSize, kAscText));
        if (!words.isEmpty())
            texts.push_back(_centred(words.join(QLatin1Char(' ')), a + QPointF(0, asc ? 12 : 8), kPlanetSize,
                                     chart::kText));

        // The fixed places when they keep clear of each other and of the
        // lines; else the words flow in rows through the place, smaller if need be.
        const QPolygonF region = signRegion(sign, side);
        std::vector<QRectF> boxes;
        for (const Text &x : texts)
            boxes.push_back(scene::inkBox(scene::textBox(x, measure)));
        // Every box must lie in the region with 1 px to spare and touch no other box; the first
        // failure ends both loops.
        bool fits = true;
        for (size_t i = 0; i < boxes.size() && fits; ++i) {
            fits = scene::insideConvex(region, boxes[i], 1);
            for (size_t j = i + 1; j < boxes.size() && fits; ++j)
                fits = !boxes[i].intersects(boxes[j]);
        }
        if (!fits) {
            const size_t fixedCount = asc ? 2 : 1;
            // The first scale that fits wins. If even 0.5 fails, texts is left as it was and the
            // fixed places are drawn after all.
            for (double scale : {1.0, 0.9, 0.8, 0.7, 0.6, 0.5}) {
                std::vector<Text> flowed(texts.begin(), texts.begin() + fixedCount);
                for (const QString &word : words)
                    flowed.push_back(_centred(word, {}, kPlanetSize * scale, chart::kText));
                // The label and ascendant mark shrink no further than 0.8: at scale 0.6 the words
                // are 5.1 px but the label stays at 7.2.
                for (size_t i = 0; i < fixedCount; ++i)
                    flowed[i].pixelSize = kLabelSize * qMax(scale, 0.8);
                std::vector<QSizeF> sizes;
                std::vector<bool> newRow;
                for (size_t i = 0; i < flowed.size(); ++i) {
                    // Wrapping is switched off so that each text is drawn on the single line that
                    // was measured for it.
                    flowed[i].maxWidth = 0;
                    sizes.push_back(measure(flowed[i].text, flowed[i].pixelSize, 700));
                    // Starts a row for each fixed text and for the first word; later words join a
                    // row while they fit. With the ascendant, indexes 0, 1 and 2 open rows and 3
                    // onwards flow.
                    newRow.push_back(i <= fixedCount);
                }
                if (auto placed = scene::flowInPolygon(region, sizes, newRow, a, 3, 0, 1)) {
                    for (size_t i = 0; i < flowed.size(); ++i)
                        flowed[i].pos = (*placed)[i].center();
                    texts = std::move(flowed);
                    break;
                }
            }
        }
        // Added before the texts so that they are painted over the circle.
        if (asc)
            s.add(scene::Circle{.centre = a, .radius = 12, .fill = kAscCircle});
        for (const Text &x : texts)
            s.add(x);
    }
    return s;
}

} // namespace vt
