/*
 * Works out which house a transiting planet occupies, counted from a chosen sign, and picks the
 * texts that go with it. planetSign finds the planet's sign, transitHouse turns it into a house
 * number, and transitInfo chooses the reading for that number; profileMoonSign can derive a sign
 * from stored birth data. Signs are matched by their text in signNames, whose positions serve as
 * zodiac order. Empty text or house 0 means unknown.
 */
#include "services/gochara_rules.h"

#include "models/kundli_model.h"
#include "services/transit_calculation_service.h"
#include "utils/astro_remedies.h"
#include "utils/birth_form_rules.h"

#include <QDateTime>
#include <cmath>

#include <QHash>
#include <QSet>

namespace vt::gochara {

// Built once. The glyph and Sanskrit tables below are read by position in this list, so all three
// must keep the same order.
const QStringList &signNames()
{
    static const QStringList s = [] {
        QStringList names;
        for (int i = 0; i < 12; ++i)
            names << signName(i);
        return names;
    }();
    return s;
}

const QStringList &planetOptions()
{
    static const QStringList p{"Saturn", "Jupiter", "Rahu", "Ketu", "All Planets"};
    return p;
}

// "All Planets" has no position of its own and is answered with Saturn's; other names pass through
// unchanged.
QString effectivePlanet(const QString &planet)
{
    return planet == QLatin1String("All Planets") ? QStringLiteral("Saturn") : planet;
}

QString planetSign(const QList<Planet> &transits, const QString &planet)
{
    const QString wanted = effectivePlanet(planet);
    // Compares names without regard to case; a planet that is not in the list gives empty text.
    for (const Planet &p : transits)
        if (p.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return p.sign;
    return {};
}

int transitHouse(const QList<Planet> &transits, const QString &planet, const QString &chosenSign)
{
    const QString sign = planetSign(transits, planet);
    if (sign.isEmpty())
        return 0; // no position yet: no house to claim
    const int s = signNames().indexOf(chosenSign);
    const int p = signNames().indexOf(sign);
    if (s < 0 || p < 0)
        return 0; // no sign to count from: no house to claim
    // Counts inclusively, so a planet in the chosen sign is in house 1. With the chosen sign at
    // position 10 and the planet at 1, (1 - 10 + 12) % 12 + 1 gives house 4. Adding 12 keeps the
    // remainder from going negative.
    return (p - s + 12) % 12 + 1;
}

// Planet names must match in case here. An unknown name gives an empty set and so false, and house
// 0 is in none of the sets. "All Planets" is not resolved, so pass the name through
// effectivePlanet first.
bool isBenefic(const QString &planet, int house)
{
    static const QHash<QString, QSet<int>> houses{
        {"Sun", {3, 6, 10, 11}},       {"Moon", {1, 3, 6, 7, 10, 11}},
        {"Mars", {3, 6, 11}},          {"Mercury", {2, 4, 6, 8, 10, 11}},
        {"Jupiter", {2, 5, 7, 9, 11}}, {"Venus", {1, 2, 3, 4, 5, 8, 9, 11, 12}},
        {"Saturn", {3, 6, 11}},        {"Rahu", {3, 6, 11}},
        {"Ketu", {3, 6, 11}}};
    return houses.value(planet).contains(house);
}

// Tests the special cases from top to bottom and returns the first that fits; the rest get the
// general text at the end. The second value of each result is the favourable flag.
TransitInfo transitInfo(const QString &planet, int house, const QString &chosenSign)
{
    const QString p = planet.toLower();
    const auto in = [house](std::initializer_list<int> hs) { return std::find(hs.begin(), hs.end(), house) != hs.end(); };
    // Sade Sati covers the sign before the chosen one, the sign itself and the one after it:
    // houses 12, 1 and 2.
    if (p == QLatin1String("saturn") && in({12, 1, 2}))
        return {"Sade Sati Phase Active · Major Karmic Transformation & Endurance", false,
                "Workload increases significantly. Avoid impulsive job changes and speculative investments.",
                "Emotional stress or domestic duties demand patience. Practice gentle speech with elders.",
                "Watch out for sleep disruptions, eye strain, or leg fatigue. Maintain discipline in routine.",
                "Donate mustard oil, black sesame seeds, or black umbrellas on Saturdays.",
                "Recite Hanuman Chalisa daily at sunset and keep commitments diligently.",
                "Avoid starting high-risk debt or engaging in legal disputes."};
    // The same houses that isBenefic lists for Saturn. With the tests on either side, only houses
    // 5, 7, 9 and 10 leave Saturn with the general text.
    if (p == QLatin1String("saturn") && in({3, 6, 11}))
        return {"Auspicious Saturn Transit · Overcoming Obstacles & Financial Rise", true,
                "Competitors and enemies are defeated. Recognition and career advancement come through perseverance.",
                "Stability and enhanced social standing in family and friend circles.",
                "Strong stamina and recovery from prolonged minor ailments.",
                "Help elderly individuals, laborers, or support temple maintenance.",
                "Invest prudently in long-term assets and enhance your vocational skills.",
                "Do not neglect gratitude or look down upon subordinates."};
    if (p == QLatin1String("saturn") && in({4, 8}))
        return {"Dhaiya (Small Panoti) Active · Focus on Grounding & Stability", false,
                "Patience is required at work. Results may take longer than usual to manifest.",
                "Peace of mind requires effort; domestic renovations or shifts may occur.",
                "Take care of joint health and digestion. Stay physically active.",
                "Feed black dogs or crows on Saturday mornings.",
                "Light a mustard oil diya under a Peepal tree on Saturdays.",
                "Do not rush critical property decisions without thorough checks."};
    // The same five houses as Jupiter's in isBenefic, so keep the two lists in step.
    if (p == QLatin1String("jupiter") && in({2, 5, 7, 9, 11}))
        return {"Guru Bala Active (शुभ गुरु बल) · Auspicious Jupiter Blessing Fortune & Wisdom", true,
                "Golden period for career expansion, mentors, promotion, and new income opportunities.",
                "Celebrations at home, marriage prospects, birth of children, or auspicious family events.",
                "High vitality, optimism, and mental clarity.",
                "Donate yellow lentils (Chana Dal), bananas, or books to students on Thursdays.",
                "Seek blessings of mentors, teachers, and parents; begin auspicious projects.",
                "Avoid over-indulgence in sweets and over-optimism in financial commitments."};
    // Takes Jupiter in all remaining houses, so it must stay after the favourable test above,
    // which it would otherwise hide.
    if (p == QLatin1String("jupiter"))
        return {QStringLiteral("Brihaspati Transit in House %1 · Spiritual Alignment, Wisdom & Thoughtful Planning").arg(house),
                false,
                "Moderate progress. Heavy expenditures may occur for spiritual or family causes.",
                "Maintain harmony with spouses and business partners; avoid ego clashes.",
                "Monitor liver, weight, and blood sugar balance.",
                "Offer yellow flowers to Lord Vishnu or Brihaspati on Thursdays.",
                "Chant Vishnu Sahasranama or Guru Mantra 108 times.",
                "Avoid giving loans without legal documentation."};
    // Rahu in any other house falls through to the general text.
    if (p == QLatin1String("rahu") && in({3, 6, 11}))
        return {"Rahu in Upachaya House · Unprecedented Ambition & Material Gains", true,
                "Sudden breakthroughs, foreign connections, tech wins, and defeat of competitors.",
                "Broadening social circle and networking advantages.",
                "High energy; manage anxiety and mental restlessness.",
                "Feed street dogs and support sanitation workers.",
                "Harness innovation, modern technology, and new ventures.",
                "Avoid illicit shortcuts or unverified crypto/gambling speculations."};
    // One list of houses for every planet that gets this far, unlike isBenefic, which has a list
    // for each planet. The flag also picks the wording of two of the texts below.
    const bool good = in({1, 3, 5, 9, 10, 11});
    return {QStringLiteral("%1 transiting House %2 relative to your %3").arg(planet).arg(house).arg(chosenSign),
            good,
            good ? "Favorable trends in your daily affairs, communication, and occupational projects."
                 : "Patience recommended; balance your responsibilities and double-check agreements.",
            good ? "Peaceful interactions and mutual cooperation among family members."
                 : "Keep communications calm and transparent to prevent minor misunderstandings.",
            "Maintain balanced hydration, nutritious diet, and regular sleep schedule.",
            "Support needy individuals and engage in devotional contemplation.",
            "Chant the planetary mantra 108 times on its presiding day.",
            "Avoid impulsive decisions when feeling agitated or fatigued."};
}

RemedyLines remedyLines(const QString &planet)
{
    const QString name = effectivePlanet(planet);
    const RemedyResult *r = AstroRemedies::getRemedyForPlanet(name);
    // The lookup may give null; each line then falls back to a fixed text for Saturn.
    const QString mantra = r ? r->beejMantra : QStringLiteral("Om Sham Shanaye Namah");
    const QString rudraksha = r ? r->rudrakshaMukhi : QStringLiteral("7 Mukhi");
    const QString yantra = r ? r->yantra : QStringLiteral("Shani Yantra");
    const QString practice = r ? r->practice : QStringLiteral("Shani Dev Puja, Hanuman Chalisa");
    const bool saturn = name.toLower() == QLatin1String("saturn");
    // For Saturn the rudraksha and yantra lines are fixed and take precedence over the table,
    // while its mantra still comes from the table when there is an entry.
    return {mantra, saturn ? QStringLiteral("7 Mukhi") : rudraksha,
            saturn ? QStringLiteral("Shani Yantra • Shani Dev Puja, Hanuman Chalisa") : yantra + " • " + practice};
}

// Splits at the first separator only: "A · B · C" gives "A" and "B · C". A title without one gives
// an empty second line. split yields at least one part, which takeFirst needs.
std::pair<QString, QString> titleLines(const QString &title)
{
    QStringList parts = title.split(QStringLiteral(" · "));
    const QString first = parts.takeFirst();
    return {first, parts.join(QStringLiteral(" · "))};
}

// Rebuilds the birth moment from a stored form and reads the Moon's sign from the planets
// calculated for it.
QString profileMoonSign(const QJsonObject &formData)
{
    const birthform::StoredFill f = birthform::fillFromStored(formData);
    // The stored zone, else the one guessed from the place's coordinates.
    std::optional<double> zone = birthform::parseZoneValue(formData.value(QLatin1String("timezone")));
    if (!zone)
        zone = f.zone;
    // All three are needed. The Moon leaves a sign after little more than two days, so a made-up
    // date, time or zone could give the neighbouring sign; empty text is returned instead.
    if (!f.date || !f.dial || !zone)
        return {};
    const QDate d(f.date->year, f.date->month, f.date->day);
    const QTime t(birthform::hour24Of(*f.dial), f.dial->minute);
    // The birth zone is applied as a fixed offset, so the computer's own zone plays no part. Hours
    // become whole seconds by rounding: 5.5 gives 19800.
    const QDateTime birth(d, t, Qt::OffsetFromUTC, int(std::lround(*zone * 3600)));
    for (const Planet &p : TransitCalculationService::calculateLocalPlanets(birth))
        if (p.name == QLatin1String("Moon"))
            return p.sign;
    return {};
}

QString signGlyph(const QString &sign)
{
    static const QStringList g{"♈", "♉", "♊", "♋", "♌", "♍", "♎", "♏", "♐", "♑", "♒", "♓"};
    return g.value(signNames().indexOf(sign)); // none for an unknown sign, never Aries's
}

QString signEntryName(const QString &sign)
{
    static const QStringList sanskrit{"Mesha", "Vrishabha", "Mithuna", "Karka", "Simha", "Kanya",
                                      "Tula",  "Vrishchika", "Dhanu", "Makara", "Kumbha", "Meena"};
    const int i = signNames().indexOf(sign);
    // The first sign gets " (Mesha)" added. Unknown text comes back unchanged, and the test also
    // keeps position -1 from being used as an index.
    return i < 0 ? sign : sign + " (" + sanskrit[i] + ")";
}

} // namespace vt::gochara
