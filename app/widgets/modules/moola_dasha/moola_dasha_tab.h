#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/moola_dasha/moola_dasha_tab_model.h"

#include <QWidget>
#include <optional>

class QVBoxLayout;

// The Moola Dasha module: the D60 chart in a style of its own choosing and
// the two-cycle timeline, the running period open when the module starts.
namespace vt {

class Clock;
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
    void render();
    QWidget *buildChartCard();
    QWidget *buildTimeline(const QList<MoolaRowView> &rows, QWidget *parent);

    const Clock &m_clock;
    TranslationService *m_translation;
    MoolaTabData m_data;
    QString m_style = QStringLiteral("North");
    std::optional<int> m_expanded;
    QVBoxLayout *m_root = nullptr;
    QWidget *m_body = nullptr;
};

} // namespace vt
