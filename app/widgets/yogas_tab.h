#pragma once
#include "models/kundli_model.h"
#include "widgets/yogas_tab_model.h"

#include <QWidget>

class QLineEdit;
class QVBoxLayout;
class QHBoxLayout;

// The Yogas module: the yogas of the birth chart or of the D60, filtered by
// family and search, or the planet-by-planet D1 against D60 comparison. It
// holds only its three settings and asks the engines again on every redraw.
namespace vt {

class YogasTab : public QWidget {
    Q_OBJECT
public:
    explicit YogasTab(const KundliResult &chart, QWidget *parent = nullptr);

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
    QWidget *buildYogaList();
    QWidget *buildComparison();

    KundliResult m_chart;
    YogasTabState m_state;
    YogasTabView m_view;
    QVBoxLayout *m_root = nullptr;
    QWidget *m_modes = nullptr;
    QWidget *m_searchPanel = nullptr;
    QLineEdit *m_search = nullptr;
    QHBoxLayout *m_chips = nullptr;
    QWidget *m_chipsHolder = nullptr;
    QWidget *m_body = nullptr;
};

} // namespace vt
