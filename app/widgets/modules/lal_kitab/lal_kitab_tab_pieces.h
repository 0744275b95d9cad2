#pragma once
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/follow_text.h"
#include "widgets/material_icons.h"
#include "widgets/rounded_backdrop.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

// Small pieces the Lal Kitab tab's sections are built from: cards, tinted
// boxes, pills and bullet lists, every text through the translation.
namespace vt::lk {


inline Card *card(QRgb fill = AppTheme::white, QRgb border = AppTheme::tileBorder, double width = 1, int radius = 14)
{
    auto *c = new Card;
    c->fill(QColor::fromRgba(fill)).border(QColor::fromRgba(border), width).radius(radius);
    return c;
}

// A card with a column layout of the given padding.
inline QVBoxLayout *column(QWidget *w, int pad = 16, int spacing = 10)
{
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(pad, pad, pad, pad);
    v->setSpacing(spacing);
    return v;
}

inline QLabel *text(const QString &english, int px, int weight, QRgb color, bool wrap = true, bool italic = false)
{
    return ui::tlabel(english, {.px = px, .weight = weight, .color = color, .italic = italic, .wrap = wrap});
}

inline QLabel *oneLine(const QString &english, int px, int weight, QRgb color)
{
    return ui::tlabel(english, {.px = px, .weight = weight, .color = color, .maxLines = 1});
}

// A rounded pill of a text; one made empty is texted by its owner (setText
// with the translated text).
inline QLabel *pill(const QString &english, QRgb fg, QRgb bg, QRgb border = 0, int px = 11)
{
    const ui::TextStyle style{.px = px, .weight = 700, .color = fg};
    auto *l = english.isEmpty() ? ui::plainLabel(QString(), style) : followText(ui::plainLabel(QString(), style),
                                                                                [english] { return ui::tr(english); });
    setBackdrop(l, {.fill = QColor::fromRgba(bg), .border = QColor::fromRgba(border ? border : bg), .radius = 10,
                    .padding = {9, 2, 9, 2}});
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

// An icon in a rounded square box.
inline QLabel *iconBox(const QString &icon, QRgb color, QRgb fill, int side = 34, int px = 20)
{
    auto *l = icons::label(icon, px, QColor::fromRgba(color));
    l->setFixedSize(side, side);
    l->setAlignment(Qt::AlignCenter);
    setBackdrop(l, {.fill = QColor::fromRgba(fill), .radius = 8});
    return l;
}

// An icon and a heading (and an optional subtitle) in one row.
inline QWidget *heading(const QString &icon, QRgb iconColor, const QString &title, QRgb titleColor,
                        const QString &subtitle = {}, QWidget *right = nullptr)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    if (!icon.isEmpty()) h->addWidget(icons::label(icon, 20, QColor::fromRgba(iconColor)), 0, Qt::AlignTop);
    auto *t = new QVBoxLayout;
    t->setSpacing(2);
    t->addWidget(text(title, 14, 700, titleColor));
    if (!subtitle.isEmpty()) t->addWidget(text(subtitle, 11, 400, AppTheme::textMuted));
    h->addLayout(t, 1);
    if (right) h->addWidget(right, 0, Qt::AlignTop);
    return w;
}

// A tinted box with an optional title above its text.
inline QWidget *box(const QString &title, const QString &body, QRgb fill, QRgb border, QRgb titleColor, QRgb bodyColor,
                    bool boldBody = false)
{
    auto *c = card(fill, border, 1, 10);
    auto *v = column(c, 12, 4);
    if (!title.isEmpty()) v->addWidget(text(title, 12, 700, titleColor));
    v->addWidget(text(body, 12, boldBody ? 600 : 400, bodyColor));
    return c;
}

// A tinted box: an icon beside "<label><text>", both translated.
inline Card *iconNote(const QString &icon, QRgb iconColor, const QString &label, const QString &body, QRgb fill, QRgb border,
                      QRgb color, int weight)
{
    auto *c = card(fill, border, 1, 10);
    auto *h = new QHBoxLayout(c);
    h->setContentsMargins(12, 10, 12, 10);
    h->setSpacing(8);
    h->addWidget(icons::label(icon, 18, QColor::fromRgba(iconColor)), 0, Qt::AlignTop);
    h->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = weight, .color = color, .wrap = true}),
                            [label, body] { return ui::tr(label) + ui::tr(body); }),
                 1);
    return c;
}

// A title and "• item" lines in the block's colour.
inline QWidget *bulletBlock(const QString &title, const QStringList &items, QRgb fill, QRgb border, QRgb color)
{
    auto *c = card(fill, border, 1, 10);
    auto *v = column(c, 12, 4);
    v->addWidget(text(title, 12, 700, color));
    for (const QString &item : items) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(ui::plainLabel(QStringLiteral("•"), {.px = 12, .weight = 700, .color = color}), 0, Qt::AlignTop);
        row->addWidget(text(item, 12, 400, AppTheme::withAlpha(color, 0xD9)), 1);
        v->addLayout(row);
    }
    return c;
}

// The circular badge with a planet's first two letters.
inline QLabel *planetBadge(const QString &name, int side = 30)
{
    auto *l = ui::plainLabel(name.left(2), {.px = 11, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter});
    l->setFixedSize(side, side);
    setBackdrop(l, {.fill = AppTheme::color(AppTheme::maroon), .radius = side / 2.0});
    return l;
}

} // namespace vt::lk
