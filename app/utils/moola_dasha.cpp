/*
 * Builds the Moola dasha timeline from the planets' places in the 60th divisional chart (D60).
 * Each usable planet gets a sign, house, dignity and number of years; the planets are then ordered
 * by house group and by strength within it. A first cycle gives each its reduced years, and a
 * second gives what is left of its Vimshottari years. Periods run end to end from midnight of the
 * birth date, so both loops share one moving start, and each period is split into sub-periods over
 * the same planet order.
 */
#include "utils/moola_dasha.h"

#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/calendar.h"
#include "utils/dasha_lords.h"
#include "utils/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vt {

namespace {

// Vimshottari years come from the lord table; a planet of another name has 7.
struct PlanetRules {
    const char *name;
    int exaltation;
    int moolatrikona;
    std::array<int, 2> own; // 0 = none
    int debilitation;
    std::array<const char *, 4> friends; // nullptr = none
};

// Signs are numbered 1-12. One sign may fill several roles, such as 6 for Mercury (exaltation,
// moolatrikona and own); dignityOf settles which one counts.
constexpr std::array<PlanetRules, 9> kRules{{
    {"Sun", 1, 5, {5, 0}, 7, {"Moon", "Mars", "Jupiter", nullptr}},
    {"Moon", 2, 2, {4, 0}, 8, {"Sun", "Mercury", nullptr, nullptr}},
    {"Mars", 10, 1, {1, 8}, 4, {"Sun", "Moon", "Jupiter", nullptr}},
    {"Mercury", 6, 6, {3, 6}, 12, {"Sun", "Venus", nullptr, nullptr}},
    {"Jupiter", 4, 9, {9, 12}, 10, {"Sun", "Moon", "Mars", nullptr}},
    {"Venus", 12, 7, {2, 7}, 6, {"Mercury", "Saturn", "Rahu", "Ketu"}},
    {"Saturn", 7, 11, {10, 11}, 1, {"Mercury", "Venus", "Rahu", nullptr}},
    {"Rahu", 2, 11, {11, 0}, 8, {"Venus", "Saturn", "Mercury", nullptr}},
    {"Ketu", 8, 8, {8, 0}, 2, {"Mars", "Venus", nullptr, nullptr}},
}};

// A planet of another name: no dignities, moolatrikona Aries.
constexpr PlanetRules kOtherRules{"", 0, 1, {0, 0}, 0, {nullptr, nullptr, nullptr, nullptr}};

int vimshottariYearsOf(const QString &name) {
    const DashaLord *l = dashaLord(name);
    return l ? l->years : 7;
}

// Matches the exact spelling of the name. The returned reference points to constant data, so it
// stays valid for the whole run.
const PlanetRules &rulesOf(const QString &name) {
    for (const PlanetRules &r : kRules)
        if (name == QLatin1String(r.name)) return r;
    return kOtherRules;
}


// _MoolaCalcPlanet: one planet while the timeline is built.
struct MoolaCalcPlanet {
    Planet planet;
    int d60Sign = 1;
    int house = 1;
    // 0 to 4, from dignityOf; higher sorts earlier within a house group.
    int dignityScore = 0;
    int years = 0;
    int vimshottariYears = 7;
    // Kept apart from the score, because a debilitated planet can still score 1: Mars in sign 4
    // stands in the sign of its friend the Moon.
    bool debilitated = false;
};

// The first match wins, so the tests must run from strongest to weakest: Mercury in sign 6 scores
// 4, though the sign is also its moolatrikona and its own. The 0 placeholders cannot match a sign
// from 1 to 12.
int dignityOf(const PlanetRules &r, int s) {
    if (s == r.exaltation) return 4;
    if (s == r.moolatrikona) return 3;
    if (s == r.own[0] || s == r.own[1]) return 2;
    const QString lord = dignity::signLordOf(s);
    for (const char *f : r.friends)
        if (f && lord == QLatin1String(f)) return 1;
    return 0;
}

bool isExcluded(const QString &name) {
    return name == QLatin1String("Ascendant") || name == QLatin1String("Lagna") ||
           name == QLatin1String("Uranus") || name == QLatin1String("Neptune") ||
           name == QLatin1String("Pluto");
}

QString prediction(const MoolaCalcPlanet &p) {
    QString text;
    switch (p.dignityScore) {
    case 4:
        text = QStringLiteral("Exceptional karmic rewards unlocking. Major success and past-life "
                              "merits manifesting easily.");
        break;
    case 3:
        text = QStringLiteral("Strong auspicious results. Natural talents and deep-seated abilities "
                              "come to the forefront.");
        break;
    case 2:
        text = QStringLiteral("Favorable period of stability and self-reliance based on past efforts.");
        break;
    // Scores 1 and 0 share this branch, so a planet in a friend's sign gets the neutral text
    // unless it is debilitated.
    default:
        text = p.debilitated
                   ? QStringLiteral("Intense karmic clearing. Past-life debts are surfacing. Patience "
                                    "and humility are required.")
                   : QStringLiteral("Neutral karmic flow. Outcomes depend heavily on current actions "
                                    "and free will.");
    }
    const QString h = QString::number(p.house);
    switch (p.house) {
    case 6:
    case 8:
    case 12:
        text += QStringLiteral(" However, placed in the ") + h +
                QStringLiteral("th house, this period involves facing internal obstacles, "
                               "transformation, or hidden challenges.");
        break;
    case 1:
    case 4:
    case 7:
    case 10:
        text += QStringLiteral(" Placed in a Kendra (") + h +
                QStringLiteral("th house), these events will be highly visible and directly impact "
                               "your core life pillars.");
        break;
    case 5:
    case 9:
        text += QStringLiteral(" Placed in a Trikona (") + h +
                QStringLiteral("th house), this is a highly blessed period for wisdom, fortune, and "
                               "spiritual growth.");
        break;
    // Houses 2, 3 and 11 add no sentence.
    default:
        break;
    }
    return text;
}

// Midnight `years` calendar years after the date of `start`, on the same clock.
QDateTime anniversary(const QDateTime &start, int years) {
    // Counting calendar years keeps the month and day of the birth date, where a fixed number of
    // days would drift across leap years.
    const QDate d = rolledDate(start.date().year() + years, start.date().month(), start.date().day());
    return QDateTime(d, QTime(0, 0), start.timeSpec(), start.offsetFromUtc());
}

// Sub-periods from `first` round the whole order; each lasts lengthDays(q)
// days (at least one), and none passes the period's end, where the last ends.
template <typename LengthDays>
QList<MoolaSubDasha> subDashas(const std::vector<const MoolaCalcPlanet *> &order, size_t first,
                               qint64 startMs, qint64 endMs, int offset, LengthDays lengthDays) {
    QList<MoolaSubDasha> list;
    list.reserve(static_cast<qsizetype>(order.size()));
    qint64 cursor = startMs;
    for (size_t k = 0; k < order.size(); ++k) {
        const MoolaCalcPlanet &q = *order[(first + k) % order.size()];
        // The minimum of one day keeps a very short share from rounding to nothing: 0.3 days
        // becomes 1.
        const double days = std::max(1.0, std::round(lengthDays(q)));
        // The multiplication must be 64-bit, as 25 days in milliseconds already exceed a 32-bit
        // int.
        qint64 e = cursor + static_cast<qint64>(days) * 86400000;
        // The last sub-period absorbs the rounding of those before it. If the end is reached
        // early, the remaining ones start and end at that same instant, so the list still has one
        // item per planet.
        if (k + 1 == order.size() || e > endMs) e = endMs;
        list.push_back({q.planet.name, PlaceInstant(cursor, offset), PlaceInstant(e, offset)});
        cursor = e;
    }
    return list;
}

} // namespace

// Movable signs give 1, fixed 2 and dual 3. Numbers outside 1-12 wrap round first: 0 counts as 12
// and 13 as 1.
int getSignMobilityScore(int signNo) {
    const int s = posMod(signNo - 1, 12) + 1;
    if (isMovable(s)) return 1;
    if (isFixed(s)) return 2;
    return 3;
}

// Planets without a usable position are dropped, and if none remain the timeline is empty. The
// result lists the first cycle in full, then the second, in time order.
QList<StandardMoolaDashaEntry> calculateStandardMoolaDashaTimeline(const KundliResult &chart,
                                                                  const KundliInput &input) {
    const int asc = getVargaAscendantSign(chart, 60);

    std::vector<MoolaCalcPlanet> calc;
    for (const Planet &p : chart.planets) {
        if (isExcluded(p.name)) continue;
        const double lon = p.effectiveFullDegree();
        if (!(lon > 0) || !std::isfinite(lon)) continue; // no (usable) position
        const PlanetRules &r = rulesOf(p.name);
        MoolaCalcPlanet c;
        c.planet = p;
        c.d60Sign = vargaSign(60, lon);
        // Houses are whole signs counted from the D60 ascendant: sign 2 with ascendant 10 gives 4
        // + 1 = house 5.
        c.house = posMod(c.d60Sign - asc + 12, 12) + 1;
        c.dignityScore = dignityOf(r, c.d60Sign);
        c.debilitated = c.d60Sign == r.debilitation;
        c.vimshottariYears = vimshottariYearsOf(p.name);
        // Signs from the planet forward to its moolatrikona, each costing one year. The Sun in
        // sign 3 is 2 signs short of 5, so its 6 Vimshottari years become 4.
        const int d = posMod(r.moolatrikona - c.d60Sign + 12, 12);
        // This is subtracted below, so exaltation takes a year off and debilitation adds one.
        const int u = c.d60Sign == r.exaltation ? 1 : (c.debilitated ? -1 : 0);
        const int years = c.vimshottariYears - d - u;
        // A result of zero or less falls back to the full term: the Sun in sign 6 gives 6 - 11 =
        // -5 and so keeps 6. Such a planet has nothing left for the second cycle.
        c.years = years > 0 ? years : c.vimshottariYears;
        calc.push_back(std::move(c));
    }
    // Returning here also keeps `total` from being 0 when the sub-periods divide by it.
    if (calc.empty()) return {};

    auto inHouse1 = [&](const char *name) {
        return std::any_of(calc.begin(), calc.end(), [&](const MoolaCalcPlanet &c) {
            return c.house == 1 && c.planet.name == QLatin1String(name);
        });
    };
    // Saturn in house 1 takes precedence and forces the forward order, even with Ketu beside it or
    // an even ascendant sign. Otherwise either of those two reverses it.
    const bool reverse = !inHouse1("Saturn") && (inHouse1("Ketu") || asc % 2 == 0);

    // The groups hold pointers into `calc`, which must not grow or be reordered from here on.
    auto sortPlanetsInGroup = [&](std::array<int, 4> houses) {
        std::vector<const MoolaCalcPlanet *> group;
        for (const MoolaCalcPlanet &c : calc)
            if (std::find(houses.begin(), houses.end(), c.house) != houses.end()) group.push_back(&c);
        // Indexed directly by sign 1-12, leaving slot 0 unused. Planets of one sign share a house
        // and so a group, which makes the count within the group complete.
        std::array<int, 13> perSign{};
        for (const MoolaCalcPlanet *c : group) ++perSign[static_cast<size_t>(c->d60Sign)];
        // Company outranks dignity: two planets sharing a sign come before a lone exalted one.
        // Then follow dignity, mobility score and the degree within the sign of the birth chart
        // longitude, each higher first. Full ties keep the chart's order.
        std::stable_sort(group.begin(), group.end(),
                         [&](const MoolaCalcPlanet *a, const MoolaCalcPlanet *b) {
                             const int ca = perSign[static_cast<size_t>(a->d60Sign)];
                             const int cb = perSign[static_cast<size_t>(b->d60Sign)];
                             if (ca != cb) return ca > cb;
                             if (a->dignityScore != b->dignityScore)
                                 return a->dignityScore > b->dignityScore;
                             const int ma = getSignMobilityScore(a->d60Sign);
                             const int mb = getSignMobilityScore(b->d60Sign);
                             if (ma != mb) return ma > mb;
                             return signDeg(a->planet.effectiveFullDegree()) >
                                    signDeg(b->planet.effectiveFullDegree());
                         });
        return group;
    };

    std::vector<const MoolaCalcPlanet *> order = sortPlanetsInGroup({1, 4, 7, 10});
    const auto succedent = sortPlanetsInGroup({2, 5, 8, 11});
    const auto cadent = sortPlanetsInGroup({3, 6, 9, 12});
    // Direction only swaps the second and third groups; the kendras lead either way, and the
    // sorting inside a group does not change.
    const auto &second = reverse ? cadent : succedent;
    const auto &third = reverse ? succedent : cadent;
    order.insert(order.end(), second.begin(), second.end());
    order.insert(order.end(), third.begin(), third.end());

    double total = 0;
    for (const MoolaCalcPlanet *c : order) total += c->years;

    // Stands in when the birth date is empty or cannot be parsed, so a timeline is still produced.
    // Only the date is taken from the input, not the time of birth.
    QDate birthDate(2000, 1, 1);
    if (!input.dob.isEmpty()) {
        if (const auto d = parseDate(input.dob); d && d->isValid()) birthDate = d->date();
    }
    const int offset = offsetSecondsOfHours(input.timezone);
    // A fixed offset has no daylight saving changes, so midnight exists on every date that the
    // periods reach.
    QDateTime start = offset == 0 ? QDateTime(birthDate, QTime(0, 0), Qt::UTC)
                                  : QDateTime(birthDate, QTime(0, 0), Qt::OffsetFromUTC, offset);

    // Each period's bounds are read once and carried on as instants.
    qint64 startMs = start.toMSecsSinceEpoch();
    QList<StandardMoolaDashaEntry> entries;
    for (size_t i = 0; i < order.size(); ++i) {
        const MoolaCalcPlanet &p = *order[i];
        StandardMoolaDashaEntry e;
        e.cycle = 1;
        e.planet = p.planet.name;
        e.years = p.years;
        e.start = start;
        e.end = anniversary(start, p.years);
        e.house = p.house;
        e.d60Sign = p.d60Sign;
        e.dignityScore = p.dignityScore;
        e.prediction = prediction(p);
        const qint64 endMs = e.end.toMSecsSinceEpoch();
        // Passing `i` as the first index opens each period with the planet's own sub-period. The
        // shares are proportional to first-cycle years: 4 years for p, 6 for q and a total of 40
        // give 0.6 years, or 219 days.
        e.subDashas = subDashas(order, i, startMs, endMs, offset, [&](const MoolaCalcPlanet &q) {
            return static_cast<double>(p.years) * q.years / total * 365.25;
        });
        start = e.end;
        startMs = endMs;
        entries.push_back(std::move(e));
    }

    for (size_t i = 0; i < order.size(); ++i) {
        const MoolaCalcPlanet &p = *order[i];
        // The years the first cycle left over: a term of 6 with 4 used gives 2. A planet with none
        // is skipped without moving `start`, so the next period joins on without a gap.
        const int t = p.vimshottariYears - p.years;
        if (t <= 0) continue;
        StandardMoolaDashaEntry e;
        e.cycle = 2;
        e.planet = p.planet.name;
        e.years = t;
        e.start = start;
        e.end = anniversary(start, t);
        e.house = p.house;
        e.d60Sign = p.d60Sign;
        e.dignityScore = p.dignityScore;
        e.prediction = QStringLiteral("Second cycle of %1 Moola Dasha. Final resolution and integration "
                                      "of karmic themes.")
                           .arg(p.planet.name);
        const qint64 endMs = e.end.toMSecsSinceEpoch();
        e.subDashas = subDashas(order, i, startMs, endMs, offset, [&](const MoolaCalcPlanet &q) {
            // A planet with no years left still weighs 1, so it keeps a sub-period here. The
            // divisor is fixed, not a sum of the weights, so the lengths need not add up to `t`;
            // subDashas cuts or stretches them to the period's end. With t = 2 and b = 3 the
            // length is 36.525, rounded to 37 days.
            const int b = q.vimshottariYears - q.years;
            return static_cast<double>(t) * std::max(b, 1) / 60.0 * 365.25;
        });
        start = e.end;
        startMs = endMs;
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace vt
