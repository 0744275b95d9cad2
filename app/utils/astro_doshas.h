#pragma once
#include "models/kundli_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vt {

class Clock;

// One dosha check.
struct DoshaResult {
    QString name;
    QString status;   // "Present", "Not Present", "Possible"
    QString severity; // "Strong", "Moderate", "None" or "Phase n"
    QString description;

    bool operator==(const DoshaResult &) const = default;
};

// Manglik, Kalsarpa (by signs), Pitra and Sade Sati from the houses and signs
// stored in the chart's planets. Sade Sati reads Saturn's sign at the moment
// of the call from the local transit engine.
class AstroDoshas {
public:
    static QList<DoshaResult> calculateDoshas(const KundliResult &result, const Clock &clock);
    static QList<DoshaResult> calculateDoshas(const KundliResult &result);
    // With Saturn's present sign given; a sign outside 1..12 leaves out Sade Sati.
    static QList<DoshaResult> calculateDoshasWithSaturnSign(const KundliResult &result, int saturnSign);

    // Saturn's sidereal sign 1..12 at a moment, 0 for an invalid moment.
    static int saturnSignAt(const QDateTime &moment);
};

} // namespace vt
