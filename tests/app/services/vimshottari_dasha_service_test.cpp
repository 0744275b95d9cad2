/*
 * Checks the Vimshottari dasha service against worked numbers. Most tests go through calc or
 * rebuild, which fix the birth date, birth time and clock, so a result depends on the Moon, the
 * rows and the chosen "now". A finite Moon longitude leads to a locally computed timeline, a
 * missing or zero one is first computed from the birth moment, and a non-finite one makes the
 * service fall back to the chart's dasha rows. With no readable birth date, or with a non-finite
 * Moon and no rows, a placeholder comes back. Times are compared as epoch milliseconds, so
 * boundaries must match exactly.
 */
#include "services/vimshottari_dasha_service.h"

#include "services/local_kundli_calculator.h"
#include "utils/astro_calc.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace vt;

namespace {

constexpr qint64 kDay = 86400000;
// Dasha lengths are multiples of this fixed year, not calendar years, so computed boundaries drift
// from the birthday and its clock time. Expected ends must be built from kYear, not from calendar
// dates.
constexpr qint64 kYear = 31557600000; // 365.25 days

// Derives sign and in-sign degree from the full longitude: 200 gives floor(6.67) = 6, so sign 7 at
// 20 degrees. The modulo wraps 360 to sign 1, while fullDegree keeps the raw 360. The cast to int
// needs a finite longitude.
Planet planetAt(const QString &name, double lon) {
    Planet p;
    p.name = name;
    p.fullDegree = lon;
    p.signNo = static_cast<int>(std::floor(lon / 30)) % 12 + 1;
    p.degree = std::fmod(lon, 30.0);
    return p;
}

// The Moon sits between two other planets, so the service has to find it by name rather than by
// position.
QList<Planet> chartWithMoon(double lon) {
    return {planetAt("Sun", 120.0), planetAt("Moon", lon), planetAt("Mars", 200.0)};
}

// Builds a time in the machine's local zone. Expected values and "now" both come from here, so
// they agree with the service's wall-clock birth time wherever the tests run.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

qint64 ms(const QDateTime &dt) { return dt.toMSecsSinceEpoch(); }

const QString kDob = QStringLiteral("1990-08-15");
const QString kTob = QStringLiteral("10:30");

// Zone 0 is harmless for these cases because the Moon's longitude is given; the zone matters when
// the longitude has to be computed. Without rows, a result can only come from the local
// calculation or be the placeholder.
VimshottariCalculationResult calc(double moonLon, const QDateTime &now,
                                  const QList<Dasha> &rows = {}) {
    return VimshottariDashaService::calculate(kDob, chartWithMoon(moonLon), kTob, 0, rows,
                                              FixedClock(now));
}

} // namespace

TEST(VimshottariDasha, MoonAtTenDegreesGivesTheWorkedKetuBalance) {
    const auto r = calc(10.0, at(2024, 1, 1));
    EXPECT_TRUE(r.computedLocally);
    EXPECT_EQ(r.nakshatraName, "Ashwini");
    EXPECT_EQ(r.nakshatraNumber, 1);
    EXPECT_EQ(r.pada, 4);
    EXPECT_EQ(r.firstLord, "Ketu");
    EXPECT_EQ(r.moonSign, "Aries");
    EXPECT_DOUBLE_EQ(r.moonDegree, 10.0);
    EXPECT_EQ(r.balanceText, QStringLiteral("Ketu \u00B7 1 Y, 9 M, 0 D"));

    ASSERT_EQ(r.mahadashas.size(), 9);
    const auto &first = r.mahadashas[0];
    const qint64 birth = ms(at(1990, 8, 15, 10, 30));
    EXPECT_EQ(first.startMs, birth);
    // The exact span keeps the fraction of a day, while totalDays below drops it: 639.1875 becomes
    // 639.
    EXPECT_EQ(first.endMs - first.startMs, 55225800000); // 639.1875 days
    EXPECT_NEAR(first.years, 1.75, 1e-12);
    EXPECT_EQ(first.totalDays, 639);

    // The seven Ketu-cycle antardashas that ended before birth are absent.
    ASSERT_EQ(first.antardashas.size(), 2);
    // An antardasha lasts mahadasha years times lord years over 120. Birth lies 5.25 years into
    // the full Ketu dasha; Ketu through Jupiter end at 4.9 years and Saturn at 6.008, so Saturn is
    // the one running at birth.
    EXPECT_EQ(first.antardashas[0].lord, "Saturn");
    EXPECT_EQ(first.antardashas[0].mahadashaLord, "Ketu");
    EXPECT_EQ(first.antardashas[0].startMs, birth);
    // Saturn keeps 6.0083 - 5.25 = 0.7583 years, or 276.98 days. The length is a double but holds
    // whole days, cut down and not rounded, hence 276.
    EXPECT_EQ(first.antardashas[0].lengthInDays, 276.0);
    EXPECT_EQ(first.antardashas[1].lord, "Mercury");
    EXPECT_EQ(first.antardashas[1].endMs, first.endMs);
    EXPECT_EQ(first.antardashas[1].lengthInDays, 362.0);
    // The clipped Saturn antardasha spreads its nine pratyantardashas over the clipped span.
    const auto &pr = first.antardashas[0].pratyantardashas;
    ASSERT_EQ(pr.size(), 9);
    // Clipping does not drop pratyantardashas that would have ended before birth, unlike at the
    // antardasha level: all nine are fitted between birth and the clipped end, beginning with the
    // antardasha's own lord.
    EXPECT_EQ(pr.first().startMs, birth);
    EXPECT_EQ(pr.last().endMs, first.antardashas[0].endMs);
    EXPECT_EQ(pr.first().lord, "Saturn");
}

TEST(VimshottariDasha, NakshatraLordAndBalanceTextFromTheMoon) {
    struct Case {
        double moon;
        const char *nakshatra;
        int number;
        int pada;
        const char *lord;
        const char *balance;
    };
    // The star index is floor(moon / 13.333) and its lord is that index modulo 9 in the dasha
    // order: 200 gives index 15, so star 16, and 15 % 9 = 6 is Jupiter. The days in the balance
    // are rounded: at 359.99 Mercury has 0.00075 of 17 years left, about 4.66 days, shown as 5.
    // The second row shows that a rounded day part is not carried into the months.
    const Case cases[] = {
        {1.0, "Ashwini", 1, 1, "Ketu", "Ketu \u00B7 6 Y, 5 M, 21 D"},
        {0.0001, "Ashwini", 1, 1, "Ketu", "Ketu \u00B7 6 Y, 11 M, 30 D"}, // day part reaches 30
        {200.0, "Vishakha", 16, 1, "Jupiter", "Jupiter \u00B7 16 Y, 0 M, 0 D"},
        {13.333333333333334, "Bharani", 2, 1, "Venus", "Venus \u00B7 20 Y, 0 M, 0 D"},
        {100.0, "Pushya", 8, 2, "Saturn", "Saturn \u00B7 9 Y, 6 M, 0 D"},
        {359.99, "Revati", 27, 4, "Mercury", "Mercury \u00B7 0 Y, 0 M, 5 D"},
    };
    for (const auto &c : cases) {
        const auto r = calc(c.moon, at(2024, 1, 1));
        SCOPED_TRACE(c.moon);
        EXPECT_EQ(r.nakshatraName, c.nakshatra);
        EXPECT_EQ(r.nakshatraNumber, c.number);
        EXPECT_EQ(r.pada, c.pada);
        EXPECT_EQ(r.firstLord, c.lord);
        EXPECT_EQ(r.balanceText, QString::fromUtf8(c.balance));
        EXPECT_EQ(r.mahadashas.first().planet, c.lord);
    }
}

TEST(VimshottariDasha, NineMahadashasCloseOneCycleAndEveryLevelIsContiguous) {
    const auto r = calc(10.0, at(2024, 1, 1));
    // The first mahadasha begins at birth, so the cycle's origin has to be found backwards from
    // its end. The nine lords' years add up to 120, which fixes the last end.
    const qint64 t0 = r.mahadashas[0].endMs - 7 * kYear; // the Ketu dasha's would-be start
    EXPECT_EQ(r.mahadashas.last().endMs, t0 + 120 * kYear);
    const char *order[] = {"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
    for (int i = 0; i < 9; ++i) {
        const auto &m = r.mahadashas[i];
        EXPECT_EQ(m.planet, order[i]);
        // The first mahadasha is left out here because birth clips it: it has two antardashas and
        // opens with Saturn instead of its own lord.
        if (i > 0) {
            EXPECT_EQ(m.startMs, r.mahadashas[i - 1].endMs);
            EXPECT_EQ(m.antardashas.size(), 9);
            EXPECT_EQ(m.antardashas.first().lord, m.planet);
            EXPECT_EQ(m.antardashas.first().startMs, m.startMs);
        }
        EXPECT_EQ(m.antardashas.last().endMs, m.endMs);
        for (int j = 1; j < m.antardashas.size(); ++j)
            EXPECT_EQ(m.antardashas[j].startMs, m.antardashas[j - 1].endMs);
        for (const auto &a : m.antardashas) {
            EXPECT_EQ(a.pratyantardashas.size(), 9);
            EXPECT_EQ(a.pratyantardashas.first().startMs, a.startMs);
            EXPECT_EQ(a.pratyantardashas.last().endMs, a.endMs);
        }
    }
    EXPECT_EQ(r.mahadashas[1].displayName, "Shukra");
    EXPECT_EQ(r.mahadashas[1].glyph, QStringLiteral("\u2640"));
    // The expected colour is written as unsigned because its top byte is FF, which does not fit in
    // a signed 32-bit value.
    EXPECT_EQ(r.mahadashas[1].color, 0xFF8B5CF6u);
    EXPECT_EQ(r.mahadashas[1].years, 20.0);
    EXPECT_EQ(r.mahadashas[1].endMs - r.mahadashas[1].startMs, 20 * kYear);
}

TEST(VimshottariDasha, RunningPeriodsAtEachLevel) {
    // 2024-01-01: Ketu ended 1992-05-16, Venus runs to 2012, Sun to 2018, Moon to 2028.
    const QDateTime now = at(2024, 1, 1, 12);
    const auto r = calc(10.0, now);
    ASSERT_TRUE(r.runningMahadasha);
    EXPECT_EQ(r.runningMahadasha->planet, "Moon");
    int running = 0;
    // isRunning is a bool added as 0 or 1, so the sum counts the running mahadashas. On the
    // computed timeline they do not overlap, and exactly one may be set.
    for (const auto &m : r.mahadashas) running += m.isRunning;
    EXPECT_EQ(running, 1);

    const auto &m = *r.runningMahadasha;
    // The division by kDay is done on integers before the cast, so the fraction moves in whole-day
    // steps. A change to floating-point days would break this exact comparison.
    EXPECT_EQ(m.elapsedFraction, static_cast<double>((ms(now) - m.startMs) / kDay) / m.totalDays);
    EXPECT_EQ(m.remainingDays, (m.endMs - ms(now)) / kDay);
    ASSERT_TRUE(r.runningAntardasha);
    EXPECT_EQ(r.runningAntardasha->mahadashaLord, "Moon");
    EXPECT_LE(r.runningAntardasha->startMs, ms(now));
    EXPECT_LT(ms(now), r.runningAntardasha->endMs);
    ASSERT_TRUE(r.runningPratyantardasha);
    EXPECT_LE(r.runningPratyantardasha->startMs, ms(now));
    EXPECT_LT(ms(now), r.runningPratyantardasha->endMs);
    // Shows that the running pratyantardasha was picked from inside the running antardasha, not
    // from another branch of the timeline.
    EXPECT_GE(r.runningPratyantardasha->startMs, r.runningAntardasha->startMs);

    // Periods not running carry no elapsed fraction or remaining days.
    EXPECT_EQ(r.mahadashas[0].elapsedFraction, 0.0);
    EXPECT_EQ(r.mahadashas[0].remainingDays, 0);
}

// A period includes its start and excludes its end. At the instant Ketu ends, Venus alone runs,
// and at the end of the last mahadasha nothing does.
TEST(VimshottariDasha, BoundariesBelongToTheLaterPeriodAndOutsideTheTimelineNothingRuns) {
    const auto base = calc(10.0, at(2024, 1, 1));
    const qint64 venusStart = base.mahadashas[1].startMs;

    const auto atBoundary = calc(10.0, QDateTime::fromMSecsSinceEpoch(venusStart));
    ASSERT_TRUE(atBoundary.runningMahadasha);
    EXPECT_EQ(atBoundary.runningMahadasha->planet, "Venus");
    EXPECT_FALSE(atBoundary.mahadashas[0].isRunning);
    EXPECT_EQ(atBoundary.runningAntardasha->lord, "Venus");

    // The two moments lie on either side of the timeline: 1980 is before birth, and the other is
    // the excluded end of the ninth mahadasha.
    for (const QDateTime &now : {at(1980, 1, 1), QDateTime::fromMSecsSinceEpoch(base.mahadashas.last().endMs)}) {
        const auto r = calc(10.0, now);
        EXPECT_FALSE(r.runningMahadasha);
        EXPECT_FALSE(r.runningAntardasha);
        EXPECT_FALSE(r.runningPratyantardasha);
        for (const auto &m : r.mahadashas) {
            EXPECT_FALSE(m.isRunning);
            EXPECT_EQ(m.elapsedFraction, 0.0);
            EXPECT_EQ(m.remainingDays, 0);
        }
    }
}

TEST(VimshottariDasha, BirthTimeTexts) {
    struct Case {
        const char *dob;
        const char *tob;
        QDateTime want;
    };
    // The time text is split at the colon and read as numbers, and the date can come in either
    // order. Hours past 23 are added to the date, so 25:00 becomes 01:00 on the next day. An empty
    // time leaves whatever time the date text itself holds, as in the last row.
    const Case cases[] = {
        {"1990-08-15", "10:30 PM", at(1990, 8, 15, 10, 30)}, // the marker is ignored
        {"1990-08-15", "10:5", at(1990, 8, 15, 10, 5)},
        {"1990-08-15", "10", at(1990, 8, 15, 0, 0)},   // no colon: the date's own 00:00
        {"1990-08-15", "10: 30", at(1990, 8, 15, 10, 0)}, // second piece starts with a blank
        {"1990-08-15", "", at(1990, 8, 15)},
        {"15/08/1990", "23:59:59", at(1990, 8, 15, 23, 59)}, // seconds dropped
        {"1990-08-15", "25:00", at(1990, 8, 16, 1, 0)},      // rolls over
        {"1990-08-15 extra", "10:30", at(1990, 8, 15, 10, 30)},
        {"1990-08-15T06:45:00", "", at(1990, 8, 15, 6, 45)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.dob) + " / " + c.tob);
        const auto dt = VimshottariDashaService::parseBirthDateTime(c.dob, c.tob);
        ASSERT_TRUE(dt);
        EXPECT_EQ(*dt, c.want);
    }
    // The time given with these is valid, so the refusal must come from the date text alone.
    for (const char *bad : {"", "   ", "not a date", "32/13/abc", "1990-xx-15"})
        EXPECT_FALSE(VimshottariDashaService::parseBirthDateTime(bad, "10:30")) << bad;
}

TEST(VimshottariDasha, FindsTheMoonByNameOrChandra) {
    for (const char *name : {"Moon", "  MOON  ", "chandra", "CHANDRA"}) {
        const QList<Planet> planets{planetAt("Sun", 1), planetAt(name, 42.0)};
        const auto moon = VimshottariDashaService::findMoon(planets);
        ASSERT_TRUE(moon) << name;
        EXPECT_EQ(moon->fullDegree, 42.0);
    }
    // The whole name has to match once trimmed and case-folded; a prefix such as "Mo" is not
    // enough.
    EXPECT_FALSE(VimshottariDashaService::findMoon({planetAt("Mo", 42.0)}));
    EXPECT_FALSE(VimshottariDashaService::findMoon({}));
}

TEST(VimshottariDasha, MissingOrZeroMoonIsComputedFromTheBirthMoment) {
    const QDateTime birth = at(1990, 8, 15, 10, 30);
    // The zone is part of the expected value: the Moon moves about 13 degrees a day, so ignoring
    // 5.5 hours would shift it by roughly 3 degrees.
    const double want = calculatePreciseMoonLongitude(birth, 5.5);
    Planet zero = planetAt("Moon", 0);
    zero.signNo = 1;
    zero.degree = 0;
    // Three ways of having no usable Moon: no planets, planets without a Moon, and a Moon at
    // exactly 0, which is taken as not filled in.
    const QList<QList<Planet>> lists{{}, {planetAt("Sun", 100)}, {zero}};
    for (const auto &planets : lists) {
        // The birth place's own zone gives the universal time of the Moon.
        const auto r = VimshottariDashaService::calculate(kDob, planets, kTob, 5.5, {}, FixedClock(at(2024, 1, 1)));
        EXPECT_TRUE(r.computedLocally);
        EXPECT_DOUBLE_EQ(r.moonLongitude, want);
        EXPECT_EQ(r.mahadashas.size(), 9);
    }
    // A full longitude of 360 reduces to 0: Ashwini from its very start.
    const auto full = calc(360.0, at(2024, 1, 1));
    // Unlike a stored 0, a stored 360 counts as a real position, so it gives the full 7 years of
    // Ketu instead of a Moon computed from the birth moment.
    EXPECT_TRUE(full.computedLocally);
    EXPECT_EQ(full.nakshatraNumber, 1);
    EXPECT_EQ(full.balanceText, QStringLiteral("Ketu \u00B7 7 Y, 0 M, 0 D"));
}

TEST(VimshottariDasha, UnreadableBirthDateGivesThePlaceholder) {
    const QList<Dasha> rows{{"Venus", "15/08/1990", "15/08/2010", "20 Years"}};
    // Usable rows are passed in both rounds, once with a Moon and once without, to show that
    // neither rows nor a Moon can stand in for a readable birth date.
    for (const auto &planets : {chartWithMoon(10.0), QList<Planet>{}}) {
        const auto r = VimshottariDashaService::calculate("someday", planets, kTob, 0, rows,
                                                          FixedClock(at(2024, 1, 1)));
        // Nothing is read: no lord, star number, pada or sign (they read Ketu, 1, 1 and Aries).
        EXPECT_EQ(r.nakshatraName, "Unknown");
        EXPECT_TRUE(r.firstLord.isEmpty());
        EXPECT_TRUE(r.moonSign.isEmpty());
        EXPECT_EQ(r.nakshatraNumber, 0);
        EXPECT_EQ(r.pada, 0);
        EXPECT_EQ(r.balanceText, "Pending Calculation");
        EXPECT_FALSE(r.computedLocally);
        EXPECT_TRUE(r.mahadashas.isEmpty());
        EXPECT_FALSE(r.runningMahadasha);
    }
}

// The rows are used when the Moon's longitude is not a number (an infinite
// stored longitude); the local calculation is then skipped.
class VimshottariRebuild : public ::testing::Test {
protected:
    static QList<Planet> brokenMoon() {
        Planet moon = planetAt("Moon", 10);
        // Infinity is set after planetAt has run, because passing it in would cast an infinite
        // value to int, which is undefined. The text fields stay filled, since the rows path reads
        // star, pada and sign from them.
        moon.fullDegree = std::numeric_limits<double>::infinity();
        moon.nakshatra = "Ashwini";
        moon.nakshatraPada = "4";
        moon.sign = "Aries";
        moon.degree = 10;
        return {moon};
    }
    // The default planet list forces the rows path. Passing another list, such as an empty one,
    // can lead back to the local calculation.
    static VimshottariCalculationResult rebuild(const QList<Dasha> &rows, const QDateTime &now,
                                                const QList<Planet> &planets = brokenMoon()) {
        return VimshottariDashaService::calculate(kDob, planets, kTob, 0, rows, FixedClock(now));
    }
};

TEST_F(VimshottariRebuild, FirstRowHoldingOnlyTheBalance) {
    // A Ketu row of 1.75 years: its antardashas are laid over the full 7 years ending at the row's end.
    const QList<Dasha> rows{{"Ketu", "15/08/1990", "16/05/1992", "1.8 Years"},
                            {"Venus", "16/05/1992", "16/05/2012", "20 Years"}};
    const auto r = rebuild(rows, at(2000, 1, 1));
    EXPECT_FALSE(r.computedLocally);
    EXPECT_EQ(r.nakshatraName, "Ashwini");
    EXPECT_EQ(r.pada, 4);
    EXPECT_EQ(r.firstLord, "Ketu");
    // On the rows path the balance is the first row's duration text as it stands, not a figure
    // worked out from its dates.
    EXPECT_EQ(r.balanceText, "1.8 Years");
    EXPECT_EQ(r.moonSign, "Aries");
    EXPECT_EQ(r.nakshatraNumber, 1);
    // A Moon that carries no sign, star or pada gives none (they read Aries, 1 and 1).
    QList<Planet> bare = brokenMoon();
    bare[0].sign.clear();
    bare[0].nakshatra.clear();
    bare[0].nakshatraPada.clear();
    const auto none = rebuild(rows, at(2000, 1, 1), bare);
    EXPECT_TRUE(none.moonSign.isEmpty());
    EXPECT_EQ(none.nakshatraNumber, 0);
    EXPECT_EQ(none.pada, 0);
    EXPECT_EQ(none.nakshatraName, "From Chart");
    bare[0].nakshatra = QStringLiteral("Magha");
    // The star number is looked up from the name, Magha being the tenth, and does not need the
    // pada or sign, which are still empty here.
    EXPECT_EQ(rebuild(rows, at(2000, 1, 1), bare).nakshatraNumber, 10);
    ASSERT_EQ(r.mahadashas.size(), 2);
    const auto &ketu = r.mahadashas[0];
    // A row's years are the lord's full term, so Ketu reads 7 here although the row covers 1.75
    // years. The local calculation reports 1.75 for the same period.
    EXPECT_EQ(ketu.years, 7.0);
    ASSERT_EQ(ketu.antardashas.size(), 2);
    EXPECT_EQ(ketu.antardashas[0].lord, "Saturn");
    // Seven years back from May 1992 is May 1985, and the antardashas that ended before the row's
    // start are dropped. Saturn is clipped to that start, which is midnight because row dates
    // carry no time, not the 10:30 birth.
    EXPECT_EQ(ketu.antardashas[0].startMs, ms(at(1990, 8, 15)));
    EXPECT_EQ(ketu.antardashas[1].lord, "Mercury");
    EXPECT_EQ(ketu.antardashas[1].endMs, ms(at(1992, 5, 16)));
    // A later row starts its antardashas at its own start, the ninth pinned to its end.
    const auto &venus = r.mahadashas[1];
    ASSERT_EQ(venus.antardashas.size(), 9);
    EXPECT_EQ(venus.antardashas.first().startMs, ms(at(1992, 5, 16)));
    EXPECT_EQ(venus.antardashas.last().endMs, ms(at(2012, 5, 16)));
    ASSERT_TRUE(r.runningMahadasha);
    EXPECT_EQ(r.runningMahadasha->planet, "Venus");
    ASSERT_TRUE(r.runningAntardasha);
    EXPECT_EQ(r.runningAntardasha->mahadashaLord, "Venus");
}

TEST_F(VimshottariRebuild, UnreadableRowDatesAndUnknownLords) {
    // Rows are matched by the lord's usual name, so "Shukra", though it is the display name of
    // Venus, counts as unknown and gets the fallback values checked below.
    const QList<Dasha> rows{{"Shukra", "", "", ""}, {"Mars", "garbage", "", ""}};
    const auto r = rebuild(rows, at(1990, 9, 1), {});
    // Without a Moon the longitude is computed, so use a broken Moon for the rows path.
    const auto rb = rebuild(rows, at(1990, 9, 1));
    ASSERT_EQ(rb.mahadashas.size(), 2);
    const auto &other = rb.mahadashas[0];
    const qint64 birth = ms(at(1990, 8, 15, 10, 30));
    EXPECT_EQ(other.startMs, birth);
    // With no readable end the row runs 365 days from the birth moment, so 1 September 1990 falls
    // inside it.
    EXPECT_EQ(other.endMs, birth + 365 * kDay);
    EXPECT_EQ(other.years, 10.0);
    EXPECT_EQ(other.displayName, "Shukra");
    EXPECT_EQ(other.glyph, QStringLiteral("\u2B50"));
    EXPECT_EQ(other.color, 0xFF3F51B5u);
    EXPECT_TRUE(other.effectText.isEmpty());
    EXPECT_TRUE(other.antardashas.isEmpty());
    // Both this row and the Mars row start at birth. On the rows path several rows may therefore
    // be flagged as running at once, while the result names a single running mahadasha.
    EXPECT_TRUE(other.isRunning);
    EXPECT_EQ(rb.mahadashas[1].startMs, birth); // an unreadable start is the birth moment
    EXPECT_EQ(rb.mahadashas[1].years, 7.0);
    EXPECT_EQ(rb.balanceText, "Calculated");
    // Overlapping rows: the last running one wins.
    ASSERT_TRUE(rb.runningMahadasha);
    EXPECT_EQ(rb.runningMahadasha->planet, "Mars");
    // The no-Moon chart computed its own timeline instead.
    EXPECT_TRUE(r.computedLocally);
}

TEST_F(VimshottariRebuild, NoRowsGivesThePlaceholder) {
    // The Moon is not finite, so the local calculation is skipped, and with no rows either there
    // is nothing to build from, even though the birth date is readable.
    const auto r = rebuild({}, at(2000, 1, 1));
    EXPECT_EQ(r.balanceText, "Pending Calculation");
    EXPECT_TRUE(r.mahadashas.isEmpty());
}

TEST(VimshottariDasha, AgreesWithTheOfflineEnginesRows) {
    // An offline chart (zone 0, so the engine's birth moment equals the service's wall clock).
    const KundliResult chart =
        LocalKundliCalculator::calculateOfflineKundli("1990-08-15", 28.6, 77.2, "10:30", 0.0);
    const auto r = VimshottariDashaService::calculate(kDob, chart.planets, kTob, 0, chart.dashas,
                                                      FixedClock(at(2024, 1, 1)));
    ASSERT_TRUE(r.computedLocally);
    ASSERT_EQ(chart.dashas.size(), 9);
    // The first row is compared by lord only. The later starts all hang on the birth balance, so
    // an error in the Moon moves them together: 0.005 degrees is 0.000375 of a star, about one day
    // for a 7-year first lord.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(r.mahadashas[i].planet, chart.dashas[i].planet) << i;
        // Same calendar days, within the rounding of the chart's two-decimal Moon.
        if (i > 0) {
            const auto rowStart = parseDate(chart.dashas[i].startDate);
            ASSERT_TRUE(rowStart);
            // daysTo is signed, so the absolute value allows the service's date to fall on either
            // side of the row's.
            EXPECT_LE(std::abs(rowStart->date().daysTo(r.mahadashas[i].start().date())), 2) << i;
        }
    }
}
