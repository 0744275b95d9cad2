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
constexpr double kArcsec = kDeg / 3600.0;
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

// The Sun's local hour angle and declination at a moment, both in degrees.
struct SunPlace {
    double hourAngle = 0;
    double declination = 0;
};

SunPlace sunAt(double jdUT, double longitudeEast) {
    const double t = julianCenturies(jdUT);
    const double lambda = ephem::apparent(ephem::Body::Sun, jdUT).longitude * kDeg;
    // Nutation to its largest terms (enough for a tenth of a second of time):
    // the apparent longitude already carries the full nutation in longitude.
    const double om = (125.04452 - 1934.136261 * t) * kDeg;
    const double ls = (280.4665 + 36000.7698 * t) * kDeg;
    const double lm = (218.3165 + 481267.8813 * t) * kDeg;
    const double dpsi = (-17.20 * std::sin(om) - 1.32 * std::sin(2 * ls) - 0.23 * std::sin(2 * lm) +
                         0.21 * std::sin(2 * om)) *
                        kArcsec;
    const double deps = (9.20 * std::cos(om) + 0.57 * std::cos(2 * ls) + 0.10 * std::cos(2 * lm) -
                         0.09 * std::cos(2 * om)) *
                        kArcsec;
    const double eps0 = (84381.406 + t * (-46.836769 + t * (-0.0001831 + t * 0.00200340))) * kArcsec;
    const double eps = eps0 + deps;
    // The Sun's ecliptic latitude stays below 1" and is left out.
    const double ra = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda));
    const double dec = std::asin(std::sin(eps) * std::sin(lambda));
    const double d = jdUT - 2451545.0;
    const double gmst = 280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000.0);
    const double gast = gmst + dpsi * std::cos(eps) / kDeg;
    return {wrap180(gast + longitudeEast - ra / kDeg), dec / kDeg};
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
        const SunPlace s = sunAt(jd, longitudeEast);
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

} // namespace

SunTimes sunTimes(const QDate &date, double latitude, double longitude, double zoneHours) {
    if (!date.isValid() || !std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(zoneHours) ||
        std::fabs(latitude) > 90.0 || std::fabs(zoneHours) > 14.0)
        return {};
    const QTimeZone zone(static_cast<int>(std::lround(zoneHours * 3600.0)));
    if (!zone.isValid()) return {};
    // Latitudes of ±90° have no hour angle; a hair inside gives the same answer.
    const double lat = std::clamp(latitude, -89.9999, 89.9999);
    const double localNoon = julianDay(date.year(), date.month(), date.day(), 12.0 - zoneHours);
    const double transit = transitNear(localNoon, longitude);
    return {localMoment(eventNear(transit, lat, longitude, -1), zone),
            localMoment(eventNear(transit, lat, longitude, +1), zone)};
}

QString sunTimeText(const std::optional<QDateTime> &moment) {
    if (!moment) return QStringLiteral("—");
    // To the nearest minute, as almanacs print it.
    const QTime t = moment->addSecs(30).time();
    return QLocale::c().toString(t, QStringLiteral("hh:mm AP"));
}

} // namespace vt
