/*
 * Renders the Lal Kitab dossier to HTML from fixture charts and searches the text for pages,
 * badges, ages and dosha sections. The tests share one birth record and one clock fixed at 1 June
 * 2026, so expected ages and years don't drift with the real date. Two of them also run
 * LalKitabService on the same chart and compare its result with the printed page. No test depends
 * on another having run.
 */
#include "reports/lal_kitab_report.h"
#include "reports/report_html.h"
#include "services/chart_context.h"
#include "services/lal_kitab_service.h"
#include "report_fixtures.h"
#include "support/chart_fixtures.h"

#include <gtest/gtest.h>

namespace vt::report {
namespace {

const FixedClock &clock2026()
{
    // Static, so the returned reference stays valid after the call.
    static const FixedClock c(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
    return c;
}

// The name carries markup on purpose, so a test can see it escaped; the date is a parameter
// because age, weekday and sunrise depend on it.
KundliInput birth(const QString &dob = "1990-04-12")
{
    KundliInput in;
    in.name = "Meera <b>";
    in.dob = dob;
    in.tob = "08:30";
    in.place = "Pune";
    in.latitude = 18.52;
    in.longitude = 73.86;
    in.timezone = 5.5;
    return in;
}

TEST(LalKitabDossier, PagesFollowTheEnginesPlanetsInChartOrder)
{
    const KundliResult chart = test::normalChart();
    const QString html = lalKitabDossierHtml(chart, birth(), AstrologerProfile::defaults(), clock2026());
    // The pattern stops before the closing quote, so sections with further classes count too. 32
    // is the 30 badge-numbered pages plus the two titled by an h1.
    EXPECT_EQ(html.count("<section class=\"page"), 32);
    const LalKitabAnalysis lk = LalKitabService::analyzeKundli(chart, lalKitabBirthDateOr1973(BirthMoment::fromInput(birth()), birth()));
    int last = 0;
    for (int k = 0; k < lk.planets.size(); ++k) {
        const int at = html.indexOf(QStringLiteral("<h2>Analysis of %1 in ").arg(lk.planets[k].name));
        // indexOf gives -1 for a missing heading, so this one check catches both an absent page
        // and one out of order, and stops before the position is used.
        ASSERT_GT(at, last) << lk.planets[k].name.toStdString();
        // Graha pages start at badge 15, so k = 0 prints 15 and a ninth planet 23. Only the 200
        // characters after the heading are searched, which ties the badge to its own page.
        EXPECT_TRUE(html.mid(at, 200).contains(QStringLiteral("page-badge\">%1<").arg(15 + k)));
        EXPECT_TRUE(html.contains(QStringLiteral("Apana: %1").arg(lk.planets[k].isOwnHouse ? "Own" : "Other")));
        last = at;
    }
    // Every debt prints exactly one of the two marks, so together they must add up to the engine's
    // list.
    EXPECT_EQ(html.count("ACTIVE DEBT") + html.count(">CLEAR<"), lk.debts.size());
    EXPECT_TRUE(html.contains("Meera &lt;b&gt;"));
    EXPECT_FALSE(html.contains("<script")); // printed from the browser's menu
}

TEST(LalKitabDossier, PagesStandInTheirFixedOrder)
{
    const QString html = lalKitabDossierHtml(test::normalChart(), birth("1990-05-14"), AstrologerProfile::defaults(), clock2026());
    EXPECT_EQ(test::capturesOf(html, "<h1>([^<]*)</h1>"),
              (QStringList{"Lal-Kitab Tewa", "Lal-Kitab Varshaphala (36)"}));
    // Each numbered page as "badge title"; the graha pages follow the chart's order.
    QStringList pages;
    // The capture runs from the title through the badge digits; the loop body swaps the halves,
    // giving "15 Analysis of Sun" and what follows.
    for (const QString &page : test::capturesOf(html, "<h2>([^<]*</h2><span class=\"page-badge\">\\d+)<"))
        pages << page.section("</h2><span class=\"page-badge\">", 1) + ' ' + page.section("</h2>", 0, 0);
    // These are prefixes, since a graha heading goes on with " in " and its house. Ampersands stay
    // escaped because raw HTML is compared.
    const QStringList expected = {
        "1 Astrological Particulars", "2 Ghat Chakra &amp; Favorable Points", "3 Planets Info (Parashari)",
        "4 Planets Position (Parashari)", "5 Lal-Kitab Planets Position", "6 Lal-Kitab Tewa and Aspects",
        "7 Nabalig Chart (Tewa)", "8 Religious (Dharmi) Chart", "9 Chart (Tewa) of Blind Planets",
        "10 Chart (Tewa) of Half Blind Planets", "11 Manglik Blemish (Dosha)", "12 KaalSarpa Blemish (Dosha)",
        "13 Symptom and Reason of Debt (Part 1)", "14 Symptom and Reason of Debt (Part 2)",
        "15 Analysis of Sun", "16 Analysis of Moon", "17 Analysis of Mars", "18 Analysis of Mercury",
        "19 Analysis of Jupiter", "20 Analysis of Venus", "21 Analysis of Saturn", "22 Analysis of Rahu",
        "23 Analysis of Ketu", "24 Lal-Kitab Planets Position (Varshaphala - 36)",
        "25 Lal-Kitab Varshaphala (36) Charts &amp; Aspects", "26 Annual Analysis (Sun &amp; Moon)",
        "27 Annual Analysis (Mars &amp; Mercury)", "28 Annual Analysis (Jupiter &amp; Venus)",
        "29 Annual Analysis (Saturn &amp; Rahu)", "30 Analysis of Ketu &amp; Important Varsha Yogas"};
    // Must stop the test on a mismatch, as the loop below indexes both lists by the same i.
    ASSERT_EQ(pages.size(), expected.size()) << pages.join(" | ").toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(pages[i].startsWith(expected[i])) << pages[i].toStdString() << " / " << expected[i].toStdString();
}

TEST(LalKitabDossier, ParticularsAreComputedNeverFixed)
{
    const KundliResult chart = test::normalChart();
    const QString html = lalKitabDossierHtml(chart, birth(), AstrologerProfile::defaults(), clock2026());
    // 12 April 1990 was a Thursday; no gender was given; the fixture's lagna is Libra (Venus).
    EXPECT_TRUE(html.contains("<b>Day of Birth</b></td><td>Thursday"));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<b>Gender</b></td><td>—")));
    EXPECT_TRUE(html.contains("Libra (Venus)"));
    EXPECT_TRUE(html.contains("<b>Sunrise</b></td><td>06:"));
    // Searches the whole dossier, so fixed text naming this weekday on any page would fail here.
    EXPECT_FALSE(html.contains("Tuesday"));
    EXPECT_FALSE(html.contains("Virgo (Mercury)"));

    // Same chart, only the date differs: weekday and sunrise must come from the birth input and
    // turn into dashes when it can't be read.
    const QString unreadable = lalKitabDossierHtml(chart, birth("not a date"), AstrologerProfile::defaults(), clock2026());
    EXPECT_TRUE(unreadable.contains(QString::fromUtf8("<b>Day of Birth</b></td><td>—")));
    EXPECT_TRUE(unreadable.contains(QString::fromUtf8("<b>Sunrise</b></td><td>—")));
}

// Age is the difference of calendar years, not completed birthdays: 14 July 1985 gives 2026 − 1985
// = 41 though the birthday is still ahead on 1 June. It is held within 1 to 100, so 2030 gives 1
// and 1900 gives 100, while the birth year is returned unclamped.
TEST(LalKitabDossier, AnnualAge)
{
    struct Case {
        const char *dob;
        int age, birthYear;
    };
    // A date written day first is that date; one that does not read counts thirty years back.
    const Case cases[] = {{"1990-05-14", 36, 1990}, {"x-05-14", 30, 1996}, {"2030-01-01", 1, 2030},
                          {"1900-01-01", 100, 1900}, {"14-07-1985", 41, 1985}};
    for (const Case &c : cases) {
        // The chart is null because age and birth year need only the input and the clock.
        const ChartContext context =
            ChartContext::of(std::make_shared<const KundliInput>(birth(c.dob)), nullptr, clock2026());
        EXPECT_EQ(lalKitabDossierAge(context), c.age) << c.dob;
        EXPECT_EQ(lalKitabDossierBirthYear(context), c.birthYear) << c.dob;
    }
    const QString html = lalKitabDossierHtml(test::normalChart(), birth("1990-05-14"), AstrologerProfile::defaults(), clock2026());
    EXPECT_TRUE(html.contains("(2026 To 2027)"));
}

TEST(LalKitabDossier, AMissingMarsIsADashAndFewerGrahasKeepTheBadges)
{
    KundliResult chart = test::normalChart();
    chart.planets.removeIf([](const Planet &p) { return p.name == "Mars" || p.name == "Ketu"; });
    const QString html = lalKitabDossierHtml(chart, birth(), AstrologerProfile::defaults(), clock2026());
    EXPECT_TRUE(html.contains(QString::fromUtf8("the house of Mars could not be read (—)")));
    // Badges after the graha pages are fixed: the last stays 30 although two pages before it are
    // gone, and it prints even without Ketu in the chart.
    EXPECT_TRUE(html.contains("<h2>Analysis of Ketu &amp; Important Varsha Yogas</h2><span class=\"page-badge\">30<"));
    // 32 less the Mars and Ketu analysis pages.
    EXPECT_EQ(html.count("<section class=\"page"), 30);
}

TEST(LalKitabDossier, PrecautionsAndImpactsOnlyForAChartThatCarriesTheDosha)
{
    struct Case {
        const char *name;
        KundliResult chart;
        bool manglik, kaalSarpa;
    };
    const Case cases[] = {{"dosha chart", test::doshaChart(), true, true}, {"normal chart", test::normalChart(), false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The engines decide; the fixtures are built so that both ways occur.
        const LalKitabTevaType teva = LalKitabService::analyzeKundli(c.chart, lalKitabBirthDateOr1973(BirthMoment::fromInput(birth()), birth())).tevaType;
        // Checks the fixture before the page, so a changed chart isn't mistaken for a rendering
        // error. A failure ends the whole test, including later cases.
        ASSERT_EQ(teva.isManglik, c.manglik);
        ASSERT_EQ(teva.isKaalSarpa, c.kaalSarpa);
        const QString html = lalKitabDossierHtml(c.chart, birth(), AstrologerProfile::defaults(), clock2026());
        // The flag is the expected value, so each phrase must appear with the dosha and be missing
        // without it.
        EXPECT_EQ(html.contains("<div class=\"tile left\">1-Always tread the path of virtues.</div>"), c.manglik);
        EXPECT_EQ(html.contains("18-Do not keep rusted iron weapon or arms in your house."), c.manglik);
        EXPECT_EQ(html.contains("Colour a silver bangle red and let your wife wear it."), c.manglik);
        EXPECT_EQ(html.contains("(1) Hurdles in every important and auspicious work."), c.kaalSarpa);
        EXPECT_EQ(html.contains("(10) Very less help from relatives and friends."), c.kaalSarpa);
        // Inverted: this sentence stands in for the impacts when there is no KaalSarpa. The
        // apostrophe is matched in its escaped form.
        EXPECT_EQ(html.contains("You don&#39;t have KaalSarpa Yoga in your kundali."), !c.kaalSarpa);
    }
    const QString dosha = lalKitabDossierHtml(test::doshaChart(), birth(), AstrologerProfile::defaults(), clock2026());
    // 18 Manglik tiles plus 10 KaalSarpa tiles, as this chart carries both.
    EXPECT_EQ(dosha.count("<div class=\"tile left\">"), 18 + 10);
    EXPECT_TRUE(dosha.contains("In your Kundali, Mars is placed in the 1st house."));
}

} // namespace
} // namespace vt::report
