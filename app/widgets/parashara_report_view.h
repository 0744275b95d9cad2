#pragma once
#include "models/kundli_model.h"
#include "widgets/parashara_report_model.h"

#include <QWidget>

class QVBoxLayout;

// The classical predictions viewer: one chart of the result (birth chart,
// divisional, Moon or Sun chart) beside the Parashari readings of a planet, a
// house lord or a general subject. Opened only as a dialog.
namespace vt {

struct AppServices;
class ModalOverlay;

class ParasharaReportView : public QWidget {
    Q_OBJECT
public:
    ParasharaReportView(const AppServices &services, KundliResult result, const QString &chartKey = QStringLiteral("D1"),
                        const QString &planet = {}, QWidget *parent = nullptr);

    // Opens the view as a dismissible dialog over the window of `parent`
    // (1240 × 760 at most, 24 from the sides and 20 from top and bottom) and
    // returns at once; the dialog reports nothing back.
    static ModalOverlay *showAsDialog(QWidget *parent, const AppServices &services, const KundliResult &result,
                                      const QString &chartKey = QStringLiteral("D1"), const QString &planet = {});

    const ReportState &state() const { return m_state; }
    const ReportView &view() const { return m_view; }
    void selectChart(const QString &key);
    void selectStyle(const QString &style);
    void selectCategory(const QString &category);
    void selectPlanet(const QString &planet);
    void selectHouse(int house);
    void selectSubject(const QString &subject);

private:
    void rebuild();
    QWidget *buildControlBar();
    QWidget *buildLeftPanel();
    QWidget *buildRightPanel();
    void addReport(QVBoxLayout *col);

    const AppServices &m_services;
    KundliResult m_result;
    ReportState m_state;
    ReportView m_view;
    QVBoxLayout *m_root = nullptr;
    QWidget *m_body = nullptr;
};

} // namespace vt
