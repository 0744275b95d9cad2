/*
 * Runs the dosha engine on small hand-built charts and checks the status, severity and wording of
 * its rows. Planets are made by at(), collected into a chart with chartOf, and the row under test
 * is then found by name. Saturn's sign is passed in by hand in all but the clock test, so the
 * other results do not depend on the date. A dosha that cannot be judged has no row at all, which
 * is why the null result of row() is itself something to check.
 */
#include "services/clock.h"
#include "support/chart_fixtures.h"
#include "utils/astro_doshas.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::chartOf;

namespace {

// A planet with its sign and a stored house (the dosha engine reads both as given).
Planet at(const char *name, int sign, int house) {
    // The house is set apart from the sign, so a test can vary one and hold the other still.
    Planet p = test::chartPlanet(QString::fromLatin1(name), sign);
    p.house = house;
    return p;
}

// The pointer goes into the caller's list, so it is good only while that list lives unchanged. It
// is null if no row has that name, and callers assert on it before reading.
const DoshaResult *row(const QList<DoshaResult> &rows, const char *name) {
    for (const auto &r : rows)
        if (r.name == QLatin1String(name)) return &r;
    return nullptr;
}

} // namespace

TEST(AstroDoshas, ManglikByStoredHouse) {
    struct Case {
        int house;
        const char *status;
        const char *severity;
    } cases[] = {{8, "Present", "Strong"}, {7, "Present", "Strong"}, {2, "Present", "Moderate"},
                 {12, "Present", "Moderate"}, {3, "Not Present", "None"}, {10, "Not Present", "None"},
                 // A house number out of range is none of the Manglik houses.
                 {0, "Not Present", "None"}, {13, "Not Present", "None"}};
    for (const auto &c : cases) {
        // Mars stays in sign 5 throughout, so a change in the result can come only from the stored
        // house.
        const auto rows = AstroDoshas::calculateDoshasWithSaturnSign(chartOf(1, 0, {at("Mars", 5, c.house)}), 12);
        const auto *m = row(rows, "Manglik Dosh");
        ASSERT_TRUE(m);
        EXPECT_EQ(m->status, QLatin1String(c.status)) << c.house;
        EXPECT_EQ(m->severity, QLatin1String(c.severity)) << c.house;
    }
}

TEST(AstroDoshas, KalsarpaBySigns) {
    // Signs are matched to names by position, so a list may hold at most seven entries; an eighth
    // would read past the end of names.
    auto seven = [](std::initializer_list<int> signs) {
        const char *names[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};
        QList<Planet> ps;
        int i = 0;
        for (int s : signs) ps << at(names[i++], s, 1);
        return ps;
    };
    // All seven planets must lie strictly on one side of the Rahu/Ketu axis. With the nodes in 1
    // and 7 the sides are signs 2 to 6 and 8 to 12. With 10 and 4, one side is 11, 12, 1, 2, 3, so
    // the last case fails on Venus, the sixth planet, in sign 5.
    struct Case {
        int rahu, ketu;
        std::initializer_list<int> signs;
        bool present;
    } cases[] = {
        {1, 7, {2, 3, 4, 5, 6, 2, 3}, true},
        {1, 7, {2, 3, 4, 5, 6, 2, 1}, false}, // one in Rahu's sign breaks it
        {1, 7, {2, 3, 4, 5, 6, 7, 3}, false}, // one in Ketu's sign too
        {1, 7, {8, 9, 10, 11, 12, 8, 9}, true},
        {10, 4, {11, 12, 1, 2, 3, 11, 12}, true}, // the forward arc wraps past Pisces
        {10, 4, {11, 12, 1, 2, 3, 5, 12}, false},
    };
    for (const auto &c : cases) {
        auto ps = seven(c.signs);
        // The nodes keep houses 1 and 7 even when their signs are 10 and 4, so the verdict has to
        // come from signs.
        ps << at("Rahu", c.rahu, 1) << at("Ketu", c.ketu, 7);
        const auto rows = AstroDoshas::calculateDoshasWithSaturnSign(chartOf(1, 0, ps), 12);
        const auto *k = row(rows, "Kalsarpa Dosh");
        ASSERT_TRUE(k);
        EXPECT_EQ(k->status == QLatin1String("Present"), c.present) << c.rahu << "/" << c.ketu;
    }
}

// Two reasons together give Strong and one alone gives Moderate. In the first chart the Sun shares
// sign 5 with Rahu, and Rahu also sits in house 5, so both sentences appear, in that order.
TEST(AstroDoshas, PitraReasons) {
    auto rows = AstroDoshas::calculateDoshasWithSaturnSign(
        chartOf(1, 0, {at("Sun", 5, 5), at("Rahu", 5, 5), at("Ketu", 11, 11)}), 12);
    const auto *p = row(rows, "Pitra Dosh");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->status, QStringLiteral("Possible"));
    EXPECT_EQ(p->severity, QStringLiteral("Strong"));
    EXPECT_EQ(p->description, QStringLiteral("Sun is associated with Rahu/Ketu. Rahu/Ketu is placed in 5th or 9th house."));

    rows = AstroDoshas::calculateDoshasWithSaturnSign(chartOf(1, 0, {at("Sun", 3, 3), at("Saturn", 3, 3)}), 12);
    // The pointer must be fetched again, because assigning to rows replaced the list the old one
    // pointed into.
    p = row(rows, "Pitra Dosh");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->severity, QStringLiteral("Moderate"));
    EXPECT_EQ(p->description, QStringLiteral("Sun is associated with Saturn."));

    // No Mars, nodes or Moon: the Pitra row alone.
    rows = AstroDoshas::calculateDoshasWithSaturnSign(chartOf(1, 0, {at("Sun", 3, 3)}), 12);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].status, QStringLiteral("Not Present"));
}

// The phase depends on the Moon's sign relative to Saturn's, counted round the circle. With Saturn
// in 12, a Moon in the next sign (1) is phase 1, in the same sign phase 2, and in the sign before
// (11) phase 3. Saturn in 1 with the Moon in 12 checks the wrap the other way.
TEST(AstroDoshas, SadeSatiPhasesAgainstSaturn) {
    struct Case {
        int saturn, moon;
        const char *severity;
    } cases[] = {{12, 1, "Phase 1"}, {12, 12, "Phase 2"}, {12, 11, "Phase 3"}, {12, 10, "None"}, {12, 2, "None"},
                 // Saturn moved on into Aries: a Taurus Moon is now in phase 1.
                 {1, 2, "Phase 1"}, {1, 12, "Phase 3"}};
    for (const auto &c : cases) {
        const auto rows = AstroDoshas::calculateDoshasWithSaturnSign(chartOf(1, 0, {at("Moon", c.moon, 1)}), c.saturn);
        const auto *s = row(rows, "Sade Sati");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->severity, QLatin1String(c.severity)) << c.saturn << "/" << c.moon;
    }
    // A Moon without a sign has no Sade Sati row (it would otherwise read as phase 2).
    Planet moon = at("Moon", 0, 0);
    // The Sun has a real sign, so the chart still holds a placed planet and the missing row is due
    // to the Moon.
    EXPECT_FALSE(row(AstroDoshas::calculateDoshasWithSaturnSign(chartOf(1, 0, {moon, at("Sun", 2, 2)}), 12), "Sade Sati"));
}

TEST(AstroDoshas, SaturnTakenFromTheTransitEngineAtTheClock) {
    // Sidereal Saturn stays in Pisces through 2026 and is in Aquarius in 2024.
    const QDateTime mid2026(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    const QDateTime mid2024(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(AstroDoshas::saturnSignAt(mid2026), 12);
    EXPECT_EQ(AstroDoshas::saturnSignAt(mid2024), 11);
    // An invalid time gives 0, which lies outside the signs 1 to 12.
    EXPECT_EQ(AstroDoshas::saturnSignAt(QDateTime()), 0);

    const KundliResult chart = chartOf(1, 0, {at("Moon", 12, 12)});
    // The same chart is read at two instants, so only the clock can change the phase. The Moon is
    // in 12: Saturn in 12 gives phase 2, and Saturn in 11, one sign behind it, gives phase 1.
    const auto in2026 = AstroDoshas::calculateDoshas(chart, FixedClock(mid2026));
    const auto *s = row(in2026, "Sade Sati");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->severity, QStringLiteral("Phase 2"));
    const auto in2024 = AstroDoshas::calculateDoshas(chart, FixedClock(mid2024));
    s = row(in2024, "Sade Sati");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->severity, QStringLiteral("Phase 1"));
}

TEST(AstroDoshas, EmptyAndUnplacedCharts) {
    EXPECT_TRUE(AstroDoshas::calculateDoshasWithSaturnSign(test::emptyChart(), 12).isEmpty());
    EXPECT_TRUE(AstroDoshas::calculateDoshasWithSaturnSign(test::outOfRangeChart(), 12).isEmpty());
    const auto full = AstroDoshas::calculateDoshasWithSaturnSign(test::normalChart(), 12);
    // The size is asserted first because the reads below go by index, and that also fixes the row
    // order at both ends.
    ASSERT_EQ(full.size(), 4);
    EXPECT_EQ(full[0].name, QStringLiteral("Manglik Dosh"));
    EXPECT_EQ(full[3].name, QStringLiteral("Sade Sati"));
}
