// vt-report: builds one printed report of a birth chart and writes it to a
// file without opening it, for scripting and for the print checks.

#include "reports/report_builders.h"
#include "reports/match_report.h"
#include "reports/report_file.h"
#include "services/local_kundli_calculator.h"
#include "utils/calendar.h"
#include "utils/clock.h"
#include "utils/ashtakoota.h"
#include "utils/ephemeris.h"

#include <QGuiApplication>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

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
    "  varga:KEY      one divisional chart, KEY from D1 to D60 (e.g. varga:D9)\n"
    "  vargas60       all sixty divisional charts\n"
    "  medical        the medical astrology report (A4)\n"
    "  lalkitab       the Lal Kitab dossier (A4)\n"
    "  dossier        the master dossier, every chapter of the master edition (A4)\n"
    "  match          the Ashtakoota matchmaking report of two people (A4): the\n"
    "                 groom's birth data in the options above, the bride's in\n"
    "                 --dob2, --tob2, --lat2, --lon2, --tz2 and --name2\n"
    "\n"
    "Options:\n"
    "  --dob TEXT     date of birth: yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy\n"
    "  --tob TEXT     local time of birth: HH:mm or HH:mm:ss\n"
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
    "  --out FILE     where the document is written (replaced when it exists)\n"
    "  --dob2 … --name2  the second person of match, read like --dob … --name\n"
    "  --help         show this text\n"
    "\n"
    "Every date is printed on the birth place's clock, whatever the computer's\n"
    "zone. Exit status: 0 written, 1 the file could not be written, 2 a usage\n"
    "error (message on standard error).\n";

int usageError(const char *message)
{
    std::fprintf(stderr, "vt-report: %s\nTry vt-report --help.\n", message);
    return 2;
}

bool readNumber(const char *text, double &out)
{
    bool ok = false;
    out = QByteArray(text).trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
}

} // namespace

int main(int argc, char **argv)
{
    // Some chart layouts measure text; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return usageError("a report KIND is required");
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    const QString kind = QString::fromLocal8Bit(argv[1]);
    vt::KundliInput input, input2;
    vt::report::ReportPrintConfig config;
    bool dossierOption = false;
    QString out, nowText;
    bool haveNow = false;
    int seen1 = 0, seen2 = 0; // bits: latitude, longitude, zone
    for (int i = 2; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--help") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        static const char *known[] = {"--dob",  "--tob",  "--lat",  "--lon",  "--tz",   "--name", "--place", "--gender",
                                      "--out",  "--dob2", "--tob2", "--lat2", "--lon2", "--tz2",  "--name2",
                                      "--preset", "--language", "--chart-style", "--now"};
        bool isKnown = false;
        for (const char *k : known)
            isKnown = isKnown || std::strcmp(arg, k) == 0;
        if (!isKnown)
            return usageError((QByteArray("unknown option ") + arg).constData());
        if (i + 1 >= argc)
            return usageError((QByteArray("missing value after ") + arg).constData());
        const char *value = argv[++i];
        const QString text = QString::fromLocal8Bit(value);
        const bool second = arg[std::strlen(arg) - 1] == '2';
        vt::KundliInput &who = second ? input2 : input;
        const QByteArray name = second ? QByteArray(arg).chopped(1) : QByteArray(arg);
        arg = name.constData();
        if (std::strcmp(arg, "--dob") == 0) who.dob = text;
        else if (std::strcmp(arg, "--tob") == 0) who.tob = text;
        else if (std::strcmp(arg, "--name") == 0) who.name = text;
        else if (std::strcmp(arg, "--place") == 0) input.place = text;
        else if (std::strcmp(arg, "--gender") == 0) input.gender = text;
        else if (std::strcmp(arg, "--out") == 0) out = text;
        else if (std::strcmp(arg, "--now") == 0) {
            nowText = text.trimmed();
            haveNow = true;
        }
        else if (std::strcmp(arg, "--preset") == 0 || std::strcmp(arg, "--language") == 0 ||
                 std::strcmp(arg, "--chart-style") == 0) {
            const QStringList allowed = std::strcmp(arg, "--preset") == 0     ? vt::report::presetKeys()
                                        : std::strcmp(arg, "--language") == 0 ? vt::report::reportLanguages()
                                                                              : vt::report::chartStyleKeys();
            if (!allowed.contains(text))
                return usageError((QByteArray("unknown value after ") + arg).constData());
            if (std::strcmp(arg, "--preset") == 0)
                config.applyPreset(text);
            else if (std::strcmp(arg, "--language") == 0)
                config.language = text;
            else
                config.chartStyle = text;
            dossierOption = true;
        }
        else {
            double v = 0;
            if (!readNumber(value, v))
                return usageError((QByteArray("not a finite number after ") + arg).constData());
            const double limit = std::strcmp(arg, "--lat") == 0 ? 90 : std::strcmp(arg, "--lon") == 0 ? 180 : 14;
            if (std::fabs(v) > limit)
                return usageError((QByteArray(arg) + " is out of range").constData());
            int &seen = second ? seen2 : seen1;
            if (std::strcmp(arg, "--lat") == 0) { who.latitude = v; seen |= 1; }
            else if (std::strcmp(arg, "--lon") == 0) { who.longitude = v; seen |= 2; }
            else { who.timezone = v; seen |= 4; }
        }
    }
    if (input.dob.isEmpty() || input.tob.isEmpty() || seen1 != 7 || out.isEmpty())
        return usageError("--dob, --tob, --lat, --lon, --tz and --out are required");
    const bool match = kind == QLatin1String("match");
    if (match && (input2.dob.isEmpty() || input2.tob.isEmpty() || seen2 != 7))
        return usageError("match needs --dob2, --tob2, --lat2, --lon2 and --tz2");
    if (!match && (seen2 != 0 || !input2.dob.isEmpty() || !input2.tob.isEmpty() || !input2.name.isEmpty()))
        return usageError("the options ending in 2 belong to match");
    if (dossierOption && kind != QLatin1String("dossier"))
        return usageError("--preset, --language and --chart-style belong to dossier");
    if (!match && !vt::report::isReportKind(kind))
        return usageError((QByteArray("unknown report kind ") + argv[1]).constData());
    if (!vt::ephem::coversYear(vt::LocalKundliCalculator::parseDateTime(input.dob, input.tob).year))
        return usageError("--dob lies outside the years the ephemeris covers");

    if (match && !vt::ephem::coversYear(vt::LocalKundliCalculator::parseDateTime(input2.dob, input2.tob).year))
        return usageError("--dob2 lies outside the years the ephemeris covers");

    // --now is read on the birth place's clock, never the computer's.
    vt::FixedClock clock(QDateTime::currentDateTime());
    if (haveNow) {
        const QDate d = nowText.size() == 19 && nowText[10] == QLatin1Char(' ')
                            ? QDate::fromString(nowText.left(10), QStringLiteral("yyyy-MM-dd")) : QDate();
        const QTime t = QTime::fromString(nowText.mid(11), QStringLiteral("HH:mm:ss"));
        if (!d.isValid() || !t.isValid())
            return usageError("--now takes \"YYYY-MM-DD HH:MM:SS\"");
        clock.set(QDateTime(d, t, Qt::OffsetFromUTC, vt::offsetSecondsOfHours(input.timezone)));
    }

    const auto chartOf = [](const vt::KundliInput &in) {
        return vt::LocalKundliCalculator::calculateOfflineKundli(in.dob, in.latitude, in.longitude, in.tob, in.timezone,
                                                                 QStringLiteral("true"));
    };
    const vt::KundliResult chart = chartOf(input);
    QString html;
    if (match) {
        const auto person = [](const vt::KundliInput &in, const char *fallback) {
            return QJsonObject{{"name", in.name.isEmpty() ? QString::fromLatin1(fallback) : in.name},
                               {"dob", in.dob}, {"tob", in.tob}, {"place", in.place}};
        };
        const auto result = vt::MatchMakingCalculator::calculate(chart.toJson(), chartOf(input2).toJson(),
                                                                 person(input, "Boy"), person(input2, "Girl"));
        if (!result) {
            std::fprintf(stderr, "vt-report: a chart has no Moon; no match can be made\n");
            return 1;
        }
        html = vt::report::matchMakingHtml(input.name, input2.name, *result);
    } else {
        html = vt::report::buildReport(kind, chart, input, config, clock);
    }
    const vt::report::ReportOutcome written = vt::report::saveReportTo(out, html);
    if (!written.ok()) {
        std::fprintf(stderr, "vt-report: %s\n", written.error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
