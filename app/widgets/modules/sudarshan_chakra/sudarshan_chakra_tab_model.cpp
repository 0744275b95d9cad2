/*
 * Turns a chart into the view the wheel and matrix draw: planet names grouped by sign, the three
 * starting signs, and a graded row for each of the twelve houses. sudarshanView() checks the
 * ascendant, the planets, then the Moon and Sun, and returns at the first failure with only a
 * reason to show.
 */
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab_model.h"

#include "utils/app_theme.h"

#include <cmath>
#include <numbers>

namespace vt {

namespace {

// The sign 1-12 of the first planet of that name, 0 when the chart gives none.
int _firstSign(const KundliResult &c, const char *name)
{
    // Only the chart's name is lowered, so `name` must be passed in lower case. The first match
    // decides, even if its sign is out of range.
    for (const Planet &p : c.planets)
        if (p.name.toLower() == QLatin1String(name)) return p.signNo >= 1 && p.signNo <= 12 ? p.signNo : 0;
    return 0;
}

// Counts inclusively, house 1 being `first` itself: first 11, house 4 gives (11 + 4 - 2) % 12 + 1
// = 2. The added 12 keeps a negative sum in range.
int _from(int first, int house) { return ((first + house - 2) % 12 + 12) % 12 + 1; }

} // namespace

SudarshanView sudarshanView(const KundliResult &chart)
{
    SudarshanView v;
    static const QStringList skipped = {"Ascendant", "Lagna", "Uranus", "Neptune", "Pluto"};
    int placed = 0;
    // Both the append and the count belong to the condition. Names in `skipped` are matched
    // exactly, case included.
    for (const Planet &p : chart.planets)
        if (!skipped.contains(p.name) && p.signNo >= 1 && p.signNo <= 12) v.occupants[p.signNo - 1] << p.name, ++placed;
    if (chart.ascendantSignNo < 1 || chart.ascendantSignNo > 12) {
        v.emptyReason = QStringLiteral("The ascendant sign of this chart is not known, so its houses cannot be counted from the Lagna.");
        return v;
    }
    if (placed == 0) {
        v.emptyReason = QStringLiteral("This chart holds no planet in a known sign, so the three rings would stand empty.");
        return v;
    }
    const int moon = _firstSign(chart, "moon"), sun = _firstSign(chart, "sun");
    // With both signs missing, the message names the Moon.
    if (!moon || !sun) {
        // Each ring counts from its own sign; none is read as Aries.
        v.emptyReason = QStringLiteral("The %1 sign of this chart is not known, so its ring cannot be counted.")
                            .arg(moon ? QStringLiteral("Sun's") : QStringLiteral("Moon's"));
        return v;
    }
    v.valid = true;
    v.asc = chart.ascendantSignNo;
    v.moon = moon;
    v.sun = sun;
    for (int n = 1; n <= 12; ++n) {
        SudarshanRow r{n, _from(v.asc, n), _from(v.moon, n), _from(v.sun, n)};
        // A planet counts once per ring, so it can count more than once: with Lagna and Moon both
        // in sign 4, two planets there already give 4, a "High Focus".
        r.count = v.occupants[r.lagnaSign - 1].size() + v.occupants[r.moonSign - 1].size() + v.occupants[r.sunSign - 1].size();
        if (r.count >= 3) r.grade = QStringLiteral("High Focus"), r.gradeColor = AppTheme::successDeep;
        else if (r.count >= 1) r.grade = QStringLiteral("Balanced"), r.gradeColor = AppTheme::amberDeep;
        else r.grade = QStringLiteral("Receptive"), r.gradeColor = AppTheme::black62;
        v.rows << r;
    }
    return v;
}

// In house order: house n is at index n - 1.
const QStringList &sudarshanHouseNames()
{
    static const QStringList l = {"Tanu (Body, Self & Vitality)",          "Dhana (Wealth, Family & Speech)",
                                  "Sahaja (Courage, Effort & Siblings)",    "Sukha (Home, Happiness & Mother)",
                                  "Putra (Intelligence, Creativity & Merit)", "Ari (Health, Competition & Obstacles)",
                                  "Jaya (Partnership, Marriage & Public)",  "Randhra (Longevity, Transformation & Secrets)",
                                  "Dharma (Fortune, Higher Wisdom & Grace)", "Karma (Career, Action & Executive Power)",
                                  "Labha (Gains, Fulfillment & Networks)",  "Vyaya (Moksha, Isolation & Expenses)"};
    return l;
}

} // namespace vt
