#pragma once
#include <QString>

// The lunar calendar of the almanac from the ephemeris: new moons, the
// amanta month (new moon to new moon) named by the sidereal sign the Sun
// stands in at its first new moon, and the Shaka and Vikram years, which
// turn at the start of Chaitra. Moments are Julian days in universal time.
namespace vt {

// The new moon (the Sun and the Moon at one apparent longitude) at or
// before the moment, and the first one after it.
double newMoonBefore(double jdUT);
double newMoonAfter(double jdUT);

// "Chaitra" (0) to "Phalguna" (11).
QString lunarMonthName(int index);

struct LunarMonth {
    int index = 0;       // 0 Chaitra .. 11 Phalguna
    bool adhika = false; // no sankranti inside it: it repeats the next month's name
    double startJd = 0, endJd = 0; // its two new moons
    // "Vaishakha", "Adhika Shravana".
    QString name() const;
};

// The amanta month that begins at the new moon `newMoonJd`: the Sun in Meena
// there makes Chaitra, in Mesha Vaishakha, and so on.
LunarMonth lunarMonthFrom(double newMoonJd);

struct HinduDate {
    LunarMonth amanta;
    QString purnimanta; // the month that ends at the full moon: the next amanta month's name in the dark half
    bool krishnaPaksha = false;
    int shaka = 0, vikram = 0;
    int gujarati = 0; // the Vikram year as Gujarat counts it, from Kartika
};

// The calendar of the civil day that runs from `sunriseJd` to
// `nextSunriseJd`: the month that holds its sunrise. A day in which a new
// moon falls and whose Pratipada ends before the next sunrise (so that no
// sunrise sees it) opens the new month itself.
HinduDate hinduDateOfDay(double sunriseJd, double nextSunriseJd);

} // namespace vt
