#pragma once
#include "models/kundli_model.h"
#include "scenes/sarvatobhadra_chakra_scene.h"
#include "utils/sarvatobhadra_calculator.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The Sarvatobhadra chakra of a chart: the 81-cell grid with the planets,
// natal or of the present sky, their vedha rays, a cell inspector and the
// native's sensitive points. The page is built once; the planets, rays and
// points are worked out again only when the sky shown changes (natal or
// live), and a filter, a ray switch or a selected cell only sets the page.
namespace vt {

struct AppServices;
class PartSlot;
class ScenePanel;
class SceneWidget;

class SarvatobhadraChakraTab : public QWidget {
    Q_OBJECT
public:
    // services: for the present sky (account client and clock); may be null.
    SarvatobhadraChakraTab(KundliResult chart, KundliInput input, const AppServices *services,
                           QWidget *parent = nullptr);

    bool liveMode() const { return m_live; }
    bool loading() const { return m_loading; }
    QString vedhaFilter() const { return m_filter; }
    SbcGridPoint selectedCell() const { return m_selected; }
    bool showRays() const { return m_showRays; }

    void setLiveMode(bool on);
    void setVedhaFilter(const QString &filter);
    void selectCell(SbcGridPoint cell);
    void setShowRays(bool on);

    // How often the planets, rays and points were worked out.
    int analysisRuns() const { return m_analysisRuns; }

private:
    void fetchTransits();
    void recalculate();
    void render();
    void applyTexts();
    QWidget *buildHeader();
    QWidget *buildControls();
    QWidget *buildCanvasCard();
    QWidget *buildInspector(QWidget *parent);
    QWidget *buildAudit();
    KundliResult m_chart;
    KundliInput m_input;
    const AppServices *m_services;
    bool m_live = false, m_loading = false, m_showRays = true;
    QList<Planet> m_transits;
    QString m_filter = QStringLiteral("ALL");
    SbcGridPoint m_selected{0, 1};
    SarvatobhadraView m_sky;  // of the sky shown, every ray
    SarvatobhadraView m_view; // with the rays the filter lets through
    bool m_skyLive = false;   // whether m_sky holds the live sky
    int m_analysisRuns = 0;
    SbcSubtitle m_subtitle;
    QList<SbcPointRow> m_pointRows;
    QLabel *m_modePill = nullptr, *m_rayPill = nullptr;
    QPushButton *m_natal = nullptr, *m_liveChip = nullptr;
    QComboBox *m_filterBox = nullptr;
    QCheckBox *m_rays = nullptr;
    SceneWidget *m_canvas = nullptr;
    PartSlot *m_inspector = nullptr;
    ScenePanel *m_points = nullptr;
};

} // namespace vt
