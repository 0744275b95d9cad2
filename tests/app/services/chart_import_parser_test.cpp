/*
 * Checks how decoded chart text becomes a birth record, first through ChartImportParser::parse as
 * a whole and then through the helpers it can be judged by singly. Whole records are compared
 * field by field by expectRecord, and refusals by the message that failureOf catches. The field
 * tests split text into lines and hand them to one extract function at a time. Some of these need
 * an earlier result: the time reader takes the line on which the date was found, and the zone
 * reader takes the longitude.
 */
#include "services/chart_import_parser.h"
#include "support/source_dir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vt;
using F = ChartImportFormat;

namespace {

QString fixtureText(const char *name) {
    QFile f(vt::test::sourceDir() + QStringLiteral("/tests/fixtures/import/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    // The fixture goes through the decoder under its own name, since the name's ending takes part
    // in the decision how bytes are read. PDF and UTF-16 fixtures thus reach the parser as text.
    return ChartImportParser::decodeBytesToText(f.readAll(), QLatin1String(name));
}

// As pasted into the text box, one character a byte.
QString fixtureRaw(const char *name) {
    QFile f(vt::test::sourceDir() + QStringLiteral("/tests/fixtures/import/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    // Latin-1 gives each byte the character of the same number, so nothing is refused or merged on
    // the way in and the parser sees the stored input unchanged.
    return QString::fromLatin1(f.readAll());
}

// With the default lookup there is no atlas, so a place name alone cannot supply coordinates in
// the cases that use this helper.
QString failureOf(const QString &text, const QString &file, F format, const ImportPlaceLookup &lookup = {}) {
    try {
        ChartImportParser::parse(text, file, format, lookup);
        return {};
    } catch (const ChartImportException &e) {
        return e.message;
    }
}

// One value a line: month, day, year, time as HH.MMSS, zone, longitude, latitude; the place stands
// on the last two lines. Angles and zone hold minutes after the point, and east is negative:
// -88.200000 is 88°20' E, or 88.3333, -5.300000 is +5.5 hours, and 22.350000 is 22°35' N, or
// 22.5833.
const QString kSampleJhd = QStringLiteral(
    "12\n18\n1984\n5.150000\n-5.300000\n-88.200000\n22.350000\n0.000000\n0.000000\n0.000000\n0.000000\n0\nHowrah\nIndia");
// The name and the place carry no label here. The name is taken from the first line, and the place
// from the lines after the ayanamsha. The zone is written -5:30:00 for a place in the east and
// must come out as +5.5.
const QString kSamplePl = QStringLiteral(
    "Anaya\nParashara's Light 9.0  (c) demo report writer\nFri 29 Jan 2021  15:35:00\nTimezone: -5:30:00\n"
    "Longitude: 77E13'00\nLatitude: 28N40'00\nAyanamsha : -24:08:50 Lahiri\nDelhi\nIndia");

// `what` as the message names it: "Jagannatha Hora data", "Imported Chart Data" (not "… Data data").
QString birthDateMessage(const char *what) {
    return QStringLiteral("Could not locate Birth Date in this ") + QLatin1String(what) +
           QStringLiteral(".\nPlease include a date such as \"29 Jan 2021\", \"18-12-1984\", or "
                          "\"December 18, 1984\".");
}
const QString kJhoraMessage = QStringLiteral(
    "Could not recognize Jagannatha Hora (.jhd) birth lines. Expected month, day, year, time (HH.MMSS), timezone, "
    "longitude, and latitude.");
// Wanted also when one of the two coordinates is there: a latitude alone does not place the birth.
const QString kXmlNoCoordinates = QStringLiteral(
    "This Parashara's Light XML file has no coordinates of the birth place (<Latitude> and <Longitude>), and its "
    "place is not in the city atlas. Add them to the file, or paste the chart's text with its latitude and longitude.");
// The same message covers a BirthDate that is absent, not a number, or outside the accepted range
// of days.
const QString kXmlMessage =
    QStringLiteral("Could not parse <BirthDate> Julian Day from this Parashara's Light XML file.");

// Filled by position in the tables below, so a new field belongs at the end, with a default; put
// elsewhere it would shift the values of the existing cases. Latitude is positive north, longitude
// positive east, and the zone is in hours east of Greenwich.
struct Want {
    F format;
    const char *label, *name, *dob, *tob, *place;
    double lat, lon, zone;
    // What the parser gives when the text names no ayanamsha and no gender, so a case needs to
    // spell them out just when it differs or has warnings to list.
    const char *ayanamsa = "1", *gender = "Male";
    QStringList warnings = {};
};

// EXPECT throughout, so one run shows every field that differs and not just the first.
void expectRecord(const ImportedChartData &d, const Want &w) {
    EXPECT_EQ(d.format, w.format);
    EXPECT_EQ(d.sourceLabel, QLatin1String(w.label));
    EXPECT_EQ(d.name, QString::fromUtf8(w.name));
    EXPECT_EQ(d.dob, QLatin1String(w.dob));
    EXPECT_EQ(d.tob, QLatin1String(w.tob));
    EXPECT_EQ(d.place, QString::fromUtf8(w.place));
    // This comparison allows a few units in the last place of a double, so the wanted 22.5833 is
    // not met by 22.58333…: parse has to round coordinates to four decimals. The extract functions
    // tested further down return them unrounded.
    EXPECT_DOUBLE_EQ(d.latitude, w.lat);
    EXPECT_DOUBLE_EQ(d.longitude, w.lon);
    EXPECT_DOUBLE_EQ(d.timezone, w.zone);
    EXPECT_EQ(d.ayanamsa, QLatin1String(w.ayanamsa));
    EXPECT_EQ(d.gender, QLatin1String(w.gender));
    // Lists are compared whole, so an extra warning, a missing one or another order fails. A case
    // that leaves warnings out demands that there be none.
    EXPECT_EQ(d.warnings, w.warnings);
}

const QString kTimeWarning = QStringLiteral("Birth time was not explicitly found; defaulted to 12:00:00.");
// Also given when just one coordinate is missing. In the case with "Latitude: 10.5", the latitude
// stays 10.5 and the longitude alone is filled with 77.209.
const QString kDelhiWarning = QStringLiteral("Latitude/Longitude missing; defaulted to New Delhi (28.6139, 77.2090).");
// A report without a zone: the place's offset at the birth moment, said.
const QString kIndiaZoneWarning = QStringLiteral(
    "The file states no time zone; used Asia/Kolkata, IST, UTC+05:30, the place's offset at the birth moment.");

} // namespace

TEST(ChartImportParse, WorkedExamplesAndFixtures) {
    // An atlas of a single place, matched exactly. Other names take the path of a place the atlas
    // does not know, so coordinates in their records come from the file or from the default.
    const ImportPlaceLookup atlas = [](const QString &place) -> std::optional<ImportPlaceCoordinates> {
        if (place == QLatin1String("Kolkata")) return ImportPlaceCoordinates{22.5726, 88.3639};
        return std::nullopt;
    };
    // The .jhd case far from known cities, worked through: 5.75 cannot mean 75 minutes, so it is
    // three quarters past five, 05:45; -10.300000 becomes 10.5 E, -33.300000 becomes 33.5 S, and
    // -1.0 becomes +1 hour. No city is near, so the place is written as the two numbers.
    const struct {
        const char *what;
        // The file name counts even though no file is read: its ending can point to the .jhd
        // reading, and its stem gives the chart's name when the text has none.
        // "C:\x\pl9_export.xml" gives "pl9 export".
        QString text, file;
        // The format asked for, not the one found. With Auto the record tells which reading was
        // used, and a .jhd name does not force it: text with neither .jhd lines nor JHora marks
        // ends as ParasharaLight9.
        F format;
        // For the XML cases, BirthDate is a Julian Day in local clock time. In 2447879.71 the
        // fraction is 17 h 2 min 24 s after noon, which is 05:02:24 on the next day. XML
        // longitudes are negative to the east, so -77.209 comes out as 77.209.
        Want want;
    } cases[] = {
        {"dialog's .jhd sample", kSampleJhd, "Sample_JHora.jhd", F::Jhora,
         {F::Jhora, "Jagannatha Hora (.jhd)", "Sample JHora", "1984-12-18", "05:15:00", "Howrah, India", 22.5833,
          88.3333, 5.5}},
        {".jhd lines found without a name", kSampleJhd, "", F::Auto,
         {F::Jhora, "Jagannatha Hora (.jhd)", "JHora Chart", "1984-12-18", "05:15:00", "Howrah, India", 22.5833,
          88.3333, 5.5}},
        {"dialog's PL 9.0 sample", kSamplePl, "", F::ParasharaLight9,
         {F::ParasharaLight9, "Parashara's Light 9.0", "Anaya", "2021-01-29", "15:35:00", "Delhi, India", 28.6667,
          77.2167, 5.5}},
        {".jhd: place lines past the third, '#' and '^'", fixtureText("london_placelines.jhd"),
         "london_placelines.jhd", F::Auto,
         {F::Jhora, "Jagannatha Hora (.jhd)", "london placelines", "1992-03-07", "23:59:59",
          "London City, United Kingdom, England", 51.5, -0.1167, 0.0}},
        {".jhd without place lines near Delhi", fixtureText("no_place_delhi.jhd"), "no_place_delhi.jhd", F::Auto,
         {F::Jhora, "Jagannatha Hora (.jhd)", "no place delhi", "1975-06-01", "10:30:00", "New Delhi, India",
          28.6167, 77.2, 5.5}},
        {".jhd far from the known cities", "1\n2\n2001\n5.75\n-1.0\n-10.300000\n-33.300000", "x.jhd", F::Auto,
         {F::Jhora, "Jagannatha Hora (.jhd)", "x", "2001-01-02", "05:45:00", "-33.50, 10.50", -33.5, 10.5, 1.0}},
        {".jhd holding a JHora report", fixtureText("jhora_report.jhd"), "jhora_report.jhd", F::Auto,
         {F::Jhora, "Jagannatha Hora", "Natal Chart", "1990-07-04", "21:41:00", "74 W 00' 00\", 40 N 43' 00\"",
          40.7167, -74.0, -5.0}},
        {".jhd holding neither", "Name: Demo\nDate: 1984-12-18", "odd.jhd", F::Auto,
         {F::ParasharaLight9, "Imported Chart Data", "Demo", "1984-12-18", "12:00:00", "New Delhi, India", 28.6139,
          77.209, 5.5, "1", "Male", {kTimeWarning, kDelhiWarning, kIndiaZoneWarning}}},
        {"labelled report", fixtureText("labelled_report.txt"), "labelled_report.txt", F::Auto,
         {F::ParasharaLight9, "Imported Chart Data", "Kiran Sample", "1984-12-18", "19:05:00", "Pune, India",
          18.5167, 73.8567, 5.5, "3", "Female"}},
        {"PDF report with a CMap", fixtureText("report.pdf"), "report.pdf", F::Auto,
         {F::ParasharaLight9, "Parashara's Light 9.0", "Meera Demo", "2021-01-29", "15:35:00", "Delhi, India",
          28.6667, 77.2167, 5.5}},
        {"PDF of a JHora report", fixtureText("plain.pdf"), "plain.pdf", F::Auto,
         {F::Jhora, "Jagannatha Hora", "Ravi Example", "1984-12-18", "05:15:00", "Howrah, India", 22.5833, 88.3333,
          5.5}},
        {"place from the atlas", fixtureText("place_only_report.txt"), "", F::Auto,
         {F::ParasharaLight9, "Imported Chart Data", "Tara Example", "1979-04-03", "12:00:00", "Kolkata", 22.5726,
          88.3639, 5.5, "1", "Male",
          {kTimeWarning, QStringLiteral("Resolved coordinates for Kolkata from offline city atlas."), kIndiaZoneWarning}}},
        {"neither place nor coordinates", "Date: 1984-12-18 10:00", "", F::Auto,
         {F::ParasharaLight9, "Imported Chart Data", "Imported Chart", "1984-12-18", "10:00:00", "New Delhi, India",
          28.6139, 77.209, 5.5, "1", "Male", {kDelhiWarning, kIndiaZoneWarning}}},
        {"a latitude and a place unknown to the atlas", "Date: 1984-12-18 10:00\nPlace: Nowhere\nLatitude: 10.5", "",
         F::Auto,
         {F::ParasharaLight9, "Imported Chart Data", "Imported Chart", "1984-12-18", "10:00:00", "Nowhere", 10.5,
          77.209, 5.5, "1", "Male", {kDelhiWarning, kIndiaZoneWarning}}},
        {"coordinates without a place", "Date: 1984-12-18 10:00\nLatitude: 19.1\nLongitude: 72.9", "", F::Auto,
         {F::ParasharaLight9, "Imported Chart Data", "Imported Chart", "1984-12-18", "10:00:00", "Mumbai, India",
          19.1, 72.9, 5.5, "1", "Male", {kIndiaZoneWarning}}},
        {"UTF-16 report", fixtureText("report_utf16le_bom.txt"), "", F::Auto,
         {F::ParasharaLight9, "Imported Chart Data", "Meera Demo", "1984-12-18", "05:15:00", "Howrah, India",
          28.6139, 77.209, 5.5, "1", "Male", {kDelhiWarning, kIndiaZoneWarning}}},
        {"XML export", fixtureText("pl9_export.xml"), "pl9_export.xml", F::Auto,
         {F::ParasharaLight9, "Parashara's Light 9.0 (.xml)", "Meera & Co Demo Chart", "2000-01-01", "12:00:00",
          "Howrah, India", 22.5667, 88.3667, 6.5, "1", "Female"}},
        {"XML with a name from the file",
         "<BirthInfo><FirstName></FirstName><LastName></LastName><BirthDate>2447879.71</BirthDate>"
         "<Longitude>-77.209</Longitude><Latitude>28.6139</Latitude></BirthInfo>",
         "C:\\x\\pl9_export.xml", F::ParasharaLight9,
         {F::ParasharaLight9, "Parashara's Light 9.0 (.xml)", "pl9 export", "1989-12-19", "05:02:24",
          "New Delhi, India", 28.6139, 77.209, 5.5}},
        {"XML without coordinates, placed by its city in the atlas",
         "<BirthInfo><BirthDate>2451545.25</BirthDate><City>Kolkata</City></BirthInfo>", "", F::Auto,
         {F::ParasharaLight9, "Parashara's Light 9.0 (.xml)", "Parashara's Light Chart", "2000-01-01", "18:00:00",
          "Kolkata", 22.5726, 88.3639, 5.5, "1", "Male",
          {QStringLiteral("Resolved coordinates for Kolkata from offline city atlas.")}}},
        {"XML: state equal to the city left out",
         "<BirthData><BirthInfo><BirthDate>2451545.25</BirthDate><City>Pune</City><State>Pune</State>"
         "<Longitude>-73.85</Longitude><Latitude>18.52</Latitude></BirthInfo>",
         "", F::Auto,
         {F::ParasharaLight9, "Parashara's Light 9.0 (.xml)", "Parashara's Light Chart", "2000-01-01", "18:00:00",
          "Pune", 18.52, 73.85, 5.5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Caught inside the loop so that a refused case is reported with its message and the later
        // cases still run.
        try {
            expectRecord(ChartImportParser::parse(c.text, c.file, c.format, atlas), c.want);
        } catch (const ChartImportException &e) {
            ADD_FAILURE() << e.message.toStdString();
        }
    }
}

TEST(ChartImportParse, ReadingChosenByFormatAndMarks) {
    // Auto takes bare numbers for a .jhd file just when they have its shape: seven lines, with
    // month and year in range. Six lines, month 13 or year 3001 fall through to the report
    // reading, which finds no date and says so.
    const struct {
        const char *what;
        QString text, file;
        // The format chosen also decides the message. "Name: Demo" with a date is a usable report
        // under Auto, as the worked examples show, but under Jhora it is refused for lacking birth
        // lines, and XML is not tried there at all.
        F format;
        QString message;
    } cases[] = {
        {"empty", " \n\t ", "a.txt", F::Auto, QStringLiteral("No chart data found to import.")},
        {".jhd sample read as a PL report", kSampleJhd, "", F::ParasharaLight9, birthDateMessage("Imported Chart Data")},
        {"six numeric lines", "12\n18\n1984\n5.15\n-5.3\n-88.2", "", F::Auto, birthDateMessage("Imported Chart Data")},
        {"month 13", "13\n18\n1984\n5.15\n-5.3\n-88.2\n22.35", "", F::Auto, birthDateMessage("Imported Chart Data")},
        {"year 3001", "12\n18\n3001\n5.15\n-5.3\n-88.2\n22.35", "", F::Auto, birthDateMessage("Imported Chart Data")},
        {"JHora chosen, nothing of JHora", "Name: Demo\nDate: 1984-12-18", "", F::Jhora, kJhoraMessage},
        {"XML not read as XML under JHora", "<BirthInfo><BirthDate>2451545</BirthDate></BirthInfo>", "", F::Jhora,
         kJhoraMessage},
        {"JHora report without a date", "Jagannatha Hora\nName: X", "", F::Auto, birthDateMessage("Jagannatha Hora data")},
        {"PL report without a date", fixtureText("no_date_report.txt"), "", F::Auto,
         birthDateMessage("Imported Chart Data")},
        {"XML without BirthDate, with entities", fixtureText("pl9_no_birthdate.xml"), "", F::Auto, kXmlMessage},
        {"XML BirthDate below a million", "<BirthInfo><BirthDate>999999</BirthDate></BirthInfo>", "", F::Auto,
         kXmlMessage},
        {"XML BirthDate not a number", "<BirthInfo><BirthDate>2451545x</BirthDate></BirthInfo>", "", F::Auto,
         kXmlMessage},
        {"XML BirthDate past year 9999", "<BirthInfo><BirthDate>1e9</BirthDate></BirthInfo>", "", F::Auto,
         kXmlMessage},
        // No default place the file does not name.
        {"XML without coordinates or place", fixtureText("pl9_export_minimal.xml"), "", F::Auto, kXmlNoCoordinates},
        {"XML with a latitude only, its place unknown",
         "<BirthInfo><BirthDate>2451545</BirthDate><Latitude>18.5</Latitude><City>Nowhere</City></BirthInfo>", "",
         F::Auto, kXmlNoCoordinates},
        // Found by fuzzing: a Julian Day of the year -1357 made a date of five characters.
        {"XML BirthDate before year 1", fixtureRaw("fuzz_xml_year_before_1.txt"), "", F::Auto, kXmlMessage},
        {"impossible dates are no dates", "Date of Birth: 45/13/1984\nBorn 31/12/1799 at 10:00", "", F::Auto,
         birthDateMessage("Imported Chart Data")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failureOf(c.text, c.file, c.format), c.message);
    }
}

TEST(ChartImportParse, JhdNumbers) {
    using H = ChartImportParser::Hms;
    // Digits after the point are minutes and then seconds, filled up on the right, so 10.3 is
    // 10:30. If they cannot be minutes they count as a fraction of an hour: 5.75 is 5:45. Hours
    // are held at 23, so 25.9 gives 23 and 0.9 × 60 = 54 minutes. Text that is no number gives
    // noon.
    const struct {
        const char *text;
        H want;
    } times[] = {{"5.75", {5, 45, 0}},   {"5.150000", {5, 15, 0}}, {"23.5959", {23, 59, 59}}, {"+7", {7, 0, 0}},
                 {"31", {23, 0, 0}},     {"x", {12, 0, 0}},        {"10.3", {10, 30, 0}},    {"25.9", {23, 54, 0}}};
    for (const auto &t : times) EXPECT_EQ(ChartImportParser::parseJhdTimeLine(QLatin1String(t.text)), t.want) << t.text;
    // The sign is kept as written; the turn to east-positive values happens elsewhere. -5.300000
    // is 5 and 30/60, so -5.5, while the 75 in -0.75 cannot be minutes and stays a decimal
    // fraction. Unreadable text gives 0.
    const struct {
        const char *text;
        double want;
    } values[] = {{"22.3590", 22 + 35 / 60.0 + 90 / 3600.0}, {"-5.300000", -5.5}, {"+88.2", 88 + 20 / 60.0},
                  {"12", 12.0}, {"-0.75", -0.75}, {"abc", 0.0}, {"1.5e2", 1 + 52 / 60.0}, {"7", 7.0}};
    for (const auto &v : values)
        EXPECT_NEAR(ChartImportParser::parseJhdSignedSexagesimal(QLatin1String(v.text)), v.want, 1e-12) << v.text;
}

TEST(ChartImportParse, JulianDaysOfLocalClockTime) {
    using L = ChartImportParser::LocalDateTime;
    // Julian Days begin at noon, so a whole number is 12:00 and midnight falls on .5.
    const double noon = 2451545.0; // 2000-01-01 12:00
    // 0.28 of a day is 6:43:12, and noon less that is 05:16:48. Times are rounded to the nearest
    // second, and the rounding must carry: 0.2 s before midnight becomes 00:00:00 of the next day,
    // or of the next year, and not 24:00:00. Between the last two values lies one day, although
    // the dates jump from 4 to 15 October 1582.
    const struct {
        double jd;
        L want;
    } cases[] = {
        {noon, {2000, 1, 1, 12, 0, 0}},
        {noon - 0.28, {2000, 1, 1, 5, 16, 48}},
        {noon + 0.5 - 0.2 / 86400, {2000, 1, 2, 0, 0, 0}}, // under half a second before midnight
        {noon + 365.5 - 0.2 / 86400, {2001, 1, 1, 0, 0, 0}},
        {2299160.5, {1582, 10, 15, 0, 0, 0}}, // first Gregorian day
        {2299159.5, {1582, 10, 4, 0, 0, 0}},  // last Julian day
    };
    for (const auto &c : cases) EXPECT_EQ(ChartImportParser::julianDayToLocalDateTime(c.jd), c.want) << c.jd;
}

TEST(ChartImportFields, Dates) {
    using D = ChartImportParser::ParsedDate;
    // The fourth number of a wanted date is the line it stood on, counted from 0; extractTime
    // takes such a line number. With numbers alone the day comes first, so 05/06/1984 is 5 June,
    // and 12/18/1984 is read month first because there is no month 18. Such a date needs a word
    // like Date or Born on its line, while one that starts with the year does not.
    const struct {
        QString text;
        std::optional<D> want;
    } cases[] = {
        {"Date of Birth: 18 December 1984", D{1984, 12, 18, 0}},
        {"DOB - December 18, 1984", D{1984, 12, 18, 0}},
        {"Birth Date: 18/12/1984", D{1984, 12, 18, 0}},
        {"Date: 1984-12-18", D{1984, 12, 18, 0}},
        {"Date: 12/18/1984", D{1984, 12, 18, 0}},
        {"Date: 05/06/1984", D{1984, 6, 5, 0}},
        {"Report\nFri 29 Jan 2021  15:35:00", D{2021, 1, 29, 1}},
        {"Sept 9 2001", D{2001, 9, 9, 0}},
        {"18-Dec-1984", std::nullopt},
        {"18th December 1984", std::nullopt},
        {"Date: 18/12/84", std::nullopt},
        {"31 February 2001", D{2001, 2, 31, 0}},
        {"12/18/1984", std::nullopt},
        {"Born 12/18/1984 at 10:20", D{1984, 12, 18, 0}},
        {"x\n1984/2/3", D{1984, 2, 3, 1}},
        {"Printed 01.02.1999", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChartImportParser::extractDate(ChartImportParser::splitLines(c.text)), c.want) << c.text.toStdString();
}

TEST(ChartImportFields, Times) {
    using H = ChartImportParser::Hms;
    // A labelled time is read with its AM or PM: 12:30 AM is 0:30 and 7:05 pm is 19:05. Minutes
    // and seconds past 59 are held there, so 23:61:75 gives 23:59:59. A zone line must not pass
    // for a time, or an offset of 05:30 would become the hour of birth.
    const struct {
        QString text;
        // Counted from 0. The value 5 lies past the end of the one-line texts, so in those cases
        // the label alone can lead to the time; 0 makes the first line the date's own line.
        int dateLine;
        std::optional<H> want;
    } cases[] = {
        {"Time of Birth: 12:30 AM", 5, H{0, 30, 0}},
        {"Time of Birth: 12:30 PM", 5, H{12, 30, 0}},
        {"Time: 7:05 pm", 5, H{19, 5, 0}},
        {"Time: 7:05 p.m.", 5, H{19, 5, 0}},
        {"Time: 5:15", 5, H{5, 15, 0}},
        {"Time: 10:305", 5, std::nullopt},
        {"TOB = 23:61:75", 5, H{23, 59, 59}},
        // A sunrise line is passed over; the date's own line is searched whatever it holds.
        {"Date: 1990-01-02 (Sunrise 06:55)\nTime: 06:10 (Sunrise)", 0, H{6, 55, 0}},
        {"Date: 1990-01-02\n04:20:10", 0, H{4, 20, 10}},
        {"Date: 1990-01-02\nTimezone 05:30", 0, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChartImportParser::extractTime(ChartImportParser::splitLines(c.text), c.dateLine), c.want)
            << c.text.toStdString();
}

TEST(ChartImportFields, Coordinates) {
    // The sign or the letter applies to the whole angle: 22°34'12" S is -(22 + 34/60 + 12/3600) =
    // -22.57, and -33:52 is -(33 + 52/60), not -33 + 52/60. The letter may stand between degrees
    // and minutes, as in 22N35, and then no label is needed.
    const struct {
        QString text;
        // Both are checked in each case, so a latitude line must also yield no longitude, and the
        // other way round.
        std::optional<double> lat, lon;
    } cases[] = {
        {"Latitude: 22N35", 22 + 35 / 60.0, std::nullopt},
        {"Latitude: 28N40'00", 28 + 40 / 60.0, std::nullopt},
        {"Latitude: 22°34'12\" S", -22.57, std::nullopt},
        {"Longitude: 77E13'00", std::nullopt, 77 + 13 / 60.0},
        {"Longitude: 77.2090 E", std::nullopt, 77.209},
        {"Longitude: 200", std::nullopt, std::nullopt},
        {"Long 74.0 W", std::nullopt, -74.0},
        {"Lat: -33:52", -(33 + 52 / 60.0), std::nullopt},
        {"Born at 22N35 in the city", 22 + 35 / 60.0, std::nullopt},
        {"Place: 40° N 43, 74 W 00", 40 + 43 / 60.0, -74.0},
        // Degrees outside the globe are no coordinates.
        {"Latitude: 95N30\nLongitude: 190E00", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const QStringList lines = ChartImportParser::splitLines(c.text);
        const auto lat = ChartImportParser::extractLatitude(lines, c.text);
        const auto lon = ChartImportParser::extractLongitude(lines, c.text);
        // ASSERT, because the checks below read the wanted value whenever one was found; going on
        // after a mismatch would read an empty optional.
        ASSERT_EQ(lat.has_value(), c.lat.has_value()) << c.text.toStdString();
        ASSERT_EQ(lon.has_value(), c.lon.has_value()) << c.text.toStdString();
        if (lat) {
            EXPECT_NEAR(*lat, *c.lat, 1e-9) << c.text.toStdString();
        }
        if (lon) {
            EXPECT_NEAR(*lon, *c.lon, 1e-9) << c.text.toStdString();
        }
    }
}

TEST(ChartImportFields, Zones) {
    // The longitude settles a doubtful sign: -5:30:00 at 77.2 E is taken as +5.5, while -5:00 at
    // 74 W stays -5. Words in the line outweigh it, so "West of GMT" gives -5 even at 80 E. At
    // longitude 0 the sign stays as written, as with GMT-3.
    const struct {
        QString text;
        double lon;
        QString place;
        std::optional<double> want;
    } cases[] = {
        {"Time Zone: 5:30 (East of GMT)", 0, "", 5.5},
        {"Timezone: -5:30:00", 77.2, "", 5.5},
        {"Time Zone: -5:00", -74, "", -5.0},
        {"TZ: GMT-3", 0, "", -3.0},
        {"Timezone: +05:45", 0, "", 5.75},
        {"Time Zone: 5:00 (West of GMT)", 80, "", -5.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChartImportParser::extractTimezone(ChartImportParser::splitLines(c.text), c.lon), c.want)
            << c.text.toStdString();
    // No number, or no line: the file states no zone.
    for (const char *text : {"Timezone: IST", "Nothing here"})
        EXPECT_FALSE(ChartImportParser::extractTimezone(ChartImportParser::splitLines(QString::fromLatin1(text)), 80))
            << text;
}

// A report without a zone takes the place's legal offset at the birth moment, and says so.
TEST(ChartImportFields, AReportWithoutAZoneTakesThePlacesOffsetAtTheBirth) {
    struct Case { const char *text; double zone; bool stated; };
    // Dates are day first: 04/07/1975 is 4 July, when London kept summer time, and 04/01/1975 is 4
    // January, when it did not. The last case has the same birth as the first but states 0:00, and
    // the stated zone must win over the place's offset.
    const Case cases[] = {
        {"Name: A\nDate of Birth: 04/07/1975\nTime of Birth: 23:10\nPlace: London\n"
         "Latitude: 51.5074 N\nLongitude: 0.1278 W",
         1.0, false},
        {"Name: B\nDate of Birth: 04/01/1975\nTime of Birth: 23:10\nPlace: London\n"
         "Latitude: 51.5074 N\nLongitude: 0.1278 W",
         0.0, false},
        {"Name: C\nDate of Birth: 12/03/1990\nTime of Birth: 10:00\nPlace: Bengaluru\n"
         "Latitude: 12.9716 N\nLongitude: 77.5946 E",
         5.5, false},
        {"Name: D\nDate of Birth: 01/06/1943\nTime of Birth: 10:00\nPlace: Kolkata\n"
         "Latitude: 22.5726 N\nLongitude: 88.3639 E",
         6.5, false},
        {"Name: E\nDate of Birth: 04/07/1975\nTime of Birth: 23:10\nPlace: London\n"
         "Latitude: 51.5074 N\nLongitude: 0.1278 W\nTime Zone: 0:00",
         0.0, true},
    };
    for (const Case &c : cases) {
        const ImportedChartData d = ChartImportParser::parse(QString::fromLatin1(c.text), QString(), ChartImportFormat::Auto, {});
        EXPECT_DOUBLE_EQ(d.timezone, c.zone) << c.text;
        // The second and the last case both end at 0.0, so the offset cannot tell a stated zone
        // from a derived one; this flag can.
        EXPECT_EQ(d.timezoneStated, c.stated) << c.text;
        // Checked in both directions: the warning has to appear when the zone was derived and has
        // to be absent when the file gave it.
        EXPECT_EQ(d.warnings.join(' ').contains(QStringLiteral("states no time zone")), !c.stated) << c.text;
    }
}

TEST(ChartImportFields, NamePlaceAyanamsaGender) {
    // One pair on either side of the length limit: an unlabelled line of 45 characters may be a
    // name, one of 46 is passed over.
    const QString line45(45, QLatin1Char('a')), line46(46, QLatin1Char('b'));
    // The order of sources is a labelled name, then the first plain line that could be a name,
    // then the file name, then "Imported Chart". Lines naming the program, lines with a colon and
    // lines beginning with a digit do not count as names.
    const struct {
        QString text, file, name;
    } names[] = {
        {"Native = Lila Example\nName: Other", "", "Lila Example"},
        {"Parashara's Light\nDate 1\n9 planets\n" + line46 + "\nA: B\n" + line45, "", line45},
        {"PARASHARA demo\n" + line46, "C:\\charts\\my_chart-2.txt", "my chart 2"},
        {"12:00", "chart", "chart"},
        {"1 2 3", "", "Imported Chart"},
    };
    for (const auto &n : names)
        EXPECT_EQ(ChartImportParser::extractName(ChartImportParser::splitLines(n.text), n.file), n.name)
            << n.text.toStdString();
    // After the last slash there is just a blank, so there is no name to give. In the next check
    // the last ending alone is removed, and the inner dot stays.
    EXPECT_EQ(ChartImportParser::nameFromFileName(QStringLiteral("/a/b.c/ ")), std::nullopt);
    EXPECT_EQ(ChartImportParser::nameFromFileName(QStringLiteral("archive.tar.gz")), QStringLiteral("archive.tar"));

    // Without labels, the place is gathered from lines after the ayanamsha, which is why "Delhi"
    // and "India" alone give nothing. Blank lines, repeats, numbered lines and lines with a colon
    // are passed over, and gathering ends at three parts, so Earth is left out. A labelled birth
    // place wins over City, and a state equal to the city is not written twice.
    const struct {
        QString text, place;
    } places[] = {
        {"Ayanamsha : -24:08:50 Lahiri\nDelhi\n\nIndia\nDelhi\n12 houses\nNote: x\nAsia\nEarth", "Delhi, India, Asia"},
        {"City: Pune\nState: Pune\nCountry: India", "Pune, India"},
        {"Birth Place = Varanasi\nCity: Pune", "Varanasi"},
        {"Delhi\nIndia", ""},
    };
    for (const auto &p : places)
        EXPECT_EQ(ChartImportParser::extractPlace(ChartImportParser::splitLines(p.text)), p.place)
            << p.text.toStdString();

    // KP counts as a word of its own, in contrast to KPX, which leaves the default. Code "1" is
    // the answer both for Lahiri and for a text that names nothing known.
    const struct {
        const char *text, *code;
    } ayanamsas[] = {{"Place: Ramanathapuram", "2"}, {"System: KP", "3"}, {"Krishnamurti Paddhati", "3"},
                     {"KPX Lahiri", "1"},            {"Lahiri", "1"}};
    for (const auto &a : ayanamsas)
        EXPECT_EQ(ChartImportParser::extractAyanamsha(QLatin1String(a.text)), QLatin1String(a.code)) << a.text;

    // Female needs a label and the whole word, in either case of letters. "F", "Females" or the
    // word without a label leave the default, Male.
    const struct {
        const char *text, *gender;
    } genders[] = {{"Sex: Female", "Female"}, {"gender = female", "Female"}, {"Gender: F", "Male"},
                   {"Gender: Females", "Male"}, {"Female", "Male"}};
    for (const auto &g : genders)
        EXPECT_EQ(ChartImportParser::extractGender(QLatin1String(g.text)), QLatin1String(g.gender)) << g.text;
}

TEST(ChartImportFields, XmlEntitiesAndNearestPlaces) {
    // Named entities are replaced, but a numeric one such as &#65; stays as it is written.
    EXPECT_EQ(ChartImportParser::decodeXmlEntities(QStringLiteral("A &amp;lt; &quot;B&quot; &apos;&#65;")),
              QStringLiteral("A < \"B\" '&#65;"));
    // Nearness has a limit. 22.0, 88.9 still counts as Kolkata, while 19.07, 73.5, about 0.6
    // degrees east of the point that gave Mumbai in the worked examples, gets no city.
    EXPECT_EQ(ChartImportParser::guessNearestPlace(22.0, 88.9), QStringLiteral("Kolkata / Howrah, India"));
    EXPECT_EQ(ChartImportParser::guessNearestPlace(19.07, 73.5), std::nullopt);
}
