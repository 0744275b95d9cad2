#pragma once
#include "models/kundli_model.h"
#include "reports/report_config.h"
#include "services/chart_context.h"
#include "utils/result_module_index.h"

#include <QString>
#include <QStringList>
#include <array>

class QWidget;

// The 26 modules of the result screen as one table, in their fixed order (the
// order is an interface: see utils/result_module_index.h), and the one place
// that builds a module's view.
namespace vt {

struct AppServices;

inline constexpr int kResultModuleCount = modules::Count;

struct ResultModule {
    int index = 0;
    QString title;         // as the module strip shows it; also its translation key
    QString icon;          // a Material icon name
    QStringList routeKeys; // the navigation keys that open it
    // The module's view of a chart; the context holds a chart and the services.
    QWidget *(*build)(const ChartContext &context, QWidget *parent) = nullptr;
    // The master dossier's chapter that prints what the module shows, if one does.
    bool report::ReportPrintConfig::*reportChapter = nullptr;
    // For a module that shows the result screen's shared chart style: shows
    // its charts in a new style in place (the page and its scroll stay).
    void (*restyle)(QWidget *view, const QString &style) = nullptr;
};

// Entry i is the module of index i.
const std::array<ResultModule, kResultModuleCount> &resultModules();

// Titles as the module tab strip shows them, by index.
const QStringList &resultModuleTitles();
// A Material icon name per module, by index.
const QStringList &resultModuleIcons();

// The context of a chart on the result screen, with the application's clock,
// translation and services.
ChartContext chartContextOf(const AppServices &services, KundliInputPtr input, KundliResultPtr result,
                            const QString &chartStyle = QStringLiteral("North"));

// The view of module `index` for the context, through the table; without a
// chart, or for an index out of range, a page that says the module opens
// later. Never null.
QWidget *buildResultModule(int index, const ChartContext &context, QWidget *parent = nullptr);
// Hands a new shared chart style to the view of module `index`; false when
// that module does not show the shared style.
bool restyleResultModule(int index, QWidget *view, const QString &style);

} // namespace vt
