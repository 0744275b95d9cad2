#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/planetary_deities/planetary_deities_tab_model.h"

#include <memory>

#include <QString>
#include <QWidget>

class QComboBox;

// The Planetary Deities module: the presiding deity of the ascendant and of
// every planet in D60 (first shown), D10 or D1, with their natures. The page
// is built once; a division, a chart or a new language sets its parts again.
namespace vt {

class PartSlot;
class ScenePanel;

class PlanetaryDeitiesTab : public QWidget {
    Q_OBJECT
public:
    explicit PlanetaryDeitiesTab(const KundliResult &chart, QWidget *parent = nullptr);
    // Another chart in place; the chosen division stays.
    void setChart(const KundliResult &chart);
    void setDivision(const QString &division);
    QString division() const { return m_division; }

private:
    void recalculate();
    void render();
    KundliResult m_chart;
    QString m_division = QStringLiteral("D60");
    PlanetaryDeitiesView m_view; // of the chart and division
    int m_generation = 0;        // bumped by a new chart or division
    QComboBox *m_combo = nullptr;
    PartSlot *m_ascendant = nullptr;
    PartSlot *m_description = nullptr;
    // The table as shown (its texts in the current language), read by its panel.
    std::shared_ptr<DeityTable> m_table;
    ScenePanel *m_tablePanel = nullptr;
};

} // namespace vt
