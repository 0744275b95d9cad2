// The charts of every report kind draw only degrees that were computed: the
// ascendant's when the chart has its degree, the division's own degrees in a
// divisional chart, and none for places known by sign only.
#include "reports/report_builders.h"
#include "support/chart_degrees.h"
#include "utils/astro_calc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vt::report {
namespace {

using test::DrawnText;

// The degree beside "As" in each chart of the document that draws an ascendant.
QStringList ascendantDegrees(const QString &html)
{
    QStringList out;
    for (const QList<DrawnText> &svg : test::svgTexts(html))
        if (test::hasText(svg, QStringLiteral("As")))
            out << test::shown(test::degreeAfter(svg, QStringLiteral("As")));
    return out;
}

const char *const kKinds[] = {"varga:D1", "varga:D9", "varga:D60", "vargas60", "medical", "lalkitab", "dossier"};

TEST(ReportChartDegrees, NoReportDrawsAnAscendantDegreeThatWasNotComputed)
{
    const KundliResult chart = test::libraChart(std::nan(""));
    for (const char *kind : kKinds) {
        SCOPED_TRACE(kind);
        const QStringList degrees = ascendantDegrees(buildReport(QString::fromLatin1(kind), chart, test::varanasiBirth()));
        ASSERT_FALSE(degrees.isEmpty());
        for (const QString &d : degrees)
            EXPECT_EQ(d, "(none)");
    }
}

TEST(ReportChartDegrees, EachChartDrawsTheDegreesOfItsOwnDivision)
{
    const KundliResult chart = test::libraChart();
    const struct {
        const char *kind;
        QStringList ascendants; // chart by chart
        const char *sunFirst;   // the Sun's degree in the first chart
    } cases[] = {
        {"varga:D1", {"12"}, "10"},
        {"varga:D9", {"24"}, "04"}, // never the birth degree 10
        {"varga:D60", {"12"}, "00"},   // 100.5° × 60 = 6030°: the very start of its sign
        // D1, then the North D6 and D60 drawings, whose places are signs only.
        {"medical", {"12", "(none)", "(none)"}, "10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString html = buildReport(QString::fromLatin1(c.kind), chart, test::varanasiBirth());
        EXPECT_EQ(ascendantDegrees(html), c.ascendants);
        const QList<QList<DrawnText>> svgs = test::svgTexts(html);
        ASSERT_FALSE(svgs.isEmpty());
        EXPECT_EQ(test::shown(test::degreeAfter(svgs.front(), QStringLiteral("Su"))), c.sunFirst);
    }
    // The D6 and D60 charts of the medical report draw no degree at all.
    const QList<QList<DrawnText>> medical = test::svgTexts(buildReport(QStringLiteral("medical"), chart, test::varanasiBirth()));
    for (qsizetype i = 1; i < medical.size(); ++i)
        for (const char *planet : {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke"})
            EXPECT_FALSE(test::degreeAfter(medical[i], QString::fromLatin1(planet))) << i << " " << planet;
    // The sixty divisions in order: each ascendant at its degree in that division.
    const QStringList all = ascendantDegrees(buildReport(QStringLiteral("vargas60"), chart, test::varanasiBirth()));
    ASSERT_EQ(all.size(), 60);
    EXPECT_EQ(all[0], "12");
    EXPECT_EQ(all[8], "24");
    EXPECT_EQ(all[9], "07");
    for (int n = 1; n <= 60; ++n)
        EXPECT_EQ(all[n - 1], QString::number(std::floor(vargaDegree(n, 192.7))).rightJustified(2, QLatin1Char('0')))
            << "D" << n;
}

} // namespace
} // namespace vt::report
