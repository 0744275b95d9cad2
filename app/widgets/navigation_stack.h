#pragma once
#include <QPointer>
#include <QStackedWidget>

class QKeyEvent;

// The navigation stack of the application: pages are pushed over each other,
// the back action pops the top one, and a page can replace itself. Pages are
// owned by the stack and deleted when popped. Escape and Alt+Left are the
// back action on a pushed page, unless a dialog or sheet is open over it.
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
    // A page's back button: pops the nearest stack when the page holding
    // `inside` is not its first page; whether it did.
    static bool backFrom(const QWidget *inside);

    // Whether a key press is the back action.
    static bool isBackKey(const QKeyEvent *e);

signals:
    void pagesChanged();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Key presses that reach the window unhandled (nothing has the focus).
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void removePage(QWidget *page);
    bool goBack();
    QPointer<QWidget> m_watchedWindow;
};

} // namespace vt
