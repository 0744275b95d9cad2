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
    int house = 0;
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
    // The KP ayanamsa of the birth moment; none when the moment was not read.
    std::optional<double> kpAyanamsa;
    // Whether the birth date and time were read (else no conversion was made).
    bool converted = false;
    KpLookup ascInfo;
    // 0 when the chart has no usable ascendant: then there are no cusps and
    // no houses (planets' `house` 0, the house map empty).
    int ascSignNo = 0;
    // The KP ascendant's longitude; none when the chart has no usable ascendant.
    std::optional<double> ascLongitude;
    QList<KpPlanetRow> planets;
    QMap<int, QList<Planet>> houseMap; // keys 1..12, always present
    QList<KpCuspRow> cusps;            // houses 1..12, none without an ascendant
    // The nine lords in Vimshottari order with their houses, ascending.
    QList<std::pair<QString, QList<int>>> significators;
};

// The KP reading of `chart` born at the moment `birth` (its clock to the
// minute). Without a moment no conversion is made and there is no KP ayanamsa.
KpChartData buildKpData(const KundliResult &chart, const std::optional<BirthMoment> &birth);

} // namespace vt
