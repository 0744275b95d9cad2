/*
 * Paints a flat coloured rule whose thickness is pinned by size limits while its length is left to
 * the layout.
 */
#include "widgets/divider.h"

namespace vt {

Divider::Divider(QRgb color, int thickness, QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("divider"));
    setFixedHeight(thickness);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#divider { background: %1; border: none; }").arg(AppTheme::css(color)));
}

Divider *Divider::vertical(QRgb color, int thickness, QWidget *parent) {
    auto *d = new Divider(color, thickness, parent);
    // The constructor fixed the height to the thickness; unless released, the upright rule could
    // not grow.
    d->setMinimumHeight(0);
    d->setMaximumHeight(QWIDGETSIZE_MAX);
    d->setFixedWidth(thickness);
    return d;
}

} // namespace vt
