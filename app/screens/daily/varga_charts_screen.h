#pragma once
#include "models/kundli_model.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QScrollArea;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// One birth chart in each of the sixty divisions: a searchable list of the
// divisions and, for the chosen one, its chart, house meaning, placements and
// predictions.
namespace vt {

struct AppServices;
struct VargaAnalysisResult;
struct VargaReferenceEntry;

class VargaChartsScreen : public QWidget {
    Q_OBJECT
public:
    explicit VargaChartsScreen(const AppServices &services, QWidget *parent = nullptr);

    bool isLoading() const { return m_loading; }
    const KundliInput &input() const { return m_input; }
    const KundliResultPtr &result() const { return m_result; }
    const KundliResultPtr &natal() const { return m_natal; }
    const QString &selected() const { return m_key; }
    int selectedHouse() const { return m_house; }
    QStringList listedKeys() const;

    void selectDivision(const QString &key);
    void selectHouse(int house);
    void setCategory(const QString &category);
    void setQuery(const QString &query);
    void setStyle(const QString &style);
    void setAspects(bool on);
    void setAspectMode(const QString &mode);

private:
    QCoro::Task<void> load();
    QCoro::Task<void> relocate();
    void rebuild();
    void rebuildList();
    QWidget *buildContent();
    // The parts of the content: the left column's cards, then the right's.
    QWidget *vargaInfoCard(const VargaReferenceEntry &entry, const VargaAnalysisResult &a, const QString &lang);
    QWidget *vargaChartCard(const VargaReferenceEntry &entry, const VargaAnalysisResult &a);
    QWidget *selectedHouseCard(const VargaReferenceEntry &entry, const VargaAnalysisResult &a);
    QWidget *placementsCard(const VargaAnalysisResult &a, const QString &lang);
    QWidget *predictionsCard(const VargaReferenceEntry &entry, const VargaAnalysisResult &a, const QString &lang);
    void fitColumns();
    void resizeEvent(QResizeEvent *e) override;

    const AppServices &m_services;
    bool m_loading = true;
    KundliInput m_input;
    KundliResultPtr m_result;
    KundliResultPtr m_natal; // as first computed; every relocation starts from it
    QString m_key = QStringLiteral("D9");
    QString m_style = QStringLiteral("North");
    int m_house = 1;
    bool m_aspects = true;
    QString m_mode = QStringLiteral("selected");
    QString m_category = QStringLiteral("All");
    QString m_query;
    QVBoxLayout *m_root = nullptr;
    QVBoxLayout *m_list = nullptr;
    QVBoxLayout *m_content = nullptr;
    QBoxLayout *m_columns = nullptr; // the chart beside the tables, or above them when narrow
    QScrollArea *m_page = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_count = nullptr;
};

} // namespace vt
