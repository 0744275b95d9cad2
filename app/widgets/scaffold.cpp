/*
 * Builds the frame of a page: an app bar on top, a body that takes the remaining height, and a
 * drawer that slides over both. The bar holds no pointer to its surroundings; it looks up the
 * navigation stack and the scaffold through static lookups when needed, so it works wherever it is
 * placed. Its leading button goes back or opens the drawer according to the page's place in the
 * stack.
 */
#include "widgets/scaffold.h"

#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

QToolButton *iconButton(const QString &icon, QColor color, int px, const QString &tooltip, QWidget *parent) {
    auto *b = new QToolButton(parent);
    b->setIcon(icons::icon(icon, color, px));
    b->setIconSize(QSize(px, px));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(px + 16, px + 16);
    if (!tooltip.isEmpty()) b->setToolTip(tooltip);
    b->setProperty("iconButton", px); // the application sheet's round hover of that size
    return b;
}

AppBar::AppBar(QColor background, QWidget *parent) : QWidget(parent), m_bg(background) {
    setFixedHeight(58);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(8, 4, 12, 4);
    m_row->setSpacing(6);
    m_leading = iconButton(QStringLiteral("menu"), AppTheme::color(AppTheme::white), 24);
    m_row->addWidget(m_leading);
    m_row->addStretch(1);
    connect(m_leading, &QToolButton::clicked, this, [this] {
        // The role is worked out afresh on each click, so it follows the stack even if the icon
        // was set earlier.
        if (effectiveLeading() == Leading::Back) {
            if (auto *nav = NavigationStack::of(this)) nav->pop();
        } else if (auto *s = Scaffold::of(this)) {
            s->openDrawer();
        }
    });
}

QLabel *AppBar::setTitleText(const QString &english) {
    auto *l = ui::tlabel(english, {.px = 18, .weight = 600, .color = AppTheme::onPrimary, .maxLines = 1});
    setTitleWidget(l);
    return l;
}

void AppBar::setTitleWidget(QWidget *w) {
    if (m_title) {
        m_row->removeWidget(m_title);
        m_title->deleteLater();
    }
    // The title goes in ahead of the constructor's stretch, which moves to the next index and is
    // removed below. On later calls that place holds an action or nothing, so the spacer test
    // leaves it alone.
    m_title = w;
    m_row->insertWidget(m_titleIndex, w, 1);
    // The stretch is no longer needed once a title takes the space.
    if (auto *item = m_row->itemAt(m_titleIndex + 1); item && item->spacerItem()) {
        // removeItem only detaches the item and hands over ownership, hence the delete.
        m_row->removeItem(item);
        delete item;
    }
}

QToolButton *AppBar::addAction(const QString &icon, const QString &tooltip, std::function<void()> onClick,
                               QColor color) {
    auto *b = iconButton(icon, color, 24, ui::tr(tooltip), this);
    m_row->addWidget(b);
    connect(b, &QToolButton::clicked, this, [onClick] { onClick(); });
    return b;
}

void AppBar::setLeading(Leading mode) {
    m_mode = mode;
    refreshLeading();
}

// An explicit mode wins. Auto gives Back only for a page above the bottom of its stack; the first
// page, or a bar outside a stack, gets Menu.
AppBar::Leading AppBar::effectiveLeading() const {
    if (m_mode != Leading::Auto) return m_mode;
    const NavigationStack *nav = NavigationStack::of(this);
    if (nav) {
        const QWidget *page = nav->pageOf(this);
        if (page && nav->indexOf(const_cast<QWidget *>(page)) > 0) return Leading::Back;
    }
    return Leading::Menu;
}

void AppBar::refreshLeading() {
    const Leading l = effectiveLeading();
    m_leading->setVisible(l != Leading::None);
    m_leading->setIcon(icons::icon(l == Leading::Back ? u"arrow_back" : u"menu", AppTheme::color(AppTheme::white), 24));
    m_leading->setToolTip(l == Leading::Back ? ui::tr(QStringLiteral("Back")) : ui::tr(QStringLiteral("Menu")));
}

// The Auto choice depends on the bar's parents, which may not be in place at construction, so the
// button is refreshed whenever the bar is shown.
void AppBar::showEvent(QShowEvent *e) {
    refreshLeading();
    QWidget::showEvent(e);
}

void AppBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), m_bg);
}

Scaffold::Scaffold(QWidget *parent) : QWidget(parent) {
    m_col = new QVBoxLayout(this);
    m_col->setContentsMargins(0, 0, 0, 0);
    m_col->setSpacing(0);
}

void Scaffold::setAppBar(QWidget *bar) {
    // The old bar is destroyed at once, which also takes it out of the layout; pointers to it are
    // dead after this call.
    if (m_bar) delete m_bar;
    m_bar = bar;
    // Index 0 keeps the bar above the body, whichever is set first.
    m_col->insertWidget(0, bar);
}

void Scaffold::setBody(QWidget *body) {
    if (m_body) delete m_body;
    m_body = body;
    m_col->addWidget(body, 1);
}

// Returns null when no drawer builder is set; otherwise the builder is called anew for each
// opening.
ModalOverlay *Scaffold::openDrawer() {
    if (!m_drawer) return nullptr;
    QWidget *d = m_drawer();
    return ModalOverlay::open(this, d, ModalOverlay::Placement::Left, [](QSize win, QSize) {
        // Leaves at least 56 of the window uncovered: a width of 360 gives a drawer of 304, while
        // 400 reaches the limit of 320.
        return QRect(0, 0, std::min(320, win.width() - 56), win.height());
    });
}

// The search starts at the widget itself and returns the nearest scaffold, or null if there is
// none.
Scaffold *Scaffold::of(const QWidget *inside) {
    for (QWidget *w = const_cast<QWidget *>(inside); w; w = w->parentWidget()) {
        if (auto *s = qobject_cast<Scaffold *>(w)) return s;
    }
    return nullptr;
}

} // namespace vt
