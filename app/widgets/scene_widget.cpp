/*
 * Asks a function for a scene as large as the widget's centred square, paints it there and passes
 * presses on in that square's coordinates. By default each paint builds the scene anew; a view
 * that keeps its scene reuses it, and a picture of it, until the side changes or rebuild() is
 * called.
 */
#include "widgets/scene_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace vt {

SceneWidget::SceneWidget(Build build, double maxSide, QWidget *parent)
    : QWidget(parent), m_build(std::move(build)), m_maxSide(maxSide)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumSize(120, 120);
}

void SceneWidget::setBuild(Build build)
{
    m_build = std::move(build);
    rebuild();
}

void SceneWidget::rebuild()
{
    // No painted square has a side of -1, so the next paint builds the scene again even at the
    // same size.
    m_keptSide = -1;
    m_kept = {};
    m_painted = QPixmap();
    update();
}

QRectF SceneWidget::square() const
{
    // A widget of 600 by 500 with a maximum of 480 gets a square of 480 at (60, 10).
    const double side = qMax(0.0, qMin<double>(qMin(width(), height()), m_maxSide));
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

scene::Scene SceneWidget::sceneNow() const
{
    // Builds a fresh scene even when one is kept, so it does not show whether the kept one is up
    // to date.
    const QRectF sq = square();
    return m_build && sq.width() > 0 ? m_build(sq.width()) : scene::Scene{};
}

QSize SceneWidget::sizeHint() const
{
    const int s = int(m_maxSide);
    return {s, s};
}

int SceneWidget::heightForWidth(int w) const
{
    return int(qMin<double>(w, m_maxSide));
}

void SceneWidget::paintEvent(QPaintEvent *)
{
    const QRectF sq = square();
    if (!m_build || sq.width() <= 0)
        return;
    QPainter p(this);
    p.translate(sq.topLeft());
    if (!m_keep) {
        scene::paint(p, m_build(sq.width()));
        return;
    }
    if (sq.width() != m_keptSide) {
        m_kept = m_build(sq.width());
        m_keptSide = sq.width();
        // The size check below cannot tell an old picture from a new one of equal size, so it is
        // dropped here.
        m_painted = QPixmap();
    }
    // A kept scene is painted once into a picture: a repaint of the page
    // around it (a card opened above, a scroll) only copies the picture.
    const qreal dpr = devicePixelRatioF();
    // A side of 200 at a pixel ratio of 1.5 needs 300 pixels; the ratio set on the picture lets
    // the scene still be painted in units of 200.
    const QSize pixels = (sq.size() * dpr).toSize();
    if (m_painted.size() != pixels || m_painted.devicePixelRatio() != dpr) {
        m_painted = QPixmap(pixels);
        m_painted.setDevicePixelRatio(dpr);
        // A new pixmap's content is undefined until it is filled.
        m_painted.fill(Qt::transparent);
        QPainter into(&m_painted);
        scene::paint(into, m_kept);
    }
    p.drawPixmap(QPointF(0, 0), m_painted);
}

void SceneWidget::mousePressEvent(QMouseEvent *e)
{
    const QRectF sq = square();
    const QPointF pos = e->position() - sq.topLeft();
    if (m_press && sq.width() > 0 && QRectF(QPointF(0, 0), sq.size()).contains(pos)) {
        m_press(pos, sq.width());
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

} // namespace vt
