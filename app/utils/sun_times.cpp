#include "utils/sun_times.h"

#include "utils/astro_calc.h"
#include "utils/ephemeris.h"

#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

constexpr double kDeg = M_PI / 180.0;
// Refraction at the horizon (34') plus the Sun's semidiameter (16').
constexpr double kAltitude = -0.833;
// The Sun's hour angle turns by about 360° a solar day.
constexpr double kHourAngleRate = 360.0;
constexpr double kDone = 1e-6; // days, about 0.1 s
constexpr int kMaxSteps = 20;

double wrap180(double degrees) {
    const double r = std::fmod(degrees + 180.0, 360.0);
    return (r < 0 ? r + 360.0 : r) - 180.0;
}

// A body's local hour angle and declination at a moment, both in degrees.
struct SkyPlace {
    double hourAngle = 0;
    double declination = 0;
};

// From apparent ecliptic coordinates of date (degrees) at a moment.
SkyPlace skyPlace(double jdUT, double longitudeEast, double lambdaDeg, double betaDeg) {
    const double eps = ephem::trueObliquity(jdUT) * kDeg;
    const double lambda = lambdaDeg * kDeg, beta = betaDeg * kDeg;
    const double ra = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(lambda));
    const double dec = std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda));
    return {wrap180(ephem::apparentSiderealTime(jdUT) + longitudeEast - ra / kDeg), dec / kDeg};
}

SkyPlace sunAt(double jdUT, double longitudeEast) {
    // The Sun's ecliptic latitude stays below 1" and is left out.
    return skyPlace(jdUT, longitudeEast, ephem::apparent(ephem::Body::Sun, jdUT).longitude, 0.0);
}

// cos of the hour angle at which the Sun's centre stands at kAltitude.
double cosEventHourAngle(double latitude, double declination) {
    const double phi = latitude * kDeg;
    const double delta = declination * kDeg;
    return (std::sin(kAltitude * kDeg) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
}

// The transit nearest jd.
double transitNear(double jd, double longitudeEast) {
    for (int i = 0; i < kMaxSteps; ++i) {
        const double step = -sunAt(jd, longitudeEast).hourAngle / kHourAngleRate;
        jd += step;
        if (std::fabs(step) < kDone) break;
    }
    return jd;
}

// The rising (sign -1) or setting (sign +1) around a transit, or nothing when
// the Sun does not reach the altitude there.
std::optional<double> eventNear(double transit, double latitude, double longitudeEast, int sign) {
    double jd = transit;
    for (int i = 0; i < kMaxSteps; ++i) {
        const SkyPlace s = sunAt(jd, longitudeEast);
        // Clamped while iterating; the final moment decides whether it exists.
        const double c = std::clamp(cosEventHourAngle(latitude, s.declination), -1.0, 1.0);
        const double target = sign * std::acos(c) / kDeg;
        const double step = wrap180(target - s.hourAngle) / kHourAngleRate;
        jd += step;
        if (std::fabs(step) < kDone) break;
    }
    const double c = cosEventHourAngle(latitude, sunAt(jd, longitudeEast).declination);
    if (!std::isfinite(jd) || !std::isfinite(c) || c < -1.0 || c > 1.0) return std::nullopt;
    return jd;
}

std::optional<QDateTime> localMoment(std::optional<double> jdUT, const QTimeZone &zone) {
    if (!jdUT) return std::nullopt;
    const double ms = std::round((*jdUT - 2440587.5) * 86400.0) * 1000.0;
    if (!std::isfinite(ms)) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), zone);
}

// The Moon's centre above the altitude at which its upper limb touches the
// horizon as seen from the ground, in degrees: the parallax of its distance
// lifts the horizon by about 0.95°, refraction (34') and the semidiameter
// lower it (Meeus, Astronomical Algorithms, ch. 15: h0 = 0.7275 π - 0°34').
double moonAboveRising(double jdUT, double latitude, double longitudeEast) {
    const ephem::MoonPlace m = ephem::moonPlace(jdUT);
    const SkyPlace p = skyPlace(jdUT, longitudeEast, m.longitude, m.latitude);
    const double phi = latitude * kDeg, delta = p.declination * kDeg;
    const double altitude =
        std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(p.hourAngle * kDeg));
    constexpr double kEarthRadiusKm = 6378.14;
    const double parallax = std::asin(kEarthRadiusKm / m.distanceKm);
    return (altitude - 0.7275 * parallax) / kDeg + 34.0 / 60.0;
}

// The crossing of zero between two moments that bracket it, to about a second.
double crossing(double a, double fa, double b, double latitude, double longitudeEast) {
    for (int i = 0; i < 40 && b - a > kDone; ++i) {
        const double mid = 0.5 * (a + b);
        const double fm = moonAboveRising(mid, latitude, longitudeEast);
        if ((fm > 0) == (fa > 0)) {
            a = mid;
            fa = fm;
        } else {
            b = mid;
        }
    }
    return 0.5 * (a + b);
}

bool isPlace(const QDate &date, double latitude, double longitude, double zoneHours) {
    return date.isValid() && std::isfinite(latitude) && std::isfinite(longitude) && std::isfinite(zoneHours) &&
           std::fabs(latitude) <= 90.0 && std::fabs(zoneHours) <= 14.0;
}

} // namespace

SunTimes sunTimes(const QDate &date, double latitude, double longitude, double zoneHours) {
    if (!isPlace(date, latitude, longitude, zoneHours)) return {};
    const QTimeZone zone(static_cast<int>(std::lround(zoneHours * 3600.0)));
    if (!zone.isValid()) return {};
    // Latitudes of ±90° have no hour angle; a hair inside gives the same answer.
    const double lat = std::clamp(latitude, -89.9999, 89.9999);
    const double localNoon = julianDay(date.year(), date.month(), date.day(), 12.0 - zoneHours);
    const double transit = transitNear(localNoon, longitude);
    return {localMoment(eventNear(transit, lat, longitude, -1), zone),
            localMoment(eventNear(transit, lat, longitude, +1), zone)};
}

MoonTimes moonTimes(const QDate &date, double latitude, double longitude, double zoneHours) {
    if (!isPlace(date, latitude, longitude, zoneHours)) return {};
    const QTimeZone zone(static_cast<int>(std::lround(zoneHours * 3600.0)));
    if (!zone.isValid()) return {};
    // The Moon's altitude changes by at most some 15° an hour: sampled every
    // 20 minutes, no rising and setting fall between two samples away from
    // the poles, where the Moon may graze the horizon.
    constexpr int kSteps = 72;
    const double start = julianDay(date.year(), date.month(), date.day(), -zoneHours);
    const double lat = std::clamp(latitude, -89.9999, 89.9999);
    std::optional<double> rise, set;
    double a = start, fa = moonAboveRising(a, lat, longitude);
    for (int i = 1; i <= kSteps && !(rise && set); ++i) {
        const double b = start + i / double(kSteps);
        const double fb = moonAboveRising(b, lat, longitude);
        if ((fa > 0) != (fb > 0)) {
            const double at = crossing(a, fa, b, lat, longitude);
            std::optional<double> &event = fb > 0 ? rise : set;
            // The next day's first moment belongs to the next day.
            if (!event && at < start + 1.0) event = at;
        }
        a = b;
        fa = fb;
    }
    return {localMoment(rise, zone), localMoment(set, zone)};
}

QString sunTimeText(const std::optional<QDateTime> &moment) {
    if (!moment) return QStringLiteral("—");
    // To the nearest minute, as almanacs print it.
    const QTime t = moment->addSecs(30).time();
    return QLocale::c().toString(t, QStringLiteral("hh:mm AP"));
}

} // namespace vt
