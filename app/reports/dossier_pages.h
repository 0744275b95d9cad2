#pragma once
#include "models/kundli_model.h"
#include "reports/report_config.h"
#include "utils/birth_moment.h"
#include "utils/clock.h"

#include <QString>
#include <QStringList>

// The master dossier's page frame and the chapter builders that share it.
// Every value a page prints comes from this chart's engines; what cannot be
// computed prints "—".
namespace vt::report::dossier {

struct Ctx {
    const KundliResult &chart;
    const KundliInput &input;
    const std::optional<BirthMoment> &birth; // of `input`, read once
    const ReportPrintConfig &config;
    const Clock &clock;
};

// One framed page: watermark, header (the centre, "<name> • <section>" or the
// section alone, the page number), the chapter badge, title, subtitle and
// content, and the footer with the same page number.
QString framed(const Ctx &c, const QString &chapterBadge, const QString &section, const QString &title,
               const QString &subtitle, const QString &content, bool nameInHeader = true);
QString watermark();
// Writes "Page n of total" into every framed page of the assembled body,
// counting each page section (the cover and certificate too) as one sheet.
QString numberPages(const QString &body);
// A metric card: label, escaped value ("—" when empty) and an optional caption.
QString metric(const QString &label, const QString &value, const QString &caption = {});
// A callout box with an escaped title around ready HTML.
QString callout(const QString &title, const QString &html, const QString &extraClass = {});

QStringList lifeDomainPages(const Ctx &c);
QStringList all60VargaGridPages(const Ctx &c);
QString vargasQuickPage(const Ctx &c);
QStringList kpPages(const Ctx &c);
QStringList bhavaPages(const Ctx &c);
QStringList medicalPages(const Ctx &c);
QString certificatePage(const Ctx &c);

// The KP sub-sub lord of a longitude: its sub span divided among the nine
// lords in proportion to their Vimshottari years, from the sub lord on, as
// the sub spans divide a star. "—" for a longitude no span holds.
QString kpSubSubLord(double longitude);

// The sign that lies `n` houses from sign `s` (both 1..12).
int signFrom(int s, int n);

} // namespace vt::report::dossier
