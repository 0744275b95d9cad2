#include "screens/ai/ai_message_list.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace vt {

AiMessageList::AiMessageList(Builder build, Estimate estimate, QWidget *parent)
    : QScrollArea(parent), m_build(std::move(build)), m_estimate(std::move(estimate)) {
    setFrameShape(QFrame::NoFrame);
    // Rows are placed by hand: each takes the height its wrapped text needs at the viewport's width.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_host = new QWidget;
    m_host->setObjectName(QStringLiteral("aiMessageHost"));
    setWidget(m_host);
    m_slide = new QPropertyAnimation(verticalScrollBar(), "value", this);
    m_slide->setDuration(kScrollMs);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
}

int AiMessageList::builtCount() const {
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row &r) { return r.widget != nullptr; }));
}

QWidget *AiMessageList::builtRow(int index) const {
    return index >= 0 && index < m_rows.size() ? m_rows[index].widget : nullptr;
}

int AiMessageList::rowWidth() const { return std::max(120, viewport()->width() - 6); }

int AiMessageList::heightOf(int i, int width) const {
    const Row &r = m_rows[i];
    return r.measuredAt == width ? r.height : std::max(24, m_estimate ? m_estimate(i, width) : 120);
}

void AiMessageList::measure(int i, int width) {
    Row &r = m_rows[i];
    QWidget *w = r.widget;
    // A row of wrapped text answers for its height at this width; its size
    // hint is for a width of its own choosing, often far taller, and the
    // parts of the row would share out the difference as blank space.
    const int hfw = w->hasHeightForWidth() ? w->heightForWidth(width) : -1;
    r.height = hfw > 0 ? hfw : w->sizeHint().height();
    r.measuredAt = width;
}

void AiMessageList::build(int i, int width) {
    QWidget *w = m_build(i);
    w->setParent(m_host);
    w->setProperty("aiRow", i);
    w->installEventFilter(this);
    m_rows[i].widget = w;
    measure(i, width);
    w->show();
}

void AiMessageList::append() {
    m_rows.append(Row{});
    relayout();
}

void AiMessageList::relayout() {
    if (m_laying) return;
    m_laying = true;
    m_pending = false;
    const int width = rowWidth();
    const int view = std::max(1, viewport()->height());
    // Two passes at most: building rows can change the heights above the view.
    for (int pass = 0; pass < 2; ++pass) {
        const int top = verticalScrollBar()->value();
        const int buildFrom = top - view / 2, buildTo = top + view + view / 2;
        const int keepFrom = top - 3 * view, keepTo = top + 4 * view;
        int y = 0;
        for (int i = 0; i < m_rows.size(); ++i) {
            Row &r = m_rows[i];
            if (r.widget && r.measuredAt != width) measure(i, width);
            int h = heightOf(i, width);
            const bool near = y + h >= buildFrom && y <= buildTo;
            if (near && !r.widget) {
                build(i, width);
                h = r.height;
            } else if (r.widget && (y + h < keepFrom || y > keepTo)) {
                r.widget->removeEventFilter(this);
                r.widget->hide();
                r.widget->deleteLater(); // its height stays, so the rows below keep their places
                r.widget = nullptr;
            }
            if (r.widget) r.widget->setGeometry(0, y, width, h);
            y += h + kGap;
        }
        m_host->resize(width, std::max(y, 1));
        if (verticalScrollBar()->value() == top) break;
    }
    m_laying = false;
}

void AiMessageList::scrollToEnd() {
    // The last rows first, so that the end is where it will stay.
    const int width = rowWidth();
    int covered = 0;
    for (int i = int(m_rows.size()) - 1; i >= 0 && covered < viewport()->height() * 2; --i) {
        if (!m_rows[i].widget) build(i, width);
        covered += m_rows[i].height + kGap;
    }
    relayout();
    QScrollBar *bar = verticalScrollBar();
    m_slide->stop();
    m_slide->setStartValue(bar->value());
    m_slide->setEndValue(bar->maximum());
    m_slide->start();
}

void AiMessageList::resizeEvent(QResizeEvent *e) {
    QScrollArea::resizeEvent(e);
    relayout();
}

void AiMessageList::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    scheduleRelayout();
}

void AiMessageList::scheduleRelayout() {
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending) relayout();
    });
}

bool AiMessageList::eventFilter(QObject *o, QEvent *e) {
    // A row whose content changed (a viewer showing another chart) is measured again.
    if (e->type() == QEvent::LayoutRequest) {
        const int i = o->property("aiRow").toInt();
        if (i >= 0 && i < m_rows.size() && m_rows[i].widget == o) {
            m_rows[i].measuredAt = -1;
            scheduleRelayout();
        }
    }
    return QScrollArea::eventFilter(o, e);
}

} // namespace vt
