#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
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
    int tithiNumber = 0; // 1 (Shukla Pratipada) .. 15 (Purnima) .. 30 (Amavasya); 0 when empty

    bool isEmpty() const { return tithi.isEmpty(); }
    // The values under their keys in the fixed order "tithi", "paksha",
    // "nakshatra", "yoga", "karana", "sunrise", "sunset", "sun_sign", "moon_sign".
    QList<std::pair<QString, QString>> entries() const;
};

// Where the sunrise and sunset are seen: degrees north and east, and the
// place's zone in hours east of UTC.
struct PanchangPlace {
    double latitude = 0;
    double longitude = 0;
    double zoneHours = 0;
};

// Offline panchang: the ephemeris and the ayanamsa of the charts.
class PanchangCalculator {
public:
    // `moment` is local or UTC; it is converted to UTC for the positions, while
    // the Ekadashi/Dwadashi rule reads the hour as passed in. Sunrise and
    // sunset are those of the moment's date in the place's zone, "—" without
    // a place or in polar day or night. An invalid moment, or one outside the
    // years of the ephemeris, gives an empty result.
    static Panchang calculatePanchang(const QDateTime &moment, const std::optional<PanchangPlace> &place = {});

    // The limbs from tropical Sun and Moon longitudes, the ayanamsa to apply
    // and the hour of the moment as the caller passed it.
    static Panchang fromLongitudes(double sunTropical, double moonTropical, double ayanamsa, int hourAsPassed);
};

// The Moon's phase by tithi number 1-30: "Waxing Crescent", "First Quarter",
// "Waxing Gibbous", "Full Moon" (Purnima), "Waning Gibbous", "Last Quarter",
// "Waning Crescent", "New Moon" (Amavasya); "" outside 1-30.
QString moonPhaseName(int tithiNumber);

// The tithi number 1-30 of a tithi text as this calculator or a server writes
// it ("Krishna Chaturdashi", "Purnima", "Shukla Paksha Panchami", "Panchami"
// with the paksha apart); 0 when it names no tithi or its paksha is unknown.
int tithiNumberOf(const QString &tithi, const QString &paksha = {});

} // namespace vt
