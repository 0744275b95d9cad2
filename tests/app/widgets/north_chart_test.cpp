/*
 * Checks the diamond-shaped chart at three levels: the scene of lines and texts built from a chart
 * input, the mapping of a press to a house, and the widget that paints the one and acts on the
 * other. Most scene tests use a fixed text measure, so that positions can be worked out by hand,
 * while the crowding test uses the real one. Coordinates are fractions of the square's side, 480
 * px unless a test says otherwise. The widget tests send presses in widget coordinates and then
 * look at the callback or at the sheet that opened.
 */
#include "chart_test_util.h"
#include "widgets/bottom_sheet.h"
#include "widgets/charts/house_detail_bottom_sheet.h"
#include "widgets/charts/north_chart.h"

#include <QTest>
#include <cmath>

using namespace vt;
using namespace vt::test;

namespace {

const AbbrMap &en() { return AstroLanguageHelper::getPlanetAbbrMap(QStringLiteral("en")); }

// The default measure makes each letter 0.6 of the pixel size wide; tests pass another one where
// letter width matters.
scene::Scene north(const ChartInput &in, double side = 480, const scene::TextMeasure &m = fixedMeasure())
{
    return NorthChartScene::buildScene(in, side, en(), m);
}

// The sign number of a house: the only all-digit 13 px text whose centre lies in it.
QString signNumberIn(const scene::Scene &s, int house, double side)
{
    // Degrees are bold digits too, and "05" reads as 5, so this is meant for charts without
    // planets or an ascendant longitude. "As" reads as 0 and is passed over.
    for (const scene::Text *t : s.texts())
        if (t->weight == 700 && t->text.toInt() > 0 &&
            NorthChartScene::houseRegion(house, side).containsPoint(t->pos, Qt::OddEvenFill))
            return t->text;
    // An empty result matches no expected number, so a missing sign number fails the comparison.
    return {};
}

} // namespace

TEST(NorthChart, DrawsTheDiamondAndSignNumbersOfALeoAscendant)
{
    const scene::Scene s = north(chartOf(5, {}));
    std::vector<std::pair<QPointF, QPointF>> lines;
    // Lines are gathered in drawing order and with their direction, so the comparison below is
    // strict about both.
    for (const auto &item : s.items)
        if (const auto *l = std::get_if<scene::Line>(&item))
            lines.emplace_back(l->a, l->b);
    // Both diagonals, then the inner diamond through the midpoints of the sides.
    const std::vector<std::pair<QPointF, QPointF>> expected = {
        {{0, 0}, {480, 480}}, {{480, 0}, {0, 480}},   {{240, 0}, {480, 240}},
        {{480, 240}, {240, 480}}, {{240, 480}, {0, 240}}, {{0, 240}, {240, 0}}};
    EXPECT_EQ(lines, expected);
    // House 1 holds the ascendant's sign and the rest follow, wrapping after 12: for Leo, house 9
    // is (5 + 9 - 2) % 12 + 1 = 1.
    for (int h = 1; h <= 12; ++h)
        EXPECT_EQ(signNumberIn(s, h, 480), QString::number((5 + h - 2) % 12 + 1)) << "house " << h;
    // House 1 always holds the ascendant, so its number sits 12 px above the anchor.
    const scene::Text *five = textNamed(s, "5");
    ASSERT_TRUE(five);
    EXPECT_EQ(five->pos, QPointF(240, 0.22 * 480 - 12));
    // House 2 is empty, so its number stays on the anchor itself, at (120, 57.6), without the 12
    // px shift.
    const scene::Text *six = textNamed(s, "6");
    EXPECT_EQ(six->pos, QPointF(0.25 * 480, 0.12 * 480));
}

TEST(NorthChart, SignNumbersFollowTheRemainderForAnyAscendant)
{
    // Ascendants outside 1 to 12 must still give signs within it: the helper finds positive
    // numbers only, so a zero or negative sign would come back as an empty string.
    for (int asc : {1, 12, 0, 13, -5, 1000}) {
        const scene::Scene s = north(chartOf(asc, {}));
        for (int h = 1; h <= 12; ++h)
            EXPECT_EQ(signNumberIn(s, h, 480), QString::number(chart::signOfHouse(asc, h))) << asc << " " << h;
    }
    EXPECT_EQ(signNumberIn(north(chartOf(12, {})), 2, 480), "1");
}

TEST(NorthChart, AscendantMarkerTakesItsDegreeFromTheLongitude)
{
    ChartInput in = chartOf(3, {});
    EXPECT_FALSE(textNamed(north(in), "00")) << "no longitude, no degree";
    EXPECT_EQ(north(in).texts().size(), 12u + 1u);
    // 365.5 is a full turn plus 5.5 degrees; the marker shows whole degrees in two digits, so
    // "05".
    in.ascLongitude = 365.5;
    const scene::Scene s = north(in);
    const scene::Text *as = textNamed(s, "As");
    ASSERT_TRUE(as);
    EXPECT_EQ(as->color, 0xFFC2410Cu);
    EXPECT_TRUE(textNamed(s, "05"));
    // A longitude that isn't a number counts as none, so no degree is drawn.
    in.ascLongitude = std::nan("");
    EXPECT_FALSE(textNamed(north(in), "00"));
}

TEST(NorthChart, ALagnaEntryIsTheAscendantAndOuterPlanetsStayOut)
{
    // Narrow letters, so that the fixed places of two planets keep clear of each other.
    const scene::Scene s = north(chartOf(1, {{1, {pl("Lagna", 17.2)}},
                                             {4, {pl("Uranus"), pl("Sun", 3), pl("Neptune"), pl("Moon", 4)}},
                                             {7, {pl("Pluto")}}}),
                                 480, fixedMeasure(0.35));
    // The "Lagna" row supplies the degree of the marker that is drawn anyway; a second "As" would
    // mean it was also drawn as a planet.
    EXPECT_EQ(textsNamed(s, "As").size(), 1u);
    EXPECT_TRUE(textNamed(s, "17"));
    EXPECT_FALSE(textNamed(s, "Ur"));
    EXPECT_FALSE(textNamed(s, "Ne"));
    EXPECT_FALSE(textNamed(s, "Pl"));
    // Two grahas side by side at (-12, +8) and (+12, +8) of the anchor (0.22, 0.50).
    const scene::Text *su = textNamed(s, "Su"), *mo = textNamed(s, "Mo");
    ASSERT_TRUE(su && mo);
    // A label is a two-letter name at 13 px, a 1 px gap and a two-digit degree at 8 px: 9.1 + 1 +
    // 5.6 = 15.7 px. The name's position is its top left corner, so the Sun starts at 105.6 - 12 -
    // 7.85 = 85.75.
    const double w1 = 0.35 * 13 * 2, w2 = 0.35 * 8 * 2, h1 = 1.3 * 13;
    const QPointF anchor(0.22 * 480, 0.5 * 480);
    EXPECT_DOUBLE_EQ(su->pos.x(), anchor.x() - 12 - (w1 + w2 + 1) / 2);
    EXPECT_DOUBLE_EQ(mo->pos.x(), anchor.x() + 12 - (w1 + w2 + 1) / 2);
    EXPECT_DOUBLE_EQ(su->pos.y(), anchor.y() + 8 - h1 / 2);
    // A house with planets moves its number 12 px up from the anchor to make room for them.
    EXPECT_EQ(textNamed(s, "4")->pos, anchor - QPointF(0, 12));
    // House 7 holds only Pluto: drawn as empty, its number on the anchor.
    EXPECT_EQ(textNamed(s, "7")->pos, QPointF(240, 0.78 * 480));
}

TEST(NorthChart, RetrogradeCombustSaturnReadsAsNameRaisedDegreeAndMarks)
{
    // The degree is cut, not rounded: 7.9 reads "07". Both marks share one text after it.
    const scene::Scene s = north(chartOf(1, {{10, {pl("Saturn", 7.9, true, true)}}}));
    const scene::Text *name = textNamed(s, "Sa"), *deg = textNamed(s, "07"), *marks = textNamed(s, "*^");
    ASSERT_TRUE(name && deg && marks);
    for (const scene::Text *t : {name, deg, marks})
        EXPECT_EQ(t->color, AppTheme::chartPlanets.saturn);
    EXPECT_EQ(name->pixelSize, 13);
    EXPECT_EQ(name->weight, 700);
    EXPECT_EQ(deg->pixelSize, 8);
    EXPECT_EQ(deg->weight, 700);
    EXPECT_EQ(marks->pixelSize, 10);
    EXPECT_EQ(marks->weight, 400);
    // The degree follows the name after 15.6 px of letters and the 1 px gap; the marks follow the
    // degree with no gap.
    EXPECT_DOUBLE_EQ(deg->pos.x(), name->pos.x() + 0.6 * 13 * 2 + 1);
    EXPECT_DOUBLE_EQ(marks->pos.x(), deg->pos.x() + 0.6 * 8 * 2);
    EXPECT_LT(deg->pos.y(), name->pos.y());   // raised
    EXPECT_LT(marks->pos.y(), name->pos.y());
    // The pair is centred on the single place (0, +8) of the anchor (0.78, 0.50).
    const double total = 0.6 * 13 * 2 + 1 + 0.6 * 8 * 2 + 0.6 * 10 * 2;
    // The whole label is 15.6 + 1 + 9.6 + 12 = 38.2 px wide, so its left edge lies 19.1 px before
    // the centre at 374.4. The tolerance takes up rounding in the sums.
    EXPECT_NEAR(name->pos.x() + total / 2, 0.78 * 480, 1e-9);
}

TEST(NorthChart, CrowdedHousesShowEveryPlanetInsideTheHouse)
{
    // Whether texts collide depends on true letter sizes, so the fixed measure won't do here.
    const scene::TextMeasure real = scene::defaultTextMeasure();
    for (int house = 1; house <= 12; ++house) {
        QList<Planet> many = fivePlanets();
        many << pl("Venus", 1.5) << pl("Saturn", 2.5, true) << pl("Rahu", 3.5, true);
        // The small side: a chart of three side by side in a narrow window.
        for (double side : {480.0, 300.0, 140.0}) {
            for (int n : {2, 3, 4, 5, 8}) {
                // On the 140 px chart at most four planets are required to fit; the two larger
                // sides are also tested with five and eight.
                if (side < 200 && n > 4) continue;
                const scene::Scene s = north(chartOf(1, {{house, many.mid(0, n)}}), side, real);
                for (const Planet &p : many.mid(0, n))
                    EXPECT_TRUE(textNamed(s, chart::planetAbbr(en(), p.name))) << p.name.toStdString();
                // The house outline is scaled to the side under test, and the label names the
                // combination, as a failure inside the shared helper wouldn't show which one it
                // was.
                expectTextsClear(s, [side](int h) { return NorthChartScene::houseRegion(h, side); }, real,
                                 "house " + std::to_string(house) + " side " + std::to_string(int(side)) + " n " +
                                     std::to_string(n));
            }
        }
    }
}

TEST(NorthChart, AnEmptyChartDrawsTheNumbersAndTheAscendantOnly)
{
    const scene::Scene s = north(chartOf(7, {}));
    EXPECT_EQ(s.texts().size(), 12u + 1u); // twelve numbers and "As", without a degree nobody gave
    EXPECT_TRUE(textNamed(s, "As"));
    // A side of 0 gives a scene with no items at all, not even the lines.
    EXPECT_TRUE(north(chartOf(7, {}), 0).items.empty());
}

TEST(NorthChart, BadRowsDrawAPartialChart)
{
    // These degrees can't be shown as a number within a sign. The planets must still be drawn by
    // name, and no text may contain "nan" or "inf".
    Planet nan = pl("Mars", std::nan(""));
    Planet inf = pl("Venus", INFINITY);
    Planet huge = pl("Moon", 1e300);
    // Houses 0, 13 and -4 don't exist, so their rows are dropped, while house 5 is still drawn
    // although its list is bad in part.
    const scene::Scene s = north(chartOf(1, {{0, {pl("Sun")}}, {13, {pl("Sun")}}, {-4, {pl("Sun")}},
                                             {5, {nan, inf, huge, pl("Chiron", 4), pl("")}}}));
    EXPECT_FALSE(textNamed(s, "Su"));
    EXPECT_TRUE(textNamed(s, "Ma"));
    EXPECT_TRUE(textNamed(s, "Ve"));
    EXPECT_TRUE(textNamed(s, "Mo"));
    // A name without an abbreviation of its own falls back to its first two letters, in black.
    const scene::Text *ch = textNamed(s, "Ch");
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->color, 0xFF000000u);
    for (const scene::Text *t : s.texts())
        EXPECT_FALSE(t->text.contains(QLatin1String("nan")) || t->text.contains(QLatin1String("inf")));
}

TEST(NorthChart, PressesGoToTheNearestHouseCentre)
{
    struct Case { QPointF pos; int house; };
    const Case cases[] = {
        {{240, 240}, 1},     // centre: houses 1, 4, 7 and 10 tie
        {{0, 0}, 2},         {{480, 0}, 11},     {{0, 480}, 5},    {{480, 480}, 8}, // corners tie
        {{240, 0}, 1},       {{180, 60}, 2},     {{240, 120}, 1},  {{60, 120}, 3},
        {{120, 240}, 4},     {{120, 120}, 2},     {{60, 360}, 5},     {{120, 420}, 6},  {{240, 360}, 7},
        {{360, 420}, 8},     {{420, 360}, 9},    {{360, 240}, 10}, {{420, 120}, 11},
        {{360, 60}, 12},     {{360, 360}, 8},     // crossings: the two triangles tie
    };
    // On equal distance the lower house number wins: the corner (480, 0) is as far from house 11
    // as from house 12 and gives 11.
    for (const Case &c : cases)
        EXPECT_EQ(NorthChartScene::detectHouse(c.pos, {480, 480}), c.house) << c.pos.x() << "," << c.pos.y();
    // A size of zero or less has no house centres to compare, so the answer is house 1.
    EXPECT_EQ(NorthChartScene::detectHouse({10, 10}, {0, 0}), 1);
    EXPECT_EQ(NorthChartScene::detectHouse({10, 10}, {-5, 100}), 1);
}

TEST(NorthChart, TapsGoToTheCallersActionElseOpenTheSheet)
{
    QWidget window;
    window.resize(800, 600);
    QList<int> taps;
    ChartInput in = chartOf(1, {{1, {pl("Mars")}}});
    in.onHouseTap = [&](int h) { taps << h; };
    auto *chart = new NorthChart(in, &window);
    // The square is as wide as the shorter side, 480, and centred, which leaves (600 - 480) / 2 =
    // 60 px on each side. Presses below add that offset to the position within the square.
    chart->setGeometry(0, 0, 600, 480); // the square sits 60 px in
    window.show();
    QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(60 + 240, 100));
    QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(60 + 360, 240));
    QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(20, 300)); // beside the square
    EXPECT_EQ(taps, QList<int>({1, 10}));
    // With a callback set, a press must not open the sheet as well.
    EXPECT_TRUE(ModalOverlay::openIn(&window).isEmpty());

    in.onHouseTap = nullptr;
    auto *plain = new NorthChart(in, &window);
    plain->setGeometry(0, 0, 480, 480);
    plain->show();
    // This chart is itself square, so there is no offset and the press falls straight into house
    // 6.
    QTest::mousePress(plain, Qt::LeftButton, {}, QPoint(120, 420));
    const auto open = ModalOverlay::openIn(&window);
    ASSERT_EQ(open.size(), 1);
    auto *sheet = qobject_cast<HouseDetailBottomSheet *>(open.front()->content());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->view().house, 6);
    EXPECT_EQ(sheet->view().label, "Lagna Chart");
}

TEST(NorthChart, RendersLinesOnTheBackground)
{
    NorthChart chart(chartOf(5, {{1, fivePlanets()}}));
    chart.resize(480, 480);
    const QImage img = chart.grab().toImage();
    // A grabbed image is measured in device pixels. This width shows a ratio of 1, so the pixel
    // positions below are also chart coordinates.
    ASSERT_EQ(img.width(), 480);
    EXPECT_EQ(img.pixel(60, 200), chart::kBackground);      // inside house 3, clear of text
    // The colour checks are upper limits, since a smoothed line blends with the background and has
    // no exact colour.
    const QColor diagonal = img.pixelColor(100, 100);        // on the diagonal
    EXPECT_LT(diagonal.blue(), 160);
    const QColor diamond = img.pixelColor(120, 120 + 0);     // where the diamond meets the diagonal
    EXPECT_LT(diamond.green(), 200);
}
