/*
 * Draws a chart of twelve fixed houses with sign labels and planets in one of three layouts, and
 * turns presses on it back into house numbers. buildScene() opens a frame, lets the build function
 * for the chosen style fill its area, and closes the frame. houseAt() makes the same choice of
 * style to go from a point to a house, and press() hands that house and its planets to the
 * config's callback. No chart state is kept between calls, so drawing and pressing agree only when
 * both get the same config and side.
 */
#include "scenes/lal_kitab_chart_scene.h"

#include "utils/astro_language_helper.h"
#include "utils/app_theme.h"

#include <QtMath>
#include <cmath>

namespace vt {

using scene::Anchor;
using scene::Text;

namespace {

using namespace varga;

constexpr QRgb kFaint = AppTheme::inkGreyFaint;
constexpr double kBorder = 1.6;
constexpr double kRadius = 16;

// The planets come from varga::housePlanets(), which press() uses too, so the names drawn in a
// house and the list its callback gets have one source.
QStringList tokensOf(const LalKitabChartConfig &c, int house, const QString &lang)
{
    QStringList tokens;
    for (const Planet &p : varga::housePlanets(c.houseMap, house))
        tokens << LalKitabChartScene::planetAbbr(p.name, lang);
    return tokens;
}

void addLines(scene::Scene &s, const std::vector<Text> &texts)
{
    for (const Text &t : texts)
        s.add(t);
}

// House and sign share one number in this chart, so the house goes straight into signAbbr(). When
// the language map has no entry, house 4 with a spaced bullet between reads "4 • Can (4)".
QString houseLabel(int house, const QString &lang, const QString &between)
{
    return QString::number(house) + between + LalKitabChartScene::signAbbr(house, lang);
}

void buildNorth(scene::Scene &s, const QRectF &a, const LalKitabChartConfig &c, const QString &lang,
                const scene::TextMeasure &measure)
{
    addNorthLines(s, a, kGold, 1.3);
    // The default selectedHouse of 0 marks no house, and the range test keeps such values away
    // from northAnchor().
    if (c.selectedHouse >= 1 && c.selectedHouse <= 12)
        addSelection(s, at(a, varga::northAnchor(c.selectedHouse)), 32, 140, 1.6);
    for (int h = 1; h <= 12; ++h) {
        const QPointF p = at(a, varga::northAnchor(h));
        const QPolygonF region = scaled(a, varga::northRegion(h));
        const QRgb col = h == c.selectedHouse ? kLabelSelected : kStone;
        const QStringList tokens = tokensOf(c, h, lang);
        std::vector<Text> texts =
            fitHouse(Text{houseLabel(h, lang, QStringLiteral(" • ")), {}, Anchor::TopCenter, 9, 700, col}, 17, tokens,
                     11, 7, 700, kMaroon, region, p, measure);
        // Planet texts are picked out by colour: they were given kMaroon, the label kLabelSelected
        // or kStone. A label in kMaroon would be spaced out as well.
        for (Text &t : texts)
            if (t.color == kMaroon)
                t.letterSpacing = 0.3;
        addLines(s, texts);
        if (tokens.isEmpty()) {
            Text soya{c.emptyHouse, {p.x(), p.y() - 1}, Anchor::TopCenter, 8.5, 400, kEmpty};
            soya.italic = true;
            s.add(soya);
        }
    }
}

// Takes the same steps as buildNorth() with other anchors, regions and sizes, but an empty house
// gets a dash instead of the config's word, and planet texts get no extra letter spacing.
void buildBengali(scene::Scene &s, const QRectF &a, const LalKitabChartConfig &c, const QString &lang,
                  const scene::TextMeasure &measure)
{
    addBengaliLines(s, a, kGold, 1.3);
    if (c.selectedHouse >= 1 && c.selectedHouse <= 12)
        addSelection(s, at(a, varga::bengaliAnchor(c.selectedHouse)), 28, 140, 1.6);
    for (int h = 1; h <= 12; ++h) {
        const QPointF p = at(a, varga::bengaliAnchor(h));
        const QPolygonF region = scaled(a, varga::bengaliRegion(h));
        const QRgb col = h == c.selectedHouse ? kLabelSelected : kStone;
        const QStringList tokens = tokensOf(c, h, lang);
        addLines(s, fitHouse(Text{houseLabel(h, lang, QStringLiteral(" • ")), {}, Anchor::TopCenter, 8.5, 700, col}, 15,
                             tokens, 10.5, 7, 700, kMaroon, region, p, measure));
        if (tokens.isEmpty())
            s.add(Text{QStringLiteral("—"), p, Anchor::TopCenter, 9.5, 400, kEmpty});
    }
}

// Works in layers: cell backgrounds and the centre box go into the scene during the loop, while
// the texts and the selected cell's frame are held back until it ends, so that no later cell is
// laid over them.
void buildSouth(scene::Scene &s, const QRectF &a, const LalKitabChartConfig &c, const QString &lang,
                const scene::TextMeasure &measure)
{
    const double cw = a.width() / 4, ch = a.height() / 4;
    s.add(scene::Rect{a, 0, kBeige, 1});
    std::vector<Text> texts;
    QRectF selected;
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            const QRectF cell(a.x() + col * cw, a.y() + r * ch, cw, ch);
            const int h = varga::southSignAt(r, col);
            // Zero marks a cell that holds no house. This test comes before the selection test, so
            // a selectedHouse of 0 cannot match such a cell.
            if (h == 0) {
                // The box spans rows and columns 1 and 2, so one cell adds it for all four. In an
                // area 400 wide a cell is 100 wide, the box starts 100 from the left and is 200
                // wide, which leaves 192 for each line of text.
                if (r == 1 && col == 1) {
                    const QRectF box(a.x() + cw, a.y() + ch, 2 * cw, 2 * ch);
                    s.add(scene::Rect{box, kCentreBox, kGold, 1.6});
                    const QPointF m = box.center();
                    const QString title = QStringLiteral("Lal Kitab Teva");
                    const QString sub = QStringLiteral("Fixed Aries Clockwise Grid");
                    texts.push_back(Text{title, {m.x(), m.y() - 14}, Anchor::TopCenter,
                                         fitSize(title, 13, 7, 700, box.width() - 8, measure), 700, kDarkBrown});
                    texts.push_back(Text{sub, {m.x(), m.y() + 2}, Anchor::TopCenter,
                                         fitSize(sub, 9.5, 6, 400, box.width() - 8, measure), 400, kFaint});
                }
                continue;
            }
            if (h == c.selectedHouse) {
                s.add(scene::Rect{cell, kPaleYellow, 0, 0});
                selected = cell;
            } else {
                s.add(scene::Rect{cell, 0, kBeige, 1});
            }
            const QString label = houseLabel(h, lang, QStringLiteral(" "));
            texts.push_back(Text{label, cell.topLeft() + QPointF(4, 3), Anchor::TopLeft,
                                 fitSize(label, 8.5, 6, 700, cw - 6, measure), 700,
                                 h == c.selectedHouse ? kLabelSelected : kGrey});
            const QStringList tokens = tokensOf(c, h, lang);
            if (tokens.isEmpty())
                texts.push_back(Text{QStringLiteral("—"), cell.center(), Anchor::TopCenter, 10, 400, kSouthEmpty});
            for (Text &t : varga::fitRows(tokens, QPolygonF(cell.adjusted(2, 0, -2, -2)), cell.center().x(),
                                          cell.center().y(), 10.5, 7, 700, kMaroon, measure))
                texts.push_back(std::move(t));
        }
    }
    // Neighbouring cells share these edges, and their beige borders would run over the frame if it
    // went in during the loop. The rectangle stays null when selectedHouse matches no cell.
    if (!selected.isNull())
        s.add(scene::Rect{selected, 0, kAmberBrown, 2});
    for (Text &t : texts)
        s.add(std::move(t));
}

} // namespace

QString LalKitabChartScene::signAbbr(int sign, const QString &languageCode)
{
    static const char *const fallback[12] = {"Ari (1)", "Tau (2)", "Gem (3)", "Can (4)",  "Leo (5)",  "Vir (6)",
                                             "Lib (7)", "Sco (8)", "Sag (9)", "Cap (10)", "Aqu (11)", "Pis (12)"};
    const QString name = signNameOfNumber(sign);
    // This return has to stay ahead of the fallback lookup, because sign - 1 is a valid index only
    // for signs 1 to 12.
    if (name.isEmpty())
        return {};
    const AbbrMap &map = AstroLanguageHelper::getSignAbbrMap(languageCode);
    const auto it = map.constFind(name);
    return it != map.constEnd() ? *it : QString::fromLatin1(fallback[sign - 1]);
}

// The first match wins: the language map, then the English pairs, then the name itself. A body
// outside the nine, such as Uranus, therefore appears under its full name unless the language map
// has it.
QString LalKitabChartScene::planetAbbr(const QString &name, const QString &languageCode)
{
    static const QHash<QString, QString> english = {
        {QStringLiteral("Sun"), QStringLiteral("Su")},     {QStringLiteral("Moon"), QStringLiteral("Mo")},
        {QStringLiteral("Mars"), QStringLiteral("Ma")},    {QStringLiteral("Mercury"), QStringLiteral("Me")},
        {QStringLiteral("Jupiter"), QStringLiteral("Ju")}, {QStringLiteral("Venus"), QStringLiteral("Ve")},
        {QStringLiteral("Saturn"), QStringLiteral("Sa")},  {QStringLiteral("Rahu"), QStringLiteral("Ra")},
        {QStringLiteral("Ketu"), QStringLiteral("Ke")}};
    const AbbrMap &map = AstroLanguageHelper::getPlanetAbbrMap(languageCode);
    if (const auto it = map.constFind(name); it != map.constEnd())
        return *it;
    return english.value(name, name);
}

scene::Scene LalKitabChartScene::buildScene(const LalKitabChartConfig &c, const QString &languageCode, double side,
                                       const scene::TextMeasure &measure)
{
    scene::Scene s;
    // A negative side counts as 0. The frame has to be started first, since it supplies the area
    // the build functions draw in, and the same frame is handed back to finishFrame() at the end.
    const varga::Frame frame = varga::startFrame(s, qMax(0.0, side), kBorder, kRadius, kCream, kGold);
    switch (varga::styleOf(c.style)) {
    case varga::Style::South: buildSouth(s, frame.area, c, languageCode, measure); break;
    case varga::Style::Bengali: buildBengali(s, frame.area, c, languageCode, measure); break;
    case varga::Style::North: buildNorth(s, frame.area, c, languageCode, measure); break;
    }
    varga::finishFrame(s, frame);
    return s;
}

int LalKitabChartScene::detectSouthHouse(QPointF pos, QSizeF size)
{
    // Guards the arithmetic below: an empty size would lead to a division by zero, and converting
    // NaN or infinity to int is undefined. Such input gives house 1.
    if (!std::isfinite(pos.x()) || !std::isfinite(pos.y()) || size.width() <= 0 || size.height() <= 0)
        return 1;
    const double cw = size.width() / 4, ch = size.height() / 4;
    // A point off the grid counts for the nearest edge cell. In a 400 by 400 grid, (-20, 130)
    // gives column -1, clamped to 0, and row 1.
    const int col = std::clamp(int(std::floor(pos.x() / cw)), 0, 3);
    const int row = std::clamp(int(std::floor(pos.y() / ch)), 0, 3);
    if (const int sign = varga::southSignAt(row, col))
        return sign;
    // A press on a cell without a house is passed to nearestHouse(), with the centre of a house's
    // cell as fractions of the size: column 1, row 0 gives (0.375, 0.125).
    return varga::nearestHouse(pos, size, [](int sign) {
        const QPoint cell = varga::southCellOf(sign);
        return QPointF((cell.x() + 0.5) / 4, (cell.y() + 0.5) / 4);
    });
}

int LalKitabChartScene::houseAt(const LalKitabChartConfig &c, QPointF pos, double side)
{
    // Presses arrive in whole-chart coordinates and are moved to the area's own corner.
    // buildScene() draws in the area startFrame() returns for kBorder and kRadius, so this one has
    // to stay equal to it, or presses land beside the drawn houses.
    const QRectF a = D60KarmicChartScene::diagramArea(side);
    const QPointF local = pos - a.topLeft();
    switch (varga::styleOf(c.style)) {
    case varga::Style::South: return detectSouthHouse(local, a.size());
    case varga::Style::Bengali: return D60KarmicChartScene::detectBengaliHouse(local, a.size());
    case varga::Style::North: break;
    }
    return D60KarmicChartScene::detectNorthHouse(local, a.size());
}

void LalKitabChartScene::press(const LalKitabChartConfig &c, QPointF pos, double side)
{
    const int house = houseAt(c, pos, side);
    // Calling an empty std::function throws, so it is tested first. The range test lets only
    // houses 1 to 12 reach the callback.
    if (c.onHouseTap && house >= 1 && house <= 12)
        c.onHouseTap(house, varga::housePlanets(c.houseMap, house));
}

} // namespace vt
