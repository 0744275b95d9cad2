#pragma once
#include "models/kundli_model.h"
#include "utils/clock.h"

#include <QString>

// The medical astrology (Ayur-Jyotish) quick report, A4.
namespace vt::report {

// Runs the medical analysis for the chart at the clock's moment and prints it.
QString medicalAstrologyHtml(const KundliResult &result, const KundliInput &input,
                             const Clock &clock = SystemClock::instance());

} // namespace vt::report
