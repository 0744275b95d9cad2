#pragma once
#include "scenes/north_chart_scene.h"
#include "widgets/charts/chart_contract.h"

// The view of NorthChartScene: paints it in the interface language and sends taps
// through the tap rule.
namespace vt {

class NorthChart : public ChartView {
    Q_OBJECT
public:
    explicit NorthChart(ChartInput input, QWidget *parent = nullptr, TranslationService *service = nullptr);
    scene::Scene sceneFor(double side) const override;
};

} // namespace vt
