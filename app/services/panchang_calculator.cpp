/*
 * Works out the tithi, nakshatra, yoga, karana and signs of a moment, and sunrise and sunset when
 * a place is given; it also names moon phases and reads tithi numbers back from text.
 * calculatePanchang() takes the tropical Sun and Moon longitudes for the Julian day and passes
 * them with the ayanamsa to fromLongitudes(), which names the limbs. Sun times then replace the
 * placeholders set there.
 */
#include "services/panchang_calculator.h"

#include "models/kundli_model.h"

#include "utils/astro_calc.h"
#include "utils/astro_nakshatras.h"
#include "utils/ephemeris.h"
#include "utils/lunar_calendar.h"
#include "utils/numeric.h"
#include "utils/panchang_limbs.h"
#include "utils/sun_times.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

// Twelve signs of 30°: 95 / 30 = 3.17 gives index 3, counted from 0.
QString signNameOf(double siderealLongitude) {
    return signName(floorIndex(siderealLongitude / 30.0, 12));
}

} // namespace

QList<std::pair<QString, QString>> Panchang::entries() const {
    return {{QStringLiteral("tithi"), tithi},         {QStringLiteral("paksha"), paksha},
            {QStringLiteral("nakshatra"), nakshatra}, {QStringLiteral("yoga"), yoga},
            {QStringLiteral("karana"), karana},       {QStringLiteral("sunrise"), sunrise},
            {QStringLiteral("sunset"), sunset},       {QStringLiteral("sun_sign"), sunSign},
            {QStringLiteral("moon_sign"), moonSign}};
}

Panchang PanchangCalculator::calculatePanchang(const QDateTime &moment, const std::optional<PanchangPlace> &place) {
    if (!moment.isValid()) return {};
    const QDateTime utc = moment.toUTC();
    // Tested on the UTC year, which around New Year can differ from the moment's own. Outside the
    // range the result is a default Panchang.
    if (!ephem::coversYear(utc.date().year())) return {};
    const double jd = julianDayOf(utc);

    // Tropical apparent positions of date from the shared ephemeris.
    const double sun = ephem::apparent(ephem::Body::Sun, jd).longitude;
    const double moon = ephem::apparent(ephem::Body::Moon, jd).longitude;

    Panchang p = fromLongitudes(sun, moon, offlineAyanamsa(julianCenturies(jd)), moment.time().hour());
    // An unusable zone costs the sun times alone; the other fields stay.
    if (place && std::isfinite(place->zoneHours) && std::fabs(place->zoneHours) <= 14.0) {
        // The civil day at the place, not in UTC: 20:00 UTC at zone 5.5 is 01:30 on the next day.
        const QDate day = utc.addSecs(std::lround(place->zoneHours * 3600.0)).date();
        const SunTimes sun = sunTimes(day, place->latitude, place->longitude, place->zoneHours);
        p.sunrise = sunTimeText(sun.sunrise);
        p.sunset = sunTimeText(sun.sunset);
    }
    return p;
}

Panchang PanchangCalculator::fromLongitudes(double sun, double moon, double ay, int hourAsPassed) {
    // Sidereal is tropical less the ayanamsa: Sun at 10° with 24° gives 346°.
    const double sunSid = posMod(sun - ay + 360.0, 360.0);
    const double moonSid = posMod(moon - ay + 360.0, 360.0);
    // The ayanamsa cancels out in a difference, so tropical longitudes serve here; in the sum for
    // the yoga it would not.
    const double w = posMod(moon - sun, 360.0);

    Panchang p;
    // Counted from 0, so t < 15 is the bright fortnight and t == 26 is tithi 27, the 12th of the
    // dark one.
    const int t = tithiOfElongation(w) - 1;
    p.tithi = tithiFullName(t + 1);
    p.tithiNumber = t + 1;
    // Changes the text and not the number: tithiNumberOf() reads the double name back as 12 + 15 =
    // 27.
    if (t == 26 && hourAsPassed < 14) p.tithi = QStringLiteral("Krishna Ekadashi / Dwadashi");
    p.paksha = t < 15 ? QStringLiteral("Shukla Paksha") : QStringLiteral("Krishna Paksha");
    p.nakshatra = nakshatraName(floorIndex(moonSid / kNakshatraSpan, 27));
    p.yoga = yogaName(yogaOfSiderealSum(sunSid + moonSid));
    p.karana = karanaName(karanaOfElongation(w));
    // Without a place there is no sunrise to tell.
    p.sunrise = sunTimeText(std::nullopt);
    p.sunset = sunTimeText(std::nullopt);
    p.sunSign = signNameOf(sunSid);
    p.moonSign = signNameOf(moonSid);
    return p;
}

QString moonPhaseName(int tithiNumber) {
    // This includes the 0 that tithiNumberOf() returns for unreadable text.
    if (tithiNumber < 1 || tithiNumber > 30) return {};
    // The quarters fall in the 8th and 23rd tithis (elongations 90° and 270°).
    if (tithiNumber == 15) return QStringLiteral("Full Moon");
    if (tithiNumber == 30) return QStringLiteral("New Moon");
    if (tithiNumber == 8) return QStringLiteral("First Quarter");
    if (tithiNumber == 23) return QStringLiteral("Last Quarter");
    // The exact days are handled above, so these ranges cover 1 to 7, 9 to 14, 16 to 22 and 24 to
    // 29.
    if (tithiNumber < 8) return QStringLiteral("Waxing Crescent");
    if (tithiNumber < 15) return QStringLiteral("Waxing Gibbous");
    if (tithiNumber < 23) return QStringLiteral("Waning Gibbous");
    return QStringLiteral("Waning Crescent");
}

int tithiNumberOf(const QString &tithi, const QString &paksha) {
    const QString text = tithi.toLower();
    static const QRegularExpression full(QStringLiteral("\\b(purnima|poornima|purnamasi)\\b"));
    static const QRegularExpression newMoon(QStringLiteral("\\b(amavasya|amavasi|amavas)\\b"));
    // Full and new moon fix the number by themselves, so no paksha is needed.
    if (full.match(text).hasMatch()) return 15;
    if (newMoon.match(text).hasMatch()) return 30;
    // Days of the fortnight, 1 to 14, with their common spellings.
    static const QRegularExpression day(QStringLiteral(
        "\\b(?:(pratipada|prathama|pratipat)|(dwitiya|dvitiya)|(tritiya|tritya)|(chaturthi)|(panchami)|"
        "(shashthi|shashti|sashti|shasthi)|(saptami)|(ashtami)|(navami)|(dashami)|(ekadashi)|"
        "(dwadashi|dvadashi)|(trayodashi)|(chaturdashi))\\b"));
    int n = 0;
    // "Krishna Ekadashi / Dwadashi" names the later day.
    for (auto it = day.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The group number is the day number, so the order of the groups in the pattern must stay.
        // Groups that took no part start at -1, and a later match overwrites n.
        for (int g = 1; g <= 14; ++g)
            if (m.capturedStart(g) >= 0) n = g;
    }
    if (n == 0) return 0;
    // The paksha in the tithi text wins over the one given apart.
    for (const QString &where : {text, paksha.toLower()}) {
        // Ekadashi is 11 with Shukla and 11 + 15 = 26 with Krishna; with neither, the day is
        // ambiguous and the result is 0.
        if (where.contains(QLatin1String("shukla"))) return n;
        if (where.contains(QLatin1String("krishna"))) return n + 15;
    }
    return 0;
}

} // namespace vt
