/*
 * Holds one swappable widget in a margin-free column and fills its own rectangle with the hub
 * colour at each paint.
 */
#include "widgets/module_frame.h"

#include "utils/app_theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace vt {

ModuleFrame::ModuleFrame(QWidget *parent) : QWidget(parent), m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("moduleHost"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
}

void ModuleFrame::setModule(QWidget *module) {
    if (m_module && m_module->parentWidget() == this) m_column->removeWidget(m_module);
    m_module = module;
    // Adding to the layout also makes the frame the module's parent; stretch 1 gives it the full
    // height.
    if (module) m_column->addWidget(module, 1);
}

void ModuleFrame::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), AppTheme::color(AppTheme::hubBg));
}

} // namespace vt
