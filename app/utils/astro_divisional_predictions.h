#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vt {

// The commentary of one divisional chart: opening, occupied houses, the
// divisional ascendant lord, blessings, frictions and a verdict.
class AstroDivisionalPredictions {
public:
    // An ascendant sign outside 1..12 gives no paragraphs.
    static QStringList getDeepAnalysis(const QString &chartKey, int ascendantSign, const QList<Planet> &planets,
                                       int division);
};

} // namespace vt
