// vt-report: builds one printed report of a birth chart and writes it to a
// file without opening it, for scripting and for the print checks.

#include "reports/report_builders.h"
#include "reports/report_file.h"
#include "services/local_kundli_calculator.h"
#include "utils/ephemeris.h"

#include <QGuiApplication>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char *kHelp =
    "Usage: vt-report KIND --dob TEXT --tob TEXT --lat L --lon L --tz H\n"
    "                 [--name TEXT] [--place TEXT] [--gender TEXT] --out FILE\n"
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
    "  --out FILE     where the document is written (replaced when it exists)\n"
    "  --help         show this text\n"
    "\n"
    "The moments that decide running periods (dashas, transits) are the\n"
    "computer's clock. Exit status: 0 written, 1 the file could not be\n"
    "written, 2 a usage error (message on standard error).\n";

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
    vt::KundliInput input;
    QString out;
    bool haveLat = false, haveLon = false, haveTz = false;
    for (int i = 2; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--help") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        static const char *known[] = {"--dob", "--tob", "--lat", "--lon", "--tz", "--name", "--place", "--gender", "--out"};
        bool isKnown = false;
        for (const char *k : known)
            isKnown = isKnown || std::strcmp(arg, k) == 0;
        if (!isKnown)
            return usageError((QByteArray("unknown option ") + arg).constData());
        if (i + 1 >= argc)
            return usageError((QByteArray("missing value after ") + arg).constData());
        const char *value = argv[++i];
        const QString text = QString::fromLocal8Bit(value);
        if (std::strcmp(arg, "--dob") == 0) input.dob = text;
        else if (std::strcmp(arg, "--tob") == 0) input.tob = text;
        else if (std::strcmp(arg, "--name") == 0) input.name = text;
        else if (std::strcmp(arg, "--place") == 0) input.place = text;
        else if (std::strcmp(arg, "--gender") == 0) input.gender = text;
        else if (std::strcmp(arg, "--out") == 0) out = text;
        else {
            double v = 0;
            if (!readNumber(value, v))
                return usageError((QByteArray("not a finite number after ") + arg).constData());
            const double limit = std::strcmp(arg, "--lat") == 0 ? 90 : std::strcmp(arg, "--lon") == 0 ? 180 : 14;
            if (std::fabs(v) > limit)
                return usageError((QByteArray(arg) + " is out of range").constData());
            if (std::strcmp(arg, "--lat") == 0) { input.latitude = v; haveLat = true; }
            else if (std::strcmp(arg, "--lon") == 0) { input.longitude = v; haveLon = true; }
            else { input.timezone = v; haveTz = true; }
        }
    }
    if (input.dob.isEmpty() || input.tob.isEmpty() || !haveLat || !haveLon || !haveTz || out.isEmpty())
        return usageError("--dob, --tob, --lat, --lon, --tz and --out are required");
    if (!vt::report::isReportKind(kind))
        return usageError((QByteArray("unknown report kind ") + argv[1]).constData());
    if (!vt::ephem::coversYear(vt::LocalKundliCalculator::parseDateTime(input.dob, input.tob).year))
        return usageError("--dob lies outside the years the ephemeris covers");

    const vt::KundliResult chart = vt::LocalKundliCalculator::calculateOfflineKundli(
        input.dob, input.latitude, input.longitude, input.tob, input.timezone, QStringLiteral("true"));
    const vt::report::ReportOutcome written = vt::report::saveReportTo(out, vt::report::buildReport(kind, chart, input));
    if (!written.ok()) {
        std::fprintf(stderr, "vt-report: %s\n", written.error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
