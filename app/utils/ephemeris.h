#pragma once

// The one source of planetary positions for every chart engine: geocentric
// apparent ecliptic longitudes of date (tropical), at a universal time.
namespace vt::ephem {

enum class Body { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn };

struct Position {
    double longitude = 0; // apparent ecliptic longitude of date, degrees [0, 360)
    double speed = 0;     // true geocentric daily motion, degrees per day (negative: retrograde)
};

// The years (astronomical numbering, year 0 = 1 BC) that the engines compute
// charts for: the span of the delta T polynomials (Espenak & Meeus, -1999 to
// 3000), which lies inside the spans of the series (VSOP87 and ELP/MPP02,
// a few thousand years around 2000). Far outside it the series diverge; from
// about year 80 600 the Moon comes out as NaN.
constexpr int kFirstYear = -1999;
constexpr int kLastYear = 3000;
constexpr bool coversYear(long long year) { return year >= kFirstYear && year <= kLastYear; }

// jdUT: Julian day in Universal Time.
Position apparent(Body body, double jdUT);

// The Moon's apparent place of date with its latitude and distance, for what
// the longitude alone cannot tell (its altitude above a horizon).
struct MoonPlace {
    double longitude = 0; // apparent ecliptic longitude of date, degrees [0, 360)
    double latitude = 0;  // ecliptic latitude of date, degrees
    double distanceKm = 0; // from the Earth's centre
};
MoonPlace moonPlace(double jdUT);

// The true obliquity of the ecliptic (mean plus nutation), degrees.
double trueObliquity(double jdUT);

// Greenwich apparent sidereal time, degrees [0, 360).
double apparentSiderealTime(double jdUT);

// The Moon's true (osculating) ascending node, ecliptic of date, degrees [0, 360).
double trueNode(double jdUT);

// TT - UT in seconds.
double deltaTSeconds(double jdUT);

} // namespace vt::ephem
