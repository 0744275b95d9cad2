/*
 * Turns a chart into the data the tab shows and the timeline into display text. moolaTabData()
 * gathers the D60 ascendant, the planets by house and the timeline rows; the other functions take
 * those rows and a moment in time and decide what is running and how it reads. Nothing here keeps
 * state or reads a clock, so the same arguments give the same marks.
 */
#include "widgets/modules/moola_dasha/moola_dasha_tab_model.h"

#include "utils/astro_calc.h"

#include <cmath>

namespace vt {

MoolaTabData moolaTabData(const KundliResult &chart, const KundliInput &input)
{
    MoolaTabData d;
    d.d60AscSign = getVargaAscendantSign(chart, 60);
    // ascendantDegree counts within its sign: sign 4 at 12.5 gives 90 + 12.5 = 102.5 before the
    // D60 conversion. An unusable ascendant leaves the longitude unset.
    if (chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12 && std::isfinite(chart.ascendantDegree))
        d.d60AscLongitude = vargaLongitude(60, (chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree);
    // Every house gets a key, so empty houses are present too.
    for (int h = 1; h <= 12; ++h)
        d.d60Houses.insert(h, {});
    static const QStringList skipped = {QStringLiteral("Ascendant"), QStringLiteral("Lagna"), QStringLiteral("Uranus"),
                                        QStringLiteral("Neptune"), QStringLiteral("Pluto")};
    for (const Planet &p : chart.planets) {
        if (skipped.contains(p.name))
            continue;
        // Without a full longitude it is put together from sign and degree: sign 3 at 10 gives 70.
        const double lon = p.fullDegree > 0 ? p.fullDegree : (p.signNo - 1) * 30.0 + p.degree;
        // Sign 0 at degree 5 gives -25 and is skipped; the negated comparison also catches NaN.
        if (p.signNo < 1 && !(lon > 0))
            continue;
        const Planet q = vargaPlanet(p, 60, chart.planets, d.d60AscSign);
        d.d60Houses[q.house].append(q);
    }
    // The timeline gets the whole chart, not the list thinned out above.
    d.rows = calculateStandardMoolaDashaTimeline(chart, input);
    return d;
}

// A start counts as inside and an end as outside, so at a shared boundary the later row is chosen.
std::optional<int> runningMoolaRow(const QList<StandardMoolaDashaEntry> &rows, const QDateTime &now)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].start <= now && rows[i].end > now)
            return i;
    return std::nullopt;
}

QString moolaDate(const QDateTime &t)
{
    static const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate d = t.date();
    // An invalid date has month 0, which would index before the table.
    if (!d.isValid())
        return QStringLiteral("—");
    return QStringLiteral("%1 %2 %3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(QLatin1String(months[d.month() - 1])).arg(d.year());
}

QList<MoolaRowView> moolaRowViews(const QList<StandardMoolaDashaEntry> &rows, const QDateTime &now,
                                  std::optional<int> expanded)
{
    QList<MoolaRowView> out;
    for (int i = 0; i < rows.size(); ++i) {
        const StandardMoolaDashaEntry &r = rows[i];
        MoolaRowView v;
        v.planet = r.planet;
        v.period = QStringLiteral("%1 - %2").arg(r.start.date().year()).arg(r.end.date().year());
        v.duration = QString::number(r.years);
        v.secondCycle = r.cycle == 2;
        // Unlike runningMoolaRow(), the exact start does not count here: at that instant the row
        // opens but carries no mark.
        v.current = r.start < now && now < r.end;
        v.expanded = expanded == i;
        if (v.expanded) {
            v.detailHeading = QStringLiteral("%1 in D60 House %2").arg(r.planet).arg(r.house);
            v.prediction = r.prediction;
            for (const MoolaSubDasha &s : r.subDashas)
                v.subLines.append({QStringLiteral("%1 - %2").arg(r.planet, s.planet),
                                   moolaDate(s.start) + QStringLiteral(" - ") + moolaDate(s.end),
                                   s.start <= now && now < s.end});
        }
        out.append(v);
    }
    return out;
}

} // namespace vt
