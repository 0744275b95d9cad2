#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QAbstractScrollArea;

// The pull gesture of a desktop page: scrolling further up while the page is
// already at its top (wheel or touchpad), or dragging the page down from its
// top with the mouse, asks for a refresh once per gesture.
namespace vt {

class PullToRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr int kWheelPull = 240;   // two wheel notches past the top
    static constexpr int kDragPull = 80;     // pixels dragged down from the top
    static constexpr int kGestureGapMs = 450; // a longer pause starts a new gesture

    PullToRefresh(QAbstractScrollArea *area, std::function<void()> onPull);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool atTop() const;
    QAbstractScrollArea *m_area;
    std::function<void()> m_onPull;
    int m_wheel = 0;
    bool m_wheelFired = false;
    QElapsedTimer m_lastWheel;
    bool m_dragging = false;
    bool m_dragFired = false;
    int m_dragStartY = 0;
};

} // namespace vt
