/*
 * Checks the text helpers of the reports and the varga pages built with them. The helper tests
 * compare exact strings or fragments for escaping, coordinates, time zones and a small scene drawn
 * as SVG. The varga tests build whole pages from fixture charts and one shared birth record, then
 * look for fragments of HTML. For the D9 page the expected signs and phrases were worked by hand,
 * so they do not repeat what the analysis code says.
 */
#include "reports/report_html.h"
#include "reports/varga_reports.h"
#include "support/chart_fixtures.h"
#include "support/hand_vargas.h"
#include "utils/astro_varga_analysis_engine.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vt::report {
namespace {

TEST(ReportHtml, EscapesEveryHtmlSpecialCharacter)
{
    // No character may be escaped twice: replacing the ampersand after the angle brackets would
    // turn &lt; into &amp;lt;.
    EXPECT_EQ(esc("<script>a&b \"c\" 'd'</script>"),
              "&lt;script&gt;a&amp;b &quot;c&quot; &#39;d&#39;&lt;/script&gt;");
}

TEST(ReportHtml, CoordinatesAndZonesCarryTheirRealSide)
{
    // The sign becomes the letter and the number is rounded to two places, so -33.8688 reads
    // 33.87° S. NaN prints a dash. A zone's fraction becomes minutes, 0.75 × 60 = 45, and a
    // negative zone has a true minus sign, not a hyphen.
    EXPECT_EQ(latitudeText(-33.8688), QString::fromUtf8("33.87° S"));
    EXPECT_EQ(latitudeText(12.97), QString::fromUtf8("12.97° N"));
    EXPECT_EQ(longitudeText(-73.94), QString::fromUtf8("73.94° W"));
    EXPECT_EQ(latitudeText(qQNaN()), QString::fromUtf8("—"));
    EXPECT_EQ(zoneText(-5), QString::fromUtf8("UTC−05:00"));
    EXPECT_EQ(zoneText(5.5), QString::fromUtf8("UTC+05:30"));
    EXPECT_EQ(zoneText(5.75), QString::fromUtf8("UTC+05:45"));
}

TEST(ReportHtml, SceneTextsAreEscapedInTheSvg)
{
    scene::Scene s;
    s.size = {100, 100};
    s.add(scene::Text{.text = "<b>&", .pos = {10, 10}});
    s.add(scene::Line{.a = {0, 0}, .b = {100, 100}, .color = 0xFF8B1A1A, .width = 2});
    // The view box keeps the scene's own size of 100 although 50 is passed here, and the colour
    // loses its leading alpha byte.
    const QString svg = svgOfScene(s, 50);
    EXPECT_TRUE(svg.contains("&lt;b&gt;&amp;</text>"));
    EXPECT_TRUE(svg.contains("stroke=\"#8b1a1a\""));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 100.0 100.0\""));
}

int count(const QString &html, const QString &needle)
{
    return html.count(needle);
}

KundliInput fixtureInput()
{
    KundliInput in;
    in.name = "Test <Native> & 'Co'";
    in.dob = "1990-04-12";
    in.tob = "08:30";
    in.place = "Pune";
    in.latitude = -33.8688;
    in.longitude = 151.2093;
    in.ayanamsa = "3";
    return in;
}

TEST(VargaReports, SingleVargaPrintsTheAnalysisOfThisChart)
{
    const KundliResult chart = test::normalChart();
    const QString html = singleVargaHtml(chart, fixtureInput(), "D9");
    // The fixture's navamsa, worked by hand in support/hand_vargas.h.
    const test::HandVarga d9 = test::normalChartVargas().first();
    EXPECT_TRUE(html.contains("Test &lt;Native&gt; &amp; &#39;Co&#39;"));
    EXPECT_FALSE(html.contains("<Native>"));
    // The fragment runs from the label into the value, so the sign's name elsewhere on the page
    // cannot satisfy it.
    EXPECT_TRUE(html.contains("Varga Lagna:</div><div>Capricorn"));
    EXPECT_TRUE(html.contains("D9 (Harmonic 1/9)"));
    // The chart's own ayanamsa, not a fixed one.
    EXPECT_TRUE(html.contains("Krishnamurti (KP)"));
    const QStringList names = test::normalChartPlanetNames();
    // The names and the hand-worked signs are parallel lists: index i is the same planet in both.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_TRUE(html.contains(QStringLiteral("<b>%1</b></td><td>%2").arg(names[i], d9.signs[i]))) << names[i].toStdString();
    EXPECT_FALSE(html.contains("<b>Ascendant</b>"));
    for (const QString &phrase : d9.synthesis)
        EXPECT_TRUE(html.contains(esc(phrase))) << phrase.toStdString();
    EXPECT_EQ(count(html, "<svg"), 1);
}

TEST(VargaReports, KeysAtBothEndsAndOutsideTheTable)
{
    const KundliResult chart = test::normalChart();
    const QString d1 = singleVargaHtml(chart, fixtureInput(), "D1");
    EXPECT_TRUE(d1.contains("D1 (Harmonic 1/1)"));
    EXPECT_TRUE(d1.contains(QStringLiteral("Varga Lagna:</div><div>Libra")));
    // Counted from the Libra ascendant as house 1, Capricorn is the fourth sign, hence House 4.
    EXPECT_TRUE(d1.contains("<b>Sun</b></td><td>Capricorn (मकर)</td><td>House 4"));
    EXPECT_TRUE(singleVargaHtml(chart, fixtureInput(), "D60").contains("D60 (Harmonic 1/60)"));
    // A key outside the table keeps its own label but falls back to harmonic 1.
    EXPECT_TRUE(singleVargaHtml(chart, fixtureInput(), "D99").contains("D99 (Harmonic 1/1)"));
}

TEST(VargaReports, SixtyCardsTwoToAPage)
{
    const QString html = all60VargasHtml(test::normalChart(), fixtureInput());
    // The needle has no closing quote, so it matches cards with and without the break class.
    EXPECT_EQ(count(html, "class=\"vcard"), 60);
    EXPECT_EQ(count(html, "class=\"vcard pbreak\""), 30);
    // The second card (D2) carries the first break, the first (D1) none.
    const int d1 = html.indexOf("<span class=\"badge\">D1</span>");
    const int d2 = html.indexOf("<span class=\"badge\">D2</span>");
    // Searching backwards from the D1 badge finds no break. The last one before the D2 badge lies
    // after D1, so it belongs to D2's card.
    EXPECT_EQ(html.lastIndexOf("class=\"vcard pbreak\"", d1), -1);
    EXPECT_GT(html.lastIndexOf("class=\"vcard pbreak\"", d2), d1);
    EXPECT_TRUE(html.contains(QString::fromUtf8("33.87° S, 151.21° E")));
    EXPECT_TRUE(html.contains("(Harmonic 1/60)"));
    EXPECT_EQ(count(html, "<svg"), 60);
}

TEST(VargaReports, ChartsWithoutUsableSignsStillBuild)
{
    for (const KundliResult &chart : test::allFixtureCharts()) {
        EXPECT_EQ(count(all60VargasHtml(chart, {}), "class=\"vcard"), 60);
        EXPECT_TRUE(singleVargaHtml(chart, {}, "D9").contains(QString::fromUtf8("Native Name:</div><div>—")));
    }
}

} // namespace
} // namespace vt::report
