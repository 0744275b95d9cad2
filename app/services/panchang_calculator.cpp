#include "services/panchang_calculator.h"

#include "models/kundli_model.h"

#include "utils/astro_calc.h"
#include "utils/astro_nakshatras.h"
#include "utils/ephemeris.h"
#include "utils/lunar_calendar.h"
#include "utils/numeric.h"
#include "utils/sun_times.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

const char *const kTithis[30] = {
    "Shukla Pratipada",  "Shukla Dwitiya",    "Shukla Tritiya",    "Shukla Chaturthi", "Shukla Panchami",
    "Shukla Shashthi",   "Shukla Saptami",    "Shukla Ashtami",    "Shukla Navami",    "Shukla Dashami",
    "Shukla Ekadashi",   "Shukla Dwadashi",   "Shukla Trayodashi", "Shukla Chaturdashi", "Purnima",
    "Krishna Pratipada", "Krishna Dwitiya",   "Krishna Tritiya",   "Krishna Chaturthi", "Krishna Panchami",
    "Krishna Shashthi",  "Krishna Saptami",   "Krishna Ashtami",   "Krishna Navami",   "Krishna Dashami",
    "Krishna Ekadashi",  "Krishna Dwadashi",  "Krishna Trayodashi", "Krishna Chaturdashi", "Amavasya"};


const char *const kYogas[27] = {"Vishkumbha", "Priti",    "Ayushman", "Saubhagya", "Shobhana", "Atiganda",
                                "Sukarma",    "Dhriti",   "Shula",    "Ganda",     "Vriddhi",  "Dhruva",
                                "Vyaghata",   "Harshana", "Vajra",    "Siddhi",    "Vyatipata", "Variyan",
                                "Parigha",    "Shiva",    "Siddha",   "Sadhya",    "Shubha",   "Shukla",
                                "Brahma",     "Indra",    "Vaidhriti"};

const char *const kMovableKaranas[7] = {"Bava", "Balava", "Kaulava", "Taitila", "Gara", "Vanija", "Vishti (Bhadra)"};

QString signNameOf(double siderealLongitude) {
    return signName(floorIndex(siderealLongitude / 30.0, 12));
}

QString karanaOf(double elongation) {
    const int k = floorIndex(elongation / 6.0, 60); // elongation is in [0, 360)
    if (k == 0) return QStringLiteral("Kintughna");
    if (k <= 56) return QLatin1String(kMovableKaranas[(k - 1) % 7]);
    if (k == 57) return QStringLiteral("Shakuni");
    if (k == 58) return QStringLiteral("Chatushpada");
    return QStringLiteral("Naga");
}

} // namespace

QList<std::pair<QString, QString>> Panchang::entries() const {
    return {{QStringLiteral("tithi"), tithi},         {QStringLiteral("paksha"), paksha},
            {QStringLiteral("nakshatra"), nakshatra}, {QStringLiteral("yoga"), yoga},
            {QStringLiteral("karana"), karana},       {QStringLiteral("sunrise"), sunrise},
            {QStringLiteral("sunset"), sunset},       {QStringLiteral("sun_sign"), sunSign},
            {QStringLiteral("moon_sign"), moonSign}};
}

double PanchangCalculator::ayanamsa(int utcYear, int utcMonth) {
    return (utcYear + (utcMonth - 1) / 12.0 - 2000) * 0.013969444444444444 + 23.85;
}

Panchang PanchangCalculator::calculatePanchang(const QDateTime &moment, const std::optional<PanchangPlace> &place) {
    if (!moment.isValid()) return {};
    const QDateTime utc = moment.toUTC();
    if (!ephem::coversYear(utc.date().year())) return {};
    const int year = utc.date().year();
    const int month = utc.date().month();
    const double jd = julianDayOf(utc);

    // Tropical apparent positions of date from the shared ephemeris.
    const double sun = ephem::apparent(ephem::Body::Sun, jd).longitude;
    const double moon = ephem::apparent(ephem::Body::Moon, jd).longitude;

    Panchang p = fromLongitudes(sun, moon, ayanamsa(year, month), moment.time().hour());
    if (place && std::isfinite(place->zoneHours) && std::fabs(place->zoneHours) <= 14.0) {
        const QDate day = utc.addSecs(std::lround(place->zoneHours * 3600.0)).date();
        const SunTimes sun = sunTimes(day, place->latitude, place->longitude, place->zoneHours);
        p.sunrise = sunTimeText(sun.sunrise);
        p.sunset = sunTimeText(sun.sunset);
    }
    return p;
}

Panchang PanchangCalculator::fromLongitudes(double sun, double moon, double ay, int hourAsPassed) {
    const double sunSid = posMod(sun - ay + 360.0, 360.0);
    const double moonSid = posMod(moon - ay + 360.0, 360.0);
    const double w = posMod(moon - sun, 360.0);

    Panchang p;
    const int t = tithiOfElongation(w) - 1;
    p.tithi = QLatin1String(kTithis[t]);
    p.tithiNumber = t + 1;
    if (t == 26 && hourAsPassed < 14) p.tithi = QStringLiteral("Krishna Ekadashi / Dwadashi");
    p.paksha = t < 15 ? QStringLiteral("Shukla Paksha") : QStringLiteral("Krishna Paksha");
    p.nakshatra = nakshatraName(floorIndex(moonSid / kNakshatraSpan, 27));
    p.yoga = QLatin1String(kYogas[floorIndex(posMod(sunSid + moonSid, 360.0) / kNakshatraSpan, 27)]);
    p.karana = karanaOf(w);
    // Without a place there is no sunrise to tell.
    p.sunrise = sunTimeText(std::nullopt);
    p.sunset = sunTimeText(std::nullopt);
    p.sunSign = signNameOf(sunSid);
    p.moonSign = signNameOf(moonSid);
    return p;
}

QString moonPhaseName(int tithiNumber) {
    if (tithiNumber < 1 || tithiNumber > 30) return {};
    // The quarters fall in the 8th and 23rd tithis (elongations 90° and 270°).
    if (tithiNumber == 15) return QStringLiteral("Full Moon");
    if (tithiNumber == 30) return QStringLiteral("New Moon");
    if (tithiNumber == 8) return QStringLiteral("First Quarter");
    if (tithiNumber == 23) return QStringLiteral("Last Quarter");
    if (tithiNumber < 8) return QStringLiteral("Waxing Crescent");
    if (tithiNumber < 15) return QStringLiteral("Waxing Gibbous");
    if (tithiNumber < 23) return QStringLiteral("Waning Gibbous");
    return QStringLiteral("Waning Crescent");
}

int tithiNumberOf(const QString &tithi, const QString &paksha) {
    const QString text = tithi.toLower();
    static const QRegularExpression full(QStringLiteral("\\b(purnima|poornima|purnamasi)\\b"));
    static const QRegularExpression newMoon(QStringLiteral("\\b(amavasya|amavasi|amavas)\\b"));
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
        for (int g = 1; g <= 14; ++g)
            if (m.capturedStart(g) >= 0) n = g;
    }
    if (n == 0) return 0;
    // The paksha in the tithi text wins over the one given apart.
    for (const QString &where : {text, paksha.toLower()}) {
        if (where.contains(QLatin1String("shukla"))) return n;
        if (where.contains(QLatin1String("krishna"))) return n + 15;
    }
    return 0;
}

} // namespace vt
