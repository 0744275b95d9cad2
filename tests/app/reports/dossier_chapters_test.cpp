/*
 * Builds the dossier as one HTML text and checks its chapters by searching for exact fragments of
 * markup. A test switches on just the chapters it needs, builds the document for a fixed birth and
 * a fixed clock, and then cuts out single pages by a marker text. Expected values come from two
 * sources: constants worked out by hand for the fixture chart, and results of the calculation
 * services called again with the same inputs. Broken and empty charts run through the same builder
 * to show that unknown values print as dashes. Because matching is literal, a change to markup,
 * spacing or escaping fails these tests just as a wrong value does.
 */
#include "reports/birth_particulars.h"
#include "reports/dossier_pages.h"
#include "reports/master_dossier.h"
#include "reports/report_html.h"
#include "services/medical_astrology_service.h"
#include "report_fixtures.h"
#include "support/chart_fixtures.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/ashtakvarga_calculator.h"
#include "utils/astro_calc.h"
#include "utils/astro_doshas.h"
#include "utils/astro_nakshatras.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/kp_chart_data.h"
#include "utils/sun_times.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vt::report {
namespace {

const FixedClock &clock2026()
{
    // The clock is static so that the returned reference outlives the call. Its fixed date is what
    // the computation record prints as the date of issue, and it keeps results that depend on the
    // current day the same on each run.
    static const FixedClock c(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    return c;
}

KundliInput birth()
{
    KundliInput in;
    // The name holds an ampersand and angle brackets so that a page printing it unescaped fails
    // its check. Expected texts therefore spell it Ravi &amp; &lt;Sons&gt;.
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
    // A chapter flag that is not in this list keeps its default. If that default is on, its pages
    // would turn up in the single-chapter builds and upset the page counts, so a new chapter needs
    // its flag added here.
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
    // This runs after the clearing loop; the other way round the requested chapters would be
    // switched off again.
    for (bool ReportPrintConfig::*f : on)
        c.*f = true;
    return c;
}

QString build(const KundliResult &chart, const ReportPrintConfig &config, const KundliInput &in = birth())
{
    // The same birth and clock must be passed to a service when a test computes its expected
    // values, or the two sides would describe different moments.
    return masterDossierHtml(chart, in, config, clock2026());
}

// The page of the document that carries `marker`.
QString pageWith(const QString &html, const QString &marker)
{
    // Only the first occurrence of the marker is used, so a marker has to be unique to its page or
    // stand first there. A missing marker gives an empty text: checks that something is present
    // then fail, but checks that something is absent would pass, which is why some tests assert
    // first that the page is not empty.
    const int at = html.indexOf(marker);
    if (at < 0)
        return {};
    // The search goes back from the marker to the nearest page start. The pattern leaves the class
    // attribute open, so a page with further class names is found too. The closing tag is not part
    // of the result.
    const int start = html.lastIndexOf("<section class=\"page", at);
    return html.mid(start, html.indexOf("</section>", at) - start);
}

QString metricOf(const QString &label, const QString &value)
{
    // Label and value are escaped here, so callers pass plain text. Both go into one arg call,
    // which fills the places in a single pass; a percent sign in a value such as "40.0%" can't be
    // taken for another place.
    return QStringLiteral("<div class=\"metric-label\">%1</div><div class=\"metric-val\">%2</div>").arg(esc(label), esc(value));
}

TEST(DossierBhavas, SignLordResidentsAndTheLordsRemedyOfEachHouse)
{
    // Libra rising: house 1 Libra (Venus), house 4 Capricorn holds Sun and
    // Mercury, house 5 Aquarius is ruled by a retrograde Saturn, house 9
    // Gemini by a retrograde and combust Mercury.
    const QString html = build(test::normalChart(), only({&ReportPrintConfig::includeBhavas}));
    EXPECT_EQ(html.count("<span class=\"chapter-badge\">Chapter 10 • Bhava "), 12);
    // The trailing angle bracket ends the number. Without it, "Bhava 1" would also match the pages
    // of houses 10, 11 and 12.
    const QString h1 = pageWith(html, "Chapter 10 • Bhava 1<");
    EXPECT_TRUE(h1.contains(metricOf("Zodiac Sign", "Libra (7)")));
    EXPECT_TRUE(h1.contains(metricOf("House Lord (भावाधिपति)", "Venus")));
    EXPECT_TRUE(h1.contains(metricOf("Resident Grahas", "Saturn"))); // the ascendant row is no resident
    EXPECT_TRUE(h1.contains("Ravi &amp; &lt;Sons&gt; • Comprehensive House Forecast • House 1"));
    // Residents are joined in one cell with a comma, while a house without any names itself
    // vacant, so an empty cell can't pass for either.
    EXPECT_TRUE(pageWith(html, "Chapter 10 • Bhava 4<").contains(metricOf("Resident Grahas", "Sun, Mercury")));
    EXPECT_TRUE(pageWith(html, "Chapter 10 • Bhava 2<").contains(metricOf("Resident Grahas", "None (Vacant Bhava)")));

    const QString h5 = pageWith(html, "Chapter 10 • Bhava 5<");
    EXPECT_TRUE(h5.contains("7 Mukhi (Saat Mukhi)"));
    // The closing list tag is part of the match, so nothing may follow the retrograde note. That
    // shows Saturn gets no combustion note, while Mercury below carries both, retrograde first.
    EXPECT_TRUE(h5.contains("Peepal tree on Saturdays. (Special: Planet is Retrograde—deep inward meditation recommended)</li>"));
    const QString h9 = pageWith(html, "Chapter 10 • Bhava 9<");
    EXPECT_TRUE(h9.contains("(Special: Planet is Retrograde—deep inward meditation recommended) (Special: Planet is "
                            "Combust—amplified mantra japa required)</li>"));
    // Venus moves direct: its house carries no note.
    EXPECT_FALSE(h1.contains("(Special:"));
}

TEST(DossierLifeDomains, SignsAndLordsComeFromTheAscendantAndItsDivisions)
{
    const QString html = build(test::normalChart(), only({&ReportPrintConfig::includeLifeDomains}));
    EXPECT_EQ(html.count("Chapter 5 • Life Domain "), 4);
    // Libra (odd, movable) at 12.5°, part p = floor(12.5 * n / 30): D9 p 3 from Libra, Capricorn, whose 7th is
    // Cancer (the Moon); D60 p 25 from Libra, Scorpio (Mars); D10 p 4 from Libra, Aquarius; D7 p 2 from Libra,
    // Sagittarius.
    EXPECT_TRUE(html.contains(metricOf("D9 Spiritual Lagna", "Capricorn")));
    // Part 25 runs past the twelve signs: 25 mod 12 = 1, one sign on from Libra.
    EXPECT_TRUE(html.contains(metricOf("D60 Sanchita Lagna", "Scorpio")));
    EXPECT_TRUE(html.contains(metricOf("D10 Dashamsha Lagna", "Aquarius")));
    EXPECT_TRUE(html.contains(metricOf("D7 Saptamsha Lagna", "Sagittarius")));
    EXPECT_TRUE(html.contains(metricOf("D9 Navamsha 7th Sign", "Cancer")));
    EXPECT_TRUE(html.contains("the ascendant falls in <b>Scorpio</b>, ruled by <b>Mars</b>"));
    EXPECT_TRUE(html.contains("the 7th house and its lord <b>Moon</b>"));
    // Libra itself (Venus); the 7th is Aries (Mars), the 10th Cancer (Moon), the 5th Aquarius (Saturn).
    EXPECT_TRUE(html.contains("Born under <b>Libra</b> Lagna, the native's body"));
    EXPECT_TRUE(html.contains("The Lagna Lord <b>Venus</b>"));
    EXPECT_TRUE(html.contains("governed by <b>Aries</b> under the lordship of <b>Mars</b>."));
    EXPECT_TRUE(html.contains("falls in <b>Cancer</b> under the rulership of <b>Moon</b>."));
    EXPECT_TRUE(html.contains("Governed by <b>Aquarius</b> and its lord <b>Saturn</b>"));
}

TEST(DossierLifeDomains, WhatTheAscendantCannotGiveIsLeftUnstated)
{
    const char *note = "The ascendant of this chart could not be read, so the signs of this domain are not stated.";
    const ReportPrintConfig config = only({&ReportPrintConfig::includeLifeDomains});
    // The complete chart is the control: if the note were printed regardless, the counts below
    // would prove nothing.
    EXPECT_FALSE(build(test::normalChart(), config).contains(note));
    // Without a degree the two sentences on divisions go unstated; without a sign all six.
    KundliResult noDegree = test::normalChart();
    // Finding the sign of a division needs both the ascendant's sign and its degree, while the
    // four sentences about the birth chart itself need just the sign. With the degree gone, the
    // two division sentences are replaced by the note and Libra is still named.
    noDegree.ascendantDegree = std::nan("");
    const QString unstated = build(noDegree, config);
    EXPECT_EQ(unstated.count(note), 2);
    EXPECT_TRUE(unstated.contains("Born under <b>Libra</b> Lagna"));
    KundliResult noSign = test::normalChart();
    // Sign numbers run from 1 to 12, so 0 is unreadable. The count is the four birth-chart
    // sentences plus the two that also need a degree.
    noSign.ascendantSignNo = 0;
    EXPECT_EQ(build(noSign, config).count(note), 6);
}

TEST(DossierKp, CuspsAndRulingPlanetsAreTheKpEnginesAndNeverCalledPlacidus)
{
    const KundliResult chart = test::normalChart();
    const KundliInput in = birth();
    const QString html = build(chart, only({&ReportPrintConfig::includeKp}));
    // The expected rows are computed from the same chart and birth moment as the document, so this
    // compares the printed table with the engine and does not judge the engine's own numbers.
    const KpChartData kp = buildKpData(chart, BirthMoment::fromInput(in));
    ASSERT_EQ(kp.cusps.size(), 12);
    // The first arg call fills the house number and the second fills the six remaining places
    // together, in the order sign, position, sign lord, star lord, sub lord, sub-sub lord. The
    // whole row is matched at once, so two swapped columns fail as surely as a wrong value.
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
    // A date that can't be parsed leaves no birth moment to compute from. The page must then say
    // it uses the chart's own ayanamsa and print a dash for the day lord. The apostrophe appears
    // as an entity because the text is escaped.
    undated.dob = "unknown";
    const QString noDate = build(chart, only({&ReportPrintConfig::includeKp}), undated);
    EXPECT_FALSE(noDate.contains("KP ayanamsa 23.8"));
    EXPECT_TRUE(noDate.contains("in the chart&#39;s own ayanamsa"));
    EXPECT_TRUE(noDate.contains(metricOf("Day Lord", QString::fromUtf8("—"))));
    // Level B of a house is its KP occupants, Level D the cusp's sign lord.
    for (const KpCuspRow &c : kp.cusps) {
        // The engine's occupants can include the ascendant and Uranus, which this table does not
        // show, so they are dropped before comparing. The order of the rest is kept, as the cell
        // is compared as one joined text.
        QStringList grahas;
        for (const QString &o : c.occupants)
            if (o != "Ascendant" && o != "Uranus")
                grahas << o;
        const int at = html.indexOf(QStringLiteral("<td><b>Bhava %1</b></td>").arg(c.house));
        ASSERT_GE(at, 0);
        // Splitting at the cell borders gives the house label and four levels, so index 2 is Level
        // B and index 4 is Level D. The slice stops before the row's end tag, so the last piece
        // still carries its own closing cell tag.
        const QStringList cells = html.mid(at, html.indexOf("</tr>", at) - at).split("</td><td>");
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(cells[2], grahas.isEmpty() ? QString::fromUtf8("—") : grahas.join(", ")) << c.house;
        EXPECT_EQ(cells[4], c.signLord + "</td>") << c.house;
    }
}

TEST(DossierKp, SubSubLordsDivideEachSubSpanInVimshottariProportion)
{
    const QStringList lords{"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
    // The years stand in the same order as the lords and add up to 120, the divisor below.
    // Changing the order of one list without the other would give a lord the wrong share.
    const int years[] = {7, 20, 6, 10, 7, 18, 16, 19, 17};
    const QList<KpRow> &table = buildKpTable();
    for (int i : {0, 1, 57, 120, 242}) {
        const KpRow &r = table[i];
        const int k = lords.indexOf(r.subLord);
        ASSERT_GE(k, 0);
        // The first part of a sub belongs to the sub's own lord and takes that lord's years out of
        // 120. Under Venus it is 20 / 120, a sixth of the span.
        const double first = r.start + (r.end - r.start) * years[k] / 120.0;
        // The probes sit a tiny step to either side of a border, because on the border itself
        // rounding could decide the answer.
        EXPECT_EQ(dossier::kpSubSubLord(r.start + 1e-7), r.subLord) << i;
        EXPECT_EQ(dossier::kpSubSubLord(first - 1e-7), r.subLord) << i;
        // The following parts go round the nine lords. Under Mercury, k = 8, the next is (8 + 1)
        // mod 9 = 0, Ketu, and the last is (8 + 8) mod 9 = 7, Saturn.
        EXPECT_EQ(dossier::kpSubSubLord(first + 1e-7), lords[(k + 1) % 9]) << i;
        EXPECT_EQ(dossier::kpSubSubLord(r.end - 1e-7), lords[(k + 8) % 9]) << i;
    }
    // A longitude that is not a number must give the dash; comparisons with it are false, so a
    // search by range would find no part for it.
    EXPECT_EQ(dossier::kpSubSubLord(std::nan("")), QString::fromUtf8("—"));
}

TEST(DossierVargas, TheSixtyGridAndTheQuickPageDrawTheVargaEngine)
{
    const KundliResult chart = test::normalChart();
    const QString grid = build(chart, only({&ReportPrintConfig::includeAll60Vargas}));
    // Sixty charts at four to a page make fifteen pages. The checks on the first page show where
    // the first break falls: D4 is on it and D5 is not.
    EXPECT_EQ(grid.count("Chapter 6 • Complete Anthology"), 15);
    EXPECT_EQ(grid.count("class=\"varga-cell\""), 60);
    const QString first = pageWith(grid, "Chapter 6 • Complete Anthology");
    for (const char *key : {"D1 • ", "D2 • ", "D3 • ", "D4 • "})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_FALSE(first.contains("<b>D5 • "));
    // The fixture rises in Libra (odd, movable) at 12.5°; part p = floor(12.5 * n / 30) of each division:
    // D1 Libra; D2 first half of an odd sign, Leo; D3 p 1, the 5th from Libra, Aquarius; D4 p 1, the 4th,
    // Capricorn; D5 p 2 of the odd row 7..11, Sagittarius; D6 p 2 from Aries, Gemini; D7 p 2 from Libra,
    // Sagittarius; D8 p 3 from Aries, Cancer; D9 p 3 from Libra, Capricorn; D10 p 4 from Libra, Aquarius;
    // D11 p 4 from Libra, Aquarius; D12 p 5 from Libra, Pisces.
    const char *lagnas[] = {"Lib", "Leo", "Aqu", "Cap", "Sag", "Gem", "Sag", "Can", "Cap", "Aqu", "Aqu", "Pis"};
    for (int i = 0; i < 12; ++i) {
        const VargaReferenceEntry &e = vargaReferenceTable()[i];
        // This stops the test if the reference table is ever reordered, since the list of expected
        // signs is matched to it by position.
        ASSERT_EQ(e.key, QStringLiteral("D%1").arg(i + 1));
        EXPECT_TRUE(grid.contains(QStringLiteral("<b>%1 • %2</b><span class=\"lagna-badge\">Lagna: %3</span>")
                                      .arg(e.key, esc(e.name), QLatin1String(lagnas[i]))))
            << e.key.toStdString();
    }
    // The sixteen-varga chapter wins when both are on; the quick edition prints D1 and D9 alone.
    ReportPrintConfig both = only({&ReportPrintConfig::includeAll60Vargas, &ReportPrintConfig::includeShodashvarga});
    EXPECT_EQ(build(chart, both).count("Chapter 6 • Complete Anthology"), 0);
    // The chapter switched on is the same; only the preset differs. It cuts the chapter down to a
    // single page with two charts.
    const QString quick = build(chart, only({&ReportPrintConfig::includeShodashvarga}, "quick"));
    EXPECT_EQ(quick.count("<section class=\"page"), 1);
    EXPECT_TRUE(quick.contains("Chapter 7 • Core Vargas"));
    EXPECT_EQ(quick.count("<svg class=\"chart\""), 2);
}

TEST(DossierMedical, TwoPagesFromTheMedicalReading)
{
    const KundliResult chart = test::normalChart();
    const QString html = build(chart, only({&ReportPrintConfig::includeMedical}));
    // The reading is made again with the document's own birth and clock, so scores and texts can
    // be compared without writing any of them down here.
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(chart, birth(), BirthMoment::fromInput(birth()), clock2026());
    EXPECT_EQ(html.count("<section class=\"page"), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("%1 / 100").arg(m.vitalityScore)));
    EXPECT_TRUE(html.contains(metricOf("Vata Dosha (वात)", QString::number(m.tridosha.vataPercent, 'f', 1) + "%")));
    EXPECT_TRUE(html.contains(metricOf("Kapha Dosha (कफ)", QString::number(m.tridosha.kaphaPercent, 'f', 1) + "%")));
    EXPECT_TRUE(html.contains(esc(m.tridosha.dailyRoutine)));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>%1</b> (%2)").arg(esc(m.rogaKaraka), esc(m.rogaKarakaReason))));
    // More than five readings are needed for the loop to mean anything: the first five must be
    // printed and the rest must not. With five or fewer, the upper limit would go untested.
    ASSERT_GT(m.vargaPredictions.size(), 5);
    for (int i = 0; i < m.vargaPredictions.size(); ++i)
        EXPECT_EQ(html.contains(esc(m.vargaPredictions[i].reading)), i < 5) << i;
}

TEST(DossierComputationRecord, NamesTheIssueDateTheProfileAndNoClaimsWeCannotBack)
{
    ReportPrintConfig config = only({&ReportPrintConfig::includeCertificate});
    // An empty registration number removes its whole line, label included. The centre name carries
    // markup characters to show that the profile's texts are escaped as well as the client's name.
    config.profile.regNo = "";
    config.profile.center = "Sri <Jyoti> & Co";
    const QString html = build(test::normalChart(), config);
    EXPECT_TRUE(html.contains("<b>Date of Issue:</b> 2026-03-05"));
    EXPECT_FALSE(html.contains("Registration No.")); // stored empty, not printed
    EXPECT_FALSE(html.contains("Reference ID"));
    EXPECT_TRUE(html.contains("Sri &lt;Jyoti&gt; &amp; Co"));
    EXPECT_TRUE(html.contains("<div class=\"cert-name\">Ravi &amp; &lt;Sons&gt;</div>"));
    EXPECT_TRUE(html.contains(esc(programLine())));
    // The search covers the complete document and ignores case, so a claim is caught in a heading,
    // a footer or a style label alike.
    for (const char *claim : {"Certificate of Authenticity", "Sealed", "Astrological Authority", "Authorized Signatory"})
        EXPECT_FALSE(html.contains(claim, Qt::CaseInsensitive)) << claim;
    for (const char *claim : {"Swiss Ephemeris", "validated", "v2.0"})
        EXPECT_FALSE(html.contains(claim, Qt::CaseInsensitive)) << claim;
}

TEST(DossierChapters, EmptyAndOutOfRangeChartsPrintDashesNotSamples)
{
    ReportPrintConfig config;
    config.includeAll60Vargas = true;
    // The sixteen-varga chapter replaces the grid of sixty when both are on, so it is switched off
    // here; otherwise the Lagna badges checked below would not be printed.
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
    // Falling back to the first sign would look like a real result, so the abbreviation of Aries
    // must not appear in a badge.
    EXPECT_FALSE(broken.contains("Lagna: Ari"));
    EXPECT_TRUE(broken.contains(metricOf("Vata Dosha (वात)", dash)));
    // The ascendant of the empty chart is known; it has no planets and no Moon.
    const QString empty = build(test::emptyChart(), config);
    // A dash and "None (Vacant Bhava)" mean different things: the broken chart can't say who lives
    // in the house, while the empty chart has a known ascendant and simply nobody in it.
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
    // The last two columns show what the "auto" style makes of a language: three charts starting
    // with the northern one for the first three rows, and a single eastern or southern chart for
    // the others. The titles are matched as they stand in the HTML, hence the entity in the
    // English one. Bengali, Malayalam and Tamil are only asked for the English opening words.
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
    // The code is built to close the attribute and open a script tag if it were written raw. The
    // style is fixed to "north" as well, which gives one chart where "auto" would give three for
    // English.
    config.language = "bn\"><script>";
    config.chartStyle = "north";
    const QString html = build(test::normalChart(), config);
    EXPECT_EQ(html.count("<svg class=\"chart\""), 1);
    EXPECT_TRUE(html.contains("<html lang=\"bn&quot;&gt;&lt;script&gt;\">"));
    EXPECT_TRUE(html.contains("The native's Ascendant (Lagna) is <b>Libra</b> at degree <b>12.50°</b>. The Lagna Lord is "
                              "<b>Venus</b>"));
}

TEST(DossierPageNumbers, HeaderAndFooterCountTheSheetsOfTheWholeDocument)
{
    // Both forms of the document are built because leaving out the cover moves each later sheet up
    // by one and lowers the total.
    for (const bool cover : {true, false}) {
        ReportPrintConfig config; // the full master edition
        config.includeCover = cover;
        const QString html = build(test::normalChart(), config);
        const int total = html.count("<section class=\"page");
        ASSERT_GT(total, 40);
        // U+E000 is a private-use character with no agreed glyph, so none may be left in the
        // finished document.
        EXPECT_FALSE(html.contains(QChar(0xE000)));
        int n = 0, numbered = 0;
        for (int at = html.indexOf("<section class=\"page"); at >= 0; at = html.indexOf("<section class=\"page", at + 1)) {
            // Sheets are counted before the frame is tested, so the cover and the certificate use
            // up a number even though they print none.
            ++n;
            const QString sheet = html.mid(at, html.indexOf("</section>", at) - at);
            if (!sheet.contains("class=\"page-header\""))
                continue; // cover and certificate frame themselves
            ++numbered;
            const QString mark = QStringLiteral("Page %1 of %2").arg(n).arg(total);
            // The header mark is recognised by the content block right after it and the footer
            // mark by standing at the very end of the sheet. The count of two then rules out a
            // third, stray page mark.
            EXPECT_TRUE(sheet.contains(QStringLiteral("</span><span>%1</span></div><div class=\"content-body\"").arg(mark)))
                << "header of sheet " << n;
            EXPECT_TRUE(sheet.endsWith(QStringLiteral("</span><span>%1</span></div>").arg(mark))) << "footer of sheet " << n;
            EXPECT_EQ(sheet.count("Page "), 2) << n;
        }
        // The certificate never has a frame, and the cover has none either when it is included, so
        // the numbered sheets fall short of the total by one or two.
        EXPECT_EQ(numbered, total - (cover ? 2 : 1));
        // The letter is the first sheet after the cover.
        EXPECT_TRUE(pageWith(html, "Welcome &amp; Spiritual Invocation").contains(QStringLiteral("Page %1 of").arg(cover ? 2 : 1)));
    }
}

TEST(DossierParticulars, AvakhadaPanchangAndArchetypeComeFromTheEngines)
{
    const KundliResult chart = test::normalChart();
    const KundliInput in = birth();
    const QString html =
        build(chart, only({&ReportPrintConfig::includeCover, &ReportPrintConfig::includePanchangAvakhada}), in);
    // Serves as the reference for the attributes that are not written out by hand, such as varna,
    // yoni and the lunar day.
    const BirthParticulars b = birthParticulars(chart, in, BirthMoment::fromInput(in), clock2026());
    const QString page1 = pageWith(html, "Avakhada Chakra &amp; Panchang Fundamentals");
    const QString page2 = pageWith(html, "Birth Nakshatra Archetype: ");
    ASSERT_FALSE(page1.isEmpty());
    ASSERT_FALSE(page2.isEmpty());
    // The cover takes the first number, so the two pages of this chapter are 2 and 3 of 3.
    EXPECT_TRUE(page1.contains("Page 2 of 3") && page2.contains("Page 3 of 3"));

    // The Moon at 21.7° Taurus: Rohini, pada 4, Brahma; 3 November 1985 was a Sunday.
    const SunTimes st = sunTimes(QDate(1985, 11, 3), in.latitude, in.longitude, in.timezone);
    // Sunrise and sunset are tested for a value first; otherwise the comparison below could match
    // two dashes and prove nothing.
    ASSERT_TRUE(st.sunrise && st.sunset);
    EXPECT_TRUE(page1.contains(esc(QStringLiteral("%1 / %2").arg(sunTimeText(st.sunrise), sunTimeText(st.sunset)))));
    EXPECT_TRUE(page1.contains("Sunday (Day Lord: Sun)"));
    EXPECT_TRUE(page1.contains(esc(QString::fromUtf8("Rohini • Pada 4"))));
    // A dash here would let the page check succeed without a lunar day ever having been computed.
    ASSERT_NE(b.tithi, QString::fromUtf8("—"));
    EXPECT_TRUE(page1.contains(esc(QStringLiteral("%1 (%2)").arg(b.tithi, b.paksha))));
    for (const QString &v : {b.yoga, b.karana})
        EXPECT_TRUE(page1.contains("<td>" + esc(v) + "</td>")) << v.toStdString();
    for (const auto &[label, value] : QList<std::pair<QString, QString>>{
             {"Varna (वर्ण)", b.varna}, {"Vashya (वश्य)", b.vashya}, {"Yoni (योनि)", b.yoni}, {"Gana (गण)", b.gana},
             {"Nadi (नाड़ी)", b.nadi}, {"Tara (तारा)", "Janma Tara (जन्म)"}, {"Sign Lord (राशीश)", "Venus"},
             {"Nakshatra Lord", "Moon"}})
        EXPECT_TRUE(page1.contains(metricOf(label, value))) << label.toStdString() << " " << value.toStdString();
    // The lookup wants the longitude in the whole zodiac: 30 for Aries plus 21.7 in Taurus is
    // 51.7. Rohini starts at 40, so the Moon is 11.7 into it, past three quarters of 3.33 each and
    // thus in pada 4.
    EXPECT_TRUE(page2.contains(metricOf("Presiding Deity", AstroNakshatras::fromFullDegree(51.7).deity)));
    EXPECT_TRUE(page2.contains(metricOf("Sacred Symbol", AstroNakshatras::fromFullDegree(51.7).symbol)));
    EXPECT_TRUE(page2.contains(metricOf("Nakshatra Pada", "Pada 4")));
    EXPECT_TRUE(page2.contains("Birth Nakshatra Archetype: Rohini"));

    // Nothing to compute from: every value is a dash, never a fixed time or today's weekday.
    KundliInput unreadable = in;
    // The date must be unreadable too, because weekday and sunrise depend on the birth record and
    // would be printed correctly even for a chart without planets.
    unreadable.dob = "someday";
    for (const KundliResult &broken : {test::emptyChart(), test::outOfRangeChart()}) {
        const QString h = build(broken, only({&ReportPrintConfig::includePanchangAvakhada}), unreadable);
        const QString p1 = pageWith(h, "Avakhada Chakra &amp; Panchang Fundamentals");
        for (const char *label : {"Varna (वर्ण)", "Yoni (योनि)", "Nadi (नाड़ी)", "Tara (तारा)", "Sign Lord (राशीश)"})
            EXPECT_TRUE(p1.contains(metricOf(QString::fromUtf8(label), "—"))) << label;
        EXPECT_TRUE(p1.contains(QString::fromUtf8("<b>Sunrise / Sunset:</b></td><td>— / —</td>")));
        EXPECT_TRUE(p1.contains(QString::fromUtf8("<b>Vaar (वार / Day):</b></td><td>—</td>")));
        EXPECT_TRUE(pageWith(h, "Birth Nakshatra Archetype").contains(metricOf("Presiding Deity", "—")));
    }
}

TEST(DossierPlanetTable, RowsDignitiesAndTheSplitOverTwoPages)
{
    const QString html = build(test::normalChart(), only({&ReportPrintConfig::includePlanetTable}));
    const QString part1 = pageWith(html, "Planetary Longitudes &amp; Dignity Table • Part 1");
    const QString part2 = pageWith(html, "Outer Planets, Nodes &amp; Lagna Details • Part 2");
    // The ascendant counts as a row, so the first part holds it and six planets. Together with the
    // four below, the fixture's rows are all accounted for.
    EXPECT_EQ(part1.count("<tr><td>"), 7);
    EXPECT_EQ(part2.count("<tr><td>"), 4); // Saturn, Rahu, Ketu, Uranus
    struct Row {
        const QString *page;
        const char *body, *sign, *dms, *house, *nak, *dignity;
    };
    // Positions are the fixture's decimals turned into minutes, as 21.7 becomes 21° 42′. Houses
    // are counted from Libra: Taurus gives (2 - 7 + 12) mod 12 + 1 = 8.
    const Row rows[] = {
        {&part1, "<b>Ascendant</b>", "Libra (7)", "12° 30′ 00″", "House 1", "Swati", "Lagna (लग्न)"},
        {&part1, "<b>Moon</b>", "Taurus (2)", "21° 42′ 00″", "House 8", "Rohini", "Exalted (उच्च)"},
        {&part1, "<b>Mercury</b> <span style=\"color:#c0392b\">[R]</span> <span style=\"color:#e67e22\">[C]</span>",
         "Capricorn (10)", "18° 06′ 00″", "House 4", "Shravana", "Neutral (सम)"},
        {&part1, "<b>Jupiter</b>", "Cancer (4)", "27° 54′ 00″", "House 10", "Ashlesha", "Exalted (उच्च)"},
        {&part2, "<b>Saturn</b> <span style=\"color:#c0392b\">[R]</span>", "Libra (7)", "14° 18′ 00″", "House 1", "Swati",
         "Exalted (उच्च)"},
        {&part2, "<b>Uranus</b>", "Gemini (3)", "11° 00′ 00″", "House 9", "Ardra", "Neutral (सम)"},
    };
    for (const Row &r : rows) {
        // The match stops at "Pada " and leaves the number open. The dignity is then looked for
        // only in the rest of that same row, so another planet's dignity can't satisfy the check.
        const QString cells = QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>Pada ")
                                  .arg(QString::fromUtf8(r.body), r.sign, QString::fromUtf8(r.dms), r.house, r.nak);
        EXPECT_TRUE(r.page->contains(cells)) << r.body;
        const int at = r.page->indexOf(cells);
        EXPECT_TRUE(r.page->mid(at, r.page->indexOf("</tr>", at) - at).contains(esc(QString::fromUtf8(r.dignity)))) << r.body;
    }
    EXPECT_FALSE(part2.contains("[C]")); // combustion is marked on the first part only
    EXPECT_FALSE(html.contains("Lagna Nakshatra"));

    // Unusable signs and houses print dashes, not Aries or house 1.
    const QString broken = pageWith(build(test::outOfRangeChart(), only({&ReportPrintConfig::includePlanetTable})),
                                    "• Part 1");
    // The whole row is matched to show that no single cell slips back to a default while the
    // others print dashes.
    EXPECT_TRUE(broken.contains(QString::fromUtf8("<tr><td><b>Sun</b></td><td>—</td><td>—</td><td>—</td><td>—</td><td>—</td>"
                                                  "<td><b style=\"color:#1e293b\">—</b></td></tr>")));
    EXPECT_FALSE(broken.contains("Aries"));
}

TEST(DossierStrengths, AshtakavargaAndDashaSheetsCarryTheEnginesValues)
{
    const KundliResult chart = test::normalChart();
    const QString html = build(chart, only({&ReportPrintConfig::includeShadbalaAshtakavarga, &ReportPrintConfig::includeDasha}));
    // The bindus are computed from the same chart, and the row for a sign is built in the order of
    // that list, so the table's columns must follow the engine's planet order.
    const QList<PlanetBav> bavs = AshtakvargaCalculator::fromChart(chart).calculateBAVs();
    const SignBindus sav = AshtakvargaCalculator::calculateSAV(bavs);
    const QString matrix = pageWith(html, "Bindu Matrix</h1>");
    for (int s = 0; s < 12; ++s) {
        QString row = QStringLiteral("<tr><td><b>%1. %2</b></td>").arg(s + 1).arg(signEnglish(s + 1));
        for (const PlanetBav &b : bavs)
            row += QStringLiteral("<td>%1</td>").arg(b.bindus[s]);
        // The border is 28: a sign with 27 is marked weak, and one with exactly 28 is already
        // strong.
        row += sav[s] < 28 ? QStringLiteral("<td><b style=\"color:#c0392b\">%1 (Weak)</b></td>").arg(sav[s])
                           : QStringLiteral("<td><b style=\"color:#27ae60\">%1 (Strong)</b></td>").arg(sav[s]);
        EXPECT_TRUE(matrix.contains(row)) << row.toStdString();
    }
    const QString guide = pageWith(html, "Ashtakavarga Directional &amp; Transit Guide</h1>");
    // The label counts signs from 1 and the array from 0, so signs 1, 5 and 9 are the indexes 0, 4
    // and 8. The northern group below shifts in the same way.
    EXPECT_TRUE(guide.contains(metricOf(QString::fromUtf8("East (पूर्व - 1, 5, 9)"),
                                        QStringLiteral("%1 Bindus").arg(sav[0] + sav[4] + sav[8]))));
    EXPECT_TRUE(guide.contains(metricOf(QString::fromUtf8("North (उत्तर - 4, 8, 12)"),
                                        QStringLiteral("%1 Bindus").arg(sav[3] + sav[7] + sav[11]))));
    // The strength pages name the section alone in their header.
    EXPECT_FALSE(matrix.contains("Ravi &amp; &lt;Sons&gt; •"));

    const VimshottariCalculationResult v =
        VimshottariDashaService::calculate(birth().dob, chart.planets, birth().tob, birth().timezone, chart.dashas, clock2026());
    // With nine periods fixed, the page count can be split below: three pages for the strengths
    // and one for each period.
    ASSERT_EQ(v.mahadashas.size(), 9);
    EXPECT_EQ(html.count("Vimshottari Dasha Timeline</h1>"), v.mahadashas.size());
    EXPECT_EQ(html.count("<section class=\"page"), 3 + 9);
}

TEST(DossierDoshas, NatalDoshasAndTheNodalAndSaturnFindingsOnTheirOwnSheets)
{
    const KundliResult chart = test::doshaChart();
    const QString html = build(chart, only({&ReportPrintConfig::includeDoshas}));
    const QString natal = pageWith(html, "Dosha Diagnostics: Manglik &amp; Pitra Dosha");
    const QString transit = pageWith(html, "Kaal Sarp Yoga &amp; Shani Sade Sati Status");
    // The loop also checks that a finding is missing from the other sheet, and an empty page would
    // pass that without having been found.
    ASSERT_FALSE(natal.isEmpty());
    ASSERT_FALSE(transit.isEmpty());
    const QList<DoshaResult> doshas = AstroDoshas::calculateDoshas(chart, clock2026());
    ASSERT_EQ(doshas.size(), 4);
    for (const DoshaResult &d : doshas) {
        // The expected card ties the style class to the status text, so a dosha reported as not
        // present but shown in the style of a present one fails.
        const QString card = esc(d.name) + " — <span class=\"" +
                             (d.status == "Not Present" ? QString("absent") : QString("present")) + "\">" + esc(d.status);
        // Kalsarpa is matched by how its name begins, Sade Sati by its full name. These two belong
        // to the second sheet and the other findings to the first, and the pair of checks makes
        // sure that none is printed on both.
        const bool nodalOrSaturn = d.name.startsWith("Kalsarpa") || d.name == "Sade Sati";
        EXPECT_TRUE((nodalOrSaturn ? transit : natal).contains(card)) << d.name.toStdString();
        EXPECT_FALSE((nodalOrSaturn ? natal : transit).contains(esc(d.name) + " — ")) << d.name.toStdString();
    }
    EXPECT_TRUE(transit.contains("Kalsarpa Dosh — <span class=\"present\">Present"));
}

} // namespace
} // namespace vt::report
