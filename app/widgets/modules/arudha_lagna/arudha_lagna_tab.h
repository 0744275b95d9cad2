#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/arudha_lagna/arudha_lagna_tab_model.h"

#include <QString>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// The Arudha Lagna module: the AL of the birth chart and of the D60, each
// worked out step by step, and the chosen varga's chart with the AL marked;
// a tap on the AL's house announces it before the house sheet opens.
namespace vt {

class ChartStyleChoice;
class Chip;
class PartSlot;
class TText;
class TranslationService;

class ArudhaLagnaTab : public QWidget {
    Q_OBJECT
public:
    explicit ArudhaLagnaTab(const KundliResult &chart, TranslationService *translation = nullptr, QWidget *parent = nullptr);

    QString selectedVarga() const { return m_varga; }
    QString chartStyle() const { return m_style; }
    void selectVarga(const QString &key);
    void setChartStyle(const QString &style);
    // What a tap on a house of the chart does.
    void tapHouse(int house);

private:
    // Sets the page for the varga and style chosen; the page is built once.
    void render();
    QWidget *buildHeader();
    QWidget *buildChartColumn();
    QWidget *buildVargaCard(const ArudhaVarga &v, QWidget *parent);
    const ArudhaVarga &current() const;

    KundliResult m_chart;
    QList<ArudhaVarga> m_vargas; // worked out once, for the chart
    TranslationService *m_translation;
    QString m_varga = QStringLiteral("D1");
    QString m_style = QStringLiteral("North");
    QScrollArea *m_page = nullptr;
    QList<Chip *> m_pills;
    TText *m_chartTitle = nullptr;
    TText *m_alBadge = nullptr;
    ChartStyleChoice *m_choice = nullptr;
    PartSlot *m_diagram = nullptr;
    QList<PartSlot *> m_cards; // one a varga
    PartSlot *m_principles = nullptr;
};

} // namespace vt
