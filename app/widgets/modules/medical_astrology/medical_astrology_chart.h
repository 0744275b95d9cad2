#pragma once
#include "services/medical_astrology_service.h"
#include "widgets/modules/medical_astrology/medical_astrology_sections.h"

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
    MedicalDocView *footerView() const { return m_footer; }

private:
    void refresh();

    KundliResult m_chartData;
    MedicalAstrologyResultPtr m_reading;
    int m_house = 1;
    std::function<void(int)> m_onHouseTap;
    medsec::ChartChoices m_choices;
    MedicalDocView *m_header = nullptr;
    D60KarmicChart *m_chart = nullptr;
    MedicalDocView *m_footer = nullptr;
};

} // namespace vt
