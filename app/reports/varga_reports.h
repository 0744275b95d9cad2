#pragma once
#include "models/kundli_model.h"

#include <QString>

// The two divisional-chart quick reports: one varga, and all sixty.
namespace vt::report {

QString singleVargaHtml(const KundliResult &result, const KundliInput &input, const QString &vargaKey);
QString all60VargasHtml(const KundliResult &result, const KundliInput &input);

} // namespace vt::report
