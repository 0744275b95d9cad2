// One offline answer of the AI astrologer, from the question to the text:
// classification, five divisional placements, the present slow-planet
// transits, the dated windows and the answer form. Budget: under 5 ms.
#include "services/ai_astrologer.h"
#include "services/local_kundli_calculator.h"

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace vt;

namespace {

// Calculated on the first call and kept, so the timed loop does not pay for the birth chart. Being
// local to the function, it is also ready for the static initializer at the end, whatever the
// order of start-up.
const KundliResult &chart() {
    static const KundliResult c =
        LocalKundliCalculator::calculateOfflineKundli(QStringLiteral("1990-05-14"), 28.6139, 77.209,
                                                      QStringLiteral("08:30"), 5.5);
    return c;
}

void answer(benchmark::State &state, const char *question) {
    const QString q = QString::fromUtf8(question);
    // Taken once, so every pass of a run answers for the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qsizetype length = 0;
    for (auto _ : state) {
        // The context is built anew inside the loop, because classification and transits belong to
        // the measured time.
        const ai::ChartContext ctx = ai::buildChartContext(q, QStringLiteral("D1"), chart(), now);
        const QString text = ai::offlineAnswer(ctx.offline(q, chart()));
        length = text.size();
        // Consuming the length keeps the answer's result in use.
        benchmark::DoNotOptimize(length);
    }
    state.counters["answer_chars"] = static_cast<double>(length);
    // A figure for the report only; nothing compares against it. Times are printed in
    // microseconds, so the budget of 5 ms reads as 5000 there.
    state.counters["budget_ms"] = 5;
}

void BM_OfflineAnswerCareer(benchmark::State &s) { answer(s, "💼 Top 3 Professional area for me"); }
void BM_OfflineAnswerMarriage(benchmark::State &s) { answer(s, "💍 When will I get married?"); }
void BM_OfflineAnswerGeneral(benchmark::State &s) { answer(s, "What does this year hold for me?"); }
BENCHMARK(BM_OfflineAnswerCareer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineAnswerMarriage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineAnswerGeneral)->Unit(benchmark::kMicrosecond);

// One answer printed once, so the run shows what was measured.
const bool printed = [] {
    // Runs while the program's statics are initialized, not as a benchmark, and so is normally
    // what first fills chart().
    const QString q = QStringLiteral("💍 When will I get married?");
    const ai::ChartContext ctx = ai::buildChartContext(q, QStringLiteral("D1"), chart(), QDateTime::currentDateTimeUtc());
    // The temporary strings behind qPrintable() live until the whole call ends, so their pointers
    // hold throughout the print. Both planets must be present in the transits.
    std::printf("question: %s\nrelated chart: %s, intent: %s\nJupiter in %s, Saturn in %s\n\n%s\n",
                qPrintable(q), qPrintable(ctx.charts.related), qPrintable(ai::normalizeQuestionKey(q)),
                qPrintable(ctx.transits.planet(QStringLiteral("Jupiter"))->sign),
                qPrintable(ctx.transits.planet(QStringLiteral("Saturn"))->sign),
                qPrintable(ai::offlineAnswer(ctx.offline(q, chart()))));
    return true;
}();

} // namespace
