#pragma once
#include "screens/route_dispatcher.h"

#include <QString>
#include <functional>

class QWidget;

// The one place that builds the screens, dialogs and sheets the shell opens.
// Screens of modules that are not part of the program yet come out as
// placeholder pages named after the screen.
namespace vt {

struct AppServices;
class Scaffold;

QWidget *createScreen(const ScreenRequest &request, const AppServices &services);
// Pushes a new page on the root navigator above `from`'s page.
void pushScreen(QWidget *from, const ScreenRequest &request, const AppServices &services);
void pushPage(QWidget *from, QWidget *page);

QWidget *createDrawer(const AppServices &services);
// A scaffold filling `screen`; given services, its menu opens the app's drawer.
Scaffold *fillWithScaffold(QWidget *screen, const AppServices *drawerServices);
// The import dialog; an opened chart is pushed as a result page. `onChartSaved`
// runs after the dialog filed a chart in the vault.
void openImportChartDialog(QWidget *anchor, const AppServices &services, std::function<void()> onChartSaved = {});
void openAiAstrologer(QWidget *anchor, const AppServices &services, const QString &initialQuestion);
void startUpdateCheck(QWidget *anchor, const AppServices &services);
void openUserManual(QWidget *anchor, const AppServices &services);
void openDedication(QWidget *anchor, const AppServices &services);
// The small dialog that stands for a feature not yet part of the program.
void openPlaceholderDialog(QWidget *anchor, const QString &title, const QString &icon, const QString &text);

} // namespace vt
