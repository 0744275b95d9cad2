#pragma once
#include "models/kundli_model.h"
#include "services/chart_comparison.h"
#include "services/famous_people_service.h"
#include "utils/astro_varga_analysis_engine.h"
#include "widgets/navigator.h"

#include <QCoroTask>
#include <QHash>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QVBoxLayout;

// Two charts side by side in the Vedic, medical or Lal Kitab school: the dual
// charts, the harmonies, the contrasts, the comparative matrix and the
// research dossier. The charts come from the workspace's open charts (or
// samples), and either side can be picked again from the open charts or the
// saved charts.
namespace vt {

struct AppServices;
class ModeSegments;
class ScrollPage;
class PartSlot;

class ChartComparisonScreen : public QWidget {
    Q_OBJECT
public:
    struct Side {
        KundliInput input;
        KundliResultPtr result;
        bool sample = false; // the stand-in chart: its name is a text of the page, said in the language
    };

    ChartComparisonScreen(const AppServices &services, ComparisonMode mode, QWidget *parent = nullptr);

    void setMode(ComparisonMode mode);
    void setTab(int tab);
    void setDivision(const QString &key);
    void setChartStyle(const QString &style);
    void swapCharts();
    void setSide(int side, const KundliInput &input, KundliResultPtr result);
    // A saved-chart record ("title", "form_data"): its chart is computed offline in its own zone.
    void pickSavedRecord(int side, const QJsonObject &record);

    // The chart choice of a side as a bottom sheet: the open charts, the vault
    // and, when the archive has rows, the famous people.
    QCoro::Task<void> pickChartFor(int side);
    void pickFromVault(int side);
    // The first 25 people of the archive in a dialog.
    void openFamousPicker(int side);
    // A person of the famous-people archive, computed offline in that person's zone.
    void pickFamous(int side, const FamousPerson &person);
    // The first 25 people of the archive, once it has loaded (the picker's list).
    QList<FamousPerson> famousChoices() const { return m_famous.mid(0, 25); }

    ComparisonMode mode() const { return m_mode; }
    int tab() const { return m_tab; }
    QString chartStyle() const { return m_style; }
    const Side &side(int i) const { return i == 0 ? m_a : m_b; }
    // How often a comparison engine ran: once per pair of charts and school, whatever is tapped.
    int comparisonRuns() const { return m_comparisonRuns; }

    static QStringList tabTitles();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // Applies the state: the tab bar made again for another tab or width class,
    // the charts' tiles for other charts, the body for another view of them.
    void render();
    // The name a side is shown by.
    QString shownName(int side) const;
    // Whether the tab bar needs two rows at `width` (long tab names in some languages).
    void fitTabBar(int width);
    // The charts of a side changed: what the engines said of them is forgotten.
    void sidesChanged();
    const VedicComparisonResult &vedic();
    const MedicalComparisonResult &medical();
    const LalKitabComparisonResult &lalKitab();
    const VargaAnalysisResult &varga(int side, const QString &division);
    void keepText(std::function<void()> set);
    // What the points tabs and the dossier show of the chosen school.
    struct Points {
        QList<ComparisonPoint> similarities, contrasts;
        QString summary;
        QStringList missing;
        std::optional<int> score;
    };
    Points points();
    QWidget *buildBody(QWidget *parent);
    QCoro::Task<void> loadFamous();
    QWidget *profileTile(int side);
    void buildDualCharts(QVBoxLayout *col);
    void buildPoints(QVBoxLayout *col, bool similarities);
    void buildMatrix(QVBoxLayout *col);
    void buildDossier(QVBoxLayout *col);

    const AppServices &m_services;
    ComparisonMode m_mode;
    int m_tab = 0;
    QString m_division = QStringLiteral("D1");
    QString m_style = QStringLiteral("North");
    Side m_a, m_b;
    ModeSegments *m_modes = nullptr;
    QWidget *m_tabBar = nullptr;
    ScrollPage *m_page = nullptr;
    PartSlot *m_tiles = nullptr;
    PartSlot *m_body = nullptr;
    QString m_tabKey;
    int m_sidesSerial = 0;
    int m_comparisonRuns = 0;
    std::optional<VedicComparisonResult> m_vedic;
    std::optional<MedicalComparisonResult> m_medical;
    std::optional<LalKitabComparisonResult> m_lalKitab;
    std::array<QHash<QString, VargaAnalysisResult>, 2> m_vargas;
    QList<std::function<void()>> m_retexts;
    bool m_narrow = false;
    QList<FamousPerson> m_famous;
};

} // namespace vt
