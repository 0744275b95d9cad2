#include "utils/festival_calendar.h"

#include "utils/astro_calc.h"
#include "utils/lunar_calendar.h"
#include "utils/sun_times.h"

#include <cmath>

namespace vt::festivalcal {

namespace {

// The civil date at the reference place of a moment.
QDate placeDate(double jd) {
    return QDate::fromJulianDay(qint64(std::floor(jd + 0.5 + kReferencePlace.zoneHours / 24.0)));
}

double decidingJd(Moment moment, const QDate &date) {
    const Place &p = kReferencePlace;
    if (moment == Moment::Sunrise || moment == Moment::Forenoon || moment == Moment::Midday ||
        moment == Moment::Afternoon) {
        const SunTimes s = sunTimes(date, p.latitude, p.longitude, p.zoneHours);
        const double rise = julianDayOf(*s.sunrise);
        const double day = julianDayOf(*s.sunset) - rise;
        const double part = moment == Moment::Sunrise    ? 0.0
                            : moment == Moment::Forenoon ? 0.25
                            : moment == Moment::Midday   ? 0.5
                                                         : 0.7;
        return rise + part * day;
    }
    const double set = julianDayOf(*sunTimes(date, p.latitude, p.longitude, p.zoneHours).sunset);
    if (moment == Moment::Sunset) return set;
    const double night = julianDayOf(*sunTimes(date.addDays(1), p.latitude, p.longitude, p.zoneHours).sunrise) - set;
    return set + (moment == Moment::Pradosh ? 0.1 : 0.5) * night;
}

// The Sun's ingress into Makara (sign 9) nearest mid-January.
double makarIngressJd(int year) { return sankrantiNear(9, julianDay(year, 1, 14, 12)); }

// The civil day whose deciding moment lies in [begin, end); when none does,
// the day on which the span began.
QDate dayOf(Moment moment, double begin, double end) {
    QDate d = placeDate(begin).addDays(-2);
    while (decidingJd(moment, d) < begin) d = d.addDays(1);
    return decidingJd(moment, d) < end ? d : d.addDays(-1);
}

} // namespace

const QList<LunarRule> &lunarRules() {
    // Months amanta; the purnimanta name of a Krishna paksha day follows in
    // the comment where it differs.
    static const QList<LunarRule> rules = {
        {"vasant_panchami", 11, 5, Moment::Forenoon},
        {"maha_shivratri", 11, 29, Moment::Midnight}, // Phalguna Krishna Chaturdashi
        {"holi", 12, 15, Moment::Pradosh, 1, true},   // Holika Dahan on the Purnima, colours the next day
        {"ram_navami", 1, 9, Moment::Midday},
        {"hanuman_jayanti", 1, 15, Moment::Sunrise},
        {"akshaya_tritiya", 2, 3, Moment::Forenoon},
        {"nirjala_ekadashi", 3, 11, Moment::Sunrise},
        {"guru_purnima", 4, 15, Moment::Sunrise},
        {"nag_panchami", 5, 5, Moment::Sunrise},
        {"raksha_bandhan", 5, 15, Moment::Sunrise},
        {"krishna_janmashtami", 5, 23, Moment::Midnight}, // Bhadrapada Krishna Ashtami
        {"ganesh_chaturthi", 6, 4, Moment::Midday},
        {"sharad_navratri", 7, 1, Moment::Sunrise},
        {"dussehra", 7, 10, Moment::Afternoon},
        {"karwa_chauth", 7, 19, Moment::Sunrise}, // Kartika Krishna Chaturthi
        {"dhanteras", 7, 28, Moment::Pradosh},    // Kartika Krishna Trayodashi
        {"diwali", 7, 30, Moment::Pradosh},       // Kartika Amavasya
        {"chhath_puja", 8, 6, Moment::Sunrise},
        {"dev_uthani_ekadashi", 8, 11, Moment::Sunrise},
    };
    return rules;
}

std::optional<QDateTime> decidingMoment(Moment moment, const QDate &date) {
    if (!date.isValid()) return std::nullopt;
    return instantOf(decidingJd(moment, date));
}

QDateTime makarIngress(int year) { return instantOf(makarIngressJd(year)); }

QHash<QString, QDate> festivalDates(int year) {
    QHash<QString, QDate> out;
    if (!coversYear(year)) return out;

    const double ingress = makarIngressJd(year);
    const QDate day = placeDate(ingress);
    out.insert(QLatin1String(kMakarSankranti), ingress < decidingJd(Moment::Sunset, day) ? day : day.addDays(1));

    // The lunar festivals lie between late January and late November; the
    // months from the December before to the January after hold them all.
    const double from = julianDay(year - 1, 12, 1, 0);
    const double to = julianDay(year + 1, 2, 1, 0);
    QList<LunarMonth> months;
    for (LunarMonth m = lunarMonthAt(from); m.startJd < to; m = lunarMonthFrom(m.endJd)) months.append(m);
    for (const LunarRule &r : lunarRules()) {
        for (const LunarMonth &m : months) {
            if (!m.holds(r.month - 1)) continue;
            const double begin = tithiBegins(m, r.tithi);
            const double end = tithiEnds(m, r.tithi);
            QDate d = dayOf(r.moment, begin, end);
            if (r.shunsBhadra && elongationReaches((r.tithi - 0.5) * 12.0, (begin + end) / 2) > decidingJd(Moment::Midnight, d))
                d = d.addDays(1);
            d = d.addDays(r.daysAfter);
            if (d.year() == year) {
                out.insert(QLatin1String(r.id), d);
                break;
            }
        }
    }
    return out;
}

} // namespace vt::festivalcal
