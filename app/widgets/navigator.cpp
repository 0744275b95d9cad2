#include "widgets/navigator.h"

#include "widgets/bottom_sheet.h"
#include "widgets/navigation_stack.h"

#include <QWidget>

namespace vt {

Navigator *Navigator::of(const QWidget *w) {
    for (QWidget *p = const_cast<QWidget *>(w); p;) {
        if (auto *n = dynamic_cast<Navigator *>(p)) return n;
        // A sheet or drawer belongs to the page that opened it.
        auto *overlay = qobject_cast<ModalOverlay *>(p);
        p = overlay && overlay->anchor() ? overlay->anchor() : p->parentWidget();
    }
    NavigationStack *root = NavigationStack::root(w);
    return root ? dynamic_cast<Navigator *>(root->first()) : nullptr;
}

} // namespace vt
