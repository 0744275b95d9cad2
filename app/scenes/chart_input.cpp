/*
 * Supplies the rules that keep the chart drawings consistent: converting between signs and houses,
 * shortening names, choosing marks and colours, finding the anchor nearest a press and starting a
 * scene. The functions keep no state, and the lookups answer unknown names or houses with a
 * fallback or an empty result, so callers need not check first.
 */
#include "scenes/chart_input.h"

#include "utils/numeric.h"

#include <cmath>

namespace vt {
namespace chart {

// Both numbers count from 1, hence the 2 taken off before the wrap and the 1 added after:
// ascendant 4, house 11 gives 13, wraps to 1, sign 2. houseOfSign is the inverse and turns 4 and 2
// back into 11.
int signOfHouse(int ascSign, int house) { return posMod(ascSign + house - 2, 12) + 1; }

int houseOfSign(int ascSign, int sign) { return posMod(sign - ascSign, 12) + 1; }

QList<Planet> housePlanets(const HouseMap &map, int house)
{
    if (house < 1 || house > 12)
        return {};
    return map.value(house);
}

bool isAscendantEntry(const QString &name)
{
    return name == QLatin1String("Ascendant") || name == QLatin1String("Lagna");
}

bool isOuterPlanet(const QString &name)
{
    return name == QLatin1String("Uranus") || name == QLatin1String("Neptune") || name == QLatin1String("Pluto");
}

QString planetAbbr(const AbbrMap &map, const QString &name)
{
    // Searches instead of using value() so that an entry that is present but empty is returned as
    // it stands and only a missing one falls back to the name.
    const auto it = map.constFind(name);
    if (it != map.constEnd())
        return *it;
    return name.size() < 2 ? name : name.left(2);
}

QString ascendantMark(const AbbrMap &map)
{
    const QString mark = map.value(QStringLiteral("Ascendant"));
    return mark.isEmpty() || mark == QLatin1String("Asc") ? QStringLiteral("As") : mark;
}

std::optional<double> shownDegree(const Planet &p)
{
    // The finite test is needed beside the limit, because NaN compares false with any number and
    // would pass the range check.
    if (!p.hasDegree || !std::isfinite(p.degree) || std::fabs(p.degree) > 1e6)
        return std::nullopt;
    return p.degree;
}

QString markers(const Planet &p, bool withCombust)
{
    QString m;
    if (p.isRetrograde)
        m += QLatin1Char('*');
    if (withCombust && p.isCombust)
        m += QLatin1Char('^');
    return m;
}

QString signAbbr(const AbbrMap &map, int sign, int fallbackLength)
{
    const QString name = signNameOfNumber(sign);
    const auto it = map.constFind(name);
    if (it != map.constEnd())
        return *it;
    // A length of 0 returns the whole English name; 2 turns "Aries" into "Ar".
    return fallbackLength > 0 ? name.left(fallbackLength) : name;
}

QRgb planetColor(const QString &name)
{
    if (name == QLatin1String("Ascendant") || name == QLatin1String("Lagna"))
        return AppTheme::chartAscendant;
    return AppTheme::planetInk(AppTheme::chartPlanets, name, AppTheme::black);
}

ChartLabels ChartLabels::forLanguage(const QString &code)
{
    // The two maps are held by reference, so they must outlive the labels; only the ascendant text
    // is a string of its own.
    return {AstroLanguageHelper::getPlanetAbbrMap(code), AstroLanguageHelper::getSignAbbrMap(code),
            AstroLanguageHelper::getAscendantAbbr(code)};
}

int nearestAnchor(const QPointF (&anchors)[12], QPointF pos, QSizeF size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    int best = 0;
    double bestD = 1e300;
    for (int i = 0; i < 12; ++i) {
        // Anchors are scaled separately in x and y, so the size need not be square. Squared
        // distances are enough for comparing.
        const QPointF d = pos - QPointF(anchors[i].x() * size.width(), anchors[i].y() * size.height());
        const double dd = d.x() * d.x() + d.y() * d.y();
        // The strict comparison is what leaves a tie with the lower index.
        if (dd < bestD) {
            bestD = dd;
            best = i;
        }
    }
    return best;
}

scene::Scene emptyScene(double side)
{
    scene::Scene s;
    s.size = {side, side};
    s.background = kBackground;
    return s;
}

scene::Scene framedScene(double side)
{
    scene::Scene s = emptyScene(side);
    // The frame sets no fill, so the background shows through. An empty side still returns a
    // usable scene without items.
    if (side > 0)
        s.add(scene::Rect{.rect = {0, 0, side, side}, .stroke = kLine, .strokeWidth = kLineWidth});
    return s;
}

} // namespace chart

std::optional<ChartStyle> chartStyleFromName(const QString &name)
{
    if (name == QLatin1String("North"))
        return ChartStyle::North;
    if (name == QLatin1String("South"))
        return ChartStyle::South;
    if (name == QLatin1String("Bengali"))
        return ChartStyle::Bengali;
    // No default style is chosen here; the caller decides what an unknown name means. Matching is
    // case-sensitive, so "north" ends up here too.
    return std::nullopt;
}

} // namespace vt
