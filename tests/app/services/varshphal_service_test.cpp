/*
 * Checks the annual chart of the Varshphal service, first piece by piece and then as a whole.
 * Helpers build a birth input, its natal chart and its birth moment and pass them to the service;
 * others make single planets by longitude or by house for rules that need no full chart. Expected
 * positions are worked out again from the ephemeris at the return moment, while scores, yogas,
 * sahams and periods are compared with fixed values. In a full run the return moment gives the
 * annual planets and ascendant, and the houses, the year lord and the other records build on
 * these.
 */
#include "services/varshphal_service.h"

#include "services/chart_context.h"
#include "services/local_kundli_calculator.h"
#include "support/chart_fixtures.h"
#include "utils/astro_calc.h"
#include "utils/ephemeris.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace vt;

namespace {

// The defaults give 4 July 1985, 14:30 at 5.5 hours east of UTC, which is 09:00 UTC. Date and time
// are plain text, so tests can pass incomplete or unreadable ones.
KundliInput birthInput(const QString &dob = QStringLiteral("1985-07-04"), const QString &tob = QStringLiteral("14:30"),
                       double tz = 5.5, double lat = 28.61, double lon = 77.21)
{
    KundliInput in;
    in.name = QStringLiteral("Test Chart");
    in.dob = dob;
    in.tob = tob;
    in.latitude = lat;
    in.longitude = lon;
    in.timezone = tz;
    return in;
}

// The node kind, true or mean, is fixed when the natal chart is made; the annual chart takes no
// such argument and has to follow the natal one.
KundliResult natalOf(const KundliInput &in, const QString &node = QStringLiteral("true"))
{
    return LocalKundliCalculator::calculateOfflineKundli(in.dob, in.latitude, in.longitude, in.tob, in.timezone, node);
}

// The annual chart of an input, from the moment its tab reads.
std::optional<BirthMoment> birthOf(const KundliInput &in)
{
    ChartContext c;
    c.input = std::make_shared<const KundliInput>(in);
    c.birth = BirthMoment::fromInput(in);
    return varshphalBirthMoment(c);
}

// Takes the natal chart apart from the input, so a test can change one and keep the other.
VarshphalResult annual(int age, const KundliInput &in, const KundliResult &natal)
{
    return VarshphalService::calculateVarshphal(age, birthOf(in), in, natal);
}

QString problemOf(int age, const KundliInput &in, const KundliResult &natal)
{
    return VarshphalService::inputProblem(age, birthOf(in), natal);
}

// The expected position of a body, worked out without the service: apparent longitude less the
// ayanamsa of the same moment, brought into one turn.
double sidereal(ephem::Body b, double jd)
{
    return norm360(ephem::apparent(b, jd).longitude - offlineAyanamsa(julianCenturies(jd)));
}

// Unix milliseconds to Julian day, where 2440587.5 is the start of the Unix epoch. For example
// 946728000000 ms are 10957.5 days, which gives 2451545.0.
double jdOfMs(qint64 ms) { return 2440587.5 + double(ms) / 86400000.0; }

// The shorter way between two longitudes, so that values on both sides of 0 compare well: 359 and
// 2 differ by 357, and the result is 3.
double arc(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

Planet at(const QString &name, double lon, int lagna = 1)
{
    return LocalKundliCalculator::createPlanet(name, lagna, false, false, lon);
}

// Sets the house by hand after the planet is built, so house and sign need not agree with each
// other or with a lagna.
Planet inHouse(const QString &name, int house, int sign = 1)
{
    Planet p = test::chartPlanet(name, sign);
    p.house = house;
    return p;
}

// Finds a record by its number, not its index, since yogas 1 to 4 can be missing from the list. A
// miss marks the test as failed but lets it go on with an empty record.
const TajikaYoga &yoga(const QList<TajikaYoga> &list, int number)
{
    for (const TajikaYoga &y : list)
        if (y.number == number)
            return y;
    // Static, because the function returns a reference that must outlive the call.
    static const TajikaYoga none;
    ADD_FAILURE() << "no yoga " << number;
    return none;
}

} // namespace

// ------------------------------------------------------------ solar return

TEST(VarshphalSolarReturn, SunBackOnItsBirthDegreeWithinASecond)
{
    const CivilDateTime birth{1985, 7, 4, 14, 30, 0};
    const double birthJd = julianDay(universalTimeWholeMinutes(birth, 5.5));
    const double natalSun = sidereal(ephem::Body::Sun, birthJd);
    for (const int age : {0, 1, 2, 30, 35, 100}) {
        SCOPED_TRACE(age);
        const qint64 ms = VarshphalService::solarReturnUtcMs(birth, 5.5, age);
        const double jd = jdOfMs(ms);
        // One second of solar motion is about 1.2e-5 degrees.
        const double before = sidereal(ephem::Body::Sun, jd - 1.0 / 86400) - natalSun;
        // The opposite signs of the two differences show that the Sun crosses its natal degree
        // within a second of the moment found. The differences are not wrapped at 360, which works
        // because an early July Sun stands far from 0 degrees.
        const double after = sidereal(ephem::Body::Sun, jd + 1.0 / 86400) - natalSun;
        EXPECT_LT(before, 0);
        EXPECT_GT(after, 0);
        // Near the birthday of that age, not a year off.
        EXPECT_LT(std::fabs(jd - (birthJd + age * 365.2564)), 1.0);
    }
    // At age 0 the return is the birth itself: 14:30 less 5.5 hours is 09:00 UTC.
    const qint64 zero = VarshphalService::solarReturnUtcMs(birth, 5.5, 0);
    EXPECT_LT(std::llabs(zero - QDateTime(QDate(1985, 7, 4), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch()), 1000);
}

TEST(VarshphalSolarReturn, ReadInTheChartsOwnZoneNotTheComputers)
{
    const KundliInput in = birthInput();
    const KundliResult natal = natalOf(in);
    // TZ belongs to the whole process, so it is saved here and put back before the checks. Each
    // change needs a tzset, which makes the C library read the new value.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    const VarshphalResult ny = annual(1, in, natal);
    qputenv("TZ", "Asia/Tokyo");
    tzset();
    const VarshphalResult tokyo = annual(1, in, natal);
    if (saved.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
    EXPECT_EQ(ny, tokyo);
    EXPECT_EQ(ny.solarReturn.offsetFromUtc(), 5 * 3600 + 1800);
    EXPECT_EQ(ny.solarReturn.date(), QDate(1986, 7, 4));

    // The same birth instant relocated to a place two hours west: same moment, its own clock.
    const KundliInput moved = birthInput(QStringLiteral("1985-07-04"), QStringLiteral("12:30"), 3.5);
    // 12:30 at 3.5 hours is 09:00 UTC, the same as 14:30 at 5.5. The natal chart is reused
    // unchanged, so the two calls differ in the input alone.
    const VarshphalResult m = annual(1, moved, natal);
    EXPECT_EQ(m.solarReturn.toMSecsSinceEpoch(), ny.solarReturn.toMSecsSinceEpoch());
    EXPECT_EQ(m.solarReturn.offsetFromUtc(), 3 * 3600 + 1800);
}

// ------------------------------------------------------------ annual planets

TEST(VarshphalPlanets, TruePositionsAtTheReturnMoment)
{
    const KundliInput in = birthInput();
    KundliResult natal = natalOf(in);
    natal.planets.append(test::chartPlanet(QStringLiteral("Uranus"), 8, 20.0));
    // Uranus at the end and the Ascendant in front must both stay out of the annual planets. The
    // entry in front also moves the natal Sun to index 1, where it is compared below.
    natal.planets.prepend(test::chartPlanet(QStringLiteral("Ascendant"), 7, 12.0));
    const VarshphalResult r = annual(35, in, natal);
    const double jd = jdOfMs(r.solarReturn.toMSecsSinceEpoch());

    QStringList names;
    for (const Planet &p : r.varshaPlanets)
        names << p.name;
    EXPECT_EQ(names, (QStringList{"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"}));

    const std::pair<const char *, ephem::Body> bodies[] = {
        {"Sun", ephem::Body::Sun},         {"Moon", ephem::Body::Moon},   {"Mars", ephem::Body::Mars},
        {"Mercury", ephem::Body::Mercury}, {"Jupiter", ephem::Body::Jupiter}, {"Venus", ephem::Body::Venus},
        {"Saturn", ephem::Body::Saturn}};
    for (const auto &[name, body] : bodies) {
        SCOPED_TRACE(name);
        const Planet &p = *std::find_if(r.varshaPlanets.begin(), r.varshaPlanets.end(),
                                        [n = QString::fromLatin1(name)](const Planet &q) { return q.name == n; });
        const double lon = sidereal(body, jd);
        // 0.006 leaves room for a degree rounded to two decimals, which is off by at most 0.005.
        // Where two such degrees are compared below, the margin is 0.011.
        EXPECT_LT(arc(p.fullDegree, lon), 0.006);
        EXPECT_EQ(p.signNo, getSignNoFromDegree(lon));
        // Houses are whole signs counted from the annual lagna: with lagna 11, sign 2 gives (2 -
        // 11 + 12) % 12 + 1 = 4. Adding 12 keeps the remainder from going negative.
        EXPECT_EQ(p.house, ((p.signNo - r.varshaLagnaSignNo + 12) % 12) + 1);
        EXPECT_EQ(p.isRetrograde, ephem::apparent(body, jd).speed < 0);
        EXPECT_EQ(p.nakshatra, LocalKundliCalculator::createPlanet(p.name, 1, false, false, lon).nakshatra);
    }
    // The Sun sits on its natal degree; the nodes stay opposite and retrograde.
    EXPECT_NEAR(r.varshaPlanets[0].fullDegree, natal.planets[1].fullDegree, 0.011);
    EXPECT_NEAR(norm360(r.varshaPlanets[8].fullDegree - r.varshaPlanets[7].fullDegree), 180.0, 0.011);
    EXPECT_TRUE(r.varshaPlanets[7].isRetrograde);
    // A year on, the Moon is nowhere near where a mean yearly motion would put it.
    const double ascendant = AstroCalc::siderealAscendantAt(
        CivilDateTime::fromEpochMs(r.solarReturn.toMSecsSinceEpoch()), in.latitude, in.longitude);
    // The ascendant needs a place as well as a moment, and the place is that of the birth input.
    EXPECT_NEAR(r.varshaAscendant, ascendant, 1e-9);
}

TEST(VarshphalPlanets, NodesFollowTheNatalNodeType)
{
    const KundliInput in = birthInput();
    for (const char *nodeName : {"true", "mean"}) {
        const QString node = QString::fromLatin1(nodeName);
        SCOPED_TRACE(nodeName);
        const VarshphalResult r = annual(20, in, natalOf(in, node));
        const double T = julianCenturies(jdOfMs(r.solarReturn.toMSecsSinceEpoch()));
        const double want = node == QLatin1String("true") ? calculatePreciseTrueNodeLongitude(T, offlineAyanamsa(T))
                                                          : calculateMeanNodeLongitude(T, offlineAyanamsa(T));
        EXPECT_LT(arc(r.varshaPlanets[7].fullDegree, want), 0.006);
    }
}

TEST(VarshphalPlanets, SunFoundWhateverItsCaseAndCombustByTheChartRules)
{
    const double jd = 2451545.0;
    const double sun = sidereal(ephem::Body::Sun, jd);
    // SUN in capitals must still be found as the Sun. The annual list then uses its own spelling
    // of the name.
    QList<Planet> natal = {test::chartPlanet(QStringLiteral("SUN"), 1), test::chartPlanet(QStringLiteral("Mercury"), 2),
                           test::chartPlanet(QStringLiteral("Venus"), 3), test::chartPlanet(QStringLiteral("Mars"), 4)};
    const QList<Planet> a = VarshphalService::_calculateVarshaPlanets(jd, natal, 1, true);
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0].name, "Sun");
    EXPECT_EQ(a[1].name, "Mercury");
    const double mercury = sidereal(ephem::Body::Mercury, jd), venus = sidereal(ephem::Body::Venus, jd);
    // The limits are degrees from the Sun, 14 for Mercury and 10 for Venus. The expected value is
    // computed, so the check holds whether or not the planet is combust at that moment.
    EXPECT_EQ(a[1].isCombust, arc(mercury, sun) < 14.0);
    EXPECT_EQ(a[2].isCombust, arc(venus, sun) < 10.0);
    EXPECT_FALSE(a[3].isCombust);
}

// ------------------------------------------------------------ harsha bala

TEST(VarshphalHarshaBala, FourFoldScores)
{
    // Some places are tried by day and by night. The Sun in sign 5 and house 9 gets 20 by day and
    // 15 by night, so the time of day is worth 5 points there, while Mercury in sign 6 and house 1
    // gets 20 both times.
    struct Case {
        const char *planet;
        int sign, house;
        bool day;
        int total;
    } cases[] = {
        {"Mercury", 6, 1, true, 20}, {"Mercury", 6, 1, false, 20}, {"Sun", 5, 9, true, 20}, {"Sun", 5, 9, false, 15},
        {"Moon", 8, 6, true, 5},     {"Venus", 12, 5, false, 20},  {"Saturn", 1, 2, false, 5}, {"Mars", 1, 6, false, 20},
        {"Jupiter", 4, 11, true, 15}, {"Rahu", 4, 11, true, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.planet) + " " + std::to_string(c.sign));
        // The table lists the sign before the house, the helper takes the house before the sign.
        const TajikaHarshaBala b = VarshphalService::_computeHarshaBala(inHouse(c.planet, c.house, c.sign), c.day);
        EXPECT_EQ(b.total, c.total);
        EXPECT_EQ(b.total, b.sthana + b.uchcha + b.gender + b.dinaRatri);
        EXPECT_EQ(b.planet, c.planet);
    }
    // Values at the limits: 15 opens the top grade, 10 and 14 share the next, 5 belongs to the
    // third and 4 falls below it.
    EXPECT_EQ(VarshphalService::harshaGrade(15), "Purna Bala (Exceptional)");
    EXPECT_EQ(VarshphalService::harshaGrade(14), "Madhya Bala (Strong)");
    EXPECT_EQ(VarshphalService::harshaGrade(10), "Madhya Bala (Strong)");
    EXPECT_EQ(VarshphalService::harshaGrade(5), "Alpa Bala (Moderate)");
    EXPECT_EQ(VarshphalService::harshaGrade(4), "Balaheena (Weak)");
}

// ------------------------------------------------------------ office bearers

namespace {

// A partial annual chart: the planets with their houses and the totals.
VarshphalResult bearers(int lagnaSign, bool day, const QString &munthaLord, QList<Planet> planets,
                        QList<std::pair<QString, int>> totals)
{
    VarshphalResult r;
    r.varshaLagnaSignNo = lagnaSign;
    r.varshaLagnaSign = signNameOfNumber(lagnaSign);
    r.isDay = day;
    r.munthaLord = munthaLord;
    r.varshaPlanets = std::move(planets);
    // The total is set directly and the four parts stay at 0, so in these charts it is not their
    // sum.
    for (const auto &[name, total] : totals)
        r.harshaBala.append({name, TajikaHarshaBala{name, 0, 0, 0, 0, total}});
    return r;
}

} // namespace

TEST(VarshphalOfficeBearers, AppointmentRules)
{
    struct Case {
        const char *what;
        VarshphalResult partial;
        QString natalLagna;
        QString lord, reason;
        int selected; // office index
    };
    const QList<Planet> spread = {inHouse("Sun", 2, 2), inHouse("Moon", 6, 6), inHouse("Mars", 10, 10),
                                  inHouse("Jupiter", 2, 2), inHouse("Venus", 8, 8), inHouse("Saturn", 12, 12),
                                  inHouse("Mercury", 6, 6)};
    // In the first case Mars has 10 points against 15 for Jupiter and the Sun and still wins,
    // since it aspects the lagna from house 10. In the second no holder aspects it, so the 12
    // points of Venus decide; Venus is lord of Taurus, sign 2, and is marked at index 2 as Varsha
    // Lagnesh. In the third Mars holds more than one office, and the mark goes to index 0.
    const Case cases[] = {
        {"a lagna aspect beats strength",
         bearers(1, true, "Mars", spread, {{"Mars", 10}, {"Jupiter", 15}, {"Sun", 15}}), "Cancer", "Mars",
         "Aspects Varsha Lagna with highest Harsha Bala (10/20 pts) as Munthesh", 0},
        {"no aspect: the strongest of all",
         bearers(2, true, "Moon", spread, {{"Moon", 5}, {"Venus", 12}, {"Sun", 8}, {"Saturn", 3}}), "Leo", "Venus",
         "Holds highest planetary strength (12/20 pts) among 5 Office Bearers", 2},
        {"one planet, two offices: the earlier wins",
         bearers(1, false, "Mars", {inHouse("Sun", 4, 4), inHouse("Moon", 1, 1), inHouse("Mars", 1, 1)},
                 {{"Mars", 10}, {"Moon", 10}, {"Jupiter", 0}}),
         "Aries", "Mars", "Aspects Varsha Lagna with highest Harsha Bala (10/20 pts) as Munthesh", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Two steps in a fixed order: the first lists the offices with their holders, the second
        // picks one, marks it in that same list and writes the lord and the reason into its
        // arguments.
        QList<PanchadhikariCandidate> list = VarshphalService::_evaluatePanchadhikari(c.partial, c.natalLagna);
        ASSERT_EQ(list.size(), 5);
        QString lord, reason;
        VarshphalService::_appointYearLord(list, lord, reason);
        EXPECT_EQ(lord, c.lord);
        EXPECT_EQ(reason, c.reason);
        int selected = 0;
        for (int i = 0; i < list.size(); ++i)
            if (list[i].isSelected) {
                ++selected;
                EXPECT_EQ(i, c.selected);
            }
        EXPECT_EQ(selected, 1);
    }
    // Annual lagna Cancer: Mars is the Tri-Rashi lord by day and by night.
    for (const bool day : {true, false}) {
        const auto list = VarshphalService::_evaluatePanchadhikari(bearers(4, day, "Moon", spread, {}), "Aries");
        EXPECT_EQ(list[3].planet, "Mars");
        EXPECT_EQ(list[3].role, "Tri-Rashi Pati");
        EXPECT_EQ(list[1].planet, "Mars"); // natal lagnesh of Aries
        EXPECT_EQ(list[2].planet, "Moon"); // lord of Cancer
    }
    // Equal totals among contenders: the earlier office.
    auto tie = bearers(5, true, "Jupiter", {inHouse("Sun", 1, 5), inHouse("Jupiter", 5, 9)}, {{"Jupiter", 10}, {"Sun", 10}});
    // Jupiter holds index 0 as lord of the muntha and index 1 as lord of Sagittarius; the Sun
    // holds index 2 as lord of Leo, sign 5. Both have 10 points, so the lower index wins.
    auto list = VarshphalService::_evaluatePanchadhikari(tie, "Sagittarius");
    QString lord, reason;
    VarshphalService::_appointYearLord(list, lord, reason);
    EXPECT_EQ(lord, "Jupiter");
    EXPECT_TRUE(list[0].isSelected);
    EXPECT_FALSE(list[1].isSelected); // Jupiter again, as Janam Lagnesh
}

// An office whose holder the chart cannot give is left out: no Sun (by day)
// or Moon (by night), no Dina-Ratri lord (it was "Sun"; a missing planet read
// as the first one listed); an unknown natal lagna, no Janam Lagnesh (it was Jupiter).
TEST(VarshphalOfficeBearers, NoHolderNoOffice)
{
    const QList<Planet> noLights = {inHouse("Mars", 10, 10), inHouse("Jupiter", 2, 2)};
    // An empty name stands for no holder, and such an office is absent from the lists below.
    EXPECT_EQ(VarshphalService::_getDinaRatriLord(noLights, true), QString());
    EXPECT_EQ(VarshphalService::_getDinaRatriLord(noLights, false), QString());
    EXPECT_EQ(VarshphalService::_getDinaRatriLord({inHouse("Moon", 4, 4)}, false), "Moon"); // Cancer's lord
    for (const bool day : {true, false}) {
        // The empty natal lagna takes away one office and the missing lights another, so three of
        // the five remain, in their usual order.
        const auto list = VarshphalService::_evaluatePanchadhikari(bearers(1, day, "Mars", noLights, {}), "");
        QStringList roles;
        for (const PanchadhikariCandidate &c : list)
            roles << c.role;
        EXPECT_EQ(roles, (QStringList{"Munthesh", "Varsha Lagnesh", "Tri-Rashi Pati"}));
    }
    // Without a known annual lagna there is no Tri-Rashi lord either (it was Mars).
    const auto list = VarshphalService::_evaluatePanchadhikari(bearers(0, true, "", noLights, {}), "");
    EXPECT_TRUE(list.isEmpty());
}

// ------------------------------------------------------------ yogas

TEST(VarshphalYogas, IthasalaAndIshrafaOrbs)
{
    struct Case {
        double a, b;
        bool formed;
        double orb;
    };
    // Each row gives the Moon first, then Jupiter. From 10 to 75 is 65 degrees, 5 more than an
    // aspect of 60, so the orb is 5; from 10 to 190 is exactly 180, so it is 0. From 350 to 5 is
    // 15 degrees across the start of Aries, which is too wide, and a yoga that is not formed
    // reports 12.
    for (const Case &c : {Case{10, 75, true, 5.0}, Case{10, 310, false, 12}, Case{10, 190, true, 0.0}, Case{350, 5, false, 12}}) {
        const IthasalaResult r = VarshphalService::_checkIthasala(at("Moon", c.a), at("Jupiter", c.b));
        EXPECT_EQ(r.formed, c.formed) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(r.orb, c.orb);
    }
    EXPECT_FALSE(VarshphalService::_checkIthasala(at("Jupiter", 75), at("Moon", 10)).formed); // slower first
    // Here the Moon at 100 has passed Venus at 95.5 by 4.5 degrees, and that is the orb. At 99.5
    // it is just 0.5 past, which is too little, and the orb reported is 8, not the 12 of the check
    // above.
    for (const Case &c : {Case{100, 95.5, true, 4.5}, Case{100, 99.5, false, 8}, Case{100, 110.5, true, 10.5},
                          Case{100, 110.6, false, 8}}) {
        const IthasalaResult r = VarshphalService::_checkIshrafa(at("Moon", c.a), at("Venus", c.b));
        EXPECT_EQ(r.formed, c.formed) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(r.orb, c.orb);
    }
}

TEST(VarshphalYogas, HouseRulesAndFixedRecords)
{
    // Moon 1 / Jupiter 8 do not aspect; Saturn 8 and Mars 12 miss the lagna;
    // nothing retrograde or combust; Sun outside the kendras.
    const QList<Planet> quiet = {inHouse("Sun", 2), inHouse("Moon", 1), inHouse("Mars", 12), inHouse("Jupiter", 8),
                                 inHouse("Venus", 2), inHouse("Saturn", 8), inHouse("Ketu", 6)};
    QList<TajikaYoga> y = VarshphalService::_scanTajikaYogas(quiet);
    ASSERT_EQ(y.size(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(y[i].number, i + 1);
    for (const int n : {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
        EXPECT_FALSE(yoga(y, n).isActive) << n;
    EXPECT_EQ(yoga(y, 9).planets, QStringList{"Saturn"});
    EXPECT_EQ(yoga(y, 9).result, "No retrograde planet obstructs progress; work advances smoothly.");
    EXPECT_TRUE(yoga(y, 14).isActive);
    // Four planets of this chart stand in houses 6, 8 or 12; Ketu in 6 comes last in the list and
    // is left out of the record.
    EXPECT_EQ(yoga(y, 14).planets, (QStringList{"Mars", "Jupiter", "Saturn"})); // only the first three

    QList<Planet> busy = {inHouse("Sun", 4), inHouse("Moon", 2), inHouse("Mars", 7), inHouse("Jupiter", 10),
                          inHouse("Venus", 2), inHouse("Saturn", 5), inHouse("Mercury", 4)};
    // The flags are set by index, 6 for Mercury and 5 for Saturn, so the order of the list above
    // matters.
    busy[6].isCombust = true;
    busy[5].isRetrograde = true;
    busy.append(inHouse("Rahu", 3));
    // Rahu is retrograde as well, yet the text of yoga 9 below names Saturn alone.
    busy.last().isRetrograde = true;
    y = VarshphalService::_scanTajikaYogas(busy);
    EXPECT_TRUE(yoga(y, 6).isActive);  // Moon 2, Jupiter 10
    EXPECT_TRUE(yoga(y, 5).isActive);  // Mars in 7 aspects the lagna
    EXPECT_TRUE(yoga(y, 13).isActive); // Sun in 4
    EXPECT_TRUE(yoga(y, 9).isActive);
    EXPECT_EQ(yoga(y, 9).result,
              "Due to retrograde motion of Saturn, key initiatives may encounter revisions before final achievement.");
    EXPECT_EQ(yoga(y, 16).planets, QStringList{"Mercury"});
    EXPECT_EQ(yoga(y, 16).result, "Combustion of Mercury suggests seeking second opinions before major signing.");
    EXPECT_FALSE(yoga(y, 11).isActive);
    EXPECT_FALSE(yoga(y, 15).isActive);

    // Yogas 1 to 4 need their planets; 5 to 16 are always listed.
    y = VarshphalService::_scanTajikaYogas({inHouse("Sun", 1)});
    EXPECT_EQ(y.size(), 12);
    EXPECT_EQ(y.first().number, 5);
    // When two planets share a name, the later counts.
    y = VarshphalService::_scanTajikaYogas({inHouse("Moon", 1), inHouse("Jupiter", 9), inHouse("Moon", 8)});
    // The first Moon, at 1 with Jupiter at 9, is as far from it as 2 is from 10 in the busy chart,
    // where yoga 6 is active. It is inactive here, so the Moon at 8 was the one used.
    EXPECT_FALSE(yoga(y, 6).isActive);
}

// ------------------------------------------------------------ sahams

TEST(VarshphalSahams, FormulasAndRecords)
{
    const QList<Planet> ps = {at("Sun", 40), at("Moon", 200)};
    // By day Punya is Moon - Sun + Asc: 200 - 40 + 100 = 260, which is 20 degrees into
    // Sagittarius, sign 9. Counted from lagna sign 4 that is house 6.
    QList<TajikaSaham> day = VarshphalService::_calculateSahams(true, 4, ps, 100);
    ASSERT_EQ(day.size(), 16);
    EXPECT_EQ(day[0].name, "Punya Saham");
    EXPECT_EQ(day[0].sign, "Sagittarius");
    EXPECT_DOUBLE_EQ(day[0].degree, 20.0);
    EXPECT_EQ(day[0].lord, "Jupiter");
    EXPECT_EQ(day[0].house, 6);
    EXPECT_FALSE(day[0].isFavorable);
    EXPECT_EQ(day[0].reading, "Posited in House 6 (Sagittarius ruled by Jupiter); requires conscious spiritual diligence.");
    // By night the Sun and Moon change places: 40 - 200 + 100 = -60, wrapped to 300. That is the
    // start of Aquarius, sign 11, and house 8 from sign 4.
    const QList<TajikaSaham> night = VarshphalService::_calculateSahams(false, 4, ps, 100);
    EXPECT_EQ(night[0].sign, "Aquarius");
    EXPECT_DOUBLE_EQ(night[0].degree, 0.0);
    EXPECT_EQ(night[0].lord, "Saturn");
    EXPECT_EQ(night[0].house, 8);
    // Artha: the sign after the lagna; Roga 2 Asc - Moon; Mrityu 2 Asc + 210 - Moon.
    EXPECT_EQ(day[15].house, 2);
    EXPECT_TRUE(day[15].isFavorable);
    EXPECT_EQ(day[15].reading, "Posited in favorable House 2 (Leo ruled by Sun); confers robust success in its domain.");
    EXPECT_EQ(day[12].sign, "Aries"); // 0°
    EXPECT_EQ(day[13].sign, "Scorpio"); // 210°
    // No Venus: Preeti = 0 - Sun + Asc = 60.
    EXPECT_EQ(day[9].sign, "Gemini");
    EXPECT_DOUBLE_EQ(day[9].degree, 0.0);
    // 29.996° rounds to 30.00 within Aries.
    const TajikaSaham edge = VarshphalService::_makeSaham("X", "X", "X", 1, 29.996);
    // The sign comes from the unrounded longitude, so a degree of 30 can appear and does not mean
    // the next sign.
    EXPECT_EQ(edge.sign, "Aries");
    EXPECT_DOUBLE_EQ(edge.degree, 30.0);
    // First less second plus ascendant: 10 - 200 + 100 = -90, wrapped to 270.
    EXPECT_DOUBLE_EQ(VarshphalService::_sahamFormula(10, 200, 100), 270.0);
}

// ------------------------------------------------------------ mudda dasha

TEST(VarshphalMudda, NinePeriodsEndToEnd)
{
    // A fixed offset of 19800 seconds, which is 5.5 hours, so the expected ends depend on no named
    // zone and no change of clocks.
    const QDateTime ret(QDate(1986, 7, 4), QTime(20, 39, 10), QTimeZone(19800));
    const QList<Planet> ps = {inHouse("Sun", 3), inHouse("Moon", 9)};
    const QList<MuddaDashaPeriod> m = VarshphalService::_calculateMuddaDasha(ret, ps);
    ASSERT_EQ(m.size(), 9);
    EXPECT_EQ(m[0].start, ret);
    // The Sun's period lasts 18 days 6:14:24, which is 18.26 days, and the Moon's after it 30.44
    // days.
    EXPECT_EQ(m[0].end, QDateTime(QDate(1986, 7, 23), QTime(2, 53, 34), QTimeZone(19800)));
    EXPECT_EQ(m[1].end, QDateTime(QDate(1986, 8, 22), QTime(13, 27, 10), QTimeZone(19800)));
    EXPECT_EQ(m[8].planet, "Venus");
    // 365 days and 6 hours after the return, so the nine periods together fill 365.25 days.
    EXPECT_EQ(m[8].end, QDateTime(QDate(1987, 7, 5), QTime(2, 39, 10), QTimeZone(19800)));
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(m[i].start, m[i - 1].end);
    EXPECT_EQ(m[0].devanagariName, "सूर्य");
    EXPECT_EQ(m[1].house, 9);
    EXPECT_EQ(m[2].house, 0); // no Mars: no house (it took the first annual planet's)
    EXPECT_EQ(VarshphalService::_getMuddaPrediction("Pluto", 4),
              "Mudda Dasha period brings transformative life lessons in House 4.");
}

// ------------------------------------------------------------ muntha and the entry

TEST(VarshphalMuntha, QualityAndReadingByHouse)
{
    // House 0 is no house of a chart and gets a neutral answer.
    const std::pair<int, const char *> q[] = {{1, "Madhyama (Favorable)"}, {5, "Madhyama (Favorable)"},
                                              {7, "Adhama / Kashtaprada (Challenging)"},
                                              {12, "Adhama / Kashtaprada (Challenging)"},
                                              {9, "Uttama (Highly Auspicious)"}, {0, "Neutral"}};
    for (const auto &[house, text] : q)
        EXPECT_EQ(VarshphalService::_munthaQuality(house), text) << house;
    EXPECT_TRUE(VarshphalService::_getMunthaPhalit(8).startsWith("Muntha in 8th House (Mrityu Muntha)"));
    EXPECT_EQ(VarshphalService::_getMunthaPhalit(13),
              "Muntha in House 13: Influences the year with mixed results depending on aspects of benefics.");

    // Natal Leo: Leo at 0, Pisces at 7, Leo again at 12; its house counts from the annual lagna.
    const KundliInput in = birthInput();
    KundliResult natal = natalOf(in);
    // The ascendant is set by hand, so the expected muntha signs do not depend on the birth time.
    // Number and name are separate fields and have to be changed together.
    natal.ascendantSignNo = 5;
    natal.ascendantSign = QStringLiteral("Leo");
    for (const auto &[age, sign] : {std::pair{0, "Leo"}, std::pair{7, "Pisces"}, std::pair{12, "Leo"}}) {
        const VarshphalResult r = annual(age, in, natal);
        EXPECT_EQ(r.munthaSign, sign) << age;
        // A sign count from 0 that moves on one sign a year: Leo is 4, and age 7 gives 11, which
        // is Pisces. With an annual lagna of 10 the house is then (11 - 10 + 13) % 12 + 1 = 3.
        const int j = natal.ascendantSignNo - 1 + age;
        EXPECT_EQ(r.munthaHouse, ((j % 12) - r.varshaLagnaSignNo + 13) % 12 + 1);
        EXPECT_EQ(r.munthaPhalit, VarshphalService::_getMunthaPhalit(r.munthaHouse));
    }
}

TEST(VarshphalEntry, WholeChart)
{
    const KundliInput in = birthInput();
    const KundliResult natal = natalOf(in);
    const VarshphalResult r = annual(1, in, natal);
    EXPECT_EQ(r.year, 1986);
    EXPECT_EQ(r.age, 1);
    EXPECT_EQ(r.natalLagnaSign, natal.ascendantSign);
    // All twelve houses have a key, also those without a planet, so the map can be walked from 1
    // to 12.
    EXPECT_EQ(r.houseMap.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    int placed = 0;
    for (const auto &list : r.houseMap)
        placed += list.size();
    EXPECT_EQ(placed, r.varshaPlanets.size());
    // Houses 7 to 12 lie above the horizon, so a Sun there makes this a day chart.
    EXPECT_EQ(r.isDay, r.varshaPlanets[0].house >= 7);
    EXPECT_EQ(r.harshaBala.size(), 7);
    EXPECT_EQ(r.harshaBala[3].first, "Mercury");
    EXPECT_EQ(r.panchadhikari.size(), 5);
    EXPECT_EQ(std::count_if(r.panchadhikari.begin(), r.panchadhikari.end(), [](auto &c) { return c.isSelected; }), 1);
    EXPECT_EQ(r.yearLordBala, r.harshaBalaOf(r.yearLord));
    EXPECT_EQ(r.yogas.size(), 16);
    EXPECT_EQ(r.sahams.size(), 16);
    EXPECT_EQ(r.muddaDasha.size(), 9);
    EXPECT_EQ(r.muddaDasha[0].start, r.solarReturn);
    EXPECT_EQ(r.sahams[15].house, 2);

    // Hour alone reads as that hour; no time at all as noon.
    EXPECT_EQ(annual(3, birthInput("1985-07-04", "9"), natal).solarReturn,
              annual(3, birthInput("1985-07-04", "09:00"), natal).solarReturn);
    EXPECT_EQ(annual(3, birthInput("1985-07-04", ""), natal).solarReturn,
              annual(3, birthInput("1985-07-04", "12:00"), natal).solarReturn);
    // A birth late on 31 December: the return falls in the next calendar year, the year field does not.
    const KundliInput late = birthInput("1999-12-31", "23:50");
    // Four years of about 365.2564 days are 1461.03 days, while from 31 December 1999 to 31
    // December 2003 there are 1461. The rest, about 37 minutes, carries 23:50 past midnight.
    const VarshphalResult y = annual(4, late, natalOf(late));
    EXPECT_EQ(y.year, 2003);
    EXPECT_EQ(y.solarReturn.date(), QDate(2004, 1, 1)) << y.solarReturn.toString(Qt::ISODate).toStdString();
}

TEST(VarshphalEntry, UnusableInputGivesDefaultsAndAReason)
{
    const KundliInput in = birthInput();
    const KundliResult natal = natalOf(in);
    KundliResult noSun = natal;
    noSun.planets.removeFirst();
    struct Case {
        const char *what;
        int age;
        KundliInput input;
        KundliResult chart;
    } cases[] = {
        {"empty chart", 5, in, test::emptyChart()},
        {"no Sun", 5, in, noSun},
        {"no ascendant", 5, in, test::outOfRangeChart()},
        {"age below 0", -1, in, natal},
        {"age above 100", 101, in, natal},
        {"letters for a date", 5, birthInput("abc"), natal},
        {"date without day", 5, birthInput("1990-06"), natal},
        {"beyond the ephemeris", 5, birthInput("2999-06-01"), natal},
    };
    // The two entry points must agree: where inputProblem gives a reason, the calculation returns
    // its defaults and no partly filled chart.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(problemOf(c.age, c.input, c.chart).isEmpty());
        const VarshphalResult r = annual(c.age, c.input, c.chart);
        EXPECT_FALSE(r.solarReturn.isValid());
        // The default result has its twelve houses too, so a reader of the map needs no special
        // case.
        EXPECT_EQ(r.houseMap.size(), 12);
        EXPECT_TRUE(r.varshaPlanets.isEmpty());
        EXPECT_TRUE(r.yearLord.isEmpty());
    }
    // The ends of the range, 0 and 100, are accepted, while -1 and 101 above are not.
    EXPECT_TRUE(problemOf(0, in, natal).isEmpty());
    EXPECT_TRUE(problemOf(100, in, natal).isEmpty());
    EXPECT_TRUE(problemOf(30, birthInput("04/07/1985"), natal).isEmpty());
}
