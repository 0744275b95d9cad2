#include "widgets/divider.h"

namespace vt {

Divider::Divider(QRgb color, int thickness, QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("divider"));
    setFixedHeight(thickness);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#divider { background: %1; border: none; }").arg(AppTheme::css(color)));
}

} // namespace vt
