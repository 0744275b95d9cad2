// The Chart dashboard's descriptions: data cards against the engines, the
// varga computation, the summary strip and the dasha dates in both forms.
#include "services/panchang_calculator.h"
#include "support/chart_fixtures.h"
#include "utils/astro_calc.h"
#include "utils/astro_vimsopaka.h"
#include "utils/lunar_calendar.h"
#include "utils/panchang_limbs.h"
#include "widgets/modules/person_details/person_details_model.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "widgets/modules/dashboard/lagna_one_workstation_model.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// The birth the tests below start from. The place has three comma-separated parts, so a city and a
// country can both be read from it. Latitude is not set here; a test that needs one sets it
// itself. An empty date is a valid argument and stands for a birth whose day is not known.
KundliInput _input(const QString &dob = QStringLiteral("1990-03-05"))
{
    KundliInput in;
    in.name = QStringLiteral("Test Native");
    in.dob = dob;
    in.tob = QStringLiteral("06:30");
    in.place = QStringLiteral("Mumbai, Maharashtra, India");
    in.longitude = 77.209;
    in.timezone = 5.5;
    return in;
}

// Gives the value of the first row with this label. A label that is not there gives "<missing>",
// so a dropped row fails its comparison and cannot be taken for a row that is present with an
// empty value or kNoValue.
QString _row(const QList<LabelValue> &rows, const QString &label)
{
    for (const LabelValue &r : rows)
        if (r.label == label)
            return r.value;
    return QStringLiteral("<missing>");
}

// A tithi spans 12° of elongation and a karana 6°. At 42° that is floor(42 / 12) = 3, the fourth
// tithi, and floor(42 / 6) = 7, the seventh of the repeating karanas, Vishti. The pair 179.9 and
// 180.0 stands on both sides of the change of paksha: the tithi index goes from 14 to 15 and the
// karana index from 29 to 30. 0.0 and 354.0 fall on karanas outside the repeating seven, index 0
// and index 59.
TEST(DashboardCards, PanchangaFromTheElongation)
{
    struct Case {
        double e;
        const char *tithi, *karana;
    } cases[] = {{0.0, "Pratipada (Shukla)", "Kintughna"},   {179.9, "Purnima (Shukla)", "Bava"},
                 {180.0, "Pratipada (Krishna)", "Balava"}, {354.0, "Amavasya (Krishna)", "Naga"},
                 {42.0, "Chaturthi (Shukla)", "Vishti (Bhadra)"}};
    for (const Case &c : cases) {
        EXPECT_EQ(tithiText(c.e), QString::fromUtf8(c.tithi)) << c.e;
        EXPECT_EQ(karanaName(karanaOfElongation(c.e)), QString::fromUtf8(c.karana)) << c.e;
    }
    EXPECT_EQ(panchangaYogaName(2 * 100.0), QStringLiteral("Siddhi")); // floor(200 / 13.33…) = 15
    EXPECT_EQ(panchangaYogaName(359.9 + 0.2), QStringLiteral("Vishkumbha")); // the sum wraps past 360
}

// The weekday comes from the written date, in year-first or day-first order, with dashes or
// slashes. A day past the end of its month is carried on: February 1990 has 28 days, so the 30th
// counts as 2 March, a Friday. Text that is no date, and an empty one, give a dash.
TEST(DashboardCards, VaaraFromTheBirthDateOrNone)
{
    struct Case {
        const char *dob, *vaara;
    } cases[] = {{"1990-03-05", "Monday (Somavara)"}, {"05-03-1990", "Monday (Somavara)"},
                 {"05/03/1990", "Monday (Somavara)"}, {"1990-02-30", "Friday (Shukravara)"}, // rolls to 2 March
                 {"unknown", "—"},                    {"", "—"}};
    for (const Case &c : cases)
        EXPECT_EQ(_row(panchangaRows(normalChart(), _input(QString::fromUtf8(c.dob)),
                                       BirthMoment::fromInput(_input(QString::fromUtf8(c.dob)))),
                       QStringLiteral("Vaara")),
                  QString::fromUtf8(c.vaara))
            << c.dob;
}

// Without a usable Sun and Moon the rows are still there and hold kNoValue. A row left out would
// fail as well, since _row would then answer "<missing>".
TEST(DashboardCards, MissingSunOrMoonGivesNoTithi)
{
    for (const KundliResult &chart : {emptyChart(), outOfRangeChart()}) {
        const auto rows = panchangaRows(chart, _input(), BirthMoment::fromInput(_input()));
        for (const char *label : {"Tithi", "Karana", "Yoga", "Nakshatra", "Moon Sign", "Sun Sign"})
            EXPECT_EQ(_row(rows, QString::fromLatin1(label)), kNoValue) << label;
    }
    const auto rows = panchangaRows(normalChart(), _input(), BirthMoment::fromInput(_input()));
    // Moon 51.7°, Sun 273.2°: elongation 138.5°, floor(138.5 / 12) = 11.
    EXPECT_EQ(_row(rows, QStringLiteral("Tithi")), QStringLiteral("Dwadashi (Shukla)"));
    // The yoga is read from the sum of the two longitudes, where the tithi takes their difference:
    // 273.2 + 51.7 = 324.9, and 324.9 / 13.33… = 24.4, so index 24.
    EXPECT_EQ(_row(rows, QStringLiteral("Yoga")), panchangaYogaName(273.2 + 51.7));
}

// Mercury in sign 6 is both in its own sign and exalted, and exaltation is the one reported.
// Uranus gets "-", and so does the Sun in sign 13, which is outside 1 to 12.
TEST(DashboardCards, DignitiesAndTheirColours)
{
    struct Case {
        const char *planet;
        int sign;
        const char *dignity;
    } cases[] = {{"Mercury", 6, "Exalted"}, {"Jupiter", 12, "Own"},   {"Moon", 8, "Debilitated"},
                 {"Rahu", 3, "Exalted"},    {"Ketu", 2, "Debilitated"}, {"Uranus", 1, "-"}, {"Sun", 13, "-"}};
    for (const Case &c : cases)
        EXPECT_EQ(planetDignity(chartPlanet(QString::fromLatin1(c.planet), c.sign)), QString::fromLatin1(c.dignity)) << c.planet;
    EXPECT_EQ(dashboardDignityColor(QStringLiteral("Exalted")), 0xFF15803Du);
    EXPECT_EQ(dashboardDignityColor(QStringLiteral("Lagna")), 0xFF4338CAu);
    const auto rows = dashboardPlanetRows(normalChart());
    // The table puts a row for the Lagna ahead of the chart's entries, so row i + 1 belongs to
    // planets[i]. The indexes below depend on this shift: bad[2] is the second entry of the chart,
    // not the third.
    ASSERT_EQ(rows.size(), normalChart().planets.size() + 1);
    EXPECT_EQ(rows[0].dignity, QStringLiteral("Lagna"));
    EXPECT_EQ(rows[0].house, QStringLiteral("H1"));
    EXPECT_EQ(rows[1].degree, QStringLiteral("12.50°"));
    const auto bad = dashboardPlanetRows(outOfRangeChart());
    EXPECT_EQ(bad[0].rashi, kNoValue);
    EXPECT_EQ(bad[2].house, kNoValue); // house 15 is no house
}

// The correction is four minutes of time for each degree from the zone's meridian, 5.5 × 15 =
// 82.5°. For 77.209° that is -5.291 × 4 = -21.164 minutes, or 21 minutes 9.84 seconds, written
// with the seconds cut off and not rounded. On the meridian itself the zero carries a plus sign.
TEST(DashboardCards, BirthDetailsAndLmt)
{
    EXPECT_EQ(lmtCorrection(77.209, 5.5), QStringLiteral("-21:09"));
    EXPECT_EQ(lmtCorrection(82.5, 5.5), QStringLiteral("+00:00"));
    BirthDetailsView v = birthDetailsView(_input(), BirthMoment::fromInput(_input()));
    EXPECT_EQ(v.header, QStringLiteral("Birth Details"));
    EXPECT_EQ(_row(v.rows, QStringLiteral("City")), QStringLiteral("Mumbai"));
    EXPECT_EQ(_row(v.rows, QStringLiteral("Country")), QStringLiteral("India"));
    // A place without commas has no country part, so the country row falls back on the one
    // guessPlaceTimezone gives for the name. Negative coordinates are written as their absolute
    // value with W or S, to four decimals.
    KundliInput west = _input();
    west.place = QStringLiteral("Mumbai");
    west.longitude = -0.1278;
    west.latitude = -33.5;
    v = birthDetailsView(west, BirthMoment::fromInput(west));
    EXPECT_EQ(_row(v.rows, QStringLiteral("Country")), guessPlaceTimezone(QStringLiteral("Mumbai"), 51.5, -0.1278).country);
    EXPECT_EQ(_row(v.rows, QStringLiteral("Longitude")), QStringLiteral("0.1278° W"));
    EXPECT_EQ(_row(v.rows, QStringLiteral("Latitude")), QStringLiteral("33.5000° S"));
    // 06:30 at offset 5.5 is 01:00 at offset 0.0, so the relocated input describes the same
    // instant on the clock of the new place. The view then changes its header, opens with the
    // birth place and takes the current city from the first part of the new place.
    const KundliInput moved = _input().relocateTo(QStringLiteral("1990-03-05"), QStringLiteral("London, UK"), QString(),
                                                  QStringLiteral("01:00"), 51.5, -0.12, 0.0);
    v = birthDetailsView(moved, BirthMoment::fromInput(moved));
    EXPECT_EQ(v.header, QStringLiteral("Location & Birth Details (Relocated)"));
    EXPECT_EQ(v.rows[0].label, QStringLiteral("Birth Place"));
    EXPECT_EQ(_row(v.rows, QStringLiteral("Current City")), QStringLiteral("London"));
}

// The readers differ on impossible days: 31 February written with slashes is refused here, while
// the birth date of the Vaara test rolls over into the next month.
TEST(DashboardCards, DashaDatesInBothFormsNameTheRunningPeriod)
{
    EXPECT_EQ(readDashaDate(QStringLiteral("17/05/2031")), QDate(2031, 5, 17));
    EXPECT_EQ(readDashaDate(QStringLiteral("2031-05-17T06:00:00")), QDate(2031, 5, 17));
    EXPECT_EQ(readDashaDate(QStringLiteral("2031-05-17")), QDate(2031, 5, 17));
    EXPECT_FALSE(readDashaDate(QStringLiteral("31/02/2031")).has_value());
    EXPECT_FALSE(readDashaDate(QStringLiteral("May 2031")).has_value());

    // The card reads the dasha engine: the Moon at 21.7° Taurus (Rohini) leaves
    // 1.225 years of Moon at the birth of 5 March 1990, 06:30 IST; Jupiter runs
    // in June 2027 and ends on 25 May 2032, five years later.
    const KundliResult r = normalChart();
    // From the birth the periods add up to 1.225 (Moon) + 7 (Mars) + 18 (Rahu) + 16 (Jupiter) =
    // 42.225 years, which reaches late May 2032 and makes Jupiter row 3. From 1 June 2027 to that
    // end is just under five years, shown as 5.0.
    const DashaCardView v = dashaCardView(r, BirthMoment::fromInput(_input()), QDateTime(QDate(2027, 6, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(v.activeLine, QStringLiteral("Active Mahadasha: Jupiter"));
    EXPECT_EQ(v.balance, QStringLiteral("Bal: 5.0 Years")); // the running period's, not the birth Moon's 1.2
    ASSERT_EQ(v.rows.size(), 9);
    // A row holds the level, the lord, the start and the end. The first period starts at the birth
    // and not at its full length before it, and its end is the start of the next row. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(v.rows[0], (QStringList{QStringLiteral("Mahadasha"), QStringLiteral("Moon"), QStringLiteral("05/03/1990"),
                                      v.rows[1][2]}));
    EXPECT_EQ(v.rows[3][1], QStringLiteral("Jupiter"));
    EXPECT_EQ(v.rows[3][3], QStringLiteral("25/05/2032"));
    // The nine periods end about 111 years after this birth (1.225 + 110), so in 2200 none of them
    // is running.
    const DashaCardView past = dashaCardView(r, BirthMoment::fromInput(_input()), QDateTime(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(past.activeLine, QStringLiteral("Active Mahadasha: —")); // not the birth period
    EXPECT_TRUE(past.balance.isEmpty());
    const DashaCardView none = dashaCardView(emptyChart(), BirthMoment::fromInput(_input(QString())), QDateTime(QDate(2027, 6, 1), QTime(12, 0)));
    EXPECT_TRUE(none.activeLine.isEmpty());
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_FALSE(none.emptyNote.isEmpty());
}

// The nine lines follow the engine's order, so line i is compared with engine[i]. Scores are out
// of 20: a score of 15 would fill 0.75 of the bar, and the clamp keeps the fraction within 0 and 1
// for a score outside that range.
TEST(DashboardCards, StrengthsFromTheVimsopakaEngine)
{
    const auto lines = strengthLines(normalChart());
    const auto engine = AstroVimsopaka::calculate(normalChart());
    ASSERT_EQ(lines.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(lines[i].score, QString::number(engine[i].score, 'f', 2));
        EXPECT_DOUBLE_EQ(lines[i].fraction, std::clamp(engine[i].score / 20.0, 0.0, 1.0));
    }
    for (const StrengthLine &l : strengthLines(emptyChart())) {
        EXPECT_EQ(l.score, kNoValue); // the engine's 15° Aries stand-in is not shown
        EXPECT_EQ(l.fraction, 0.0);
    }
}

TEST(DashboardModel, VargaDataResignsFromTheEngines)
{
    // The dashboard leaves Uranus out of the houses, although the chart has it among its planets.
    const KundliResult chart = normalChart();
    const VargaChart d1 = vargaChart(chart, 1);
    EXPECT_EQ(d1.ascSignNo, 7);
    int outer = 0;
    for (const auto &list : d1.houseMap)
        for (const Planet &p : list)
            outer += p.name == QLatin1String("Uranus");
    EXPECT_EQ(outer, 0);
    // The divisional signs are worked out again from full longitudes, not copied from D1. The
    // ascendant is 12.5° into sign 7, so 192.5°. Ketu is taken as Rahu's opposite point, 336.6 +
    // 180 = 516.6, brought back to 156.6 by norm360.
    for (int n : {9, 10, 60}) {
        const VargaChart d = vargaChart(chart, n);
        EXPECT_EQ(d.ascSignNo, vargaSign(n, norm360(6 * 30.0 + 12.5)));
        const double rahu = 11 * 30.0 + 6.6;
        for (const auto &list : d.houseMap)
            for (const Planet &p : list) {
                if (p.name == QLatin1String("Ketu")) {
                    EXPECT_EQ(p.signNo, vargaSign(n, norm360(rahu + 180))) << n;
                }
                // Houses count from the ascendant's sign as 1. Adding 12 keeps the left side of %
                // from going negative: sign 2 with ascendant 7 gives (2 - 7 + 12) % 12 + 1 = 8.
                EXPECT_EQ(p.house, ((p.signNo - d.ascSignNo + 12) % 12) + 1);
            }
    }
    // An ascendant that cannot be used gives sign 0, but the map keeps its twelve entries, so code
    // that walks the houses by index still finds each one.
    const VargaChart bad = vargaChart(outOfRangeChart(), 9);
    EXPECT_EQ(bad.ascSignNo, 0);
    EXPECT_EQ(bad.houseMap.size(), 12);
}

TEST(DashboardModel, DivisionSwitchAndStrip)
{
    // The career switch goes to D10 from another division, here D60, and from D10 to D9. Picking a
    // division that is not offered leaves the state as it was.
    DashboardState s;
    s = switchCareerDivision(selectDivision(s, 60));
    EXPECT_EQ(s.division, 10);
    s = switchCareerDivision(s);
    EXPECT_EQ(s.division, 9);
    EXPECT_EQ(s.vargaLabel, QStringLiteral("Navamsha (D9 - Marriage & Dharma)"));
    EXPECT_EQ(selectDivision(s, 5).division, 9); // not an option
    // An unknown ascendant has no lord, not a fallback planet.
    for (int sign : {0, 13, -1})
        EXPECT_EQ(lagnaLord(sign), QString()) << sign;
    EXPECT_EQ(lagnaLord(1), QStringLiteral("Mars"));
    EXPECT_EQ(lagnaLord(5), QStringLiteral("Sun"));
    EXPECT_EQ(lagnaLord(12), QStringLiteral("Jupiter"));

    // The placeholder name is recognised whatever its case and outer spaces. The strip then shows
    // the birth data as unknown, even though this input has a date, a time and a place filled in.
    KundliInput anon = _input();
    anon.name = QStringLiteral("  Unknown SEEKER ");
    SummaryStripView v = summaryStripView(normalChart(), anon, BirthMoment::fromInput(anon));
    EXPECT_EQ(v.name, QStringLiteral("Unknown"));
    EXPECT_EQ(v.line, QStringLiteral("Unknown DOB · Unknown Time · Unknown Place"));
    EXPECT_FALSE(v.relocated);
    const KundliInput moved = _input().relocateTo(QStringLiteral("1990-03-05"), QStringLiteral("London, UK"), QString(),
                                                  QStringLiteral("01:00"), 51.5, -0.12, 0.0);
    v = summaryStripView(normalChart(), moved, BirthMoment::fromInput(moved));
    EXPECT_TRUE(v.relocated);
    EXPECT_EQ(v.locationCaption, QStringLiteral("Current Native Location"));
    EXPECT_EQ(v.resetTooltip, QStringLiteral("Reset to Birth Location (Mumbai, Maharashtra, India)"));
    EXPECT_EQ(v.badges[0].value, QStringLiteral("Libra (7)"));
    EXPECT_EQ(v.badges[2].value, QStringLiteral("Taurus"));
    // The chart drawings have their own style names: East is drawn as Bengali, and "west" comes
    // out as North.
    EXPECT_EQ(dashboardDiagramStyle(QStringLiteral("East")), QStringLiteral("Bengali"));
    EXPECT_EQ(dashboardDiagramStyle(QStringLiteral("west")), QStringLiteral("North"));
}

// Columns fall from three to two to one at the width where a column would be
// narrower than its widest card; the cards keep their reading order.
TEST(DashboardModel, CardColumnsByTheWidthTheyGet)
{
    // The planets card (2) is the widest, so the middle column sets the bounds.
    const QList<int> needs = {300, 300, 400, 300, 300, 300, 300};
    // Each bound is tried on both sides, one pixel apart: 1108 keeps three columns and 1107 has
    // two, 755 keeps two and 754 has one. A width of 0 still gives one column, so the cards have
    // somewhere to go before the first layout.
    const struct {
        int width;
        qsizetype columns;
    } cases[] = {{1108, 3}, {1107, 2}, {755, 2}, {754, 1}, {0, 1}};
    for (const auto &c : cases) {
        const CardColumns cols = dashboardColumns(c.width, needs, 14);
        ASSERT_EQ(cols.cards.size(), c.columns) << c.width;
        EXPECT_EQ(cols.stretch.size(), c.columns) << c.width;
        QList<int> read;
        for (const QList<int> &col : cols.cards)
            read += col;
        // Joining the columns from left to right must give 0 to 6 in order, which also shows that
        // no card is lost or placed twice.
        EXPECT_EQ(read, (QList<int>{0, 1, 2, 3, 4, 5, 6})) << c.width;
    }
    EXPECT_EQ(dashboardColumns(900, needs, 14).cards.first(), (QList<int>{0, 1})); // the two charts together
}

} // namespace

// The panchang page, the chart's dashboard card and Person Details name each
// limb from one table: the same name for every tithi, karana and yoga.
TEST(DashboardCards, LimbNamesAreThoseOfThePanchangPageAndPersonDetails)
{
    // Each step lands in the middle of a 6° karana, so rounding cannot push a value over an edge.
    // Sixty steps pass each karana once and each tithi twice. The sum for the yoga runs from 83°
    // to 437° in steps of 6°, shorter than a yoga's 13.33…°, and so meets all 27.
    for (int k = 0; k < 60; ++k) {
        const double e = k * 6.0 + 3.0;
        const double sun = 40.0, moon = sun + e;
        const Panchang page = PanchangCalculator::fromLongitudes(sun, moon, 0, 15);
        const PanchangaNames person = panchangaNames(sun, moon);
        // The chart stores a sign and a degree within it, so the Moon has to be brought below 360
        // first. At k = 59 it is at 397°, which becomes 37°, sign 2 at 7°. The other two functions
        // get the longitude as it is.
        const double m = std::fmod(moon, 360.0);
        const KundliResult chart = chartOf(1, 0.0, {chartPlanet(QStringLiteral("Sun"), 2, sun - 30.0),
                                                    chartPlanet(QStringLiteral("Moon"), int(m / 30) + 1, std::fmod(m, 30.0))});
        // The four limbs compared here need no birth data, so an empty input and no birth moment
        // are enough.
        const QList<LabelValue> card = panchangaRows(chart, KundliInput{}, std::nullopt);
        EXPECT_EQ(_row(card, "Karana"), page.karana) << k;
        EXPECT_EQ(person.karana, page.karana.toUpper()) << k;
        EXPECT_EQ(_row(card, "Yoga"), page.yoga) << k;
        EXPECT_EQ(person.yoga, page.yoga.toUpper()) << k;
        // The card writes "Dwitiya (Shukla)" where the page writes "Shukla Dwitiya".
        const int t = tithiOfElongation(e);
        EXPECT_EQ(tithiFullName(t), page.tithi) << k;
        EXPECT_EQ(_row(card, "Tithi"), tithiDayName(t) + " (" + tithiPakshaName(t) + ")") << k;
        // Person Details gives the tithi in capitals and may leave out a part of the page's full
        // name, so it is looked for inside that name.
        EXPECT_TRUE(page.tithi.toUpper().contains(person.tithi)) << k;
    }
}
