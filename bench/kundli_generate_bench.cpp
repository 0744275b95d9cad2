// From the form's Generate to the first frame of the result screen in the
// Kundli tab, offline (no server answers), at 1280 × 720: checking the entry,
// storing the birth data, the offline chart, opening it in the workspace and
// building and painting the result screen (budget: under 150 ms). Reports
// the figures; asserts nothing.
#include "screens/kundli/kundli_form_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "screens/veltrana_app.h"
#include "services/api_service.h"
#include "services/chart_workspace_service.h"
#include "services/clock.h"
#include "services/http_client.h"
#include "services/place_search.h"
#include "services/preferences.h"
#include "services/secret_store.h"
#include "view_bench_app.h"
#include "widgets/kundli_form_widget.h"
#include "widgets/navigation_stack.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vt;

namespace {

// No server: every request fails at once, so the offline engine answers.
class NoServer final : public Http {
public:
    // Nothing is awaited, so the error is ready without a turn of the event loop and adds no
    // waiting to the measured time.
    QCoro::Task<HttpResponse> send(HttpRequest) override
    {
        HttpResponse r;
        r.error = HttpResponse::Error::Network;
        r.errorText = QStringLiteral("offline");
        co_return r;
    }
};

// Finds nothing for any query. The benchmark does not need a lookup, as it hands the form a
// complete city through selectCity.
class NoPlaces final : public PlaceSearch {
public:
    QList<QJsonObject> search(const QString &, int) override { return {}; }
    QCoro::Task<QList<QJsonObject>> searchWithFallback(QString, int) override { co_return QList<QJsonObject>{}; }
    std::optional<QJsonObject> findBestMatch(const QString &) override { return std::nullopt; }
};

void BM_GenerateToFirstFrame(benchmark::State &state)
{
    bench::viewApp(true);
    // The offset appears twice and must agree: 5.5 hours as a number, UTC+05:30 in the name.
    const QJsonObject delhi{{QStringLiteral("city"), QStringLiteral("New Delhi")},
                            {QStringLiteral("state"), QStringLiteral("Delhi")},
                            {QStringLiteral("country"), QStringLiteral("India")},
                            {QStringLiteral("lat"), 28.6139},
                            {QStringLiteral("lon"), 77.209},
                            {QStringLiteral("timezone"), 5.5},
                            {QStringLiteral("timezone_name"), QStringLiteral("UTC+05:30 (IST)")}};
    // The hooks keep the address of this object, so it is declared outside the loop and outlives
    // every form.
    NoPlaces places;
    for (auto _ : state) {
        state.PauseTiming();
        // Preferences, secrets and workspace are new in each iteration, so birth data stored by
        // one run cannot affect the next. The navigation stack is declared after the services and
        // is therefore destroyed before them.
        auto prefs = std::make_shared<MemoryPreferences>();
        auto http = std::make_shared<NoServer>();
        MemorySecretStore secrets;
        ChartWorkspaceService workspace;
        ApiService api(*http, *prefs, SystemClock::instance(), secrets);
        AppServices services = VeltranaApp::defaultServices();
        services.preferences = prefs;
        services.http = http;
        services.workspace = &workspace;
        services.api = &api;
        NavigationStack nav;
        nav.resize(1280, 720);
        KundliFormHooks hooks;
        hooks.places = &places;
        auto *tab = new KundliFormScreen(services, 0, true, hooks);
        nav.push(tab);
        nav.show();
        KundliFormWidget *form = tab->form();
        // Name, day, year and city are filled in; the month and the time of birth stay as the form
        // starts with them.
        form->nameField()->setText(QStringLiteral("Bench Native"));
        form->dayField()->setText(QStringLiteral("14"));
        form->yearField()->setText(QStringLiteral("1990"));
        form->selectCity(delhi);
        // Handles the events left by showing and filling the form now, so that they are not
        // charged to Generate.
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QElapsedTimer t;
        t.start();
        // Runs the event loop until the coroutine has finished; only then can the result screen be
        // asked for.
        QCoro::waitFor(form->generate());
        KundliResultScreen *screen = tab->resultScreen();
        if (!screen) {
            // SkipWithError only marks the run as failed and does not leave the loop, hence the
            // break.
            state.SkipWithError("no result screen after Generate");
            break;
        }
        // Grabbing renders the whole stack at once, without waiting for a paint event, so the
        // first frame is complete when the timer is read.
        benchmark::DoNotOptimize(nav.grab());
        // The library expects seconds: 120,000,000 ns becomes 0.12 and is reported as 120 ms.
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.PauseTiming();
        nav.hide();
        state.ResumeTiming();
    }
}
// With manual time the reported figure is the value given to SetIterationTime. The count is fixed
// at 20, so the library does not choose one from the measured times and repeat the costly set-up
// more often.
BENCHMARK(BM_GenerateToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
