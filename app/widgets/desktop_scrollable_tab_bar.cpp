/*
 * Shows a row of module buttons that scrolls sideways, with a menu listing the same modules, and
 * keeps both in step with a shared controller. A click on a button or a menu entry goes through
 * choose() to the controller, whose currentChanged signal leads back to render() and
 * revealSelected(), so the look follows the controller rather than the click. Scrolling by chevron
 * and revealing the selection share scrollTo() and its one animation. The target offsets come from
 * free functions that take plain numbers and touch no widget.
 */
#include "widgets/desktop_scrollable_tab_bar.h"

#include "utils/app_theme.h"
#include "widgets/material_icons.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <utility>

namespace vt {

// An initial index outside the range falls back to 0. With a count of 0 the index is 0 as well
// although no module exists, so readers have to allow for that.
ModuleTabController::ModuleTabController(int count, int initial, QObject *parent)
    : QObject(parent), m_count(count), m_index(initial >= 0 && initial < count ? initial : 0) {}

void ModuleTabController::animateTo(int index)
{
    if (index < 0 || index >= m_count || index == m_index)
        return;
    // Stored before the signal goes out, since the strip's slot reads currentIndex() and would
    // otherwise draw the old selection.
    m_index = index;
    emit currentChanged(index);
}

QList<ModuleItemView> moduleItems(const QList<TabItemDef> &defs, int selected)
{
    // A selected value outside the list simply marks nothing. Titles are passed on untranslated;
    // render() and retext() put them through ui::tr().
    QList<ModuleItemView> out;
    for (int i = 0; i < defs.size(); ++i)
        out.append({defs[i].title, defs[i].icon, i == selected});
    return out;
}

int chevronScrollTarget(int current, int delta, int maximum)
{
    // With current 500, delta 250 and maximum 600 the sum 750 is cut to 600; from 100 a delta of
    // -250 gives 0. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    return std::clamp(current + delta, 0, std::max(0, maximum));
}

int revealScrollTarget(int current, int left, int right, int width, int maximum, int margin)
{
    // An item from 700 to 820 in a view 600 wide at offset 0 ends past the right edge, so with a
    // margin of 32 the target is 820 - 600 + 32 = 252. At offset 300 an item starting at 200 gives
    // 200 - 32 = 168. For an item at 0 the margin leads to -32, which the clamp turns into 0.
    int target = current;
    if (left < current)
        target = left - margin;
    else if (right > current + width)
        target = right - width + margin;
    return std::clamp(target, 0, std::max(0, maximum));
}

namespace {

QToolButton *_chevron(const QString &icon, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(icons::icon(icon, AppTheme::color(AppTheme::white70), 22));
    b->setFixedSize(32, DesktopScrollableTabBar::kHeight);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// The controller is kept as a reference and must outlive the strip. Order matters here: the items,
// the scroll area and the menu have to exist before the last onTranslationsChanged() call, because
// its first run goes into render().
DesktopScrollableTabBar::DesktopScrollableTabBar(QList<TabItemDef> items, ModuleTabController &controller,
                                                 std::function<void()> onModuleSelected, QWidget *parent)
    : QWidget(parent), m_defs(std::move(items)), m_controller(controller),
      m_onModuleSelected(std::move(onModuleSelected))
{
    setObjectName(QStringLiteral("moduleTabStrip"));
    // One sheet for the strip: its row, its items by their "selected" property and the all-modules button.
    setStyleSheet(QStringLiteral("#moduleRow { background: transparent; }\n"
                                 "QToolButton#allModules { color: %1; font-weight: 600; border: none; padding: 0 12px; }\n"
                                 "QToolButton[moduleItem=\"true\"] { color: %2; font-weight: 400; border: none;"
                                 " border-bottom: 3px solid transparent; padding: 0 12px; }\n"
                                 "QToolButton[moduleItem=\"true\"]:hover { color: %3; }\n"
                                 "QToolButton[moduleItem=\"true\"][selected=\"true\"] { color: %3; font-weight: 700; border: none;"
                                 " border-bottom: 3px solid %1; background: %4; padding: 0 12px; }\n")
                      .arg(AppTheme::css(AppTheme::gold), AppTheme::css(AppTheme::white70), AppTheme::css(AppTheme::white),
                           AppTheme::css(AppTheme::moduleItemSelectedFill)));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *left = _chevron(QStringLiteral("chevron_left"), this);
    left->setObjectName(QStringLiteral("scrollLeft"));
    connect(left, &QToolButton::clicked, this, &DesktopScrollableTabBar::scrollLeft);
    row->addWidget(left);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip keeps its own width instead of being fitted to the view, which is what leaves
    // something to scroll. In return adjustSize() has to follow whenever titles change.
    m_scroll->setWidgetResizable(false);
    m_scroll->setProperty("scrolledByArrows", true); // the chevrons beside it reach every module
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("moduleRow"));
    auto *itemsRow = new QHBoxLayout(strip);
    itemsRow->setContentsMargins(0, 0, 0, 0);
    itemsRow->setSpacing(0);
    for (int i = 0; i < m_defs.size(); ++i) {
        auto *b = new QToolButton(strip);
        b->setObjectName(QStringLiteral("moduleItem%1").arg(i));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFixedHeight(kHeight);
        b->setCursor(Qt::PointingHandCursor);
        b->setIconSize(QSize(18, 18));
        // The stylesheet picks the items by this property. Unselected ones carry a transparent 3
        // pixel bottom border, so selecting one does not shift its text upwards.
        b->setProperty("moduleItem", true);
        connect(b, &QToolButton::clicked, this, [this, i] { choose(i); });
        itemsRow->addWidget(b);
        m_items.append(b);
    }
    m_scroll->setWidget(strip);
    m_scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() turns on the background fill of the widget it takes, so the fill is
    // switched off after that call, not before.
    strip->setAutoFillBackground(false);
    row->addWidget(m_scroll, 1);

    auto *right = _chevron(QStringLiteral("chevron_right"), this);
    right->setObjectName(QStringLiteral("scrollRight"));
    connect(right, &QToolButton::clicked, this, &DesktopScrollableTabBar::scrollRight);
    row->addWidget(right);

    auto *line = new QWidget(this);
    line->setFixedSize(1, 26);
    ui::setBox(line, {.fill = AppTheme::white70});
    row->addWidget(line);

    auto *all = new QToolButton(this);
    all->setObjectName(QStringLiteral("allModules"));
    all->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    all->setIcon(icons::icon(QStringLiteral("apps"), AppTheme::color(AppTheme::gold), 18));
    all->setToolTip(QStringLiteral("All 21 Astrology Modules"));
    all->setFixedHeight(kHeight);
    all->setCursor(Qt::PointingHandCursor);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("allModulesMenu"));
    connect(all, &QToolButton::clicked, this, [this, all] {
        render();
        // Opens 44 pixels below the top of the button.
        m_menu->popup(all->mapToGlobal(QPoint(0, 44)));
    });
    row->addWidget(all);
    onTranslationsChanged(all, [all] {
        all->setText(ui::tr(QStringLiteral("All Modules (26)")));
    });

    m_anim = new QPropertyAnimation(m_scroll->horizontalScrollBar(), "value", this);
    m_anim->setDuration(kScrollMs);
    m_anim->setEasingCurve(QEasingCurve::InOutCubic);

    connect(&m_controller, &ModuleTabController::currentChanged, this, [this] {
        // render() comes first because a bold title changes the width of the item that
        // revealSelected() measures.
        render();
        revealSelected();
    });
    // The first call builds the row; a later language switch re-texts it.
    onTranslationsChanged(this, [this, built = false]() mutable {
        // std::exchange hands back the old flag: false on the first run, which goes to render(),
        // and true from then on, which goes to retext().
        if (!std::exchange(built, true)) return render();
        retext();
    });
}

// A language switch changes only the titles: the styles and icons stay.
void DesktopScrollableTabBar::retext()
{
    const QList<ModuleItemView> views = moduleItems(m_defs, m_controller.currentIndex());
    // Entries match the row by position, since render() adds one action per module in module
    // order.
    const QList<QAction *> actions = m_menu->actions();
    for (int i = 0; i < views.size() && i < m_items.size(); ++i) {
        const QString title = ui::tr(views[i].title);
        m_items[i]->setText(title);
        if (i < actions.size())
            actions[i]->setText(title);
    }
    if (QWidget *strip = m_scroll->widget())
        strip->adjustSize();
}

// Brings the row and the menu in line with the controller. The buttons are kept and updated, while
// the menu entries are discarded and made anew, so a pointer to an entry must not be held across a
// call.
void DesktopScrollableTabBar::render()
{
    const QList<ModuleItemView> views = moduleItems(m_defs, m_controller.currentIndex());
    for (int i = 0; i < views.size(); ++i) {
        const ModuleItemView &v = views[i];
        QToolButton *b = m_items[i];
        b->setText(ui::tr(v.title));
        b->setIcon(icons::icon(v.icon, AppTheme::color(v.selected ? AppTheme::gold : AppTheme::white70), 18));
        // A property used in a stylesheet selector shows its effect only once the widget is
        // polished again, so that step is limited to items whose state changed. An unset property
        // also reads as false; the isValid() test makes the first run set and polish the
        // unselected items too.
        if (b->property("selected").toBool() != v.selected || !b->property("selected").isValid()) {
            b->setProperty("selected", v.selected);
            b->style()->unpolish(b);
            b->style()->polish(b);
        }
    }
    if (QWidget *strip = m_scroll->widget())
        strip->adjustSize();

    m_menu->clear();
    for (int i = 0; i < views.size(); ++i) {
        const ModuleItemView &v = views[i];
        QAction *a = m_menu->addAction(icons::icon(v.icon, AppTheme::color(v.selected ? AppTheme::goldDeep : AppTheme::textMuted), 18),
                                       ui::tr(v.title));
        a->setObjectName(QStringLiteral("moduleEntry%1").arg(i));
        a->setCheckable(true);
        a->setChecked(v.selected);
        if (v.selected) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
        }
        connect(a, &QAction::triggered, this, [this, i] { choose(i); });
    }
}

void DesktopScrollableTabBar::choose(int index)
{
    // An index that is out of range or already current changes nothing in the controller, yet the
    // callback below still runs, so picking the shown module again is reported too.
    m_controller.animateTo(index);
    if (m_onModuleSelected)
        m_onModuleSelected();
}

int DesktopScrollableTabBar::scrollOffset() const { return m_scroll->horizontalScrollBar()->value(); }
int DesktopScrollableTabBar::scrollMaximum() const { return m_scroll->horizontalScrollBar()->maximum(); }
void DesktopScrollableTabBar::setScrollOffset(int offset)
{
    // A running animation would write its next value over this offset.
    m_anim->stop();
    m_scroll->horizontalScrollBar()->setValue(offset);
}

void DesktopScrollableTabBar::scrollBy(int delta)
{
    QScrollBar *bar = m_scroll->horizontalScrollBar();
    // Counts from where the row stands now, even in mid-animation: a click at 100 on the way to
    // 250 heads for 350, if the row is that long.
    scrollTo(chevronScrollTarget(bar->value(), delta, bar->maximum()));
}

void DesktopScrollableTabBar::scrollTo(int offset)
{
    QScrollBar *bar = m_scroll->horizontalScrollBar();
    // Stopped even when the offset is already reached, or an older scroll would carry the row away
    // from it. Both callers pass a clamped offset.
    m_anim->stop();
    if (offset == bar->value())
        return;
    m_anim->setStartValue(bar->value());
    m_anim->setEndValue(offset);
    m_anim->start();
}

void DesktopScrollableTabBar::revealSelected()
{
    // Queued: the row takes its new width (bold title) and the scroll area its
    // extent only once the layout has run.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // value() gives null for an index without an item, as in an empty strip. A hidden
            // strip is skipped, and showEvent() asks again.
            const QToolButton *b = m_items.value(m_controller.currentIndex());
            if (!b || !isVisible())
                return;
            QScrollBar *bar = m_scroll->horizontalScrollBar();
            // While a scroll is under way the item is judged by where that scroll will end. Going
            // by the present value could replace a chevron scroll that was about to bring the item
            // into view.
            const int from = m_anim->state() == QAbstractAnimation::Running ? m_anim->endValue().toInt() : bar->value();
            scrollTo(revealScrollTarget(from, b->x(), b->x() + b->width(), m_scroll->viewport()->width(),
                                        bar->maximum()));
        },
        Qt::QueuedConnection);
}

void DesktopScrollableTabBar::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    revealSelected();
}

void DesktopScrollableTabBar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A narrower view can cut off the selected item, so the reveal is repeated.
    revealSelected();
}

void DesktopScrollableTabBar::scrollLeft() { scrollBy(-kScrollStep); }
void DesktopScrollableTabBar::scrollRight() { scrollBy(kScrollStep); }

// Null for an index outside the row.
QToolButton *DesktopScrollableTabBar::item(int index) const { return m_items.value(index); }

} // namespace vt
