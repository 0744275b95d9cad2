#include "utils/festival_calendar.h"

#include "utils/astro_calc.h"
#include "utils/ephemeris.h"
#include "utils/sun_times.h"

#include <algorithm>
#include <cmath>

namespace vt::festivalcal {

namespace {

constexpr double kUnixEpochJd = 2440587.5;
constexpr double kMsPerDay = 86400000.0;
constexpr double kSynodicMonth = 29.530588861;
constexpr double kNewMoon2000 = 2451550.09766; // 6 January 2000, 18:14 UT
constexpr double kDone = 1e-6;                 // days, about 0.1 s
constexpr int kMaxSteps = 30;

double wrap180(double degrees) {
    const double r = std::fmod(degrees + 180.0, 360.0);
    return (r < 0 ? r + 360.0 : r) - 180.0;
}

double jdOf(const QDateTime &moment) { return moment.toMSecsSinceEpoch() / kMsPerDay + kUnixEpochJd; }

QDateTime momentOf(double jd) {
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((jd - kUnixEpochJd) * kMsPerDay)), Qt::UTC);
}

// The civil date at the reference place of a moment.
QDate placeDate(double jd) {
    return QDate::fromJulianDay(qint64(std::floor(jd + 0.5 + kReferencePlace.zoneHours / 24.0)));
}

// Moon less Sun, degrees [0, 360), and how fast it grows, degrees a day.
struct Elongation {
    double angle;
    double rate;
};

Elongation elongation(double jd) {
    const ephem::Position sun = ephem::apparent(ephem::Body::Sun, jd);
    const ephem::Position moon = ephem::apparent(ephem::Body::Moon, jd);
    return {norm360(moon.longitude - sun.longitude), moon.speed - sun.speed};
}

// The moment near `guess` at which the elongation is `angle`.
double elongationAt(double angle, double guess) {
    double jd = guess;
    for (int i = 0; i < kMaxSteps; ++i) {
        const Elongation e = elongation(jd);
        const double step = -wrap180(e.angle - angle) / e.rate;
        jd += step;
        if (std::fabs(step) < kDone) break;
    }
    return jd;
}

double siderealSun(double jd) {
    return norm360(ephem::apparent(ephem::Body::Sun, jd).longitude - offlineAyanamsa(julianCenturies(jd)));
}

int signOf(double siderealLongitude) { return std::min(11, int(siderealLongitude / 30.0)); }

// The amanta month a sign of the Sun at its new moon opens: Pisces Chaitra.
int monthOpenedIn(int sign) { return (sign + 1) % 12 + 1; }

// The new moons from a moment before `from` to one after `to`.
QList<double> newMoons(double from, double to) {
    QList<double> out;
    for (long long k = std::llround(std::floor((from - kNewMoon2000) / kSynodicMonth)) - 1;; ++k) {
        const double nm = elongationAt(0, kNewMoon2000 + k * kSynodicMonth);
        if (out.isEmpty() || nm > out.last() + 1) out.append(nm); // the mean guess never lands twice
        if (nm > to) break;
    }
    return out;
}

struct Lunation {
    double start, end;
    int firstSign, nextSign; // the Sun's sign at the opening and at the closing new moon
    bool carries(int month) const {
        for (int s = firstSign; s != nextSign; s = (s + 1) % 12)
            if (monthOpenedIn(s) == month) return true;
        return false; // an adhika month carries no name of its own
    }
};

QList<Lunation> lunations(double from, double to) {
    const QList<double> nm = newMoons(from, to);
    QList<Lunation> out;
    int sign = signOf(siderealSun(nm.first()));
    for (qsizetype i = 0; i + 1 < nm.size(); ++i) {
        const int next = signOf(siderealSun(nm[i + 1]));
        out.append({nm[i], nm[i + 1], sign, next});
        sign = next;
    }
    return out;
}

double decidingJd(Moment moment, const QDate &date) {
    const Place &p = kReferencePlace;
    if (moment == Moment::Sunrise || moment == Moment::Forenoon || moment == Moment::Midday ||
        moment == Moment::Afternoon) {
        const SunTimes s = sunTimes(date, p.latitude, p.longitude, p.zoneHours);
        const double rise = jdOf(*s.sunrise);
        const double day = jdOf(*s.sunset) - rise;
        const double part = moment == Moment::Sunrise    ? 0.0
                            : moment == Moment::Forenoon ? 0.25
                            : moment == Moment::Midday   ? 0.5
                                                         : 0.7;
        return rise + part * day;
    }
    const double set = jdOf(*sunTimes(date, p.latitude, p.longitude, p.zoneHours).sunset);
    if (moment == Moment::Sunset) return set;
    const double night = jdOf(*sunTimes(date.addDays(1), p.latitude, p.longitude, p.zoneHours).sunrise) - set;
    return set + (moment == Moment::Pradosh ? 0.1 : 0.5) * night;
}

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
    return momentOf(decidingJd(moment, date));
}

namespace {

double makarIngressJd(int year) {
    double jd = julianDay(year, 1, 14, 12);
    for (int i = 0; i < kMaxSteps; ++i) {
        const double step = -wrap180(siderealSun(jd) - 270.0) / ephem::apparent(ephem::Body::Sun, jd).speed;
        jd += step;
        if (std::fabs(step) < kDone) break;
    }
    return jd;
}

} // namespace

QDateTime makarIngress(int year) { return momentOf(makarIngressJd(year)); }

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
    const QList<Lunation> months = lunations(from, to);
    for (const LunarRule &r : lunarRules()) {
        for (const Lunation &m : months) {
            if (!m.carries(r.month)) continue;
            const double tithiSpan = (m.end - m.start) / 30.0;
            const double begin = r.tithi == 1 ? m.start
                                              : elongationAt((r.tithi - 1) * 12.0, m.start + (r.tithi - 1) * tithiSpan);
            const double end = r.tithi == 30 ? m.end : elongationAt(r.tithi * 12.0, m.start + r.tithi * tithiSpan);
            QDate d = dayOf(r.moment, begin, end);
            if (r.shunsBhadra && elongationAt((r.tithi - 0.5) * 12.0, (begin + end) / 2) > decidingJd(Moment::Midnight, d))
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

int tithiAt(const QDateTime &moment) {
    if (!moment.isValid()) return 0;
    return std::min(29, int(elongation(jdOf(moment)).angle / 12.0)) + 1;
}

LunarMonth lunarMonthAt(const QDateTime &moment) {
    if (!moment.isValid()) return {};
    const double jd = jdOf(moment);
    for (const Lunation &m : lunations(jd - 31, jd + 31)) {
        if (jd < m.start || jd >= m.end) continue;
        if (m.firstSign == m.nextSign) return {monthOpenedIn(m.firstSign), true};
        return {monthOpenedIn(m.firstSign), false};
    }
    return {};
}

} // namespace vt::festivalcal
