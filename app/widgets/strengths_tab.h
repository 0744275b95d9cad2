#pragma once
#include "widgets/dashboard_cards_model.h"
#include "models/kundli_model.h"
#include "widgets/chart_contract.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

namespace vt {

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
// planet and house strength graphs of the chart itself.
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
    void rebuildVargaArea();
    void showVargaBrowser();

    KundliResult m_chart;
    TranslationService *m_translation;
    StrengthsTabState m_state;
    QWidget *m_vargaArea = nullptr;
    QWidget *m_vargaLower = nullptr; // dignity and aspects, below the graphs
    ShadbalaBarGraphCard *m_shadbala = nullptr;
    BhavaBalaBarGraphCard *m_bhava = nullptr;
    bool m_emptyShown = false;
};

} // namespace vt
