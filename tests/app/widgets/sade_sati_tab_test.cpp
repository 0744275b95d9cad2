/*
 * Checks how Saturn's sign, counted from the Moon's, becomes a house, a phase and a status, first
 * in the view model and then in the widget. The model tests hand sadeSatiView a sign number, so
 * they depend on no date. The widget test fixes the time with a FixedClock instead, and the tab's
 * labels must agree with the sign Saturn had then. Labels are looked up by object name.
 */
#include "widgets/modules/sade_sati/sade_sati_tab.h"

#include "services/clock.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/astro_doshas.h"
#include "widgets/modules/sade_sati/sade_sati_tab_model.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Only the Moon's sign varies between charts; the Sun stays in sign 1.
KundliResult _moonIn(int sign)
{
    return chartOf(1, 5, {chartPlanet("Sun", 1, 10), chartPlanet("Moon", sign, 12)});
}

// A missing label gives an empty string, so the comparison fails with a message instead of
// crashing on a null pointer.
QString _label(const QWidget &w, const QString &name)
{
    const auto *l = w.findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

} // namespace

TEST(SadeSatiModel, Ordinals)
{
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, and 111 shows that the last two
    // digits decide this. 21 and 22 return to the usual endings.
    const std::pair<int, const char *> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                  {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                  {22, "22nd"}, {111, "111th"}};
    for (const auto &[n, text] : cases)
        EXPECT_EQ(ordinalOf(n), QString::fromLatin1(text)) << n;
}

TEST(SadeSatiModel, PhasesFromSaturnOverTheMoon)
{
    // The house is counted inclusively from the Moon, (saturn - moon + 12) % 12 + 1: Saturn 12
    // over Moon 1 gives 12, over Moon 11 gives 2. Houses 12, 1 and 2 are the three phases; 4 and 8
    // are Dhaiya.
    const struct {
        int saturn, moon;
        const char *fromMoon, *phase, *status;
    } cases[] = {
        {12, 1, "12th House", "First Phase", "Sade Sati Active"},
        {12, 12, "1st House", "Second Phase", "Sade Sati Active"},
        {12, 11, "2nd House", "Third Phase", "Sade Sati Active"},
        {12, 9, "4th House", "Dhaiya (Small Panoti)", "Dhaiya Active"},
        {12, 5, "8th House", "Dhaiya (Small Panoti)", "Dhaiya Active"},
        {12, 10, "3rd House", "Not Active", "Not Active"},
        {12, 2, "11th House", "Not Active", "Not Active"},
        // Saturn elsewhere moves every answer: Saturn in Capricorn over a Capricorn Moon.
        {10, 10, "1st House", "Second Phase", "Sade Sati Active"},
        {10, 1, "10th House", "Not Active", "Not Active"},
    };
    for (const auto &c : cases) {
        const SadeSatiView v = sadeSatiView(_moonIn(c.moon), c.saturn);
        EXPECT_TRUE(v.moonFound);
        EXPECT_EQ(v.fromMoonText, QString::fromLatin1(c.fromMoon)) << c.saturn << "/" << c.moon;
        EXPECT_EQ(v.phase, QString::fromLatin1(c.phase)) << c.saturn << "/" << c.moon;
        EXPECT_EQ(v.status, QString::fromLatin1(c.status)) << c.saturn << "/" << c.moon;
        // Dhaiya counts as active too; only the "Not Active" rows expect false.
        EXPECT_EQ(v.active, QString::fromLatin1(c.status) != "Not Active");
        EXPECT_EQ(v.saturnSign, signNameOfNumber(c.saturn));
    }
    // The result text names the house with the badge's ordinal.
    EXPECT_TRUE(sadeSatiView(_moonIn(10), 12).result.startsWith("Saturn is transiting the 3rd house from your Moon."));

    // Saturn's sign not computed: nothing is claimed.
    const SadeSatiView unknown = sadeSatiView(_moonIn(1), 0);
    EXPECT_EQ(unknown.saturnSign, "—");
    EXPECT_EQ(unknown.status, "—");
    EXPECT_FALSE(unknown.active);

    // The last Moon record counts; a chart without one has no result.
    KundliResult twice = _moonIn(1);
    // The first Moon, in sign 1, would give "First Phase" under Saturn in 12, so "Second Phase"
    // can only come from this appended record.
    twice.planets.append(chartPlanet("Moon", 12, 3));
    EXPECT_EQ(sadeSatiView(twice, 12).phase, "Second Phase");
    EXPECT_FALSE(sadeSatiView(emptyChart(), 12).moonFound);
}

TEST(SadeSatiTabWidget, SaturnFromTheClock)
{
    ThemeScope theme;
    // Sidereal Saturn stood in Capricorn in mid-2020 and in Pisces at the end of 2026.
    const QDateTime y2020(QDate(2020, 6, 1), QTime(12, 0), Qt::UTC), y2026(QDate(2026, 12, 27), QTime(0, 0), Qt::UTC);
    // The labels below rest on these two signs, so the test stops here if either differs.
    ASSERT_EQ(AstroDoshas::saturnSignAt(y2020), 10);
    ASSERT_EQ(AstroDoshas::saturnSignAt(y2026), 12);
    const KundliResult capricornMoon = _moonIn(10);
    FixedClock clock(y2020);
    SadeSatiTab then(capricornMoon, clock);
    EXPECT_EQ(_label(then, "badge:Current Saturn"), "Capricorn");
    EXPECT_EQ(_label(then, "badge:From Moon"), "1st House");
    EXPECT_EQ(_label(then, "phaseLine"), "Phase: Second Phase");
    // The first tab has been read by now; the new time is checked on a second tab built after the
    // change.
    clock.set(y2026);
    SadeSatiTab now(capricornMoon, clock);
    now.resize(1280, 720);
    now.show();
    EXPECT_EQ(_label(now, "badge:Current Saturn"), "Pisces");
    // Pisces is the 3rd house from a Capricorn Moon: 12 - 10 + 1 = 3.
    EXPECT_EQ(_label(now, "badge:Status"), "Not Active");
    EXPECT_TRUE(shotShowsItsTexts(&now, "sade_sati"));

    SadeSatiTab none(emptyChart(), clock);
    const QList<QLabel *> labels = none.findChildren<QLabel *>();
    // The message must be the only label, and first() below needs a list that is not empty.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->text(), "Moon position not found. Cannot calculate Sade Sati.");
}
