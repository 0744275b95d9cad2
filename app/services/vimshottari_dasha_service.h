#pragma once
#include "models/kundli_model.h"
#include "services/clock.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The Vimshottari dasha timeline of a birth chart in three levels, with the
// periods that run at the moment of the calculation. Period boundaries are
// instants (milliseconds since the epoch) on the device's local timeline; the
// start()/end() getters give them as local date-times.
namespace vt {

// Third level: only its running flag matters to callers; lord and bounds are
// kept for tools that print the whole tree.
struct VimshottariPratyantardasha {
    QString lord;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    bool isRunning = false;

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
    QList<VimshottariMahadasha> mahadashas;
    std::optional<VimshottariMahadasha> runningMahadasha;
    std::optional<VimshottariAntardasha> runningAntardasha;
    std::optional<VimshottariPratyantardasha> runningPratyantardasha;
};

class VimshottariDashaService {
public:
    // The timeline of a chart: computed from the Moon when its longitude is
    // usable (or computable from the birth moment), else rebuilt from the
    // chart's own dasha rows, else the shared placeholder. Reads `clock` once.
    static VimshottariCalculationResult calculate(const QString &dob, const QList<Planet> &planets,
                                                  const QString &tob,
                                                  const QList<Dasha> &serverDashas = {},
                                                  const Clock &clock = SystemClock::instance());

    // The birth moment as a local date-time: the date text (parseDate, else
    // its part before the first blank) with the hour and minute of the time
    // text ("10:30 PM" gives 10:30). Nothing when the date cannot be read.
    static std::optional<QDateTime> parseBirthDateTime(const QString &dob, const QString &tob);

    // The first planet named Moon or Chandra (trimmed, any case).
    static std::optional<Planet> findMoon(const QList<Planet> &planets);

    // Antardashas of a mahadasha of `lord` (years `mahaYears`) laid out from
    // `cycleStart` in full proportions and clipped at `clipStart`; the last
    // one ends exactly at `mahaEnd`. Empty for a name outside the nine lords.
    static QList<VimshottariAntardasha> buildAntardashas(std::int64_t mahaEnd, const QString &lord,
                                                         std::int64_t clipStart, std::int64_t now,
                                                         std::int64_t cycleStart, double mahaYears);

    // The lord table: years of a lord (0 when the name is not one of the nine).
    static double lordYears(const QString &lord);
    // Index 0..8 of a lord in the Vimshottari order, or -1.
    static int lordIndex(const QString &lord);

    // The placeholder returned when neither the Moon nor the rows give a timeline.
    static const VimshottariCalculationResult &placeholder();

private:
    static VimshottariCalculationResult _calculateLocal(double moonLongitude, std::int64_t birthMs,
                                                        std::int64_t nowMs);
    static VimshottariCalculationResult
    _calculateFromServerFallback(const QList<Dasha> &rows, const QDateTime &birth,
                                 const std::optional<Planet> &moon, std::int64_t nowMs);
    static QList<VimshottariPratyantardasha> _buildPratyantars(std::int64_t end, int lordIdx,
                                                               std::int64_t start,
                                                               std::int64_t now);
};

} // namespace vt
