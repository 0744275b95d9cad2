#pragma once
#include "screens/route_dispatcher.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QWidget>
#include <optional>

class QStackedWidget;

// The screen at the bottom of the root navigator for the whole run: the
// desktop sidebar on the left, five tabs on the right, and the dispatcher of
// route keys.
namespace vt {

struct AppServices;
class DesktopAppSidebar;

class HomeScreen : public QWidget, public RouteTarget {
    Q_OBJECT
public:
    static constexpr int kTabCount = 5;

    HomeScreen(const AppServices &services, int initialIndex, QWidget *parent = nullptr);

    // The dispatcher: one route key -> tab switch, pushed screen, dialog or result module.
    void navigateTo(const QString &key);
    int index() const { return m_index; }
    int kundliFormGeneration() const { return m_generation; }
    // The view of tab i (built now if it has not been shown yet).
    QWidget *tab(int i);
    DesktopAppSidebar *sidebar() const { return m_sidebar; }

    void selectTab(int index) override;
    void pushScreen(const ScreenRequest &request) override;
    void openImportDialog() override;
    void openResultModule(int resultTab) override;

    // "launch_kundli_now": its text form without double quotes, trimmed and lower-cased, is "true" or "1".
    static bool launchKundliRequested(const QJsonValue &v);
    QCoro::Task<void> checkAutoLaunchKundli();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QWidget *makeTab(int i);
    QWidget *ensureTab(int i);
    bool m_built[kTabCount] = {};
    const AppServices &m_services;
    int m_index = 0;
    int m_generation = 0;
    bool m_autoLaunchScheduled = false;
    DesktopAppSidebar *m_sidebar;
    QStackedWidget *m_tabs;
};

} // namespace vt
