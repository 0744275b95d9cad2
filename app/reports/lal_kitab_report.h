#pragma once
#include "models/kundli_model.h"
#include "reports/report_config.h"
#include "utils/clock.h"

#include <QString>

// The Lal Kitab dossier: natal pages, one page per graha, and the annual
// (Varshaphala) pages of the current age; A4.
namespace vt::report {

QString lalKitabDossierHtml(const KundliResult &chart, const KundliInput &input, const AstrologerProfile &profile,
                            const Clock &clock = SystemClock::instance());

} // namespace vt::report
