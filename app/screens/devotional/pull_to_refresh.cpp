/*
 * Watches a scroll area's viewport and turns wheel and left-button drag events into one refresh
 * callback per gesture. Wheel and drag keep separate state, each with its own fired flag. Wheel
 * events that pull at the top are consumed; mouse events are only observed and still reach the
 * page.
 */
#include "screens/devotional/pull_to_refresh.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace vt {

PullToRefresh::PullToRefresh(QAbstractScrollArea *area, std::function<void()> onPull)
    : QObject(area), m_area(area), m_onPull(std::move(onPull))
{
    area->viewport()->installEventFilter(this);
}

bool PullToRefresh::atTop() const
{
    const QScrollBar *bar = m_area->verticalScrollBar();
    return bar->value() <= bar->minimum();
}

bool PullToRefresh::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto *w = static_cast<QWheelEvent *>(event);
        // Some touchpads fill in only the pixel delta, so it is the fallback.
        const int dy = w->angleDelta().y() != 0 ? w->angleDelta().y() : w->pixelDelta().y();
        const bool newGesture = !m_lastWheel.isValid() || m_lastWheel.elapsed() > kGestureGapMs;
        m_lastWheel.start();
        if (newGesture) {
            m_wheel = 0;
            m_wheelFired = false;
        }
        // Only a wheel that starts at the top pulls: reaching the top on the
        // way up is not a pull yet.
        if (dy <= 0 || !atTop()) {
            m_wheel = 0;
            // Scrolling up from further down marks the gesture as spent, so arriving at the top
            // cannot fire it.
            m_wheelFired = dy > 0; // the rest of this gesture only scrolls
            break;
        }
        m_wheel += dy;
        // With notches of 120 the sum goes 120, 240 and fires on the second; a third changes
        // nothing.
        if (m_wheel >= kWheelPull && !m_wheelFired) {
            m_wheelFired = true;
            m_onPull();
        }
        return true; // nothing above the top to scroll to
    }
    case QEvent::MouseButtonPress: {
        const auto *m = static_cast<QMouseEvent *>(event);
        m_dragging = m->button() == Qt::LeftButton && atTop();
        m_dragFired = false;
        m_dragStartY = int(m->position().y());
        break;
    }
    case QEvent::MouseMove: {
        const auto *m = static_cast<QMouseEvent *>(event);
        // A press at y 100 fires once the pointer reaches y 180.
        if (m_dragging && !m_dragFired && (m->buttons() & Qt::LeftButton) &&
            int(m->position().y()) - m_dragStartY >= kDragPull) {
            m_dragFired = true;
            m_onPull();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vt
