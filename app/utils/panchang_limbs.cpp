/*
 * Turns a moment into the almanac limb open then, and finds the instants at which that limb begins
 * and ends. limbAt reads the Sun and Moon from the ephemeris as one growing angle, divides it into
 * equal steps, then has whenMoved search in time, back to the step's start and on to its end.
 * limbSpans chains such runs over a window, and the Amrit Kaal functions cut a fixed part out of
 * the nakshatra runs. The name functions are plain table lookups on the same numbering.
 */
#include "utils/panchang_limbs.h"

#include "utils/astro_calc.h"
#include "utils/astro_nakshatras.h"
#include "utils/ephemeris.h"
#include "utils/lunar_calendar.h"
#include "utils/numeric.h"

#include <array>
#include <cmath>

namespace vt {

namespace {

const std::array<const char *, 15> kTithiDays = {
    "Pratipada", "Dwitiya", "Tritiya", "Chaturthi", "Panchami",   "Shashthi",    "Saptami", "Ashtami",
    "Navami",    "Dashami", "Ekadashi", "Dwadashi", "Trayodashi", "Chaturdashi", "Purnima"};

const std::array<const char *, 27> kYogas = {
    "Vishkumbha", "Priti",   "Ayushman", "Saubhagya", "Shobhana", "Atiganda",  "Sukarma", "Dhriti",    "Shula",
    "Ganda",      "Vriddhi", "Dhruva",   "Vyaghata",  "Harshana", "Vajra",     "Siddhi",  "Vyatipata", "Variyan",
    "Parigha",    "Shiva",   "Siddha",   "Sadhya",    "Shubha",   "Shukla",    "Brahma",  "Indra",     "Vaidhriti"};

const std::array<const char *, 7> kMovableKaranas = {"Bava", "Balava", "Kaulava", "Taitila",
                                                     "Gara", "Vanija", "Vishti (Bhadra)"};

// The classical amrita ghatis, Ashwini to Revati.
constexpr std::array<int, 27> kAmritaGhatis = {42, 48, 54, 52, 38, 35, 54, 44, 56, 54, 44, 42, 45, 44,
                                               38, 38, 34, 38, 44, 48, 44, 34, 34, 42, 40, 48, 54};
constexpr double kAmritaLength = 4.0;

// Both the width at which the search in whenMoved stops and the nudge that carries limbSpans past
// a boundary.
constexpr double kSecond = 1.0 / 86400.0;
constexpr double kProbe = 0.25; // days; every limb lasts longer than a quarter day's motion covers twice

double spanOf(PanchangLimb limb) {
    switch (limb) {
    case PanchangLimb::Tithi: return 12.0;
    case PanchangLimb::Karana: return 6.0;
    case PanchangLimb::Nakshatra:
    case PanchangLimb::Yoga: return kNakshatraSpan;
    }
    return 12.0;
}

int countOf(PanchangLimb limb) {
    switch (limb) {
    case PanchangLimb::Tithi: return 30;
    case PanchangLimb::Karana: return 60;
    case PanchangLimb::Nakshatra:
    case PanchangLimb::Yoga: return 27;
    }
    return 30;
}

// The angle the limb is counted on, in [0, 360); it only grows with time.
double angleOf(PanchangLimb limb, double jdUT) {
    const double sun = ephem::apparent(ephem::Body::Sun, jdUT).longitude;
    const double moon = ephem::apparent(ephem::Body::Moon, jdUT).longitude;
    const double ay = offlineAyanamsa(julianCenturies(jdUT));
    switch (limb) {
    case PanchangLimb::Tithi:
    case PanchangLimb::Karana: return posMod(moon - sun, 360.0);
    case PanchangLimb::Nakshatra: return posMod(moon - ay, 360.0);
    // The ayanamsa comes off twice because both longitudes are in the sum; in the Moon's lead over
    // the Sun it would cancel, so that case leaves it out.
    case PanchangLimb::Yoga: return posMod(sun + moon - 2.0 * ay, 360.0);
    }
    return 0;
}

// The moment after (`forward`) or before `jdUT` at which the angle, starting
// from its value `from` there, has moved by `by` degrees (negative backwards).
double whenMoved(PanchangLimb limb, double jdUT, double from, double by) {
    const auto moved = [&](double jd) {
        // Wrapping to -180..180 keeps the count right across 0°: from 350° to 5° gives 15, not
        // -345.
        const double d = posMod(angleOf(limb, jd) - from + 180.0, 360.0) - 180.0;
        return by >= 0 ? d : -d;
    };
    const double need = std::fabs(by);
    const double step = by >= 0 ? kProbe : -kProbe;
    double near = jdUT, far = jdUT + step;
    // The limbs move 0.8° to 15° a day, so a quarter day never covers 180°.
    for (int i = 0; i < 16 && moved(far) < need; ++i) {
        // near stays short of the wanted move and far goes on until it reaches it, so the two
        // enclose the crossing.
        near = far;
        far += step;
    }
    // Halving a quarter day takes 15 rounds to get under a second.
    while (std::fabs(far - near) > kSecond) {
        const double mid = 0.5 * (near + far);
        (moved(mid) < need ? near : far) = mid;
    }
    return 0.5 * (near + far);
}

} // namespace

QString tithiDayName(int tithi) {
    if (tithi < 1 || tithi > 30) return {};
    if (tithi == 30) return QStringLiteral("Amavasya");
    // Both fortnights share the table: tithi 16 reads slot 0, Pratipada, again.
    return QLatin1String(kTithiDays[size_t(tithi <= 15 ? tithi - 1 : tithi - 16)]);
}

QString tithiPakshaName(int tithi) {
    if (tithi < 1 || tithi > 30) return {};
    return tithi <= 15 ? QStringLiteral("Shukla") : QStringLiteral("Krishna");
}

QString tithiFullName(int tithi) {
    if (tithi == 15 || tithi == 30) return tithiDayName(tithi);
    const QString day = tithiDayName(tithi);
    return day.isEmpty() ? day : tithiPakshaName(tithi) + QLatin1Char(' ') + day;
}

QString yogaName(int yoga) { return yoga < 1 || yoga > 27 ? QString() : QLatin1String(kYogas[size_t(yoga - 1)]); }

QString karanaName(int karana) {
    if (karana < 1 || karana > 60) return {};
    if (karana == 1) return QStringLiteral("Kintughna");
    // Numbers 2 to 57 are eight rounds of seven: 8 gives slot 6, Vishti, and 9 is back at Bava.
    if (karana <= 57) return QLatin1String(kMovableKaranas[size_t((karana - 2) % 7)]);
    if (karana == 58) return QStringLiteral("Shakuni");
    if (karana == 59) return QStringLiteral("Chatushpada");
    return QStringLiteral("Naga");
}

int karanaOfElongation(double moonLessSunDegrees) { return floorIndex(posMod(moonLessSunDegrees, 360.0) / 6.0, 60) + 1; }

// A sum of 390° wraps to 30°, which is 2.25 steps, so yoga 3.
int yogaOfSiderealSum(double sunPlusMoonDegrees) {
    return floorIndex(posMod(sunPlusMoonDegrees, 360.0) / kNakshatraSpan, 27) + 1;
}

LimbSpan limbAt(PanchangLimb limb, double jdUT) {
    const double span = spanOf(limb);
    const double a = angleOf(limb, jdUT);
    const int index = floorIndex(a / span, countOf(limb));
    // For a tithi at 100° the index is 8 and 4° are used up: the search goes 4° back and 8°
    // forward, and the number is 9.
    const double into = a - index * span;
    LimbSpan s;
    s.number = index + 1;
    s.startJd = whenMoved(limb, jdUT, a, -into);
    s.endJd = whenMoved(limb, jdUT, a, span - into);
    return s;
}

QList<LimbSpan> limbSpans(PanchangLimb limb, double fromJd, double toJd) {
    QList<LimbSpan> out;
    // Written as a negation so that a NaN bound also gives an empty list.
    if (!(toJd > fromJd)) return out;
    LimbSpan s = limbAt(limb, fromJd);
    out << s;
    // Each next run starts where the last one ended; a second past the
    // boundary lies safely inside it.
    while (s.endJd < toJd && out.size() < 8) {
        s = limbAt(limb, s.endJd + kSecond);
        out << s;
    }
    return out;
}

int amritaGhati(int nakshatra) { return nakshatra < 1 || nakshatra > 27 ? 0 : kAmritaGhatis[size_t(nakshatra - 1)]; }

JdSpan amritKaalOf(const LimbSpan &nakshatra) {
    // A ghati here is a sixtieth of the run, not a fixed 24 minutes. In a run of exactly one day,
    // Ashwini's 42 opens the span 16 h 48 min after the start, and it lasts 96 minutes.
    const double ghati = (nakshatra.endJd - nakshatra.startJd) / 60.0;
    const double start = nakshatra.startJd + amritaGhati(nakshatra.number) * ghati;
    return {start, start + kAmritaLength * ghati};
}

QList<JdSpan> amritKaalsWithin(double fromJd, double toJd) {
    QList<JdSpan> out;
    // The Amrit Kaal of a run that began the day before may open in this day.
    for (const LimbSpan &n : limbSpans(PanchangLimb::Nakshatra, fromJd - 1.2, toJd)) {
        // Only the opening is tested, so a span may end after toJd; windows laid end to end never
        // list the same opening twice.
        const JdSpan a = amritKaalOf(n);
        if (a.startJd >= fromJd && a.startJd < toJd) out << a;
    }
    return out;
}

} // namespace vt
