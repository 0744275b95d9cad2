#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

namespace vt {

// The five limbs of the almanac at one moment, plus the sidereal Sun and Moon signs.
struct Panchang {
    QString tithi;
    QString paksha;
    QString nakshatra;
    QString yoga;
    QString karana;
    QString sunrise;
    QString sunset;
    QString sunSign;
    QString moonSign;

    bool isEmpty() const { return tithi.isEmpty(); }
    // The values under their keys in the fixed order "tithi", "paksha",
    // "nakshatra", "yoga", "karana", "sunrise", "sunset", "sun_sign", "moon_sign".
    QList<std::pair<QString, QString>> entries() const;
};

// Offline panchang with its own linear ayanamsa; sunrise and sunset are fixed texts.
class PanchangCalculator {
public:
    // `moment` is local or UTC; it is converted to UTC for the positions, while
    // the Ekadashi/Dwadashi rule reads the hour as passed in. An invalid
    // moment, or one outside the years of the ephemeris, gives an empty result.
    static Panchang calculatePanchang(const QDateTime &moment);

    // The limbs from tropical Sun and Moon longitudes, the ayanamsa to apply
    // and the hour of the moment as the caller passed it.
    static Panchang fromLongitudes(double sunTropical, double moonTropical, double ayanamsa, int hourAsPassed);

    // Linear ayanamsa of this calculator: 23.85° at the start of 2000, in steps of a month.
    static double ayanamsa(int utcYear, int utcMonth);
};

} // namespace vt
