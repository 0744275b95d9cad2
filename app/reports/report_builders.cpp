#include "reports/report_builders.h"

#include "reports/lal_kitab_report.h"
#include "reports/master_dossier.h"
#include "reports/medical_report.h"
#include "reports/varga_reports.h"
#include "utils/astro_varga_analysis_engine.h"

namespace vt::report {

namespace {
// The key of a varga the engines know ("D1" .. "D60"); empty for any other text,
// so an unknown key is never drawn as some other chart.
QString vargaKeyOf(const QString &kind)
{
    if (!kind.startsWith(QLatin1String("varga:")))
        return {};
    const QString key = kind.mid(6);
    return vargaReferenceEntry(key) ? key : QString();
}
} // namespace

bool isReportKind(const QString &kind)
{
    return !vargaKeyOf(kind).isEmpty() || kind == QLatin1String("vargas60") || kind == QLatin1String("medical") ||
           kind == QLatin1String("lalkitab") || kind == QLatin1String("dossier");
}

QString buildReport(const QString &kind, const KundliResult &chart, const KundliInput &input,
                    const ReportPrintConfig &config, const Clock &clock)
{
    if (const QString key = vargaKeyOf(kind); !key.isEmpty())
        return singleVargaHtml(chart, input, key);
    if (kind == QLatin1String("vargas60"))
        return all60VargasHtml(chart, input);
    if (kind == QLatin1String("medical"))
        return medicalAstrologyHtml(chart, input, clock);
    if (kind == QLatin1String("lalkitab"))
        return lalKitabDossierHtml(chart, input, config.profile, clock);
    if (kind == QLatin1String("dossier"))
        return masterDossierHtml(chart, input, config, clock);
    return {};
}

} // namespace vt::report
