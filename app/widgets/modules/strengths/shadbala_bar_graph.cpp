/*
 * Turns a list of planet strength records and a small view state into a BalaCardSpec, the plain
 * description a card is drawn from. One scale top is worked out over the whole list, so the bars
 * can be compared with each other; the active index then picks the record whose figures fill the
 * detail part. The functions keep no state of their own: selection and mode come in through
 * ShadbalaGraphState.
 */
#include "widgets/modules/strengths/shadbala_bar_graph.h"

#include "services/strengths_i18n.h"
#include "utils/app_theme.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {
// Keeps NaN and infinite values out of the scale tops, where a single bad record would spoil the
// scale for the whole graph.
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
} // namespace

// Starts from 8 and leaves one rupa of headroom above the largest total or requirement: 8.4 gives
// 9.4, while 6.5 gives 7.5 and so leaves 8. An empty list gives 8.
double shadbalaRupaScale(const QList<PlanetShadbala> &list)
{
    double s = 8.0;
    for (const PlanetShadbala &p : list)
        s = std::max(s, std::max(finiteOr(p.totalRupas(), 0), finiteOr(p.requiredRupas, 0)) + 1);
    return s;
}

// The floor of 130 keeps the 100 percent threshold inside the scale, with 15 points of headroom
// above the strongest planet: 150 gives 165, while 110 gives 125 and stays at 130.
double shadbalaPercentScale(const QList<PlanetShadbala> &list)
{
    double s = 130.0;
    for (const PlanetShadbala &p : list)
        s = std::max(s, finiteOr(p.strengthPercent(), 0) + 15);
    return s;
}

int shadbalaActiveIndex(const QList<PlanetShadbala> &list, const QString &selected)
{
    if (list.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].planet == selected)
            return i;
    // An empty or unknown selection ends here, so a list with records always yields a valid index.
    return 0;
}

BalaCardSpec shadbalaCardSpec(const QList<PlanetShadbala> &list, const ShadbalaGraphState &state, const QString &lang)
{
    BalaCardSpec spec;
    // Must come before the detail part: without records the active index is -1, and
    // list[spec.active] would read outside the list.
    if (list.isEmpty())
        return spec;
    const StrengthsCopy &t = StrengthsI18n::forLang(lang);
    const bool pct = state.percentMode;
    const double rupaScale = shadbalaRupaScale(list), pctScale = shadbalaPercentScale(list);
    const double scale = pct ? pctScale : rupaScale;
    spec.title = t.shadbalaTitle;
    spec.rupasChip = {t.rupas, !pct};
    spec.percentChip = {t.strengthPercent, pct};
    // Labels run from the scale top down to zero in equal thirds: a rupa scale of 9 gives 9, 6, 3
    // and 0.
    for (int i = 0; i < 4; ++i)
        spec.gridLabels << (pct ? balaWhole(scale * (3 - i) / 3) + QStringLiteral("%") : balaNumber(scale * (3 - i) / 3, 1));
    spec.active = shadbalaActiveIndex(list, state.selectedPlanet);
    for (int i = 0; i < list.size(); ++i) {
        const PlanetShadbala &p = list[i];
        BalaBarColumn c;
        c.value = pct ? p.strengthPercent() : p.totalRupas();
        c.scaleMax = scale;
        // In percent mode the planets share one threshold, 100; in rupa mode each bar has its own
        // planet's requirement.
        c.threshold = pct ? 100.0 : p.requiredRupas;
        c.percent = pct;
        c.strong = p.isStrong();
        c.selected = i == spec.active;
        c.color = p.color;
        c.selectedWidth = 28;
        c.unselectedWidth = 22;
        spec.columns.push_back(c);
        spec.axisLabels << StrengthsI18n::planetShort(p.planet, lang);
    }
    spec.footnote = t.shadbalaHint;
    const PlanetShadbala &a = list[spec.active];
    spec.detailTitle = StrengthsI18n::planetName(a.planet, lang) + QStringLiteral(" — ") + t.sixFoldBreakdown;
    spec.badge = balaNumber(a.totalRupas(), 2) + QStringLiteral(" / ") + balaNumber(a.requiredRupas, 1) +
                 QLatin1Char(' ') + t.rupas + QStringLiteral(" (") + balaWhole(a.strengthPercent()) +
                 QStringLiteral("% • ") + StrengthsI18n::shadbalaRating(lang, a.strengthPercent()) +
                 QLatin1Char(')');
    spec.badgeStrong = a.isStrong();
    spec.detailLine = t.ishta + QStringLiteral(": ") + balaNumber(a.ishta, 1) + QStringLiteral(" | ") + t.kashta +
                      QStringLiteral(": ") + balaNumber(a.kashta, 1);
    spec.bars = {{t.sthanaBala, a.sthana, 240, AppTheme::balaSthana},    {t.digBala, a.dig, 60, AppTheme::balaDig},
                 {t.kalaBala, a.kala, 180, AppTheme::balaKala},        {t.chestaBala, a.cheshta, 60, AppTheme::balaChesta},
                 {t.naisargikaBala, a.naisargika, 60, AppTheme::balaNaisargika}, {t.drikBala, a.drik, 45, AppTheme::balaDrik, true}};
    spec.tableHeads = {t.colGraha,  t.colSthana, t.colDig,        t.colKala,           t.colChesta,
                       t.colNaisargika, t.colDrik, t.colTotalRupas, t.colRequiredPercent};
    spec.textColumns = 1;
    for (const PlanetShadbala &p : list) {
        // The cells follow the order of tableHeads, so a column added or moved there must change
        // here too.
        spec.rows.push_back({{StrengthsI18n::planetName(p.planet, lang), p.color, 700},
                             {balaNumber(p.sthana, 1)},
                             {balaNumber(p.dig, 1)},
                             {balaNumber(p.kala, 1)},
                             {balaNumber(p.cheshta, 1)},
                             {balaNumber(p.naisargika, 1)},
                             {balaNumber(p.drik, 1)},
                             {balaNumber(p.totalRupas(), 2) + QStringLiteral(" R"), AppTheme::inkGrey, 700},
                             {balaWhole(p.strengthPercent()) + QStringLiteral("%"),
                              p.isStrong() ? AppTheme::successDeep : AppTheme::amberText, 700}});
    }
    return spec;
}

} // namespace vt
