#pragma once
#include "scenes/bengali_chart_scene.h"
#include "widgets/charts/chart_contract.h"

// The view of BengaliChartScene: paints it in the interface language and sends taps
// through the tap rule.
namespace vt {

class BengaliChart : public ChartView {
    Q_OBJECT
public:
    explicit BengaliChart(ChartInput input, QWidget *parent = nullptr, TranslationService *service = nullptr);
    scene::Scene sceneFor(double side) const override;
};

} // namespace vt
