// A tiny application library for the engine, host and plug-in tests: its
// entry point shows a labelled root widget, like the real one but without
// services or network.
#include "vt_engine/engine.h"

#include <QLabel>
#include <QTimer>

extern "C" Q_DECL_EXPORT void vt_app_main() {
    auto *root = new QLabel(QStringLiteral("Test application"));
    root->setObjectName(QStringLiteral("testAppRoot"));
    vt::engine::runApp(root);
}

// Hands its root over only after a delay, as an entry point that awaits its
// start-up work does.
extern "C" Q_DECL_EXPORT void vt_app_main_late() {
    QTimer::singleShot(30, [] {
        auto *root = new QLabel(QStringLiteral("Late application"));
        root->setObjectName(QStringLiteral("lateAppRoot"));
        vt::engine::runApp(root);
    });
}
