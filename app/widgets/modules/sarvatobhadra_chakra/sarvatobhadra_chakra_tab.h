#pragma once
#include "models/kundli_model.h"
#include "utils/sarvatobhadra_calculator.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

// The Sarvatobhadra chakra of a chart: the 81-cell grid with the planets,
// natal or of the present sky, their vedha rays, a cell inspector and the
// native's sensitive points. Keeps only its view selections.
namespace vt {

struct AppServices;
struct SarvatobhadraView;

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

private:
    void fetchTransits();
    void rebuild();
    QWidget *buildHeader(const SarvatobhadraView &v);
    QWidget *buildControls();
    QWidget *buildCanvasCard(const SarvatobhadraView &v);
    QWidget *buildInspector(const SarvatobhadraView &v);
    QWidget *buildAudit(const SarvatobhadraView &v);
    KundliResult m_chart;
    KundliInput m_input;
    const AppServices *m_services;
    bool m_live = false, m_loading = false, m_showRays = true;
    QList<Planet> m_transits;
    QString m_filter = QStringLiteral("ALL");
    SbcGridPoint m_selected{0, 1};
    QVBoxLayout *m_column = nullptr;
};

} // namespace vt
