#include "widgets/snackbar.h"

#include "utils/app_theme.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace vt {

namespace {
constexpr const char *kName = "vtSnackbar";
}

QLabel *Snackbar::current(const QWidget *anchor) {
    if (!anchor) return nullptr;
    return anchor->window()->findChild<QLabel *>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
}

QLabel *Snackbar::show(QWidget *anchor, const QString &text, QColor bg, int durationMs) {
    QWidget *win = anchor->window();
    if (QLabel *old = current(anchor)) {
        old->setObjectName(QString());
        old->deleteLater();
    }
    auto *l = new QLabel(win);
    l->setObjectName(QLatin1String(kName));
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setWordWrap(true);
    l->setFont(AppTheme::font(14, 500));
    l->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1,%2,%3,%4); color: white; border-radius: 10px;"
                                    " padding: 12px 20px; }")
                         .arg(bg.red())
                         .arg(bg.green())
                         .arg(bg.blue())
                         .arg(bg.alpha()));
    auto *fx = new QGraphicsDropShadowEffect(l);
    fx->setBlurRadius(18);
    fx->setOffset(0, 4);
    fx->setColor(QColor(0, 0, 0, 90));
    l->setGraphicsEffect(fx);
    const int w = std::min(560, win->width() - 32);
    l->setFixedWidth(w);
    l->adjustSize();
    l->move((win->width() - w) / 2, win->height() - l->height() - 24);
    l->show();
    l->raise();
    QPointer<QLabel> guard(l);
    QTimer::singleShot(durationMs, l, [guard] {
        if (guard) guard->deleteLater();
    });
    return l;
}

} // namespace vt
