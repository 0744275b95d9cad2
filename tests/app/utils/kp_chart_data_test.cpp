// The KP panel's reading of a chart: ayanamsa shift, ascendant, cusps, houses
// and significators.
#include "utils/kp_chart_data.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {

Planet planet(const char *name, double full)
{
    Planet p;
    p.name = QString::fromLatin1(name);
    p.fullDegree = full;
    p.signNo = int(full / 30) + 1;
    p.degree = std::fmod(full, 30);
    return p;
}

KundliResult chart(int ascSign, double ascDegree, QList<Planet> planets)
{
    KundliResult r;
    r.ascendantSignNo = ascSign;
    r.ascendantDegree = ascDegree;
    r.planets = std::move(planets);
    return r;
}

// The KP data of a chart born at a wall clock `zone` hours east of UTC.
KpChartData kpOf(const KundliResult &c, const QString &dob, const QString &tob, double zone)
{
    KundliInput in;
    in.dob = dob;
    in.tob = tob;
    in.timezone = zone;
    return buildKpData(c, BirthMoment::fromInput(in));
}

const QList<int> &housesOf(const KpChartData &d, const char *lord)
{
    for (const auto &[name, houses] : d.significators)
        if (name == QLatin1String(lord))
            return houses;
    static const QList<int> none;
    return none;
}

TEST(KpChartData, AyanamsaShiftAtJ2000InTheChartsZone)
{
    // 17:30 at UTC+5:30 is 12:00 UT on 2000-01-01: JD 2451545, KP ayanamsa
    // 22.4605 + (36525/365.25) × 50.2564/3600 = 23.856511…, chart ayanamsa
    // 23.857092, so KP longitudes lie 0.000581° ahead.
    const KundliResult c = chart(1, 10.0, {planet("Sun", 100.0)});
    const KpChartData d = kpOf(c, QStringLiteral("2000-01-01"), QStringLiteral("17:30"), 5.5);
    EXPECT_TRUE(d.converted);
    ASSERT_TRUE(d.kpAyanamsa);
    EXPECT_NEAR(*d.kpAyanamsa, 23.8565111, 1e-6);
    ASSERT_EQ(d.planets.size(), 1);
    EXPECT_NEAR(d.planets[0].sidereal - 100.0, 0.000581, 1e-6);
    // The same clock reading at UTC+0 is 5.5 hours later in universal time.
    const KpChartData london = kpOf(c, QStringLiteral("2000-01-01"), QStringLiteral("12:00"), 0.0);
    EXPECT_NEAR(london.kpAyanamsa.value_or(0), *d.kpAyanamsa, 1e-9);
}

TEST(KpChartData, UnreadableDateOrTimeMakesNoConversion)
{
    struct Case {
        const char *dob;
        const char *tob;
        bool converted;
    };
    const Case cases[] = {
        {"01/01/2000", "10:00", true}, // the day first, as the chart reads it
        {"2000-01", "10:00", false},
        {"2000-01-01", "10", false},
        {"2000-xx-01", "10:00", false},
        {"2000-1-1", "10:15:59", true},
    };
    const KundliResult c = chart(1, 10.0, {planet("Moon", 45.0)});
    for (const Case &k : cases) {
        const KpChartData d = kpOf(c, QString::fromLatin1(k.dob), QString::fromLatin1(k.tob), 5.5);
        EXPECT_EQ(d.converted, k.converted) << k.dob << " " << k.tob;
        // No moment, no KP ayanamsa: no sample value stands in for it.
        EXPECT_EQ(d.kpAyanamsa.has_value(), k.converted) << k.dob << " " << k.tob;
        if (!k.converted) {
            EXPECT_DOUBLE_EQ(d.planets[0].sidereal, 45.0);
        }
    }
    // Seconds change nothing.
    const auto a = kpOf(c, QStringLiteral("2000-01-01"), QStringLiteral("10:15:59"), 5.5);
    const auto b = kpOf(c, QStringLiteral("2000-01-01"), QStringLiteral("10:15"), 5.5);
    EXPECT_DOUBLE_EQ(a.kpAyanamsa.value_or(0), b.kpAyanamsa.value_or(-1));
}

TEST(KpChartData, AscendantWrapsIntoAriesAndHousesFollowIt)
{
    // Pisces 29.9999° plus a positive shift (KP ayanamsa is smaller in 2020).
    const KundliResult c = chart(12, 29.9999, {planet("Mars", 5.0), planet("Venus", 350.0)});
    const KpChartData d = kpOf(c, QStringLiteral("2020-06-01"), QStringLiteral("12:00"), 5.5);
    ASSERT_GT(d.planets[0].sidereal - 5.0, 0.0001);
    EXPECT_EQ(d.ascSignNo, 1);
    EXPECT_EQ(d.planets[0].house, 1);
    EXPECT_EQ(d.planets[1].house, 12);
    EXPECT_EQ(d.cusps[0].signNo, 1);
    EXPECT_EQ(d.cusps[11].sign, QStringLiteral("Pisces"));
}

TEST(KpChartData, RowsHouseMapCuspsAndSignificators)
{
    // Unreadable time: no shift, so the positions are exactly as given.
    const KundliResult c = chart(4, 15.0, {
        planet("Sun", 92.0),      // Cancer, before the ascendant degree: still house 1
        planet("Moon", 118.0),    // Cancer, after it
        planet("Ascendant", 105.0),
        planet("Uranus", 190.0),  // Libra, house 4
        planet("Rahu", 0.0),      // no longitude: no row anywhere
    });
    const KpChartData d = kpOf(c, QStringLiteral("x"), QStringLiteral("y"), 5.5);
    ASSERT_EQ(d.planets.size(), 4);
    EXPECT_EQ(d.houseMap.size(), 12);
    EXPECT_EQ(d.houseMap.value(1).size(), 3);
    EXPECT_EQ(d.cusps[0].occupants, (QStringList{QStringLiteral("Sun"), QStringLiteral("Moon"), QStringLiteral("Ascendant")}));
    EXPECT_EQ(d.cusps[3].occupants, QStringList{QStringLiteral("Uranus")});
    EXPECT_NEAR(d.cusps[3].longitude, 195.0, 1e-9); // ascendant + 90°
    // The KP planet carries the lords in its nakshatra text.
    EXPECT_EQ(d.planets[0].planet.nakshatra, QStringLiteral("Punarvasu (NL: Jupiter, SL: %1)").arg(d.planets[0].kp.subLord));
    EXPECT_EQ(d.planets[0].planet.house, 1);
    // Nine lords, in Vimshottari order; Uranus and the Ascendant signify nothing.
    ASSERT_EQ(d.significators.size(), 9);
    EXPECT_EQ(d.significators[0].first, QStringLiteral("Ketu"));
    EXPECT_EQ(d.significators[8].first, QStringLiteral("Mercury"));
    // The Moon rules Cancer (cusp 1) and occupies house 1: house 1 once.
    EXPECT_EQ(housesOf(d, "Moon").count(1), 1);
    EXPECT_TRUE(housesOf(d, "Sun").contains(1));
    // Every lord's houses are ascending and unique.
    for (const auto &[name, houses] : d.significators)
        for (int i = 1; i < houses.size(); ++i)
            EXPECT_LT(houses[i - 1], houses[i]) << name.toStdString();
}

TEST(KpChartData, WithoutAnAscendantNoHouseIsCountedFromAries)
{
    // An out-of-range sign or a missing degree is no ascendant: no cusps, no
    // houses, no significations (they were read from an Aries ascendant).
    const KundliResult cases[] = {chart(13, 10.0, {planet("Mars", 5.0)}), chart(0, 10.0, {planet("Mars", 5.0)}),
                                  chart(1, std::nan(""), {planet("Mars", 5.0)})};
    for (const KundliResult &c : cases) {
        const KpChartData d = kpOf(c, QStringLiteral("2000-01-01"), QStringLiteral("10:00"), 5.5);
        EXPECT_EQ(d.ascSignNo, 0);
        EXPECT_FALSE(d.ascLongitude);
        EXPECT_TRUE(d.cusps.isEmpty());
        EXPECT_EQ(d.houseMap.size(), 12);
        for (const QList<Planet> &inHouse : d.houseMap)
            EXPECT_TRUE(inHouse.isEmpty());
        ASSERT_EQ(d.planets.size(), 1);
        EXPECT_EQ(d.planets[0].house, 0);
        EXPECT_EQ(d.planets[0].kp.sign, QStringLiteral("Aries")); // its own sign stays
        ASSERT_EQ(d.significators.size(), 9);
        for (const auto &entry : d.significators)
            EXPECT_TRUE(entry.second.isEmpty()) << entry.first.toStdString();
    }
}

} // namespace
