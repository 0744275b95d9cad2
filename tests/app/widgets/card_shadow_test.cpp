#include "support/view_shot.h"
#include "widgets/card.h"

#include <QPainter>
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

// A solid card paints a stretched tile of its corners: it must give the
// pixels the path itself gives, at every size, border and radius.
TEST(CardFace, TiledFaceMatchesThePath)
{
    struct Look {
        QColor fill, border;
        qreal width;
        int radius;
    };
    const Look looks[] = {
        {QColor(255, 255, 255), QColor(200, 120, 40), 1, 16},
        {QColor(250, 240, 230, 120), Qt::transparent, 0, 12}, // translucent, no border
        {QColor(30, 60, 90), QColor(240, 200, 0, 180), 2, 0},
        {QColor(255, 250, 240), QColor(90, 90, 90), 3, 24},
    };
    const QSize sizes[] = {{300, 90}, {61, 200}, {1000, 64}};
    const QColor page(120, 180, 140);
    for (const Look &l : looks)
        for (QSize sz : sizes) {
            QWidget host;
            host.setAutoFillBackground(true);
            QPalette pal;
            pal.setColor(QPalette::Window, page);
            host.setPalette(pal);
            host.resize(sz + QSize(20, 20));
            auto *card = new Card(&host);
            card->fill(l.fill).border(l.border, l.width).radius(l.radius);
            card->setGeometry(QRect(QPoint(10, 10), sz));
            const QImage got = host.grab().toImage().convertToFormat(QImage::Format_RGB32);

            QImage want(host.size(), QImage::Format_RGB32);
            want.fill(page);
            {
                QPainter p(&want);
                p.translate(10, 10);
                paintCardFace(p, sz, CardFace{l.fill, Qt::transparent, l.border, l.width, l.radius});
            }
            int worst = 0;
            QPoint at;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x) {
                    const QRgb a = got.pixel(x, y), b = want.pixel(x, y);
                    const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                    if (d > worst) worst = d, at = QPoint(x, y);
                }
            EXPECT_LE(worst, 2) << "radius " << l.radius << " border " << l.width << " size " << sz.width() << "x"
                                << sz.height() << " at " << at.x() << "," << at.y();
        }
}
