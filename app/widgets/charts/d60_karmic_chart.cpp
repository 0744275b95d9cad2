/*
 * Paints the divisional chart from its config and turns presses into calls of the config's house
 * action. Both callbacks read m_config when they run, so setConfig needs a repaint but no new
 * wiring.
 */
#include "widgets/charts/d60_karmic_chart.h"

#include "services/translation_service.h"
#include "widgets/charts/chart_contract.h"

namespace vt {

D60KarmicChart::D60KarmicChart(D60KarmicChartConfig config, QWidget *parent, TranslationService *service)
    : SceneWidget({}, config.size, parent), m_config(std::move(config)), m_service(service)
{
    setCursor(Qt::PointingHandCursor);
    setBuild([this](double side) { return D60KarmicChartScene::buildScene(m_config, language(), side); });
    setPress([this](QPointF pos, double side) {
        const int house = D60KarmicChartScene::houseAt(m_config, pos, side);
        // A result outside 1 to 12 is dropped, as is a press when no action is set.
        if (house >= 1 && house <= 12 && m_config.onHouseTap)
            m_config.onHouseTap(house);
    });
    if (m_service)
        connect(m_service, &TranslationService::changed, this, qOverload<>(&QWidget::update));
}

void D60KarmicChart::setConfig(D60KarmicChartConfig config)
{
    m_config = std::move(config);
    update();
}

QString D60KarmicChart::language() const { return chart::languageCode(m_service); }

} // namespace vt
