/*
 * Computes the birth particulars as label and value texts, ready for a table. personDetailsView
 * takes place and clock from the birth moment, or from the input when there is none, and turns the
 * clock into seconds since midnight; local mean time, Greenwich time and Ishtkaal are sums on that
 * number. The Sun and Moon of the chart feed panchangaNames. Values that cannot be worked out
 * become a dash, so the rows keep their number and order.
 */
#include "widgets/modules/person_details/person_details_model.h"
#include "utils/birth_moment.h"

#include "utils/astro_calc.h"
#include "utils/calendar.h"
#include "utils/lunar_calendar.h"
#include "utils/numeric.h"
#include "utils/panchang_limbs.h"
#include "utils/sun_times.h"

#include <cmath>

namespace vt {

namespace {

QString _pad(qint64 v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// The result points into the list passed in and is valid only while that list lives unchanged. It
// is null only for an empty list.
const Planet *_find(const QList<Planet> &planets, const char *name)
{
    for (const Planet &p : planets)
        if (p.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return &p;
    return planets.isEmpty() ? nullptr : &planets.first();
}

// Takes the first source that is there: the birth moment's own description, the zone name, then
// the bare offset. Only the plus sign is added by hand, as a negative number brings its own minus.
QString _zoneText(const std::optional<BirthMoment> &m, const KundliInput &in)
{
    if (m)
        return m->description();
    if (!in.timezoneName.isEmpty())
        return in.timezoneName;
    return QStringLiteral("UTC") + (in.timezone >= 0 ? QStringLiteral("+") : QString()) + numText(in.timezone);
}

// Summer or war time in force at the birth, as "01.00.00".
QString _daylightText(const std::optional<BirthMoment> &m)
{
    if (!m)
        return QStringLiteral("—");
    // The sign is set apart and the parts are cut from the absolute value. For -1800 the hours are
    // 0 and could not carry the minus; this way the text is "-00.30.00".
    const int s = std::abs(m->daylightSeconds());
    return QStringLiteral("%1%2.%3.%4")
        .arg(m->daylightSeconds() < 0 ? QStringLiteral("-") : QString())
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString _weekday(const QDate &d)
{
    static const char *names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // Qt numbers the days from 1 for Monday to 7 for Sunday, and gives 0 for an invalid date,
    // which would index before the table.
    return d.isValid() ? QString::fromLatin1(names[d.dayOfWeek() - 1]) : QStringLiteral("—");
}

} // namespace

QString formatDms(const QString &positive, const QString &negative, double angle)
{
    if (!std::isfinite(angle))
        return QStringLiteral("—");
    const QString letter = angle >= 0 ? positive : negative;
    const double x = std::fabs(angle);
    qint64 d = qint64(std::floor(x));
    qint64 m = qint64(std::floor((x - d) * 60));
    // The seconds are not shown; they are rounded only to see whether they fill a minute. 28.6139
    // gives 28, 36 and 50 and reads "28 : 36 : N". 9.9999 gives 9, 59 and 60, and the two carries
    // make it "10 : 00 : N".
    const double s = roundTo(((x - d) * 60 - m) * 60, 0);
    if (s >= 60)
        ++m;
    if (m >= 60) {
        m = 0;
        ++d;
    }
    return QStringLiteral("%1 : %2 : %3").arg(d).arg(_pad(m, 2), letter);
}

QString localTimeCorrection(double longitude, double zoneHours)
{
    // The earth turns one degree in 240 seconds, and the zone's clock belongs to the meridian 15
    // degrees times its offset. Longitude 77.209 in zone 5.5 lies 5.291 degrees west of 82.5,
    // which gives -1269.84 seconds, or 21 minutes, 9 seconds and 84 hundredths.
    const double c = (longitude - 15.0 * zoneHours) * 240.0;
    if (!std::isfinite(c))
        return QStringLiteral("—");
    const double a = std::fabs(c);
    qint64 minutes = qint64(std::floor(a / 60));
    qint64 seconds = qint64(std::floor(std::fmod(a, 60)));
    qint64 hundredths = qint64(roundTo((a - std::floor(a)) * 100, 0));
    // Rounding can lift the hundredths to 100, so the carry runs upwards from the smallest part:
    // 59.996 seconds become one full minute. Minutes are not turned into hours and may pass 59.
    if (hundredths >= 100) {
        hundredths = 0;
        ++seconds;
    }
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    return (c >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + _pad(minutes, 2) + QLatin1Char('.')
        + _pad(seconds, 2) + QLatin1Char('.') + _pad(hundredths, 2);
}

QString formatTimeSec(qint64 t)
{
    // Wraps into one day, as the callers add and subtract offsets: -3600 becomes 82800 and reads
    // "23:00:00". The change of date is not shown.
    t = posMod(std::int64_t(t), std::int64_t(86400));
    return QStringLiteral("%1:%2:%3").arg(_pad((t / 3600) % 24, 2), _pad((t % 3600) / 60, 2), _pad(t % 60, 2));
}

PanchangaNames panchangaNames(double sun, double moon)
{
    PanchangaNames n;
    if (!std::isfinite(sun) || !std::isfinite(moon))
        return {QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("—")};
    // Tithi, paksha and karana follow from how far the Moon is ahead of the Sun, wrapped to one
    // turn: Sun 350 and Moon 10 give 20. The yoga uses the sum, where the zodiac's starting point
    // does not cancel out, so both longitudes must be sidereal.
    const double d = norm360(moon - sun);
    const int t = tithiOfElongation(d);
    n.tithi = tithiDayName(t).toUpper();
    n.paksha = tithiPakshaName(t).toUpper();
    n.yoga = yogaName(yogaOfSiderealSum(sun + moon)).toUpper();
    n.karana = karanaName(karanaOfElongation(d)).toUpper();
    return n;
}

PersonDetailsView personDetailsView(const KundliResult &chart, const KundliInput &in,
                                    const std::optional<BirthMoment> &birthMoment)
{
    static const QString dash = QStringLiteral("—");
    // The birth's own place and clock, also on a relocated chart.
    const double latitude = birthMoment ? birthMoment->latitude : in.latitude;
    const double longitude = birthMoment ? birthMoment->longitude : in.longitude;
    const double zone = birthMoment ? birthMoment->offsetHours() : in.timezone;
    // Without a birth moment this is only a filler; the rows that show the date or clock test
    // birthMoment themselves.
    const CivilDateTime w = birthMoment ? birthMoment->local : CivilDateTime{};
    const qint64 b = qint64(w.hour) * 3600 + qint64(w.minute) * 60 + w.second;
    const double c = (longitude - 15.0 * zone) * 240.0;

    // Sunrise and sunset of the birth day at the birth place, from the ephemeris.
    const SunTimes sun = birthMoment ? sunTimes(w.date(), latitude, longitude, zone) : SunTimes{};
    const auto clock = [](const std::optional<QDateTime> &m) {
        return m ? m->time().toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("—");
    };
    QString ishtkaal = QStringLiteral("—");
    if (sun.sunrise) {
        const QTime r = sun.sunrise->time();
        // Seconds from sunrise to birth. A birth before sunrise counts from the day before, taking
        // that sunrise at the same clock time: sunrise 06:00 and birth 05:00 give -3600, then
        // 82800.
        qint64 e = b - (qint64(r.hour()) * 3600 + r.minute() * 60 + r.second());
        if (e < 0)
            e += 86400;
        // 1440 seconds are a sixtieth of a day, and the rest is split by sixty twice more. Sunrise
        // 06:00 and birth 10:30 give 16200 seconds, 11.25 units, and the text "011-15-00".
        const double g = e / 1440.0;
        qint64 G = qint64(std::floor(g));
        const double p = (g - G) * 60;
        qint64 P = qint64(std::floor(p));
        qint64 V = qint64(roundTo((p - P) * 60, 0));
        // Whole seconds move the last part in steps of 2.5, up to 57.5, so 60 appears only when
        // floating-point error leaves p a hair below a whole number. The carries then restore the
        // exact value.
        if (V >= 60) {
            V = 0;
            ++P;
        }
        if (P >= 60) {
            P = 0;
            ++G;
        }
        ishtkaal = _pad(G, 3) + QLatin1Char('-') + _pad(P, 2) + QLatin1Char('-') + _pad(V, 2);
    }

    const Planet *s = _find(chart.planets, "sun");
    const Planet *m = _find(chart.planets, "moon");
    // NaN is passed on purpose when there is no Sun or Moon: panchangaNames answers it with four
    // dashes.
    const PanchangaNames pn = s && m ? panchangaNames(s->effectiveFullDegree(), m->effectiveFullDegree())
                                     : panchangaNames(qQNaN(), qQNaN());
    const QString weekday = birthMoment ? _weekday(w.date()) : dash;

    PersonDetailsView v;
    // Only the test trims the name; the heading keeps it as typed. PersonDetailsTab repeats this
    // test to decide whether the heading is translated, so both must stay alike.
    v.heading = in.name.trimmed().isEmpty() ? QStringLiteral("Person Details") : in.name;
    // The order here is the order on the page. The two flags after a value are emphasised and
    // verbatim. For 10:30:00 at longitude 77.209 in zone 5.5, LMT is 37800 - 1270 seconds,
    // "10:08:50", and GMT is 37800 - 19800, "05:00:00". The LMT row also tests c, since a NaN must
    // not be converted to an integer.
    v.rows = {
        {QStringLiteral("Sex"), in.gender.trimmed().isEmpty() ? QStringLiteral("—") : in.gender},
        {QStringLiteral("Date of Birth"),
         birthMoment ? QStringLiteral("%1 : %2 : %3").arg(w.day).arg(w.month).arg(w.year) : dash},
        {QStringLiteral("Time of Birth"),
         birthMoment ? QStringLiteral("%1 : %2 : %3").arg(w.hour).arg(w.minute).arg(w.second) : dash},
        {QStringLiteral("Day of Birth"), weekday},
        {QStringLiteral("Ishtkaal"), ishtkaal, true},
        {QStringLiteral("Place of Birth"), in.birthPlace.value_or(in.place), false, true},
        {QStringLiteral("Time zone"), _zoneText(birthMoment, in)},
        {QStringLiteral("Latitude"), formatDms(QStringLiteral("N"), QStringLiteral("S"), latitude)},
        {QStringLiteral("Longitude"), formatDms(QStringLiteral("E"), QStringLiteral("W"), longitude)},
        {QStringLiteral("Local Time Correction"), localTimeCorrection(longitude, zone), true},
        {QStringLiteral("War Time Correction"), _daylightText(birthMoment)},
        {QStringLiteral("LMT at Birth"), birthMoment && std::isfinite(c) ? formatTimeSec(b + qint64(roundTo(c, 0))) : dash, true},
        {QStringLiteral("GMT at Birth"), birthMoment ? formatTimeSec(b - qint64(roundTo(3600.0 * zone, 0))) : dash, true},
        {QStringLiteral("Tithi"), pn.tithi},
        {QStringLiteral("Hindu Week Day"), weekday},
        {QStringLiteral("Paksha"), pn.paksha},
        {QStringLiteral("Yoga"), pn.yoga},
        {QStringLiteral("Karan"), pn.karana},
        {QStringLiteral("Sunrise"), clock(sun.sunrise)},
        {QStringLiteral("Sunset"), clock(sun.sunset)},
    };
    return v;
}

} // namespace vt
