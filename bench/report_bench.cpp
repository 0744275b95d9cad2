// The printed reports of one computed chart: the master dossier built and
// written to its file (budget 300 ms), the Lal Kitab dossier, and each quick
// report built (budget 50 ms each).
#include "reports/lal_kitab_report.h"
#include "reports/master_dossier.h"
#include "reports/medical_report.h"
#include "reports/report_file.h"
#include "reports/varga_reports.h"
#include "services/local_kundli_calculator.h"
#include "view_bench_app.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vt;

namespace {

// The reports take chart and input together, so the two are kept as a pair computed from the same
// birth data.
struct Birth {
    KundliInput input;
    KundliResult chart;
};

// The pair is built on the first call and shared afterwards. Each benchmark fetches it before its
// loop, which keeps the calculation out of the report timings.
const Birth &birth()
{
    static const Birth b = [] {
        bench::viewApp(false);
        Birth out;
        out.input.name = QStringLiteral("Bench Native");
        out.input.dob = QStringLiteral("1990-05-12");
        out.input.tob = QStringLiteral("10:30");
        out.input.place = QStringLiteral("Delhi");
        out.input.latitude = 28.6139;
        out.input.longitude = 77.209;
        out.input.timezone = 5.5;
        // The birth time goes after the coordinates here, unlike in the field order above.
        out.chart = LocalKundliCalculator::calculateOfflineKundli(out.input.dob, out.input.latitude, out.input.longitude,
                                                                  out.input.tob, out.input.timezone);
        return out;
    }();
    return b;
}

// Times building the HTML and writing it together. Every iteration writes to the same path, so
// files do not pile up during the run.
void BM_MasterDossierWritten(benchmark::State &state)
{
    const Birth &b = birth();
    // The directory is removed when this object is destroyed, after the loop has ended, so the
    // clean-up is not timed.
    QTemporaryDir dir;
    const report::ReportPrintConfig config;
    for (auto _ : state) {
        const QString html = report::masterDossierHtml(b.chart, b.input, config);
        benchmark::DoNotOptimize(report::saveReportTo(dir.path() + QStringLiteral("/dossier.html"), html));
    }
}

// The default astrologer profile is created inside the loop and is part of the figure.
void BM_LalKitabDossier(benchmark::State &state)
{
    const Birth &b = birth();
    for (auto _ : state)
        benchmark::DoNotOptimize(report::lalKitabDossierHtml(b.chart, b.input, report::AstrologerProfile::defaults()));
}

void BM_SingleVargaReport(benchmark::State &state)
{
    const Birth &b = birth();
    for (auto _ : state)
        benchmark::DoNotOptimize(report::singleVargaHtml(b.chart, b.input, QStringLiteral("D9")));
}

// Builds all the vargas in one document, where the benchmark above builds only D9; both use the
// same birth, so the two figures can be compared.
void BM_SixtyVargaReport(benchmark::State &state)
{
    const Birth &b = birth();
    for (auto _ : state)
        benchmark::DoNotOptimize(report::all60VargasHtml(b.chart, b.input));
}

void BM_MedicalReport(benchmark::State &state)
{
    const Birth &b = birth();
    for (auto _ : state)
        benchmark::DoNotOptimize(report::medicalAstrologyHtml(b.chart, b.input));
}

} // namespace

// The functions above have internal linkage but can still be registered here, in the same
// translation unit. The unit changes only how times are printed, so the dossier's 300 ms budget
// reads as 300.
BENCHMARK(BM_MasterDossierWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LalKitabDossier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleVargaReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixtyVargaReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MedicalReport)->Unit(benchmark::kMillisecond);
