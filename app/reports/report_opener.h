#pragma once
#include "reports/report_file.h"

// The opener of written reports that reaches the host: the URL launcher
// plug-in, then the platform's fixed program. Only the application links it;
// the command-line tool writes reports without opening them.
namespace vt::report {

// The launcher plug-in and the platform's fixed opener program.
ReportOpener &systemOpener();
// The opener the print actions use: the system one unless a test has put
// another in its place (nullptr restores the system one).
ReportOpener &reportOpener();
void setReportOpener(ReportOpener *replacement);

} // namespace vt::report
