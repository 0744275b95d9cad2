/*
 * Turns each recognised graha of a chart into an English paragraph assembled from fixed phrases,
 * then groups the paragraphs by life area. The graha picks one phrase and its house picks another,
 * while the dignity helpers supply the indexes, range checks and sign lords. The house alone
 * decides the area and any closing sentence.
 */
#include "utils/astro_predictions.h"

#include "utils/astro_dignity.h"

#include <algorithm>
#include <array>

namespace vt {

namespace {

// Indexed by dignity::grahaIndex(), so the order has to follow that index: Sun, Moon, Mars,
// Mercury, Jupiter, Venus, Saturn, Rahu, Ketu.
const std::array<const char *, 9> kPlanetEffects = {
    "authority, ego, father, leadership, and soul purpose",
    "mind, emotions, mother, comfort, and public connection",
    "energy, courage, land, conflict, and action",
    "intelligence, speech, trade, calculation, and communication",
    "wisdom, children, guru, dharma, wealth, and protection",
    "marriage, spouse, comfort, luxury, beauty, and relationships",
    "delay, discipline, karma, service, labour, and responsibility",
    "ambition, foreign influence, sudden rise, obsession, and unconventional path",
    "detachment, spirituality, past karma, separation, and moksha",
};

// House h is at index h - 1, so house 10 reads entry 9, the career phrase.
const std::array<const char *, 12> kHouseMeanings = {
    "self, direction, strength, and direct manifestation",
    "wealth, speech, family, and stored resources",
    "courage, siblings, skills, communication, and effort",
    "home, peace, property, mother, and inner happiness",
    "intelligence, children, merit, mantra, and creativity",
    "debts, disease, enemies, service, competition, and struggle",
    "marriage, partner, public dealing, and agreements",
    "sudden events, transformation, secrets, longevity, and hidden karma",
    "fortune, dharma, guru, father, blessings, and higher path",
    "career, karma, authority, action, and public status",
    "income, gains, network, elder siblings, and fulfilment",
    "loss, expenses, sleep, isolation, foreign lands, and moksha",
};

// The default branch takes house 11 and also every number outside 1..12, so a graha without a
// valid house is still filed.
QString categoryForHouse(int h) {
    switch (h) {
    case 1: case 2: return QStringLiteral("Personality & Wealth");
    case 3: case 4: return QStringLiteral("Home & Courage");
    case 5: case 9: return QStringLiteral("Fortune & Intellect");
    case 6: case 8: case 12: return QStringLiteral("Challenges & Spirituality");
    case 7: case 10: return QStringLiteral("Career & Marriage");
    default: return QStringLiteral("Gains & Network");
    }
}

} // namespace

// Mars in house 10, for example, gets the career phrase, the area "Career & Marriage" and no
// closing sentence.
QList<PredictionResult> AstroPredictions::generatePredictions(const KundliResult &result) {
    QList<PredictionResult> out;
    for (const auto &p : result.planets) {
        const int i = dignity::grahaIndex(p.name);
        // Names without a graha index are skipped, as they have no entry in kPlanetEffects.
        if (i < 0) continue;
        const int h = p.house;
        // The range check guards the array access; other house numbers get a neutral phrase.
        const QString meaning = dignity::validHouse(h) ? QString::fromUtf8(kHouseMeanings[h - 1])
                                                       : QStringLiteral("various aspects of life");
        QString lord = dignity::signLordOf(p.signNo);
        if (lord.isEmpty()) lord = QStringLiteral("Unknown");
        QString text = p.name + QStringLiteral(" is placed in house ") + QString::number(h) + QStringLiteral(" (") + p.sign +
                       QStringLiteral("), which is ruled by ") + lord + QStringLiteral(". This placement strongly influences ") + meaning +
                       QStringLiteral(". Because ") + p.name + QStringLiteral(" represents ") + QString::fromUtf8(kPlanetEffects[i]) +
                       QStringLiteral(", you will see these themes manifesting prominently in this area of your life.");
        // Houses 2, 3, 4, 7, 10 and 11 add nothing here.
        if (h == 1 || h == 5 || h == 9)
            text += QStringLiteral(" Being in a trine (Trikona) house, this is generally an auspicious and highly supportive placement.");
        else if (h == 6 || h == 8 || h == 12)
            text += QStringLiteral(" Being in a Dusthana (difficult) house, this may bring some challenges or require spiritual transformation regarding these matters.");
        out.append({categoryForHouse(h), p.name, text});
    }
    // Areas sort as plain text, so "Career & Marriage" precedes "Challenges & Spirituality".
    // Stability keeps chart order within an area.
    std::stable_sort(out.begin(), out.end(),
                     [](const PredictionResult &a, const PredictionResult &b) { return a.category < b.category; });
    return out;
}

} // namespace vt
