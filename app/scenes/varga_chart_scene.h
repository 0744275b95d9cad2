#pragma once
#include "models/kundli_model.h"
#include "utils/app_theme.h"
#include "scenes/chart_input.h"
#include "scenes/chart_scene.h"

#include <QList>
#include <QMap>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// The pieces the varga, Lal Kitab, Ashtakavarga and Varshphal diagrams share
// (house places of the three styles, text fitting, the frame, the palette and
// the aspect arrows), and the general divisional (varga) chart drawn with them.
namespace vt {

namespace varga {

enum class Style { North, South, Bengali };
// Lower-cased: "south" is South, "bengali" or "east" Bengali, anything else North.
Style styleOf(const QString &name);

// The nth house from house `from`, counting `from` itself as the first.
int nthHouse(int from, int n);
// Sign of house `house` under ascendant `asc` (1..12), or 0 when asc is not 1..12.
int signOfHouse(int asc, int house);
// House of sign `sign` under ascendant `asc`, or 0 when either is not 1..12.
int houseOfSign(int asc, int sign);
using chart::housePlanets;

// House anchors of the varga chart, as fractions of the diagram's side.
QPointF northAnchor(int house);
QPointF bengaliAnchor(int house);
// The region of a house of the North diamond, and of a house of the varga
// Bengali grid (houses fixed, 1 top middle, counter-clockwise), in fractions.
QPolygonF northRegion(int house);
QPolygonF bengaliRegion(int house);
// South grid: sign (1..12) of the cell at row, column 0..3; 0 for the centre.
int southSignAt(int row, int column);
// Row and column of a sign's South cell.
QPoint southCellOf(int sign);

// The house (1..12) whose anchor, given as fractions of `size`, lies nearest;
// ties go to the lower house, an empty size to house 1.
int nearestHouse(QPointF pos, QSizeF size, QPointF (*anchor)(int));

// Texts laid in rows from `top` downwards inside a convex region: one row at
// `size` when it fits, else more rows, else a smaller size down to `minSize`.
// Each row is centred on `centreX` as far as the region allows.
std::vector<scene::Text> fitRows(const QStringList &tokens, const QPolygonF &region, double centreX, double top,
                                 double size, double minSize, int weight, QRgb color, const scene::TextMeasure &measure);

// A house's label (its top `labelGap` above the anchor) and its rows of
// tokens (from the anchor down), as fitRows; where the rows do not fit, label
// and rows rise together towards the region's top before the size shrinks.
std::vector<scene::Text> fitHouse(const scene::Text &label, double labelGap, const QStringList &tokens, double size,
                                  double minSize, int weight, QRgb color, const QPolygonF &region, QPointF anchor,
                                  const scene::TextMeasure &measure);

// The diagram inside a rounded frame: the cream fill, then the frame's
// outline added by finishFrame() over everything drawn in between.
struct Frame {
    QRectF area;     // the diagram, inside the border
    double border = 0;
    double radius = 0;
    QRgb stroke = 0;
};
Frame startFrame(scene::Scene &s, double side, double border, double radius, QRgb fill, QRgb stroke);
void finishFrame(scene::Scene &s, const Frame &f);

// The palette of the varga and Lal Kitab diagrams.
inline constexpr QRgb kCream = AppTheme::vargaCream;
inline constexpr QRgb kGold = AppTheme::goldAntique;
inline constexpr QRgb kAmberBrown = AppTheme::amberText;
inline constexpr QRgb kLabelSelected = AppTheme::amberDeep;
inline constexpr QRgb kStone = AppTheme::vargaStone;
inline constexpr QRgb kMaroon = AppTheme::maroon;
inline constexpr QRgb kEmpty = AppTheme::vargaEmpty;
inline constexpr QRgb kBeige = AppTheme::beigeLine;
inline constexpr QRgb kPaleYellow = AppTheme::amberPale;
inline constexpr QRgb kGrey = AppTheme::inkGreyMuted;
inline constexpr QRgb kSouthEmpty = AppTheme::vargaSouthEmpty;
inline constexpr QRgb kCentreBox = AppTheme::parchment;
inline constexpr QRgb kDarkBrown = AppTheme::brownDark;

// The opaque colour of `rgb` at `alpha` laid over `background`.
QRgb over(QRgb rgb, int alpha, QRgb background);
// A point given as fractions of an area.
inline QPointF at(const QRectF &area, QPointF f)
{
    return area.topLeft() + QPointF(f.x() * area.width(), f.y() * area.height());
}
QPolygonF scaled(const QRectF &area, const QPolygonF &fractions);
// The diamond and both diagonals of the North figure; the 3 × 3 grid and
// corner diagonals of the Bengali one.
void addNorthLines(scene::Scene &s, const QRectF &area, QRgb color, double width);
void addBengaliLines(scene::Scene &s, const QRectF &area, QRgb color, double width);
// The pale amber circle and amber-brown ring of a selected house.
void addSelection(scene::Scene &s, QPointF centre, double radius, int fillAlpha, double ring);
// The largest size from `size` down to `minSize` (in halves) at which the text fits.
double fitSize(const QString &text, double size, double minSize, int weight, double maxWidth,
               const scene::TextMeasure &measure);
// The cells of the South grid, row by row; sign 0 for the centre cells.
struct SouthCell {
    QRectF rect;
    int sign = 0;
    int row = 0, column = 0;
};
std::vector<SouthCell> southCells(const QRectF &area);

// A text cut with "…" to fit maxWidth.
QString elide(const QString &text, double pixelSize, int weight, double maxWidth, const scene::TextMeasure &measure);

} // namespace varga

// One aspect arrow of a chart diagram.
struct D60AspectRule {
    int fromHouse = 0;
    int toHouse = 0;
    QString planet; // English name, as in the house map
    QString kind;   // "7th Direct", "4th Special", …
    QRgb color = 0;
    QString label;  // badge text, e.g. "Ma 4th"

    bool operator==(const D60AspectRule &) const = default;
};

// Draws arrows with their label badges into a scene.
class LalKitabArrowDrawer {
public:
    // Nothing for points closer than 18; no badge for an empty label.
    static void drawArrow(scene::Scene &surface, QPointF from, QPointF to, QRgb color, const QString &label,
                          const scene::TextMeasure &measure = scene::defaultTextMeasure());
    static void drawArrowHead(scene::Scene &surface, QPointF tip, QRgb fill, double angle);
    static void drawLabelBadge(scene::Scene &surface, QPointF centre, const QString &text, QRgb color,
                               const scene::TextMeasure &measure);
};

struct D60KarmicChartConfig {
    int ascSign = 1;
    HouseMap houseMap;
    int selectedHouse = 1;
    std::function<void(int house)> onHouseTap;
    QString style = QStringLiteral("North");
    bool showAspects = true;
    QString aspectMode = QStringLiteral("selected");
    double size = 420;
    QString label;
};

// The general divisional (varga) chart: twelve houses in the North, South or
// Bengali style with sign and planet abbreviations from its own tables, one
// selected house and an overlay of aspect arrows.
struct D60KarmicChartScene {
    static QRgb getPlanetColor(const QString &name);
    static QString getPlanetShortName(const QString &name, const QString &languageCode);
    // The sign abbreviation of sign 1..12 in a language; "" for another number.
    static QString signShortName(int sign, const QString &languageCode);
    // The aspect arrows the configuration asks for, house by house.
    static QList<D60AspectRule> resolveAspects(const D60KarmicChartConfig &c);

    // The whole framed chart at side `side` (arrows resolved from the config).
    static scene::Scene buildScene(const D60KarmicChartConfig &c, const QString &languageCode, double side,
                                   const scene::TextMeasure &measure = scene::defaultTextMeasure());
    // The house a press at `pos` (square coordinates) reports.
    static int houseAt(const D60KarmicChartConfig &c, QPointF pos, double side);
    static int detectNorthHouse(QPointF pos, QSizeF size);
    static int detectBengaliHouse(QPointF pos, QSizeF size);
    static int detectSouthHouse(int ascSign, QPointF pos, QSizeF size);
    // The diagram's area inside the frame of a square of side `side`.
    static QRectF diagramArea(double side);
};

} // namespace vt
