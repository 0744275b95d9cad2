#include "reports/report_config.h"

namespace vt::report {

AstrologerProfile AstrologerProfile::defaults()
{
    // Sample values of the documented forms; no real person's.
    return {QStringLiteral("Pt. Sample Astrologer"), QStringLiteral("Veltrana Vedic Jyotish Sansthan"),
            QStringLiteral("+91 90000 00000"),      QStringLiteral("+91 90000 00000"),
            QStringLiteral("astrologer@example.org"), QStringLiteral("Sample Address, Sample City 000000, India"),
            QStringLiteral("VT-JYOTISH-CERT-2026")};
}

void ReportPrintConfig::applyPreset(const QString &key)
{
    preset = key;
    // Columns: quick, standard, master, lalkitab.
    int col = -1;
    if (key == QLatin1String("quick")) col = 0;
    else if (key == QLatin1String("standard")) col = 1;
    else if (key == QLatin1String("master")) col = 2;
    else if (key == QLatin1String("lalkitab")) col = 3;
    if (col < 0)
        return;
    struct Row {
        bool ReportPrintConfig::*field;
        bool on[4];
    };
    static const Row rows[] = {
        {&ReportPrintConfig::includeCover, {true, true, true, true}},
        {&ReportPrintConfig::includeWelcomeLetter, {false, true, true, false}},
        {&ReportPrintConfig::includePanchangAvakhada, {true, true, true, true}},
        {&ReportPrintConfig::includePlanetTable, {true, true, true, true}},
        {&ReportPrintConfig::includeCoreCharts, {true, true, true, false}},
        {&ReportPrintConfig::includeLifeDomains, {true, true, true, false}},
        {&ReportPrintConfig::includeAll60Vargas, {false, false, false, false}},
        {&ReportPrintConfig::includeShodashvarga, {false, true, true, false}},
        {&ReportPrintConfig::includeShadbalaAshtakavarga, {false, true, true, false}},
        {&ReportPrintConfig::includeKp, {false, false, true, false}},
        {&ReportPrintConfig::includeBhavas, {false, true, true, false}},
        {&ReportPrintConfig::includeYogas, {true, true, true, false}},
        {&ReportPrintConfig::includeDoshas, {true, true, true, false}},
        {&ReportPrintConfig::includeDasha, {false, true, true, false}},
        {&ReportPrintConfig::includeMedical, {true, true, true, false}},
        {&ReportPrintConfig::includeRemedies, {true, true, true, false}},
        {&ReportPrintConfig::includeKarmaAlignment, {true, true, true, false}},
        {&ReportPrintConfig::includeCertificate, {true, true, true, false}},
    };
    for (const Row &r : rows)
        this->*(r.field) = r.on[col];
}

} // namespace vt::report
