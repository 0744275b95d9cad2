#pragma once
#include "scenes/chart_input.h"
#include "widgets/scene_widget.h"

#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

// The chart views' side of the chart input: the language they draw in and
// where a house tap goes.
namespace vt {

class TranslationService;

namespace chart {

// The labels of the interface language; none in English, where a view keeps
// short forms of its own.
std::optional<ChartLabels> interfaceChartLabels();

// The UI language code of the given service, else of the process-wide one.
QString languageCode(TranslationService *service);

// Sends a tap on `house` to the caller's action, else opens the house detail
// sheet over the screen that holds `anchor`.
void routeHouseTap(const ChartInput &input, QWidget *anchor, int house, TranslationService *service = nullptr);

} // namespace chart

// The base of the painted chart views: holds the chart, repaints when the
// language changes and sends taps through the tap rule.
class ChartView : public SceneWidget {
    Q_OBJECT
public:
    const ChartInput &input() const { return m_input; }
    // New planets in the same houses frame, repainted without a new view.
    void setHouseMap(HouseMap map);
    // What the view paints for a square of side `side`, in the current language.
    virtual scene::Scene sceneFor(double side) const = 0;

protected:
    ChartView(ChartInput input, QWidget *parent, TranslationService *service);
    QString languageCode() const;
    void tap(int house);

    ChartInput m_input;
    QPointer<TranslationService> m_service;
};

// The chart view of a style name; an unknown name gives the North view.
QWidget *makeChartView(const QString &style, ChartInput input, QWidget *parent = nullptr,
                       TranslationService *service = nullptr);

} // namespace vt
