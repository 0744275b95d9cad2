#pragma once
#include "models/kundli_model.h"
#include "utils/astro_yogas.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace vt {

// One row of the sixty divisional charts.
struct VargaReferenceEntry {
    QString key; // "D1" .. "D60"
    int div = 0;
    QString name;
    QString theme;
};

// The sixty vargas, D1 .. D60 in ascending order (the system's one list of them).
const QList<VargaReferenceEntry> &vargaReferenceTable();
// The entry of a key, nothing when the table lacks it.
const VargaReferenceEntry *vargaReferenceEntry(const QString &key);

struct VargaAnalysisResult {
    QString vargaKey;
    QString vargaName;
    QString theme;
    int ascendantSign = 0;
    // The ascendant's longitude in the division; none when it was not computed
    // from the chart's own ascendant degree (a custom sign, no usable degree).
    std::optional<double> ascLongitude;
    QList<Planet> planets;
    QMap<int, QList<Planet>> houseMap; // keys 1..12, every key present
    QList<YogaResult> yogas;
    QStringList predictions;
};

class AstroVargaAnalysisEngine {
public:
    // The chart re-signed for one varga, laid into houses from the divisional
    // ascendant (or `customAscSign` when it is a sign 1..12), with its yogas
    // and sentences. An unknown key is analysed as D9 under its own name.
    static VargaAnalysisResult analyzeVarga(const KundliResult &chart, const QString &vargaKey,
                                            std::optional<int> customAscSign = std::nullopt);

private:
    static QStringList generateVargaPredictions(const QMap<int, QList<Planet>> &houseMap, int ascendantSign,
                                                const QList<Planet> &planets, const QString &key, const QString &name,
                                                const QString &theme, const QList<YogaResult> &yogas);
};

} // namespace vt
