#pragma once
#include <QGridLayout>
#include <QList>
#include <QPushButton>
#include <algorithm>

namespace vt {

// Lays the buttons out two a row while each fits half of `width`, else one
// a row (long names in some languages); called again when their texts change.
template <class B>
void placeTwoOrOneARow(QGridLayout *grid, const QList<B *> &buttons, int width)
{
    const int half = (width - grid->horizontalSpacing()) / 2;
    const int columns =
        std::all_of(buttons.begin(), buttons.end(), [half](const QPushButton *b) { return b->sizeHint().width() <= half; }) ? 2 : 1;
    for (int i = 0; i < buttons.size(); ++i) {
        grid->removeWidget(buttons[i]);
        grid->addWidget(buttons[i], i / columns, i % columns);
    }
}

} // namespace vt
