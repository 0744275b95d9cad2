#pragma once
#include "screens/horary/horary_prashna_model.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>

class QGridLayout;
class QRandomGenerator;
class QStackedWidget;
class QVBoxLayout;

// "Horary & Prashna": KP horary with its verdict, the Sri Ram Shalaka grid,
// and the Ramal dice with the box of 15, in three tabs over one state that
// lives as long as the page.
namespace vt {

struct AppServices;
class Card;
class Chip;
class PartSlot;
class ScrollPage;
class Timer;

class HoraryPrashnaScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCastDelayMs = 350;
    static constexpr int kMessageMs = 4000;

    explicit HoraryPrashnaScreen(const AppServices &services, QWidget *parent = nullptr);

    // The dice and the "Random 1–249" button draw from this (the process's
    // generator unless a test gives its own).
    void setRandomSource(QRandomGenerator *source) { m_random = source; }

    const horary::State &state() const { return m_state; }
    int currentTab() const { return m_tab; }
    void selectTab(int index);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void _render();
    // What tab `tab` shows changed: it is made again.
    void _changed(int tab);
    // The category chips in as many a row as fit (after a language change or a resize too).
    void _layChips();
    void _buildKpHoraryTab(QVBoxLayout *column);
    QWidget *_kpQuestionStep();
    QWidget *_kpTechniqueStep();
    QWidget *_buildVerdictCard(const PrashnaVerdict &verdict);
    QWidget *_buildSubLordPill(const horary::SubLordPill &pill);
    void _buildRamShalakaTab(QVBoxLayout *column);
    void _buildRamalTab(QVBoxLayout *column);

    void _analyzeHorary();
    void _onRamShalakaTap(int row, int column);
    void _rollRamalDice();
    void _onBoxOf15Tap(int number);

    const AppServices &m_services;
    QRandomGenerator *m_random;
    Timer *m_castWait = nullptr; // the page's own: a page closed during the wait never hears from it
    horary::State m_state;
    int m_tab = 0;
    bool m_compact = false;
    int chipsPerRow(int screenWidth) const;
    int m_widestChip = 0; // of the category chips last laid; 0 before
    int m_chipsPerRow = 0;
    QPointer<QGridLayout> m_chipGrid;
    QList<QPointer<Chip>> m_chips;
    std::array<Card *, 3> m_tabButtons{};
    QStackedWidget *m_stack = nullptr;
    std::array<ScrollPage *, 3> m_pages{};
    std::array<PartSlot *, 3> m_tabParts{};
    std::array<int, 3> m_serial{};
};

} // namespace vt
