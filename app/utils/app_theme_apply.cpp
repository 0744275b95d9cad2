#include "utils/app_theme.h"

#include <QApplication>
#include <QPalette>

// The theme laid on the application's widgets: kept apart from the theme's
// names and fonts, which the scenes and the report tool use without widgets.
namespace vt {

void AppTheme::apply(QApplication &app) {
    installScriptFallbacks();
    QPalette p = app.palette();
    p.setColor(QPalette::Window, color(background));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, color(textDark));
    p.setColor(QPalette::WindowText, color(textDark));
    p.setColor(QPalette::Button, color(primary));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, color(primary));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, color(maroon));
    p.setColor(QPalette::ToolTipText, Qt::white);
    app.setPalette(p);
    app.setFont(font(14));
    app.setStyleSheet(styleSheet());
}

} // namespace vt
