#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/moola_dasha/moola_dasha_tab_model.h"

#include <QWidget>
#include <optional>

class QLabel;
class QVBoxLayout;

// The Moola Dasha module: the D60 chart in a style of its own choosing and
// the two-cycle timeline, the running period open when the module starts.
namespace vt {

class ChartStyleChoice;
class Clock;
class PartSlot;
class TranslationService;

class MoolaDashaTab : public QWidget {
    Q_OBJECT
public:
    MoolaDashaTab(const KundliResult &chart, const KundliInput &input, const Clock &clock,
                  TranslationService *translation = nullptr, QWidget *parent = nullptr);

    const QString &chartStyle() const { return m_style; }
    std::optional<int> expandedRow() const { return m_expanded; }
    const MoolaTabData &data() const { return m_data; }
    void setChartStyle(const QString &style);
    void toggleRow(int index);

private:
    // A timeline row as built once: its arrow and its details, made when it first opens.
    struct Row {
        QWidget *click = nullptr;
        QLabel *arrow = nullptr;
        QWidget *details = nullptr;
    };
    void render();
    QWidget *buildChartCard();
    QWidget *buildTimeline(QWidget *parent);
    QWidget *buildDetails(const MoolaRowView &r, QWidget *parent);

    const Clock &m_clock;
    TranslationService *m_translation;
    MoolaTabData m_data;
    QList<MoolaRowView> m_rowViews; // as of the tab's opening: the running row stays the one marked
    QString m_style = QStringLiteral("North");
    std::optional<int> m_expanded;
    ChartStyleChoice *m_choice = nullptr;
    PartSlot *m_chart = nullptr;
    QList<Row> m_rows;
};

} // namespace vt
