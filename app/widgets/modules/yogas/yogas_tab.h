#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/yogas/yogas_tab_model.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The Yogas module: the yogas of the birth chart or of the D60, filtered by
// family and search, or the planet-by-planet D1 against D60 comparison. It
// asks the engines once per chart and mode; its mode bar, chips, cards and
// pages are built once and every change of state (a mode, a family, the
// search, the language) is applied to them in place.
namespace vt {

class Chip;
class TText;
class TranslationService;
template <class W> class KeyedRow;

class YogasTab : public QWidget {
    Q_OBJECT
public:
    explicit YogasTab(const KundliResult &chart, QWidget *parent = nullptr);
    ~YogasTab() override;

    // Shows every text again after a change of the service's language.
    void followLanguage(TranslationService &service);

    const YogasTabState &state() const { return m_state; }
    const YogasTabView &view() const { return m_view; }
    void selectMode(int mode);
    void selectFamily(const QString &family);
    void setSearch(const QString &text);
    // Another chart for the same tab: the settings stay.
    void setChart(const KundliResult &chart);

private:
    void render();
    QWidget *buildModeBar();
    QWidget *buildSearchPanel();
    void renderModes();
    void renderChips();
    void renderList();
    QWidget *buildModeCards(int mode);
    QWidget *buildComparison();

    KundliResult m_chart;
    YogasTabState m_state;
    YogasTabFacts m_facts;
    YogasTabView m_view;
    QVBoxLayout *m_root = nullptr;
    QList<QPushButton *> m_modes;
    QWidget *m_searchPanel = nullptr;
    QLineEdit *m_search = nullptr;
    QWidget *m_chipsHolder = nullptr;
    std::unique_ptr<KeyedRow<Chip>> m_chips;
    QWidget *m_listPage = nullptr;
    QVBoxLayout *m_listColumn = nullptr;
    TText *m_empty = nullptr;
    QWidget *m_emptyBox = nullptr;
    QHash<int, QWidget *> m_modeCards; // every card of a mode, in engine order, made at its first view
    QWidget *m_comparison = nullptr;
};

} // namespace vt
