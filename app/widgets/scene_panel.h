#pragma once
#include "scenes/chart_scene.h"
#include "scenes/panel_scene.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// A dense block (a table, a list of cards) painted as one scene laid out for
// the widget's width, instead of a widget per cell. The layout function gets
// the width and returns the scene; its height is the widget's height.
namespace vt {

// What was laid out for the last few widths, newest first: a layout pass asks
// for the size hint's width and the real one in turn.
template <typename T> class WidthCache {
public:
    template <typename Make> const T &get(double width, Make make)
    {
        for (qsizetype i = 0; i < m_items.size(); ++i)
            if (m_items[i].first == width) {
                if (i > 0)
                    m_items.move(i, 0);
                return m_items.front().second;
            }
        if (m_items.size() >= 3)
            m_items.removeLast();
        m_items.prepend({width, make(width)});
        return m_items.front().second;
    }
    void clear() { m_items.clear(); }

private:
    QList<std::pair<double, T>> m_items;
};

class ScenePanel : public QWidget {
    Q_OBJECT
public:
    using Layout = std::function<scene::Scene(double width)>;
    explicit ScenePanel(Layout layout, int minWidth = 0, QWidget *parent = nullptr);
    // The scene at the current width (what tests read).
    const scene::Scene &sceneNow() const;
    // Presses in the scene's coordinates, with the width it was laid out for.
    void setPress(std::function<void(QPointF pos, double width)> press) { m_press = std::move(press); }
    // Named click targets of the scene (buttons painted into it): `hits`
    // gives them for a width, a press inside one calls `onHit` with its key;
    // the cursor is a pointing hand over them.
    using Hit = std::pair<QRectF, QString>;
    void setHits(std::function<QList<Hit>(double width)> hits, std::function<void(const QString &key)> onHit);
    // Where a named target is at the current width (empty when there is none).
    QRectF hitRect(const QString &key) const;
    // Lays the scene out again (its inputs changed).
    void relayout();
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    const QList<Hit> &hitsNow() const;
    QString hitAt(QPointF pos) const;
    const scene::Scene &sceneFor(double width) const;
    Layout m_layout;
    std::function<void(QPointF, double)> m_press;
    int m_minWidth;
    mutable WidthCache<scene::Scene> m_scenes;
    std::function<QList<Hit>(double)> m_hits;
    std::function<void(const QString &)> m_onHit;
    mutable double m_hitsWidth = -1;
    mutable QList<Hit> m_hitList;
};

// The grid painted at its column's width; a press on a link cell calls
// `onLink(row)`.
ScenePanel *makePaintedGrid(const panel::Grid &grid, std::function<void(int row)> onLink = {}, QWidget *parent = nullptr);

// Shows at once the children a rebuild just added to a visible `parent`
// (the layout would show them on the next turn of the event loop, leaving a
// frame without them); children hidden on purpose stay hidden.
void showRebuiltChildren(QWidget *parent);

// The panel in a strip that scrolls sideways when the column is narrower
// than `minWidth`, as tall as the panel.
QWidget *makeSidewaysPanel(ScenePanel *panel, int minWidth);

// The table painted at the column's width, its texts in the UI language; it
// scrolls sideways when the column is narrower than `minWidth`.
QWidget *makePaintedTable(const panel::Table &table, int minWidth);

} // namespace vt
