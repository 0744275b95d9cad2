#pragma once
#include "models/kundli_model.h"
#include "screens/kundli/kundli_result_screen.h"
#include "services/chart_workspace_service.h"
#include "utils/birth_form_rules.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QWidget>
#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QStackedLayout;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// The Kundli tab: the birth-data form until a chart exists, then that chart's
// result screen in the tab. It follows the account client's active birth data
// and the workspace's active chart, and owns the road from a submitted form to
// an open chart: store the birth data, compute, open in the workspace.
namespace vt {

struct AppServices;
class KundliFormWidget;
class PlaceSearch;

// What the Kundli tab asks of others; tests give their own.
struct KundliFormHooks {
    // The saved-chart picker: the chosen record, {"action": "new_form"},
    // or nothing. Unset: the saved-charts screen in select mode, as a page.
    std::function<QCoro::Task<std::optional<QJsonObject>>(QWidget *anchor)> pickSavedChart;
    PlaceSearch *places = nullptr; // null: the program's atlas
    KundliResultScreen::Dialogs resultDialogs;
};

class KundliFormScreen : public QWidget {
    Q_OBJECT
public:
    using Hooks = KundliFormHooks;

    KundliFormScreen(const AppServices &services, int initialResultTab, bool newProfileRequest = false,
                     Hooks hooks = {}, QWidget *parent = nullptr);
    ~KundliFormScreen() override;

    // The form's submit handler: ends when the chart is open, or with the error of a step.
    QCoro::Task<void> submit(birthform::Submission s);
    QCoro::Task<void> checkAndCalculate();
    QCoro::Task<void> switchProfile();
    void startNewProfile();
    void editDetails();
    void retryCalculation();

    bool showsResult() const;
    bool isLoading() const { return m_loading; }
    bool formRequested() const { return m_formRequested; }
    bool blankForm() const { return m_blankForm; }
    QString profileTitle() const { return m_profileTitle; }
    QString appBarSubtitle() const;
    KundliInputPtr shownInput() const { return m_input; }
    KundliResultPtr shownResult() const { return m_result; }
    KundliResultScreen *resultScreen() const { return m_screen; }
    KundliFormWidget *form() const { return m_form; }
    int calculations() const { return m_calculations; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QCoro::Task<void> calculateForInput(KundliInput input, bool submitted);
    void apiListener();
    void workspaceListener();
    void adopt(const OpenChartTabPtr &tab);
    void storeNatal(const KundliInput &input);
    void render();
    void showPage(QWidget *page);
    void renderOnce();
    QWidget *buildFormPage();
    QWidget *featureBadges();

    const AppServices &m_services;
    int m_initialTab;
    Hooks m_hooks;

    bool m_loading = false;
    KundliResultPtr m_result;
    KundliInputPtr m_input;
    bool m_formRequested = false;
    bool m_blankForm = false;
    QString m_profileTitle;
    bool m_loggedIn = false;
    bool m_submitting = false; // between a submit's store and its own calculation
    int m_calculations = 0;

    bool m_rendering = false, m_dirty = false;
    QStackedLayout *m_pages = nullptr;
    QWidget *m_formPage = nullptr;
    QWidget *m_resultPage = nullptr;
    QVBoxLayout *m_resultColumn = nullptr;
    KundliResultScreen *m_screen = nullptr;
    QString m_screenKey;
    KundliFormWidget *m_form = nullptr;
    QStackedWidget *m_body = nullptr;
    QLabel *m_subtitle = nullptr;
    QToolButton *m_retry = nullptr;
    QWidget *m_importLabelled = nullptr;
    QWidget *m_importIcon = nullptr;
    std::shared_ptr<PlaceSearch> m_places; // outlives the form that searches it
    QList<QWidget *> m_badges;
    QGridLayout *m_badgeGrid = nullptr;
    int m_badgeColumns = 0;
};

} // namespace vt
