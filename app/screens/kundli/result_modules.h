#pragma once
#include "models/kundli_model.h"
#include "services/chart_workspace_service.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The 26 modules of the result screen, in their fixed order (the order is an
// interface: navigation keys, the Chart dashboard and the reading guide switch
// modules by index), and the one place that builds a module's view.
namespace vt {

struct AppServices;

inline constexpr int kResultModuleCount = 26;

// Titles as the module tab strip shows them, by index.
const QStringList &resultModuleTitles();
// A Material icon name per module, by index.
const QStringList &resultModuleIcons();

// What a module view is given on every rebuild of the result screen.
struct ResultModuleContext {
    const AppServices *services = nullptr;
    KundliResultPtr result; // the chart shown now (relocated after a change of place)
    KundliInputPtr input;
    QString chartStyle = QStringLiteral("North"); // "North", "South" or "Bengali"
    std::function<void(const QString &)> setChartStyle;
    std::function<void(int)> openModule;
    std::function<void()> openRelocation;
    std::function<void()> resetToBirthPlace;
};

// The view of module `index` for the context; a module whose subsystem is not
// part of the program yet shows a page naming it. Never null.
QWidget *buildResultModule(int index, const ResultModuleContext &context);

} // namespace vt
