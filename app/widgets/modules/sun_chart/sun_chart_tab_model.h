#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_input.h"

#include <QList>
#include <QString>

// What the Sun Chart module shows: the chart read from the Sun's sign
// (Surya Lagna), its header lines and the table of the twelve solar houses.
namespace vt {

struct SunHouseRow {
    QString house;         // "H1"
    QString sign;          // "Leo (5)"
    QString lord;          // "Sun", or "-"
    QString signification;
};

struct SunChartView {
    QString error;   // not empty: the whole view is this one text
    int sunSign = 0; // 1..12
    QString heading; // "Sun Chart (Surya Lagna): Leo (5)"
    QString line;    // the lord sentence
    HouseMap houses; // solar houses 1..12, each present
    QList<SunHouseRow> rows;
};

// The lord of a sign 1..12, else "-".
QString sunChartSignLord(int sign);
SunChartView sunChartView(const KundliResult &chart);

// The chart view's style for the Sun Chart: "North", "South", anything else Bengali.
QString sunChartDiagramStyle(const QString &style);

} // namespace vt
