/*
 * Casts the Tajika annual chart of a birth chart for a given age. The input is checked first, then
 * the moment when the Sun returns to its sidereal longitude at birth is solved for, and that
 * moment fixes the annual ascendant and the planets. Day or night, the muntha, the strength
 * points, the year lord, the yogas, the sahams and the dasha periods are then derived from that
 * one set of positions. The steps build on one result object, so their order matters: houses need
 * the ascendant, strengths need the houses, and the choice of year lord needs the strengths.
 */
#include "services/varshphal_service.h"

#include "services/local_kundli_calculator.h"
#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"

#include <QHash>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cmath>

namespace vt {

namespace {

// The Sun's mean time to come back to the same place against the stars. It serves only as the
// first guess in solarReturnUtcMs, whose iteration then corrects it.
constexpr double kSiderealYearDays = 365.256363004;
// Julian date of 1970-01-01 00:00 UTC. The half is there because Julian days begin at noon.
constexpr double kUnixEpochJd = 2440587.5;
constexpr qint64 kDayMs = 86400000;

// Ignores case, unlike byExactName and _computeHarshaBala, which need the exact spelling such as
// "Sun".
bool sameName(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The first planet of that name (any case), else the first planet; null for an empty list.
// The planet of that name; none when the chart lacks it (never another planet
// standing in for it).
const Planet *namedPlanet(const QList<Planet> &planets, const QString &name)
{
    // Iterates by reference because the address of the element itself is returned. The pointer
    // holds only as long as the caller's list lives and is not changed.
    for (const Planet &p : planets)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    // Callers must test for null: _getDinaRatriLord then gives an empty lord, and
    // _calculateMuddaDasha gives house 0.
    return nullptr;
}

// Planets by exact name; a later one of the same name wins.
QHash<QString, const Planet *> byExactName(const QList<Planet> &planets)
{
    // The hash holds pointers into the caller's list, not copies, so it must not outlive that
    // list. Looking up a missing name with value() gives null.
    QHash<QString, const Planet *> out;
    for (const Planet &p : planets)
        out.insert(p.name, &p);
    return out;
}

// Empty for a sign name the engines do not write.
QString lordOfSignName(const QString &sign)
{
    // Turns the name back into its number by trying all twelve, because signLordOf works on
    // numbers. The match is exact, case included. An empty answer matters later:
    // _evaluatePanchadhikari drops an office whose holder is empty.
    for (int s = 1; s <= 12; ++s)
        if (signNameOfNumber(s) == sign)
            return dignity::signLordOf(s);
    return {};
}

// Milliseconds since 1970 to Julian date: 43200000 ms is half a day, so it gives 2440588.0.
double jdOfUtcMs(qint64 ms) { return kUnixEpochJd + double(ms) / double(kDayMs); }

// Folds an angle into the range above -180 up to and including 180, so that a difference of two
// longitudes becomes the short way round with its sign. 359.8 becomes -0.2, and -180 becomes 180.
double wrap180(double x)
{
    // fmod keeps the sign of its argument, so x is now between -360 and 360 and one correction in
    // either direction is enough.
    x = std::fmod(x, 360.0);
    if (x > 180.0)
        x -= 360.0;
    if (x <= -180.0)
        x += 360.0;
    return x;
}

double ayanamsaAt(double jd) { return offlineAyanamsa(julianCenturies(jd)); }

// Which node the natal chart was drawn with: the one nearer its Rahu at birth.
bool natalUsesTrueNode(double birthJd, const QList<Planet> &natal)
{
    // Without a Rahu in the chart there is nothing to compare with, and the true node is taken.
    const auto rahu = std::find_if(natal.begin(), natal.end(), [](const Planet &p) { return sameName(p.name, "rahu"); });
    if (rahu == natal.end())
        return true;
    const double T = julianCenturies(birthJd), ayan = offlineAyanamsa(T);
    const double lon = rahu->effectiveFullDegree();
    // Both distances go through wrap180 before the absolute value, so a node at 359.9 and a Rahu
    // at 0.1 count as 0.2 apart and not 359.8. Equal distances choose the true node.
    const double dTrue = std::fabs(wrap180(calculatePreciseTrueNodeLongitude(T, ayan) - lon));
    const double dMean = std::fabs(wrap180(calculateMeanNodeLongitude(T, ayan) - lon));
    return dTrue <= dMean;
}

// Maps a planet name in any case to its ephemeris body. The Sun and the two nodes are left out on
// purpose, since _calculateVarshaPlanets handles them on their own paths; any other name gives
// nullopt and has no annual place.
std::optional<ephem::Body> bodyOf(const QString &name)
{
    static const std::pair<const char *, ephem::Body> table[] = {
        {"moon", ephem::Body::Moon},       {"mars", ephem::Body::Mars},   {"mercury", ephem::Body::Mercury},
        {"jupiter", ephem::Body::Jupiter}, {"venus", ephem::Body::Venus}, {"saturn", ephem::Body::Saturn}};
    for (const auto &[n, b] : table)
        if (sameName(name, n))
            return b;
    return std::nullopt;
}


} // namespace

// ------------------------------------------------------------ input

QString VarshphalService::inputProblem(int age, const std::optional<BirthMoment> &birth, const KundliResult &result)
{
    // The checks run in order and the first failure is the one reported. An empty string means the
    // input can be used, and calculateVarshphal relies on that before it dereferences the birth
    // moment.
    if (age < 0 || age > kMaxAge)
        return QStringLiteral("The age of an annual chart is a whole number of years from 0 to 100.");
    if (result.planets.isEmpty())
        return QStringLiteral("This chart has no planets, so no annual chart can be cast for it.");
    if (std::none_of(result.planets.begin(), result.planets.end(), [](const Planet &p) { return sameName(p.name, "sun"); }))
        return QStringLiteral("This chart has no Sun, so the moment of its solar return cannot be found.");
    if (result.ascendantSignNo < 1 || result.ascendantSignNo > 12)
        return QStringLiteral("This chart has no ascendant sign, so the muntha of the year cannot be placed.");
    // Has to stand before the year check, which reads through the optional.
    if (!birth)
        return QStringLiteral("The date of birth cannot be read as a date (year-month-day), so the year cannot be found.");
    const int year = birth->local.year;
    // Both ends of the span are tested. The extra year leaves room for the annual chart to run
    // past its return: a birth in 1990 with age 30 needs 1990 and 2021 to be covered. Widening to
    // qint64 first keeps the sum from overflowing an int.
    if (!ephem::coversYear(year) || !ephem::coversYear(qint64(year) + age + 1))
        return QStringLiteral("The date of birth lies outside the years the ephemeris covers.");
    return {};
}

// ------------------------------------------------------------ solar return

double VarshphalService::siderealSun(double jdUT)
{
    // The ephemeris longitude less the ayanamsa of the same moment, brought back to one full
    // circle. The ayanamsa has to be taken at jdUT itself, because it drifts from year to year and
    // the solar return compares moments that lie years apart.
    return norm360(ephem::apparent(ephem::Body::Sun, jdUT).longitude - ayanamsaAt(jdUT));
}

// Takes a local civil time and its zone, reduces them to an instant and leaves the solving to the
// overload below. calculateVarshphal already has the instant and calls that overload directly.
qint64 VarshphalService::solarReturnUtcMs(const CivilDateTime &birthLocal, double zoneHours, int age)
{
    // The birth instant as the chart engine reads it: the zone in whole minutes.
    CivilDateTime ut = universalTimeWholeMinutes(birthLocal, zoneHours);
    // Cuts the birth time to the whole second before it becomes an instant.
    ut.msec = 0;
    return solarReturnUtcMs(ut.epochMs(), age);
}

// Finds the moment, about age years after birth, when the Sun's sidereal longitude equals the one
// it had at birth. It starts from a mean-year guess and improves it with Newton steps. The result
// is in UTC milliseconds since 1970. For age 0 the guess is the birth itself, the first step is
// zero and the birth instant comes back.
qint64 VarshphalService::solarReturnUtcMs(qint64 birthUtcMs, int age)
{
    const double birthJd = julianDay(CivilDateTime::fromEpochMs(birthUtcMs));
    const double target = siderealSun(birthJd);
    // For age 30 the guess lies about 10957.69 days after birth. The Sun's uneven pace puts the
    // true return a little off that, which the loop makes good.
    double jd = birthJd + age * kSiderealYearDays;
    // Newton on the Sun's longitude; the Sun never stands still, so three or
    // four steps bring the moment well inside a millisecond.
    for (int i = 0; i < 8; ++i) {
        // Longitude and speed are read from the same position, so each step uses the slope at the
        // current guess.
        const ephem::Position pos = ephem::apparent(ephem::Body::Sun, jd);
        // How far the Sun is past the target, in degrees. Wrapping is essential when the target
        // lies near 0: with a target of 0.1 and the Sun at 359.9 the raw difference is 359.8,
        // while the wrapped one is -0.2 and moves the guess forward by a fraction of a day instead
        // of back by a year.
        const double diff = wrap180(norm360(pos.longitude - ayanamsaAt(jd)) - target);
        // Degrees divided by degrees per day give days. The Sun moves at about 0.95 to 1.02
        // degrees a day, so the floor of 0.9 does not alter a normal step and only keeps the
        // divisor away from zero.
        const double step = diff / std::max(pos.speed, 0.9);
        jd -= step;
        // The step in seconds; the loop ends once it is under a tenth of a millisecond. That is
        // finer than the result, which is rounded to whole milliseconds. The limit of eight rounds
        // ends the loop in any case.
        if (std::fabs(step) * 86400.0 < 1e-4)
            break;
    }
    return std::llround((jd - kUnixEpochJd) * double(kDayMs));
}

// ------------------------------------------------------------ annual planets

QList<Planet> VarshphalService::_calculateVarshaPlanets(double jd, const QList<Planet> &natal, int lagna,
                                                        bool trueNode)
{
    // Builds the annual list with the Sun always first, then the natal planets in their natal
    // order. Only the names are taken from the natal chart; each longitude is computed anew for
    // jd. lagna is the sign number of the annual ascendant, which createPlanet receives for each
    // planet, so it must be known before this call.
    QList<Planet> out;
    out.reserve(natal.size());
    // One ayanamsa serves all bodies of the chart, so they share the same zero point.
    const double T = julianCenturies(jd), ayan = offlineAyanamsa(T);
    // Kept apart because the combustion test of the other planets measures against it.
    const double sun = siderealSun(jd);
    // Added whether or not the natal list has a Sun, so the list is never empty.
    // calculateVarshphal depends on this when it reads day or night from the first entry. The Sun
    // is neither retrograde nor combust, hence the two false values.
    out.append(LocalKundliCalculator::createPlanet(QStringLiteral("Sun"), lagna, false, false, sun));
    out.last().dailySpeed = ephem::apparent(ephem::Body::Sun, jd).speed;
    // Uses the same kind of node as the natal chart, so Rahu does not jump between two conventions
    // from the birth chart to the annual one.
    const double rahu = trueNode ? calculatePreciseTrueNodeLongitude(T, ayan) : calculateMeanNodeLongitude(T, ayan);
    for (const Planet &p : natal) {
        // The Sun is already in the list; without this skip it would stand there twice.
        if (sameName(p.name, "sun"))
            continue;
        if (const auto body = bodyOf(p.name)) {
            const ephem::Position pos = ephem::apparent(*body, jd);
            const double lon = norm360(pos.longitude - ayan);
            // A negative daily speed means that the longitude is decreasing, which is what
            // retrograde stands for here.
            Planet a = LocalKundliCalculator::createPlanet(p.name, lagna, pos.speed < 0,
                                                           LocalKundliCalculator::isCombust(p.name, sun, lon), lon);
            a.dailySpeed = pos.speed;
            out.append(a);
        } else if (sameName(p.name, "rahu") || sameName(p.name, "ketu")) {
            // Ketu is placed exactly opposite Rahu: a Rahu at 200 gives 380, which norm360 brings
            // to 20. Both nodes are always marked retrograde, and _scanTajikaYogas must leave them
            // out for that reason.
            const double lon = sameName(p.name, "rahu") ? rahu : norm360(rahu + 180.0);
            out.append(LocalKundliCalculator::createPlanet(p.name, lagna, true, false, lon));
        }
        // Bodies the ephemeris does not give (outer planets, ascendant rows)
        // have no place at the return; they are left out rather than frozen.
    }
    return out;
}

// ------------------------------------------------------------ muntha

QString VarshphalService::_munthaQuality(int house)
{
    // The house is counted from the annual ascendant. The twelve houses are split over the three
    // graded cases, so the neutral answer is reached only by a number outside 1 to 12.
    switch (house) {
    case 1: case 2: case 3: case 5: return QStringLiteral("Madhyama (Favorable)");
    case 4: case 6: case 7: case 8: case 12: return QStringLiteral("Adhama / Kashtaprada (Challenging)");
    case 9: case 10: case 11: return QStringLiteral("Uttama (Highly Auspicious)");
    default: return QStringLiteral("Neutral");
    }
}

QString VarshphalService::_getMunthaPhalit(int house)
{
    // The texts stand in house order and are picked by position, so inserting or moving one shifts
    // the meaning of those after it.
    static const char *texts[] = {
        "Muntha in 1st House: Bestows good health, physical vigor, mental clarity, honor, promotion, and victory over adversaries. The native commands respect in community affairs.",
        "Muntha in 2nd House: Brings financial liquidity, growth of movable assets, delightful family reunions, sweet speech, and support from government or influential persons.",
        "Muntha in 3rd House: Gives courage, victorious initiatives, flourishing business ventures, assistance from brothers/colleagues, and successful short-distance travels.",
        "Muntha in 4th House (Hridaya Kashta): Indicates domestic turbulence, dispute over landed property or vehicles, mother's frail health, and mental unrest. Regular Hanuman Chalisa recitation is recommended.",
        "Muntha in 5th House: Highly auspicious for children, higher studies, speculative gains, creative output, fame, and spiritual devotion.",
        "Muntha in 6th House (Roga Muntha): Warns of digestive or chronic health flare-ups, secret adversaries, dispute at workplace, and legal disputes. Strict prudence in diet and contracts advised.",
        "Muntha in 7th House (Pravasa / Kalatra): Indicates friction with spouse or business partners, unwanted relocation, fatigues from journeys, and physical weakness.",
        "Muntha in 8th House (Mrityu Muntha): Highly critical position indicating sudden obstacles, chronic diseases, accident vulnerabilities, and heavy financial losses. Maha Mrityunjaya Japa advised.",
        "Muntha in 9th House (Bhagya Vriddhi): Supreme blessing of fortune, pilgrimage, divine mentor grace, high government honors, foreign travels, and spiritual elevation.",
        "Muntha in 10th House (Rajya Pada): Unprecedented career milestone, promotion, political or corporate patronage, acquisition of high office, and profound professional expansion.",
        "Muntha in 11th House (Sarva Labha): Massive inflows of wealth, fulfillment of cherished ambitions, flourishing enterprise, support from elder siblings, and auspicious ceremonies.",
        "Muntha in 12th House (Vyaya Muntha): Heavy expenditure, tax disputes, hospitalization, mental anxiety, foreign expenses, and deceptive friends. Charity on Saturdays advised."};
    // Guards the array index; a house outside the range gets the general sentence below instead.
    if (house >= 1 && house <= 12)
        return QString::fromUtf8(texts[house - 1]);
    return QStringLiteral("Muntha in House ") + QString::number(house) +
           QStringLiteral(": Influences the year with mixed results depending on aspects of benefics.");
}

// ------------------------------------------------------------ harsha bala

TajikaHarshaBala VarshphalService::_computeHarshaBala(const Planet &p, bool isDay)
{
    // One planet's conditions for the four tests. Each test gives 5 points or none, so a planet
    // listed here scores at most 20. A Sun in house 9 in Leo by day passes all four: its house,
    // its own sign, an odd sign and the day.
    struct Row {
        const char *name;
        int sthana;
        const char *exalted;
        std::array<const char *, 2> own;
        int gender; // 1 odd signs, 2 even signs, 0 always
        int dinaRatri; // 1 day, 2 night, 0 always
    };
    static const Row rows[] = {
        {"Sun", 9, "Aries", {"Leo", nullptr}, 1, 1},
        {"Moon", 3, "Taurus", {"Cancer", nullptr}, 2, 2},
        {"Mars", 6, "Capricorn", {"Aries", "Scorpio"}, 1, 2},
        {"Mercury", 1, "Virgo", {"Gemini", "Virgo"}, 0, 0},
        {"Jupiter", 11, "Cancer", {"Sagittarius", "Pisces"}, 1, 1},
        {"Venus", 5, "Pisces", {"Taurus", "Libra"}, 2, 2},
        {"Saturn", 12, "Libra", {"Capricorn", "Aquarius"}, 0, 1},
    };
    TajikaHarshaBala b;
    b.planet = p.name;
    // Preset for a name that has no row, such as Rahu. For the seven planets listed it is
    // overwritten below.
    b.gender = 5;
    for (const Row &r : rows) {
        // This match is by exact case, so the table needs names spelled as the chart engine writes
        // them.
        if (p.name != QLatin1String(r.name))
            continue;
        b.sthana = p.house == r.sthana ? 5 : 0;
        // The Sun and the Moon own one sign only, so their second entry is null and has to be
        // tested before it is compared.
        const bool own = std::any_of(r.own.begin(), r.own.end(), [&](const char *s) { return s && p.sign == QLatin1String(s); });
        // Exaltation and own sign share one award: Mercury in Virgo meets both and still gets 5,
        // not 10.
        b.uchcha = p.sign == QLatin1String(r.exalted) || own ? 5 : 0;
        const bool odd = p.signNo % 2 != 0;
        // The comparison of two truth values covers both kinds at once. Venus wants even signs: in
        // sign 2 the planet is not of the odd kind and the sign is not odd, the two sides agree,
        // and it gets 5. In sign 3 they differ and it gets 0.
        b.gender = r.gender == 0 || (r.gender == 1) == odd ? 5 : 0;
        // Same scheme with day and night: the Moon, a night planet, gets its 5 when isDay is
        // false.
        b.dinaRatri = r.dinaRatri == 0 || (r.dinaRatri == 1) == isDay ? 5 : 0;
        break;
    }
    b.total = b.sthana + b.uchcha + b.gender + b.dinaRatri;
    return b;
}

QString VarshphalService::harshaGrade(int total)
{
    // The thresholds are tested from the top down, so their order matters. Totals of the seven
    // listed planets move in steps of 5, which leaves the last grade for a total of 0.
    if (total >= 15) return QStringLiteral("Purna Bala (Exceptional)");
    if (total >= 10) return QStringLiteral("Madhya Bala (Strong)");
    if (total >= 5) return QStringLiteral("Alpa Bala (Moderate)");
    return QStringLiteral("Balaheena (Weak)");
}

// ------------------------------------------------------------ office bearers

bool VarshphalService::_doesAspectVarshaLagna(int house)
{
    // Houses 2, 6, 8 and 12 have no aspect to the annual ascendant, nor has a number outside 1 to
    // 12.
    switch (house) {
    case 1: case 3: case 4: case 5: case 7: case 9: case 10: case 11: return true;
    default: return false;
    }
}

QString VarshphalService::_getDinaRatriLord(const QList<Planet> &planets, bool isDay)
{
    // Takes the lord of the sign in which the Sun stands by day, or the Moon by night, not the
    // luminary itself. The answer is empty when that planet is not in the annual chart or its sign
    // name is unknown.
    const Planet *p = namedPlanet(planets, isDay ? QStringLiteral("Sun") : QStringLiteral("Moon"));
    return p ? lordOfSignName(p->sign) : QString();
}

// Collects the holders of the five offices from a partly filled result. The ascendant, muntha
// lord, planets, day flag and strengths of r must be set before the call, because they are read
// here and not computed.
QList<PanchadhikariCandidate> VarshphalService::_evaluatePanchadhikari(const VarshphalResult &r,
                                                                       const QString &natalLagnaSign)
{
    const auto add = [&r](QList<PanchadhikariCandidate> &list, const QString &label, const QString &role,
                          const QString &planet) {
        // An office whose holder cannot be found is left out, not filled in.
        if (planet.isEmpty())
            return;
        PanchadhikariCandidate c;
        c.role = role;
        c.roleLabel = label;
        c.planet = planet;
        // The holder may be missing from the annual planets; it then keeps its office but gets no
        // sign or house from here.
        if (const Planet *p = namedPlanet(r.varshaPlanets, planet)) {
            c.sign = p->sign;
            c.house = p->house;
        }
        c.aspectsLagna = _doesAspectVarshaLagna(c.house);
        c.harshaBala = r.harshaBalaOf(planet);
        list.append(c);
    };
    QString triRashi;
    // The ascendant signs are grouped in threes that lie four signs apart, and each group has a
    // day ruler and a night ruler. Sign 6 at night gives the Moon. The group of 4, 8 and 12 has
    // Mars for both.
    switch (r.varshaLagnaSignNo) {
    case 1: case 5: case 9: triRashi = r.isDay ? QStringLiteral("Sun") : QStringLiteral("Jupiter"); break;
    case 2: case 6: case 10: triRashi = r.isDay ? QStringLiteral("Venus") : QStringLiteral("Moon"); break;
    case 3: case 7: case 11: triRashi = r.isDay ? QStringLiteral("Saturn") : QStringLiteral("Mercury"); break;
    case 4: case 8: case 12: triRashi = QStringLiteral("Mars"); break;
    // Leaves the name empty, so add drops this office.
    default: break;
    }
    // The order of these calls is also the order of precedence, since _appointYearLord keeps it
    // among equal strengths. One planet may hold several offices and then appears once for each.
    QList<PanchadhikariCandidate> out;
    add(out, QStringLiteral("Muntha Lord (मुंथेश)"), QStringLiteral("Munthesh"), r.munthaLord);
    add(out, QStringLiteral("Natal Lagnesh (जन्म लग्नेश)"), QStringLiteral("Janam Lagnesh"),
        lordOfSignName(natalLagnaSign));
    add(out, QStringLiteral("Annual Lagnesh (वर्ष लग्नेश)"), QStringLiteral("Varsha Lagnesh"),
        lordOfSignName(r.varshaLagnaSign));
    add(out, QStringLiteral("Tri-Rashi Lord (त्रिराशि पति)"), QStringLiteral("Tri-Rashi Pati"), triRashi);
    add(out, QStringLiteral("Day/Night Lord (दिन-रात्रि पति)"), QStringLiteral("Dina-Ratri Pati"),
        _getDinaRatriLord(r.varshaPlanets, r.isDay));
    return out;
}

// Picks the strongest candidate, but an aspect to the annual ascendant counts before strength:
// Mars with 10 points in house 4 beats Jupiter with 15 in house 6. The winner is also marked in
// the caller's list.
void VarshphalService::_appointYearLord(QList<PanchadhikariCandidate> &candidates, QString &yearLord, QString &reason)
{
    // With no candidates the year lord and the reason stay as the caller passed them.
    if (candidates.isEmpty())
        return;
    QList<PanchadhikariCandidate> pool;
    for (const PanchadhikariCandidate &c : candidates)
        if (c.aspectsLagna)
            pool.append(c);
    // When no candidate aspects the ascendant, all of them compete on strength alone.
    if (pool.isEmpty())
        pool = candidates;
    // The sort has to be stable: if the Munthesh and the Varsha Lagnesh both have 10 points, the
    // Munthesh wins because it was added first.
    std::stable_sort(pool.begin(), pool.end(), [](const PanchadhikariCandidate &a, const PanchadhikariCandidate &b) {
        return a.harshaBala.total > b.harshaBala.total;
    });
    const PanchadhikariCandidate won = pool.first();
    // Planet and role are both compared, because the planet alone could mark several entries. If
    // Mars is both Munthesh and Tri-Rashi Pati, only the entry that won is selected.
    for (PanchadhikariCandidate &c : candidates)
        c.isSelected = c.planet == won.planet && c.role == won.role;
    yearLord = won.planet;
    const QString total = QString::number(won.harshaBala.total);
    // The winner's own aspect tells which pool it came from, since the fallback pool is used only
    // when no candidate has one.
    reason = won.aspectsLagna ? QStringLiteral("Aspects Varsha Lagna with highest Harsha Bala (") + total +
                                    QStringLiteral("/20 pts) as ") + won.role
                              : QStringLiteral("Holds highest planetary strength (") + total +
                                    QStringLiteral("/20 pts) among 5 Office Bearers");
}

// ------------------------------------------------------------ yogas

bool VarshphalService::_doesTajikaAspect(int h1, int h2)
{
    // Works on the distance between two houses in either order. Distances of 1, 5, 7 and 11 give
    // no aspect, so houses 1 and 12 do not see each other, while 1 and 7 do. A distance and its
    // complement to 12 give the same answer, which makes the direction of counting irrelevant.
    switch (std::abs(h1 - h2) % 12) {
    case 0: case 2: case 3: case 4: case 6: case 8: case 9: case 10: return true;
    default: return false;
    }
}

namespace {

double orbOf(const QString &name)
{
    // Orbs in degrees, looked up by exact name; a name not listed gets 8. The two checks below use
    // the mean of two planets' orbs.
    static const QHash<QString, double> orbs = {{"Sun", 15}, {"Moon", 12}, {"Mars", 8}, {"Mercury", 7},
                                                {"Jupiter", 9}, {"Venus", 7}, {"Saturn", 9}};
    return orbs.value(name, 8);
}

int speedRank(const QString &name)
{
    // A higher number means a faster planet. Only the order counts, and an unlisted name ranks
    // with Saturn as slowest.
    static const QHash<QString, int> ranks = {{"Moon", 7}, {"Mercury", 6}, {"Venus", 5}, {"Sun", 4},
                                              {"Mars", 3}, {"Jupiter", 2}, {"Saturn", 1}};
    return ranks.value(name, 1);
}

double separation(const Planet &from, const Planet &to)
{
    return std::fmod(std::fabs(to.effectiveFullDegree() - from.effectiveFullDegree()), 360.0);
}

} // namespace

// p1 must be the faster planet; with the two swapped the result is never formed. For the Moon and
// Jupiter the limit is (12 + 9) / 2 = 10.5 degrees, so a separation of 127 lies 7 from the angle
// 120 and gives {true, 7}.
IthasalaResult VarshphalService::_checkIthasala(const Planet &p1, const Planet &p2)
{
    const double m = (orbOf(p1.name) + orbOf(p2.name)) / 2.0;
    const double s = separation(p1, p2);
    // The angles lie at least 30 degrees apart, and the largest mean orb of two different planets
    // is 13.5, so at most one angle can match and the order of trying them does not matter.
    for (const double angle : {0.0, 60.0, 90.0, 120.0, 180.0}) {
        const double e = std::fabs(s - angle);
        if (e <= m && speedRank(p1.name) > speedRank(p2.name))
            return {true, roundTo(e, 2)};
    }
    // The 12 is not a measured distance but a fixed figure for no match; _scanTajikaYogas shows it
    // as the strength of the inactive yoga.
    return {false, 12};
}

IthasalaResult VarshphalService::_checkIshrafa(const Planet &p1, const Planet &p2)
{
    const double m = (orbOf(p1.name) + orbOf(p2.name)) / 2.0;
    const double s = separation(p2, p1);
    // The lower limit is exclusive and the upper one is the mean orb plus one degree. For the Moon
    // and Venus that is 9.5 + 1, so a separation of 6.4 is formed and one of 0.8 is not.
    if (s > 1 && s <= m + 1)
        return {true, roundTo(s, 2)};
    return {false, 8};
}

// Tests the yogas on the annual planets and returns them in order of their numbers, active or not.
// The first four are left out when one of their planets is missing, so the list can be shorter
// than sixteen; identify a yoga by its number and not by its position.
QList<TajikaYoga> VarshphalService::_scanTajikaYogas(const QList<Planet> &planets)
{
    const QHash<QString, const Planet *> by = byExactName(planets);
    const auto get = [&by](const char *n) { return by.value(QString::fromLatin1(n)); };
    const Planet *sun = get("Sun"), *moon = get("Moon"), *mars = get("Mars"), *jup = get("Jupiter"),
                 *ven = get("Venus"), *sat = get("Saturn");
    // Dereferences both planets, so each use below must first make sure that neither is null.
    const auto aspect = [](const Planet *a, const Planet *b) { return _doesTajikaAspect(a->house, b->house); };

    QList<TajikaYoga> out;
    const auto add = [&out](int n, const char *name, const char *dev, const QString &nature, QStringList ps,
                            double strength, const char *definition, const QString &result, bool active) {
        out.append(TajikaYoga{n, QString::fromUtf8(name), QString::fromUtf8(dev), nature, std::move(ps), strength,
                              QString::fromUtf8(definition), result, active});
    };
    // Chooses between the text for an active yoga and the one for an inactive yoga; each caller
    // passes the same condition on as the active flag, so the two agree.
    const auto pick = [](bool active, const char *yes, const char *no) {
        return QString::fromUtf8(active ? yes : no);
    };
    const QString ausp = QStringLiteral("Auspicious"), inausp = QStringLiteral("Inauspicious"),
                  special = QStringLiteral("Special");

    // The planet order in the call matters: the Moon comes first because _checkIthasala wants the
    // faster planet there.
    if (moon && jup) {
        const IthasalaResult t = _checkIthasala(*moon, *jup);
        add(1, "Ithasala (Muthashila) Yoga", "इत्थशाल (मुथशिला) योग", t.formed ? ausp : special, {"Moon", "Jupiter"},
            t.orb, "Formation of mutual harmonious Tajika aspect between faster Moon and slower Jupiter within planetary orb.",
            pick(t.formed, "Purna Ithasala: Immense expansion of fortune, honors, religious ceremonies, and total success in cherished aspirations during this solar year.",
                 "Aspect is separating or out of orb; benefits manifest through diligent follow-through."),
            t.formed);
    }
    if (moon && ven) {
        const IthasalaResult t = _checkIshrafa(*moon, *ven);
        add(2, "Ishrafa (Musaripha) Yoga", "ईशराफ (मुसरीफ) योग", inausp, {"Moon", "Venus"}, t.orb,
            "Faster planet has crossed the slower planet beyond 1° orb; signifies separation or culmination of past events.",
            pick(t.formed, "Opportunities require swift caution; past alliances may conclude, leading to fresh beginnings.",
                 "Separation effect is weak; harmony is maintained."),
            t.formed);
    }
    if (sun && sat && moon) {
        // The Moon must aspect both; an aspect to only one of the two leaves the yoga inactive.
        const bool on = aspect(moon, sun) && aspect(moon, sat);
        add(3, "Nakta Yoga (Intermediary Light Transfer)", "नक्त योग (मध्यस्थ प्रकाश योग)", ausp, {"Moon", "Sun", "Saturn"},
            3.5, "Moon acts as an auspicious mediator connecting Sun and Saturn who lack direct harmony.",
            pick(on, "Success in complicated official or business affairs achieved through the active mediation of a wise third party or respected woman.",
                 "Mediation opportunities exist but require diplomatic effort."),
            on);
    }
    if (jup && mars && ven) {
        const bool on = aspect(jup, mars) && aspect(jup, ven);
        add(4, "Yamaya Yoga (Dual Ray Union)", "यमया योग", ausp, {"Jupiter", "Mars", "Venus"}, 4.2,
            "Slower Jupiter receives and binds the light rays of two faster planets.",
            pick(on, "Remarkable acquisition of property, corporate authority, and prestige through joint collaboration.",
                 "Collaboration potentials are moderate."),
            on);
    }
    {
        // House 1 is the annual ascendant, so this asks whether Saturn or Mars aspects it. Both
        // planets must be present, but one aspect is enough. The null tests stand first so that no
        // house is read through a missing planet.
        const bool on = sat && mars && (_doesTajikaAspect(sat->house, 1) || _doesTajikaAspect(mars->house, 1));
        add(5, "Manahoo Yoga (Malefic Obstruction)", "मनाऊ योग (क्रूर ग्रह बाधा)", inausp, {"Saturn", "Mars"}, 2.1,
            "Malefic aspects cast hurdles over crucial plans at the final stage of accomplishment.",
            pick(on, "Beware of unexpected bureaucratic delays or friction with seniors. Strict adherence to truth and patience recommended.",
                 "Free from severe malefic obstruction this year."),
            on);
    }
    {
        // This entry is added even without the Moon or Jupiter, and is then inactive; the short
        // circuit keeps aspect from reading a null planet.
        const bool on = moon && jup && aspect(moon, jup);
        add(6, "Kamboola Yoga (Royal Conjunction)", "कम्बूल योग (राजकीय योग)", ausp, {"Moon", "Jupiter"}, 1.8,
            "Moon enters the Ithasala between key rulers; confers immense royal, political, or institutional glory.",
            pick(on, "Exceptional rise in social status, high honors, acquisition of luxurious conveniences, and prosperity throughout the year.",
                 "Royal favor requires deliberate cultivation."),
            on);
    }
    // Entries 7, 8, 10 and 12 are listed with fixed values and the active flag off, whatever the
    // chart holds.
    add(7, "Gairi-Kamboola Yoga", "गैरी-कम्बूल योग", special, {"Moon", "Venus"}, 5.0,
        "Moon connects with dispositor to transfer strength across sign borders.",
        QStringLiteral("Unexpected indirect assistance brings fulfillment of delayed work."), false);
    add(8, "Khallasara Yoga", "खल्लासर योग", inausp, {"Mars", "Saturn"}, 4.8,
        "Malefic planet posited between degrees of two friendly planets breaks their harmony.",
        QStringLiteral("Maintain transparency in contracts to avoid third-party misunderstandings."), false);
    {
        // The nodes are excluded because _calculateVarshaPlanets marks them retrograde every time;
        // counting them would make this yoga active in each chart that has one.
        QStringList retro;
        for (const Planet &p : planets)
            if (p.isRetrograde && p.name != QLatin1String("Rahu") && p.name != QLatin1String("Ketu"))
                retro.append(p.name);
        const bool on = !retro.isEmpty();
        // With no retrograde planet, Saturn fills the planet list of the inactive entry, so the
        // list is not empty.
        add(9, "Radda Yoga (Afflicted Effort)", "रद्द योग (खंडित फल)", inausp, on ? retro : QStringList{"Saturn"}, 0,
            "Retrograde or combust planet pauses the auspicious delivery of an ongoing agreement.",
            on ? QStringLiteral("Due to retrograde motion of ") + retro.join(QStringLiteral(", ")) +
                     QStringLiteral(", key initiatives may encounter revisions before final achievement.")
               : QStringLiteral("No retrograde planet obstructs progress; work advances smoothly."),
            on);
    }
    add(10, "Duhphali-Kuttha Yoga", "दुहफाली-कुत्था योग", special, {"Mercury", "Mars"}, 6.2,
        "Planets posited in debilitation signs exchanging aspects.",
        QStringLiteral("Hard work brings delayed but enduring compensation."), false);
    // 11 and 15 stand in the list as the tradition gives them, but this engine
    // tests neither condition, so neither is claimed for the year.
    add(11, "Duttavira Yoga (Empowered Sovereign)", "दत्तवीर योग", ausp, {"Sun", "Jupiter"}, 3.1,
        "Two planets surrender their full potency to an exalted planet in Kendra.",
        QStringLiteral("This annual chart is not tested for the surrender to an exalted Kendra planet; leadership "
                       "roles come through steady, proven work."),
        false);
    add(12, "Tambira Yoga", "तम्बीर योग", special, {"Venus"}, 1.0,
        "Planet posited in the terminal degree (29°-30°) transferring momentum into the following sign.",
        QStringLiteral("Major transition in professional direction towards the close of the solar cycle."), false);
    {
        // Tests only whether the Sun stands in one of the four angular houses.
        const bool on = sun && (sun->house == 1 || sun->house == 4 || sun->house == 7 || sun->house == 10);
        add(13, "Kuttha Yoga (Kendra Fortification)", "कुत्था योग (केन्द्रबल)", ausp, {"Sun", "Mars"}, 2.5,
            "Ascendant lord or Varshapati placed in Kendra with robust strength.",
            pick(on, "Solid protection from adversaries, strong health stamina, and firm stability in career.",
                 "Patience recommended in dealing with sudden official matters."),
            on);
    }
    {
        // Keeps the first three planets found in house 6, 8 or 12, in chart order. The Sun comes
        // first in that order, so the limit never cuts it off.
        QStringList dusthana;
        for (const Planet &p : planets)
            if ((p.house == 6 || p.house == 8 || p.house == 12) && dusthana.size() < 3)
                dusthana.append(p.name);
        const bool on = !dusthana.isEmpty();
        add(14, "Durupha Yoga (Dusthana Vulnerability)", "दुरुफा योग (त्रिक स्थान प्रभाव)", inausp,
            on ? dusthana : QStringList{"Saturn"}, 0,
            "Planets placed in 6th, 8th, or 12th houses generating hidden expenses or health tests.",
            QStringLiteral("Maintain regular health checks and avoid speculative loans during this period."), on);
    }
    add(15, "Hadda-Yukta Yoga (Harmonious Term)", "हद्दा-युक्त योग", ausp, {"Jupiter", "Venus"}, 2.0,
        "Planets residing within their classical Egyptian/Tajika bound terms (Haddas).",
        QStringLiteral("This annual chart is not tested for the bound terms of its planets; financial agreements "
                       "call for careful reading."),
        false);
    {
        // The Sun and the nodes are created with the combust flag off, so only the planets from
        // the Moon to Saturn can appear here.
        QStringList combust;
        for (const Planet &p : planets)
            if (p.isCombust)
                combust.append(p.name);
        const bool on = !combust.isEmpty();
        add(16, "Moha-Yukta Yoga (Combustion Fog)", "मोह-युक्त योग (अस्त ग्रह भ्रम)", inausp,
            on ? combust : QStringList{"Mercury"}, 1.2, "Planets combust by Sun creating temporary doubt or hesitation.",
            on ? QStringLiteral("Combustion of ") + combust.join(QStringLiteral(", ")) +
                     QStringLiteral(" suggests seeking second opinions before major signing.")
               : QStringLiteral("Mind remains crystal clear and free from combustion confusion."),
            on);
    }
    return out;
}

// ------------------------------------------------------------ sahams

double VarshphalService::_sahamFormula(double a, double b, double c) { return posMod(a - b + c, 360.0); }

// Turns a longitude into the sign, degree, lord and house of a sensitive point. With x = 100 and
// ascendant sign 2, the sign index is 3, which is Cancer, the degree is 10, and the house is (3 +
// 13 - 2) mod 12 + 1 = 3.
TajikaSaham VarshphalService::_makeSaham(const QString &name, const QString &devanagari, const QString &signification,
                                         int lagna, double x)
{
    TajikaSaham s;
    // Counts signs from 0, while lagna counts from 1; the house formula below makes up for the
    // difference.
    const int b = int(std::floor(x / 30.0));
    s.name = name;
    s.devanagariName = devanagari;
    s.signification = signification;
    s.sign = signName(posMod(b, 12));
    s.degree = roundTo(posMod(x, 30.0), 2);
    s.lord = lordOfSignName(s.sign);
    // The 13 is one for the different counting bases plus a full circle of 12, which keeps the sum
    // positive for each ascendant sign.
    s.house = posMod(b + 13 - lagna, 12) + 1;
    s.isFavorable = QList<int>{1, 2, 4, 5, 9, 10, 11}.contains(s.house);
    const QString where = QString::number(s.house) + QStringLiteral(" (") + s.sign + QStringLiteral(" ruled by ") + s.lord;
    s.reading = s.isFavorable
                    ? QStringLiteral("Posited in favorable House ") + where +
                          QStringLiteral("); confers robust success in its domain.")
                    : QStringLiteral("Posited in House ") + where + QStringLiteral("); requires conscious spiritual diligence.");
    return s;
}

// Each point has the form a - b + c, folded into one circle. Most rows measure the arc from one
// planet to another and lay it off from the annual ascendant asc, while lagna serves only to count
// the houses.
QList<TajikaSaham> VarshphalService::_calculateSahams(bool isDay, int lagna, const QList<Planet> &planets, double asc)
{
    const QHash<QString, const Planet *> by = byExactName(planets);
    const auto lon = [&by](const char *n) {
        const Planet *p = by.value(QString::fromLatin1(n));
        return p ? p->effectiveFullDegree() : 0.0;
    };
    const double su = lon("Sun"), mo = lon("Moon"), ma = lon("Mars"), ju = lon("Jupiter"), ve = lon("Venus"),
                 sa = lon("Saturn");
    // Computed ahead of the table because two rows build on it. By day it is Moon minus Sun plus
    // ascendant, by night the two are exchanged: Moon 40, Sun 100 and ascendant 50 give -10, so
    // 350, by day and 110 by night.
    const double punya = isDay ? _sahamFormula(mo, su, asc) : _sahamFormula(su, mo, asc);
    struct Row {
        const char *name, *dev, *meaning;
        double value;
    };
    // Sums above 360, such as asc + 210, may be passed in because the formula folds its result.
    // Vidya uses the Punya formula with day and night exchanged, and Mitra lies exactly one sign
    // after Yashas. Gaurava is laid off from Jupiter instead of the ascendant.
    const Row rows[] = {
        {"Punya Saham", "पुण्य सहम", "Fortune, Merit, Divine Grace & Good Karma", punya},
        {"Vidya Saham", "विद्या सहम", "Wisdom, Intellect, Academic & Research Success",
         isDay ? _sahamFormula(su, mo, asc) : _sahamFormula(mo, su, asc)},
        {"Yashas Saham", "यशस सहम", "Fame, Public Renown, Status & Honors", _sahamFormula(ju, punya, asc)},
        {"Mitra Saham", "मित्र सहम", "Faithful Allies, Social Support & Collaboration", _sahamFormula(ju, punya, asc + 30)},
        {"Karma / Mahatmya Saham", "कर्म / महात्म्य सहम", "Professional Heights, Authority & Enterprise", _sahamFormula(ma, ju, asc)},
        {"Asha Saham", "आशा सहम", "Ambitions, Long-term Aspirations & Dreams", _sahamFormula(sa, su, asc)},
        {"Samartha Saham", "समर्थ सहम", "Vigor, Executive Energy & Bold Action", _sahamFormula(ma, su, asc)},
        {"Bhratri Saham", "भ्रातृ सहम", "Kinship, Siblings, Comradeship & Teamwork", _sahamFormula(ju, sa, asc)},
        {"Gaurava Saham", "गौरव सहम", "Gravitas, Esteem & Dignified Influence", _sahamFormula(su, mo, ju)},
        {"Preeti Saham", "प्रीति सहम", "Mutual Affection, Romance & Marital Bliss", _sahamFormula(ve, su, asc)},
        {"Vivaha Saham", "विवाह सहम", "Matrimonial Unions, Partnerships & Covenants", _sahamFormula(ve, sa, asc)},
        {"Santana Saham", "सन्तान सहम", "Children, Progeny Welfare & Family Lineage", _sahamFormula(ju, ma, asc)},
        {"Roga / Vyadhi Saham", "रोग / व्याधि सहम", "Physical Immunity, Health Strain & Obstacles", _sahamFormula(asc, mo, asc)},
        {"Mrityu Saham", "मृत्यु सहम", "Danger, Acute Stress, Transition & Resilience", _sahamFormula(asc + 210, mo, asc)},
        {"Karyasiddhi Saham", "कार्यसिद्धि सहम", "Total Fulfillment of Undertakings & Objectives",
         isDay ? _sahamFormula(sa, su, asc) : _sahamFormula(su, sa, asc)},
        {"Artha Saham", "अर्थ सहम", "Treasury, Inflows, Liquidity & Prosperity", _sahamFormula(asc + 30, asc, asc)},
    };
    QList<TajikaSaham> out;
    out.reserve(16);
    for (const Row &r : rows)
        out.append(_makeSaham(QString::fromUtf8(r.name), QString::fromUtf8(r.dev), QString::fromUtf8(r.meaning), lagna,
                              r.value));
    return out;
}

// ------------------------------------------------------------ mudda dasha

QString VarshphalService::_getMuddaPrediction(const QString &planet, int house)
{
    // Built once and then shared. It covers the nine planets of _calculateMuddaDasha, so the
    // sentence with the house number is reached only for some other name.
    static const QHash<QString, QString> texts = {
        {"Sun", "Surya Mudda: Focus on administrative authority, career elevation, government interaction, and father's health."},
        {"Moon", "Chandra Mudda: Emotional harmony, public popularity, delightful travel, mother's well-being, and artistic inspiration."},
        {"Mars", "Mangal Mudda: Vigor, courageous initiatives, land/property decisions, mechanical tasks, but watch for impulsive disputes."},
        {"Rahu", "Rahu Mudda: Sudden turning points, foreign connections, technological expansion, but guard against deception and restlessness."},
        {"Jupiter", "Guru Mudda: Prime auspicious period; wealth accumulation, childbirth, spiritual expansion, learning, and divine blessings."},
        {"Saturn", "Shani Mudda: Hard labor rewarded, long-term investments, organizational discipline, but watch for exhaustion or delays."},
        {"Mercury", "Budha Mudda: Commercial profits, sharp analytical skills, intellectual publication, trade growth, and witty negotiations."},
        {"Ketu", "Ketu Mudda: Spiritual detachment, intuitive insights, occult study, pilgrimage, but guard against sudden health allergies."},
        {"Venus", "Shukra Mudda: Luxuries, marital happiness, romance, artistic gains, vehicles, jewelry, and delightful festivities."}};
    const auto it = texts.constFind(planet);
    if (it != texts.constEnd())
        return *it;
    return QStringLiteral("Mudda Dasha period brings transformative life lessons in House ") + QString::number(house) +
           QStringLiteral(".");
}

QList<MuddaDashaPeriod> VarshphalService::_calculateMuddaDasha(const QDateTime &solarReturn, const QList<Planet> &planets)
{
    // Lengths in days, in the order in which the periods run. Together they make 365.25 days, so a
    // change to one has to be balanced by another to keep the year filled.
    static const std::pair<const char *, double> table[] = {{"Sun", 18.26},     {"Moon", 30.44},   {"Mars", 21.31},
                                                            {"Rahu", 54.79},    {"Jupiter", 48.7}, {"Saturn", 57.83},
                                                            {"Mercury", 51.74}, {"Ketu", 21.31},   {"Venus", 60.87}};
    QList<MuddaDashaPeriod> out;
    out.reserve(9);
    // Carries the end of one period over as the start of the next, so the nine periods join
    // without gap or overlap, beginning at the solar return itself.
    QDateTime start = solarReturn;
    for (const auto &[name, days] : table) {
        MuddaDashaPeriod p;
        p.planet = QString::fromLatin1(name);
        p.devanagariName = dignity::devanagariName(p.planet);
        p.days = days;
        p.start = start;
        // Rounding to whole seconds removes the floating-point remainder of the product: 18.26
        // days become exactly 1577664 seconds.
        p.end = start.addMSecs(std::llround(days * 86400.0) * 1000);
        const Planet *a = namedPlanet(planets, p.planet);
        // House 0 means that the annual chart lacks this planet, for instance when the natal list
        // has no Ketu. The period is still listed, so the sequence stays complete.
        p.house = a ? a->house : 0;
        p.prediction = _getMuddaPrediction(p.planet, p.house);
        start = p.end;
        out.append(p);
    }
    return out;
}

// ------------------------------------------------------------ entry

VarshphalResult VarshphalService::calculateVarshphal(int age, const std::optional<BirthMoment> &birth,
                                                     const KundliInput &input, const KundliResult &natal)
{
    // The basic fields and twelve empty houses are set before the input is checked, so even a
    // refused input gives a result whose house map can be read. Such a result holds no planets;
    // inputProblem tells the reason.
    VarshphalResult r;
    r.age = age;
    r.natalLagnaSign = natal.ascendantSign;
    for (int h = 1; h <= 12; ++h)
        r.houseMap.insert(h, {});
    if (!inputProblem(age, birth, natal).isEmpty())
        return r;
    // The birth moment may be read from here on, since the check above has made sure that it is
    // there.
    r.year = birth->local.year + age;

    // The birth instant already carries its zone, so the input's time zone has no part in finding
    // the return.
    const qint64 ms = solarReturnUtcMs(birth->instantMs, age);
    // The zone only sets how the instant is displayed. QTimeZone takes an offset in seconds, hence
    // the minutes times 60.
    r.solarReturn = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(int(zoneMinutes(input.timezone) * 60)));
    const double jd = jdOfUtcMs(ms);

    // The ascendant depends on the place as well as the moment, and the coordinates are those
    // given in the input.
    r.varshaAscendant = AstroCalc::siderealAscendantAt(CivilDateTime::fromEpochMs(ms), input.latitude, input.longitude);
    r.varshaLagnaSignNo = getSignNoFromDegree(r.varshaAscendant);
    r.varshaLagnaSign = getSignNameFromDegree(r.varshaAscendant);

    // Needs the ascendant sign from above for the houses. The kind of node is judged at the birth
    // instant, not at the return, because it is the natal Rahu that is compared.
    r.varshaPlanets = _calculateVarshaPlanets(jd, natal.planets, r.varshaLagnaSignNo,
                                              natalUsesTrueNode(julianDay(CivilDateTime::fromEpochMs(birth->instantMs)), natal.planets));
    for (const Planet &p : r.varshaPlanets)
        if (p.house >= 1 && p.house <= 12)
            r.houseMap[p.house].append(p);
    // Houses 7 to 12 lie above the horizon, so a Sun there means that the return falls by day.
    r.isDay = r.varshaPlanets.first().house >= 7; // the annual Sun is always first

    // The muntha moves one sign a year from the natal ascendant, counted here from 0. Ascendant
    // sign 5 at age 30 gives (4 + 30) mod 12 = 10, which is Aquarius.
    const int j = posMod(natal.ascendantSignNo - 1 + age, 12);
    r.munthaSign = signName(j);
    // Counts the house from the annual ascendant, not the natal one. With index 10 and ascendant
    // sign 8 it is (10 - 8 + 13) mod 12 + 1 = 4.
    r.munthaHouse = posMod(j - r.varshaLagnaSignNo + 13, 12) + 1;
    r.munthaLord = lordOfSignName(r.munthaSign);
    r.munthaQuality = _munthaQuality(r.munthaHouse);
    r.munthaPhalit = _getMunthaPhalit(r.munthaHouse);

    // Only these seven are rated; the nodes have no row in the strength table. This must run
    // before the offices are evaluated, because each candidate takes its strength from this list.
    // A planet missing from the chart is left out.
    for (const char *name : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"}) {
        const QString n = QString::fromLatin1(name);
        if (const Planet *p = namedPlanet(r.varshaPlanets, n))
            r.harshaBala.append({n, _computeHarshaBala(*p, r.isDay)});
    }
    r.panchadhikari = _evaluatePanchadhikari(r, natal.ascendantSign);
    // Works on the stored list itself, so the mark of the chosen candidate stays in the result.
    _appointYearLord(r.panchadhikari, r.yearLord, r.yearLordReason);
    r.yogas = _scanTajikaYogas(r.varshaPlanets);
    r.sahams = _calculateSahams(r.isDay, r.varshaLagnaSignNo, r.varshaPlanets, r.varshaAscendant);
    r.muddaDasha = _calculateMuddaDasha(r.solarReturn, r.varshaPlanets);
    // Must come after the year lord has been appointed, since the strength is looked up by that
    // name.
    r.yearLordBala = r.harshaBalaOf(r.yearLord);
    return r;
}

} // namespace vt
