#pragma once
#include "models/kundli_model.h"
#include "utils/astro_deities.h"

#include <QList>
#include <QString>
#include <QStringList>

// Yoga detection on whole-sign houses from a given ascendant, and the birth
// chart against the sixtieth division, planet by planet. Stateless: every
// call builds its planet map afresh and returns new records.
namespace vt {

// The five remedy texts of one planet.
struct YogaRemedy {
    QString rudraksha;
    QString bioMagneticAction;
    QString mantra;
    QString charity;
    QString karmicAtonement;

    bool operator==(const YogaRemedy &) const = default;
};

// One detected yoga.
struct YogaResult {
    QString subCategory;
    QString name;
    int strength = 0; // percent
    QString description;
    QString formula;
    bool isAuspicious = true;
    QString category;
    QStringList involvedPlanets;
    YogaRemedy remedy;

    bool operator==(const YogaResult &) const = default;
};

// One planet's D1 placement beside its D60 placement.
struct PlanetD1D60Comparison {
    QString planet;
    QString planetHindi;
    QString d1Sign;
    int d1House = 0;
    QString d1Dignity;
    bool d1Afflicted = false;
    QString d60Sign;
    int d60House = 0;
    QString d60Deity;
    DeityNature d60DeityNature = DeityNature::neutral;
    QString d60Dignity;
    bool d60Strong = false;
    bool d60Afflicted = false;
    QString verdictTitle;
    QString verdictText;
    YogaRemedy remedy;
};

class AstroYogas {
public:
    // The yogas of the chart's own planets from its ascendant.
    static QList<YogaResult> calculateYogas(const KundliResult &result);

    // The yogas of a (possibly re-signed) planet list from the given
    // ascendant, strongest first; equal strengths keep detection order.
    // Planets without a sign in 1..12, and any list when the ascendant is
    // outside 1..12, take no part: an empty list gives no yogas.
    static QList<YogaResult> calculateYogasFromPlanets(const QList<Planet> &planets, int ascendantSign);

    // The five remedy texts of a planet (exact name), else the default row.
    static YogaRemedy getRemedyForPlanet(const QString &planet);

    // One row per graha present in the chart, Sun .. Ketu.
    static QList<PlanetD1D60Comparison> calculateD1D60Comparison(const KundliResult &result);
};

} // namespace vt
