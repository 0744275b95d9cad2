/*
 * Paints an open ring whose start angle a timer advances while the widget is shown.
 */
#include "widgets/busy_ring.h"

#include <QPainter>

namespace vt {

BusyRing::BusyRing(int diameter, QRgb color, QWidget *parent) : QWidget(parent), m_color(color) {
    setFixedSize(diameter, diameter);
    setObjectName(QStringLiteral("busyRing"));
}

void BusyRing::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A ring 36 wide gets a 3 px pen; below about 29 the minimum of 2.4 applies.
    QPen pen(AppTheme::color(m_color), std::max(2.4, width() / 12.0));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const qreal inset = pen.widthF();
    // Qt counts arcs in sixteenths of a degree, anticlockwise; the minus sign makes the ring turn
    // clockwise.
    p.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), -m_angle * 16, 270 * 16);
}

void BusyRing::timerEvent(QTimerEvent *) {
    // 30 steps of 12 degrees make a turn, about 0.9 s.
    m_angle = (m_angle + 12) % 360;
    update();
}

// Turns only while it can be seen.
void BusyRing::showEvent(QShowEvent *) {
    if (!m_timer) m_timer = startTimer(30);
}

void BusyRing::hideEvent(QHideEvent *) {
    if (m_timer) killTimer(m_timer);
    m_timer = 0;
}

} // namespace vt
