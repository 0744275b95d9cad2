/*
 * Four print commands share one path: each shows a short notice over the calling widget, builds
 * its HTML in full, and hands the text to writeAndOpen, which saves it and opens it. The notice
 * comes first because the document is built synchronously, as an argument of that call. The
 * returned task is dropped: a QCoro task starts at once and runs on by itself, so these functions
 * return without waiting for the launch.
 */
#include "reports/quick_print.h"

#include "reports/match_report.h"
#include "reports/medical_report.h"
#include "reports/report_file.h"
#include "reports/report_html.h"
#include "reports/varga_reports.h"
#include "utils/app_theme.h"
#include "utils/astro_varga_analysis_engine.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QPointer>
#include <QWidget>

namespace vt::report {

namespace {

// The strings are taken by value because the coroutine outlives its caller's arguments. The
// QPointer turns null if the widget is destroyed while the launch is awaited.
QCoro::Task<> writeAndOpen(QPointer<QWidget> from, QString html, QString prefix, QString name, QString failureText)
{
    const ReportOutcome out = co_await saveAndOpenReport(html, prefix, name, reportOpener());
    // Only a failure is reported, and only on a widget that still exists and is visible; otherwise
    // the error is dropped. Success stays silent.
    if (!out.ok() && from && from->isVisible())
        Snackbar::show(from, ui::tr(failureText) + QLatin1Char(' ') + out.error, AppTheme::color(AppTheme::error), 4000);
}

void announce(QWidget *from, const QString &text, QRgb colour, int ms)
{
    if (from)
        Snackbar::show(from, text, AppTheme::color(colour), ms);
}

} // namespace

void printVargaReport(QWidget *from, const KundliInput &input, const KundliResult &result, const QString &vargaKey)
{
    // An unknown key borrows the name of D9 for the notice only; the builder and the file name
    // still get the key as given.
    const VargaReferenceEntry *entry = vargaReferenceEntry(vargaKey);
    const VargaReferenceEntry *shown = entry ? entry : vargaReferenceEntry(QStringLiteral("D9"));
    announce(from,
             ui::tr(QStringLiteral("Preparing %1 (%2) Dossier and launching Print dialog..."))
                 .arg(vargaKey, shown ? shown->name : QString()),
             AppTheme::maroonText, 2000);
    // The underscore before the person's name comes from quickReportFileName, so key D9 and name
    // "A B" give "Veltrana_D9_A_B.html".
    writeAndOpen(from, singleVargaHtml(result, input, vargaKey), QStringLiteral("Veltrana_") + safeNamePart(vargaKey),
                 input.name, QStringLiteral("Print error:"));
}

void printAll60VargaReport(QWidget *from, const KundliInput &input, const KundliResult &result)
{
    announce(from,
             ui::tr(QStringLiteral("Generating Complete 60-Varga Publication Dossier (D1 to D60) and launching Print dialog...")),
             AppTheme::maroonText, 3000);
    writeAndOpen(from, all60VargasHtml(result, input), QStringLiteral("Veltrana_60_Vargas_Dossier"), input.name,
                 QStringLiteral("Print error:"));
}

void printMedicalAstrologyReport(QWidget *from, const KundliInput &input, const KundliResult &result)
{
    announce(from, ui::tr(QStringLiteral("Preparing Medical Astrology (Ayur-Jyotish) Health Dossier & launching Print dialog...")),
             AppTheme::success, 2000);
    writeAndOpen(from, medicalAstrologyHtml(result, input), QStringLiteral("Veltrana_MedicalAstrology"), input.name,
                 QStringLiteral("Could not generate medical report:"));
}

void printMatchMakingReport(QWidget *from, const QString &groomName, const QString &brideName, const QJsonObject &result)
{
    announce(from, ui::tr(QStringLiteral("Preparing Kundli Matchmaking Dossier and opening Print dialog...")),
             AppTheme::maroonText, 2000);
    writeAndOpen(from, matchMakingHtml(groomName, brideName, result), QStringLiteral("Veltrana_Matchmaking"),
                 matchNamePart(groomName, brideName, result), QStringLiteral("Print error:"));
}

} // namespace vt::report
