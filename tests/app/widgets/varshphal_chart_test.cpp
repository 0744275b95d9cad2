/*
 * Checks the annual chart by building its scene for a known result and searching the texts,
 * rectangles and polygons in it. leoYear supplies the result, config adds the style and build lays
 * it out at a fixed side, so expected positions can be written as fractions of that side. houseAt
 * is asked directly which house lies under a point. A real widget is created just for the mouse
 * test, and the last test alone paints pixels.
 */
#include "special_chart_support.h"
#include "widgets/charts/varshphal_chart.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::fixedMeasure;
using vt::test::named;
using vt::test::textOf;

namespace {

// Within the 260 to 370 that sideFor allows, and divisible by four, which gives South cells of
// exactly 90.
constexpr double kSide = 360;

// Leo is sign 5, so house h holds sign (5 + h - 2) % 12 + 1: house 1 gives 5 and house 8 gives 12.
VarshphalResultPtr leoYear(int munthaHouse = 1) {
    auto r = std::make_shared<VarshphalResult>();
    r->year = 2026;
    r->age = 36;
    r->varshaLagnaSign = QStringLiteral("Leo");
    r->varshaLagnaSignNo = 5;
    r->munthaHouse = munthaHouse;
    // The remainder keeps the sign valid for any positive house: house 1 gives sign 5, and the 40
    // used in BadInput gives 43 % 12 + 1 = 8.
    r->munthaSign = signNameOfNumber((5 + munthaHouse - 2) % 12 + 1);
    r->yearLord = QStringLiteral("Saturn");
    for (int h = 1; h <= 12; ++h) r->houseMap[h] = {};
    // The second argument marks Saturn retrograde, which the chart writes as Sa® while Ketu stays
    // a plain Ke.
    r->houseMap[1] = {named(QStringLiteral("Saturn"), true), named(QStringLiteral("Ketu"))};
    r->houseMap[4] = {named(QStringLiteral("Moon"))};
    return r;
}

VarshphalChartConfig config(const QString &style, VarshphalResultPtr r = leoYear()) {
    VarshphalChartConfig c;
    c.result = std::move(r);
    c.style = style;
    return c;
}

scene::Scene build(const VarshphalChartConfig &c) { return VarshphalChartScene::buildScene(c, kSide, fixedMeasure()); }

// northHouseCentre works in fractions of the side. At 360 the box is 86.4 wide and 79.2 high;
// labels are expected inside it and taps are accepted there.
QRectF boxOf(int house) {
    const QPointF c = VarshphalChartScene::northHouseCentre(house) * kSide;
    return {c.x() - 0.12 * kSide, c.y() - 0.11 * kSide, 0.24 * kSide, 0.22 * kSide};
}

// Unfilled polygons are left out, so in the North style what remains is the highlight of the
// selected house.
std::vector<const scene::Polygon *> fills(const scene::Scene &s) {
    std::vector<const scene::Polygon *> out;
    for (const scene::Polygon *p : test::itemsOf<scene::Polygon>(s))
        if (p->fill) out.push_back(p);
    return out;
}

} // namespace

TEST(VarshphalChart, SideFollowsTheWidth) {
    EXPECT_EQ(VarshphalChartScene::sideFor(200), 260);
    EXPECT_EQ(VarshphalChartScene::sideFor(300), 300);
    EXPECT_EQ(VarshphalChartScene::sideFor(1000), 370);
    EXPECT_EQ(VarshphalChartScene::sideFor(std::numeric_limits<double>::infinity()), 370);
    // NaN compares false with both limits, so std::clamp would hand it through; like the unbounded
    // widths, it must give the largest side.
    EXPECT_EQ(VarshphalChartScene::sideFor(qQNaN()), 370);
    EXPECT_EQ(VarshphalChartScene::sideFor(QWIDGETSIZE_MAX), 370);
}

TEST(VarshphalChart, StyleNames) {
    EXPECT_TRUE(textOf(build(config(QStringLiteral("sOuTh"))), QStringLiteral("VARSHPHAL")));
    for (const char *bengali : {"BENGALI", "east"}) {
        const scene::Scene s = build(config(QString::fromLatin1(bengali)));
        EXPECT_EQ(test::allTexts(s), QStringList({QStringLiteral("Bengali Style Varshphal Chart"),
                                                  QStringLiteral("Lagna: Leo • Muntha: Leo")}));
        // The Bengali style shows just two captions, so even its middle belongs to no house.
        EXPECT_EQ(VarshphalChartScene::houseAt(config(QString::fromLatin1(bengali)), {180, 180}, kSide), 0);
    }
    // An empty or unknown style falls back to North. The full word MUNTHA identifies it, because
    // the South style writes MUN.
    for (const char *north : {"", "diamond", "North"})
        EXPECT_TRUE(textOf(build(config(QString::fromLatin1(north))), QStringLiteral("MUNTHA")));
}

TEST(VarshphalChart, NorthHousesSignsAndMarks) {
    const scene::Scene s = build(config(QStringLiteral("North")));
    // House 1 holds sign 5, house 8 sign 12; each number sits inside its house's box.
    const scene::Text *one = textOf(s, QStringLiteral("5"));
    ASSERT_TRUE(one);
    EXPECT_TRUE(boxOf(1).contains(one->pos));
    EXPECT_EQ(one->color, 0xFFFFD54Fu);
    ASSERT_TRUE(textOf(s, QStringLiteral("12")));
    EXPECT_TRUE(boxOf(8).contains(textOf(s, QStringLiteral("12"))->pos));
    ASSERT_TRUE(textOf(s, QStringLiteral("MUNTHA")));
    EXPECT_TRUE(boxOf(1).contains(textOf(s, QStringLiteral("MUNTHA"))->pos));
    // The retrograde lord of the year on a gold chip; Ketu plain.
    const scene::Text *sa = textOf(s, QStringLiteral("Sa®"));
    ASSERT_TRUE(sa);
    EXPECT_EQ(sa->color, 0xFF7C2D12u);
    bool goldChip = false;
    for (const scene::Rect *r : test::itemsOf<scene::Rect>(s))
        goldChip = goldChip || (r->fill == 0xFFFFD54Fu && r->stroke == 0xFF7C2D12u && r->rect.contains(sa->pos));
    EXPECT_TRUE(goldChip);
    EXPECT_EQ(textOf(s, QStringLiteral("Ke"))->color, 0xFF1F2937u);
    EXPECT_TRUE(fills(s).empty()); // nothing selected
}

TEST(VarshphalChart, NorthSelectionFillsTheHouseRegion) {
    auto c = config(QStringLiteral("North"));
    c.selectedHouse = 10;
    auto f = fills(build(c));
    ASSERT_EQ(f.size(), 1u);
    // At side 360 these are (360, 180), (270, 90), (180, 180) and (270, 270): the diamond at the
    // right edge.
    EXPECT_EQ(f[0]->points, QPolygonF({{kSide, kSide / 2}, {0.75 * kSide, kSide / 4}, {kSide / 2, kSide / 2},
                                       {0.75 * kSide, 0.75 * kSide}}));
    EXPECT_EQ(f[0]->fill, 0x50FFD54Fu);
    // Another house fills its own triangle.
    c.selectedHouse = 3;
    f = fills(build(c));
    ASSERT_EQ(f.size(), 1u);
    // The points are (36, 90) and its mirror image (324, 90), so a highlight on the wrong side
    // fails one of the two checks.
    EXPECT_TRUE(f[0]->points.containsPoint(QPointF(0.1, 0.25) * kSide, Qt::OddEvenFill));
    EXPECT_FALSE(f[0]->points.containsPoint(QPointF(0.9, 0.25) * kSide, Qt::OddEvenFill));
}

TEST(VarshphalChart, SouthCells) {
    auto c = config(QStringLiteral("South"));
    c.selectedHouse = 10; // the tenth sign from Leo: Taurus, top row third column
    const scene::Scene s = build(c);
    const double cw = kSide / 4;
    // In the South style the signs keep their cells and the houses move with the ascendant. With
    // cells of 90, Leo starts at (270, 180), Taurus at (180, 0) and Cancer at (270, 90).
    const QRectF leo(3 * cw, 2 * cw, cw, cw), taurus(2 * cw, 0, cw, cw), cancer(3 * cw, cw, cw, cw);
    bool ascFill = false, selFill = false;
    for (const scene::Rect *r : test::itemsOf<scene::Rect>(s)) {
        ascFill = ascFill || (r->rect == leo && r->fill == 0xFFFEF3C7u);
        selFill = selFill || (r->rect == taurus && r->fill == 0x78FFD54Fu);
    }
    EXPECT_TRUE(ascFill);
    EXPECT_TRUE(selFill);
    for (const char *t : {"Le", "ASC", "MUN", "Sa®", "Ke"}) {
        ASSERT_TRUE(textOf(s, QString::fromUtf8(t))) << t;
        EXPECT_TRUE(leo.contains(textOf(s, QString::fromUtf8(t))->pos)) << t;
    }
    EXPECT_EQ(textOf(s, QStringLiteral("Sa®"))->color, 0xFFB45309u);
    EXPECT_EQ(textOf(s, QStringLiteral("ASC"))->color, AppTheme::varshphalMuntha);
    EXPECT_TRUE(textOf(s, QStringLiteral("Age 36 • 2026")));
    EXPECT_TRUE(textOf(s, QStringLiteral("Lord: Saturn")));
    EXPECT_EQ(textOf(s, QStringLiteral("VARSHPHAL"))->letterSpacing, 1.5);
    // Cancer is sign 4, one before Leo: (4 - 5 + 12) % 12 + 1 = 12.
    EXPECT_EQ(VarshphalChartScene::houseAt(c, cancer.center(), kSide), 12);
    EXPECT_EQ(VarshphalChartScene::houseAt(c, leo.center(), kSide), 1);
    // The four middle cells carry the title texts and are no house.
    EXPECT_EQ(VarshphalChartScene::houseAt(c, {kSide / 2, kSide / 2}, kSide), 0);
    // Moon in house 4: Scorpio, bottom row second column.
    EXPECT_TRUE(QRectF(cw, 3 * cw, cw, cw).contains(textOf(s, QStringLiteral("Mo"))->pos));
}

TEST(VarshphalChart, NorthTapsInsideBoxesOnly) {
    QList<int> taps;
    auto c = config(QStringLiteral("North"));
    c.onHouseTap = [&](int h) { taps << h; };
    EXPECT_EQ(VarshphalChartScene::houseAt(c, boxOf(3).center(), kSide), 3);
    // One pixel inside the corner still counts as the house.
    EXPECT_EQ(VarshphalChartScene::houseAt(c, boxOf(12).topRight() + QPointF(-1, 1), kSide), 12);
    EXPECT_EQ(VarshphalChartScene::houseAt(c, {kSide / 2 + 3, kSide / 2 + 3}, kSide), 0);
    EXPECT_EQ(VarshphalChartScene::houseAt(c, {qQNaN(), 3}, kSide), 0);
    VarshphalChart w(c);
    // Gives the widget the side used by boxOf, so scene positions serve as mouse positions.
    w.resize(int(kSide), int(kSide));
    QTest::mousePress(&w, Qt::LeftButton, {}, boxOf(3).center().toPoint());
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(int(kSide / 2), int(kSide / 2)));
    // The second press, in the middle, falls between the boxes and must not call back with 0.
    EXPECT_EQ(taps, QList<int>({3}));
}

TEST(VarshphalChart, BadInput) {
    // A changed copy with every number out of range: Muntha in house 40, ascendant sign 0 and a
    // planet in house 13. These are to be left out of the drawing, not wrapped into a valid house.
    auto odd = std::make_shared<VarshphalResult>(*leoYear(40));
    odd->varshaLagnaSignNo = 0;
    odd->houseMap.clear();
    odd->houseMap[13] = {named(QStringLiteral("Sun"))};
    for (const char *style : {"North", "South", "Bengali"}) {
        auto c = config(QString::fromLatin1(style), odd);
        c.selectedHouse = 77;
        const scene::Scene s = build(c);
        EXPECT_FALSE(textOf(s, QStringLiteral("Su"))) << style;
        EXPECT_FALSE(textOf(s, QStringLiteral("MUNTHA"))) << style;
        EXPECT_FALSE(textOf(s, QStringLiteral("ASC"))) << style;
        // The answers do not matter here; the calls just have to survive points in two corners and
        // the middle.
        for (double x : {5.0, 180.0, 355.0}) VarshphalChartScene::houseAt(c, {x, x}, kSide);
        auto none = config(QString::fromLatin1(style), nullptr);
        EXPECT_TRUE(build(none).texts().empty()) << style;
        EXPECT_EQ(VarshphalChartScene::houseAt(none, {5, 5}, kSide), 0);
    }
}

TEST(VarshphalChart, RenderedPicture) {
    auto c = config(QStringLiteral("North"));
    c.selectedHouse = 1;
    const QImage img = test::paintScene(VarshphalChartScene::buildScene(c, 300));
    // The highlight has alpha 80 of 255. FFD54F laid over the cream FFFBEB gives about FFEFBA, at
    // most 26 away from the expected colour in any channel.
    EXPECT_TRUE(test::near(img.pixel(150, 140), 0xFFFFE9A0, 30)); // house 1, highlighted over cream
    EXPECT_TRUE(test::near(img.pixel(150, 200), 0xFFFFFBEB, 8));  // house 7, cream
    EXPECT_TRUE(test::near(img.pixel(1, 150), 0xFF7C2D12, 40));   // the border
}
