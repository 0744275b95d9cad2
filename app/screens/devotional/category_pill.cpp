/*
 * Draws a rounded, selectable pill button that fades between its plain and selected looks.
 * setSelected records the state and drives m_anim, whose values land in m_amount; paintEvent uses
 * that amount, from 0 to 1, to blend fill, ink and edge. sizeHint and paintEvent share one font
 * and the same spacing constants, so a change to the layout of one must be matched in the other.
 */
#include "screens/devotional/category_pill.h"

#include "utils/app_theme.h"
#include "widgets/material_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace vt {

namespace {

constexpr int kIconPx = 16, kPadV = 8, kPadH = 14, kGap = 6, kTextPx = 13;

QFont _font()
{
    QFont f;
    f.setPixelSize(kTextPx);
    f.setWeight(QFont::DemiBold);
    return f;
}

} // namespace

CategoryPill::CategoryPill(const QString &label, const QString &icon, const QString &lead, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon), m_lead(lead)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    // Strong focus lets both Tab and a click reach the pill; paintEvent then shows the dotted
    // ring.
    setFocusPolicy(Qt::StrongFocus);
    m_anim.setDuration(kAnimationMs);
    m_anim.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_amount = v.toDouble();
        update();
    });
}

void CategoryPill::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // The fade starts from the amount now on screen, so a reversal halfway does not jump:
    // deselecting at 0.4 runs from 0.4 down to 0.
    m_anim.stop();
    m_anim.setStartValue(m_amount);
    m_anim.setEndValue(selected ? 1.0 : 0.0);
    if (isVisible()) {
        m_anim.start();
    } else {
        m_amount = selected ? 1.0 : 0.0; // nothing to watch: take the end look at once
        update();
    }
}

QSize CategoryPill::sizeHint() const
{
    const QFontMetrics fm(_font());
    int w = 2 * kPadH + fm.horizontalAdvance(text());
    // A lead text takes the icon's place when both are set, as in paintEvent.
    if (!m_lead.isEmpty())
        w += fm.horizontalAdvance(m_lead) + kGap;
    else if (!m_icon.isEmpty())
        w += kIconPx + kGap;
    return {w, std::max(fm.height(), kIconPx) + 2 * kPadV};
}

void CategoryPill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = m_amount;
    const QColor fill = AppTheme::mix(AppTheme::color(AppTheme::onPrimary), AppTheme::color(AppTheme::maroon), t);
    const QColor ink = AppTheme::mix(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::gold), t);
    const QColor edge = AppTheme::mix(AppTheme::color(AppTheme::chipBorder), AppTheme::color(AppTheme::gold), t);
    // The half-pixel inset centres the 1-pixel outline on whole pixels and keeps it inside the
    // widget. A height of 32 leaves 31, hence a radius of 15.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    if (hasFocus()) {
        p.setPen(QPen(AppTheme::color(AppTheme::gold), 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), r.height() / 2 - 2, r.height() / 2 - 2);
    }
    p.setFont(_font());
    const QFontMetrics fm(p.font());
    int x = kPadH;
    const int cy = height() / 2;
    p.setPen(ink);
    if (!m_lead.isEmpty()) {
        const int w = fm.horizontalAdvance(m_lead);
        p.drawText(QRect(x, 0, w, height()), Qt::AlignVCenter | Qt::AlignLeft, m_lead);
        x += w + kGap;
    } else if (!m_icon.isEmpty()) {
        p.drawPixmap(x, cy - kIconPx / 2, icons::pixmap(m_icon, ink, kIconPx, devicePixelRatioF()));
        x += kIconPx + kGap;
    }
    // The label may run 2 pixels into the right padding, a little slack beyond its measured width.
    p.drawText(QRect(x, 0, width() - x - kPadH + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace vt
