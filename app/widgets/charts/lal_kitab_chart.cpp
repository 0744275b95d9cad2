/*
 * Draws the chart through a build callback and answers taps through a press callback. Both read
 * m_config at the moment they run, so swapping the configuration needs a rebuild but no new
 * callbacks.
 */
#include "widgets/charts/lal_kitab_chart.h"

#include "widgets/ttext.h"

#include "services/translation_service.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/ui_text.h"

namespace vt {

LalKitabChart::LalKitabChart(LalKitabChartConfig config, QWidget *parent, TranslationService *service)
    : SceneWidget({}, qMin(420.0, config.size), parent), m_config(std::move(config)), m_service(service)
{
    setCursor(Qt::PointingHandCursor);
    setBuild([this](double side) {
        LalKitabChartConfig c = m_config;
        // Translate in a copy: m_config keeps the source text, so a build after a language change
        // starts from it again and not from an earlier translation.
        c.emptyHouse = ui::tr(c.emptyHouse);
        return LalKitabChartScene::buildScene(c, language(), side);
    });
    setPress([this](QPointF pos, double side) { LalKitabChartScene::press(m_config, pos, side); });
    keepScene();
    onTranslationsChanged(this, [this] { rebuild(); }, m_service);
}

void LalKitabChart::setConfig(LalKitabChartConfig config)
{
    m_config = std::move(config);
    rebuild();
}

QString LalKitabChart::language() const { return chart::languageCode(m_service); }

} // namespace vt
