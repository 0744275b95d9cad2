#pragma once
#include "widgets/navigator.h"

#include <QColor>

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// The fixed left column of the home screen: logo, 19 navigation items and a
// row of five small buttons.
namespace vt {

struct AppServices;

struct SidebarItem {
    QString icon;
    QString label;
    QString key;
    int tabIndex = -1; // -1: no tab
};

struct SidebarButton {
    QString icon;
    QRgb color;
    QString tooltip;
    QString action; // "manual", "update", "language", "dedication", "profile"
};

struct SidebarModel {
    static const QList<SidebarItem> &items();
    static const QList<SidebarButton> &buttons();
    static bool isHighlighted(const SidebarItem &item, const std::optional<QString> &selectedKey,
                              const std::optional<int> &selectedIndex);

    // What a key does when an item or button is clicked.
    enum class Action { ImportDialog, Compare, Language, ProfilePlain, Manual, CheckUpdates, Navigate };
    struct Tap {
        Action action = Action::Navigate;
        ComparisonMode mode = ComparisonMode::Vedic;
    };
    static Tap tapFor(const QString &key);

    // The column's width for the widest item label (in pixels, bold): wide
    // enough that no label is cut, between 250 and 360.
    static int widthFor(int widestLabel);
};

class DesktopAppSidebar : public QWidget {
    Q_OBJECT
public:
    DesktopAppSidebar(const AppServices &services, std::optional<QString> selectedKey,
                      std::optional<int> selectedIndex, std::function<void(const QString &)> onNavigate,
                      QWidget *parent = nullptr);
    void setSelectedIndex(std::optional<int> index);
    // Performs an item's or button's action.
    void handleItemTap(const QString &key);
    QList<QWidget *> itemWidgets() const { return m_itemWidgets; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void refreshHighlight();
    // Sizes the column to the labels in the current language.
    void fitToLabels();
    const AppServices &m_services;
    std::optional<QString> m_selectedKey;
    std::optional<int> m_selectedIndex;
    std::function<void(const QString &)> m_onNavigate;
    QList<QWidget *> m_itemWidgets;
};

} // namespace vt
