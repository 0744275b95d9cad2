#include "utils/transit_calculator.h"

#include "models/kundli_model.h"
#include "utils/astro_calc.h"
#include "utils/numeric.h"

#include <algorithm>

namespace vt {

namespace {
int signPosition(const QString &name) {
    for (int i = 0; i < 12; ++i)
        if (signName(i) == name) return i;
    return -1;
}
} // namespace

QMap<int, QList<Planet>> TransitCalculator::housesFromTransit(const QList<Planet> &planets,
                                                              const QString &ascendantSign) {
    QMap<int, QList<Planet>> houses;
    if (ascendantSign.isEmpty()) return houses;
    const int a = std::max(signPosition(ascendantSign), 0);
    for (int h = 1; h <= 12; ++h) houses.insert(h, {});
    for (const Planet &p : planets) {
        const int s = signPosition(p.sign);
        if (s < 0) continue;
        houses[posMod(s - a + 12, 12) + 1].append(p);
    }
    return houses;
}

} // namespace vt
