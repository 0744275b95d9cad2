/*
 * Builds the dossier, medical and Lal Kitab reports as HTML for made-up births and searches the
 * text for wording that must not be there. The charts come from the offline calculator, and each
 * report gets a fixed clock, so the run does not depend on today's date. One test prints the same
 * chart with an empty and then a filled astrologer profile, so the difference comes from the
 * profile alone. The label test builds no report and reads only the chapter switches and the
 * default profile.
 */
#include "reports/lal_kitab_report.h"
#include "reports/master_dossier.h"
#include "reports/medical_report.h"
#include "reports/report_config.h"
#include "services/local_kundli_calculator.h"
#include "utils/clock.h"

#include <gtest/gtest.h>

namespace vt::report {
namespace {

struct Person {
    KundliInput input;
    KundliResult chart;
};

// Two made-up births, far apart in time and place.
Person person(const char *name, const char *dob, const char *tob, double lat, double lon, double zone)
{
    Person p;
    p.input.name = QString::fromUtf8(name);
    p.input.dob = QString::fromUtf8(dob);
    p.input.tob = QString::fromUtf8(tob);
    p.input.place = QStringLiteral("Test Place");
    p.input.latitude = lat;
    p.input.longitude = lon;
    p.input.timezone = zone;
    // The chart is computed from the same values that were stored in the input, so the birth
    // details and the chart of a report agree.
    p.chart = LocalKundliCalculator::calculateOfflineKundli(p.input.dob, lat, lon, p.input.tob, zone);
    return p;
}

const QList<Person> &twoPeople()
{
    // Computed on the first call and kept until the program ends, so a caller may hold a reference
    // to one of the people.
    static const QList<Person> people = {person("Meera Test", "1978-02-14", "05:20", 26.91, 75.79, 5.5),
                                         person("Arun Test", "2003-09-30", "17:45", 12.97, 77.59, 5.5)};
    return people;
}

QStringList bannedClaims()
{
    // The search is case-sensitive and runs on HTML, hence the two spellings of the certificate
    // and the seal both with a bare and with an escaped ampersand.
    return {"Certificate of Authenticity", "CERTIFICATE OF AUTHENTICITY", "Verified &amp; Sealed", "Verified & Sealed",
            "Authenticity Seal", "VT-JYOTISH", "Sample Astrologer", "90000 00000", "Sample City", "Sample Address",
            "example.org", "100+ Yogas", "108-Page", "Personalized"};
}

TEST(ReportClaims, DossierMedicalAndLalKitabReportsOfTwoPeopleMakeNoClaimWeCannotBack)
{
    const FixedClock clock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
    ReportPrintConfig master;
    master.applyPreset(QStringLiteral("master"));
    // Without these chapters the search for their claims would pass with nothing to search.
    ASSERT_TRUE(master.includeCertificate && master.includeCover && master.includeWelcomeLetter);
    for (const Person &p : twoPeople()) {
        SCOPED_TRACE(p.input.name.toStdString());
        const QStringList reports = {masterDossierHtml(p.chart, p.input, master, clock),
                                     medicalAstrologyHtml(p.chart, p.input, clock),
                                     lalKitabDossierHtml(p.chart, p.input, AstrologerProfile::defaults(), clock)};
        for (int i = 0; i < reports.size(); ++i) {
            // The name has to be found first, because an empty report would pass each check for
            // absent text below.
            ASSERT_TRUE(reports[i].contains(p.input.name.toHtmlEscaped())) << "report " << i;
            for (const QString &claim : bannedClaims())
                EXPECT_FALSE(reports[i].contains(claim)) << "report " << i << ": " << claim.toStdString();
        }
    }
}

TEST(ReportClaims, EmptyAstrologerFieldsPrintNothingAndFilledOnesPrintAsGiven)
{
    const FixedClock clock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
    const Person &p = twoPeople().first();
    ReportPrintConfig config;
    config.profile = AstrologerProfile{};
    const QString blank = masterDossierHtml(p.chart, p.input, config, clock);
    const QString blankLk = lalKitabDossierHtml(p.chart, p.input, AstrologerProfile{}, clock);
    for (const QString &html : {blank, blankLk}) {
        // No mark of a contact, no registration line, no empty bold name.
        for (const char *mark : {"📞", "✉️", "📍", "Registration No.", "<b></b>", "Contact -", "Dossier Reference ID"})
            EXPECT_FALSE(html.contains(QString::fromUtf8(mark))) << mark;
    }
    EXPECT_EQ(contactLine(AstrologerProfile{}, true), "");

    // The fourth and sixth values are empty, so the contact line has to join phone and email with
    // a single separator and leave no gap for the others.
    AstrologerProfile mine{"Acharya Test", "Test Jyotish Kendra", "+91 12345 67890", "", "kendra@test.invalid", "",
                           "REG-42"};
    config.profile = mine;
    const QString filled = masterDossierHtml(p.chart, p.input, config, clock);
    EXPECT_TRUE(filled.contains("<b>Acharya Test</b>"));
    EXPECT_TRUE(filled.contains("Registration No.: REG-42"));
    // The closing tag right after the email shows that nothing trails the last filled field.
    EXPECT_TRUE(filled.contains(QString::fromUtf8("📞 +91 12345 67890 | ✉️ kendra@test.invalid</span>")));
    EXPECT_FALSE(filled.contains(QString::fromUtf8("📍"))); // no address given
    EXPECT_EQ(contactLine(mine, true), QString::fromUtf8("📞 +91 12345 67890 | ✉️ kendra@test.invalid"));
    const QString lk = lalKitabDossierHtml(p.chart, p.input, mine, clock);
    EXPECT_TRUE(lk.contains(QString::fromUtf8("Contact - 📞 +91 12345 67890 | ✉️ kendra@test.invalid")));
}

TEST(ReportClaims, StudioLabelsPromiseNoCountTheReportDoesNotHold)
{
    for (const ChapterSwitch &s : chapterSwitches()) {
        EXPECT_FALSE(s.label.contains("100+")) << s.label.toStdString();
        EXPECT_FALSE(s.label.contains("Certificate")) << s.label.toStdString();
    }
    const AstrologerProfile d = AstrologerProfile::defaults();
    EXPECT_EQ(QStringList({d.name, d.phone, d.whatsapp, d.email, d.address, d.regNo}),
              QStringList({"", "", "", "", "", ""}));
}

} // namespace
} // namespace vt::report
