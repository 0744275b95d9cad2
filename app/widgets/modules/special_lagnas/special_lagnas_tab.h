#pragma once
#include "models/kundli_model.h"
#include "utils/birth_moment.h"
#include "widgets/modules/special_lagnas/special_lagnas_tab_model.h"

#include <QString>
#include <QWidget>

class QLabel;

// The Special Lagnas module: the Bhava and Ghatika lagnas of the chart from
// the sunrise of the birth day, the chart counted from the chosen one, the
// astronomical values behind them and their readings. The page is built
// once; the lagna chosen is worked out once per choice, and a style or a new
// language makes again only the parts that show it.
namespace vt {

class Chip;
class PartSlot;
class TranslationService;

class SpecialLagnasTab : public QWidget {
    Q_OBJECT
public:
    SpecialLagnasTab(const KundliResult &chart, const std::optional<BirthMoment> &birth,
                     TranslationService *translation = nullptr, QWidget *parent = nullptr);
    QString selectedLagna() const { return m_lagna; }
    QString chartStyle() const { return m_style; }
    void selectLagna(const QString &lagna);
    // Another chart in the same tab: every part that shows the chart is made again.
    void setChart(const KundliResult &chart, const std::optional<BirthMoment> &birth);
    void setChartStyle(const QString &style);

private:
    void render();
    QWidget *buildChartCard();
    QWidget *buildAstronomy() const;
    QWidget *buildReadings() const;
    KundliResult m_chart;
    std::optional<BirthMoment> m_birth;
    TranslationService *m_translation;
    QString m_lagna = QStringLiteral("Bhava");
    QString m_style = QStringLiteral("North");
    SpecialLagnasView m_view; // of the lagna chosen
    int m_chartRevision = 0; // bumped by a new chart: the parts keyed on it are made again
    int m_language = 0;       // bumped by a new language: the chart and the style buttons hold translated texts
    QList<Chip *> m_segments;
    QLabel *m_chartTitle = nullptr;
    PartSlot *m_choice = nullptr;
    PartSlot *m_diagram = nullptr;
    PartSlot *m_astronomy = nullptr;
    PartSlot *m_readings = nullptr;
};

} // namespace vt
