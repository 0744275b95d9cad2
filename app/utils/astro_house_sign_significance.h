#pragma once
#include <QString>

// Reference texts of the twelve signs and houses and a one-line meaning of
// each graha in each house. Rows are shared constants.
namespace vt {

struct SignData {
    int number = 0;
    QString name;
    QString sanskritName;
    QString symbol;
    QString lord;
    QString element;
    QString modality;
    QString bodyParts;
    QString traits;
    QString spiritualMeaning;
};

struct HouseData {
    int number = 0;
    QString bhavaName;
    QString title;
    QString classification;
    QString lifeDomains;
    QString bodyParts;
    QString naturalKaraka;
    QString keyRelationships;
};

class AstroHouseSignSignificance {
public:
    // A number outside 1..12 gives the Aries row.
    static const SignData &getSign(int sign);
    // A number outside 1..12 gives the first-house row.
    static const HouseData &getHouse(int house);
    // Trimmed, case-sensitive name among the nine grahas and a house 1..12,
    // else the general fallback sentence.
    static QString getPlanetInHouseMeaning(const QString &planet, int house);
};

namespace detail {
// The authored meaning of graha i (Sun = 0 .. Ketu = 8) in house h (1..12).
const char *planetInHouseMeaning(int graha, int house);
} // namespace detail

} // namespace vt
