#pragma once
#include "widgets/chart_scene.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// A dense block (a table, a list of cards) painted as one scene laid out for
// the widget's width, instead of a widget per cell. The layout function gets
// the width and returns the scene; its height is the widget's height.
namespace vt {

class ScenePanel : public QWidget {
    Q_OBJECT
public:
    using Layout = std::function<scene::Scene(double width)>;
    explicit ScenePanel(Layout layout, int minWidth = 0, QWidget *parent = nullptr);
    // The scene at the current width (what tests read).
    const scene::Scene &sceneNow() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const scene::Scene &sceneFor(double width) const;
    Layout m_layout;
    int m_minWidth;
    mutable double m_width = -1;
    mutable scene::Scene m_scene;
};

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

} // namespace panel

// Shows at once the children a rebuild just added to a visible `parent`
// (the layout would show them on the next turn of the event loop, leaving a
// frame without them); children hidden on purpose stay hidden.
void showRebuiltChildren(QWidget *parent);

// The table painted at the column's width, its texts in the UI language; it
// scrolls sideways when the column is narrower than `minWidth`.
QWidget *makePaintedTable(const panel::Table &table, int minWidth);

} // namespace vt
