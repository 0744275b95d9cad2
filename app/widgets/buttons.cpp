#include "widgets/buttons.h"

#include "utils/app_theme.h"
#include "widgets/material_icons.h"

#include <QPainter>
#include <QTimerEvent>

namespace vt {

namespace {

const char *roleOf(ButtonKind k) {
    switch (k) {
    case ButtonKind::Primary: return "primary";
    case ButtonKind::Secondary: return "secondary";
    case ButtonKind::Text: return "text";
    case ButtonKind::Link: return "link";
    case ButtonKind::Danger: return "danger";
    }
    return "primary";
}

QColor iconColorOf(ButtonKind k) {
    return k == ButtonKind::Primary || k == ButtonKind::Danger ? AppTheme::color(AppTheme::onPrimary)
                                                               : AppTheme::color(AppTheme::primary);
}

} // namespace

QString buttonText(const QString &text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

QPushButton *makeButton(ButtonKind kind, const QString &text, QStringView icon, QWidget *parent) {
    auto *b = new QPushButton(buttonText(text), parent);
    b->setProperty("role", roleOf(kind));
    b->setCursor(Qt::PointingHandCursor);
    const int iconPx = kind == ButtonKind::Text ? 18 : 20;
    if (!icon.isEmpty()) {
        b->setIcon(icons::icon(icon, iconColorOf(kind), iconPx));
        b->setIconSize(QSize(iconPx, iconPx));
    }
    if (kind == ButtonKind::Secondary) b->setMinimumHeight(46);
    if (kind == ButtonKind::Link) b->setFlat(true);
    return b;
}

QPushButton *choiceButton(const QString &text, bool chosen, const QString &objectName) {
    QPushButton *b = makeButton(chosen ? ButtonKind::Primary : ButtonKind::Secondary, text);
    b->setObjectName(objectName);
    return b;
}

BusyButton::BusyButton(const QString &text, QStringView icon, QWidget *parent)
    : QPushButton(parent), m_text(buttonText(text)),
      m_icon(icon.isEmpty() ? QIcon() : icons::icon(icon, AppTheme::color(AppTheme::onPrimary), 20)) {
    setText(m_text);
    setIcon(m_icon);
    setProperty("role", roleOf(ButtonKind::Primary));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(48);
}

void BusyButton::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    setEnabled(!busy);
    setText(busy ? QString() : m_text);
    setIcon(busy ? QIcon() : m_icon);
    if (busy) m_timer = startTimer(30);
    else if (m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
    update();
}

void BusyButton::timerEvent(QTimerEvent *) {
    m_angle = (m_angle + 12) % 360;
    update();
}

void BusyButton::paintEvent(QPaintEvent *e) {
    QPushButton::paintEvent(e);
    if (!m_busy) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(AppTheme::color(AppTheme::onPrimary), 2.4);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const int d = 20;
    const QRectF ring(width() / 2.0 - d / 2.0, height() / 2.0 - d / 2.0, d, d);
    p.drawArc(ring, -m_angle * 16, 270 * 16);
}

} // namespace vt
