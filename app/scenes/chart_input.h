#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_scene.h"
#include "utils/app_theme.h"
#include "utils/astro_language_helper.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

// What every birth-chart drawing takes, and the small rules the drawings
// share: whole-sign houses, planet short names and marks, planet colours.
namespace vt {

using HouseMap = QMap<int, QList<Planet>>;

struct ChartInput {
    int ascSign = 1;                     // 1 = Aries … 12 = Pisces
    // The ascendant's sidereal longitude (of a divisional chart, the longitude in
    // that division); only its degree within the sign is drawn. Absent: the
    // ascendant is drawn without a degree.
    std::optional<double> ascLongitude;
    HouseMap houseMap;                   // house 1..12 to its planets; a missing key is an empty house
    QString label;                       // caption; only the South view draws it
    std::function<void(int house)> onHouseTap; // empty: a tap opens the house detail sheet
};

namespace chart {

// Sign of house `house` for ascendant `ascSign`; always 1..12, whatever the inputs.
int signOfHouse(int ascSign, int house);
// House of sign `sign` for ascendant `ascSign`; always 1..12.
int houseOfSign(int ascSign, int sign);
// The planets of a house, or an empty list (also for a house outside 1..12).
QList<Planet> housePlanets(const HouseMap &map, int house);

bool isAscendantEntry(const QString &name); // "Ascendant" or "Lagna", exactly
bool isOuterPlanet(const QString &name);    // "Uranus", "Neptune" or "Pluto", exactly

// The planet's entry in the map; else the name itself when shorter than two
// characters, else its first two characters.
QString planetAbbr(const AbbrMap &map, const QString &name);
// The ascendant's mark in the map's language; the English and Romance short
// form "Asc" keeps the drawings' own "As".
QString ascendantMark(const AbbrMap &map);
// The degree within the sign a view shows for a planet: none when the planet
// has no degree or it is not a usable number.
std::optional<double> shownDegree(const Planet &p);
// "*" for a retrograde planet, then "^" for a combust one (when asked for).
QString markers(const Planet &p, bool withCombust = true);
// The sign's short form from the map, else `fallback` of the English name.
QString signAbbr(const AbbrMap &map, int sign, int fallbackLength = 0);

// The colour of a planet's text by its English name; black for any other.
QRgb planetColor(const QString &name);

// Background, line and text colours of the painted charts, from the theme.
inline constexpr QRgb kBackground = AppTheme::tileFill;
inline constexpr QRgb kCentreTint = AppTheme::cream;
inline constexpr QRgb kLine = AppTheme::maroonText;
inline constexpr QRgb kText = AppTheme::textDark;
inline constexpr double kLineWidth = 1.5;

// The short labels of one language.
struct ChartLabels {
    const AbbrMap &planets;
    const AbbrMap &signs;
    QString ascendant;
    static ChartLabels forLanguage(const QString &code);
};

// Of twelve anchors given as fractions of the size, the index (0..11) of the
// one nearest to `pos`; a tie goes to the lower index, an empty size gives 0.
int nearestAnchor(const QPointF (&anchors)[12], QPointF pos, QSizeF size);

// One chart line.
inline scene::Line line(QPointF a, QPointF b)
{
    return scene::Line{.a = a, .b = b, .color = kLine, .width = kLineWidth, .cap = scene::Line::Cap::Square};
}

// An empty chart of side `side` on the chart background.
scene::Scene emptyScene(double side);
// The same with the chart's outer square drawn (none for an empty size).
scene::Scene framedScene(double side);

} // namespace chart

// The style names the screens hand over.
enum class ChartStyle { North, South, Bengali };
// "North", "South" or "Bengali", exactly; none for any other text.
std::optional<ChartStyle> chartStyleFromName(const QString &name);

} // namespace vt
