// The transit time machine at 1280 × 720: one step of the moment with the
// local engine, through the rebuilt charts, wheel and table to the painted
// frame (budget 5 ms).
#include "view_bench_app.h"
#include "screens/daily/transit_screen.h"
#include "services/app_services.h"
#include "services/http_client.h"
#include "services/local_kundli_calculator.h"
#include "services/translation_service.h"
#include "utils/clock.h"

#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vt;

namespace {

// Times an hour's step of the transit screen together with the frame that follows. The natal
// chart, screen and image are made before the loop, so each iteration updates the screen the last
// one left instead of building a new one.
void BM_TransitLocalStepToFrame(benchmark::State &state)
{
    bench::viewApp(true);
    // Static because the services hold only its address; fixed so that the starting moment does
    // not depend on the day of the run.
    static const FixedClock clock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    AppServices services;
    services.http = std::make_shared<NetworkHttp>();
    services.clock = &clock;
    services.translation = &TranslationService::instance();
    KundliInput in;
    in.dob = QStringLiteral("1990-06-15");
    in.tob = QStringLiteral("06:45");
    in.latitude = 19.07;
    in.longitude = 72.88;
    in.timezone = 5.5;
    const auto natal = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in));
    TransitScreen screen(services, natal, {.useServer = false});
    screen.resize(1280, 720);
    screen.setStep(QStringLiteral("+1 Hour"));
    QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        screen.advance();
        // No event loop runs here, so widgets given to deleteLater() would pile up over the
        // iterations. Their removal is counted in the step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        screen.QWidget::render(&img);
        benchmark::DoNotOptimize(img.bits());
    }
    state.counters["budget_ms"] = 5;
}

} // namespace

BENCHMARK(BM_TransitLocalStepToFrame)->Unit(benchmark::kMillisecond);
