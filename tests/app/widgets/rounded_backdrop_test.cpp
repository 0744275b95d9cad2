// The painted backdrop behind pills and badges: its padding and border take
// room as a style sheet's would, it is painted under the widget's own text,
// and setting it again replaces it instead of painting twice.
#include "widgets/rounded_backdrop.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

using namespace vt;

namespace {

QImage shot(QWidget &w) {
    w.resize(w.sizeHint().expandedTo(QSize(60, 30)));
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    w.render(&img);
    return img;
}

} // namespace

TEST(RoundedBackdrop, PaddingAndBorderTakeRoomAndTheFillIsPaintedUnderTheText) {
    QLabel plain(QStringLiteral("H4"));
    QLabel pill(QStringLiteral("H4"));
    setBackdrop(&pill, {.fill = QColor(0, 0, 255), .border = QColor(255, 0, 0), .borderWidth = 1, .radius = 4,
                        .padding = {8, 2, 8, 2}});
    EXPECT_EQ(pill.contentsMargins(), QMargins(9, 3, 9, 3));
    EXPECT_EQ(pill.sizeHint() - plain.sizeHint(), QSize(18, 6));

    const QImage img = shot(pill);
    EXPECT_EQ(img.pixelColor(3, img.height() / 2), QColor(0, 0, 255)); // inside the border, left of the text
    EXPECT_EQ(img.pixelColor(img.width() / 2, 0).red(), 255);          // the border on the top edge

    // Set again: the new look replaces the old one and the margins do not add up.
    setBackdrop(&pill, {.fill = QColor(0, 128, 0), .radius = 4});
    EXPECT_EQ(pill.contentsMargins(), QMargins());
    const QImage again = shot(pill);
    EXPECT_EQ(again.pixelColor(again.width() - 3, again.height() / 2), QColor(0, 128, 0)); // right of the text
    EXPECT_EQ(pill.children().size(), 1);
}
