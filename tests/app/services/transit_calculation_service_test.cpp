/*
 * Checks the transit service in two halves, one over HTTP and one on plain numbers. The HTTP half
 * sets up a fake local server, makes the service with its address, waits for the coroutine to
 * finish and then looks at the recorded requests, the planets, the named source and the debug
 * lines. The other half feeds hand-made longitudes and speeds into the step that turns positions
 * into planet records, so limits can be hit exactly, and then ties that step to the real
 * ephemeris. Both halves rely on one fixed planet order, shared by the position array, the
 * resulting list and the slot enum. A log object has to exist before the call whose lines it
 * should catch.
 */
#include "services/transit_calculation_service.h"

#include "services/http_client.h"
#include "support/fake_server.h"
#include "utils/astro_calc.h"
#include "utils/astro_kp.h"
#include "utils/ephemeris.h"
#include "utils/transit_calculator.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;

namespace {

// Debug lines of the transit category written while an object lives.
class TransitLog {
public:
    // Clearing first keeps lines of an earlier case out of the count. Two of these objects must
    // not overlap, because they would share one list and the second would empty it.
    TransitLog() {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&TransitLog::handler);
    }
    ~TransitLog() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    // Messages that don't match are dropped, not passed on to the previous handler, so other
    // warnings stay silent while a TransitLog lives.
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg) {
        if (type == QtDebugMsg && qstrcmp(ctx.category, "vt.transit") == 0) s_lines << msg;
    }
    // Static because Qt takes a plain function pointer as its message handler, which leaves no way
    // to reach an object from inside it.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Builds one planet as the service sends it. The full degree, sign number and degree are
// independent here, so a test can make them disagree and see which one is used.
QJsonObject row(const char *name, double full, int signNo, double degree, bool atichari = false) {
    return QJsonObject{{"name", name}, {"full_degree", full}, {"sign_no", signNo}, {"degree", degree},
                       {"is_atichari", atichari}};
}

// The offset is a fixed 19800 seconds, so results don't depend on the time zone of the machine.
// Month, day, minute and second have one digit each, which makes missing zero padding show up.
const QDateTime kMoment(QDate(2025, 3, 5), QTime(14, 5, 9), QTimeZone(5 * 3600 + 1800));

QStringList namesOf(const QList<Planet> &planets) {
    QStringList n;
    for (const Planet &p : planets) n << p.name;
    return n;
}

} // namespace

// No route is set on the server, and the empty request list proves that the local engine was
// chosen up front and not after a failed attempt.
TEST(TransitService, WithoutTheFlagNoRequestIsSent) {
    FakeServer server;
    NetworkHttp http;
    TransitCalculationService service(http, server.base());
    const TransitCalculationResult r = QCoro::waitFor(service.getTransitPositions(false, kMoment));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(r.source, TransitEngineSource::localPrimary);
    EXPECT_EQ(r.sourceText, "Calculated locally via Astronomical Ephemeris Engine (Offline)");
    EXPECT_EQ(namesOf(r.planets).join(','), "Sun,Moon,Rahu,Ketu,Mars,Jupiter,Saturn,Mercury,Venus");
    EXPECT_EQ(transitEngineSourceText(r.source), "TransitEngineSource.localPrimary");
}

TEST(TransitService, ServerPlanetsWithJupiterAtichariInItsBand) {
    FakeServer server;
    // Jupiter's full degree is 0, so its place in the band has to come from sign and degree: (5 -
    // 1) * 30 + 3.5. The rows are also in a different order from the local engine's, which shows
    // that the order of the reply is kept.
    const QJsonArray planets{row("Sun", 320.4, 11, 20.4), row("Jupiter", 0, 5, 3.5), row("Moon", 12, 1, 12)};
    server.on("GET", "/transit_positions.php", FakeReply::json(QJsonObject{{"planets", planets}}));
    NetworkHttp http;
    TransitCalculationService service(http, server.base());
    TransitLog log;
    const TransitCalculationResult r = QCoro::waitFor(service.getTransitPositions(true, kMoment));

    // Must stop the test here, since first() on an empty list is undefined.
    ASSERT_EQ(server.requests().size(), 1);
    const auto req = server.requests().first();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.body, "");
    // The calendar fields as passed, not converted to UTC.
    EXPECT_EQ(req.query.queryItemValue("datetime"), "2025-03-05T08:35:09Z");
    EXPECT_EQ(req.query.queryItems().size(), 1);

    EXPECT_EQ(r.source, TransitEngineSource::serverFailover);
    EXPECT_EQ(transitEngineSourceText(r.source), "TransitEngineSource.serverFailover");
    EXPECT_EQ(r.sourceText, "Synced from Swiss Ephemeris Cloud Server (BPHS High-Precision Engine)");
    EXPECT_EQ(namesOf(r.planets).join(','), "Sun,Jupiter,Moon");
    EXPECT_TRUE(r.planets[1].isAtichari); // 0 full, Leo 3.5° = 123.5°
    EXPECT_EQ(r.planets[1].fullDegree, 0.0); // other fields as read
    EXPECT_FALSE(r.planets[0].isAtichari);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(TransitService, JupiterOutsideTheBandKeepsTheServiceFlag) {
    // The band runs from 120° to 135° with both ends included, and inside it the flag becomes true
    // whatever the reply says. Outside it the reply's own flag stands, as the two cases at 136°
    // show. Each row carries sign 5 and degree 0, which would be 120° and inside the band, so the
    // cases at 136° and 119.99° also prove that a non-zero full degree takes precedence over sign
    // and degree.
    struct Case {
        double full;
        bool flag, want;
    };
    const Case cases[] = {{136, false, false}, {136, true, true}, {120, false, true}, {135, false, true},
                          {119.99, false, false}};
    for (const Case &c : cases) {
        FakeServer server;
        server.on("GET", "/transit_positions.php",
                  FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Jupiter", c.full, 5, 0, c.flag)}}}));
        NetworkHttp http;
        TransitCalculationService service(http, server.base());
        const TransitCalculationResult r = QCoro::waitFor(service.getTransitPositions(true, kMoment));
        ASSERT_EQ(r.planets.size(), 1);
        EXPECT_EQ(r.planets[0].isAtichari, c.want) << c.full;
    }
}

TEST(TransitService, FailuresFallBackToTheLocalEngineWithOneLogLine) {
    struct Case {
        const char *label;
        FakeReply reply;
        const char *error; // nullptr: a transport error whose text comes from the client
    };
    FakeReply drop;
    drop.dropConnection = true;
    // The second and third replies are valid JSON of the wrong shape, so parsing alone isn't
    // enough to accept a reply. Each error text here must match the service's wording exactly,
    // because it is put into the expected log line.
    const Case cases[] = {
        {"not JSON", FakeReply::raw("<html>busy</html>", 200, "text/html"), "reply is not JSON"},
        {"planets not a list", FakeReply::json(QJsonObject{{"planets", "none"}}), "\"planets\" is not a list"},
        {"not an object", FakeReply::json(QJsonArray{1, 2}), "reply is not a JSON object"},
        {"dropped", drop, nullptr},
    };
    for (const Case &c : cases) {
        // Server, client and log are made anew for each case, so neither a route nor a log line
        // carries over to the next one.
        FakeServer server;
        server.on("GET", "/transit_positions.php", c.reply);
        NetworkHttp http;
        TransitCalculationService service(http, server.base());
        TransitLog log;
        const TransitCalculationResult r = QCoro::waitFor(service.getTransitPositions(true, kMoment));
        EXPECT_EQ(r.source, TransitEngineSource::localPrimary) << c.label;
        EXPECT_EQ(r.planets.size(), 9) << c.label;
        // Exactly one line is allowed per failure. The assertion also guards the first() below.
        ASSERT_EQ(log.lines().size(), 1) << c.label;
        const QString line = log.lines().first();
        if (c.error) {
            EXPECT_EQ(line, QStringLiteral("Server transit fetch failed (%1), falling over to local engine.")
                                .arg(QString::fromUtf8(c.error)))
                << c.label;
        } else {
            EXPECT_TRUE(line.startsWith("Server transit fetch failed (")) << line.toStdString();
            EXPECT_TRUE(line.endsWith("), falling over to local engine.")) << line.toStdString();
        }
    }
}

TEST(TransitService, UnusableAnswersFallBackQuietly) {
    // These count as "no data" and not as errors, so nothing is logged: an empty list, a missing
    // or null list, a null body, and any status here other than 200. The replies with 500 and 204
    // are given usable planets on purpose, so that only the status can be the reason for refusing
    // them. Compare a list that is the string "none", which does log.
    const FakeReply replies[] = {
        FakeReply::json(QJsonObject{{"planets", QJsonArray{}}}),
        FakeReply::json(QJsonObject{{"status", "ok"}}),
        FakeReply::json(QJsonObject{{"planets", QJsonValue::Null}}),
        FakeReply::raw("null"),
        FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 1, 1, 1)}}}, 500),
        FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 1, 1, 1)}}}, 204),
    };
    for (const FakeReply &reply : replies) {
        FakeServer server;
        server.on("GET", "/transit_positions.php", reply);
        NetworkHttp http;
        TransitCalculationService service(http, server.base());
        TransitLog log;
        const TransitCalculationResult r = QCoro::waitFor(service.getTransitPositions(true, kMoment));
        // One request also means that the service doesn't retry before it falls back.
        EXPECT_EQ(server.requests().size(), 1);
        EXPECT_EQ(r.source, TransitEngineSource::localPrimary) << reply.body.toStdString();
        EXPECT_EQ(r.sourceText, "Calculated locally via Astronomical Ephemeris Engine (Offline)");
        EXPECT_EQ(r.planets.size(), 9);
        EXPECT_TRUE(log.lines().isEmpty()) << reply.body.toStdString();
    }
}

TEST(TransitService, SlowServiceIsAbandonedAfterThreeAndAHalfSeconds) {
    FakeServer server;
    FakeReply slow = FakeReply::json(QJsonObject{{"planets", QJsonArray{row("Sun", 1, 1, 1)}}});
    // Longer than the upper bound checked below, so a service that waited for the full reply would
    // fail the test.
    slow.delayMs = 6000;
    server.on("GET", "/transit_positions.php", slow);
    NetworkHttp http;
    TransitCalculationService service(http, server.base());
    TransitLog log;
    QElapsedTimer t;
    t.start();
    const TransitCalculationResult r = QCoro::waitFor(service.getTransitPositions(true, kMoment));
    // The limit of 3500 ms less 5 % is 3325 ms, just above this bound. The upper bound leaves
    // about a second for the local calculation and a busy machine.
    EXPECT_GE(t.elapsed(), 3300); // a coarse timer may fire up to 5 % early
    EXPECT_LT(t.elapsed(), 4500);
    EXPECT_EQ(r.source, TransitEngineSource::localPrimary);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith("Server transit fetch failed (")) << log.lines().first().toStdString();
}

// The server flag is set, yet the moment is checked before anything is sent. The source still
// reads as local although the list is empty, so a caller has to test the list itself.
TEST(TransitService, InvalidMomentGivesNoPlanetsAndNoRequest) {
    FakeServer server;
    NetworkHttp http;
    TransitCalculationService service(http, server.base());
    const TransitCalculationResult r = QCoro::waitFor(service.getTransitPositions(true, QDateTime()));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(r.planets.isEmpty());
    EXPECT_EQ(r.source, TransitEngineSource::localPrimary);
    EXPECT_TRUE(TransitCalculationService::calculateLocalPlanets(QDateTime()).isEmpty());
    // This date is valid for Qt but still yields no planets, so an empty list doesn't prove that
    // the moment was invalid.
    EXPECT_TRUE(TransitCalculationService::calculateLocalPlanets(QDateTime(QDate(9999, 1, 1), QTime(0, 0))).isEmpty());
}

// Month, day and time fields get two digits, while the year is written as it is: 987 stays three
// digits long.
TEST(TransitService, DateTimeTextPadsEveryField) {
    EXPECT_EQ(TransitCalculationService::serverDateTimeText(QDateTime(QDate(987, 1, 2), QTime(3, 4, 5), Qt::UTC)),
              "987-01-02T03:04:05Z");
    // 14:05:09 at +05:30 is 08:35:09 universal time.
    EXPECT_EQ(TransitCalculationService::serverDateTimeText(kMoment), "2025-03-05T08:35:09Z");
}

// ---------------------------------------------------------------- local engine

namespace {

// Gives every slot a harmless default of 200° moving forward, then sets the Sun, Moon and nodes.
// With the Sun at 100°, 300° or 350°, as the tests use it, 200° is at least 100° away, so
// untouched planets can't become combust by accident. Ketu stands 180° from Rahu.
TransitPositions positions(double sun = 0) {
    TransitPositions p;
    for (auto &b : p) b = {200, 0.5};
    p[0] = {sun, 1.0};     // Sun
    p[1] = {100, 13.2};    // Moon
    p[2] = {50, -0.05};    // Rahu
    p[3] = {230, -0.05};   // Ketu
    return p;
}

// Unscoped so that the names work directly as indexes. The order must match both TransitPositions
// and the returned list, or every check by slot would look at the wrong planet.
enum { kSun, kMoon, kRahu, kKetu, kMars, kJupiter, kSaturn, kMercury, kVenus };

} // namespace

TEST(TransitLocal, RetrogradeAndCombustion) {
    // Retrograde means a speed strictly below zero, so 0.0 is not. The combustion limits are also
    // strict: 14° for Mercury, 10° for Venus. Mercury at 86° is exactly 14° from the Sun and
    // escapes, while 86.01° is 13.99° away and does not. Moving backwards doesn't change the
    // limit: a retrograde Mercury at 13.99° is combust, a retrograde Venus at 10.5° is not.
    struct Case {
        int slot;
        double lon, speed;
        bool retro, combust;
    };
    // The Sun at 100°.
    const Case cases[] = {
        {kMars, 200, -0.0001, true, false}, {kMars, 200, 0.0, false, false},  {kSaturn, 200, -0.02, true, false},
        {kMercury, 86, 1.2, false, false},  {kMercury, 86.01, -0.3, true, true}, {kMercury, 100, 1.0, false, true},
        {kMercury, 114, 1.0, false, false}, {kMercury, 113.99, 1.0, false, true},
        {kVenus, 90, 1.0, false, false},    {kVenus, 90.01, 1.0, false, true},  {kVenus, 110.5, -0.1, true, false},
    };
    for (const Case &c : cases) {
        TransitPositions p = positions(100);
        p[static_cast<size_t>(c.slot)] = {c.lon, c.speed};
        const Planet pl = TransitCalculationService::planetsFromPositions(p, 2025)[c.slot];
        EXPECT_EQ(pl.isRetrograde, c.retro) << pl.name.toStdString() << " " << c.lon;
        EXPECT_EQ(pl.isCombust, c.combust) << pl.name.toStdString() << " " << c.lon;
    }
    // The plain difference is used: 346° apart is not combust, 346.01° is.
    TransitPositions p = positions(350);
    // |4 - 350| = 346 is 14° short of the full circle and so lies on the limit, while 3.99° gives
    // 346.01 and is really 13.99° away. A test for small differences alone would miss pairs on
    // either side of 0°.
    p[kMercury] = {4, 1.0};
    EXPECT_FALSE(TransitCalculationService::planetsFromPositions(p, 2025)[kMercury].isCombust);
    p[kMercury] = {3.99, 1.0};
    EXPECT_TRUE(TransitCalculationService::planetsFromPositions(p, 2025)[kMercury].isCombust);
    p = positions(0);
    // The same for Venus with the Sun at 0°: 350° is exactly 10° behind it, 350.01° only 9.99°.
    p[kVenus] = {350, 1.0};
    EXPECT_FALSE(TransitCalculationService::planetsFromPositions(p, 2025)[kVenus].isCombust);
    p[kVenus] = {350.01, 1.0};
    EXPECT_TRUE(TransitCalculationService::planetsFromPositions(p, 2025)[kVenus].isCombust);
}

TEST(TransitLocal, Atichari) {
    // Two rules can set the flag. Jupiter moving forward between 120° and 135° gets it in 2026 and
    // 2027 at any of the forward speeds tried, but 0.05 in 2025 is not enough. Otherwise the speed
    // decides, with a strict limit for Saturn (0.045) and Mars (0.7); Jupiter passes at 0.095 and
    // not at 0.09. Mercury and Venus stay unflagged even when fast or inside Jupiter's band.
    struct Case {
        int slot;
        double lon, speed;
        int year;
        bool want;
    };
    const Case cases[] = {
        {kJupiter, 125, 0.05, 2026, true},  {kJupiter, 125, 0.05, 2027, true}, {kJupiter, 125, 0.05, 2025, false},
        {kJupiter, 125, 0.095, 2025, true}, {kJupiter, 125, -0.05, 2026, false}, {kJupiter, 135, 0.01, 2026, true},
        {kJupiter, 135.01, 0.01, 2026, false}, {kJupiter, 120, 0.01, 2027, true}, {kJupiter, 40, 0.09, 2026, false},
        {kSaturn, 10, 0.046, 2025, true},   {kSaturn, 10, 0.045, 2025, false}, {kMars, 10, 0.71, 2025, true},
        {kMars, 10, 0.7, 2025, false},      {kMercury, 10, 2.0, 2026, false},  {kVenus, 125, 1.3, 2026, false},
    };
    for (const Case &c : cases) {
        TransitPositions p = positions(300);
        p[static_cast<size_t>(c.slot)] = {c.lon, c.speed};
        EXPECT_EQ(TransitCalculationService::planetsFromPositions(p, c.year)[c.slot].isAtichari, c.want)
            << c.slot << " " << c.lon << " " << c.speed << " " << c.year;
    }
}

TEST(TransitLocal, RecordsOfThePlanets) {
    TransitPositions p = positions(10);
    // Rounded to two decimals this would be 360.00 and spill into the next sign, so it shows that
    // the longitude isn't rounded before sign and degree are taken from it.
    p[kMoon] = {359.996, 13.123456};
    p[kMars] = {123.455, 0.512345};
    const QList<Planet> out = TransitCalculationService::planetsFromPositions(p, 2025);
    ASSERT_EQ(out.size(), 9);
    EXPECT_EQ(namesOf(out).join(','), "Sun,Moon,Rahu,Ketu,Mars,Jupiter,Saturn,Mercury,Venus");

    const Planet &moon = out[kMoon];
    EXPECT_EQ(moon.sign, "Pisces");
    EXPECT_EQ(moon.signNo, 12);
    EXPECT_EQ(moon.house, 12); // houses counted from Aries
    EXPECT_NEAR(moon.degree, 29.996, 1e-12); // longitudes at full precision
    EXPECT_DOUBLE_EQ(moon.fullDegree, 359.996);
    EXPECT_EQ(moon.nakshatra, "Revati");
    EXPECT_EQ(moon.nakshatraPada, "4");
    // Speeds, unlike longitudes, are rounded to four decimals.
    EXPECT_EQ(moon.dailySpeed, 13.1235);
    EXPECT_FALSE(moon.isRetrograde || moon.isCombust || moon.isAtichari);

    const Planet &mars = out[kMars];
    EXPECT_EQ(mars.sign, "Leo");
    EXPECT_EQ(mars.house, 5);
    // 123.455 is stored just below itself: exact rounding gives .45 where x * 100 would give .46.
    EXPECT_NEAR(mars.degree, 3.455, 1e-12);
    EXPECT_DOUBLE_EQ(mars.fullDegree, 123.455);
    // A nakshatra spans 13°20' and a pada 3°20'. Magha starts at 120°, so 3.455° into it is just
    // past the first pada.
    EXPECT_EQ(mars.nakshatra, "Magha");
    EXPECT_EQ(mars.nakshatraPada, "2");
    EXPECT_EQ(mars.dailySpeed, 0.5123);

    for (int node : {kRahu, kKetu}) {
        EXPECT_TRUE(out[node].isRetrograde);
        // The input speed was -0.05, so the nodes report a fixed speed and not the one passed in.
        EXPECT_EQ(out[node].dailySpeed, -0.0529);
        EXPECT_FALSE(out[node].isCombust || out[node].isAtichari);
    }
    EXPECT_EQ(out[kSun].nakshatra, "Ashwini");
    // Saturn keeps the default 200°, which is exactly 15 * 13°20', the start of the sixteenth
    // nakshatra. A value on a border belongs to the one that begins there, and rounding must not
    // push it back.
    EXPECT_EQ(out[kSaturn].nakshatra, "Vishakha");
}

TEST(TransitLocal, PositionsFromTheEphemerisWithTheOfflineAyanamsa) {
    const double jd = kpJulianDay(2024, 4, 13, 18.0); // the Sun near 0° sidereal
    const TransitPositions p = TransitCalculationService::computeSiderealPositions(jd);
    // 2451545.0 is the J2000 epoch and 36525 the days of a Julian century, so this argument is
    // about 0.243 for April 2024.
    const double ay = offlineAyanamsa((jd - 2451545.0) / 36525.0);
    EXPECT_NEAR(p[kSun].longitude, norm360(ephem::apparent(ephem::Body::Sun, jd).longitude - ay), 1e-9);
    EXPECT_NEAR(p[kJupiter].longitude, norm360(ephem::apparent(ephem::Body::Jupiter, jd).longitude - ay), 1e-9);
    EXPECT_NEAR(p[kRahu].longitude, norm360(ephem::trueNode(jd) - ay), 1e-9);
    // Ketu is checked against the computed Rahu, not against the ephemeris. The wrap is needed
    // when Rahu is past 180°: 350 + 180 = 530 becomes 170.
    EXPECT_NEAR(p[kKetu].longitude, norm360(p[kRahu].longitude + 180), 1e-9);
    // Daily motion stays the ordinary one across 0°.
    EXPECT_GT(p[kSun].speed, 0.9);
    // A day's step from 359.5° to 0.5° would come out as -359° if the difference weren't wrapped,
    // far outside these bounds.
    EXPECT_LT(p[kSun].speed, 1.1);
    EXPECT_GT(p[kMoon].speed, 11);
    EXPECT_LT(p[kMoon].speed, 16);
    // 360 itself must not occur, because dividing it by 30 would point to a thirteenth sign.
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_GE(p[i].longitude, 0) << i;
        EXPECT_LT(p[i].longitude, 360) << i;
    }
}

TEST(TransitLocal, LocalMomentIsConvertedToUniversalTime) {
    // 03:00 at +05:30 on 1 January 2026 is 21:30 UTC on 31 December 2025.
    const QDateTime local(QDate(2026, 1, 1), QTime(3, 0), QTimeZone(5 * 3600 + 1800));
    const QList<Planet> got = TransitCalculationService::calculateLocalPlanets(local);
    // The positions are taken for the UTC moment, but the year passed on is 2026, that of the
    // local date. It matters because Jupiter's flag depends on the year. Both sides run the same
    // arithmetic, so the records can be compared for exact equality.
    const QList<Planet> want = TransitCalculationService::planetsFromPositions(
        TransitCalculationService::computeSiderealPositions(kpJulianDay(2025, 12, 31, 21.5)), 2026);
    EXPECT_EQ(got, want);
}

TEST(TransitHouses, FromTheAscendantSign) {
    // Only name and sign are filled in, as the houses are worked out from the sign's name and not
    // from a longitude.
    const auto p = [](const char *name, const char *sign) {
        Planet pl;
        pl.name = name;
        pl.sign = sign;
        return pl;
    };
    const QList<Planet> planets{p("Sun", "Leo"), p("Moon", "Cancer"), p("Mars", "Aries"), p("Rahu", ""),
                                p("Ketu", "leo")};
    const QMap<int, QList<Planet>> leo = TransitCalculator::housesFromTransit(planets, "Leo");
    // Has to come before the lookups, because reading a missing key from a QMap gives an empty
    // list and would hide a missing house.
    ASSERT_EQ(leo.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(namesOf(leo[1]).join(','), "Sun");
    // Houses count forward from the ascendant's sign and wrap after twelve. From Leo (5), Cancer
    // (4) gives (4 - 5 + 12) % 12 + 1 = 12, and Aries (1) gives 9.
    EXPECT_EQ(namesOf(leo[12]).join(','), "Moon");
    EXPECT_EQ(namesOf(leo[9]).join(','), "Mars");
    int total = 0;
    for (const auto &list : leo) total += list.size();
    EXPECT_EQ(total, 3); // an empty or unknown sign name is left out

    // "Lagna" is not a sign name, and the count then starts from Aries: Aries is house 1 and Leo
    // house 5.
    const QMap<int, QList<Planet>> lagna = TransitCalculator::housesFromTransit(planets, "Lagna");
    EXPECT_EQ(namesOf(lagna[1]).join(','), "Mars");
    EXPECT_EQ(namesOf(lagna[5]).join(','), "Sun");
    EXPECT_TRUE(TransitCalculator::housesFromTransit(planets, "").isEmpty());
    EXPECT_EQ(TransitCalculator::housesFromTransit({}, "Aries").size(), 12);
}
