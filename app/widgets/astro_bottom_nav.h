#pragma once
#include <QList>
#include <QWidget>
#include <functional>

// A five-item bar for the bottom edge of a narrow screen, mirroring the home
// screen's tabs. It changes nothing itself; its host rebuilds it.
namespace vt {

struct BottomNavItem {
    QString label;
    QString icon;         // not selected (outlined)
    QString selectedIcon; // selected (rounded)
};

class AstroBottomNav : public QWidget {
    Q_OBJECT
public:
    static const QList<BottomNavItem> &items();
    AstroBottomNav(int currentIndex, std::function<void(int)> onTab, std::function<void()> onMore,
                   QWidget *parent = nullptr);
    // Item 4 calls the "More" callback, every other item the tab callback.
    void tap(int index);
    bool isSelected(int index) const { return index == m_current; }
    QWidget *itemWidget(int index) const { return m_items.value(index); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_current;
    std::function<void(int)> m_onTab;
    std::function<void()> m_onMore;
    QList<QWidget *> m_items;
};

} // namespace vt
