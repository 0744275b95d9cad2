#pragma once
#include "services/medical_astrology_service.h"
#include "widgets/modules/medical_astrology/medical_astrology_sections.h"

#include <QHash>
#include <QWidget>
#include <functional>

// The chart card of the medical tab: one of D1, D6, D8, D30 and D60 in a
// chosen style with aspect arrows, over the Kalapurusha zone of the selected
// house. It keeps its own display choices; the selected house is its owner's,
// which it tells of every tap.
namespace vt {

class D60KarmicChart;
class MedicalDocView;
class TranslationService;

class MedicalAstrologyChart : public QWidget {
    Q_OBJECT
public:
    MedicalAstrologyChart(const KundliResult &chart, MedicalAstrologyResultPtr reading, int selectedHouse,
                          std::function<void(int house)> onHouseTap, TranslationService *translation = nullptr,
                          QWidget *parent = nullptr);

    void setSelectedHouse(int house);
    const medsec::ChartChoices &choices() const { return m_choices; }
    // A tap on a header pill ("type:D6", "style:South", "aspects", "mode:all").
    void choose(const QString &id);
    D60KarmicChart *chartView() const { return m_chart; }
    // How many divisional charts were worked out: one per chart type shown,
    // whatever the house, style and aspect taps.
    int chartDataRuns() const { return m_dataRuns; }
    // Sets the painted texts again in the current language.
    void retranslate() { refresh(); }
    MedicalDocView *footerView() const { return m_footer; }

private:
    void refresh();
    const medtab::MedicalChartData &data() const;

    KundliResult m_chartData;
    MedicalAstrologyResultPtr m_reading;
    int m_house = 1;
    std::function<void(int)> m_onHouseTap;
    medsec::ChartChoices m_choices;
    mutable QHash<QString, medtab::MedicalChartData> m_data; // by chart type
    mutable int m_dataRuns = 0;
    MedicalDocView *m_header = nullptr;
    D60KarmicChart *m_chart = nullptr;
    MedicalDocView *m_footer = nullptr;
};

} // namespace vt
