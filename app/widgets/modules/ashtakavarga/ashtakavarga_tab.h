#pragma once
#include "models/kundli_model.h"

#include "widgets/modules/ashtakavarga/ashtakavarga_tab_model.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The Ashtakavarga workstation of one chart: summary figures, the SAV chart
// with its house inspector, the twelve house tiles, the Shodhya Pinda, the
// BAV explorer, the full matrix and the classical rules. The figures are
// computed once per chart; the page is built once, each part in its own slot,
// and a tap (house, planet, style) or a new language makes again only the
// parts that show it.
namespace vt {

class AshtakvargaChart;
class Card;
class PartSlot;
class ScenePanel;
struct AvMatrix;
class TranslationService;

class AshtakavargaTab : public QWidget {
    Q_OBJECT
public:
    explicit AshtakavargaTab(KundliResult chart, QWidget *parent = nullptr, TranslationService *service = nullptr);

    // Replaces the chart; the selections stay.
    void setChart(KundliResult chart);
    QString chartStyle() const { return m_style; }
    int selectedHouse() const { return m_house; }
    QString selectedPlanet() const { return m_planet; }
    void setChartStyle(const QString &style);
    void selectHouse(int house);
    void selectPlanet(const QString &planet);

    // The Sarvachancha wheel of the same chart in a modal dialog.
    QDialog *openSarvachancha();

    // The window width from which the side-by-side layout applies.
    static constexpr int kDesktopWidth = 900;
    // The width from which the chart column and the grids go side by side:
    // together they need about 1050 px.
    static constexpr int kSplitWidth = 1060;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void render();
    void buildPage();
    const AshtakavargaView &view();
    QString lang() const;
    QString signLine(int sign) const;
    QString planetName(const QString &name) const;
    QWidget *buildHeader(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildEmpty(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildDeck(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildWorkspace();
    QWidget *buildStyleSwitch();
    // Set the kept widgets of the chart card, the tiles and the explorer to
    // the house, style and planet chosen.
    void renderChartCard(const AshtakavargaView &v);
    void renderInspector(const AshtakavargaView &v);
    void renderTiles(const AshtakavargaView &v);
    void renderExplorer(const AshtakavargaView &v);
    void renderMatrix(const AshtakavargaView &v);
    QWidget *buildChartCard(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildInspector(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildHouseTiles(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildPinda(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildExplorer(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildBinduBars(const SignBindus &bindus, QWidget *parent);
    QWidget *buildMatrix(const AshtakavargaView &v, QWidget *parent);
    QWidget *buildRules(QWidget *parent);

    KundliResult m_chart;
    std::optional<AshtakavargaView> m_view;
    int m_generation = 0; // bumped by a new chart
    int m_language = 0;   // bumped by a new language: the parts with texts of their own follow it
    // header, empty note, deck, workspace, explorer, matrix, rules
    QList<PartSlot *> m_parts;
    // In the workspace: chart card, inspector, house tiles, pinda.
    QList<PartSlot *> m_work;
    QString m_style = QStringLiteral("north");
    int m_house = 1;
    QString m_planet = QStringLiteral("Jupiter");
    bool m_desktop = true;
    bool m_split = true;
    bool m_built = false;
    QVBoxLayout *m_column = nullptr;
    TranslationService *m_service = nullptr;
    // Made with their parts and set again by a tap.
    QPointer<AshtakvargaChart> m_savChart;
    QList<QPointer<QPushButton>> m_styleButtons;
    struct Tile {
        QPointer<Card> card;
        QPointer<QLabel> sign, points;
    };
    QList<Tile> m_tiles;
    QPointer<QLabel> m_savPill;
    // The inspector's texts said in the language: set again in place.
    QPointer<QLabel> m_inspHouse, m_inspSign, m_inspPoints;
    QPointer<QPushButton> m_openWheel;
    // The header's titles and its total: side by side, or the total under the titles in a narrow page.
    QPointer<QBoxLayout> m_headRow;
    struct Explorer {
        QPointer<QLabel> pill, barsTitle;
        QList<QPointer<QPushButton>> chips;
        QPointer<AshtakvargaChart> chart;
        QList<QPointer<Card>> bars;
        QList<QPointer<QLabel>> barPills;
    } m_explorer;
    // The matrix's texts, said in the language they were last set for.
    QPointer<ScenePanel> m_matrixView;
    std::shared_ptr<AvMatrix> m_matrixData;
    int m_matrixLanguage = -1;
};

} // namespace vt
