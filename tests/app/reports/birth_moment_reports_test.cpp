// The reports print the birth's date, time and place and compute its
// weekday, panchang, sunrise and periods from the one birth moment: a
// relocated record whose current date and time are not the birth's prints
// the birth.
#include "reports/birth_particulars.h"
#include "reports/lal_kitab_report.h"
#include "reports/master_dossier.h"
#include "reports/medical_report.h"
#include "report_fixtures.h"
#include "services/local_kundli_calculator.h"

#include <gtest/gtest.h>

namespace vt::report {
namespace {

TEST(BirthMomentReports, ARelocatedRecordPrintsItsBirth)
{
    const KundliInput birth = test::mumbaiBirth();
    const KundliInput moved = test::relocatedWithOtherClock(birth);
    const KundliResult natal = LocalKundliCalculator::calculateForInput(birth);
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));

    const BirthParticulars b = birthParticulars(natal, moved, BirthMoment::fromInput(moved), clock);
    EXPECT_EQ(b, birthParticulars(natal, birth, BirthMoment::fromInput(birth), clock));
    EXPECT_EQ(b.weekday, QStringLiteral("Saturday"));
    EXPECT_NE(b.currentDasha, QStringLiteral("—"));

    struct Report {
        const char *what;
        QString html;
        QString birthLine;
    } reports[] = {
        {"dossier", masterDossierHtml(natal, moved, ReportPrintConfig(), clock), "<b>Date of Birth:</b> 1990-05-12"},
        {"lal kitab", lalKitabDossierHtml(natal, moved, AstrologerProfile::defaults(), clock), "1990-05-12"},
        {"medical", medicalAstrologyHtml(natal, moved, clock), "1990-05-12 (23:30)"},
    };
    for (const Report &r : reports) {
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(r.html.contains(r.birthLine));
        EXPECT_TRUE(r.html.contains(QStringLiteral("Mumbai")));
        EXPECT_FALSE(r.html.contains(QStringLiteral("2003-11-29")));
        EXPECT_FALSE(r.html.contains(QStringLiteral("04:05")));
    }
    // The Lal Kitab's annual pages count the age from the birth year.
    EXPECT_TRUE(reports[1].html.contains(QStringLiteral("(2026 To 2027)")));
}

} // namespace
} // namespace vt::report
