/*
 * Checks a twelve-house chart at several levels: which aspects follow from planet positions, what
 * the scene builder draws in its North, South and Bengali layouts, which house a point falls in,
 * and how the widget reports a press. A config built by the small helpers below goes into the
 * scene builder, which returns a list of lines, rectangles, circles, polygons and texts. The tests
 * find items by type or exact text and compare them with positions worked out from the same
 * diagram area. Layout tests pass a fixed text measure so that widths do not depend on installed
 * fonts. The last test paints a scene into an image and samples its pixels.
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

// Appends with <<, so a house listed twice gathers both lists of names, in order. House numbers
// are not checked here, which lets the bad-input test put planets in houses 0, 13 and -4.
HouseMap mapOf(std::initializer_list<std::pair<int, QStringList>> houses) {
    HouseMap m;
    for (const auto &[house, names] : houses)
        for (const QString &n : names) m[house] << named(n);
    return m;
}

// Starts with no house selected and aspects switched off, so a test that needs either must set it
// on the returned config. aspectMode, size and onHouseTap are left at whatever the struct gives
// them.
D60KarmicChartConfig config(const QString &style, int asc = 5, HouseMap map = {}) {
    D60KarmicChartConfig c;
    c.ascSign = asc;
    c.houseMap = std::move(map);
    c.style = style;
    c.selectedHouse = 0;
    c.showAspects = false;
    c.label = QStringLiteral("D9 (Navamsa)");
    return c;
}

// Anchors are stored as fractions of the diagram, so they are scaled by the diagram area and
// shifted by its corner. The area is inset from the full square, and multiplying by side alone
// would miss the drawn position.
QPointF northAt(double side, int house) {
    const QRectF a = D60KarmicChartScene::diagramArea(side);
    const QPointF f = varga::northAnchor(house);
    return a.topLeft() + QPointF(f.x() * a.width(), f.y() * a.height());
}

// One row of the aspect table. The expected list is compared index by index, so its order is part
// of the check.
struct AspectCase {
    const char *name;
    HouseMap map;
    QString mode;
    int selected;
    QList<std::tuple<int, int, QString, QString>> expected; // from, to, kind, label
};

} // namespace

// Fixes both the set of aspects and their order: houses ascending, and for one planet the 7th
// first, then its special aspects from the lower to the higher count. Code that draws arrows
// inherits this order.
TEST(D60AspectRules, ResolveFollowsTheRulesHouseByHouse) {
    // Houses are counted with the planet's own house as 1 and wrap after 12: Saturn in 11 reaches
    // 1 by its 3rd (11, 12, 1) and 8 by its 10th. Selected mode keeps an aspect that starts or
    // ends in the selected house, so with 7 chosen Venus in 3, which aspects 9, drops out. An
    // unmatched mode such as "All" acts like selected mode, while "none" gives nothing even though
    // Mars stands in the selected house.
    const QList<AspectCase> cases = {
        {"mars alone", mapOf({{1, {"Mars"}}}), "all", 1,
         {{1, 7, "7th Direct", "Ma 7th"}, {1, 4, "4th Special", "Ma 4th"}, {1, 8, "8th Special", "Ma 8th"}}},
        {"saturn in 11", mapOf({{11, {"Saturn"}}}), "all", 1,
         {{11, 5, "7th Direct", "Sa 7th"}, {11, 1, "3rd Special", "Sa 3rd"}, {11, 8, "10th Special", "Sa 10th"}}},
        {"jupiter in 12", mapOf({{12, {"Jupiter"}}}), "all", 1,
         {{12, 6, "7th Direct", "Ju 7th"}, {12, 4, "5th Special", "Ju 5th"}, {12, 8, "9th Special", "Ju 9th"}}},
        {"special, luminaries only", mapOf({{1, {"Sun"}}, {4, {"Moon"}}}), "special", 1, {}},
        {"special, nodes", mapOf({{2, {"Rahu"}}, {8, {"Ketu"}}}), "special", 1,
         {{2, 6, "5th Special", "Ra 5th"}, {2, 10, "9th Special", "Ra 9th"},
          {8, 12, "5th Special", "Ke 5th"}, {8, 4, "9th Special", "Ke 9th"}}},
        {"selected 7", mapOf({{1, {"Sun"}}, {4, {"Mars"}}, {7, {"Moon"}}, {3, {"Venus"}}}), "selected", 7,
         {{1, 7, "7th Direct", "Su 7th"}, {4, 7, "4th Special", "Ma 4th"}, {7, 1, "7th Direct", "Mo 7th"}}},
        {"outer planet", mapOf({{2, {"Uranus"}}}), "all", 1, {{2, 8, "7th Direct", "Uranus 7th"}}},
        {"mode none", mapOf({{1, {"Mars"}}}), "none", 1, {}},
        {"mode compared exactly", mapOf({{1, {"Mars"}}}), "All", 4, {{1, 4, "4th Special", "Ma 4th"}}},
    };
    for (const AspectCase &tc : cases) {
        D60KarmicChartConfig c = config(QStringLiteral("North"), 1, tc.map);
        // The helper leaves aspects off, and resolveAspects returns an empty list in that state
        // whatever the mode.
        c.showAspects = true;
        c.aspectMode = tc.mode;
        c.selectedHouse = tc.selected;
        const QList<D60AspectRule> rules = D60KarmicChartScene::resolveAspects(c);
        // Must stop the test on a mismatch, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(rules.size(), tc.expected.size()) << tc.name;
        for (int i = 0; i < rules.size(); ++i) {
            const auto &[from, to, kind, label] = tc.expected[i];
            EXPECT_EQ(rules[i].fromHouse, from) << tc.name << " #" << i;
            EXPECT_EQ(rules[i].toHouse, to) << tc.name << " #" << i;
            EXPECT_EQ(rules[i].kind, kind) << tc.name << " #" << i;
            EXPECT_EQ(rules[i].label, label) << tc.name << " #" << i;
            // The rule carries the planet's full name next to its shortened label, and its colour
            // has to be the one the lookup gives for that name.
            EXPECT_EQ(rules[i].color, D60KarmicChartScene::getPlanetColor(rules[i].planet)) << tc.name;
        }
    }
    // showAspects is still false here, so the mode "all" alone must not produce Mars's three
    // aspects.
    D60KarmicChartConfig off = config(QStringLiteral("North"), 1, mapOf({{1, {"Mars"}}}));
    off.aspectMode = QStringLiteral("all");
    EXPECT_TRUE(D60KarmicChartScene::resolveAspects(off).isEmpty());
}

// Names are matched with their exact case: "mars" gets the same fallback colour as Uranus, which
// has no colour of its own. The counting checks include the start house, so the 7th from 8 runs 8,
// 9, 10, 11, 12, 1, 2.
TEST(D60AspectRules, ColoursAndHouseCounting) {
    EXPECT_EQ(D60KarmicChartScene::getPlanetColor(QStringLiteral("Mars")), 0xFFDC2626u);
    EXPECT_EQ(D60KarmicChartScene::getPlanetColor(QStringLiteral("Saturn")), 0xFF6B21A8u);
    EXPECT_EQ(D60KarmicChartScene::getPlanetColor(QStringLiteral("Rahu")), AppTheme::vargaPlanets.rahu);
    EXPECT_EQ(D60KarmicChartScene::getPlanetColor(QStringLiteral("Ketu")), AppTheme::vargaPlanets.ketu);
    EXPECT_EQ(D60KarmicChartScene::getPlanetColor(QStringLiteral("mars")), 0xFF8B1A1Au);
    EXPECT_EQ(D60KarmicChartScene::getPlanetColor(QStringLiteral("Uranus")), 0xFF8B1A1Au);
    EXPECT_EQ(varga::nthHouse(1, 7), 7);
    EXPECT_EQ(varga::nthHouse(8, 7), 2);
    EXPECT_EQ(varga::nthHouse(11, 3), 1);
    EXPECT_EQ(varga::nthHouse(12, 10), 9);
}

// An arrow needs some length: 17 px draws nothing at all, and 18 px, tried at the end, is the
// shortest length seen to draw. A NaN end point must also leave the scene empty.
TEST(LalKitabArrowDrawer, ArrowGeometryAndBadge) {
    scene::Scene none;
    LalKitabArrowDrawer::drawArrow(none, {0, 0}, {17, 0}, 0xFFDC2626, QStringLiteral("Ma 4th"), fixedMeasure());
    EXPECT_TRUE(none.items.empty());
    scene::Scene nan;
    LalKitabArrowDrawer::drawArrow(nan, {0, 0}, {qQNaN(), 0}, 0xFFDC2626, QStringLiteral("x"), fixedMeasure());
    EXPECT_TRUE(nan.items.empty());

    scene::Scene s;
    // A 100 px arrow loses 20 px at both ends, so the shaft runs from x = 120 to 180 and keeps
    // clear of the text at the anchors.
    LalKitabArrowDrawer::drawArrow(s, {100, 100}, {200, 100}, 0xFFDC2626, QStringLiteral("Ma 4th"), fixedMeasure());
    const auto lines = test::itemsOf<scene::Line>(s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->a, QPointF(120, 100));
    EXPECT_EQ(lines[0]->b, QPointF(180, 100));
    // Alpha 220 over the chart's cream, painted opaque.
    EXPECT_EQ(lines[0]->color, varga::over(0xFFDC2626, 220, 0xFFFFFDF8));
    // Checks the blend against numbers worked out by hand. For red, (220 × 220 + 255 × 35) / 255 =
    // 224.8, rounded to 225 or 0xE1; green gives 67.5, rounded to 0x44, and blue 66.8, rounded to
    // 0x43.
    EXPECT_EQ(lines[0]->color, qRgb(0xE1, 0x44, 0x43));
    EXPECT_EQ(lines[0]->width, 2);
    const auto polys = test::itemsOf<scene::Polygon>(s);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0]->points[0], QPointF(180, 100));
    // The head's two back corners lie 8.5 px from the tip, turned 30 degrees to either side of the
    // shaft. That puts them at x = 172.64 and y = 104.25 and 95.75.
    EXPECT_NEAR(polys[0]->points[1].x(), 180 - 8.5 * std::cos(qDegreesToRadians(30.0)), 1e-9);
    EXPECT_NEAR(polys[0]->points[1].y(), 100 + 8.5 * 0.5, 1e-9);
    EXPECT_NEAR(polys[0]->points[2].y(), 100 - 8.5 * 0.5, 1e-9);
    // Unlike the shaft, the head uses the planet colour unblended, and the badge below it uses the
    // same colour with alpha 0xF0.
    EXPECT_EQ(polys[0]->fill, 0xFFDC2626u);
    const auto rects = test::itemsOf<scene::Rect>(s);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->rect.center(), QPointF(150, 100));
    // The badge grows with its text: six characters at 0.6 × 8.5 px make 30.6, and 10 px of
    // padding bring it to 40.6.
    EXPECT_NEAR(rects[0]->rect.width(), 0.6 * 8.5 * 6 + 10, 1e-9);
    EXPECT_EQ(rects[0]->fill, 0xF0DC2626u);
    EXPECT_EQ(rects[0]->radius, 5);
    const scene::Text *label = textOf(s, QStringLiteral("Ma 4th"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->pos, QPointF(150, 100));
    EXPECT_EQ(label->color, 0xFFFFFFFFu);

    // An empty label leaves out the badge text but still draws the shaft.
    scene::Scene bare;
    LalKitabArrowDrawer::drawArrow(bare, {0, 0}, {0, 18}, 0xFF000000, QString(), fixedMeasure());
    EXPECT_EQ(test::itemsOf<scene::Line>(bare).size(), 1u);
    EXPECT_TRUE(bare.texts().empty());
}

// Both "Ascendant" and "Lagna" name the rising point. An unknown language falls back to the
// English form, and Gulika stays "Gu" even in Hindi. A one-letter name comes back whole.
TEST(D60KarmicChart, AbbreviationTables) {
    EXPECT_EQ(D60KarmicChartScene::getPlanetShortName(QStringLiteral("Ascendant"), QStringLiteral("hi")), QStringLiteral("ल"));
    EXPECT_EQ(D60KarmicChartScene::getPlanetShortName(QStringLiteral("Lagna"), QStringLiteral("mr")), QStringLiteral("ल"));
    EXPECT_EQ(D60KarmicChartScene::getPlanetShortName(QStringLiteral("Sun"), QStringLiteral("bn")), QStringLiteral("র"));
    EXPECT_EQ(D60KarmicChartScene::getPlanetShortName(QStringLiteral("Moon"), QStringLiteral("xx")), QStringLiteral("Mo"));
    EXPECT_EQ(D60KarmicChartScene::getPlanetShortName(QStringLiteral("Gulika"), QStringLiteral("hi")), QStringLiteral("Gu"));
    EXPECT_EQ(D60KarmicChartScene::getPlanetShortName(QStringLiteral("X"), QStringLiteral("en")), QStringLiteral("X"));
    EXPECT_EQ(D60KarmicChartScene::signShortName(7, QStringLiteral("mr")), QStringLiteral("तूळ"));
    // Short names are not unique within a language: signs 3 and 5 read the same in "vi". Do not
    // use them to look a sign up again.
    EXPECT_EQ(D60KarmicChartScene::signShortName(3, QStringLiteral("vi")), D60KarmicChartScene::signShortName(5, QStringLiteral("vi")));
    EXPECT_EQ(D60KarmicChartScene::signShortName(11, QStringLiteral("zz")), QStringLiteral("Aqu"));
    // Numbers outside 1 to 12 give an empty text instead of wrapping round to a sign.
    EXPECT_EQ(D60KarmicChartScene::signShortName(0, QStringLiteral("en")), QString());
    EXPECT_EQ(D60KarmicChartScene::signShortName(13, QStringLiteral("en")), QString());
}

// Style names ignore case, unlike aspect modes. "East" is another name for Bengali, and an empty
// or unknown name falls back to North.
TEST(D60KarmicChart, StyleNames) {
    EXPECT_EQ(varga::styleOf(QStringLiteral("SOUTH")), varga::Style::South);
    EXPECT_EQ(varga::styleOf(QStringLiteral("Bengali")), varga::Style::Bengali);
    EXPECT_EQ(varga::styleOf(QStringLiteral("East")), varga::Style::Bengali);
    EXPECT_EQ(varga::styleOf(QString()), varga::Style::North);
    EXPECT_EQ(varga::styleOf(QStringLiteral("diamond")), varga::Style::North);
}

// In this style the houses stay in place and the signs move. With sign 5 rising, house 8 holds
// sign 12 and house 12 wraps round to sign 4, and the label gives both the sign's number and its
// short name.
TEST(D60KarmicChart, NorthLabelsAndPlanetLines) {
    const double side = 480;
    const auto c = config(QStringLiteral("North"), 5,
                          mapOf({{1, {"Saturn", "Ascendant"}}, {3, {"Uranus", "Neptune", "Pluto", "Lagna"}},
                                 {4, {"Gulika", "X"}}}));
    const scene::Scene s = D60KarmicChartScene::buildScene(c, QStringLiteral("en"), side, fixedMeasure());
    const scene::Text *h1 = textOf(s, QStringLiteral("5 Leo"));
    ASSERT_TRUE(h1);
    // The label hangs 16 px above the anchor, and the planet line checked below starts at the
    // anchor itself.
    EXPECT_EQ(h1->pos, northAt(side, 1) - QPointF(0, 16));
    EXPECT_EQ(h1->anchor, scene::Anchor::TopCenter);
    EXPECT_EQ(h1->pixelSize, 9);
    EXPECT_EQ(h1->color, 0xFF78716Cu);
    ASSERT_TRUE(textOf(s, QStringLiteral("12 Pis")));
    EXPECT_EQ(textOf(s, QStringLiteral("12 Pis"))->pos, northAt(side, 8) - QPointF(0, 16));
    EXPECT_EQ(textOf(s, QStringLiteral("4 Can"))->pos, northAt(side, 12) - QPointF(0, 16));
    // House 1: the ascendant first; the Ascendant entry itself is not listed.
    const scene::Text *line1 = textOf(s, QStringLiteral("As Sa"));
    ASSERT_TRUE(line1);
    EXPECT_EQ(line1->pos, northAt(side, 1));
    EXPECT_EQ(line1->color, 0xFF380005u);
    EXPECT_EQ(line1->pixelSize, 10.5);
    // Names without a fixed abbreviation are still listed, in contrast to the outer planets in
    // house 3, which are left out.
    EXPECT_TRUE(textOf(s, QStringLiteral("Gu X")));
    // House 3 holds only skipped names: a dash; eleven dashes in all.
    int dashes = 0;
    for (const scene::Text *t : s.texts()) dashes += t->text == QStringLiteral("—");
    // Houses 1 and 4 have something to list, so the other ten of the twelve show a dash. House 3
    // is one of them although its list in the map is not empty.
    EXPECT_EQ(dashes, 10);
    for (const scene::Text *t : s.texts()) EXPECT_FALSE(t->text.contains(QStringLiteral("Ur"))) << t->text.toStdString();
    // No label drawn in the North style, no selection.
    EXPECT_FALSE(textOf(s, QStringLiteral("D9 (Navamsa)")));
    EXPECT_TRUE(test::itemsOf<scene::Circle>(s).empty());
}

TEST(D60KarmicChart, HindiAndMarathiRows) {
    const scene::Scene hi = D60KarmicChartScene::buildScene(config(QStringLiteral("North"), 1), QStringLiteral("hi"), 420,
                                                       fixedMeasure());
    EXPECT_TRUE(textOf(hi, QStringLiteral("1 मेष")));
    // The house map is empty here, so the ascendant mark comes from house 1 itself and not from an
    // entry in the map.
    EXPECT_TRUE(textOf(hi, QStringLiteral("ल")));
    const scene::Scene mr = D60KarmicChartScene::buildScene(config(QStringLiteral("North"), 1), QStringLiteral("mr"), 420,
                                                       fixedMeasure());
    EXPECT_TRUE(textOf(mr, QStringLiteral("7 तूळ")));
    const scene::Scene xx = D60KarmicChartScene::buildScene(config(QStringLiteral("North"), 1), QStringLiteral("xx"), 420,
                                                       fixedMeasure());
    EXPECT_TRUE(textOf(xx, QStringLiteral("1 Ari")));
    EXPECT_TRUE(textOf(xx, QStringLiteral("As")));
}

// In this style the signs keep their cells and the house numbers move. With sign 5 rising, Aries
// is house 9, counted 5, 6, 7, 8, 9, 10, 11, 12, 1.
TEST(D60KarmicChart, SouthCellsAndCentre) {
    const double side = 400;
    auto c = config(QStringLiteral("south"), 5, mapOf({{9, {"Moon"}}}));
    c.selectedHouse = 3;
    const scene::Scene s = D60KarmicChartScene::buildScene(c, QStringLiteral("en"), side, fixedMeasure());
    const QRectF a = D60KarmicChartScene::diagramArea(side);
    // Serves as both column width and row height, which relies on the diagram area being square.
    const double cw = a.width() / 4;
    const scene::Text *leo = textOf(s, QStringLiteral("Leo • H1 (Asc)"));
    ASSERT_TRUE(leo);
    // Leo sits in the last column of the third row. Its label starts 4 px right of and 3 px below
    // the cell's corner, while planets are placed on the cell's centre, as the Moon check shows.
    EXPECT_EQ(leo->pos, a.topLeft() + QPointF(3 * cw + 4, 2 * cw + 3));
    EXPECT_EQ(leo->color, AppTheme::danger);
    const scene::Text *aries = textOf(s, QStringLiteral("Ari • H9"));
    ASSERT_TRUE(aries);
    EXPECT_EQ(aries->pos, a.topLeft() + QPointF(cw + 4, 3));
    const scene::Text *moon = textOf(s, QStringLiteral("Mo"));
    ASSERT_TRUE(moon);
    EXPECT_EQ(moon->pos, a.topLeft() + QPointF(1.5 * cw, 0.5 * cw));
    // House 3 is Libra, bottom row third column: filled and outlined, label in amber.
    EXPECT_EQ(textOf(s, QStringLiteral("Lib • H3"))->color, 0xFF92400Eu);
    // Several rectangles share the scene, so the selected cell is found by its fill and its exact
    // bounds together.
    bool filled = false;
    for (const scene::Rect *r : test::itemsOf<scene::Rect>(s))
        filled = filled || (r->fill == 0xFFFEF3C7u && r->rect == QRectF(a.x() + 2 * cw, a.y() + 3 * cw, cw, cw));
    EXPECT_TRUE(filled);
    ASSERT_TRUE(textOf(s, QStringLiteral("D9 (Navamsa)")));
    EXPECT_EQ(textOf(s, QStringLiteral("D9 (Navamsa)"))->pos, a.center() - QPointF(0, 14));
    // The sign comes from the ascendant, but the words "D60 Lagna" are fixed: the label set in
    // this config says D9 and does not change them.
    EXPECT_EQ(textOf(s, QStringLiteral("D60 Lagna: Leo (H1)"))->pos, a.center() + QPointF(0, 3));
    // The Lagna line stays English whatever the language.
    const scene::Scene hi = D60KarmicChartScene::buildScene(c, QStringLiteral("hi"), side, fixedMeasure());
    EXPECT_TRUE(textOf(hi, QStringLiteral("D60 Lagna: Leo (H1)")));
}

// House 1 stays in the top middle cell whatever sign rises; only the sign in its label changes.
// The South layout does the opposite and moves the house number.
TEST(D60KarmicChart, BengaliHouseOneStaysTopMiddle) {
    const double side = 390;
    for (int asc : {1, 5, 12}) {
        const scene::Scene s =
            D60KarmicChartScene::buildScene(config(QStringLiteral("Bengali"), asc), QStringLiteral("en"), side, fixedMeasure());
        const QString label = D60KarmicChartScene::signShortName(asc, QStringLiteral("en")) + QStringLiteral(" • H1 (Asc)");
        const scene::Text *t = textOf(s, label);
        ASSERT_TRUE(t) << asc;
        const QRectF a = D60KarmicChartScene::diagramArea(side);
        EXPECT_EQ(t->pos, a.topLeft() + QPointF(0.5 * a.width(), 0.45 * a.width() / 3 - 15));
        EXPECT_EQ(t->color, AppTheme::danger);
        // The chart label appears in the centre of the South layout only; North and Bengali leave
        // it out.
        EXPECT_FALSE(textOf(s, QStringLiteral("D9 (Navamsa)")));
    }
}

TEST(D60KarmicChart, ArrowsDrawnBetweenAnchorsUnderOrOverTexts) {
    const double side = 420;
    auto c = config(QStringLiteral("North"), 1, mapOf({{1, {"Mars"}}}));
    c.showAspects = true;
    c.aspectMode = QStringLiteral("all");
    const scene::Scene north = D60KarmicChartScene::buildScene(c, QStringLiteral("en"), side, fixedMeasure());
    // Width 2 tells the arrow shafts apart from the chart's own lines. Mars in house 1 gives
    // three, and the first is its 7th aspect because rules are drawn in the order they are
    // resolved.
    std::vector<const scene::Line *> shafts;
    for (const scene::Line *l : test::itemsOf<scene::Line>(north))
        if (l->width == 2) shafts.push_back(l);
    ASSERT_EQ(shafts.size(), 3u);
    const QPointF p1 = northAt(side, 1), p7 = northAt(side, 7);
    // A unit vector from house 1 to house 7, used to move both anchors 20 px inwards and so find
    // the expected shaft ends.
    const QPointF u = (p7 - p1) / std::hypot(p7.x() - p1.x(), p7.y() - p1.y());
    EXPECT_NEAR(shafts[0]->a.y(), (p1 + 20 * u).y(), 1e-9);
    EXPECT_NEAR(shafts[0]->b.y(), (p7 - 20 * u).y(), 1e-9);
    EXPECT_EQ(shafts[0]->color, varga::over(0xFFDC2626, 220, 0xFFFFFDF8));
    // North: badges before the house texts; South: after everything.
    const auto badgeIndex = [](const scene::Scene &s, const QString &text) {
        // The place in the item list stands for paint order, so a lower index lies beneath a
        // higher one.
        for (size_t i = 0; i < s.items.size(); ++i)
            if (const auto *t = std::get_if<scene::Text>(&s.items[i]); t && t->text == text) return int(i);
        return -1;
    };
    EXPECT_LT(badgeIndex(north, QStringLiteral("Ma 7th")), badgeIndex(north, QStringLiteral("1 Ari")));
    c.style = QStringLiteral("South");
    const scene::Scene south = D60KarmicChartScene::buildScene(c, QStringLiteral("en"), side, fixedMeasure());
    EXPECT_GT(badgeIndex(south, QStringLiteral("Ma 8th")), badgeIndex(south, QStringLiteral("D9 (Navamsa)")));
}

TEST(D60KarmicChart, SelectionMarks) {
    // 0, 13 and -1 all count as no selection: they draw no circle and turn no text amber.
    for (int selected : {0, 13, -1}) {
        auto c = config(QStringLiteral("North"), 1);
        c.selectedHouse = selected;
        const scene::Scene s = D60KarmicChartScene::buildScene(c, QStringLiteral("en"), 420, fixedMeasure());
        EXPECT_TRUE(test::itemsOf<scene::Circle>(s).empty()) << selected;
        for (const scene::Text *t : s.texts()) EXPECT_NE(t->color, 0xFF92400Eu);
    }
    auto c = config(QStringLiteral("North"), 1);
    c.selectedHouse = 3;
    const auto circles = test::itemsOf<scene::Circle>(D60KarmicChartScene::buildScene(c, QStringLiteral("en"), 420, fixedMeasure()));
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0]->centre, northAt(420, 3));
    EXPECT_EQ(circles[0]->radius, 32);
    EXPECT_EQ(circles[0]->fill, 0x96FDE68Au);
    EXPECT_EQ(circles[1]->strokeWidth, 1.8);
    c.style = QStringLiteral("east");
    const auto bengali = test::itemsOf<scene::Circle>(D60KarmicChartScene::buildScene(c, QStringLiteral("en"), 420, fixedMeasure()));
    ASSERT_EQ(bengali.size(), 2u);
    EXPECT_EQ(bengali[0]->radius, 28);
    EXPECT_EQ(bengali[0]->fill, 0x8CFDE68Au);
}

// Text has to shrink or wrap to fit the house it belongs to. The check covers the two layouts
// whose houses are polygons, at a small and a larger size.
TEST(D60KarmicChart, CrowdedHousesStayInsideTheirRegions) {
    // Six planets in a small triangle, five in a side triangle, at both sizes and in every style.
    const HouseMap crowded = mapOf({{2, {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus"}},
                                    {3, {"Saturn", "Rahu", "Ketu", "Gulika", "Mandi"}},
                                    {1, {"Sun", "Moon", "Mars", "Mercury", "Jupiter"}}});
    const auto measure = fixedMeasure();
    for (const char *style : {"North", "Bengali"})
        for (double side : {300.0, 480.0}) {
            const scene::Scene s =
                D60KarmicChartScene::buildScene(config(QString::fromLatin1(style), 5, crowded), QStringLiteral("en"), side, measure);
            const QRectF a = D60KarmicChartScene::diagramArea(side);
            std::vector<QRectF> boxes;
            for (const scene::Text *t : s.texts()) {
                const QRectF box = scene::textBox(*t, measure);
                // Which house holds the text's centre; its region must hold the whole box.
                for (int h = 1; h <= 12; ++h) {
                    const QPolygonF fr = QString::fromLatin1(style) == QLatin1String("North") ? varga::northRegion(h)
                                                                                                : varga::bengaliRegion(h);
                    QPolygonF region;
                    // The regions are given in fractions like the anchors, so they are scaled into
                    // the diagram area before being compared with text boxes in pixels.
                    for (const QPointF &p : fr) region << a.topLeft() + QPointF(p.x() * a.width(), p.y() * a.height());
                    if (!region.containsPoint(box.center(), Qt::OddEvenFill)) continue;
                    for (const QPointF &corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                        EXPECT_TRUE(region.containsPoint(corner, Qt::OddEvenFill))
                            << style << " " << side << " house " << h << " " << t->text.toStdString();
                }
                // A box is compared with the ones already seen, so a pair is tested once and no
                // text is tested against itself. Trimming half a pixel from its sides lets
                // neighbouring texts touch without failing.
                for (const QRectF &other : boxes)
                    EXPECT_FALSE(box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(other))
                        << style << " " << side << " " << t->text.toStdString();
                boxes.push_back(box);
            }
        }
}

// Hit testing in North and Bengali picks a house for any point, even one in a corner, because it
// looks for the nearest anchor and not for the region that contains the point.
TEST(D60KarmicChart, HitTests) {
    const QSizeF size(400, 400);
    // North and Bengali: the nearest anchor, also on a drawn line; ties to the lower house.
    EXPECT_EQ(D60KarmicChartScene::detectNorthHouse({200, 100}, size), 1);
    EXPECT_EQ(D60KarmicChartScene::detectNorthHouse({56, 112}, size), 3);
    EXPECT_EQ(D60KarmicChartScene::detectNorthHouse({0, 0}, size), 2);
    EXPECT_EQ(D60KarmicChartScene::detectNorthHouse({400, 400}, size), 8);
    // The midpoint between the anchors of houses 2 and 3 is (84, 84), equally far from both, so
    // the lower number wins.
    EXPECT_EQ(D60KarmicChartScene::detectNorthHouse({0.5 * (0.28 + 0.14) * 400, 0.5 * (0.14 + 0.28) * 400}, size), 2);
    EXPECT_EQ(D60KarmicChartScene::detectNorthHouse({200, 200}, size), 4); // houses 4 and 10 lie nearer than 1 and 7
    // With a size of zero the scaled anchors collapse onto one point and tie, which leaves house
    // 1.
    EXPECT_EQ(D60KarmicChartScene::detectNorthHouse({10, 10}, QSizeF(0, 0)), 1);
    EXPECT_EQ(D60KarmicChartScene::detectBengaliHouse({200, 10}, size), 1);
    EXPECT_EQ(D60KarmicChartScene::detectBengaliHouse({0, 400}, size), 6);
    EXPECT_EQ(D60KarmicChartScene::detectBengaliHouse({399, 200}, size), 10);
    // South: the centre box gives 1; the right and bottom edges count to the last column and row.
    EXPECT_EQ(D60KarmicChartScene::detectSouthHouse(5, {200, 200}, size), 1);
    // Cells are 100 px wide here, so this point is just inside the centre box, in the second
    // column and third row.
    EXPECT_EQ(D60KarmicChartScene::detectSouthHouse(5, {101, 299}, size), 1);
    EXPECT_EQ(D60KarmicChartScene::detectSouthHouse(5, {400, 250}, size), 1);  // Leo
    // x = 400 would be a fifth column, so it is held to the last one. The corner cell is Virgo,
    // sign 6, which is house 2 when sign 5 rises.
    EXPECT_EQ(D60KarmicChartScene::detectSouthHouse(5, {400, 400}, size), 2);  // Virgo
    EXPECT_EQ(D60KarmicChartScene::detectSouthHouse(5, {150, 0}, size), 9);    // Aries
    EXPECT_EQ(D60KarmicChartScene::detectSouthHouse(5, {-5, -5}, size), 8);    // Pisces
    EXPECT_EQ(D60KarmicChartScene::detectSouthHouse(0, {150, 0}, size), 0);    // no ascendant: no house
    // NaN gives the same answer as the centre box. No cell in the top row could give 1 here, as
    // those are houses 8 to 11.
    EXPECT_EQ(D60KarmicChartScene::detectSouthHouse(5, {qQNaN(), 0}, size), 1);
}

// Bad houses are skipped one by one and a bad ascendant does not stop the drawing. Aspects are
// switched on so that Mars in house -4 also goes through the aspect rules.
TEST(D60KarmicChart, BadInputDrawsAPartialChart) {
    HouseMap map = mapOf({{0, {"Sun"}}, {13, {"Moon"}}, {-4, {"Mars"}}, {2, {"Venus"}}});
    for (const char *style : {"North", "South", "Bengali"})
        for (int asc : {0, 13, -7}) {
            auto c = config(QString::fromLatin1(style), asc, map);
            c.showAspects = true;
            c.aspectMode = QStringLiteral("all");
            const scene::Scene s = D60KarmicChartScene::buildScene(c, QStringLiteral("en"), 300, fixedMeasure());
            for (const scene::Text *t : s.texts()) {
                EXPECT_FALSE(t->text.contains(QStringLiteral("Su"))) << style;
                EXPECT_FALSE(t->text.contains(QStringLiteral("Mo"))) << style;
            }
            const QStringList texts = test::allTexts(s);
            EXPECT_FALSE(texts.contains(QStringLiteral("5 Leo")));
            EXPECT_EQ(D60KarmicChartScene::buildScene(c, QStringLiteral("en"), 0, fixedMeasure()).size, QSizeF(0, 0));
            // The result is not examined; a negative side only has to return normally.
            D60KarmicChartScene::buildScene(c, QStringLiteral("en"), -10, fixedMeasure());
        }
    // A valid ascendant still draws house 2's Venus.
    const scene::Scene ok = D60KarmicChartScene::buildScene(config(QStringLiteral("North"), 3, map), QStringLiteral("en"),
                                                       300, fixedMeasure());
    EXPECT_TRUE(textOf(ok, QStringLiteral("Ve")));
}

TEST(D60KarmicChart, PressGoesToTheCallersAction) {
    // Declared before the widget because the callback holds a reference to it and must not outlive
    // it.
    QList<int> taps;
    auto c = config(QStringLiteral("North"), 5);
    c.size = 400;
    c.onHouseTap = [&](int h) { taps << h; };
    D60KarmicChart w(c);
    // The chart is a centred square of 400 in a width of 500, so (500 - 400) / 2 = 50 px must be
    // added to a chart position to get a widget position.
    w.resize(500, 400); // the square sits 50 px in from the left
    const QRectF a = D60KarmicChartScene::diagramArea(400);
    const QPointF h7 = a.topLeft() + QPointF(0.5 * a.width(), 0.75 * a.height());
    QTest::mousePress(&w, Qt::LeftButton, {}, (h7 + QPointF(50, 0)).toPoint());
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 10)); // outside the square
    EXPECT_EQ(taps, QList<int>({7}));
    c.style = QStringLiteral("South");
    w.setConfig(c);
    // Less the 50 px offset this is (200, 200), the middle of the South chart, which reports house
    // 1. The tap action is still set because the same config is passed again.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(250, 200)); // the centre box
    EXPECT_EQ(taps, QList<int>({7, 1}));
}

TEST(D60KarmicChart, RenderedPicture) {
    auto c = config(QStringLiteral("North"), 5, mapOf({{1, {"Sun"}}}));
    c.selectedHouse = 4;
    // No text measure is passed here, so the scene is laid out with the default one.
    const QImage img = test::paintScene(D60KarmicChartScene::buildScene(c, QStringLiteral("en"), 400));
    ASSERT_EQ(img.size(), QSize(400, 400));
    EXPECT_TRUE(test::near(img.pixel(200, 60), 0xFFFFFDF8, 8));   // cream inside house 1
    // Lines are compared with a wider tolerance than flat areas, since smoothing mixes their
    // colour with the background.
    EXPECT_TRUE(test::near(img.pixel(100, 100), 0xFFC29343, 60)); // the diagonal
    EXPECT_TRUE(test::near(img.pixel(200, 2), 0xFFC29343, 60));   // the frame
    EXPECT_TRUE(test::near(img.pixel(0, 0), 0xFFFFFFFF, 8));      // outside the rounded corner
    // 26 px below the anchor is still inside the 32 px circle. The fill is see-through: over cream
    // its blue comes out near (138 × 150 + 248 × 105) / 255 = 183 against 138 for the opaque
    // colour, hence the tolerance of 50.
    const QPointF h4 = northAt(400, 4) + QPointF(0, 26);
    EXPECT_TRUE(test::near(img.pixel(h4.toPoint()), 0xFFFDE68A, 50)); // inside the selection circle
}
