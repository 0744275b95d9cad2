#include "services/chart_casting.h"
#include "services/app_services.h"
#include "utils/birth_moment.h"

namespace vt {

ChartServerOptions chartServerOptions(const AppServices &services, const KundliInput &input) {
    ChartServerOptions o;
    o.ayanamsa = input.ayanamsa;
    o.place = input.place;
    o.timezone = input.timezone;
    o.baseUrl = QUrl(services.productBaseUrl);
    o.clock = services.clock;
    return o;
}

QCoro::Task<KundliResult> castChart(const AppServices &services, KundliInput input) {
    // Every road casts at the birth place's legal offset (a no-op for inputs already resolved).
    input = withLegalOffset(std::move(input));
    // Copies first: the caller's record may be gone when the answer comes.
    const ChartServerOptions options = chartServerOptions(services, input);
    const std::shared_ptr<Http> http = services.http;
    co_return co_await LocalKundliCalculator::calculateKundliWithFallback(*http, input.dob, input.name, input.tob,
                                                                          input.latitude, input.longitude, options);
}

} // namespace vt
