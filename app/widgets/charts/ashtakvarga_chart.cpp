/*
 * Shows the chart scene in a widget that builds it from the stored config and hands presses to the
 * scene code with that same config. A new config or a change of translations triggers a rebuild.
 */
#include "widgets/charts/ashtakvarga_chart.h"

#include "widgets/ttext.h"

namespace vt {

// The base is set up before m_config, so config.size is read before the config is moved away.
AshtakvargaChart::AshtakvargaChart(AshtakvargaChartConfig config, QWidget *parent, TranslationService *service)
    : SceneWidget({}, config.size, parent), m_config(std::move(config)), m_service(service)
{
    setBuild([this](double side) {
        return AshtakvargaChartScene::buildScene(m_config, side, [this](const QString &t) {
            return m_service ? trText(t, *m_service) : trText(t);
        });
    });
    setPress([this](QPointF pos, double side) { AshtakvargaChartScene::press(m_config, pos, side); });
    if (m_config.onTap)
        setCursor(Qt::PointingHandCursor);
    keepScene();
    onTranslationsChanged(this, [this] { rebuild(); }, m_service);
}

void AshtakvargaChart::setConfig(AshtakvargaChartConfig config)
{
    // Stored before the rebuild, because the build callback reads m_config.
    m_config = std::move(config);
    setCursor(m_config.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    rebuild();
}


} // namespace vt
