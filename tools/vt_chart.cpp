// vt-chart: computes one offline chart and prints it as chart JSON, so the
// engine can be compared with reference data from the command line.

#include "services/chart_import_parser.h"
#include "services/chart_context.h"
#include "services/clock.h"
#include "services/dasha_json.h"
#include "services/local_kundli_calculator.h"
#include "services/ordered_json.h"
#include "services/outside_file.h"
#include "services/panchang_calculator.h"
#include "services/transit_calculation_service.h"
#include "services/varshphal_service.h"
#include "utils/ashtakvarga_calculator.h"
#include "utils/birth_moment.h"
#include "utils/ashtakoota.h"
#include "utils/astro_bhava_bala.h"
#include "utils/astro_kp.h"
#include "utils/astro_shadbala.h"
#include "utils/astro_strengths.h"
#include "utils/astro_vimsopaka.h"
#include "utils/birth_values.h"
#include "utils/calendar.h"
#include "utils/city_atlas.h"
#include "utils/ephemeris.h"
#include "utils/numeric.h"

#include <QByteArray>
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

// Printed unchanged by --help. It repeats limits, defaults and key orders that the code below
// enforces or produces, such as the 0 to 100 of --age, the members of "all" and the order of the
// --with sections, so a change there needs the same change here.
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
    "  --dob TEXT     date of birth: yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy, a day\n"
    "                 the calendar has (the year in four digits, up to 3000)\n"
    "  --tob TEXT     local time of birth on the 24-hour clock: HH:mm or HH:mm:ss\n"
    "  --lat L        latitude in degrees, north positive, -90 to 90\n"
    "  --lon L        longitude in degrees, east positive, -180 to 180\n"
    "  --tz H         zone offset of the birth in hours east of UTC, -14 to 14\n"
    "                 (default: the offset the birth place's clocks kept at the\n"
    "                 birth, summer and war time included, from the coordinates)\n"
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
    "in the built-in city atlas (places found online earlier are not used); so\n"
    "does an .xml export, which is refused when its place is not in the atlas.\n"
    "Only a regular file is read (a folder, pipe or device is refused), and at\n"
    "most 32 MB of it. A file the import cannot read prints its message on\n"
    "standard error and exits with status 1.\n"
    "\n"
    "Every value is read strictly: a date the calendar does not have\n"
    "(1990-02-30, month 13), a time outside 00:00 to 23:59:59, a text in another\n"
    "form, or a number that is not finite or lies outside its range is a usage\n"
    "error whose message names the option. The birth date and --transit-at must\n"
    "fall in the years -1999 to 3000 that the ephemeris covers; the date forms\n"
    "above write the years 0001 to 3000.\n"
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
    "  strengths       shadbala, bhava_bala, ashtakavarga (bav, sav, shodhya_pinda:\n"
    "                  taken on the SAV after the Trikona and Ekadhipatya\n"
    "                  reductions), vimsopaka and simple (dignity score) of the chart\n"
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
    "Exit status: 0 on success, 1 when the import cannot read its file or the\n"
    "engine cannot compute the chart, 2 for a usage error.\n";

// Returns the exit status so that callers can write "return usageError(...)" and leave in one
// step. The text goes to standard error; standard output stays empty, because the JSON is written
// only at the very end.
int usageError(const char *message) {
    std::fprintf(stderr, "vt-chart: %s\nTry 'vt-chart --help'.\n", message);
    return 2;
}
int usageError(const QByteArray &message) { return usageError(message.constData()); }
// "--dob: “1990-02-30” is not a day of the calendar: …"
int optionError(const QByteArray &option, const QString &problem) {
    // The problem text is Unicode, with curly quotes and degree signs, and is turned into the
    // local 8-bit encoding for the terminal. That is the same encoding the arguments are decoded
    // from.
    return usageError(option + ": " + problem.toLocal8Bit());
}

// Serves both as the list of accepted names and as the meaning of "all". varshphal is accepted
// separately in main: if it stood here, "--with all" would fail without --age, since the two must
// be given together.
const QStringList kSections = {"vimshottari", "dashas", "transit", "panchang", "kp", "strengths"};

QJsonValue variantJson(const QVariant &v) { return QJsonValue::fromVariant(v); }

// A QJsonObject sorts its keys, so the order of the pairs is not kept, and of two pairs with the
// same key the later one wins.
QJsonObject pairsJson(const QList<std::pair<QString, QString>> &pairs) {
    QJsonObject o;
    for (const auto &[k, v] : pairs) o.insert(k, v);
    return o;
}

// The name goes in first and the entries of the lookup after it, so an entry also called "name"
// would replace it.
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

// Gathers five calculations on one chart into a single object. Two of them build on earlier
// results: the house strengths take the Shadbala list, and the Ashtakavarga goes from the planets'
// tables to their sum and from there to the pinda.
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
    // Takes the Shadbala computed above instead of computing it again, so both sections rest on
    // the same planet strengths.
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
    // Keyed by planet name, unlike the arrays around it, so each planet can appear only once; a
    // repeated name would overwrite the earlier table.
    for (const auto &b : bavs) bav.insert(b.planet, bindusJson(b.bindus));
    const vt::SignBindus sav = vt::AshtakvargaCalculator::calculateSAV(bavs);
    // The order is fixed: the SAV is made from bavs, and the pinda from the SAV. sav itself is
    // const and is printed below as calculateSAV returned it, so the output shows the table before
    // any reduction that goes into the pinda.
    const vt::ShodhyaPinda pinda = av.reducedShodhyaPinda(sav);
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
    // The form is exactly 10 characters of date, one space and 8 of time. The length is tested
    // first, so that index 10 exists when it is read. A text like "2024-1-5 8:00:00" is too short
    // and is refused here.
    if (s.size() != 19 || s[10] != QLatin1Char(' ')) return std::nullopt;
    const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime t = QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss"));
    // The right length does not make a real moment: "2024-02-30 10:00:00" passes the test above,
    // but gives an invalid date and is refused here.
    if (!d.isValid() || !t.isValid()) return std::nullopt;
    // The fixed offset makes the reading a definite instant: with zoneHours 5.5, 12:00:00 is
    // 06:30:00 UTC. With local time instead, the same command would give other results on a
    // computer in another zone.
    return QDateTime(d, t, Qt::OffsetFromUTC, vt::offsetSecondsOfHours(zoneHours));
}

bool readNumber(const char *text, double &out) {
    bool ok = false;
    out = QByteArray(text).trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
}

// Why a number option's value is out of its range; empty when it is in.
QString rangeProblem(const char *option, double v) {
    // Anything but --lat and --lon is treated as a zone. Callers therefore may pass only --lat,
    // --lon or --tz; a new number option needs a branch of its own, or it would silently be held
    // to the limits of a zone.
    if (std::strcmp(option, "--lat") == 0) return vt::birthvalues::latitudeProblem(v);
    if (std::strcmp(option, "--lon") == 0) return vt::birthvalues::longitudeProblem(v);
    return vt::birthvalues::zoneProblem(v); // --tz
}

// The problem of a number option's text, empty when it reads in range.
QString numberProblem(const char *option, const char *text, double &out) {
    // The form is checked before the range, because a range check makes sense only for a number
    // that was read. For example "east" is reported as not finite, while 95 for --lat is read and
    // then reported by latitudeProblem.
    if (!readNumber(text, out))
        return QStringLiteral("“") + QString::fromLocal8Bit(text) + QStringLiteral("” is not a finite number");
    return rangeProblem(option, out);
}

// Needs a context whose input is set, since it is dereferenced below; main builds the context with
// one. The birth may be empty, because inputProblem receives the optional itself and is asked
// before the calculation starts.
QJsonObject varshphalJson(int age, const vt::ChartContext &context, const vt::KundliResult &chart) {
    const std::optional<vt::BirthMoment> birth = vt::varshphalBirthMoment(context);
    const QString problem = vt::VarshphalService::inputProblem(age, birth, chart);
    // An annual chart that cannot be cast is a result and not an error: the section then holds the
    // age and the reason, the other sections are still printed and the program exits with 0.
    if (!problem.isEmpty()) return QJsonObject{{"age", age}, {"problem", problem}};
    const vt::VarshphalResult r = vt::VarshphalService::calculateVarshphal(age, birth, *context.input, chart);
    QJsonArray planets;
    for (const vt::Planet &p : r.varshaPlanets) planets.append(p.toJson());
    QJsonObject o;
    o.insert("age", r.age);
    o.insert("year", r.year);
    // Converted to UTC first, so that the text ends in "Z" and does not depend on the zone the
    // moment is held in.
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
    // The fields are handed over as a list in the order wanted, not as a QJsonObject, which would
    // sort them by key.
    return vt::json::writeFields({{"format", vt::chartImportFormatName(d.format)},
                                  {"source_label", d.sourceLabel},
                                  {"name", d.name},
                                  {"dob", d.dob},
                                  {"tob", d.tob},
                                  {"place", d.place},
                                  {"latitude", d.latitude},
                                  {"longitude", d.longitude},
                                  {"timezone", d.timezone},
                                  {"timezone_stated", d.timezoneStated},
                                  {"ayanamsa", d.ayanamsa},
                                  {"gender", d.gender},
                                  {"warnings", warnings}});
}

// vt-chart --import FILE [--format F]
int importMain(int argc, char **argv) {
    // Reads its own command line from the start: only --import and --format may appear, each
    // followed by a value. An option of the chart mode, --help included, is refused by name, so
    // nobody gets an import that quietly ignored half of the call.
    const char *path = nullptr;
    vt::ChartImportFormat format = vt::ChartImportFormat::Auto;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const bool isImport = std::strcmp(arg, "--import") == 0, isFormat = std::strcmp(arg, "--format") == 0;
        if (!isImport && !isFormat) return usageError((QByteArray("--import does not go with ") + arg).constData());
        if (i + 1 >= argc) return usageError((QByteArray("missing value after ") + arg).constData());
        // Moves past the value, so the loop's own step lands on the next option. The value is
        // taken whatever it looks like, and when an option is given twice, the last one counts.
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
        const vt::outsidefile::ReadResult read = vt::outsidefile::read(file, vt::chart_import::kMaxFileBytes);
        // Tested before the general failure below, so that a file over the limit gets the import's
        // own message. Throwing sends it through the same handler as a text the parser refuses.
        if (read.status == vt::outsidefile::ReadStatus::TooLarge)
            throw vt::ChartImportException(vt::chart_import::tooLargeMessage());
        if (!read.ok()) {
            // A file that could not be read at all is reported with the program name in front,
            // while the messages of the import are printed as they are. Both end with status 1, as
            // the call itself was in order.
            std::fprintf(stderr, "vt-chart: %s\n", read.error.toLocal8Bit().constData());
            return 1;
        }
        // The decoder and the parser both get the bare file name next to the contents, without the
        // folder.
        const QString text = vt::ChartImportParser::decodeBytesToText(read.bytes, QFileInfo(file).fileName());
        // A report that names its place without coordinates is placed by the built-in atlas.
        const vt::ImportPlaceLookup atlas = [](const QString &place) -> std::optional<vt::ImportPlaceCoordinates> {
            // The second argument is left empty, so only the built-in places take part and the
            // same file gives the same coordinates on each computer. An empty result tells the
            // parser that the place is unknown.
            if (const auto c = vt::cityatlas::findBestMatch(place, {})) return vt::ImportPlaceCoordinates{c->latitude, c->longitude};
            return std::nullopt;
        };
        QByteArray json =
            importedJson(vt::ChartImportParser::parse(text, QFileInfo(file).fileName(), format, atlas));
        json += '\n';
        // The text is complete before the first byte is written, so an import that throws leaves
        // standard output empty and a reader never gets half an object.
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
    // The order of the arguments matters: the first chart is the groom, and the results named A
    // and "boy" are reported as his, B and "girl" as the bride's. Swapping them would still give a
    // valid object, but with the two persons exchanged.
    const auto r = vt::MatchMakingCalculator::calculate(groom.toJson(), bride.toJson(), {}, {});
    // Without a result the section becomes an empty object, so the "match" key is still present
    // whenever --match was given.
    if (!r) return {};
    QJsonArray kootas;
    for (const QJsonValue &k : r->value(QLatin1String("kootas")).toArray()) {
        const QJsonObject o = k.toObject();
        // Copies just these five fields, so that further fields the calculator may put into a
        // koota do not reach the output.
        kootas.append(QJsonObject{{"name", o.value("name")}, {"pts", o.value("pts")}, {"max", o.value("max")},
                                  {"boy", o.value("boy")}, {"girl", o.value("girl")}});
    }
    // The same total feeds three places: it is printed, it chooses the verdict on its own, and
    // together with the doshas it decides the recommendation. The last two can therefore disagree
    // when a dosha weighs against a good total.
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

// Works in fixed stages: read and check the arguments, settle the birth zone, read the moments
// that depend on that zone, then calculate and print. Errors in the first stages return 2 before
// any calculation; an exception from the engine returns 1. The values in argv are kept as plain
// pointers, which is fine because they last as long as the program.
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
    // Zero is a real latitude, longitude and zone, so the numbers alone cannot show whether an
    // option was given. The flags do, and haveTz also decides whether the starting value of tz
    // gets replaced.
    bool haveLat = false, haveLon = false, haveTz = false;
    int age = 0;
    bool haveAge = false;
    // The bride's birth data of --match: date, time, latitude, longitude, zone.
    const char *matchDob = nullptr;
    const char *matchTob = nullptr;
    // Held in the order of the command line: latitude, longitude, zone. The calculation of the
    // bride's chart reads them by these indexes.
    double matchNumbers[3] = {0, 0, 0};

    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Takes effect when the loop reaches it, so a faulty option further left is still reported
        // first, and anything to the right is not looked at.
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (std::strcmp(arg, "--match") == 0) {
            // All five values must lie inside argv before they are touched. In "vt-chart --match a
            // b c d e" argc is 7 and i is 1, so i + 5 is 6 and passes; with one value fewer argc
            // is 6 and the call is refused.
            if (i + 5 >= argc) return usageError("--match takes DOB TOB LAT LON TZ");
            matchDob = argv[i + 1];
            matchTob = argv[i + 2];
            if (const QString p = vt::birthvalues::dateProblem(QString::fromLocal8Bit(matchDob)); !p.isEmpty())
                return optionError("--match DOB", p);
            if (const QString p = vt::birthvalues::timeProblem(QString::fromLocal8Bit(matchTob)); !p.isEmpty())
                return optionError("--match TOB", p);
            // opts picks the range to check against, and names is what the message shows. They run
            // in parallel with matchNumbers, so the order of the three must stay the same.
            const char *opts[3] = {"--lat", "--lon", "--tz"};
            const char *names[3] = {"--match LAT", "--match LON", "--match TZ"};
            for (int k = 0; k < 3; ++k)
                if (const QString p = numberProblem(opts[k], argv[i + 3 + k], matchNumbers[k]); !p.isEmpty())
                    return optionError(names[k], p);
            // Skips the five values; the loop's own step then moves on to the next option.
            i += 5;
            continue;
        }
        const bool known = std::strcmp(arg, "--dob") == 0 || std::strcmp(arg, "--tob") == 0 ||
                           std::strcmp(arg, "--lat") == 0 || std::strcmp(arg, "--lon") == 0 ||
                           std::strcmp(arg, "--tz") == 0 || std::strcmp(arg, "--node") == 0 ||
                           std::strcmp(arg, "--with") == 0 || std::strcmp(arg, "--now") == 0 ||
                           std::strcmp(arg, "--transit-at") == 0 || std::strcmp(arg, "--age") == 0;
        // Comes before the test for a missing value, so a mistyped option at the end of the line
        // is reported as unknown and not as lacking a value.
        if (!known) return usageError((QByteArray("unknown option ") + arg).constData());
        if (i + 1 >= argc) return usageError((QByteArray("missing value after ") + arg).constData());
        // Taken without a look at its first character, because a southern latitude such as "-33.9"
        // begins with a dash like an option does.
        const char *value = argv[++i];
        if (std::strcmp(arg, "--dob") == 0) {
            if (const QString p = vt::birthvalues::dateProblem(QString::fromLocal8Bit(value)); !p.isEmpty())
                return optionError(arg, p);
            dob = value;
        } else if (std::strcmp(arg, "--tob") == 0) {
            if (const QString p = vt::birthvalues::timeProblem(QString::fromLocal8Bit(value)); !p.isEmpty())
                return optionError(arg, p);
            tob = value;
        }
        else if (std::strcmp(arg, "--node") == 0) node = value;
        else if (std::strcmp(arg, "--now") == 0) nowText = value;
        else if (std::strcmp(arg, "--transit-at") == 0) transitText = value;
        else if (std::strcmp(arg, "--age") == 0) {
            bool ok = false;
            // toInt refuses fractions such as "3.5" and numbers too large for an int, so after
            // this only the range remains to be tested. The limit comes from the service, while
            // the message spells it out.
            age = QByteArray(value).trimmed().toInt(&ok);
            if (!ok || age < 0 || age > vt::VarshphalService::kMaxAge)
                return usageError("--age takes a whole number from 0 to 100");
            haveAge = true;
        }
        else if (std::strcmp(arg, "--with") == 0) {
            // Empty pieces are dropped and spaces trimmed, so "kp, ,transit" is split into "kp", a
            // blank name and "transit", and the blank one is refused as unknown, while
            // "kp,,transit" is accepted. The set removes repeats and forgets the order; the order
            // of the output is decided by the code further down.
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
            // Just --lat, --lon and --tz get here: the test for known options has kept out
            // everything else, and the branches above have taken the rest. An option added to that
            // test needs its own branch before this one.
            double v = 0;
            if (const QString p = numberProblem(arg, value, v); !p.isEmpty()) return optionError(arg, p);
            if (std::strcmp(arg, "--lat") == 0) { lat = v; haveLat = true; }
            else if (std::strcmp(arg, "--lon") == 0) { lon = v; haveLon = true; }
            else { tz = v; haveTz = true; }
        }
    }
    // Required for --match as well, since the options describe the groom and --match adds only the
    // bride.
    if (!dob || !tob || !haveLat || !haveLon) return usageError("--dob, --tob, --lat and --lon are required");
    if (!haveTz) {
        // The offset the birth place's clocks kept at the birth.
        vt::KundliInput birth;
        birth.dob = QString::fromLocal8Bit(dob);
        birth.tob = QString::fromLocal8Bit(tob);
        birth.latitude = lat;
        birth.longitude = lon;
        // Two steps: the coordinates give a first offset for the place, and withLegalOffset then
        // settles the one for this date and time, which is why the birth text is filled in too.
        // This must happen before --now and --transit-at are read, because both are readings on
        // the clock this offset describes.
        birth.timezone = vt::guessPlaceTimezone(QString(), lat, lon).offset;
        tz = vt::withLegalOffset(birth).timezone;
    }
    // Two booleans that differ mean that one was given without the other, so a single comparison
    // covers both mistakes.
    if (with.contains("varshphal") != haveAge) return usageError("--with varshphal and --age N go together");
    // The default is the current instant in UTC; it needs no birth zone, unlike a typed --now.
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (nowText) {
        const auto t = readMoment(nowText, tz);
        if (!t) return usageError("--now takes \"YYYY-MM-DD HH:MM:SS\"");
        now = *t;
    }
    // Starts from now after --now has been applied, so a given --now also moves the transit unless
    // --transit-at says otherwise.
    QDateTime transitAt = now;
    if (transitText) {
        const auto t = readMoment(transitText, tz);
        if (!t) return usageError("--transit-at takes \"YYYY-MM-DD HH:MM:SS\"");
        transitAt = *t;
    }
    const QByteArray span = " outside the years " + QByteArray::number(vt::ephem::kFirstYear) + " to " +
                            QByteArray::number(vt::ephem::kLastYear) + " that the ephemeris covers";
    // Tests the final value, so a --now outside the covered years is refused here as well when it
    // also serves as the transit moment. For instance the form of "3500-01-01 00:00:00" is
    // readable, but its year is past the last one.
    if (!vt::ephem::coversYear(transitAt.date().year())) return usageError("--transit-at" + span);
    // One frozen moment for all sections. If each asked the computer's clock by itself, a period
    // that ends during the run could be running in one section and over in another.
    const vt::FixedClock clock(now);

    try {
        // Three of the arguments are plain doubles and the time stands between them: date,
        // latitude, longitude, time, zone, node. The compiler would not notice if latitude,
        // longitude and zone were exchanged.
        const vt::KundliResult chart = vt::LocalKundliCalculator::calculateOfflineKundli(
            QString::fromLocal8Bit(dob), lat, lon, QString::fromLocal8Bit(tob), tz, QString::fromLocal8Bit(node));
        QByteArray json = chart.toJsonText();
        std::optional<vt::KundliResult> bride;
        if (matchDob) {
            // The bride is calculated with her own place and zone but with the groom's --node, so
            // that the two charts are compared on the same kind of node.
            bride = vt::LocalKundliCalculator::calculateOfflineKundli(
                QString::fromLocal8Bit(matchDob), matchNumbers[0], matchNumbers[1], QString::fromLocal8Bit(matchTob),
                matchNumbers[2], QString::fromLocal8Bit(node));
        }
        // Without an extra section the chart's own text is printed as it is, and neither the
        // context nor the birth moment is needed.
        if (!with.isEmpty() || bride) {
            const QString dobText = QString::fromLocal8Bit(dob);
            const QString tobText = QString::fromLocal8Bit(tob);
            // Shared because the context takes the input as a shared pointer. It holds the settled
            // tz, so the sections use the same offset as the chart, whether it was typed or worked
            // out.
            auto input = std::make_shared<vt::KundliInput>();
            input->dob = dobText;
            input->tob = tobText;
            input->latitude = lat;
            input->longitude = lon;
            input->timezone = tz;
            // The birth moment, read once for the sections below.
            const vt::ChartContext context =
                vt::ChartContext::of(input, std::make_shared<const vt::KundliResult>(chart), clock);
            // The sections below dereference context.birth without asking again, so this test has
            // to stay in front of them.
            if (!context.birth) return usageError("--dob and --tob do not read as a moment");
            // A list and not a QJsonObject, because the keys must come out in the order of the
            // blocks below and an object would sort them. Moving a block changes the output order.
            QList<std::pair<QString, QJsonValue>> extra;
            if (with.contains("vimshottari"))
                extra.append({"vimshottari", vt::dasha::toJson(vt::VimshottariDashaService::calculate(
                                                 *context.birth, chart.planets, chart.dashas, clock))});
            if (with.contains("dashas")) {
                // One --with name adds two keys here: the table of all systems and, after it, the
                // separate Moola timeline. Both work on the chart already calculated.
                extra.append({"dasha_systems", vt::dasha::allSystemsJson(chart.ascendantSignNo, dobText, chart.planets,
                                                                         chart.dashas, tobText, tz, clock)});
                extra.append({"moola_dasha", vt::dasha::toJson(vt::calculateStandardMoolaDashaTimeline(chart, *input))});
            }
            if (with.contains("transit")) {
                QJsonArray planets;
                // Asks for the positions at transitAt and nothing else, so the birth place has no
                // part in them except through the clock that --transit-at was read on.
                for (const auto &p : vt::TransitCalculationService::calculateLocalPlanets(transitAt)) planets.append(p.toJson());
                extra.append({"transit", planets});
            }
            if (with.contains("panchang")) {
                // The birth instant on the birth place's clock, as the chart reads it.
                const vt::PanchangPlace place{lat, lon, tz};
                // The place carries the same tz as the local birth time handed over, so both speak
                // of one clock.
                extra.append({"panchang", pairsJson(vt::PanchangCalculator::calculatePanchang(
                                                        context.birth->localDateTime(), place).entries())});
            }
            if (with.contains("kp")) {
                QJsonArray rows;
                // Turns sign and degree back into one longitude from 0 up to 360, as the lookup
                // takes it: sign 4 at 12.5 degrees gives 3 x 30 + 12.5 = 102.5. The ascendant
                // comes first, and the planets follow in the chart's order.
                rows.append(kpJson(QStringLiteral("Ascendant"),
                                   (chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree));
                for (const auto &p : chart.planets) rows.append(kpJson(p.name, p.effectiveFullDegree()));
                extra.append({"kp", rows});
            }
            if (with.contains("strengths")) extra.append({"strengths", strengthsJson(chart)});
            if (with.contains("varshphal")) {
                extra.append({"varshphal", varshphalJson(age, context, chart)});
            }
            if (bride) extra.append({"match", matchJson(chart, *bride)});
            // Keys in a fixed order after the chart's own.
            json.chop(1);
            for (const auto &[key, value] : extra) {
                // A QJsonDocument takes only an array or an object at the top, so each value is
                // wrapped in an array and the outer brackets are cut off again: [{"a":1}] becomes
                // {"a":1}. The key is written without escaping, which works because the keys are
                // the plain literals given above.
                const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
                json += ",\"" + key.toUtf8() + "\":" + wrapped.mid(1, wrapped.size() - 2);
            }
            json += '}';
        }
        json += '\n';
        // The single write comes after all calculations, so an exception in a late section leaves
        // standard output empty.
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    } catch (const std::exception &e) {
        // The values were read above; what the engine still refuses is its own failure.
        std::fprintf(stderr, "vt-chart: %s\n", e.what());
        // Status 1 and not 2, so that a script can tell a chart that could not be computed from a
        // call that was written wrongly.
        return 1;
    }
    return 0;
}
