/*
 * Works out what the divisional-chart page shows, as plain data without widgets. divisionalView
 * does the whole job: divisionalReading places the planets and runs the analysis engines, then
 * listVargas fills in the sidebar list. A new search or category needs just listVargas, which
 * leaves the reading untouched. Houses and engine texts are counted from one varga ascendant sign,
 * so that is found first, and a chart without a usable birth ascendant ends there.
 */
#include "widgets/modules/divisional/divisional_charts_model.h"

#include "utils/astro_calc.h"
#include "utils/astro_deities.h"
#include "utils/astro_divisional_predictions.h"
#include "utils/astro_varga_analysis_engine.h"

#include <cmath>

namespace vt {

namespace {

// An empty list means no restriction: "All" and any unknown category land there, and
// filteredVargaKeys then skips the membership test.
const QStringList &_members(const QString &category)
{
    static const QStringList core = QStringLiteral("D1 D2 D3 D4 D7 D9 D10 D12 D16 D20 D24 D27 D30 D40 D45 D60")
                                        .split(QLatin1Char(' '));
    static const QStringList sapta = QStringLiteral("D1 D2 D3 D7 D9 D12 D30").split(QLatin1Char(' '));
    static const QStringList dasha = QStringLiteral("D1 D2 D3 D7 D9 D10 D12 D16 D30 D60").split(QLatin1Char(' '));
    static const QStringList none;
    return category == QLatin1String("Core")    ? core
           : category == QLatin1String("Sapta") ? sapta
           : category == QLatin1String("Dasha") ? dasha
                                                : none;
}

// An unknown key gets the D9 entry, so callers can use the result without a null check. The table
// must therefore hold D9.
const VargaReferenceEntry &_entry(const QString &key)
{
    const VargaReferenceEntry *e = vargaReferenceEntry(key);
    return e ? *e : *vargaReferenceEntry(QStringLiteral("D9"));
}

} // namespace

DivisionalState selectVarga(DivisionalState s, const QString &key)
{
    s.key = key;
    s.selectedHouse = 1;
    return s;
}

QStringList filteredVargaKeys(const QString &category, const QString &search)
{
    const QStringList &members = _members(category);
    const QString q = search.trimmed().toLower();
    QStringList out;
    for (const VargaReferenceEntry &e : vargaReferenceTable()) {
        if (!members.isEmpty() && !members.contains(e.key))
            continue;
        // Matching is by substring, so "d1" finds D10 and D12 as well as D1.
        if (!q.isEmpty() && !e.key.toLower().contains(q) && !e.name.toLower().contains(q) &&
            !e.theme.toLower().contains(q))
            continue;
        out << e.key;
    }
    return out;
}

// A longitude of exactly 0 counts as not set, so a planet there needs a valid sign number to be
// kept.
bool hasVargaPosition(const Planet &p)
{
    return (p.signNo >= 1 && p.signNo <= 12) || (std::isfinite(p.fullDegree) && p.fullDegree > 0);
}

DivisionalView divisionalView(const KundliResult &chart, const DivisionalState &s)
{
    DivisionalView v = divisionalReading(chart, s.key);
    listVargas(v, s);
    return v;
}

void listVargas(DivisionalView &v, const DivisionalState &s)
{
    v.list.clear();
    for (const QString &k : filteredVargaKeys(s.category, s.search)) {
        const VargaReferenceEntry &e = _entry(k);
        v.list.append({e.key, e.name, e.theme, e.key == s.key});
    }
    v.listedCount = v.list.size();
}

DivisionalView divisionalReading(const KundliResult &chart, const QString &key)
{
    DivisionalView v;
    const DivisionalState s{.key = key};
    const VargaReferenceEntry &e = _entry(s.key);
    v.key = s.key;
    v.name = e.name.isEmpty() ? s.key : e.name;
    v.theme = e.theme;
    v.division = e.div;
    if (chart.ascendantSignNo < 1 || chart.ascendantSignNo > 12) {
        v.emptyText = QStringLiteral("This chart has no usable ascendant sign, so the houses of its divisional "
                                     "charts cannot be counted.");
        return v;
    }
    const int n = e.div;
    const double ascDegree = std::isfinite(chart.ascendantDegree) ? chart.ascendantDegree : 0;
    // The degree is counted from the start of its sign: sign 4 at 10° is 3 * 30 + 10 = 100° on the
    // full circle, which is what gets divided.
    const int A = vargaSign(n, norm360((chart.ascendantSignNo - 1) * 30.0 + ascDegree));
    v.ascSign = A;
    v.ascendantLine = QStringLiteral("Ascendant: ") + signNameOfNumber(A);
    if (s.key == QLatin1String("D60")) {
        const VargaDeity d = AstroDeities::getD60Deity(chart.ascendantSignNo, ascDegree);
        v.deityBenefic = d.nature == DeityNature::benefic;
        v.deityLine = QStringLiteral("D60 Lagna Deity: %1 (%2)")
                          .arg(d.name, v.deityBenefic ? QStringLiteral("benefic") : QStringLiteral("malefic"));
    }
    v.chartTitle = QStringLiteral("%1 (%2) Chart").arg(s.key, v.name);
    v.chartLabel = QStringLiteral("%1 (%2)").arg(s.key, v.name);

    // Empty houses get a key too, so a reader of the map finds all twelve.
    for (int h = 1; h <= 12; ++h)
        v.houseMap.insert(h, {});
    for (const Planet &p : chart.planets) {
        if (!hasVargaPosition(p))
            continue;
        const int S = getStandardCorrectedVargaSign(p, n, chart.planets);
        // Houses count inclusively from the ascendant sign. With A = 4 and S = 2, (2 - 4 + 12) %
        // 12 + 1 = 11; without the + 12 the remainder would be negative.
        const int H = ((S - A + 12) % 12) + 1;
        v.rows.append({p.name, p.sign, signNameOfNumber(S), H});
        // The ascendant keeps its table row but is not drawn as a planet in a house.
        if (p.name == QLatin1String("Ascendant") || p.name == QLatin1String("Lagna"))
            continue;
        v.houseMap[H].append(vargaPlanet(p, n, chart.planets, A));
    }
    if (v.rows.isEmpty())
        v.tableEmptyText = QStringLiteral("This chart holds no planet positions to divide.");

    // The engines take the varga's ascendant sign, not the birth one, so their houses agree with
    // the table above.
    const VargaAnalysisResult analysis = AstroVargaAnalysisEngine::analyzeVarga(chart, s.key, A);
    v.synthesisHeading = s.key + QStringLiteral(" Core Parashari Synthesis");
    v.synthesis = analysis.predictions;
    for (const YogaResult &y : analysis.yogas)
        v.yogas << QStringLiteral("⭐ ") + y.name;
    v.commentaryHeading = QStringLiteral(" Deep Parashari Commentary");
    v.commentary = AstroDivisionalPredictions::getDeepAnalysis(s.key, A, chart.planets, n);
    return v;
}

} // namespace vt
