/*
 * Writes a text report on one divisional chart from fixed phrases and a small point score. The
 * planets are first sorted into houses counted from the given ascendant sign, and every later step
 * reads only those house lists. The paragraphs follow a set order: introduction, occupied houses,
 * ascendant lord, favourable placements, difficult placements, verdict. The lord and the
 * placements feed one score, which picks the verdict, so the verdict has to come last.
 */
#include "utils/astro_divisional_predictions.h"

#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/numeric.h"

#include <array>
#include <cmath>
#include <utility>

namespace vt {

namespace {

// The key must match exactly, including case. A division without a row, such as "D14", gets the
// general phrase, so the sentences built around the theme still read properly.
QString themeOf(const QString &key) {
    static const std::pair<const char *, const char *> themes[] = {
        {"D1", "overall life and physical self"},
        {"D2", "wealth, family resources, food, savings and financial stability"},
        {"D3", "siblings, courage, initiative, communication and self-effort"},
        {"D4", "home, land, property, vehicles, motherland and inner happiness"},
        {"D5", "fame, power, and political authority"},
        {"D6", "health, diseases, enemies, and daily struggles"},
        {"D7", "children, creativity, progeny, fertility and lineage blessings"},
        {"D8", "longevity, obstacles, and sudden transformations"},
        {"D9", "marriage, spouse, dharma, fortune and mature planetary strength"},
        {"D10", "career, profession, karma, authority, status and public life"},
        {"D11", "income, sudden gains, and honors"},
        {"D12", "parents, ancestry, inherited karma and family roots"},
        {"D16", "vehicles, comforts, luxury, happiness and life pleasures"},
        {"D20", "spirituality, mantra, devotion, worship and divine grace"},
        {"D24", "education, learning, knowledge, scholarship and academic success"},
        {"D27", "physical strength, mental strength, courage and endurance"},
        {"D30", "misfortune, hidden weakness, suffering, obstacles and protection"},
        {"D40", "maternal lineage karma, blessings and auspiciousness"},
        {"D45", "paternal lineage karma, character and inherited merit"},
        {"D60", "past-life karma, root destiny, hidden merit and karmic debts"},
    };
    for (const auto &[k, t] : themes)
        if (key == QLatin1String(k)) return QString::fromUtf8(t);
    return QStringLiteral("specific divisional chart matters");
}

// Indexed by dignity::grahaIndex, so the phrases must keep the graha order Sun, Moon, Mars,
// Mercury, Jupiter, Venus, Saturn, Rahu, Ketu.
const std::array<const char *, 9> kEffects = {
    "authority, ego, father, leadership and soul purpose",
    "mind, emotions, mother, comfort and public connection",
    "energy, courage, land, conflict and action",
    "intelligence, speech, trade, calculation and communication",
    "wisdom, children, guru, dharma, wealth and protection",
    "marriage, spouse, comfort, luxury, beauty and relationships",
    "delay, discipline, karma, service, labour and responsibility",
    "ambition, foreign influence, sudden rise, obsession and unconventional path",
    "detachment, spirituality, past karma, separation and moksha",
};

// Entry h - 1 describes house h.
const std::array<const char *, 12> kHouses = {
    "self, direction, strength and direct manifestation",
    "wealth, speech, family and stored resources",
    "courage, siblings, skills, communication and effort",
    "home, peace, property, mother and inner happiness",
    "intelligence, children, merit, mantra and creativity",
    "debts, disease, enemies, service, competition and struggle",
    "marriage, partner, public dealing and agreements",
    "sudden events, transformation, secrets, longevity and hidden karma",
    "fortune, dharma, guru, father, blessings and higher path",
    "career, karma, authority, action and public status",
    "income, gains, network, elder siblings and fulfilment",
    "loss, expenses, sleep, isolation, foreign lands and moksha",
};

// True if n is one of the listed numbers; used for the house groups below.
bool in(int n, std::initializer_list<int> s) {
    for (int v : s)
        if (v == n) return true;
    return false;
}

} // namespace

// chartKey only chooses the wording, while division decides where the planets fall, so the caller
// must pass a matching pair such as "D9" and 9. ascendantSign must already be the ascendant's sign
// in that division, since it is not derived here. The result is either empty, for a bad sign or no
// placed body, or holds at least five paragraphs.
QStringList AstroDivisionalPredictions::getDeepAnalysis(const QString &chartKey, int ascendantSign,
                                                        const QList<Planet> &planets, int division) {
    QStringList out;
    const int A = ascendantSign;
    if (!dignity::validSign(A)) return out;
    const int div = division < 1 ? 1 : division;
    const QString theme = themeOf(chartKey);
    const QString ascName = dignity::signNameOf(A);
    // Thirteen lists so that houses 1..12 can be indexed directly; entry 0 stays empty.
    std::array<QStringList, 13> houses;
    bool placed = false;
    for (const auto &p : planets) {
        // The ascendant is the point the houses are counted from, so it must not appear as an
        // occupant of house 1.
        if (p.name == QLatin1String("Ascendant") || p.name == QLatin1String("Lagna")) continue;
        const double lon = p.effectiveFullDegree();
        // A body whose longitude is not finite or not above 0 counts as not placed and is left out
        // of the houses and the score.
        if (!std::isfinite(lon) || lon <= 0) continue;
        // The whole list is passed because Ketu's sign is worked out from the chart's Rahu.
        const int s = getStandardCorrectedVargaSign(p, div, planets);
        // Whole-sign count in which the ascendant's own sign is house 1. With A = 4 and s = 2: 2 -
        // 4 + 12 = 10, plus 1 gives house 11. Names keep chart order within a house, and a name
        // listed twice in the chart is also counted twice.
        houses[posMod(s - A + 12, 12) + 1] << p.name;
        placed = true;
    }
    // Without a single placed body there is nothing to judge.
    if (!placed) return {};
    out << QStringLiteral("This ") + chartKey + QStringLiteral(" chart must be judged for ") + theme +
               QStringLiteral(". In this chart the divisional Lagna is ") + ascName + QStringLiteral(". Therefore the whole result of ") +
               chartKey + QStringLiteral(" starts from ") + ascName +
               QStringLiteral("'s nature: initiative, temperament, direction and strength of this life area are judged from this Lagna and its house placements.");

    for (int h = 1; h <= 12; ++h) {
        if (houses[h].isEmpty()) continue;
        // The sign is found by reversing the house count: with A = 4 and h = 11, 4 + 11 - 2 = 13,
        // 13 mod 12 = 1, plus 1 gives sign 2.
        QString para = QStringLiteral("In the ") + QString::number(h) + QStringLiteral(" house from divisional Lagna, ") +
                       houses[h].join(QStringLiteral(", ")) + QStringLiteral(" is placed in ") +
                       dignity::signNameOf(posMod(A + h - 2, 12) + 1) + QStringLiteral(". This house represents ") +
                       QString::fromUtf8(kHouses[h - 1]) + QStringLiteral(". ");
        for (const auto &n : houses[h]) {
            // A body outside the nine grahas gives -1 and takes the general phrase, which keeps
            // kEffects from being indexed with it.
            const int i = dignity::grahaIndex(n);
            para += n + QStringLiteral(" brings ") +
                    (i < 0 ? QStringLiteral("unique planetary energy") : QString::fromUtf8(kEffects[i])) +
                    QStringLiteral(" into this house. ");
        }
        out << para;
    }

    int score = 0;
    const QString lord = dignity::signLordOf(A);
    int n = 0;
    // The loop ends at the first house that holds the lord. If the lord was not placed, n stays 0,
    // the lord paragraph is omitted and the score starts from 0.
    for (int h = 1; h <= 12 && n == 0; ++h)
        if (!lord.isEmpty() && houses[h].contains(lord)) n = h;
    if (n > 0) {
        const QString head = QStringLiteral("✦ VARGA LAGNA LORD INTEGRITY:\n");
        const QString ns = QString::number(n);
        // Three house groups set the starting score: 5 for the supportive houses, -5 for 6, 8 and
        // 12, and 1 for the two that remain, 2 and 3.
        if (in(n, {1, 4, 5, 7, 9, 10, 11})) {
            score = 5;
            out << head + QStringLiteral("The Varga Lagna Lord (") + lord + QStringLiteral(") is strongly placed in the supportive ") + ns +
                       QStringLiteral(" house. This is a highly auspicious BPHS principle, acting as a massive shield that protects the significations of ") +
                       theme + QStringLiteral(" and ensures the native has the inherent capacity to achieve success here.");
        } else if (in(n, {6, 8, 12})) {
            score = -5;
            out << head + QStringLiteral("The Varga Lagna Lord (") + lord + QStringLiteral(") is placed in the difficult Dusthana ") + ns +
                       QStringLiteral(" house. This is a challenging Parashari indication. It shows that matters regarding ") + theme +
                       QStringLiteral(" will require immense struggle, face hidden delays, or involve karmic debts that must be paid before stability is achieved.");
        } else {
            score = 1;
            out << head + QStringLiteral("The Varga Lagna Lord (") + lord + QStringLiteral(") is neutrally placed in the ") + ns +
                       QStringLiteral(" house, meaning success in ") + theme +
                       QStringLiteral(" will heavily depend on your efforts and the running Dashas.");
        }
    }

    // Membership is fixed by name: the Moon is benefic in any phase and Mercury in any company.
    static const QStringList benefics = {QStringLiteral("Jupiter"), QStringLiteral("Venus"), QStringLiteral("Moon"),
                                         QStringLiteral("Mercury")};
    static const QStringList malefics = {QStringLiteral("Saturn"), QStringLiteral("Mars"), QStringLiteral("Rahu"),
                                         QStringLiteral("Ketu"), QStringLiteral("Sun")};
    QStringList blessings, frictions;
    // The ascendant lord is counted again here under its own name. For ascendant 1 with Mars in
    // house 1, the 5 from above drops to 3, which alone is no longer enough for the favourable
    // verdict.
    for (int h = 1; h <= 12; ++h)
        for (const auto &name : houses[h]) {
            const QString entry = name + QStringLiteral(" in House ") + QString::number(h);
            // Houses 1, 4 and 7 count for both groups. A benefic in 3, 6, 8 or 12, or a malefic in
            // 2, 3, 5, 6, 9, 10 or 11, changes neither the lists nor the score, and bodies in
            // neither group never do.
            if (benefics.contains(name) && in(h, {1, 2, 4, 5, 7, 9, 10, 11})) {
                blessings << entry;
                score += 2;
            } else if (malefics.contains(name) && in(h, {1, 4, 7, 8, 12})) {
                frictions << entry;
                score -= 2;
            }
        }
    auto bullets = [](const QStringList &items) {
        QStringList lines;
        for (const auto &i : items) lines << QStringLiteral("• ") + i;
        return lines.join(QLatin1Char('\n'));
    };
    // This section and the next are written even when their list is empty, with a sentence in
    // place of the bullets.
    out << QStringLiteral("✓ AUSPICIOUS PLACEMENTS (Blessings):\n") +
               (blessings.isEmpty() ? QStringLiteral("No major benefic protections detected in key houses.") : bullets(blessings));
    out << QStringLiteral("⚠ KARMIC FRICTIONS (Challenges):\n") +
               (frictions.isEmpty() ? QStringLiteral("No major malefic afflictions detected in key houses.") : bullets(frictions));
    // Scores from 4 up are favourable, -2 to 3 mixed, and -3 or less heavy. Example: the Moon as
    // lord in house 8 gives -5, and Jupiter and Venus in key houses add 4, so the total of -1
    // reads as mixed.
    if (score >= 4)
        out << QStringLiteral("★ FINAL VERDICT: Favorable & Protected Promise\nOverall, the structure of this ") + chartKey +
                   QStringLiteral(" chart is remarkably strong. Because the core foundation (Lagna/Lagna Lord) and key supportive houses are fortified, you will experience natural growth, blessings, and positive manifestations regarding ") +
                   theme + QStringLiteral(". Obstacles will be easily overcome.");
    else if (score >= -2)
        out << QStringLiteral("★ FINAL VERDICT: Mixed & Balanced Outcomes\nOverall, this ") + chartKey +
                   QStringLiteral(" chart is perfectly mixed. It contains distinct blessings that will grant success, but also clear afflictions that will cause intermittent friction regarding ") +
                   theme + QStringLiteral(". The outcome will fluctuate heavily based on the running Dasha and your conscious free will.");
    else
        out << QStringLiteral("★ FINAL VERDICT: High Karmic Pressure\nOverall, this ") + chartKey +
                   QStringLiteral(" chart is under severe karmic pressure. The affliction to the foundation (Lagna/Lagna Lord) or the presence of aggressive malefics in sensitive areas signifies that matters of ") +
                   theme + QStringLiteral(" will require immense patience, struggle, and maturity. Success is delayed and demands heavy karmic correction.");
    return out;
}

} // namespace vt
