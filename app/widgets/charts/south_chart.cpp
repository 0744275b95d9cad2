/*
 * Resolves a tap in two steps, first to a sign and then to the house that sign stands for in this
 * chart's input.
 */
#include "widgets/charts/south_chart.h"

namespace vt {

SouthChart::SouthChart(ChartInput input, QWidget *parent, TranslationService *service)
    : ChartView(std::move(input), parent, service)
{
    setPress([this](QPointF pos, double side) {
        // A tap that meets no sign ends here and reaches no handler.
        if (const auto sign = SouthChartScene::detectSign(pos, {side, side}))
            tap(SouthChartScene::houseOfTap(m_input, *sign));
    });
}

scene::Scene SouthChart::sceneFor(double side) const
{
    return SouthChartScene::buildScene(m_input, side, chart::ChartLabels::forLanguage(languageCode()), scene::defaultTextMeasure());
}

} // namespace vt
