#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QString>

namespace vt {

struct PredictionResult {
    QString category;
    QString planet;
    QString text;

    bool operator==(const PredictionResult &) const = default;
};

// One placement sentence per graha of a chart, filed under a life area and
// ordered by area name (stable within an area).
class AstroPredictions {
public:
    static QList<PredictionResult> generatePredictions(const KundliResult &result);
};

} // namespace vt
