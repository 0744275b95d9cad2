#pragma once
#include "models/kundli_model.h"
#include "utils/astro_varga_analysis_engine.h"
#include "widgets/view_apply.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>
#include <memory>

class QBoxLayout;
class QHBoxLayout;
class QScrollArea;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QGridLayout;

// One birth chart in each of the sixty divisions: a searchable list of the
// divisions and, for the chosen one, its chart, house meaning, placements and
// predictions. The page is built once the chart is cast; a tap sets it in
// place, the analysis runs once per chart and division, and a language
// change gives the texts their words again.
namespace vt {

struct AppServices;
struct VargaReferenceEntry;
class D60KarmicChart;

class VargaChartsScreen : public QWidget {
    Q_OBJECT
public:
    explicit VargaChartsScreen(const AppServices &services, QWidget *parent = nullptr);

    bool isLoading() const { return m_loading; }
    const KundliInput &input() const { return m_input; }
    const KundliResultPtr &result() const { return m_result; }
    const KundliResultPtr &natal() const { return m_natal; }
    const QString &selected() const { return m_key; }
    int selectedHouse() const { return m_house; }
    QStringList listedKeys() const;

    void selectDivision(const QString &key);
    void selectHouse(int house);
    void setCategory(const QString &category);
    void setQuery(const QString &query);
    void setStyle(const QString &style);
    void setAspects(bool on);
    void setAspectMode(const QString &mode);
    // How often the division's analysis ran (once per chart and division).
    int analysisRuns() const { return m_analysisRuns; }

private:
    QCoro::Task<void> load();
    QCoro::Task<void> relocate();
    void buildPage();
    void render();
    void renderList();
    void placeCategories();
    QWidget *buildBar();
    QWidget *buildSidebar();
    QWidget *buildContent();
    // The parts of the content: the left column's cards, then the right's.
    QWidget *vargaInfoCard(QWidget *parent);
    QWidget *vargaChartCard();
    QWidget *selectedHouseCard(QWidget *parent);
    QWidget *placementsCard(QWidget *parent);
    QWidget *predictionsCard(QWidget *parent);
    QString language() const;
    void fitColumns();
    void resizeEvent(QResizeEvent *e) override;

    const AppServices &m_services;
    bool m_loading = true;
    KundliInput m_input;
    KundliResultPtr m_result;
    KundliResultPtr m_natal; // as first computed; every relocation starts from it
    QString m_key = QStringLiteral("D9");
    QString m_style = QStringLiteral("North");
    int m_house = 1;
    bool m_aspects = true;
    QString m_mode = QStringLiteral("selected");
    QString m_category = QStringLiteral("All");
    QString m_query;
    // The analysis of m_key for m_result, and what it was run for.
    VargaAnalysisResult m_analysis;
    KundliResultPtr m_analysed;
    QString m_analysedKey;
    int m_analysisRuns = 0;
    int m_chartVersion = 0; // counts the charts shown (a relocation is another)
    QVBoxLayout *m_root = nullptr;
    QWidget *m_progress = nullptr;
    QBoxLayout *m_columns = nullptr; // the chart beside the tables, or above them when narrow
    QScrollArea *m_page = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_count = nullptr;
    PartSlot *m_where = nullptr;
    QPushButton *m_printOne = nullptr, *m_aspectSwitch = nullptr;
    QList<QPushButton *> m_categoryButtons, m_modeButtons, m_styleButtons;
    QGridLayout *m_categoryGrid = nullptr;
    std::unique_ptr<KeyedRow<QPushButton>> m_list;
    QLabel *m_chartTitle = nullptr;
    D60KarmicChart *m_chart = nullptr;
    PartSlot *m_info = nullptr, *m_houseCard = nullptr, *m_placements = nullptr, *m_predictions = nullptr;
};

} // namespace vt
