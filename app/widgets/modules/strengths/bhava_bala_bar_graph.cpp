/*
 * Turns a list of house strength records and a small view state into the description of one card,
 * without drawing anything or keeping state between calls. The card class holds the records and
 * the state and passes bhavaBalaCardSpec to its base as the describe function, so a tap changes
 * the state and the description is computed afresh from it. The scale helpers set the height of
 * the graph, and the index helpers pick the records named in the summary chips and the detail
 * panel.
 */
#include "widgets/modules/strengths/bhava_bala_bar_graph.h"

#include "services/strengths_i18n.h"
#include "utils/app_theme.h"

#include <algorithm>
#include <cmath>

namespace vt {

double bhavaRupaScale(const QList<HouseBhavaBala> &list)
{
    // 8.5 is the least full scale, so the benchmark of 7 fits below the top. A total of 9.2 gives
    // 10.2; a total of 6 gives 8, and 8.5 stands. Totals that are not finite are skipped, since an
    // infinite one would make the scale infinite.
    double s = 8.5;
    for (const HouseBhavaBala &h : list)
        if (std::isfinite(h.totalRupas()))
            s = std::max(s, std::max(h.totalRupas(), kBhavaBenchmarkRupas) + 1);
    return s;
}

double bhavaPercentScale(const QList<HouseBhavaBala> &list)
{
    // The scale grows only once a percentage passes 115: 120 gives 135, while 110 gives 125 and
    // leaves 130.
    double s = 130.0;
    for (const HouseBhavaBala &h : list)
        if (std::isfinite(h.strengthPercent()))
            s = std::max(s, h.strengthPercent() + 15);
    return s;
}

int bhavaActiveIndex(const QList<HouseBhavaBala> &list, int selectedHouse)
{
    if (list.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].house == selectedHouse)
            return i;
    // An unknown house falls back to the first record, so a list with records yields an index that
    // can be used directly.
    return 0;
}

namespace {
template <typename Better> int bestIndex(const QList<HouseBhavaBala> &list, Better better)
{
    int best = list.isEmpty() ? -1 : 0;
    // The comparison passed in is strict, so on a tie the earlier record stays.
    for (int i = 1; i < list.size(); ++i)
        if (better(list[i].totalVirupas(), list[best].totalVirupas()))
            best = i;
    return best;
}
} // namespace

int bhavaStrongestIndex(const QList<HouseBhavaBala> &list)
{
    return bestIndex(list, [](double a, double b) { return a > b; });
}

int bhavaWeakestIndex(const QList<HouseBhavaBala> &list)
{
    return bestIndex(list, [](double a, double b) { return a < b; });
}

BalaCardSpec bhavaBalaCardSpec(const QList<HouseBhavaBala> &list, const BhavaBalaGraphState &state,
                               const QString &lang)
{
    BalaCardSpec spec;
    // Must come before the index helpers are used: they return -1 for an empty list, and the code
    // below indexes with their results.
    if (list.isEmpty())
        return spec;
    const StrengthsCopy &t = StrengthsI18n::forLang(lang);
    const bool pct = state.percentMode;
    const double scale = pct ? bhavaPercentScale(list) : bhavaRupaScale(list);
    spec.title = t.bhavaBalaTitle;
    spec.rupasChip = {t.rupas, !pct};
    spec.percentChip = {t.strengthPercent, pct};
    auto chipText = [&](const QString &head, const HouseBhavaBala &h) {
        return head + QStringLiteral(": ") + StrengthsI18n::houseChip(h.house, lang) + QStringLiteral(" • ") +
               StrengthsI18n::bhavaShortName(h.house, lang) + QStringLiteral(" (") + balaNumber(h.totalRupas(), 2) +
               QStringLiteral(" R)");
    };
    // With a single record both chips name the same house.
    spec.summary = {{chipText(t.strongest, list[bhavaStrongestIndex(list)]), AppTheme::successPale, AppTheme::successEdge, AppTheme::successDeep},
                    {chipText(t.needsSupport, list[bhavaWeakestIndex(list)]), AppTheme::amberPale, AppTheme::amberEdge, AppTheme::amberDeep}};
    // Labels run from the full scale down to zero in thirds: 8.5 gives 8.5, 5.7, 2.8 and 0.0. They
    // use the same scale as the columns, so the two must change together.
    for (int i = 0; i < 4; ++i)
        spec.gridLabels << (pct ? balaWhole(scale * (3 - i) / 3) + QStringLiteral("%") : balaNumber(scale * (3 - i) / 3, 1));
    spec.active = bhavaActiveIndex(list, state.selectedHouse);
    for (int i = 0; i < list.size(); ++i) {
        const HouseBhavaBala &h = list[i];
        BalaBarColumn c;
        c.value = pct ? h.strengthPercent() : h.totalRupas();
        c.scaleMax = scale;
        c.threshold = pct ? 100.0 : kBhavaBenchmarkRupas;
        c.percent = pct;
        // Judged on rupas in both modes, so switching to percent never changes which houses count
        // as strong.
        c.strong = h.totalRupas() >= kBhavaBenchmarkRupas;
        // Compared by position, not house number, so exactly one column is selected even after the
        // fallback to the first record.
        c.selected = i == spec.active;
        c.color = h.color;
        c.selectedWidth = 18;
        c.unselectedWidth = 13;
        spec.columns.push_back(c);
        spec.axisLabels << StrengthsI18n::houseChip(h.house, lang);
    }
    spec.footnote = t.bhavaBalaHint;
    const HouseBhavaBala &a = list[spec.active];
    const bool strong = a.totalRupas() >= kBhavaBenchmarkRupas;
    spec.detailTitle = StrengthsI18n::houseLabel(a.house, lang) + QStringLiteral(" • ") +
                       StrengthsI18n::bhavaShortName(a.house, lang) + QStringLiteral(" — ") + t.threeFoldBreakdown;
    spec.badge = balaNumber(a.totalRupas(), 2) + QStringLiteral(" / ") + balaNumber(kBhavaBenchmarkRupas, 1) +
                 QLatin1Char(' ') + t.rupas + QStringLiteral(" (") + balaWhole(a.strengthPercent()) +
                 QStringLiteral("% • ") + StrengthsI18n::bhavaRating(a.ratingKey(), lang) + QLatin1Char(')');
    spec.badgeStrong = strong;
    spec.detailLine = StrengthsI18n::signName(a.sign, lang) + QStringLiteral(" (") + t.lordLabel +
                      QStringLiteral(": ") + StrengthsI18n::planetName(a.lord, lang) + QStringLiteral(") • ") +
                      StrengthsI18n::digTypeLabel(a.digType, lang) + QStringLiteral(" • ") + t.rankLabel +
                      QStringLiteral(" #") + QString::number(a.rank) + QStringLiteral("/12");
    // Each bar carries its own maximum, and only the drishti bar is marked as signed.
    spec.bars = {{t.bhavadhipatiBala, a.adhipati, 520, AppTheme::balaAdhipati},
                 {t.bhavaDigBala, a.dig, 60, AppTheme::balaDig},
                 {t.bhavaDrishtiBala, a.drishti, 120, AppTheme::balaDrishti, true}};
    spec.tableHeads = {t.colHouse, t.colSignLord, t.colAdhipati, t.colDig, t.colDrik, t.colTotalRupas,
                       t.colRequiredPercent, t.colRank};
    // House and sign with lord are the text columns. The cells of each row below must keep the
    // number and order of the heads.
    spec.textColumns = 2;
    for (const HouseBhavaBala &h : list) {
        // The table keeps only the part of this name before the first space.
        const QString shortName = StrengthsI18n::bhavaShortName(h.house, lang);
        const bool hs = h.totalRupas() >= kBhavaBenchmarkRupas;
        spec.rows.push_back({{StrengthsI18n::houseChip(h.house, lang) + QStringLiteral(" • ") +
                                  shortName.section(QLatin1Char(' '), 0, 0),
                              h.color, 700},
                             {StrengthsI18n::signName(h.sign, lang) + QStringLiteral(" (") +
                              StrengthsI18n::planetShort(h.lord, lang) + QLatin1Char(')')},
                             {balaNumber(h.adhipati, 1)},
                             {balaNumber(h.dig, 1)},
                             {balaNumber(h.drishti, 1)},
                             {balaNumber(h.totalRupas(), 2) + QStringLiteral(" R"), AppTheme::inkGrey, 700},
                             {balaWhole(h.strengthPercent()) + QStringLiteral("%"), hs ? AppTheme::successDeep : AppTheme::amberText, 700},
                             {QStringLiteral("#") + QString::number(h.rank), AppTheme::inkGrey, 600}});
    }
    return spec;
}

} // namespace vt
