#pragma once
#include "scenes/ashtakvarga_chart_scene.h"
#include "widgets/scene_widget.h"

// The view of the Ashtakavarga chart, AshtakvargaChartScene. Presses go to
// the caller's action only.
namespace vt {

class TranslationService;

class AshtakvargaChart : public SceneWidget {
    Q_OBJECT
public:
    // service: the language service handed down by the screen, for the
    // South style's texts; nullptr takes the process-wide one.
    explicit AshtakvargaChart(AshtakvargaChartConfig config, QWidget *parent = nullptr,
                              TranslationService *service = nullptr);
    void setConfig(AshtakvargaChartConfig config);
    const AshtakvargaChartConfig &config() const { return m_config; }

private:
    AshtakvargaChartConfig m_config;
    TranslationService *m_service = nullptr;
};

} // namespace vt
