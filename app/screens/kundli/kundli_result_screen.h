#pragma once
#include "models/kundli_model.h"
#include "services/chart_context.h"
#include "services/chart_workspace_service.h"
#include "services/local_kundli_calculator.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QToolButton;
class QVBoxLayout;

// One computed chart: a header with the person, the birth data and the chart
// actions, the strip of the 26 analysis modules, the open charts of the
// workspace, and the view of the selected module. It registers its chart in
// the workspace when it opens and writes every change of place into the tab
// that holds the chart it shows. A pushed screen switches to the chart chosen
// or opened on its own tab bar; it does not follow the workspace otherwise.
namespace vt {

struct AppServices;
class ModuleFrame;
class DesktopScrollableTabBar;
class ModuleTabController;
class WorkspaceTabBar;

class KundliResultScreen : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onEditDetails; // "Edit Details"
        std::function<void()> onOpenProfile; // "Open / Switch Profile"
        std::function<void()> onNewProfile;  // "New Profile", also the tab bar's new-form entry
    };
    // The dialogs the screen waits on; tests give their own.
    struct Dialogs {
        // Shows the relocation dialog for the chart shown and its natal chart.
        std::function<QCoro::Task<std::optional<RelocatedChartBundle>>(QWidget *anchor, KundliInputPtr input,
                                                                       KundliResultPtr natal)>
            relocate;
        // "Save Kundli": the typed title (untrimmed), or nothing when cancelled.
        std::function<QCoro::Task<std::optional<QString>>(QWidget *anchor, QString name)> askTitle;
    };

    KundliResultScreen(const AppServices &services, KundliInputPtr input, KundliResultPtr result,
                       int initialTabIndex = 0, bool embedded = false, Actions actions = {}, Dialogs dialogs = {},
                       QWidget *parent = nullptr);
    ~KundliResultScreen() override;

    // New fields from the parent: another module to open first (26 or more is
    // ignored), and another chart object to show (the workspace is not called).
    void setInitialTabIndex(int index);
    void setChart(KundliInputPtr input, KundliResultPtr result);

    // The header's and the Chart dashboard's actions.
    QCoro::Task<void> changePlace();
    void resetToBirthPlace();
    QCoro::Task<void> saveChart();
    void openModule(int index);
    void quickJump(int entry);

    KundliInputPtr activeInput() const { return m_activeInput; }
    KundliResultPtr activeResult() const { return m_activeResult; }
    KundliResultPtr natalResult() const { return m_natalResult; }
    QString chartStyle() const { return m_chartStyle; }
    void setChartStyle(const QString &style);
    int currentModule() const;
    QWidget *moduleView() const;
    QString headerTitle() const;
    QString headerDetails() const;
    bool locationIconGold() const { return m_relocatedIcon; }
    QComboBox *quickJumpList() const { return m_quick; }
    DesktopScrollableTabBar *moduleStrip() const { return m_strip; }
    WorkspaceTabBar *workspaceBar() const { return m_tabBar; }

    static QCoro::Task<std::optional<QString>> saveKundliDialog(QWidget *anchor, QString name);

protected:
    bool event(QEvent *e) override;

private:
    void buildHeader(QVBoxLayout *column);
    void renderHeader();
    void rebuildModule();
    void applyLocation(KundliInputPtr input, KundliResultPtr result);
    void followWorkspace();
    KundliResultPtr natalFor(const KundliInputPtr &input, const KundliResultPtr &result) const;
    // The context of the active chart, made again for a new chart or place.
    void renewContext();
    void openReadingGuide();
    void showOptions(QToolButton *anchor);

    const AppServices &m_services;
    Actions m_actions;
    Dialogs m_dialogs;
    int m_initialTab;
    bool m_embedded;
    ModuleTabController *m_tabCtrl;
    QString m_chartStyle = QStringLiteral("North");
    KundliInputPtr m_input; // as given by the parent
    KundliResultPtr m_result;
    KundliResultPtr m_activeResult;
    KundliInputPtr m_activeInput;
    KundliResultPtr m_natalResult;
    bool m_relocatedIcon = false;
    ChartContext m_context; // what every module is built from

    QLabel *m_title = nullptr;
    QLabel *m_details = nullptr;
    QToolButton *m_locationButton = nullptr;
    QComboBox *m_quick = nullptr;
    DesktopScrollableTabBar *m_strip = nullptr;
    WorkspaceTabBar *m_tabBar = nullptr;
    ModuleFrame *m_moduleHost = nullptr;
    QWidget *m_module = nullptr;
    // The first module is built when the screen is first polished, under the
    // page that shows it: built before the screen is placed in the stack, its
    // styled widgets would all be styled again when it is placed.
    bool m_moduleDue = true;
};

} // namespace vt
