/*
 * Floats a label near the bottom of the anchor's window and removes it after a delay. The label's
 * object name is the only record of the message being shown: current() searches for it, and show()
 * retires what it finds before making a new one.
 */
#include "widgets/snackbar.h"

#include "utils/app_theme.h"
#include "widgets/ui_text.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace vt {

namespace {
constexpr const char *kName = "vtSnackbar";
constexpr int kShadowBlur = 18;

// Takes a message off the window for good: its shadow reaches beyond the
// label, so that band is repainted too, or a box of stale pixels stays behind.
void retire(QLabel *l) {
    if (!l) return;
    // The label lives on until the event loop deletes it, so the name goes first to keep current()
    // from finding a retired message.
    l->setObjectName(QString());
    QWidget *win = l->parentWidget();
    // Read while the label still has its place: 36 pixels on each side, in the window's
    // coordinates.
    const QRect band = l->geometry().adjusted(-kShadowBlur * 2, -kShadowBlur * 2, kShadowBlur * 2, kShadowBlur * 2);
    l->setGraphicsEffect(nullptr);
    l->hide();
    l->deleteLater();
    if (win) win->update(band);
}
} // namespace

QLabel *Snackbar::current(const QWidget *anchor) {
    if (!anchor) return nullptr;
    return anchor->window()->findChild<QLabel *>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
}

QLabel *Snackbar::show(QWidget *anchor, const QString &text, QColor bg, int durationMs) {
    // The anchor must not be null here, unlike in current().
    QWidget *win = anchor->window();
    retire(current(anchor));
    auto *l = new QLabel(win);
    l->setObjectName(QLatin1String(kName));
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setWordWrap(true);
    l->setFont(AppTheme::font(14, 500));
    ui::setBox(l, {.fill = bg.rgba(), .ink = AppTheme::onPrimary, .radius = 10, .padding = QStringLiteral("12px 20px")});
    auto *fx = new QGraphicsDropShadowEffect(l);
    fx->setBlurRadius(kShadowBlur);
    fx->setOffset(0, 4);
    fx->setColor(AppTheme::color(AppTheme::toastShadow));
    l->setGraphicsEffect(fx);
    // A window 800 wide gives a label of 560, one 400 wide gives 368. The width is fixed before
    // adjustSize() so that the height fits the wrapped text.
    const int w = std::min(560, win->width() - 32);
    l->setFixedWidth(w);
    l->adjustSize();
    l->move((win->width() - w) / 2, win->height() - l->height() - 24);
    l->show();
    l->raise();
    QPointer<QLabel> guard(l);
    // The label is the timer's context, so deleting it cancels the timer, and an old message's
    // timer cannot take down its successor.
    QTimer::singleShot(durationMs, l, [guard] { retire(guard); });
    return l;
}

QLabel *Snackbar::show(QWidget *anchor, const QString &text, const QString &actionText, std::function<void()> action,
                       QColor bg, int durationMs) {
    QLabel *l = show(anchor, text, bg, durationMs);
    auto *b = new QPushButton(actionText, l);
    b->setObjectName(QStringLiteral("snackbarAction"));
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(AppTheme::font(14, 700));
    b->setProperty("look", QStringLiteral("snackbarAction"));
    b->adjustSize();
    // The text wraps beside the button, which stands at the right, centred.
    ui::setBox(l, {.fill = l->property("vtBoxFill").toUInt(), .ink = AppTheme::onPrimary, .radius = 10,
                   .padding = QStringLiteral("12px %1px 12px 20px").arg(b->width() + 32)});
    QWidget *win = l->parentWidget();
    // Narrower text may wrap onto more lines, so the height and the distance from the bottom are
    // worked out again; the width is fixed, so x stays.
    l->adjustSize();
    l->move(l->x(), win->height() - l->height() - 24);
    b->move(l->width() - b->width() - 16, (l->height() - b->height()) / 2);
    QObject::connect(b, &QPushButton::clicked, l, [action = std::move(action)] {
        if (action) action();
    });
    return l;
}

} // namespace vt
