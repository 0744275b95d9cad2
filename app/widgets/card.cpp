#include "widgets/card.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vt {

Card::Card(QWidget *parent) : QFrame(parent) { setAttribute(Qt::WA_StyledBackground, false); }

Card &Card::fill(QColor c) {
    m_fill = c;
    m_gradient = false;
    update();
    return *this;
}

Card &Card::gradient(QColor from, QColor to, bool diagonal) {
    m_from = from;
    m_to = to;
    m_diagonal = diagonal;
    m_gradient = true;
    update();
    return *this;
}

Card &Card::border(QColor c, qreal width) {
    m_border = c;
    m_borderWidth = width;
    update();
    return *this;
}

Card &Card::radius(int r) {
    m_radius = r;
    update();
    return *this;
}

Card &Card::shadow(QColor c, int blur, int dy) {
    auto *fx = new QGraphicsDropShadowEffect(this);
    fx->setColor(c);
    fx->setBlurRadius(blur);
    fx->setOffset(0, dy);
    setGraphicsEffect(fx);
    return *this;
}

Card &Card::clickable(bool on) {
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover, on);
    return *this;
}

void Card::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = m_borderWidth / 2.0;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    QPainterPath path;
    path.addRoundedRect(r, m_radius, m_radius);
    if (m_gradient) {
        QLinearGradient g(r.topLeft(), m_diagonal ? r.bottomRight() : r.bottomLeft());
        g.setColorAt(0, m_from);
        g.setColorAt(1, m_to);
        p.fillPath(path, g);
    } else {
        p.fillPath(path, m_fill);
    }
    if (m_clickable && (m_hover || m_pressed)) p.fillPath(path, QColor(0, 0, 0, m_pressed ? 28 : 12));
    if (m_borderWidth > 0 && m_border.alpha() > 0) {
        p.setPen(QPen(m_border, m_borderWidth));
        p.drawPath(path);
    }
}

void Card::mousePressEvent(QMouseEvent *e) {
    if (m_clickable && e->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
        e->accept();
        return;
    }
    QFrame::mousePressEvent(e);
}

void Card::mouseReleaseEvent(QMouseEvent *e) {
    if (m_clickable && m_pressed && e->button() == Qt::LeftButton) {
        m_pressed = false;
        update();
        if (rect().contains(e->position().toPoint())) emit clicked();
        e->accept();
        return;
    }
    QFrame::mouseReleaseEvent(e);
}

void Card::enterEvent(QEnterEvent *e) {
    m_hover = true;
    update();
    QFrame::enterEvent(e);
}

void Card::leaveEvent(QEvent *e) {
    m_hover = false;
    m_pressed = false;
    update();
    QFrame::leaveEvent(e);
}

} // namespace vt
