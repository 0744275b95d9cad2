#pragma once
#include "scenes/chart_scene.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

// The pieces of painted blocks (tables, grids, tags, wrapped text) as plain
// scenes, measured with the theme's font as they are painted.
namespace vt {

namespace panel {

// One cell of a painted table; texts are shown as given.
struct Cell {
    QString text;
    QRgb color = 0;     // 0: the table's text colour
    bool bold = false;
    bool badge = false; // a rounded tag filled with `color`, white text
};

struct Table {
    QStringList headers;
    QList<QList<Cell>> rows;
    QList<bool> highlighted;  // per row; a missing entry is false
    QList<double> weights;    // per column; missing weights count 1
};

// The text cut with "…" to fit `room` pixels.
QString elided(const QString &text, double room, double px, int weight);
// How many leading characters of `text` fit `room` with "…" after them
// (0 when none do), for texts measured by `widthOf`; found by halving.
qsizetype elidedLength(const QString &text, double room, const std::function<double(const QString &)> &widthOf);
// An empty table of `size`: white, its 12 px rounded border and clip.
scene::Scene tableFrame(QSizeF size);
// One line of text anchored at `pos`.
scene::Text textItem(const QString &text, QPointF pos, scene::Anchor anchor, double px, int weight, QRgb color);
// A Material icon, `px` square, its top left at `topLeft`.
void addIcon(scene::Scene &sc, const QString &name, QPointF topLeft, double px, QRgb color);

// Measured with the theme's font, as the scene paints them.
double textWidth(const QString &text, double px, int weight);
double lineHeight(double px, int weight);
// The height of `text`'s one line as painted: at least lineHeight, more when
// some of its glyphs come from a taller fallback font ("→", other scripts).
double textHeight(const QString &text, double px, int weight);
// The whole pixels a label gives one line (ascent and descent each rounded):
// painted text that replaces labels keeps their spacing.
double labelLineHeight(double px, int weight);
// Left-aligned word-wrapped lines from `topLeft`; the height they take.
double addWrapped(scene::Scene &sc, const QString &text, QPointF topLeft, double width, double px, int weight,
                  QRgb color, double lineGap = 3);
double wrappedHeight(const QString &text, double width, double px, int weight, double lineGap = 3);
// A rounded tag whose left edge is at `left`, centred on `midY`; its width.
double addTag(scene::Scene &sc, const QString &text, double left, double midY, double px, QRgb fg, QRgb bg,
              QRgb border = 0);
double tagWidth(const QString &text, double px);
// The table as a scene of the given width: a dark header band and banded rows.
scene::Scene tableScene(const Table &table, double width);
// The width at which every text of the table shows whole.
double tableWidth(const Table &table);

// A light grid inside a card: an optional pale header row and banded rows as
// tall as their wrapped texts, columns in proportion to `weights`. Texts are
// shown as given (the caller translates the fixed ones).
struct GridCell {
    QString text;
    double px = 12;
    int weight = 400;
    QRgb color = 0;      // 0: the theme's dark text
    bool wrap = false;
    bool link = false;   // underlined with dots; its box is a hit region
    QList<std::pair<QString, QRgb>> marks; // small filled tags after the text
};
struct Grid {
    QList<GridCell> head;
    QList<QList<GridCell>> rows;
    QList<double> weights;
    double padX = 8, padY = 6;
};
struct GridScene {
    scene::Scene scene;
    QList<std::pair<QRectF, QPoint>> links; // box -> (column, row) of a link cell
};
GridScene gridScene(const Grid &grid, double width);

} // namespace panel

} // namespace vt
