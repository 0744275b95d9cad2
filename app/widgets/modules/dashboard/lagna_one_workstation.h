#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "widgets/modules/dashboard/lagna_one_workstation_model.h"
#include "widgets/view_apply.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The Chart dashboard: the whole chart on one page. A summary strip, the
// inline reading guide, and three columns of cards (the birth chart and one
// division, the planets, panchanga and birth details, the dasha and the
// strengths), each guided card framed with its step of the guide.
namespace vt {

struct AppServices;
class ChartReadingGuideCard;
class ChartStyleChoice;
class PartSlot;
class ScrollPage;

class LagnaOneWorkstation : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const QString &)> setChartStyle;
        std::function<void(int)> openModule;
        std::function<void()> openRelocation;
        std::function<void()> resetToBirthPlace;
        // The classical report for a chart key ("D1", "D9"…; empty: its
        // default), or for one planet when `planet` is given.
        std::function<void(const QString &chartKey, const QString &planet)> openClassicalReport;
        // The AI astrologer on a chart key, with a first question or none.
        std::function<void(const QString &chartKey, const QString &question)> askAstrologer;
    };
    LagnaOneWorkstation(const AppServices &services, const KundliResult &chart, const KundliInput &input,
                        const QString &chartStyle, Actions actions, QWidget *parent = nullptr);

    const DashboardState &state() const { return m_state; }
    ChartReadingGuideCard *guide() const { return m_guide; }
    // Shows the charts in another style in place: the page, its scroll and the cards stay.
    void setChartStyle(const QString &style);
    void selectDivision(int division);
    void switchCareerDivision();
    void setHighlight(bool on);
    // The guide's step: that card is emphasised and scrolled into view.
    void scrollToGuideStep(int step);
    // The card of a guide step 0..4 as it is built now, or null.
    QWidget *cardOfStep(int step) const;
    // How often the cards' readings were worked out: once for the chart, and
    // once for each division shown (what a tap only shows works nothing out).
    int readingsWorkedOut() const { return m_workedOut; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // What the cards read from the chart, worked out once.
    struct Readings {
        QList<DashboardPlanetRow> planets;
        QList<LabelValue> panchanga;
        BirthDetailsView birth;
        DashaCardView dasha;
        QList<StrengthLine> strength;
    };
    // A part drawn in the language (a painted table): made again in a new one.
    QWidget *languagePart(QWidget *parent, PartSlot::Make make);
    QString language() const;
    // A new language: the frames, tables and menu say their texts again; the cards stay.
    void retext();
    void renderCards();
    // Sets the parts that follow the style and the division on the cards there are.
    void renderCharts();
    void fitCardColumns();
    void placeCards(const CardColumns &fit);
    QWidget *buildSummaryStrip();
    // A card with its maroon head: the title (or `titleView`), the `right`
    // widgets, then the body; each part is made under the widget it goes in.
    QWidget *buildChartCard(QWidget *parent, const std::function<QWidget *(QWidget *card)> &body,
                            const std::function<QList<QWidget *>(QWidget *head)> &right, const QString &title,
                            const QString &subtitle, const std::function<QWidget *(QWidget *head)> &titleView = {});
    QWidget *buildDiagram(QWidget *parent, int ascSign, const HouseMap &houses, const QString &label,
                          std::optional<double> ascLongitude);
    QWidget *buildD1Card(QWidget *parent);
    QWidget *buildVargaCard(QWidget *parent);
    QWidget *buildPlanetsCard(QWidget *parent);
    QWidget *buildPanchangaCard(QWidget *parent);
    QWidget *buildBirthDetailsCard(QWidget *parent);
    QWidget *buildDashaCard(QWidget *parent);
    QWidget *buildStrengthCard(QWidget *parent);
    // Builds the card's frame under `parent`, then the card under it.
    QWidget *guided(DashboardCard card, QWidget *parent, const std::function<QWidget *(QWidget *host)> &build,
                    std::function<void()> primary, std::function<void()> secondary, const QString &primaryIcon,
                    const QString &secondaryIcon);
    void open(int module) const;
    void report(const QString &key, const QString &planet = {}) const;

    const AppServices &m_services;
    KundliResult m_chart;
    KundliInput m_input;
    std::optional<BirthMoment> m_birth; // of m_input, read once
    QString m_style;
    Actions m_actions;
    DashboardState m_state;
    ScrollPage *m_page = nullptr;
    ChartReadingGuideCard *m_guide = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_cards = nullptr;
    QList<QWidget *> m_cardList;           // in reading order
    QList<int> m_cardWidths;               // the narrowest each card can be
    std::array<QVBoxLayout *, 3> m_cardColumns{};
    QList<QList<int>> m_cardsInColumns;    // as they stand now
    QList<int> m_cardStretch;
    std::array<QPointer<QWidget>, 5> m_stepCards;
    ChartStyleChoice *m_styleChoice = nullptr;
    // On the cards as they are built now.
    QPointer<PartSlot> m_d1Chart, m_vargaChart;
    QPointer<QComboBox> m_vargaMenu;
    QList<QPointer<QLabel>> m_stylePills;
    std::optional<std::pair<int, VargaChart>> m_varga; // the division shown and its chart
    Readings m_readings;
    int m_workedOut = 0;
    QList<std::pair<QPointer<PartSlot>, PartSlot::Make>> m_languageParts;
    QList<std::pair<QPointer<QWidget>, DashboardCard>> m_frames;
};

} // namespace vt
