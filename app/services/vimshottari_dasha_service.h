#pragma once
#include "models/kundli_model.h"
#include "services/clock.h"
#include "utils/birth_moment.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The Vimshottari dasha timeline of a birth chart in three levels, with the
// periods that run at the moment of the calculation. Period boundaries are
// instants (milliseconds since the epoch); the start()/end() getters give them
// on the birth place's clock (its offset from UTC), whatever the computer's
// own zone.
namespace vt {

// Third level: only its running flag matters to callers; lord and bounds are
// kept for tools that print the whole tree.
struct VimshottariPratyantardasha {
    QString lord;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    bool isRunning = false;
    int utcOffsetSeconds = 0; // of the birth place's clock

    QDateTime start() const;
    QDateTime end() const;
};

struct VimshottariAntardasha {
    QString mahadashaLord;
    QString lord;
    QString glyph;
    quint32 color = 0;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0; // exclusive
    double lengthInDays = 0; // whole days from start to end
    bool isRunning = false;
    int remainingDays = 0;
    int utcOffsetSeconds = 0;
    QList<VimshottariPratyantardasha> pratyantardashas;

    QDateTime start() const;
    QDateTime end() const;
};

struct VimshottariMahadasha {
    QString planet;
    QString displayName;
    QString glyph;
    quint32 color = 0;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0; // exclusive
    double years = 0; // the balance (a fraction) for the first local mahadasha
    bool isRunning = false;
    double elapsedFraction = 0;
    int remainingDays = 0;
    int totalDays = 0;
    QList<VimshottariAntardasha> antardashas;
    QString effectText;
    int utcOffsetSeconds = 0;

    QDateTime start() const;
    QDateTime end() const;
};

struct VimshottariCalculationResult {
    QString nakshatraName;
    int nakshatraNumber = 1;
    QString firstLord;
    int pada = 1;
    double moonLongitude = 0;
    QString moonSign;
    double moonDegree = 0;
    QString balanceText;
    bool computedLocally = false;
    int utcOffsetSeconds = 0; // the clock every date of the timeline is read on
    QList<VimshottariMahadasha> mahadashas;
    std::optional<VimshottariMahadasha> runningMahadasha;
    std::optional<VimshottariAntardasha> runningAntardasha;
    std::optional<VimshottariPratyantardasha> runningPratyantardasha;
};

// One mahadasha's bounds: the birth lord's balance first, the others in full.
struct MahadashaSpan {
    int lordIndex = 0; // in vimshottariLords()
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    double years = 0;
};

class VimshottariDashaService {
public:
    // The timeline of a chart born at the wall clock `dob` `tob` of a place
    // `zoneHours` east of UTC: computed from the Moon when its longitude is
    // usable (or computable from the birth moment), else rebuilt from the
    // chart's own dasha rows, else the shared placeholder. Reads `clock` once.
    static VimshottariCalculationResult calculate(const QString &dob, const QList<Planet> &planets,
                                                  const QString &tob, double zoneHours,
                                                  const QList<Dasha> &serverDashas = {},
                                                  const Clock &clock = SystemClock::instance());

    // The same from the birth moment: its clock to the minute, the birth
    // place's offset.
    static VimshottariCalculationResult calculate(const BirthMoment &birth, const QList<Planet> &planets,
                                                  const QList<Dasha> &serverDashas = {},
                                                  const Clock &clock = SystemClock::instance());

    // The birth wall clock, its fields as written (Qt::UTC spec, no zone
    // implied): the date text (parseDate, else its part before the first
    // blank) with the hour and minute of the time text ("10:30 PM" gives
    // 10:30). Nothing when the date cannot be read.
    static std::optional<QDateTime> parseBirthDateTime(const QString &dob, const QString &tob);

    // The nine mahadashas from the birth instant for a sidereal Moon
    // longitude: the balance of the birth nakshatra's lord, then eight full
    // periods. The one source of every Vimshottari boundary.
    static std::array<MahadashaSpan, 9> mahadashaSpans(double moonLongitude, std::int64_t birthMs);
    // The years of the birth lord still to run at a Moon longitude.
    static double birthBalanceYears(double moonLongitude);

    // The first planet named Moon or Chandra (trimmed, any case).
    static std::optional<Planet> findMoon(const QList<Planet> &planets);

    // Antardashas of a mahadasha of `lord` (years `mahaYears`) laid out from
    // `cycleStart` in full proportions and clipped at `clipStart`; the last
    // one ends exactly at `mahaEnd`. Empty for a name outside the nine lords.
    static QList<VimshottariAntardasha> buildAntardashas(std::int64_t mahaEnd, const QString &lord,
                                                         std::int64_t clipStart, std::int64_t now,
                                                         std::int64_t cycleStart, double mahaYears,
                                                         int utcOffsetSeconds = 0);

    // One mahadasha over [start, end) with its antardashas laid out from
    // `cycleStart` and clipped at `start`, timed at `now`: the one period
    // builder of every Vimshottari timeline.
    static VimshottariMahadasha buildMahadasha(const QString &planet, std::int64_t start, std::int64_t end,
                                               double years, std::int64_t cycleStart, std::int64_t now,
                                               int utcOffsetSeconds);

    // The mahadashas of a timeline continued, every lord now in full and in the
    // same order, until they reach `untilMs` (120 years from birth for the
    // dasha tab). The result's own mahadashas come first, unchanged.
    static QList<VimshottariMahadasha> continuedMahadashas(const VimshottariCalculationResult &result,
                                                           std::int64_t untilMs, std::int64_t now);

    // The lord table: years of a lord (0 when the name is not one of the nine).
    static double lordYears(const QString &lord);
    // Index 0..8 of a lord in the Vimshottari order, or -1.
    static int lordIndex(const QString &lord);

    // The placeholder returned when neither the Moon nor the rows give a timeline.
    static const VimshottariCalculationResult &placeholder();

private:
    static VimshottariCalculationResult _calculateAt(const std::optional<QDateTime> &birthWall, double zoneHours,
                                                     const QList<Planet> &planets, const QList<Dasha> &serverDashas,
                                                     const Clock &clock);
    static VimshottariCalculationResult _calculateLocal(double moonLongitude, std::int64_t birthMs,
                                                        std::int64_t nowMs, int offset);
    static VimshottariCalculationResult
    _calculateFromServerFallback(const QList<Dasha> &rows, std::int64_t birthMs,
                                 const std::optional<Planet> &moon, std::int64_t nowMs, int offset);
    static QList<VimshottariPratyantardasha> _buildPratyantars(std::int64_t end, int lordIdx,
                                                               std::int64_t start,
                                                               std::int64_t now, int offset);
};

} // namespace vt
