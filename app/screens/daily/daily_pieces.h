#pragma once
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/ui_text.h"

#include <QJsonValue>
#include <QLabel>
#include <QString>

// Small pieces the daily pages share.
namespace vt::daily {

// A white (or tinted) rounded card with the tile border.
inline Card *card(QRgb fill = AppTheme::onPrimary)
{
    auto *c = new Card;
    c->fill(AppTheme::color(fill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

// A translating label; reply values go through it as the fixed texts do.
inline QLabel *text(const QString &s, int px, int weight, QRgb color, bool wrap = false)
{
    return ui::tlabel(s, {.px = px, .weight = weight, .color = color, .wrap = wrap});
}

// A reply value as text: strings as they are, numbers and booleans written out,
// anything else empty.
inline QString jsonText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

} // namespace vt::daily
