#pragma once
#include "models/kundli_model.h"
#include "services/chart_context.h"
#include "services/lal_kitab_service.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab_model.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace vt {

class Clock;
class TranslationService;

class LalKitabChart;
class PartSlot;
class ScenePanel;

// A panel painting a scene laid out for its width (tile grids, the houses
// matrix); a press on the i-th hit of the layout calls `onHit(i)`, and the
// hit's key in the panel is the number i. With `version`, a layout is kept
// only while the number it points at stays (bump it, then relayout()).
using LalKitabBuild = std::function<LalKitabLaidOut(double width)>;
ScenePanel *lalKitabSceneView(LalKitabBuild build, std::function<void(int)> onHit = {},
                              std::shared_ptr<const int> version = {});

// A painted table in a strip that scrolls sideways when it is wider than its card.
QWidget *lalKitabSidewaysTable(const LalKitabTable &table);

// The Lal Kitab module: an executive banner with metric tiles and the print
// action, section pills, the chosen section and the doctrine card. The chart
// is analysed once and the result kept; the page is built once and a tap
// (section, house, style, age) or a new language is applied to it in place:
// a section left stays built for the way back.
class LalKitabTab : public QWidget {
    Q_OBJECT
public:
    // Opens on the age of the context's birth moment (lalKitabAge); the context holds a chart.
    explicit LalKitabTab(const ChartContext &context, std::function<void()> onPrint = {}, QWidget *parent = nullptr);
    LalKitabTab(KundliResult result, KundliInput input, const Clock &clock, std::function<void()> onPrint = {},
                TranslationService *translation = nullptr, QWidget *parent = nullptr);

    const LalKitabTabState &state() const { return m_state; }
    void setActiveSection(const QString &key);
    void setChartStyle(const QString &key);
    void selectHouse(int house);
    void setSelectedAge(int age);
    // A new chart from the result screen keeps the section, style, house and age.
    void setChart(KundliResult result, KundliInput input);
    bool isWide() const { return m_wide; }
    // How many times the tab analysed its chart (once per chart).
    int analysisRuns() const { return m_analysisRuns; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void render();
    void buildPage();
    void invalidate();
    const LalKitabAnalysis &analysis();
    PartSlot *sectionSlot(const QString &key);
    QWidget *buildSection(const QString &key, const LalKitabAnalysis &a);
    void renderPills();
    void renderTeva(const LalKitabAnalysis &a);
    void renderVarshphal();
    int layoutWidth() const;
    QWidget *buildExecutiveBanner(const LalKitabTevaType &teva, int activeDebts);
    QWidget *buildSectionPills(int activeDebts);
    QWidget *buildTevaAlertBanner(const LalKitabTevaType &teva);
    QWidget *buildChartCard(const LalKitabHouseMap &map);
    QWidget *buildStyleButtons();
    void renderStyleButtons();
    // A Lal Kitab chart of the house map in the tab's style, marking the
    // selected house; a tap selects the house tapped.
    QWidget *makeChart(const LalKitabHouseMap &map, int side, const QString &name);
    QWidget *buildDoctrineCard();
    // The Teva section: its chart, inspector and matrix are slots that
    // follow the house and style (renderTeva).
    QWidget *buildTevaSection(const LalKitabAnalysis &a);
    QWidget *buildNabaligCycleCard(const LalKitabTevaType &teva);
    QWidget *buildSleepingSummaryCard(const LalKitabTevaType &teva);
    QWidget *buildHouseInspector(const LalKitabHouseMap &map, const QList<LalKitabPlanet> &planets);
    QWidget *buildHousesMatrix(const LalKitabHouseMap &map);
    QWidget *buildGhatSection(const LalKitabGhatChakra &g, const LalKitabFavorablePoints &f);
    QWidget *buildPlanetsSection(const QList<LalKitabPlanet> &planets);
    QWidget *buildPlanetDeepAnalysisCard(const LalKitabPlanet &p);
    QWidget *buildRemediesSection(const QList<LalKitabPlanet> &planets);
    QWidget *buildPlanetRemedyCard(const LalKitabPlanet &p);
    QWidget *buildDebtsSection(const QList<LalKitabDebt> &debts, const LalKitabTevaType &teva);
    QWidget *buildDebtCard(const LalKitabDebt &d, bool highlighted);
    QWidget *buildBlemishCard(const LalKitabBlemishCard &card, bool kaalSarpa);
    QWidget *buildDrishtiSection(const LalKitabAnalysis &a);
    QWidget *buildVarshphalSection();
    void fillVarshphalBody();
    QWidget *buildVarshaPlanetCard(const LalKitabVarshphalPlanet &p);

    KundliResult m_result;
    LalKitabBirthDate m_birthDate; // lalKitabBirthDateOr1973 of the chart
    std::function<void()> m_print;
    TranslationService *m_translation;
    LalKitabTabState m_state;
    std::optional<LalKitabAnalysis> m_analysis;
    int m_analysisRuns = 0;
    int m_chartGeneration = 0; // bumped by a new chart: every part is made again
    int m_pillsGeneration = 0; // bumped by a new chart only: a new language re-texts the pills
    QVBoxLayout *m_column = nullptr;
    PartSlot *m_banner = nullptr;
    PartSlot *m_pills = nullptr;
    QList<QPushButton *> m_pillChips;
    QVBoxLayout *m_sectionsBox = nullptr;
    QHash<QString, PartSlot *> m_sections;
    QPointer<PartSlot> m_tevaChart, m_tevaInspector, m_tevaMatrix;
    // Made once with their section; a house or style tap sets them again.
    QPointer<LalKitabChart> m_tevaChartView;
    QList<QPointer<QPushButton>> m_styleButtons;
    QPointer<ScenePanel> m_matrixView;
    std::shared_ptr<QList<LalKitabMatrixRow>> m_matrixRows;
    std::shared_ptr<int> m_matrixVersion;
    bool m_built = false;
    bool m_wide = false;
    int m_bannerColumns = 4;
    bool m_clearDebtsOpen = false;
    // The annual chart of one age, kept while the age stays.
    int m_annualAge = -1;
    QList<LalKitabVarshphalPlanet> m_annual;
    QList<LalKitabVarshaYoga> m_annualYogas;
    QString m_varshShown; // what the annual part shows now (age, style, house)
    QVBoxLayout *m_varshBody = nullptr;
    QSlider *m_varshSlider = nullptr;
    QLabel *m_varshTitle = nullptr;
    QLabel *m_varshPill = nullptr;
    QLabel *m_varshAgeLabel = nullptr;
};

} // namespace vt
