#pragma once
#include <QString>
#include <optional>

// Presiding deities: of a planet in the birth chart, and of each half degree
// of a sign in the sixtieth division (D60).
namespace vt {

enum class DeityNature { benefic, malefic, neutral };

// "DeityNature.benefic", "DeityNature.malefic", "DeityNature.neutral".
QString deityNatureText(DeityNature nature);

struct VargaDeity {
    int number = 0; // row number within its table
    QString name;
    DeityNature nature = DeityNature::neutral;

    bool operator==(const VargaDeity &) const = default;
};

class AstroDeities {
public:
    // The deity of one of the nine planets (name compared with case), else nothing.
    static std::optional<VargaDeity> getD1Deity(const QString &planet);

    // The D60 deity of a degree in a sign: odd signs read the table forwards,
    // even signs backwards; the part is limited to 0..59.
    static VargaDeity getD60Deity(int signNo, double degreeInSign);

    // Row 1..60 of the D60 table (clamped).
    static const VargaDeity &d60Row(int number);
};

} // namespace vt
