/*
 * Checks the Kundli matching page and the name used for its file. One hand-made result object
 * feeds both tests: the first varies only its total to check the score text and verdict, the
 * second reads names, koota rows and dosha lines from the page and then builds the file name.
 */
#include "reports/match_report.h"
#include "reports/report_file.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace vt::report {
namespace {

QJsonObject resultWith(const QJsonValue &total)
{
    // The entries are uneven: the girl's flag is the text "true" rather than a boolean, Tara has
    // no desc, and the last koota is a bare number.
    return QJsonObject{{"p1", QJsonObject{{"name", "Boy"}, {"manglik", true}}},
                       {"p2", QJsonObject{{"name", "Girl"}, {"manglik", "true"}}},
                       {"kootas", QJsonArray{QJsonObject{{"name", "Varna"}, {"pts", 1.0}, {"max", 1.0}, {"desc", "<ok>"}},
                                             QJsonObject{{"name", "Tara"}, {"pts", 1.5}, {"max", 3.0}}, QJsonValue(7)}},
                       {"total", total},
                       {"both_md", false},
                       {"nadi_dosha", true}};
}

TEST(MatchReport, VerdictBoundsAndScoreText)
{
    struct Case {
        QJsonValue total;
        const char *score;
        const char *verdict;
    };
    // 18.0 takes the middle verdict and 17.5 the lowest, so the boundary itself belongs to the
    // better side; a null or text total prints 0.0.
    const Case cases[] = {{28.0, "28.0", "Very Auspicious Match"}, {18.0, "18.0", "Auspicious Match (मध्यम"},
                          {17.5, "17.5", "Below Average Match"},   {QJsonValue(), "0.0", "Below Average Match"},
                          {"abc", "0.0", "Below Average Match"}};
    for (const Case &c : cases) {
        const QString html = matchMakingHtml("", "", resultWith(c.total));
        EXPECT_TRUE(html.contains(QStringLiteral("class=\"score\">%1 <span>").arg(c.score))) << c.score;
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.verdict))) << c.score;
    }
}

TEST(MatchReport, RowsNamesAndDoshaLines)
{
    const QString html = matchMakingHtml("  Arun ", "", resultWith(24.0));
    EXPECT_TRUE(html.contains("<title>Veltrana Vivah Kundli Milan — Arun &amp; Girl</title>"));
    EXPECT_TRUE(html.contains("<b>Varna</b></td><td>1.0 / 1.0</td><td>&lt;ok&gt;"));
    EXPECT_TRUE(html.contains("<b>Tara</b></td><td>1.5 / 3.0"));
    EXPECT_EQ(html.count("<tr><td><b>"), 2); // the entry that is not a map is skipped
    // Only a real true counts; the groom's flag is one.
    EXPECT_TRUE(html.contains("Single chart Manglik detected."));
    EXPECT_TRUE(html.contains("Nadi Dosha detected."));
    EXPECT_EQ(quickReportFileName("Veltrana_Matchmaking", matchNamePart(" Arun ", "Meera Rao", resultWith(0.0))),
              "Veltrana_Matchmaking_Arun_and_Meera_Rao.html");
    // With no typed name and no name in the result, fixed words take both places, so the file name
    // still has two parts.
    EXPECT_EQ(matchNamePart("", "", QJsonObject()), "Groom_and_Bride");
}

} // namespace
} // namespace vt::report
