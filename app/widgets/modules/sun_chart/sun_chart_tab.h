#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_input.h"

#include <QString>
#include <QWidget>
#include <functional>

// The Sun Chart module: the chart read from the Sun's sign, in the result
// screen's chart style, beside the table of the twelve solar houses.
namespace vt {

class ChartStyleChoice;
class PartSlot;
class TranslationService;

class SunChartTab : public QWidget {
    Q_OBJECT
public:
    // `setStyle` stores a new style with the result screen, which hands it back through setChartStyle().
    SunChartTab(const KundliResult &chart, const QString &chartStyle, std::function<void(const QString &)> setStyle,
                TranslationService *translation = nullptr, QWidget *parent = nullptr);

    // Shows the chart in another style; the page and the table stay.
    void setChartStyle(const QString &style);

private:
    TranslationService *m_translation;
    ChartInput m_chartInput;
    ChartStyleChoice *m_choice = nullptr;
    PartSlot *m_diagram = nullptr;
};

} // namespace vt
