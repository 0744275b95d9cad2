#include "reports/master_dossier.h"
#include "reports/report_html.h"
#include "services/karma_alignment_engine.h"
#include "services/local_kundli_calculator.h"
#include "support/chart_fixtures.h"
#include "utils/astro_doshas.h"
#include "utils/astro_shadbala.h"
#include "utils/astro_yogas.h"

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
    for (const PlanetShadbala &s : AstroShadbala::calculate(chart))
        EXPECT_TRUE(html.contains(QStringLiteral("<b>%1</b></td><td>%2</td>").arg(s.planet, QString::number(s.sthana, 'f', 1))))
            << s.planet.toStdString();
    for (const DoshaResult &d : AstroDoshas::calculateDoshas(chart, clock2026()))
        EXPECT_TRUE(html.contains(esc(d.name) + " — ")) << d.name.toStdString();
    const QList<YogaResult> yogas = AstroYogas::calculateYogas(chart);
    ASSERT_GT(yogas.size(), 4);
    for (const YogaResult &y : yogas.mid(0, 16))
        EXPECT_TRUE(html.contains(esc(y.name))) << y.name.toStdString();
    // Four to a sheet, so a page of long yogas never spills onto a second sheet.
    EXPECT_EQ(html.count("Classical Yogas of This Chart</h1>"), (std::min<qsizetype>(yogas.size(), 16) + 3) / 4);
    EXPECT_EQ(html.count("class=\"varga-pair-card\""), shodashvargaKeys().size());
    // Karma: the first pressured house in full, the other pressured houses compact, every D60 audit listed.
    const QList<KarmaChannelizationItem> karma = KarmaAlignmentEngine::analyze(chart);
    int critical = 0, audits = 0;
    for (const KarmaChannelizationItem &k : karma) {
        const QString head = QStringLiteral("House %1</span> %2 (%3)").arg(k.houseNumber).arg(esc(k.houseNameDevanagari), esc(k.houseName));
        EXPECT_EQ(html.contains(head), k.isCritical) << k.houseNumber;
        critical += k.isCritical;
        for (const D60PlanetKarmicAudit &a : k.d60Audits) {
            ++audits;
            EXPECT_TRUE(html.contains(QStringLiteral("<b>%1 in D60 %2 (H%3)</b>").arg(esc(a.planetName), esc(a.d60SignName)).arg(a.d60House)));
        }
    }
    ASSERT_GE(critical, 1);
    // Two compact cards to a sheet after the first house's full sheet, then the audit sheet.
    EXPECT_EQ(html.count("Chapter 17 "), 2 + std::max(1, (critical - 1 + 1) / 2));
    EXPECT_EQ(html.count("Unconscious Manifestation If Energy Is Not Channelized"), 1);
    EXPECT_EQ(html.count("Unconscious Manifestation If Not Channelized"), critical - 1);
    EXPECT_EQ(html.count("<div class=\"audit"), audits);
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
