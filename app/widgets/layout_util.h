#pragma once
#include <QLayout>
#include <QWidget>

namespace vt {

// Empties a layout for a rebuild: its widgets (also those of nested layouts)
// are deleted, nested layouts and spacers too. The layout itself stays.
inline void clearLayout(QLayout *layout) {
    if (!layout) return;
    while (QLayoutItem *it = layout->takeAt(0)) {
        if (QWidget *w = it->widget()) {
            w->hide();
            w->deleteLater();
            delete it;
        } else if (QLayout *sub = it->layout()) {
            clearLayout(sub);
            delete sub; // the item is the layout
        } else {
            delete it;
        }
    }
}

} // namespace vt
