#pragma once
#include "screens/route_dispatcher.h"
#include "widgets/navigator.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QWidget>
#include <optional>
#include <utility>

class QHBoxLayout;
class QStackedWidget;

// The screen at the bottom of the root navigator for the whole run: the
// desktop sidebar on the left, five tabs on the right, and the dispatcher of
// route keys. It owns the navigation state (tab, pending result module,
// new-profile request) and is the Navigator of every view above it.
namespace vt {

struct AppServices;
class DesktopAppSidebar;

class HomeScreen : public QWidget, public RouteTarget, public Navigator {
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
    // Built when the screen is first polished (or asked for), under its final
    // parent: a tree built before being placed is style-polished twice.
    DesktopAppSidebar *sidebar();

    void selectTab(int index) override;
    void pushScreen(const ScreenRequest &request) override;
    void openImportDialog() override;
    void openResultModule(int resultTab) override;

    void showHomeTab(int index) override;
    void navigate(const QString &key) override { navigateTo(key); }
    void open(QWidget *from, const ScreenRequest &request) override;
    void openDialog(QWidget *from, Dialog dialog) override;
    void askAstrologer(QWidget *from, const QString &question) override;

    // The result module the next Kundli form opens on (0: the form's own initial tab).
    // It stays in force until a key that maps to 0 sets it back.
    int pendingResultTab() const { return m_pendingResultTab; }
    void setPendingResultTab(int tab) { m_pendingResultTab = tab; }
    // The saved-charts screen's new-chart action asks the next Kundli form for an empty profile.
    void requestNewProfile() { m_newProfileRequest = true; }
    bool takeNewProfileRequest() { return std::exchange(m_newProfileRequest, false); }

    // "launch_kundli_now": its text form without double quotes, trimmed and lower-cased, is "true" or "1".
    static bool launchKundliRequested(const QJsonValue &v);
    QCoro::Task<void> checkAutoLaunchKundli();

protected:
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    QWidget *makeTab(int i);
    QWidget *ensureTab(int i);
    bool m_built[kTabCount] = {};
    const AppServices &m_services;
    int m_index = 0;
    int m_generation = 0;
    int m_pendingResultTab = 0;
    bool m_newProfileRequest = false;
    bool m_autoLaunchScheduled = false;
    DesktopAppSidebar *m_sidebar = nullptr;
    QHBoxLayout *m_row = nullptr;
    QStackedWidget *m_tabs;
};

} // namespace vt
