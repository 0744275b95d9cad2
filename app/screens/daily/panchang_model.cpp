/*
 * Turns the panchang page's state into the texts and structs it displays, and computes a whole
 * day's values on this computer for whatever the server does not give. localReply() writes its
 * values under the section and key names that the view later looks up, so a computed object and a
 * server reply can be read by the same code. pageValue() joins the two, asking the reply first,
 * then the computed object, then falling back to a dash; panchangView() builds its cards and rows
 * on it. No state is kept between calls apart from constant tables, so the caller must fill
 * `reply` and `computed` for the same place and date before asking for a view.
 */
#include "screens/daily/panchang_model.h"

#include "utils/app_theme.h"
#include "utils/day_muhurtas.h"
#include "utils/lunar_calendar.h"
#include "utils/panchang_limbs.h"
#include "utils/sun_times.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTime>
#include <QTimeZone>
#include <cmath>

namespace vt::panchang {

namespace {

// More than display text: pakshaOf() and localReply() compare against it to detect a missing
// value, so changing it changes their branches too.
const QString kDash = QStringLiteral("—");

// With AP in the format, hh is read on the 12-hour clock, so "12:05 AM" becomes 00:05. Text in
// another form, the dash included, gives an invalid QTime, which dayLength() checks for.
QTime _clock12(const QString &text)
{
    return QLocale::c().toTime(text.trimmed().toUpper(), QStringLiteral("hh:mm AP"));
}

// Divides by 60.0, not 60, to keep half-hour zones: Delhi's 330 minutes become 5.5 hours.
double _zoneHours(const PresetPlace &place, const QDate &date) { return offsetMinutesOn(place, date) / 60.0; }

// The moment the day's limbs are taken at: its sunrise at the place, 06:00
// there when the Sun does not rise.
QDateTime _dayStart(const PresetPlace &place, const QDate &date)
{
    const double zoneHours = _zoneHours(place, date);
    const SunTimes sun = sunTimes(date, place.lat, place.lon, zoneHours);
    // The fallback carries a fixed offset in seconds, 5.5 hours giving 19800, so later conversions
    // to a Julian day do not depend on the computer's own zone.
    return sun.sunrise ? *sun.sunrise : QDateTime(date, QTime(6, 0), Qt::OffsetFromUTC, int(zoneHours * 3600));
}

// Limbs are taken at the day's start and not at midnight; weekRows() and localReply() both come
// through here, so the same place and date give the same limbs in the week sheet and on the page.
Panchang _localAt(const PresetPlace &place, const QDate &date)
{
    return PanchangCalculator::calculatePanchang(_dayStart(place, date),
                                                 PanchangPlace{place.lat, place.lon, _zoneHours(place, date)});
}

QString _orDash(const QString &s) { return s.isEmpty() ? kDash : s; }

// The place's clock of an instant.
QDateTime _onPlaceClock(double jdUT, double zoneHours)
{
    // Rounded and not truncated, because the offset went through a division: a product a hair
    // under 19800 must not lose a second.
    return instantOf(jdUT).toOffsetFromUtc(int(std::lround(zoneHours * 3600)));
}

// "Till 10:45 AM" on the day itself, "Till 02:10 AM, 02 Jan" on a later one.
QString _tillText(double endJd, const QDate &day, double zoneHours)
{
    // Example: an end at 23:59:40 on 1 January is shown rounded as 12:00 AM. Adding 30 seconds
    // moves the date to 2 January as well, so the text gets ", 02 Jan" and does not seem to name
    // the midnight that began the day.
    const QDateTime end = _onPlaceClock(endJd, zoneHours);
    QString text = QStringLiteral("Till ") + sunTimeText(end);
    const QDate shown = end.addSecs(30).date(); // the minute the text rounds to
    if (shown != day)
        text += QStringLiteral(", ") + QLocale::c().toString(shown, QStringLiteral("dd MMM"));
    return text;
}

} // namespace

// PanchangPage::place is an index into this list, so reordering or inserting entries changes which
// place a given index means. The city is the short text the page header shows, and the zone must
// be an IANA name that QTimeZone knows.
const QList<PresetPlace> &presetPlaces()
{
    static const QList<PresetPlace> p{
        {"India (Delhi)", "India", 28.6139, 77.209, "Asia/Kolkata"},
        {"India (Mumbai)", "Mumbai", 19.076, 72.8777, "Asia/Kolkata"},
        {"India (Bangalore)", "Bangalore", 12.9716, 77.5946, "Asia/Kolkata"},
        {"India (Chennai)", "Chennai", 13.0827, 80.2707, "Asia/Kolkata"},
        {"India (Kolkata)", "Kolkata", 22.5726, 88.3639, "Asia/Kolkata"},
        {"USA (New York)", "USA", 40.7128, -74.006, "America/New_York"},
        {"UK (London)", "UK", 51.5074, -0.1278, "Europe/London"},
        {"Canada (Toronto)", "Canada", 43.6532, -79.3832, "America/Toronto"},
        {"Australia (Sydney)", "Australia", -33.8688, 151.2093, "Australia/Sydney"},
        {"UAE (Dubai)", "UAE", 25.2048, 55.2708, "Asia/Dubai"},
    };
    return p;
}

QDate placeDate(const PresetPlace &place, const QDateTime &now)
{
    // At 20:00 UTC on 1 January it is already 01:30 on 2 January in Delhi but still 1 January in
    // New York. A zone that cannot be resolved falls back to UTC, in step with the zero offset of
    // offsetMinutesOn().
    const QTimeZone zone(place.zoneId.toUtf8());
    return (zone.isValid() ? now.toTimeZone(zone) : now.toUTC()).date();
}

// The C locale keeps the month and weekday names English whatever the system language.
QString dateText(const QDate &date) { return QLocale::c().toString(date, QStringLiteral("dd MMM yyyy, dddd")); }

int offsetMinutesOn(const PresetPlace &place, const QDate &date)
{
    const QTimeZone zone(place.zoneId.toUtf8());
    if (!zone.isValid())
        return 0;
    // Noon there: the offset of the day, clear of the small-hours switch.
    return zone.offsetFromUtc(QDateTime(date, QTime(12, 0), zone)) / 60;
}

QString dayLength(const QString &sunrise, const QString &sunset)
{
    const QTime a = _clock12(sunrise), b = _clock12(sunset);
    if (!a.isValid() || !b.isValid())
        return kDash;
    // Both times sit on the same nominal day, so a sunset past midnight gives a negative count.
    // Example: 07:12 AM to 05:33 PM is 621 minutes, h is 10, the rest is 21, and the text is "10h
    // 21m".
    const int minutes = a.secsTo(b) / 60;
    const int h = minutes / 60;
    // Catches negative spans as well as those under an hour; 45 minutes gives h = 0 and so a dash.
    if (h < 1)
        return kDash;
    return QStringLiteral("%1h %2m").arg(h).arg(minutes - 60 * h);
}

QString sanskritZodiac(const QString &sign)
{
    static const QHash<QString, QString> names{
        {"aries", "Mesha"},  {"taurus", "Vrishabha"},   {"gemini", "Mithuna"}, {"cancer", "Karka"},
        {"leo", "Simha"},    {"virgo", "Kanya"},        {"libra", "Tula"},     {"scorpio", "Vrishchika"},
        {"sagittarius", "Dhanu"}, {"capricorn", "Makara"}, {"aquarius", "Kumbha"}, {"pisces", "Meena"}};
    // The lookup ignores case and outer spaces, but a sign not in the table comes back exactly as
    // given, so a dash stays a dash in the note.
    return names.value(sign.trimmed().toLower(), sign);
}

QString pakshaOf(const QString &tithi)
{
    if (tithi.trimmed().isEmpty() || tithi == kDash)
        return kDash;
    // Only "shukla" is searched for, in any letter case; other non-blank text counts as the
    // Krishna half.
    return tithi.toLower().contains(QLatin1String("shukla")) ? QStringLiteral("Shukla Paksha")
                                                              : QStringLiteral("Krishna Paksha");
}

QString pakshaSubtitle(const QString &tithi)
{
    // The class stops at the first closing bracket, so two bracketed parts are removed separately
    // and the words between them survive. "Pratipada (Shukla Paksha)" leaves "Pratipada".
    static const QRegularExpression parts(QStringLiteral("\\([^)]*\\)"));
    const QString left = QString(tithi).remove(parts).trimmed();
    return left.isEmpty() ? kDash : left;
}

bool isFailure(const QJsonObject &reply)
{
    // Only a real boolean false counts. A reply without the key, or with the string "false" or the
    // number 0, is not taken as a failure.
    const QJsonValue s = reply.value(QLatin1String("success"));
    return s.isBool() && !s.toBool();
}

QString valueOf(const QJsonObject &reply, const QString &section, const QString &key, const QString &sample,
                bool emptyIsMissing)
{
    QJsonValue v;
    if (section.isEmpty()) {
        v = reply.value(key);
    } else {
        // A missing section, or one that is not an object, yields the sample for whichever key is
        // asked, so callers need not check the reply's shape first.
        const QJsonValue s = reply.value(section);
        if (!s.isObject())
            return sample;
        v = s.toObject().value(key);
    }
    if (v.isUndefined() || v.isNull())
        return sample;
    // Numbers and booleans are accepted beside strings. Fifteen significant digits print a year
    // such as 2082 without decimals and keep large whole numbers out of the exponent form that the
    // default six digits would give.
    QString text;
    if (v.isString())
        text = v.toString();
    else if (v.isDouble())
        text = QString::number(v.toDouble(), 'g', 15);
    else if (v.isBool())
        text = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    else
        return sample; // a list or map is no value of this page
    // Without the flag an empty string counts as a real value and is shown empty; with it, the
    // sample takes its place.
    return emptyIsMissing && text.isEmpty() ? sample : text;
}

QJsonObject localReply(const PresetPlace &place, const QDate &date)
{
    const Panchang p = _localAt(place, date);
    const double zoneHours = _zoneHours(place, date);
    const QDateTime start = _dayStart(place, date);
    // The lunar date needs both ends of the day, this day's start and the next one's, since the
    // day here runs from sunrise to sunrise and not from midnight.
    const HinduDate h = hinduDateOfDay(julianDayOf(start), julianDayOf(_dayStart(place, date.addDays(1))));
    const MoonTimes moon = moonTimes(date, place.lat, place.lon, zoneHours);
    const DayMuhurtas m = dayMuhurtasAt(date, place.lat, place.lon, zoneHours);
    QJsonObject panchangPart{{"tithi", _orDash(p.tithi)},
                             {"nakshatra", _orDash(p.nakshatra)},
                             {"yoga", _orDash(p.yoga)},
                             {"karana", _orDash(p.karana)}};
    const double startJd = julianDayOf(start);
    const double nextJd = julianDayOf(_dayStart(place, date.addDays(1)));
    // With no computed limbs the "_till" keys are left out altogether, and limbTill() then returns
    // an empty text.
    if (!p.isEmpty()) {
        // When each limb of the sunrise gives way to the next.
        const std::pair<const char *, PanchangLimb> limbs[] = {{"tithi_till", PanchangLimb::Tithi},
                                                               {"nakshatra_till", PanchangLimb::Nakshatra},
                                                               {"yoga_till", PanchangLimb::Yoga},
                                                               {"karana_till", PanchangLimb::Karana}};
        for (const auto &[key, limb] : limbs)
            panchangPart.insert(QLatin1String(key), _tillText(limbAt(limb, startJd).endJd, date, zoneHours));
    }
    // Spans are searched from this day's start to the next, so one may fall after midnight; both
    // ends are put on the clock of the day's own offset.
    QList<TimeSpan> amrit;
    for (const JdSpan &a : amritKaalsWithin(startJd, nextJd))
        amrit << TimeSpan{_onPlaceClock(a.startJd, zoneHours), _onPlaceClock(a.endJd, zoneHours)};
    const QJsonObject calendar{{"shaka_samvat", QString::number(h.shaka)},
                               {"vikram_samvat", QString::number(h.vikram)},
                               {"gujarati_samvat", QString::number(h.gujarati)},
                               {"amanta_month", h.amanta.name()},
                               {"purnimanta_month", h.purnimanta},
                               {"sun_sign", _orDash(p.sunSign)},
                               {"moon_sign", _orDash(p.moonSign)}};
    const QJsonObject timings{{"sunrise", _orDash(p.sunrise)},
                              {"sunset", _orDash(p.sunset)},
                              {"moonrise", sunTimeText(moon.moonrise)},
                              {"moonset", sunTimeText(moon.moonset)}};
    const QJsonObject inauspicious{{"rahu", timeSpanText(m.rahuKalam)},
                                   {"yamaganda", timeSpanText(m.yamaganda)},
                                   {"gulikai", timeSpanText(m.gulikaKalam)},
                                   {"dur_muhurtam", timeSpansText(m.durMuhurtam)}};
    const QJsonObject auspicious{{"abhijit", timeSpanText(m.abhijit)},
                                 {"brahma", timeSpanText(m.brahma)},
                                 {"amrit_kaal", timeSpansText(amrit)}};
    // Decides which wording limbs_at gets, so that the line agrees with the moment _dayStart()
    // used.
    const bool risen = p.sunrise != kDash;
    // The section and key names must match those asked for in _cells(), _timings() and
    // panchangView(); a renamed key would show as a dash without any error. The view functions
    // rely on PanchangPage::local, not on the "_local" key.
    return QJsonObject{{"date", dateText(date)},
                       {"panchang", panchangPart},
                       {"calendar", calendar},
                       {"timings", timings},
                       {"inauspicious", inauspicious},
                       {"auspicious", auspicious},
                       {"paksha", _orDash(p.paksha)},
                       {"limbs_at", limbsMomentLine(risen, sunTimeText(start))},
                       {"_local", true}};
}

QString limbsMomentLine(bool atSunrise, const QString &clock)
{
    // The clock is ignored in the second case: its 06:00 is written out and must stay equal to the
    // fallback hour in _dayStart().
    return atSunrise ? QStringLiteral("Tithi, Nakshatra, Yoga and Karana at the day's sunrise: ") + clock
                     : QStringLiteral("Tithi, Nakshatra, Yoga and Karana at 06:00 AM: the Sun does not rise here "
                                      "on this day.");
}

QString unreachableLine()
{
    return QStringLiteral("The server's panchang could not be reached; the values below are computed on this "
                          "computer, and those it cannot compute show \"—\".");
}

// The rows start at the selected day, not at a fixed weekday. Today is passed in so the caller can
// use the place's date; when it lies outside the seven days, no row is marked.
QList<WeekRow> weekRows(const QDate &selected, const QDate &today, const PresetPlace &place)
{
    QList<WeekRow> rows;
    for (int i = 0; i < 7; ++i) {
        const QDate d = selected.addDays(i);
        const Panchang p = _localAt(place, d);
        rows.append({d, QLocale::c().toString(d, QStringLiteral("dd MMM, dddd")),
                     QStringLiteral("Tithi: ") + _orDash(p.tithi) + QStringLiteral(" • Nakshatra: ") +
                         _orDash(p.nakshatra),
                     d == today});
    }
    return rows;
}

QString pageValue(const PanchangPage &page, const QString &section, const QString &key, bool emptyIsMissing)
{
    // An empty computed value always becomes the dash; the caller's flag governs only how an empty
    // text in the reply is treated.
    const QString computed = valueOf(page.computed, section, key, kDash, true);
    return valueOf(page.reply, section, key, computed, emptyIsMissing);
}

bool limbsComputedHere(const PanchangPage &page)
{
    if (page.local)
        return true;
    // One missing or empty limb is enough, because the explanatory line is then needed even if the
    // other three came from the server.
    for (const char *key : {"tithi", "nakshatra", "yoga", "karana"})
        if (valueOf(page.reply, QStringLiteral("panchang"), QLatin1String(key), QString(), true).isEmpty())
            return true;
    return false;
}

QString limbTill(const PanchangPage &page, const char *key)
{
    // The end computed here belongs to the limb computed here: shown only
    // where the page shows that limb.
    const QString limb = QLatin1String(key);
    const QString computed = valueOf(page.computed, QStringLiteral("panchang"), limb, QString(), true);
    const QString till = valueOf(page.computed, QStringLiteral("panchang"), limb + QStringLiteral("_till"), QString(), true);
    // The match is on exact text. If the server words the limb differently, the computed end is
    // withheld, so an end time never stands beside a limb it was not computed for.
    return !computed.isEmpty() && pageValue(page, QStringLiteral("panchang"), limb, true) == computed ? till : QString();
}

namespace {

QList<PanchangCell> _cells(const PanchangPage &page)
{
    const auto v = [&](const char *section, const char *key, bool emptyIsMissing = false) {
        return pageValue(page, QLatin1String(section), QLatin1String(key), emptyIsMissing);
    };
    const QString sun = v("calendar", "sun_sign"), moon = v("calendar", "moon_sign");
    const QString tithi = v("panchang", "tithi");
    // The computed values carry their own paksha field, while for a server reply it is worked out
    // from the tithi text. The note follows the same split: the full tithi, or the tithi without
    // its brackets.
    const QString paksha = page.local ? v("", "paksha") : pakshaOf(tithi);
    return {
        {"Shak Samvat", v("calendar", "shaka_samvat"), {}},
        {"Vikram Samvat", v("calendar", "vikram_samvat"), {}},
        {"Gujarati Samvat", v("calendar", "gujarati_samvat"), {}},
        {"Amanta Month", v("calendar", "amanta_month"), QStringLiteral("(Amanta)")},
        {"Purnimanta Month", v("calendar", "purnimanta_month"), QStringLiteral("(Purnimanta)")},
        {"Sun Sign", sun, sanskritZodiac(sun), true},
        {"Moon Sign", moon, sanskritZodiac(moon), true},
        {"Nakshatra", v("panchang", "nakshatra", true), limbTill(page, "nakshatra")},
        {"Paksha", paksha, page.local ? tithi : pakshaSubtitle(tithi)},
    };
}

QList<PanchangItem> _timings(const PanchangPage &page)
{
    struct Item {
        const char *title, *section, *key, *description;
        QRgb accent;
    };
    // Row order here is the order of the sheet. The section and key must name an entry written by
    // localReply(), or the fallback for that row is lost.
    static const Item items[] = {
        {"Abhijit Muhurta", "auspicious", "abhijit", "Best time for starting any auspicious deed", AppTheme::success},
        {"Brahma Muhurta", "auspicious", "brahma", "Ideal for yoga, meditation, prayers, and study", AppTheme::success},
        {"Amrit Kaal", "auspicious", "amrit_kaal", "Highly favorable for health, remedies, and wealth rituals", AppTheme::success},
        {"Rahu Kaal", "inauspicious", "rahu", "Avoid starting important new tasks or contracts", AppTheme::danger},
        {"Yamaganda", "inauspicious", "yamaganda", "Avoid long travels, big investments, and surgery", AppTheme::inkOn(AppTheme::amber, AppTheme::white)},
        {"Gulikai Kaal", "inauspicious", "gulikai", "Whatever started recurs; avoid loans, good for charities", AppTheme::amberText},
        {"Dur Muhurtam", "inauspicious", "dur_muhurtam", "General inauspicious period for beginnings", AppTheme::maroonText},
    };
    QList<PanchangItem> out;
    for (const Item &it : items)
        out.append({QString::fromUtf8(it.title),
                    pageValue(page, QLatin1String(it.section), QLatin1String(it.key)),
                    QString::fromUtf8(it.description), it.accent});
    return out;
}

} // namespace

PanchangView panchangView(const PanchangPage &page)
{
    PanchangView out;
    // The index is used directly, so `place` must be from 0 to 9, the positions in presetPlaces().
    const PresetPlace &p = presetPlaces()[page.place];
    out.placeText = p.city.isEmpty() ? p.name : p.city;
    // The server's own text for the day when it sends one, else the day computed here.
    out.dateText = page.hasReply ? pageValue(page, QString(), QStringLiteral("date"), true) : dateText(page.date);
    out.loading = page.loading;
    // Independent of `loading`: content already held can stay visible while a new request runs.
    out.showsContent = page.hasReply;
    out.unreachable = page.local;
    const auto v = [&](const char *section, const char *key, bool emptyIsMissing = false) {
        return pageValue(page, QLatin1String(section), QLatin1String(key), emptyIsMissing);
    };
    // The day length is worked out from the very texts shown, so it agrees with the two times on
    // the page even if one came from the server and the other was computed.
    const QString rise = v("timings", "sunrise"), set = v("timings", "sunset");
    out.dayLength = dayLength(rise, set);
    out.sunMoon = {{"Sunrise", rise}, {"Sunset", set}, {"Moonrise", v("timings", "moonrise")},
                   {"Moonset", v("timings", "moonset")}};
    out.cells = _cells(page);
    // So that the dashboard's limbs of the present moment never disagree unexplained.
    if (limbsComputedHere(page))
        out.limbsAt = valueOf(page.computed, QString(), QStringLiteral("limbs_at"), QString());
    // The zero fills the colour, which limbs do not use, so that the end time can follow it. Empty
    // limb texts count as missing here, in line with limbsComputedHere().
    const auto limb = [&](const char *title, const char *key, const char *description) {
        return PanchangItem{QString::fromUtf8(title), v("panchang", key, true), QString::fromUtf8(description), 0,
                            limbTill(page, key)};
    };
    out.limbs = {
        limb("Tithi", "tithi", "Governs lunar day phase and psychological state."),
        limb("Nakshatra", "nakshatra", "Governs consciousness, talents, and cosmic energy."),
        limb("Yoga", "yoga", "Governs health, relationships, and auspicious combinations."),
        limb("Karana", "karana", "Half-tithi indicating actions and immediate success."),
    };
    // These two read the same keys as their rows in _timings(), so card and sheet show the same
    // times; only the descriptions differ.
    out.periods = {
        {"Rahu Kalam", v("inauspicious", "rahu"),
         "Inauspicious period ruled by Rahu. Avoid starting auspicious new endeavors, signing "
         "documents, or commencing major travel.",
         AppTheme::danger},
        {"Yamaganda", v("inauspicious", "yamaganda"),
         "Ruled by Ketu/Yama. Avoid high-risk financial ventures, critical health surgery "
         "commencement, and departing for vital travels.",
         AppTheme::inkOn(AppTheme::amber, AppTheme::white)},
    };
    out.timings = _timings(page);
    return out;
}

} // namespace vt::panchang
