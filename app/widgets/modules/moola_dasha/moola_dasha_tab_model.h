#pragma once
#include "models/kundli_model.h"
#include "utils/moola_dasha.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// What the Moola Dasha tab shows: the D60 diagram's houses and the timeline
// table with its running row and the sub-periods of the open row.
namespace vt {

struct MoolaTabData {
    int d60AscSign = 1;
    QMap<int, QList<Planet>> d60Houses; // keys 1..12
    std::optional<double> d60AscLongitude; // none without a usable ascendant
    QList<StandardMoolaDashaEntry> rows;
};
// The D60 placements and the timeline of a chart.
MoolaTabData moolaTabData(const KundliResult &chart, const KundliInput &input);
// The first row running at `now`: the row that opens when the tab starts.
std::optional<int> runningMoolaRow(const QList<StandardMoolaDashaEntry> &rows, const QDateTime &now);

struct MoolaSubLine {
    QString title; // "<main> - <sub>"
    QString dates; // "05 Jan 2031 - 17 Mar 2033"
    bool now = false;
};
struct MoolaRowView {
    QString planet, period, duration;
    bool secondCycle = false; // the "C2" badge
    bool current = false;     // strictly inside the row's span
    bool expanded = false;
    QString detailHeading;    // "<planet> in D60 House <n>"
    QString prediction;
    QList<MoolaSubLine> subLines;
};
QList<MoolaRowView> moolaRowViews(const QList<StandardMoolaDashaEntry> &rows, const QDateTime &now,
                                  std::optional<int> expanded);

// "05 Jan 2031": day with two digits, English month abbreviation, full year.
QString moolaDate(const QDateTime &t);

} // namespace vt
