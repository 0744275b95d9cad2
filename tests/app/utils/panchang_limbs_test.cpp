#include "utils/panchang_limbs.h"

#include "utils/astro_calc.h"
#include "utils/ephemeris.h"
#include "utils/lunar_calendar.h"
#include "utils/numeric.h"

#include <QDateTime>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace vt;

namespace {

double jdOfUtc(int y, int mo, int d, int h, int mi) {
    return julianDayOf(QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC));
}

constexpr double kMinute = 1.0 / 1440.0;

} // namespace

TEST(PanchangLimbs, NamesOfTheOneTable) {
    EXPECT_EQ(tithiFullName(1), "Shukla Pratipada");
    EXPECT_EQ(tithiFullName(15), "Purnima");
    EXPECT_EQ(tithiFullName(21), "Krishna Shashthi");
    EXPECT_EQ(tithiFullName(30), "Amavasya");
    EXPECT_EQ(tithiDayName(16), "Pratipada");
    EXPECT_EQ(tithiPakshaName(16), "Krishna");
    EXPECT_EQ(yogaName(1), "Vishkumbha");
    EXPECT_EQ(yogaName(27), "Vaidhriti");
    // The movable karanas run eight times round from the second half-tithi.
    const char *const movable[] = {"Bava", "Balava", "Kaulava", "Taitila", "Gara", "Vanija", "Vishti (Bhadra)"};
    for (int k = 2; k <= 57; ++k) EXPECT_EQ(karanaName(k), movable[(k - 2) % 7]) << k;
    EXPECT_EQ(karanaName(1), "Kintughna");
    EXPECT_EQ(karanaName(58), "Shakuni");
    EXPECT_EQ(karanaName(59), "Chatushpada");
    EXPECT_EQ(karanaName(60), "Naga");
    for (int bad : {0, 61, -1}) {
        EXPECT_TRUE(karanaName(bad).isEmpty());
        EXPECT_TRUE(tithiFullName(bad).isEmpty());
        EXPECT_TRUE(yogaName(bad).isEmpty());
    }
    EXPECT_EQ(karanaOfElongation(359.99), 60);
    EXPECT_EQ(karanaOfElongation(-0.01), 60);
    EXPECT_EQ(yogaOfSiderealSum(360.0 + 13.34), 2);
}

// Purnima ends at the full moon, Amavasya at the new moon, and the fifteenth
// karana at the first quarter: the published instants of the phases (UTC).
TEST(PanchangLimbs, TithiAndKaranaEndAtThePublishedPhases) {
    struct Case {
        PanchangLimb limb;
        int number;
        double phaseJd;
    };
    const Case cases[] = {
        {PanchangLimb::Tithi, 30, jdOfUtc(2000, 1, 6, 18, 14)},   // new moon
        {PanchangLimb::Tithi, 15, jdOfUtc(2024, 1, 25, 17, 54)},  // full moon
        {PanchangLimb::Tithi, 30, jdOfUtc(2024, 4, 8, 18, 21)},   // new moon, total solar eclipse
        {PanchangLimb::Tithi, 15, jdOfUtc(2025, 3, 14, 6, 55)},   // full moon, total lunar eclipse
        {PanchangLimb::Karana, 15, jdOfUtc(2024, 1, 18, 3, 53)},  // first quarter: 90°
        {PanchangLimb::Karana, 45, jdOfUtc(2024, 2, 2, 23, 18)},  // last quarter: 270°
    };
    for (const Case &c : cases) {
        // Asked eight hours before, and the limb that opens at the phase asked an hour after.
        const LimbSpan before = limbAt(c.limb, c.phaseJd - 8.0 / 24.0);
        EXPECT_EQ(before.number, c.number);
        EXPECT_NEAR(before.endJd, c.phaseJd, 1.5 * kMinute) << c.number;
        const LimbSpan after = limbAt(c.limb, c.phaseJd + 1.0 / 24.0);
        EXPECT_EQ(after.number, c.number % (c.limb == PanchangLimb::Tithi ? 30 : 60) + 1);
        EXPECT_NEAR(after.startJd, before.endJd, 2.0 / 86400.0);
    }
}

// The nakshatra and the yoga change where the sidereal Moon (and the sum with
// the Sun), with the charts' ayanamsa, cross their 13°20′ boundaries; runs
// follow one another without gap.
TEST(PanchangLimbs, NakshatraAndYogaRunsMeetAtTheirBoundaries) {
    const auto sidereal = [](ephem::Body b, double jd) {
        return posMod(ephem::apparent(b, jd).longitude - offlineAyanamsa(julianCenturies(jd)), 360.0);
    };
    const auto nakshatraAt = [&](double jd) { return int(sidereal(ephem::Body::Moon, jd) / (40.0 / 3.0)) + 1; };
    const auto yogaAt = [&](double jd) {
        return yogaOfSiderealSum(sidereal(ephem::Body::Moon, jd) + sidereal(ephem::Body::Sun, jd));
    };
    for (double from : {jdOfUtc(1969, 7, 20, 20, 17), jdOfUtc(2026, 12, 31, 18, 0), jdOfUtc(2050, 6, 1, 0, 0)}) {
        for (const auto &[limb, at] : {std::pair{PanchangLimb::Nakshatra, std::function<int(double)>(nakshatraAt)},
                                       std::pair{PanchangLimb::Yoga, std::function<int(double)>(yogaAt)}}) {
            const QList<LimbSpan> runs = limbSpans(limb, from, from + 3.0);
            ASSERT_GE(runs.size(), 3);
            for (int i = 0; i < runs.size(); ++i) {
                const LimbSpan &r = runs[i];
                EXPECT_EQ(at(r.startJd + 10.0 / 86400.0), r.number);
                EXPECT_EQ(at(r.endJd - 10.0 / 86400.0), r.number);
                EXPECT_EQ(at(r.endJd + 10.0 / 86400.0), r.number % 27 + 1);
                if (i > 0) {
                    EXPECT_NEAR(r.startJd, runs[i - 1].endJd, 2.0 / 86400.0);
                }
                if (i > 0 && i + 1 < runs.size()) {
                    EXPECT_GT(r.endJd - r.startJd, 0.7);
                    EXPECT_LT(r.endJd - r.startJd, 1.2);
                }
            }
            EXPECT_LE(runs.first().startJd, from);
            EXPECT_GE(runs.last().endJd, from + 3.0);
        }
    }
}

// Amrit Kaal opens at the nakshatra's amrita ghati, reckoned in sixtieths of
// its own run, and lasts four of them.
TEST(PanchangLimbs, AmritKaalFromTheAmritaGhati) {
    struct Case {
        LimbSpan run;
        double start, end;
    };
    const Case cases[] = {
        {{1, 100.0, 101.0}, 100.0 + 42.0 / 60, 100.0 + 46.0 / 60},   // Ashwini, ghati 42 of a one-day run
        {{6, 10.0, 11.5}, 10.0 + 35 * 1.5 / 60, 10.0 + 39 * 1.5 / 60}, // Ardra, ghati 35 of a 36-hour run
        {{9, 0.0, 0.9}, 56 * 0.9 / 60, 60 * 0.9 / 60},              // Ashlesha ends with its Amrit Kaal
        {{27, 0.0, 1.2}, 54 * 1.2 / 60, 58 * 1.2 / 60},             // Revati
    };
    for (const Case &c : cases) {
        const JdSpan a = amritKaalOf(c.run);
        EXPECT_NEAR(a.startJd, c.start, 1e-9) << c.run.number;
        EXPECT_NEAR(a.endJd, c.end, 1e-9) << c.run.number;
    }
    EXPECT_EQ(amritaGhati(0), 0);
    EXPECT_EQ(amritaGhati(28), 0);

    // A civil day's Amrit Kaals open inside it and lie inside their nakshatra's run.
    const double rise = jdOfUtc(2027, 1, 1, 1, 45), next = rise + 1.0;
    const QList<JdSpan> day = amritKaalsWithin(rise, next);
    ASSERT_FALSE(day.isEmpty());
    for (const JdSpan &a : day) {
        EXPECT_GE(a.startJd, rise);
        EXPECT_LT(a.startJd, next);
        const LimbSpan n = limbAt(PanchangLimb::Nakshatra, a.startJd);
        const JdSpan own = amritKaalOf(n);
        EXPECT_NEAR(own.startJd, a.startJd, 1e-6);
        EXPECT_NEAR(a.endJd - a.startJd, 4.0 * (n.endJd - n.startJd) / 60.0, 1e-6);
    }
}
