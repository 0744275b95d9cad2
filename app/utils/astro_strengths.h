#pragma once
#include <QList>
#include <QString>

namespace vt {

struct KundliResult;

struct PlanetStrength {
    QString planet;
    int score = 0;  // 10..85
    QString status; // words joined by " / ", or "Neutral"
};

// Quick dignity score per chart planet from its D1 sign and its flags.
class AstroStrengths {
public:
    // One row per chart planet in the chart's order; Uranus, Neptune and Pluto are left out.
    static QList<PlanetStrength> calculate(const KundliResult &chart);
};

} // namespace vt
