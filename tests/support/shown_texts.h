#pragma once
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// Every text a view shows under `root`, in a fixed order: its visible
// labels and buttons, then the texts its scenes paint. Two calls compare
// equal when the view shows the same texts (a language there and back).
namespace vt::test {

inline QStringList shownTexts(const QWidget *root) {
    QStringList out;
    for (const QLabel *l : root->findChildren<QLabel *>())
        if (l->isVisibleTo(root)) out << l->text();
    for (const QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(root)) out << b->text();
    const auto painted = [&out](const scene::Scene &sc) {
        for (const scene::Text *t : sc.texts()) out << t->text;
    };
    for (const ScenePanel *p : root->findChildren<ScenePanel *>())
        if (p->isVisibleTo(root)) painted(p->sceneNow());
    for (const SceneWidget *w : root->findChildren<SceneWidget *>())
        if (w->isVisibleTo(root)) painted(w->sceneNow());
    return out;
}

} // namespace vt::test
