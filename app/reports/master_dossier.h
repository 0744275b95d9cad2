#pragma once
#include "models/kundli_model.h"
#include "reports/report_config.h"
#include "utils/clock.h"

#include <QString>

// The master dossier: the chapters the configuration switches on, each page
// from this chart's engines, numbered by the browser when it prints (A4).
// The "lalkitab" preset gives the Lal Kitab dossier instead.
namespace vt::report {

QString masterDossierHtml(const KundliResult &chart, const KundliInput &input, const ReportPrintConfig &config,
                          const Clock &clock = SystemClock::instance());

// The sixteen divisions of the Shodashvarga chapter, in print order.
const QStringList &shodashvargaKeys();

} // namespace vt::report
