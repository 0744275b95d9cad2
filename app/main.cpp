#include "vt_engine/engine.h"

#include <QLabel>

// Entry point of the application library; the engine calls it with no arguments.
extern "C" Q_DECL_EXPORT void vt_app_main() {
    auto *root = new QLabel(QStringLiteral("Veltrana"));
    root->setAlignment(Qt::AlignCenter);
    vt::engine::runApp(root);
}
