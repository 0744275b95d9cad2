#pragma once
#include <QList>
#include <QString>

// The four moving limbs of the almanac from the ephemeris: their one table of
// names, the limb open at a moment, and the moments it began and ends. The
// tithi and karana follow the Moon's lead over the Sun (12° and 6° steps);
// the nakshatra the sidereal Moon and the yoga the sum of the sidereal Sun
// and Moon (13°20′ steps), with the ayanamsa the charts use. Moments are
// Julian days in universal time; callers show them on the place's clock.
namespace vt {

// 1 Shukla Pratipada .. 14 Shukla Chaturdashi, 15 Purnima, 16 Krishna
// Pratipada .. 29 Krishna Chaturdashi, 30 Amavasya.
// "Pratipada" .. "Chaturdashi", "Purnima", "Amavasya": the day of the fortnight.
QString tithiDayName(int tithi);
// "Shukla" (1-15) or "Krishna" (16-30).
QString tithiPakshaName(int tithi);
// "Shukla Pratipada", "Purnima", "Krishna Dashami", "Amavasya".
QString tithiFullName(int tithi);
// 1 "Vishkumbha" .. 27 "Vaidhriti".
QString yogaName(int yoga);
// The sixty half-tithis of the month: 1 "Kintughna", 2-57 the seven movable
// karanas in turn ("Bava" .. "Vishti (Bhadra)"), 58 "Shakuni", 59
// "Chatushpada", 60 "Naga".
QString karanaName(int karana);
// Out of range: an empty text, from every name function.

// The numbers of the limbs of the Moon's lead over the Sun (any angle, taken
// modulo 360) and of the sum of the sidereal longitudes.
int karanaOfElongation(double moonLessSunDegrees);
int yogaOfSiderealSum(double sunPlusMoonDegrees);

enum class PanchangLimb { Tithi, Nakshatra, Yoga, Karana };

// One limb's run: its number (tithi 1-30, nakshatra and yoga 1-27, karana
// 1-60) and the moments it begins and ends.
struct LimbSpan {
    int number = 0;
    double startJd = 0, endJd = 0;
};

// The limb open at the moment.
LimbSpan limbAt(PanchangLimb limb, double jdUT);
// The runs of the limb that overlap [fromJd, toJd), in order.
QList<LimbSpan> limbSpans(PanchangLimb limb, double fromJd, double toJd);

// The amrita ghati of a nakshatra 1-27: the ghati (of the sixty its run is
// divided into) at which its Amrit Kaal opens; it lasts four ghatis.
int amritaGhati(int nakshatra);
struct JdSpan {
    double startJd = 0, endJd = 0;
};
// The Amrit Kaal of one nakshatra's run.
JdSpan amritKaalOf(const LimbSpan &nakshatra);
// The Amrit Kaals that open within [fromJd, toJd) (a civil day from sunrise
// to sunrise has none, one or two).
QList<JdSpan> amritKaalsWithin(double fromJd, double toJd);

} // namespace vt
