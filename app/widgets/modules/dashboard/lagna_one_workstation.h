#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/dashboard/lagna_one_workstation_model.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QHBoxLayout;
class QVBoxLayout;

// The Chart dashboard: the whole chart on one page. A summary strip, the
// inline reading guide, and three columns of cards (the birth chart and one
// division, the planets, panchanga and birth details, the dasha and the
// strengths), each guided card framed with its step of the guide.
namespace vt {

struct AppServices;
class ChartReadingGuideCard;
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
    void selectDivision(int division);
    void switchCareerDivision();
    void setHighlight(bool on);
    // The guide's step: that card is emphasised and scrolled into view.
    void scrollToGuideStep(int step);
    // The card of a guide step 0..4 as it is built now, or null.
    QWidget *cardOfStep(int step) const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void renderCards();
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
};

} // namespace vt
