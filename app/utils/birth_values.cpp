/*
 * Turns typed birth dates and times into Qt values and puts into words why a value is refused. A
 * text is first split into numbers by a pattern, then checked against the clock or the calendar
 * and the ephemeris years. The readers accept a text only when the matching problem function
 * returns an empty string, so reading and explaining follow the same rules. Coordinates and the
 * zone share one symmetric range check, and the combined check reports the first failing field.
 */
#include "utils/birth_values.h"

#include "models/kundli_model.h"
#include "utils/birth_form_rules.h"
#include "utils/ephemeris.h"

#include <QRegularExpression>
#include <cmath>

namespace vt::birthvalues {

namespace {

// Raw numbers as typed, possibly impossible: "1990-13-45" is held as month 13, day 45, which lets
// dateProblem name the exact fault.
struct DateParts {
    int year = 0, month = 0, day = 0;
};

// The parts of a date in one of the three forms, before the calendar is asked.
std::optional<DateParts> dateParts(const QString &text)
{
    static const QRegularExpression isoForm(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    // The \2 repeats whichever separator came first, so "04-07/1985" matches neither form.
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})([-/])(\\d{1,2})\\2(\\d{4})$"));
    const QString t = text.trimmed();
    if (const QRegularExpressionMatch m = isoForm.match(t); m.hasMatch())
        return DateParts{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    // Group 2 is the separator, so the month is group 3 and the year group 4: "04/07/1985" is 4
    // July.
    if (const QRegularExpressionMatch m = dayFirst.match(t); m.hasMatch())
        return DateParts{m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt()};
    return std::nullopt;
}

struct TimeParts {
    int hour = 0, minute = 0, second = 0;
};

std::optional<TimeParts> timeParts(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // Without the seconds group "14:30" reads as 14:30:00.
    return TimeParts{m.captured(1).toInt(), m.captured(2).toInt(), m.hasCaptured(3) ? m.captured(3).toInt() : 0};
}

QString quoted(const QString &text) { return QStringLiteral("“") + text.trimmed() + QStringLiteral("”"); }

QString numberText(double v) { return QString::number(v, 'g', 10); }

QString monthName(int month)
{
    // The index is month - 1 with no bounds check, so callers must pass 1 to 12.
    static const char *names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    return QString::fromLatin1(names[month - 1]);
}

// The number's problem against ±limit, in the unit's words.
QString rangeProblem(double v, double limit, const QString &unit)
{
    // Tested before the range because NaN fails every comparison and would otherwise be reported
    // as lying outside the limits.
    if (!std::isfinite(v))
        return QStringLiteral("not a number");
    // The limits themselves pass: latitude 90 is accepted, while 90.5 gives "90.5° is outside -90°
    // to 90°".
    if (std::fabs(v) <= limit)
        return {};
    return numberText(v) + unit + QStringLiteral(" is outside -") + numberText(limit) + unit + QStringLiteral(" to ") +
           numberText(limit) + unit;
}

QString named(const QString &field, const QString &problem) { return field + QStringLiteral(": ") + problem; }

} // namespace

std::optional<QDate> readDate(const QString &text)
{
    if (!dateProblem(text).isEmpty())
        return std::nullopt;
    // An empty problem means the pattern matched, so the optional holds a value here; keep the
    // check above it.
    const DateParts p = *dateParts(text);
    return QDate(p.year, p.month, p.day);
}

std::optional<QTime> readTime(const QString &text)
{
    if (!timeProblem(text).isEmpty())
        return std::nullopt;
    const TimeParts p = *timeParts(text);
    return QTime(p.hour, p.minute, p.second);
}

QString dateProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("no date given; write it as yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy");
    const std::optional<DateParts> p = dateParts(text);
    if (!p)
        return quoted(text) + QStringLiteral(" is not a date; write it as yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy");
    // The month is settled first because the day count and monthName below both rely on it being 1
    // to 12.
    if (p->month < 1 || p->month > 12)
        return quoted(text) + QStringLiteral(" has no month ") + QString::number(p->month) +
               QStringLiteral(" (months run 1 to 12)");
    if (p->year < 1)
        return quoted(text) + QStringLiteral(" has no year 0000");
    // Taken from the first of the month, which exists whatever day was typed: for 1990-02-30 it
    // gives 28, and the message quotes that number.
    const int days = QDate(p->year, p->month, 1).daysInMonth();
    if (p->day < 1 || p->day > days)
        return quoted(text) + QStringLiteral(" is not a day of the calendar: ") + monthName(p->month) +
               QLatin1Char(' ') + QString::number(p->year) + QStringLiteral(" has ") + QString::number(days) +
               QStringLiteral(" days");
    // Comes last, so an impossible day is reported as such even in a year the ephemeris lacks.
    if (!ephem::coversYear(p->year))
        return quoted(text) + QStringLiteral(" lies after ") + QString::number(ephem::kLastYear) +
               QStringLiteral(", the last year the ephemeris covers");
    return {};
}

QString timeProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("no time given; write it as HH:mm or HH:mm:ss on the 24-hour clock");
    const std::optional<TimeParts> p = timeParts(text);
    if (!p)
        return quoted(text) + QStringLiteral(" is not a time; write it as HH:mm or HH:mm:ss on the 24-hour clock");
    // Upper bounds are enough, since the pattern admits digits only and no minus sign. Both 24:00
    // and a leap second of 60 are refused.
    if (p->hour > 23 || p->minute > 59 || p->second > 59)
        return quoted(text) +
               QStringLiteral(" is not a time of day: hours run 00 to 23, minutes and seconds 00 to 59");
    return {};
}

QString latitudeProblem(double degrees) { return rangeProblem(degrees, 90, QStringLiteral("°")); }
QString longitudeProblem(double degrees) { return rangeProblem(degrees, 180, QStringLiteral("°")); }
QString zoneProblem(double hours)
{
    const QString p = rangeProblem(hours, birthform::kMaxZoneHours, QStringLiteral(" h"));
    // The zones wording is added only to a range message; "not a number" is returned as it is.
    return p.isEmpty() || !std::isfinite(hours) ? p : p + QStringLiteral(", the zones of the world");
}

QString dateField() { return QStringLiteral("Date of birth"); }
QString timeField() { return QStringLiteral("Time of birth"); }
QString latitudeField() { return QStringLiteral("Latitude"); }
QString longitudeField() { return QStringLiteral("Longitude"); }
QString zoneField() { return QStringLiteral("Time zone"); }

QString problemOf(const QString &dob, const QString &tob, double latitude, double longitude, double zone)
{
    // The order of this table decides which problem is shown when several fields fail. All five
    // checks run before the loop looks at them.
    const std::pair<QString, QString> checks[] = {
        {dateField(), dateProblem(dob)},
        {timeField(), timeProblem(tob)},
        {latitudeField(), latitudeProblem(latitude)},
        {longitudeField(), longitudeProblem(longitude)},
        {zoneField(), zoneProblem(zone)},
    };
    for (const auto &[field, problem] : checks)
        if (!problem.isEmpty())
            return named(field, problem);
    return {};
}

QString problemOf(const KundliInput &in)
{
    return problemOf(in.dob, in.tob, in.latitude, in.longitude, in.timezone);
}

} // namespace vt::birthvalues
