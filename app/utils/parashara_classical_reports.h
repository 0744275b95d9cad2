#pragma once
#include <optional>
#include "models/kundli_model.h"

#include <QList>
#include <QPair>
#include <QString>

// Classical readings of one chart placement: a house lord in a house, a
// planet in a house or sign, a planet's nakshatra pada, and the ascendant's
// lucky points, constitution and temperament. Static look-ups over
// compiled-in texts; out-of-range numbers are clamped into 1..12.
namespace vt {

struct ParasharaBhavaReport {
    QString activePlanet; // heading: "Lord of Fifth House" or a planet name
    QString placement;    // "In the Seventh Bhava"
    QString auspicious;
    QString inauspicious;
    QString source;

    bool operator==(const ParasharaBhavaReport &) const = default;
};

struct RashiPlacementReport {
    QString planet;
    QString signName;
    QString sanskritName;
    QString symbol;
    QString lordText;
    QString element;
    QString modality;
    QString dignityLabel;
    QString dignitySentence;
    QString signText;
    QString dignityModulation;
    QString signTraits;
    QString spiritualMeaning;

    bool operator==(const RashiPlacementReport &) const = default;
};

struct NakshatraPadaReport {
    QString nakshatraName;
    int nakshatraNumber = 0;
    QString ruler;
    QString deity;
    QString symbol;
    QString gana;
    int pada = 1;
    QString navamsaSign;
    QString padaQuarter;
    QString residence;
    QString interpretation;
    QString source;
};

class ParasharaReportsEngine {
public:
    static const ParasharaBhavaReport &getHouseLordInHouseReport(int lordHouse, int placedHouse);
    static ParasharaBhavaReport getPlanetInHouseReport(const QString &planet, int house);
    static RashiPlacementReport getPlanetInSignReport(const QString &planet, int sign, bool degreeFlag, int house = 1,
                                                      double degreeInSign = -1);
    // Nothing for a planet with no longitude, sign or known nakshatra name.
    static std::optional<NakshatraPadaReport> getNakshatraPadaReport(const Planet &planet,
                                                                     const QList<Planet> &chartPlanets);
    // Seven entries in fixed order: "Lucky Day" … "Favorable Metal".
    static QList<QPair<QString, QString>> getLuckyPoints(int ascendantSign);
    static QString getPhysicalCharacteristics(const QString &ascendantSign, const QString &ascendantLord,
                                              double ascendantDegree);
    static QString getNatureAndTemperament(const QString &ascendantSign, const QString &moonSign,
                                           const QString &ascendantLord);
};

namespace detail {
// Authored texts (parashara_texts_data.cpp). Graha 0..8 = Sun .. Ketu.
struct PlanetHouseText {
    const char *auspicious;
    const char *inauspicious;
};
// The entry's own opening sentences for graha g in house h (1..12).
const PlanetHouseText &planetHouseOpening(int graha, int house);
// The closing sentences every entry of a house shares, and those of a graha.
const PlanetHouseText &houseClosing(int house);
const PlanetHouseText &grahaClosing(int graha);
// "<sign>[ (<tag>)]: <qualities>." of graha g in sign s (1..12).
const char *planetInSignText(int graha, int sign);
} // namespace detail

} // namespace vt
