#pragma once
#include <QBoxLayout>
#include <QLayout>
#include <QPalette>
#include <QWidget>
#include <initializer_list>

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

// A plain widget and the margin-less box layout it holds; a spacing of -1
// keeps the style's.
template <class Box>
struct BareBox {
    QWidget *widget;
    Box *layout;
};
template <class Box>
inline BareBox<Box> bareBox(int spacing) {
    auto *w = new QWidget;
    auto *box = new Box(w);
    box->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0) box->setSpacing(spacing);
    return {w, box};
}
inline BareBox<QVBoxLayout> bareColumn(int spacing = -1) { return bareBox<QVBoxLayout>(spacing); }
inline BareBox<QHBoxLayout> bareRow(int spacing = -1) { return bareBox<QHBoxLayout>(spacing); }

// Paints the widget's background in `color` (its palette's window colour).
inline void fillBackground(QWidget *w, const QColor &color) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

// A page's own column, margin-less and without spacing, over `color`.
inline QVBoxLayout *filledColumn(QWidget *page, const QColor &color) {
    fillBackground(page, color);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// Two columns side by side in the given proportion, each a column of widgets
// held at the top (end each with addStretch(1)): a taller column does not
// stretch the other's cards. Widgets made with a column as their parent are
// styled once; moved in later, a widget already polished is styled again.
struct ColumnPair {
    QWidget *row, *left, *right;
    QVBoxLayout *leftColumn, *rightColumn;
};
inline ColumnPair columnPair(int leftStretch, int rightStretch, int spacing = 14, QWidget *parent = nullptr) {
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(spacing);
    const auto column = [row, spacing](QVBoxLayout *&v) {
        auto *c = new QWidget(row);
        v = new QVBoxLayout(c);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(spacing);
        return c;
    };
    ColumnPair p{row, nullptr, nullptr, nullptr, nullptr};
    p.left = column(p.leftColumn);
    p.right = column(p.rightColumn);
    h->addWidget(p.left, leftStretch);
    h->addWidget(p.right, rightStretch);
    return p;
}

inline QWidget *twoColumns(std::initializer_list<QWidget *> left, int leftStretch,
                           std::initializer_list<QWidget *> right, int rightStretch, int spacing = 14) {
    const ColumnPair p = columnPair(leftStretch, rightStretch, spacing);
    for (QWidget *w : left) p.leftColumn->addWidget(w);
    p.leftColumn->addStretch(1);
    for (QWidget *w : right) p.rightColumn->addWidget(w);
    p.rightColumn->addStretch(1);
    return p.row;
}

} // namespace vt
