#include "reports/dossier_pages.h"
#include "reports/master_dossier.h"
#include "reports/report_html.h"
#include "services/medical_astrology_service.h"
#include "support/chart_fixtures.h"
#include "utils/astro_calc.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/kp_chart_data.h"

#include <gtest/gtest.h>

namespace vt::report {
namespace {

const FixedClock &clock2026()
{
    static const FixedClock c(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    return c;
}

KundliInput birth()
{
    KundliInput in;
    in.name = "Ravi & <Sons>";
    in.dob = "1985-11-03";
    in.tob = "21:40";
    in.place = "Pune";
    in.latitude = 18.52;
    in.longitude = 73.86;
    in.timezone = 5.5;
    return in;
}

// Every chapter off but the ones asked for.
ReportPrintConfig only(std::initializer_list<bool ReportPrintConfig::*> on, const QString &preset = "custom")
{
    ReportPrintConfig c;
    c.preset = preset;
    for (bool ReportPrintConfig::*f :
         {&ReportPrintConfig::includeCover, &ReportPrintConfig::includeWelcomeLetter,
          &ReportPrintConfig::includePanchangAvakhada, &ReportPrintConfig::includePlanetTable,
          &ReportPrintConfig::includeCoreCharts, &ReportPrintConfig::includeLifeDomains,
          &ReportPrintConfig::includeAll60Vargas, &ReportPrintConfig::includeShodashvarga,
          &ReportPrintConfig::includeShadbalaAshtakavarga, &ReportPrintConfig::includeKp, &ReportPrintConfig::includeBhavas,
          &ReportPrintConfig::includeYogas, &ReportPrintConfig::includeDoshas, &ReportPrintConfig::includeDasha,
          &ReportPrintConfig::includeMedical, &ReportPrintConfig::includeRemedies,
          &ReportPrintConfig::includeKarmaAlignment, &ReportPrintConfig::includeCertificate})
        c.*f = false;
    for (bool ReportPrintConfig::*f : on)
        c.*f = true;
    return c;
}

QString build(const KundliResult &chart, const ReportPrintConfig &config, const KundliInput &in = birth())
{
    return masterDossierHtml(chart, in, config, clock2026());
}

// The page of the document that carries `marker`.
QString pageWith(const QString &html, const QString &marker)
{
    const int at = html.indexOf(marker);
    if (at < 0)
        return {};
    const int start = html.lastIndexOf("<section class=\"page", at);
    return html.mid(start, html.indexOf("</section>", at) - start);
}

QString metricOf(const QString &label, const QString &value)
{
    return QStringLiteral("<div class=\"metric-label\">%1</div><div class=\"metric-val\">%2</div>").arg(esc(label), esc(value));
}

TEST(DossierBhavas, SignLordResidentsAndTheLordsRemedyOfEachHouse)
{
    // Libra rising: house 1 Libra (Venus), house 4 Capricorn holds Sun and
    // Mercury, house 5 Aquarius is ruled by a retrograde Saturn, house 9
    // Gemini by a retrograde and combust Mercury.
    const QString html = build(test::normalChart(), only({&ReportPrintConfig::includeBhavas}));
    EXPECT_EQ(html.count("<span class=\"chapter-badge\">Chapter 10 • Bhava "), 12);
    const QString h1 = pageWith(html, "Chapter 10 • Bhava 1<");
    EXPECT_TRUE(h1.contains(metricOf("Zodiac Sign", "Libra (7)")));
    EXPECT_TRUE(h1.contains(metricOf("House Lord (भावाधिपति)", "Venus")));
    EXPECT_TRUE(h1.contains(metricOf("Resident Grahas", "Saturn"))); // the ascendant row is no resident
    EXPECT_TRUE(h1.contains("Ravi &amp; &lt;Sons&gt; • Comprehensive House Forecast • House 1"));
    EXPECT_TRUE(pageWith(html, "Chapter 10 • Bhava 4<").contains(metricOf("Resident Grahas", "Sun, Mercury")));
    EXPECT_TRUE(pageWith(html, "Chapter 10 • Bhava 2<").contains(metricOf("Resident Grahas", "None (Vacant Bhava)")));

    const QString h5 = pageWith(html, "Chapter 10 • Bhava 5<");
    EXPECT_TRUE(h5.contains("7 Mukhi (Saat Mukhi)"));
    EXPECT_TRUE(h5.contains("Peepal tree on Saturdays. (Special: Planet is Retrograde—deep inward meditation recommended)</li>"));
    const QString h9 = pageWith(html, "Chapter 10 • Bhava 9<");
    EXPECT_TRUE(h9.contains("(Special: Planet is Retrograde—deep inward meditation recommended) (Special: Planet is "
                            "Combust—amplified mantra japa required)</li>"));
    // Venus moves direct: its house carries no note.
    EXPECT_FALSE(h1.contains("(Special:"));
}

TEST(DossierLifeDomains, SignsAndLordsComeFromTheAscendantAndItsDivisions)
{
    const KundliResult chart = test::normalChart();
    const QString html = build(chart, only({&ReportPrintConfig::includeLifeDomains}));
    EXPECT_EQ(html.count("Chapter 5 • Life Domain "), 4);
    const double lon = 6 * 30.0 + chart.ascendantDegree;
    const int d9 = vargaSign(9, lon), d10 = vargaSign(10, lon), d7 = vargaSign(7, lon), d60 = vargaSign(60, lon);
    EXPECT_TRUE(html.contains(metricOf("D9 Spiritual Lagna", signNameOfNumber(d9))));
    EXPECT_TRUE(html.contains(metricOf("D60 Sanchita Lagna", signNameOfNumber(d60))));
    EXPECT_TRUE(html.contains(metricOf("D10 Dashamsha Lagna", signNameOfNumber(d10))));
    EXPECT_TRUE(html.contains(metricOf("D7 Saptamsha Lagna", signNameOfNumber(d7))));
    EXPECT_TRUE(html.contains(metricOf("D9 Navamsha 7th Sign", signNameOfNumber(dossier::signFrom(d9, 7)))));
    // Libra: the 7th is Aries (Mars), the 10th Cancer (Moon), the 5th Aquarius (Saturn).
    EXPECT_TRUE(html.contains("governed by <b>Aries</b> under the lordship of <b>Mars</b>."));
    EXPECT_TRUE(html.contains("falls in <b>Cancer</b> under the rulership of <b>Moon</b>."));
    EXPECT_TRUE(html.contains("Governed by <b>Aquarius</b> and its lord <b>Saturn</b>"));
}

TEST(DossierKp, CuspsAndRulingPlanetsAreTheKpEnginesAndNeverCalledPlacidus)
{
    const KundliResult chart = test::normalChart();
    const KundliInput in = birth();
    const QString html = build(chart, only({&ReportPrintConfig::includeKp}));
    const KpChartData kp = buildKpData(chart, in.dob, in.tob, in.timezone);
    ASSERT_EQ(kp.cusps.size(), 12);
    for (const KpCuspRow &c : kp.cusps)
        EXPECT_TRUE(html.contains(QStringLiteral("<td><b>Cusp %1</b></td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td><b "
                                                 "style=\"color:#561b1d\">%6</b></td><td>%7</td>")
                                      .arg(c.house)
                                      .arg(c.sign, dmsText(c.degInSign), c.signLord, c.nakLord, c.subLord,
                                           dossier::kpSubSubLord(c.longitude))))
            << c.house;
    EXPECT_TRUE(html.contains(metricOf("Asc. Star Lord", kp.ascInfo.nakLord)));
    EXPECT_TRUE(html.contains(metricOf("Asc. Sign Lord", kp.ascInfo.signLord)));
    // 3 November 1985 was a Sunday.
    EXPECT_TRUE(html.contains(metricOf("Day Lord", "Sun")));
    EXPECT_FALSE(html.contains("Placidus"));
    EXPECT_TRUE(html.contains(QStringLiteral("(KP ayanamsa %1°)").arg(kp.kpAyanamsa, 0, 'f', 4)));
    // No birth moment, no KP ayanamsa: never a stand-in value printed as this chart's.
    KundliInput undated = in;
    undated.dob = "unknown";
    const QString noDate = build(chart, only({&ReportPrintConfig::includeKp}), undated);
    EXPECT_FALSE(noDate.contains("KP ayanamsa 23.8"));
    EXPECT_TRUE(noDate.contains("in the chart&#39;s own ayanamsa"));
    EXPECT_TRUE(noDate.contains(metricOf("Day Lord", QString::fromUtf8("—"))));
    // Level B of a house is its KP occupants, Level D the cusp's sign lord.
    for (const KpCuspRow &c : kp.cusps) {
        QStringList grahas;
        for (const QString &o : c.occupants)
            if (o != "Ascendant" && o != "Uranus")
                grahas << o;
        const int at = html.indexOf(QStringLiteral("<td><b>Bhava %1</b></td>").arg(c.house));
        ASSERT_GE(at, 0);
        const QStringList cells = html.mid(at, html.indexOf("</tr>", at) - at).split("</td><td>");
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(cells[2], grahas.isEmpty() ? QString::fromUtf8("—") : grahas.join(", ")) << c.house;
        EXPECT_EQ(cells[4], c.signLord + "</td>") << c.house;
    }
}

TEST(DossierKp, SubSubLordsDivideEachSubSpanInVimshottariProportion)
{
    const QStringList lords{"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
    const int years[] = {7, 20, 6, 10, 7, 18, 16, 19, 17};
    const QList<KpRow> &table = buildKpTable();
    for (int i : {0, 1, 57, 120, 242}) {
        const KpRow &r = table[i];
        const int k = lords.indexOf(r.subLord);
        ASSERT_GE(k, 0);
        const double first = r.start + (r.end - r.start) * years[k] / 120.0;
        EXPECT_EQ(dossier::kpSubSubLord(r.start + 1e-7), r.subLord) << i;
        EXPECT_EQ(dossier::kpSubSubLord(first - 1e-7), r.subLord) << i;
        EXPECT_EQ(dossier::kpSubSubLord(first + 1e-7), lords[(k + 1) % 9]) << i;
        EXPECT_EQ(dossier::kpSubSubLord(r.end - 1e-7), lords[(k + 8) % 9]) << i;
    }
    EXPECT_EQ(dossier::kpSubSubLord(std::nan("")), QString::fromUtf8("—"));
}

TEST(DossierVargas, TheSixtyGridAndTheQuickPageDrawTheVargaEngine)
{
    const KundliResult chart = test::normalChart();
    const QString grid = build(chart, only({&ReportPrintConfig::includeAll60Vargas}));
    EXPECT_EQ(grid.count("Chapter 6 • Complete Anthology"), 15);
    EXPECT_EQ(grid.count("class=\"varga-cell\""), 60);
    const QString first = pageWith(grid, "Chapter 6 • Complete Anthology");
    for (const char *key : {"D1 • ", "D2 • ", "D3 • ", "D4 • "})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_FALSE(first.contains("<b>D5 • "));
    for (const VargaReferenceEntry &e : vargaReferenceTable().mid(0, 12)) {
        const int asc = AstroVargaAnalysisEngine::analyzeVarga(chart, e.key).ascendantSign;
        EXPECT_TRUE(grid.contains(QStringLiteral("<b>%1 • %2</b><span class=\"lagna-badge\">Lagna: %3</span>")
                                      .arg(e.key, esc(e.name), signNameOfNumber(asc).left(3))))
            << e.key.toStdString();
    }
    // The sixteen-varga chapter wins when both are on; the quick edition prints D1 and D9 alone.
    ReportPrintConfig both = only({&ReportPrintConfig::includeAll60Vargas, &ReportPrintConfig::includeShodashvarga});
    EXPECT_EQ(build(chart, both).count("Chapter 6 • Complete Anthology"), 0);
    const QString quick = build(chart, only({&ReportPrintConfig::includeShodashvarga}, "quick"));
    EXPECT_EQ(quick.count("<section class=\"page"), 1);
    EXPECT_TRUE(quick.contains("Chapter 7 • Core Vargas"));
    EXPECT_EQ(quick.count("<svg class=\"chart\""), 2);
}

TEST(DossierMedical, TwoPagesFromTheMedicalReading)
{
    const KundliResult chart = test::normalChart();
    const QString html = build(chart, only({&ReportPrintConfig::includeMedical}));
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(chart, birth(), clock2026());
    EXPECT_EQ(html.count("<section class=\"page"), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("%1 / 100").arg(m.vitalityScore)));
    EXPECT_TRUE(html.contains(metricOf("Vata Dosha (वात)", QString::number(m.tridosha.vataPercent, 'f', 1) + "%")));
    EXPECT_TRUE(html.contains(metricOf("Kapha Dosha (कफ)", QString::number(m.tridosha.kaphaPercent, 'f', 1) + "%")));
    EXPECT_TRUE(html.contains(esc(m.tridosha.dailyRoutine)));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>%1</b> (%2)").arg(esc(m.rogaKaraka), esc(m.rogaKarakaReason))));
    ASSERT_GT(m.vargaPredictions.size(), 5);
    for (int i = 0; i < m.vargaPredictions.size(); ++i)
        EXPECT_EQ(html.contains(esc(m.vargaPredictions[i].reading)), i < 5) << i;
}

TEST(DossierCertificate, NamesTheIssueDateTheProfileAndNoClaimsWeCannotBack)
{
    ReportPrintConfig config = only({&ReportPrintConfig::includeCertificate});
    config.profile.regNo = "";
    config.profile.center = "Sri <Jyoti> & Co";
    const QString html = build(test::normalChart(), config);
    EXPECT_TRUE(html.contains("<b>Date of Issue:</b> 2026-03-05"));
    EXPECT_TRUE(html.contains("<b>Dossier Reference ID:</b> </p>")); // stored empty, printed empty
    EXPECT_TRUE(html.contains("Sri &lt;Jyoti&gt; &amp; Co"));
    EXPECT_TRUE(html.contains("<div class=\"cert-name\">Ravi &amp; &lt;Sons&gt;</div>"));
    EXPECT_TRUE(html.contains(esc(programLine())));
    for (const char *claim : {"Swiss Ephemeris", "validated", "v2.0"})
        EXPECT_FALSE(html.contains(claim, Qt::CaseInsensitive)) << claim;
}

TEST(DossierChapters, EmptyAndOutOfRangeChartsPrintDashesNotSamples)
{
    ReportPrintConfig config;
    config.includeAll60Vargas = true;
    config.includeShodashvarga = false;
    const QString dash = QString::fromUtf8("—");
    const QString broken = build(test::outOfRangeChart(), config);
    EXPECT_TRUE(pageWith(broken, "Chapter 10 • Bhava 1<").contains(metricOf("Zodiac Sign", dash)));
    EXPECT_TRUE(pageWith(broken, "Chapter 10 • Bhava 1<").contains(metricOf("Resident Grahas", dash)));
    EXPECT_TRUE(broken.contains(metricOf("D1 Physical Lagna", dash)));
    EXPECT_TRUE(broken.contains(metricOf("D9 Spiritual Lagna", dash)));
    EXPECT_TRUE(broken.contains(metricOf("Asc. Sign Lord", dash)));
    EXPECT_TRUE(broken.contains(QStringLiteral("<td><b>Cusp 1</b></td><td>%1</td>").arg(dash)));
    EXPECT_TRUE(broken.contains(QStringLiteral("<span class=\"lagna-badge\">Lagna: %1</span>").arg(dash)));
    EXPECT_FALSE(broken.contains("Lagna: Ari"));
    EXPECT_TRUE(broken.contains(metricOf("Vata Dosha (वात)", dash)));
    // The ascendant of the empty chart is known; it has no planets and no Moon.
    const QString empty = build(test::emptyChart(), config);
    EXPECT_TRUE(pageWith(empty, "Chapter 10 • Bhava 1<").contains(metricOf("Resident Grahas", "None (Vacant Bhava)")));
    EXPECT_TRUE(empty.contains(metricOf("Moon Star Lord", dash)));
    EXPECT_TRUE(empty.contains(metricOf("Vata Dosha (वात)", dash)));
}

TEST(DossierLanguage, TheReportLanguageSetsTheDocumentLanguageCoverAndAutoChartStyle)
{
    struct Case {
        const char *language;
        const char *coverTitle;
        int charts;
        const char *firstChart;
    };
    const Case cases[] = {
        {"en", "Master Life Horoscope &amp; Comprehensive Vedic Dossier", 3, "NORTH"},
        {"hi", "सम्पूर्ण जीवन जन्मपत्रिका महादस्तावेज", 3, "NORTH"},
        {"pa", "ਸੰਪੂਰਣ ਜੀਵਨ ਜਨਮ ਕੁੰਡਲੀ ਮਹਾਂ ਦਸਤਾਵੇਜ਼", 3, "NORTH"},
        {"bn", "Master Life Horoscope", 1, "EAST"},
        {"ml", "Master Life Horoscope", 1, "SOUTH"},
        {"ta", "Master Life Horoscope", 1, "SOUTH"},
    };
    for (const Case &c : cases) {
        ReportPrintConfig config = only({&ReportPrintConfig::includeCover, &ReportPrintConfig::includeCoreCharts});
        config.language = c.language;
        config.chartStyle = "auto";
        const QString html = build(test::normalChart(), config);
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(c.language))) << c.language;
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.coverTitle))) << c.language;
        EXPECT_EQ(html.count("<svg class=\"chart\""), c.charts) << c.language;
        EXPECT_TRUE(html.contains(QStringLiteral("Natal D1 Chart • %1").arg(c.firstChart))) << c.language;
        EXPECT_EQ(html.count("Chapter 4 • Chart Presentation"), c.charts) << c.language; // a page per style
        // The client box is headed in Hindi for Hindi alone.
        EXPECT_EQ(html.contains("जातक विवरण (Native Credentials)"), QLatin1String(c.language) == "hi") << c.language;
    }
    // A chosen style wins over the language; a language code is written escaped.
    ReportPrintConfig config = only({&ReportPrintConfig::includeCoreCharts});
    config.language = "bn\"><script>";
    config.chartStyle = "north";
    const QString html = build(test::normalChart(), config);
    EXPECT_EQ(html.count("<svg class=\"chart\""), 1);
    EXPECT_TRUE(html.contains("<html lang=\"bn&quot;&gt;&lt;script&gt;\">"));
    EXPECT_TRUE(html.contains("The native's Ascendant (Lagna) is <b>Libra</b> at degree <b>12.50°</b>. The Lagna Lord is "
                              "<b>Venus</b>"));
}

} // namespace
} // namespace vt::report
