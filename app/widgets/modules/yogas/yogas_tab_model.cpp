/*
 * Turns a chart and the tab state into a finished YogasTabView of plain values. yogasTabView
 * either fills the comparison cards and returns early, or takes the mode's whole yoga list, builds
 * the family chips from it and then filters it with yogaListed. The lists come through
 * YogasTabFacts, which computes each one on first use, so later calls with the same facts object
 * only filter and format. A facts object does not record which chart it was filled from, so it
 * must be used with one chart only.
 */
#include "widgets/modules/yogas/yogas_tab_model.h"

#include "utils/app_theme.h"
#include "utils/astro_calc.h"

namespace vt {

namespace {

// The match is exact and case-sensitive, so a differently written name stays in the D60 list.
bool _skippedInD60(const QString &name)
{
    static const QStringList names = {QStringLiteral("Ascendant"), QStringLiteral("Lagna"), QStringLiteral("Uranus"),
                                      QStringLiteral("Neptune"), QStringLiteral("Pluto")};
    return names.contains(name);
}

} // namespace

YogasTabState selectYogaMode(YogasTabState s, int mode)
{
    s.mode = mode;
    // A family picked in one mode may not occur in the other mode's list, where keeping it would
    // list nothing.
    s.family = QStringLiteral("All");
    return s;
}

QList<YogaResult> yogasOfDivision(const KundliResult &chart, int division)
{
    if (division != 60)
        return AstroYogas::calculateYogas(chart);
    // Sign number and degree within the sign become one longitude: sign 4 at 12.5 degrees gives (4
    // - 1) * 30 + 12.5 = 102.5.
    const int ascSign = vargaSign(60, norm360((chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree));
    QList<Planet> d60;
    for (const Planet &p : chart.planets) {
        if (_skippedInD60(p.name))
            continue;
        Planet copy = p;
        // The sign is worked out from the untouched planet and the full planet list, skipped names
        // included. Only the copy is changed, so the birth chart stays as it was.
        copy.signNo = getStandardCorrectedVargaSign(p, 60, chart.planets);
        // The birth chart's motion is cleared, so the yoga rules do not read it from the D60
        // copies.
        copy.isAtichari = false;
        copy.dailySpeed = 0;
        d60.append(copy);
    }
    return AstroYogas::calculateYogasFromPlanets(d60, ascSign);
}

bool yogaListed(const YogaResult &y, const YogasTabState &s)
{
    if (s.family != QLatin1String("All") && y.category != s.family)
        return false;
    if (s.search.isEmpty())
        return true;
    // Spaces count as typed: "gaja " with a trailing space does not find "Gajakesari".
    const QString q = s.search.toLower();
    return y.name.toLower().contains(q) || y.description.toLower().contains(q) || y.formula.toLower().contains(q);
}

ComparisonVerdictStyle comparisonVerdictStyle(const QString &title)
{
    // The tests run from top to bottom and the first hit wins, so a title holding two phrases
    // takes the upper style. A title with none of them gets the neutral balance icon.
    if (title.contains(QLatin1String("Hidden Past-Life Grace"))) return {QStringLiteral("auto_awesome"), AppTheme::tealBright};
    if (title.contains(QLatin1String("Superficial Grandeur"))) return {QStringLiteral("warning"), AppTheme::amber};
    if (title.contains(QLatin1String("Fixed Karmic Retribution"))) return {QStringLiteral("offline_bolt"), AppTheme::danger};
    if (title.contains(QLatin1String("Pure Ascendant Merit"))) return {QStringLiteral("verified"), AppTheme::blue};
    return {QStringLiteral("balance"), AppTheme::inkSlate};
}

YogaCardColors yogaCardColors(bool auspicious)
{
    if (auspicious)
        return {AppTheme::slateLine, AppTheme::brownDeep, AppTheme::successFill, AppTheme::successLine, AppTheme::successInk};
    return {AppTheme::dangerLine, AppTheme::redDeep, AppTheme::errorFill, AppTheme::errorLine, AppTheme::error};
}

QString yogaStrengthBadge(const YogaResult &y) { return QStringLiteral("%1% Strength").arg(y.strength); }

QStringList yogaCardChips(const YogaResult &y)
{
    QStringList chips{y.subCategory};
    if (!y.involvedPlanets.isEmpty())
        chips << QStringLiteral("Planets: ") + y.involvedPlanets.join(QStringLiteral(", "));
    return chips;
}

const QList<YogaResult> &YogasTabFacts::yogas(const KundliResult &chart, int mode)
{
    // A reference to the member, so that the assignment below is kept for the next call. A mode
    // other than 60 shares the D1 slot.
    std::optional<QList<YogaResult>> &kept = mode == 60 ? d60 : d1;
    if (!kept)
        kept = yogasOfDivision(chart, mode == 60 ? 60 : 1);
    return *kept;
}

const QList<PlanetD1D60Comparison> &YogasTabFacts::comparisonRows(const KundliResult &chart)
{
    if (!comparison)
        comparison = AstroYogas::calculateD1D60Comparison(chart);
    return *comparison;
}

YogasTabView yogasTabView(const KundliResult &chart, const YogasTabState &s)
{
    YogasTabFacts facts;
    // The view holds its lists by value, so nothing in it points into the local facts once they
    // are gone.
    return yogasTabView(chart, s, facts);
}

YogasTabView yogasTabView(const KundliResult &chart, const YogasTabState &s, YogasTabFacts &facts)
{
    YogasTabView v;
    v.modes = {{1, QStringLiteral("Birth Chart (D1)"), QStringLiteral("auto_awesome"), s.mode == 1},
               {60, QStringLiteral("Soul Chart (D60)"), QStringLiteral("psychology"), s.mode == 60},
               {160, QStringLiteral("D1 \u2B80 D60 Comparative Karma"), QStringLiteral("compare_arrows"), s.mode == 160}};
    if (s.mode == 160) {
        v.comparison = true;
        for (const PlanetD1D60Comparison &row : facts.comparisonRows(chart)) {
            // The values follow the field order of ComparisonCard. The closing Blue is a
            // placeholder that the next statement replaces.
            ComparisonCard c{row, QStringLiteral("%1 (%2)").arg(row.planet, row.planetHindi),
                             comparisonVerdictStyle(row.verdictTitle),
                             QStringLiteral("House: House %1").arg(row.d1House),
                             QStringLiteral("Sign: %1 (H%2)").arg(row.d60Sign).arg(row.d60House),
                             row.d60DeityNature == DeityNature::malefic ? QStringLiteral("Krura") : QStringLiteral("Saumya"),
                             row.d1Afflicted, ComparisonCard::Tone::Blue};
            // Strength is tested first: a planet both strong and afflicted in D60 is Green, and
            // one that is neither is Blue.
            c.d60Tone = row.d60Strong ? ComparisonCard::Tone::Green
                      : row.d60Afflicted ? ComparisonCard::Tone::Red : ComparisonCard::Tone::Blue;
            v.comparisonCards.append(c);
        }
        return v;
    }
    const QList<YogaResult> &all = facts.yogas(chart, s.mode);
    // Chip counts come from the whole list, not from the search: with 12 yogas the chip reads "All
    // (12)" even when the search leaves one card.
    v.chips.append({QStringLiteral("All"), QStringLiteral("All (%1)").arg(all.size()), s.family == QLatin1String("All")});
    // Families stand in order of first appearance. A yoga without a category gets no chip and is
    // counted under All alone.
    QStringList families;
    for (const YogaResult &y : all)
        if (!y.category.isEmpty() && !families.contains(y.category))
            families.append(y.category);
    for (const QString &f : families) {
        const auto n = std::count_if(all.begin(), all.end(), [&](const YogaResult &y) { return y.category == f; });
        v.chips.append({f, QStringLiteral("%1 (%2)").arg(f).arg(n), s.family == f});
    }
    for (int i = 0; i < all.size(); ++i)
        if (yogaListed(all[i], s)) {
            v.yogas.append(all[i]);
            // Kept in step with v.yogas: if places 0, 2 and 5 pass, listed is {0, 2, 5} and its
            // entry 1 belongs to v.yogas[1].
            v.listed.append(i);
        }
    if (v.yogas.isEmpty())
        v.emptyMessage = QStringLiteral("No yogas match the selected filter.");
    return v;
}

} // namespace vt
