/*
 * Checks how one set of points per sign is coloured, placed and reported back on a press in the
 * North, South and Bengali styles. Most cases make a config, turn it into a scene without a
 * widget, and look up the drawn texts and shapes by content. Positions are written as fractions of
 * the frame and turned into pixels by one helper, which the presses use too, so drawing and hit
 * testing are held to the same geometry. A widget is needed only for the press without an action,
 * and real pixels only for the last case.
 */
#include "special_chart_support.h"
#include "support/chart_fixtures.h"
#include "widgets/charts/ashtakvarga_chart.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::fixedMeasure;
using vt::test::textOf;

namespace {

constexpr double kSide = 380;
// The frame lies 1.5 inside each edge, so it runs from 1.5 to 378.5 and is 377 wide. Expected
// positions must start from it and not from the full side.
const QRectF kArea(1.5, 1.5, kSide - 3, kSide - 3);

// For example (0.5, 0.2) becomes (190, 76.9): 1.5 + 188.5 across and 1.5 + 75.4 down.
QPointF at(QPointF f) { return kArea.topLeft() + QPointF(f.x() * kArea.width(), f.y() * kArea.height()); }

// Sign s holds 20 + s points, so every number names its sign.
QMap<int, int> signedPoints() {
    QMap<int, int> m;
    for (int s = 1; s <= 12; ++s) m.insert(s, 20 + s);
    return m;
}

// The default ascendant 5 makes house and sign differ everywhere, so code that mixes them up
// cannot pass: house 1 is sign 5, house 8 is sign 12 and house 9 wraps to sign 1.
AshtakvargaChartConfig config(const QString &style, int asc = 5, QMap<int, int> points = signedPoints()) {
    AshtakvargaChartConfig c;
    c.ascSign = asc;
    c.points = std::move(points);
    c.style = style;
    c.size = kSide;
    c.label = QStringLiteral("SAV Chart");
    return c;
}

scene::Scene build(const AshtakvargaChartConfig &c, AshtakvargaChartScene::Translate tr = {}) {
    // An empty translator leaves the texts in English, which is what the lookups by text depend
    // on.
    return AshtakvargaChartScene::buildScene(c, kSide, std::move(tr), fixedMeasure());
}

} // namespace

TEST(AshtakvargaChart, StrengthBands) {
    // Both sides of each edge, with 40 and 0 to show that the outer bands are open-ended.
    const std::pair<int, QRgb> cases[] = {{32, 0xFF047857}, {40, 0xFF047857}, {31, 0xFF1D4ED8}, {28, 0xFF1D4ED8},
                                          {27, AppTheme::avAverage}, {25, AppTheme::avAverage}, {24, 0xFFB91C1C}, {0, 0xFFB91C1C}};
    for (const auto &[points, colour] : cases) EXPECT_EQ(AshtakvargaChartScene::bandOf(points).number, colour) << points;
    EXPECT_EQ(AshtakvargaChartScene::bandOf(29).tint, 0xFFEFF6FFu);
    // One planet's points (0 to 8) are all weak, in every style.
    QMap<int, int> bav;
    // Multiplying by 5 modulo 9 gives 5, 1, 6, 2, 7, 3, 8, 4, 0 for signs 1 to 9, so each possible
    // count appears; signs 10 to 12 repeat the first three.
    for (int s = 1; s <= 12; ++s) bav.insert(s, (s * 5) % 9);
    for (const char *style : {"North", "South", "Bengali"}) {
        const scene::Scene s = build(config(QString::fromLatin1(style), 1, bav));
        for (int sign = 1; sign <= 12; ++sign) {
            // A count of 0 must be drawn as "0" and not left out, which sign 9 tests.
            const scene::Text *t = textOf(s, QString::number((sign * 5) % 9));
            ASSERT_TRUE(t) << style;
            EXPECT_EQ(t->color, 0xFFB91C1Cu) << style;
        }
    }
}

TEST(AshtakvargaChart, NorthPlacesByHouse) {
    auto c = config(QStringLiteral("east"));
    c.highlightedHouse = 3;
    c.style = QStringLiteral("North");
    const scene::Scene s = build(c);
    // House 1 holds sign 5, house 2 sign 6, house 9 sign 1.
    ASSERT_TRUE(textOf(s, QStringLiteral("25")));
    // In this style the number sits 8 above the anchor of its house and the sign label 10 below
    // it: 68.9 and 86.9 for house 1.
    EXPECT_EQ(textOf(s, QStringLiteral("25"))->pos, at({0.5, 0.2}) - QPointF(0, 8));
    EXPECT_EQ(textOf(s, QStringLiteral("25"))->pixelSize, 16);
    EXPECT_EQ(textOf(s, QStringLiteral("5 (Lagna)"))->pos, at({0.5, 0.2}) + QPointF(0, 10));
    EXPECT_EQ(textOf(s, QStringLiteral("5 (Lagna)"))->color, 0xFF991B1Bu);
    EXPECT_EQ(textOf(s, QStringLiteral("26"))->pos, at({0.25, 0.12}) - QPointF(0, 8));
    EXPECT_EQ(textOf(s, QStringLiteral("6 · H2"))->weight, 500);
    // Sign 1 is eight signs on from sign 5, counting past 12, hence house 9 and that house's
    // anchor.
    EXPECT_EQ(textOf(s, QStringLiteral("21"))->pos, at({0.88, 0.75}) - QPointF(0, 8));
    EXPECT_TRUE(textOf(s, QStringLiteral("1 · H9")));
    const auto circles = test::itemsOf<scene::Circle>(s);
    // The highlight is the only circle in this style, so a count of one also shows that the
    // ascendant gets none.
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->centre, at({0.12, 0.25}));
    EXPECT_EQ(circles[0]->radius, 24);
    // The first byte is the alpha, 0x5A or 90 of 255, so the mark is see-through.
    EXPECT_EQ(circles[0]->fill, 0x5AFFD54Fu);
    // The config does carry this label, but the North style does not draw it; the other two put it
    // in their middle.
    EXPECT_FALSE(textOf(s, QStringLiteral("SAV Chart")));
}

TEST(AshtakvargaChart, BengaliPlacesBySign) {
    // Style names are matched whatever their case; the tests mix "North", "north" and "BENGALI".
    auto c = config(QStringLiteral("BENGALI"));
    c.highlightedHouse = 3; // sign 7
    const scene::Scene s = build(c);
    // Places belong to signs here, so sign 5 keeps its corner whatever rises. The offsets are
    // tighter than in the North style, 6 up and 8 down.
    EXPECT_EQ(textOf(s, QStringLiteral("25"))->pos, at({1.0 / 12, 0.8}) - QPointF(0, 6));
    EXPECT_EQ(textOf(s, QStringLiteral("5 (Lagna)"))->pos, at({1.0 / 12, 0.8}) + QPointF(0, 8));
    EXPECT_EQ(textOf(s, QStringLiteral("21"))->pos, at({0.5, 1.0 / 6}) - QPointF(0, 6));
    EXPECT_TRUE(textOf(s, QStringLiteral("1 · H9")));
    EXPECT_EQ(textOf(s, QStringLiteral("SAV Chart"))->pos, kArea.center() - QPointF(0, 6));
    EXPECT_EQ(textOf(s, QStringLiteral("Eastern / Bengali"))->pos, kArea.center() + QPointF(0, 8));
    const auto circles = test::itemsOf<scene::Circle>(s);
    ASSERT_EQ(circles.size(), 1u);
    // House 3 from sign 5 is sign 7, so the circle goes to Libra's place at the bottom and not to
    // a third place counted from the top.
    EXPECT_EQ(circles[0]->centre, at({0.5, 5.0 / 6}));
    EXPECT_EQ(circles[0]->radius, 20);
}

TEST(AshtakvargaChart, SouthCellsThroughTranslation) {
    auto c = config(QStringLiteral("south"));
    c.highlightedHouse = 3;
    QStringList asked;
    // Only "Asc" is changed and everything else is handed back as it came, so the other texts can
    // still be found in English while the list records what was asked.
    const scene::Scene s = build(c, [&](const QString &t) {
        asked << t;
        return t == QStringLiteral("Asc") ? QStringLiteral("लग्न") : t;
    });
    // A quarter of 377 is 94.25. Cells are counted from 0, so the third row starts at 1.5 + 188.5
    // = 190.
    const double cw = kArea.width() / 4;
    // Leo (right column, third row) is house 1 with the tag; Aries shows house 9.
    const scene::Text *tag = textOf(s, QStringLiteral("लग्न"));
    ASSERT_TRUE(tag);
    EXPECT_TRUE(QRectF(kArea.x() + 3 * cw, kArea.y() + 2 * cw, cw, cw).contains(tag->pos));
    const scene::Text *h9 = textOf(s, QStringLiteral("H9"));
    ASSERT_TRUE(h9);
    EXPECT_TRUE(QRectF(kArea.x() + cw, kArea.y(), cw, cw).contains(h9->pos));
    EXPECT_EQ(h9->color, AppTheme::inkGreyFaint);
    EXPECT_TRUE(textOf(s, QStringLiteral("Ar 1")));
    EXPECT_TRUE(textOf(s, QStringLiteral("Sa 9")));
    EXPECT_EQ(textOf(s, QStringLiteral("32"))->weight, 900);
    // Numbers and short sign labels go through the translator as well, not only words.
    for (const char *t : {"SAV Chart", "South Indian Grid", "Asc", "H9", "Ar 1", "32"})
        EXPECT_TRUE(asked.contains(QString::fromLatin1(t))) << t;
    // The highlighted house is Libra's cell, bottom row third column.
    bool lit = false;
    // Fill, border and place must all match on one and the same rectangle; three separate searches
    // could be satisfied by different cells.
    for (const scene::Rect *r : test::itemsOf<scene::Rect>(s))
        lit = lit || (r->fill == 0xFFFEF3C7u && r->strokeWidth == 2 &&
                      r->rect == QRectF(kArea.x() + 2 * cw, kArea.y() + 3 * cw, cw, cw));
    EXPECT_TRUE(lit);
    // The North style asks only for the word of the ascendant's place, and draws it.
    QStringList north;
    const scene::Scene n = build(config(QStringLiteral("north")), [&](const QString &t) {
        north << t;
        return t == QLatin1String("Lagna") ? QStringLiteral("लग्न") : t;
    });
    // Comparing the whole list also proves that the word is asked for just once.
    EXPECT_EQ(north, QStringList{QStringLiteral("Lagna")});
    const auto drawn = n.texts();
    const auto tagged = [&](const QString &word) {
        // The tag follows the sign number inside one text, so the end of the text is checked and
        // not the whole.
        return std::any_of(drawn.begin(), drawn.end(), [&](const scene::Text *t) { return t->text.endsWith(word); });
    };
    QStringList all;
    for (const scene::Text *t : drawn) all << t->text;
    EXPECT_TRUE(tagged(QStringLiteral(" (लग्न)"))) << all.join(u'|').toStdString();
    EXPECT_FALSE(tagged(QStringLiteral(" (Lagna)")));
}

TEST(AshtakvargaChart, TapsReportHouseSignAndPoints) {
    QList<std::tuple<int, int, int>> taps;
    auto c = config(QStringLiteral("North"));
    // Sign 6 is taken out so that the presses on it show that a missing sign is reported with 0
    // points and not skipped.
    c.points.remove(6);
    c.onTap = [&](int h, int s, int n) { taps.append({h, s, n}); };
    AshtakvargaChartScene::press(c, at({0.5, 0.2}), kSide);
    AshtakvargaChartScene::press(c, at({0.25, 0.12}), kSide); // sign 6 missing: 0
    // Exactly between the anchors of houses 2 and 3: the lower house.
    AshtakvargaChartScene::press(c, at({(0.25 + 0.12) / 2, (0.12 + 0.25) / 2}), kSide);
    // The same config and recorder are used on, so the list collects the presses of all three
    // styles in order.
    c.style = QStringLiteral("Bengali");
    AshtakvargaChartScene::press(c, at({0.5, 1.0 / 6}), kSide); // Aries
    c.style = QStringLiteral("South");
    AshtakvargaChartScene::press(c, at({0.45, 0.3}), kSide);    // centre panel: nothing
    AshtakvargaChartScene::press(c, at({0.45, 0.6}), kSide);    // empty middle place: nothing
    AshtakvargaChartScene::press(c, at({0.99, 0.99}), kSide);   // Virgo
    // Seven presses give five entries, as the two in the middle of the South grid report nothing.
    // The last is sign 6, which is house 2 from sign 5, with its points removed.
    const QList<std::tuple<int, int, int>> expected = {{1, 5, 25}, {2, 6, 0}, {2, 6, 0}, {9, 1, 21}, {2, 6, 0}};
    EXPECT_EQ(taps, expected);
    // A size of zero has no places to compare, so both lookups fall back to 1 and not to a number
    // outside 1 to 12.
    EXPECT_EQ(AshtakvargaChartScene::detectNorthHouse({5, 5}, QSizeF(0, 0)), 1);
    EXPECT_EQ(AshtakvargaChartScene::detectBengaliSign({5, 5}, QSizeF(0, 0)), 1);
    // No action: a press changes nothing.
    c.onTap = {};
    AshtakvargaChartScene::press(c, at({0.99, 0.99}), kSide);
    // The same press without an action is tried again through the widget's own mouse handling; the
    // count stays at five.
    AshtakvargaChart w(c);
    w.resize(int(kSide), int(kSide));
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(370, 370));
    EXPECT_EQ(taps.size(), 5);
}

TEST(AshtakvargaChart, BadInput) {
    // Two counts out of range, two keys that are no sign, and one good entry, sign 5, so that good
    // and bad data meet in one chart.
    QMap<int, int> odd = {{1, -3}, {2, 99}, {0, 30}, {13, 30}, {5, 30}};
    for (const char *style : {"North", "South", "Bengali"})
        for (int asc : {5, 0, 14}) {
            // Ascendants 0 and 14 lie beyond either end of the range, and 5 shows that bad points
            // alone are handled too.
            auto c = config(QString::fromLatin1(style), asc, odd);
            c.highlightedHouse = 40;
            // The action may run or not for a given press; what counts is that whatever it reports
            // lies in range.
            c.onTap = [](int h, int s, int n) {
                EXPECT_TRUE(h >= 1 && h <= 12);
                EXPECT_TRUE(s >= 1 && s <= 12);
                EXPECT_TRUE(n >= 0 && n <= AshtakvargaChartScene::kMaxPoints);
            };
            const scene::Scene s = build(c);
            const QStringList texts = test::allTexts(s);
            EXPECT_FALSE(texts.contains(QStringLiteral("-3"))) << style;
            EXPECT_FALSE(texts.contains(QStringLiteral("99"))) << style;
            // House 40 does not exist, so no place may be marked.
            EXPECT_TRUE(test::itemsOf<scene::Circle>(s).empty());
            for (double x : {0.05, 0.5, 0.95})
                for (double y : {0.05, 0.5, 0.95}) AshtakvargaChartScene::press(c, at({x, y}), kSide);
            // The result is dropped on purpose: building at side 0 only has to return.
            AshtakvargaChartScene::buildScene(c, 0, {}, fixedMeasure());
        }
    // A sign with a count no chart can hold shows a dash where its number would be.
    const scene::Scene s = build(config(QStringLiteral("North"), 1, odd));
    int dashes = 0;
    for (const scene::Text *t : s.texts()) dashes += t->text == QStringLiteral("—");
    // The dashes are for signs 1 and 2. Keys 0 and 13 add nothing, and the signs absent from the
    // map do not count as bad.
    EXPECT_EQ(dashes, 2);
}

TEST(AshtakvargaChart, PointsFromTheCalculator) {
    const KundliResult chart = test::normalChart();
    const AshtakvargaCalculator calc = AshtakvargaCalculator::fromChart(chart);
    const SignBindus sav = AshtakvargaCalculator::calculateSAV(calc.calculateBAVs());
    // The list counts signs from index 0 and the map from 1, so both ends are compared to catch a
    // shift by one.
    const QMap<int, int> points = AshtakvargaChartScene::pointsMap(sav);
    ASSERT_EQ(points.size(), 12);
    EXPECT_EQ(points.value(1), sav[0]);
    EXPECT_EQ(points.value(12), sav[11]);
    int total = 0;
    for (int v : points) total += v;
    EXPECT_EQ(total, 337);
}

TEST(AshtakvargaChart, RenderedPicture) {
    // Only Aries holds points, and 34 falls in the top band. With sign 1 rising, house 2 is
    // Taurus, the next cell along the top row.
    auto c = config(QStringLiteral("South"), 1, {{1, 34}});
    c.highlightedHouse = 2;
    // No text measure is passed here, so the default one is used. The sampled points lie near the
    // left edge of their cells, to stay off the writing.
    const QImage img = test::paintScene(AshtakvargaChartScene::buildScene(c, 300, {}));
    EXPECT_TRUE(test::near(img.pixel(80, 35), 0xFFECFDF5, 20)); // Aries cell, green tint
    EXPECT_TRUE(test::near(img.pixel(156, 35), 0xFFFEF3C7, 12)); // highlighted Taurus cell
    EXPECT_TRUE(test::near(img.pixel(0, 0), 0xFFFFFFFF, 8));              // outside the rounded frame
}
