#pragma once
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

class QMenu;
class QScrollArea;
class QToolButton;
class QPropertyAnimation;

// The strip of the result screen's analysis modules: one scrolling row of
// icon-and-title items with chevrons that scroll it by a fixed step, and a
// menu that lists every module. The selection lives in the controller the
// result screen owns; the strip only shows and changes it.
namespace vt {

// The selected module of a result screen, shared by its module strip, its
// quick-jump list and its module views.
class ModuleTabController : public QObject {
    Q_OBJECT
public:
    explicit ModuleTabController(int count, int initial = 0, QObject *parent = nullptr);
    int count() const { return m_count; }
    int currentIndex() const { return m_index; }
    // Out-of-range indices are ignored; the same index changes nothing.
    void animateTo(int index);

signals:
    void currentChanged(int index);

private:
    int m_count;
    int m_index;
};

struct TabItemDef {
    QString title;
    QString icon; // a Material icon name
};

// What one item of the row or the menu shows.
struct ModuleItemView {
    QString title;
    QString icon;
    bool selected = false;
};
QList<ModuleItemView> moduleItems(const QList<TabItemDef> &defs, int selected);

// The row offset a chevron scrolls to: current plus delta, held within 0 and the extent.
int chevronScrollTarget(int current, int delta, int maximum);
// The row offset that shows the item spanning [left, right) of the row in a
// view `width` wide, `margin` clear of its edges where it can: the current
// offset when the item shows already, held within 0 and the extent.
int revealScrollTarget(int current, int left, int right, int width, int maximum, int margin = 32);

class DesktopScrollableTabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 46;
    static constexpr int kScrollStep = 250;
    static constexpr int kScrollMs = 300;

    // `items`: the modules in module order (the index is the module index).
    DesktopScrollableTabBar(QList<TabItemDef> items, ModuleTabController &controller,
                            std::function<void()> onModuleSelected, QWidget *parent = nullptr);

    // Chooses a module as the row and the menu do.
    void choose(int index);
    void scrollLeft();
    void scrollRight();
    int scrollOffset() const;
    int scrollMaximum() const;
    void setScrollOffset(int offset);
    // The row item and the menu of module i (for tests and tours).
    QToolButton *item(int index) const;
    QMenu *menu() const { return m_menu; }

private:
    void render();
    void retext();
    void scrollBy(int delta);
    void scrollTo(int offset);
    // Brings the selected item into view once the row is laid out.
    void revealSelected();
    // Items of which the row's view holds less of the icon and title than an
    // icon's width are hidden, keeping their room: only their padding or the
    // edge of a glyph would show.
    void showItemsInView();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:

    QList<TabItemDef> m_defs;
    ModuleTabController &m_controller;
    std::function<void()> m_onModuleSelected;
    QScrollArea *m_scroll;
    QList<QToolButton *> m_items;
    QMenu *m_menu;
    QPropertyAnimation *m_anim;
};

} // namespace vt
