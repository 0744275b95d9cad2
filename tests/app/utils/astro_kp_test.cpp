/*
 * Checks the table that cuts the zodiac into 243 spans, nine for each of 27 nakshatras, and the
 * lookup that turns a longitude into its sign, nakshatra and lords. Table and lookup are tested
 * against each other at each inner boundary, since a rounding difference there would give a
 * longitude the wrong lord. The Julian day and ayanamsa helpers are checked separately at the end.
 */
#include "utils/astro_kp.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vt;

// Readable failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

TEST(KpTable, HasTheSpansOfTheVimshottariProportions) {
    const QList<KpRow> &t = buildKpTable();
    ASSERT_EQ(t.size(), 243);
    // Comparing addresses shows that both calls return the same object and not an equal copy.
    EXPECT_EQ(&t, &buildKpTable()); // built once, shared

    EXPECT_EQ(t[0].nakshatra, "Ashwini");
    EXPECT_EQ(t[0].starLord, "Ketu");
    EXPECT_EQ(t[0].subLord, "Ketu");
    EXPECT_EQ(t[0].start, 0.0);
    // A span is its lord's share of 120 years times 13.333...: Ketu 7/120 gives 0.7778, and Venus
    // 20/120 adds 2.2222 to reach 3.0. These computed ends may differ in the last bits, while the
    // starts and outer edges are compared exactly.
    EXPECT_DOUBLE_EQ(t[0].end, 0.7777777777777778);
    EXPECT_EQ(t[1].subLord, "Venus");
    EXPECT_EQ(t[1].start, t[0].end);
    EXPECT_DOUBLE_EQ(t[1].end, 3.0);
    EXPECT_EQ(t[9].nakshatraNo, 2);
    EXPECT_EQ(t[9].nakshatra, "Bharani");
    EXPECT_EQ(t[9].starLord, "Venus");
    EXPECT_EQ(t[9].subLord, "Venus");
    EXPECT_EQ(t[9].start, 13.333333333333334);
    EXPECT_EQ(t[242].nakshatra, "Revati");
    EXPECT_EQ(t[242].starLord, "Mercury");
    EXPECT_EQ(t[242].subLord, "Saturn");
    EXPECT_EQ(t[242].end, 360.0);
    // Nakshatra n starts at row (n - 1) * 9, so row 198 opens the 23rd.
    EXPECT_EQ(t[22 * 9].nakshatra, "Dhanishtha");
}

TEST(KpTable, SpansTileTheZodiacWithoutGaps) {
    const QList<KpRow> &t = buildKpTable();
    for (int i = 0; i < t.size(); ++i) {
        EXPECT_LT(t[i].start, t[i].end) << i;
        // Neighbours must share the very same double; nearly equal ends would leave a gap or an
        // overlap.
        if (i > 0) { EXPECT_EQ(t[i].start, t[i - 1].end) << "row " << i; }
        // Each ninth row closes a nakshatra: row 8 must end at 1 * 13.333333333333334. The last
        // row is left out, as its end is checked against 360.0 above.
        if (i % 9 == 8 && i < 242) { EXPECT_EQ(t[i].end, ((i + 1) / 9) * 13.333333333333334) << "row " << i; }
    }
    // Every boundary belongs to the later span, and the double just below it
    // to the earlier one: no longitude falls between two spans.
    for (int i = 1; i < t.size(); ++i) {
        const double b = t[i].start;
        const KpLookup at = kpLookup(b);
        EXPECT_EQ(at.nakNo, t[i].nakshatraNo) << b;
        EXPECT_EQ(at.subLord, t[i].subLord) << b;
        // nextafter gives the closest double below the boundary, the tightest probe possible. The
        // loop starts at row 1 because nothing comes before row 0.
        const KpLookup below = kpLookup(std::nextafter(b, 0.0));
        EXPECT_EQ(below.nakNo, t[i - 1].nakshatraNo) << b;
        EXPECT_EQ(below.subLord, t[i - 1].subLord) << b;
    }
}

TEST(KpLookup, ReadsSignNakshatraAndSubLord) {
    struct Case {
        double lon;
        int signNo;
        const char *sign, *signLord;
        int nakNo;
        const char *nak, *nakLord, *subLord;
    };
    // The span behind 30.5 runs from about 29.22 to 31.22, across the border at 30. The long
    // decimals probe edges: 93.33333333333333 is just under 7 * 13.333333333333334, so it still
    // reads as nakshatra 7 with its last sub lord, while 0.7777777777777778 already belongs to
    // Venus. 720.5 drops two full turns and reads as 0.5.
    const Case cases[] = {
        {0, 1, "Aries", "Mars", 1, "Ashwini", "Ketu", "Ketu"},
        {359.99, 12, "Pisces", "Jupiter", 27, "Revati", "Mercury", "Saturn"},
        {30.5, 2, "Taurus", "Venus", 3, "Krittika", "Sun", "Rahu"}, // spans cross sign borders
        {93.33333333333333, 4, "Cancer", "Moon", 7, "Punarvasu", "Jupiter", "Rahu"},
        {146.66666666666666, 5, "Leo", "Sun", 11, "Purva Phalguni", "Venus", "Ketu"},
        {0.7777777777777778, 1, "Aries", "Mars", 1, "Ashwini", "Ketu", "Venus"},
        {720.5, 1, "Aries", "Mars", 1, "Ashwini", "Ketu", "Ketu"},
    };
    for (const Case &c : cases) {
        const KpLookup r = kpLookup(c.lon);
        EXPECT_EQ(r.signNo, c.signNo) << c.lon;
        EXPECT_EQ(r.sign, c.sign) << c.lon;
        EXPECT_EQ(r.signLord, c.signLord) << c.lon;
        EXPECT_EQ(r.nakNo, c.nakNo) << c.lon;
        EXPECT_EQ(r.nakshatra, c.nak) << c.lon;
        EXPECT_EQ(r.nakLord, c.nakLord) << c.lon;
        EXPECT_EQ(r.subLord, c.subLord) << c.lon;
    }
    EXPECT_EQ(kpLookup(0).degInSign, 0.0);
    EXPECT_DOUBLE_EQ(kpLookup(30.5).degInSign, 0.5);
}

TEST(KpLookup, NegativeAndUnreadableLongitudes) {
    // Negative input wraps upwards: -10 + 360 = 350, which lies in sign 12.
    const KpLookup neg = kpLookup(-10);
    const KpLookup pos = kpLookup(350);
    EXPECT_DOUBLE_EQ(neg.longitude, 350);
    EXPECT_EQ(neg.nakNo, pos.nakNo);
    EXPECT_EQ(neg.subLord, pos.subLord);
    EXPECT_EQ(neg.signNo, 12);

    // NaN and infinity cannot be wrapped into a circle, so the numbers come back as 0 and the
    // names empty.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // No position: no sign, star or lord (it read as 0° Aries, Ashwini, Ketu).
        const KpLookup r = kpLookup(bad);
        EXPECT_EQ(r.signNo, 0);
        EXPECT_TRUE(r.sign.isEmpty());
        EXPECT_TRUE(r.signLord.isEmpty());
        EXPECT_EQ(r.nakNo, 0);
        EXPECT_TRUE(r.nakshatra.isEmpty());
        EXPECT_TRUE(r.nakLord.isEmpty());
        EXPECT_TRUE(r.subLord.isEmpty());
    }
}

TEST(KpLookup, EntriesKeepTheKeyOrder) {
    const auto e = kpLookup(30.5).entries();
    QStringList keys;
    for (const auto &kv : e) keys << kv.first;
    // The joined string fixes both the key names and their order, which the reads by index below
    // rely on.
    EXPECT_EQ(keys.join(','), "sign_no,sign,sign_lord,nak_no,nakshatra,nak_lord,sub_lord,deg_in_sign,longitude");
    EXPECT_EQ(e[0].second.toInt(), 2);
    EXPECT_EQ(e[6].second.toString(), "Rahu");
}

TEST(KpTime, JulianDayAndAyanamsa) {
    struct Case {
        int y, m, d;
        double h, jd;
    };
    // Julian days begin at noon, so midnight ends in .5. Hours count as day fractions without
    // being clamped: 36 hours add 1.5 to 2460374.5, and -6 hours take off 0.25.
    const Case cases[] = {
        {2000, 1, 1, 12.0, 2451545.0},
        {2024, 3, 5, 0.0, 2460374.5},
        {1987, 1, 27, 0.0, 2446822.5},
        {2024, 3, 5, 36.0, 2460376.0}, // hours past 24 run into the next day
        {2024, 3, 5, -6.0, 2460374.25},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(kpJulianDay(c.y, c.m, c.d, c.h), c.jd) << c.y << "-" << c.m;
    // The argument is a Julian day. The two days are 36525 apart, one Julian century, over which
    // the value grows by about 1.396.
    EXPECT_DOUBLE_EQ(kpAyanamsa(2415020), 22.4605);
    EXPECT_DOUBLE_EQ(kpAyanamsa(2451545), 23.85651111111111);
}
