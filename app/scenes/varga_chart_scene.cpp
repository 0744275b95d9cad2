/*
 * Draws a twelve-house chart in three layouts and finds the house under a position. Anchors and
 * regions are fractions of a square, and the drawing and the hit tests read the same anchors or
 * sign grid, so a change to either moves both. buildScene opens the frame, resolves the aspects,
 * runs one layout builder and closes the frame. The builders turn each house into tokens, fit
 * these into its region and pass the aspects to the arrow drawer. In the sign and house
 * conversions 0 stands for none.
 */
#include "scenes/varga_chart_scene.h"

#include "utils/numeric.h"
#include "utils/app_theme.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vt {

using scene::Anchor;
using scene::Text;

namespace varga {

Style styleOf(const QString &name)
{
    const QString s = name.toLower();
    if (s == QLatin1String("south"))
        return Style::South;
    if (s == QLatin1String("bengali") || s == QLatin1String("east"))
        return Style::Bengali;
    return Style::North;
}

// Counts inclusively, so n = 1 is the starting house itself. From house 10 the 7th is (10 + 7 - 2)
// mod 12 + 1 = 4; working from a zero base makes house 12 come out as 12 and not 0.
int nthHouse(int from, int n) { return int(posMod(from + n - 2, 12)) + 1; }

// An ascendant outside 1..12 gives 0, which the builders read as a missing sign. The house is
// passed on unchecked, so callers keep it within 1..12.
int signOfHouse(int asc, int house) { return asc >= 1 && asc <= 12 ? chart::signOfHouse(asc, house) : 0; }

int houseOfSign(int asc, int sign)
{
    return asc >= 1 && asc <= 12 && sign >= 1 && sign <= 12 ? chart::houseOfSign(asc, sign) : 0;
}

// House 1 is at the top and the rest follow anticlockwise. The point marks the top centre of the
// planet line, not the middle of the region; the label goes a gap above it, and arrows and hit
// tests use it too. A house outside 1..12 yields (0, 0), which looks like a real corner.
QPointF northAnchor(int house)
{
    static const QPointF a[12] = {{0.50, 0.25}, {0.28, 0.14}, {0.14, 0.28}, {0.26, 0.50},
                                  {0.14, 0.72}, {0.28, 0.86}, {0.50, 0.75}, {0.72, 0.86},
                                  {0.86, 0.72}, {0.74, 0.50}, {0.86, 0.28}, {0.72, 0.14}};
    return house >= 1 && house <= 12 ? a[house - 1] : QPointF();
}

QPointF bengaliAnchor(int house)
{
    constexpr double t = 1.0 / 3.0;
    static const QPointF a[12] = {
        {0.50, 0.45 * t},          {0.55 * t, 0.35 * t},          {0.35 * t, 0.65 * t},
        {0.45 * t, 0.50},          {0.35 * t, 2 * t + 0.35 * t},  {0.55 * t, 2 * t + 0.65 * t},
        {0.50, 2 * t + 0.55 * t},  {2 * t + 0.45 * t, 2 * t + 0.65 * t}, {2 * t + 0.65 * t, 2 * t + 0.35 * t},
        {2 * t + 0.55 * t, 0.50},  {2 * t + 0.65 * t, 0.65 * t},  {2 * t + 0.45 * t, 0.35 * t}};
    return house >= 1 && house <= 12 ? a[house - 1] : QPointF();
}

// The outlines follow the lines of addNorthLines. They have to stay convex, since extentAt takes
// one left and one right end at each height. An unknown house gives an empty polygon, in which no
// row fits.
QPolygonF northRegion(int house)
{
    switch (house) {
    case 1: return QPolygonF({{0.5, 0}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.25}});
    case 2: return QPolygonF({{0, 0}, {0.5, 0}, {0.25, 0.25}});
    case 3: return QPolygonF({{0, 0}, {0.25, 0.25}, {0, 0.5}});
    case 4: return QPolygonF({{0, 0.5}, {0.25, 0.25}, {0.5, 0.5}, {0.25, 0.75}});
    case 5: return QPolygonF({{0, 0.5}, {0.25, 0.75}, {0, 1}});
    case 6: return QPolygonF({{0, 1}, {0.25, 0.75}, {0.5, 1}});
    case 7: return QPolygonF({{0.5, 0.5}, {0.75, 0.75}, {0.5, 1}, {0.25, 0.75}});
    case 8: return QPolygonF({{0.5, 1}, {0.75, 0.75}, {1, 1}});
    case 9: return QPolygonF({{1, 1}, {0.75, 0.75}, {1, 0.5}});
    case 10: return QPolygonF({{1, 0.5}, {0.75, 0.25}, {0.5, 0.5}, {0.75, 0.75}});
    case 11: return QPolygonF({{1, 0.5}, {0.75, 0.25}, {1, 0}});
    case 12: return QPolygonF({{1, 0}, {0.75, 0.25}, {0.5, 0}});
    default: return {};
    }
}

// Houses 1, 4, 7 and 10 take the side cells of a grid of thirds. Each corner cell is cut along the
// diagonal from the chart's corner and shared by two houses; the centre belongs to none.
QPolygonF bengaliRegion(int house)
{
    constexpr double t = 1.0 / 3.0, u = 2.0 / 3.0;
    switch (house) {
    case 1: return QPolygonF({{t, 0}, {u, 0}, {u, t}, {t, t}});
    case 2: return QPolygonF({{0, 0}, {t, 0}, {t, t}});
    case 3: return QPolygonF({{0, 0}, {t, t}, {0, t}});
    case 4: return QPolygonF({{0, t}, {t, t}, {t, u}, {0, u}});
    case 5: return QPolygonF({{0, u}, {t, u}, {0, 1}});
    case 6: return QPolygonF({{t, u}, {t, 1}, {0, 1}});
    case 7: return QPolygonF({{t, u}, {u, u}, {u, 1}, {t, 1}});
    case 8: return QPolygonF({{u, u}, {1, 1}, {u, 1}});
    case 9: return QPolygonF({{u, u}, {1, u}, {1, 1}});
    case 10: return QPolygonF({{u, t}, {1, t}, {1, u}, {u, u}});
    case 11: return QPolygonF({{1, 0}, {1, t}, {u, t}});
    case 12: return QPolygonF({{u, 0}, {1, 0}, {u, t}});
    default: return {};
    }
}

// Signs keep fixed cells, clockwise around the edge from sign 12 at the top left. The four centre
// cells hold 0, and a position off the grid gets 0 as well, so one test covers both.
int southSignAt(int row, int column)
{
    static const int grid[4][4] = {{12, 1, 2, 3}, {11, 0, 0, 4}, {10, 0, 0, 5}, {9, 8, 7, 6}};
    if (row < 0 || row > 3 || column < 0 || column > 3)
        return 0;
    return grid[row][column];
}

// The result is a QPoint, so the column comes first: sign 5 in row 2, column 3 gives (3, 2). Zero
// is refused because the centre cells would match it.
QPoint southCellOf(int sign)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (southSignAt(r, c) == sign && sign != 0)
                return {c, r};
    return {-1, -1};
}

int nearestHouse(QPointF pos, QSizeF size, QPointF (*anchor)(int))
{
    QPointF fractions[12];
    for (int h = 1; h <= 12; ++h)
        fractions[h - 1] = anchor(h);
    return chart::nearestAnchor(fractions, pos, size) + 1;
}

namespace {

// The horizontal extent of a convex polygon at height y.
bool extentAt(const QPolygonF &poly, double y, double &left, double &right)
{
    left = std::numeric_limits<double>::infinity();
    right = -left;
    bool any = false;
    const int n = int(poly.size());
    for (int i = 0; i < n; ++i) {
        const QPointF a = poly[i], b = poly[(i + 1) % n];
        if (y < qMin(a.y(), b.y()) || y > qMax(a.y(), b.y()))
            continue;
        any = true;
        // A flat edge would divide by zero in the interpolation below, so its two ends count
        // instead. The 1 is added because qFuzzyCompare does not work when one of its values is 0.
        if (qFuzzyCompare(a.y() + 1, b.y() + 1)) {
            left = qMin(left, qMin(a.x(), b.x()));
            right = qMax(right, qMax(a.x(), b.x()));
        } else {
            const double x = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            left = qMin(left, x);
            right = qMax(right, x);
        }
    }
    return any && right > left;
}

} // namespace

// Tries one text size at one height: first all tokens in a single row, then more rows with fewer
// tokens each. In a convex region the free width of a row is limited at its top or its bottom, so
// those two heights are enough to measure. No result means that no split fits; an empty token list
// ends there too, so callers handle it first.
std::optional<std::vector<Text>> fitRowsAt(const QStringList &tokens, const QPolygonF &region, double centreX,
                                           double top, double s, int weight, QRgb color,
                                           const scene::TextMeasure &measure)
{
    constexpr double margin = 3;
    const int n = int(tokens.size());
    const double lineH = measure(QStringLiteral("Ag"), s, weight).height();
    int lastPer = 0;
    for (int k = 1; k <= n; ++k) {
        // Rounded up, so that k rows hold all tokens. Five tokens give 5, 3, 2, 2 and 1 per row
        // for k = 1 to 5; the repeated 2 would lay out the same rows again and is passed over.
        const int per = (n + k - 1) / k;
        if (per == lastPer)
            continue;
        lastPer = per;
        std::vector<Text> out;
        bool fits = true;
        for (int i = 0, row = 0; i < n && fits; i += per, ++row) {
            const QString text = tokens.mid(i, per).join(QLatin1Char(' '));
            const double w = measure(text, s, weight).width();
            const double y = top + row * lineH;
            double l1, r1, l2, r2;
            fits = extentAt(region, y, l1, r1) && extentAt(region, y + lineH, l2, r2);
            const double left = qMax(l1, l2) + margin, right = qMin(r1, r2) - margin;
            fits = fits && right - left >= w;
            // The row leaves the wished centre just as far as the margins demand. std::clamp needs
            // a low bound no higher than the high one, which is why the fit is tested first.
            if (fits)
                out.push_back(Text{text, {std::clamp(centreX, left + w / 2, right - w / 2), y}, Anchor::TopCenter, s,
                                   weight, color});
        }
        if (fits)
            return out;
    }
    return std::nullopt;
}

// Size comes before the number of rows: each size tries all its splits before the text shrinks by
// 0.5. The small tolerance keeps minSize itself in the loop if the steps pick up rounding error.
std::vector<Text> fitRows(const QStringList &tokens, const QPolygonF &region, double centreX, double top, double size,
                          double minSize, int weight, QRgb color, const scene::TextMeasure &measure)
{
    if (tokens.isEmpty())
        return {};
    for (double s = size; s >= minSize - 1e-9; s -= 0.5)
        if (auto rows = fitRowsAt(tokens, region, centreX, top, s, weight, color, measure))
            return *rows;
    // Nothing fits the region: one token a row at the smallest size.
    std::vector<Text> out;
    const double lineH = measure(QStringLiteral("Ag"), minSize, weight).height();
    // No token is dropped here: the rows go on downwards even past the region's edge.
    for (int i = 0; i < int(tokens.size()); ++i)
        out.push_back(Text{tokens[i], {centreX, top + i * lineH}, Anchor::TopCenter, minSize, weight, color});
    return out;
}

// Finds one position for a house's label and tokens together. At each token size, from large to
// small, the pair moves up 2 px at a time and the first place where both fit is taken, so moving
// comes before shrinking. The label, when there is one, comes first in the result.
std::vector<Text> fitHouse(const Text &label, double labelGap, const QStringList &tokens, double size, double minSize,
                           int weight, QRgb color, const QPolygonF &region, QPointF anchor,
                           const scene::TextMeasure &measure)
{
    const double regionTop = region.boundingRect().top();
    for (double s = size; s >= minSize - 1e-9; s -= 0.5) {
        // The unraised position is tried in any case; after that the label's top may climb as far
        // as the region's top. In a 300 px north chart house 1 has its anchor at y 75.8 and its
        // region from 1.6, so with a gap of 16 the last raise is 58.
        for (double raise = 0; raise == 0 || anchor.y() - raise - labelGap >= regionTop; raise += 2) {
            std::vector<Text> out;
            // fitRowsAt reports an empty list as not fitting, which would block a house that has
            // just a label.
            if (!tokens.isEmpty()) {
                auto rows = fitRowsAt(tokens, region, anchor.x(), anchor.y() - raise, s, weight, color, measure);
                if (!rows)
                    continue;
                out = std::move(*rows);
            }
            if (!label.text.isEmpty()) {
                std::optional<std::vector<Text>> lab;
                // The label shrinks by itself down to 6 px and leaves the token size alone. If it
                // still does not fit, the next raise is tried.
                for (double ls = label.pixelSize; !lab && ls >= 6 - 1e-9; ls -= 0.5)
                    lab = fitRowsAt({label.text}, region, anchor.x(), anchor.y() - raise - labelGap, ls, label.weight,
                                    label.color, measure);
                if (!lab)
                    continue;
                out.insert(out.begin(), lab->begin(), lab->end());
            }
            return out;
        }
    }
    // No common place was found, so label and tokens are laid out separately from their unraised
    // heights.
    std::vector<Text> out =
        fitRows({label.text}, region, anchor.x(), anchor.y() - labelGap, label.pixelSize, 6, label.weight, label.color,
                measure);
    // fitRows makes a row even of an empty string, so that row is taken out again.
    if (label.text.isEmpty())
        out.clear();
    for (Text &t : fitRows(tokens, region, anchor.x(), anchor.y(), size, minSize, weight, color, measure))
        out.push_back(std::move(t));
    return out;
}

// Fills the rounded square and sets it as the clip for what follows. The border is kept in the
// Frame and not drawn yet, so that finishFrame can put it over chart lines that reach the edge.
// The area returned is the square less the border on each side.
Frame startFrame(scene::Scene &s, double side, double border, double radius, QRgb fill, QRgb stroke)
{
    s.size = QSizeF(side, side);
    s.clip = QRectF(0, 0, side, side);
    s.clipRadius = radius;
    s.add(scene::Rect{s.clip, fill, 0, 0, radius});
    const double inner = qMax(0.0, side - 2 * border);
    return Frame{QRectF(border, border, inner, inner), border, radius, stroke};
}

// Call it last, on the scene that startFrame sized. A stroke is centred on its outline, so the
// rectangle moves in by half the border: 1.6 at radius 16 becomes an inset of 0.8 and a radius of
// 15.2, and the outer edge still follows the clip.
void finishFrame(scene::Scene &s, const Frame &f)
{
    const double side = s.size.width();
    const double h = f.border / 2;
    s.add(scene::Rect{QRectF(h, h, qMax(0.0, side - f.border), qMax(0.0, side - f.border)), 0, f.stroke, f.border,
                      qMax(0.0, f.radius - h)});
}

// Drops one character at a time from the end until the rest fits together with the dots. If not
// even one character fits, the dots come back alone, however narrow maxWidth is.
QString elide(const QString &text, double pixelSize, int weight, double maxWidth, const scene::TextMeasure &measure)
{
    if (measure(text, pixelSize, weight).width() <= maxWidth)
        return text;
    const QString dots = QStringLiteral("…");
    for (qsizetype n = text.size() - 1; n > 0; --n) {
        const QString cut = text.left(n) + dots;
        if (measure(cut, pixelSize, weight).width() <= maxWidth)
            return cut;
    }
    return dots;
}

// Gives the opaque colour that rgb at this alpha would show on the background. The 127 rounds to
// the nearest value: a channel of 200 over 100 at alpha 220 gives (44000 + 3500 + 127) / 255 =
// 186.
QRgb over(QRgb rgb, int alpha, QRgb background)
{
    const auto mix = [&](int c, int b) { return (c * alpha + b * (255 - alpha) + 127) / 255; };
    return qRgb(mix(qRed(rgb), qRed(background)), mix(qGreen(rgb), qGreen(background)),
                mix(qBlue(rgb), qBlue(background)));
}

QPolygonF scaled(const QRectF &area, const QPolygonF &fractions)
{
    QPolygonF out;
    for (const QPointF &f : fractions)
        out << at(area, f);
    return out;
}

// The diamond through the middles of the sides and the two diagonals cut the area into the twelve
// regions of northRegion, so a change here needs the same change there. The fill of 0 is
// transparent and keeps the background visible.
void addNorthLines(scene::Scene &s, const QRectF &a, QRgb color, double width)
{
    s.add(scene::Polygon{QPolygonF({at(a, {0.5, 0}), at(a, {1, 0.5}), at(a, {0.5, 1}), at(a, {0, 0.5})}), 0, color,
                         width});
    s.add(scene::Line{a.topLeft(), a.bottomRight(), color, width, false, scene::Line::Cap::Flat});
    s.add(scene::Line{a.topRight(), a.bottomLeft(), color, width, false, scene::Line::Cap::Flat});
}

void addBengaliLines(scene::Scene &s, const QRectF &a, QRgb color, double width)
{
    constexpr double t = 1.0 / 3.0, u = 2.0 / 3.0;
    for (double f : {t, u}) {
        s.add(scene::Line{at(a, {f, 0}), at(a, {f, 1}), color, width, false, scene::Line::Cap::Flat});
        s.add(scene::Line{at(a, {0, f}), at(a, {1, f}), color, width, false, scene::Line::Cap::Flat});
    }
    s.add(scene::Line{at(a, {0, 0}), at(a, {t, t}), color, width, false, scene::Line::Cap::Flat});
    s.add(scene::Line{at(a, {1, 0}), at(a, {u, t}), color, width, false, scene::Line::Cap::Flat});
    s.add(scene::Line{at(a, {0, 1}), at(a, {t, u}), color, width, false, scene::Line::Cap::Flat});
    s.add(scene::Line{at(a, {1, 1}), at(a, {u, u}), color, width, false, scene::Line::Cap::Flat});
}

void addSelection(scene::Scene &s, QPointF centre, double radius, int fillAlpha, double ring)
{
    s.add(scene::Circle{centre, radius, AppTheme::withAlpha(AppTheme::goldPale, fillAlpha), 0, 0});
    s.add(scene::Circle{centre, radius, 0, AppTheme::withAlpha(kAmberBrown, 180), ring});
}

// Stops at minSize even if the text is still wider than maxWidth, so the caller has to accept a
// line that is too long.
double fitSize(const QString &text, double size, double minSize, int weight, double maxWidth,
               const scene::TextMeasure &measure)
{
    double s = size;
    while (s > minSize && measure(text, s, weight).width() > maxWidth)
        s -= 0.5;
    return s;
}

std::vector<SouthCell> southCells(const QRectF &a)
{
    std::vector<SouthCell> out;
    const double cw = a.width() / 4, ch = a.height() / 4;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.push_back({QRectF(a.x() + c * cw, a.y() + r * ch, cw, ch), southSignAt(r, c), r, c});
    return out;
}

} // namespace varga

void LalKitabArrowDrawer::drawArrow(scene::Scene &surface, QPointF from, QPointF to, QRgb color, const QString &label,
                                    const scene::TextMeasure &measure)
{
    const QPointF v = to - from;
    const double d = std::hypot(v.x(), v.y());
    // Written as a negation so that a distance that is not a number is refused as well. It also
    // keeps two equal points out of the division below.
    if (!(d >= 18))
        return;
    const QPointF u = v / d;
    const QPointF start = from + 20 * u, end = to - 20 * u;
    // The shaft at alpha 220, laid over the chart's cream: painted opaque,
    // since blending a long antialiased line costs a hundred times more.
    surface.add(scene::Line{start, end, varga::over(color, 220, varga::kCream), 2, false, scene::Line::Cap::Flat});
    drawArrowHead(surface, end, color, std::atan2(end.y() - start.y(), end.x() - start.x()));
    if (!label.isEmpty())
        drawLabelBadge(surface, (start + end) / 2, label, color, measure);
}

// The back corners lie 8.5 px from the tip, 30 degrees to either side of the shaft, which makes a
// triangle with three equal sides. The colour's own alpha is replaced, so the head is solid.
void LalKitabArrowDrawer::drawArrowHead(scene::Scene &surface, QPointF tip, QRgb fill, double angle)
{
    const double spread = qDegreesToRadians(30.0);
    const QPointF a = tip - 8.5 * QPointF(std::cos(angle - spread), std::sin(angle - spread));
    const QPointF b = tip - 8.5 * QPointF(std::cos(angle + spread), std::sin(angle + spread));
    surface.add(scene::Polygon{QPolygonF({tip, a, b}), AppTheme::withAlpha(fill, 255), 0, 0});
}

void LalKitabArrowDrawer::drawLabelBadge(scene::Scene &surface, QPointF centre, const QString &text, QRgb color,
                                         const scene::TextMeasure &measure)
{
    const QSizeF size = measure(text, 8.5, 700);
    const QSizeF box(size.width() + 10, size.height() + 4);
    surface.add(scene::Rect{QRectF(centre - QPointF(box.width() / 2, box.height() / 2), box), AppTheme::withAlpha(color, 240),
                            AppTheme::white78, 0.8, 5});
    surface.add(Text{text, centre, Anchor::Center, 8.5, 700, AppTheme::white});
}

namespace {

using namespace varga;

// Sign abbreviations by language, signs 1..12.
const QHash<QString, std::array<const char *, 12>> &signRows()
{
    // Entry sign - 1 belongs to the sign, so the order within a row is fixed. Keep the "en" row,
    // since signShortName falls back to it for a language that has none.
    static const QHash<QString, std::array<const char *, 12>> rows = {
        {QStringLiteral("hi"), {"मेष", "वृष", "मिथु", "कर्क", "सिंह", "कन्या", "तुला", "वृश्चि", "धनु", "मकर", "कुंभ", "मीन"}},
        {QStringLiteral("bn"), {"মেষ", "বৃষ", "মিথু", "কর্ক", "সিংহ", "কন্যা", "তুলা", "বৃশ্চি", "ধনু", "মকর", "কুম্ভ", "মীন"}},
        {QStringLiteral("te"), {"మేష", "వృష", "మిథు", "కర్కా", "సింహ", "కన్య", "తులా", "వృశ్చి", "ధను", "మకర", "కుంభ", "మీన"}},
        {QStringLiteral("ta"), {"மேஷம்", "ரிஷ", "மிது", "கட", "சிம்ம", "கன்னி", "துலாம்", "விருச்", "தனுசு", "மகர", "கும்ப", "மீனம்"}},
        {QStringLiteral("mr"), {"मेष", "वृष", "मिथु", "कर्क", "सिंह", "कन्या", "तूळ", "वृश्चि", "धनु", "मकर", "कुंभ", "मीन"}},
        {QStringLiteral("gu"), {"મેષ", "વૃષ", "મિથુ", "કર્ક", "સિંહ", "કન્યા", "તુલા", "વૃશ્ચિ", "ધન", "મકર", "કુંભ", "મીન"}},
        {QStringLiteral("kn"), {"ಮೇಷ", "ವೃಷ", "ಮಿಥು", "ಕರ್ಕ", "ಸಿಂಹ", "ಕನ್ಯಾ", "ತುಲಾ", "ವೃಶ್ಚ", "ಧನು", "ಮಕರ", "ಕುಂಭ", "ಮೀನ"}},
        {QStringLiteral("ml"), {"മേടം", "ഇടവം", "മിഥു", "കർക്ക", "ചിങ്ങ", "കന്നി", "തുലാം", "വൃശ്ചി", "ധനു", "മകരം", "കുംഭം", "മീനം"}},
        {QStringLiteral("pa"), {"ਮੇਖ", "ਬ੍ਰਿਖ", "ਮਿਥੁ", "ਕਰਕ", "ਸਿੰਘ", "ਕੰਨਿਆ", "ਤੁਲਾ", "ਬ੍ਰਿਸ਼", "ਧਨੁ", "ਮਕਰ", "ਕੁੰਭ", "ਮੀਨ"}},
        {QStringLiteral("or"), {"ମେଷ", "ବୃଷ", "ମିଥୁ", "କର୍କ", "ସିଂହ", "କନ୍ୟା", "ତୁଳା", "ବିଛା", "ଧନୁ", "ମକର", "କୁମ୍ଭ", "ମୀନ"}},
        {QStringLiteral("de"), {"Wid", "Sti", "Zwi", "Kre", "Löw", "Jun", "Waa", "Sko", "Sch", "Ste", "Was", "Fis"}},
        {QStringLiteral("es"), {"Ari", "Tau", "Gém", "Cán", "Leo", "Vir", "Lib", "Esc", "Sag", "Cap", "Acu", "Pis"}},
        {QStringLiteral("fr"), {"Bél", "Tau", "Gém", "Can", "Lio", "Vie", "Bal", "Sco", "Sag", "Cap", "Ver", "Poi"}},
        {QStringLiteral("it"), {"Ari", "Tor", "Gem", "Can", "Leo", "Ver", "Bil", "Sco", "Sag", "Cap", "Acq", "Pes"}},
        {QStringLiteral("mk"), {"Ов", "Бик", "Бли", "Рак", "Лав", "Дев", "Ваг", "Ско", "Стр", "Јар", "Вод", "Риб"}},
        {QStringLiteral("vi"), {"B.Dương", "K.Ngưu", "S.Tử", "C.Giải", "S.Tử", "X.Nữ", "T.Bình", "B.Cạp", "N.Mã", "M.Kết", "B.Bình", "S.Ngư"}},
        {QStringLiteral("en"), {"Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"}},
    };
    return rows;
}

// Planet abbreviations by language: Sun … Ketu, then the ascendant.
const QHash<QString, std::array<const char *, 10>> &planetRows()
{
    // The first nine entries follow kPlanetKeys, whose index planetIndex returns, and
    // getPlanetShortName reads the ascendant at index 9, so a new order has to be applied in all
    // these places. The "en" row is the fallback here as well.
    static const QHash<QString, std::array<const char *, 10>> rows = {
        {QStringLiteral("hi"), {"सू", "चं", "मं", "बु", "गु", "शु", "श", "रा", "के", "ल"}},
        {QStringLiteral("mr"), {"सू", "चं", "मं", "बु", "गु", "शु", "श", "रा", "के", "ल"}},
        {QStringLiteral("bn"), {"র", "চ", "ম", "বু", "বৃ", "শু", "শ", "রা", "কে", "ল"}},
        {QStringLiteral("te"), {"సూ", "చం", "కు", "బు", "గు", "శు", "శ", "రా", "కే", "ల"}},
        {QStringLiteral("ta"), {"சூ", "சந்", "செ", "பு", "கு", "சுக்", "ச", "ரா", "கே", "ல"}},
        {QStringLiteral("gu"), {"સૂ", "ચં", "મં", "બુ", "ગુ", "શુ", "શ", "રા", "કે", "લ"}},
        {QStringLiteral("kn"), {"ಸೂ", "ಚಂ", "ಮಂ", "ಬು", "ಗು", "ಶು", "ಶ", "ರಾ", "ಕೇ", "ಲ"}},
        {QStringLiteral("ml"), {"സൂ", "ച", "കു", "ബു", "ഗു", "ശു", "ശ", "രാ", "കേ", "ല"}},
        {QStringLiteral("pa"), {"ਸੂ", "ਚੰ", "ਮੰ", "ਬੁੱ", "ਗੁ", "ਸ਼ੁ", "ਸ਼", "ਰਾ", "ਕੇ", "ਲ"}},
        {QStringLiteral("or"), {"ର", "ଚ", "ମ", "ବୁ", "ଗୁ", "ଶୁ", "ଶ", "ରା", "କେ", "ଲ"}},
        {QStringLiteral("de"), {"So", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke", "Asz"}},
        {QStringLiteral("es"), {"Sol", "Lu", "Ma", "Me", "Jú", "Ve", "Sa", "Ra", "Ke", "Asc"}},
        {QStringLiteral("fr"), {"Sol", "Lun", "Mar", "Mer", "Jup", "Vén", "Sat", "Ra", "Ke", "Asc"}},
        {QStringLiteral("it"), {"Sol", "Lun", "Mar", "Mer", "Gio", "Ven", "Sat", "Ra", "Ke", "Asc"}},
        {QStringLiteral("mk"), {"Со", "Ме", "Ма", "Мер", "Ју", "Ве", "Са", "Ра", "Ке", "Асц"}},
        {QStringLiteral("vi"), {"MT", "MTr", "Hỏa", "Thủy", "Mộc", "Kim", "Thổ", "Ra", "Ke", "Mọc"}},
        {QStringLiteral("en"), {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke", "As"}},
    };
    return rows;
}

constexpr QRgb kRed = AppTheme::danger;
constexpr double kBorder = 1.6;
constexpr double kRadius = 16;

const char *const kPlanetKeys[9] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
const char *const kEnglishShort[9] = {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke"};

int planetIndex(const QString &name)
{
    for (int i = 0; i < 9; ++i)
        if (name == QLatin1String(kPlanetKeys[i]))
            return i;
    return -1;
}

// The English two-letter form of the nine planets; any other name whole.
QString aspectShortName(const QString &name)
{
    const int i = planetIndex(name);
    return i >= 0 ? QString::fromLatin1(kEnglishShort[i]) : name;
}

// The ascendant's entry is passed over because planetTokens puts its own token into house 1 and
// would show it twice.
bool skippedInPlanetLine(const QString &name) { return chart::isAscendantEntry(name) || chart::isOuterPlanet(name); }

// House 1 starts with the ascendant's token whether or not the map has an entry for it. Its list
// is therefore never empty, and the dash for an empty house can appear in houses 2 to 12 only.
QStringList planetTokens(const HouseMap &map, int house, const QString &lang)
{
    QStringList tokens;
    if (house == 1)
        tokens << D60KarmicChartScene::getPlanetShortName(QStringLiteral("Ascendant"), lang);
    for (const Planet &p : varga::housePlanets(map, house))
        if (!skippedInPlanetLine(p.name))
            tokens << D60KarmicChartScene::getPlanetShortName(p.name, lang);
    return tokens;
}

// The house label and planet line of a house, or the label and the dash of an empty one.
void addHouseTexts(scene::Scene &s, const Text &label, double labelGap, const QStringList &tokens,
                   const QPolygonF &region, QPointF anchor, double emptySize, QRgb emptyColor,
                   const scene::TextMeasure &measure)
{
    for (Text &t : varga::fitHouse(label, labelGap, tokens, 10.5, 7, 700, kMaroon, region, anchor, measure))
        s.add(std::move(t));
    if (tokens.isEmpty())
        s.add(Text{QStringLiteral("—"), anchor, Anchor::TopCenter, emptySize, 400, emptyColor});
}

// Both arrays are indexed by house - 1. A house marked unknown has no usable anchor, so a rule
// that starts or ends there is dropped rather than drawn to a wrong point.
void addArrows(scene::Scene &s, const QList<D60AspectRule> &aspects, const std::array<QPointF, 12> &anchors,
               const std::array<bool, 12> &known, const scene::TextMeasure &measure)
{
    for (const D60AspectRule &r : aspects) {
        if (r.fromHouse < 1 || r.fromHouse > 12 || r.toHouse < 1 || r.toHouse > 12)
            continue;
        if (!known[r.fromHouse - 1] || !known[r.toHouse - 1])
            continue;
        LalKitabArrowDrawer::drawArrow(s, anchors[r.fromHouse - 1], anchors[r.toHouse - 1], r.color, r.label, measure);
    }
}

// With a valid sign the text reads like "Leo • H1 (Asc)" or "Vir • H2"; without one the sign part
// is dropped and "H2" remains, so the label is never empty.
QString houseLabel(int sign, int house, const QString &lang)
{
    QString t = D60KarmicChartScene::signShortName(sign, lang);
    if (sign >= 1 && sign <= 12)
        t += QStringLiteral(" • H") + QString::number(house);
    else
        t = QStringLiteral("H") + QString::number(house);
    if (house == 1)
        t += QStringLiteral(" (Asc)");
    return t;
}

// Houses stay in place and the signs move with the ascendant. The order of adding is the stacking:
// lines, selection, arrows, then texts, so an arrow passes beneath the planets' names.
void buildNorth(scene::Scene &s, const QRectF &a, const D60KarmicChartConfig &c, const QString &lang,
                const QList<D60AspectRule> &aspects, const scene::TextMeasure &measure)
{
    const double W = a.width(), H = a.height();
    varga::addNorthLines(s, a, kGold, 1.6);
    std::array<QPointF, 12> anchors;
    for (int h = 1; h <= 12; ++h)
        anchors[h - 1] = at(a, varga::northAnchor(h));
    if (c.selectedHouse >= 1 && c.selectedHouse <= 12)
        addSelection(s, anchors[c.selectedHouse - 1], 32, 150, 1.8);
    std::array<bool, 12> known;
    known.fill(W > 0 && H > 0);
    addArrows(s, aspects, anchors, known, measure);
    for (int h = 1; h <= 12; ++h) {
        const QPointF p = anchors[h - 1];
        const QPolygonF region = scaled(a, varga::northRegion(h));
        const int sign = varga::signOfHouse(c.ascSign, h);
        // Stays empty when the ascendant is unknown, and fitHouse then places the tokens without a
        // label. With ascendant sign 5, house 1 is labelled "5 Leo".
        Text label;
        if (sign)
            label = Text{QString::number(sign) + QLatin1Char(' ') + D60KarmicChartScene::signShortName(sign, lang), {},
                         Anchor::TopCenter, 9, 700, h == c.selectedHouse ? kLabelSelected : kStone};
        addHouseTexts(s, label, 16, planetTokens(c.houseMap, h, lang), region, p, 9.5, kEmpty, measure);
    }
}

// Stacks its parts in the same order as buildNorth, but the label names the house as well and is
// there even without a sign.
void buildBengali(scene::Scene &s, const QRectF &a, const D60KarmicChartConfig &c, const QString &lang,
                  const QList<D60AspectRule> &aspects, const scene::TextMeasure &measure)
{
    varga::addBengaliLines(s, a, kGold, 1.3);
    std::array<QPointF, 12> anchors;
    for (int h = 1; h <= 12; ++h)
        anchors[h - 1] = at(a, varga::bengaliAnchor(h));
    if (c.selectedHouse >= 1 && c.selectedHouse <= 12)
        addSelection(s, anchors[c.selectedHouse - 1], 28, 140, 1.6);
    std::array<bool, 12> known;
    known.fill(a.width() > 0);
    addArrows(s, aspects, anchors, known, measure);
    for (int h = 1; h <= 12; ++h) {
        const QPointF p = anchors[h - 1];
        const QPolygonF region = scaled(a, varga::bengaliRegion(h));
        const int sign = varga::signOfHouse(c.ascSign, h);
        const QRgb col = h == 1 ? kRed : h == c.selectedHouse ? kLabelSelected : kStone;
        addHouseTexts(s, Text{houseLabel(sign, h, lang), {}, Anchor::TopCenter, 8.5, 700, col}, 15,
                      planetTokens(c.houseMap, h, lang), region, p, 9.5, kEmpty, measure);
    }
}

// Here the signs stay in place and the houses move. Texts are collected and added after all cells,
// so that no neighbour's fill or outline covers them. The arrows come last and lie over the texts,
// unlike in the other two layouts.
void buildSouth(scene::Scene &s, const QRectF &a, const D60KarmicChartConfig &c, const QString &lang,
                const QList<D60AspectRule> &aspects, const scene::TextMeasure &measure)
{
    const double cw = a.width() / 4, ch = a.height() / 4;
    s.add(scene::Rect{a, 0, kBeige, 1});
    // Zeroed, so a house counts as unknown until its cell is reached. With an invalid ascendant
    // all twelve stay unknown and no arrow is drawn.
    std::array<QPointF, 12> anchors{};
    std::array<bool, 12> known{};
    QRectF selected;
    std::vector<Text> texts;
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            const QRectF cell(a.x() + col * cw, a.y() + r * ch, cw, ch);
            const int sign = varga::southSignAt(r, col);
            if (sign == 0) {
                // The four centre cells form one box, drawn at the first of them and skipped at
                // the other three.
                if (r == 1 && col == 1) {
                    const QRectF box(a.x() + cw, a.y() + ch, 2 * cw, 2 * ch);
                    s.add(scene::Rect{box, kCentreBox, kGold, 1.6});
                    const QPointF m = box.center();
                    const double maxW = box.width() - 8;
                    texts.push_back(Text{c.label, {m.x(), m.y() - 14}, Anchor::TopCenter,
                                         fitSize(c.label, 13, 7, 700, maxW, measure), 700, kDarkBrown});
                    const QString asc = c.ascSign >= 1 && c.ascSign <= 12
                                            ? D60KarmicChartScene::signShortName(c.ascSign, QStringLiteral("en"))
                                            : QStringLiteral("—");
                    const QString lagna = QStringLiteral("D60 Lagna: ") + asc + QStringLiteral(" (H1)");
                    texts.push_back(Text{lagna, {m.x(), m.y() + 3}, Anchor::TopCenter,
                                         fitSize(lagna, 10, 6, 700, maxW, measure), 700, kAmberBrown});
                }
                continue;
            }
            const int h = varga::houseOfSign(c.ascSign, sign);
            // The test against 0 matters when selectedHouse is 0: it would otherwise match every
            // cell that has no house.
            if (h == c.selectedHouse && h != 0) {
                s.add(scene::Rect{cell, kPaleYellow, 0, 0});
                selected = cell;
            } else {
                s.add(scene::Rect{cell, 0, kBeige, 1});
            }
            const QString label = h ? houseLabel(sign, h, lang) : D60KarmicChartScene::signShortName(sign, lang);
            const QRgb color = h == 1 ? kRed : (h && h == c.selectedHouse) ? kLabelSelected : kGrey;
            texts.push_back(Text{label, cell.topLeft() + QPointF(4, 3), Anchor::TopLeft,
                                 fitSize(label, 8.5, 6, 700, cw - 6, measure), 700, color});
            if (!h)
                continue;
            // The centre serves as the arrow's end and as the top of the token rows, which leaves
            // the upper half of the cell to the label.
            anchors[h - 1] = cell.center();
            known[h - 1] = true;
            const QStringList tokens = planetTokens(c.houseMap, h, lang);
            const QRectF inner = cell.adjusted(2, 0, -2, -2);
            if (tokens.isEmpty())
                texts.push_back(Text{QStringLiteral("—"), cell.center(), Anchor::TopCenter, 10, 400, kSouthEmpty});
            for (Text &t : varga::fitRows(tokens, QPolygonF(inner), cell.center().x(), cell.center().y(), 10.5, 7,
                                          700, kMaroon, measure))
                texts.push_back(std::move(t));
        }
    }
    // The selected cell's outline over its neighbours' thinner ones.
    if (!selected.isNull())
        s.add(scene::Rect{selected, 0, kAmberBrown, 2});
    for (Text &t : texts)
        s.add(std::move(t));
    addArrows(s, aspects, anchors, known, measure);
}

} // namespace

QRgb D60KarmicChartScene::getPlanetColor(const QString &name)
{
    return AppTheme::planetInk(AppTheme::vargaPlanets, name, AppTheme::vargaPlanetOther);
}

QString D60KarmicChartScene::getPlanetShortName(const QString &name, const QString &languageCode)
{
    const auto &rows = planetRows();
    const auto row = rows.constFind(languageCode);
    // QHash's const operator[] returns a copy, so the conditional yields a temporary, and the
    // const reference keeps it alive to the end of the method.
    const auto &entries = row != rows.constEnd() ? *row : rows[QStringLiteral("en")];
    if (name == QLatin1String("Ascendant") || name == QLatin1String("Lagna"))
        return QString::fromUtf8(entries[9]);
    if (const int i = planetIndex(name); i >= 0)
        return QString::fromUtf8(entries[i]);
    return name.size() >= 2 ? name.left(2) : name;
}

// The range check protects the index sign - 1. It also lets houseLabel pass a sign of 0 and
// replace the empty text it gets.
QString D60KarmicChartScene::signShortName(int sign, const QString &languageCode)
{
    if (sign < 1 || sign > 12)
        return {};
    const auto &rows = signRows();
    const auto row = rows.constFind(languageCode);
    return QString::fromUtf8((row != rows.constEnd() ? *row : rows[QStringLiteral("en")])[sign - 1]);
}

// Collects the aspects of all houses first and filters them by mode afterwards: "all" keeps
// everything, "special" the extra ones, and any other mode those that start or end at the selected
// house. With aspects switched off or the mode "none" the list is empty.
QList<D60AspectRule> D60KarmicChartScene::resolveAspects(const D60KarmicChartConfig &c)
{
    QList<D60AspectRule> all;
    if (!c.showAspects || c.aspectMode == QLatin1String("none"))
        return all;
    for (int i = 1; i <= 12; ++i) {
        for (const Planet &p : varga::housePlanets(c.houseMap, i)) {
            const QRgb color = getPlanetColor(p.name);
            const QString shortName = aspectShortName(p.name);
            // The ordinal counts from the planet's own house as 1. Mars in house 10 reaches houses
            // 4, 1 and 5 with its 7th, 4th and 8th, under labels such as "Ma 4th".
            const auto add = [&](int n, const char *kind, const char *ordinal) {
                all << D60AspectRule{i, varga::nthHouse(i, n), p.name, QString::fromLatin1(kind), color,
                                     shortName + QLatin1Char(' ') + QLatin1String(ordinal)};
            };
            add(7, "7th Direct", "7th");
            if (p.name == QLatin1String("Mars")) {
                // The filter below looks for the word "Special" in kind, so these texts are part
                // of the logic and not just for display.
                add(4, "4th Special", "4th");
                add(8, "8th Special", "8th");
            } else if (p.name == QLatin1String("Jupiter") || p.name == QLatin1String("Rahu") ||
                       p.name == QLatin1String("Ketu")) {
                add(5, "5th Special", "5th");
                add(9, "9th Special", "9th");
            } else if (p.name == QLatin1String("Saturn")) {
                add(3, "3rd Special", "3rd");
                add(10, "10th Special", "10th");
            }
        }
    }
    if (c.aspectMode == QLatin1String("all"))
        return all;
    QList<D60AspectRule> kept;
    const bool special = c.aspectMode == QLatin1String("special");
    for (const D60AspectRule &r : all)
        if (special ? r.kind.contains(QLatin1String("Special"))
                    : (r.fromHouse == c.selectedHouse || r.toHouse == c.selectedHouse))
            kept << r;
    return kept;
}

// Has to give the same rectangle as startFrame does with kBorder, because houseAt measures
// positions from it. At side 300 it starts at 1.6 and is 296.8 wide.
QRectF D60KarmicChartScene::diagramArea(double side)
{
    const double inner = qMax(0.0, side - 2 * kBorder);
    return {kBorder, kBorder, inner, inner};
}

scene::Scene D60KarmicChartScene::buildScene(const D60KarmicChartConfig &c, const QString &languageCode, double side,
                                        const scene::TextMeasure &measure)
{
    scene::Scene s;
    const varga::Frame frame = varga::startFrame(s, qMax(0.0, side), kBorder, kRadius, kCream, kGold);
    const QList<D60AspectRule> aspects = resolveAspects(c);
    switch (varga::styleOf(c.style)) {
    case varga::Style::South: buildSouth(s, frame.area, c, languageCode, aspects, measure); break;
    case varga::Style::Bengali: buildBengali(s, frame.area, c, languageCode, aspects, measure); break;
    case varga::Style::North: buildNorth(s, frame.area, c, languageCode, aspects, measure); break;
    }
    varga::finishFrame(s, frame);
    return s;
}

namespace {
// Protects the division by the cell size and the conversion to int, which is undefined for a value
// that is not finite.
bool usable(QPointF pos, QSizeF size)
{
    return std::isfinite(pos.x()) && std::isfinite(pos.y()) && size.width() > 0 && size.height() > 0;
}
} // namespace

// Picks the house with the nearest anchor, not the one whose region holds the point. The position
// is relative to the diagram's area, not to the whole scene.
int D60KarmicChartScene::detectNorthHouse(QPointF pos, QSizeF size)
{
    return varga::nearestHouse(pos, size, varga::northAnchor);
}

int D60KarmicChartScene::detectBengaliHouse(QPointF pos, QSizeF size)
{
    return varga::nearestHouse(pos, size, varga::bengaliAnchor);
}

// The cell gives the sign, and the ascendant turns that into a house. In a 400 px area (350, 250)
// is column 3, row 2, so sign 5, which is house 1 for ascendant 5. The centre and unusable input
// give 1, while an ascendant outside 1..12 gives 0 on the sign cells, so callers must expect both.
int D60KarmicChartScene::detectSouthHouse(int ascSign, QPointF pos, QSizeF size)
{
    if (!usable(pos, size))
        return 1;
    // Clamping sends a point on or beyond the edge to the outermost cell; without it x = width
    // would give column 4.
    const int col = std::clamp(int(std::floor(pos.x() / (size.width() / 4))), 0, 3);
    const int row = std::clamp(int(std::floor(pos.y() / (size.height() / 4))), 0, 3);
    const int sign = varga::southSignAt(row, col);
    return sign ? varga::houseOfSign(ascSign, sign) : 1;
}

// Moves a scene position to the area's own origin, which the three detectors expect. The side must
// be the one given to buildScene, or the houses found will not line up with the drawing.
int D60KarmicChartScene::houseAt(const D60KarmicChartConfig &c, QPointF pos, double side)
{
    const QRectF a = diagramArea(side);
    const QPointF local = pos - a.topLeft();
    switch (varga::styleOf(c.style)) {
    case varga::Style::South: return detectSouthHouse(c.ascSign, local, a.size());
    case varga::Style::Bengali: return detectBengaliHouse(local, a.size());
    case varga::Style::North: break;
    }
    return detectNorthHouse(local, a.size());
}

} // namespace vt
