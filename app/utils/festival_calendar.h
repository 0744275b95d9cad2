#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The days of the Hindu festivals reckoned from their rules with the program's
// ephemeris and sunrise engine, for any year 1900-2100, at one reference place:
// New Delhi (28.6139 N, 77.2090 E, Asia/Kolkata, +05:30). The dates are civil
// dates there; another place can keep a festival a day apart when its tithi
// changes close to the deciding moment, which moves with the local sunrise.
//
// Lunar months are the amanta months of utils/lunar_calendar.h: no festival
// is kept in an adhika month, and a kshaya month keeps the festivals of both
// months it holds. The festival table names the months purnimanta, as North
// India does; the tithi is the same, but a Krishna paksha day of a
// purnimanta month lies in the amanta month before (Diwali: Kartika Amavasya
// purnimanta, the last day of amanta Ashvina).
namespace vt::festivalcal {

// The part of the day whose tithi decides the festival day.
enum class Moment {
    Sunrise,   // udaya tithi
    Forenoon,  // purvahna: a quarter of the daylight after sunrise
    Midday,    // madhyahna: halfway from sunrise to sunset
    Afternoon, // aparahna: the middle of the fourth fifth of the daylight
    Sunset,
    Pradosh,   // the middle of the first fifth of the night after sunset
    Midnight,  // nishita: halfway from sunset to the next sunrise
};

// A festival by the lunar calendar: the day whose deciding moment falls in the
// tithi of that amanta month, plus `daysAfter` (Holi is the day after Holika
// Dahan). When the tithi begins and ends between two deciding moments, the
// day on which it began.
struct LunarRule {
    const char *id;
    int month;  // amanta month, 1 Chaitra .. 12 Phalguna
    int tithi;  // 1 Shukla Pratipada .. 15 Purnima .. 30 Amavasya
    Moment moment;
    int daysAfter = 0;
    // Holika Dahan shuns Bhadra (Vishti karana, the first half of the
    // Purnima): when it lasts past that night's midnight, the fire is lit on
    // the next evening.
    bool shunsBhadra = false;
};

// The rules of the lunar festivals, in a fixed order.
const QList<LunarRule> &lunarRules();
// The one solar festival: Makar Sankranti, the Sun's sidereal ingress into
// Capricorn (the program's Lahiri ayanamsa); kept on the next day when the
// ingress falls after sunset.
inline constexpr const char *kMakarSankranti = "makar_sankranti";

struct Place {
    double latitude = 0;
    double longitude = 0;
    double zoneHours = 0;
};
inline constexpr Place kReferencePlace{28.6139, 77.2090, 5.5}; // New Delhi

// The civil date at the reference place at an instant: the festivals and the
// day's notices are dated on its calendar, whatever the computer's zone.
inline QDate referenceDate(const QDateTime &instant)
{
    return instant.toUTC().addSecs(qint64(kReferencePlace.zoneHours * 3600)).date();
}

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;
constexpr bool coversYear(int year) { return year >= kFirstYear && year <= kLastYear; }

// Each festival's date in a Gregorian year at the reference place, keyed by
// id (the lunar rules' and Makar Sankranti); empty outside the years covered.
QHash<QString, QDate> festivalDates(int year);

// The deciding moment of a civil date at the reference place, in UTC;
// nothing for an invalid date.
std::optional<QDateTime> decidingMoment(Moment moment, const QDate &date);
// The moment of the Sun's sidereal ingress into Capricorn nearest mid-January
// of a year, in UTC.
QDateTime makarIngress(int year);

} // namespace vt::festivalcal
