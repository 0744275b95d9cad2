#pragma once
#include <QString>
#include <QList>
#include <QStringList>

// What the print studio hands to the dossier builders: the edition, the
// chapters, the language and chart style, and the astrologer's identity.
namespace vt::report {

struct AstrologerProfile {
    QString name;
    QString center;
    QString phone;
    QString whatsapp;
    QString email;
    QString address;
    QString regNo;
    // The identity before the astrologer enters their own: the centre's
    // name and nothing else, so no sample person, number or address is printed.
    static AstrologerProfile defaults();
};

// The astrologer's contact parts that are filled in, each after its mark
// ("📞 phone", "✉️ e-mail", "📍 address"), joined by " | "; empty when none is.
QString contactLine(const AstrologerProfile &profile, bool withAddress);

struct ReportPrintConfig {
    QString preset = QStringLiteral("master");
    QString language = QStringLiteral("en");
    QString chartStyle = QStringLiteral("north");
    AstrologerProfile profile = AstrologerProfile::defaults();
    bool includeCover = true;
    bool includeWelcomeLetter = true;
    bool includePanchangAvakhada = true;
    bool includePlanetTable = true;
    bool includeCoreCharts = true;
    bool includeLifeDomains = true;
    bool includeAll60Vargas = false;
    bool includeShodashvarga = true;
    bool includeShadbalaAshtakavarga = true;
    bool includeKp = true;
    bool includeBhavas = true;
    bool includeYogas = true;
    bool includeDoshas = true;
    bool includeDasha = true;
    bool includeMedical = true;
    bool includeRemedies = true;
    bool includeKarmaAlignment = true;
    bool includeCertificate = true;

    // Sets the preset and, for "quick", "standard", "master" and "lalkitab"
    // (exactly), the chapter switches of that edition.
    void applyPreset(const QString &key);
};

// A value the studio offers with the text it shows for it.
struct ReportChoice {
    QString key;
    QString label;
};
// The report languages and the chart styles, in the studio's order.
const QList<ReportChoice> &reportLanguageChoices();
const QList<ReportChoice> &chartStyleChoices();
// The eighteen chapter switches with their studio labels, in field order.
struct ChapterSwitch {
    bool ReportPrintConfig::*field;
    QString label;
};
const QList<ChapterSwitch> &chapterSwitches();

// The edition keys a preset can name, the report language codes and the
// chart style keys, each in the studio's order.
QStringList presetKeys();
QStringList reportLanguages();
QStringList chartStyleKeys();

} // namespace vt::report
