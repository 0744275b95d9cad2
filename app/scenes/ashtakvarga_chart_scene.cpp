/*
 * Draws the point counts of the twelve signs as a chart in one of three layouts, and turns a press
 * on it back into house, sign and points. buildScene opens a frame, lets the builder for the style
 * fill its area, and closes the frame. The North layout places by house and derives the sign from
 * the ascendant; the Bengali and South layouts place by sign and derive the house. hitAt relies on
 * the same anchor tables or grid as the drawing, so a layout change has to reach both.
 */
#include "scenes/ashtakvarga_chart_scene.h"

#include "utils/app_theme.h"
#include "scenes/varga_chart_scene.h"

#include <cmath>

namespace vt {

using scene::Anchor;
using scene::Text;
using namespace varga;

namespace {

constexpr QRgb kLine = AppTheme::avChartLine;
constexpr QRgb kText = AppTheme::textDark;
constexpr QRgb kBackground = AppTheme::parchment;
constexpr QRgb kHighlight = AppTheme::avChartHighlight; // gold at 90
constexpr QRgb kLagna = AppTheme::avChartLagna;
constexpr QRgb kMuted = AppTheme::inkGreyFaint;
constexpr QRgb kAscTag = AppTheme::danger;
constexpr QRgb kCellBorder = AppTheme::beigeLine;
constexpr QRgb kHighlightBorder = AppTheme::amberText;
constexpr double kBorder = 1.5;
constexpr double kRadius = 12;
constexpr int kMedium = 500;

// Anchors are fractions of the chart area, from house 1 at the top centre anticlockwise; house 4
// sits at (0.2, 0.5), left of the middle. The argument must lie in 1..12, as it indexes the table
// unchecked.
QPointF northAnchorOf(int house)
{
    static const QPointF a[12] = {{0.5, 0.2},  {0.25, 0.12}, {0.12, 0.25}, {0.2, 0.5},  {0.12, 0.75}, {0.25, 0.88},
                                  {0.5, 0.8},  {0.75, 0.88}, {0.88, 0.75}, {0.8, 0.5},  {0.88, 0.25}, {0.75, 0.12}};
    return a[house - 1];
}

// Signs keep fixed places here, whatever the ascendant. On a 3 by 3 grid, signs 1, 4, 7 and 10
// take the middles of the edge cells, and each corner cell is shared by two signs, such as 2 and 3
// at the top left. The argument must lie in 1..12.
QPointF bengaliAnchorOf(int sign)
{
    static const QPointF a[12] = {{0.5, 1.0 / 6},    {0.2, 1.0 / 12},  {1.0 / 12, 0.2},   {1.0 / 6, 0.5},
                                  {1.0 / 12, 0.8},   {0.2, 11.0 / 12}, {0.5, 5.0 / 6},    {0.8, 11.0 / 12},
                                  {11.0 / 12, 0.8},  {5.0 / 6, 0.5},   {11.0 / 12, 0.2},  {0.8, 1.0 / 12}};
    return a[sign - 1];
}

// A sign's points; 0 for a missing sign, none for a count no chart can hold.
std::optional<int> pointsOf(const AshtakvargaChartConfig &c, int sign)
{
    const int n = c.points.value(sign, 0);
    if (n < 0 || n > AshtakvargaChartScene::kMaxPoints)
        return std::nullopt;
    return n;
}

// A count that pointsOf rejected shows as a muted dash, so it can't be mistaken for a real 0,
// which is drawn in its band's colour.
void addPoints(scene::Scene &s, std::optional<int> n, QPointF centre, double size)
{
    if (n)
        s.add(Text{QString::number(*n), centre, Anchor::Center, size, 700, AshtakvargaChartScene::bandOf(*n).number});
    else
        s.add(Text{QStringLiteral("—"), centre, Anchor::Center, size, 700, kMuted});
}

// The ascendant form wins over the house form: "5 (Lagna)" rather than "5 · H1". House 0 means
// that no house is known, and the sign number then stands alone.
void addPlaceLine(scene::Scene &s, int sign, int house, bool lagna, QPointF centre, double size, const QString &lagnaWord)
{
    if (lagna)
        s.add(Text{QString::number(sign) + QStringLiteral(" (") + lagnaWord + QLatin1Char(')'), centre, Anchor::Center, size, 700, kLagna});
    else if (house)
        s.add(Text{QString::number(sign) + QStringLiteral(" · H") + QString::number(house), centre, Anchor::Center, size,
                   kMedium, kGrey});
    else
        s.add(Text{QString::number(sign), centre, Anchor::Center, size, kMedium, kGrey});
}

void buildNorth(scene::Scene &s, const QRectF &a, const AshtakvargaChartConfig &c, const QString &lagnaWord)
{
    s.add(scene::Rect{a, 0, kLine, 1.4});
    addNorthLines(s, a, kLine, 1.4);
    for (int h = 1; h <= 12; ++h) {
        // Without a sign for the house there is neither a count nor a place line to show, so only
        // the chart lines remain.
        const int sign = signOfHouse(c.ascSign, h);
        if (!sign)
            continue;
        const QPointF p = at(a, northAnchorOf(h));
        // The highlight is added before the texts of its house so that it lies beneath them.
        if (c.highlightedHouse && *c.highlightedHouse == h)
            s.add(scene::Circle{p, 24, kHighlight, 0, 0});
        addPoints(s, pointsOf(c, sign), p - QPointF(0, 8), 16);
        addPlaceLine(s, sign, h, h == 1, p + QPointF(0, 10), 10, lagnaWord);
    }
}

void buildBengali(scene::Scene &s, const QRectF &a, const AshtakvargaChartConfig &c,
                  const AshtakvargaChartScene::Translate &tr, const scene::TextMeasure &measure)
{
    s.add(scene::Rect{a, 0, kLine, 1.4});
    addBengaliLines(s, a, kLine, 1.4);
    const QPointF m = a.center();
    // The label and subtitle share the middle cell of the 3 by 3 grid; taking off 8 leaves 4 units
    // free on either side.
    const double cellW = a.width() / 3 - 8;
    s.add(Text{c.label, m - QPointF(0, 6), Anchor::Center, fitSize(c.label, 11, 6, 700, cellW, measure), 700,
               kText});
    const QString sub = tr(QStringLiteral("Eastern / Bengali"));
    const QString lagnaWord = tr(QStringLiteral("Lagna"));
    s.add(Text{sub, m + QPointF(0, 8), Anchor::Center, fitSize(sub, 9, 6, kMedium, cellW, measure), kMedium, kGrey});
    for (int sign = 1; sign <= 12; ++sign) {
        const int h = houseOfSign(c.ascSign, sign);
        const QPointF p = at(a, bengaliAnchorOf(sign));
        // The test on h keeps a sign without a house from matching a highlighted house of 0.
        if (h && c.highlightedHouse && *c.highlightedHouse == h)
            s.add(scene::Circle{p, 20, kHighlight, 0, 0});
        addPoints(s, pointsOf(c, sign), p - QPointF(0, 6), 15);
        addPlaceLine(s, sign, h, sign == c.ascSign, p + QPointF(0, 8), 9, lagnaWord);
    }
}

void buildSouth(scene::Scene &s, const QRectF &a, const AshtakvargaChartConfig &c,
                const AshtakvargaChartScene::Translate &tr, const scene::TextMeasure &measure)
{
    static const char *const shortNames[12] = {"Ar", "Ta", "Ge", "Ca", "Le", "Vi", "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};
    constexpr double pad = 4;
    for (const SouthCell &cell : southCells(a)) {
        const QRectF r = cell.rect;
        if (!cell.sign) {
            // The cells without a sign form the middle of the grid. Only one of them draws the
            // title panel, which stretches over two columns, so the panel is not repeated for the
            // others.
            if (cell.row == 1 && cell.column == 1) {
                const QRectF panel(r.left(), r.top(), 2 * r.width(), r.height());
                s.add(scene::Rect{panel, AppTheme::avChartPanel, kCellBorder, 1});
                const QString label = tr(c.label), sub = tr(QStringLiteral("South Indian Grid"));
                const QSizeF l = measure(label, 12, 700), b = measure(sub, 9.5, 400);
                // One factor shrinks both lines together and never enlarges them. With a panel of
                // 150 by 75 and lines measuring 160 by 15 and 120 by 12, the width gives 142 / 160
                // = 0.8875 and the height 71 / 27, so the sizes become 10.65 and about 8.4. The
                // inner qMax(1.0, ...) prevents a division by zero for empty measures.
                const double scale = qMin(1.0, qMin((panel.width() - 8) / qMax(1.0, qMax(l.width(), b.width())),
                                                    (panel.height() - 4) / qMax(1.0, l.height() + b.height())));
                const double total = (l.height() + b.height()) * scale;
                const double top = panel.center().y() - total / 2;
                s.add(Text{label, {panel.center().x(), top}, Anchor::TopCenter, 12 * scale, 700, kText});
                s.add(Text{sub, {panel.center().x(), top + l.height() * scale}, Anchor::TopCenter, 9.5 * scale, 400,
                           kGrey});
            }
            continue;
        }
        const int h = houseOfSign(c.ascSign, cell.sign);
        const std::optional<int> n = pointsOf(c, cell.sign);
        const bool lit = h && c.highlightedHouse && *c.highlightedHouse == h;
        // For a rejected count this is the band of 0, a mere placeholder: both uses below test n
        // first.
        const AshtakvargaChartScene::Band band = AshtakvargaChartScene::bandOf(n.value_or(0));
        // The highlight replaces the band tint, and a cell with neither gets the transparent
        // colour 0, leaving the background visible.
        s.add(scene::Rect{r, lit ? AppTheme::amberPale : n ? over(band.tint, 120, kBackground) : 0, lit ? kHighlightBorder : kCellBorder,
                          lit ? 2.0 : 0.8});
        // Top line: the sign at the left, the Asc tag or the house at the right.
        const double right = r.right() - pad, top = r.top() + pad;
        // Width taken by the tag or house at the right; it stays 0 without an ascendant, which
        // leaves the sign name the whole line.
        double rightWidth = 0;
        if (h == 1) {
            const QString asc = tr(QStringLiteral("Asc"));
            const QSizeF t = measure(asc, 7.5, 700);
            const QRectF tag(right - t.width() - 6, top, t.width() + 6, t.height() + 1);
            s.add(scene::Rect{tag, kAscTag, 0, 0, 3});
            s.add(Text{asc, tag.center(), Anchor::Center, 7.5, 700, AppTheme::white});
            rightWidth = tag.width();
        } else if (h) {
            const QString house = tr(QStringLiteral("H") + QString::number(h));
            const QSizeF t = measure(house, 8, 400);
            s.add(Text{house, {right, top + t.height() / 2}, Anchor::CenterRight, 8, 400, kMuted});
            rightWidth = t.width();
        }
        // The translator receives the joined text, such as "Ar 1", not the name and number
        // separately.
        const QString name = tr(QString::fromLatin1(shortNames[cell.sign - 1]) + QLatin1Char(' ') +
                                QString::number(cell.sign));
        // What is left between the paddings, less a gap of 3: a cell 75 wide with a tag of 20
        // gives 75 - 8 - 20 - 3 = 44, and longer names are elided.
        const double nameWidth = r.width() - 2 * pad - rightWidth - 3;
        s.add(Text{elide(name, 8.5, 700, nameWidth, measure), {r.left() + pad, top}, Anchor::TopLeft, 8.5, 700, kGrey});
        // The points in a pill at the bottom.
        const QString value = n ? tr(QString::number(*n)) : QStringLiteral("—");
        const QRgb color = n ? band.number : kMuted;
        const QSizeF t = measure(value, 13, 900);
        // The pill is measured up from the cell's bottom padding, with 7 units beside the text on
        // each side. A text of 16 by 18 gives 30 by 20, and the radius of half the height rounds
        // the ends fully.
        const QRectF pill(r.center().x() - (t.width() + 14) / 2, r.bottom() - pad - t.height() - 2, t.width() + 14,
                          t.height() + 2);
        s.add(scene::Rect{pill, AppTheme::withAlpha(color, 20), AppTheme::withAlpha(color, 80), 1, pill.height() / 2});
        s.add(Text{value, pill.center(), Anchor::Center, 13, 900, color});
    }
}

// Guards the South grid arithmetic in hitAt: a NaN or infinite position has no valid conversion to
// int, and an empty area would mean dividing by zero.
bool usable(QPointF pos, QSizeF size)
{
    return std::isfinite(pos.x()) && std::isfinite(pos.y()) && size.width() > 0 && size.height() > 0;
}

// The square inside the border, for hit testing: a side of 300 gives 297 starting at 1.5. A side
// below 3 gives an empty area, not a negative one.
QRectF areaOf(double side)
{
    const double inner = qMax(0.0, side - 2 * kBorder);
    return {kBorder, kBorder, inner, inner};
}

} // namespace

// Tested from the highest limit down, so each band ends just below the previous one: 28 to 31,
// then 25 to 27, and the last takes everything from 24 down, 0 included.
AshtakvargaChartScene::Band AshtakvargaChartScene::bandOf(int points)
{
    if (points >= 32)
        return {AppTheme::avStrong, AppTheme::avStrongFill};
    if (points >= 28)
        return {AppTheme::avGood, AppTheme::avGoodFill};
    if (points >= 25)
        return {AppTheme::avAverage, AppTheme::avAverageFill};
    return {AppTheme::avWeak, AppTheme::avWeakFill};
}

// Shifts the zero-based entries to sign numbers 1..12, the keys pointsOf looks up; bindus must
// hold twelve entries.
QMap<int, int> AshtakvargaChartScene::pointsMap(const SignBindus &bindus)
{
    QMap<int, int> out;
    for (int i = 0; i < 12; ++i)
        out.insert(i + 1, bindus[i]);
    return out;
}

scene::Scene AshtakvargaChartScene::buildScene(const AshtakvargaChartConfig &c, double side, const Translate &translate,
                                          const scene::TextMeasure &measure)
{
    scene::Scene s;
    const Frame frame = startFrame(s, qMax(0.0, side), kBorder, kRadius, kBackground, kLine);
    // Without a translator the texts pass through unchanged, so the builders can call tr
    // unconditionally.
    const Translate tr = translate ? translate : [](const QString &t) { return t; };
    switch (styleOf(c.style)) {
    case Style::South: buildSouth(s, frame.area, c, tr, measure); break;
    case Style::Bengali: buildBengali(s, frame.area, c, tr, measure); break;
    case Style::North: buildNorth(s, frame.area, c, tr(QStringLiteral("Lagna"))); break;
    }
    finishFrame(s, frame);
    return s;
}

// Searches the anchors the North drawing uses, so a press counts for the house whose texts are
// nearest, not by the drawn lines.
int AshtakvargaChartScene::detectNorthHouse(QPointF pos, QSizeF size)
{
    return nearestHouse(pos, size, northAnchorOf);
}

int AshtakvargaChartScene::detectBengaliSign(QPointF pos, QSizeF size)
{
    return nearestHouse(pos, size, bengaliAnchorOf);
}

// Gives a result only when both house and sign are known, so a press on a cell without a sign, or
// on a sign without a house, yields none. A count drawn as a dash is reported as 0 points.
std::optional<AshtakvargaChartScene::Hit> AshtakvargaChartScene::hitAt(const AshtakvargaChartConfig &c, QPointF pos, double side)
{
    const QRectF a = areaOf(side);
    const QPointF local = pos - a.topLeft();
    int house = 0, sign = 0;
    switch (styleOf(c.style)) {
    case Style::South:
        if (usable(local, a.size())) {
            // With a side of 300 a cell is 74.25 wide, so x = 200 becomes 198.5 locally and falls
            // in column 2. The clamp puts presses on the border or the far edge, where the
            // quotient reaches 4, into the outer cells.
            const int col = std::clamp(int(std::floor(local.x() / (a.width() / 4))), 0, 3);
            const int row = std::clamp(int(std::floor(local.y() / (a.height() / 4))), 0, 3);
            sign = southSignAt(row, col);
            house = houseOfSign(c.ascSign, sign);
        }
        break;
    case Style::Bengali:
        sign = detectBengaliSign(local, a.size());
        house = houseOfSign(c.ascSign, sign);
        break;
    case Style::North:
        house = detectNorthHouse(local, a.size());
        sign = signOfHouse(c.ascSign, house);
        break;
    }
    if (!house || !sign)
        return std::nullopt;
    return Hit{house, sign, pointsOf(c, sign).value_or(0)};
}

// The callback runs only for a press that resolves to a house and a sign; other presses are
// dropped silently.
void AshtakvargaChartScene::press(const AshtakvargaChartConfig &c, QPointF pos, double side)
{
    if (!c.onTap)
        return;
    if (const auto hit = hitAt(c, pos, side))
        c.onTap(hit->house, hit->sign, hit->points);
}

} // namespace vt
