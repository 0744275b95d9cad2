#pragma once
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "models/kundli_model.h"
#include "widgets/charts/chart_contract.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QPushButton;

namespace vt {

class PartSlot;
class TranslationService;
class ShadbalaBarGraphCard;
class BhavaBalaBarGraphCard;

struct VargaRow {
    QString key;
    int division = 1;
    QString name;
    QString description;
};

// The twenty vargas the tab offers, in picker order.
const QList<VargaRow> &vargaTable();
// The row of a key, or the "D10" row for a key the table lacks.
const VargaRow &vargaRow(const QString &key);

// The chart re-signed for a division, without the birth chart's motion flags.
VargaChart computeVarga(const KundliResult &chart, int division);

// Why the chart's strengths cannot be shown (English, shown translated), or
// none when they can: no planets, an ascendant or a planet sign outside 1..12.
std::optional<QString> strengthsEmptyReason(const KundliResult &chart);

struct StrengthsTabState {
    QString vargaKey = QStringLiteral("D1");
    QString chartStyle = QStringLiteral("North");
    QString viewMode = QStringLiteral("Tri-Varga");
};

// Moves a key along the table order, wrapping round; an unknown key stays.
QString stepVargaKey(const QString &key, int delta);

// The Strengths & Vargas module: varga charts of the chosen division and the
// planet and house strength graphs of the chart itself. The page and its
// controls are built once; a choice or a new language makes again only the
// parts that show it, and a varga is worked out once per choice.
class StrengthsTab : public QWidget {
    Q_OBJECT
public:
    StrengthsTab(const KundliResult &chart, TranslationService *translation, QWidget *parent = nullptr);
    const StrengthsTabState &state() const { return m_state; }
    void setState(const StrengthsTabState &state);
    ShadbalaBarGraphCard *shadbalaCard() const { return m_shadbala; }
    BhavaBalaBarGraphCard *bhavaBalaCard() const { return m_bhava; }
    bool showsEmptyState() const { return m_emptyShown; }

private:
    void buildVargaArea();
    QWidget *buildControls();
    void render();
    void renderControls(const VargaRow &row);
    QWidget *buildBanner(const VargaRow &row, QWidget *parent) const;
    QWidget *buildCharts(const VargaRow &row, QWidget *parent) const;
    // The chart of a division, worked out once per chart.
    const VargaChart &varga(int division) const;
    void showVargaBrowser();

    KundliResult m_chart;
    TranslationService *m_translation;
    StrengthsTabState m_state;
    QWidget *m_vargaArea = nullptr;
    QWidget *m_vargaLower = nullptr; // dignity and aspects, below the graphs
    ShadbalaBarGraphCard *m_shadbala = nullptr;
    BhavaBalaBarGraphCard *m_bhava = nullptr;
    bool m_emptyShown = false;
    mutable QHash<int, VargaChart> m_vargas;
    QList<QPushButton *> m_controlButtons;
    QComboBox *m_picker = nullptr;
    PartSlot *m_banner = nullptr, *m_charts = nullptr, *m_sections = nullptr;
    PartSlot *m_dignity = nullptr, *m_aspects = nullptr;
    QWidget *m_madeDignity = nullptr, *m_madeAspects = nullptr; // what the sections part made last
};

} // namespace vt
