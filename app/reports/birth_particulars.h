#pragma once
#include "models/kundli_model.h"
#include "utils/birth_moment.h"
#include "utils/clock.h"

#include <QString>

// The birth particulars the dossiers print (weekday, panchang limbs, sunrise,
// avakhada), each computed for this chart and its birth data; "—" wherever it
// cannot be computed.
namespace vt::report {

struct BirthParticulars {
    QString gender, weekday, ayanamsa;
    QString sunSign, moonSign, lagna, lagnaLord, rashiLord, nakshatra, nakshatraPada, nakshatraLord;
    QString nakshatraDeity, nakshatraSymbol, tara, dayLord;
    QString tithi, paksha, panchangNakshatra, yoga, karana, sunrise, sunset;
    QString paya, varna, vashya, yoni, gana, nadi, tatwa, tatwaLord;
    QString dashaBalance, currentDasha;
    bool operator==(const BirthParticulars &) const = default;
};

// The weekday, panchang, sunrise and dasha read the birth moment (its place
// and clock on a relocated input); "—" without one.
BirthParticulars birthParticulars(const KundliResult &chart, const KundliInput &input,
                                  const std::optional<BirthMoment> &birth,
                                  const Clock &clock = SystemClock::instance());

// The first planet of that name (any case), else nothing.
const Planet *findPlanet(const KundliResult &chart, const QString &name);
// The Moon's nakshatra for a sidereal longitude: name and pada "1".."4";
// both "—" for a value that is not finite.
std::pair<QString, QString> nakshatraAndPada(double longitude);
// The lord of a sign 1..12 ("—" outside).
QString signLord(int sign);

} // namespace vt::report
