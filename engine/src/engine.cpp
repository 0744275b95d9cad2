#include "vt_engine/engine.h"

#include <QPointer>
#include <QWidget>

namespace vt::engine {

namespace {
QPointer<QWidget> g_root;
}

void runApp(QWidget *root) { g_root = root; }

QWidget *takeRootWidget() {
    QWidget *w = g_root.data();
    g_root.clear();
    return w;
}

} // namespace vt::engine
