/*
 * Counts from the lagna to its lord's sign, then the same distance onward, and shifts a result
 * that lands in the 1st or 7th.
 */
#include "utils/arudha_lagna.h"

#include "utils/astro_dignity.h"
#include "utils/numeric.h"

namespace vt {

ArudhaSteps arudhaLagna(int lagna, const QList<Planet> &planets)
{
    ArudhaSteps s;
    if (lagna < 1 || lagna > 12) {
        s.al = 1;
        return s;
    }
    s.lagna = lagna;
    s.lord = dignity::signLordOf(lagna);
    s.lordSign = lagna;
    for (const Planet &p : planets)
        if (p.name.compare(s.lord, Qt::CaseInsensitive) == 0) {
            s.lordSign = p.signNo;
            break;
        }
    const int d = posMod(s.lordSign - lagna + 12, 12);
    s.count = d + 1;
    // With lagna 1 and its lord in sign 4, d is 3 and raw is 7, the 7th sign, so al becomes 4.
    s.raw = posMod(s.lordSign + d - 1, 12) + 1;
    s.exception = s.raw == lagna || s.raw == posMod(lagna + 5, 12) + 1;
    s.al = s.exception ? posMod(s.raw + 8, 12) + 1 : s.raw;
    return s;
}

} // namespace vt
