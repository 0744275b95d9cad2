#pragma once
#include "services/local_kundli_calculator.h"

namespace vt {

struct AppServices;

// The chart request of an input as every screen sends it: the services' web
// host and clock, the input's place, zone and ayanamsa.
ChartServerOptions chartServerOptions(const AppServices &services, const KundliInput &input);

// The chart of an input, server first with the offline fallback, over the
// services' network. Only the offline engine's ChartInputError reaches the caller.
QCoro::Task<KundliResult> castChart(const AppServices &services, KundliInput input);

} // namespace vt
