/*
 * Checks the chart whose twelve signs keep fixed cells around the edge of a 4 x 4 grid while the
 * house numbers move with the ascendant. Most tests build a scene from a ChartInput and read its
 * texts and rectangles without painting; the helpers assign them to cells by geometry. Hit testing
 * is checked first as plain functions and then through mouse presses on the real widget, and the
 * last test samples painted pixels.
 */
#include "chart_test_util.h"
#include "widgets/charts/south_chart.h"

#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

const chart::ChartLabels &en() { return englishLabels(); }

// The default side of 480 gives cells of 120, which the coordinates in these tests rely on.
scene::Scene south(const ChartInput &in, double side = 480, const scene::TextMeasure &m = fixedMeasure())
{
    return SouthChartScene::buildScene(in, side, en(), m);
}

// The texts whose centre lies in the cell of a sign, in paint order.
QStringList textsInCell(const scene::Scene &s, int sign, double side, const scene::TextMeasure &m = fixedMeasure())
{
    // The centre of a text decides its cell, so one that spills over an edge still counts. The
    // measure must be the one the scene was built with, or the boxes differ from those the layout
    // used.
    QStringList out;
    for (const scene::Text *t : s.texts())
        if (SouthChartScene::signCell(sign, side).contains(scene::textBox(*t, m).center()))
            out << t->text;
    return out;
}

// Finds the first rectangle that covers the cell exactly, which leaves out the smaller chips. A
// cell without tint gives 0, a cell with no rectangle at all gives nullopt.
std::optional<QRgb> cellFill(const scene::Scene &s, int sign, double side)
{
    for (const auto &item : s.items)
        if (const auto *r = std::get_if<scene::Rect>(&item); r && r->rect == SouthChartScene::signCell(sign, side))
            return r->fill;
    return std::nullopt;
}

// The twelve sign cells, then the centre block as place 13.
QPolygonF cellPolygon(int sign, double side)
{
    // Place 13 spans only the upper half of the free centre: at side 480 it ends at y 240, while
    // the centre reaches down to 360.
    return QPolygonF(sign == 13 ? QRectF(side / 4, side / 4, side / 2, side / 4) : SouthChartScene::signCell(sign, side));
}

} // namespace

TEST(SouthChart, SignsStayInPlaceAndHousesFollowTheAscendant)
{
    const scene::Scene s = south(chartOf(1, {}));
    EXPECT_EQ(SouthChartScene::signCell(12, 480), QRectF(0, 0, 120, 120));   // Pisces top left
    EXPECT_EQ(SouthChartScene::signCell(1, 480), QRectF(120, 0, 120, 120));  // Aries beside it
    EXPECT_EQ(SouthChartScene::signCell(4, 480), QRectF(360, 120, 120, 120)); // Cancer down the right
    EXPECT_EQ(SouthChartScene::signCell(9, 480), QRectF(0, 360, 120, 120));  // Sagittarius bottom left
    EXPECT_EQ(textsInCell(s, 1, 480), QStringList({"Ar", "H1", "Asc"}));
    EXPECT_EQ(textsInCell(s, 12, 480), QStringList({"Pi", "H12"}));
    // The fallbacks are chosen to fail: a missing rectangle becomes 0 here and 1 on the next line,
    // so neither check passes without a cell.
    EXPECT_NE(cellFill(s, 1, 480).value_or(0), 0u);
    EXPECT_EQ(cellFill(s, 2, 480).value_or(1), 0u);

    const scene::Scene cap = south(chartOf(10, {}));
    EXPECT_TRUE(textsInCell(cap, 10, 480).contains("H1"));
    EXPECT_TRUE(textsInCell(cap, 9, 480).contains("H12"));
    // Counting from sign 10 as house 1, signs 11 and 12 are houses 2 and 3, sign 1 is house 4 and
    // sign 5 is house 8.
    EXPECT_EQ(SouthChartScene::houseOfTap(chartOf(10, {}), 5), 8);
}

TEST(SouthChart, ChipsShowEveryPlanetButAnAscendantEntry)
{
    const ChartInput in = chartOf(1, {{1, {pl("Ascendant"), pl("Sun")}},
                                      {3, {pl("Uranus"), pl("Saturn", 4, true), pl("Venus", 5, false, true)}}});
    // The ascendant's own entry in the planet list adds no second chip, as "Asc" is already put
    // first for house 1. Below, a star marks a retrograde planet and a caret a combust one.
    EXPECT_EQ(SouthChartScene::chipTexts(in, 1, en()), QStringList({"Asc", "Su"}));
    EXPECT_EQ(SouthChartScene::chipTexts(in, 3, en()), QStringList({"Ur", "Sa*", "Ve^"}));
    const scene::Scene s = south(in);
    EXPECT_EQ(textsNamed(s, "Asc").size(), 1u);
    // A retrograde chip is tinted pale red, a combust one has no tint.
    std::vector<QRgb> fills;
    // Cells are 120 wide, so the limit of 60 keeps only chips, and a fill of 0 means no tint.
    for (const auto &item : s.items)
        if (const auto *r = std::get_if<scene::Rect>(&item); r && r->rect.width() < 60 && r->fill)
            fills.push_back(r->fill);
    EXPECT_EQ(fills.size(), 2u); // the ascendant chip and Saturn's
}

TEST(SouthChart, CrowdedCellsWrapTheirChipsInsideTheCell)
{
    // Wrapping depends on true text widths, so this test uses the real measure and hands the same
    // one to every helper.
    const scene::TextMeasure real = scene::defaultTextMeasure();
    QList<Planet> ten = fivePlanets();
    ten << pl("Venus") << pl("Saturn", 3, true, true) << pl("Rahu", 3, true) << pl("Ketu", 3, true) << pl("Uranus");
    for (double side : {480.0, 300.0})
        for (int n : {5, 10}) {
            // With sign 3 rising, house 1 falls in cell 3, so all the chips crowd into one cell,
            // only 75 wide at side 300.
            const scene::Scene s = south(chartOf(3, {{1, ten.mid(0, n)}}), side, real);
            const QStringList shown = textsInCell(s, 3, side, real);
            EXPECT_EQ(shown.size(), 3 + n) << side; // name, house, ascendant, planets
            expectTextsClear(s, [side](int sign) { return cellPolygon(sign, side); }, real,
                             "side " + std::to_string(int(side)) + " n " + std::to_string(n), 13);
        }
}

TEST(SouthChart, TheCentreShowsTheLabelAndTheHint)
{
    const scene::Scene s = south(chartOf(1, {}, QStringLiteral("Surya Lagna Chart")));
    const scene::Text *label = textNamed(s, "Surya Lagna Chart");
    const scene::Text *hint = textNamed(s, "Tap any sign to inspect");
    ASSERT_TRUE(label && hint);
    EXPECT_EQ(label->pixelSize, 11);
    EXPECT_EQ(hint->pixelSize, 8.5);
    // Black at alpha 0x73, which is 115 of 255 or about 45 %.
    EXPECT_EQ(hint->color, 0x73000000u);
    EXPECT_TRUE(QRectF(120, 120, 240, 120).contains(label->pos));
    EXPECT_LT(label->pos.y(), hint->pos.y());
}

TEST(SouthChart, PressesFindTheSignCellOnly)
{
    struct Case { QPointF pos; std::optional<int> sign; };
    // A cell owns its left and top edges but not its right and bottom ones: x 119.9 is still sign
    // 12, 120 is already sign 1, and 480 lies outside the chart. Both centre points, above and
    // below the middle, give no sign.
    const Case cases[] = {{{0, 0}, 12},        {{119.9, 10}, 12},  {{120, 10}, 1},     {{479, 479}, 6},
                          {{479, 120}, 4},     {{0, 240}, 10},     {{240, 180}, std::nullopt},
                          {{200, 300}, std::nullopt}, {{480, 10}, std::nullopt}, {{-1, 10}, std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(SouthChartScene::detectSign(c.pos, {480, 480}), c.sign) << c.pos.x() << "," << c.pos.y();
    // A chart without a size has no cells, so even a point near the origin finds nothing.
    EXPECT_EQ(SouthChartScene::detectSign({1, 1}, {0, 0}), std::nullopt);
}

TEST(SouthChart, TapsReportTheHouseOfTheCell)
{
    QList<int> taps;
    ChartInput in = chartOf(10, {});
    in.onHouseTap = [&](int h) { taps << h; };
    SouthChart chart(in);
    chart.resize(480, 480);
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(420, 300)); // Leo
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(240, 180)); // the centre block
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(60, 300));  // Capricorn
    // A press alone reports, with no release needed. Leo is house 8 from Capricorn and Capricorn
    // itself is house 1; the exact list also proves that the centre added nothing.
    EXPECT_EQ(taps, QList<int>({8, 1}));
}

TEST(SouthChart, AnUnknownAscendantDrawsTheSignsAndTheLabelOnly)
{
    // One value just below the range 1..12, one just above it and a negative one. Without a valid
    // ascendant no planet can be given a cell, so "Su" must be missing although house 1 holds the
    // Sun.
    for (int asc : {0, 13, -2}) {
        const scene::Scene s = south(chartOf(asc, {{1, {pl("Sun")}}, {0, {pl("Moon")}}}, QStringLiteral("D9")));
        EXPECT_TRUE(textNamed(s, "D9"));
        EXPECT_TRUE(textNamed(s, "Ar"));
        EXPECT_FALSE(textNamed(s, "H1"));
        EXPECT_FALSE(textNamed(s, "Su"));
        EXPECT_FALSE(textNamed(s, "Asc"));
        // With no ascendant to count from, a tap falls back to house 1.
        EXPECT_EQ(SouthChartScene::houseOfTap(chartOf(asc, {}), 5), 1);
    }
    // Houses outside 1..12 in the map are ignored.
    const scene::Scene s = south(chartOf(1, {{13, {pl("Sun")}}, {0, {pl("Sun")}}}));
    // House 13 is not wrapped round to 1 either, or the Sun would show up in Aries.
    EXPECT_FALSE(textNamed(s, "Su"));
}

TEST(SouthChart, RendersTheGrid)
{
    SouthChart chart(chartOf(1, {{1, fivePlanets()}}));
    chart.resize(480, 480);
    const QImage img = chart.grab().toImage();
    // Row 3 of the centre lies below the label's half, so plain background is expected at this
    // point.
    EXPECT_EQ(img.pixel(240, 300), chart::kBackground); // the empty middle of row 3
    EXPECT_NE(img.pixel(180, 60), chart::kBackground);  // the tinted Aries cell
    EXPECT_LT(img.pixelColor(0, 240).blue(), 120);      // the outer border
}
