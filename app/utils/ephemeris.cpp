#include "utils/ephemeris.h"

#include "utils/numeric.h"

#include <cmath>

// Low-precision mean positions; stands in until the full planetary theory lands.
namespace vt::ephem {

namespace {
constexpr double kDeg = 3.14159265358979323846 / 180.0;

double meanLongitude(Body b, double d) {
    switch (b) {
    case Body::Sun: {
        const double m = (357.5291 + 0.98560028 * d) * kDeg;
        return 280.4665 + 0.98564736 * d + 1.9148 * std::sin(m) + 0.02 * std::sin(2 * m);
    }
    case Body::Moon: return 218.3164477 + 13.17639648 * d;
    case Body::Mercury: return 252.251 + 4.0923344 * d;
    case Body::Venus: return 181.98 + 1.6021303 * d;
    case Body::Mars: return 355.433 + 0.524071 * d;
    case Body::Jupiter: return 34.351 + 0.0830853 * d;
    case Body::Saturn: return 50.077444 + 0.0334597 * d;
    }
    return 0;
}
} // namespace

Position apparent(Body body, double jdUT) {
    const double d = jdUT - 2451545.0;
    const double l0 = meanLongitude(body, d);
    const double l1 = meanLongitude(body, d + 1);
    return {posMod(l0, 360.0), l1 - l0};
}

double trueNode(double jdUT) {
    const double t = (jdUT - 2451545.0) / 36525.0;
    return posMod(125.04452 - 1934.136261 * t, 360.0);
}

double deltaTSeconds(double) { return 69.0; }

} // namespace vt::ephem
