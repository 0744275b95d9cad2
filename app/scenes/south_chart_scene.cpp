/*
 * Lays out a chart whose signs keep fixed cells while the ascendant decides which house falls in
 * each. `kPlaces` is the one table behind both the drawing and the hit test, so a change to it
 * moves both together. For each sign `buildScene` works out the house, gets its words from
 * `chipTexts`, finds a size at which they fit and then paints them. Without an ascendant in 1..12
 * the sign names, the centre and the frame are still drawn, but no houses or chips.
 */
#include "scenes/south_chart_scene.h"

#include <array>
#include "utils/app_theme.h"

namespace vt {

namespace {

using scene::Anchor;
using scene::Text;

constexpr QRgb kAscTint = AppTheme::amberPale;
constexpr QRgb kAscChip = AppTheme::chartAscChip;
constexpr QRgb kRetroChip = AppTheme::chartRetroChip;
constexpr QRgb kHint = AppTheme::chartHint;
constexpr double kChipSize = 9, kChipPadX = 3, kChipPadY = 1;

// (row, column) of each sign, Aries first.
constexpr std::array<std::pair<int, int>, 12> kPlaces = {{{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3},
                                                          {3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}};

bool _validSign(int s) { return s >= 1 && s <= 12; }

struct Chip {
    QString text;
    QRgb fill;
    QSizeF textSize;
};

} // namespace

// Sign 4 has the place (1, 3), so its cell starts at x = 3c, y = c. A number outside 1..12 gives
// an empty rectangle.
QRectF SouthChartScene::signCell(int sign, double side)
{
    if (!_validSign(sign))
        return {};
    const double c = side / 4;
    const auto [row, col] = kPlaces[sign - 1];
    return {col * c, row * c, c, c};
}

std::optional<int> SouthChartScene::detectSign(QPointF pos, QSizeF size)
{
    if (size.width() <= 0 || size.height() <= 0 || pos.x() < 0 || pos.y() < 0 || pos.x() >= size.width() ||
        pos.y() >= size.height())
        return std::nullopt;
    // Each axis is scaled by its own length, so the area need not be square. At 400 × 400 the
    // press (350, 150) gives column 3, row 1, which is sign 4.
    const int col = int(pos.x() * 4 / size.width()), row = int(pos.y() * 4 / size.height());
    // The four inner places are not in the table, so a press there runs through the loop and ends
    // with no sign.
    for (int s = 1; s <= 12; ++s)
        if (kPlaces[s - 1] == std::make_pair(row, col))
            return s;
    return std::nullopt;
}

int SouthChartScene::houseOfTap(const ChartInput &input, int sign)
{
    return _validSign(input.ascSign) ? chart::houseOfSign(input.ascSign, sign) : 1;
}

QStringList SouthChartScene::chipTexts(const ChartInput &input, int house, const Labels &labels)
{
    QStringList out;
    if (house == 1)
        out << labels.ascendant;
    for (const Planet &p : chart::housePlanets(input.houseMap, house)) {
        // The ascendant is already named by the label put first in house 1, so its own entry in
        // the map would show it twice.
        if (chart::isAscendantEntry(p.name))
            continue;
        const QString t = chart::planetAbbr(labels.planets, p.name) + chart::markers(p);
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

scene::Scene SouthChartScene::buildScene(const ChartInput &input, double side, const Labels &labels,
                                    const scene::TextMeasure &measure)
{
    scene::Scene s = chart::emptyScene(side);
    if (side <= 0)
        return s;
    const double c = side / 4;
    const bool hasHouses = _validSign(input.ascSign);

    for (int sign = 1; sign <= 12; ++sign) {
        const QRectF cell = signCell(sign, side);
        const bool asc = hasHouses && sign == input.ascSign;
        s.add(scene::Rect{.rect = cell, .fill = asc ? kAscTint : 0, .stroke = chart::kLine, .strokeWidth = 0.5});
        const Text name{.text = chart::signAbbr(labels.signs, sign), .pos = cell.topLeft() + QPointF(4, 3),
                        .anchor = Anchor::TopLeft, .pixelSize = 9, .weight = 700, .color = chart::kText};
        s.add(name);
        const double lineHeight = measure(name.text, 9, 700).height();
        if (!hasHouses)
            continue;
        const int house = chart::houseOfSign(input.ascSign, sign);
        const QString h = QStringLiteral("H") + QString::number(house);
        s.add(Text{.text = h, .pos = {cell.right() - 4 - measure(h, 8, 700).width(), cell.top() + 4},
                   .anchor = Anchor::TopLeft, .pixelSize = 8, .weight = 700, .color = chart::kLine});

        // Chips flow left to right and wrap; when they would run out of the
        // cell they are set smaller until all of them fit.
        std::vector<Chip> chips;
        // The ascendant's colour goes only to the first chip of house 1, so a later chip with the
        // same text does not get it. Otherwise an asterisk in the text picks the other colour, and
        // a fill of 0 means no background is painted.
        for (const QString &t : chipTexts(input, house, labels))
            chips.push_back({t, t == labels.ascendant && house == 1 && chips.empty() ? kAscChip
                                : t.contains(QLatin1Char('*'))                     ? kRetroChip
                                                                                   : 0,
                             {}});
        // The chips get what is left below the sign's name, with margins of 3. In a cell of 80
        // with a name 11 tall the area starts 16 down and is 74 wide and 61 tall.
        const QRectF area(cell.left() + 3, cell.top() + 3 + lineHeight + 2, cell.width() - 6,
                          cell.bottom() - 3 - (cell.top() + 3 + lineHeight + 2));
        std::vector<QRectF> boxes;
        double scale = 1;
        // Each try lays out all chips afresh. If none fits, the layout at 0.5 is the one painted.
        for (double tryScale : {1.0, 0.9, 0.8, 0.7, 0.6, 0.5}) {
            scale = tryScale;
            boxes.clear();
            double x = area.left(), y = area.top(), rowHeight = 0;
            bool fits = true;
            for (Chip &chip : chips) {
                chip.textSize = measure(chip.text, kChipSize * scale, 700);
                const QSizeF box(chip.textSize.width() + 2 * kChipPadX * scale,
                                 chip.textSize.height() + 2 * kChipPadY * scale);
                // The first chip of a row does not wrap even when it is too wide, since a new row
                // would give it no more space; it fails the fit test below instead.
                if (x > area.left() && x + box.width() > area.right()) {
                    x = area.left();
                    y += rowHeight + 1;
                    rowHeight = 0;
                }
                boxes.emplace_back(QPointF(x, y), box);
                // A failed fit does not end the loop, because `boxes` must hold one entry per chip
                // for the painting below, even after the last try. The 1e-9 absorbs rounding at
                // the edges.
                fits = fits && x + box.width() <= area.right() + 1e-9 && y + box.height() <= area.bottom() + 1e-9;
                x += box.width() + 2;
                rowHeight = qMax(rowHeight, box.height());
            }
            if (fits)
                break;
        }
        for (size_t i = 0; i < chips.size(); ++i) {
            if (chips[i].fill)
                s.add(scene::Rect{.rect = boxes[i], .fill = chips[i].fill, .radius = 3 * scale});
            s.add(Text{.text = chips[i].text, .pos = boxes[i].center(), .pixelSize = kChipSize * scale,
                       .weight = 700, .color = chart::kText});
        }
    }

    const QRectF centre(c, c, 2 * c, c);
    s.add(scene::Rect{.rect = centre, .stroke = chart::kLine, .strokeWidth = 0.5});
    Text label{.text = input.label, .pos = {}, .pixelSize = 11, .weight = 700, .color = chart::kText,
               .maxWidth = centre.width() - 8};
    Text hint{.text = QStringLiteral("Tap any sign to inspect"), .pos = {}, .pixelSize = 8.5, .color = kHint,
              .maxWidth = centre.width() - 8};
    // Label and hint are centred as one block. With heights 14 and 11 and the gap of 2 the block
    // is 27 tall, so the label's middle lies 7 and the hint's 21.5 below its top. Without a label
    // its height and the gap are 0, and the hint alone is centred.
    const QSizeF ls = input.label.isEmpty() ? QSizeF(0, 0) : scene::textBox(label, measure).size();
    const QSizeF hs = scene::textBox(hint, measure).size();
    const double gap = input.label.isEmpty() ? 0 : 2;
    const double top = centre.center().y() - (ls.height() + gap + hs.height()) / 2;
    label.pos = {centre.center().x(), top + ls.height() / 2};
    hint.pos = {centre.center().x(), top + ls.height() + gap + hs.height() / 2};
    if (!input.label.isEmpty())
        s.add(label);
    s.add(hint);
    // The outer frame comes last so that the cells' thin outlines do not run over it.
    s.add(scene::Rect{.rect = {0, 0, side, side}, .stroke = chart::kLine, .strokeWidth = 2});
    return s;
}

} // namespace vt
