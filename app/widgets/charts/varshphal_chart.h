#pragma once
#include "scenes/varshphal_chart_scene.h"
#include "widgets/scene_widget.h"

// The view of the annual chart, VarshphalChartScene, its side following the width.
namespace vt {

class VarshphalChart : public SceneWidget {
    Q_OBJECT
public:
    explicit VarshphalChart(VarshphalChartConfig config, QWidget *parent = nullptr);
    void setConfig(VarshphalChartConfig config);
    const VarshphalChartConfig &config() const { return m_config; }

    int heightForWidth(int w) const override;

private:
    VarshphalChartConfig m_config;
};

} // namespace vt
