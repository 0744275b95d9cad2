// The panchang and horoscope pages at 1280 × 720: building each and painting
// its first frame while the request is still out (budget 60 ms each).
#include "view_bench_app.h"
#include "screens/daily/horoscope_screen.h"
#include "screens/daily/panchang_screen.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/http_client.h"
#include "services/preferences.h"
#include "services/secret_store.h"
#include "services/translation_service.h"
#include "utils/clock.h"

#include <QCoreApplication>
#include <QImage>
#include <QCoroTimer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vt;

namespace {

// A network that never answers while the frame is measured.
class SilentHttp final : public Http {
public:
    // The coroutine suspends on a one-hour timer (3,600,000 ms) and gives control back to the
    // screen, which is then painted with its request pending. The empty response would be returned
    // only if that timer ran out.
    QCoro::Task<HttpResponse> send(HttpRequest) override
    {
        QTimer never;
        never.setSingleShot(true);
        never.start(3'600'000);
        co_await never;
        co_return HttpResponse{};
    }
};

// Members are destroyed in reverse order, so the ApiService goes before the clock, network,
// preferences and secrets it was built with. Keep api declared after them.
struct Services {
    FixedClock clock{QDateTime(QDate(2026, 6, 20), QTime(10, 0))};
    SilentHttp http;
    MemoryPreferences prefs;
    MemorySecretStore secrets;
    std::unique_ptr<ApiService> api;
    AppServices s;
    Services()
    {
        api = std::make_unique<ApiService>(http, prefs, clock, secrets, ApiService::Config{});
        // The deleter does nothing because http is a member of this struct; a normal shared_ptr
        // would try to delete it.
        s.http = std::shared_ptr<Http>(&http, [](Http *) {});
        s.clock = &clock;
        s.translation = &TranslationService::instance();
        s.api = api.get();
        s.productBaseUrl = QStringLiteral("http://127.0.0.1:9");
    }
};

template <class Screen>
void firstFrame(benchmark::State &state)
{
    bench::viewApp(true);
    // Built on the first call, after the application exists. Each Screen type has its own
    // instance, reused when the library calls the function again.
    static Services services;
    QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto *w = new Screen(services.s);
        w->resize(1280, 720);
        // The qualified call selects QWidget's render even if the screen class declares one of its
        // own. No events are processed between construction and this call, so work the page has
        // posted for later is not in the figure.
        w->QWidget::render(&img);
        benchmark::DoNotOptimize(img.bits());
        state.PauseTiming();
        delete w;
        // Objects released with deleteLater would pile up, since no event loop runs here; this
        // deletes them while the clock is stopped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["budget_ms"] = 60;
}

void BM_PanchangFirstFrame(benchmark::State &state) { firstFrame<PanchangScreen>(state); }
void BM_HoroscopeFirstFrame(benchmark::State &state) { firstFrame<HoroscopeScreen>(state); }

} // namespace

BENCHMARK(BM_PanchangFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoroscopeFirstFrame)->Unit(benchmark::kMillisecond);
