#pragma once
#include "models/kundli_model.h"
#include "utils/birth_moment.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;

// The Special Lagnas module: the Bhava and Ghatika lagnas of the chart from
// the sunrise of the birth day, the chart counted from the chosen one, the
// astronomical values behind them and their readings.
namespace vt {

class TranslationService;

class SpecialLagnasTab : public QWidget {
    Q_OBJECT
public:
    SpecialLagnasTab(const KundliResult &chart, const std::optional<BirthMoment> &birth,
                     TranslationService *translation = nullptr, QWidget *parent = nullptr);
    QString selectedLagna() const { return m_lagna; }
    QString chartStyle() const { return m_style; }
    void selectLagna(const QString &lagna);
    void setChartStyle(const QString &style);

private:
    void render();
    KundliResult m_chart;
    std::optional<BirthMoment> m_birth;
    TranslationService *m_translation;
    QString m_lagna = QStringLiteral("Bhava");
    QString m_style = QStringLiteral("North");
    QVBoxLayout *m_left = nullptr;
    QVBoxLayout *m_right = nullptr;
};

} // namespace vt
