#pragma once
#include <QWidget>

// A page of cards in a scroll area repaints only what changed: the page's
// content widgets grow and shrink at the bottom as a card opens or closes,
// and a widget resized is painted whole unless its contents are static (the
// cards that move are painted again by the move itself).
namespace vt {

inline void paintOnlyWhatChanges(QWidget *content, const QWidget *viewport)
{
    for (QWidget *w = content; w && w != viewport; w = w->parentWidget()) w->setAttribute(Qt::WA_StaticContents);
}

} // namespace vt
