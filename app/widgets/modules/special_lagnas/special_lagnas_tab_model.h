#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_input.h"
#include "utils/astro_calc.h"
#include "utils/birth_moment.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the Special Lagnas module shows: the Bhava and Ghatika lagnas derived
// from the sunrise of the birth day at the birth place, the chart counted
// from the chosen one, the values the derivation rests on and its readings.
namespace vt {

struct SpecialLagnaClock {
    int hour = 0, minute = 0;
};

struct SpecialLagnasView {
    QString lagna;        // "Bhava" or "Ghatika"
    CivilDateTime birth;  // on the birth place's clock, whole minutes
    bool hasSunrise = true; // false: no sunrise to count from, no lagna found
    CivilDateTime sunrise; // the sunrise the ishta kala counts from
    int ishtaMinutes = 0; // M
    double ghatis = 0;    // G = M / 24
    int wholeGhatis = 0;  // g
    double vighatis = 0;  // v
    double sunAtSunrise = 0; // S
    int bhavaSign = 1, ghatikaSign = 1;
    int sign = 1;  // L, the chosen lagna's sign; 0 when no chart can be drawn
    int house = 1; // H, its house from the natal lagna; 0 without one
    HouseMap houses;
    QString chartTitle;     // "Bhava Lagna Chart"
    QStringList astronomy;  // sunrise, ishta kala, Sun at sunrise
    QString interpretationHeading;
    QStringList readings;   // the rule texts, in order
};

// The sunrise on the date of `day` at the place, on a clock `zone` hours east
// of UTC (that of sun_times); none in polar day or night.
std::optional<CivilDateTime> specialLagnaSunrise(const CivilDateTime &day, double latitude, double longitude,
                                                 double zone);
bool specialLagnaExalted(const QString &planet, int sign);
bool specialLagnaDebilitated(const QString &planet, int sign);
bool specialLagnaOwnSign(const QString &planet, int sign);
// The rule texts of a lagna ("Bhava" or "Ghatika") in sign L, house H from the natal lagna
// (0 when the chart has none: no placement or lord's house is read).
QStringList specialLagnaReadings(const QString &lagna, int sign, int house, const KundliResult &chart);

// From the birth moment: its clock and the sunrise at its place (also on a
// relocated chart); no lagna when there is none.
SpecialLagnasView specialLagnasView(const KundliResult &chart, const std::optional<BirthMoment> &birth,
                                    const QString &lagna);

} // namespace vt
