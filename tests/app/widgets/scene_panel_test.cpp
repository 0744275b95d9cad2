#include "widgets/scene_panel.h"

#include "support/view_shot.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace vt;

TEST(ScenePanelText, ElidedFitsItsRoom)
{
    test::ThemeScope theme;
    const QString text = QStringLiteral("Marriage, Spouse, Dharma and the Strength of the Soul");
    const double whole = panel::textWidth(text, 12, 400);
    const struct {
        double room;
        bool cut;
    } cases[] = {{whole + 1, false}, {whole - 1, true}, {whole / 2, true}, {1, true}};
    for (const auto &c : cases) {
        const QString shown = panel::elided(text, c.room, 12, 400);
        if (!c.cut) {
            EXPECT_EQ(shown, text);
            continue;
        }
        EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << c.room;
        EXPECT_TRUE(text.startsWith(shown.chopped(1))) << c.room;
        EXPECT_GE(shown.size(), 2) << c.room; // never the ellipsis alone
        if (c.room > 40) {
            EXPECT_LE(panel::textWidth(shown, 12, 400), c.room) << c.room;
            // As long as fits: one more letter would not.
            EXPECT_GT(panel::textWidth(text.left(shown.size()) + QStringLiteral("…"), 12, 400), c.room) << c.room;
        }
    }
}

// Painted buttons: a press inside a target calls it with its key, a press
// beside it calls nothing, and a relayout picks up what the layout reads.
TEST(ScenePanelHits, PressesReachTheirTargets)
{
    test::ThemeScope theme;
    QString label = QStringLiteral("one");
    ScenePanel p([&label](double w) {
        scene::Scene sc;
        sc.size = QSizeF(w, 60);
        sc.add(panel::textItem(label, QPointF(10, 30), scene::Anchor::CenterLeft, 12, 400, 0xFF000000));
        return sc;
    });
    QStringList pressed;
    p.setHits([](double w) { return QList<ScenePanel::Hit>{{QRectF(0, 0, w / 2, 60), "left"}, {QRectF(w / 2, 0, w / 2, 30), "right"}}; },
              [&](const QString &k) { pressed << k; });
    p.resize(200, 60);
    p.show();
    EXPECT_EQ(p.hitRect("right"), QRectF(100, 0, 100, 30));
    EXPECT_TRUE(p.hitRect("none").isEmpty());
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(150, 50)); // below the right target
    EXPECT_EQ(pressed, (QStringList{"left", "right"}));
    EXPECT_EQ(p.sceneNow().texts().front()->text, "one");
    label = QStringLiteral("two");
    EXPECT_EQ(p.sceneNow().texts().front()->text, "one"); // kept for the width it was laid out for
    p.relayout();
    EXPECT_EQ(p.sceneNow().texts().front()->text, "two");
}

// A layout pass asks for the size hint's width and the real one in turn:
// each width is laid out once until the inputs change.
TEST(ScenePanelCache, WidthsAskedInTurnAreLaidOutOnce)
{
    int layouts = 0;
    ScenePanel p([&layouts](double w) {
        ++layouts;
        scene::Scene sc;
        sc.size = QSizeF(w, 10000 / w);
        return sc;
    });
    for (int round = 0; round < 3; ++round)
        for (int w : {600, 900, 1200})
            EXPECT_EQ(p.heightForWidth(w), int(std::ceil(10000.0 / w)));
    EXPECT_EQ(layouts, 3);
    p.relayout();
    p.heightForWidth(900);
    EXPECT_EQ(layouts, 4);
}
