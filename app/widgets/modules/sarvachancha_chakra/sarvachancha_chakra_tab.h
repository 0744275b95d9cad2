#pragma once
#include "models/kundli_model.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab_model.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QPushButton;
class QVBoxLayout;

// The Sarvachancha wheel: the chart's seven BAVs and its SAV as eight rings
// of twelve slices, with the selected slice's bhava, its eight kakshyas for
// one planet and the Shodhya Pinda. The page is built once per chart (the
// bindus counted once); a selection sets the wheel again and remakes only
// the cards of the selected slice.
namespace vt {

class PartSlot;
class SceneWidget;

class SarvachanchaChakraTab : public QWidget {
    Q_OBJECT
public:
    explicit SarvachanchaChakraTab(KundliResult chart, QWidget *parent = nullptr);

    bool houseOriented() const { return m_houseOriented; }
    int selectedSlice() const { return m_slice; }
    QString kakshyaPlanet() const { return m_planet; }
    void setHouseOriented(bool on);
    void selectSlice(int slice);
    void setKakshyaPlanet(const QString &planet);

    // How often the bindus were counted (once per chart).
    int analysisRuns() const { return m_analysisRuns; }

private:
    void render();
    void applyTexts();
    // The cards of the page, top to bottom.
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildControls(QWidget *parent);
    QWidget *buildWheelCard(QWidget *parent);
    QWidget *buildBhavaCard(QWidget *parent);
    QWidget *buildKakshyaCard(QWidget *parent);
    QWidget *buildPindaCard(QWidget *parent);
    KundliResult m_chart;
    AshtakavargaView m_av;
    SarvachanchaView m_view;
    int m_analysisRuns = 0;
    bool m_houseOriented = true;
    int m_slice = 0;
    QString m_planet = QStringLiteral("Jupiter");
    QPushButton *m_bhava = nullptr, *m_natural = nullptr;
    SceneWidget *m_wheel = nullptr;
    PartSlot *m_bhavaCard = nullptr, *m_kakshyaCard = nullptr;
};

} // namespace vt
