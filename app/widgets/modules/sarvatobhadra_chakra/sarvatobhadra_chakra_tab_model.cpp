/*
 * Turns a chart into the data the chakra page shows, without keeping any state. Planets are placed
 * first, their rays are cast from those cells, and the sensitive points are then judged from both.
 * The remaining functions select rays and put cell types and point states into words.
 */
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab_model.h"

#include "utils/app_theme.h"
#include "utils/astro_nakshatras.h"

#include <algorithm>
#include <cmath>

namespace vt {

SarvatobhadraView sarvatobhadraView(const KundliResult &chart, const QString &nativeName, const QString &filter)
{
    SarvatobhadraView v;
    v.planets = SarvatobhadraCalculator::parsePlanets(chart.planets);
    for (const SbcPlanet &p : v.planets)
        v.rays << SarvatobhadraCalculator::calculateVedhaRays(p.planetName, p.isBenefic, p.row, p.column);
    v.drawnRays = sbcDrawnRays(v.rays, filter);
    // Takes all rays, not drawnRays, so a filter hides lines without changing a point's state.
    v.points = SarvatobhadraCalculator::calculateSensitivePoints(v.planets, v.rays, nativeName, chart);
    // The Moon's own nakshatra; without a Moon there is none to name.
    v.janma = QStringLiteral("—");
    for (const Planet &p : chart.planets)
        if (p.name.toLower() == QLatin1String("moon")) {
            const double lon = p.effectiveFullDegree();
            // A nakshatra stored with the planet goes before one derived from its longitude. With
            // a pada the result reads like "Rohini (2)".
            const QString name = !p.nakshatra.isEmpty() ? p.nakshatra
                                 : lon > 0             ? AstroNakshatras::fromFullDegree(lon).name
                                                       : QString();
            if (!name.isEmpty())
                v.janma = p.nakshatraPada.isEmpty() ? name : name + QStringLiteral(" (") + p.nakshatraPada + QLatin1Char(')');
            break;
        }
    return v;
}

QList<SbcVedhaRay> sbcDrawnRays(const QList<SbcVedhaRay> &rays, const QString &filter)
{
    QList<SbcVedhaRay> out;
    for (const SbcVedhaRay &r : rays)
        if (filter == QLatin1String("ALL") || r.planetName.toLower() == filter.toLower()) out << r;
    return out;
}

QList<SbcVedhaRay> raysInto(const QList<SbcVedhaRay> &rays, SbcGridPoint cell)
{
    QList<SbcVedhaRay> out;
    // Compares whole cells, so a ray counts for each cell on its path, not just its end.
    for (const SbcVedhaRay &r : rays)
        if (r.points.contains(cell)) out << r;
    return out;
}

QString sbcTypeName(SbcCellType t)
{
    switch (t) {
    case SbcCellType::vowel: return QStringLiteral("VOWEL");
    case SbcCellType::consonant: return QStringLiteral("CONSONANT");
    case SbcCellType::nakshatra: return QStringLiteral("NAKSHATRA");
    case SbcCellType::rashi: return QStringLiteral("RASHI");
    case SbcCellType::tithi: return QStringLiteral("TITHI");
    case SbcCellType::center: return QStringLiteral("CENTER");
    }
    return {};
}

SbcPointStatus sbcPointStatus(const SbcSensitivePoint &p)
{
    // Tested first, because a point with both kinds of ray would otherwise be reported as
    // afflicted alone.
    if (p.isAfflicted() && p.isProtected()) return {QStringLiteral("Mixed Vedha"), AppTheme::sbcMixed};
    if (p.isAfflicted()) return {QStringLiteral("Afflicted"), AppTheme::sbcMalefic};
    if (p.isProtected()) return {QStringLiteral("Protected"), AppTheme::sbcBenefic};
    return {QStringLiteral("Clear"), AppTheme::textFaint};
}

} // namespace vt
