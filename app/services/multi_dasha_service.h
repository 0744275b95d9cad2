#pragma once
#include "models/kundli_model.h"
#include "services/clock.h"
#include "utils/birth_moment.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

// Timelines of the 18 dasha systems of a chart, by key: eleven nakshatra-based
// systems (Vimshottari and its relatives) and seven sign-based (rashi)
// systems. Boundaries are instants (ms since the epoch); start()/end() and the
// date texts read them on the birth place's clock, never the computer's zone.
namespace vt {

struct DashaSubPeriod {
    QString lord;    // lord of the enclosing main period
    QString subLord; // this sub-period's own ruler
    QString glyph;
    quint32 color = 0;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0; // exclusive
    bool isCurrent = false;
    int utcOffsetSeconds = 0; // of the birth place's clock

    QDateTime start() const;
    QDateTime end() const;
    QString startFormatted() const; // dd/MM/yyyy of the date on the birth place's clock
    QString endFormatted() const;
    QString label() const; // "Leo - Virgo"
};

struct DashaPeriod {
    QString lord;
    QString displayName;
    QString glyph;
    quint32 color = 0;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0; // exclusive
    double years = 0;
    bool isCurrent = false;
    double elapsedFraction = 0;
    int daysRemaining = 0;
    QList<DashaSubPeriod> subPeriods;
    QString description;
    int utcOffsetSeconds = 0;

    QDateTime start() const;
    QDateTime end() const;
    QString durationLabel() const; // "7 Years", "2.5 Years", 6.96 -> "7.0 Years"
    QString startFormatted() const;
    QString endFormatted() const;
};

struct DashaSystemResult {
    QString title;
    QString nameDevanagari;
    QString category; // "Nakshatra" or "Rashi"
    int cycleYears = 0;
    QString applicabilityText;
    bool isApplicable = false;
    QString balanceText;
    QList<DashaPeriod> periods;
    std::optional<DashaPeriod> currentPeriod;
};

struct VimshottariCalculationResult;

class MultiDashaService {
public:
    // The timeline of one system for a birth at the wall clock `dob` `tob`
    // of a place `zoneHours` east of UTC. An unknown key gives Vimshottari.
    // An ascendant sign number outside 1..12 counts as Aries. Systems whose
    // cycle stops short of 120 years from birth repeat it until it covers
    // them. Reads `clock` once.
    static DashaSystemResult calculateDasha(int ascendantSignNo, const QString &systemKey,
                                            const QString &dob, const QList<Planet> &planets,
                                            const QList<Dasha> &vimshottariRows,
                                            const QString &tob, double zoneHours,
                                            const Clock &clock = SystemClock::instance());
    // The same for a birth moment (its wall clock and offset); without one the
    // timelines start now, as for a birth date that does not read.
    static DashaSystemResult calculateDasha(int ascendantSignNo, const QString &systemKey,
                                            const std::optional<BirthMoment> &birth,
                                            const QList<Planet> &planets, const QList<Dasha> &vimshottariRows,
                                            const Clock &clock);

    // The 18 keys in the order the Dasha tab lists them.
    static const QStringList &systemKeys();

    // The first planet whose trimmed name equals `name` ignoring case.
    static std::optional<Planet> findPlanet(const QList<Planet> &planets, const QString &name);

    // Sign a is stronger than sign b: more entries of the list in it, else
    // the odd sign on a tie.
    static bool isSignStronger(int a, int b, const QList<Planet> &planets);

    // Twelve sub-periods over [start, end), the signs from `signNo` onward.
    static QList<DashaSubPeriod> buildRashiSubPeriods(int signNo, std::int64_t start,
                                                      std::int64_t end, std::int64_t now,
                                                      int utcOffsetSeconds = 0);

private:
    // Both readings of the birth: its wall clock (none: now) at `zoneHours`,
    // and the Vimshottari timeline of the same birth.
    static DashaSystemResult calculateDashaAt(
        int ascendantSignNo, const QString &systemKey, const std::optional<QDateTime> &birthWall, double zoneHours,
        const QList<Planet> &planets, const Clock &clock,
        const std::function<VimshottariCalculationResult(const Clock &)> &vimshottari);
};

} // namespace vt
