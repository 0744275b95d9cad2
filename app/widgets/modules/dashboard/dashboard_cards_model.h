#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_input.h"
#include "scenes/strength_bars_scene.h"
#include "utils/birth_moment.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>

// What the Chart dashboard's five data cards show: the planet table, the
// panchanga at birth, the birth details, the Vimshottari dasha and the
// Vimsopaka strengths. Every value comes from the chart and the birth data;
// a value nothing can compute reads "—".
namespace vt {

inline const QString kNoValue = QStringLiteral("—");

struct LabelValue {
    QString label, value;
    bool operator==(const LabelValue &) const = default;
};

// A planet's longitude (full, else from sign and degree), or none when it
// has neither a longitude nor a sign of the zodiac.
std::optional<double> planetLongitude(const Planet &p);

// The chart re-signed for a division (1 keeps each planet's own sign).
struct VargaChart {
    int ascSignNo = 0; // 0: the chart has no ascendant sign to count from
    QString ascSignName;
    QList<Planet> planets; // in chart order; Uranus, Neptune, Pluto and planets without a position left out
    HouseMap houseMap;     // keys 1..12
    std::optional<double> ascLongitude; // in the division; none without a usable ascendant degree
};
VargaChart vargaChart(const KundliResult &chart, int division);

// "Exalted", "Own", "Debilitated" or "-" by the planet's name and sign.
QString planetDignity(const Planet &p);
QRgb dashboardDignityColor(const QString &dignity);

struct DashboardPlanetRow {
    QString graha, rashi, degree, nakshatra, house, dignity;
    bool retrograde = false, combust = false;
    bool ascendant = false; // the "Asc" row: not tappable
};
QList<DashboardPlanetRow> dashboardPlanetRows(const KundliResult &chart);

// The seven rows of "Panchanga At Birth".
QList<LabelValue> panchangaRows(const KundliResult &chart, const KundliInput &input,
                               const std::optional<BirthMoment> &birth);
// Tithi and yoga texts of the Moon-Sun elongation and their sum (the karana's
// name is the engine's karanaName).
QString tithiText(double elongation);
QString panchangaYogaName(double sunPlusMoon);
// The weekday of a birth date text (yyyy-MM-dd, also dd-MM-yyyy or with
// slashes), out-of-range fields rolled over; none when it cannot be read.
std::optional<QDate> birthDate(const QString &dob);

struct BirthDetailsView {
    QString header;
    bool relocated = false;
    QList<LabelValue> rows;
};
BirthDetailsView birthDetailsView(const KundliInput &input, const std::optional<BirthMoment> &birth);
// "+mm:ss" or "-mm:ss": local mean time against the zone's meridian.
QString lmtCorrection(double longitude, double zoneHours);

// A dasha date as the server (ISO date or date-time) or the offline engine
// (dd/MM/yyyy) writes it; none for any other text.
std::optional<QDate> readDashaDate(const QString &text);
// The mahadasha running on `today`, by its dates; none when no row's dates
// hold that day or can be read.
std::optional<int> runningDashaIndex(const QList<Dasha> &dashas, const QDate &today);

struct DashaCardView {
    QString activeLine; // "Active Mahadasha: <planet>", empty without dashas
    QString balance;    // "Bal: <years> Years" left of the running period, or empty
    QList<QStringList> rows; // at most nine: level, planet, start, end
    QString emptyNote;  // when the chart carries no dashas
};
// The Vimshottari periods of the chart's birth from the dasha engine, timed at `now`.
DashaCardView dashaCardView(const KundliResult &chart, const std::optional<BirthMoment> &birth, const QDateTime &now);

QList<StrengthLine> strengthLines(const KundliResult &chart);

} // namespace vt
