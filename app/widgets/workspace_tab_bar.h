#pragma once
#include "services/chart_workspace_service.h"

#include <QCoroTask>

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QJsonObject;
class QMenu;
class QToolButton;

// The strip of open charts above the result screen's modules: one pill per
// open chart, a "New Profile" pill while one is being entered, a menu that
// opens another chart and a button to the chart comparison. It keeps nothing
// of its own: it shows the workspace and redraws whenever that changes.
namespace vt {

struct AppServices;
struct FamousPerson;

struct WorkspacePill {
    QString title;            // shown untranslated (a person's name); "Unknown" for anonymous charts
    bool female = false;      // the female symbol, else the male one
    bool active = false;      // highlighted
    bool closable = true;
    bool newProfile = false;  // the "New Profile" pill
};

struct WorkspaceBarView {
    bool visible = false; // no chart and no new profile: the bar takes no space
    QList<WorkspacePill> pills;
};
WorkspaceBarView workspaceBarView(const QList<OpenChartTabPtr> &tabs, int activeIndex, bool newProfileActive);

class WorkspaceTabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    static constexpr int kTitleWidth = 120;

    WorkspaceTabBar(const AppServices &services, std::function<void()> onNewProfile = {},
                    std::function<void(int)> onTabSelected = {}, QWidget *parent = nullptr);

    // The pills as shown now, and the actions a user takes on them.
    const WorkspaceBarView &view() const { return m_view; }
    void choosePill(int index);
    void closePill(int index);
    void closeNewProfile();
    // The "Open Chart" menu's entries: "vault", "famous" or "new".
    void openChartEntry(const QString &value);
    // The saved-charts picker's answer: a record opens as a chart, {"action": "new_form"} starts a new profile.
    void openPickedChart(const QJsonObject &record);
    // The archive's first 30 persons in a dialog; a choice opens that person's chart.
    QCoro::Task<void> pickFamousPerson();
    static KundliInput famousInput(const FamousPerson &person);
    void compare();
    QMenu *openChartMenu() const { return m_menu; }

private:
    void render();
    void openComputed(const KundliInput &input);

    const AppServices &m_services;
    std::function<void()> m_onNewProfile;
    std::function<void(int)> m_onTabSelected;
    WorkspaceBarView m_view;
    QWidget *m_pillRow;
    QHBoxLayout *m_pills;
    QMenu *m_menu;
};

} // namespace vt
