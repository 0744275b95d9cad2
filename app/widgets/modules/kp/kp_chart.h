#pragma once
#include "models/kundli_model.h"
#include "services/chart_workspace_service.h"
#include "utils/kp_chart_data.h"
#include "widgets/modules/kp/kp_chart_model.h"

#include <QWidget>

class QVBoxLayout;

// The KP module: the chart read by the Krishnamurti method in the chosen
// style, an inspector of one house, the two key cusp sub lords, and the
// planets, cusps, significators and event rules in four tabs. A house tap in
// the chart selects the house; it never opens the house sheet. The page is
// built once and each card sits in a part made again only when what it shows
// changes, so a tap keeps the scroll position; a new language re-applies it.
namespace vt {

class PartSlot;
class TranslationService;

class KpChart : public QWidget {
    Q_OBJECT
public:
    KpChart(KundliResultPtr chart, KundliInputPtr input, TranslationService *service = nullptr,
            QWidget *parent = nullptr);

    // New inputs rerun the KP reading when the chart is another record or the
    // birth moment differs; the view settings stay.
    void setInputs(KundliResultPtr chart, KundliInputPtr input);

    const KpChartData &data() const { return m_data; }
    const KpChartState &state() const { return m_state; }
    const KpChartView &view() const { return m_view; }
    void selectHouse(int house);
    void selectTab(int tab);
    void selectStyle(const QString &style);
    void openHouseDetails();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void recompute();
    void render();
    QWidget *buildFrame(QWidget *parent);
    QWidget *buildChartCard();
    QWidget *buildInspectorCard();
    QWidget *buildSummaryCard();
    QWidget *buildTabBar();
    QWidget *buildTabContent();

    KundliResultPtr m_chart;
    KundliInputPtr m_input;
    TranslationService *m_service;
    KpChartData m_data;
    KpChartState m_state;
    KpChartView m_view;
    QVBoxLayout *m_root = nullptr;
    QWidget *m_page = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_cardParent = nullptr; // the left column's cards
    PartSlot *m_frame = nullptr;     // the arrangement of the cards (wide or narrow, or the notice alone)
    PartSlot *m_chartPart = nullptr, *m_inspectorPart = nullptr, *m_summaryPart = nullptr;
    PartSlot *m_tabBarPart = nullptr, *m_tabPart = nullptr;
    int m_dataGeneration = 0; // bumped by a new reading
    bool m_wide = false;
    bool m_sized = false;
};

} // namespace vt
