#pragma once
#include <QColor>
#include <QMargins>

class QWidget;

// A rounded fill and border painted behind a widget's own painting (a pill,
// a badge, a tinted note) instead of a per-widget style sheet: a widget with
// its own style sheet is polished again each time it moves to a new parent,
// which made pages of many pills slow to build.
namespace vt {

struct Backdrop {
    QColor fill;
    QColor border;       // invalid: no border
    double borderWidth = 1;
    double radius = 8;   // a radius above half the height makes round ends
    QMargins padding;    // inside the border
};

// Paints `b` behind `w` from now on; the padding and border become its contents margins.
void setBackdrop(QWidget *w, const Backdrop &b);

} // namespace vt
