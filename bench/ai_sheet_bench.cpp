// The AI astrologer sheet's first frame at 1280 × 720 with a chart handed in:
// building the sheet (header, pills, prompts, the inline form) and painting
// it once (budget: under 80 ms). Reports the figures; asserts nothing.
#include "screens/ai/ai_astrologer_sheet.h"
#include "screens/veltrana_app.h"
#include "services/local_kundli_calculator.h"
#include "services/preferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vt;

namespace {

QApplication &app() {
    static int argc = 1;
    static char name[] = "bench_ai_sheet";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *a = new QApplication(argc, argv);
    return *a;
}

struct Fixture {
    AppServices services;
    std::shared_ptr<const KundliResult> chart;
    Fixture() {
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
        chart = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in));
    }
};

void BM_AiSheetFirstFrame(benchmark::State &state) {
    static Fixture f;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        AiAstrologerSheet::Options o;
        o.result = f.chart;
        auto sheet = std::make_unique<AiAstrologerSheet>(f.services, o);
        sheet->resize(1280, 720);
        sheet->show();
        benchmark::DoNotOptimize(sheet->grab());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["budget_ms"] = 80;
}
BENCHMARK(BM_AiSheetFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

namespace {

// A long conversation: 40 questions with their answers (each answer carries its
// evaluated-charts viewer), then one resize of the sheet and a frame. Reports
// the time of appending the last answer and of the resized frame.
void BM_AiSheetLongConversation(benchmark::State &state) {
    static Fixture f;
    const QStringList questions{QStringLiteral("When will I get married?"), QStringLiteral("Top 3 professional areas"),
                                QStringLiteral("Wealth & financial gains"), QStringLiteral("Past life karma")};
    for (auto _ : state) {
        AiAstrologerSheet::Options o;
        o.result = f.chart;
        auto sheet = std::make_unique<AiAstrologerSheet>(f.services, o);
        sheet->resize(1280, 720);
        sheet->show();
        QElapsedTimer last;
        for (int i = 0; i < 40; ++i) {
            last.start();
            sheet->send(questions[i % questions.size()] + QStringLiteral(" #%1").arg(i));
            while (sheet->thinking()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const double appendMs = last.nsecsElapsed() / 1e6;
        QElapsedTimer t;
        t.start();
        sheet->resize(900, 700);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(sheet->grab());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.counters["last_answer_ms"] = appendMs;
        state.counters["messages"] = double(sheet->messages().size());
    }
    state.counters["budget_ms"] = 80;
}
BENCHMARK(BM_AiSheetLongConversation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
