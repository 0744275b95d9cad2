#include "support/view_shot.h"
#include "widgets/card.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace vt;

namespace {

QWidget *shadowOf(QWidget *parent) { return parent->findChild<QWidget *>("cardShadow", Qt::FindDirectChildrenOnly); }

} // namespace

// The shadow is painted by a sibling under the card; it must go where the
// card goes and never outlive or outshow it.
TEST(CardShadow, FollowsTheCard)
{
    QWidget page;
    page.resize(400, 300);
    auto *card = new Card;
    card->fill(Qt::white).radius(12).shadow(QColor(0, 0, 0, 60), 10, 3);
    card->setParent(&page); // made first, placed later: the shadow moves along
    card->setGeometry(40, 40, 200, 120);
    page.show();
    QWidget *shadow = shadowOf(&page);
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_TRUE(shadow->geometry().contains(card->geometry()));
    EXPECT_EQ(shadow->geometry().center().y() - card->geometry().center().y(), 3);
    const QList<QObject *> kids = page.children();
    EXPECT_EQ(kids.indexOf(shadow) + 1, kids.indexOf(card)); // right under it

    card->move(10, 200);
    EXPECT_TRUE(shadow->geometry().contains(QRect(10, 200, 200, 100)));
    EXPECT_TRUE(page.rect().contains(shadow->geometry())); // clipped to the page

    card->hide();
    EXPECT_FALSE(shadow->isVisible());
    card->show();
    EXPECT_TRUE(shadow->isVisible());

    QPointer<QWidget> gone = shadow;
    delete card;
    EXPECT_TRUE(gone.isNull());
}

// The nine-patch keeps what the blur gives: dark under the card, fading out.
TEST(CardShadow, PixmapFadesOutwards)
{
    const QImage img = cardShadowPixmap(QSize(80, 60), 10, QColor(0, 0, 0, 200), 8, 1.0).toImage();
    const int m = cardShadowMargin(8);
    ASSERT_EQ(img.size(), QSize(80 + 2 * m, 60 + 2 * m));
    const int mid = img.height() / 2;
    EXPECT_GT(qAlpha(img.pixel(m + 40, mid)), 150);
    EXPECT_GT(qAlpha(img.pixel(m - 2, mid)), qAlpha(img.pixel(2, mid)));
    EXPECT_LT(qAlpha(img.pixel(0, 0)), 10);
}
