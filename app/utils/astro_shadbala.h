#pragma once
#include <QList>
#include <QString>
#include <cstdint>

namespace vt {

struct KundliResult;
struct Planet;

// The six-fold strength of one planet, in virupas (60 to the rupa).
struct PlanetShadbala {
    QString planet;
    double sthana = 0;
    double dig = 0;
    double kala = 0;
    double cheshta = 0;
    double naisargika = 0;
    double drik = 0;
    double ishta = 0;
    double kashta = 0;
    double requiredRupas = 0;
    std::uint32_t color = 0; // ARGB

    // The six components, clamped to 0..900 (ishta and kashta are not part of it).
    double totalVirupas() const;
    double totalRupas() const { return totalVirupas() / 60.0; }
    double strengthRatio() const { return requiredRupas > 0 ? totalRupas() / requiredRupas : 1.0; }
    // Percentage of the classical minimum, clamped to 0..220.
    double strengthPercent() const;
    QString ratingLabel() const;
    bool isStrong() const { return totalRupas() >= requiredRupas; }
};

class AstroShadbala {
public:
    // One record per planet of Sun, Moon, Mars, Mercury, Jupiter, Venus,
    // Saturn that the chart holds (exact names), in that order.
    static QList<PlanetShadbala> calculate(const KundliResult &chart);

    // Aspect value in virupas (0..60) cast by `planet` at `from` on the point `to`,
    // with the special aspects of Mars, Jupiter and Saturn.
    static double aspectVirupa(const QString &planet, double from, double to);

    // Angular distance folded to 0..180.
    static double angDiff(double a, double b);

    // A planet's longitude for every strength calculation: its effective full
    // longitude, with a value that is not finite read as 0.
    static double longitudeOf(const Planet &p);
};

} // namespace vt
