#pragma once
#include "models/kundli_model.h"

#include <QWidget>

class QDialog;
class QVBoxLayout;

// The Ashtakavarga workstation of one chart: summary figures, the SAV chart
// with its house inspector, the twelve house tiles, the Shodhya Pinda, the
// BAV explorer, the full matrix and the classical rules. Keeps only its view
// selections; every figure is computed from the chart on each rebuild.
namespace vt {

class TranslationService;

class AshtakavargaTab : public QWidget {
    Q_OBJECT
public:
    explicit AshtakavargaTab(KundliResult chart, QWidget *parent = nullptr, TranslationService *service = nullptr);

    // Replaces the chart; the selections stay.
    void setChart(KundliResult chart);
    QString chartStyle() const { return m_style; }
    int selectedHouse() const { return m_house; }
    QString selectedPlanet() const { return m_planet; }
    void setChartStyle(const QString &style);
    void selectHouse(int house);
    void selectPlanet(const QString &planet);

    // The Sarvachancha wheel of the same chart in a modal dialog.
    QDialog *openSarvachancha();

    // The window width from which the side-by-side layout applies.
    static constexpr int kDesktopWidth = 900;
    // The width from which the chart column and the grids go side by side:
    // together they need about 1050 px.
    static constexpr int kSplitWidth = 1060;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void rebuild();
    KundliResult m_chart;
    QString m_style = QStringLiteral("north");
    int m_house = 1;
    QString m_planet = QStringLiteral("Jupiter");
    bool m_desktop = true;
    bool m_split = true;
    bool m_built = false;
    QVBoxLayout *m_column = nullptr;
    TranslationService *m_service = nullptr;
};

} // namespace vt
