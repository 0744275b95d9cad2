#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QString>

// The Arudha Lagna (the pada of the first house), worked out one way for
// every view that names it: the Arudha Lagna module and the chart comparison.
namespace vt {

struct ArudhaSteps {
    int lagna = 1;
    QString lord;
    int lordSign = 1;   // the lagna itself when the lord is missing
    int count = 1;      // lagna to lord, the lagna counting as 1
    int raw = 1;        // the sign `count` signs on from the lord
    bool exception = false; // raw AL in the 1st or 7th: moved 10 signs on
    int al = 1;
};

// The AL of a lagna sign among the planets: the lord is found by name without
// regard to case, and stands in the lagna when the planets lack it; a lagna
// outside 1 to 12 gives AL sign 1.
ArudhaSteps arudhaLagna(int lagnaSign, const QList<Planet> &planets);

} // namespace vt
