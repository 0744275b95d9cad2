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
// chart with aspect arrows, the planet table and the engines' readings. The
// page is built once per chart; the engines read it again only for another
// varga, and a tap that changes only what is shown sets the page in place.
namespace vt {

struct AppServices;
class Chip;
class D60KarmicChart;
class ScenePanel;
class TText;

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

    // How often the engines read the chart for a varga (once per chart and varga).
    int analysisRuns() const { return m_analysisRuns; }

private:
    void render();
    void applyTexts();
    void placeCategories();
    QWidget *buildSidebar();
    QWidget *buildMain();
    QWidget *buildInfoCard(QWidget *parent);
    QWidget *buildAiBanner(QWidget *parent);
    QWidget *buildChartCard(QWidget *parent);
    void addAnalysis(QVBoxLayout *col, QWidget *parent);
    void placeColumns();
    void resizeEvent(QResizeEvent *e) override;

    KundliResultPtr m_result;
    DivisionalActions m_actions;
    const AppServices &m_services;
    DivisionalState m_state;
    DivisionalView m_view;
    QString m_readFor;  // the varga m_view's reading is of ("" after a new chart)
    int m_analysisRuns = 0;
    // The painted parts' texts in the interface language.
    QList<VargaListEntry> m_entries;
    VargaPlanetTable m_table;
    QString m_synthesisHeading, m_yogasHeading, m_commentaryHeading;
    QStringList m_synthesis, m_yogas, m_commentary;

    QHBoxLayout *m_row = nullptr;
    QBoxLayout *m_pageRow = nullptr; // chart and tables, side by side or one under the other
    QLabel *m_count = nullptr;
    QLineEdit *m_search = nullptr;
    QGridLayout *m_categories = nullptr;
    QList<Chip *> m_categoryChips;
    ScenePanel *m_list = nullptr;
    QWidget *m_main = nullptr;
    QWidget *m_sidebar = nullptr;
    QWidget *m_leftColumn = nullptr; // of the current main page
    D60KarmicChart *m_chart = nullptr;
    TText *m_emptyHeading = nullptr, *m_ascendant = nullptr, *m_theme = nullptr, *m_deity = nullptr, *m_chartTitle = nullptr;
    Chip *m_aspects = nullptr;
    QList<Chip *> m_modes, m_styles;
    ScenePanel *m_planetTable = nullptr, *m_synthesisPanel = nullptr, *m_yogasPanel = nullptr, *m_commentaryPanel = nullptr;
};

} // namespace vt
