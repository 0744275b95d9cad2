// vt-chart: computes one offline chart and prints it as chart JSON, so the
// engine can be compared with reference data from the command line.

#include "services/chart_import_parser.h"
#include "services/clock.h"
#include "services/dasha_json.h"
#include "services/local_kundli_calculator.h"
#include "services/ordered_json.h"
#include "services/panchang_calculator.h"
#include "services/transit_calculation_service.h"
#include "services/varshphal_service.h"
#include "utils/ashtakvarga_calculator.h"
#include "utils/ashtakoota.h"
#include "utils/astro_bhava_bala.h"
#include "utils/astro_kp.h"
#include "utils/astro_shadbala.h"
#include "utils/astro_strengths.h"
#include "utils/astro_vimsopaka.h"
#include "utils/calendar.h"
#include "utils/city_atlas.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char *kHelp =
    "Usage: vt-chart --dob TEXT --tob TEXT --lat L --lon L [--tz H] [--node true|mean]\n"
    "                [--with LIST] [--now \"YYYY-MM-DD HH:MM:SS\"] [--transit-at \"YYYY-MM-DD HH:MM:SS\"]\n"
    "                [--age N]\n"
    "                [--match DOB TOB LAT LON TZ]\n"
    "\n"
    "Computes the offline birth chart of the given birth data and prints it on\n"
    "standard output as one JSON object followed by a newline.\n"
    "\n"
    "Options:\n"
    "  --dob TEXT     date of birth: yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy\n"
    "  --tob TEXT     local time of birth: HH:mm or HH:mm:ss\n"
    "  --lat L        latitude in degrees, north positive, -90 to 90\n"
    "  --lon L        longitude in degrees, east positive, -180 to 180\n"
    "  --tz H         zone of the birth place in hours east of UTC, -14 to 14\n"
    "                 (default 5.5)\n"
    "  --node NODE    \"true\" for the true node (default), any other text for the\n"
    "                 mean node\n"
    "  --with LIST    add calculators' results for the chart, a comma list of\n"
    "                 vimshottari, dashas, transit, panchang, kp, strengths, or all;\n"
    "                 and varshphal, which takes --age and is not part of all\n"
    "  --now TIME     the moment, on the birth place's clock (--tz), that decides\n"
    "                 which periods are running (default: the computer's clock)\n"
    "  --transit-at TIME  the moment of the transit positions, on the same clock\n"
    "                 (default: --now)\n"
    "  --age N        completed years of the annual chart of --with varshphal,\n"
    "                 a whole number from 0 to 100 (required with it)\n"
    "  --match DOB TOB LAT LON TZ\n"
    "                 match this chart (the groom) with the bride born at DOB TOB\n"
    "                 (read like --dob and --tob) at LAT LON in zone TZ (hours)\n"
    "  --help         show this text\n"
    "\n"
    "       vt-chart --import FILE [--format auto|jhora|pl9]\n"
    "\n"
    "Reads a chart file of another program (a Jagannatha Hora .jhd file, a\n"
    "Parashara's Light 9.0 .xml export, a PDF or text report, 8-bit or UTF-16)\n"
    "and prints the birth data found as one JSON object followed by a newline:\n"
    "format (\"jhora\" or \"parasharaLight9\"), source_label, name, dob\n"
    "(YYYY-MM-DD), tob (HH:MM:SS), place, latitude (north positive), longitude\n"
    "(east positive), timezone (hours east of UTC), ayanamsa (\"1\" Lahiri, \"2\"\n"
    "Raman, \"3\" KP), gender and warnings (the defaults the import filled in).\n"
    "  --format F     how to read the text: auto (default), jhora or pl9\n"
    "A report that names its place but no coordinates takes those of the place\n"
    "in the built-in city atlas (places found online earlier are not used).\n"
    "A file the import cannot read prints its message on standard error and\n"
    "exits with status 1; files over 32 MB are refused unread.\n"
    "\n"
    "The texts and numbers go to the engine as given: unreadable date or time\n"
    "parts take the engine's defaults (year 2000, month 1, day 1, 12:00:00).\n"
    "Numbers must be finite and in the ranges above, and the birth date and\n"
    "--transit-at must fall in the years -1999 to 3000 that the ephemeris\n"
    "covers; anything else is a usage error.\n"
    "\n"
    "Output (keys in this order; reals in shortest round-trip form, whole reals\n"
    "written with \".0\"):\n"
    "  ascendant_sign      English sign name of the sidereal ascendant\n"
    "  ascendant_sign_no   its sign number, 1 (Aries) to 12 (Pisces)\n"
    "  ascendant_degree    degree within the sign, at full precision\n"
    "  planets             Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu,\n"
    "                      Ketu, each an object with:\n"
    "    name, sign, sign_no, degree (within the sign), full_degree (sidereal\n"
    "    longitude; both at full precision), house (whole-sign, 1-12),\n"
    "    nakshatra, nakshatra_pada (\"1\"-\"4\"), retrograde, combust, is_atichari,\n"
    "    daily_speed (always 0.0)\n"
    "  dashas              the nine Vimshottari mahadashas from birth, each with\n"
    "    planet, start_date and end_date (dd/MM/yyyy) and balance (\"6.3 Years\"\n"
    "    for the first, whole years for the others)\n"
    "  _engine_used        \"morvik_local_ephemeris\"\n"
    "\n"
    "With --with, these keys follow, in this order, for the calculators named:\n"
    "  vimshottari     the three-level Vimshottari tree (mahadashas with their\n"
    "                  antardashas and pratyantardashas, running flags at --now)\n"
    "  dasha_systems   all 18 dasha systems keyed by system key, and\n"
    "  moola_dasha     the Moola dasha timeline (both with --with dashas)\n"
    "  transit         the local engine's planets at --transit-at, each as a planet\n"
    "                  object like those of \"planets\"\n"
    "  panchang        tithi, paksha, nakshatra, yoga, karana, sunrise and sunset\n"
    "                  (\"—\" in polar day or night), ... of the birth moment\n"
    "  kp              sign, star and sub lords of the ascendant and each planet\n"
    "  strengths       shadbala, bhava_bala, ashtakavarga (bav, sav, shodhya_pinda),\n"
    "                  vimsopaka and simple (dignity score) of the chart\n"
    "  varshphal       the Tajika annual chart of --age: age, year (birth year +\n"
    "                  age), solar_return_utc (\"yyyy-MM-ddTHH:mm:ss.zzzZ\", the\n"
    "                  moment the Sun is back on its birth degree), annual_ascendant\n"
    "                  (sidereal longitude), annual_lagna_sign, annual_lagna_sign_no,\n"
    "                  muntha_sign, muntha_house, muntha_lord, year_lord,\n"
    "                  year_lord_reason and planets (the annual planets at that\n"
    "                  moment, each as a planet object like those of \"planets\");\n"
    "                  when no annual chart can be cast, age and problem instead\n"
    "Moments in these sections are local date-times \"yyyy-MM-ddTHH:mm:ss.zzz\".\n"
    "\n"
    "With --match, the last key is \"match\", the Ashtakoota result:\n"
    "  kootas          Varna, Vashya, Tara, Yoni, Graha Maitri, Gana, Bhakoot, Nadi,\n"
    "                  each with name, pts, max, boy and girl (the groom's and the\n"
    "                  bride's values)\n"
    "  total           the points out of 36\n"
    "  doshas          manglik_groom, manglik_bride, manglik_cancelled (both\n"
    "                  Manglik), nadi, bhakoot (booleans) and bhakoot_relation\n"
    "  verdict         the band of the total (\"Good Match (...)\" and the like)\n"
    "  recommendation  the final recommendation after the doshas\n"
    "\n"
    "Exit status: 0 on success, 1 when the engine refuses the date (a separator\n"
    "with fewer than three parts) or the import cannot read its file, 2 for a\n"
    "usage error.\n";

int usageError(const char *message) {
    std::fprintf(stderr, "vt-chart: %s\nTry 'vt-chart --help'.\n", message);
    return 2;
}
int usageError(const QByteArray &message) { return usageError(message.constData()); }

const QStringList kSections = {"vimshottari", "dashas", "transit", "panchang", "kp", "strengths"};

QJsonValue variantJson(const QVariant &v) { return QJsonValue::fromVariant(v); }

QJsonObject pairsJson(const QList<std::pair<QString, QString>> &pairs) {
    QJsonObject o;
    for (const auto &[k, v] : pairs) o.insert(k, v);
    return o;
}

QJsonObject kpJson(const QString &name, double longitude) {
    QJsonObject o{{"name", name}};
    for (const auto &[k, v] : vt::kpLookup(longitude).entries()) o.insert(k, variantJson(v));
    return o;
}

QJsonArray bindusJson(const vt::SignBindus &b) {
    QJsonArray a;
    for (int v : b) a.append(v);
    return a;
}

QJsonObject strengthsJson(const vt::KundliResult &chart) {
    QJsonArray shad;
    const auto shadbala = vt::AstroShadbala::calculate(chart);
    for (const auto &s : shadbala)
        shad.append(QJsonObject{{"planet", s.planet},           {"sthana", s.sthana},
                                {"dig", s.dig},                 {"kala", s.kala},
                                {"cheshta", s.cheshta},         {"naisargika", s.naisargika},
                                {"drik", s.drik},               {"ishta", s.ishta},
                                {"kashta", s.kashta},           {"total_virupas", s.totalVirupas()},
                                {"total_rupas", s.totalRupas()}, {"required_rupas", s.requiredRupas},
                                {"rating", s.ratingLabel()}});
    QJsonArray bhava;
    for (const auto &h : vt::AstroBhavaBala::calculate(chart, shadbala))
        bhava.append(QJsonObject{{"house", h.house},       {"sign", h.sign},
                                 {"lord", h.lord},         {"adhipati", h.adhipati},
                                 {"dig", h.dig},           {"drishti", h.drishti},
                                 {"total_virupas", h.totalVirupas()}, {"total_rupas", h.totalRupas()},
                                 {"required_rupas", h.requiredRupas}, {"rank", h.rank},
                                 {"rating", h.ratingLabel()}});
    const vt::AshtakvargaCalculator av = vt::AshtakvargaCalculator::fromChart(chart);
    const auto bavs = av.calculateBAVs();
    QJsonObject bav;
    for (const auto &b : bavs) bav.insert(b.planet, bindusJson(b.bindus));
    const vt::SignBindus sav = vt::AshtakvargaCalculator::calculateSAV(bavs);
    const vt::ShodhyaPinda pinda = av.calculateShodhyaPinda(sav);
    QJsonArray vims;
    for (const auto &v : vt::AstroVimsopaka::calculate(chart)) vims.append(QJsonObject{{"planet", v.planet}, {"score", v.score}});
    QJsonArray simple;
    for (const auto &p : vt::AstroStrengths::calculate(chart))
        simple.append(QJsonObject{{"planet", p.planet}, {"score", p.score}, {"status", p.status}});
    return QJsonObject{
        {"shadbala", shad},
        {"bhava_bala", bhava},
        {"ashtakavarga",
         QJsonObject{{"bav", bav},
                     {"sav", bindusJson(sav)},
                     {"shodhya_pinda", QJsonObject{{"rashi_pinda", pinda.rashiPinda},
                                                   {"graha_pinda", pinda.grahaPinda},
                                                   {"total", pinda.total}}}}},
        {"vimsopaka", vims},
        {"simple", simple},
    };
}

// A clock reading on the birth place's clock (`zoneHours` east of UTC), never the computer's.
std::optional<QDateTime> readMoment(const char *text, double zoneHours) {
    const QString s = QString::fromLocal8Bit(text).trimmed();
    if (s.size() != 19 || s[10] != QLatin1Char(' ')) return std::nullopt;
    const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime t = QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss"));
    if (!d.isValid() || !t.isValid()) return std::nullopt;
    return QDateTime(d, t, Qt::OffsetFromUTC, vt::offsetSecondsOfHours(zoneHours));
}

bool readNumber(const char *text, double &out) {
    bool ok = false;
    out = QByteArray(text).trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
}

// The largest magnitude each number option takes.
double numberLimit(const char *option) {
    if (std::strcmp(option, "--lat") == 0) return 90;
    if (std::strcmp(option, "--lon") == 0) return 180;
    return 14; // --tz
}

QJsonObject varshphalJson(int age, const vt::KundliInput &input, const vt::KundliResult &chart) {
    const QString problem = vt::VarshphalService::inputProblem(age, input, chart);
    if (!problem.isEmpty()) return QJsonObject{{"age", age}, {"problem", problem}};
    const vt::VarshphalResult r = vt::VarshphalService::calculateVarshphal(age, input, chart);
    QJsonArray planets;
    for (const vt::Planet &p : r.varshaPlanets) planets.append(p.toJson());
    QJsonObject o;
    o.insert("age", r.age);
    o.insert("year", r.year);
    o.insert("solar_return_utc", r.solarReturn.toUTC().toString(Qt::ISODateWithMs));
    o.insert("annual_ascendant", r.varshaAscendant);
    o.insert("annual_lagna_sign", r.varshaLagnaSign);
    o.insert("annual_lagna_sign_no", r.varshaLagnaSignNo);
    o.insert("muntha_sign", r.munthaSign);
    o.insert("muntha_house", r.munthaHouse);
    o.insert("muntha_lord", r.munthaLord);
    o.insert("year_lord", r.yearLord);
    o.insert("year_lord_reason", r.yearLordReason);
    o.insert("planets", planets);
    return o;
}

QByteArray importedJson(const vt::ImportedChartData &d) {
    QJsonArray warnings;
    for (const QString &w : d.warnings) warnings.append(w);
    return vt::json::writeFields({{"format", vt::chartImportFormatName(d.format)},
                                  {"source_label", d.sourceLabel},
                                  {"name", d.name},
                                  {"dob", d.dob},
                                  {"tob", d.tob},
                                  {"place", d.place},
                                  {"latitude", d.latitude},
                                  {"longitude", d.longitude},
                                  {"timezone", d.timezone},
                                  {"ayanamsa", d.ayanamsa},
                                  {"gender", d.gender},
                                  {"warnings", warnings}});
}

// vt-chart --import FILE [--format F]
int importMain(int argc, char **argv) {
    const char *path = nullptr;
    vt::ChartImportFormat format = vt::ChartImportFormat::Auto;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const bool isImport = std::strcmp(arg, "--import") == 0, isFormat = std::strcmp(arg, "--format") == 0;
        if (!isImport && !isFormat) return usageError((QByteArray("--import does not go with ") + arg).constData());
        if (i + 1 >= argc) return usageError((QByteArray("missing value after ") + arg).constData());
        const char *value = argv[++i];
        if (isImport) {
            path = value;
        } else if (std::strcmp(value, "auto") == 0) {
            format = vt::ChartImportFormat::Auto;
        } else if (std::strcmp(value, "jhora") == 0) {
            format = vt::ChartImportFormat::Jhora;
        } else if (std::strcmp(value, "pl9") == 0) {
            format = vt::ChartImportFormat::ParasharaLight9;
        } else {
            return usageError("--format takes auto, jhora or pl9");
        }
    }
    if (!path) return usageError("--format needs --import FILE");
    const QString file = QString::fromLocal8Bit(path);
    try {
        QFile f(file);
        if (QFileInfo(f).size() > vt::chart_import::kMaxFileBytes)
            throw vt::ChartImportException(vt::chart_import::tooLargeMessage());
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "vt-chart: cannot read %s: %s\n", path, f.errorString().toLocal8Bit().constData());
            return 1;
        }
        const QString text = vt::ChartImportParser::decodeBytesToText(f.readAll(), QFileInfo(file).fileName());
        // A report that names its place without coordinates is placed by the built-in atlas.
        const vt::ImportPlaceLookup atlas = [](const QString &place) -> std::optional<vt::ImportPlaceCoordinates> {
            if (const auto c = vt::cityatlas::findBestMatch(place, {})) return vt::ImportPlaceCoordinates{c->latitude, c->longitude};
            return std::nullopt;
        };
        QByteArray json =
            importedJson(vt::ChartImportParser::parse(text, QFileInfo(file).fileName(), format, atlas));
        json += '\n';
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
        return 0;
    } catch (const vt::ChartImportException &e) {
        const QByteArray m = e.message.toLocal8Bit();
        std::fprintf(stderr, "%s\n", m.constData());
        return 1;
    }
}

// The Ashtakoota result of the groom's chart with the bride's, for --match.
QJsonObject matchJson(const vt::KundliResult &groom, const vt::KundliResult &bride) {
    const auto r = vt::MatchMakingCalculator::calculate(groom.toJson(), bride.toJson(), {}, {});
    if (!r) return {};
    QJsonArray kootas;
    for (const QJsonValue &k : r->value(QLatin1String("kootas")).toArray()) {
        const QJsonObject o = k.toObject();
        kootas.append(QJsonObject{{"name", o.value("name")}, {"pts", o.value("pts")}, {"max", o.value("max")},
                                  {"boy", o.value("boy")}, {"girl", o.value("girl")}});
    }
    const double total = r->value(QLatin1String("total")).toDouble();
    const vt::MatchDoshas d = vt::match::doshasOf(*r);
    return QJsonObject{
        {"kootas", kootas},
        {"total", total},
        {"doshas", QJsonObject{{"manglik_groom", d.manglikA}, {"manglik_bride", d.manglikB},
                               {"manglik_cancelled", d.manglikCancelled}, {"nadi", d.nadi},
                               {"bhakoot", d.bhakoot}, {"bhakoot_relation", d.bhakootRelation}}},
        {"verdict", vt::match::bandOf(total).label},
        {"recommendation", vt::match::verdictOf(total, d).title},
    };
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--import") == 0) return importMain(argc, argv);
    const char *dob = nullptr;
    const char *tob = nullptr;
    const char *node = "true";
    const char *nowText = nullptr;
    const char *transitText = nullptr;
    QSet<QString> with;
    double lat = 0, lon = 0, tz = 5.5;
    bool haveLat = false, haveLon = false;
    int age = 0;
    bool haveAge = false;
    // The bride's birth data of --match: date, time, latitude, longitude, zone.
    const char *matchDob = nullptr;
    const char *matchTob = nullptr;
    double matchNumbers[3] = {0, 0, 0};

    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (std::strcmp(arg, "--match") == 0) {
            if (i + 5 >= argc) return usageError("--match takes DOB TOB LAT LON TZ");
            matchDob = argv[i + 1];
            matchTob = argv[i + 2];
            const char *opts[3] = {"--lat", "--lon", "--tz"};
            for (int k = 0; k < 3; ++k) {
                double v = 0;
                if (!readNumber(argv[i + 3 + k], v) || std::fabs(v) > numberLimit(opts[k]))
                    return usageError("--match takes DOB TOB LAT LON TZ with LAT, LON and TZ in the ranges of "
                                      "--lat, --lon and --tz");
                matchNumbers[k] = v;
            }
            i += 5;
            continue;
        }
        const bool known = std::strcmp(arg, "--dob") == 0 || std::strcmp(arg, "--tob") == 0 ||
                           std::strcmp(arg, "--lat") == 0 || std::strcmp(arg, "--lon") == 0 ||
                           std::strcmp(arg, "--tz") == 0 || std::strcmp(arg, "--node") == 0 ||
                           std::strcmp(arg, "--with") == 0 || std::strcmp(arg, "--now") == 0 ||
                           std::strcmp(arg, "--transit-at") == 0 || std::strcmp(arg, "--age") == 0;
        if (!known) return usageError((QByteArray("unknown option ") + arg).constData());
        if (i + 1 >= argc) return usageError((QByteArray("missing value after ") + arg).constData());
        const char *value = argv[++i];
        if (std::strcmp(arg, "--dob") == 0) dob = value;
        else if (std::strcmp(arg, "--tob") == 0) tob = value;
        else if (std::strcmp(arg, "--node") == 0) node = value;
        else if (std::strcmp(arg, "--now") == 0) nowText = value;
        else if (std::strcmp(arg, "--transit-at") == 0) transitText = value;
        else if (std::strcmp(arg, "--age") == 0) {
            bool ok = false;
            age = QByteArray(value).trimmed().toInt(&ok);
            if (!ok || age < 0 || age > vt::VarshphalService::kMaxAge)
                return usageError("--age takes a whole number from 0 to 100");
            haveAge = true;
        }
        else if (std::strcmp(arg, "--with") == 0) {
            for (const QString &part : QString::fromLocal8Bit(value).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString name = part.trimmed();
                if (name == QLatin1String("all")) {
                    for (const QString &k : kSections) with.insert(k);
                } else if (kSections.contains(name) || name == QLatin1String("varshphal")) {
                    with.insert(name);
                } else {
                    return usageError((QByteArray("unknown calculator ") + name.toLocal8Bit()).constData());
                }
            }
        }
        else {
            double v = 0;
            if (!readNumber(value, v)) return usageError((QByteArray("not a finite number after ") + arg).constData());
            if (std::fabs(v) > numberLimit(arg))
                return usageError((QByteArray(arg) + " takes -" + QByteArray::number(numberLimit(arg)) + " to " +
                                   QByteArray::number(numberLimit(arg))).constData());
            if (std::strcmp(arg, "--lat") == 0) { lat = v; haveLat = true; }
            else if (std::strcmp(arg, "--lon") == 0) { lon = v; haveLon = true; }
            else tz = v;
        }
    }
    if (!dob || !tob || !haveLat || !haveLon) return usageError("--dob, --tob, --lat and --lon are required");
    if (with.contains("varshphal") != haveAge) return usageError("--with varshphal and --age N go together");
    QDateTime now = QDateTime::currentDateTime();
    if (nowText) {
        const auto t = readMoment(nowText, tz);
        if (!t) return usageError("--now takes \"YYYY-MM-DD HH:MM:SS\"");
        now = *t;
    }
    QDateTime transitAt = now;
    if (transitText) {
        const auto t = readMoment(transitText, tz);
        if (!t) return usageError("--transit-at takes \"YYYY-MM-DD HH:MM:SS\"");
        transitAt = *t;
    }
    const QByteArray span = " outside the years " + QByteArray::number(vt::ephem::kFirstYear) + " to " +
                            QByteArray::number(vt::ephem::kLastYear) + " that the ephemeris covers";
    if (!vt::ephem::coversYear(transitAt.date().year())) return usageError("--transit-at" + span);
    const vt::FixedClock clock(now);

    try {
        if (!vt::ephem::coversYear(vt::LocalKundliCalculator::parseDateTime(QString::fromLocal8Bit(dob),
                                                                           QString::fromLocal8Bit(tob)).year))
            return usageError("--dob" + span);
        const vt::KundliResult chart = vt::LocalKundliCalculator::calculateOfflineKundli(
            QString::fromLocal8Bit(dob), lat, lon, QString::fromLocal8Bit(tob), tz, QString::fromLocal8Bit(node));
        QByteArray json = chart.toJsonText();
        std::optional<vt::KundliResult> bride;
        if (matchDob) {
            if (!vt::ephem::coversYear(vt::LocalKundliCalculator::parseDateTime(QString::fromLocal8Bit(matchDob),
                                                                               QString::fromLocal8Bit(matchTob)).year))
                return usageError("--match" + span);
            bride = vt::LocalKundliCalculator::calculateOfflineKundli(
                QString::fromLocal8Bit(matchDob), matchNumbers[0], matchNumbers[1], QString::fromLocal8Bit(matchTob),
                matchNumbers[2], QString::fromLocal8Bit(node));
        }
        if (!with.isEmpty() || bride) {
            const QString dobText = QString::fromLocal8Bit(dob);
            const QString tobText = QString::fromLocal8Bit(tob);
            QList<std::pair<QString, QJsonValue>> extra;
            if (with.contains("vimshottari"))
                extra.append({"vimshottari", vt::dasha::toJson(vt::VimshottariDashaService::calculate(
                                                 dobText, chart.planets, tobText, tz, chart.dashas, clock))});
            if (with.contains("dashas")) {
                extra.append({"dasha_systems", vt::dasha::allSystemsJson(chart.ascendantSignNo, dobText, chart.planets,
                                                                         chart.dashas, tobText, tz, clock)});
                vt::KundliInput input;
                input.dob = dobText;
                input.tob = tobText;
                input.latitude = lat;
                input.longitude = lon;
                input.timezone = tz;
                extra.append({"moola_dasha", vt::dasha::toJson(vt::calculateStandardMoolaDashaTimeline(chart, input))});
            }
            if (with.contains("transit")) {
                QJsonArray planets;
                for (const auto &p : vt::TransitCalculationService::calculateLocalPlanets(transitAt)) planets.append(p.toJson());
                extra.append({"transit", planets});
            }
            if (with.contains("panchang")) {
                // The birth clock is read in the birth place's zone, as the chart reads it.
                const vt::CivilDateTime b = vt::LocalKundliCalculator::parseDateTime(dobText, tobText);
                const QTimeZone zone(static_cast<int>(vt::zoneMinutes(tz) * 60));
                const QDateTime birth(QDate(b.year, b.month, b.day), QTime(b.hour, b.minute, b.second), zone);
                const vt::PanchangPlace place{lat, lon, tz};
                extra.append({"panchang", pairsJson(vt::PanchangCalculator::calculatePanchang(birth, place).entries())});
            }
            if (with.contains("kp")) {
                QJsonArray rows;
                rows.append(kpJson(QStringLiteral("Ascendant"),
                                   (chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree));
                for (const auto &p : chart.planets) rows.append(kpJson(p.name, p.effectiveFullDegree()));
                extra.append({"kp", rows});
            }
            if (with.contains("strengths")) extra.append({"strengths", strengthsJson(chart)});
            if (with.contains("varshphal")) {
                vt::KundliInput input;
                input.dob = dobText;
                input.tob = tobText;
                input.latitude = lat;
                input.longitude = lon;
                input.timezone = tz;
                extra.append({"varshphal", varshphalJson(age, input, chart)});
            }
            if (bride) extra.append({"match", matchJson(chart, *bride)});
            // Keys in a fixed order after the chart's own.
            json.chop(1);
            for (const auto &[key, value] : extra) {
                const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
                json += ",\"" + key.toUtf8() + "\":" + wrapped.mid(1, wrapped.size() - 2);
            }
            json += '}';
        }
        json += '\n';
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    } catch (const vt::ChartInputError &e) {
        std::fprintf(stderr, "vt-chart: %s\n", e.what());
        return 1;
    }
    return 0;
}
