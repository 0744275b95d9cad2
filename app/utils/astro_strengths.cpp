/*
 * Gives each chart planet except Uranus, Neptune and Pluto a quick score and a status text. A
 * table lookup by name turns the sign into a dignity, which sets the base score, and the motion
 * and combustion flags then shift that score and add their own words.
 */
#include "utils/astro_strengths.h"

#include "models/kundli_model.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>

namespace vt {

namespace {

struct Dignity {
    const char *name;
    int exaltation;
    int debilitation;
    std::initializer_list<int> own;
};

const Dignity kDignities[9] = {
    {"Sun", 1, 7, {5}},        {"Moon", 2, 8, {4}},     {"Mars", 10, 4, {1, 8}},
    {"Mercury", 6, 12, {3, 6}}, {"Jupiter", 4, 10, {9, 12}}, {"Venus", 12, 6, {2, 7}},
    {"Saturn", 7, 1, {10, 11}}, {"Rahu", 2, 8, {11}},    {"Ketu", 8, 2, {8}},
};

const Dignity *dignityOf(const QString &name) {
    for (const Dignity &d : kDignities)
        if (name == QLatin1String(d.name)) return &d;
    return nullptr;
}

} // namespace

QList<PlanetStrength> AstroStrengths::calculate(const KundliResult &chart) {
    QList<PlanetStrength> out;
    for (const Planet &p : chart.planets) {
        if (p.name == QLatin1String("Uranus") || p.name == QLatin1String("Neptune") ||
            p.name == QLatin1String("Pluto"))
            continue;
        QStringList words;
        int score = 50;
        const int s = p.signNo;
        if (const Dignity *d = dignityOf(p.name)) {
            // Exaltation comes first because it can share a sign with ownership: Mercury in sign 6
            // gets 80, not 70. Names without a table row keep the base of 50.
            if (s == d->exaltation) {
                score = 80;
                words << QStringLiteral("Exalted");
            } else if (s == d->debilitation) {
                score = 25;
                words << QStringLiteral("Debilitated");
            } else if (std::find(d->own.begin(), d->own.end(), s) != d->own.end()) {
                score = 70;
                words << QStringLiteral("Own House");
            }
        }
        // The nodes count as retrograde whatever their flag says, and the bonus is added once. An
        // exalted node that is not combust therefore ends at 85.
        if (p.name == QLatin1String("Rahu") || p.name == QLatin1String("Ketu") || p.isRetrograde) {
            score += 5;
            words << QStringLiteral("Retrograde");
        }
        if (p.isCombust) {
            score -= 15;
            words << QStringLiteral("Combust");
        }
        out.append({p.name, score, words.isEmpty() ? QStringLiteral("Neutral") : words.join(QStringLiteral(" / "))});
    }
    return out;
}

} // namespace vt
