#pragma once
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

// Small pieces the Ashtakavarga and chakra tabs share: their cards, tags and
// dark title bands.
namespace vt::chakra {

// The colour with its alpha replaced.

// A choice chip of the chakra tabs: maroon and gold when on, grey when off.
inline QString chipStyle(bool on, const QString &padding = QStringLiteral("4px 12px"))
{
    return AppTheme::buttonStyle({.fill = on ? AppTheme::maroon : AppTheme::chipOffFill, .ink = on ? AppTheme::gold : AppTheme::textDark,
                                  .border = on ? AppTheme::gold : AppTheme::chipOffBorder, .radius = 12, .padding = padding,
                                  .fontPx = 12, .weight = 600});
}

inline Card *card(QRgb fill = AppTheme::white, QRgb border = AppTheme::tileBorder, double width = 1)
{
    auto *c = new Card;
    c->fill(QColor::fromRgba(fill)).border(QColor::fromRgba(border), width).radius(14);
    return c;
}

// The card a tab shows instead of itself when the chart gives it nothing to
// draw: a title and the reason.
inline Card *emptyCard(const QString &objectName, const QString &title, const QString &reason)
{
    Card *c = card();
    c->setObjectName(objectName);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(24, 24, 24, 24);
    v->addWidget(ui::tlabel(title, {.px = 15, .weight = 700, .color = AppTheme::maroonText}, c));
    v->addWidget(ui::tlabel(reason, {.px = 13, .color = AppTheme::textMuted, .wrap = true}, c));
    return c;
}

// A label on a rounded tag it paints itself: a style sheet per tag made each
// chakra tab parse and apply dozens of sheets on every rebuild.
class TagLabel : public QLabel {
public:
    TagLabel(QRgb bg, QRgb border, qreal radius = 9) : m_bg(bg), m_border(border), m_radius(radius)
    {
        setContentsMargins(10, 3, 12, 3);
    }
    void setColors(QRgb bg, QRgb border)
    {
        if (bg == m_bg && border == m_border) return;
        m_bg = bg;
        m_border = border;
        update();
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor::fromRgba(m_border), 1));
            p.setBrush(QColor::fromRgba(m_bg));
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
        }
        QLabel::paintEvent(e);
    }

private:
    QRgb m_bg, m_border;
    qreal m_radius;
};

// A rounded tag showing its text as it stands.
inline QLabel *tag(const QString &text, QRgb fg, QRgb bg, QRgb border = 0, int px = 11)
{
    auto *l = new TagLabel(bg, border ? border : bg);
    ui::applyStyle(l, {.px = px, .weight = 700, .color = fg});
    // The indent a framed label takes, as the styled tags had.
    l->setIndent(l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    l->setText(text);
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

// A maroon title band holding `left` and, at its right, `right`.
inline QWidget *darkBand(QWidget *left, QWidget *right = nullptr)
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("chakraBand"));
    auto *l = new QHBoxLayout(bar);
    ui::setBox(bar, {.fill = AppTheme::maroon, .radius = 10});
    l->setContentsMargins(12, 8, 12, 8);
    l->addWidget(left, 1);
    if (right) l->addWidget(right);
    return bar;
}

} // namespace vt::chakra
