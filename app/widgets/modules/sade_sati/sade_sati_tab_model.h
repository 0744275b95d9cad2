#pragma once
#include "models/kundli_model.h"

#include <QString>

// What the Sade Sati module tells of a chart: Saturn's present sign counted
// from the natal Moon sign, the phase it gives and what that phase means.
namespace vt {

// "1st", "2nd", "3rd", "4th" … "11th", "12th", "13th", "21st".
QString ordinalOf(int n);

struct SadeSatiView {
    bool moonFound = false;
    QString moonSign;     // the Moon sign's name
    QString saturnSign;   // Saturn's present sign, "—" when it cannot be computed
    int fromMoon = 0;     // 1..12, 0 when Saturn's sign is unknown
    QString fromMoonText; // "12th House"
    QString phase;        // "First Phase" … "Not Active"
    QString status;       // "Sade Sati Active", "Dhaiya Active", "Not Active"
    bool active = false;  // Sade Sati or Dhaiya: the status pill is red
    QString result;
};

// `saturnSign` is Saturn's present sidereal sign 1..12 (0: unknown). The last
// planet named "Moon" counts when the chart lists more than one.
SadeSatiView sadeSatiView(const KundliResult &chart, int saturnSign);

} // namespace vt
