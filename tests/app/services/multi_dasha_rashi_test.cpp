/*
 * Checks the sign-based timelines of MultiDashaService: the order of the signs, how long each one
 * runs, where periods begin and end, and how they split into sub-periods. Most tests go through
 * run(), which fixes the clock and supplies a default birth, and then compare the returned
 * DashaSystemResult with values worked out by hand. firstCycle() and firstYears() reduce a result
 * to one round of twelve signs, because a short cycle repeats. A few tests call isSignStronger()
 * and buildRashiSubPeriods() directly for ties and degenerate spans. The zone test changes the TZ
 * of the whole process through ZoneGuard, so the guard has to exist before any date is computed
 * there.
 */
#include "services/multi_dasha_service.h"

#include <gtest/gtest.h>
#include <ctime>

using namespace vt;

namespace {

// A planet known only by its sign, as the sign-based systems read it.
Planet inSign(const QString &name, int signNo) {
    // The two degree fields are kept consistent with the sign: sign 5 gives 4 * 30 + 10 = 130,
    // which is 10 degrees into the fifth sign.
    Planet p;
    p.name = name;
    p.signNo = signNo;
    p.degree = 10;
    p.fullDegree = (signNo - 1) * 30 + 10.0;
    return p;
}

// No time spec is given, so Qt reads the date and time in the computer's current zone, and the
// same arguments mean another instant once TZ changes.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}
qint64 ms(const QDateTime &dt) { return dt.toMSecsSinceEpoch(); }

DashaSystemResult run(const QString &key, int asc, const QList<Planet> &planets = {},
                      const QString &dob = QStringLiteral("1990-08-15"),
                      const QString &tob = QStringLiteral("10:30")) {
    // The fixed clock keeps anything that depends on "now" repeatable. The 0 before it is the
    // birth place's offset in hours, where the zone test passes 5.5.
    return MultiDashaService::calculateDasha(asc, key, dob, planets, {}, tob, 0,
                                             FixedClock(at(2024, 1, 1, 12)));
}

QStringList firstCycle(const DashaSystemResult &r) {
    QStringList out;
    // The size check makes a short or empty result fail as a list mismatch instead of an
    // out-of-range access.
    for (int i = 0; i < 12 && i < r.periods.size(); ++i) out << r.periods[i].lord;
    return out;
}

QList<int> firstYears(const DashaSystemResult &r) {
    QList<int> out;
    // The cast drops any fraction, so this list cannot show a period that is off by part of a
    // year.
    for (int i = 0; i < 12 && i < r.periods.size(); ++i) out << static_cast<int>(r.periods[i].years);
    return out;
}

// Zodiac order, with sign number n at index n - 1. It serves as the expected main order and,
// later, as the expected sub-period order.
const QStringList kFromAries{"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                             "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

} // namespace

TEST(RashiDasha, OrdersAndStartingSigns) {
    struct Case {
        const char *key;
        int asc;
        QStringList want;
    };
    // With no planets passed, only the ascendant decides the order. Chara runs forward from Aries
    // but backward from Taurus. The kendradi orders step by three signs, then move on by one: 1,
    // 4, 7, 10, then 2, 5, 8, 11, then 3, 6, 9, 12. The sree variant does the same from the fifth
    // sign when the ascendant is 1.
    const Case cases[] = {
        {"chara", 2, {"Taurus", "Aries", "Pisces", "Aquarius", "Capricorn", "Sagittarius", "Scorpio",
                      "Libra", "Virgo", "Leo", "Cancer", "Gemini"}},
        {"chara", 1, kFromAries},
        {"lagna_kendradi", 1, {"Aries", "Cancer", "Libra", "Capricorn", "Taurus", "Leo", "Scorpio",
                               "Aquarius", "Gemini", "Virgo", "Sagittarius", "Pisces"}},
        {"sree_lagna_kendradi", 1, {"Leo", "Scorpio", "Aquarius", "Taurus", "Virgo", "Sagittarius",
                                    "Pisces", "Gemini", "Libra", "Capricorn", "Aries", "Cancer"}},
        {"mandook", 1, {"Aries", "Cancer", "Libra", "Capricorn", "Taurus", "Leo", "Scorpio",
                        "Aquarius", "Gemini", "Virgo", "Sagittarius", "Pisces"}},
        // Equal (empty) counts: an odd ascendant starts at itself, an even one at its 7th.
        {"narayana", 1, kFromAries},
        {"shoola", 2, {"Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "Aries",
                       "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.asc));
        const auto r = run(c.key, c.asc);
        EXPECT_EQ(firstCycle(r), c.want);
        EXPECT_EQ(r.category, "Rashi");
        EXPECT_TRUE(r.isApplicable);
    }
}

TEST(RashiDasha, NavamshaStartsAtTheNinthNavamshaOfTheAscendant) {
    // The pattern repeats every four signs, so index (asc - 1) % 4 covers all twelve ascendants.
    // For Taurus the navamshas begin at Capricorn, and the ninth from there is sign 10 + 8 - 12 =
    // 6, Virgo.
    const char *starts[] = {"Sagittarius", "Virgo", "Gemini", "Pisces"};
    for (int asc = 1; asc <= 12; ++asc) {
        const auto r = run("navamsha", asc);
        EXPECT_EQ(r.periods.first().lord, starts[(asc - 1) % 4]) << asc;
        EXPECT_EQ(r.cycleYears, 108);
        EXPECT_EQ(r.periods.first().years, 9.0);
    }
}

TEST(RashiDasha, StrongerSignDecidesNarayanaAndShoola) {
    // Two planets in Libra against one in Aries: start at the 7th.
    const QList<Planet> libra{inSign("Sun", 7), inSign("Moon", 7), inSign("Mars", 1)};
    EXPECT_EQ(run("narayana", 1, libra).periods.first().lord, "Libra");
    EXPECT_EQ(run("shoola", 1, libra).periods.first().lord, "Libra");
    // Every entry counts, whatever its name.
    const QList<Planet> rows{inSign("Ascendant", 2), inSign("Uranus", 2), inSign("Sun", 8)};
    // Two entries in Taurus beat one in Scorpio. If only the Sun counted, Scorpio would win and
    // the timeline would start there.
    EXPECT_EQ(run("narayana", 2, rows).periods.first().lord, "Taurus");

    // On equal counts the first sign wins only when it is odd: 1 beats 7, but 2 loses to 8. A
    // single planet in sign 2 then outweighs the tie rule.
    EXPECT_TRUE(MultiDashaService::isSignStronger(1, 7, {}));
    EXPECT_FALSE(MultiDashaService::isSignStronger(2, 8, {}));
    EXPECT_TRUE(MultiDashaService::isSignStronger(2, 8, {inSign("Sun", 2)}));
}

TEST(RashiDasha, CharaAndNarayanaYearsFromTheLordsSign) {
    // Mars in Leo, Venus in Pisces; other lords absent, so their signs count as their own.
    const QList<Planet> planets{inSign("Mars", 5), inSign("Venus", 12)};
    const auto chara = run("chara", 1, planets);
    // Aries 4 (Mars in Leo), Taurus 2 (Venus in Pisces, counted back), Gemini 12 … Scorpio 7-to-5
    // counted back = 3, Libra odd forward to Pisces = 5.
    EXPECT_EQ(firstYears(chara), (QList<int>{4, 2, 12, 12, 12, 12, 5, 3, 12, 12, 12, 12}));
    // The total is 110 years, the sum of one round of twelve signs.
    EXPECT_EQ(chara.cycleYears, 4 + 2 + 12 * 8 + 5 + 3);
    EXPECT_EQ(chara.balanceText, QStringLiteral("Aries \u00B7 4 Years"));
    EXPECT_EQ(chara.periods[0].description, "Jaimini Chara sign progression. Lord Mars is placed in Leo.");
    EXPECT_EQ(chara.periods[2].description,
              "Jaimini Chara sign progression. Lord Mercury is placed in Gemini.");
    EXPECT_EQ(chara.title, "Chara Dasha");

    const auto narayana = run("narayana", 1, planets);
    // Forward for every sign: Taurus with Venus in Pisces lasts 10.
    EXPECT_EQ(firstYears(narayana), (QList<int>{4, 10, 12, 12, 12, 12, 5, 9, 12, 12, 12, 12}));
    EXPECT_EQ(narayana.periods[0].description,
              "Padakrama progression of Lord Narayana (Mahavishnu). Reveals general environment "
              "and sustained prosperity.");
}

TEST(RashiDasha, WithoutPlanetsEverySignRunsTwelveYears) {
    for (const char *key : {"chara", "narayana"}) {
        const auto r = run(key, 3);
        EXPECT_EQ(r.cycleYears, 144) << key;
        // QList<int>(12, 12) is twelve entries, each of value 12.
        EXPECT_EQ(firstYears(r), QList<int>(12, 12)) << key;
        EXPECT_EQ(r.periods.size(), 12) << key; // 144 years already cover 120
    }
    EXPECT_EQ(run("chara", 3).periods[0].description,
              "Jaimini Chara sign progression. Lord Mercury is placed in Gemini.");
}

TEST(RashiDasha, LordWithoutSignNumber) {
    // A server row without "sign_no": L = 0. Aries (odd): (0 - 1) mod 12 = 11; no sign named.
    Planet mars;
    mars.name = "Mars";
    // A lord that is present with sign 0 is not treated like an absent one: the fallback to its
    // own sign would have given 12 years here.
    const auto r = run("chara", 1, {mars});
    EXPECT_EQ(r.periods[0].years, 11.0);
    EXPECT_EQ(r.periods[0].description, "Jaimini Chara sign progression. Lord Mars is placed in .");
}

TEST(RashiDasha, PeriodsEndOnLocalMidnightAnniversaries) {
    const auto r = run("mandook", 1, {}, "2000-02-29", "10:30");
    EXPECT_EQ(r.periods[0].startMs, ms(at(2000, 2, 29, 10, 30)));
    // 2007 has no 29 February, and the expected boundary is 1 March, whereas QDate::addYears would
    // give 28 February. The birth time shapes only the start; the end is at midnight.
    EXPECT_EQ(r.periods[0].end(), at(2007, 3, 1));
    EXPECT_EQ(r.periods[1].start(), at(2007, 3, 1));
    EXPECT_EQ(r.periods[1].end(), at(2014, 3, 1));
    EXPECT_EQ(r.periods[0].durationLabel(), "7 Years");
    EXPECT_EQ(r.cycleYears, 84);
    EXPECT_EQ(r.balanceText, QStringLiteral("Aries \u00B7 7 Years"));
    EXPECT_EQ(r.periods[0].description,
              "Mandook (\"Frog-leap\") progression. Famous for predicting sudden quantum leaps, "
              "political rises, or sudden crises.");
    // 84 years do not cover a life: the cycle runs again from Aries.
    ASSERT_EQ(r.periods.size(), 18);
    EXPECT_EQ(r.periods[12].lord, "Aries");
    // 2084 is a leap year, yet the boundary stays on 1 March: each period continues from the
    // previous end and does not return to the birth day.
    EXPECT_EQ(r.periods[12].start(), at(2084, 3, 1));
    EXPECT_EQ(r.periods.last().end(), at(2126, 3, 1));
}

TEST(RashiDasha, SignPeriodLooks) {
    const auto r = run("lagna_kendradi", 5);
    const DashaPeriod &leo = r.periods[0];
    EXPECT_EQ(leo.lord, "Leo");
    EXPECT_EQ(leo.displayName, "Simha");
    // The zodiac symbols are consecutive code points from U+2648 for Aries, so Leo, the fifth, is
    // U+264C.
    EXPECT_EQ(leo.glyph, QStringLiteral("\u264C"));
    EXPECT_EQ(leo.color, 0xFFDC2626u);
    EXPECT_EQ(leo.years, 8.0);
    EXPECT_EQ(r.cycleYears, 96);
    EXPECT_EQ(r.title, "Lagna Kendradi Dasha");
    EXPECT_EQ(run("sree_lagna_kendradi", 5).title, "Sree Lagna Kendradi Dasha");
    EXPECT_EQ(run("shoola", 1).nameDevanagari, QStringLiteral("शूल दशा (आयुर्दाय)"));
}

TEST(RashiDasha, SubPeriodsRunForwardFromTheMainSign) {
    const auto chara = run("chara", 2); // backward main order
    const DashaPeriod &aries = chara.periods[1];
    ASSERT_EQ(aries.lord, "Aries");
    ASSERT_EQ(aries.subPeriods.size(), 12);
    QStringList subs;
    for (const auto &s : aries.subPeriods) subs << s.subLord;
    EXPECT_EQ(subs, kFromAries);
    EXPECT_EQ(aries.subPeriods[1].label(), "Aries - Taurus");
    EXPECT_EQ(aries.subPeriods[1].glyph, QStringLiteral("\u2649"));
    EXPECT_EQ(aries.subPeriods[1].color, 0xFF059669u);

    // A 9-year Shoola period: twelve equal parts to the millisecond, the twelfth absorbing the rest.
    const auto shoola = run("shoola", 1);
    // The second period is used because it starts and ends on a midnight; the first starts at the
    // birth time.
    const DashaPeriod &p = shoola.periods[1];
    const qint64 span = p.endMs - p.startMs;
    // Adding 6 before dividing rounds to the nearest millisecond. A span of 100 gives 106 / 12 =
    // 8, leaving 100 - 88 = 12 for the last part.
    const qint64 step = (span + 6) / 12;
    for (int i = 0; i < 11; ++i) EXPECT_EQ(p.subPeriods[i].endMs - p.subPeriods[i].startMs, step);
    EXPECT_EQ(p.subPeriods[11].endMs, p.endMs);
    EXPECT_EQ(p.subPeriods[11].endMs - p.subPeriods[11].startMs, span - 11 * step);

    // An empty or reversed span yields no sub-periods, while a span of 11 ms, too short for twelve
    // whole milliseconds, still yields all twelve entries.
    EXPECT_TRUE(MultiDashaService::buildRashiSubPeriods(1, 100, 100, 0).isEmpty());
    EXPECT_TRUE(MultiDashaService::buildRashiSubPeriods(1, 100, 50, 0).isEmpty());
    EXPECT_EQ(MultiDashaService::buildRashiSubPeriods(1, 0, 11, 0).size(), 12);
}

TEST(RashiDasha, LateBirthTimeShortensOnlyTheFirstPeriod) {
    const auto r = run("navamsha", 1, {}, "1990-08-15", "23:50");
    // Nine years are counted from the birth date, not the birth moment, so being born at 23:50
    // makes this period 23 hours 50 minutes shorter than nine full years.
    EXPECT_EQ(r.periods[0].end(), at(1999, 8, 15));
    for (int i = 1; i < r.periods.size(); ++i) EXPECT_EQ(r.periods[i].start().time(), QTime(0, 0));
}

namespace {
// Runs a block with the device zone set to a POSIX rule (no zone database needed).
class ZoneGuard {
public:
    // The initializer reads the previous value before the body overwrites TZ. tzset() then makes
    // the C runtime take up the new rule.
    explicit ZoneGuard(const char *tz) : m_old(qgetenv("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    ~ZoneGuard() {
        qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};
} // namespace

TEST(RashiDasha, BoundariesAreMidnightsOfTheBirthPlaceWhateverTheComputersZone) {
    // Birth 10:30 at +05:30 is 05:00 UTC; the first period ends at midnight
    // there, 18:30 UTC the day before, on a computer in any zone.
    for (const char *device : {"UTC0", "IST-5:30", "PST8PDT", "<+14>-14"}) {
        // The guard comes first because at() below is read in the device zone. POSIX offsets count
        // westward, so "IST-5:30" is UTC+5:30 and "<+14>-14" is UTC+14.
        const ZoneGuard zone(device);
        const auto r = MultiDashaService::calculateDasha(1, "mandook", "2000-02-29", {}, {}, "10:30", 5.5,
                                                         FixedClock(at(2024, 1, 1, 12)));
        SCOPED_TRACE(device);
        EXPECT_EQ(r.periods[0].startMs, QDateTime(QDate(2000, 2, 29), QTime(5, 0), Qt::UTC).toMSecsSinceEpoch());
        EXPECT_EQ(r.periods[0].endMs, QDateTime(QDate(2007, 2, 28), QTime(18, 30), Qt::UTC).toMSecsSinceEpoch());
        // 19800 seconds is 5.5 hours. QDateTime equality compares instants only, so this line
        // would pass whatever offset end() carries.
        EXPECT_EQ(r.periods[0].end(), QDateTime(QDate(2007, 3, 1), QTime(0, 0), Qt::OffsetFromUTC, 19800));
        // The date does depend on the offset: the same instant read in UTC falls on 28 February.
        EXPECT_EQ(r.periods[0].end().date(), QDate(2007, 3, 1));
        EXPECT_EQ(r.periods[0].endFormatted(), "01/03/2007");
        EXPECT_EQ(r.periods[0].subPeriods.last().endFormatted(), "01/03/2007");
    }
}

// The sign-based systems count from the ascendant: a chart without one has no
// timeline in them (they ran from Aries), while the star-based ones still run.
TEST(RashiDasha, WithoutAnAscendantNoSignTimeline) {
    for (const char *key : {"chara", "narayana", "lagna_kendradi", "sree_lagna_kendradi", "shoola", "navamsha",
                            "mandook"}) {
        // 0 and 13 sit just outside the valid range of 1 to 12 on either side.
        for (int asc : {0, 13}) {
            const DashaSystemResult r = run(key, asc);
            EXPECT_TRUE(r.periods.isEmpty()) << key;
            EXPECT_FALSE(r.currentPeriod.has_value()) << key;
            EXPECT_FALSE(r.isApplicable) << key;
            EXPECT_EQ(r.applicabilityText, "The ascendant sign of this chart is not known, so this dasha cannot be "
                                           "counted from it.")
                << key;
            EXPECT_FALSE(r.title.isEmpty()) << key;
        }
        // The same key with a valid ascendant does give periods, so the empty result above comes
        // from the ascendant and not from an unknown key.
        EXPECT_FALSE(run(key, 1).periods.isEmpty()) << key;
    }
    EXPECT_FALSE(run("yogini", 0).periods.isEmpty());
    EXPECT_FALSE(run("ashtottari", 0).isApplicable);
}
