#pragma once
#include "models/kundli_model.h"
#include "utils/astro_language_helper.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QColor>
#include <functional>
#include <optional>

// What every birth-chart view takes, and the small rules the views share:
// whole-sign houses, planet short names and marks, planet colours, and where
// a house tap goes.
namespace vt {

class TranslationService;

using HouseMap = QMap<int, QList<Planet>>;

struct ChartInput {
    int ascSign = 1;                     // 1 = Aries … 12 = Pisces
    std::optional<double> ascLongitude;  // full sidereal longitude; the North view's ascendant mark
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
// "*" for a retrograde planet, then "^" for a combust one (when asked for).
QString markers(const Planet &p, bool withCombust = true);
// The sign's short form from the map, else `fallback` of the English name.
QString signAbbr(const AbbrMap &map, int sign, int fallbackLength = 0);

// The colour of a planet's text by its English name; black for any other.
QRgb planetColor(const QString &name);

// Background and line colour of the painted charts.
inline constexpr QRgb kBackground = 0xFFFFFBF2;
inline constexpr QRgb kCentreTint = 0xFFF6EAD3;
inline constexpr QRgb kLine = 0xFF8B4513;
inline constexpr QRgb kText = 0xFF2B1A14;

// The UI language code of the given service, else of the process-wide one.
QString languageCode(TranslationService *service);

} // namespace chart

// The style names the screens hand over.
enum class ChartStyle { North, South, Bengali };
// "North", "South" or "Bengali", exactly; none for any other text.
std::optional<ChartStyle> chartStyleFromName(const QString &name);

} // namespace vt
