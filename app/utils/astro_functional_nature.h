#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QMap>
#include <QString>

namespace vt {

enum class PlanetaryNature { yogakaraka, functionalBenefic, functionalMalefic, maraka, neutral };

struct PlanetNatureResult {
    PlanetaryNature nature = PlanetaryNature::neutral;
    QString label;
    QString reason;

    bool operator==(const PlanetNatureResult &) const = default;
};

// One planet aspecting a house: the planet (a copy of the house map's
// record), the house it stands in and the aspect's label.
struct AspectReceived {
    Planet planet;
    int fromHouse = 0;
    QString aspectType; // "7th Aspect (Drishti)" …

    bool operator==(const AspectReceived &) const = default;
};

// Functional nature of a planet for an ascendant, and Parashari whole-sign aspects.
class AstroFunctionalNature {
public:
    // An ascendant outside 1..12 reads as Aries; the name is trimmed and
    // compared with case.
    static const PlanetNatureResult &getNature(const QString &planet, int ascendantSign);

    // Houses aspected from `house`, ascending; an empty list for a house
    // outside 1..12.
    static QList<int> getAspectsCast(const QString &planet, int house);

    // Planets of other houses aspecting house H, by source house then list order.
    static QList<AspectReceived> getAspectsReceived(int house, const QMap<int, QList<Planet>> &houseMap);
};

} // namespace vt
