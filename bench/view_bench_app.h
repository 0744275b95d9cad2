#pragma once
#include "services/assets.h"
#include "services/font_service.h"
#include "utils/app_theme.h"

#include <QApplication>

// The application the view benchmarks paint in: offscreen unless a platform
// is set, the bundled fonts loaded, and the application style sheet when the
// views measured use it.
namespace vt::bench {

inline QApplication &viewApp(bool styled)
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *a = [] {
        auto *created = new QApplication(argc, argv);
        FontService::loadFontsFrom(FileAssets::defaultRoot() + QStringLiteral("/fonts"));
        return created;
    }();
    if (styled && a->styleSheet().isEmpty())
        a->setStyleSheet(AppTheme::styleSheet());
    return *a;
}

} // namespace vt::bench
