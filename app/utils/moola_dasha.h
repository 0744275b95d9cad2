#pragma once
#include "models/kundli_model.h"
#include "utils/calendar.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The Moola dasha of a chart: planetary periods ordered and sized from the
// D60 chart, in two cycles, each with its sub-periods, D60 placement, dignity
// and a short prediction. A pure calculation: no clock, nothing marked running.
namespace vt {

// Sub-periods are many (up to 162 in a timeline): their bounds are instants
// on the birth place's clock whose date-times are made when read.
struct MoolaSubDasha {
    QString planet;
    PlaceInstant start;
    PlaceInstant end;

    bool operator==(const MoolaSubDasha &) const = default;
};

struct StandardMoolaDashaEntry {
    int cycle = 1; // 1 or 2
    QString planet;
    int years = 0;
    QDateTime start; // on the birth place's clock (its offset from UTC)
    QDateTime end;   // also the start of the next entry
    int house = 1;        // from the D60 ascendant sign
    int d60Sign = 1;      // 1..12
    int dignityScore = 0; // 0..4
    QString prediction;
    QList<MoolaSubDasha> subDashas;
};

// 3 for dual signs, 2 for fixed, 1 for movable (any integer is read on the zodiac).
int getSignMobilityScore(int signNo);

// First cycle then second, in time order. Starts at midnight of the input's
// birth date on the birth place's clock (1 January 2000 when it cannot be
// read); a chart without usable planets gives an empty list.
QList<StandardMoolaDashaEntry> calculateStandardMoolaDashaTimeline(const KundliResult &chart,
                                                                  const KundliInput &input);

} // namespace vt
