#pragma once
#include "utils/app_theme.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

// What a chart or diagram draws, as plain values: a pure scene function builds
// one from the chart records and a side length, a widget paints it, hit tests
// and tests read it. Colours are ARGB; coordinates are logical pixels with the
// origin at the top left of the square, y growing downwards.
namespace vt::scene {

struct Line {
    QPointF a, b;
    QRgb color = AppTheme::black;
    double width = 1.0;
    bool dashed = false;
    // Round ends by default; square or flat ends are much cheaper to paint
    // and suit lines whose ends meet other lines or the frame.
    enum class Cap { Round, Square, Flat } cap = Cap::Round;
};

// A closed outline; fill 0 draws no fill, strokeWidth 0 no outline.
struct Polygon {
    QPolygonF points;
    QRgb fill = 0;
    QRgb stroke = AppTheme::black;
    double strokeWidth = 0;
};

struct Rect {
    QRectF rect;
    QRgb fill = 0;
    QRgb stroke = AppTheme::black;
    double strokeWidth = 0;
    double radius = 0;
};

struct Circle {
    QPointF centre;
    double radius = 0;
    QRgb fill = 0;
    QRgb stroke = AppTheme::black;
    double strokeWidth = 0;
};

// An open path through the points (an arc, a curved arrow shaft).
struct Path {
    QPolygonF points;
    QRgb color = AppTheme::black;
    double width = 1.0;
    bool dashed = false;
};

// Which point of the text's box `pos` names.
enum class Anchor { TopLeft, TopCenter, Center, BaselineLeft, CenterLeft, CenterRight };

struct Text {
    QString text;
    QPointF pos;
    Anchor anchor = Anchor::Center;
    double pixelSize = 12;
    int weight = 400; // CSS-style weights: 400 normal, 700 bold
    QRgb color = AppTheme::black;
    double maxWidth = 0; // wrap width in pixels; 0 = one line
    bool italic = false;
    double letterSpacing = 0; // extra pixels after each character
    bool icon = false; // `text` names a Material icon, drawn `pixelSize` square
};

using Item = std::variant<Line, Polygon, Rect, Circle, Path, Text>;

struct Scene {
    QSizeF size;
    QRgb background = 0; // 0 = transparent
    std::vector<Item> items; // painted in order
    // When not empty, everything is painted inside this rounded rectangle
    // (a framed chart whose corners are rounded).
    QRectF clip;
    double clipRadius = 0;

    template <typename T> void add(T item) { items.emplace_back(std::move(item)); }
    // Every text of the scene, in paint order (what tests read).
    std::vector<const Text *> texts() const;
};

// Measures a laid-out text so scene functions can centre runs of different
// sizes without a painter. The default uses the theme's font and Qt's metrics.
using TextMeasure = std::function<QSizeF(const QString &text, double pixelSize, int weight)>;
TextMeasure defaultTextMeasure();

// The box a text item occupies, from its anchor and measured size.
QRectF textBox(const Text &t, const TextMeasure &measure);

void paint(QPainter &p, const Scene &scene);
// Only the texts that reach into `visible` (the part a paint event exposes):
// the rest would be clipped away after being shaped, which is the costly part.
void paint(QPainter &p, const Scene &scene, const QRectF &visible);

// Places boxes of the given sizes in rows inside a convex polygon: each row
// holds as many boxes as fit in the part of the polygon its band crosses
// (less `pad` on each side), `gap` apart, centred on `centre.x` as far as the
// band allows; a box with newRow set starts a row of its own. Of the blocks
// that fit, the one whose middle lies nearest to `centre.y` is taken. Gives
// the boxes' rectangles in order, or none when they do not all fit.
std::optional<std::vector<QRectF>> flowInPolygon(const QPolygonF &polygon, const std::vector<QSizeF> &sizes,
                                                 const std::vector<bool> &newRow, QPointF centre,
                                                 double gap = 3, double rowGap = 0, double pad = 1.5);
// The part of a text's line box that its letters cover: the box less the
// empty band above the capitals and most of the band below the baseline.
// Layouts keep these apart, as the line boxes of tight lines overlap.
inline QRectF inkBox(const QRectF &lineBox)
{
    return lineBox.adjusted(0, lineBox.height() * 0.15, 0, -lineBox.height() * 0.1);
}
// Whether the rectangle lies inside the convex polygon, `pad` away from its edges.
bool insideConvex(const QPolygonF &polygon, const QRectF &rect, double pad = 0);


} // namespace vt::scene
