#pragma once
#include "utils/app_theme.h"
#include "scenes/chart_scene.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The Lal Kitab tab's dense tables, its houses matrix and its tile grids as
// scenes of plain rows; the tab's model fills the rows from the engine.
namespace vt {

// One house of the matrix: its label and the planets in it.
struct LalKitabMatrixRow {
    int house = 0;
    QString label;
    QStringList planets;
    bool selected = false;
    bool operator==(const LalKitabMatrixRow &) const = default;
};

// One tile: a label over one value line.
struct LalKitabTile {
    QString label;
    QString value;
};

// A tile's width in a grid of three (wide) or two columns.
double lalKitabTileWidth(double w, bool wide);
// The first two letters of a planet's name (the whole name when shorter).
QString lalKitabBadge(const QString &name);

struct LalKitabCell {
    enum class Kind { Text, Pill, Badge } kind = Kind::Text;
    QString text;
    QRgb color = AppTheme::lkInk;
    int weight = 400;
    bool italic = false;
    QRgb fill = 0;  // a pill's fill
    QString badge;  // a badge cell's letters, from the English name
};
struct LalKitabTable {
    QStringList heads;
    QList<QList<LalKitabCell>> rows;
    int highlightedRow = -1;
    QRgb headColor = 0;
    QRgb headFill = 0;
    QRgb highlightFill = 0;
};
// A table one line to a cell, at its natural width or, when `width` is
// larger, with the last column taking the rest (it scrolls sideways when
// narrower).
scene::Scene lalKitabTableScene(const LalKitabTable &table, const scene::TextMeasure &measure, double width = 0);

struct LalKitabLaidOut {
    scene::Scene scene;
    QList<QRectF> hits; // rows or tiles, in order
};
// The twelve rows of the houses matrix for a width; hits are the rows.
LalKitabLaidOut lalKitabMatrixScene(const QList<LalKitabMatrixRow> &rows, double width, const scene::TextMeasure &measure,
                                    const QString &sleepingText = QStringLiteral("Sleeping (सोया)"));
// Tiles in rows that wrap, ten pixels apart, each one label and one cut value line.
LalKitabLaidOut lalKitabTileScene(const QList<LalKitabTile> &tiles, double width, bool wide, QRgb fill, QRgb border,
                                  QRgb valueColor, const scene::TextMeasure &measure);
// The index of the hit under a point, or -1.
int lalKitabHitAt(const LalKitabLaidOut &layout, QPointF pos);
// The text cut with "…" to fit the width.
QString lalKitabElide(const QString &text, double width, double px, int weight, const scene::TextMeasure &measure);

} // namespace vt
