#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_input.h"
#include "utils/arudha_lagna.h"

#include <QList>
#include <QString>

// What the Arudha Lagna module shows: the pada of the first house worked out
// in the birth chart (D1) and in the sixtieth division (D60), step by step,
// and the chart of the chosen varga with the AL as a body of its own.
namespace vt {

struct ArudhaVarga {
    QString key;   // "D1" or "D60"
    QString title; // "D1 Rashi" or "D60 Shashtiamsha"
    QString cardTitle;
    QString pillLabel;
    ArudhaSteps steps;
    int alHouse = 1;
    HouseMap houses; // with the AL marker
    QList<std::pair<QString, QString>> rows; // label, value; the exception row only when it applied
};

// The chart's bodies placed by their D60 signs, each keeping its D1 degree.
QList<Planet> arudhaD60Planets(const KundliResult &chart);
// Houses 1..12 from the lagna, bodies with an unusable sign left out, the AL
// marker added to its house.
HouseMap arudhaHouseMap(int lagnaSign, const QList<Planet> &planets, int alSign);
// The D1 and D60 readings, in that order.
QList<ArudhaVarga> arudhaVargas(const KundliResult &chart);
// The message a tap on the AL's own house shows first.
QString arudhaTapMessage(int house, int alSign);

} // namespace vt
