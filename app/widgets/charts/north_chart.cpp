/*
 * Turns a tapped point into a house for the shared tap rule, and builds the scene with the current
 * language's planet abbreviations.
 */
#include "widgets/charts/north_chart.h"

namespace vt {

NorthChart::NorthChart(ChartInput input, QWidget *parent, TranslationService *service)
    : ChartView(std::move(input), parent, service)
{
    // The drawing area is square, so side is both width and height.
    setPress([this](QPointF pos, double side) { tap(NorthChartScene::detectHouse(pos, {side, side})); });
}

scene::Scene NorthChart::sceneFor(double side) const
{
    return NorthChartScene::buildScene(m_input, side, AstroLanguageHelper::getPlanetAbbrMap(languageCode()),
                                       scene::defaultTextMeasure());
}

} // namespace vt
