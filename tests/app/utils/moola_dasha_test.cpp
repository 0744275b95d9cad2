#include "utils/moola_dasha.h"

#include "utils/astro_calc.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace vt;

namespace {

// A longitude whose D60 sign is `d60` (1..12): Aries, part d60 - 1, plus `extra`
// degrees inside the part (below 0.5).
double lonForD60(int d60, double extra = 0.25) { return (d60 - 1) * 0.5 + extra; }

Planet planet(const QString &name, double lon) {
    Planet p;
    p.name = name;
    p.fullDegree = lon;
    p.signNo = static_cast<int>(std::floor(lon / 30)) % 12 + 1;
    p.degree = std::fmod(lon, 30.0);
    return p;
}

// A chart whose D60 ascendant is `d60Asc`.
KundliResult chart(const QList<Planet> &planets, int d60Asc = 1) {
    KundliResult r;
    r.ascendantSignNo = 1;
    r.ascendantDegree = lonForD60(d60Asc);
    r.planets = planets;
    return r;
}

KundliInput input(const QString &dob = QStringLiteral("1990-08-15")) {
    KundliInput in;
    in.dob = dob;
    return in;
}

QDateTime midnight(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

const StandardMoolaDashaEntry *find(const QList<StandardMoolaDashaEntry> &t, const QString &planet,
                                    int cycle) {
    for (const auto &e : t)
        if (e.planet == planet && e.cycle == cycle) return &e;
    return nullptr;
}

} // namespace

TEST(MoolaDasha, YearsAndDignityFromTheD60Sign) {
    struct Case {
        const char *planet;
        int d60;
        int years1;
        int years2; // 0: no second-cycle entry
        int dignity;
    };
    const Case cases[] = {
        {"Sun", 5, 6, 0, 3},       // moolatrikona: distance 0
        {"Sun", 6, 6, 0, 0},       // distance 11 leaves nothing: the full 6; Mercury no friend
        {"Sun", 1, 1, 5, 4},       // exalted: distance 4 and one year less
        {"Moon", 2, 9, 1, 4},      // exalted and moolatrikona
        {"Saturn", 1, 10, 9, 0},   // debilitated: distance 10 and one year more
        {"Venus", 12, 12, 8, 4},   // exalted: distance 7 and one year less
        {"Mars", 4, 7, 0, 1},      // debilitated, the Moon a friend: 7 - 9 + 1 <= 0, full 7
        {"Mercury", 6, 16, 1, 4},  // exaltation tested before moolatrikona and own sign
        {"Rahu", 11, 18, 0, 3},
        {"Sun", 7, 6, 0, 0},       // debilitated, Venus no friend: 6 - 10 + 1 <= 0, full 6
        {"Jupiter", 12, 7, 9, 2},  // own sign
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.planet) + " in D60 " + std::to_string(c.d60));
        const auto t = calculateStandardMoolaDashaTimeline(chart({planet(c.planet, lonForD60(c.d60))}), input());
        const auto *e1 = find(t, c.planet, 1);
        ASSERT_TRUE(e1);
        EXPECT_EQ(e1->d60Sign, c.d60);
        EXPECT_EQ(e1->years, c.years1);
        EXPECT_EQ(e1->dignityScore, c.dignity);
        const auto *e2 = find(t, c.planet, 2);
        if (c.years2 == 0) {
            EXPECT_FALSE(e2);
        } else {
            ASSERT_TRUE(e2);
            EXPECT_EQ(e2->years, c.years2);
            EXPECT_EQ(e2->dignityScore, c.dignity);
            EXPECT_EQ(e2->house, e1->house);
        }
    }
}

TEST(MoolaDasha, PredictionsByDignityAndHouse) {
    // D60 ascendant Aries: house = D60 sign.
    const auto t = calculateStandardMoolaDashaTimeline(
        chart({planet("Mars", lonForD60(4)), planet("Sun", lonForD60(7)), planet("Saturn", lonForD60(2)),
               planet("Jupiter", lonForD60(9))}),
        input());
    EXPECT_EQ(find(t, "Mars", 1)->prediction,
              "Intense karmic clearing. Past-life debts are surfacing. Patience and humility are "
              "required. Placed in a Kendra (4th house), these events will be highly visible and "
              "directly impact your core life pillars.");
    EXPECT_EQ(find(t, "Sun", 1)->prediction.left(25), "Intense karmic clearing. ");
    // Saturn in Taurus: Venus its friend, house 2 carries no suffix.
    EXPECT_EQ(find(t, "Saturn", 1)->prediction,
              "Neutral karmic flow. Outcomes depend heavily on current actions and free will.");
    EXPECT_EQ(find(t, "Saturn", 1)->dignityScore, 1);
    EXPECT_EQ(find(t, "Jupiter", 1)->prediction,
              "Strong auspicious results. Natural talents and deep-seated abilities come to the "
              "forefront. Placed in a Trikona (9th house), this is a highly blessed period for "
              "wisdom, fortune, and spiritual growth.");
    EXPECT_EQ(find(t, "Saturn", 2)->prediction,
              "Second cycle of Saturn Moola Dasha. Final resolution and integration of karmic themes.");

    const auto first = calculateStandardMoolaDashaTimeline(chart({planet("Sun", lonForD60(1))}), input());
    EXPECT_EQ(first[0].prediction,
              "Exceptional karmic rewards unlocking. Major success and past-life merits manifesting "
              "easily. Placed in a Kendra (1th house), these events will be highly visible and "
              "directly impact your core life pillars.");
    const auto eighth = calculateStandardMoolaDashaTimeline(chart({planet("Venus", lonForD60(2))}, 7), input());
    EXPECT_EQ(eighth[0].house, 8);
    EXPECT_EQ(eighth[0].prediction,
              "Favorable period of stability and self-reliance based on past efforts. However, placed "
              "in the 8th house, this period involves facing internal obstacles, transformation, or "
              "hidden challenges.");
}

TEST(MoolaDasha, GroupOrderFollowsTheD60Ascendant) {
    // One planet in each of houses 1, 2, 3 (angles, succedent, cadent).
    auto orderFor = [](int d60Asc, const QList<Planet> &extra = {}) {
        QList<Planet> planets{planet("Moon", lonForD60(d60Asc)),
                              planet("Mercury", lonForD60((d60Asc % 12) + 1)),
                              planet("Jupiter", lonForD60(((d60Asc + 1) % 12) + 1))};
        planets += extra;
        QStringList order;
        for (const auto &e : calculateStandardMoolaDashaTimeline(chart(planets, d60Asc), input()))
            if (e.cycle == 1) order << e.planet;
        return order;
    };
    EXPECT_EQ(orderFor(1), (QStringList{"Moon", "Mercury", "Jupiter"}));  // odd: 2, 5, 8, 11 first
    EXPECT_EQ(orderFor(2), (QStringList{"Moon", "Jupiter", "Mercury"}));  // even: 3, 6, 9, 12 first
    // Ketu in the D60 ascendant reverses an odd one; Saturn there keeps the forward order.
    // (Ketu, a friend of Mars, outranks the Moon in Aries.)
    EXPECT_EQ(orderFor(1, {planet("Ketu", lonForD60(1, 0.3))}),
              (QStringList{"Ketu", "Moon", "Jupiter", "Mercury"}));
    // In Taurus: the exalted Moon, then Ketu and Saturn (both friends of Venus) by degree.
    EXPECT_EQ(orderFor(2, {planet("Saturn", lonForD60(2, 0.3)), planet("Ketu", lonForD60(2, 0.35))}),
              (QStringList{"Moon", "Ketu", "Saturn", "Mercury", "Jupiter"}));
}

TEST(MoolaDasha, SortWithinAGroup) {
    // All in angles (D60 ascendant Aries): Sun and Mercury share Cancer, Venus and Saturn
    // Libra, and the exalted Mars stands alone in Capricorn.
    const auto t = calculateStandardMoolaDashaTimeline(
        chart({planet("Mars", lonForD60(10)), planet("Sun", lonForD60(4, 0.1)),
               planet("Mercury", lonForD60(4, 0.2)), planet("Venus", lonForD60(7)),
               planet("Saturn", lonForD60(7, 0.4))}),
        input());
    QStringList order;
    for (const auto &e : t)
        if (e.cycle == 1) order << e.planet;
    // Pairs first (Cancer: Sun, Mercury; Libra: Venus, Saturn), by dignity inside (Saturn exalted 4,
    // Venus moolatrikona 3, Sun friend 1, Mercury none 0), and the lone exalted Mars last.
    EXPECT_EQ(order, (QStringList{"Saturn", "Venus", "Sun", "Mercury", "Mars"}));
}

TEST(MoolaDasha, TiesFallToDegreeThenChartOrder) {
    // Names outside the tables score 0 away from Aries; one planet per sign, all in angles (whose
    // signs share one mobility), so the degree within the birth-chart sign decides.
    auto order = [](const QList<Planet> &planets) {
        QStringList out;
        for (const auto &e : calculateStandardMoolaDashaTimeline(chart(planets), input()))
            if (e.cycle == 1) out << e.planet;
        return out;
    };
    const Planet cancer = planet("X1", 1.75);     // D60 Cancer, 1.75° in Aries
    const Planet libra = planet("X2", 32.75);     // D60 Libra, 2.75° in Taurus
    const Planet capricorn = planet("X3", 181.75); // D60 Capricorn, 1.75° in Libra
    EXPECT_EQ(order({cancer, libra}), (QStringList{"X2", "X1"}));
    EXPECT_EQ(order({cancer, capricorn}), (QStringList{"X1", "X3"}));
    EXPECT_EQ(order({capricorn, cancer}), (QStringList{"X3", "X1"}));
}

TEST(MoolaDasha, DatesAndSubPeriods) {
    const auto t = calculateStandardMoolaDashaTimeline(
        chart({planet("Sun", lonForD60(1)), planet("Moon", lonForD60(2)), planet("Saturn", lonForD60(1, 0.3))}),
        input("2024-02-29"));
    // Saturn and Sun in the D60 ascendant (Aries): Saturn forces the forward order; within
    // the angles the shared sign puts both first, higher dignity (Sun exalted) first.
    ASSERT_EQ(t[0].planet, "Sun");
    EXPECT_EQ(t[0].years, 1);
    EXPECT_EQ(t[0].start, midnight(2024, 2, 29));
    EXPECT_EQ(t[0].end, midnight(2025, 3, 1));
    EXPECT_EQ(t[1].start, t[0].end);
    for (int i = 1; i < t.size(); ++i) EXPECT_EQ(t[i].start, t[i - 1].end);

    const double total = 1 + 10 + 9; // Sun 1, Saturn 10, Moon 9
    for (const auto &e : t) {
        SCOPED_TRACE(e.planet.toStdString() + " cycle " + std::to_string(e.cycle));
        ASSERT_EQ(e.subDashas.size(), 3);
        EXPECT_EQ(e.subDashas.first().planet, e.planet);
        EXPECT_EQ(e.subDashas.first().start, e.start);
        EXPECT_EQ(e.subDashas.last().end, e.end);
        for (int i = 1; i < e.subDashas.size(); ++i) EXPECT_EQ(e.subDashas[i].start, e.subDashas[i - 1].end);
    }
    // Sun's own sub-period: round(1 × 1 / 20 × 365.25) = 18 days.
    EXPECT_EQ(t[0].subDashas[0].start.daysTo(t[0].subDashas[0].end), std::lround(1 * 1 / total * 365.25));

    // Second cycle: lengths over the constant 60, the last part stretched to the end.
    const auto *saturn2 = find(t, "Saturn", 2);
    ASSERT_TRUE(saturn2);
    EXPECT_EQ(saturn2->years, 9);
    EXPECT_EQ(saturn2->subDashas[0].start.daysTo(saturn2->subDashas[0].end),
              std::lround(9.0 * 9 / 60 * 365.25));
}

TEST(MoolaDasha, SecondCycleSubPeriodsAreCutAtThePeriodEnd) {
    // First-cycle years 1+2+1+6+6+9+8+7+2 = 42, so the second-cycle parts (over 60) add up to
    // more than their periods: those that would pass the end stop there, the rest are empty.
    const auto t = calculateStandardMoolaDashaTimeline(
        chart({planet("Sun", lonForD60(1)), planet("Moon", lonForD60(6)), planet("Mars", lonForD60(7)),
               planet("Mercury", lonForD60(7, 0.3)), planet("Jupiter", lonForD60(11)),
               planet("Venus", lonForD60(8)), planet("Saturn", lonForD60(12)),
               planet("Rahu", lonForD60(12, 0.3)), planet("Ketu", lonForD60(3))}),
        input());
    int firstYears = 0;
    int empty = 0;
    for (const auto &e : t) {
        if (e.cycle == 1) firstYears += e.years;
        ASSERT_EQ(e.subDashas.size(), 9);
        EXPECT_EQ(e.subDashas.last().end, e.end);
        for (const auto &s : e.subDashas) {
            EXPECT_GE(s.start, e.start);
            EXPECT_LE(s.end, e.end);
            EXPECT_LE(s.start, s.end);
            if (e.cycle == 2 && s.start == e.end) ++empty;
        }
    }
    EXPECT_EQ(firstYears, 42);
    EXPECT_GT(empty, 0);
}

TEST(MoolaDasha, PlanetsThatTakeNoPart) {
    Planet none = planet("Mars", 0);
    none.signNo = 0;
    none.degree = 0;
    Planet infinite = planet("Venus", 10);
    infinite.fullDegree = std::numeric_limits<double>::infinity();
    const QList<Planet> planets{planet("Ascendant", 10), planet("Lagna", 20), planet("Uranus", 30),
                                planet("Neptune", 40), planet("Pluto", 50), none, infinite};
    EXPECT_TRUE(calculateStandardMoolaDashaTimeline(chart(planets), input()).isEmpty());
    EXPECT_TRUE(calculateStandardMoolaDashaTimeline(chart({}), input()).isEmpty());

    // Names are exact: a lower-case ascendant row takes part with the default tables.
    const auto t = calculateStandardMoolaDashaTimeline(chart({planet("ascendant", lonForD60(3))}), input());
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].years, 7);
    EXPECT_EQ(t[0].dignityScore, 0);
}

TEST(MoolaDasha, UnreadableBirthDateStartsIn2000) {
    for (const char *dob : {"", "someday", "31/31/abc"}) {
        const auto t = calculateStandardMoolaDashaTimeline(chart({planet("Sun", lonForD60(5))}), input(dob));
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(t[0].start, midnight(2000, 1, 1)) << dob;
        EXPECT_EQ(t[0].end, midnight(2006, 1, 1));
    }
}

TEST(MoolaDasha, SignMobilityScore) {
    const int want[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(getSignMobilityScore(s), want[s - 1]) << s;
    EXPECT_EQ(getSignMobilityScore(0), 3);
    EXPECT_EQ(getSignMobilityScore(13), 1);
}


// The whole timeline of one chart as this engine computed it when its
// sub-periods were moved to instants: planets, years, houses, D60 signs,
// dignities, start dates and every sub-period's end in days from its period's
// start (rounded, so that a clock change on the way does not matter).
TEST(MoolaDasha, RecordedTimeline) {
    auto at = [](const char *name, double lon) { return planet(QString::fromLatin1(name), lon); };
    KundliResult c;
    c.ascendantSignNo = 5;
    c.ascendantDegree = 12.5;
    c.planets = {at("Sun", 118.42),   at("Moon", 47.91),   at("Mars", 71.05),   at("Mercury", 132.77), at("Jupiter", 84.16),
                 at("Venus", 101.38), at("Saturn", 289.64), at("Rahu", 283.12), at("Ketu", 103.12)};
    const char *const recorded[] = {
        "1 Mercury 16 1 6 4 1990-08-15 Me1169 Su1242 Ra1753 Ke2118 Ju2849 Ve3945 Ma4456 Sa5187 Mo5844",
        "1 Sun 1 7 12 1 2006-08-15 Su5 Ra37 Ke60 Ju106 Ve174 Ma206 Sa252 Mo293 Me365",
        "1 Rahu 7 7 12 0 2007-08-15 Ra224 Ke384 Ju704 Ve1183 Ma1407 Sa1727 Mo2015 Me2526 Su2557",
        "1 Ketu 5 1 6 0 2014-08-15 Ke114 Ju342 Ve684 Ma844 Sa1072 Mo1277 Me1642 Su1665 Ra1826",
        "1 Jupiter 10 10 3 0 2019-08-15 Ju457 Ve1142 Ma1462 Sa1919 Mo2330 Me3061 Su3107 Ra3427 Ke3653",
        "1 Venus 15 9 2 2 2029-08-15 Ve1027 Ma1506 Sa2191 Mo2807 Me3903 Su3971 Ra4450 Ke4792 Ju5479",
        "1 Mars 7 8 1 3 2044-08-15 Ma224 Sa544 Mo832 Me1343 Su1375 Ra1599 Ke1759 Ju2079 Ve2556",
        "1 Saturn 10 8 1 0 2051-08-15 Sa457 Mo868 Me1599 Su1645 Ra1965 Ke2193 Ju2650 Ve3335 Ma3653",
        "1 Moon 9 8 1 0 2061-08-15 Mo370 Me1027 Su1068 Ra1356 Ke1561 Ju1972 Ve2588 Ma2876 Sa3287",
        "2 Mercury 1 1 6 4 2070-08-15 Me6 Su36 Ra103 Ke115 Ju152 Ve182 Ma188 Sa243 Mo365",
        "2 Sun 5 7 12 1 2071-08-15 Su152 Ra487 Ke548 Ju731 Ve883 Ma913 Sa1187 Mo1217 Me1827",
        "2 Rahu 11 7 12 0 2076-08-15 Ra737 Ke871 Ju1273 Ve1608 Ma1675 Sa2278 Mo2345 Me2412 Su4017",
        "2 Ketu 2 1 6 0 2087-08-15 Ke24 Ju97 Ve158 Ma170 Sa280 Mo292 Me304 Su365 Ra731",
        "2 Jupiter 6 10 3 0 2089-08-15 Ju219 Ve402 Ma439 Sa768 Mo805 Me842 Su1025 Ra1427 Ke2191",
        "2 Venus 5 9 2 2 2095-08-15 Ve152 Ma182 Sa456 Mo486 Me516 Su668 Ra1003 Ke1064 Ju1826",
        "2 Saturn 9 8 1 0 2100-08-15 Sa493 Mo548 Me603 Su877 Ra1480 Ke1590 Ju1919 Ve2193 Ma3287",
        "2 Moon 1 8 1 0 2109-08-15 Mo6 Me12 Su42 Ra109 Ke121 Ju158 Ve188 Ma194 Sa365",
    };
    const auto t = calculateStandardMoolaDashaTimeline(c, input());
    ASSERT_EQ(t.size(), static_cast<qsizetype>(std::size(recorded)));
    for (qsizetype i = 0; i < t.size(); ++i) {
        const auto &e = t[i];
        QStringList line{QString::number(e.cycle), e.planet, QString::number(e.years), QString::number(e.house),
                         QString::number(e.d60Sign), QString::number(e.dignityScore),
                         e.start.date().toString(QStringLiteral("yyyy-MM-dd"))};
        const qint64 from = e.start.toMSecsSinceEpoch();
        for (const auto &s : e.subDashas)
            line << s.planet.left(2) + QString::number(std::lround((s.end.toMSecsSinceEpoch() - from) / 86400000.0));
        EXPECT_EQ(line.join(QLatin1Char(' ')).toStdString(), recorded[i]);
        EXPECT_EQ(e.start.time(), QTime(0, 0)) << i;
    }
}
