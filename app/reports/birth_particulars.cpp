/*
 * Computes the birth particulars of a dossier as ready-to-print strings. birthParticulars() works
 * in stages: sign and star facts from the chart's ascendant and planets, day facts from the birth
 * moment, and dasha facts from both. Fields start at the dash or fall back to it when a check
 * fails, so an unreadable input blanks only what depends on it. The lookups it shares with other
 * report code, findPlanet() and signLord(), report a miss themselves, by a null pointer or a dash.
 */
#include "reports/birth_particulars.h"

#include "services/local_kundli_calculator.h"
#include "services/panchang_calculator.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/ashtakoota.h"
#include "utils/astro_nakshatras.h"
#include "utils/sun_times.h"

#include <QTimeZone>
#include <cmath>

namespace vt::report {

namespace {
const QString kDash = QStringLiteral("—");

QString or_(const QString &s)
{
    // Text made only of blanks counts as missing; other text is returned as it came, untrimmed.
    return s.trimmed().isEmpty() ? kDash : s;
}

// Paya by the Moon's house from the ascendant.
QString payaOfHouse(int house)
{
    // The house is counted inclusively from the ascendant to the Moon, so it must be 1..12; other
    // numbers end in the dash.
    switch (house) {
    case 1: case 6: case 11: return QStringLiteral("Swarna (Gold)");
    case 2: case 5: case 9: return QStringLiteral("Rajat (Silver)");
    case 3: case 7: case 10: return QStringLiteral("Tamra (Copper)");
    case 4: case 8: case 12: return QStringLiteral("Loha (Iron)");
    default: return kDash;
    }
}
} // namespace

// The pointer reaches into chart.planets, so it holds only while the chart lives and its planet
// list is unchanged. Callers must test it for null.
const Planet *findPlanet(const KundliResult &chart, const QString &name)
{
    for (const Planet &p : chart.planets)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

std::pair<QString, QString> nakshatraAndPada(double longitude)
{
    if (!std::isfinite(longitude))
        return {kDash, kDash};
    // fmod keeps the sign of its input, so 360 is added and the remainder taken again: -10 becomes
    // 350, and the result lies in [0, 360).
    const double lon = std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0);
    // A nakshatra spans 13°20' and a pada a quarter of that, 3°20'. At 47° the remainder is 7°, 7
    // / 3.33 is 2.1, and the pada is 3. The clamp stops a quotient that rounds up to 4 from giving
    // a fifth pada.
    const double within = std::fmod(lon, 360.0 / 27);
    return {AstroNakshatras::fromFullDegree(lon).name,
            QString::number(std::clamp(int(within / (360.0 / 108)) + 1, 1, 4))};
}

QString signLord(int sign)
{
    static const char *lords[] = {"Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
                                  "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};
    // The range test guards the table access; sign 8 reads entry 7, Mars.
    return (sign >= 1 && sign <= 12) ? QString::fromLatin1(lords[sign - 1]) : kDash;
}

BirthParticulars birthParticulars(const KundliResult &chart, const KundliInput &input,
                                  const std::optional<BirthMoment> &birthMoment, const Clock &clock)
{
    BirthParticulars b;
    b.gender = or_(input.gender);
    // Any code but "2" and "3", an empty one included, is named Lahiri.
    b.ayanamsa = input.ayanamsa == QLatin1String("2")   ? QStringLiteral("Raman")
                 : input.ayanamsa == QLatin1String("3") ? QStringLiteral("Krishnamurti (KP)")
                                                        : QStringLiteral("Lahiri (Chitra Paksha)");
    const bool ascOk = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12;
    b.lagna = ascOk ? signNameOfNumber(chart.ascendantSignNo) : kDash;
    b.lagnaLord = ascOk ? signLord(chart.ascendantSignNo) : kDash;
    const Planet *sun = findPlanet(chart, QStringLiteral("Sun"));
    const Planet *moon = findPlanet(chart, QStringLiteral("Moon"));
    b.sunSign = sun && sun->signNo >= 1 && sun->signNo <= 12 ? signNameOfNumber(sun->signNo) : kDash;
    const bool moonOk = moon && moon->signNo >= 1 && moon->signNo <= 12;
    b.moonSign = moonOk ? signNameOfNumber(moon->signNo) : kDash;
    b.rashiLord = moonOk ? signLord(moon->signNo) : kDash;
    b.nakshatra = b.nakshatraPada = b.nakshatraLord = b.nakshatraDeity = b.nakshatraSymbol = b.tara = kDash;
    b.varna = b.vashya = b.yoni = b.gana = b.nadi = b.tatwa = b.tatwaLord = b.paya = kDash;
    if (moonOk) {
        b.varna = or_(MatchMakingCalculator::varnaOfSign(moon->signNo));
        b.vashya = or_(MatchMakingCalculator::vashyaOfSign(moon->signNo));
        static const char *elements[] = {"Agni (Fire)", "Prithvi (Earth)", "Vayu (Air)", "Jala (Water)"};
        static const char *elementLords[] = {"Mars", "Mercury", "Saturn", "Moon"};
        // The four elements repeat along the zodiac: sign 7 gives (7 - 1) % 4 = 2, Vayu with
        // Saturn.
        b.tatwa = QString::fromLatin1(elements[(moon->signNo - 1) % 4]);
        b.tatwaLord = QString::fromLatin1(elementLords[(moon->signNo - 1) % 4]);
        // Adding 12 keeps the difference from going negative. Moon in sign 2 with ascendant 11
        // gives (2 - 11 + 12) % 12 + 1 = 4, hence Loha.
        if (ascOk)
            b.paya = payaOfHouse(((moon->signNo - chart.ascendantSignNo + 12) % 12) + 1);
        const double lon = moon->effectiveFullDegree();
        // Without a positive, finite longitude the star fields keep their dash, while the fields
        // read from the sign above stay filled.
        if (lon > 0 && std::isfinite(lon)) {
            // Zero-based star index for the match-making lookups: 47° gives 3, the fourth star.
            const int nak = std::clamp(int(std::floor(std::fmod(lon, 360.0) / (360.0 / 27))), 0, 26);
            const NakshatraData &data = AstroNakshatras::fromFullDegree(lon);
            std::tie(b.nakshatra, b.nakshatraPada) = nakshatraAndPada(lon);
            b.nakshatraLord = or_(data.ruler);
            b.nakshatraDeity = or_(data.deity);
            b.nakshatraSymbol = or_(data.symbol);
            // Counted from the birth star itself, the tara is always the first.
            b.tara = QStringLiteral("Janma Tara (जन्म)");
            b.yoni = or_(MatchMakingCalculator::yoniOfNakshatra(nak));
            b.gana = or_(MatchMakingCalculator::ganaOfNakshatra(nak));
            b.nadi = or_(MatchMakingCalculator::nadiOfNakshatra(nak));
        }
    }

    b.weekday = b.dayLord = b.tithi = b.paksha = b.panchangNakshatra = b.yoga = b.karana = b.sunrise = b.sunset = kDash;
    // 52200 seconds are 14.5 hours; a larger offset leaves the nine day fields at the dash.
    if (birthMoment && std::abs(birthMoment->offsetSeconds) <= 52200) {
        const std::optional<QDateTime> birth = birthMoment->localDateTime();
        const double latitude = birthMoment->latitude, longitude = birthMoment->longitude;
        const double zone = birthMoment->offsetHours();
        // Qt counts weekdays from Monday = 1 to Sunday = 7, so the table begins with the Moon.
        static const char *dayLords[] = {"Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Sun"};
        // The English locale is fixed because the KP pages look the day's lord up by its English
        // name.
        b.weekday = QLocale(QLocale::English).dayName(birth->date().dayOfWeek());
        b.dayLord = QString::fromLatin1(dayLords[birth->date().dayOfWeek() - 1]);
        const Panchang p = PanchangCalculator::calculatePanchang(*birth, PanchangPlace{latitude, longitude, zone});
        if (!p.isEmpty()) {
            b.tithi = or_(p.tithi);
            b.paksha = or_(p.paksha);
            b.panchangNakshatra = or_(p.nakshatra);
            b.yoga = or_(p.yoga);
            b.karana = or_(p.karana);
        }
        const SunTimes st = sunTimes(birth->date(), latitude, longitude, zone);
        b.sunrise = sunTimeText(st.sunrise);
        b.sunset = sunTimeText(st.sunset);
    }

    b.dashaBalance = b.currentDasha = kDash;
    // The dasha is reckoned from the Moon, so a birth moment alone is not enough.
    if (moonOk && birthMoment) {
        const VimshottariCalculationResult v =
            VimshottariDashaService::calculate(*birthMoment, chart.planets, chart.dashas, clock);
        if (!v.mahadashas.isEmpty()) {
            b.dashaBalance = or_(v.balanceText);
            if (v.runningMahadasha)
                b.currentDasha = v.runningMahadasha->planet +
                                 (v.runningAntardasha ? QStringLiteral(" – ") + v.runningAntardasha->lord : QString());
        }
    }
    return b;
}

} // namespace vt::report
