/*
 * Draws one annual chart as a scene in the North, South or Bengali style and tells which house a
 * press falls on. buildScene picks a builder from the config's style; each builder paints its
 * frame and leaves out the texts when there is no result. The North builder walks houses 1 to 12
 * and fits badges and planet chips into a box from boxOf, while the South builder walks sign cells
 * and works out the house of each. houseAt relies on the same boxOf and on a 4 by 4 grid, so
 * drawing and pressing have to change together. Nothing carries over from one call to the next.
 */
#include "scenes/varshphal_chart_scene.h"

#include "utils/app_theme.h"
#include "scenes/varga_chart_scene.h"

#include <cmath>
#include <limits>

namespace vt {

using scene::Anchor;
using scene::Text;
using namespace varga;

namespace {

constexpr QRgb kLine = AppTheme::brownDeep;
constexpr QRgb kBackground = AppTheme::amberWash;
constexpr QRgb kGoldText = AppTheme::gold;
constexpr QRgb kMunthaRed = AppTheme::varshphalMuntha;
constexpr QRgb kPlanetText = AppTheme::varshphalPlanet;
// South draws its planets as bare text without a chip behind them, so this colour alone marks the
// lord of the year there.
constexpr QRgb kLordSouth = AppTheme::amberText;
constexpr QRgb kAscFill = AppTheme::amberPale;

// Gives the builders a result to read even when the config holds none. The reference may point
// into the config's own result, so it must not be kept longer than the config.
const VarshphalResult &resultOf(const VarshphalChartConfig &c)
{
    // Static because a reference to it is returned; a local object would be gone by the time the
    // caller read it.
    static const VarshphalResult none;
    return c.result ? *c.result : none;
}

// False when nothing is selected. The number is not range-checked here, so callers compare it with
// a house they already know to be valid.
bool isSelected(const VarshphalChartConfig &c, int house) { return c.selectedHouse && *c.selectedHouse == house; }

// First two letters of the name (the whole of a shorter one), "®" when retrograde.
QString chipText(const Planet &p) { return p.name.left(2) + (p.isRetrograde ? QStringLiteral("®") : QString()); }

struct Chip {
    QString text;
    bool lord = false;
    // Depends on the font size being tried, so both builders fill it again on every pass of their
    // shrinking loops, before flow reads it.
    QSizeF size;
};

// Rows of chips no wider than maxWidth, gap apart.
std::vector<std::vector<int>> flow(const std::vector<Chip> &chips, double maxWidth, double gap)
{
    std::vector<std::vector<int>> rows;
    double x = 0;
    for (int i = 0; i < int(chips.size()); ++i) {
        const double w = chips[i].size.width();
        // A chip wider than maxWidth still gets a row, since x is 0 at a row's start and nothing
        // is dropped. With maxWidth 60, gap 3 and three chips 25 wide, the second ends at 53 and
        // stays; the third would end at 81 and opens a new row.
        if (rows.empty() || (x > 0 && x + gap + w > maxWidth)) {
            rows.push_back({});
            x = 0;
        }
        x += (rows.back().empty() ? 0 : gap) + w;
        rows.back().push_back(i);
    }
    return rows;
}

// The gap has to equal the one given to flow, or the centred rows shift and the width test in
// buildNorthHouse no longer matches the wrapping.
double rowWidth(const std::vector<Chip> &chips, const std::vector<int> &row, double gap)
{
    double w = 0;
    for (int i : row)
        w += chips[i].size.width();
    // The floor of 0 keeps an empty row at width 0 instead of minus one gap.
    return w + gap * qMax(0, int(row.size()) - 1);
}

// The area a North house may write in, also used by houseAt as its press target. At side 370 it is
// 88.8 wide and 81.4 high around the house's anchor.
QRectF boxOf(int house, double side)
{
    const QPointF c = VarshphalChartScene::northHouseCentre(house) * side;
    return {c.x() - 0.12 * side, c.y() - 0.11 * side, 0.24 * side, 0.22 * side};
}

void addBadge(scene::Scene &s, const QString &text, QPointF topLeft, double size, QRgb fill, QRgb color,
              const scene::TextMeasure &measure, double padX = 3)
{
    const QSizeF t = measure(text, size, 700);
    const QRectF r(topLeft, QSizeF(t.width() + 2 * padX, t.height()));
    s.add(scene::Rect{r, fill, 0, 0, 3});
    s.add(Text{text, r.center(), Anchor::Center, size, 700, color});
}

// Has to follow the same formula as addBadge, because callers place a badge by this size before
// drawing it. A caller that passes its own padX must pass the same one to both.
QSizeF badgeSize(const QString &text, double size, const scene::TextMeasure &measure, double padX = 3)
{
    const QSizeF t = measure(text, size, 700);
    return {t.width() + 2 * padX, t.height()};
}

// Lays out one house as a centred block: a first line with the sign number and the muntha badge,
// then rows of planet chips. The font size is settled before anything is drawn, because the
// block's top depends on its final height.
void buildNorthHouse(scene::Scene &s, const VarshphalChartConfig &c, int h, double side,
                     const scene::TextMeasure &measure)
{
    const VarshphalResult &r = resultOf(c);
    const QRectF box = boxOf(h, side);
    const int sign = signOfHouse(r.varshaLagnaSignNo, h);
    const bool muntha = r.munthaHouse == h;
    const QString number = sign ? QString::number(sign) : QString();
    const QString mun = c.munthaMark;
    const QSizeF numberSize = sign ? badgeSize(number, 10, measure) : QSizeF();
    const QSizeF munSize = muntha ? badgeSize(mun, 7, measure) : QSizeF();
    const double firstH = qMax(numberSize.height(), munSize.height());

    std::vector<Chip> chips;
    for (const Planet &p : housePlanets(r.houseMap, h))
        chips.push_back({chipText(p), !r.yearLord.isEmpty() && p.name == r.yearLord, {}});
    // The chips at the largest size that keeps them inside the box.
    double size = 9.5;
    std::vector<std::vector<int>> rows;
    double chipH = 0;
    // Tries 9.5, 9, 8.5 and so on down to 6, and takes 6 even if the block still overflows, so the
    // loop always ends.
    for (;; size -= 0.5) {
        for (Chip &chip : chips) {
            const QSizeF t = measure(chip.text, size, 700);
            chip.size = {t.width() + 6, t.height() + 2};
        }
        chipH = chips.empty() ? 0 : chips.front().size.height();
        rows = flow(chips, box.width(), 3);
        // The first line, a gap of 2, then the rows with 1 between them. A first line of 14 and
        // three rows of 15 make 14 + 2 + 45 + 2 = 63, which fits the 81.4 of side 370 but not the
        // 57.2 of side 260, where the text shrinks. The empty check also keeps the unsigned size()
        // - 1 from wrapping.
        const double total = firstH + (rows.empty() ? 0 : 2 + rows.size() * chipH + (rows.size() - 1) * 1.0);
        bool wide = false;
        // Needed because flow lets a single chip exceed the box width; only a smaller font can
        // bring such a row back inside.
        for (const auto &row : rows)
            wide = wide || rowWidth(chips, row, 3) > box.width();
        if ((total <= box.height() && !wide) || size <= 6)
            break;
    }
    // Worked out again because the loop's own total ends with its scope; rows and chipH now hold
    // the accepted size.
    const double total = firstH + (rows.empty() ? 0 : 2 + rows.size() * chipH + (rows.size() - 1) * 1.0);
    double y = box.center().y() - total / 2;
    // The gap of 3 counts only when both badges stand side by side, so a lone badge is centred by
    // its own width.
    const double firstW = numberSize.width() + (muntha ? (sign ? 3 : 0) + munSize.width() : 0);
    double x = box.center().x() - firstW / 2;
    if (sign) {
        addBadge(s, number, {x, y + (firstH - numberSize.height()) / 2}, 10, kLine, kGoldText,
                 measure);
        x += numberSize.width() + 3;
    }
    if (muntha)
        addBadge(s, mun, {x, y + (firstH - munSize.height()) / 2}, 7, kMunthaRed, AppTheme::white, measure);
    y += firstH + 2;
    for (const auto &row : rows) {
        double cx = box.center().x() - rowWidth(chips, row, 3) / 2;
        for (int i : row) {
            const Chip &chip = chips[i];
            const QRectF rect(QPointF(cx, y), chip.size);
            s.add(scene::Rect{rect, chip.lord ? kGoldText : AppTheme::white86, chip.lord ? kLine : AppTheme::withAlpha(kLine, 60),
                              chip.lord ? 0.8 : 0.6, 4});
            s.add(Text{chip.text, rect.center(), Anchor::Center, size, 700, chip.lord ? kLine : kPlanetText});
            cx += chip.size.width() + 3;
        }
        y += chipH + 1;
    }
}

void buildNorth(scene::Scene &s, const VarshphalChartConfig &c, double side, const scene::TextMeasure &measure)
{
    const QRectF sq(0, 0, side, side);
    s.add(scene::Rect{sq, kBackground, 0, 0});
    // The inset of 1.2 is half the 2.4 line width, which keeps the whole stroke inside the square.
    s.add(scene::Rect{sq.adjusted(1.2, 1.2, -1.2, -1.2), 0, kLine, 2.4});
    s.add(scene::Line{sq.topLeft(), sq.bottomRight(), kLine, 1.6, false, scene::Line::Cap::Flat});
    s.add(scene::Line{sq.topRight(), sq.bottomLeft(), kLine, 1.6, false, scene::Line::Cap::Flat});
    s.add(scene::Polygon{QPolygonF({at(sq, {0.5, 0}), at(sq, {1, 0.5}), at(sq, {0.5, 1}), at(sq, {0, 0.5})}), 0,
                         kLine, 1.6});
    // Painted after the lines and before the houses, so the translucent tint lies over the lines
    // but under the texts. It comes before the result check, so a selection shows on an empty
    // chart too.
    if (c.selectedHouse && *c.selectedHouse >= 1 && *c.selectedHouse <= 12)
        s.add(scene::Polygon{VarshphalChartScene::northHousePath(*c.selectedHouse, side), AppTheme::withAlpha(AppTheme::gold, 80), 0, 0});
    if (!c.result)
        return;
    for (int h = 1; h <= 12; ++h)
        buildNorthHouse(s, c, h, side, measure);
}

void addFramedSquare(scene::Scene &s, double side)
{
    // The inset of 1 is half the line width of 2, so the frame's outer edge meets the square's
    // edge.
    s.add(scene::Rect{QRectF(1, 1, side - 2, side - 2), kBackground, kLine, 2, 12});
}

// Here the signs keep their cells and the houses move with the annual ascendant, the reverse of
// the North chart. Cells come first and the centre block last.
void buildSouth(scene::Scene &s, const VarshphalChartConfig &c, double side, const scene::TextMeasure &measure)
{
    static const char *const abbr[12] = {"Ar", "Ta", "Ge", "Ca", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};
    const VarshphalResult &r = resultOf(c);
    addFramedSquare(s, side);
    const QRectF area(0, 0, side, side);
    for (const SouthCell &cell : southCells(area)) {
        if (!cell.sign)
            continue;
        const QRectF rect = cell.rect;
        const int h = houseOfSign(r.varshaLagnaSignNo, cell.sign);
        const bool lagna = h == 1;
        // Selection wins over the ascendant's tint, and a fill of 0 leaves the frame's background
        // visible. Testing h first keeps a stored selection of 0 from lighting cells that have no
        // house.
        const QRgb fill = h && isSelected(c, h) ? AppTheme::withAlpha(AppTheme::gold, 120) : lagna ? kAscFill : 0;
        s.add(scene::Rect{rect, fill, AppTheme::withAlpha(kLine, 120), 0.8});
        if (!c.result)
            continue;
        const QRectF in = rect.adjusted(2, 2, -2, -2);
        // Top line: the sign at the left, "ASC" and the "MUN" badge after it.
        const QString name = QString::fromLatin1(abbr[cell.sign - 1]);
        const QSizeF nameSize = measure(name, 10, 700);
        s.add(Text{name, in.topLeft(), Anchor::TopLeft, 10, 700, kLine});
        double right = in.right();
        const double midY = in.top() + nameSize.height() / 2;
        if (h && r.munthaHouse == h) {
            const QSizeF b = badgeSize(QStringLiteral("MUN"), 7, measure, 2);
            addBadge(s, QStringLiteral("MUN"), {right - b.width(), midY - b.height() / 2}, 7, kMunthaRed, AppTheme::white,
                     measure, 2);
            // Moves the right edge in so that "ASC" ends before the badge when both fall in one
            // cell: with the edge at 100 and a badge 20 wide, it ends at 78.
            right -= b.width() + 2;
        }
        if (lagna)
            s.add(Text{QStringLiteral("ASC"), {right, midY}, Anchor::CenterRight, 8, 700, kMunthaRed});
        if (!h)
            continue;
        // The planets at the bottom, wrapping upwards from the last line.
        std::vector<Chip> chips;
        for (const Planet &p : housePlanets(r.houseMap, h))
            chips.push_back({chipText(p), !r.yearLord.isEmpty() && p.name == r.yearLord, {}});
        double size = 9.5;
        std::vector<std::vector<int>> rows;
        double lineH = 0;
        for (;; size -= 0.5) {
            for (Chip &chip : chips)
                chip.size = measure(chip.text, size, 700);
            // Measured on a fixed sample with a tall letter and a descender, so the line height
            // does not depend on which planets are present and exists even for a cell with none.
            lineH = measure(QStringLiteral("Ag"), size, 700).height();
            rows = flow(chips, in.width(), 2);
            // Each row is charged its line height plus 1. In a cell 88 high with a name 13 high,
            // 74 remain: four rows of 14 take 60 and fit, while five take 75 and force a smaller
            // font.
            if (rows.size() * (lineH + 1) <= in.height() - nameSize.height() - 1 || size <= 6)
                break;
        }
        // Puts the last row on the cell's bottom edge: two rows of 12 start 25 above it, 12 + 1 +
        // 12. The condition avoids taking 1 from an unsigned 0.
        double y = in.bottom() - rows.size() * lineH - (rows.size() > 0 ? rows.size() - 1 : 0);
        for (const auto &row : rows) {
            double x = in.center().x() - rowWidth(chips, row, 2) / 2;
            for (int i : row) {
                s.add(Text{chips[i].text, {x, y}, Anchor::TopLeft, size, 700, chips[i].lord ? kLordSouth : kPlanetText});
                x += chips[i].size.width() + 2;
            }
            y += lineH + 1;
        }
    }
    // The centre block.
    const QRectF centre(side / 4, side / 4, side / 2, side / 2);
    const QString title = QStringLiteral("VARSHPHAL");
    const QString ageLine = QStringLiteral("Age %1 • %2").arg(r.age).arg(r.year);
    const QString lord = QStringLiteral("Lord: ") + (r.yearLord.isEmpty() ? QStringLiteral("—") : r.yearLord);
    if (!c.result)
        return;
    // The measure does not know about the letter spacing set below, so 1.5 for each of the 9
    // letters is taken off the width first. At side 370 that leaves 185 - 12 - 13.5 = 159.5.
    const double titleSize = fitSize(title, 14, 8, 700, centre.width() - 12 - 1.5 * title.size(), measure);
    const QSizeF t = measure(title, titleSize, 700);
    // Height is taken at the full 10.5 even though the line may be drawn smaller; the block then
    // keeps its spacing whatever the age line's width.
    const QSizeF a = measure(ageLine, 10.5, 500);
    const QSizeF b = badgeSize(lord, 9.5, measure, 8);
    const double total = t.height() + 4 + a.height() + 6 + b.height();
    double y = centre.center().y() - total / 2;
    Text titleText{title, {centre.center().x(), y}, Anchor::TopCenter, titleSize, 700, kLine};
    titleText.letterSpacing = 1.5;
    s.add(titleText);
    y += t.height() + 4;
    s.add(Text{ageLine, {centre.center().x(), y}, Anchor::TopCenter, fitSize(ageLine, 10.5, 7, 500, centre.width() - 8, measure), 500, kLine});
    y += a.height() + 6;
    addBadge(s, lord, {centre.center().x() - b.width() / 2, y}, 9.5, kLine, kGoldText, measure, 8);
}

void buildBengali(scene::Scene &s, const VarshphalChartConfig &c, double side, const scene::TextMeasure &measure)
{
    addFramedSquare(s, side);
    if (!c.result)
        return;
    const VarshphalResult &r = resultOf(c);
    const QString first = QStringLiteral("Bengali Style Varshphal Chart");
    const QString second = QStringLiteral("Lagna: ") + r.varshaLagnaSign + QStringLiteral(" • Muntha: ") + r.munthaSign;
    const double maxW = side - 32;
    const double s1 = fitSize(first, 14, 7, 700, maxW, measure), s2 = fitSize(second, 12, 7, 700, maxW, measure);
    const double h1 = measure(first, s1, 700).height(), h2 = measure(second, s2, 700).height();
    // Centres the two lines as one block. With heights 18 and 16 at side 370 the block is 38 high,
    // so the first line starts at 166 and the second at 188.
    const double top = side / 2 - (h1 + 4 + h2) / 2;
    s.add(Text{first, {side / 2, top}, Anchor::TopCenter, s1, 700, kLine});
    s.add(Text{second, {side / 2, top + h1 + 4}, Anchor::TopCenter, s2, 700, kLine});
}

} // namespace

double VarshphalChartScene::sideFor(double offeredWidth)
{
    // The width a layout offers when nothing bounds it (the widgets' QWIDGETSIZE_MAX).
    constexpr double kUnbounded = (1 << 24) - 1;
    // Has to come before the clamp, which would hand a NaN straight back. Otherwise 200 becomes
    // 260, 300 stays and 500 becomes 370.
    if (!std::isfinite(offeredWidth) || offeredWidth >= kUnbounded)
        return 370;
    return std::clamp(offeredWidth, 260.0, 370.0);
}

// House 1 sits at the top centre and the numbers run anticlockwise, so 4 is at the left, 7 at the
// bottom and 10 at the right. At side 370 house 4 is anchored at (92.5, 185). A house outside 1 to
// 12 gives the origin.
QPointF VarshphalChartScene::northHouseCentre(int house)
{
    static const QPointF a[12] = {{0.5, 0.25}, {0.25, 0.12}, {0.12, 0.25}, {0.25, 0.5},  {0.12, 0.75}, {0.25, 0.88},
                                  {0.5, 0.75}, {0.75, 0.88}, {0.88, 0.75}, {0.75, 0.5},  {0.88, 0.25}, {0.75, 0.12}};
    return house >= 1 && house <= 12 ? a[house - 1] : QPointF();
}

QPolygonF VarshphalChartScene::northHousePath(int house, double side)
{
    return scaled(QRectF(0, 0, side, side), northRegion(house));
}

scene::Scene VarshphalChartScene::buildScene(const VarshphalChartConfig &c, double side, const scene::TextMeasure &measure)
{
    scene::Scene s;
    // A negative side becomes an empty scene of size 0 instead of inverted rectangles.
    side = qMax(0.0, side);
    s.size = QSizeF(side, side);
    switch (styleOf(c.style)) {
    case Style::South: buildSouth(s, c, side, measure); break;
    case Style::Bengali: buildBengali(s, c, side, measure); break;
    case Style::North: buildNorth(s, c, side, measure); break;
    }
    return s;
}

// Reads the layout from the same config and side as buildScene, so pass the side that was drawn.
// In the North style only the boxes respond, not the whole region that a selection fills, and they
// do so without a result as well.
int VarshphalChartScene::houseAt(const VarshphalChartConfig &c, QPointF pos, double side)
{
    if (!std::isfinite(pos.x()) || !std::isfinite(pos.y()) || side <= 0)
        return 0;
    switch (styleOf(c.style)) {
    case Style::Bengali: return 0;
    case Style::South: {
        if (!QRectF(0, 0, side, side).contains(pos))
            return 0;
        // The rectangle's far edge counts as inside, so x = 360 at side 360 gives column 4; the
        // clamp brings it back to 3.
        const int col = std::clamp(int(std::floor(pos.x() / (side / 4))), 0, 3);
        const int row = std::clamp(int(std::floor(pos.y() / (side / 4))), 0, 3);
        return houseOfSign(resultOf(c).varshaLagnaSignNo, southSignAt(row, col));
    }
    case Style::North: break;
    }
    // Boxes overlap at the diagonals: the nearest box centre wins there.
    int best = 0;
    double bestD = std::numeric_limits<double>::infinity();
    for (int h = 1; h <= 12; ++h) {
        const QRectF box = boxOf(h, side);
        if (!box.contains(pos))
            continue;
        const QPointF d = pos - box.center();
        // The strict comparison leaves a tie with the lower house. At (0.2, 0.15) of the side both
        // house 2 and house 3 contain the point; the squared distances are 0.0034 and 0.0164, so
        // house 2 wins.
        if (const double dd = d.x() * d.x() + d.y() * d.y(); dd < bestD) {
            bestD = dd;
            best = h;
        }
    }
    return best;
}

} // namespace vt
