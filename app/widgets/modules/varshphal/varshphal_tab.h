#pragma once
#include "models/kundli_model.h"
#include "services/chart_context.h"
#include "services/chart_workspace_service.h"
#include "widgets/modules/varshphal/varshphal_tab_model.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;

// The Varshphal module: the Tajika annual chart of a chosen age with its
// banner, age selector, five sections and the doctrine card. The annual chart
// is kept and cast again only when the age or the chart changes.
namespace vt {

class PartSlot;

class Clock;

class VarshphalTab : public QWidget {
    Q_OBJECT
public:
    // Opens on the age of the context's birth moment (varshphalAgeOr30).
    explicit VarshphalTab(const ChartContext &context, QWidget *parent = nullptr);
    VarshphalTab(KundliResultPtr result, KundliInputPtr input, const Clock &clock, QWidget *parent = nullptr);

    // Another chart in place (a relocation): the annual chart is cast again
    // for the same age; the same chart objects change nothing.
    void setChart(KundliResultPtr result, KundliInputPtr input);
    void updateAge(int age);
    void selectSection(const QString &key);
    void setChartStyle(const QString &style);
    void selectHouse(int house);

    const VarshphalTabState &state() const { return m_state; }
    bool isWide() const { return width() >= 950; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void recompute();
    void render();
    QWidget *buildBanner();
    QWidget *buildPills();
    void renderBanner(const VarshphalTabView &v);
    QWidget *buildSection(const VarshphalTabView &v, QWidget *parent);

    KundliResultPtr m_result;
    KundliInputPtr m_input;
    std::optional<BirthMoment> m_birth; // varshphalBirthMoment of the chart
    const Clock &m_clock;
    VarshphalTabState m_state;
    bool m_wide = false;

    // Built once and updated in place; only the section is built anew.
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QWidget *m_tiles = nullptr;
    QList<QWidget *> m_tileBoxes;
    QList<QLabel *> m_tileIcons, m_tileLabels, m_tileValues, m_tileCaptions;
    QWidget *m_pillBox = nullptr;
    QList<QPushButton *> m_pills;
    QWidget *m_problemCard = nullptr;
    QLabel *m_problemTitle = nullptr;
    // The open section, made again only when what it shows changes; the new
    // one goes in before the old leaves, so the page keeps its scroll.
    PartSlot *m_section = nullptr;
    int m_resultGeneration = 0; // bumped by a new annual chart
    int m_language = 0;         // bumped by a new language
    QWidget *m_ageCard = nullptr;
    QLabel *m_ageHeading = nullptr;
    QLabel *m_ageBadge = nullptr;
    QPushButton *m_minus = nullptr;
    QPushButton *m_plus = nullptr;
    QSlider *m_slider = nullptr;
};

} // namespace vt
