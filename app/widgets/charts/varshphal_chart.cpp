/*
 * Builds the annual chart from the stored configuration and reports a tapped house through that
 * configuration's own callback.
 */
#include "widgets/charts/varshphal_chart.h"

#include "widgets/ui_text.h"

namespace vt {

VarshphalChart::VarshphalChart(VarshphalChartConfig config, QWidget *parent)
    : SceneWidget({}, 370, parent), m_config(std::move(config))
{
    setMinimumSize(260, 260);
    setCursor(Qt::PointingHandCursor);
    setBuild([this](double side) {
        // The mark is translated in a copy, leaving the source text in m_config for the next
        // language.
        VarshphalChartConfig c = m_config;
        c.munthaMark = ui::tr(c.munthaMark);
        return VarshphalChartScene::buildScene(c, side);
    });
    ui::onLanguageChanged(this, [this] { update(); });
    setPress([this](QPointF pos, double side) {
        const int house = VarshphalChartScene::houseAt(m_config, pos, side);
        // House 0 means the tap hit no house; an unset callback is skipped too, since calling an
        // empty std::function throws.
        if (house && m_config.onHouseTap)
            m_config.onHouseTap(house);
    });
}

void VarshphalChart::setConfig(VarshphalChartConfig config)
{
    m_config = std::move(config);
    update();
}

// Lets a layout derive the height from the width it offers, rounded down to whole pixels.
int VarshphalChart::heightForWidth(int w) const { return int(VarshphalChartScene::sideFor(w)); }

} // namespace vt
