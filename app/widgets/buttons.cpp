/*
 * Makes the push buttons of the views, with two button classes that do part of their own painting.
 * A kind is turned into a "role" property for the style sheet and into an icon colour. BusyButton
 * keeps its text and icon aside and blanks the shown ones while a timer turns a ring. WrapButton
 * takes its measures from chrome() and textRect(), so the height it asks for and the lines it
 * paints agree.
 */
#include "widgets/buttons.h"

#include "utils/app_theme.h"
#include "widgets/material_icons.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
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

// The copy is needed because replace() works in place. "A & B" becomes "A && B", and a text passed
// twice would end up with four, so makeButton() takes the raw text.
QString buttonText(const QString &text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

QPushButton *makeButton(ButtonKind kind, const QString &text, QStringView icon, QWidget *parent) {
    auto *b = new QPushButton(buttonText(text), parent);
    // Set before the button is first shown: a style sheet's property selector is matched when the
    // widget is polished, and a later change needs a new polish.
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

// The button has no parent, so the caller has to take it over. Nothing here follows a later change
// of `chosen`.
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

// While busy only the stored text changes; setBusy(false) puts it on the button.
void BusyButton::setLabel(const QString &text) {
    m_text = buttonText(text);
    if (!m_busy) setText(m_text);
}

void BusyButton::setBusy(bool busy) {
    // A repeated setBusy(true) would start a second timer and lose the id of the first, which then
    // could not be killed.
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
    // 30 ticks of 12 degrees make a turn, at 30 ms each about 0.9 seconds.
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
    // drawArc counts in sixteenths of a degree, anticlockwise: the negative start turns the ring
    // clockwise, and the span of 270 leaves a quarter open.
    p.drawArc(ring, -m_angle * 16, 270 * 16);
}

WrapButton::WrapButton(const QIcon &icon, const QString &text, QWidget *parent) : QPushButton(icon, text, parent) {
    // Narrower than its hint (a push button's is its least width), taller by its lines.
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

int WrapButton::iconRoom() const { return icon().isNull() ? 0 : iconSize().width() + 4; }

// The button's own hint less its one line of text and its icon.
QSize WrapButton::chrome() const {
    // With a hint of 100 x 36, a text of 60 x 16 and an icon of 20 x 20, the width left is 100 -
    // 60 - 24 = 16 and the height 36 - 20 = 16.
    const QSize line = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize hint = QPushButton::sizeHint();
    const int content = std::max(line.height(), icon().isNull() ? 0 : iconSize().height());
    return {std::max(0, hint.width() - line.width() - iconRoom()), std::max(0, hint.height() - content)};
}

QRect WrapButton::textRect(int w, int h) const {
    const QSize c = chrome();
    return QRect(c.width() / 2 + iconRoom(), c.height() / 2, std::max(1, w - c.width() - iconRoom()), std::max(1, h - c.height()));
}

QSize WrapButton::minimumSizeHint() const {
    // As narrow as its widest word.
    int word = 0;
    for (const QString &w : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, fontMetrics().horizontalAdvance(w));
    const int w = chrome().width() + iconRoom() + word;
    return {w, heightForWidth(w)};
}

int WrapButton::heightForWidth(int w) const {
    // The height passed is of no account, as only the room's width is read. The tall rectangle
    // below lets the lines run on as far as they need.
    const QRect room = textRect(w, 0);
    const int lines = fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, text()).height();
    const int content = std::max(lines, icon().isNull() ? 0 : iconSize().height());
    return std::max(QPushButton::sizeHint().height(), chrome().height() + content);
}

void WrapButton::paintEvent(QPaintEvent *e) {
    const QRect room = textRect(width(), height());
    if (fontMetrics().horizontalAdvance(text()) <= room.width() + 1) {
        QPushButton::paintEvent(e);
        return;
    }
    // The button's ground as the style draws it, then the icon and the lines.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QRect used = fontMetrics().boundingRect(room, flags, text());
    if (!icon().isNull()) {
        // `used` is the centred text block, so the icon stands right before its widest line and
        // not at the button's edge.
        const QRect at(used.left() - iconRoom(), room.top() + (room.height() - iconSize().height()) / 2, iconSize().width(),
                       iconSize().height());
        icon().paint(&p, at, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(room, flags, text());
}

} // namespace vt
