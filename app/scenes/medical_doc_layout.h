#pragma once
#include "utils/app_theme.h"
#include "scenes/chart_scene.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The medical tab's text-heavy sections as painted scenes: a small builder lays
// headings, wrapped paragraphs, boxes, chip rows, tables and side-by-side
// columns down a page of a given width and records the tappable rectangles.
// One view paints a built page; nothing here is a QLabel, so dense tables and
// the long matrix stay cheap to build and to paint.
namespace vt::mdoc {

struct Style {
    double px = 13;
    int weight = 400;
    QRgb color = AppTheme::textDark;
    bool italic = false;
};

struct Hit {
    QRectF rect;
    QString id;
};

struct Doc {
    scene::Scene scene;
    std::vector<Hit> hits;
};

// The vertical extent of each item of a scene, in item order (what a long
// page paints only in part).
std::vector<std::pair<double, double>> itemSpans(const scene::Scene &s, const scene::TextMeasure &measure);

// The id of the tap at `pos`, or "" when none is there (the last region drawn wins).
QString hitAt(const Doc &doc, QPointF pos);

struct ChipSpec {
    QString text;
    QRgb fill = AppTheme::onPrimary;
    QRgb stroke = AppTheme::chipBorder;
    QRgb color = AppTheme::textDark;
    int weight = 600;
    double px = 12;
    QString hitId;
    double strokeWidth = 1;
};

struct Cell {
    QString text;
    Style style;
    QRgb chipFill = 0; // drawn as a chip on this ground when set
};

struct Row {
    std::vector<Cell> cells;
    QRgb fill = 0;
};

// Lines of `text` greedily broken at blanks to fit `width` (a word wider than
// the width stands on a line of its own); explicit line breaks are kept.
QStringList wrapLines(const QString &text, const Style &style, double width, const scene::TextMeasure &measure);

class Builder {
public:
    Builder(double width, scene::TextMeasure measure = scene::defaultTextMeasure());

    double width() const { return m_width; }
    double y() const { return m_y; }
    void setY(double y) { m_y = y; }

    // Wrapped text at the current column; maxLines > 0 cuts with "…".
    void text(const QString &t, const Style &s = {}, double gapAfter = 6, int maxLines = 0);
    void heading(const QString &t, double px = 17);
    void space(double h) { m_y += h; }
    void divider(QRgb color = AppTheme::divider);

    // A rounded box behind what is laid between begin and end, content inset by `pad`.
    void beginBox(QRgb fill, QRgb stroke = 0, double strokeWidth = 1, double pad = 12, double radius = 10);
    void endBox(double gapAfter = 10);

    // Chips flowing onto further lines; a chip with a hit id is tappable.
    void chips(const std::vector<ChipSpec> &chips, double gap = 6, double gapAfter = 8);

    // A table whose columns share the width by `weights`; cells wrap.
    void table(const QStringList &headers, const std::vector<double> &weights, QRgb headerFill, QRgb headerText,
               const std::vector<Row> &rows, double gapAfter = 12);

    // Side by side: `fill` is called once per column with a builder of that
    // column's width (same page); the page continues below the tallest.
    void columns(int count, double gap, const std::function<void(int column, Builder &b)> &fill);

    // Another page laid in at the current place, the page going on below it.
    void append(const Doc &page, double gapAfter = 0);

    void addHit(const QRectF &r, const QString &id) { m_doc->hits.push_back({r, id}); }
    void add(scene::Item item) { m_doc->scene.items.push_back(std::move(item)); }
    double x() const { return m_x; }
    const scene::TextMeasure &measure() const { return m_measure; }

    Doc finish();

private:
    Builder(std::shared_ptr<Doc> doc, double x, double width, double y, scene::TextMeasure measure);
    struct OpenBox {
        size_t index;
        double top;
        QRgb fill, stroke;
        double strokeWidth, pad, radius;
    };
    std::shared_ptr<Doc> m_doc;
    double m_x = 0, m_width = 0, m_y = 0;
    scene::TextMeasure m_measure;
    std::vector<OpenBox> m_boxes;
};

} // namespace vt::mdoc
