#pragma once
#include "models/kundli_model.h"

#include <QString>

// The reports by kind name, as the command-line tool and the checks ask for them.
namespace vt::report {

// "varga:<key>", "vargas60", "medical", "lalkitab", "dossier".
bool isReportKind(const QString &kind);
// The document of that kind; an unknown kind gives an empty text.
QString buildReport(const QString &kind, const KundliResult &chart, const KundliInput &input);

} // namespace vt::report
