#pragma once
#include <QDateTime>
#include <QString>

// The lunar calendar of the almanac from the ephemeris, the one reckoning of
// it for every page: the tithi, new moons, the Sun's sidereal ingresses
// (sankrantis), the amanta month (new moon to new moon) named by the sidereal
// sign the Sun stands in at the new moon that opens it, with its adhika and
// kshaya months, and the Shaka and Vikram years, which turn at the start of
// Chaitra. Moments are Julian days in universal time.
namespace vt {

// The Julian day of an instant, and the instant (UTC, to the millisecond) of
// a Julian day.
double julianDayOf(const QDateTime &instant);
QDateTime instantOf(double jdUT);

// The tithi 1-30 of the Moon's lead over the Sun in degrees, in steps of 12°:
// 1 Shukla Pratipada .. 15 Purnima .. 30 Amavasya. Any angle is taken modulo 360.
int tithiOfElongation(double moonLessSunDegrees);
// The tithi at a moment; 0 for an invalid moment.
int tithiAt(double jdUT);
int tithiAt(const QDateTime &moment);

// The moment nearest `guessJd` at which the Moon leads the Sun by `degrees`
// (apparent longitudes).
double elongationReaches(double degrees, double guessJd);

// The new moon (the Sun and the Moon at one apparent longitude) at or
// before the moment, and the first one after it.
double newMoonBefore(double jdUT);
double newMoonAfter(double jdUT);

// The Sun's sidereal longitude (the program's Lahiri ayanamsa) and its sign,
// 0 Mesha .. 11 Meena.
double siderealSunAt(double jdUT);
int siderealSunSign(double jdUT);
// The moment nearest `guessJd` at which the Sun enters the sidereal sign
// `sign` (0 Mesha .. 11 Meena).
double sankrantiNear(int sign, double guessJd);

// "Chaitra" (0) to "Phalguna" (11).
QString lunarMonthName(int index);

struct LunarMonth {
    int index = 0;       // 0 Chaitra .. 11 Phalguna
    bool adhika = false; // no sankranti inside it: it repeats the next month's name
    bool kshaya = false; // two sankrantis inside it: it also holds the next name, which no month opens
    double startJd = 0, endJd = 0; // its two new moons
    // "Vaishakha", "Adhika Shravana"; a kshaya month by its first name.
    QString name() const;
    // Whether the days of month `monthIndex` (0 Chaitra .. 11 Phalguna) are
    // kept in it: its own month and, when kshaya, the one it swallows; none
    // in an adhika month.
    bool holds(int monthIndex) const;
};

// The amanta month that begins at the new moon `newMoonJd`: the Sun in Meena
// there makes Chaitra, in Mesha Vaishakha, and so on.
LunarMonth lunarMonthFrom(double newMoonJd);
// The amanta month open at a moment.
LunarMonth lunarMonthAt(double jdUT);

// The moment tithi `tithi` (1-30) of the month begins and the moment it ends.
double tithiBegins(const LunarMonth &month, int tithi);
double tithiEnds(const LunarMonth &month, int tithi);

struct HinduDate {
    LunarMonth amanta;
    // The month that ends at the full moon: in the dark half the next amanta
    // month's name; an adhika month keeps its new-moon bounds in both reckonings.
    QString purnimanta;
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
