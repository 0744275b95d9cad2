/*
 * Declares a scene widget that keeps its own chart configuration and rebuilds its picture when
 * that configuration or the language changes.
 */
#pragma once
#include "scenes/lal_kitab_chart_scene.h"
#include "widgets/scene_widget.h"

// The view of the Lal Kitab house chart, LalKitabChartScene.
namespace vt {

class TranslationService;

class LalKitabChart : public SceneWidget {
    Q_OBJECT
public:
    explicit LalKitabChart(LalKitabChartConfig config, QWidget *parent = nullptr,
                           TranslationService *service = nullptr);
    void setConfig(LalKitabChartConfig config);
    const LalKitabChartConfig &config() const { return m_config; }

private:
    QString language() const;
    LalKitabChartConfig m_config;
    // Not owned here; language() reads it again at each build, so it has to outlive those calls.
    TranslationService *m_service = nullptr;
};

} // namespace vt
