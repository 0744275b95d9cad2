/*
 * Draws a bar of equally wide items and turns clicks on them into calls to the host's callbacks.
 * The constructor makes one Item for each entry of items() and connects its click to tap, which
 * picks the callback by index. Which item looks selected is settled at construction; a click alone
 * does not move the gold mark.
 */
#include "widgets/astro_bottom_nav.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/material_icons.h"
#include "widgets/ui_text.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vt {

const QList<BottomNavItem> &AstroBottomNav::items() {
    // The position in this list is the index given to the tab callback and compared with
    // currentIndex. tap knows "More" by its position 4, so reordering or inserting entries means
    // changing tap as well.
    static const QList<BottomNavItem> list = {
        {"Home", "home_outlined", "home_rounded"},
        {"Horoscope", "nightlight_outlined", "nightlight_round"},
        {"Birth Chart", "donut_large_outlined", "donut_large_rounded"},
        {"Panchang", "calendar_month_outlined", "calendar_month_rounded"},
        {"More", "menu_book_outlined", "menu_book_rounded"},
    };
    return list;
}

namespace {
// One item: gold top border, icon and label when selected.
class Item : public Card {
public:
    Item(const BottomNavItem &it, bool selected) : m_selected(selected) {
        // The transparent fill lets the maroon painted by the bar show through.
        fill(Qt::transparent).radius(0).clickable(true);
        auto *col = new QVBoxLayout(this);
        col->setContentsMargins(2, 8, 2, 6);
        col->setSpacing(2);
        const QColor c = selected ? AppTheme::color(AppTheme::gold) : AppTheme::color(AppTheme::white70);
        col->addWidget(icons::label(selected ? it.selectedIcon : it.icon, 22, c), 0, Qt::AlignHCenter);
        col->addWidget(ui::tlabel(it.label, {.px = 10, .weight = selected ? 700 : 500, .color = c.rgba(),
                                             .align = Qt::AlignCenter, .maxLines = 1}));
        setProperty("selected", selected);
    }

protected:
    void paintEvent(QPaintEvent *e) override {
        // The card paints first; the gold strip must come after it or the card's own painting
        // could cover it.
        Card::paintEvent(e);
        if (!m_selected) return;
        QPainter p(this);
        p.fillRect(QRectF(0, 0, width(), 2.5), AppTheme::color(AppTheme::gold));
    }

private:
    bool m_selected;
};
} // namespace

AstroBottomNav::AstroBottomNav(int currentIndex, std::function<void(int)> onTab, std::function<void()> onMore,
                               QWidget *parent)
    : QWidget(parent), m_current(currentIndex), m_onTab(std::move(onTab)), m_onMore(std::move(onMore)) {
    setFixedHeight(60);
    auto *fx = new QGraphicsDropShadowEffect(this);
    fx->setColor(AppTheme::color(AppTheme::navShadow));
    fx->setBlurRadius(10);
    // The negative offset throws the shadow upwards, onto the page above the bar.
    fx->setOffset(0, -2);
    setGraphicsEffect(fx);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // A currentIndex outside the list matches no i, so the bar then shows no item as selected.
    for (int i = 0; i < items().size(); ++i) {
        auto *w = new Item(items()[i], i == currentIndex);
        connect(w, &Card::clicked, this, [this, i] { tap(i); });
        row->addWidget(w, 1);
        m_items << w;
    }
}

void AstroBottomNav::tap(int index) {
    // Index 4 never reaches m_onTab, even when m_onMore is empty; an empty callback makes the tap
    // do nothing.
    if (index == 4) {
        if (m_onMore) m_onMore();
    } else if (m_onTab) {
        m_onTab(index);
    }
}

void AstroBottomNav::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), AppTheme::color(AppTheme::maroon));
}

} // namespace vt
