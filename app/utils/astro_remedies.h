#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QString>
#include <optional>

namespace vt {

// One row of the classical remedy table.
struct RemedyResult {
    QString planetName;
    QString colorHex;
    QString beejMantra;
    QString gemstone;
    QString rudrakshaMukhi;
    QString yantra;
    QString practice;
    QString donation;
    QString devanagariName;
    QString devanagariMantra;
    QString gayatriMantra;
    int japaCount = 0;
    QString donationDay;
    QString metal;
    QString finger;
    QString deity;
    QString fasting;
    QString charityRecipients;
    QString conduct;

    bool operator==(const RemedyResult &) const = default;
};

// One recommendation for a chart.
struct PlanetRemedyAnalysis {
    const RemedyResult *remedyResult = nullptr; // a row of the table, never null in results
    std::optional<Planet> chartPlanet;
    QString diagnosis;
    QString remedyCategory; // "pacification", "strengthening" (views also use "all")
};

class AstroRemedies {
public:
    // The row of the exact name, or null.
    static const RemedyResult *getRemedyForPlanet(const QString &planet);
    // The nine rows, Sun .. Ketu.
    static QList<const RemedyResult *> getAllRemedies();
    // Lord of an ascendant sign; "Sun" for a number outside 1..12.
    static QString getAscendantLord(int ascendantSign);
    // Yogakaraka of an ascendant sign; "Sun" for a number outside 1..12.
    static QString getYogakarakaLord(int ascendantSign);
    // Afflicted planets in chart order, then the ascendant lord and the
    // yogakaraka when not listed yet.
    static QList<PlanetRemedyAnalysis> getComprehensiveAnalysis(const KundliResult &result);
};

} // namespace vt
