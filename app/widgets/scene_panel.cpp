/*
 * Lays a block out as one scene for a given width, paints it, and maps mouse positions back to
 * named targets or raw presses. Sizing and painting share a small cache of scenes, while targets
 * have a cache of their own. Both clamp the width alike, so a target's rectangle lies where the
 * scene paints it. relayout() drops both caches and has to follow a change in whatever the layout
 * function reads. The free functions at the end build tables and grids on such a panel.
 */
#include "widgets/scene_panel.h"

#include "utils/app_theme.h"

#include "widgets/ui_text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <unordered_map>

namespace vt {

ScenePanel::ScenePanel(Layout layout, int minWidth, QWidget *parent)
    : QWidget(parent), m_layout(std::move(layout)), m_minWidth(minWidth)
{
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    if (m_minWidth > 0)
        setMinimumWidth(m_minWidth);
}

// The reference points into the cache, so use it before the next lookup: a fourth width pushes out
// the oldest scene, and relayout() drops them all.
const scene::Scene &ScenePanel::sceneFor(double width) const
{
    // With a minimum of 400, a width of 300 is laid out at 400. The floor of 1 keeps a zero width
    // from reaching the layout function.
    width = std::max(width, double(std::max(m_minWidth, 1)));
    return m_scenes.get(width, [this](double w) { return m_layout ? m_layout(w) : scene::Scene{}; });
}

const scene::Scene &ScenePanel::sceneNow() const { return sceneFor(width()); }

// Rounds up so that the last row is not cut: a scene 100.2 high gets 101 pixels.
int ScenePanel::heightForWidth(int w) const { return int(std::ceil(sceneFor(w).size.height())); }

QSize ScenePanel::sizeHint() const
{
    // The real width is not known yet, so 600 stands in for it unless the minimum is larger.
    const int w = std::max(m_minWidth, 600);
    return {w, heightForWidth(w)};
}

QSize ScenePanel::minimumSizeHint() const { return {m_minWidth, 0}; }

void ScenePanel::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A tall card in a scroll page shows a part of itself at a time.
    scene::paint(p, sceneFor(width()), e->rect());
}

void ScenePanel::setHits(std::function<QList<Hit>(double)> hits, std::function<void(const QString &)> onHit)
{
    m_hits = std::move(hits);
    m_onHit = std::move(onHit);
    // No clamped width is ever -1, so the next hitsNow() asks for the targets again.
    m_hitsWidth = -1;
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(bool(m_hits));
}

const QList<ScenePanel::Hit> &ScenePanel::hitsNow() const
{
    const double w = std::max(double(width()), double(std::max(m_minWidth, 1)));
    if (w != m_hitsWidth) {
        m_hitList = m_hits ? m_hits(w) : QList<Hit>{};
        m_hitsWidth = w;
    }
    return m_hitList;
}

QString ScenePanel::hitAt(QPointF pos) const
{
    // The first match wins, so where targets overlap their order in the list decides.
    for (const Hit &h : hitsNow())
        if (h.first.contains(pos))
            return h.second;
    return {};
}

QRectF ScenePanel::hitRect(const QString &key) const
{
    for (const Hit &h : hitsNow())
        if (h.second == key)
            return h.first;
    return {};
}

void ScenePanel::relayout()
{
    m_scenes.clear();
    m_hitsWidth = -1;
    // The new scene may have another height, which the parent layout must ask for; update() covers
    // the case where the size stays the same.
    updateGeometry();
    update();
}

void ScenePanel::mouseMoveEvent(QMouseEvent *e)
{
    if (m_hits)
        setCursor(hitAt(e->position()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(e);
}

void ScenePanel::mousePressEvent(QMouseEvent *e)
{
    // A named target comes first: once it takes a left press, the plain press handler is not
    // called.
    if (m_onHit && e->button() == Qt::LeftButton) {
        const QString key = hitAt(e->position());
        if (!key.isEmpty()) {
            m_onHit(key);
            e->accept();
            return;
        }
    }
    // Gets presses of any button that no target took. It is told the clamped width, not the
    // widget's own, so that it can work out positions for the same layout that was painted.
    if (m_press)
        m_press(e->position(), std::max(double(width()), double(std::max(m_minWidth, 1))));
    QWidget::mousePressEvent(e);
}

namespace {

// A table that scrolls sideways when the column is narrower than it needs,
// and is as tall as its rows (plus the bar while one shows).
class SidewaysScroll : public QScrollArea {
public:
    SidewaysScroll(ScenePanel *panel, int minWidth) : m_panel(panel), m_min(minWidth)
    {
        setWidget(panel);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        viewport()->setAutoFillBackground(false);
        // Gives the strip a height before its first resize tells the real width.
        fit(600);
    }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QScrollArea::resizeEvent(e);
        // The new height may cause another resize, but the height depends on the width alone, so
        // this settles.
        fit(e->size().width());
    }

private:
    void fit(int w)
    {
        // With a minimum of 500, a strip 400 wide takes the panel's height at 500 plus the scroll
        // bar; at 600 it takes the height at 600 and no bar.
        const int inner = std::max(w, m_min);
        const int bar = w < m_min ? horizontalScrollBar()->sizeHint().height() : 0;
        setFixedHeight(m_panel->heightForWidth(inner) + bar);
    }
    ScenePanel *m_panel;
    int m_min;
};

} // namespace

void showRebuiltChildren(QWidget *parent)
{
    if (!parent || !parent->isVisible())
        return;
    // Qt sets this attribute once show() or hide() was called on a widget, so only children nobody
    // has decided about are shown. Child windows such as dialogs are left alone.
    for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

QWidget *makePaintedTable(const panel::Table &t, int minWidth)
{
    // Translated before it is measured, since the width needed depends on the words shown. The
    // copy is then held by the layout function, so the caller's table need not outlive this call.
    panel::Table translated = t;
    for (QString &h : translated.headers)
        h = ui::tr(h);
    for (auto &row : translated.rows)
        for (panel::Cell &c : row)
            c.text = ui::tr(c.text);
    // Narrower than its texts need, the table scrolls sideways rather than cut them.
    const int need = std::max(minWidth, int(std::ceil(panel::tableWidth(translated))));
    auto *p = new ScenePanel([translated](double w) { return panel::tableScene(translated, w); }, need);
    p->setObjectName(QStringLiteral("paintedTable"));
    QWidget *strip = makeSidewaysPanel(p, need);
    strip->setProperty("sideBySideWidth", need); // the width it reads whole at (`ColumnsFit`)
    return strip;
}

QWidget *makeSidewaysPanel(ScenePanel *panel, int minWidth) { return new SidewaysScroll(panel, minWidth); }

ScenePanel *makePaintedGrid(const panel::Grid &grid, std::function<void(int row)> onLink, QWidget *parent)
{
    auto *p = new ScenePanel([grid](double w) { return panel::gridScene(grid, w).scene; }, 0, parent);
    p->setObjectName(QStringLiteral("paintedGrid"));
    if (onLink) {
        // Lays the grid out again at the width the press was reported for, so the link boxes match
        // the painted ones. The return ends the search at the first box hit; the row is the y of
        // the link's cell.
        p->setPress([grid, onLink](QPointF pos, double w) {
            for (const auto &[box, at] : panel::gridScene(grid, w).links)
                if (box.contains(pos))
                    return onLink(at.y());
        });
    }
    return p;
}

} // namespace vt
