/*
 * Draws a row of equal segments and slides a gold highlight to the chosen one. Two values drive
 * it: the chosen index, which changes at once, and the highlight's position counted in segments,
 * which the animation moves towards that index. A click or an arrow key only emits chosen, and the
 * highlight stays put until the owner answers with setCurrent. Labels have to be set first,
 * because setCurrent ignores an index that has no label.
 */
#include "screens/match/mode_segments.h"

#include "utils/app_theme.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {
constexpr int kPad = 3;
constexpr int kHeight = 40;
} // namespace

ModeSegments::ModeSegments(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_pos = v.toDouble();
        update();
    });
}

void ModeSegments::setLabels(const QStringList &labels) {
    m_labels = labels;
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs a range that
    // is not reversed. With index 3 and two new labels the choice falls back to 1.
    m_current = std::clamp(m_current, 0, std::max(0, int(labels.size()) - 1));
    m_slide->stop();
    // New labels place the highlight without a slide; the stop before it keeps a running animation
    // from moving it on afterwards.
    m_pos = m_current;
    updateGeometry();
    update();
}

void ModeSegments::setCurrent(int index) {
    if (index < 0 || index >= m_labels.size() || index == m_current) return;
    m_current = index;
    m_slide->stop();
    // Starting at the drawn position lets a change in mid-slide, say at 0.6, carry on from there
    // without a jump.
    m_slide->setStartValue(m_pos);
    m_slide->setEndValue(double(index));
    m_slide->start();
}

bool ModeSegments::sliding() const { return m_slide->state() == QAbstractAnimation::Running; }

QRectF ModeSegments::segmentRect(int index) const {
    // Counting at least one segment avoids a division by zero without labels. At a width of 306
    // and three labels each segment is (306 - 6) / 3 = 100 wide, and segment 2 starts at 203.
    const int n = std::max<int>(1, int(m_labels.size()));
    const double w = double(width() - 2 * kPad) / n;
    return {kPad + index * w, double(kPad), w, double(height() - 2 * kPad)};
}

QRectF ModeSegments::highlightRect() const {
    const QRectF first = segmentRect(0);
    // The segments are equally wide, so a position of 1.5 puts the highlight halfway between
    // segments 1 and 2.
    return first.translated(m_pos * first.width(), 0);
}

QSize ModeSegments::sizeHint() const {
    const QFontMetrics fm(font());
    int widest = 0;
    for (const QString &l : m_labels) widest = std::max(widest, fm.horizontalAdvance(l));
    return {int(m_labels.size()) * (widest + 24) + 2 * kPad, kHeight + 2 * kPad};
}

QSize ModeSegments::minimumSizeHint() const { return {int(m_labels.size()) * 60, kHeight + 2 * kPad}; }

void ModeSegments::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor track = AppTheme::color(AppTheme::onPrimary);
    track.setAlpha(30);
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    const QRectF hl = highlightRect().adjusted(1, 1, -1, -1);
    p.setBrush(AppTheme::color(AppTheme::gold));
    p.setPen(QPen(AppTheme::color(AppTheme::goldPale), 1.5));
    p.drawRoundedRect(hl, 10, 10);
    for (int i = 0; i < m_labels.size(); ++i) {
        const QRectF r = segmentRect(i).adjusted(6, 0, -6, 0);
        QFont f = font();
        f.setPixelSize(13);
        // Weight and colour follow the chosen index, so the label changes at once while the
        // highlight may still be on its way.
        f.setWeight(i == m_current ? QFont::Bold : QFont::Medium);
        p.setFont(f);
        p.setPen(AppTheme::color(i == m_current ? AppTheme::maroon : AppTheme::onPrimary));
        // Two lines when the segment is narrow, then an ellipsis.
        const QFontMetrics fm(f);
        const QString text = fm.horizontalAdvance(m_labels[i]) <= r.width()
                                 ? m_labels[i]
                                 : fm.elidedText(m_labels[i], Qt::ElideRight, int(r.width()) * 2 - fm.averageCharWidth());
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(AppTheme::color(AppTheme::onPrimary), 1, Qt::DotLine));
        p.drawRoundedRect(segmentRect(m_current).adjusted(3, 3, -3, -3), 8, 8);
    }
}

void ModeSegments::mousePressEvent(QMouseEvent *e) {
    for (int i = 0; i < m_labels.size(); ++i)
        if (segmentRect(i).contains(e->position())) {
            if (i != m_current) emit chosen(i);
            return;
        }
}

void ModeSegments::keyPressEvent(QKeyEvent *e) {
    const int step = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
    const int next = m_current + step;
    // Any other key, and an arrow at either end of the row, goes to the base class, so a parent
    // widget can still receive it.
    if (step != 0 && next >= 0 && next < m_labels.size()) emit chosen(next);
    else QWidget::keyPressEvent(e);
}

} // namespace vt
