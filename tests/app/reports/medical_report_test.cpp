/*
 * Checks the medical report's HTML against the service that supplies its figures. The tests share
 * one birth input and one fixed clock, run the analysis and the page builder on the same chart,
 * and compare the two, so many expected values follow the calculation. Other charts leave out
 * planets, the Moon or usable positions to pin down what is printed instead. The same input and
 * clock must go to both calls, or the running periods could differ.
 */
#include "reports/medical_report.h"
#include "reports/report_html.h"
#include "services/medical_astrology_service.h"
#include "report_fixtures.h"
#include "support/chart_fixtures.h"

#include <gtest/gtest.h>

namespace vt::report {
namespace {

const FixedClock &clock2026()
{
    // Static because callers receive a reference; the fixed moment also decides which dasha period
    // counts as running.
    static const FixedClock c(QDateTime(QDate(2026, 12, 27), QTime(9, 15, 30)));
    return c;
}

KundliInput input()
{
    KundliInput in;
    in.name = "Asha \"A&B\"";
    in.dob = "1990-04-12";
    in.tob = "08:30";
    in.place = "Pune";
    return in;
}

TEST(MedicalReport, PrintsThisChartsReading)
{
    const KundliResult chart = test::normalChart();
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(chart, input(), BirthMoment::fromInput(input()), clock2026());
    const QString html = medicalAstrologyHtml(chart, input(), clock2026());
    EXPECT_TRUE(html.contains("Generated: 2026-12-27 09:15:30"));
    EXPECT_TRUE(html.contains("Asha &quot;A&amp;B&quot;"));
    EXPECT_TRUE(html.contains(esc(QStringLiteral("%1 / 100 (%2)").arg(m.vitalityScore).arg(m.vitalityLabel))));
    EXPECT_TRUE(html.contains(esc(QStringLiteral("%1 (%2)").arg(m.rogaKaraka, m.rogaKarakaReason))));
    EXPECT_TRUE(html.contains(QStringLiteral("(%1 Periods)").arg(m.lifetimeDashaMatrix.size())));
    EXPECT_EQ(html.count("class=\"pred\""), m.vargaPredictions.size());
    EXPECT_EQ(html.count("<svg"), 5);
    // Moon in Taurus in the fixture; the Sun in Capricorn.
    EXPECT_TRUE(html.contains("Moon Sign (Rashi)</div><div>Taurus"));
    EXPECT_TRUE(html.contains("Sun Sign</div><div>Capricorn"));
    // Compares two truth values: the chapter must be there when the analysis has a prognosis and
    // gone when it has none.
    EXPECT_EQ(html.contains("Moola Dasha &amp; D60 Root"), m.currentMoolaPrognosis.has_value());
    EXPECT_EQ(html.contains("No complete Vipareeta Raja Yoga active in D1"), m.healthYogas.isEmpty());
}

// Dasha lords missing from the chart: the bhukti card and the matrix print no
// relation (and no house 1) for them.
TEST(MedicalReport, LordsMissingFromTheChartHaveNoSambandha)
{
    // Taurus rising: the Moon in house 12, Venus in 4; no lord stands in house 1.
    const KundliResult chart = test::chartOf(2, 10, {test::chartPlanet("Moon", 1, 0.5, 2), test::chartPlanet("Venus", 5, 15, 2)});
    KundliInput in = input();
    // With the Moon 0.5° into Aries, a birth on this date has about 6.74 of Ketu's 7 years left,
    // then 20 of Venus. The Sun's period begins in late September 2026, and its own first bhukti,
    // 0.3 years, still runs on the clock's date. The Sun is not in this chart.
    in.dob = "2000-01-01";
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(chart, in, BirthMoment::fromInput(in), clock2026());
    // Without a running bhukti the card would have no lords to relate, and the check for the
    // absent text would prove nothing.
    ASSERT_TRUE(m.activeAntardashaDetail.runs());
    const QString html = medicalAstrologyHtml(chart, in, clock2026());
    EXPECT_FALSE(html.contains("Yuti in House 1)"));
    EXPECT_TRUE(html.contains("The chart gives no house for"));
}

TEST(MedicalReport, ChaptersStandInTheirOrder)
{
    const KundliResult chart = test::normalChart();
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(chart, input(), BirthMoment::fromInput(input()), clock2026());
    ASSERT_TRUE(m.currentMoolaPrognosis.has_value()); // the fixture's birth runs a Moola period in 2026
    const QString html = medicalAstrologyHtml(chart, input(), clock2026());
    // Each capture stops at the first "<" or "(", so bracketed details are left out and several
    // titles keep a trailing space. The list compares number, wording and order at once.
    EXPECT_EQ(test::capturesOf(html, "<h2>([^<(]*)"),
              (QStringList{"Medical Anatomical Divisional Charts ", "Planetary Nakshatra Ayur-Jyotish Matrix ",
                           "Vimshottari Dasha Health Prognosis &amp; Vulnerability Windows ",
                           "Active Mahadasha &amp; Antardasha ", "100-Year Extensive Dasha-Antardasha Disease Prognosis Matrix ",
                           "Moola Dasha &amp; D60 Root Karmic Diagnostics ", "D60 Shashtiamsha Karmic Divisional Charts ",
                           "D60 Parashari Graha Drishti ", "D60 Shashtiamsha All-Planets Karmic Blueprint ",
                           "Vipareeta Raja Yogas &amp; Cellular Immunity Defense ", "D1 ",
                           "Multi-Varga Parashari Medical Predictions ", "12 Kalpurush Body Zones &amp; Anatomical Afflictions Table",
                           "Prescribed Ayur-Jyotish Remedial Protocol"}));
    EXPECT_EQ(test::capturesOf(html, "<h3>([^<:]*)"),
              (QStringList{"Primary Prescription", "Secondary Prescription", "Tertiary Prescription"}));
    // indexOf gives -1 for absent text, so a missing disclaimer fails here too.
    EXPECT_TRUE(html.indexOf("class=\"disclaimer\"") > html.indexOf("Tertiary Prescription"));
}

TEST(MedicalReport, D60AspectsCountFromThePlanetsOwnHouse)
{
    const KundliResult chart = test::normalChart();
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(chart, input(), BirthMoment::fromInput(input()), clock2026());
    const QString html = medicalAstrologyHtml(chart, input(), clock2026());
    for (const D60KarmicStatus &k : m.d60KarmicRegistry) {
        const int h = k.d60House;
        // The seventh house from h, counting h itself, wraps at 12: for h = 10, (10 + 5) % 12 + 1
        // = 4. The percent sign before " Drishti" is no marker because no digit follows it.
        const QString row = QStringLiteral("<b>%1</b></td><td>House %2 (%3)</td><td>House %4 (100% Drishti)")
                                .arg(k.planet)
                                .arg(h)
                                .arg(k.d60SignName)
                                .arg((h + 5) % 12 + 1);
        EXPECT_TRUE(html.contains(row)) << row.toStdString();
        if (k.planet == "Mars") {
            // Mars has two more aspects: from house 10 the 4th falls on (10 + 2) % 12 + 1 = 1 and
            // the 8th on (10 + 6) % 12 + 1 = 5.
            EXPECT_TRUE(html.contains(QStringLiteral("4th Aspect -&gt; H%1, 8th Aspect -&gt; H%2")
                                          .arg((h + 2) % 12 + 1)
                                          .arg((h + 6) % 12 + 1)));
        }
    }
}

TEST(MedicalReport, ChartsWithoutPositionsGiveANoticeNotACrash)
{
    for (const KundliResult &chart : {test::emptyChart(), test::outOfRangeChart()}) {
        const QString html = medicalAstrologyHtml(chart, input(), clock2026());
        EXPECT_TRUE(html.contains("no medical reading could be made")) << chart.ascendantSignNo;
        EXPECT_FALSE(html.contains("<svg"));
    }
}

TEST(MedicalReport, AChartWithoutAMoonTakesTheFirstPlanetsSign)
{
    KundliResult chart = test::normalChart();
    // Only the Moon goes at this point; the birth date and the chart's stored periods stay until
    // the second report below.
    chart.planets.removeIf([](const Planet &p) { return p.name == "Moon"; });
    QString html = medicalAstrologyHtml(chart, input(), clock2026());
    EXPECT_TRUE(html.contains("Moon Sign (Rashi)</div><div>Libra")); // the Ascendant row comes first
    // No Moon, no birth date and no stored periods: the report says no period runs instead
    // of a Mercury - Jupiter bhukti of 180 days.
    chart.dashas.clear();
    KundliInput undated = input();
    undated.dob.clear();
    html = medicalAstrologyHtml(chart, undated, clock2026());
    EXPECT_TRUE(html.contains("No Vimshottari period runs"));
    EXPECT_FALSE(html.contains("Mercury - Jupiter"));
    EXPECT_FALSE(html.contains("days left)"));
    EXPECT_FALSE(html.contains("Active Period"));
}

} // namespace
} // namespace vt::report
