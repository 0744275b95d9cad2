/*
 * Runs the vt-chart program as a child process and compares its exit code, standard output and
 * standard error with results computed in this process by the same calculators. Each test builds
 * an argument list, passes it to vtChart() and reads the returned ToolRun; nothing is shared
 * between runs. Exit code 0 comes with output, 2 marks a call the tool refuses and 1 an import
 * that fails, and in the checks on refused calls standard output stays empty. Some runs set the
 * child's time zone, to show that the computer's own zone does not change the result.
 */
#include "services/local_kundli_calculator.h"
#include "services/panchang_calculator.h"
#include "services/varshphal_service.h"
#include "support/source_dir.h"
#include "support/special_files.h"
#include "utils/ashtakoota.h"
#include "utils/ashtakvarga_calculator.h"
#include "utils/json_read.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// One finished run. An exitCode of -1 means the tool did not start, ran out of time or crashed, so
// it never equals a code the tests expect.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// `machineZone`: the TZ the tool runs under (empty: this process's own).
ToolRun vtChart(const QStringList &args, const QString &machineZone = {}) {
    QProcess p;
    if (!machineZone.isEmpty()) {
        // setProcessEnvironment replaces the whole environment, so the copy starts from this
        // process's variables; with TZ alone the tool would lose PATH and any library paths it
        // needs.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TZ", machineZone);
        p.setProcessEnvironment(env);
    }
    // The tool is looked for beside the test program, so both have to be built into the same
    // directory.
    p.start(QCoreApplication::applicationDirPath() + "/vt-chart", args);
    ToolRun r;
    // After 20 seconds, or when the program cannot start, the untouched ToolRun is returned with
    // empty output. The QProcess destructor then kills a child that is still running.
    if (!p.waitForFinished(20000)) return r;
    // QProcess::exitCode() means something only after a normal exit, so a crash is turned into -1
    // here.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

// Checks the output at three levels: the parsed chart equals the calculated one, the bytes equal
// its own JSON text, and a few literal fragments appear in it. The fragments matter because a
// change in toJsonText() would alter both sides of the byte comparison alike.
TEST(VtChartTool, OutputReadsBackAsTheSameChart) {
    // Each row holds the command line and, beside it, the values the calculator should be given.
    // The first row leaves out --tz and --node, so its 5.5 and "true" state what the tool must
    // fill in; the second gives the options in another order and the date day first.
    struct Case { QStringList args; QString dob, tob; double lat, lon, tz; QString node; };
    const Case cases[] = {
        {{"--dob", "1990-08-15", "--tob", "10:30", "--lat", "28.6139", "--lon", "77.209"},
         "1990-08-15", "10:30", 28.6139, 77.209, 5.5, "true"},
        {{"--tob", "23:59:59", "--dob", "15/08/1990", "--lat", "-33.87", "--lon", "151.21", "--tz", "10", "--node", "mean"},
         "15/08/1990", "23:59:59", -33.87, 151.21, 10, "mean"},
        {{"--dob", "2026-07-01", "--tob", "22:30", "--lat", "51.5", "--lon", "-0.12", "--tz", "0", "--node", "True"},
         "2026-07-01", "22:30", 51.5, -0.12, 0, "True"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = vtChart(c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        ASSERT_TRUE(r.out.endsWith("}\n"));
        // Together with the ending checked above, a single newline means that the JSON text itself
        // contains none.
        EXPECT_EQ(r.out.count('\n'), 1); // one JSON object on one line
        bool ok = false;
        const QJsonValue v = json::parseValue(r.out, &ok);
        ASSERT_TRUE(ok && v.isObject());
        const KundliResult expected = LocalKundliCalculator::calculateOfflineKundli(c.dob, c.lat, c.lon, c.tob, c.tz, c.node);
        EXPECT_EQ(KundliResult::fromJson(v), expected);
        EXPECT_EQ(r.out, expected.toJsonText() + '\n');
        EXPECT_TRUE(r.out.startsWith("{\"ascendant_sign\":\"" + expected.ascendantSign.toUtf8() + "\",\"ascendant_sign_no\":"));
        // Zero must be written as 0.0, keeping its decimal point.
        EXPECT_TRUE(r.out.contains("\"daily_speed\":0.0}"));
        EXPECT_TRUE(r.out.endsWith(",\"_engine_used\":\"morvik_local_ephemeris\"}\n"));
    }
}

// Help goes to standard output with exit code 0, unlike a usage error. A new option, output key or
// range limit needs its text in the help, and this list names the ones that must stay there.
TEST(VtChartTool, HelpDocumentsTheOutput) {
    const ToolRun r = vtChart({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char *key : {"--dob", "--tob", "--lat", "--lon", "--tz", "--node", "ascendant_sign", "ascendant_sign_no",
                            "ascendant_degree", "planets", "full_degree", "nakshatra_pada", "retrograde", "combust",
                            "is_atichari", "daily_speed", "dashas", "start_date", "end_date", "balance", "_engine_used",
                            "--with", "--now", "--transit-at", "vimshottari", "dasha_systems", "moola_dasha",
                            "transit", "panchang", "kp", "strengths", "-90 to 90", "-180 to 180", "-14 to 14",
                            "-1999 to 3000", "--match", "kootas", "manglik_cancelled",
                            "bhakoot_relation", "verdict", "recommendation"})
        EXPECT_TRUE(r.out.contains(key)) << key;
}

// Changes one value at a time in a call that otherwise works, so the message can only be about
// that option. The table stores the start of each message, which leaves the rest of the wording
// free to change.
TEST(VtChartTool, EveryValueItCannotReadIsAUsageErrorNamingTheOption) {
    // Each case sets one option over a good call (or adds it).
    const struct {
        QString option, value;
        const char *message;
    } cases[] = {
        {"--dob", "1990-08", "vt-chart: --dob: “1990-08” is not a date"},
        {"--dob", "1990-04", "vt-chart: --dob: “1990-04” is not a date"},
        {"--dob", "2000/1", "vt-chart: --dob: “2000/1” is not a date"},
        {"--dob", "01/01/-1999", "vt-chart: --dob: “01/01/-1999” is not a date"},
        {"--dob", "abc", "vt-chart: --dob: “abc” is not a date"},
        {"--dob", "1990-02-30", "vt-chart: --dob: “1990-02-30” is not a day of the calendar: February 1990 has 28 days"},
        {"--dob", "2001-02-31", "vt-chart: --dob: “2001-02-31” is not a day of the calendar"},
        {"--dob", "1985-13-01", "vt-chart: --dob: “1985-13-01” has no month 13"},
        {"--tob", "24:61", "vt-chart: --tob: “24:61” is not a time of day"},
        {"--tob", "25:99", "vt-chart: --tob: “25:99” is not a time of day"},
        {"--tob", "10:30 PM", "vt-chart: --tob: “10:30 PM” is not a time"},
        {"--tob", "noon", "vt-chart: --tob: “noon” is not a time"},
        {"--lat", "95", "vt-chart: --lat: 95° is outside -90° to 90°"},
        {"--lat", "north", "vt-chart: --lat: “north” is not a finite number"},
        {"--lon", "-180.5", "vt-chart: --lon: -180.5° is outside -180° to 180°"},
        {"--tz", "20", "vt-chart: --tz: 20 h is outside -14 h to 14 h"},
        {"--now", "2026-02-30 00:00:00", "vt-chart: --now takes"},
        {"--age", "x", "vt-chart: --age takes a whole number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.option + ' ' + c.value).toStdString());
        QStringList args = {"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1", "--lon", "2"};
        // In the good call --lat is at index 4 and its value at index 5, so the value to replace
        // is at + 1. Options the call lacks, such as --tz, --now and --age, give -1 and are added
        // at the end with their value.
        const int at = static_cast<int>(args.indexOf(c.option));
        if (at >= 0) args[at + 1] = c.value;
        else args << c.option << c.value;
        const ToolRun r = vtChart(args);
        EXPECT_EQ(r.exitCode, 2); // not 1, and no abort
        EXPECT_TRUE(r.out.isEmpty());
        // The messages hold curly quotes and degree signs, and the comparison is by bytes, so the
        // tool has to write UTF-8 to standard error.
        EXPECT_TRUE(r.err.startsWith(QByteArray(c.message))) << r.err.constData();
    }
    // The bride's values of --match are named by their place in it.
    const QStringList groom = {"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1", "--lon", "2", "--match"};
    // The five values after --match are the bride's date, time, latitude, longitude and zone, in
    // that order. A number out of range is printed as it was read, not as it was typed: "+20"
    // becomes "20 h". Text that cannot be read is quoted unchanged.
    const struct {
        QStringList bride;
        const char *message;
    } brides[] = {
        {{"2001-02-31", "18:45", "51.5", "0", "0"}, "vt-chart: --match DOB: “2001-02-31” is not a day"},
        {{"1992-11-03", "24:61", "51.5", "0", "0"}, "vt-chart: --match TOB: “24:61” is not a time of day"},
        {{"1992-11-03", "18:45", "95", "0", "0"}, "vt-chart: --match LAT: 95° is outside"},
        {{"1992-11-03", "18:45", "51.5", "0", "+20"}, "vt-chart: --match TZ: 20 h is outside"},
    };
    for (const auto &b : brides) {
        SCOPED_TRACE(b.bride.join(' ').toStdString());
        const ToolRun r = vtChart(groom + b.bride);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(QByteArray(b.message))) << r.err.constData();
    }
}

// Covers whole calls rather than single values: a required option left out, an unknown option, an
// option without its value, numbers that are not finite, and dates too far off to compute. Only
// the "vt-chart: " prefix of the message is fixed here.
TEST(VtChartTool, Errors) {
    for (const QStringList &args : {QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1"},
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "north", "--lon", "2"},
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1", "--lon", "2", "--zone", "5"},
                                    QStringList{"--dob"},
                                    // numbers and dates the engines cannot compute
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "nan", "--lon", "2"},
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1", "--lon", "inf"},
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "91", "--lon", "2"},
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1", "--lon", "-180.5"},
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1", "--lon", "2", "--tz", "99"},
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1", "--lon", "2", "--tz", "-99"},
                                    QStringList{"--dob", "123456789-01-01", "--tob", "10:00", "--lat", "1", "--lon", "2"},
                                    QStringList{"--dob", "01-01-80608", "--tob", "10:00", "--lat", "1", "--lon", "2"},
                                    QStringList{"--dob", "1990-08-15", "--tob", "10:00", "--lat", "1", "--lon", "2",
                                                "--with", "transit", "--transit-at", "9999-01-01 00:00:00"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun r = vtChart(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("vt-chart: "));
    }
    // The limits themselves are allowed: latitude -90, longitude 180 and zone -14 are accepted
    // together, while 91 and -180.5 above are refused.
    const ToolRun edge = vtChart({"--dob", "1990-08-15", "--tob", "10:00", "--lat", "-90", "--lon", "180", "--tz", "-14"});
    EXPECT_EQ(edge.exitCode, 0) << edge.err.constData();
}

// The added sections must leave the chart's own part of the output untouched, so that a reader who
// knows only the chart can still read it.
TEST(VtChartTool, WithAddsEachCalculatorAfterTheChart) {
    const QStringList base = {"--dob", "1990-08-15", "--tob", "10:30", "--lat", "28.6139", "--lon", "77.209",
                              "--now", "2026-12-21 12:00:00"};
    const ToolRun all = vtChart(base + QStringList{"--with", "all", "--transit-at", "2000-01-01 12:00:00"});
    ASSERT_EQ(all.exitCode, 0) << all.err.constData();
    const QJsonObject o = json::parseObject(all.out);
    // The chart itself still reads back unchanged.
    const KundliResult expected = LocalKundliCalculator::calculateOfflineKundli("1990-08-15", 28.6139, 77.209, "10:30");
    EXPECT_EQ(KundliResult::fromJson(o), expected);
    // chopped(1) takes off the chart's closing brace. What remains must open the output, followed
    // by a comma and the first section, so the sections are further members of the same object.
    EXPECT_TRUE(all.out.startsWith(expected.toJsonText().chopped(1) + ",\"vimshottari\":"));
    const QStringList order = {"vimshottari", "dasha_systems", "moola_dasha", "transit", "panchang", "kp", "strengths"};
    // Starting at -1 makes a missing key fail as well as one out of order: indexOf gives -1 for a
    // missing key, and that is never greater than last.
    int last = -1;
    for (const QString &key : order) {
        const int at = static_cast<int>(all.out.indexOf("\"" + key.toUtf8() + "\":"));
        EXPECT_GT(at, last) << key.toStdString();
        last = at;
    }
    // These sizes fix the complete sets: 18 dasha systems, 9 planets in transit and 12 signs in
    // the SAV. A calculator that drops an entry fails here even though its key is present.
    EXPECT_EQ(o.value("dasha_systems").toObject().size(), 18);
    EXPECT_EQ(o.value("transit").toArray().size(), 9);
    EXPECT_EQ(o.value("kp").toArray().size(), 10); // the ascendant and nine planets
    EXPECT_EQ(o.value("strengths").toObject().value("ashtakavarga").toObject().value("sav").toArray().size(), 12);
    EXPECT_FALSE(o.value("panchang").toObject().value("tithi").toString().isEmpty());

    // The clock is fixed by --now, so two runs agree to the byte.
    EXPECT_EQ(vtChart(base + QStringList{"--with", "all", "--transit-at", "2000-01-01 12:00:00"}).out, all.out);

    // Asking by name adds just those sections; those left out must be absent, not present and
    // empty.
    const ToolRun some = vtChart(base + QStringList{"--with", "kp,panchang"});
    ASSERT_EQ(some.exitCode, 0);
    const QJsonObject s = json::parseObject(some.out);
    EXPECT_TRUE(s.contains("kp") && s.contains("panchang"));
    EXPECT_FALSE(s.contains("vimshottari") || s.contains("strengths") || s.contains("transit"));

    for (const QStringList &bad : {QStringList{"--with", "horoscope"}, QStringList{"--now", "tomorrow"},
                                   QStringList{"--transit-at", "2026-13-40 00:00:00"}}) {
        const ToolRun r = vtChart(base + bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Takes the SAV the tool printed, reduces it again here and expects the printed pinda to match.
// This ties the two parts of the same output together.
TEST(VtChartTool, ShodhyaPindaIsTakenOnTheReducedBindusAsTheTabShowsIt) {
    const ToolRun r = vtChart({"--dob", "1990-08-15", "--tob", "10:30", "--lat", "28.6139", "--lon", "77.209",
                               "--with", "strengths"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QJsonObject av = json::parseObject(r.out).value("strengths").toObject().value("ashtakavarga").toObject();
    SignBindus sav{};
    const QJsonArray savJson = av.value("sav").toArray();
    ASSERT_EQ(savJson.size(), 12);
    // The JSON array is copied by position, so its order has to be the sign order of SignBindus.
    // The size check above keeps the loop within the array.
    for (int i = 0; i < 12; ++i) sav[static_cast<size_t>(i)] = savJson[i].toInt();
    const KundliResult chart = LocalKundliCalculator::calculateOfflineKundli("1990-08-15", 28.6139, 77.209, "10:30");
    const AshtakvargaCalculator calc = AshtakvargaCalculator::fromChart(chart);
    // The order matters: the trikona reduction runs first on the raw SAV, the ekadhipatya
    // reduction works on its result, and the pinda is taken last.
    const ShodhyaPinda reduced = calc.calculateShodhyaPinda(calc.ekadhipatyaShodhana(AshtakvargaCalculator::trikonaShodhana(sav)));
    const QJsonObject pinda = av.value("shodhya_pinda").toObject();
    EXPECT_EQ(pinda.value("rashi_pinda").toInt(), reduced.rashiPinda);
    EXPECT_EQ(pinda.value("graha_pinda").toInt(), reduced.grahaPinda);
    EXPECT_EQ(pinda.value("total").toInt(), reduced.total);
    // The unreduced SAV gives thousands; the reduced one a few hundred.
    EXPECT_NE(pinda.value("total").toInt(), calc.calculateShodhyaPinda(sav).total);
}

// Compares the match section with MatchMakingCalculator run on two charts cast here, one for the
// groom and one for the bride.
TEST(VtChartTool, MatchAddsTheAshtakootaOfTheBrideInHerOwnZone) {
    const QStringList groom = {"--dob", "1990-05-12", "--tob", "10:30", "--lat", "28.6139", "--lon", "77.209"};
    // The bride's longitude, -0.1278, starts with a minus sign and must still be read as the
    // fourth value of --match, not as an option.
    const ToolRun r = vtChart(groom + QStringList{"--match", "1992-11-03", "18:45", "51.5074", "-0.1278", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const KundliResult a = LocalKundliCalculator::calculateOfflineKundli("1990-05-12", 28.6139, 77.209, "10:30");
    EXPECT_TRUE(r.out.startsWith(a.toJsonText().chopped(1) + ",\"match\":"));
    const QJsonObject m = json::parseObject(r.out).value("match").toObject();
    // The bride's chart is read in her zone (UTC), not the default IST.
    const KundliResult b = LocalKundliCalculator::calculateOfflineKundli("1992-11-03", 51.5074, -0.1278, "18:45", 0);
    // The groom's chart goes first and the bride's second. The result may be empty, so it is
    // asserted before it is dereferenced below.
    const auto want = MatchMakingCalculator::calculate(a.toJson(), b.toJson(), {}, {});
    ASSERT_TRUE(want);
    EXPECT_EQ(m.value("total").toDouble(), want->value("total").toDouble());
    const QJsonArray kootas = m.value("kootas").toArray();
    ASSERT_EQ(kootas.size(), 8);
    // The kootas are compared by position, so their order is checked too. Comparing "girl" as well
    // as the points shows that the second chart is used as the bride's.
    for (int i = 0; i < 8; ++i) {
        const QJsonObject got = kootas[i].toObject(), exp = want->value("kootas").toArray()[i].toObject();
        EXPECT_EQ(got.value("name"), exp.value("name"));
        EXPECT_EQ(got.value("pts"), exp.value("pts"));
        EXPECT_EQ(got.value("girl"), exp.value("girl"));
    }
    // The verdict has to follow from the printed total through match::bandOf, so the label and the
    // number cannot disagree.
    const double total = m.value("total").toDouble();
    EXPECT_EQ(m.value("verdict").toString(), match::bandOf(total).label);
    // The tool nests this flag as doshas.nadi, while the calculator returns it flat as nadi_dosha.
    EXPECT_EQ(m.value("doshas").toObject().value("nadi").toBool(), want->value("nadi_dosha").toBool());
    EXPECT_FALSE(m.value("recommendation").toString().isEmpty());

    // --match needs all five values, and the bride's are held to the same limits as the groom's:
    // the rows give three values, a latitude of 91, a zone of 15 and a year of 80608.
    for (const QStringList &bad : {QStringList{"--match", "1992-11-03", "18:45", "51.5"},
                                   QStringList{"--match", "1992-11-03", "18:45", "91", "0", "0"},
                                   QStringList{"--match", "1992-11-03", "18:45", "51.5", "0", "15"},
                                   QStringList{"--match", "01-01-80608", "18:45", "51.5", "0", "0"}}) {
        const ToolRun e = vtChart(groom + bad);
        EXPECT_EQ(e.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(e.out.isEmpty());
    }
}

TEST(VtChartTool, PanchangReadsTheBirthClockInTheGivenZone) {
    // 04:30 on 2 January 2025 in Delhi is 23:00 UTC the day before; the
    // machine's own zone must not move it.
    const QStringList args = {"--dob", "2025-01-02", "--tob", "04:30", "--lat", "28.6139", "--lon", "77.209",
                              "--tz", "5.5", "--with", "panchang"};
    // The zone is a fixed offset in seconds, 5 * 3600 + 1800 = 19800, which is +05:30. It does not
    // depend on the zone of the computer running the test.
    const QDateTime birth(QDate(2025, 1, 2), QTime(4, 30), QTimeZone(5 * 3600 + 1800));
    const Panchang want = PanchangCalculator::calculatePanchang(birth, PanchangPlace{28.6139, 77.209, 5.5});
    for (const QString &machine : {QStringLiteral("UTC"), QStringLiteral("America/Los_Angeles"),
                                   QStringLiteral("Pacific/Kiritimati")}) {
        SCOPED_TRACE(machine.toStdString());
        const ToolRun r = vtChart(args, machine);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        const QJsonObject p = json::parseObject(r.out).value("panchang").toObject();
        // Goes through the entries of the expected panchang, so a field added to entries() is
        // compared without a change here.
        for (const auto &[key, value] : want.entries()) EXPECT_EQ(p.value(key).toString(), value) << key.toStdString();
    }
    // Sunrise in Delhi that day, not a fixed text.
    EXPECT_EQ(want.sunrise.left(3), QStringLiteral("07:"));
    // These last checks look at the expected value itself. If both sides went wrong in the same
    // way, the comparisons in the loop would still pass.
    EXPECT_TRUE(want.sunset.endsWith(QStringLiteral("PM")));
}

// The annual chart is compared with VarshphalService called for the same birth and age, while the
// tool runs under a New York clock.
TEST(VtChartTool, VarshphalAddsTheAnnualChartAfterTheChart) {
    const QStringList base = {"--dob", "1985-07-04", "--tob", "14:30", "--lat", "28.61", "--lon", "77.21"};
    // varshphal is asked for before kp, yet the checks below want kp first: the order of the
    // sections is fixed by the tool, not by the --with list.
    const ToolRun r = vtChart(base + QStringList{"--with", "varshphal,kp", "--age", "35"}, "America/New_York");
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const KundliResult natal = LocalKundliCalculator::calculateOfflineKundli("1985-07-04", 28.61, 77.21, "14:30");
    EXPECT_TRUE(r.out.startsWith(natal.toJsonText().chopped(1) + ",\"kp\":"));
    EXPECT_GT(r.out.indexOf("\"varshphal\":"), r.out.indexOf("\"kp\":"));
    const QJsonObject v = json::parseObject(r.out).value("varshphal").toObject();

    // The service needs the birth as a KundliInput. Its timezone is set to 5.5 by hand, the offset
    // the tool has to find without a --tz option.
    KundliInput in;
    in.dob = "1985-07-04";
    in.tob = "14:30";
    in.latitude = 28.61;
    in.longitude = 77.21;
    in.timezone = 5.5;
    const VarshphalResult expected = VarshphalService::calculateVarshphal(35, BirthMoment::fromInput(in), in, natal);
    EXPECT_EQ(v.value("age").toInt(), 35);
    // The year is the birth year plus the age: 1985 + 35 = 2020.
    EXPECT_EQ(v.value("year").toInt(), 2020);
    // Universal time, whatever the computer's zone.
    EXPECT_EQ(v.value("solar_return_utc").toString(), expected.solarReturn.toUTC().toString(Qt::ISODateWithMs));
    EXPECT_TRUE(v.value("solar_return_utc").toString().endsWith("Z"));
    EXPECT_EQ(v.value("annual_lagna_sign").toString(), expected.varshaLagnaSign);
    EXPECT_EQ(v.value("muntha_house").toInt(), expected.munthaHouse);
    EXPECT_EQ(v.value("year_lord").toString(), expected.yearLord);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(v.value("planets").toArray().size(), 9);
    EXPECT_EQ(Planet::fromJson(v.value("planets").toArray()[0]), expected.varshaPlanets[0]);

    // A birth in 2999 plus 5 years leads to 3004, beyond the year 3000 that the help gives as the
    // limit. The natal chart can still be cast, so the run succeeds and the section carries a
    // "problem" text instead of failing the whole call.
    const ToolRun far = vtChart({"--dob", "2999-01-01", "--tob", "10:00", "--lat", "1", "--lon", "2", "--with", "varshphal",
                                 "--age", "5"});
    ASSERT_EQ(far.exitCode, 0);
    EXPECT_FALSE(json::parseObject(far.out).value("varshphal").toObject().value("problem").toString().isEmpty());

    // --age and varshphal are valid only together, and the age has to be a whole number within
    // range; 101 is already too high.
    for (const QStringList &bad : {QStringList{"--with", "varshphal"}, QStringList{"--age", "3"},
                                   QStringList{"--with", "varshphal", "--age", "101"},
                                   QStringList{"--with", "varshphal", "--age", "three"}}) {
        const ToolRun e = vtChart(base + bad);
        EXPECT_EQ(e.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(e.out.isEmpty());
    }
    const ToolRun help = vtChart({"--help"});
    for (const char *key : {"--age", "varshphal", "solar_return_utc", "annual_lagna_sign", "muntha_house", "year_lord"})
        EXPECT_TRUE(help.out.contains(key)) << key;
}

// Import separates two kinds of failure: exit code 1 when the call is right but the file gives no
// record, and 2 when the options themselves are wrong.
TEST(VtChartTool, ImportPrintsTheRecordOrTheMessage) {
    const QString dir = vt::test::sourceDir() + "/tests/fixtures/import/";
    const ToolRun jhd = vtChart({"--import", dir + "Sample_JHora.jhd"});
    ASSERT_EQ(jhd.exitCode, 0) << jhd.err.constData();
    // The whole record is compared byte for byte, which fixes the key order, the time written with
    // seconds and the empty warnings list that stays in the output.
    EXPECT_EQ(jhd.out, "{\"format\":\"jhora\",\"source_label\":\"Jagannatha Hora (.jhd)\",\"name\":\"Sample JHora\","
                       "\"dob\":\"1984-12-18\",\"tob\":\"05:15:00\",\"place\":\"Howrah, India\",\"latitude\":22.5833,"
                       "\"longitude\":88.3333,\"timezone\":5.5,\"timezone_stated\":true,\"ayanamsa\":\"1\",\"gender\":\"Male\",\"warnings\":[]}\n");
    // The format decides: the same lines read as a report have no date.
    const ToolRun asPl9 = vtChart({"--format", "pl9", "--import", dir + "Sample_JHora.jhd"});
    EXPECT_EQ(asPl9.exitCode, 1);
    EXPECT_TRUE(asPl9.out.isEmpty());
    // This message starts without the "vt-chart: " prefix, unlike the one for a file that cannot
    // be opened further down.
    EXPECT_TRUE(asPl9.err.startsWith("Could not locate Birth Date in this Imported Chart Data.\n"));
    const ToolRun warned = vtChart({"--import", dir + "place_only_report.txt", "--format", "auto"});
    ASSERT_EQ(warned.exitCode, 0) << warned.err.constData();
    EXPECT_TRUE(warned.out.contains("\"warnings\":[\"Birth time was not explicitly found; defaulted to 12:00:00.\","
                                    "\"Resolved coordinates for Kolkata from offline city atlas.\","
                                    "\"The file states no time zone; used Asia/Kolkata, IST, UTC+05:30, the place's "
                                    "offset at the birth moment.\"]"))
        << warned.out.constData();
    // The offset is filled in from the place, and timezone_stated tells the reader that the file
    // did not give it.
    EXPECT_TRUE(warned.out.contains("\"timezone\":5.5,\"timezone_stated\":false")) << warned.out.constData();
    const ToolRun pdf = vtChart({"--import", dir + "image_only.pdf"});
    EXPECT_EQ(pdf.exitCode, 1);
    EXPECT_TRUE(pdf.err.startsWith("Could not extract readable text from this PDF"));
    const ToolRun missing = vtChart({"--import", dir + "no_such_file.jhd"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("vt-chart: Cannot read")) << missing.err.constData();
    // The file "x" is only a placeholder. Exit code 2 rather than 1 shows that a wrong format, or
    // birth options mixed with --import, is refused because of the options before the file
    // matters.
    for (const QStringList &args : {QStringList{"--import"}, QStringList{"--import", "x", "--format", "kp"},
                                    QStringList{"--import", "x", "--dob", "1990-01-01"}}) {
        const ToolRun r = vtChart(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("vt-chart: "));
    }
    const ToolRun help = vtChart({"--help"});
    for (const char *key : {"--import FILE", "--format", "auto|jhora|pl9", "source_label", "warnings", "32 MB"})
        EXPECT_TRUE(help.out.contains(key)) << key;
}

// Without --tz the birth is cast at the offset its place's clocks kept: London's
// 23:10 of 4 July 1975 was British Summer Time, so Aquarius rises, not Pisces.
TEST(VtChartTool, WithoutAZoneTheBirthPlacesLegalOffsetIsUsed) {
    // Both rows give the same date, clock time and place and differ only in --tz. Read as summer
    // time 23:10 is 22:10 UTC, and read as GMT it is 23:10 UTC; that hour moves the ascendant from
    // 1.96° Aquarius to 5.78° Pisces, almost 34 degrees.
    struct Case { const char *what; QStringList args; const char *sign; double degree; };
    const Case cases[] = {
        {"London in summer", {"--dob", "1975-07-04", "--tob", "23:10", "--lat", "51.5074", "--lon", "-0.1278"},
         "Aquarius", 1.96},
        {"the same clock read as GMT", {"--dob", "1975-07-04", "--tob", "23:10", "--lat", "51.5074", "--lon",
                                        "-0.1278", "--tz", "0"},
         "Pisces", 5.78},
    };
    for (const Case &c : cases) {
        // The tool runs under a distant zone, so an offset taken from the computer instead of the
        // birth place would give another ascendant.
        const ToolRun r = vtChart(c.args, QStringLiteral("Pacific/Kiritimati"));
        ASSERT_EQ(r.exitCode, 0) << c.what << r.err.constData();
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        EXPECT_EQ(o.value("ascendant_sign").toString(), QLatin1String(c.sign)) << c.what;
        // The expected degrees are written to two decimals, so the tolerance is slightly more than
        // one unit of the last one.
        EXPECT_NEAR(o.value("ascendant_degree").toDouble(), c.degree, 0.011) << c.what;
    }
}

#ifndef Q_OS_WIN
// A device that never ends, a pipe with no writer and a folder are refused at
// once, unread; a file past the limit is refused however its size reads.
TEST(VtChartTool, ImportReadsOnlyARegularFileUpToTheLimit) {
    test::SpecialFiles special;
    // The limit is 32 * 1024 * 1024 = 33554432 bytes. The ll suffix makes the product 64 bits
    // wide.
    ASSERT_TRUE(special.make(32ll * 1024 * 1024));
    const QString &fifo = special.fifo, &big = special.big, dir = special.dir.path();
    // Only the /dev/zero row can give the full message, since the other paths are made at run
    // time. For the same reason the check uses contains() and not startsWith().
    const struct {
        QString path;
        const char *message;
    } cases[] = {
        {"/dev/zero", "vt-chart: /dev/zero is a device, not a file; nothing was read"},
        {fifo, "is a pipe, not a file; nothing was read"},
        {dir, "is a folder, not a file; nothing was read"},
        {big, "larger than 32 MB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QElapsedTimer clock;
        clock.start();
        const ToolRun r = vtChart({"--import", c.path});
        // Ten seconds is half the time vtChart() waits, so a tool that hangs on the pipe or keeps
        // reading the device fails here as well as on the exit code.
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.constData();
    }
}
#endif
