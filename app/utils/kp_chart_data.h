#pragma once
#include "models/kundli_model.h"
#include "utils/astro_kp.h"
#include "utils/birth_moment.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

// The KP reading of a chart for the KP panel: positions moved from the
// chart's ayanamsa to the KP ayanamsa, the KP ascendant, twelve equal cusps
// from it, whole-sign houses and the houses each Vimshottari lord signifies.
namespace vt {

struct KpPlanetRow {
    QString name;
    Planet planet;      // the KP values, for the chart views and the house sheet
    double sidereal = 0; // KP longitude
    KpLookup kp;
    int house = 1;
};

struct KpCuspRow {
    int house = 1;
    double longitude = 0;
    QString sign;
    int signNo = 1;
    double degInSign = 0;
    QString signLord;
    QString nakshatra;
    QString nakLord;
    QString subLord;
    QStringList occupants;
};

struct KpChartData {
    double kpAyanamsa = 23.8;
    // Whether the birth date and time were read (else no conversion was made).
    bool converted = false;
    KpLookup ascInfo;
    int ascSignNo = 1;
    // The KP ascendant's longitude; none when the chart has no usable ascendant.
    std::optional<double> ascLongitude;
    QList<KpPlanetRow> planets;
    QMap<int, QList<Planet>> houseMap; // keys 1..12, always present
    QList<KpCuspRow> cusps;            // houses 1..12
    // The nine lords in Vimshottari order with their houses, ascending.
    QList<std::pair<QString, QList<int>>> significators;
};

// The KP reading of `chart` born at the moment `birth` (its clock to the
// minute). Without a moment no conversion is made and `previousAyanamsa`
// stays the ayanamsa shown.
KpChartData buildKpData(const KundliResult &chart, const std::optional<BirthMoment> &birth,
                        double previousAyanamsa = 23.8);

} // namespace vt
