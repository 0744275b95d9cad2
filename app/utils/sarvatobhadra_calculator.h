#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The Sarvatobhadra chakra: the fixed 9 × 9 grid, planets on its nakshatra
// ring, their three vedha rays, and the sensitive points of a native.
namespace vt {

enum class SbcCellType { nakshatra, vowel, consonant, rashi, tithi, center };

struct SbcGridPoint {
    int row = 0;
    int column = 0;
    bool operator==(const SbcGridPoint &) const = default;
};

struct SbcCell {
    int row = 0;
    int column = 0;
    SbcCellType cellType = SbcCellType::center;
    QString label;
    QString devanagariLabel;
    std::optional<int> nakshatraNumber;
    std::optional<int> signNumber;
    int ring = 0;
    QString description;
};

struct SbcPlanet {
    QString planetName;
    double degree = 0;
    bool isRetrograde = false;
    bool isBenefic = false;
    int row = 0;
    int column = 0;
    bool operator==(const SbcPlanet &) const = default;
};

struct SbcVedhaRay {
    QString planetName;
    bool isBenefic = false;
    QString kind; // "sammukha", "vama", "dakshina"
    int startRow = 0;
    int startColumn = 0;
    QList<SbcGridPoint> points;
};

struct SbcSensitivePoint {
    QString pointName;
    QString meaning;
    int row = 0;
    int column = 0;
    QString label;
    QList<SbcPlanet> vedhaPlanets;

    bool isAfflicted() const;
    bool isProtected() const;
};

using SbcGrid = std::array<std::array<SbcCell, 9>, 9>;

class SarvatobhadraCalculator {
public:
    // The grid, row index first; built once.
    static const SbcGrid &grid();

    // Nakshatra number 1..28 of the grid's numbering (Krittika 1, Abhijit 20, Bharani 28).
    static int get28NakshatraIndex(double longitude);
    static bool isBeneficPlanet(const QString &name);
    // Planets on the ring; ascendant rows, outer planets and bodies without a
    // usable position are left out.
    static QList<SbcPlanet> parsePlanets(const QList<Planet> &planets);
    // Sammukha, vama and dakshina rays of a planet at a cell.
    static QList<SbcVedhaRay> calculateVedhaRays(const QString &planetName, bool isBenefic, int row, int column);
    static QList<SbcSensitivePoint> calculateSensitivePoints(const QList<SbcPlanet> &planets, const QList<SbcVedhaRay> &rays,
                                                             const QString &nativeName, const KundliResult &natal);
};

} // namespace vt
