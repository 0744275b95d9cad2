// vt-report: builds one printed report of a birth chart and writes it to a
// file without opening it, for scripting and for the print checks.

#include "reports/report_builders.h"
#include "reports/match_report.h"
#include "reports/report_file.h"
#include "services/local_kundli_calculator.h"
#include "utils/ashtakoota.h"
#include "services/outside_file.h"
#include "utils/birth_values.h"
#include "utils/calendar.h"
#include "utils/clock.h"

#include <QGuiApplication>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Turns a command line into a saved document in three stages: read and check the values, build the
// whole HTML text in memory, then write it. Parsing fills one birth record per person, plus print
// settings and an optional moment, and the main routine refuses missing or misplaced options
// before a chart is computed. The charts then go to the general report builder or, for two people,
// through the match calculator to a page of its own. A bad command line ends with status 2, a
// failed computation or write with 1, so a script can tell the two apart.
constexpr const char *kHelp =
    "Usage: vt-report KIND --dob TEXT --tob TEXT --lat L --lon L --tz H\n"
    "                 [--name TEXT] [--place TEXT] [--gender TEXT]\n"
    "                 [--preset KEY] [--language CODE] [--chart-style KEY]\n"
    "                 [--now \"YYYY-MM-DD HH:MM:SS\"] --out FILE\n"
    "       vt-report match (the groom's data as above) --dob2 TEXT --tob2 TEXT\n"
    "                 --lat2 L --lon2 L --tz2 H [--name2 TEXT] --out FILE\n"
    "\n"
    "Computes the offline birth chart of the given birth data, builds one report\n"
    "of it as a self-contained HTML document (UTF-8) and writes it to FILE. The\n"
    "file is not opened.\n"
    "\n"
    "KIND:\n"
    "  varga:KEY      one divisional chart, KEY from D1 to D60 as the engines\n"
    "                 name them (e.g. varga:D9; D0, D61, d9x are refused)\n"
    "  vargas60       all sixty divisional charts\n"
    "  medical        the medical astrology report (A4)\n"
    "  lalkitab       the Lal Kitab dossier (A4)\n"
    "  dossier        the master dossier, every chapter of the master edition (A4)\n"
    "  match          the Ashtakoota matchmaking report of two people (A4): the\n"
    "                 groom's birth data in the options above, the bride's in\n"
    "                 --dob2, --tob2, --lat2, --lon2, --tz2 and --name2\n"
    "\n"
    "Options:\n"
    "  --dob TEXT     date of birth: yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy, a day\n"
    "                 the calendar has (the year in four digits, up to 3000)\n"
    "  --tob TEXT     local time of birth on the 24-hour clock: HH:mm or HH:mm:ss\n"
    "  --lat L        latitude in degrees, north positive, -90 to 90\n"
    "  --lon L        longitude in degrees, east positive, -180 to 180\n"
    "  --tz H         zone of the birth place in hours east of UTC, -14 to 14\n"
    "  --name TEXT    the native's name printed on the report (default empty)\n"
    "  --place TEXT   the birth place printed on the report (default empty)\n"
    "  --gender TEXT  the native's gender as printed (default empty: \"—\")\n"
    "  --preset KEY   dossier only: the edition, quick, standard, master (default)\n"
    "                 or lalkitab, with that edition's chapters\n"
    "  --language CODE  dossier only: the report language, one of en (default),\n"
    "                 hi, pa, bn, ta, te, kn, ml, de, es, it, vi, mk\n"
    "  --chart-style KEY  dossier only: auto, all, north (default), south, east\n"
    "  --now TIME     the moment, on the birth place's clock (--tz), that decides\n"
    "                 the running periods and the printing date (default: the\n"
    "                 computer's clock)\n"
    "  --out FILE     where the document is written: a new file, or a regular file\n"
    "                 that is replaced whole; a folder, pipe or device is refused\n"
    "  --dob2 … --name2  the second person of match, read like --dob … --name\n"
    "  --help         show this text\n"
    "\n"
    "Every value is read strictly: a date the calendar does not have\n"
    "(1990-02-30, month 13), a time outside 00:00 to 23:59:59, a text in another\n"
    "form, or a number that is not finite or lies outside its range is a usage\n"
    "error whose message names the option.\n"
    "\n"
    "Every date is printed on the birth place's clock, whatever the computer's\n"
    "zone. Exit status: 0 written, 1 the file could not be\n"
    "written or the engine could not compute a chart, 2 a usage error\n"
    "(message on standard error).\n";

// Returns the exit status as well as printing, so that a check in main can report and leave in one
// return statement.
int usageError(const char *message)
{
    std::fprintf(stderr, "vt-report: %s\nTry vt-report --help.\n", message);
    return 2;
}

// "--dob: “1990-02-30” is not a day of the calendar: …"
int optionError(const char *option, const QString &problem)
{
    // The joined QByteArray is a temporary that lives until the end of this full expression, so
    // its pointer stays valid while usageError prints it.
    return usageError((QByteArray(option) + ": " + problem.toLocal8Bit()).constData());
}

// The result counts only when this returns true: out is overwritten on failure too, with 0 for a
// text that is no number.
bool readNumber(const char *text, double &out)
{
    bool ok = false;
    out = QByteArray(text).trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
}

vt::KundliResult chartOf(const vt::KundliInput &in)
{
    // Latitude, longitude and zone are all plain numbers, so the compiler would not notice if two
    // of them were swapped here.
    return vt::LocalKundliCalculator::calculateOfflineKundli(in.dob, in.latitude, in.longitude, in.tob, in.timezone,
                                                             QStringLiteral("true"));
}

// The report's HTML; a null text when the match has no Moon to count from.
QString documentOf(const QString &kind, bool match, const vt::KundliInput &input, const vt::KundliInput &input2,
                   const vt::report::ReportPrintConfig &config, const vt::Clock &clock)
{
    // The first person's chart is needed for every kind; the second is computed only further down,
    // when a match is asked for.
    const vt::KundliResult chart = chartOf(input);
    if (!match)
        return vt::report::buildReport(kind, chart, input, config, clock);
    // The fallback names stand only in the objects given to the calculator; the page builder below
    // receives the names as typed, even when empty.
    const auto person = [](const vt::KundliInput &in, const char *fallback) {
        return QJsonObject{{"name", in.name.isEmpty() ? QString::fromLatin1(fallback) : in.name},
                           {"dob", in.dob}, {"tob", in.tob}, {"place", in.place}};
    };
    // The groom's chart and data come first in each pair and the bride's second, as the help text
    // assigns the two sets of options.
    const auto result = vt::MatchMakingCalculator::calculate(chart.toJson(), chartOf(input2).toJson(),
                                                             person(input, "Boy"), person(input2, "Girl"));
    // An empty brace makes a null QString, which main tells apart from a document by isNull and
    // turns into exit status 1.
    if (!result)
        return {};
    return vt::report::matchMakingHtml(input.name, input2.name, *result);
}

} // namespace

int main(int argc, char **argv)
{
    // Some chart layouts measure text; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // before it. A platform the caller has already chosen is kept.
    QGuiApplication app(argc, argv);
    // Counted after the application object exists, because Qt takes argc by reference and removes
    // the arguments it handles itself, such as -platform.
    if (argc < 2)
        return usageError("a report KIND is required");
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    // The kind is only stored here and judged after the loop, so a faulty option is reported
    // before an unknown kind.
    const QString kind = QString::fromLocal8Bit(argv[1]);
    vt::KundliInput input, input2;
    vt::report::ReportPrintConfig config;
    bool dossierOption = false;
    QString out, nowText;
    // Kept apart from the text so that an empty --now value is refused later instead of silently
    // meaning the computer's clock.
    bool haveNow = false;
    // Zero is a valid latitude, longitude and zone, so the stored numbers cannot show whether an
    // option was given; these bits can.
    int seen1 = 0, seen2 = 0; // bits: latitude, longitude, zone
    for (int i = 2; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--help") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        // A new option needs an entry here and a branch below. With the entry alone it would reach
        // the last branch and be read as a number for the zone. There is no --place2 or --gender2,
        // which is why those branches write to the first person directly.
        static const char *known[] = {"--dob",  "--tob",  "--lat",  "--lon",  "--tz",   "--name", "--place", "--gender",
                                      "--out",  "--dob2", "--tob2", "--lat2", "--lon2", "--tz2",  "--name2",
                                      "--preset", "--language", "--chart-style", "--now"};
        bool isKnown = false;
        for (const char *k : known)
            isKnown = isKnown || std::strcmp(arg, k) == 0;
        if (!isKnown)
            return usageError((QByteArray("unknown option ") + arg).constData());
        // Whatever follows an option is its value, even with a leading dash, so --lon -77.2 works
        // and --name --help gives a name.
        if (i + 1 >= argc)
            return usageError((QByteArray("missing value after ") + arg).constData());
        const char *value = argv[++i];
        const QString text = QString::fromLocal8Bit(value);
        // In the list above only the second person's options end in 2, so the last character
        // decides: --lat2 selects input2 and is then handled as --lat.
        const bool second = arg[std::strlen(arg) - 1] == '2';
        vt::KundliInput &who = second ? input2 : input;
        // This array owns the characters arg points to from the next line on, so it must live as
        // long as arg is used.
        const QByteArray name = second ? QByteArray(arg).chopped(1) : QByteArray(arg);
        arg = name.constData();
        if (std::strcmp(arg, "--dob") == 0) {
            // An empty answer means the date is accepted. Messages take the option from argv[i -
            // 1], since arg has lost its final 2 by now.
            if (const QString p = vt::birthvalues::dateProblem(text); !p.isEmpty())
                return optionError(argv[i - 1], p);
            // The text is kept in the form it was typed, and a repeated option replaces the
            // earlier value.
            who.dob = text;
        } else if (std::strcmp(arg, "--tob") == 0) {
            if (const QString p = vt::birthvalues::timeProblem(text); !p.isEmpty())
                return optionError(argv[i - 1], p);
            who.tob = text;
        }
        else if (std::strcmp(arg, "--name") == 0) who.name = text;
        else if (std::strcmp(arg, "--place") == 0) input.place = text;
        else if (std::strcmp(arg, "--gender") == 0) input.gender = text;
        else if (std::strcmp(arg, "--out") == 0) out = text;
        else if (std::strcmp(arg, "--now") == 0) {
            // Trimmed because the check after the loop counts characters and expects exactly 19.
            nowText = text.trimmed();
            haveNow = true;
        }
        else if (std::strcmp(arg, "--preset") == 0 || std::strcmp(arg, "--language") == 0 ||
                 std::strcmp(arg, "--chart-style") == 0) {
            const QStringList allowed = std::strcmp(arg, "--preset") == 0     ? vt::report::presetKeys()
                                        : std::strcmp(arg, "--language") == 0 ? vt::report::reportLanguages()
                                                                              : vt::report::chartStyleKeys();
            // The comparison is exact, so a key in different letter case is refused.
            if (!allowed.contains(text))
                return usageError((QByteArray("unknown value after ") + arg).constData());
            if (std::strcmp(arg, "--preset") == 0)
                config.applyPreset(text);
            else if (std::strcmp(arg, "--language") == 0)
                config.language = text;
            else
                config.chartStyle = text;
            // Records that the option was present, not that it changed anything: --language en
            // with the medical kind is still refused.
            dossierOption = true;
        }
        else {
            // What remains here is --lat, --lon and --tz, for either person.
            double v = 0;
            if (!readNumber(value, v))
                return optionError(argv[i - 1], QStringLiteral("“") + text + QStringLiteral("” is not a finite number"));
            // The range is tested only once the number is known to be finite; --lat 95, for
            // example, passes the first test and is stopped by this one.
            const QString range = std::strcmp(arg, "--lat") == 0   ? vt::birthvalues::latitudeProblem(v)
                                  : std::strcmp(arg, "--lon") == 0 ? vt::birthvalues::longitudeProblem(v)
                                                                   : vt::birthvalues::zoneProblem(v);
            if (!range.isEmpty())
                return optionError(argv[i - 1], range);
            // Latitude sets 1, longitude 2 and zone 4. Using "or" rather than adding keeps a
            // repeated --lat from counting twice.
            int &seen = second ? seen2 : seen1;
            if (std::strcmp(arg, "--lat") == 0) { who.latitude = v; seen |= 1; }
            else if (std::strcmp(arg, "--lon") == 0) { who.longitude = v; seen |= 2; }
            else { who.timezone = v; seen |= 4; }
        }
    }
    // All three numbers give 1 + 2 + 4 = 7, while latitude and zone alone give 5 and are refused.
    if (input.dob.isEmpty() || input.tob.isEmpty() || seen1 != 7 || out.isEmpty())
        return usageError("--dob, --tob, --lat, --lon, --tz and --out are required");
    const bool match = kind == QLatin1String("match");
    if (match && (input2.dob.isEmpty() || input2.tob.isEmpty() || seen2 != 7))
        return usageError("match needs --dob2, --tob2, --lat2, --lon2 and --tz2");
    // Stray data of a second person is an error for the other kinds, so a forgotten match does not
    // quietly yield a report on one person.
    if (!match && (seen2 != 0 || !input2.dob.isEmpty() || !input2.tob.isEmpty() || !input2.name.isEmpty()))
        return usageError("the options ending in 2 belong to match");
    if (dossierOption && kind != QLatin1String("dossier"))
        return usageError("--preset, --language and --chart-style belong to dossier");
    // Comes before the general test so that varga:D61 gets a message about valid keys. The colon
    // keeps vargas60 out of this branch.
    if (!match && kind.startsWith(QLatin1String("varga:")) && !vt::report::isReportKind(kind))
        return usageError((QByteArray("no divisional chart ") + argv[1] + "; KEY is one of D1 to D60 as in varga:D9")
                              .constData());
    if (!match && !vt::report::isReportKind(kind))
        return usageError((QByteArray("unknown report kind ") + argv[1]).constData());
    // Asked before any chart is computed, so an unusable path counts as a usage error with status
    // 2; a write that fails later gives 1.
    if (const QString p = vt::outsidefile::notWritableProblem(out); !p.isEmpty())
        return optionError("--out", p);

    // --now is read on the birth place's clock, never the computer's.
    vt::FixedClock clock(QDateTime::currentDateTimeUtc()); // an instant; dates are read at the birth offset
    if (haveNow) {
        // The length is tested first, so the index 10 exists when it is read. Any other shape
        // yields an invalid date, which the check below refuses.
        const QDate d = nowText.size() == 19 && nowText[10] == QLatin1Char(' ')
                            ? QDate::fromString(nowText.left(10), QStringLiteral("yyyy-MM-dd")) : QDate();
        const QTime t = QTime::fromString(nowText.mid(11), QStringLiteral("HH:mm:ss"));
        if (!d.isValid() || !t.isValid())
            return usageError("--now takes \"YYYY-MM-DD HH:MM:SS\"");
        // Done after the loop because --tz may follow --now on the command line. With --tz 5.5,
        // 2024-03-01 06:30:00 is the instant 01:00:00 UTC.
        clock.set(QDateTime(d, t, Qt::OffsetFromUTC, vt::offsetSecondsOfHours(input.timezone)));
    }

    QString html;
    try {
        html = documentOf(kind, match, input, input2, config, clock);
    } catch (const std::exception &e) {
        // The values were read above; what the engine still refuses is its own failure.
        std::fprintf(stderr, "vt-report: %s\n", e.what());
        return 1;
    }
    if (html.isNull()) {
        std::fprintf(stderr, "vt-report: a chart has no Moon; no match can be made\n");
        return 1;
    }
    // The document is complete by now, so a failed computation has already returned and never
    // starts a write.
    const vt::report::ReportOutcome written = vt::report::saveReportTo(out, html);
    if (!written.ok()) {
        std::fprintf(stderr, "vt-report: %s\n", written.error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
