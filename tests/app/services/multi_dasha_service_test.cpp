/*
 * Drives MultiDashaService::calculateDasha with hand-placed planets and a fixed clock, then
 * compares the returned timeline with values worked out by hand. run() supplies a default birth,
 * ascendant and clock so that a test states just what it varies, and withMoon() narrows the chart
 * to one longitude. The star-based systems are checked through first lord, balance and sub-period
 * shares, the sign-based ones through calendar dates. Later tests feed edge input: a birth after
 * the clock, an unreadable date, an empty planet list, an impossible ascendant. The last one
 * compares the overload taking a BirthMoment with the one taking texts.
 */
#include "services/multi_dasha_service.h"

#include "services/vimshottari_dasha_service.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace vt;

namespace {

// Dividing a millisecond span by this in qint64 drops the part day: 36 hours count as 1 day.
constexpr qint64 kDay = 86400000;
constexpr qint64 kYear = 31557600000; // 365.25 days

// Sign and degree are derived from the longitude, the house is not and stays 0 unless given. At
// 130° floor(130 / 30) is 4, so the sign is 5 and the degree 10; 360° wraps through % 12 to sign
// 1. The longitude must not be negative, since C++ keeps the sign of a remainder.
Planet planetAt(const QString &name, double lon, int house = 0) {
    Planet p;
    p.name = name;
    p.fullDegree = lon;
    p.signNo = static_cast<int>(std::floor(lon / 30)) % 12 + 1;
    p.degree = std::fmod(lon, 30.0);
    p.house = house;
    return p;
}

// A planet known only by its sign (as the sign-based systems read it).
Planet inSign(const QString &name, int signNo, int house = 0) {
    // Ten degrees into the sign keeps the longitude clear of both borders: sign 5 gives 130°,
    // which planetAt() turns back into sign 5.
    return planetAt(name, (signNo - 1) * 30 + 10.0, house);
}

// No time zone is named, so the moment is in the local time of the machine that runs the tests.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}
qint64 ms(const QDateTime &dt) { return dt.toMSecsSinceEpoch(); }

// kDob, kTob and kBirth describe one birth and must change together: run() passes the two texts,
// while the tests measure the result against kBirth.
const QString kDob = QStringLiteral("1990-08-15");
const QString kTob = QStringLiteral("10:30");
const qint64 kBirth = QDateTime(QDate(1990, 8, 15), QTime(10, 30)).toMSecsSinceEpoch();

// The key comes first and the rest has defaults, unlike calculateDasha. The offset passed on is 0,
// and the tests expect the timeline to start at kBirth, which is built in local time. The date can
// be replaced, also by a text that is no date.
DashaSystemResult run(const QString &key, const QList<Planet> &planets, int asc = 1,
                      const QDateTime &now = QDateTime(QDate(2024, 1, 1), QTime(12, 0)),
                      const QString &dob = kDob) {
    // With a fixed clock, the current period, elapsed fraction and days remaining come out the
    // same on every run.
    return MultiDashaService::calculateDasha(asc, key, dob, planets, {}, kTob, 0, FixedClock(now));
}

DashaSystemResult withMoon(const QString &key, double moon, int asc = 1) {
    return run(key, {planetAt("Moon", moon)}, asc);
}

// Stops at the end of a shorter timeline instead of reading past it, so comparing two such lists
// also shows a missing period.
QStringList lords(const DashaSystemResult &r, int count) {
    QStringList out;
    for (int i = 0; i < count && i < r.periods.size(); ++i) out << r.periods[i].lord;
    return out;
}

// Every timeline is contiguous, and every period's sub-periods tile it.
void expectContiguous(const DashaSystemResult &r) {
    // Bounds are compared as exact milliseconds, so a rounding gap of 1 ms fails. For sub-periods
    // this covers the first start and the inner joins; the end of the last one is compared in the
    // tests of single systems.
    for (int i = 0; i < r.periods.size(); ++i) {
        const DashaPeriod &p = r.periods[i];
        if (i > 0) { EXPECT_EQ(p.startMs, r.periods[i - 1].endMs) << r.title.toStdString() << " " << i; }
        if (!p.subPeriods.isEmpty()) {
            EXPECT_EQ(p.subPeriods.first().startMs, p.startMs);
            for (int j = 1; j < p.subPeriods.size(); ++j)
                EXPECT_EQ(p.subPeriods[j].startMs, p.subPeriods[j - 1].endMs);
        }
    }
}

} // namespace

// A nakshatra spans 360 / 27 = 13.333°, so 100° is 7.5 spans in and falls in the eighth. Each
// system maps that number to its own lord. For yogini, counting Mangala as 1, the expected names
// follow (n + 3) mod 8: 1 gives 4, Bhramari; 8 gives 3, Dhanya; 27 gives 6, Ulka.
TEST(DashaSystems, StartLordsByBirthNakshatra) {
    struct Case {
        const char *key;
        const char *n1;
        const char *n8;
        const char *n27;
    };
    // Moon at 5°, 100° and 359.99°: nakshatras 1, 8 and 27.
    const Case cases[] = {
        {"ashtottari", "Venus", "Moon", "Venus"},    {"yogini", "Bhramari", "Dhanya", "Ulka"},
        {"shodashottari", "Ketu", "Saturn", "Mercury"}, {"dwadashottari", "Sun", "Moon", "Ketu"},
        {"shatabdika", "Venus", "Venus", "Sun"},     {"shattrimshatsama", "Venus", "Saturn", "Moon"},
        {"panchottari", "Moon", "Moon", "Mars"},     {"shashtihayana", "Jupiter", "Rahu", "Mars"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(withMoon(c.key, 5.0).periods.first().lord, c.n1);
        EXPECT_EQ(withMoon(c.key, 100.0).periods.first().lord, c.n8);
        EXPECT_EQ(withMoon(c.key, 359.99).periods.first().lord, c.n27);
    }
}

// The first period runs just for the part of the nakshatra the Moon has still to cross. At 5° it
// has crossed 5 / 13.333 = 0.375, so 0.625 of Bhramari's 4 years remain, 2.5. At 359.99° there are
// 0.01 / 13.333 = 0.00075 left of Ulka's 6 years. 360° must wrap to 0° and give the full 4 years,
// not a 28th nakshatra.
TEST(DashaSystems, BalanceFractionOfTheBirthNakshatra) {
    struct Case {
        double moon;
        const char *lord;
        double years; // the lord's full years × f
    };
    const Case cases[] = {
        {360.0, "Bhramari", 4.0},       // L = 0: n = 1, f = 1
        {100.0, "Dhanya", 1.5},         // n = 8, f = 0.5
        {5.0, "Bhramari", 2.5},         // n = 1, f = 0.625
        {359.99, "Ulka", 6 * 0.00075},  // n = 27, f close to 0.00075
    };
    for (const auto &c : cases) {
        const auto r = withMoon("yogini", c.moon);
        EXPECT_EQ(r.periods.first().lord, c.lord) << c.moon;
        // The fraction comes from floating-point division, hence a tolerance; 1e-9 years is about
        // 32 ms.
        EXPECT_NEAR(r.periods.first().years, c.years, 1e-9) << c.moon;
    }
}

TEST(DashaSystems, YoginiFromAMoonAtFiveDegrees) {
    const auto r = withMoon("yogini", 5.0);
    EXPECT_EQ(r.title, "Yogini Dasha");
    EXPECT_EQ(r.nameDevanagari, QStringLiteral("योगिनी दशा"));
    EXPECT_EQ(r.category, "Nakshatra");
    EXPECT_EQ(r.cycleYears, 36);
    EXPECT_TRUE(r.isApplicable);
    EXPECT_EQ(r.balanceText, QStringLiteral("Bhramari \u00B7 2 Y, 6 M, 0 D"));
    const DashaPeriod &first = r.periods.first();
    EXPECT_EQ(first.years, 2.5);
    EXPECT_EQ(first.durationLabel(), "2.5 Years");
    EXPECT_EQ(first.displayName, QStringLiteral("भ्रामरी (मंगल)"));
    EXPECT_EQ(first.glyph, QStringLiteral("\u2642\uFE0F")); // the ruler Mars's
    EXPECT_EQ(first.color, 0xFFE74C3Cu);
    EXPECT_EQ(first.startMs, kBirth);
    // 2.5 years in whole milliseconds; multiplying before halving keeps the arithmetic in
    // integers.
    EXPECT_EQ(first.endMs - first.startMs, kYear * 5 / 2);
    // The wording follows the position, not the lord: the opening period is a "phase", later ones
    // are a "period", also when Bhramari comes round again.
    EXPECT_EQ(first.description, "Major karmic phase of Bhramari in Yogini Dasha.");
    EXPECT_EQ(r.periods[1].description, "Major karmic period of Bhadrika in Yogini Dasha.");

    // Sub-periods begin with the period's own lord and go once round the cycle. In Yogini they
    // share one glyph and one colour, whereas the period itself takes those of its ruling planet.
    QStringList subs;
    for (const auto &s : first.subPeriods) {
        subs << s.subLord;
        EXPECT_EQ(s.glyph, QStringLiteral("\u2B50"));
        EXPECT_EQ(s.color, 0xFF2196F3u);
        EXPECT_EQ(s.lord, "Bhramari");
    }
    EXPECT_EQ(subs, (QStringList{"Bhramari", "Bhadrika", "Ulka", "Siddha", "Sankata", "Mangala",
                                 "Pingala", "Dhanya"}));
    // The last sub-period must close exactly on the period's end, although the shares before it
    // are rounded to milliseconds.
    EXPECT_EQ(first.subPeriods.last().endMs, first.endMs);
    EXPECT_EQ(first.subPeriods.first().label(), "Bhramari - Bhramari");
}

TEST(DashaSystems, ShortCyclesRepeatUntilTheyCoverOneHundredTwentyYears) {
    struct Case {
        const char *key;
        int lords;
    };
    // The number is how many periods make one cycle, which is also the distance after which the
    // lords repeat.
    const Case cases[] = {{"vimshottari", 9}, {"ashtottari", 8},   {"yogini", 8},           {"shodashottari", 8},
                          {"dwadashottari", 8}, {"shatabdika", 7},      {"shattrimshatsama", 8},
                          {"panchottari", 7},  {"shashtihayana", 8},    {"tribhagi", 9},
                          {"tribhagi40", 9},   {"chara", 12},           {"narayana", 12},
                          {"lagna_kendradi", 12}, {"sree_lagna_kendradi", 12}, {"shoola", 12},
                          {"navamsha", 12},    {"mandook", 12}};
    // The Moon at 100° is halfway through its nakshatra, so the star-based timelines open with a
    // shortened period and need the repetition to reach 120 years.
    const QList<Planet> planets{planetAt("Moon", 100.0), inSign("Mars", 5), inSign("Venus", 12)};
    const qint64 until120 = kBirth + 120 * kYear;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const auto r = run(c.key, planets, 2);
        // An assertion that stops the test, because first() and last() below need a list that is
        // not empty.
        ASSERT_GE(r.periods.size(), c.lords);
        expectContiguous(r);
        EXPECT_EQ(r.periods.first().startMs, kBirth);
        // The first cycle holds each lord once, the repetition follows the same order.
        for (int i = c.lords; i < r.periods.size(); ++i) {
            EXPECT_EQ(r.periods[i].lord, r.periods[i % c.lords].lord);
        }
        // It stops at the first period that reaches 120 years after birth.
        const bool rashi = r.category == "Rashi";
        // Sign-based systems count calendar years, the others years of 365.25 days. From 1990 to
        // 2110 the calendar has 29 leap days, as 2100 is no leap year, so 43829 days pass against
        // 120 * 365.25 = 43830. One shared limit would be a day off for one of the two groups.
        const qint64 until = rashi ? ms(at(2110, 8, 15, 10, 30)) : until120;
        EXPECT_GE(r.periods.last().endMs, until);
        // Checked just when a repetition was added: the first cycle is kept whole even if it
        // already passes the limit, so its last but one period may end beyond it.
        if (r.periods.size() > c.lords) { EXPECT_LT(r.periods[r.periods.size() - 2].endMs, until); }
    }
}

TEST(DashaSystems, RepeatedPeriodsRunInFull) {
    const auto yogini = withMoon("yogini", 5.0);
    // 2.5 (balance) + 5 + 6 + 7 + 8 + 1 + 2 + 3 = 34.5 years, then Bhramari again with its full 4.
    ASSERT_GT(yogini.periods.size(), 8);
    EXPECT_EQ(yogini.periods[8].lord, "Bhramari");
    EXPECT_EQ(yogini.periods[8].years, 4.0);
    // 69 / 2 is the 34.5 years summed above, written so that the arithmetic stays in integers.
    EXPECT_EQ(yogini.periods[8].startMs, kBirth + kYear * 69 / 2);
    EXPECT_EQ(yogini.periods[8].description, "Major karmic period of Bhramari in Yogini Dasha.");
    EXPECT_EQ(yogini.periods[8].subPeriods.size(), 8);
    // Cycle length and balance describe one cycle and the opening period; the added repetitions
    // must not change them.
    EXPECT_EQ(yogini.cycleYears, 36);
    EXPECT_EQ(yogini.balanceText, QStringLiteral("Bhramari \u00B7 2 Y, 6 M, 0 D"));
}

// A sub-period's share is its lord's years over the cycle's years, applied to the period's real
// length. For Mars within Mars that is 8 / 108 of 2922 days, about 216.4 days. The second period
// is used because it runs in full, while the first is cut by the balance.
TEST(DashaSystems, GenericSubPeriodsKeepTheCycleProportions) {
    const auto r = withMoon("ashtottari", 100.0); // Moon first, half its 15 years
    const DashaPeriod &second = r.periods[1]; // Mars, 8 years in full
    ASSERT_EQ(second.lord, "Mars");
    ASSERT_EQ(second.subPeriods.size(), 8);
    const qint64 span = second.endMs - second.startMs;
    EXPECT_EQ(second.subPeriods[0].subLord, "Mars");
    EXPECT_EQ(second.subPeriods[0].endMs - second.subPeriods[0].startMs,
              std::llround(8.0 / 108 * static_cast<double>(span)));
    EXPECT_EQ(second.subPeriods[0].glyph, QStringLiteral("\u2642\uFE0F"));
    EXPECT_EQ(second.subPeriods[1].subLord, "Mercury");
    // Eight lords starting at Mars end with the one just before it in the cycle, the Moon.
    EXPECT_EQ(second.subPeriods.last().subLord, "Moon");
    EXPECT_EQ(second.subPeriods.last().endMs, second.endMs);
    EXPECT_EQ(second.displayName, "Mangal");
    EXPECT_EQ(r.balanceText, QStringLiteral("Moon \u00B7 7 Y, 6 M, 0 D"));
}

// Houses are counted inclusively: from Mars in house 1, Rahu in house 5 is the 5th and in house 6
// the 6th. Every Moon here is at 100°, so a different answer for the same key comes from the other
// planets or the ascendant.
TEST(DashaSystems, Applicability) {
    // Ascendant Aries: the lagna lord is Mars. Rahu in house 5 counted from Mars in house 1.
    const QList<Planet> kendra{planetAt("Moon", 100), planetAt("Mars", 10, 1), planetAt("Rahu", 130, 5),
                               planetAt("Sun", 10, 1)};
    const QList<Planet> rahuInFirst{planetAt("Moon", 100), planetAt("Mars", 130, 5),
                                    planetAt("Rahu", 10, 1)}; // 9th from Mars but in house 1
    const QList<Planet> dusthana{planetAt("Moon", 100), planetAt("Mars", 10, 1), planetAt("Rahu", 160, 6)};
    EXPECT_TRUE(run("ashtottari", kendra).isApplicable);
    EXPECT_FALSE(run("ashtottari", rahuInFirst).isApplicable);
    EXPECT_FALSE(run("ashtottari", dusthana).isApplicable);
    EXPECT_FALSE(run("ashtottari", {}).isApplicable);

    EXPECT_TRUE(run("shashtihayana", kendra).isApplicable);
    EXPECT_FALSE(run("shashtihayana", dusthana).isApplicable);
    EXPECT_FALSE(run("shashtihayana", {}).isApplicable);
    // Same planets with two ascendants: Panchottari applies for sign 4 and not for sign 5.
    EXPECT_TRUE(run("panchottari", kendra, 4).isApplicable);
    EXPECT_FALSE(run("panchottari", kendra, 5).isApplicable);
    // Constants whatever the chart.
    EXPECT_TRUE(run("yogini", {}).isApplicable);
    EXPECT_TRUE(run("shodashottari", {}).isApplicable);
    EXPECT_TRUE(run("shattrimshatsama", {}).isApplicable);
    EXPECT_FALSE(run("dwadashottari", kendra).isApplicable);
    EXPECT_FALSE(run("shatabdika", kendra).isApplicable);
}

TEST(DashaSystems, VimshottariKeyAndUnknownKeys) {
    const QList<Planet> planets{planetAt("Moon", 10.0)};
    const auto v = run("vimshottari", planets);
    EXPECT_EQ(v.title, "Vimshottari Dasha");
    EXPECT_EQ(v.cycleYears, 120);
    // The Moon at 10° has crossed 0.75 of the first nakshatra, leaving 0.25 * 7 = 1.75 years of
    // Ketu. The nine periods thus end 114.75 years after birth, and the added Ketu period carries
    // the timeline to 121.75.
    EXPECT_EQ(v.balanceText, QStringLiteral("Ketu \u00B7 1 Y, 9 M, 0 D"));
    // The service's nine mahadashas end 1.75 - 7 years short of 120 years from birth; the next
    // cycle's Ketu dasha, in full, covers the rest.
    ASSERT_EQ(v.periods.size(), 10);
    EXPECT_EQ(v.periods[9].lord, "Ketu");
    EXPECT_EQ(v.periods[9].years, 7.0);
    EXPECT_EQ(v.periods[9].startMs, v.periods[8].endMs);
    EXPECT_EQ(v.periods[9].endMs - v.periods[9].startMs, 7 * kYear);
    EXPECT_EQ(v.periods[9].subPeriods.size(), 9);
    EXPECT_EQ(v.periods[9].subPeriods.last().endMs, v.periods[9].endMs);
    EXPECT_EQ(v.periods[9].description, v.periods[0].description);
    // At birth 0.75 of Ketu's period is over. Its antardashas up to Jupiter fill 84 / 120 = 0.70,
    // so birth falls within Saturn's, and what is left of Saturn and all of Mercury remain.
    EXPECT_EQ(v.periods[0].subPeriods.size(), 2);
    EXPECT_EQ(v.periods[0].subPeriods[0].label(), "Ketu - Saturn");
    EXPECT_EQ(v.periods[1].displayName, "Shukra");
    EXPECT_EQ(v.periods[1].description,
              "Aesthetic joy, marriage, artistic excellence, luxury, conveyances, harmony, and "
              "creative abundance.");
    ASSERT_TRUE(v.currentPeriod);
    // The balance ends in 1992, Venus in 2012, the Sun in 2018 and the Moon in 2028, so the clock
    // of 2024 falls in the Moon's period.
    EXPECT_EQ(v.currentPeriod->lord, "Moon");
    // Keys match by exact case; one that is not recognised falls back to Vimshottari instead of
    // giving an empty result.
    for (const char *key : {"Vimshottari", "", "kalachakra"}) {
        const auto other = run(key, planets);
        EXPECT_EQ(other.title, "Vimshottari Dasha") << key;
        EXPECT_EQ(other.periods.size(), 10);
        EXPECT_EQ(other.periods.last().endMs, v.periods.last().endMs);
    }
}

TEST(DashaSystems, AnOlderNativeStillHasARunningVimshottariPeriod) {
    const QList<Planet> planets{planetAt("Moon", 10.0)};
    // 119 years after birth lies past the nine periods, which end at 114.75, but inside the added
    // Ketu period.
    const QDateTime late = QDateTime::fromMSecsSinceEpoch(kBirth + 119 * kYear);
    const auto service = VimshottariDashaService::calculate(kDob, planets, kTob, 0, {}, FixedClock(late));
    EXPECT_FALSE(service.runningMahadasha); // the service keeps its one cycle
    const auto r = run("vimshottari", planets, 1, late);
    ASSERT_TRUE(r.currentPeriod);
    EXPECT_EQ(r.currentPeriod->lord, "Ketu");
    int current = 0;
    // isCurrent adds as 0 or 1, so the sum is the number of running sub-periods; 1 rules out both
    // a gap and an overlap.
    for (const auto &s : r.currentPeriod->subPeriods) current += s.isCurrent;
    EXPECT_EQ(current, 1);
}

TEST(DashaSystems, TribhagiCompressesVimshottari) {
    const QList<Planet> planets{planetAt("Moon", 10.0)};
    const auto v = VimshottariDashaService::calculate(kDob, planets, kTob, 0, {}, FixedClock(at(2024, 1, 1)));
    for (const bool forty : {false, true}) {
        const double factor = forty ? 1.0 / 3 : 2.0 / 3;
        const auto r = run(forty ? "tribhagi40" : "tribhagi", planets);
        SCOPED_TRACE(r.title.toStdString());
        EXPECT_EQ(r.title, forty ? "Tribhagi 40 Dasha" : "Tribhagi Dasha");
        EXPECT_EQ(r.cycleYears, forty ? 40 : 80);
        // 1.75 years of Ketu shrink to 0.583 at one third and 1.167 at two thirds, shown with one
        // decimal.
        EXPECT_EQ(r.balanceText, forty ? QStringLiteral("Ketu \u00B7 0.6 Yrs Balance")
                                       : QStringLiteral("Ketu \u00B7 1.2 Yrs Balance"));
        EXPECT_EQ(r.applicabilityText,
                  QStringLiteral("Vedic compressed progression (%1y total cycle) used especially in "
                                 "Prashna and child/youth astrological timing.")
                      .arg(forty ? 40 : 80));
        for (int i = 0; i < 9; ++i) {
            const DashaPeriod &p = r.periods[i];
            EXPECT_EQ(p.lord, v.mahadashas[i].planet);
            EXPECT_DOUBLE_EQ(p.years, v.mahadashas[i].years * factor);
            ASSERT_EQ(p.subPeriods.size(), v.mahadashas[i].antardashas.size());
            for (int j = 0; j < p.subPeriods.size(); ++j) {
                const auto &s = p.subPeriods[j];
                // The length is scaled in days and rounded to milliseconds once, at the end;
                // rounding to whole days first would miss this value.
                EXPECT_EQ(s.endMs - s.startMs,
                          std::llround(v.mahadashas[i].antardashas[j].lengthInDays * factor * kDay));
                EXPECT_LE(s.endMs, p.endMs); // they lie within the compressed period
            }
        }
        // The repeated cycle runs the Ketu dasha in full, with all nine antardashas.
        ASSERT_GT(r.periods.size(), 9);
        EXPECT_EQ(r.periods[9].lord, "Ketu");
        EXPECT_DOUBLE_EQ(r.periods[9].years, 7 * factor);
        // The opening Ketu period keeps just the antardashas left at birth, the repeated one
        // starts from Ketu's own.
        EXPECT_EQ(r.periods[9].subPeriods.size(), 9);
        EXPECT_EQ(r.periods[9].subPeriods.first().subLord, "Ketu");
        EXPECT_EQ(r.periods[9].description, r.periods[0].description);
    }
}

TEST(DashaSystems, DurationLabel) {
    struct Case {
        double years;
        const char *want;
    };
    // The test for whole years looks at the unrounded value: 7.0 loses its decimal, while 6.96
    // rounds to "7.0" and keeps it. 0.25 is an exact tie and goes up to 0.3.
    const Case cases[] = {{7.0, "7 Years"}, {2.5, "2.5 Years"}, {6.96, "7.0 Years"},
                          {0.25, "0.3 Years"}, {0.0, "0 Years"}, {12.04, "12.0 Years"}};
    for (const auto &c : cases) {
        DashaPeriod p;
        p.years = c.years;
        EXPECT_EQ(p.durationLabel(), c.want) << c.years;
    }
}

TEST(DashaSystems, DatesAreFormattedFromTheLocalCalendar) {
    const auto r = run("mandook", {}, 1, at(2024, 1, 1), "2000-02-29");
    EXPECT_EQ(r.periods[0].startFormatted(), "29/02/2000");
    // Seven calendar years after 29 February 2000 there is no such day, and the expected end is 1
    // March. QDate::addYears would give 28 February instead.
    EXPECT_EQ(r.periods[0].endFormatted(), "01/03/2007");
    EXPECT_EQ(r.periods[0].subPeriods[0].startFormatted(), "29/02/2000");
}

TEST(DashaSystems, FutureBirthAndUnreadableDates) {
    const QList<Planet> planets{planetAt("Moon", 100.0)};
    for (const QString &key : MultiDashaService::systemKeys()) {
        SCOPED_TRACE(key.toStdString());
        // The clock stands ten years before the birth, so nothing may be running, and days
        // remaining must be 0 rather than the wait until birth.
        const auto future = run(key, planets, 1, at(1980, 1, 1));
        EXPECT_FALSE(future.currentPeriod);
        for (const auto &p : future.periods) {
            EXPECT_FALSE(p.isCurrent);
            EXPECT_EQ(p.elapsedFraction, 0.0);
            EXPECT_EQ(p.daysRemaining, 0);
        }

        // An unreadable date: the timeline starts now, except the Vimshottari family, which is empty.
        const QDateTime now = at(2024, 1, 1, 12);
        const auto r = run(key, planets, 1, now, "not a date");
        // The prefix takes in both tribhagi and tribhagi40.
        if (key == "vimshottari" || key.startsWith("tribhagi")) {
            EXPECT_TRUE(r.periods.isEmpty());
            EXPECT_FALSE(r.currentPeriod);
            if (key == "vimshottari") EXPECT_EQ(r.balanceText, "Pending Calculation");
            else EXPECT_EQ(r.balanceText, QStringLiteral(" \u00B7 0.0 Yrs Balance"));
        } else {
            ASSERT_FALSE(r.periods.isEmpty());
            EXPECT_EQ(r.periods.first().startMs, ms(now));
            ASSERT_TRUE(r.currentPeriod);
            EXPECT_EQ(r.currentPeriod->lord, r.periods.first().lord);
        }
    }
}

TEST(DashaSystems, EmptyPlanetListAndOutOfRangeAscendant) {
    for (const QString &key : MultiDashaService::systemKeys()) {
        SCOPED_TRACE(key.toStdString());
        const auto r = run(key, {});
        EXPECT_FALSE(r.periods.isEmpty()); // the Moon is computed from the birth moment
        expectContiguous(r);
        // An ascendant outside 1..12 is not known: a sign-based system has no
        // timeline (it was read as Aries), a star-based one runs as before but
        // is not said to apply where its condition needs the ascendant.
        const auto aries = run(key, {}, 1);
        // 0 and 13 sit just outside the range; INT_MIN and INT_MAX would expose sign arithmetic
        // done before the range check.
        for (int asc : {0, 13, -7, INT_MIN, INT_MAX}) {
            const auto odd = run(key, {}, asc);
            if (aries.category == QLatin1String("Rashi")) {
                EXPECT_TRUE(odd.periods.isEmpty()) << asc;
                EXPECT_FALSE(odd.isApplicable) << asc;
                continue;
            }
            EXPECT_EQ(lords(odd, 12), lords(aries, 12)) << asc;
            if (key == QLatin1String("ashtottari"))
                EXPECT_FALSE(odd.isApplicable);
            else
                EXPECT_EQ(odd.isApplicable, aries.isApplicable);
        }
    }
}

TEST(DashaSystems, CurrentPeriodAndSubPeriodShareOneClockReading) {
    const auto r = run("chara", {inSign("Mars", 5)}, 1, at(2024, 1, 1, 12));
    ASSERT_TRUE(r.currentPeriod);
    int current = 0;
    for (const auto &s : r.currentPeriod->subPeriods) current += s.isCurrent;
    EXPECT_EQ(current, 1);
    const auto &p = *r.currentPeriod;
    const qint64 now = ms(at(2024, 1, 1, 12));
    EXPECT_EQ(p.daysRemaining, (p.endMs - now) / kDay);
    // Both spans are cut to whole days before the division, and the expected value must do the
    // same to match.
    EXPECT_DOUBLE_EQ(p.elapsedFraction,
                     static_cast<double>((now - p.startMs) / kDay) / ((p.endMs - p.startMs) / kDay));
}

// The birth moment gives every system the timeline its date and time texts
// give at the moment's offset; without a moment the timelines start now, as
// for a birth date that does not read.
TEST(MultiDashaService, ABirthMomentReadsAsItsTexts) {
    const QList<Planet> planets = {planetAt("Moon", 123.4, 4), inSign("Sun", 5, 5), inSign("Mars", 8, 8),
                                   inSign("Jupiter", 3, 3), inSign("Saturn", 10, 10)};
    // A UTC instant, so the comparison does not depend on the machine's time zone.
    const FixedClock clock(QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC));
    // Repeats the date and time of kDob and kTob and the 5.5 offset given to the text overload; if
    // one differed, the two timelines would start apart.
    const BirthMoment birth = BirthMoment::at({1990, 8, 15, 10, 30}, 28.61, 77.21, 5.5, true);
    for (const QString &key : MultiDashaService::systemKeys()) {
        const DashaSystemResult texts =
            MultiDashaService::calculateDasha(4, key, kDob, planets, {}, kTob, 5.5, clock);
        const DashaSystemResult moment = MultiDashaService::calculateDasha(4, key, birth, planets, {}, clock);
        ASSERT_EQ(moment.periods.size(), texts.periods.size()) << key.toStdString();
        ASSERT_FALSE(moment.periods.isEmpty()) << key.toStdString();
        for (int i = 0; i < texts.periods.size(); ++i) {
            EXPECT_EQ(moment.periods[i].lord, texts.periods[i].lord) << key.toStdString() << " " << i;
            EXPECT_EQ(moment.periods[i].startMs, texts.periods[i].startMs) << key.toStdString() << " " << i;
        }
        const DashaSystemResult none = MultiDashaService::calculateDasha(4, key, std::nullopt, planets, {}, clock);
        const DashaSystemResult unreadable =
            MultiDashaService::calculateDasha(4, key, QString(), planets, {}, QString(), 0, clock);
        ASSERT_EQ(none.periods.size(), unreadable.periods.size()) << key.toStdString();
        // The Vimshottari family has no periods without a readable birth, so first() must be
        // guarded; the other systems start at the clock's now in both calls.
        if (!none.periods.isEmpty()) {
            EXPECT_EQ(none.periods.first().startMs, unreadable.periods.first().startMs) << key.toStdString();
        }
    }
}
