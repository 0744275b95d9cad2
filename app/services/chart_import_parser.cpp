// Chart import, second stage: chart text to the birth data of one chart.
// Patterns are QRegularExpression (PCRE2 keeps its backtracking off the
// stack); each is compiled once.
#include "services/chart_import_parser.h"

#include "utils/astro_calc.h"
#include "utils/birth_moment.h"
#include "utils/numeric.h"

#include <QRegularExpression>
#include <cmath>

namespace vt {

using chart_import::readDecimal;

// ParasharaLight9 leaves the switch by break, so its name also serves as the final return for a
// value outside the enumeration.
QString chartImportFormatName(ChartImportFormat format) {
    switch (format) {
    case ChartImportFormat::Auto: return QStringLiteral("auto");
    case ChartImportFormat::Jhora: return QStringLiteral("jhora");
    case ChartImportFormat::ParasharaLight9: break;
    }
    return QStringLiteral("parasharaLight9");
}

namespace {

using RE = QRegularExpression;
constexpr auto CI = QRegularExpression::CaseInsensitiveOption;

// Word boundaries of ASCII word characters.
#define WS_ "(?<![A-Za-z0-9_])"
#define WE_ "(?![A-Za-z0-9_])"
// This macro brings its own capture group, so the month takes a number in every pattern that uses
// it. The two boundary macros are lookarounds that capture and consume nothing, so they leave the
// group numbers alone.
#define MONTHS_ "(january|jan|february|feb|march|mar|april|apr|may|june|jun|july|jul|august|aug|september|sept|sep|october|oct|november|nov|december|dec)"

// A labelled line: a label, optional whitespace, a separator (optional when
// said), optional whitespace and the value.
RE labelled(const char *labels, bool separatorOptional = false) {
    // The labels sit in a non-capturing group, which keeps the value in group 1 however many
    // alternatives a caller passes. The pattern is anchored at the line start and needs at least
    // one character of value, so "Name:" with nothing after it does not match. With an optional
    // separator, "Latitude 28N36" matches as well as "Latitude: 28N36".
    return RE(QStringLiteral("^(?:%1)\\s*[:=\\-]%2\\s*(.+)$")
                  .arg(QLatin1String(labels), separatorOptional ? QStringLiteral("?") : QString()),
              CI);
}

// Callers pass a trimmed line, because the label must stand at its very start. A nullopt means the
// line does not carry this label with a value.
std::optional<QString> labelValue(const RE &label, const QString &line) {
    const auto m = label.match(line);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).trimmed();
}

// Only the first three letters count, so "Sep", "Sept" and "September" all give 9. An unknown name
// gives 0, which validDate then refuses.
int monthNumber(const QString &name) {
    static const char *const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString l = name.left(3).toLower();
    for (int i = 0; i < 12; ++i)
        if (l == QLatin1String(names[i])) return i + 1;
    return 0;
}

// The lower bounds of 1 also catch the 0 that toInt and monthNumber return for text they cannot
// read, so a failed field cannot turn into a date.
bool validDate(int y, int m, int d) { return y >= 1800 && y <= 2200 && m >= 1 && m <= 12 && d >= 1 && d <= 31; }

// The fallback also covers an optional group that took no part in a match: its capture is empty,
// so the seconds of "10:15" become 0.
int toInt(const QString &s, int fallback = 0) {
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : fallback;
}

// Whole number text ("12", "-3"), nothing else.
std::optional<qint64> readWhole(const QString &s) {
    // The pattern decides the form and toLongLong the range. Digits that do not fit 64 bits
    // therefore end as nullopt too, not as a wrapped number.
    static const RE whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(s).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// The width is a minimum: 5 at width 2 becomes "05", while a longer number is kept whole.
QString pad(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

QString formatDob(int y, int m, int d) { return pad(y, 4) + QLatin1Char('-') + pad(m, 2) + QLatin1Char('-') + pad(d, 2); }
QString formatTob(int h, int m, int s) { return pad(h, 2) + QLatin1Char(':') + pad(m, 2) + QLatin1Char(':') + pad(s, 2); }

QString twoDecimals(double v) { return QString::number(roundTo(v, 2), 'f', 2); }

// Gives a chart without a place name something readable. Near one of the cities known to
// guessNearestPlace it is that city's name, otherwise the numbers: 12.9716 and 77.5946 become
// "12.97, 77.59".
QString placeOrCoordinates(double lat, double lon) {
    if (auto p = ChartImportParser::guessNearestPlace(lat, lon)) return *p;
    return twoDecimals(lat) + QStringLiteral(", ") + twoDecimals(lon);
}

// The arguments yi, mi and di are capture group numbers, since each date pattern orders its fields
// differently. The line argument is stored as the date's line index, which extractTime later uses
// to look for a clock time nearby.
std::optional<ChartImportParser::ParsedDate> dateFromMatch(const QRegularExpressionMatch &m, int yi, int mi, int di,
                                                          bool monthByName, int line) {
    if (!m.hasMatch()) return std::nullopt;
    const int y = toInt(m.captured(yi));
    const int mo = monthByName ? monthNumber(m.captured(mi)) : toInt(m.captured(mi));
    const int d = toInt(m.captured(di));
    if (!validDate(y, mo, d)) return std::nullopt;
    return ChartImportParser::ParsedDate{y, mo, d, line};
}

// Groups are day, month name, year: "29 Jan 2021" gives 29, Jan, 2021. Callers therefore pass 3,
// 2, 1 to dateFromMatch.
const RE &dmyRe() {
    static const RE r(QStringLiteral(WS_ "([0-9]{1,2})[\\s\\-/]+" MONTHS_ "\\s*,?\\s*([0-9]{4})" WE_), CI);
    return r;
}
// Groups are month name, day, year: "December 18, 1984" gives December, 18, 1984, read with the
// indexes 3, 1, 2.
const RE &mdyRe() {
    static const RE r(QStringLiteral(WS_ MONTHS_ "\\s+([0-9]{1,2})\\s*,?\\s*([0-9]{4})" WE_), CI);
    return r;
}
const RE &ymdRe() {
    static const RE r(QStringLiteral(WS_ "([0-9]{4})[\\-/]([0-9]{1,2})[\\-/]([0-9]{1,2})" WE_));
    return r;
}
// The pattern fixes only the year as last. Whether the first two numbers are day and month or the
// reverse is settled by the caller.
const RE &dmyNumRe() {
    static const RE r(QStringLiteral(WS_ "([0-9]{1,2})[\\-/]([0-9]{1,2})[\\-/]([0-9]{4})" WE_));
    return r;
}
// A cheap test for a clock time somewhere in a line. It has no closing boundary, as the match is
// not used for its value.
const RE &clockStartRe() {
    static const RE r(QStringLiteral(WS_ "[0-9]{1,2}:[0-9]{2}"));
    return r;
}
const RE &clockRe() {
    // Three endings are allowed after the digits: am or pm as a whole word, the dotted forms, or
    // no word character at all. The last one lets "10:15 amber" match as plain 10:15 and refuses
    // "10:155". At most one of groups 4 and 5 is filled.
    static const RE r(QStringLiteral(WS_ "([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?"
                                     "(?:\\s*(am|pm)(?![A-Za-z0-9_])|\\s*(a\\.m\\.|p\\.m\\.)|(?![A-Za-z0-9_]))"),
                      CI);
    return r;
}

// The year-first form is tried first because its field order is unambiguous. If its fields fail
// the range check, the year-last form still gets its turn.
std::optional<ChartImportParser::ParsedDate> tryParseNumericDate(const QString &text, int line) {
    if (auto d = dateFromMatch(ymdRe().match(text), 1, 2, 3, false, line)) return d;
    const auto m = dmyNumRe().match(text);
    if (!m.hasMatch()) return std::nullopt;
    int a = toInt(m.captured(1)), b = toInt(m.captured(2));
    const int y = toInt(m.captured(3));
    // Day before month is the default, so "05/06/1990" is 5 June. The two are exchanged only when
    // the second number cannot be a month and the first can: "12/18/1984" gives a = 12 and b = 18,
    // which become day 18 and month 12.
    if (b > 12 && a <= 12) std::swap(a, b);
    if (!validDate(y, b, a)) return std::nullopt;
    return ChartImportParser::ParsedDate{y, b, a, line};
}

// Reads the first clock time in the text and ignores later ones. Fields out of range are clamped
// rather than refused, so once the pattern matches there is a result: "25:10" becomes 23:10:00.
std::optional<ChartImportParser::Hms> firstClockTime(const QString &text) {
    const auto m = clockRe().match(text);
    if (!m.hasMatch()) return std::nullopt;
    int h = toInt(m.captured(1));
    const int mi = std::clamp(toInt(m.captured(2)), 0, 59);
    const int s = std::clamp(toInt(m.captured(3)), 0, 59);
    // Joining both groups works because one of them is empty, and dropping the dots makes "p.m."
    // equal to "pm".
    QString mark = (m.captured(4) + m.captured(5)).toLower();
    mark.remove(QLatin1Char('.'));
    // Noon and midnight are the special cases: "12:30 pm" stays 12:30 and "12:30 am" becomes 0:30,
    // while "1:05 pm" becomes 13:05. An hour already above 12 is left as it is even with a pm
    // mark.
    if (mark == QLatin1String("pm") && h < 12) h += 12;
    if (mark == QLatin1String("am") && h == 12) h = 0;
    return ChartImportParser::Hms{std::clamp(h, 0, 23), mi, s};
}

// A coordinate of a text report outside the globe is no coordinate.
std::optional<double> withinGlobe(std::optional<double> v, bool isLongitude) {
    if (v && std::fabs(*v) > (isLongitude ? 180.0 : 90.0)) return std::nullopt;
    return v;
}

// Searches from the most certain source to the least: labelled lines, then a compact coordinate in
// the whole text, then a spaced one. The flag picks the longitude or latitude set of patterns and
// the matching limit of 180 or 90 degrees.
std::optional<double> extractCoordinate(const QStringList &lines, const QString &text, bool isLongitude) {
    static const RE latLabel = labelled("latitude|lat", true);
    static const RE lonLabel = labelled("longitude|long|lon", true);
    // The direction letter stands directly between the digits, as in "28N36" or "77E12'45". These
    // stricter forms are tried before the spaced ones such as "28 N 36", which ordinary report
    // text could resemble more easily.
    static const RE latCompact(QStringLiteral(WS_ "[0-9]{1,2}[NS][0-9]{1,2}(?:['\u2032][0-9]{1,2})?" WE_), CI);
    static const RE lonCompact(QStringLiteral(WS_ "[0-9]{1,3}[EW][0-9]{1,2}(?:['\u2032][0-9]{1,2})?" WE_), CI);
    static const RE latSpaced(
        QStringLiteral(WS_ "[0-9]{1,2}\\s*[\u00B0\\s]\\s*[NS]\\s*[0-9]{1,2}(?:['\u2032\\s][0-9]{1,2})?" WE_), CI);
    static const RE lonSpaced(
        QStringLiteral(WS_ "[0-9]{1,3}\\s*[\u00B0\\s]\\s*[EW]\\s*[0-9]{1,2}(?:['\u2032\\s][0-9]{1,2})?" WE_), CI);
    const RE &label = isLongitude ? lonLabel : latLabel;
    // A labelled line whose value does not parse or lies outside the globe does not end the
    // search; the next labelled line gets its chance.
    for (const QString &raw : lines) {
        if (auto v = labelValue(label, raw.trimmed()))
            if (auto d = withinGlobe(ChartImportParser::parseDmsCoordinate(*v, isLongitude), isLongitude)) return d;
    }
    auto m = (isLongitude ? lonCompact : latCompact).match(text);
    if (!m.hasMatch()) m = (isLongitude ? lonSpaced : latSpaced).match(text);
    if (!m.hasMatch()) return std::nullopt;
    // The patterns above only locate the coordinate. The whole match goes through
    // parseDmsCoordinate again, so the arithmetic and the sign rule live in one place.
    return withinGlobe(ChartImportParser::parseDmsCoordinate(m.captured(0), isLongitude), isLongitude);
}

double round4(double v) { return roundTo(v, 4); }

// The content between the first <tag> and the next </tag>, any letter case.
QString tagContent(const QString &scope, const QString &tag) {
    // The opening tag is sought as literal text, so it has to appear without attributes. A missing
    // tag, a missing end tag and an empty element all give an empty string, and callers treat
    // these alike.
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    const qsizetype a = scope.indexOf(open, 0, Qt::CaseInsensitive);
    if (a < 0) return {};
    const qsizetype b = scope.indexOf(close, a + open.size(), Qt::CaseInsensitive);
    if (b < 0) return {};
    return ChartImportParser::decodeXmlEntities(scope.mid(a + open.size(), b - a - open.size()).trimmed());
}

QString birthDateMessage(const QString &label) {
    // A label that already says "data" ("Imported Chart Data") is not followed by it again.
    const QString pattern = label.endsWith(QStringLiteral(" data"), Qt::CaseInsensitive)
                                ? QStringLiteral("Could not locate Birth Date in this %1.\n")
                                : QStringLiteral("Could not locate Birth Date in this %1 data.\n");
    return pattern.arg(label) + QStringLiteral("Please include a date such as \"29 Jan 2021\", \"18-12-1984\", or "
                                               "\"December 18, 1984\".");
}

// Julian Days outside these name years that a four-digit date cannot hold.
constexpr double kFirstJulianDay = 1721423.5; // 0001-01-01 00:00
constexpr double kLastJulianDay = 5373484.0;  // 9999-12-31 12:00

QString xmlNoCoordinatesMessage() {
    return QStringLiteral("This Parashara's Light XML file has no coordinates of the birth place (<Latitude> and "
                          "<Longitude>), and its place is not in the city atlas. Add them to the file, or paste the "
                          "chart's text with its latitude and longitude.");
}

// Reads the birth fields by tag name through tagContent, without an XML parser. It throws when the
// birth date is unusable or when neither the file nor the lookup yields coordinates; a missing
// name, gender or place text has a substitute.
ImportedChartData parseParasharaXml(const QString &text, const QString &fileName, const ImportPlaceLookup &lookup) {
    QString scope = text;
    // Narrowing to the first BirthInfo element matters because tagContent takes the first matching
    // tag, and a City or Longitude elsewhere in the file could come earlier. The 11 is the length
    // of the opening tag. Without a closed element the whole text is searched.
    const qsizetype a = text.indexOf(QLatin1String("<BirthInfo>"), 0, Qt::CaseInsensitive);
    if (a >= 0) {
        const qsizetype b = text.indexOf(QLatin1String("</BirthInfo>"), a + 11, Qt::CaseInsensitive);
        if (b >= 0) scope = text.mid(a + 11, b - a - 11);
    }
    ImportedChartData d;
    d.format = ChartImportFormat::ParasharaLight9;
    d.sourceLabel = QStringLiteral("Parashara's Light 9.0 (.xml)");
    QStringList parts;
    for (const char *t : {"FirstName", "LastName"}) {
        const QString v = tagContent(scope, QLatin1String(t));
        if (!v.isEmpty()) parts << v;
    }
    d.name = parts.join(QLatin1Char(' ')).simplified();
    if (d.name.isEmpty())
        d.name = ChartImportParser::nameFromFileName(fileName).value_or(QStringLiteral("Parashara's Light Chart"));
    // Only the exact text "1" gives Female; any other content, or no Gender tag, gives Male.
    d.gender = tagContent(scope, QStringLiteral("Gender")) == QLatin1String("1") ? QStringLiteral("Female")
                                                                                  : QStringLiteral("Male");
    const auto jd = readDecimal(tagContent(scope, QStringLiteral("BirthDate")));
    // The test for a value must come first, since the comparisons dereference it. The bounds keep
    // the year within four digits, which formatDob relies on for its fixed layout.
    if (!jd || *jd < 1000000.0 || *jd < kFirstJulianDay || *jd > kLastJulianDay)
        throw ChartImportException(
            QStringLiteral("Could not parse <BirthDate> Julian Day from this Parashara's Light XML file."));
    // One number carries both the date and the clock time. It is split without applying any zone,
    // so the result is the local time as the file states it.
    const auto when = ChartImportParser::julianDayToLocalDateTime(*jd);
    d.dob = formatDob(when.year, when.month, when.day);
    d.tob = formatTob(when.hour, when.minute, when.second);
    const auto num = [&](const char *tag, double fallback) {
        return readDecimal(tagContent(scope, QLatin1String(tag))).value_or(fallback);
    };
    // Longitude and TimeZone count west as positive in this format, while the result counts east
    // as positive, so both are negated. Latitude keeps its sign.
    const auto westLon = readDecimal(tagContent(scope, QStringLiteral("Longitude")));
    const auto northLat = readDecimal(tagContent(scope, QStringLiteral("Latitude")));
    bool haveLat = northLat.has_value(), haveLon = westLon.has_value();
    double lat = northLat.value_or(0), lon = -westLon.value_or(0);
    // DST is added after the sign change. A TimeZone of 5 with a DST of 1 gives -5 + 1 = -4, and
    // -5.5 with no DST gives 5.5.
    const double zone = -num("TimeZone", -5.5) + num("DST", 0.0);
    const QString city = tagContent(scope, QStringLiteral("City"));
    const QString state = tagContent(scope, QStringLiteral("State"));
    const QString country = tagContent(scope, QStringLiteral("Country"));
    QStringList place;
    if (!city.isEmpty()) place << city;
    // A state that repeats the city or carries the "(GENERAL)" marker would add nothing to the
    // place text, which is also the key handed to the lookup.
    if (!state.isEmpty() && state != city && !state.toUpper().contains(QLatin1String("(GENERAL)"))) place << state;
    if (!country.isEmpty()) place << country;
    const QString placeText = place.join(QStringLiteral(", "));
    // Missing coordinates come from the atlas by the file's place, as for a
    // report; never from a default place the file does not name.
    if ((!haveLat || !haveLon) && !placeText.isEmpty() && lookup) {
        // Only the missing half is taken from the atlas, so a coordinate the file does state is
        // never overwritten. When the lookup finds nothing the flags stay false and the check
        // below throws.
        if (const auto found = lookup(placeText)) {
            if (!haveLat) lat = found->latitude;
            if (!haveLon) lon = found->longitude;
            haveLat = haveLon = true;
            d.warnings << QStringLiteral("Resolved coordinates for %1 from offline city atlas.").arg(placeText);
        }
    }
    if (!haveLat || !haveLon) throw ChartImportException(xmlNoCoordinatesMessage());
    d.place = place.isEmpty() ? placeOrCoordinates(lat, lon) : placeText;
    d.latitude = round4(lat);
    d.longitude = round4(lon);
    d.timezone = roundTo(zone, 2);
    d.timezoneStated = true;
    return d;
}

// A line of a ".jhd" file that holds a value rather than a place name.
bool isJhdValueLine(const QString &line) {
    // Accepts digit groups joined by points or colons, such as "10:15:30", which are values
    // although they do not read as one decimal number.
    static const RE groups(QStringLiteral("^[+-]?[0-9]+(?:[.:][0-9]+)*$"));
    return readDecimal(line).has_value() || groups.match(line).hasMatch();
}

// Works by line position: month, day, year, time, zone, longitude, latitude, then free lines. The
// lines are indexed without a size check, so looksLikeJhdNumeric must have accepted them first, as
// parse makes sure. That check also keeps the three date numbers within int range.
ImportedChartData parseJhdNumeric(const QStringList &lines, const QString &fileName) {
    const auto line = [&](int i) { return lines[i].trimmed(); };
    ImportedChartData d;
    d.format = ChartImportFormat::Jhora;
    d.sourceLabel = QStringLiteral("Jagannatha Hora (.jhd)");
    d.name = ChartImportParser::nameFromFileName(fileName).value_or(QStringLiteral("JHora Chart"));
    const int month = int(readWhole(line(0)).value_or(1));
    const int day = int(readWhole(line(1)).value_or(1));
    const int year = int(readWhole(line(2)).value_or(2000));
    const auto t = ChartImportParser::parseJhdTimeLine(line(3));
    // Zone and longitude are west-positive here and are turned to east-positive; latitude is not.
    // A zone line of "-5.300000" reads as -5 hours 30 minutes, that is -5.5, and is stored as 5.5.
    const double zone = -ChartImportParser::parseJhdSignedSexagesimal(line(4));
    const double lon = -ChartImportParser::parseJhdSignedSexagesimal(line(5));
    const double lat = ChartImportParser::parseJhdSignedSexagesimal(line(6));
    QStringList parts;
    // Up to three lines after the seven fixed ones form the place. Blank lines, numeric values and
    // lines starting with "#" are passed over without counting towards the three.
    for (int i = 7; i < lines.size() && parts.size() < 3; ++i) {
        const QString l = line(i);
        if (l.isEmpty() || isJhdValueLine(l) || l.startsWith(QLatin1Char('#'))) continue;
        QString p = l;
        // The caret stands for a space within a name, so "New^Delhi" becomes "New Delhi".
        p.replace(QLatin1Char('^'), QLatin1Char(' '));
        // A line of separators only names no place.
        if (!p.trimmed().isEmpty()) parts << p.trimmed();
    }
    d.dob = formatDob(year, month, day);
    d.tob = formatTob(t.hour, t.minute, t.second);
    d.place = parts.isEmpty() ? placeOrCoordinates(lat, lon) : parts.join(QStringLiteral(", "));
    d.latitude = round4(lat);
    d.longitude = round4(lon);
    d.timezone = roundTo(zone, 2);
    d.timezoneStated = true;
    return d;
}

// The order of steps matters: the time search needs the line of the date, the atlas needs the
// place, and the zone needs the coordinates. Of the gaps in a report only a missing date throws
// here. A missing time, coordinate or zone is filled in and reported in the warnings.
ImportedChartData parseTextReport(const QStringList &lines, const QString &text, ChartImportFormat format,
                                  const QString &fileName, const QString &label, const ImportPlaceLookup &lookup) {
    ImportedChartData d;
    d.format = format;
    d.sourceLabel = label;
    d.name = ChartImportParser::extractName(lines, fileName);
    const auto date = ChartImportParser::extractDate(lines);
    if (!date) throw ChartImportException(birthDateMessage(label));
    auto time = ChartImportParser::extractTime(lines, date->lineIndex);
    if (!time) {
        d.warnings << QStringLiteral("Birth time was not explicitly found; defaulted to 12:00:00.");
        time = ChartImportParser::Hms{12, 0, 0};
    }
    QString place = ChartImportParser::extractPlace(lines);
    auto lon = ChartImportParser::extractLongitude(lines, text);
    auto lat = ChartImportParser::extractLatitude(lines, text);
    // As in the XML path, the atlas fills only the coordinates the report lacks and is asked only
    // when a place name was found and a lookup was supplied.
    if ((!lat || !lon) && !place.isEmpty() && lookup) {
        if (auto city = lookup(place)) {
            if (!lat) lat = city->latitude;
            if (!lon) lon = city->longitude;
            d.warnings << QStringLiteral("Resolved coordinates for %1 from offline city atlas.").arg(place);
        }
    }
    // Last resort once both the text and the atlas have failed. The warning tells the user that
    // the position is an assumption.
    if (!lat || !lon) {
        d.warnings << QStringLiteral("Latitude/Longitude missing; defaulted to New Delhi (28.6139, 77.2090).");
        if (!lat) lat = 28.6139;
        if (!lon) lon = 77.209;
        if (place.isEmpty()) place = QStringLiteral("New Delhi, India");
    }
    if (place.isEmpty()) place = placeOrCoordinates(*lat, *lon);
    std::optional<double> zone = ChartImportParser::extractTimezone(lines, *lon);
    // Has to be recorded before the block below fills in the zone, or a computed offset would pass
    // for one the file stated.
    d.timezoneStated = zone.has_value();
    if (!zone) {
        // The offset depends on both the place and the moment, so it is computed from the birth
        // date, time and final coordinates rather than from a fixed zone.
        const BirthMoment moment = BirthMoment::at(
            CivilDateTime::rolled(date->year, date->month, date->day, time->hour, time->minute, time->second), *lat,
            *lon);
        zone = moment.offsetHours();
        d.warnings << QStringLiteral("The file states no time zone; used %1, the place's offset at the birth moment.")
                          .arg(moment.description());
    }
    d.dob = formatDob(date->year, date->month, date->day);
    d.tob = formatTob(time->hour, time->minute, time->second);
    d.place = place;
    d.latitude = round4(*lat);
    d.longitude = round4(*lon);
    d.timezone = roundTo(*zone, 2);
    d.ayanamsa = ChartImportParser::extractAyanamsha(text);
    d.gender = ChartImportParser::extractGender(text);
    return d;
}

} // namespace

QStringList ChartImportParser::splitLines(const QString &text) {
    QString t = text.trimmed();
    // CRLF pairs are replaced before lone carriage returns; the other way round each Windows line
    // end would produce an extra empty line. Such lines would upset the positional reading of a
    // ".jhd" file and the next-line search in extractTime.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// Chooses a reader from the requested format and from marks in the text, in a fixed order: XML,
// numeric ".jhd", Jagannatha Hora report, then the general text report. Input that is blank after
// trimming throws before any detection.
ImportedChartData ChartImportParser::parse(const QString &input, const QString &fileName, ChartImportFormat format,
                                           const ImportPlaceLookup &lookup) {
    const QString text = input.trimmed();
    if (text.isEmpty()) throw ChartImportException(QStringLiteral("No chart data found to import."));
    // XML tags win over everything except an explicit request for Jhora, so a file marked as
    // Parashara XML is read as such even when its name ends in ".jhd".
    if ((text.contains(QLatin1String("<BirthInfo>")) || text.contains(QLatin1String("<BirthData"))) &&
        format != ChartImportFormat::Jhora)
        return parseParasharaXml(text, fileName, lookup);
    const QStringList lines = splitLines(text);
    const bool numeric = looksLikeJhdNumeric(lines);
    const bool jhoraMarks = text.contains(QLatin1String("East of GMT")) || text.contains(QLatin1String("West of GMT")) ||
                            text.contains(QLatin1String("Jagannatha Hora"));
    static const RE tzLabel(QStringLiteral("timezone\\s*:"), CI), lonLabel(QStringLiteral("longitude\\s*:"), CI),
        latLabel(QStringLiteral("latitude\\s*:"), CI);
    // These marks affect only the source label. A text without them still goes through the same
    // report reader, under the label "Imported Chart Data".
    const bool plMarks = text.contains(QLatin1String("Parashara")) ||
                         (tzLabel.match(text).hasMatch() && lonLabel.match(text).hasMatch() && latLabel.match(text).hasMatch());
    // In Auto mode either the content or the file extension leads here. The numeric form is
    // checked before the report marks, since it is the stricter test.
    if (format == ChartImportFormat::Jhora ||
        (format == ChartImportFormat::Auto && (numeric || fileName.toLower().endsWith(QLatin1String(".jhd"))))) {
        if (numeric) return parseJhdNumeric(lines, fileName);
        if (jhoraMarks)
            return parseTextReport(lines, text, ChartImportFormat::Jhora, fileName, QStringLiteral("Jagannatha Hora"),
                                   lookup);
        // An explicit choice of Jhora ends in an error when nothing fits. In Auto mode a ".jhd"
        // file without recognizable content falls through to the general text report below.
        if (format == ChartImportFormat::Jhora)
            throw ChartImportException(
                QStringLiteral("Could not recognize Jagannatha Hora (.jhd) birth lines. Expected month, day, year, "
                               "time (HH.MMSS), timezone, longitude, and latitude."));
    }
    if (jhoraMarks && format == ChartImportFormat::Auto)
        return parseTextReport(lines, text, ChartImportFormat::Jhora, fileName, QStringLiteral("Jagannatha Hora"),
                               lookup);
    return parseTextReport(lines, text, ChartImportFormat::ParasharaLight9, fileName,
                           plMarks ? QStringLiteral("Parashara's Light 9.0") : QStringLiteral("Imported Chart Data"),
                           lookup);
}

// Guards the positional reader: seven filled lines, of which the first three are whole numbers in
// range for month, day and year and the next four are decimals. Lines after the seventh are not
// examined. An ordinary report fails at its first line of words.
bool ChartImportParser::looksLikeJhdNumeric(const QStringList &lines) {
    if (lines.size() < 7) return false;
    for (int i = 0; i < 7; ++i)
        if (lines[i].trimmed().isEmpty()) return false;
    const auto m = readWhole(lines[0].trimmed()), d = readWhole(lines[1].trimmed()), y = readWhole(lines[2].trimmed());
    if (!m || !d || !y || *m < 1 || *m > 12 || *d < 1 || *d > 31 || *y < 1 || *y > 3000) return false;
    for (int i = 3; i < 7; ++i)
        if (!readDecimal(lines[i].trimmed())) return false;
    return true;
}

namespace {
// MM and SS from the digits after the point, padded with zeros to six.
std::pair<int, int> minutesSeconds(const QString &after) {
    QString digits;
    // The digits are positional, not a fraction, which is why zeros are added on the right: "3"
    // becomes 300000 and means 30 minutes, and "1545" means 15 minutes 45 seconds. Either result
    // can be as high as 99, so callers check the range.
    for (QChar c : after)
        if (c.unicode() >= '0' && c.unicode() <= '9') digits += c;
    while (digits.size() < 6) digits += QLatin1Char('0');
    return {digits.mid(0, 2).toInt(), digits.mid(2, 2).toInt()};
}
// Meant for the part before a point. Empty text, as in ".30", or text that is not a whole number
// counts as 0.
double wholeBefore(const QString &s) {
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    return ok && readWhole(s) ? double(v) : 0.0;
}
} // namespace

// Reads D.MMSS, falling back to an ordinary decimal when the digits cannot be minutes: "5.30"
// gives 5 + 30/60 = 5.5, while "77.75" has 75 in the minutes position and stays 77.75. Text
// without a point is taken as a plain number, or 0 if unreadable.
double ChartImportParser::parseJhdSignedSexagesimal(const QString &raw) {
    QString t = raw.trimmed();
    // The sign is taken off the text and applied at the end. A value such as "-0.30" would
    // otherwise lose it, because its whole part is zero; this way it gives -0.5.
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    double v;
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        v = readDecimal(t).value_or(0.0);
    } else {
        const double d = wholeBefore(t.left(dot));
        const auto [mm, ss] = minutesSeconds(t.mid(dot + 1));
        v = mm < 60 ? d + mm / 60.0 + ss / 3600.0 : readDecimal(t).value_or(d);
    }
    return negative ? -v : v;
}

// Follows the same D.MMSS or decimal rule as the signed values, but yields a clock time: "10.1545"
// is 10:15:45. An hour alone is accepted, and an unreadable one without a point becomes 12. Each
// field is clamped to what a clock can show.
ChartImportParser::Hms ChartImportParser::parseJhdTimeLine(const QString &raw) {
    QString t = raw;
    t.remove(QLatin1Char('+'));
    t = t.trimmed();
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        const auto h = readWhole(t);
        return {int(std::clamp<qint64>(h.value_or(12), 0, 23)), 0, 0};
    }
    const double h = wholeBefore(t.left(dot));
    const auto [mm, ss] = minutesSeconds(t.mid(dot + 1));
    // Minutes are below 60 at this point, but seconds may still reach 99 and are held at 59.
    if (mm < 60) return {int(std::clamp(h, 0.0, 23.0)), std::clamp(mm, 0, 59), std::clamp(ss, 0, 59)};
    // A minutes position of 60 or more marks decimal hours: "10.75" is 10.75 * 3600 = 38700
    // seconds, or 10:45:00.
    const double hours = readDecimal(t).value_or(h);
    // Clamping the hours first keeps the product well inside the range of qint64, where the
    // conversion is defined. Rounding to whole seconds before the split lets carries work: 10.9999
    // hours is 39599.64 seconds, rounds to 39600 and gives 11:00:00.
    const double sd = std::round(std::clamp(hours, -1e6, 1e6) * 3600.0);
    const qint64 s = qint64(sd);
    return {int(std::clamp<qint64>(s / 3600, 0, 23)), int(std::clamp<qint64>((s % 3600) / 60, 0, 59)),
            int(std::clamp<qint64>(s % 60, 0, 59))};
}

// Splits a Julian Day into calendar date and clock time with no zone shift. For 2451545.0, z is
// 2451545 and f is 0.5; then alpha = 15, a = 2451558, b = 2453082, c = 6715, d = 2452653 and e =
// 14. This gives day 1, month 1, year 6715 - 4715 = 2000, at 12:00:00.
ChartImportParser::LocalDateTime ChartImportParser::julianDayToLocalDateTime(double jd) {
    // Julian Days begin at noon. Adding a half moves the boundary to midnight, so z counts whole
    // civil days and f is the elapsed part of the day.
    const double z = std::floor(jd + 0.5);
    const double f = jd + 0.5 - z;
    double a = z;
    // Day 2299161 is 15 October 1582, the first day of the Gregorian calendar. From there on the
    // skipped century leap days are corrected for; earlier days come out in the Julian calendar.
    if (z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    LocalDateTime out;
    out.day = int(b - d - std::floor(30.6001 * e));
    // The computation runs on years that start in March, so January and February appear as months
    // 14 and 15. They are moved back here, and the year formula below adds the matching one.
    out.month = int(e >= 14 ? e - 13 : e - 1);
    out.year = int(out.month >= 3 ? c - 4716 : c - 4715);
    qint64 s = qint64(std::round(f * 86400));
    // Rounding can lift the last half second of a day to 86400, which would print as 24:00:00. The
    // date then advances by one day through QDate, which also handles the ends of months and
    // years.
    if (s >= 86400) {
        QDate next = QDate(out.year, out.month, out.day).addDays(1);
        out.year = next.year();
        out.month = next.month();
        out.day = next.day();
        s -= 86400;
    }
    out.hour = int(s / 3600);
    out.minute = int((s % 3600) / 60);
    out.second = int(s % 60);
    return out;
}

QString ChartImportParser::decodeXmlEntities(const QString &text) {
    QString t = text;
    t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&apos;"), QLatin1String("'"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return t;
}

// Tests a box of 0.6 degrees on each side of a city rather than a distance. The boxes do not
// overlap, so the order of the table has no effect. 28.5 and 77.0 lie within 0.12 and 0.21 degrees
// of the first entry and give New Delhi.
std::optional<QString> ChartImportParser::guessNearestPlace(double lat, double lon) {
    struct Known {
        double lat, lon;
        const char *name;
    };
    static const Known known[] = {{28.6139, 77.209, "New Delhi, India"},
                                  {22.57, 88.36, "Kolkata / Howrah, India"},
                                  {19.07, 72.87, "Mumbai, India"}};
    for (const auto &k : known)
        if (std::fabs(lat - k.lat) < 0.6 && std::fabs(lon - k.lon) < 0.6) return QString::fromLatin1(k.name);
    return std::nullopt;
}

// ---------------------------------------------------------------- field readers

QString ChartImportParser::extractName(const QStringList &lines, const QString &fileName) {
    // A labelled name anywhere in the text wins. Failing that, a likely title line near the top is
    // used, then the file name, then a fixed text, so the result is never empty.
    static const RE label = labelled("name|native|person|chart\\s*name|client");
    for (const QString &l : lines)
        if (auto v = labelValue(label, l.trimmed()); v && !v->isEmpty()) return *v;
    // Only the first eight lines are considered, as a bare name is plausible only near the top.
    // The tests below drop program titles, date and time lines, lines that start with a digit, and
    // lines that hold a colon or are longer than 45 characters.
    for (int i = 0; i < std::min<qsizetype>(8, lines.size()); ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty()) continue;
        const QString low = t.toLower();
        if (low.contains(QLatin1String("parashara")) || low.contains(QLatin1String("jagannatha")) ||
            low.contains(QLatin1String("birth chart")) || low.contains(QLatin1String("1st h.")))
            continue;
        if (low.startsWith(QLatin1String("date")) || low.startsWith(QLatin1String("time"))) continue;
        if (t[0].unicode() >= '0' && t[0].unicode() <= '9') continue;
        if (t.size() > 45 || t.contains(QLatin1Char(':'))) continue;
        return t;
    }
    return nameFromFileName(fileName).value_or(QStringLiteral("Imported Chart"));
}

// Makes three passes, each over all lines, from strong evidence to weak. A labelled or month-name
// date further down therefore beats a bare numeric date above it. The returned line index refers
// to the given list.
std::optional<ChartImportParser::ParsedDate> ChartImportParser::extractDate(const QStringList &lines) {
    static const RE dateLabel(QStringLiteral("(?:date\\s*of\\s*birth|birth\\s*date|dob|date)\\s*[:=\\-]?\\s*(.+)"), CI);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const auto lm = dateLabel.match(line);
        // Behind a date label only the rest of the line is searched, so numbers before the label
        // cannot be mistaken for the date. Purely numeric dates are accepted in this pass only
        // with such a label.
        const QString searched = lm.hasMatch() ? lm.captured(1) : line;
        if (auto d = dateFromMatch(dmyRe().match(searched), 3, 2, 1, true, i)) return d;
        if (auto d = dateFromMatch(mdyRe().match(searched), 3, 1, 2, true, i)) return d;
        if (lm.hasMatch())
            if (auto d = tryParseNumericDate(searched, i)) return d;
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Second pass: a numeric date without a label is believed sooner when a clock time shares
        // its line, as in "18-12-1984 10:15".
        if (!clockStartRe().match(line).hasMatch()) continue;
        if (auto d = tryParseNumericDate(line, i)) return d;
    }
    // Last pass: a numeric date on any line, with nothing else to support it.
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (auto d = dateFromMatch(ymdRe().match(line), 1, 2, 3, false, i)) return d;
        if (auto d = dateFromMatch(dmyNumRe().match(line), 3, 2, 1, false, i)) return d;
    }
    return std::nullopt;
}

// Prefers a labelled time, then a time on the line of the date, then one on the line right after
// it. Times elsewhere are ignored, and nullopt lets the caller substitute noon with a warning.
std::optional<ChartImportParser::Hms> ChartImportParser::extractTime(const QStringList &lines, int dateLine) {
    static const RE label = labelled("time\\s*of\\s*birth|birth\\s*time|tob|time");
    // Reports also print clock values for the zone, sunrise, sunset and ishtakal; lines that
    // mention these must not supply the birth time.
    static const RE skip(QStringLiteral("timezone|time\\s*zone|sunrise|sunset|ishtakal"), CI);
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (skip.match(line).hasMatch()) continue;
        if (auto v = labelValue(label, line))
            if (auto t = firstClockTime(*v)) return t;
    }
    if (dateLine >= 0 && dateLine < lines.size())
        if (auto t = firstClockTime(lines[dateLine].trimmed())) return t;
    // The line after the date may not exist when the date is on the last line, hence the bound
    // check before the access.
    if (dateLine + 1 >= 1 && dateLine + 1 < lines.size()) {
        const QString next = lines[dateLine + 1].trimmed();
        const QString low = next.toLower();
        if (!low.contains(QLatin1String("sunrise")) && !low.contains(QLatin1String("sunset")) &&
            !low.contains(QLatin1String("ishtakal")) && !low.contains(QLatin1String("timezone")))
            if (auto t = firstClockTime(next)) return t;
    }
    return std::nullopt;
}

// Tries a labelled place first, then separate city, state and country lines, and finally the
// unlabelled lines below the ayanamsha line. An empty result is allowed: the caller then falls
// back to the coordinates.
QString ChartImportParser::extractPlace(const QStringList &lines) {
    static const RE label = labelled("place\\s*of\\s*birth|birth\\s*place|place");
    static const RE city = labelled("city"), state = labelled("state"), country = labelled("country");
    for (const QString &l : lines)
        if (auto v = labelValue(label, l.trimmed()); v && !v->isEmpty()) return *v;
    QString c, s, k;
    int ayanamsaLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // The loop does not stop at a hit, so when a label occurs more than once its last value is
        // kept. The same goes for the ayanamsha line.
        if (auto v = labelValue(city, line); v && !v->isEmpty()) c = *v;
        if (auto v = labelValue(state, line); v && !v->isEmpty()) s = *v;
        if (auto v = labelValue(country, line); v && !v->isEmpty()) k = *v;
        const QString low = line.toLower();
        if (low.startsWith(QLatin1String("ayanamsha")) || low.startsWith(QLatin1String("ayanamsa"))) ayanamsaLine = i;
    }
    QStringList parts;
    if (!c.isEmpty()) parts << c;
    if (!s.isEmpty() && s != c) parts << s;
    if (!k.isEmpty()) parts << k;
    if (!parts.isEmpty()) return parts.join(QStringLiteral(", "));
    if (ayanamsaLine < 0) return {};
    QStringList taken;
    // Collects up to three distinct lines, skipping blanks, labelled lines and lines that begin
    // with a digit. Repeats are dropped so that a city and state of the same name appear once.
    for (int i = ayanamsaLine + 1; i < lines.size() && taken.size() < 3; ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty() || t.contains(QLatin1Char(':')) || (t[0].unicode() >= '0' && t[0].unicode() <= '9') ||
            taken.contains(t))
            continue;
        taken << t;
    }
    return taken.join(QStringLiteral(", "));
}

std::optional<double> ChartImportParser::extractLatitude(const QStringList &lines, const QString &text) {
    return extractCoordinate(lines, text, false);
}

std::optional<double> ChartImportParser::extractLongitude(const QStringList &lines, const QString &text) {
    return extractCoordinate(lines, text, true);
}

// Tries three notations in turn: a letter between degrees and minutes, separated degrees and
// minutes, and a decimal number. The decimal form must come last, since it would also match just
// the 28 of "28N36" or "28:36" and lose the minutes.
std::optional<double> ChartImportParser::parseDmsCoordinate(const QString &raw, bool isLongitude) {
    static const RE letterForm(QStringLiteral("([0-9]{1,3})\\s*\u00B0?\\s*([NSEW])\\s*([0-9]{1,2})"
                                              "(?:\\s*['\u2032:]\\s*([0-9]{1,2}))?(?:\\s+([0-9]{1,2}))?"),
                               CI);
    static const RE sepForm(QStringLiteral("([0-9]{1,3})\\s*[\u00B0:]\\s*([0-9]{1,2})"
                                           "(?:\\s*['\u2032:]\\s*([0-9]{1,2}(?:\\.[0-9]+)?))?\\s*[\"\u2033]?\\s*([NSEW])?"),
                            CI);
    static const RE decimalForm(QStringLiteral("([+-]?[0-9]{1,3}(?:\\.[0-9]+)?)\\s*([NSEW])?"), CI);
    const QString t = raw.trimmed();
    const auto isNegativeLetter = [](const QString &l) {
        return l.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 ||
               l.compare(QLatin1String("W"), Qt::CaseInsensitive) == 0;
    };
    if (const auto m = letterForm.match(t); m.hasMatch()) {
        // Seconds may follow a mark (group 4) or just a space (group 5); if both are absent, the
        // empty capture reads as 0. "28N36'50" gives 28 + 36/60 + 50/3600, about 28.6139.
        const double sec = m.captured(4).isEmpty() ? m.captured(5).toDouble() : m.captured(4).toDouble();
        const double v = m.captured(1).toDouble() + m.captured(3).toDouble() / 60.0 + sec / 3600.0;
        return isNegativeLetter(m.captured(2)) ? -v : v;
    }
    if (const auto m = sepForm.match(t); m.hasMatch()) {
        const double v = m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0 + m.captured(3).toDouble() / 3600.0;
        // The pattern captures the degrees without a sign, so the sign is applied here. A
        // direction letter takes precedence; without one, a leading minus makes the value
        // negative, as in "-28:36" for -28.6.
        const QString letter = m.captured(4);
        if (!letter.isEmpty()) return isNegativeLetter(letter) ? -v : v;
        return t.startsWith(QLatin1Char('-')) ? -v : v;
    }
    if (const auto m = decimalForm.match(t); m.hasMatch()) {
        double v = m.captured(1).toDouble();
        const QString letter = m.captured(2).toUpper();
        // The letter sets the sign rather than flipping it, so "-33.87 S" stays -33.87 and is not
        // negated twice, while "33.87 S" becomes -33.87.
        if ((letter == QLatin1String("S") || letter == QLatin1String("W")) && v > 0) v = -v;
        if ((letter == QLatin1String("N") || letter == QLatin1String("E")) && v < 0) v = -v;
        // The range is tested in this branch only. Results of the two forms above are limited by
        // withinGlobe in extractCoordinate, so another caller has to check them itself.
        if (std::fabs(v) <= (isLongitude ? 180.0 : 90.0)) return v;
    }
    return std::nullopt;
}

// Returns hours east of Greenwich from the first labelled zone line, or nullopt if there is none
// or it holds no number. The longitude serves only to choose a sign when the text does not settle
// it.
std::optional<double> ChartImportParser::extractTimezone(const QStringList &lines, double longitude) {
    static const RE label = labelled("time\\s*zone\\s*of\\s*birth|time\\s*zone|timezone|tz");
    static const RE hm(QStringLiteral("([+-]?)([0-9]{1,2}):([0-9]{2})(?::[0-9]{2})?"));
    static const RE number(QStringLiteral("([+-]?)([0-9]{1,2}(?:\\.[0-9]+)?)"));
    std::optional<QString> value;
    for (const QString &l : lines)
        if ((value = labelValue(label, l.trimmed()))) break;
    if (value && !value->isEmpty()) {
        std::optional<double> hours;
        QString sign;
        // Hours with minutes are tried before a plain number, which would take only the 5 of
        // "5:30". That text gives 5 + 30/60 = 5.5; seconds are matched but not counted.
        if (const auto m = hm.match(*value); m.hasMatch()) {
            hours = std::fabs(m.captured(2).toDouble()) + m.captured(3).toDouble() / 60.0;
            sign = m.captured(1);
        } else if (const auto n = number.match(*value); n.hasMatch()) {
            hours = std::fabs(n.captured(2).toDouble());
            sign = n.captured(1);
        }
        if (hours) {
            // Direction words come first, then the UTC and GMT prefixes or a plus sign. If none of
            // these decides, the longitude does: "5:00" at longitude -74 is west of -15 and
            // becomes -5.
            const QString low = value->toLower();
            bool positive;
            if (low.contains(QLatin1String("east")) || low.contains(QLatin1String("ist"))) positive = true;
            else if (low.contains(QLatin1String("west"))) positive = false;
            else if (low.contains(QLatin1String("utc+"))) positive = true;
            else if (low.contains(QLatin1String("gmt+")) || sign == QLatin1String("+")) positive = true;
            else if (low.contains(QLatin1String("utc-")) || low.contains(QLatin1String("gmt-"))) positive = false;
            else positive = !(longitude < -15);
            return positive ? *hours : -*hours;
        }
    }
    return std::nullopt;
}

QString ChartImportParser::extractAyanamsha(const QString &text) {
    // Such a short abbreviation needs word boundaries, or it would be found inside longer words.
    // The full names are searched as plain substrings instead, and text with none of these marks
    // gets "1".
    static const RE kp(QStringLiteral(WS_ "kp" WE_), CI);
    const QString low = text.toLower();
    if (low.contains(QLatin1String("raman"))) return QStringLiteral("2");
    if (low.contains(QLatin1String("krishnamurti")) || kp.match(text).hasMatch()) return QStringLiteral("3");
    return QStringLiteral("1");
}

QString ChartImportParser::extractGender(const QString &text) {
    // The word must follow a gender or sex label; "female" elsewhere in the text does not count.
    // Without a match the result is Male, also when the text states no gender.
    static const RE female(QStringLiteral(WS_ "(?:gender|sex)\\s*[:=\\-]\\s*female" WE_), CI);
    return female.match(text).hasMatch() ? QStringLiteral("Female") : QStringLiteral("Male");
}

std::optional<QString> ChartImportParser::nameFromFileName(const QString &fileName) {
    if (fileName.trimmed().isEmpty()) return std::nullopt;
    QString base = fileName;
    // Both kinds of slash are accepted on any platform. With neither present the result is -1 and
    // the name is left uncut.
    const qsizetype slash = std::max(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0) base = base.mid(slash + 1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    // Only the last extension is removed, and the separators become spaces: "my_chart-2.jhd" gives
    // "my chart 2". A name such as ".jhd" has nothing before its dot and ends as nullopt, so
    // callers use their own default.
    if (dot >= 0) base = base.left(dot);
    base.replace(QLatin1Char('_'), QLatin1Char(' '));
    base.replace(QLatin1Char('-'), QLatin1Char(' '));
    base = base.trimmed();
    if (base.isEmpty()) return std::nullopt;
    return base;
}

} // namespace vt
