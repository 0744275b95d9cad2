/*
 * Keeps pages in a QStackedWidget where the index is the depth: 0 is the first page and the last
 * index the top one. Each change goes through removePage and ends in pagesChanged when the set of
 * pages changed. A back key arrives either through keyPressEvent or through a filter on the
 * window, and both lead to goBack. The static lookups climb from a widget to its stacks and cross
 * from an overlay to the widget it was opened from.
 */
#include "widgets/navigation_stack.h"

#include "widgets/bottom_sheet.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPropertyAnimation>

namespace vt {

NavigationStack::NavigationStack(QWidget *parent) : QStackedWidget(parent) {}

void NavigationStack::push(QWidget *page) {
    addWidget(page);
    setCurrentWidget(page);
    // With the focus on the page, an unhandled back key travels up the parents to this stack's
    // keyPressEvent.
    page->setFocus();
    emit pagesChanged();
}

void NavigationStack::replaceTop(QWidget *page, int fadeMs) {
    QWidget *old = currentWidget();
    addWidget(page);
    setCurrentWidget(page);
    // The old page goes only after the new one is current, so the stack never shows an empty state
    // in between. On an empty stack there is nothing to remove.
    if (old) removePage(old);
    if (fadeMs > 0) {
        auto *fx = new QGraphicsOpacityEffect(page);
        fx->setOpacity(0.0);
        page->setGraphicsEffect(fx);
        auto *anim = new QPropertyAnimation(fx, "opacity", page);
        anim->setDuration(fadeMs);
        anim->setStartValue(0.0);
        anim->setEndValue(1.0);
        // Clearing the effect also deletes it, so the page is painted directly again after the
        // fade. The page owns the animation, which therefore ends with it if the page is removed
        // early.
        connect(anim, &QPropertyAnimation::finished, page, [page] { page->setGraphicsEffect(nullptr); });
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
    emit pagesChanged();
}

bool NavigationStack::pop() {
    // The first page is never popped, and the caller learns from false that nothing happened.
    if (count() <= 1) return false;
    removePage(widget(count() - 1));
    setCurrentIndex(count() - 1);
    emit pagesChanged();
    return true;
}

void NavigationStack::popToFirst() {
    if (count() <= 1) return;
    while (count() > 1) removePage(widget(count() - 1));
    setCurrentIndex(0);
    emit pagesChanged();
}

void NavigationStack::popUntil(QWidget *page) {
    const int i = indexOf(page);
    if (i < 0) return;
    bool changed = false;
    // With the page at index 1 of 4, indexes 3 and 2 are removed and the loop stops at a count of
    // 2.
    while (count() > i + 1) {
        removePage(widget(count() - 1));
        changed = true;
    }
    setCurrentIndex(i);
    if (changed) emit pagesChanged();
}

bool NavigationStack::isBackKey(const QKeyEvent *e) {
    // Arrow keys can carry the keypad modifier on some platforms, so it is masked out before the
    // comparison. Key_Back counts with any modifiers.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    return (e->key() == Qt::Key_Escape && mods == Qt::NoModifier) ||
           (e->key() == Qt::Key_Left && mods == Qt::AltModifier) || e->key() == Qt::Key_Back;
}

bool NavigationStack::goBack() {
    // An open dialog or sheet answers the key itself (or keeps it, when it cannot be dismissed).
    if (!canPop() || !ModalOverlay::openIn(this).isEmpty() || !ModalOverlay::openIn(window()).isEmpty()) return false;
    return pop();
}

void NavigationStack::keyPressEvent(QKeyEvent *e) {
    if (isBackKey(e) && goBack()) e->accept();
    else QStackedWidget::keyPressEvent(e);
}

void NavigationStack::showEvent(QShowEvent *e) {
    QStackedWidget::showEvent(e);
    QWidget *win = window();
    // The window is looked up at show time because the stack may be reparented, and the filter
    // then moves to the new window. A stack that is itself the window gets its keys directly.
    if (win != this && win != m_watchedWindow) {
        if (m_watchedWindow) m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = win;
        win->installEventFilter(this);
    }
}

bool NavigationStack::eventFilter(QObject *watched, QEvent *e) {
    // goBack stands last in the chain because it pops as it answers. Nested stacks may watch the
    // same window, and without the outermost test one key press could pop several of them.
    if (watched == m_watchedWindow && e->type() == QEvent::KeyPress && isBackKey(static_cast<QKeyEvent *>(e)) &&
        !NavigationStack::of(this) && goBack()) // the outermost stack answers for its window
        return true;
    return QStackedWidget::eventFilter(watched, e);
}

void NavigationStack::removePage(QWidget *page) {
    removeWidget(page);
    page->hide();
    // removeWidget leaves the page alive, and the delayed deletion lets a page whose own button
    // asked for the pop finish its handler first.
    page->deleteLater();
}

QWidget *NavigationStack::pageOf(const QWidget *inside) const {
    for (const QWidget *w = inside; w; w = w->parentWidget()) {
        if (w->parentWidget() == this) return const_cast<QWidget *>(w);
    }
    return nullptr;
}

bool NavigationStack::backFrom(const QWidget *inside) {
    NavigationStack *nav = of(inside);
    // Index 0 is the first page and -1 means no page holds the widget, as for one inside an
    // overlay, since pageOf follows parents only. Neither case pops.
    return nav && nav->indexOf(nav->pageOf(inside)) > 0 && nav->pop();
}

bool NavigationStack::isTop(const QWidget *inside) const {
    QWidget *p = pageOf(inside);
    return p && p == currentWidget();
}

namespace {
// Overlays (dialogs, sheets, the drawer) sit on the window, outside the stack;
// they name the widget they were opened from, and the walk continues there.
QWidget *upward(QWidget *p) {
    if (auto *anchor = qobject_cast<QWidget *>(p->property("vtOverlayAnchor").value<QObject *>())) return anchor;
    return p->parentWidget();
}
} // namespace

NavigationStack *NavigationStack::of(const QWidget *w) {
    // The search starts above the widget, so a stack passed in gets the stack around it, never
    // itself. eventFilter relies on this.
    for (QWidget *p = w ? upward(const_cast<QWidget *>(w)) : nullptr; p; p = upward(p)) {
        if (auto *s = qobject_cast<NavigationStack *>(p)) return s;
    }
    return nullptr;
}

NavigationStack *NavigationStack::root(const QWidget *w) {
    NavigationStack *found = nullptr;
    for (QWidget *p = w ? upward(const_cast<QWidget *>(w)) : nullptr; p; p = upward(p)) {
        // The climb does not stop at a hit, so the last stack found is the outermost.
        if (auto *s = qobject_cast<NavigationStack *>(p)) found = s;
    }
    return found;
}

} // namespace vt
