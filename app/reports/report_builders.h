#pragma once
#include "models/kundli_model.h"
#include "reports/report_config.h"
#include "utils/clock.h"

#include <QString>

// The reports by kind name, as the command-line tool and the checks ask for them.
namespace vt::report {

// "varga:<key>", "vargas60", "medical", "lalkitab", "dossier".
bool isReportKind(const QString &kind);
// The document of that kind; an unknown kind gives an empty text. The
// dossier follows the whole configuration, the Lal Kitab dossier its profile.
// `clock` is the moment that decides running periods and the printing date.
QString buildReport(const QString &kind, const KundliResult &chart, const KundliInput &input,
                    const ReportPrintConfig &config = ReportPrintConfig(),
                    const Clock &clock = SystemClock::instance());

} // namespace vt::report
