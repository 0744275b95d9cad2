/*
 * Supplies the data behind the print settings: the starting identity, the edition presets, and the
 * lists of languages, chart styles and chapters with their labels. Presets and chapter list both
 * reach the switches of ReportPrintConfig through member pointers, so a loop can set or read them
 * without naming each field. The key lists for languages and styles are derived from the choice
 * lists and cannot drift from them, while the preset keys are written out separately and have to
 * be kept in step with applyPreset by hand.
 */
#include "reports/report_config.h"

namespace vt::report {

// Only the centre is set. The other fields stay empty, and contactLine leaves empty parts out, so
// a default profile yields no contact line.
AstrologerProfile AstrologerProfile::defaults()
{
    AstrologerProfile p;
    p.center = QStringLiteral("Veltrana Vedic Jyotish Sansthan");
    return p;
}

// Name, WhatsApp number and registration number are not part of this line. With phone " 123 ", no
// e-mail and withAddress false, the result is the phone mark followed by "123", with no separator.
QString contactLine(const AstrologerProfile &profile, bool withAddress)
{
    QStringList parts;
    // A value of blanks counts as empty, so no mark is printed with nothing after it. The marks
    // are multi-byte UTF-8 literals, hence fromUtf8 instead of a Latin-1 conversion.
    const auto add = [&parts](const char *mark, const QString &value) {
        if (!value.trimmed().isEmpty())
            parts << QString::fromUtf8(mark) + QLatin1Char(' ') + value.trimmed();
    };
    add("📞", profile.phone);
    add("✉️", profile.email);
    if (withAddress)
        add("📍", profile.address);
    return parts.join(QStringLiteral(" | "));
}

// Overwrites every chapter switch listed in the table below, so choices made by hand must come
// after this call. Language, chart style and profile are left alone.
void ReportPrintConfig::applyPreset(const QString &key)
{
    // Stored before the key is checked: an unknown key is still remembered as the preset, but the
    // switches keep their present values.
    preset = key;
    // Columns: quick, standard, master, lalkitab.
    int col = -1;
    if (key == QLatin1String("quick")) col = 0;
    else if (key == QLatin1String("standard")) col = 1;
    else if (key == QLatin1String("master")) col = 2;
    else if (key == QLatin1String("lalkitab")) col = 3;
    if (col < 0)
        return;
    // One chapter: the switch it sets, and its value in each of the four columns numbered above.
    struct Row {
        bool ReportPrintConfig::*field;
        bool on[4];
    };
    // A new chapter switch needs a row here as well as in chapterSwitches; without one, changing
    // the preset leaves it as it was. "standard" and "master" differ only in the KP chapter.
    // "lalkitab" is column 3 and keeps just the cover, the panchang and the planet table. The
    // 60-varga grid is off in all four columns, so it has to be switched on after the preset is
    // applied.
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

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// order here is also the order of reportLanguages().
const QList<ReportChoice> &reportLanguageChoices()
{
    static const QList<ReportChoice> list{{"en", "English (International)"},
                                          {"hi", "हिंदी (Hindi Traditional)"},
                                          {"pa", "ਪੰਜਾਬੀ (Punjabi Vedic)"},
                                          {"bn", "বাংলা (Bengali Eastern)"},
                                          {"ta", "தமிழ் (Tamil Southern)"},
                                          {"te", "తెలుగు (Telugu Southern)"},
                                          {"kn", "ಕನ್ನಡ (Kannada Southern)"},
                                          {"ml", "മലയാളം (Malayalam Southern)"},
                                          {"de", "Deutsch (German)"},
                                          {"es", "Español (Spanish)"},
                                          {"it", "Italiano (Italian)"},
                                          {"vi", "Tiếng Việt (Vietnamese)"},
                                          {"mk", "Македонски (Macedonian)"}};
    return list;
}

const QList<ReportChoice> &chartStyleChoices()
{
    static const QList<ReportChoice> list{{"auto", "Auto (By Language Tradition)"},
                                          {"all", "All 3 Styles (North, South, East)"},
                                          {"north", "North Indian (Diamond / हीरा)"},
                                          {"south", "South Indian (Square Clockwise)"},
                                          {"east", "East Indian (Bengali Cross)"}};
    return list;
}

// Pairs each switch with its label, so reading or changing config.*(entry.field) acts on the very
// field that applyPreset sets. The rows follow the same order as the preset table.
const QList<ChapterSwitch> &chapterSwitches()
{
    using C = ReportPrintConfig;
    static const QList<ChapterSwitch> list{
        {&C::includeCover, "Cover & Title Page"},
        {&C::includeWelcomeLetter, "Astrologer's Welcome Letter & Cosmic Invocation"},
        {&C::includePanchangAvakhada, "Panchang at Birth & Avakhada Chakra Fundamentals"},
        {&C::includePlanetTable, "Planetary Longitudes (DMS) & Astronomical Dignity Table"},
        {&C::includeCoreCharts, "Core Multi-Style Charts (North, South & East Indian)"},
        {&C::includeLifeDomains, "Core Life Domains: Nature, Marriage (D9+D60), Career (D10+D60), Progeny (D7+D60)"},
        {&C::includeAll60Vargas, "All 60 Divisional Charts Grid (D1 to D60 Shashtiamsa Anthology)"},
        {&C::includeShodashvarga, "16 Primary Divisional Charts (Shodashvarga SVGs)"},
        {&C::includeShadbalaAshtakavarga, "Shadbala 6-Fold Strengths & Ashtakavarga (BAV/SAV)"},
        {&C::includeKp, "KP Astrology (Krishnamurti) Cusps & 4-Fold Significators"},
        {&C::includeBhavas, "House-by-House Comprehensive Life Forecasts (12 Bhavas)"},
        {&C::includeYogas, "Major Classical Parashari Yogas"},
        {&C::includeDoshas, "Doshas Diagnostics: Manglik, 12 Kaal Sarp & Shani Sade Sati"},
        {&C::includeDasha, "Vimshottari 120-Year Predictive Dasha Timeline"},
        {&C::includeMedical, "Ayur-Jyotish Medical Triangulation & Kalpurush Anatomy"},
        {&C::includeRemedies, "Prescribed Remedial Protocol (Rudraksha, Mantras, Daan)"},
        {&C::includeKarmaAlignment, "Karma Alignment & Practical Seva Protocol (80/20 Law, High Pressure House Vocations, "
                                    "Nishkama Seva, Rudraksha & D60 Audit)"},
        {&C::includeCertificate, "Computation Record & Astrologer's Signature"}};
    return list;
}

namespace {
// Keeps the order of the list and drops the labels.
QStringList keysOf(const QList<ReportChoice> &list)
{
    QStringList keys;
    for (const ReportChoice &c : list)
        keys << c.key;
    return keys;
}
} // namespace

// These must be spelled exactly as applyPreset compares them; a key added only here would change
// the preset's name but no chapter.
QStringList presetKeys()
{
    return {"quick", "standard", "master", "lalkitab"};
}

QStringList reportLanguages()
{
    return keysOf(reportLanguageChoices());
}

QStringList chartStyleKeys()
{
    return keysOf(chartStyleChoices());
}

} // namespace vt::report
