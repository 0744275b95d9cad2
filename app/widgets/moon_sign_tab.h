#pragma once
#include "models/kundli_model.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;

// The Moon Sign module: the chart read from the Moon's sign (Chandra Lagna)
// in its own chart style, the twelve lunar houses, each planet's sign
// aspects and the Moon-based yogas of the chart.
namespace vt {

class TranslationService;

class MoonSignTab : public QWidget {
    Q_OBJECT
public:
    explicit MoonSignTab(const KundliResult &chart, TranslationService *translation = nullptr, QWidget *parent = nullptr);
    QString chartStyle() const { return m_style; }
    void setChartStyle(const QString &style);

private:
    void renderChart();
    void renderTables();
    KundliResult m_chart;
    TranslationService *m_translation;
    QString m_style = QStringLiteral("North");
    QVBoxLayout *m_chartHost = nullptr;
    QVBoxLayout *m_right = nullptr;
};

} // namespace vt
