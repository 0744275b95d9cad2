#pragma once
#include "scenes/south_chart_scene.h"
#include "widgets/charts/chart_contract.h"

// The view of SouthChartScene: paints it in the interface language and sends taps
// through the tap rule.
namespace vt {

class SouthChart : public ChartView {
    Q_OBJECT
public:
    explicit SouthChart(ChartInput input, QWidget *parent = nullptr, TranslationService *service = nullptr);
    scene::Scene sceneFor(double side) const override;
};

} // namespace vt
