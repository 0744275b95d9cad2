#include "reports/master_dossier.h"
#include "reports/report_html.h"
#include "services/local_kundli_calculator.h"
#include "support/chart_fixtures.h"

#include <gtest/gtest.h>

namespace vt::report {
namespace {

const FixedClock &clock2026()
{
    static const FixedClock c(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
    return c;
}

KundliInput birth()
{
    KundliInput in;
    in.name = "Ravi & <Sons>";
    in.dob = "1985-11-03";
    in.tob = "21:40";
    in.place = "New York";
    in.latitude = 40.71;
    in.longitude = -74.01;
    in.timezone = -5;
    return in;
}

QList<bool *> allSwitches(ReportPrintConfig &c)
{
    return {&c.includeCover,    &c.includeWelcomeLetter, &c.includePanchangAvakhada,    &c.includePlanetTable,
            &c.includeCoreCharts, &c.includeLifeDomains,  &c.includeAll60Vargas,         &c.includeShodashvarga,
            &c.includeShadbalaAshtakavarga, &c.includeKp, &c.includeBhavas,             &c.includeYogas,
            &c.includeDoshas,   &c.includeDasha,         &c.includeMedical,             &c.includeRemedies,
            &c.includeKarmaAlignment, &c.includeCertificate};
}

// Place markers in what the user typed stay text: no field of the cover takes another's place.
TEST(MasterDossier, CoverFieldsStayInPlaceWhateverTheNameHolds)
{
    KundliInput in = birth();
    in.name = "Asha %1 %2 %10";
    in.place = "Pune %3";
    in.gender = "Female %9";
    ReportPrintConfig config;
    config.profile.name = "Guru %11";
    const QString html = masterDossierHtml(test::emptyChart(), in, config, clock2026());
    EXPECT_TRUE(html.contains("<b>Name / नाम:</b> Asha %1 %2 %10</div>"));
    EXPECT_TRUE(html.contains("<b>Gender / लिंग:</b> Female %9</div>"));
    EXPECT_TRUE(html.contains("<b>Time of Birth:</b> 21:40</div>"));
    EXPECT_TRUE(html.contains("<b>Place of Birth:</b> Pune %3</div>"));
    EXPECT_TRUE(html.contains("<b>Guru %11</b>"));
}

TEST(ReportConfig, PresetsSetTheirChapters)
{
    ReportPrintConfig c;
    c.applyPreset("lalkitab");
    EXPECT_TRUE(c.includeCover && c.includePanchangAvakhada && c.includePlanetTable);
    EXPECT_FALSE(c.includeWelcomeLetter || c.includeCoreCharts || c.includeYogas || c.includeCertificate);
    c.applyPreset("quick");
    c.applyPreset("custom");
    EXPECT_EQ(c.preset, "custom");
    EXPECT_FALSE(c.includeWelcomeLetter); // quick's switches stay
    c.applyPreset("Quick");
    EXPECT_EQ(c.preset, "Quick");
    EXPECT_FALSE(c.includeWelcomeLetter);
    c.applyPreset("standard");
    EXPECT_FALSE(c.includeKp);
    EXPECT_TRUE(c.includeWelcomeLetter);
}

TEST(MasterDossier, PagesComeFromThisChartsEngines)
{
    const KundliResult chart = test::normalChart();
    const QString html = masterDossierHtml(chart, birth(), ReportPrintConfig(), clock2026());
    EXPECT_TRUE(html.contains("Ravi &amp; &lt;Sons&gt;"));
    EXPECT_FALSE(html.contains("<Sons>"));
    EXPECT_TRUE(html.contains("<p>Dear Ravi &amp; &lt;Sons&gt;,</p>"));
    EXPECT_TRUE(html.contains("Welcome &amp; Spiritual Invocation"));
    // Real sides and zone, the chart's own ayanamsa; no claims the program cannot back.
    EXPECT_TRUE(html.contains(QString::fromUtf8("74.01° W")));
    EXPECT_TRUE(html.contains(QString::fromUtf8("UTC−05:00")));
    for (const char *claim : {"Swiss Ephemeris", "Certified Astronomical", "true Lahiri", "validated"})
        EXPECT_FALSE(html.contains(claim, Qt::CaseInsensitive)) << claim;
    // The fixture: Libra rising at 12.5°; Sun 3.2° and Mercury 18.1° Capricorn (H4), Moon 21.7° Taurus (H8),
    // Mars 9.4° Leo (H11), Jupiter 27.9° Cancer (H10), Venus 1.6° Aquarius (H5), Saturn 14.3° Libra (H1),
    // Rahu 6.6° Pisces (H6), Ketu 6.6° Virgo (H12), Uranus 11° Gemini (H9).
    //
    // Sthana bala, in virupas. Saturn at 194.3°: uchcha |194.3 − 20| / 3 = 58.1; vargas D1 Libra (Venus,
    // friend but in the 5th: neutral) 10, D2 Leo (Sun, enemy but in the 4th: neutral) 10, D3, D7, D9 in its
    // own Aquarius, Capricorn, Aquarius 3 × 30, D12 Pisces and D30 Sagittarius (Jupiter, neutral and in the
    // 10th: friend) 2 × 15, sum 140; odd sign and odd navamsa 30; a kendra 60; middle drekkana 0: 288.1.
    // Moon at 51.7°: uchcha |51.7 − 213| / 3 = 53.77; D1 moolatrikona 45, D2 Leo (Sun: friend but in the 9th)
    // 10, D3, D12, D30 Capricorn (Saturn: neutral and in the 6th) 3 × 3.75, D7 Aries (Mars: neutral and in
    // the 4th) 15, D9 own Cancer 30, sum 111.25; even sign and navamsa 30; the 8th 30; last drekkana 0: 225.0.
    EXPECT_TRUE(html.contains("<b>Saturn</b></td><td>288.1</td>"));
    EXPECT_TRUE(html.contains("<b>Moon</b></td><td>225.0</td>"));
    // Mars in the 11th is no Manglik; Sun, Moon, Mars and Jupiter lie in Rahu's half (Pisces to Virgo),
    // the rest in Ketu's, so no Kalsarpa; the Sun (H4) shares a house with none of Rahu, Ketu or Saturn and
    // no node is in the 5th or 9th, so no Pitra; Saturn transits sidereal Pisces from March 2025 to June
    // 2027, the 11th from the Taurus Moon, so no Sade Sati on 1 Jun 2026.
    for (const char *dosha : {"Manglik Dosh", "Kalsarpa Dosh", "Pitra Dosh", "Sade Sati"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dosha) +
                                  QString::fromUtf8(" — <span class=\"absent\">Not Present</span> <span class=\"muted\">None</span>")))
            << dosha;
    EXPECT_FALSE(html.contains(QString::fromUtf8(" — <span class=\"present\">")));
    // The yogas of this chart, each from its rule.
    const char *const yogas[] = {
        "Saraswati Yoga (Goddess of Learning)", // Jupiter (H10), Mercury (H4), Venus (H5), Jupiter exalted
        "Hamsa Yoga",                           // Jupiter exalted in Cancer, the 10th
        "Sasa Yoga",                            // Saturn exalted in Libra, the 1st
        "Ketu Moksha Karaka Yoga",              // Ketu in the 12th
        "Amala Yoga (Spotless Reputation)",     // only Jupiter in the 10th
        "Lagna-Suta Raja Yoga",                 // Venus (lord of 1) and Saturn (lord of 5) exchange signs
        "Vesi Yoga",                            // Venus in Aquarius, 2nd from the Sun
        "Kemadruma Bhanga Yoga",                // nothing beside the Moon; Saturn, Sun, Jupiter in kendras
        "Budhaditya Yoga",                      // Sun and Mercury together in the 4th
        "Dama Yoga",                            // the seven grahas in six signs
        "Madhya Ayu Yoga (Balanced Vitality)",  // Venus in a trikona, but as lord of 8 neither strong nor in 8
    };
    for (const char *y : yogas)
        EXPECT_TRUE(html.contains(esc(QString::fromUtf8(y)))) << y;
    // Four to a sheet, so a page of long yogas never spills onto a second sheet: 11 yogas, 3 sheets.
    EXPECT_EQ(html.count("Classical Yogas of This Chart</h1>"), 3);
    EXPECT_EQ(html.count("class=\"varga-pair-card\""), shodashvargaKeys().size());
    // Karma: a house is pressured when it holds a node, two bodies, or any body in 6, 8 or 12: houses 1
    // (Ascendant row, Saturn), 4 (Sun, Mercury), 6 (Rahu), 8 (Moon), 12 (Ketu); 5, 9, 10, 11 hold one each.
    for (const int h : {1, 4, 6, 8, 12})
        EXPECT_TRUE(html.contains(QStringLiteral("House %1</span> ").arg(h))) << h;
    for (const int h : {2, 3, 5, 7, 9, 10, 11})
        EXPECT_FALSE(html.contains(QStringLiteral("House %1</span> ").arg(h))) << h;
    // D60 sign: (sign − 1 + ⌊2 × degree⌋) mod 12 + 1; house from the D60 ascendant, Libra 12.5° → Scorpio.
    const char *const audits[] = {
        "Ascendant in D60 Scorpio (H1)", // 6 + 25
        "Saturn in D60 Aquarius (H4)",   // 6 + 28
        "Sun in D60 Cancer (H9)",        // 9 + 6
        "Mercury in D60 Capricorn (H3)", // 9 + 36
        "Rahu in D60 Aries (H6)",        // 11 + 13
        "Moon in D60 Sagittarius (H2)",  // 1 + 43
        "Ketu in D60 Libra (H12)",       // 5 + 13
        "Venus in D60 Taurus (H7)",      // 10 + 3
        "Uranus in D60 Aries (H6)",      // 2 + 22
        "Jupiter in D60 Aquarius (H4)",  // 3 + 55
        "Mars in D60 Aquarius (H4)",     // 4 + 18
    };
    for (const char *a : audits)
        EXPECT_TRUE(html.contains(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(a)))) << a;
    // The first pressured house in full, the other four compact, two to a sheet, then the audit sheet.
    EXPECT_EQ(html.count("Chapter 17 "), 1 + 2 + 1);
    EXPECT_EQ(html.count("Unconscious Manifestation If Energy Is Not Channelized"), 1);
    EXPECT_EQ(html.count("Unconscious Manifestation If Not Channelized"), 4);
    EXPECT_EQ(html.count("<div class=\"audit"), 11);
    // Page numbers count the sheets this document prints, not a fixed total.
    EXPECT_TRUE(html.contains(QStringLiteral("Page 2 of %1").arg(html.count("<section class=\"page"))));
    EXPECT_FALSE(html.contains(" of 80"));
}

TEST(MasterDossier, SwitchesAndPresets)
{
    const KundliResult chart = test::normalChart();
    ReportPrintConfig off;
    for (bool *b : allSwitches(off))
        *b = false;
    const QString empty = masterDossierHtml(chart, birth(), off, clock2026());
    EXPECT_EQ(empty.count("<section class=\"page"), 0);
    EXPECT_TRUE(empty.contains("Print / Save as PDF"));

    ReportPrintConfig lk;
    lk.applyPreset("lalkitab");
    EXPECT_TRUE(masterDossierHtml(chart, birth(), lk, clock2026()).contains("Lal-Kitab Tewa"));
}

TEST(MasterDossier, AnUnreadableDateAndAnEmptyChartPrintDashes)
{
    KundliInput in = birth();
    in.dob = "someday";
    const QString html = masterDossierHtml(test::emptyChart(), in, ReportPrintConfig(), clock2026());
    EXPECT_TRUE(html.contains(QString::fromUtf8("<b>Vaar (वार / Day):</b></td><td>—</td>")));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<b>Sunrise / Sunset:</b></td><td>— / —</td>")));
    EXPECT_TRUE(html.contains("The dasha timeline needs the Moon"));
}

} // namespace
} // namespace vt::report
