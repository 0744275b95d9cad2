#pragma once
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <array>

namespace vt {

struct Planet;

// Sidereal longitude and daily motion of one transit body.
struct TransitBody {
    double longitude = 0;
    double speed = 0;
};

// Nine bodies in the order Sun, Moon, Rahu, Ketu, Mars, Jupiter, Saturn, Mercury, Venus.
using TransitPositions = std::array<TransitBody, 9>;

class TransitCalculator {
public:
    // The nodes' mean daily motion.
    static constexpr double kNodeSpeed = -0.0529;

    // Transit planets grouped into whole-sign houses counted from the
    // ascendant sign: keys 1..12 in order. An empty sign name gives an empty
    // map; a name that is not a sign counts as Aries; planets without a
    // readable sign name are left out.
    static QMap<int, QList<Planet>> housesFromTransit(const QList<Planet> &planets, const QString &ascendantSign);

    // The local engine's positions at a Julian day of universal time.
    static TransitPositions siderealPositions(double jdUT);
    // The Julian day of universal time of a moment (its UTC calendar fields).
    static double julianDayUT(const QDateTime &moment);
};

} // namespace vt
