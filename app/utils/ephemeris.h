#pragma once

// The one source of planetary positions for every chart engine: geocentric
// apparent ecliptic longitudes of date (tropical), at a universal time.
namespace vt::ephem {

enum class Body { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn };

struct Position {
    double longitude = 0; // apparent ecliptic longitude of date, degrees [0, 360)
    double speed = 0;     // true geocentric daily motion, degrees per day (negative: retrograde)
};

// jdUT: Julian day in Universal Time.
Position apparent(Body body, double jdUT);

// The Moon's true (osculating) ascending node, ecliptic of date, degrees [0, 360).
double trueNode(double jdUT);

// TT - UT in seconds.
double deltaTSeconds(double jdUT);

} // namespace vt::ephem
