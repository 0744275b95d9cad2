/*
 * Checks the Lal Kitab chart mostly without a window: buildScene turns a config, a language and a
 * side length into a list of shapes, and the tests look up texts, circles and lines in it and
 * compare their places and colours. Presses go through the static press and detectSouthHouse
 * functions, and once through a real widget to show that the mouse reaches the same callback. One
 * test paints a scene and samples pixels. The last two tests leave this chart and use SceneWidget
 * with small builders of their own, to pin when a kept scene is built and painted again.
 */
#include "special_chart_support.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/charts/lal_kitab_chart.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::fixedMeasure;
using vt::test::named;
using vt::test::textOf;

namespace {

// Fills in only the style and the houses. Tests that need a selected house or a tap callback set
// them on the returned copy.
LalKitabChartConfig config(const QString &style, QMap<int, QList<Planet>> map = {}) {
    LalKitabChartConfig c;
    c.style = style;
    c.houseMap = std::move(map);
    return c;
}

// Turns a fraction of the diagram into a point in the scene, so the tests don't depend on the
// margin around it: {0.5, 0.25} is halfway across and a quarter of the way down. The area comes
// from the D60 chart's scene, so these tests hold only while both charts use the same area.
QPointF inArea(double side, QPointF fraction) {
    const QRectF a = D60KarmicChartScene::diagramArea(side);
    return a.topLeft() + QPointF(fraction.x() * a.width(), fraction.y() * a.height());
}

} // namespace

// The styles are spelled "north", "East" and "SOUTH" on purpose: capitals must not matter, and
// East must give the same three by three layout as bengali.
TEST(LalKitabChart, HouseOneIsAriesInEveryStyle) {
    const double side = 420;
    const scene::Scene north = LalKitabChartScene::buildScene(config(QStringLiteral("north")), QStringLiteral("en"), side, fixedMeasure());
    ASSERT_TRUE(textOf(north, QStringLiteral("1 • Ar")));
    EXPECT_EQ(textOf(north, QStringLiteral("1 • Ar"))->pos, inArea(side, {0.5, 0.25}) - QPointF(0, 17));
    EXPECT_EQ(textOf(north, QStringLiteral("7 • Li"))->pos, inArea(side, {0.5, 0.75}) - QPointF(0, 17));
    const scene::Scene bengali = LalKitabChartScene::buildScene(config(QStringLiteral("East")), QStringLiteral("en"), side, fixedMeasure());
    ASSERT_TRUE(textOf(bengali, QStringLiteral("1 • Ar")));
    // 0.45 / 3 is 0.15 of the height, which is 45 percent of the way down the top middle cell of a
    // three by three grid. The label stands 15 pixels above that point.
    EXPECT_EQ(textOf(bengali, QStringLiteral("1 • Ar"))->pos, inArea(side, {0.5, 0.45 / 3}) - QPointF(0, 15));
    EXPECT_EQ(textOf(bengali, QStringLiteral("1 • Ar"))->color, 0xFF78716Cu); // house 1 is not red
    const scene::Scene south = LalKitabChartScene::buildScene(config(QStringLiteral("SOUTH")), QStringLiteral("en"), side, fixedMeasure());
    const QRectF a = D60KarmicChartScene::diagramArea(side);
    ASSERT_TRUE(textOf(south, QStringLiteral("1 Ar")));
    // In the four by four south grid house 1 is the second cell of the top row, so its left edge
    // is a quarter of the width in. The label sits 4 pixels right of and 3 below that corner, and
    // has no dot between number and sign.
    EXPECT_EQ(textOf(south, QStringLiteral("1 Ar"))->pos, a.topLeft() + QPointF(a.width() / 4 + 4, 3));
    EXPECT_EQ(textOf(south, QStringLiteral("1 Ar"))->color, 0xFF6B7280u);
    EXPECT_TRUE(textOf(south, QStringLiteral("Lal Kitab Teva")));
    EXPECT_TRUE(textOf(south, QStringLiteral("Fixed Aries Clockwise Grid")));
    for (const scene::Text *t : south.texts()) EXPECT_FALSE(t->text.contains(QStringLiteral("(Asc)")));
    // No arrows in any style.
    for (const scene::Scene *s : {&north, &bengali, &south})
        for (const scene::Line *l : test::itemsOf<scene::Line>(*s)) EXPECT_NE(l->width, 2);
}

TEST(LalKitabChart, EmptyHousesAndPlanetNames) {
    QMap<int, QList<Planet>> map;
    // Three occupants share one house, so their short names must come out as a single line in the
    // order they were added.
    map[1] << named(QStringLiteral("Sun")) << named(QStringLiteral("Ascendant")) << named(QStringLiteral("Gulika"));
    map[5] << named(QStringLiteral("Uranus"));
    const scene::Scene north = LalKitabChartScene::buildScene(config(QStringLiteral("north"), map), QStringLiteral("en"), 420, fixedMeasure());
    // Nothing is skipped: the ascendant entry and outer planets are listed, unknown names whole.
    const scene::Text *line = textOf(north, QStringLiteral("Su Asc Gulika"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->pixelSize, 11);
    EXPECT_EQ(line->letterSpacing, 0.3);
    EXPECT_TRUE(textOf(north, QStringLiteral("Ur")));
    int soya = 0;
    for (const scene::Text *t : north.texts())
        if (t->text == QStringLiteral("Soya")) {
            ++soya;
            EXPECT_TRUE(t->italic);
        }
    // Houses 1 and 5 are occupied, which leaves 12 - 2 = 10 empty ones, each with its own word.
    EXPECT_EQ(soya, 10);
    for (const char *style : {"south", "bengali"}) {
        const scene::Scene s = LalKitabChartScene::buildScene(config(QString::fromLatin1(style), map), QStringLiteral("en"), 420, fixedMeasure());
        EXPECT_FALSE(textOf(s, QStringLiteral("Soya"))) << style;
        int dashes = 0;
        // The comparison is true or false and adds 1 or 0, so this counts the dashes that mark
        // empty houses in these two styles.
        for (const scene::Text *t : s.texts()) dashes += t->text == QStringLiteral("—");
        EXPECT_EQ(dashes, 10) << style;
    }
    const scene::Scene hi = LalKitabChartScene::buildScene(config(QStringLiteral("north"), map), QStringLiteral("hi"), 420, fixedMeasure());
    EXPECT_TRUE(textOf(hi, QStringLiteral("1 • ") + LalKitabChartScene::signAbbr(1, QStringLiteral("hi"))));
    // 0 and 13 are the first numbers outside 1 to 12 and must give an empty text rather than a
    // neighbour's sign.
    EXPECT_EQ(LalKitabChartScene::signAbbr(0, QStringLiteral("en")), QString());
    EXPECT_EQ(LalKitabChartScene::signAbbr(13, QStringLiteral("en")), QString());
}

TEST(LalKitabChart, SouthCentrePressGoesToTheNearestCell) {
    const QSizeF size(400, 400);
    // With a side of 400 each cell is 100 wide, and the houses run clockwise from the second cell
    // of the top row. The point lies one pixel inside the empty centre, under house 1.
    EXPECT_EQ(LalKitabChartScene::detectSouthHouse({150, 101}, size), 1);  // just below Aries
    EXPECT_EQ(LalKitabChartScene::detectSouthHouse({250, 299}, size), 7);  // just above Libra
    // One pixel inside the centre's left edge, in the second row, so the nearest cell is house 11
    // in the left column.
    EXPECT_EQ(LalKitabChartScene::detectSouthHouse({101, 150}, size), 11);
    EXPECT_EQ(LalKitabChartScene::detectSouthHouse({399, 399}, size), 6);
    // A point outside the square is pulled to the nearest cell, here the top right corner.
    EXPECT_EQ(LalKitabChartScene::detectSouthHouse({500, -20}, size), 3);
    // A default QSizeF is -1 by -1, so no cell size can be worked out from it; the answer must
    // still be a house number, 1.
    EXPECT_EQ(LalKitabChartScene::detectSouthHouse({10, 10}, QSizeF()), 1);
}

TEST(LalKitabChart, PressReportsTheHouseAndItsPlanets) {
    QMap<int, QList<Planet>> map;
    map[4] << named(QStringLiteral("Moon"));
    QList<std::pair<int, QStringList>> taps;
    auto c = config(QStringLiteral("north"), map);
    // Stores names rather than planets, so the calls can be compared with plain lists. It holds
    // taps by reference, and the widget below appends to the same list.
    c.onHouseTap = [&](int h, const QList<Planet> &ps) {
        QStringList names;
        for (const Planet &p : ps) names << p.name;
        taps.append({h, names});
    };
    const double side = 420;
    LalKitabChartScene::press(c, inArea(side, {0.26, 0.5}), side);
    // House 11 is empty here, and a press on it must still be reported, with an empty list.
    LalKitabChartScene::press(c, inArea(side, {0.86, 0.28}), side);
    ASSERT_EQ(taps.size(), 2);
    EXPECT_EQ(taps[0], (std::pair<int, QStringList>{4, {QStringLiteral("Moon")}}));
    EXPECT_EQ(taps[1], (std::pair<int, QStringList>{11, {}}));

    LalKitabChart w(c);
    // The widget gets the same side as the scene, so points from inArea can be used as widget
    // positions.
    w.resize(420, 420);
    QTest::mousePress(&w, Qt::LeftButton, {}, inArea(side, {0.5, 0.45 / 3}).toPoint());
    ASSERT_EQ(taps.size(), 3);
    EXPECT_EQ(taps[2].first, 1);
}

TEST(LalKitabChart, SelectionAndBadInput) {
    auto c = config(QStringLiteral("north"));
    c.selectedHouse = 5;
    const auto circles = test::itemsOf<scene::Circle>(LalKitabChartScene::buildScene(c, QStringLiteral("en"), 420, fixedMeasure()));
    // A selected house is drawn as two circles: a translucent filled one first, then an outlined
    // one.
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0]->fill, 0x8CFDE68Au);
    EXPECT_EQ(circles[1]->strokeWidth, 1.6);
    QMap<int, QList<Planet>> odd;
    // Keys 0 and 14 name no house, so their planets must not be drawn. House 2 is valid but holds
    // a planet with an empty name.
    odd[0] << named(QStringLiteral("Sun"));
    odd[14] << named(QStringLiteral("Moon"));
    odd[2] << named(QString());
    for (const char *style : {"north", "south", "bengali"})
        for (int selected : {0, 13}) {
            // Selections 0 and 13 lie just outside the houses and must draw no circle.
            auto bad = config(QString::fromLatin1(style), odd);
            bad.selectedHouse = selected;
            const scene::Scene s = LalKitabChartScene::buildScene(bad, QStringLiteral("en"), 300, fixedMeasure());
            EXPECT_TRUE(test::itemsOf<scene::Circle>(s).empty());
            EXPECT_FALSE(textOf(s, QStringLiteral("Su")));
            EXPECT_FALSE(textOf(s, QStringLiteral("Mo")));
            // Nothing is compared at side 0; the call only has to return.
            LalKitabChartScene::buildScene(bad, QStringLiteral("en"), 0, fixedMeasure());
        }
}

TEST(LalKitabChart, RenderedPicture) {
    QMap<int, QList<Planet>> map;
    map[1] << named(QStringLiteral("Sun"));
    auto c = config(QStringLiteral("bengali"), map);
    c.selectedHouse = 7;
    const QImage img = test::paintScene(LalKitabChartScene::buildScene(c, QStringLiteral("en"), 300));
    const QRectF a = D60KarmicChartScene::diagramArea(300);
    EXPECT_TRUE(test::near(img.pixel(int(a.x() + a.width() / 3), 150), 0xFFC29343, 60)); // grid line
    EXPECT_TRUE(test::near(img.pixel(150, 150), 0xFFFFFDF8, 8));                                      // empty centre
    // 2/3 + 0.55/3 is 0.85 of the height, in the bottom middle cell, where house 7 stands. The
    // sample is taken 22 pixels above that point.
    EXPECT_TRUE(test::near(img.pixel(inArea(300, {0.5, 2.0 / 3 + 0.55 / 3}).toPoint() + QPoint(0, -22)),
                           0xFFFDE68A, 50)); // the selection circle of house 7
}

// A kept scene is built once for repaints of the page around it and again
// only after rebuild(); a view that keeps none builds it at every paint.
TEST(SceneWidget, KeptSceneIsBuiltAgainOnlyOnRebuild) {
    for (bool keep : {true, false}) {
        int builds = 0;
        SceneWidget w([&builds](double side) {
            ++builds;
            scene::Scene s;
            s.size = QSizeF(side, side);
            return s;
        });
        if (keep) w.keepScene();
        w.resize(200, 200);
        // grab() paints the widget into a pixmap, so each pass asks for one paint without a window
        // on screen.
        for (int i = 0; i < 3; ++i) (void)w.grab();
        EXPECT_EQ(builds, keep ? 1 : 3) << "keep " << keep;
        // The rebuild and the paint after it must add exactly one build in both modes, 1 to 2 when
        // kept and 3 to 4 when not.
        w.rebuild();
        (void)w.grab();
        EXPECT_EQ(builds, keep ? 2 : 4) << "keep " << keep;
        w.resize(300, 300); // a new side builds it for that side
        (void)w.grab();
        EXPECT_EQ(builds, keep ? 3 : 5) << "keep " << keep;
    }
}

// The kept scene is painted once into a picture: the picture shows what the
// scene shows after a rebuild, and fills the square at a new size.
TEST(SceneWidget, KeptScenePictureFollowsRebuildAndSize) {
    // The builder reads this variable by reference, so changing it alters the next build without
    // the widget being told.
    QRgb fill = 0xFF2E7D32;
    SceneWidget w([&fill](double side) {
        scene::Scene s;
        s.size = QSizeF(side, side);
        s.add(scene::Rect{QRectF(0, 0, side, side), fill, fill});
        return s;
    });
    w.keepScene();
    w.resize(200, 200);
    EXPECT_EQ(w.grab().toImage().pixel(100, 100), 0xFF2E7D32);
    fill = 0xFFC62828;
    EXPECT_EQ(w.grab().toImage().pixel(100, 100), 0xFF2E7D32); // kept until told
    w.rebuild();
    EXPECT_EQ(w.grab().toImage().pixel(100, 100), 0xFFC62828);
    w.resize(300, 300);
    const QImage bigger = w.grab().toImage();
    EXPECT_EQ(bigger.pixel(290, 290), 0xFFC62828); // the whole larger square, not the old picture's corner
}
