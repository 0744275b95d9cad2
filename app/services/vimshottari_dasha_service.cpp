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
    if (text.isEmpty()) return std::nullopt;
    int i = 0;
    if (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')) i = 1;
    if (i >= text.size()) return std::nullopt;
    for (int j = i; j < text.size(); ++j)
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v > INT32_MAX || v < INT32_MIN) return std::nullopt;
    return static_cast<int>(v);
}

VimshottariMahadasha makeMahadasha(const QString &planet, std::int64_t start, std::int64_t end,
                                   double years, std::int64_t now) {
    VimshottariMahadasha m;
    m.planet = planet;
    const int li = VimshottariDashaService::lordIndex(planet);
    if (li >= 0) {
        const DashaLord &l = lordTable()[static_cast<size_t>(li)];
        m.displayName = l.transliteration;
        m.glyph = l.glyph;
        m.color = l.color;
        m.effectText = lordEffects()[static_cast<size_t>(li)];
    } else {
        m.displayName = planet;
        m.glyph = otherLordGlyph();
        m.color = kOtherLordColor;
    }
    m.startMs = start;
    m.endMs = end;
    m.years = years;
    const dasha::Timing t = dasha::timingOf(start, end, now);
    m.isRunning = t.current;
    m.totalDays = t.totalDays;
    m.elapsedFraction = t.elapsedFraction;
    m.remainingDays = t.remainingDays;
    return m;
}

// Fills the three running fields from a running mahadasha.
void takeRunning(VimshottariCalculationResult &r, const VimshottariMahadasha &m) {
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

QDateTime VimshottariPratyantardasha::start() const { return dasha::localDateTime(startMs); }
QDateTime VimshottariPratyantardasha::end() const { return dasha::localDateTime(endMs); }
QDateTime VimshottariAntardasha::start() const { return dasha::localDateTime(startMs); }
QDateTime VimshottariAntardasha::end() const { return dasha::localDateTime(endMs); }
QDateTime VimshottariMahadasha::start() const { return dasha::localDateTime(startMs); }
QDateTime VimshottariMahadasha::end() const { return dasha::localDateTime(endMs); }

int VimshottariDashaService::lordIndex(const QString &lord) { return vimshottariLordIndex(lord); }

double VimshottariDashaService::lordYears(const QString &lord) {
    const int i = lordIndex(lord);
    return i < 0 ? 0 : lordTable()[static_cast<size_t>(i)].years;
}

const VimshottariCalculationResult &VimshottariDashaService::placeholder() {
    static const VimshottariCalculationResult p = [] {
        VimshottariCalculationResult r;
        r.nakshatraName = QStringLiteral("Unknown");
        r.nakshatraNumber = 1;
        r.firstLord = QStringLiteral("Ketu");
        r.pada = 1;
        r.moonLongitude = 0;
        r.moonSign = QStringLiteral("Aries");
        r.moonDegree = 0;
        r.balanceText = QStringLiteral("Pending Calculation");
        r.computedLocally = false;
        return r;
    }();
    return p;
}

std::optional<QDateTime> VimshottariDashaService::parseBirthDateTime(const QString &dob,
                                                                     const QString &tob) {
    std::optional<QDateTime> date = parseDate(dob);
    if (!date) {
        const QString trimmed = dob.trimmed();
        const int blank = trimmed.indexOf(QLatin1Char(' '));
        if (blank >= 0) date = parseDate(trimmed.left(blank));
    }
    if (!date || !date->isValid()) return std::nullopt;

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
    const QDateTime dt = rolledDateTime(d.year(), d.month(), d.day(), hour, minute, 0, 0,
                                        Qt::LocalTime);
    if (!dt.isValid()) return std::nullopt;
    return dt;
}

std::optional<Planet> VimshottariDashaService::findMoon(const QList<Planet> &planets) {
    for (const Planet &p : planets) {
        const QString n = p.name.trimmed().toLower();
        if (n == QLatin1String("moon") || n == QLatin1String("chandra")) return p;
    }
    return std::nullopt;
}

QList<VimshottariPratyantardasha> VimshottariDashaService::_buildPratyantars(std::int64_t end,
                                                                             int lordIdx,
                                                                             std::int64_t start,
                                                                             std::int64_t now) {
    QList<VimshottariPratyantardasha> list;
    if (lordIdx < 0 || end - start < 1) return list;
    const auto &t = lordTable();
    const double d = static_cast<double>(end - start);
    list.reserve(9);
    std::int64_t cursor = start;
    for (int i = 0; i < 9; ++i) {
        const DashaLord &sub = t[static_cast<size_t>((lordIdx + i) % 9)];
        const std::int64_t e = i == 8 ? end : cursor + dasha::roundMs(sub.years / 120.0 * d);
        VimshottariPratyantardasha p;
        p.lord = sub.name;
        p.startMs = cursor;
        p.endMs = e;
        p.isRunning = cursor <= now && now < e;
        list.push_back(p);
        cursor = e;
    }
    return list;
}

QList<VimshottariAntardasha> VimshottariDashaService::buildAntardashas(std::int64_t mahaEnd,
                                                                       const QString &lord,
                                                                       std::int64_t clipStart,
                                                                       std::int64_t now,
                                                                       std::int64_t cycleStart,
                                                                       double mahaYears) {
    QList<VimshottariAntardasha> list;
    const int mi = lordIndex(lord);
    if (mi < 0) return list;
    const auto &t = lordTable();
    list.reserve(9);
    std::int64_t cursor = cycleStart;
    for (int i = 0; i < 9; ++i) {
        const DashaLord &sub = t[static_cast<size_t>((mi + i) % 9)];
        const std::int64_t end =
            (i == 8 && cursor < mahaEnd)
                ? mahaEnd
                : cursor + dasha::roundMs((sub.years / 120.0) * (mahaYears * 365.25) * 86400000.0);
        if (end > clipStart) {
            VimshottariAntardasha a;
            a.mahadashaLord = lord;
            a.lord = sub.name;
            a.glyph = sub.glyph;
            a.color = sub.color;
            a.startMs = std::max(cursor, clipStart);
            a.endMs = end;
            a.isRunning = a.startMs <= now && now < end;
            const std::int64_t length = dasha::wholeDays(a.startMs, end);
            a.lengthInDays = static_cast<double>(length);
            if (a.isRunning && length > 0)
                a.remainingDays =
                    static_cast<int>(std::clamp<std::int64_t>(dasha::wholeDays(now, end), 0, length));
            a.pratyantardashas = _buildPratyantars(end, (mi + i) % 9, a.startMs, now);
            list.push_back(std::move(a));
        }
        cursor = end;
    }
    return list;
}

VimshottariCalculationResult VimshottariDashaService::_calculateLocal(double moonLongitude,
                                                                      std::int64_t birthMs,
                                                                      std::int64_t nowMs) {
    const double L = moonLongitude;
    const int k = floorIndex(L / kNakshatraSpan, 27);
    const double p = L - k * kNakshatraSpan;
    const double r = std::clamp(kNakshatraSpan - p, 0.0, kNakshatraSpan);
    const auto &t = lordTable();
    const DashaLord &first = t[static_cast<size_t>(k % 9)];
    const double balance = r / kNakshatraSpan * first.years;

    VimshottariCalculationResult res;
    res.nakshatraNumber = k + 1;
    res.nakshatraName = LocalKundliCalculator::nakshatraNames()[static_cast<size_t>(k)];
    res.pada = floorIndex(p / kPadaSpan, 4) + 1;
    res.firstLord = first.name;
    res.moonLongitude = L;
    res.moonSign = signName(floorIndex(posMod(L, 360.0) / 30.0, 12));
    res.moonDegree = posMod(L, 30.0);
    res.computedLocally = true;

    const double wholeYears = std::floor(balance);
    const double m = (balance - wholeYears) * 12.0;
    const double wholeMonths = std::floor(m);
    res.balanceText = first.name + QStringLiteral(" \u00B7 ") +
                      QString::number(static_cast<qint64>(wholeYears)) + QStringLiteral(" Y, ") +
                      QString::number(static_cast<qint64>(wholeMonths)) + QStringLiteral(" M, ") +
                      QString::number(std::llround((m - wholeMonths) * 30.4375)) +
                      QStringLiteral(" D");

    const std::int64_t e1 = birthMs + dasha::yearsToMs(balance);
    const std::int64_t t0 = e1 - dasha::yearsToMs(first.years);

    res.mahadashas.reserve(9);
    std::int64_t start = birthMs;
    for (int i = 0; i < 9; ++i) {
        const DashaLord &l = t[static_cast<size_t>((k + i) % 9)];
        const std::int64_t end = i == 0 ? e1 : start + dasha::yearsToMs(l.years);
        VimshottariMahadasha md = makeMahadasha(l.name, start, end, i == 0 ? balance : l.years, nowMs);
        md.antardashas = i == 0 ? buildAntardashas(e1, l.name, birthMs, nowMs, t0, l.years)
                                : buildAntardashas(end, l.name, start, nowMs, start, l.years);
        if (md.isRunning && !res.runningMahadasha) takeRunning(res, md);
        res.mahadashas.push_back(std::move(md));
        start = end;
    }
    return res;
}

VimshottariCalculationResult
VimshottariDashaService::_calculateFromServerFallback(const QList<Dasha> &rows,
                                                      const QDateTime &birth,
                                                      const std::optional<Planet> &moon,
                                                      std::int64_t nowMs) {
    VimshottariCalculationResult res;
    const std::int64_t birthMs = birth.toMSecsSinceEpoch();
    res.mahadashas.reserve(rows.size());
    bool firstRow = true;
    for (const Dasha &row : rows) {
        const std::optional<QDateTime> s = parseDate(row.startDate);
        const std::int64_t start = s && s->isValid() ? s->toMSecsSinceEpoch() : birthMs;
        const std::optional<QDateTime> e = parseDate(row.endDate);
        const std::int64_t end = e && e->isValid() ? e->toMSecsSinceEpoch() : start + 365 * kDayMs;
        const double known = lordYears(row.planet);
        const double years = known > 0 ? known : kOtherYears;

        VimshottariMahadasha md = makeMahadasha(row.planet, start, end, years, nowMs);
        const std::int64_t cycleStart = firstRow ? end - dasha::yearsToMs(years) : start;
        md.antardashas = buildAntardashas(end, row.planet, start, nowMs, cycleStart, years);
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
    res.nakshatraNumber = 1;
    res.firstLord = rows.first().planet;
    res.pada = moon ? strictInt(moon->nakshatraPada.trimmed()).value_or(1) : 1;
    res.moonLongitude = moon ? moon->effectiveFullDegree() : 0;
    res.moonSign = moon && !moon->sign.isEmpty() ? moon->sign : QStringLiteral("Aries");
    res.moonDegree = moon ? moon->degree : 0;
    res.balanceText = rows.first().balance.isEmpty() ? QStringLiteral("Calculated")
                                                     : rows.first().balance;
    res.computedLocally = false;
    return res;
}

VimshottariCalculationResult VimshottariDashaService::calculate(const QString &dob,
                                                                const QList<Planet> &planets,
                                                                const QString &tob,
                                                                const QList<Dasha> &serverDashas,
                                                                const Clock &clock) {
    const std::optional<QDateTime> birth = parseBirthDateTime(dob, tob);
    const std::optional<Planet> moon = findMoon(planets);

    double L = 0;
    // A stored longitude that reduces to exactly 0 (360, 720) is a real
    // position at 0° Aries, unlike a Moon without a longitude.
    bool storedAtZero = false;
    if (moon && moon->effectiveFullDegree() > 0) {
        L = posMod(moon->effectiveFullDegree(), 360.0);
        storedAtZero = L == 0;
    } else if (birth) {
        L = calculatePreciseMoonLongitude(*birth);
    }

    if (!birth) return placeholder();
    const std::int64_t nowMs = clock.now().toMSecsSinceEpoch();

    if (L > 0 || storedAtZero) { // false for NaN
        try {
            return _calculateLocal(L, birth->toMSecsSinceEpoch(), nowMs);
        } catch (const std::exception &e) {
            qCDebug(lcDasha).noquote() << QStringLiteral("[Vimshottari] Local calculation error: ")
                                              + QString::fromUtf8(e.what())
                                              + QStringLiteral(". Falling back to server.");
        }
    }
    if (!serverDashas.isEmpty()) return _calculateFromServerFallback(serverDashas, *birth, moon, nowMs);
    return placeholder();
}

} // namespace vt
