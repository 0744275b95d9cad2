/*
 * Works out both lagnas from the time between sunrise and birth, and picks the texts that go with
 * the chosen one. specialLagnasView finds the last sunrise up to the birth, turns the elapsed
 * minutes into two signs, sorts the planets into houses counted from the chosen sign, and hands
 * sign and house to specialLagnaReadings. Signs and houses run from 1 to 12, with 0 for unknown.
 * Without a sunrise or a Sun position the view returns early, with a heading that gives the
 * reason.
 */
#include "widgets/modules/special_lagnas/special_lagnas_tab_model.h"

#include "utils/numeric.h"
#include "utils/sun_times.h"

#include <cmath>
#include <numbers>

namespace vt {

namespace {

// Returns an empty string for a sign outside 1 to 12, and the readings use that emptiness as their
// test for an unknown sign: 8 gives "Mars", 0 gives nothing.
QString lordOf(int sign)
{
    static const char *lords[] = {"Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
                                  "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};
    return sign >= 1 && sign <= 12 ? QString::fromLatin1(lords[sign - 1]) : QString();
}

// Sign numbers per planet. A second own sign of 0 marks a planet that has one sign only, as the
// Sun and the Moon do here.
struct Dignity {
    const char *planet;
    int exalted, debilitated;
    int own[2];
};
constexpr Dignity kDignity[] = {{"Sun", 1, 7, {5, 0}},      {"Moon", 2, 8, {4, 0}},     {"Mars", 10, 4, {1, 8}},
                                {"Mercury", 6, 12, {3, 6}}, {"Jupiter", 4, 10, {9, 12}}, {"Venus", 12, 6, {2, 7}},
                                {"Saturn", 7, 1, {10, 11}}};

// Null for a name missing from the table, such as Rahu, which makes the three dignity tests answer
// false for it.
const Dignity *dignityOf(const QString &planet)
{
    for (const Dignity &d : kDignity)
        if (planet == QLatin1String(d.planet))
            return &d;
    return nullptr;
}

const Planet *named(const KundliResult &chart, const QString &name)
{
    for (const Planet &p : chart.planets)
        if (p.name == name)
            return &p;
    return nullptr;
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

bool specialLagnaExalted(const QString &planet, int sign)
{
    const Dignity *d = dignityOf(planet);
    return d && d->exalted == sign;
}

bool specialLagnaDebilitated(const QString &planet, int sign)
{
    const Dignity *d = dignityOf(planet);
    return d && d->debilitated == sign;
}

bool specialLagnaOwnSign(const QString &planet, int sign)
{
    const Dignity *d = dignityOf(planet);
    // The test for sign >= 1 keeps an unknown sign 0 from matching the 0 that fills the unused own
    // slot of the Sun and the Moon.
    return d && sign >= 1 && (d->own[0] == sign || d->own[1] == sign);
}

std::optional<CivilDateTime> specialLagnaSunrise(const CivilDateTime &day, double latitude, double longitude,
                                                 double zone)
{
    // The one sunrise of every screen, so this tab and Person Details agree.
    const SunTimes t = sunTimes(QDate(day.year, day.month, day.day), latitude, longitude, zone);
    if (!t.sunrise)
        return std::nullopt;
    return CivilDateTime::fromQDateTime(*t.sunrise);
}

// Appends texts in a fixed order: placement by house, state of the lagna's lord, the link with the
// natal lord for Ghatika, notable occupants, then the benefic and malefic lists for Ghatika. A
// step whose data is missing adds nothing, and the later ones still run.
QStringList specialLagnaReadings(const QString &lagna, int sign, int house, const KundliResult &chart)
{
    const bool ghatika = lagna == QLatin1String("Ghatika");
    const QString h = QString::number(house);
    QStringList out;
    if (house < 1 || house > 12) {
        // No natal lagna: no placement to read.
    } else if (!ghatika) {
        // The first match decides. Houses 2, 3 and 11 are what reaches the last branch.
        if (house == 1 || house == 4 || house == 7 || house == 10)
            out << QStringLiteral("✦ KENDRA PLACEMENT: Your Bhava Lagna sits firmly in the powerful Kendra (House %1). Your "
                                  "physical existence is built to endure, and you possess a naturally robust constitution.").arg(h);
        else if (house == 5 || house == 9)
            out << QStringLiteral("✦ TRIKONA PLACEMENT: Resting in the sacred Trikona (House %1), your physical energy and "
                                  "health are protected by unseen grace. You possess miraculous recuperative powers.").arg(h);
        else if (house == 6 || house == 8 || house == 12)
            out << QStringLiteral("✦ DUSTHANA PLACEMENT: Resting in the profound depths of the Dusthana (House %1), your "
                                  "physical vitality requires fierce guarding. You must prioritize rest over raw, continuous "
                                  "exertion.").arg(h);
        else
            out << QStringLiteral("✦ UPACHAYA/PANAPHARA PLACEMENT: Placed in House %1, the story of your physical vitality is "
                                  "one of constant evolution. Your strength and immunity are destined to grow over time.").arg(h);
    } else {
        // Ghatika groups the houses differently: 1 and 10 alone count as Kendra here, 11 has its
        // own text, and 2, 4, 7, 8 and 12 fall to the last branch.
        if (house == 1 || house == 10)
            out << QStringLiteral("✦ KENDRA PLACEMENT: Positioned in the towering Kendras (House %1), your chart carries a "
                                  "massive Raja Yoga. Society will naturally look to you for leadership and executive "
                                  "authority.").arg(h);
        else if (house == 5 || house == 9)
            out << QStringLiteral("✦ TRIKONA PLACEMENT: Because your power sits in the Trikona (House %1), your authority is "
                                  "not won through brute force, but through wisdom and intellectual counsel.").arg(h);
        else if (house == 11)
            out << QStringLiteral("✦ GAINS PLACEMENT: With your Ghatika Lagna in the 11th House, Parashara dictates that your "
                                  "rise to power will bring immense societal elevation and massive wealth.");
        else if (house == 3 || house == 6)
            out << QStringLiteral("✦ UPACHAYA PLACEMENT: Placed in the fierce Upachaya (House %1), your status is achieved by "
                                  "crushing competition and fighting persistently for your throne.").arg(h);
        else
            out << QStringLiteral("✦ PLACEMENT: Residing in House %1, your truest power is exercised behind closed doors, "
                                  "navigating complex systems to wield a quiet, profound authority.").arg(h);
    }

    const int a = chart.ascendantSignNo;
    const QString lord = lordOf(sign);
    const Planet *k = lord.isEmpty() || lordOf(a).isEmpty() ? nullptr : named(chart, lord);
    if (k && k->signNo >= 1 && k->signNo <= 12) {
        const int s = k->signNo;
        // Inclusive count from the ascendant: with a = 10 and s = 2 it is 2 - 10 + 12 = 4, plus 1,
        // house 5. Adding 12 keeps the dividend positive for every pair of valid signs.
        const int kh = posMod(s - a + 12, 12) + 1;
        // The strong case is tested before the afflicted one, so a combust lord in house 1 still
        // gets the strong text. A lord in house 2, 3 or 11 that is neither dignified, debilitated
        // nor combust gets no text at all.
        const bool strong = specialLagnaExalted(lord, s) || specialLagnaOwnSign(lord, s) || kh == 1 || kh == 4 ||
                            kh == 7 || kh == 10 || kh == 5 || kh == 9;
        const bool afflicted = specialLagnaDebilitated(lord, s) || k->isCombust || kh == 6 || kh == 8 || kh == 12;
        if (strong)
            out << (ghatika ? QStringLiteral("✦ STRONG KARTA: The Lord of your Ghatika Lagna (%1) is highly dignified. You "
                                             "will achieve great authority and fame effortlessly.")
                            : QStringLiteral("✦ STRONG KARTA: The Lord of your Bhava Lagna (%1) is well-placed, gifting you "
                                             "robust health, physical protection, and a smoother life journey."))
                       .arg(lord);
        else if (afflicted)
            out << (ghatika ? QStringLiteral("✦ AFFLICTED KARTA: The Lord of your Ghatika Lagna (%1) faces afflictions. You "
                                             "may face significant hurdles or opposition in attaining your desired authority.")
                            : QStringLiteral("✦ AFFLICTED KARTA: The Lord of your Bhava Lagna (%1) is afflicted, suggesting "
                                             "recurrent struggles with physical vitality and a need for protective health "
                                             "routines."))
                       .arg(lord);
        if (ghatika) {
            const QString natalLord = lordOf(a);
            const Planet *n = natalLord.isEmpty() ? nullptr : named(chart, natalLord);
            if (n && n->signNo == s)
                out << QStringLiteral("✦ LAGNA LORD CONJUNCTION: The Lord of your Ghatika Lagna is conjunct your Natal Lagna "
                                      "Lord! Your entire life purpose and identity are fused with your pursuit of status and "
                                      "leadership.");
        }
    }

    QStringList benefic, malefic;
    for (const Planet &p : chart.planets) {
        if (p.signNo != sign || chart::isAscendantEntry(p.name))
            continue;
        // Four names count as benefic; whatever else stands in the sign, the Sun included, goes to
        // the malefic list.
        const bool soft = p.name == QLatin1String("Jupiter") || p.name == QLatin1String("Venus") ||
                          p.name == QLatin1String("Mercury") || p.name == QLatin1String("Moon");
        (soft ? benefic : malefic) << p.name;
        // In sign 4 this picks Jupiter, exalted there, and the Moon, its lord. Other occupants
        // appear only in the lists below, which Bhava does not show.
        if (specialLagnaExalted(p.name, sign) || p.name == lord)
            out << QStringLiteral("✦ RAJA YOGA OCCUPANT: The dignified %1 occupies this Lagna, naturally commanding immense "
                                  "respect and elevating your status.").arg(p.name);
    }
    if (ghatika) {
        if (!benefic.isEmpty())
            out << QStringLiteral("✦ BENEFIC INFLUENCE: With natural benefics (%1) conjunct your Ghatika Lagna, you achieve "
                                  "authority righteously and enjoy stable, well-supported power.").arg(benefic.join(QStringLiteral(", ")));
        if (!malefic.isEmpty())
            out << QStringLiteral("✦ MALEFIC INFLUENCE: With malefics (%1) present here, you may attain power through harsh or "
                                  "unconventional means, facing fierce opposition along the way.").arg(malefic.join(QStringLiteral(", ")));
    }
    return out;
}

SpecialLagnasView specialLagnasView(const KundliResult &chart, const std::optional<BirthMoment> &birth,
                                    const QString &lagna)
{
    SpecialLagnasView v;
    v.lagna = lagna == QLatin1String("Ghatika") ? QStringLiteral("Ghatika") : QStringLiteral("Bhava");
    std::optional<CivilDateTime> sunrise;
    if (birth) {
        v.birth = birth->local;
        v.birth.second = v.birth.msec = 0; // counted in whole minutes
        // Floor rather than a plain cast, which cuts toward zero: a birth at 6:10:00 with sunrise
        // at 6:10:30 gives -0.5, and must become -1 to count as before sunrise. A cast would give
        // 0.
        const auto minutesFrom = [&v](const CivilDateTime &from) {
            return int(std::floor(double(v.birth.epochMs() - from.epochMs()) / 60000.0));
        };
        const double zone = birth->offsetHours();
        sunrise = specialLagnaSunrise(v.birth, birth->latitude, birth->longitude, zone);
        // A birth before the day's sunrise is counted from the sunrise of the day before, so the
        // elapsed time does not turn negative. That earlier day may have no sunrise, in which case
        // the branch below takes over.
        if (sunrise && minutesFrom(*sunrise) < 0)
            sunrise = specialLagnaSunrise(v.birth.addDays(-1), birth->latitude, birth->longitude, zone);
    }
    const Planet *sun = named(chart, QStringLiteral("Sun"));
    const bool sunKnown = sun && (sun->fullDegree > 0 || (sun->signNo >= 1 && sun->signNo <= 12));
    const bool ascKnown = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12;
    if (!sunrise || !sunKnown) {
        // Nothing to count the ishta kala from, or no Sun to count it on: no
        // lagna is drawn as if it were found. The birth chart stands in its
        // place when the chart has an ascendant; without one nothing is drawn.
        v.hasSunrise = sunrise.has_value();
        // Sign 0 tells the tab to draw no diagram. The fields house, bhavaSign and ghatikaSign
        // keep their default of 1 on this path and do not stand for a result.
        v.sign = ascKnown ? chart.ascendantSignNo : 0;
        for (int h = 1; h <= 12; ++h)
            v.houses.insert(h, {});
        for (const Planet &p : chart.planets)
            if (ascKnown && !chart::isAscendantEntry(p.name) && p.signNo >= 1 && p.signNo <= 12)
                v.houses[posMod(p.signNo - v.sign + 12, 12) + 1].append(p);
        v.chartTitle = ascKnown ? QStringLiteral("Birth Chart") : QString();
        v.astronomy = {sunrise ? QStringLiteral("Local Sunrise: %1:%2").arg(two(sunrise->hour), two(sunrise->minute))
                               : QStringLiteral("Local Sunrise: —"),
                       QStringLiteral("Ishta Kala: —"), QStringLiteral("Sun at Sunrise: —")};
        // The order matters: without a birth moment sunrise is empty as well, so the missing birth
        // has to be tested first to give the right reason.
        v.interpretationHeading =
            !birth    ? QStringLiteral("The date or time of birth does not read, so the Bhava and Ghatika Lagnas, "
                                       "counted from sunrise, cannot be found.")
            : !sunrise ? QStringLiteral("The Sun does not rise at the birth place on the birth day, so the "
                                        "Bhava and Ghatika Lagnas, counted from sunrise, cannot be found.")
                       : QStringLiteral("This chart holds no position of the Sun, so the Bhava and Ghatika Lagnas, "
                                        "counted from the Sun at sunrise, cannot be found.");
        return v;
    }
    v.sunrise = *sunrise;
    v.ishtaMinutes = int(std::floor(double(v.birth.epochMs() - v.sunrise.epochMs()) / 60000.0));
    // One ghati is 24 minutes and one vighati a sixtieth of that. 200 minutes after sunrise give
    // 8.333 ghatis, split into 8 whole ones and 20 vighatis.
    v.ghatis = v.ishtaMinutes / 24.0;
    v.wholeGhatis = int(std::floor(v.ghatis));
    v.vighatis = (v.ghatis - v.wholeGhatis) * 60.0;
    // Takes the Sun back from its place at birth to its place at sunrise, at 0.9856 degrees for
    // 1440 minutes. With 200 minutes and the Sun at 100 the shift is 0.137, leaving 99.863.
    double s = sun->effectiveFullDegree() - (v.ishtaMinutes / 1440.0) * 0.9856;
    // Needed for a Sun just past 0: at 0.05 the same shift gives -0.087, which becomes 359.913.
    if (s < 0)
        s += 360;
    v.sunAtSunrise = s;
    // Bhava moves one sign in 5 ghatis: 8.333 ghatis are 50 degrees, 99.863 + 50 = 149.863, and
    // that divided by 30 and floored is 4, so sign 5.
    v.bhavaSign = int(std::floor(posMod((v.ghatis / 5.0) * 30.0 + s, 360.0) / 30.0)) + 1;
    // Ghatika moves one sign per ghati, with half a degree for each vighati: 99.863 + 240 + 10 =
    // 349.863, which floors to 11, so sign 12.
    v.ghatikaSign = int(std::floor(posMod(s + 30.0 * v.wholeGhatis + 0.5 * v.vighatis, 360.0) / 30.0)) + 1;
    v.sign = v.lagna == QLatin1String("Bhava") ? v.bhavaSign : v.ghatikaSign;
    // Without a natal lagna there is no house to count it in (it read as the first).
    v.house = ascKnown ? posMod(v.sign - chart.ascendantSignNo + 12, 12) + 1 : 0;
    for (int h = 1; h <= 12; ++h)
        v.houses.insert(h, {});
    // Counted from the chosen lagna, not the natal one: with v.sign 5 a planet in sign 3 lands in
    // house 3 - 5 + 12 + 1 = 11.
    for (const Planet &p : chart.planets)
        if (!chart::isAscendantEntry(p.name) && p.signNo >= 1 && p.signNo <= 12)
            v.houses[posMod(p.signNo - v.sign + 12, 12) + 1].append(p);
    v.chartTitle = v.lagna + QStringLiteral(" Lagna Chart");
    // Three lines in this order, as the tab sets its icons by position.
    v.astronomy = {QStringLiteral("Local Sunrise: %1:%2").arg(two(v.sunrise.hour), two(v.sunrise.minute)),
                   QStringLiteral("Ishta Kala: %1 Ghatis, %2 Vighatis").arg(v.wholeGhatis).arg(QString::number(v.vighatis, 'f', 1)),
                   QStringLiteral("Sun at Sunrise: %1°").arg(QString::number(v.sunAtSunrise, 'f', 2))};
    v.interpretationHeading = ascKnown ? QStringLiteral("%1 Lagna: %2 (House %3 from the Natal Lagna)")
                                             .arg(v.lagna, signNameOfNumber(v.sign))
                                             .arg(v.house)
                                       : QStringLiteral("%1 Lagna: %2 (the natal lagna is not known, so its house "
                                                        "from it cannot be counted)")
                                             .arg(v.lagna, signNameOfNumber(v.sign));
    v.readings = specialLagnaReadings(v.lagna, v.sign, v.house, chart);
    return v;
}

} // namespace vt
