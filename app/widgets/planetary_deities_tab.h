#pragma once
#include "models/kundli_model.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;

// The Planetary Deities module: the presiding deity of the ascendant and of
// every planet in D60 (first shown), D10 or D1, with their natures.
namespace vt {

class PlanetaryDeitiesTab : public QWidget {
    Q_OBJECT
public:
    explicit PlanetaryDeitiesTab(const KundliResult &chart, QWidget *parent = nullptr);
    // Another chart in place; the chosen division stays.
    void setChart(const KundliResult &chart);
    void setDivision(const QString &division);
    QString division() const { return m_division; }

private:
    void rebuild();
    KundliResult m_chart;
    QString m_division = QStringLiteral("D60");
    QVBoxLayout *m_body = nullptr;
};

} // namespace vt
