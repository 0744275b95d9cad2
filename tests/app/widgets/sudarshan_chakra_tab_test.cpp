// The Sudarshan chakra: the rings' order and labels in the wheel scene, the
// synthesis counts and grades, and the tab over usable and unusable charts.
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/scene_widget.h"
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab.h"
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab_model.h"

#include "widgets/scene_panel.h"

#include <QLabel>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

scene::TextMeasure fixedMeasure()
{
    return [](const QString &t, double px, int) { return QSizeF(t.size() * px * 0.6, px * 1.2); };
}

// The sign abbreviation nearest to a point, among texts of that size.
QString abbrAt(const scene::Scene &s, QPointF at, double px)
{
    QString best;
    double d = 1e9;
    for (const scene::Text *t : s.texts())
        if (t->pixelSize == px && t->weight == 700) {
            const double dd = std::hypot(t->pos.x() - at.x(), t->pos.y() - at.y());
            if (dd < d) d = dd, best = t->text;
        }
    return best;
}

TEST(SudarshanScene, RingsReadFromLagnaMoonAndSunClockwise)
{
    // Leo rising, Moon in Aries, Sun in Capricorn.
    const KundliResult c = chartOf(5, 10, {chartPlanet("Sun", 10, 5, 5), chartPlanet("Moon", 1, 5, 5), chartPlanet("Mars", 5, 5, 5)});
    const SudarshanView v = sudarshanView(c);
    ASSERT_TRUE(v.valid);
    const double side = 448, R = side / 2 - 4;
    const scene::Scene s = sudarshanScene(v, side, fixedMeasure());
    const QPointF ctr(side / 2, side / 2);
    const auto at = [&](double radius, int house) {
        const double th = ((house - 1) * 30.0 - 90.0) * M_PI / 180.0;
        return ctr + radius * QPointF(std::cos(th), std::sin(th));
    };
    // House 1 at the top of every ring, house 2 clockwise.
    EXPECT_EQ(abbrAt(s, at((0.46 * R + 32) / 2, 1), 8.2), QStringLiteral("Le"));
    EXPECT_EQ(abbrAt(s, at(0.60 * R, 1), 9.2), QStringLiteral("Ar"));
    EXPECT_EQ(abbrAt(s, at(0.87 * R, 1), 10.0), QStringLiteral("Cp"));
    EXPECT_EQ(abbrAt(s, at((0.46 * R + 32) / 2, 2), 8.2), QStringLiteral("Vi"));
    EXPECT_EQ(abbrAt(s, at(0.60 * R, 2), 9.2), QStringLiteral("Ta"));
    EXPECT_EQ(abbrAt(s, at(0.87 * R, 2), 10.0), QStringLiteral("Aq"));
    EXPECT_LT(at(0.6 * R, 1).y(), ctr.y()); // the top
    EXPECT_GT(at(0.6 * R, 2).x(), ctr.x()); // then to the right
    // Discs largest first, then the four stroked circles with the fixed hub.
    std::vector<double> radii;
    for (const scene::Item &i : s.items)
        if (const auto *cc = std::get_if<scene::Circle>(&i)) radii.push_back(cc->radius);
    ASSERT_EQ(radii.size(), 8u);
    EXPECT_DOUBLE_EQ(radii[0], R);
    EXPECT_DOUBLE_EQ(radii[1], 0.74 * R);
    EXPECT_DOUBLE_EQ(radii[2], 0.46 * R);
    EXPECT_DOUBLE_EQ(radii[3], 32);
    // "As" only in the inner ring's first house, before Mars there.
    int as = 0;
    for (const scene::Text *t : s.texts()) as += t->text.startsWith(QLatin1String("As"));
    EXPECT_EQ(as, 1);
    bool asMa = false;
    for (const scene::Text *t : s.texts()) asMa |= t->text == QStringLiteral("As Ma") && t->pixelSize == 7.2;
    EXPECT_TRUE(asMa);
}

// The interface language's chart abbreviations replace the English tokens
// and sign forms; what a language has no entry for keeps its English form.
TEST(SudarshanScene, AbbreviationsOfTheLanguageReplaceTheEnglishTokens)
{
    const KundliResult c = chartOf(5, 10, {chartPlanet("Sun", 10, 5, 5), chartPlanet("Moon", 1, 5, 5), chartPlanet("Mars", 5, 5, 5)});
    SudarshanView v = sudarshanView(c);
    ASSERT_TRUE(v.valid);
    v.abbreviations = {{"Sun", "सू"}, {"Ascendant", "ल"}, {"Leo", "सिंह"}};
    QStringList texts;
    for (const auto &item : sudarshanScene(v, 448, fixedMeasure()).items)
        if (const auto *t = std::get_if<scene::Text>(&item)) texts << t->text;
    EXPECT_TRUE(texts.contains(QStringLiteral("सिंह")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Le")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ar"))); // no entry: English
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString &t) { return t.contains(QStringLiteral("सू")); }));
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const QString &t) { return t.split(u' ').contains(QStringLiteral("Su")); }));
}

TEST(SudarshanView, TokenLinesAndGrades)
{
    EXPECT_EQ(sudarshanTokenLines({"Su", "Mo"}), QStringList({"Su Mo"}));
    EXPECT_EQ(sudarshanTokenLines({"a", "b", "c"}), QStringList({"a b", "c"}));
    EXPECT_EQ(sudarshanTokenLines({"a", "b", "c", "d", "e"}), QStringList({"a b", "c d", "e"}));
    EXPECT_EQ(sudarshanTokenLines({"a", "b", "c", "d", "e", "f"}), QStringList({"a b", "c d", "e f"}));
    EXPECT_EQ(sudarshanToken(QStringLiteral("X")), QStringLiteral("X"));

    // Asc Aries, Moon Leo, Sun Sagittarius: house 1 holds one planet in each reading.
    const KundliResult c = chartOf(1, 0, {chartPlanet("Sun", 9), chartPlanet("Moon", 5), chartPlanet("Mars", 1),
                                          chartPlanet("Uranus", 2), chartPlanet("Ascendant", 2), chartPlanet("Venus", 13)});
    const SudarshanView v = sudarshanView(c);
    EXPECT_EQ(v.rows[0].count, 3);
    EXPECT_EQ(v.rows[0].grade, QStringLiteral("High Focus"));
    EXPECT_TRUE(v.occupants[1].isEmpty()); // the outer planet and the ascendant row are left out
    // House 2: Taurus, Virgo, Capricorn, all empty.
    EXPECT_EQ(v.rows[1].count, 0);
    EXPECT_EQ(v.rows[1].grade, QStringLiteral("Receptive"));
    // House 5 from Aries is Leo (the Moon); from Leo Sagittarius (the Sun); from Sagittarius Aries (Mars).
    EXPECT_EQ(v.rows[4].count, 3);
    // House 9: Sagittarius (Sun), Aries (Mars), Leo (Moon).
    EXPECT_EQ(v.rows[8].grade, QStringLiteral("High Focus"));
    const KundliResult noLights = chartOf(3, 0, {chartPlanet("Mars", 4)});
    // Without the Moon or the Sun their rings are not counted from Aries: no wheel, and the reason.
    const SudarshanView n = sudarshanView(noLights);
    EXPECT_FALSE(n.valid);
    EXPECT_TRUE(n.rows.isEmpty());
    EXPECT_EQ(n.emptyReason, QStringLiteral("The Moon's sign of this chart is not known, so its ring cannot be counted."));
    const SudarshanView noSun = sudarshanView(chartOf(3, 0, {chartPlanet("Mars", 4), chartPlanet("Moon", 6)}));
    EXPECT_FALSE(noSun.valid);
    EXPECT_EQ(noSun.emptyReason, QStringLiteral("The Sun's sign of this chart is not known, so its ring cannot be counted."));
}

TEST(SudarshanTab, DrawsTheWheelAndTheTable)
{
    ThemeScope theme;
    SudarshanChakraTab w(normalChart());
    w.resize(1280, 720);
    w.show();
    ASSERT_NE(w.findChild<SceneWidget *>(QStringLiteral("sudarshanWheel")), nullptr);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("sudarshanPill_Lagna"))->text(), QStringLiteral("Lagna: Libra"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("sudarshanPill_Moon"))->text(), QStringLiteral("Moon: Taurus"));
    // The painted table has each house's combined grade, in house order.
    auto *matrix = w.findChild<ScenePanel *>(QStringLiteral("sudarshanMatrix"));
    ASSERT_NE(matrix, nullptr);
    QStringList grades;
    for (const scene::Text *t : matrix->sceneNow().texts())
        if (t->text.contains(QRegularExpression(QStringLiteral(" \\(\\d+\\)$"))))
            grades << t->text;
    QStringList expected;
    for (const SudarshanRow &r : sudarshanView(normalChart()).rows)
        expected << r.grade + QStringLiteral(" (%1)").arg(r.count);
    EXPECT_EQ(grades, expected);
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sudarshan_1280")));
    w.resize(1920, 1080);
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sudarshan_1920")));
}

TEST(SudarshanTab, EmptyStateForUnusableCharts)
{
    ThemeScope theme;
    for (const KundliResult &c : {emptyChart(), outOfRangeChart()}) {
        SudarshanChakraTab w(c);
        w.resize(1280, 720);
        w.show();
        EXPECT_NE(w.findChild<QWidget *>(QStringLiteral("sudarshanEmpty")), nullptr);
        EXPECT_EQ(w.findChild<SceneWidget *>(), nullptr);
        EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sudarshan_empty")));
    }
}

} // namespace
