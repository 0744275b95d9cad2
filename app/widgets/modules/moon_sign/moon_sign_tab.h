#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/moon_sign/moon_sign_tab_model.h"

#include <QString>
#include <QWidget>

// The Moon Sign module: the chart read from the Moon's sign (Chandra Lagna)
// in its own chart style, the twelve lunar houses, each planet's sign
// aspects and the Moon-based yogas of the chart. The page is built once; a
// style or a new language makes again only the parts that show it.
namespace vt {

class PartSlot;
class TranslationService;

class MoonSignTab : public QWidget {
    Q_OBJECT
public:
    explicit MoonSignTab(const KundliResult &chart, TranslationService *translation = nullptr, QWidget *parent = nullptr);
    QString chartStyle() const { return m_style; }
    void setChartStyle(const QString &style);

private:
    void render();
    QWidget *buildChart() const;
    KundliResult m_chart;
    MoonSignView m_view; // of the chart, made once
    TranslationService *m_translation;
    QString m_style = QStringLiteral("North");
    int m_language = 0; // bumped by a new language: the painted parts hold translated texts
    PartSlot *m_choice = nullptr;
    PartSlot *m_diagram = nullptr;
    PartSlot *m_houseTable = nullptr;
    PartSlot *m_aspectTable = nullptr;
};

} // namespace vt
