#pragma once
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

// Small pieces the Ashtakavarga and chakra tabs share: their cards, tags and
// dark title bands.
namespace vt::chakra {

// The colour with its alpha replaced.
inline QRgb withAlpha(QRgb c, int a) { return (c & 0x00FFFFFFu) | (QRgb(a) << 24); }

inline Card *card(QRgb fill = 0xFFFFFFFF, QRgb border = AppTheme::tileBorder, double width = 1)
{
    auto *c = new Card;
    c->fill(QColor::fromRgba(fill)).border(QColor::fromRgba(border), width).radius(14);
    return c;
}

// A rounded tag showing its text as it stands.
inline QLabel *tag(const QString &text, QRgb fg, QRgb bg, QRgb border = 0, int px = 11)
{
    auto *l = ui::plainLabel(text, {.px = px, .weight = 700, .color = fg});
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: 9px; padding: 2px 8px;"
                                    " font-size: %4px; font-weight: 700; }")
                         .arg(AppTheme::css(fg), AppTheme::css(bg), AppTheme::css(border ? border : bg))
                         .arg(px));
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

// A maroon title band holding `left` and, at its right, `right`.
inline QWidget *darkBand(QWidget *left, QWidget *right = nullptr)
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("chakraBand"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#chakraBand { background: %1; border-radius: 10px; }").arg(AppTheme::css(AppTheme::maroon)));
    auto *l = new QHBoxLayout(bar);
    l->setContentsMargins(12, 8, 12, 8);
    l->addWidget(left, 1);
    if (right) l->addWidget(right);
    return bar;
}

} // namespace vt::chakra
