#pragma once
#include "scenes/varga_chart_scene.h"
#include "widgets/scene_widget.h"

// The view of the general divisional (varga) chart, D60KarmicChartScene.
// Presses go to the caller's action only.
namespace vt {

class TranslationService;

class D60KarmicChart : public SceneWidget {
    Q_OBJECT
public:
    // service: the language service handed down by the screen; nullptr takes
    // the process-wide one (without following its changes).
    explicit D60KarmicChart(D60KarmicChartConfig config, QWidget *parent = nullptr,
                            TranslationService *service = nullptr);
    void setConfig(D60KarmicChartConfig config);
    const D60KarmicChartConfig &config() const { return m_config; }

private:
    QString language() const;
    D60KarmicChartConfig m_config;
    TranslationService *m_service = nullptr;
};

} // namespace vt
