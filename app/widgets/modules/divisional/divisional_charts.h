#pragma once
#include "services/chart_context.h"
#include "models/kundli_model.h"
#include "services/chart_workspace_service.h"
#include "widgets/modules/divisional/divisional_charts_model.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QGridLayout;
class QHBoxLayout;
class QBoxLayout;
class QResizeEvent;
class QVBoxLayout;

// The Divisional module: a sidebar of the sixty vargas with category chips
// and a search, and for the selected varga its ascendant and theme, the varga
// chart with aspect arrows, the planet table and the engines' readings.
namespace vt {

struct AppServices;

// What the browser hands to other parts of the program: the AI astrologer and
// the varga reports. An empty action leaves its button out.
struct DivisionalActions {
    std::function<void(QWidget *from, const QString &key)> askAi;
    std::function<void(QWidget *from, const QString &key)> printVarga;
    std::function<void(QWidget *from)> printAll;
};

class DivisionalCharts : public QWidget {
    Q_OBJECT
public:
    // The chart and the services come from the context (its services are set).
    explicit DivisionalCharts(const ChartContext &context, DivisionalActions actions = {}, QWidget *parent = nullptr);

    // Another chart keeps the view's selections.
    void setContext(const ChartContext &context);

    const DivisionalState &state() const { return m_state; }
    const DivisionalView &view() const { return m_view; }
    void selectKey(const QString &key);
    void selectHouse(int house);
    void setStyle(const QString &style);
    void toggleAspects();
    void setAspectMode(const QString &mode);
    void setCategory(const QString &category);
    void setSearch(const QString &text);
    void openPredictions();

private:
    void rebuild();
    QWidget *buildSidebar();
    void fillSidebar();
    QWidget *buildMain();
    QWidget *buildInfoCard(QWidget *parent);
    QWidget *buildAiBanner(QWidget *parent);
    QWidget *buildChartCard(QWidget *parent);
    QWidget *buildPlanetTable();
    void addAnalysis(QVBoxLayout *col);

    KundliResultPtr m_result;
    DivisionalActions m_actions;
    const AppServices &m_services;
    DivisionalState m_state;
    DivisionalView m_view;
    QHBoxLayout *m_row = nullptr;
    QBoxLayout *m_pageRow = nullptr; // chart and tables, side by side or one under the other
    void placeColumns();
    void resizeEvent(QResizeEvent *e) override;
    QLabel *m_count = nullptr;
    QLineEdit *m_search = nullptr;
    QGridLayout *m_categories = nullptr;
    QVBoxLayout *m_list = nullptr;
    QWidget *m_main = nullptr;
    QWidget *m_sidebar = nullptr;
    QWidget *m_leftColumn = nullptr; // of the current main page
    QWidget *m_chart = nullptr;
};

} // namespace vt
