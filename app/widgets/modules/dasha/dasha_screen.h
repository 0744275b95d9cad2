#pragma once
#include "utils/birth_moment.h"
#include "models/kundli_model.h"
#include "widgets/modules/dasha/dasha_screen_model.h"

#include <QList>
#include <QWidget>
#include <memory>

// The Dasha module: the 18 systems by category, the chosen system's timeline
// with its running period, the main periods with their activator tags and
// sub-periods, and the reading of the running period. The page is built
// once; a change of state (category, system, an opened card, the language) is
// applied to it in place, so its scroll position and open card stay.
namespace vt {

class Chip;
class Clock;
class PartSlot;
class ScenePanel;
class ScrollPage;
class TranslationService;
template <class W> class KeyedRow;

class DashaScreen : public QWidget {
    Q_OBJECT
public:
    // `zoneHours`: the birth place's offset, on whose clock the dates are read.
    // `birth` is the chart's birth moment; without one the timelines start now.
    DashaScreen(QList<Dasha> dashas, std::optional<BirthMoment> birth, QList<Planet> planets, int ascendantSign,
                const Clock &clock, QWidget *parent = nullptr);
    ~DashaScreen() override;

    // Shows every text again after a change of the service's language.
    void followLanguage(TranslationService &service);

    const DashaScreenState &state() const { return m_state; }
    const DashaScreenView &view() const { return m_view; }
    void selectCategory(const QString &category);
    void selectSystem(const QString &key);
    void toggleCard(int index);

    ScrollPage *page() const { return m_page; }

private:
    void recalculate();
    void render();
    void buildPage();
    QWidget *buildBand(QWidget *parent);
    void renderBand();
    QWidget *buildHero(QWidget *parent) const;
    QWidget *buildBanner(QWidget *parent) const;
    QWidget *buildSpotlight(QWidget *parent) const;
    QWidget *buildInsights(QWidget *parent) const;

    QList<Dasha> m_dashas;
    std::optional<BirthMoment> m_birth;
    QList<Planet> m_planets;
    int m_asc;
    const Clock &m_clock;
    DashaActivators m_activators;
    DashaScreenState m_state;
    DashaSystemResult m_result;
    DashaScreenView m_view;

    // Bumped by every recalculation: the parts shown from the result follow it.
    int m_resultGeneration = 0;

    ScrollPage *m_page = nullptr;
    QList<Chip *> m_categoryChips;
    std::unique_ptr<KeyedRow<Chip>> m_systemChips;
    QWidget *m_chipsHolder = nullptr;
    QList<PartSlot *> m_slots; // hero, banner, spotlight, insights
    ScenePanel *m_periods = nullptr;
};

} // namespace vt
