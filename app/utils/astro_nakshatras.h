#pragma once
#include <QString>
#include <array>

// The 27 lunar mansions with their deity, ruler, symbol, gana, element and
// shakti, and the look-ups by longitude and by name.
namespace vt {

// One nakshatra spans 13°20′ of the zodiac, one pada a quarter of that.
inline constexpr double kNakshatraSpan = 40.0 / 3.0; // 13.333333333333334
inline constexpr double kPadaSpan = 10.0 / 3.0;      // 3.3333333333333335

struct NakshatraData {
    int number = 0; // 1..27
    QString name;
    QString deity;
    QString description;
    QString ruler;
    QString symbol;
    QString gana;
    QString element;
    QString shakti;
};

class AstroNakshatras {
public:
    static const std::array<NakshatraData, 27> &all();

    // The row whose 13°20′ span holds the longitude (any finite value; a
    // boundary belongs to the later row). A non-finite value reads as 0.
    static const NakshatraData &fromFullDegree(double longitude);

    // The row of a name as the chart engine writes it (nakshatraName()),
    // or null: no other row stands in for an unknown name.
    static const NakshatraData *byName(const QString &name);
};

} // namespace vt
