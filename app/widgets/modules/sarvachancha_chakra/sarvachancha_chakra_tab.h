#pragma once
#include "models/kundli_model.h"

#include <QWidget>
#include <optional>

class QVBoxLayout;

// The Sarvachancha wheel: the chart's seven BAVs and its SAV as eight rings
// of twelve slices, with the selected slice's bhava, its eight kakshyas for
// one planet and the Shodhya Pinda. Keeps only its view selections.
namespace vt {

struct AshtakavargaView;
struct SarvachanchaView;
namespace chart {
struct ChartLabels;
}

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

private:
    void rebuild();
    // The cards of the page, top to bottom.
    QWidget *buildHeader(const SarvachanchaView &v, QWidget *parent);
    QWidget *buildControls(QWidget *parent);
    QWidget *buildWheelCard(const SarvachanchaView &v, QWidget *parent);
    QWidget *buildBhavaCard(const SarvachanchaView &v, const std::optional<chart::ChartLabels> &labels, QWidget *parent);
    QWidget *buildKakshyaCard(const SarvachanchaView &v, QWidget *parent);
    QWidget *buildPindaCard(const AshtakavargaView &av, QWidget *parent);
    KundliResult m_chart;
    bool m_houseOriented = true;
    int m_slice = 0;
    QString m_planet = QStringLiteral("Jupiter");
    QVBoxLayout *m_column = nullptr;
};

} // namespace vt
