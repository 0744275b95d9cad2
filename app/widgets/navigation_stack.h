#pragma once
#include <QStackedWidget>

// The navigation stack of the application: pages are pushed over each other,
// the back action pops the top one, and a page can replace itself. Pages are
// owned by the stack and deleted when popped.
namespace vt {

class NavigationStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit NavigationStack(QWidget *parent = nullptr);

    void push(QWidget *page);
    // Replaces the top page; the new one fades in over fadeMs (0: at once).
    void replaceTop(QWidget *page, int fadeMs = 0);
    bool pop();
    void popToFirst();
    // Pops every page above `page` (which stays).
    void popUntil(QWidget *page);
    bool canPop() const { return count() > 1; }
    int depth() const { return count(); }
    QWidget *top() const { return currentWidget(); }
    QWidget *first() const { return count() ? widget(0) : nullptr; }
    // Whether `page` (or the page holding it) is the top page.
    bool isTop(const QWidget *inside) const;
    // The page of the stack that holds `inside`, or null.
    QWidget *pageOf(const QWidget *inside) const;

    // The nearest stack above a widget, and the outermost one (the root navigator).
    static NavigationStack *of(const QWidget *w);
    static NavigationStack *root(const QWidget *w);

signals:
    void pagesChanged();

private:
    void removePage(QWidget *page);
};

} // namespace vt
