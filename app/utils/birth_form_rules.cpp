/*
 * Turns loose birth-form input into checked values and prints such values back as short labels.
 * The readers of zones, numbers and dates return optionals, so text that does not read is kept
 * apart from a real zero. Suggestions and stored JSON pass through the same small readers and come
 * out as a ResolvedPlace or a StoredFill. checkEntry is the last gate: it tests the fields in a
 * fixed order, then hands local time and coordinates to BirthMoment, which settles the offset and
 * finds clock readings that were skipped or repeated. The functions share no changing state.
 */
#include "utils/birth_form_rules.h"

#include "utils/astro_calc.h"
#include "utils/birth_moment.h"
#include "utils/birth_values.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

namespace vt::birthform {

namespace {

// Accepts ASCII digits only, so a sign such as "+5", which toInt would read, is refused, and so
// are the digits of other scripts.
bool allDigits(const QString &s)
{
    // Without this an empty text would pass the loop and count as a number.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Pads to at least two places, so 5 gives "05"; a longer number is not cut.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A coordinate of a suggestion as the row prints it: a number with 2 decimals, else its text.
QString coordinateText(const QJsonValue &v)
{
    if (v.isDouble())
        return QString::number(v.toDouble(), 'f', 2);
    return textOf(v);
}

} // namespace

std::optional<double> parseZoneText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // "UTC", "GMT" or "GMT (London)" carry no hour digits, which the pattern further down demands,
    // so they are read here as offset 0.
    static const QRegularExpression bare(QStringLiteral("^(?:UTC|GMT)\\s*(?:\\(.*)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (bare.match(t).hasMatch())
        return 0.0;
    // An optional UTC/GMT, a sign, hours (with decimals, or with ":MM"), then nothing or a
    // blank or "(" before the zone's name.
    static const QRegularExpression zone(
        QStringLiteral("^(?:(?:UTC|GMT)\\s*)?([+\\-\\x{2212}])?\\s*(\\d{1,2})(?:(\\.\\d+)|:(\\d{2}))?(?=\\s|\\(|$)"),
        QRegularExpression::CaseInsensitiveOption);
    // The lookahead makes the number end cleanly: "+0530" is refused, because after "05" comes "3"
    // and not a blank, "(" or the end. Up to two hour digits match, so 99 reads as well; the limit
    // of 14 hours is left to the caller.
    const QRegularExpressionMatch m = zone.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    // Hours and their fraction are summed without the sign, which is applied last. "-3:30" gives 3
    // + 30/60 = 3.5 and then -3.5; negating the hours first would give -2.5.
    double hours = m.captured(2).toDouble();
    // The capture holds the dot as well, so ".75" becomes "0.75" before it is read.
    if (m.hasCaptured(3))
        hours += (QStringLiteral("0") + m.captured(3)).toDouble();
    if (m.hasCaptured(4)) {
        const int minutes = m.captured(4).toInt();
        if (minutes >= 60)
            return std::nullopt;
        hours += minutes / 60.0;
    }
    const QString sign = m.captured(1);
    // Both the ASCII hyphen and the typographic minus U+2212 count as negative; a missing sign
    // means east of UTC.
    return sign == QStringLiteral("-") || sign == QString(QChar(0x2212)) ? -hours : hours;
}

// A JSON number is taken as hours unchanged, without a range check. Null, booleans, arrays and
// objects give nothing, so callers can put their own default in place.
std::optional<double> parseZoneValue(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    if (value.isString())
        return parseZoneText(value.toString());
    return std::nullopt;
}

QString utcOffsetText(double hours)
{
    if (!std::isfinite(hours))
        hours = 0;
    // Minutes are rounded as a whole, so 5.9999 h reads 06:00, never 05:60.
    const long long total = std::llround(std::fabs(hours) * 60.0);
    // The sign depends on the rounded minutes too: -0.001 h rounds to 0 minutes and prints
    // "UTC+00:00" rather than "UTC-00:00".
    const bool negative = hours < 0 && total > 0;
    return QStringLiteral("UTC") + (negative ? QLatin1Char('-') : QLatin1Char('+')) + two(int(total / 60)) +
           QLatin1Char(':') + two(int(total % 60));
}

// Expects an hour from 0 to 23. Hours 0 and 12 both leave remainder 0 and show as 12, told apart
// by pm: 0 is 12 AM, 12 is 12 PM, 13 is 1 PM.
Dial dialFor(int hour24, int minute)
{
    Dial d;
    d.minute = minute;
    d.pm = hour24 >= 12;
    d.hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return d;
}

int hour24Of(const Dial &dial)
{
    // Reducing 12 to 0 first lets one addition serve all PM hours: 12 PM is 0 + 12, 2 PM is 2 + 12
    // = 14. This undoes dialFor for the hours 0 to 23.
    const int h = dial.hour12 % 12;
    return dial.pm ? h + 12 : h;
}

QString timeBadge(const Dial &dial)
{
    return two(dial.hour12) + QLatin1Char(':') + two(dial.minute) + QLatin1Char(' ') +
           (dial.pm ? QStringLiteral("PM") : QStringLiteral("AM")) + QStringLiteral(" (") + two(hour24Of(dial)) +
           QLatin1Char(':') + two(dial.minute) + QLatin1Char(')');
}

QString monthShort(int month)
{
    static const char *names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

std::optional<DateParts> dateOfInputs(const QString &dayText, int month, const QString &yearText)
{
    const QString d = dayText.trimmed(), y = yearText.trimmed();
    // The length limits also keep the later toInt calls far from overflow.
    if (!allDigits(d) || d.size() > 2 || !allDigits(y) || y.size() != 4)
        return std::nullopt;
    const DateParts p{y.toInt(), month, d.toInt()};
    // QDate checks the month along with the day, so month 13 fails here, as does 29 February 1900,
    // which was no leap year.
    if (p.year < 1900 || p.year > 2100 || !QDate(p.year, p.month, p.day).isValid())
        return std::nullopt;
    return p;
}

QString dateBadge(const DateParts &d)
{
    return two(d.day) + QLatin1Char(' ') + monthShort(d.month) + QLatin1Char(' ') + QString::number(d.year);
}

// The fallback is for missing, null, array and object values only. An empty string is a value of
// its own and is returned as it is.
QString textOf(const QJsonValue &v, const QString &fallback)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    // Fifteen significant digits hide binary noise, so a sum like 0.1 + 0.2 prints as 0.3, while a
    // coordinate keeps its decimals.
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', 15);
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return fallback;
    }
}

std::optional<double> numberOf(const QJsonValue &v)
{
    double d = 0;
    bool ok = false;
    if (v.isDouble()) {
        d = v.toDouble();
        ok = true;
    } else if (v.isString()) {
        d = v.toString().trimmed().toDouble(&ok);
    }
    // Text such as "nan" or "inf" can convert successfully, so the finite test is needed besides
    // ok.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

ResolvedPlace placeOfSuggestion(const QJsonObject &place)
{
    // The inner textOf supplies "name" as the fallback when the record has no "city".
    const QString city = textOf(place.value(QStringLiteral("city")), textOf(place.value(QStringLiteral("name"))));
    const QString state = textOf(place.value(QStringLiteral("state")));
    const QString country = textOf(place.value(QStringLiteral("country")), QStringLiteral("India"));
    ResolvedPlace r;
    r.text = state.isEmpty() ? city + QStringLiteral(", ") + country
                             : city + QStringLiteral(", ") + state + QStringLiteral(", ") + country;
    r.latitude = numberOf(place.value(QStringLiteral("lat"))).value_or(0);
    r.longitude = numberOf(place.value(QStringLiteral("lon"))).value_or(0);
    // The optional is kept beside r.zone because the label below must know whether the offset was
    // read or is the 5.5 default. An offset of -5 without a name is labelled "UTC-05:00".
    const std::optional<double> zone = parseZoneValue(place.value(QStringLiteral("timezone")));
    r.zone = zone.value_or(5.5);
    // A place with its own zone but no label is not labelled as India's.
    const QString fallbackName = zone ? utcOffsetText(*zone) : QStringLiteral("UTC+05:30 (IST)");
    r.zoneName = textOf(place.value(QStringLiteral("timezone_name")), fallbackName);
    return r;
}

QString suggestionTitle(const QJsonObject &place)
{
    const QString display = textOf(place.value(QStringLiteral("display_name")));
    if (!display.isEmpty())
        return display;
    return textOf(place.value(QStringLiteral("city"))) + QStringLiteral(", ") +
           textOf(place.value(QStringLiteral("country")));
}

QString suggestionSubtitle(const QJsonObject &place)
{
    return coordinateText(place.value(QStringLiteral("lat"))) + QStringLiteral("°, ") +
           coordinateText(place.value(QStringLiteral("lon"))) + QStringLiteral("° • ") +
           textOf(place.value(QStringLiteral("timezone_name")), QStringLiteral("IST"));
}

QString coordinatesLine(double latitude, double longitude, const QString &zoneName, const QString &verifiedWords)
{
    return QStringLiteral("📍 ") + QString::number(latitude, 'f', 4) + QStringLiteral("° N, ") +
           QString::number(longitude, 'f', 4) + QStringLiteral("° E  •  🕒 ") + zoneName +
           QStringLiteral("  •  ⚡ ") + verifiedWords;
}

// Each part is read on its own, so a bad date does not stop the time or the place from being
// filled.
StoredFill fillFromStored(const QJsonObject &stored)
{
    StoredFill f;
    f.name = textOf(stored.value(QStringLiteral("name")));
    f.gender = textOf(stored.value(QStringLiteral("gender")));
    f.place = textOf(stored.value(QStringLiteral("place")));
    const QStringList date = textOf(stored.value(QStringLiteral("dob"))).split(QLatin1Char('-'));
    // The order is year, month, day: "05-08-1990" would be year 5 with day 1990 and is dropped.
    // The 1900 to 2100 range is not tested here but in checkEntry.
    if (date.size() == 3) {
        bool oy = false, om = false, od = false;
        const DateParts p{date[0].trimmed().toInt(&oy), date[1].trimmed().toInt(&om), date[2].trimmed().toInt(&od)};
        // A date the drop-downs cannot show (month 13, 31 February) leaves the form's date.
        if (oy && om && od && QDate(p.year, p.month, p.day).isValid())
            f.date = p;
    }
    const QStringList time = textOf(stored.value(QStringLiteral("tob"))).split(QLatin1Char(':'));
    // A third part, the seconds, is allowed and ignored, since the dial holds only hours and
    // minutes.
    if (time.size() >= 2) {
        bool oh = false, om = false;
        const int h = time[0].trimmed().toInt(&oh), m = time[1].trimmed().toInt(&om);
        if (oh && om && h >= 0 && h <= 23 && m >= 0 && m <= 59)
            f.dial = dialFor(h, m);
    }
    f.latitude = numberOf(stored.value(QStringLiteral("lat")));
    f.longitude = numberOf(stored.value(QStringLiteral("lon")));
    // The guess needs both coordinates. With either one missing, zone, zoneName and zoneGiven keep
    // their defaults, even if the stored data has them.
    if (f.latitude && f.longitude) {
        const PlaceTimezoneInfo guess = guessPlaceTimezone(f.place, *f.latitude, *f.longitude);
        // Offset and label fall back separately, so a stored offset can be joined by a guessed
        // label.
        f.zone = parseZoneValue(stored.value(QStringLiteral("timezone"))).value_or(guess.offset);
        f.zoneName = textOf(stored.value(QStringLiteral("timezone_name")), guess.label);
        f.zoneGiven = stored.value(QStringLiteral("timezone_given")).toBool();
    }
    return f;
}

QString msgName() { return QStringLiteral("Please enter full name"); }
QString msgDayYear() { return QStringLiteral("Please enter day and year of birth"); }
QString msgPlace()
{
    return QStringLiteral("Please select a place from suggestions or enter a known city (e.g. Howrah, Kolkata, Delhi)");
}

QString msgChoosePlace() { return QStringLiteral("Choose the place of birth from the list"); }

// The first failing test decides the message, and later steps rely on earlier ones: the date is
// built from parts already in range, and the hour is converted only after the dial is checked.
Checked checkEntry(const Entry &e)
{
    const auto refuse = [](const QString &message, const QString &detail = {}) {
        return Checked{std::nullopt, message, detail};
    };
    if (e.name.trimmed().isEmpty())
        return refuse(msgName());
    const QString dayText = e.dayText.trimmed(), yearText = e.yearText.trimmed();
    if (dayText.isEmpty() || yearText.isEmpty())
        return refuse(msgDayYear());
    if (!allDigits(dayText) || dayText.size() > 2 || dayText.toInt() < 1 || dayText.toInt() > 31)
        return refuse(QStringLiteral("Please enter the day of birth as a number from 1 to 31"));
    if (!allDigits(yearText) || yearText.size() != 4 || yearText.toInt() < 1900 || yearText.toInt() > 2100)
        return refuse(QStringLiteral("Please enter the year of birth as four digits from 1900 to 2100"));
    if (e.month < 1 || e.month > 12)
        return refuse(QStringLiteral("Please choose the month of birth"));
    // Day, month and year have passed their own tests, so a failure here means a combination the
    // calendar lacks, and the detail names it, such as "31 Feb 2001".
    const std::optional<DateParts> date = dateOfInputs(dayText, e.month, yearText);
    if (!date)
        return refuse(QStringLiteral("This date does not exist. Please check the day of birth"),
                      dayText.rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ') + monthShort(e.month) +
                          QLatin1Char(' ') + yearText);
    if (e.dial.hour12 < 1 || e.dial.hour12 > 12 || e.dial.minute < 0 || e.dial.minute > 59)
        return refuse(QStringLiteral("Please choose the hour and minute of birth"));
    if (!e.latitude || !e.longitude)
        return refuse(msgPlace());
    if (!birthvalues::latitudeProblem(*e.latitude).isEmpty())
        return refuse(QStringLiteral("The latitude of the birth place must lie between -90° and 90°. Please choose "
                                     "the place again"));
    if (!birthvalues::longitudeProblem(*e.longitude).isEmpty())
        return refuse(QStringLiteral("The longitude of the birth place must lie between -180° and 180°. Please "
                                     "choose the place again"));
    // This tests the place's own offset, even when one typed by hand will replace it below.
    if (!birthvalues::zoneProblem(e.zone).isEmpty())
        return refuse(QStringLiteral("The time zone of the birth place must lie within 14 hours of UTC. Please "
                                     "choose the place again"));
    std::optional<double> given;
    // A blank override means none was typed. One that does not read is refused rather than
    // ignored, so a typing slip cannot silently fall back to the place's zone.
    if (!e.zoneOverride.trimmed().isEmpty()) {
        given = parseZoneText(e.zoneOverride);
        if (!given || std::fabs(*given) > kMaxZoneHours)
            return refuse(QStringLiteral("Offset: write the zone offset as +05:30 or -4, within 14 hours of UTC"));
    }
    const CivilDateTime local = CivilDateTime::rolled(date->year, date->month, date->day, hour24Of(e.dial), e.dial.minute);
    // Without a zone at the coordinates the place's own offset stands.
    const bool zoned = legalOffsetAt(zoneIdAt(*e.latitude, *e.longitude), local).has_value();
    // The offset is chosen in order: the typed one, then none, which makes BirthMoment::at use the
    // legal offset, then the place's own where no zone is found.
    const BirthMoment moment =
        BirthMoment::at(local, *e.latitude, *e.longitude, given ? given : zoned ? std::nullopt : std::optional(e.zone),
                        given.has_value());
    // An offset typed by hand yields no problem here, which is how an entry in a repeated hour can
    // get through.
    if (const QString problem = moment.clockProblem(); !problem.isEmpty())
        return refuse(problem);
    Submission s;
    s.name = e.name.trimmed();
    s.dob = QString::number(date->year) + QLatin1Char('-') + two(date->month) + QLatin1Char('-') + two(date->day);
    s.tob = two(hour24Of(e.dial)) + QLatin1Char(':') + two(e.dial.minute);
    s.place = e.placeText.trimmed();
    s.latitude = *e.latitude;
    s.longitude = *e.longitude;
    s.zone = moment.offsetHours();
    // The moment's label describes the offset it settled on. Where the place's own offset was
    // used, the entry's name for it is kept.
    s.zoneName = zoned || given ? moment.label() : e.zoneName;
    s.zoneGiven = given.has_value();
    s.gender = e.gender;
    return Checked{s, {}, {}};
}

// With an offset typed as "+05:30" the line reads "UTC+05:30 (as given)", without a zone name.
QString zoneLine(const Entry &e)
{
    const std::optional<DateParts> date = dateOfInputs(e.dayText.trimmed(), e.month, e.yearText.trimmed());
    if (!date || !e.latitude || !e.longitude)
        return {};
    const CivilDateTime local = CivilDateTime::rolled(date->year, date->month, date->day, hour24Of(e.dial), e.dial.minute);
    const std::optional<double> given = e.zoneOverride.trimmed().isEmpty() ? std::nullopt : parseZoneText(e.zoneOverride);
    // An override that does not read yet, such as a lone "+", empties the line instead of showing
    // the legal offset as if nothing had been typed.
    if (!e.zoneOverride.trimmed().isEmpty() && !given)
        return {};
    const BirthMoment moment = BirthMoment::at(local, *e.latitude, *e.longitude, given, given.has_value());
    return moment.description();
}

} // namespace vt::birthform
