/*
 * Works out the Vimshottari periods of a birth as three nested levels of lords, and marks which
 * are running at a given moment. Both entry points turn the birth into a wall clock plus a zone
 * and hand it to _calculateAt, which chooses the Moon's longitude and then either the local
 * calculation or the chart's own dasha rows. Either path builds its mahadashas through
 * buildMahadasha, which fills in the antardashas, and those their pratyantardashas. Instants
 * travel as epoch milliseconds, with the birth place's offset carried alongside for display. The
 * lord table's order drives the sequence at each level.
 */
#include "services/vimshottari_dasha_service.h"

#include "services/dasha_timing.h"
#include "services/local_kundli_calculator.h"
#include "utils/astro_calc.h"
#include "utils/astro_nakshatras.h"
#include "utils/dasha_lords.h"
#include "utils/calendar.h"
#include "utils/numeric.h"

#include <QLoggingCategory>
#include <QStringList>

#include <array>
#include <cmath>
#include <exception>

namespace vt {

namespace {
Q_LOGGING_CATEGORY(lcDasha, "vt.dasha")
} // namespace

using dasha::kDayMs;

namespace {

// What each lord's mahadasha brings, in the order of vimshottariLords().
const std::array<QString, 9> &lordEffects() {
    // buildMahadasha uses one index for both this array and the lord table, so an entry moved here
    // without its lord would give a period another lord's text. Being local to the function, the
    // strings are built on first use and then shared.
    static const std::array<QString, 9> effects{
        QStringLiteral("Spiritual detachment, philosophical depth, esoteric research, liberation "
                       "from illusions, and moksha pursuits."),
        QStringLiteral("Aesthetic joy, marriage, artistic excellence, luxury, conveyances, "
                       "harmony, and creative abundance."),
        QStringLiteral("Authority, leadership, government recognition, vitality, soul alignment, "
                       "and self-confidence."),
        QStringLiteral("Emotional maturity, maternal bonds, public influence, travel, mental "
                       "tranquility, and intuitive clarity."),
        QStringLiteral("Executive drive, physical courage, property matters, technical "
                       "breakthroughs, and decisive action."),
        QStringLiteral("Material ambition, overseas connections, unconventional success, sudden "
                       "karmic shifts, and high ambition."),
        QStringLiteral("Wisdom, spiritual growth, financial prosperity, higher education, "
                       "progeny, and divine blessings."),
        QStringLiteral("Discipline, enduring karmic balance, patience, professional stability, "
                       "and foundational achievements."),
        QStringLiteral("Commercial agility, intellectual expansion, communication, analytical "
                       "prowess, and diversified trade."),
    };
    return effects;
}

const std::array<DashaLord, 9> &lordTable() { return vimshottariLords(); }

// A name outside the lord table (possible only in the chart's own rows).
constexpr double kOtherYears = 10;

// Strict whole number: optional sign and ASCII digits, nothing else.
std::optional<int> strictInt(const QString &text) {
    // The empty case has to leave first, because the sign test below reads text[0]. An hour left
    // out, as in ":30", arrives here as empty text.
    if (text.isEmpty()) return std::nullopt;
    int i = 0;
    if (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')) i = 1;
    // A lone "+" or "-" has no digits to read.
    if (i >= text.size()) return std::nullopt;
    for (int j = i; j < text.size(); ++j)
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // The value is parsed in 64 bits and then checked against the 32-bit range, so 3000000000 is
    // refused instead of being cut down by the cast. Digits too long even for 64 bits leave ok
    // false.
    if (!ok || v > INT32_MAX || v < INT32_MIN) return std::nullopt;
    return static_cast<int>(v);
}

// Fills the three running fields from a running mahadasha.
void takeRunning(VimshottariCalculationResult &r, const VimshottariMahadasha &m) {
    // Copies are taken, so the running fields stay usable whatever happens to the list the period
    // came from. Only the first running entry of each level is followed, and a level without one
    // leaves its field untouched.
    r.runningMahadasha = m;
    for (const VimshottariAntardasha &a : m.antardashas) {
        if (!a.isRunning) continue;
        r.runningAntardasha = a;
        for (const VimshottariPratyantardasha &p : a.pratyantardashas) {
            if (!p.isRunning) continue;
            r.runningPratyantardasha = p;
            break;
        }
        break;
    }
}

} // namespace

// The wall-clock form is derived on request from the stored instant and offset. Comparisons use
// the milliseconds, so a builder has to set both startMs or endMs and utcOffsetSeconds for these
// accessors to read on the birth place's clock.
QDateTime VimshottariPratyantardasha::start() const { return dasha::placeDateTime(startMs, utcOffsetSeconds); }
QDateTime VimshottariPratyantardasha::end() const { return dasha::placeDateTime(endMs, utcOffsetSeconds); }
QDateTime VimshottariAntardasha::start() const { return dasha::placeDateTime(startMs, utcOffsetSeconds); }
QDateTime VimshottariAntardasha::end() const { return dasha::placeDateTime(endMs, utcOffsetSeconds); }
QDateTime VimshottariMahadasha::start() const { return dasha::placeDateTime(startMs, utcOffsetSeconds); }
QDateTime VimshottariMahadasha::end() const { return dasha::placeDateTime(endMs, utcOffsetSeconds); }

// start and end bound the period as shown, while cycleStart is where its antardashas are laid out
// from. The two starts differ for a period already under way at birth, whose earlier sub-periods
// must be counted but not listed.
VimshottariMahadasha VimshottariDashaService::buildMahadasha(const QString &planet, std::int64_t start,
                                                             std::int64_t end, double years,
                                                             std::int64_t cycleStart, std::int64_t now,
                                                             int utcOffsetSeconds) {
    VimshottariMahadasha m;
    m.planet = planet;
    const int li = lordIndex(planet);
    if (li >= 0) {
        const DashaLord &l = lordTable()[static_cast<size_t>(li)];
        m.displayName = l.transliteration;
        m.glyph = l.glyph;
        m.color = l.color;
        m.effectText = lordEffects()[static_cast<size_t>(li)];
    } else {
        // A name without a table entry is shown as it came, with the neutral glyph and colour;
        // effectText keeps its default.
        m.displayName = planet;
        m.glyph = otherLordGlyph();
        m.color = kOtherLordColor;
    }
    m.startMs = start;
    m.endMs = end;
    m.years = years;
    m.utcOffsetSeconds = utcOffsetSeconds;
    // The timing covers start to end only, so for the birth lord the total and the elapsed share
    // count from birth and not from the beginning of its full term.
    const dasha::Timing t = dasha::timingOf(start, end, now);
    m.isRunning = t.current;
    m.totalDays = t.totalDays;
    m.elapsedFraction = t.elapsedFraction;
    m.remainingDays = t.remainingDays;
    // A lord outside the table has no sub-periods; its whole length is its own.
    const double known = lordYears(planet);
    // The full term is passed on, not `years`, which for the birth lord is just the balance. With
    // 10 of Venus's 20 years left, the sub-periods must still have the lengths of a 20-year term;
    // scaling them to 10 would move each boundary.
    m.antardashas = buildAntardashas(end, planet, start, now, cycleStart, known > 0 ? known : years,
                                     utcOffsetSeconds);
    return m;
}

// Appends further rounds of the same lords until untilMs is covered; the last one added may run
// past it. The existing periods are copied with the running flags they already have, and `now`
// marks only the added ones.
QList<VimshottariMahadasha>
VimshottariDashaService::continuedMahadashas(const VimshottariCalculationResult &result, std::int64_t untilMs,
                                             std::int64_t now) {
    QList<VimshottariMahadasha> out = result.mahadashas;
    if (out.isEmpty()) return out;
    std::int64_t start = out.last().endMs;
    while (start < untilMs) {
        const std::int64_t cycleStart = start;
        for (qsizetype i = 0; i < result.mahadashas.size() && start < untilMs; ++i) {
            const VimshottariMahadasha &prior = result.mahadashas[i];
            const double known = lordYears(prior.planet);
            // A table lord returns with its full term, so a birth lord that had a balance of 10
            // years out of 20 gets 20 in the next round. A name outside the table repeats the
            // length it was given before.
            const double years = known > 0 ? known : prior.years;
            const std::int64_t end = start + dasha::yearsToMs(years);
            // An added period begins at its own start, so start also serves as cycleStart and none
            // of its antardashas is clipped.
            out.push_back(buildMahadasha(prior.planet, start, end, years, start, now, result.utcOffsetSeconds));
            start = end;
        }
        // Ends the loop when a whole round has not moved start forward, as with lengths of zero,
        // which would otherwise repeat forever.
        if (start <= cycleStart) break;
    }
    return out;
}

int VimshottariDashaService::lordIndex(const QString &lord) { return vimshottariLordIndex(lord); }

// Zero stands for a name outside the table. Callers test for a value above 0 and put in a length
// of their own otherwise.
double VimshottariDashaService::lordYears(const QString &lord) {
    const int i = lordIndex(lord);
    return i < 0 ? 0 : lordTable()[static_cast<size_t>(i)].years;
}

const VimshottariCalculationResult &VimshottariDashaService::placeholder() {
    // Built once, on the first call, and handed out by const reference, so a caller that wants to
    // change it needs a copy.
    static const VimshottariCalculationResult p = [] {
        VimshottariCalculationResult r;
        r.nakshatraName = QStringLiteral("Unknown");
        // No Moon or no birth moment: no number, lord, pada or sign is read.
        r.nakshatraNumber = 0;
        r.pada = 0;
        r.moonLongitude = 0;
        r.moonDegree = 0;
        r.balanceText = QStringLiteral("Pending Calculation");
        r.computedLocally = false;
        return r;
    }();
    return p;
}

// Gives the birth as wall-clock digits. The Qt::UTC label is not a zone claim: it keeps the
// machine's own zone and daylight saving out, and the real offset is applied later in
// _calculateAt.
std::optional<QDateTime> VimshottariDashaService::parseBirthDateTime(const QString &dob,
                                                                     const QString &tob) {
    std::optional<QDateTime> date = parseDate(dob);
    // Text that does not parse as a whole is tried again up to its first blank, which covers a
    // date followed by something else.
    if (!date) {
        const QString trimmed = dob.trimmed();
        const int blank = trimmed.indexOf(QLatin1Char(' '));
        if (blank >= 0) date = parseDate(trimmed.left(blank));
    }
    if (!date || !date->isValid()) return std::nullopt;

    // The date's own time is the starting value. Hour and minute are replaced independently, so a
    // piece of tob that is not a whole number leaves the corresponding value from the date in
    // place, and a tob without a colon changes neither.
    int hour = date->time().hour();
    int minute = date->time().minute();
    if (tob.contains(QLatin1Char(':'))) {
        const QStringList pieces = tob.trimmed().split(QLatin1Char(':'));
        if (const auto h = strictInt(pieces[0])) hour = *h;
        if (pieces.size() >= 2) {
            const QString &second = pieces[1];
            const int blank = second.indexOf(QLatin1Char(' '));
            if (const auto m = strictInt(blank >= 0 ? second.left(blank) : second)) minute = *m;
        }
    }
    const QDate d = date->date();
    const QDateTime dt = rolledDateTime(d.year(), d.month(), d.day(), hour, minute, 0, 0, Qt::UTC);
    if (!dt.isValid()) return std::nullopt;
    return dt;
}

std::optional<Planet> VimshottariDashaService::findMoon(const QList<Planet> &planets) {
    for (const Planet &p : planets) {
        // Trimming and lower-casing let "Moon", " MOON " and "Chandra" all match. The first match
        // in list order is used.
        const QString n = p.name.trimmed().toLower();
        if (n == QLatin1String("moon") || n == QLatin1String("chandra")) return p;
    }
    return std::nullopt;
}

// Divides the span it is given among nine lords, beginning with the antardasha's own, each taking
// its years out of 120. In a span of 1200 days Venus, with 20 years, gets 200 days.
QList<VimshottariPratyantardasha> VimshottariDashaService::_buildPratyantars(std::int64_t end,
                                                                             int lordIdx,
                                                                             std::int64_t start,
                                                                             std::int64_t now,
                                                                             int offset) {
    QList<VimshottariPratyantardasha> list;
    // An unknown lord or a span shorter than one millisecond gives no rows, so there is no
    // division of an empty or reversed period.
    if (lordIdx < 0 || end - start < 1) return list;
    const auto &t = lordTable();
    const double d = static_cast<double>(end - start);
    list.reserve(9);
    std::int64_t cursor = start;
    for (int i = 0; i < 9; ++i) {
        const DashaLord &sub = t[static_cast<size_t>((lordIdx + i) % 9)];
        // Each length is rounded to a whole millisecond, so nine of them may miss the total
        // slightly. Setting the last end to `end` absorbs that and leaves no gap before the next
        // antardasha.
        const std::int64_t e = i == 8 ? end : cursor + dasha::roundMs(sub.years / 120.0 * d);
        VimshottariPratyantardasha p;
        p.lord = sub.name;
        p.startMs = cursor;
        p.endMs = e;
        // Start is included and end is not, so a moment exactly on a boundary belongs to the later
        // period and two neighbours are not both running.
        p.isRunning = cursor <= now && now < e;
        p.utcOffsetSeconds = offset;
        list.push_back(p);
        cursor = e;
    }
    return list;
}

// Walks the nine sub-periods from cycleStart and keeps what lies after clipStart. Take a Venus
// term of 20 years with birth 10 years in: Venus, Sun, Moon and Mars end after 3.33, 4.33, 6 and
// 7.17 years and are dropped. Rahu ends at 10.17, so it becomes the first entry, cut to its last
// 0.17 years.
QList<VimshottariAntardasha> VimshottariDashaService::buildAntardashas(std::int64_t mahaEnd,
                                                                       const QString &lord,
                                                                       std::int64_t clipStart,
                                                                       std::int64_t now,
                                                                       std::int64_t cycleStart,
                                                                       double mahaYears,
                                                                       int utcOffsetSeconds) {
    QList<VimshottariAntardasha> list;
    const int mi = lordIndex(lord);
    if (mi < 0) return list;
    const auto &t = lordTable();
    list.reserve(9);
    std::int64_t cursor = cycleStart;
    for (int i = 0; i < 9; ++i) {
        const DashaLord &sub = t[static_cast<size_t>((mi + i) % 9)];
        // The ninth sub-period closes exactly on mahaEnd, taking up the rounding of the eight
        // before it. If the cursor is already at or past mahaEnd, the computed length is used
        // instead, so the end does not fall before its own start.
        const std::int64_t end =
            (i == 8 && cursor < mahaEnd)
                ? mahaEnd
                : cursor + dasha::roundMs((sub.years / 120.0) * (mahaYears * 365.25) * 86400000.0);
        // The cursor advances for dropped sub-periods too; otherwise the later ones would begin
        // too early.
        if (end > clipStart) {
            VimshottariAntardasha a;
            a.mahadashaLord = lord;
            a.lord = sub.name;
            a.glyph = sub.glyph;
            a.color = sub.color;
            a.startMs = std::max(cursor, clipStart);
            a.endMs = end;
            a.isRunning = a.startMs <= now && now < end;
            a.utcOffsetSeconds = utcOffsetSeconds;
            const std::int64_t length = dasha::wholeDays(a.startMs, end);
            a.lengthInDays = static_cast<double>(length);
            // std::clamp needs its lower bound not above its upper one, hence the test on length.
            // A running sub-period of less than one whole day keeps the default remainingDays.
            if (a.isRunning && length > 0)
                a.remainingDays =
                    static_cast<int>(std::clamp<std::int64_t>(dasha::wholeDays(now, end), 0, length));
            // (mi + i) % 9 is the index of this sub-period's own lord, with which its
            // pratyantardashas have to begin. They divide the length left after clipping.
            a.pratyantardashas = _buildPratyantars(end, (mi + i) % 9, a.startMs, now, utcOffsetSeconds);
            list.push_back(std::move(a));
        }
        cursor = end;
    }
    return list;
}

// The share of the nakshatra the Moon has still to cross is the share of the lord's term left at
// birth. At 20° the Moon is 6°40' into the second span of 13°20'; half remains, so Venus has 10 of
// its 20 years left.
double VimshottariDashaService::birthBalanceYears(double moonLongitude) {
    const double L = moonLongitude;
    const int k = floorIndex(L / kNakshatraSpan, 27);
    const double p = L - k * kNakshatraSpan;
    // The clamp keeps rounding at a span's edge from giving a slightly negative balance or one
    // above the full term.
    const double r = std::clamp(kNakshatraSpan - p, 0.0, kNakshatraSpan);
    return r / kNakshatraSpan * lordTable()[static_cast<size_t>(k % 9)].years;
}

// Lays nine periods end to end from birth, the first holding only the balance. The 27 nakshatras
// run through the nine lords three times, so k modulo 9 names the first lord. Each start is the
// previous end, which leaves neither gaps nor overlaps.
std::array<MahadashaSpan, 9> VimshottariDashaService::mahadashaSpans(double moonLongitude,
                                                                     std::int64_t birthMs) {
    const int k = floorIndex(moonLongitude / kNakshatraSpan, 27);
    const auto &t = lordTable();
    std::array<MahadashaSpan, 9> spans;
    std::int64_t start = birthMs;
    for (int i = 0; i < 9; ++i) {
        MahadashaSpan &s = spans[static_cast<size_t>(i)];
        s.lordIndex = (k + i) % 9;
        s.years = i == 0 ? birthBalanceYears(moonLongitude) : t[static_cast<size_t>(s.lordIndex)].years;
        s.startMs = start;
        s.endMs = start + dasha::yearsToMs(s.years);
        start = s.endMs;
    }
    return spans;
}

// Expects a usable longitude; _calculateAt filters out missing ones. At 45° the index k is 3 and p
// is 5°, which gives nakshatra 4, pada 2, the Moon as first lord, and 15° within the second sign.
VimshottariCalculationResult VimshottariDashaService::_calculateLocal(double moonLongitude,
                                                                      std::int64_t birthMs,
                                                                      std::int64_t nowMs, int offset) {
    const double L = moonLongitude;
    const int k = floorIndex(L / kNakshatraSpan, 27);
    const double p = L - k * kNakshatraSpan;
    const auto &t = lordTable();
    const DashaLord &first = t[static_cast<size_t>(k % 9)];
    const double balance = birthBalanceYears(L);

    VimshottariCalculationResult res;
    res.nakshatraNumber = k + 1;
    res.nakshatraName = LocalKundliCalculator::nakshatraNames()[static_cast<size_t>(k)];
    res.pada = floorIndex(p / kPadaSpan, 4) + 1;
    res.firstLord = first.name;
    res.moonLongitude = L;
    res.moonSign = signName(floorIndex(posMod(L, 360.0) / 30.0, 12));
    res.moonDegree = posMod(L, 30.0);
    res.computedLocally = true;
    res.utcOffsetSeconds = offset;

    // Splits the balance into years, months and days by taking the whole part and carrying on the
    // remainder. 7.3 years leaves 3.6 months, and 0.6 of a month of 30.4375 days is 18.26, so the
    // text reads 7 Y, 3 M, 18 D.
    const double wholeYears = std::floor(balance);
    const double m = (balance - wholeYears) * 12.0;
    const double wholeMonths = std::floor(m);
    res.balanceText = first.name + QStringLiteral(" \u00B7 ") +
                      QString::number(static_cast<qint64>(wholeYears)) + QStringLiteral(" Y, ") +
                      QString::number(static_cast<qint64>(wholeMonths)) + QStringLiteral(" M, ") +
                      QString::number(std::llround((m - wholeMonths) * 30.4375)) +
                      QStringLiteral(" D");

    res.mahadashas.reserve(9);
    const std::array<MahadashaSpan, 9> spans = mahadashaSpans(L, birthMs);
    // The first span is recognised below by its address, so s must remain a reference; a copy
    // would never match and the birth lord would lose its layout from before birth.
    for (const MahadashaSpan &s : spans) {
        const DashaLord &l = t[static_cast<size_t>(s.lordIndex)];
        // The birth lord's antardashas are laid out from the start of its full
        // period, before birth, and clipped at birth.
        const std::int64_t cycleStart = &s == &spans.front() ? s.endMs - dasha::yearsToMs(l.years) : s.startMs;
        VimshottariMahadasha md = buildMahadasha(l.name, s.startMs, s.endMs, s.years, cycleStart, nowMs, offset);
        // The running copies must be taken before md is moved into the list on the next line. Once
        // a running period is found, later ones are not considered.
        if (md.isRunning && !res.runningMahadasha) takeRunning(res, md);
        res.mahadashas.push_back(std::move(md));
    }
    return res;
}

// Builds the result from the chart's rows, keeping their order and dates. rows must not be empty,
// as the first one supplies the lord and the balance text; _calculateAt checks this before
// calling.
VimshottariCalculationResult
VimshottariDashaService::_calculateFromServerFallback(const QList<Dasha> &rows,
                                                      std::int64_t birthMs,
                                                      const std::optional<Planet> &moon,
                                                      std::int64_t nowMs, int offset) {
    VimshottariCalculationResult res;
    res.utcOffsetSeconds = offset;
    res.mahadashas.reserve(rows.size());
    bool firstRow = true;
    // A row's date is read on the birth place's clock (midnight for a date alone).
    const auto instantOf = [offset](const QDateTime &d) { return dasha::instantOfWall(d, offset); };
    for (const Dasha &row : rows) {
        const std::optional<QDateTime> s = parseDate(row.startDate);
        // A start that cannot be read falls back to the birth instant, and an unreadable end to
        // 365 days after the start, so each row still gives a period.
        const std::int64_t start = s && s->isValid() ? instantOf(*s) : birthMs;
        const std::optional<QDateTime> e = parseDate(row.endDate);
        const std::int64_t end = e && e->isValid() ? instantOf(*e) : start + 365 * kDayMs;
        const double known = lordYears(row.planet);
        const double years = known > 0 ? known : kOtherYears;

        // The first row is taken as already under way at birth, so its full term is counted back
        // from its end. A Venus row covering 10 years is laid out from 10 years before its start,
        // and start then clips it.
        const std::int64_t cycleStart = firstRow ? end - dasha::yearsToMs(years) : start;
        VimshottariMahadasha md = buildMahadasha(row.planet, start, end, years, cycleStart, nowMs, offset);
        if (md.isRunning) {
            // Rows may overlap: the last running row wins, and a level found
            // empty keeps what an earlier row gave it.
            res.runningMahadasha = md;
            for (const VimshottariAntardasha &a : md.antardashas) {
                if (!a.isRunning) continue;
                res.runningAntardasha = a;
                for (const VimshottariPratyantardasha &p : a.pratyantardashas) {
                    if (!p.isRunning) continue;
                    res.runningPratyantardasha = p;
                    break;
                }
                break;
            }
        }
        res.mahadashas.push_back(std::move(md));
        firstRow = false;
    }

    res.nakshatraName = moon && !moon->nakshatra.isEmpty() ? moon->nakshatra
                                                           : QStringLiteral("From Chart");
    // The Moon's own star and pada, 0 where the chart gives none.
    res.nakshatraNumber = moon ? nakshatraIndexOf(moon->nakshatra) + 1 : 0;
    res.firstLord = rows.first().planet;
    // Pada text that is not a plain whole number counts as absent and gives 0.
    res.pada = moon ? strictInt(moon->nakshatraPada.trimmed()).value_or(0) : 0;
    res.moonLongitude = moon ? moon->effectiveFullDegree() : 0;
    res.moonSign = moon ? moon->sign : QString(); // the rows tell no sign of their own
    res.moonDegree = moon ? moon->degree : 0;
    res.balanceText = rows.first().balance.isEmpty() ? QStringLiteral("Calculated")
                                                     : rows.first().balance;
    res.computedLocally = false;
    return res;
}

VimshottariCalculationResult VimshottariDashaService::calculate(const QString &dob,
                                                                const QList<Planet> &planets,
                                                                const QString &tob,
                                                                double zoneHours,
                                                                const QList<Dasha> &serverDashas,
                                                                const Clock &clock) {
    return _calculateAt(parseBirthDateTime(dob, tob), zoneHours, planets, serverDashas, clock);
}

VimshottariCalculationResult VimshottariDashaService::calculate(const BirthMoment &birth,
                                                                const QList<Planet> &planets,
                                                                const QList<Dasha> &serverDashas,
                                                                const Clock &clock) {
    // Only hour and minute are taken over, so the moment falls on the whole minute, as it does
    // from parseBirthDateTime. Here too the UTC label merely holds local digits.
    const QDateTime wall(birth.local.date(), QTime(birth.local.hour, birth.local.minute), Qt::UTC);
    return _calculateAt(wall, birth.offsetHours(), planets, serverDashas, clock);
}

// Prefers the chart's own Moon longitude, then one computed from the birth moment. The local
// calculation comes first, the chart's rows serve when there is no usable longitude or it throws,
// and the placeholder is last.
VimshottariCalculationResult VimshottariDashaService::_calculateAt(const std::optional<QDateTime> &birth,
                                                                   double zoneHours,
                                                                   const QList<Planet> &planets,
                                                                   const QList<Dasha> &serverDashas,
                                                                   const Clock &clock) {
    const int offset = offsetSecondsOfHours(zoneHours);
    const std::optional<Planet> moon = findMoon(planets);

    double L = 0;
    // A stored longitude that reduces to exactly 0 (360, 720) is a real
    // position at 0° Aries, unlike a Moon without a longitude.
    bool storedAtZero = false;
    // Zero, negative and NaN values all fail this test and count as a Moon without a longitude, so
    // the position is computed if the birth is known. A stored 370 is reduced to 10.
    if (moon && moon->effectiveFullDegree() > 0) {
        L = posMod(moon->effectiveFullDegree(), 360.0);
        storedAtZero = L == 0;
    } else if (birth) {
        L = calculatePreciseMoonLongitude(*birth, zoneHours);
    }

    // Every period is anchored to the birth instant, so without one even the chart's rows are not
    // used.
    if (!birth) return placeholder();
    // The clock is read once and the value passed down, so the running flags of all three levels
    // refer to the same moment.
    const std::int64_t nowMs = clock.now().toMSecsSinceEpoch();

    if (L > 0 || storedAtZero) { // false for NaN
        try {
            return _calculateLocal(L, dasha::instantOfWall(*birth, offset), nowMs, offset);
        } catch (const std::exception &e) {
            // The exception is logged and goes no further; control falls through to the rows
            // below, or to the placeholder if there are none.
            qCDebug(lcDasha).noquote() << QStringLiteral("[Vimshottari] Local calculation error: ")
                                              + QString::fromUtf8(e.what())
                                              + QStringLiteral(". Falling back to server.");
        }
    }
    if (!serverDashas.isEmpty())
        return _calculateFromServerFallback(serverDashas, dasha::instantOfWall(*birth, offset), moon, nowMs,
                                            offset);
    return placeholder();
}

} // namespace vt
