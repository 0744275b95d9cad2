#pragma once
#include "support/chart_fixtures.h"

#include <QRegularExpression>
#include <QStringList>

namespace vt::test {

// Aries rising, Mars in the first house and every graha between Ketu (Pisces)
// and Rahu (Virgo): a chart that is Manglik and KaalSarpa both.
inline KundliResult doshaChart()
{
    return chartOf(1, 5.0,
                   {chartPlanet("Sun", 2), chartPlanet("Moon", 3), chartPlanet("Mars", 1, 20.0),
                    chartPlanet("Mercury", 2, 25.0), chartPlanet("Jupiter", 4), chartPlanet("Venus", 5),
                    chartPlanet("Saturn", 5, 3.0), chartPlanet("Rahu", 6, 9.0, 1, true), chartPlanet("Ketu", 12, 9.0, 1, true)});
}

// The first capture of each match of `pattern` in `html`, in document order:
// the headings a report prints, to pin its chapters and their order.
inline QStringList capturesOf(const QString &html, const QString &pattern)
{
    QStringList out;
    for (const QRegularExpressionMatch &m : QRegularExpression(pattern).globalMatch(html))
        out << m.captured(1);
    return out;
}

} // namespace vt::test
