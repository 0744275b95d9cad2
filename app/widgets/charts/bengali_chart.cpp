/*
 * Draws the Bengali chart by handing the held input to its scene builder, and turns a press into a
 * sign, then a house, then the shared tap routing.
 */
#include "widgets/charts/bengali_chart.h"

namespace vt {

BengaliChart::BengaliChart(ChartInput input, QWidget *parent, TranslationService *service)
    : ChartView(std::move(input), parent, service)
{
    setPress([this](QPointF pos, double side) {
        tap(BengaliChartScene::houseOfTap(m_input, BengaliChartScene::detectSign(pos, {side, side})));
    });
}

scene::Scene BengaliChart::sceneFor(double side) const
{
    return BengaliChartScene::buildScene(m_input, side, chart::ChartLabels::forLanguage(languageCode()), scene::defaultTextMeasure());
}

} // namespace vt
