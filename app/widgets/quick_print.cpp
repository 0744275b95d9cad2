/*
 * Builds the HTML of four kinds of report, then saves and opens it without blocking the view that
 * asked. The print functions share one path: announce shows a snackbar, the HTML is built from the
 * arguments, and writeAndOpen takes over as a coroutine that its callers do not wait for. Because
 * the view can vanish during that wait, it is held through a QPointer and checked again before an
 * error or follow-up dialog is shown. Just the medical report passes a follow-up, which opens
 * showMedicalDossierReady.
 */
#include "widgets/quick_print.h"

#include "reports/match_report.h"
#include "reports/medical_report.h"
#include "reports/report_file.h"
#include "reports/report_html.h"
#include "reports/report_opener.h"
#include "reports/varga_reports.h"
#include "utils/app_theme.h"
#include "utils/astro_varga_analysis_engine.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/material_icons.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QBoxLayout>
#include <QPointer>
#include <functional>
#include <QWidget>

namespace vt::report {

namespace {

// Writes and opens the report; a failure is shown, and `opened` runs, only
// while the calling view is still shown.
QCoro::Task<> writeAndOpen(QPointer<QWidget> from, QString html, QString prefix, QString name, QString failureText,
                           std::function<void(QWidget *)> opened = {})
{
    // The strings and the callback are taken by value, since the caller may have returned by the
    // time this resumes and references would dangle. The save also runs when from is null.
    const ReportOutcome out = co_await saveAndOpenReport(html, prefix, name, reportOpener());
    // isVisible is also false for a view hidden behind another page, so a user who has moved on
    // sees neither the error nor the dialog.
    if (!from || !from->isVisible())
        co_return;
    if (!out.ok())
        Snackbar::show(from, ui::tr(failureText) + QLatin1Char(' ') + out.error, AppTheme::color(AppTheme::error), 4000);
    else if (opened)
        opened(from);
}

// A null view skips the message but not the report, as the callers go on to writeAndOpen
// regardless.
void announce(QWidget *from, const QString &text, QRgb colour, int ms)
{
    if (from)
        Snackbar::show(from, text, AppTheme::color(colour), ms);
}

} // namespace

ModalOverlay *showMedicalDossierReady(QWidget *from, const QString &name)
{
    auto *card = new Card;
    card->setObjectName(QStringLiteral("medicalDossierReady"));
    card->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::success), 1.2).radius(16);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(22, 18, 22, 14);
    col->setSpacing(8);
    auto *title = new QHBoxLayout;
    title->addWidget(icons::label(u"health_and_safety", 26, AppTheme::color(AppTheme::success)));
    title->addWidget(ui::tlabel(QStringLiteral("Medical Dossier Ready"), {.px = 17, .weight = 700, .color = AppTheme::maroonText}), 1);
    col->addLayout(title);
    // Translate first, then insert the name: the lookup needs the text with its %1 still in place.
    col->addWidget(ui::plainLabel(ui::tr(QStringLiteral("Ayur-Jyotish Medical Health Report for \"%1\" has been prepared."))
                                      .arg(name),
                                  {.px = 13, .weight = 600, .wrap = true}));
    for (const char *line : {"Your default web browser has been launched with the Print & PDF dialog ready. You can:",
                             "• Print directly to an office or clinical printer", "• Save as PDF to archive in patient records"})
        col->addWidget(ui::tlabel(QString::fromUtf8(line), {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    auto *ok = makeButton(ButtonKind::Primary, QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("medicalReadyOk"));
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    col->addLayout(row);
    auto *overlay = showDialog(from, card, centredDialog(460, 220));
    QObject::connect(ok, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    return overlay;
}

void printVargaReport(QWidget *from, const KundliInput &input, const KundliResult &result, const QString &vargaKey)
{
    const VargaReferenceEntry *entry = vargaReferenceEntry(vargaKey);
    // A key without an entry borrows the D9 name for the message, or an empty one if D9 has no
    // entry either; the report still gets vargaKey unchanged.
    const VargaReferenceEntry *shown = entry ? entry : vargaReferenceEntry(QStringLiteral("D9"));
    announce(from,
             ui::tr(QStringLiteral("Preparing %1 (%2) Dossier and launching Print dialog..."))
                 .arg(vargaKey, shown ? shown->name : QString()),
             AppTheme::maroonText, 2000);
    // The HTML is complete before writeAndOpen starts, so input and result need not outlive this
    // call. A QCoro task starts at once and runs on after the returned Task is dropped.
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
    // The lambda copies the name because input is a reference that may be gone once the file is
    // open. It runs right after writeAndOpen has checked the view, so view is not null there.
    writeAndOpen(from, medicalAstrologyHtml(result, input), QStringLiteral("Veltrana_MedicalAstrology"), input.name,
                 QStringLiteral("Could not generate medical report:"),
                 [name = input.name](QWidget *view) { showMedicalDossierReady(view, name); });
}

void printMatchMakingReport(QWidget *from, const QString &groomName, const QString &brideName, const QJsonObject &result)
{
    announce(from, ui::tr(QStringLiteral("Preparing Kundli Matchmaking Dossier and opening Print dialog...")),
             AppTheme::maroonText, 2000);
    writeAndOpen(from, matchMakingHtml(groomName, brideName, result), QStringLiteral("Veltrana_Matchmaking"),
                 matchNamePart(groomName, brideName, result), QStringLiteral("Print error:"));
}

} // namespace vt::report
