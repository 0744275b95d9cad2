/*
 * Checks the Bengali chart, in which signs keep their places and houses move with the ascendant:
 * anchors and labels, planet words, fit of crowded places, presses and bad input. Most cases turn
 * a small chart, with planets listed by house, into a scene and search it by text. Taps and the
 * final picture go through the real widget. Since input and taps speak of houses but places belong
 * to signs, the conversion between the two runs through nearly all of it.
 */
#include "chart_test_util.h"
#include "widgets/charts/bengali_chart.h"

#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

const chart::ChartLabels &en() { return englishLabels(); }

// At a side of 480 the anchors fall on whole pixels, 80, 240 and 400 for the middle places, so
// positions can be compared exactly.
scene::Scene bengali(const ChartInput &in, double side = 480, const scene::TextMeasure &m = fixedMeasure())
{
    return BengaliChartScene::buildScene(in, side, en(), m);
}

std::vector<scene::Circle> circles(const scene::Scene &s)
{
    // Copies are returned, so the result stays usable after the scene is gone, unlike the text
    // pointers, which point into it.
    std::vector<scene::Circle> out;
    for (const auto &item : s.items)
        if (const auto *c = std::get_if<scene::Circle>(&item))
            out.push_back(*c);
    return out;
}

} // namespace

TEST(BengaliChart, SignsRunAnticlockwiseFromAriesAtTheTop)
{
    const scene::Scene s = bengali(chartOf(1, {}));
    EXPECT_EQ(BengaliChartScene::signAnchor(1, 480), QPointF(240, 80));
    EXPECT_EQ(BengaliChartScene::signAnchor(4, 480), QPointF(80, 240));
    EXPECT_EQ(BengaliChartScene::signAnchor(7, 480), QPointF(240, 400));
    EXPECT_EQ(BengaliChartScene::signAnchor(10, 480), QPointF(400, 240));
    const auto c = circles(s);
    // With no planets and no highlight the ascendant's mark is the only circle.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].centre, QPointF(240, 80));
    EXPECT_EQ(c[0].radius, 12);
    const scene::Text *aries = textNamed(s, "Ar (H1)");
    ASSERT_TRUE(aries);
    EXPECT_EQ(aries->pos, QPointF(240, 70)); // lifted above the ascendant's mark
    const scene::Text *asc = textNamed(s, "Asc");
    ASSERT_TRUE(asc);
    EXPECT_EQ(asc->pos, QPointF(240, 82));
    EXPECT_TRUE(textNamed(s, "Ta (H2)"));
    EXPECT_TRUE(textNamed(s, "Pi (H12)"));
    EXPECT_EQ(textNamed(s, "Pi (H12)")->pos, QPointF(0.8 * 480, 40)); // empty: on its anchor

    const scene::Scene cancer = bengali(chartOf(4, {}));
    EXPECT_EQ(circles(cancer).front().centre, QPointF(80, 240));
    // Aries is nine signs on from Cancer, counting past 12, which makes it house 10.
    EXPECT_TRUE(textNamed(cancer, "Ar (H10)"));
}

TEST(BengaliChart, PlanetsShowTheirRetrogradeMarkOnly)
{
    // Saturn has both of its flags set, yet only the star may show; the loop below looks for the
    // other sign in every text.
    const scene::Scene s = bengali(chartOf(1, {{1, {pl("Lagna")}}, {5, {pl("Saturn", 3, true, true), pl("Pluto")}}}));
    const scene::Text *words = textNamed(s, "Sa* Pl");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->pos, BengaliChartScene::signAnchor(5, 480) + QPointF(0, 8));
    EXPECT_EQ(words->pixelSize, 8.5);
    for (const scene::Text *t : s.texts())
        EXPECT_FALSE(t->text.contains('^'));
    // A house holding only an ascendant entry shows no planet text.
    EXPECT_EQ(BengaliChartScene::planetWords(chartOf(1, {{1, {pl("Lagna")}}}), 1, en().planets), QStringList());
}

TEST(BengaliChart, CrowdedPlacesKeepTheirWordsInside)
{
    // Whether words fit depends on their true widths, so this case swaps the fixed measure for the
    // default one.
    const scene::TextMeasure real = scene::defaultTextMeasure();
    QList<Planet> many = fivePlanets();
    many << pl("Venus") << pl("Saturn", 3, true) << pl("Uranus");
    // The two ascendants put the mark in sign 1 and then in sign 2, so each of these places is
    // tried with and without the room it takes.
    for (int asc : {1, 2}) {
        for (int sign : {1, 2, 3, 8, 12}) {
            // Planets are entered by house, so the wanted sign is converted first: with ascendant
            // 2, sign 1 is house 12.
            const int house = chart::houseOfSign(asc, sign);
            for (double side : {480.0, 300.0})
                for (int n : {5, 8}) {
                    const scene::Scene s = bengali(chartOf(asc, {{house, many.mid(0, n)}}), side, real);
                    // A crowded place may spread its words over several texts, so they are joined
                    // before each abbreviation is looked for.
                    QString all;
                    for (const scene::Text *t : s.texts())
                        all += t->text + QLatin1Char(' ');
                    for (const Planet &p : many.mid(0, n))
                        EXPECT_TRUE(all.contains(chart::planetAbbr(en().planets, p.name)));
                    expectTextsClear(s, [side](int sg) { return BengaliChartScene::signRegion(sg, side); }, real,
                                     "sign " + std::to_string(sign) + " side " + std::to_string(int(side)) +
                                         " n " + std::to_string(n));
                }
        }
    }
}

TEST(BengaliChart, PressesGoToTheNearestSignAnchor)
{
    struct Case { QPointF pos; int sign; };
    const Case cases[] = {
        {{240, 240}, 1},   // centre: Aries, Cancer, Libra and Capricorn tie
        {{100, 20}, 2},    {{20, 100}, 3},   {{80, 60}, 2},   {{60, 80}, 3}, // either side of a diagonal
        {{440, 20}, 12},   {{460, 100}, 11}, {{20, 400}, 5},  {{100, 460}, 6},
        {{380, 460}, 8},   {{460, 380}, 9},  {{470, 240}, 10}, {{240, 479}, 7},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BengaliChartScene::detectSign(c.pos, {480, 480}), c.sign) << c.pos.x() << "," << c.pos.y();
    // With no width there is nothing to measure against, and the answer falls back to sign 1.
    EXPECT_EQ(BengaliChartScene::detectSign({5, 5}, {0, 480}), 1);
}

TEST(BengaliChart, TapsReportTheHouseOfTheSign)
{
    QList<int> taps;
    ChartInput in = chartOf(4, {});
    in.onHouseTap = [&](int h) { taps << h; };
    BengaliChart chart(in);
    chart.resize(480, 480);
    // The widget first finds the sign and then counts from ascendant 4, so Aries is reported as 10
    // and Cancer as 1.
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(240, 60)); // Aries
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(80, 240)); // Cancer
    EXPECT_EQ(taps, QList<int>({10, 1}));
}

TEST(BengaliChart, BadInputDrawsAPartialChart)
{
    // Without a usable ascendant no sign has a house: names appear without a house number, the
    // mark is missing and the planets have nowhere to go.
    const scene::Scene none = bengali(chartOf(0, {{1, {pl("Sun")}}}));
    EXPECT_TRUE(circles(none).empty());
    EXPECT_TRUE(textNamed(none, "Ar"));
    EXPECT_FALSE(textNamed(none, "Su"));
    const scene::Scene s = bengali(chartOf(1, {{0, {pl("Sun")}}, {14, {pl("Sun")}}, {2, {pl(""), pl("Chiron")}}}));
    EXPECT_FALSE(textNamed(s, "Su"));
    // The nameless planet still adds an empty word, hence the leading space, and the unknown name
    // is cut to its first two letters.
    EXPECT_TRUE(textNamed(s, " Ch"));
}

TEST(BengaliChart, RendersTheSplitCorners)
{
    BengaliChart chart(chartOf(1, {}));
    chart.resize(480, 480);
    const QImage img = chart.grab().toImage();
    // One point in a side place and one in the middle square, which has a tint of its own.
    EXPECT_EQ(img.pixel(60, 200), chart::kBackground);
    EXPECT_EQ(img.pixel(200, 200), chart::kCentreTint);
    // The line may be blended with what lies under it, so only an upper limit on blue is asked and
    // not an exact colour.
    EXPECT_LT(img.pixelColor(80, 80).blue(), 160); // on the top-left diagonal
}
