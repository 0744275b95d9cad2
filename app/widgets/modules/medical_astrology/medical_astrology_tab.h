#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_input.h"
#include "services/medical_astrology_service.h"
#include "widgets/modules/medical_astrology/medical_doc.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;

// The medical astrology module of the result screen: the executive banner,
// the ten submodule pills, the section of the chosen submodule and the
// disclaimer footer. The reading is computed once per chart; every choice a
// section makes lives here and survives switching sections and charts.
namespace vt {

using KundliInputPtr = std::shared_ptr<const KundliInput>;

class Clock;
class D60KarmicChart;
class MedicalAstrologyChart;
class MedicalDocView;
class SceneWidget;
class TranslationService;

class MedicalAstrologyTab : public QWidget {
    Q_OBJECT
public:
    MedicalAstrologyTab(KundliResultPtr chart, KundliInputPtr input, const Clock &clock,
                        TranslationService *translation = nullptr, QWidget *parent = nullptr);

    // A new chart or birth-data object reruns the analysis; the same objects do not.
    void setChart(KundliResultPtr chart, KundliInputPtr input);
    const MedicalAstrologyResult &reading() const { return *m_reading; }
    int analysisRuns() const { return m_runs; }
    bool isWideLayout() const { return m_wide; }

    QString activeSubmodule() const { return m_active; }
    void setActiveSubmodule(const QString &id);
    int selectedHouse() const { return m_selectedHouse; }
    int selectedZoneIndex() const { return m_selectedZone; }
    void selectHouse(int house);   // a tap on the interactive chart
    void selectZone(int index);    // a tap on a zone chip or on the figure
    int d60SelectedHouse() const { return m_d60House; }
    void selectD60House(int house);
    QString d60Style() const { return m_d60Style; }
    bool d60ShowAspects() const { return m_d60Aspects; }
    QString d60AspectMode() const { return m_d60Mode; }
    void chooseD60(const QString &id); // "style:<s>", "aspects", "mode:<m>"
    QString matrixFilter() const { return m_matrixFilter; }
    void setMatrixFilter(const QString &filter);
    QString matrixSearch() const { return m_matrixQuery; }
    void setMatrixSearch(const QString &query);
    QString vargaFilter() const { return m_vargaFilter; }
    void setVargaFilter(const QString &filter);
    // The matrix rows shown now (indices into the reading's matrix).
    QList<int> shownMatrixRows() const;

    QWidget *sectionWidget() const { return m_section; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void analyse();
    void rebuildAll();
    void retranslate();
    void rebuildSection();
    void onTap(const QString &id);
    QWidget *docView(std::function<mdoc::Doc(double)> build, const QString &name);
    QWidget *buildInteractive();
    QWidget *buildActiveDasha();
    QWidget *buildMoolaD60();
    QWidget *buildBodyMap();
    QWidget *buildSingle(std::function<mdoc::Doc(double)> build);
    void refreshMatrix();
    void refreshD60();

    KundliResultPtr m_chart;
    KundliInputPtr m_input;
    const Clock &m_clock;
    TranslationService *m_translation;
    MedicalAstrologyResultPtr m_reading;
    // The D60 ascendant and houses (without the ascendant), worked out with the reading.
    int m_d60Asc = 0;
    HouseMap m_d60Map;
    int m_runs = 0;
    bool m_wide = true;
    bool m_readable = true;

    QString m_active = QStringLiteral("interactive_charts");
    int m_selectedZone = 0;
    int m_selectedHouse = 1;
    int m_d60House = 1;
    QString m_d60Style = QStringLiteral("North");
    bool m_d60Aspects = true;
    QString m_d60Mode = QStringLiteral("selected");
    QString m_matrixFilter = QStringLiteral("all");
    QString m_matrixQuery;
    QString m_vargaFilter = QStringLiteral("all");

    QVBoxLayout *m_column = nullptr;
    MedicalDocView *m_banner = nullptr;
    MedicalDocView *m_pills = nullptr;
    QWidget *m_section = nullptr;
    QVBoxLayout *m_sectionSlot = nullptr;
    // Pieces of the open section that change in place.
    QPointer<MedicalAstrologyChart> m_medChart;
    QPointer<MedicalDocView> m_inspector;
    QPointer<MedicalDocView> m_matrixHeader;
    QPointer<MedicalDocView> m_matrixCount;
    QPointer<MedicalDocView> m_matrixCards;
    QPointer<QLineEdit> m_search;
    QPointer<MedicalDocView> m_d60Header;
    QPointer<D60KarmicChart> m_d60Chart;
    QPointer<MedicalDocView> m_d60Inspector;
    QPointer<MedicalDocView> m_zoneHead;
    QPointer<MedicalDocView> m_zoneDetail;
    QPointer<SceneWidget> m_figure;
};

} // namespace vt
