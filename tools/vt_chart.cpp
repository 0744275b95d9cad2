// vt-chart: computes one offline chart and prints it as chart JSON, so the
// engine can be compared with reference data from the command line.

#include "services/local_kundli_calculator.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char *kHelp =
    "Usage: vt-chart --dob TEXT --tob TEXT --lat L --lon L [--tz H] [--node true|mean]\n"
    "\n"
    "Computes the offline birth chart of the given birth data and prints it on\n"
    "standard output as one JSON object followed by a newline.\n"
    "\n"
    "Options:\n"
    "  --dob TEXT     date of birth: yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy\n"
    "  --tob TEXT     local time of birth: HH:mm or HH:mm:ss\n"
    "  --lat L        latitude in degrees, north positive\n"
    "  --lon L        longitude in degrees, east positive\n"
    "  --tz H         zone of the birth place in hours east of UTC (default 5.5)\n"
    "  --node NODE    \"true\" for the true node (default), any other text for the\n"
    "                 mean node\n"
    "  --help         show this text\n"
    "\n"
    "The texts and numbers go to the engine as given: unreadable date or time\n"
    "parts take the engine's defaults (year 2000, month 1, day 1, 12:00:00).\n"
    "\n"
    "Output (keys in this order; reals in shortest round-trip form, whole reals\n"
    "written with \".0\"):\n"
    "  ascendant_sign      English sign name of the sidereal ascendant\n"
    "  ascendant_sign_no   its sign number, 1 (Aries) to 12 (Pisces)\n"
    "  ascendant_degree    degree within the sign, two decimals\n"
    "  planets             Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu,\n"
    "                      Ketu, each an object with:\n"
    "    name, sign, sign_no, degree (within the sign, two decimals),\n"
    "    full_degree (sidereal longitude, two decimals), house (whole-sign, 1-12),\n"
    "    nakshatra, nakshatra_pada (\"1\"-\"4\"), retrograde, combust, is_atichari,\n"
    "    daily_speed (always 0.0)\n"
    "  dashas              the nine Vimshottari mahadashas from birth, each with\n"
    "    planet, start_date and end_date (dd/MM/yyyy) and balance (\"6.3 Years\"\n"
    "    for the first, whole years for the others)\n"
    "  _engine_used        \"morvik_local_ephemeris\"\n"
    "\n"
    "Exit status: 0 on success, 1 when the engine refuses the date (a separator\n"
    "with fewer than three parts), 2 for a usage error.\n";

int usageError(const char *message) {
    std::fprintf(stderr, "vt-chart: %s\nTry 'vt-chart --help'.\n", message);
    return 2;
}

bool readNumber(const char *text, double &out) {
    bool ok = false;
    out = QByteArray(text).trimmed().toDouble(&ok);
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    const char *dob = nullptr;
    const char *tob = nullptr;
    const char *node = "true";
    double lat = 0, lon = 0, tz = 5.5;
    bool haveLat = false, haveLon = false;

    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        const bool known = std::strcmp(arg, "--dob") == 0 || std::strcmp(arg, "--tob") == 0 ||
                           std::strcmp(arg, "--lat") == 0 || std::strcmp(arg, "--lon") == 0 ||
                           std::strcmp(arg, "--tz") == 0 || std::strcmp(arg, "--node") == 0;
        if (!known) return usageError((QByteArray("unknown option ") + arg).constData());
        if (i + 1 >= argc) return usageError((QByteArray("missing value after ") + arg).constData());
        const char *value = argv[++i];
        if (std::strcmp(arg, "--dob") == 0) dob = value;
        else if (std::strcmp(arg, "--tob") == 0) tob = value;
        else if (std::strcmp(arg, "--node") == 0) node = value;
        else {
            double v = 0;
            if (!readNumber(value, v)) return usageError((QByteArray("not a number after ") + arg).constData());
            if (std::strcmp(arg, "--lat") == 0) { lat = v; haveLat = true; }
            else if (std::strcmp(arg, "--lon") == 0) { lon = v; haveLon = true; }
            else tz = v;
        }
    }
    if (!dob || !tob || !haveLat || !haveLon) return usageError("--dob, --tob, --lat and --lon are required");

    try {
        const vt::KundliResult chart = vt::LocalKundliCalculator::calculateOfflineKundli(
            QString::fromLocal8Bit(dob), lat, lon, QString::fromLocal8Bit(tob), tz, QString::fromLocal8Bit(node));
        const QByteArray json = chart.toJsonText() + '\n';
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    } catch (const vt::ChartInputError &e) {
        std::fprintf(stderr, "vt-chart: %s\n", e.what());
        return 1;
    }
    return 0;
}
