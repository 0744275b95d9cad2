// The result screen and its modules: building the chart context (budget:
// under 50 µs), opening a chart on the result screen to the Chart module's
// first frame at 1280 × 720 (under 100 ms; the program running, so its fonts
// are loaded), and switching to each module: its view from the context and
// its first frame (under 30 ms each). Reports the figures; asserts nothing.
#include "screens/kundli/kundli_result_screen.h"
#include "screens/kundli/result_modules.h"
#include "screens/placeholder_screen.h"
#include "screens/veltrana_app.h"
#include "services/local_kundli_calculator.h"
#include "services/chart_workspace_service.h"
#include "services/preferences.h"
#include "widgets/navigation_stack.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vt;

namespace {

QApplication &app()
{
    static int argc = 1;
    static char name[] = "bench_module_switch";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *a = new QApplication(argc, argv);
    return *a;
}

struct Fixture {
    AppServices services;
    ChartContext context;
    Fixture()
    {
        app();
        services = VeltranaApp::defaultServices();
        services.preferences = std::make_shared<MemoryPreferences>();
        VeltranaApp::applyTheme(services);
        KundliInput in;
        in.name = QStringLiteral("Bench Native");
        in.dob = QStringLiteral("1990-07-14");
        in.tob = QStringLiteral("10:30");
        in.place = QStringLiteral("New Delhi, Delhi, India");
        in.latitude = 28.61;
        in.longitude = 77.21;
        in.timezone = 5.5;
        context = chartContextOf(services, std::make_shared<const KundliInput>(in),
                                 std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in)));
        context.actions = {.setChartStyle = [](const QString &) {},
                           .openModule = [](int) {},
                           .openRelocation = [] {},
                           .resetToBirthPlace = [] {}};
        // A switch starts from an open chart: the result screen has shown its
        // first module (the Chart dashboard), so the theme's font engines are
        // loaded. That cold first build is opening a chart, which
        // bench_kundli_generate_bench measures; here it stays out of the figures.
        std::unique_ptr<QWidget> first(buildResultModule(0, context));
        first->resize(1280, 720);
        first->show();
        benchmark::DoNotOptimize(first->grab());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_SwitchToModule(benchmark::State &state)
{
    Fixture &f = fixture();
    const int index = int(state.range(0));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::unique_ptr<QWidget> w(buildResultModule(index, f.context));
        w->resize(1280, 720);
        w->show();
        benchmark::DoNotOptimize(w->grab());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (qobject_cast<PlaceholderScreen *>(w.get()))
            state.SetLabel("placeholder");
        else
            state.SetLabel(resultModuleTitles().value(index).toStdString());
    }
}
BENCHMARK(BM_SwitchToModule)->DenseRange(0, kResultModuleCount - 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildChartContext(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(chartContextOf(f.services, f.context.input, f.context.result));
}
BENCHMARK(BM_BuildChartContext)->Unit(benchmark::kMicrosecond);

void BM_OpenChartToFirstFrame(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        ChartWorkspaceService workspace;
        AppServices services = f.services;
        services.workspace = &workspace;
        NavigationStack nav;
        nav.resize(1280, 720);
        nav.show();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        nav.push(new KundliResultScreen(services, f.context.input, f.context.result));
        benchmark::DoNotOptimize(nav.grab());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_OpenChartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
