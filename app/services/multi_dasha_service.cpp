/*
 * Builds the timeline of main periods and sub-periods for one system key, from the birth moment,
 * the planets and the ascendant. Both public calculateDasha overloads lead to calculateDashaAt,
 * which reads the clock once, settles the birth instant and offset, and picks a builder by key.
 * Three families of builders exist: lord tables entered through the Moon's nakshatra, periods
 * taken from a Vimshottari result, and twelve-sign sequences counted from the ascendant. Each lays
 * its periods end to end from birth and calls settleCurrent last, when the list is complete. The
 * lookup tables are function-local statics, built on first use and shared by later calls.
 */
#include "services/multi_dasha_service.h"

#include "services/dasha_timing.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/astro_nakshatras.h"
#include "utils/dasha_lords.h"
#include "utils/calendar.h"
#include "utils/numeric.h"

#include <QHash>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace vt {

using dasha::kDayMs;

namespace {

// Every timeline reaches at least this far from birth (short cycles repeat).
constexpr double kLifeYears = 120;

// Used for sub-periods whose lord dashaLord does not know. Main periods of the same systems fall
// back to kOtherLordColor instead, which is why planetColor takes its fallback from the caller.
constexpr quint32 kSubFallbackColor = 0xFF2196F3;

// The chart's lords look the same in every system.
const DashaLord *lookOf(const QString &name) { return dashaLord(name); }

const QString &planetGlyph(const QString &name) {
    const DashaLord *p = lookOf(name);
    return p ? p->glyph : otherLordGlyph();
}

quint32 planetColor(const QString &name, quint32 fallback) {
    const DashaLord *p = lookOf(name);
    return p ? p->color : fallback;
}

// Sign number 1..12 to the English name of its lord; "Mars" outside.
QString signLord(int signNo) {
    const QString lord = dignity::signLordOf(signNo);
    return lord.isEmpty() ? QStringLiteral("Mars") : lord;
}

// The k-th sign from s (the 1st is s itself), for any integer s.
int kthSign(int s, int k) {
    // Both numbers are taken to base 0, added, wrapped into 0..11 and put back to base 1. The 4th
    // sign from 11 gives 10 + 3 = 13, wrapped to 1, so sign 2. With k = 1 the function only brings
    // a sign number into 1..12, and callers use it that way. The 64-bit sum keeps an extreme s
    // from overflowing.
    return static_cast<int>(posMod(static_cast<std::int64_t>(s) - 1 + k - 1, std::int64_t{12})) + 1;
}

// ------------------------------------------------------------------ periods

// The birth a timeline starts from: its wall clock as written, its instant and
// the offset of the birth place's clock.
struct Birth {
    // The calendar date and time of day, from which the sign-based systems count anniversaries. It
    // belongs with offset: one without the other does not name an instant.
    QDateTime wall;
    // Milliseconds since the epoch. The nakshatra systems add period lengths to this value
    // directly.
    std::int64_t ms = 0;
    // Seconds, copied into every period and sub-period so that they can later show their dates on
    // the birth place's clock.
    int offset = 0;
};

// Fills everything about a main period except its sub-periods and description, which callers add
// afterwards. The years figure is stored as given and not derived from start and end, so a caller
// must pass the length that matches the two instants.
DashaPeriod makePeriod(const QString &lord, const QString &displayName, const QString &glyph,
                       quint32 color, std::int64_t start, std::int64_t end, double years,
                       std::int64_t now, int offset) {
    DashaPeriod p;
    p.utcOffsetSeconds = offset;
    p.lord = lord;
    p.displayName = displayName;
    p.glyph = glyph;
    p.color = color;
    p.startMs = start;
    p.endMs = end;
    p.years = years;
    // Whether the period runs, how much has elapsed and how many days remain come from this one
    // call, so the three values agree on the same now.
    const dasha::Timing t = dasha::timingOf(start, end, now);
    p.isCurrent = t.current;
    p.elapsedFraction = t.elapsedFraction;
    p.daysRemaining = t.remainingDays;
    return p;
}

// Copies the first running period, sub-periods included, into currentPeriod. It has to run after
// the list is finished, because later changes to periods would not reach the copy. When now lies
// outside the timeline, nothing is set and currentPeriod stays as the result was created.
void settleCurrent(DashaSystemResult &r) {
    for (const DashaPeriod &p : r.periods) {
        if (p.isCurrent) {
            r.currentPeriod = p;
            return;
        }
    }
}

// ------------------------------------------------------------------ generic nakshatra systems

struct GenericSystem {
    QString title;
    QString devanagari;
    // Whole years of one full round. It must equal the sum of the years in lords, because
    // genericSubPeriods divides by it to get each share. Ashtottari: 6 + 15 + 8 + 17 + 10 + 19 +
    // 12 + 21 = 108.
    int cycle;
    // Lord and full years, in the order in which the periods follow each other. The start index
    // passed to buildGenericNakshatraDasha is a position in this list, so reordering the entries
    // changes every timeline of the system.
    std::vector<std::pair<QString, double>> lords;
    QString applicability;
    // Sub-period looks by the lord's own name, filled once.
    std::vector<QString> glyphs{};
    // Runs parallel to lords, as glyphs does: genericSubPeriods reads all three with the same
    // index, so they must have the same length.
    std::vector<quint32> colors{};
};

// How a yogini is shown as a main period. The ruler is the planet whose glyph and colour the
// period borrows, since the yogini's own name is not used for that lookup.
struct YoginiLook {
    QString displayName;
    QString ruler;
};

// The keys must match the lord names in the Yogini row of genericSystem exactly. A name not found
// here would be shown raw, with glyph and colour looked up by that raw name.
const QHash<QString, YoginiLook> &yoginiTable() {
    static const QHash<QString, YoginiLook> t{
        {QStringLiteral("Mangala"), {QStringLiteral("मंगला (चन्द्र)"), QStringLiteral("Moon")}},
        {QStringLiteral("Pingala"), {QStringLiteral("पिंगला (सूर्य)"), QStringLiteral("Sun")}},
        {QStringLiteral("Dhanya"), {QStringLiteral("धान्या (गुरु)"), QStringLiteral("Jupiter")}},
        {QStringLiteral("Bhramari"), {QStringLiteral("भ्रामरी (मंगल)"), QStringLiteral("Mars")}},
        {QStringLiteral("Bhadrika"), {QStringLiteral("भद्रिका (बुध)"), QStringLiteral("Mercury")}},
        {QStringLiteral("Ulka"), {QStringLiteral("उल्का (शनि)"), QStringLiteral("Saturn")}},
        {QStringLiteral("Siddha"), {QStringLiteral("सिद्धा (शुक्र)"), QStringLiteral("Venus")}},
        {QStringLiteral("Sankata"), {QStringLiteral("संकटा (राहु)"), QStringLiteral("Rahu")}},
    };
    return t;
}

// The order is that of the rows in genericSystem, which uses the enum value as the array index. A
// new system needs its entry at the same position in both places and a larger array size there.
enum class Generic { Ashtottari, Yogini, Shodashottari, Dwadashottari, Shatabdika,
                     Shattrimshatsama, Panchottari, Shashtihayana };

// Returns a reference into a static table, so callers may keep it without copying. The table is
// not const only because the glyph and colour lists are added to it after construction.
const GenericSystem &genericSystem(Generic g) {
    auto L = [](const char *n) { return QString::fromLatin1(n); };
    static std::array<GenericSystem, 8> t{{
        {QStringLiteral("Ashtottari Dasha"), QStringLiteral("अष्टोत्तरी दशा"), 108,
         {{L("Sun"), 6}, {L("Moon"), 15}, {L("Mars"), 8}, {L("Mercury"), 17}, {L("Saturn"), 10},
          {L("Jupiter"), 19}, {L("Rahu"), 12}, {L("Venus"), 21}},
         QStringLiteral("Applicable when Rahu is placed in a Kendra (1, 4, 7, 10) or Trikona (5, 9) "
                        "from the Lagna Lord, and Rahu is NOT in the 1st house.")},
        {QStringLiteral("Yogini Dasha"), QStringLiteral("योगिनी दशा"), 36,
         {{L("Mangala"), 1}, {L("Pingala"), 2}, {L("Dhanya"), 3}, {L("Bhramari"), 4},
          {L("Bhadrika"), 5}, {L("Ulka"), 6}, {L("Siddha"), 7}, {L("Sankata"), 8}},
         QStringLiteral("Highly prominent tantric dasha of 36 years governed by 8 divine Yoginis. "
                        "Applicable to all births for sharp 36-year life cycles.")},
        {QStringLiteral("Shodashottari Dasha"), QStringLiteral("षोडशोत्तरी दशा"), 116,
         {{L("Sun"), 11}, {L("Mars"), 12}, {L("Jupiter"), 13}, {L("Saturn"), 14}, {L("Ketu"), 15},
          {L("Moon"), 16}, {L("Mercury"), 17}, {L("Venus"), 18}},
         QStringLiteral("Applicable when birth occurs in Krishna Paksha during daytime, or Shukla "
                        "Paksha at night, with Lagna in Sun's Hora.")},
        {QStringLiteral("Dwadashottari Dasha"), QStringLiteral("द्वादशोत्तरी दशा"), 112,
         {{L("Sun"), 7}, {L("Jupiter"), 9}, {L("Ketu"), 11}, {L("Mercury"), 13}, {L("Rahu"), 15},
          {L("Mars"), 17}, {L("Saturn"), 19}, {L("Moon"), 21}},
         QStringLiteral("Applicable when the Ascendant (Lagna) falls in the Navamsha of Venus "
                        "(Taurus or Libra Navamsha).")},
        {QStringLiteral("Shatabdika Dasha"), QStringLiteral("शताब्दिका दशा"), 100,
         {{L("Sun"), 5}, {L("Moon"), 5}, {L("Venus"), 10}, {L("Mercury"), 10}, {L("Jupiter"), 20},
          {L("Mars"), 20}, {L("Saturn"), 30}},
         QStringLiteral("Applicable when the Ascendant is in Vargottama (same sign in D1 Rashi and "
                        "D9 Navamsha).")},
        {QStringLiteral("Shattrimshatsama Dasha"), QStringLiteral("षट्त्रिंशत्समा दशा"), 36,
         {{L("Moon"), 1}, {L("Sun"), 2}, {L("Jupiter"), 3}, {L("Mars"), 4}, {L("Mercury"), 5},
          {L("Saturn"), 6}, {L("Venus"), 7}, {L("Rahu"), 8}},
         QStringLiteral("Applicable when birth occurs during the daytime and the Lagna is placed in "
                        "Sun's Hora.")},
        {QStringLiteral("Panchottari Dasha"), QStringLiteral("पञ्चोत्तरी दशा"), 105,
         {{L("Sun"), 12}, {L("Mercury"), 13}, {L("Saturn"), 14}, {L("Mars"), 15}, {L("Venus"), 16},
          {L("Moon"), 17}, {L("Jupiter"), 18}},
         QStringLiteral("Applicable when the native has Cancer Lagna (Karka) and Cancer "
                        "Dwadasamsha (D12).")},
        {QStringLiteral("Shashtihayana Dasha"), QStringLiteral("षष्टिहायन दशा"), 60,
         {{L("Jupiter"), 10}, {L("Sun"), 10}, {L("Mars"), 10}, {L("Moon"), 6}, {L("Mercury"), 6},
          {L("Venus"), 6}, {L("Saturn"), 6}, {L("Rahu"), 6}},
         QStringLiteral("Applicable when the royal Sun is placed directly in the 1st house "
                        "(Ascendant / Lagna).")},
    }};
    // Initialising a local static runs exactly once, even when several threads arrive together, so
    // the lists cannot be filled twice. It stands after t because the lambda walks the finished
    // table.
    static const bool looksFilled = [] {
        for (GenericSystem &sys : t) {
            for (const auto &[lord, years] : sys.lords) {
                // Looked up by the lord's own name, also for the yoginis. Their main periods go
                // through the ruler instead, so a yogini can look different as a main period and
                // as a sub-period.
                sys.glyphs.push_back(planetGlyph(lord));
                sys.colors.push_back(planetColor(lord, kSubFallbackColor));
            }
        }
        return true;
    }();
    (void)looksFilled;
    return t[static_cast<size_t>(g)];
}

// Sub-periods of a main period in the proportions of the full cycle, from the
// main lord onward; the last one ends exactly at the main end.
QList<DashaSubPeriod> genericSubPeriods(int mainIdx, std::int64_t start, std::int64_t end,
                                        const GenericSystem &sys, std::int64_t now, int offset) {
    QList<DashaSubPeriod> list;
    const std::int64_t span = end - start;
    // A main period of no length, such as a birth balance that rounds to zero, has no sub-periods.
    // The index check keeps a negative number from becoming a huge unsigned one below.
    if (span <= 0 || mainIdx < 0) return list;
    const int k = static_cast<int>(sys.lords.size());
    const QString &mainLord = sys.lords[static_cast<size_t>(mainIdx)].first;
    list.reserve(k);
    std::int64_t cursor = start;
    for (int i = 0; i < k; ++i) {
        // The main lord comes first and the others follow in table order, wrapping at the end. For
        // Ulka, index 5 of 8, the order is 5, 6, 7, 0, 1, 2, 3, 4.
        const size_t idx = static_cast<size_t>((mainIdx + i) % k);
        const auto &[sub, years] = sys.lords[idx];
        // Each share is the lord's years over the cycle, applied to the actual span. In a full
        // Ulka period of 6 years, Ulka's own part is 6/36 of it, or one year. For the shortened
        // first period the whole sequence is squeezed into the balance; it does not begin midway.
        // Shares are rounded one by one, so the last takes the exact main end and absorbs the
        // rounding.
        const std::int64_t e =
            i == k - 1 ? end : cursor + dasha::roundMs(years / sys.cycle * static_cast<double>(span));
        DashaSubPeriod sp;
        sp.lord = mainLord;
        sp.subLord = sub;
        sp.glyph = sys.glyphs[idx];
        sp.color = sys.colors[idx];
        sp.startMs = cursor;
        sp.endMs = e;
        // The start counts and the end does not, so an instant on a boundary belongs to the later
        // sub-period alone and two neighbours are never both current.
        sp.isCurrent = cursor <= now && now < e;
        sp.utcOffsetSeconds = offset;
        list.push_back(std::move(sp));
        cursor = e;
    }
    return list;
}

// startIndex is the lord ruling at birth and f, from 0 to 1, the part of the birth nakshatra still
// to run. The applicable flag only marks the result: the timeline is built in full either way.
DashaSystemResult buildGenericNakshatraDasha(const GenericSystem &sys, int startIndex,
                                             bool applicable, double f, const Birth &b,
                                             std::int64_t now, bool yogini) {
    const std::int64_t birth = b.ms;
    const int k = static_cast<int>(sys.lords.size());
    const std::int64_t until = birth + dasha::yearsToMs(kLifeYears);

    DashaSystemResult r;
    r.title = sys.title;
    r.nameDevanagari = sys.devanagari;
    r.category = QStringLiteral("Nakshatra");
    r.cycleYears = sys.cycle;
    r.applicabilityText = sys.applicability;
    r.isApplicable = applicable;

    // Brings any integer, negative ones too, into 0..k-1, so the index is valid for systems of
    // seven lords as well as eight.
    const int s0 = static_cast<int>(posMod(static_cast<std::int64_t>(startIndex), std::int64_t{k}));
    // Balance of the first lord in years. A 15-year Moon period with f = 0.4 leaves 6 years after
    // birth.
    const double x = sys.lords[static_cast<size_t>(s0)].second * f;

    // The balance of the birth lord, then every further lord in full; the
    // cycle repeats until the timeline reaches 120 years from birth.
    std::int64_t start = birth;
    // The first condition gives every lord at least one period; the second repeats the cycle until
    // 120 years are covered. The last period is not cut there. Yogini starting at a full Mangala
    // has used three rounds, 108 years, after 24 periods; then 1 + 2 + 3 + 4 reaches 118, so
    // Bhadrika is added as well and the 29 periods end at 123.
    for (int i = 0; i < k || start < until; ++i) {
        const int idx = (s0 + i) % k;
        const auto &[lord, full] = sys.lords[static_cast<size_t>(idx)];
        // Only the very first period is shortened. When the same lord returns in a later round, it
        // runs its full years.
        const double years = i == 0 ? x : full;
        const std::int64_t end = start + dasha::yearsToMs(years);

        QString display = lord;
        QString ruler = lord;
        // Only the shown name and the look change here. The period's lord remains the table name,
        // which the sub-periods and the description use too.
        if (yogini) {
            const auto it = yoginiTable().constFind(lord);
            if (it != yoginiTable().constEnd()) {
                display = it->displayName;
                ruler = it->ruler;
            }
        } else if (const DashaLord *p = lookOf(lord)) {
            display = p->transliteration;
        }
        // The look comes from the ruler, which is the lord itself outside the Yogini system. The
        // length in years goes in beside the instants, so the first period carries its balance and
        // not the full figure.
        DashaPeriod p = makePeriod(lord, display, planetGlyph(ruler),
                                   planetColor(ruler, kOtherLordColor), start, end, years, now, b.offset);
        p.subPeriods = genericSubPeriods(idx, start, end, sys, now, b.offset);
        p.description = (i == 0 ? QStringLiteral("Major karmic phase of ")
                                : QStringLiteral("Major karmic period of ")) +
                        lord + QStringLiteral(" in ") + sys.title + QLatin1Char('.');
        r.periods.push_back(std::move(p));
        if (end <= start && i >= k) break; // no progress (cannot happen with the tables)
        start = end;
    }

    // Splits the balance into years, months of a twelfth of a year and days of a thirtieth of a
    // month. For 6.35 years: 6 whole years, 0.35 × 12 = 4.2 gives 4 months, and 0.2 × 30 gives 6
    // days. These are even parts of the year and not calendar months.
    const double wholeYears = std::floor(x);
    const double m = (x - wholeYears) * 12.0;
    const double wholeMonths = std::floor(m);
    r.balanceText = sys.lords[static_cast<size_t>(s0)].first + QStringLiteral(" \u00B7 ") +
                    QString::number(static_cast<qint64>(wholeYears)) + QStringLiteral(" Y, ") +
                    QString::number(static_cast<qint64>(wholeMonths)) + QStringLiteral(" M, ") +
                    QString::number(std::llround((m - wholeMonths) * 30.0)) + QStringLiteral(" D");
    settleCurrent(r);
    return r;
}

// Maps the nakshatra number 1..27 to a position in the Ashtottari lord list. The lords own runs of
// unequal width, 3, 4, 3, 4, 3, 4, 3 and 3 nakshatras, so a chain of limits is needed in place of
// a plain remainder.
int ashtottariStart(int n) {
    // Turns the count so that nakshatra 3 becomes 0 and opens the first run. Nakshatra 1 becomes
    // 25 and falls in the last run, index 7 (Venus), together with 27 and 2.
    const int c = static_cast<int>(posMod(n + 24, 27));
    if (c < 3) return 0;
    if (c < 7) return 1;
    if (c < 10) return 2;
    if (c < 14) return 3;
    if (c < 17) return 4;
    if (c < 21) return 5;
    if (c < 24) return 6;
    return 7;
}

bool ashtottariApplicable(const QList<Planet> &planets, int asc) {
    const auto rahu = MultiDashaService::findPlanet(planets, QStringLiteral("Rahu"));
    const auto lagnaLord = MultiDashaService::findPlanet(planets, signLord(asc));
    // Without either planet the rule cannot be tested, and the system is then reported as not
    // applicable.
    if (!rahu || !lagnaLord) return false;
    // Rahu's house counted from the lagna lord's, with the lord's own house as 1. With the lord in
    // house 10 and Rahu in 2, this is 2 - 10 + 12 = 4, plus 1, so the 5th, which qualifies.
    const int h = static_cast<int>(posMod(static_cast<std::int64_t>(rahu->house) - lagnaLord->house + 12,
                                          std::int64_t{12})) + 1;
    const bool placed = h == 1 || h == 4 || h == 5 || h == 7 || h == 9 || h == 10;
    // The second test looks at Rahu's house in the chart, not at the count from the lord, so a
    // well-placed Rahu in the 1st house still fails.
    return placed && rahu->house != 1;
}

// ------------------------------------------------------------------ Vimshottari and Tribhagi

// A Vimshottari mahadasha as a main period, its antardashas as sub-periods.
DashaPeriod periodOfMahadasha(const VimshottariMahadasha &m) {
    // The values are carried over unchanged. The running flag, elapsed part and remaining days are
    // those the Vimshottari service worked out, and they fit the rest of the result because that
    // service is given the same clock reading.
    DashaPeriod p;
    p.lord = m.planet;
    p.displayName = m.displayName;
    p.glyph = m.glyph;
    p.color = m.color;
    p.startMs = m.startMs;
    p.endMs = m.endMs;
    p.years = m.years;
    p.isCurrent = m.isRunning;
    p.elapsedFraction = m.elapsedFraction;
    p.daysRemaining = m.remainingDays;
    p.description = m.effectText;
    p.utcOffsetSeconds = m.utcOffsetSeconds;
    p.subPeriods.reserve(m.antardashas.size());
    for (const VimshottariAntardasha &a : m.antardashas) {
        DashaSubPeriod s;
        // The two records name things differently: an antardasha's own lord becomes subLord here,
        // and lord holds the main period's lord.
        s.lord = a.mahadashaLord;
        s.subLord = a.lord;
        s.glyph = a.glyph;
        s.color = a.color;
        s.startMs = a.startMs;
        s.endMs = a.endMs;
        s.isCurrent = a.isRunning;
        s.utcOffsetSeconds = a.utcOffsetSeconds;
        p.subPeriods.push_back(std::move(s));
    }
    return p;
}

DashaSystemResult buildFromVimshottari(const VimshottariCalculationResult &v, std::int64_t birth,
                                       std::int64_t now) {
    DashaSystemResult r;
    r.title = QStringLiteral("Vimshottari Dasha");
    r.nameDevanagari = QStringLiteral("विंशोत्तरी दशा");
    r.category = QStringLiteral("Nakshatra");
    r.cycleYears = 120;
    r.applicabilityText = QStringLiteral("Universal natural human lifespan cycle (120 years) applicable "
                                         "to all horoscopes in Kali Yuga according to Maharishi "
                                         "Parashara.");
    r.isApplicable = true;
    // The balance belongs to the Vimshottari calculation and is shown as that service words it;
    // nothing is worked out again here.
    r.balanceText = v.balanceText;
    // The nine mahadashas close the cycle that began before birth, so they stop
    // short of 120 years from birth by the part of the first dasha already run:
    // the next cycle continues, its lords in full, until 120 years are covered.
    const QList<VimshottariMahadasha> all =
        VimshottariDashaService::continuedMahadashas(v, birth + dasha::yearsToMs(kLifeYears), now);
    r.periods.reserve(all.size());
    for (const VimshottariMahadasha &m : all) r.periods.push_back(periodOfMahadasha(m));
    settleCurrent(r);
    return r;
}

DashaSystemResult calculateTribhagi(const VimshottariCalculationResult &v, std::int64_t birth,
                                    std::int64_t now, bool forty) {
    // One factor shrinks both the main periods and their sub-periods. Applied to the 120-year
    // cycle it gives the 40 or 80 years stored as the cycle.
    const double factor = forty ? 1.0 / 3.0 : 2.0 / 3.0;
    const int cycle = forty ? 40 : 80;

    DashaSystemResult r;
    r.title = forty ? QStringLiteral("Tribhagi 40 Dasha") : QStringLiteral("Tribhagi Dasha");
    r.nameDevanagari = forty ? QStringLiteral("त्रिभागी दशा (४० वर्ष)")
                             : QStringLiteral("त्रिभागी दशा (८० वर्ष)");
    r.category = QStringLiteral("Nakshatra");
    r.cycleYears = cycle;
    r.applicabilityText = QStringLiteral("Vedic compressed progression (") + QString::number(cycle) +
                          QStringLiteral("y total cycle) used especially in Prashna and "
                                         "child/youth astrological timing.");
    r.isApplicable = true;
    const QString description =
        QStringLiteral("Vimshottari compressed to ") +
        (forty ? QStringLiteral("1/3 (40 Years)") : QStringLiteral("2/3 (80 Years)")) +
        QStringLiteral(". Highly acclaimed in North Indian tradition for rapid timing of events.");

    // Appends one compressed period and returns its end, which the caller passes back as the next
    // start. The years and the antardasha lengths go in uncompressed and are scaled inside, so a
    // caller must not apply the factor beforehand.
    auto addPeriod = [&](const VimshottariMahadasha &m, double years,
                         const QList<VimshottariAntardasha> &subs, std::int64_t start) {
        const double e = years * factor;
        const std::int64_t end = start + dasha::yearsToMs(e);
        DashaPeriod p = makePeriod(m.planet, m.displayName, m.glyph, m.color, start, end, e, now,
                                   v.utcOffsetSeconds);
        p.description = description;
        p.subPeriods.reserve(subs.size());
        // The antardashas are laid end to end again from the compressed start. Only their lord,
        // look and length in days are read; their own start and end belong to the uncompressed
        // timeline. This is what lets one stored layout serve at any start.
        std::int64_t cursor = start;
        for (const VimshottariAntardasha &a : subs) {
            DashaSubPeriod s;
            s.lord = a.mahadashaLord;
            s.subLord = a.lord;
            s.glyph = a.glyph;
            s.color = a.color;
            s.startMs = cursor;
            // Days times the factor, then times 86,400,000 ms per day. An antardasha of 300 days
            // becomes 200 days in the 80-year form and 100 in the 40-year form.
            s.endMs = cursor + dasha::roundMs(a.lengthInDays * factor * 86400000.0);
            s.isCurrent = s.startMs <= now && now < s.endMs;
            s.utcOffsetSeconds = v.utcOffsetSeconds;
            cursor = s.endMs;
            p.subPeriods.push_back(std::move(s));
        }
        r.periods.push_back(std::move(p));
        return end;
    };

    std::int64_t start = birth;
    // The first round uses the lengths in the Vimshottari result, where the first mahadasha holds
    // only what remained at birth. The rounds after it must not reuse that shortened figure.
    for (const VimshottariMahadasha &m : v.mahadashas) start = addPeriod(m, m.years, m.antardashas, start);

    // Repeat the compressed cycle, every lord now in full, until the timeline
    // reaches 120 years from birth.
    const std::int64_t until = birth + dasha::yearsToMs(kLifeYears);
    // Whole-day lengths of a full mahadasha depend only on its lord: built once per row.
    std::vector<std::optional<QList<VimshottariAntardasha>>> fullLayouts(
        static_cast<size_t>(v.mahadashas.size()));
    // The check for an empty list is needed: with no mahadashas start would never move and the
    // loop would not end.
    while (!v.mahadashas.isEmpty() && start < until) {
        const std::int64_t cycleStart = start;
        // The limit is tested before each lord as well, so the last round can stop partway through
        // and adds no periods beyond the one that passes 120 years.
        for (qsizetype i = 0; i < v.mahadashas.size() && start < until; ++i) {
            const VimshottariMahadasha &m = v.mahadashas[i];
            // The full years are asked for by lord name, because m.years is shortened in the first
            // row. It serves only when the service gives no positive length for the name.
            const double known = VimshottariDashaService::lordYears(m.planet);
            const double full = known > 0 ? known : m.years;
            auto &layout = fullLayouts[static_cast<size_t>(i)];
            if (!layout)
                layout = VimshottariDashaService::buildAntardashas(dasha::yearsToMs(full), m.planet, 0,
                                                                   -1, 0, full);
            start = addPeriod(m, full, *layout, start);
        }
        // A round in which every period had no length would repeat forever, so a round that did
        // not advance ends the timeline.
        if (start <= cycleStart) break;
    }

    // The first period is the compressed balance, so its years are already scaled: a Vimshottari
    // balance of 12 years reads as 8 in the 80-year form. An empty list gives no name and zero
    // years.
    const DashaPeriod *first = r.periods.isEmpty() ? nullptr : &r.periods.first();
    r.balanceText = (first ? first->lord : QString()) + QStringLiteral(" \u00B7 ") +
                    dasha::oneDecimal(first ? first->years : 0.0) + QStringLiteral(" Yrs Balance");
    settleCurrent(r);
    return r;
}

// ------------------------------------------------------------------ sign-based systems

struct SignLook {
    QString sanskrit;
    QString glyph;
    quint32 color;
};

// Indexed by sign number minus 1. signLook does that step and should be the way in.
const std::array<SignLook, 12> &signLooks() {
    static const std::array<SignLook, 12> t{{
        {QStringLiteral("Mesha"), QStringLiteral("\u2648"), 0xFFE11D48},
        {QStringLiteral("Vrishabha"), QStringLiteral("\u2649"), 0xFF059669},
        {QStringLiteral("Mithuna"), QStringLiteral("\u264A"), 0xFF2563EB},
        {QStringLiteral("Karka"), QStringLiteral("\u264B"), 0xFFD97706},
        {QStringLiteral("Simha"), QStringLiteral("\u264C"), 0xFFDC2626},
        {QStringLiteral("Kanya"), QStringLiteral("\u264D"), 0xFF16A34A},
        {QStringLiteral("Tula"), QStringLiteral("\u264E"), 0xFF4F46E5},
        {QStringLiteral("Vrishchika"), QStringLiteral("\u264F"), 0xFF9333EA},
        {QStringLiteral("Dhanu"), QStringLiteral("\u2650"), 0xFFB45309},
        {QStringLiteral("Makara"), QStringLiteral("\u2651"), 0xFF0D9488},
        {QStringLiteral("Kumbha"), QStringLiteral("\u2652"), 0xFF0284C7},
        {QStringLiteral("Meena"), QStringLiteral("\u2653"), 0xFF7C3AED},
    }};
    return t;
}

// Wraps the number into 1..12 before indexing, so any integer gives a valid entry. The reference
// points into static data and stays valid.
const SignLook &signLook(int signNo) { return signLooks()[static_cast<size_t>(kthSign(signNo, 1) - 1)]; }

struct SignPeriod {
    // Numbered 1..12, while signName takes an index from 0; that is why calls to it subtract 1.
    int sign;
    // Whole years, so that a period can end on a calendar anniversary.
    int years;
};

struct RashiTexts {
    QString title;
    QString devanagari;
    QString applicability;
};

// The lord's sign of s: the sign number of the planet named as its lord, or s.
int lordSign(int s, const QList<Planet> &planets) {
    // A missing lord is treated as standing in the sign itself. The distance is then 0, which
    // countYears turns into 12 years, the same as for a lord in its own sign.
    const auto p = MultiDashaService::findPlanet(planets, signLord(s));
    return p ? p->signNo : s;
}

// Wraps a signed distance between two signs into 1..12 years. A distance of -5 gives 7; a distance
// of 0 gives 12, so no sign period is without length.
int countYears(std::int64_t diff) {
    const int n = static_cast<int>(posMod(diff, std::int64_t{12}));
    return n == 0 ? 12 : n;
}

// The Kendradi order from p: the 1st, 4th, 7th, 10th, 2nd, 5th … 12th signs.
std::vector<int> kendradiOrder(int p) {
    // Three groups of four, each in steps of three signs. From sign 4 the order is 4, 7, 10, 1,
    // then 5, 8, 11, 2, then 6, 9, 12, 3, so every sign occurs once.
    static constexpr int ks[12] = {1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12};
    std::vector<int> order;
    order.reserve(12);
    for (int k : ks) order.push_back(kthSign(p, k));
    return order;
}

// All twelve signs in zodiac order from p, which itself comes first. From 11 the order is 11, 12,
// 1 and so on to 10.
std::vector<int> forwardOrder(int p) {
    std::vector<int> order;
    order.reserve(12);
    for (int i = 0; i < 12; ++i) order.push_back(kthSign(p, i + 1));
    return order;
}

// Twelve sign periods from birth as calendar anniversaries at midnight on the
// birth place's clock, repeated until they reach 120 years from birth.
DashaSystemResult signPeriodLoop(const RashiTexts &texts, int cycleYears,
                                 const std::vector<SignPeriod> &seq,
                                 const std::function<QString(const SignPeriod &)> &describe,
                                 const Birth &birth, std::int64_t now) {
    DashaSystemResult r;
    r.title = texts.title;
    r.nameDevanagari = texts.devanagari;
    r.category = QStringLiteral("Rashi");
    r.cycleYears = cycleYears;
    r.applicabilityText = texts.applicability;
    r.isApplicable = true;
    // seq must not be empty: front() and the remainder in the loop both rely on it. A sign
    // sequence has no part used up before birth, so the balance is simply the full length of the
    // first sign.
    r.balanceText = signName(seq.front().sign - 1) + QStringLiteral(" \u00B7 ") +
                    QString::number(seq.front().years) + QStringLiteral(" Years");

    const QDate bd = birth.wall.date();
    const QTime bt = birth.wall.time();
    // The limit is the 120th birthday at the time of birth, while period ends fall at midnight.
    // Someone born at 15:30 with 8-year periods reaches midnight of that birthday after fifteen of
    // them, still before the limit, so a sixteenth follows.
    const std::int64_t until = dasha::instantOfWall(
        rolledDateTime(bd.year() + static_cast<int>(kLifeYears), bd.month(), bd.day(), bt.hour(),
                       bt.minute(), bt.second(), bt.msec(), Qt::UTC),
        birth.offset);

    // The first period starts at the birth instant and the later ones at midnight. A 7-year first
    // period from a birth at 15:30 thus ends at 00:00 on the seventh birthday, 15.5 hours short of
    // seven full years.
    std::int64_t start = birth.ms;
    // The date is carried along beside the instant, so each anniversary is counted in calendar
    // years and leap days do not shift it.
    QDate startDate = bd;
    for (size_t i = 0; i < seq.size() || start < until; ++i) {
        const SignPeriod &sp = seq[i % seq.size()];
        // Adding years to 29 February can name a day the target year does not have, and a plain
        // QDate built from it would be invalid; the date is therefore formed by rolledDate.
        const QDate endDate = rolledDate(startDate.year() + sp.years, startDate.month(), startDate.day());
        const std::int64_t end = dasha::midnightMs(endDate, birth.offset);
        const SignLook &look = signLook(sp.sign);
        // The period's lord is the name from signName, which the sub-periods share. The Sanskrit
        // name serves only for display.
        DashaPeriod p = makePeriod(signName(sp.sign - 1), look.sanskrit, look.glyph, look.color, start,
                                   end, sp.years, now, birth.offset);
        p.subPeriods = MultiDashaService::buildRashiSubPeriods(sp.sign, start, end, now, birth.offset);
        p.description = describe(sp);
        r.periods.push_back(std::move(p));
        if (end <= start && i >= seq.size()) break; // calendar edge: no progress
        start = end;
        startDate = endDate;
    }
    settleCurrent(r);
    return r;
}

DashaSystemResult calculateCharaDasha(const QList<Planet> &planets, int asc, const Birth &birth,
                                      std::int64_t now) {
    std::vector<SignPeriod> seq;
    std::vector<int> lordSigns;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        // The parity of the ascendant sets the direction of the sequence. An odd ascendant runs
        // forward; an even one runs backward, so sign 4 gives 4, 3, 2, 1, 12 and so on to 5.
        const int s = asc % 2 == 1 ? kthSign(asc, i + 1)
                                   : static_cast<int>(posMod(asc - i - 1, 12)) + 1;
        const int L = lordSign(s, planets);
        // The parity of each sign, not of the ascendant, decides how its years are counted:
        // forward to its lord for odd signs, backward for even ones. Sign 1 with its lord in 10
        // gets 9 years; sign 2 with its lord in 11 gives 2 - 11 = -9, so 3 years.
        const std::int64_t diff = s % 2 == 1 ? static_cast<std::int64_t>(L) - s
                                             : static_cast<std::int64_t>(s) - L;
        const int n = countYears(diff);
        seq.push_back({s, n});
        // The sum becomes the cycle length. It depends on where the lords stand and can be
        // anything from 12 to 144 years, so this system has no fixed cycle.
        sum += n;
    }
    // Holds planets by reference, which is enough because signPeriodLoop calls it only while it
    // runs and does not keep it. It finds the lord's sign again through lordSign, so the text
    // names the same sign the years were counted from.
    const auto describe = [&planets](const SignPeriod &sp) {
        const int L = lordSign(sp.sign, planets);
        return QStringLiteral("Jaimini Chara sign progression. Lord ") + signLord(sp.sign) +
               QStringLiteral(" is placed in ") + signNameOfNumber(L) + QLatin1Char('.');
    };
    return signPeriodLoop({QStringLiteral("Chara Dasha"), QStringLiteral("चर दशा (जैमिनी)"),
                           QStringLiteral("The foundational sign-based dasha of Maharishi Jaimini. "
                                          "Applicable to all charts for soul path, career status, "
                                          "and Atmakaraka analysis.")},
                          sum, seq, describe, birth, now);
}

int strongerStart(int asc, const QList<Planet> &planets) {
    const int a7 = kthSign(asc, 7);
    // The sign with more planets wins. On a tie an odd ascendant keeps the start, while an even
    // one passes it to the 7th: with equal counts, ascendant 4 starts from 10.
    return MultiDashaService::isSignStronger(asc, a7, planets) ? asc : a7;
}

DashaSystemResult calculateNarayanaDasha(const QList<Planet> &planets, int asc,
                                         const Birth &birth, std::int64_t now) {
    std::vector<SignPeriod> seq;
    int sum = 0;
    // Unlike the Chara sequence, this one runs in zodiac order whatever the parity of the start,
    // and the years are counted forward to the lord for every sign.
    for (int s : forwardOrder(strongerStart(asc, planets))) {
        const int n = countYears(static_cast<std::int64_t>(lordSign(s, planets)) - s);
        seq.push_back({s, n});
        sum += n;
    }
    const QString text = QStringLiteral("Padakrama progression of Lord Narayana (Mahavishnu). Reveals "
                                        "general environment and sustained prosperity.");
    return signPeriodLoop({QStringLiteral("Narayana Dasha"), QStringLiteral("नारायण दशा (विष्णु पद्धति)"),
                           QStringLiteral("The revered rashi dasha representing the sustaining grace "
                                          "of Lord Narayana. Universal application across all "
                                          "charts.")},
                          sum, seq, [&text](const SignPeriod &) { return text; }, birth, now);
}

// Shared by the systems in which each sign has the same length. The cycle is taken as twelve times
// that length (7 gives 84, 8 gives 96, 9 gives 108), so order must hold twelve signs.
DashaSystemResult fixedYears(const RashiTexts &texts, const std::vector<int> &order, int years,
                             const QString &text, const Birth &birth, std::int64_t now) {
    std::vector<SignPeriod> seq;
    for (int s : order) seq.push_back({s, years});
    return signPeriodLoop(texts, years * 12, seq, [&text](const SignPeriod &) { return text; }, birth,
                          now);
}

DashaSystemResult calculateLagnaKendradiDasha(int asc, const Birth &birth, std::int64_t now,
                                              bool sree) {
    // The two variants share the order and the 8 years per sign and differ in the first sign and
    // the texts. With sree the count starts at the 5th sign from the ascendant: for ascendant 10
    // that is sign 2.
    const int p = sree ? kthSign(asc, 5) : asc;
    if (sree)
        return fixedYears({QStringLiteral("Sree Lagna Kendradi Dasha"),
                           QStringLiteral("श्री लग्न केन्द्रादि दशा"),
                           QStringLiteral("Governed by Sree Lagna to evaluate Lakshmi yoga timing, "
                                          "wealth, and commercial abundance.")},
                          kendradiOrder(p), 8,
                          QStringLiteral("Sree Lagna Kendradi progression governing wealth "
                                         "accumulation and Lakshmi blessings."),
                          birth, now);
    return fixedYears({QStringLiteral("Lagna Kendradi Dasha"), QStringLiteral("लग्न केन्द्रादि दशा"),
                       QStringLiteral("Progression based on Kendra, Panaphara, and Apoklima angular "
                                      "house orders.")},
                      kendradiOrder(p), 8,
                      QStringLiteral("Lagna Kendradi progression from Kendra to Panaphara to Apoklima."),
                      birth, now);
}

DashaSystemResult calculateShoolaDasha(const QList<Planet> &planets, int asc, const Birth &birth,
                                       std::int64_t now) {
    // The start is chosen as for Narayana, which is why this system needs the planets; the 9 years
    // per sign do not depend on them.
    return fixedYears({QStringLiteral("Shoola Dasha"), QStringLiteral("शूल दशा (आयुर्दाय)"),
                       QStringLiteral("Primary Ayur (longevity) and health timing dasha governed by "
                                      "Lord Shiva's Shoola (trident).")},
                      forwardOrder(strongerStart(asc, planets)), 9,
                      QStringLiteral("Shoola Dasha (Trident of Lord Shiva). Used by Maharishis "
                                     "strictly for timing longevity, vitality, and maraka periods."),
                      birth, now);
}

DashaSystemResult calculateNavamshaDasha(int asc, const Birth &birth, std::int64_t now) {
    // Takes 9 times the ascendant, wrapped into 1..12. Ascendants 1, 2, 3 and 4 start from signs
    // 9, 6, 3 and 12, and the pattern repeats from 5 on. The -1 and +1 keep a multiple of 12 at 12
    // where a bare remainder would give 0.
    const int start = static_cast<int>(posMod(9 * static_cast<std::int64_t>(asc) - 1, std::int64_t{12})) + 1;
    return fixedYears({QStringLiteral("Navamsha Dasha"), QStringLiteral("नवांश दशा (धर्म व विवाह)"),
                       QStringLiteral("Applied strictly on D9 Navamsha positions for timing "
                                      "marriage, partnership, and dharmic milestones.")},
                      forwardOrder(start), 9,
                      QStringLiteral("D9 Navamsha sign progression for dharmic confirmation, "
                                     "marriage timing, and soul purpose."),
                      birth, now);
}

DashaSystemResult calculateMandookDasha(int asc, const Birth &birth, std::int64_t now) {
    // Uses the same order as Lagna Kendradi, from the ascendant itself, but with 7 years per sign,
    // so its boundaries fall on other birthdays.
    return fixedYears({QStringLiteral("Mandook Dasha"), QStringLiteral("मण्डूक दशा (उछल कूद पद्धति)"),
                       QStringLiteral("The famous frog-leap dasha of Jaimini, timing abrupt "
                                      "upheavals, swift promotions, and transformative shifts.")},
                      kendradiOrder(asc), 7,
                      QStringLiteral("Mandook (\"Frog-leap\") progression. Famous for predicting "
                                     "sudden quantum leaps, political rises, or sudden crises."),
                      birth, now);
}

} // namespace

// ------------------------------------------------------------------ records

QDateTime DashaSubPeriod::start() const { return dasha::placeDateTime(startMs, utcOffsetSeconds); }
// Periods keep bare instants, and the stored offset is applied only when a date is read. The
// result therefore follows the birth place's clock and not the time zone of the machine.
QDateTime DashaSubPeriod::end() const { return dasha::placeDateTime(endMs, utcOffsetSeconds); }
QString DashaSubPeriod::startFormatted() const { return dasha::dateText(startMs, utcOffsetSeconds); }
QString DashaSubPeriod::endFormatted() const { return dasha::dateText(endMs, utcOffsetSeconds); }
QString DashaSubPeriod::label() const { return lord + QStringLiteral(" - ") + subLord; }

QDateTime DashaPeriod::start() const { return dasha::placeDateTime(startMs, utcOffsetSeconds); }
QDateTime DashaPeriod::end() const { return dasha::placeDateTime(endMs, utcOffsetSeconds); }
QString DashaPeriod::startFormatted() const { return dasha::dateText(startMs, utcOffsetSeconds); }
QString DashaPeriod::endFormatted() const { return dasha::dateText(endMs, utcOffsetSeconds); }

QString DashaPeriod::durationLabel() const {
    // Whole years are shown without a decimal, anything else with one. The finite test must come
    // first: infinity equals its own rounding, and converting it to an integer is undefined
    // behaviour.
    if (std::isfinite(years) && years == std::round(years))
        return QString::number(static_cast<qint64>(years)) + QStringLiteral(" Years");
    return dasha::oneDecimal(years) + QStringLiteral(" Years");
}

// ------------------------------------------------------------------ service

const QStringList &MultiDashaService::systemKeys() {
    // Apart from the first, each key is compared as a literal in calculateDashaAt. A key added
    // here without a branch there would give the Vimshottari timeline and no error.
    static const QStringList keys{
        QStringLiteral("vimshottari"),      QStringLiteral("ashtottari"),
        QStringLiteral("yogini"),           QStringLiteral("shodashottari"),
        QStringLiteral("dwadashottari"),    QStringLiteral("shatabdika"),
        QStringLiteral("shattrimshatsama"), QStringLiteral("panchottari"),
        QStringLiteral("shashtihayana"),    QStringLiteral("tribhagi"),
        QStringLiteral("tribhagi40"),       QStringLiteral("chara"),
        QStringLiteral("narayana"),         QStringLiteral("lagna_kendradi"),
        QStringLiteral("sree_lagna_kendradi"), QStringLiteral("shoola"),
        QStringLiteral("navamsha"),         QStringLiteral("mandook")};
    return keys;
}

// Ignores case, and spaces around the planet's name in the list, but not spaces in the name asked
// for. The first match wins and is returned as a copy, so it does not depend on the list staying
// alive.
std::optional<Planet> MultiDashaService::findPlanet(const QList<Planet> &planets, const QString &name) {
    const QString want = name.toLower();
    for (const Planet &p : planets)
        if (p.name.trimmed().toLower() == want) return p;
    return std::nullopt;
}

// Compares how many planets of the list stand in each sign. On a tie only the parity of a decides,
// so the order of the arguments matters: with equal counts, two odd signs each count as stronger
// when passed first.
bool MultiDashaService::isSignStronger(int a, int b, const QList<Planet> &planets) {
    int ca = 0;
    int cb = 0;
    for (const Planet &p : planets) {
        if (p.signNo == a) ++ca;
        if (p.signNo == b) ++cb;
    }
    if (ca != cb) return ca > cb;
    return posMod(a, 2) == 1;
}

QList<DashaSubPeriod> MultiDashaService::buildRashiSubPeriods(int signNo, std::int64_t start,
                                                              std::int64_t end, std::int64_t now,
                                                              int utcOffsetSeconds) {
    QList<DashaSubPeriod> list;
    const std::int64_t span = end - start;
    if (span <= 0) return list;
    // All twelve parts are equal here, unlike the shares in genericSubPeriods. A span of 100 ms
    // gives (100 + 6) / 12 = 8; eleven parts reach 88, and the last runs from there to the main
    // end and takes the remaining 12.
    const std::int64_t step = (span + 6) / 12; // nearest whole ms, halves up
    const QString mainName = signName(kthSign(signNo, 1) - 1);
    list.reserve(12);
    std::int64_t cursor = start;
    for (int i = 0; i < 12; ++i) {
        // The main sign rules the first part and the others follow in zodiac order, whatever order
        // the main periods have.
        const int sub = kthSign(signNo, i + 1);
        const SignLook &look = signLook(sub);
        DashaSubPeriod sp;
        sp.lord = mainName;
        sp.subLord = signName(sub - 1);
        sp.glyph = look.glyph;
        sp.color = look.color;
        sp.startMs = cursor;
        // Ending the last part at end keeps the sub-periods and the main period closing at the
        // same instant despite the rounded step.
        sp.endMs = i == 11 ? end : cursor + step;
        sp.isCurrent = sp.startMs <= now && now < sp.endMs;
        sp.utcOffsetSeconds = utcOffsetSeconds;
        cursor = sp.endMs;
        list.push_back(std::move(sp));
    }
    return list;
}

DashaSystemResult MultiDashaService::calculateDasha(int ascendantSignNo, const QString &systemKey,
                                                    const QString &dob, const QList<Planet> &planets,
                                                    const QList<Dasha> &vimshottariRows,
                                                    const QString &tob, double zoneHours,
                                                    const Clock &clock) {
    // The Vimshottari calculation is passed as a function, so it runs only for the keys that need
    // it and with the clock reading fixed by calculateDashaAt. Capturing by reference is fine
    // because that call happens before this function returns.
    return calculateDashaAt(ascendantSignNo, systemKey, VimshottariDashaService::parseBirthDateTime(dob, tob),
                            zoneHours, planets, clock, [&](const Clock &once) {
                                return VimshottariDashaService::calculate(dob, planets, tob, zoneHours,
                                                                          vimshottariRows, once);
                            });
}

DashaSystemResult MultiDashaService::calculateDasha(int ascendantSignNo, const QString &systemKey,
                                                    const std::optional<BirthMoment> &birth,
                                                    const QList<Planet> &planets,
                                                    const QList<Dasha> &vimshottariRows, const Clock &clock) {
    // A missing birth is handed to the text overload with a zone of 0, so that case is dealt with
    // along one path.
    if (!birth)
        return calculateDasha(ascendantSignNo, systemKey, QString(), planets, vimshottariRows, QString(), 0, clock);
    // The UTC label only stops QDateTime from applying the machine's zone or daylight saving to
    // the wall clock. The birth place's real offset travels separately and is applied when the
    // instant is formed. This input is exact to the minute.
    const QDateTime wall(birth->local.date(), QTime(birth->local.hour, birth->local.minute), Qt::UTC);
    return calculateDashaAt(ascendantSignNo, systemKey, wall, birth->offsetHours(), planets, clock,
                            [&](const Clock &once) {
                                return VimshottariDashaService::calculate(*birth, planets, vimshottariRows, once);
                            });
}

DashaSystemResult MultiDashaService::calculateDashaAt(
    int ascendantSignNo, const QString &systemKey, const std::optional<QDateTime> &parsed, double zoneHours,
    const QList<Planet> &planets, const Clock &clock,
    const std::function<VimshottariCalculationResult(const Clock &)> &vimshottari) {
    // One clock reading for the whole calculation, handed on to the
    // Vimshottari service as well.
    const QDateTime nowDt = clock.now();
    // Every later use of the time goes through this reading. With a second one, a boundary passing
    // in between could mark one period as running in the Vimshottari result and another here.
    const FixedClock once(nowDt);
    const std::int64_t now = nowDt.toMSecsSinceEpoch();
    // The sign-based systems count from the ascendant; without it they have
    // no timeline (none is counted from Aries).
    const bool ascKnown = ascendantSignNo >= 1 && ascendantSignNo <= 12;
    const int asc = ascKnown ? ascendantSignNo : 1;
    // Takes the finished result and, when the ascendant is unknown, removes the periods, the
    // current period and the balance. Title, names and category remain, so the system can still be
    // shown with the reason in place of a timeline.
    const auto fromAscendant = [ascKnown](DashaSystemResult r) {
        if (ascKnown) return r;
        r.periods.clear();
        r.currentPeriod.reset();
        r.balanceText = QStringLiteral("—");
        r.isApplicable = false;
        r.applicabilityText = QStringLiteral("The ascendant sign of this chart is not known, so this dasha cannot be "
                                             "counted from it.");
        return r;
    };

    // Without a readable birth date the timelines start now, read on the
    // birth place's clock.
    Birth birth;
    // Has to come first, since both the instant and the fallback wall clock below are worked out
    // with it.
    birth.offset = offsetSecondsOfHours(zoneHours);
    birth.ms = parsed ? dasha::instantOfWall(*parsed, birth.offset) : now;
    birth.wall = parsed ? *parsed : dasha::placeDateTime(now, birth.offset);
    const std::int64_t birthMs = birth.ms;

    // The birth nakshatra number n (1..27) and the part f still to run; only
    // the generic builders need them, so the Moon is settled only for them.
    auto nakshatra = [&]() -> std::pair<int, double> {
        // Returns the nakshatra number and the remaining part as a pair. The longitude comes from
        // the Moon in the planet list when there is a usable one, otherwise from the birth moment.
        const std::optional<Planet> moon = VimshottariDashaService::findMoon(planets);
        const double e = moon ? moon->effectiveFullDegree() : 0.0;
        // A longitude of 0 or less counts as not given, so the Moon's place is then calculated
        // from the wall clock and zone. A given one is wrapped into one circle first.
        const double L = moon && e > 0 ? posMod(e, 360.0) : calculatePreciseMoonLongitude(birth.wall, zoneHours);
        // These defaults stand when no positive longitude results: the first nakshatra with all of
        // it still to run, so f becomes 1.
        int n = 1;
        double r = 0;
        if (L > 0) {
            // The circle of 360 degrees holds 27 spans of 13°20'. A Moon at 50 degrees is 3.75
            // spans along, so n = 4; the three finished spans make 40 degrees, r is 10, and the
            // 3°20' left of the span give f = 0.25.
            n = floorIndex(L / kNakshatraSpan, 27) + 1;
            r = L - (n - 1) * kNakshatraSpan;
        }
        // Rounding near the edge of a span can push the rest slightly below 0 or above the span;
        // the clamp keeps f within 0..1, so no balance is negative or longer than the lord's full
        // years.
        const double f = std::clamp(kNakshatraSpan - r, 0.0, kNakshatraSpan) / kNakshatraSpan;
        return {n, std::isfinite(f) ? f : 1.0};
    };
    // Adds what all table-driven systems share, so a branch below supplies only the start index,
    // the applicable flag and f. The yogini flag is derived from g and cannot disagree with the
    // table chosen.
    auto generic = [&](Generic g, int start, bool applicable, double f) {
        return buildGenericNakshatraDasha(genericSystem(g), start, applicable, f, birth, now,
                                          g == Generic::Yogini);
    };

    const QString &key = systemKey;
    if (key == QLatin1String("ashtottari")) {
        const auto [n, f] = nakshatra();
        return generic(Generic::Ashtottari, ashtottariStart(n), ascKnown && ashtottariApplicable(planets, asc), f);
    }
    if (key == QLatin1String("yogini")) {
        const auto [n, f] = nakshatra();
        // Nakshatra 1 gives (1 + 2) % 8 = 3, Bhramari, and nakshatra 6 gives 0, Mangala. The 27
        // nakshatras run through the eight yoginis in order.
        return generic(Generic::Yogini, (n + 2) % 8, true, f);
    }
    if (key == QLatin1String("shodashottari")) {
        const auto [n, f] = nakshatra();
        return generic(Generic::Shodashottari, (n + 19) % 8, true, f);
    }
    if (key == QLatin1String("dwadashottari")) {
        const auto [n, f] = nakshatra();
        return generic(Generic::Dwadashottari, (n - 1) % 8, false, f);
    }
    if (key == QLatin1String("shatabdika")) {
        const auto [n, f] = nakshatra();
        return generic(Generic::Shatabdika, (n + 1) % 7, false, f);
    }
    if (key == QLatin1String("shattrimshatsama")) {
        const auto [n, f] = nakshatra();
        return generic(Generic::Shattrimshatsama, (n + 5) % 8, true, f);
    }
    if (key == QLatin1String("panchottari")) {
        const auto [n, f] = nakshatra();
        return generic(Generic::Panchottari, (n + 11) % 7, asc == 4, f);
    }
    if (key == QLatin1String("shashtihayana")) {
        const auto [n, f] = nakshatra();
        const auto sun = findPlanet(planets, QStringLiteral("Sun"));
        // Applicability follows the Sun's house as given in the planet list; without a Sun the
        // answer is no.
        return generic(Generic::Shashtihayana, (n - 1) % 8, sun && sun->house == 1, f);
    }
    if (key == QLatin1String("tribhagi") || key == QLatin1String("tribhagi40")) {
        // Only the Tribhagi pair and the final fallback call this function, so the other systems
        // never pay for a Vimshottari calculation.
        const VimshottariCalculationResult v = vimshottari(once);
        return calculateTribhagi(v, birthMs, now, key == QLatin1String("tribhagi40"));
    }
    // The sign-based branches build first and pass through fromAscendant afterwards. A new system
    // of this kind needs the same wrapper, or an unknown ascendant would show a timeline counted
    // from sign 1.
    if (key == QLatin1String("chara")) return fromAscendant(calculateCharaDasha(planets, asc, birth, now));
    if (key == QLatin1String("narayana")) return fromAscendant(calculateNarayanaDasha(planets, asc, birth, now));
    if (key == QLatin1String("lagna_kendradi"))
        return fromAscendant(calculateLagnaKendradiDasha(asc, birth, now, false));
    if (key == QLatin1String("sree_lagna_kendradi"))
        return fromAscendant(calculateLagnaKendradiDasha(asc, birth, now, true));
    if (key == QLatin1String("shoola")) return fromAscendant(calculateShoolaDasha(planets, asc, birth, now));
    if (key == QLatin1String("navamsha")) return fromAscendant(calculateNavamshaDasha(asc, birth, now));
    if (key == QLatin1String("mandook")) return fromAscendant(calculateMandookDasha(asc, birth, now));

    // "vimshottari" and every other key.
    return buildFromVimshottari(vimshottari(once), birthMs, now);
}

} // namespace vt
