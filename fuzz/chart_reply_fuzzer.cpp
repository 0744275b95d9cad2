// The chart server's reply: any body is either refused or read as a chart
// that survives its own round trip.
#include "fuzz_check.h"
#include "services/local_kundli_calculator.h"

using namespace vt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString error;
    const auto chart = LocalKundliCalculator::acceptServerAnswer(200, body, &error);
    if (chart) FUZZ_CHECK(KundliResult::fromJson(chart->toJson()) == *chart);
    return 0;
}
