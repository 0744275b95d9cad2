// Switching the UI language with the home screen and a result screen (on the
// Chart dashboard) open at 1280 × 720, after every language's phrase file has
// been loaded once and the pages' start-up requests have ended: from the
// switch to both screens redrawn. Budget: under 150 ms per switch; the
// seventeen languages' tables and caches under 20 MB. Reports the figures;
// asserts nothing. No network: the online endpoints are an address nothing
// listens on.
#include "screens/home_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "screens/veltrana_app.h"
#include "services/chart_workspace_service.h"
#include "services/http_client.h"
#include "services/local_kundli_calculator.h"
#include "services/offline_astrology_dictionary.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "view_bench_app.h"
#include "widgets/festival_strip.h"
#include "widgets/navigation_stack.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vt;

namespace {

// Resident memory of the process in MB (Linux; 0 elsewhere).
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

struct Fixture {
    AppServices services;
    std::unique_ptr<NavigationStack> home;
    std::unique_ptr<KundliResultScreen> result;
    double tablesMb = 0;

    Fixture()
    {
        bench::viewApp(false);
        services = VeltranaApp::defaultServices();
        services.preferences = std::make_shared<MemoryPreferences>();
        services.productBaseUrl = QStringLiteral("http://127.0.0.1:9");
        VeltranaApp::applyTheme(services);
        TranslationService::configure({.preferences = services.preferences,
                                       .assets = services.assets,
                                       .http = std::make_shared<NetworkHttp>(),
                                       .translateBaseUrl = QStringLiteral("http://127.0.0.1:9"),
                                       .requestTimeoutMs = 500});
        TranslationService &tr = TranslationService::instance();
        // Every language's phrase file and phrase-table column in memory.
        const double before = residentMb();
        for (const QString &code : OfflineAstrologyDictionary::languageCodes()) {
            QCoro::waitFor(tr.setLanguage(code));
            for (int i = 0; i < OfflineAstrologyDictionary::phraseCount(); ++i)
                tr.s(OfflineAstrologyDictionary::phraseKeyAt(i));
        }
        tablesMb = residentMb() - before;
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));

        const KundliInput in = ChartWorkspaceService::sampleInput();
        auto input = std::make_shared<const KundliInput>(in);
        auto chart = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in));
        services.workspace->openChart(input, chart);
        home = std::make_unique<NavigationStack>();
        home->push(new HomeScreen(services, 0));
        home->resize(1280, 720);
        home->show();
        result = std::make_unique<KundliResultScreen>(services, input, chart, 0);
        result->resize(1280, 720);
        result->show();
        redraw();
        settle();
    }

    // The pages' start-up work (the festival strip built after the first
    // frame, its list, the horoscope and panchang requests failing) ends
    // before the first switch, so that no switch is charged with it.
    void settle()
    {
        QElapsedTimer t;
        t.start();
        const auto loaded = [this] {
            auto *strip = home->findChild<HinduFestivalsSection *>();
            return strip && !strip->isLoading();
        };
        while (!loaded() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 until = t.elapsed() + 500;
        while (t.elapsed() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        redraw();
    }

    void redraw()
    {
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(home->grab());
        benchmark::DoNotOptimize(result->grab());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// One switch and the redraw of both screens; out of line so that a profiler
// can count it apart from the set-up (callgrind --toggle-collect=*switchOnce*).
[[gnu::noinline]] void switchOnce(Fixture &f, const QString &code)
{
    QCoro::waitFor(TranslationService::instance().setLanguage(code));
    f.redraw();
}

void BM_SwitchLanguage(benchmark::State &state)
{
    Fixture &f = fixture();
    TranslationService &tr = TranslationService::instance();
    const QStringList codes = {"hi", "de", "ta", "bn", "fr", "vi", "ml", "en"};
    int i = 0;
    // The first switch to a language in a run also loads its script's fonts
    // and measures its texts for the first time; later ones find both done.
    double firstMs = 0, againMs = 0;
    int first = 0, again = 0;
    for (auto _ : state) {
        const bool firstVisit = i < codes.size();
        const QString code = codes[i++ % codes.size()];
        QElapsedTimer t;
        t.start();
        switchOnce(f, code);
        const double ms = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1e3);
        (firstVisit ? firstMs : againMs) += ms;
        ++(firstVisit ? first : again);
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    state.counters["tables_MB"] = f.tablesMb;
    state.counters["first_visit_ms"] = first ? firstMs / first : 0;
    state.counters["again_ms"] = again ? againMs / again : 0;
    state.SetLabel("budget: < 150 ms per switch, tables < 20 MB");
}
BENCHMARK(BM_SwitchLanguage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(16);

} // namespace
