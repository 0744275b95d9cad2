#pragma once
#include <QList>
#include <QString>
#include <cstdint>

namespace vt {

struct KundliResult;
struct Planet;
struct PlanetShadbala;

// The kind of sign on a house cusp; strongest cusp: nara 1st, jalachara 4th,
// chatushpada 10th, keeta 7th.
enum class BhavaDigType { nara, jalachara, chatushpada, keeta };

// "BhavaDigType.nara" …
QString bhavaDigTypeText(BhavaDigType t);

// The strength of one house, in virupas.
struct HouseBhavaBala {
    int house = 1;
    QString sign;
    QString lord;
    BhavaDigType digType = BhavaDigType::nara;
    double adhipati = 0;
    double dig = 0;
    double drishti = 0;
    double requiredRupas = 7.0;
    int rank = 1;
    std::uint32_t color = 0; // ARGB

    double totalVirupas() const; // clamped to 0..1200
    double totalRupas() const { return totalVirupas() / 60.0; }
    double strengthPercent() const; // clamped to 0..220
    QString ratingKey() const;      // "atiBali", "purna", "madhya", "alpa"
    QString ratingLabel() const;
    bool isStrong() const { return totalRupas() >= 7.0; }
};

class AstroBhavaBala {
public:
    // Houses 1..12 of the chart, with the lords' strengths from its shadbala list.
    static QList<HouseBhavaBala> calculate(const KundliResult &chart, const QList<PlanetShadbala> &shadbala);

    static BhavaDigType classifyDigType(double longitude);

    // Aspects of the seven planets on one cusp, clamped to −90..150.
    static double bhavaDrishtiBala(const QList<Planet> &planets, double cusp, double pakshaFraction);
};

} // namespace vt
