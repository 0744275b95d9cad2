/*
 * Checks the geometry, contents and language of the transit wheel, mostly on the scene it builds
 * and once on rendered pixels. A planet's sign and degree become an angle, the angle becomes a
 * point, and the scene puts a dot and a short label there. Expected points are worked out again
 * from the ring's proportions for a 300 pixel square, whose centre is (150, 150). The language
 * test instead keeps one live widget and reads its current scene after each switch.
 */
#include "special_chart_support.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "widgets/charts/transit_wheel.h"

#include <QCoroTask>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::fixedMeasure;
using vt::test::textOf;

namespace {

Planet at(const QString &name, const QString &sign, double degree) {
    Planet p;
    p.name = name;
    p.sign = sign;
    p.degree = degree;
    return p;
}

// Points come out of sines and cosines, so they are compared within a tiny tolerance and not for
// equality.
void expectNear(QPointF a, QPointF b) {
    EXPECT_NEAR(a.x(), b.x(), 1e-9);
    EXPECT_NEAR(a.y(), b.y(), 1e-9);
}

} // namespace

// The angle is 30 degrees for each sign before the planet's own, plus its degree. Planets sit at
// 0.7 * 150 - 25 = 80 from the centre, so the Sun at Aries 0 lands on (230, 150).
TEST(TransitWheel, PlanetsBySignAndDegree) {
    const double r = 150;
    expectNear(*TransitWheelScene::planetPoint(at(QStringLiteral("Sun"), QStringLiteral("Aries"), 0)), {r + 0.7 * r - 25, r});
    // Cancer follows three signs, so the angle is 3 * 30 + 15 = 105 degrees. As y grows downwards,
    // the wheel runs clockwise on screen and the Moon falls to the lower left.
    const QPointF moon = *TransitWheelScene::planetPoint(at(QStringLiteral("Moon"), QStringLiteral("Cancer"), 15));
    expectNear(moon, {r + (0.7 * r - 25) * std::cos(qDegreesToRadians(105.0)),
                      r + (0.7 * r - 25) * std::sin(qDegreesToRadians(105.0))});
    EXPECT_LT(moon.x(), r);
    EXPECT_GT(moon.y(), r);
    // The ascendant is placed outside the outer circle, at 0.95 * 150 + 10 = 152.5. At 6 * 30 + 10
    // = 190 degrees its x is about 150 - 150.18 = -0.18.
    const QPointF asc = *TransitWheelScene::planetPoint(at(QStringLiteral("Ascendant"), QStringLiteral("Libra"), 10));
    expectNear(asc, {r + (0.95 * r + 10) * std::cos(qDegreesToRadians(190.0)),
                     r + (0.95 * r + 10) * std::sin(qDegreesToRadians(190.0))});
    EXPECT_LT(asc.x(), 0); // partly outside the square
    // No point is given for a sign outside the English names, an empty or lower-case one, or a
    // degree that is not finite. Callers must test the result before dereferencing it.
    for (const Planet &p : {at(QStringLiteral("Mars"), QStringLiteral("Mesha"), 3), at(QStringLiteral("Mars"), QString(), 3),
                            at(QStringLiteral("Mars"), QStringLiteral("aries"), 3),
                            at(QStringLiteral("Mars"), QStringLiteral("Aries"), qQNaN()),
                            at(QStringLiteral("Mars"), QStringLiteral("Aries"), qInf())})
        EXPECT_FALSE(TransitWheelScene::planetPoint(p));
}

TEST(TransitWheel, RingAlone) {
    const scene::Scene s = TransitWheelScene::buildScene({}, 300, fixedMeasure());
    EXPECT_EQ(s.size, QSizeF(300, 300));
    // The dashed circle has radius 67.5 and a circumference of about 424, which leaves roughly 10
    // pixels for each of the 42 dashes.
    EXPECT_EQ(test::itemsOf<scene::Path>(s).size(), 42u);
    const auto first = test::itemsOf<scene::Path>(s).front();
    expectNear(first->points.front(), {150 + 67.5, 150});
    // An arc of 5 pixels on radius 67.5 spans 5 / 67.5, about 0.074 radians.
    EXPECT_NEAR(std::atan2(first->points.back().y() - 150, first->points.back().x() - 150), 5 / 67.5, 1e-9);
    const auto circles = test::itemsOf<scene::Circle>(s);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0]->radius, 0.95 * 150);
    EXPECT_EQ(circles[1]->radius, 0.7 * 150);
    EXPECT_EQ(circles[2]->radius, 0.2 * 150);
    EXPECT_EQ(test::itemsOf<scene::Line>(s).size(), 12u);
    const scene::Text *aries = textOf(s, QStringLiteral("1 Ari"));
    ASSERT_TRUE(aries);
    // A sign's label stands in the middle of its 30 degree sector, so Aries is at 15 degrees,
    // 142.5 - 15 = 127.5 from the centre.
    expectNear(aries->pos, {150 + (0.95 * 150 - 15) * std::cos(qDegreesToRadians(15.0)),
                            150 + (0.95 * 150 - 15) * std::sin(qDegreesToRadians(15.0))});
    EXPECT_TRUE(textOf(s, QStringLiteral("12 Pis")));
    EXPECT_TRUE(textOf(s, QStringLiteral("Live")));
    EXPECT_TRUE(textOf(s, QStringLiteral("Transit")));
    // Twelve sign labels and the two centre words.
    EXPECT_EQ(s.texts().size(), 14u);
}

TEST(TransitWheel, LabelsBesideTheirDotsWithoutCovering) {
    // One degree at radius 80 is only about 1.4 pixels, so the Sun's and Mercury's labels would
    // overlap if both took the same offset from their dots.
    const QList<Planet> planets = {at(QStringLiteral("Sun"), QStringLiteral("Aries"), 0),
                                   at(QStringLiteral("Mercury"), QStringLiteral("Aries"), 1),
                                   at(QStringLiteral("K"), QStringLiteral("Pisces"), 20),
                                   at(QStringLiteral("Pluto"), QStringLiteral("Mesha"), 1)};
    const auto measure = fixedMeasure();
    const scene::Scene s = TransitWheelScene::buildScene(planets, 300, measure);
    const scene::Text *sun = textOf(s, QStringLiteral("Su"));
    ASSERT_TRUE(sun);
    expectNear(sun->pos, *TransitWheelScene::planetPoint(planets[0]) + QPointF(5, -5));
    EXPECT_EQ(sun->anchor, scene::Anchor::TopLeft);
    const scene::Text *mercury = textOf(s, QStringLiteral("Me"));
    ASSERT_TRUE(mercury);
    EXPECT_FALSE(scene::textBox(*sun, measure).intersects(scene::textBox(*mercury, measure)));
    EXPECT_TRUE(textOf(s, QStringLiteral("K")));
    EXPECT_FALSE(textOf(s, QStringLiteral("Pl")));
    // Three ring circles and one dot for each placed planet; Pluto's unusable sign leaves it with
    // neither dot nor label.
    EXPECT_EQ(test::itemsOf<scene::Circle>(s).size(), 3u + 3u);
}

TEST(TransitWheel, RenderedPicture) {
    // The probes follow the same proportions: 20 is within the hub's radius of 30, 80 is the
    // planets' distance and 105 is the inner circle.
    const QImage img = test::paintScene(TransitWheelScene::buildScene({at(QStringLiteral("Sun"), QStringLiteral("Aries"), 0)}));
    EXPECT_TRUE(test::near(img.pixel(150, 150 - 20), 0xFF7C2D12, 60)); // the centre disc
    EXPECT_TRUE(test::near(img.pixel(150 + 80, 150), 0xFF1A1A1A, 60)); // Sun's dot
    EXPECT_TRUE(test::near(img.pixel(150 + 105, 150), 0xFF7C2D12, 60)); // the inner circle on the right
}

// In another language the ring names signs and planets in its short forms
// and the centre says "Live Transit" in its words; English keeps its own.
TEST(TransitWheel, WordsFollowTheInterfaceLanguage) {
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    TransitWheel wheel({at(QStringLiteral("Sun"), QStringLiteral("Aries"), 0)}, 150);
    // The scene is fetched anew on each call and only the pointer's truth is kept, so nothing
    // refers to a scene from before a language switch.
    const auto shown = [&](const char *text) { return bool(textOf(wheel.sceneNow(), QString::fromUtf8(text))); };
    EXPECT_TRUE(shown("1 Ari"));
    EXPECT_TRUE(shown("Su"));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    EXPECT_TRUE(shown("1 मेष"));
    EXPECT_TRUE(shown("12 मीन"));
    EXPECT_TRUE(shown("सू"));
    EXPECT_FALSE(shown("1 Ari"));
    EXPECT_FALSE(shown("Live"));
    EXPECT_TRUE(shown("लाइव"));
    EXPECT_TRUE(shown("गोचर"));
    // The service is a shared instance, so ending in English also keeps this test's Hindi from
    // reaching later ones.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    EXPECT_TRUE(shown("Live"));
}
