/*
 * Turns engine results into card data for the tabs, deciding the colour flags by exact comparison
 * with the engines' English words.
 */
#include "widgets/modules/findings/findings_tabs_model.h"

namespace vt {

QList<DoshaCard> doshaCards(const QList<DoshaResult> &results)
{
    QList<DoshaCard> cards;
    for (const DoshaResult &d : results)
        cards.append({d.name, d.status, QStringLiteral("Strength: ") + d.severity, d.description,
                      d.status != QLatin1String("Not Present"), d.severity == QLatin1String("Strong")});
    return cards;
}

QList<PredictionGroup> predictionGroups(const QList<PredictionResult> &results)
{
    QList<PredictionGroup> groups;
    for (const PredictionResult &p : results) {
        // A linear search keeps groups in order of first occurrence, which a map sorted by
        // category would lose.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const PredictionGroup &g) { return g.category == p.category; });
        if (it == groups.end()) {
            groups.append({p.category, {}});
            // Appending may move the list's storage, so the iterator is taken afresh.
            it = groups.end() - 1;
        }
        it->cards.append({p.planet + QStringLiteral(" Influence"), p.text});
    }
    return groups;
}

} // namespace vt
