/*
 * Casts a sidereal birth chart offline from date, time and place texts, and can ask a web service
 * first. Texts become a local wall clock, the clock becomes universal time, and the ephemeris then
 * gives longitudes from which sign, nakshatra, house and dasha rows follow. The server path posts
 * the same birth data, screens the answer, and ends in the same offline calculation when the
 * answer is refused. Relocation keeps the natal longitudes and recounts only what hangs on the
 * ascendant. No chart state is kept between calls; the only statics are constant text tables.
 */
#include "services/local_kundli_calculator.h"
#include "utils/birth_moment.h"

#include "build_config.h"
#include "services/clock.h"
#include "services/http_client.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/astro_nakshatras.h"
#include "utils/dasha_lords.h"
#include "utils/ephemeris.h"
#include "utils/json_read.h"
#include "utils/numeric.h"

#include <QJsonDocument>
#include <QStringView>
#include <array>
#include <cmath>
#include <string_view>

Q_LOGGING_CATEGORY(lcChart, "vt.chart")

namespace vt {

namespace {

// "7 Years" .. "20 Years", in the order of vimshottariLords().
const std::array<QString, 9> &yearsTexts() {
    // Built once on first use and then shared. The index is a position in vimshottariLords(), the
    // same number that a span's lordIndex carries, so the two orders must stay equal.
    static const std::array<QString, 9> texts = [] {
        std::array<QString, 9> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = QString::number(vimshottariLords()[i].years) + QStringLiteral(" Years");
        return t;
    }();
    return texts;
}

// Expects pada 1 to 4, since it indexes with pada - 1 and makes no check. createPlanet gets there
// by adding 1 to a floorIndex result limited to 4.
const QString &padaText(int pada) {
    static const std::array<QString, 4> texts = {QStringLiteral("1"), QStringLiteral("2"),
                                                 QStringLiteral("3"), QStringLiteral("4")};
    return texts[static_cast<size_t>(pada - 1)];
}

// A whole decimal number (surrounding white space ignored), or the default.
int readPart(QStringView s, int fallback) {
    s = s.trimmed();
    bool ok = false;
    // Base 10 is given explicitly so that a leading zero, as in "08", is just a digit. The value
    // is read wide and range-checked before it is narrowed to int.
    const qlonglong v = s.toLongLong(&ok, 10);
    if (!ok || v > INT32_MAX || v < INT32_MIN) return fallback;
    return static_cast<int>(v);
}

// Splits at `sep` into at most `max` views; returns the number of parts.
int splitParts(QStringView s, QChar sep, std::array<QStringView, 3> &out) {
    // The count goes on past three while only the first three views are stored: "a-b-c-d" gives 4
    // and leaves d out. Entries of `out` beyond the count keep what they held before.
    int n = 0;
    qsizetype start = 0;
    // Running one step past the end closes the last part, so a text without a separator still
    // counts as one part. The end test must come first, because s[i] is not valid there.
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            if (n < 3) out[static_cast<size_t>(n)] = s.sliced(start, i - start);
            ++n;
            start = i + 1;
        }
    }
    return n;
}

// Integer part of a finite, non-negative real.

void appendTwoDigits(char *&p, int v) {
    *p++ = static_cast<char>('0' + (v / 10) % 10);
    *p++ = static_cast<char>('0' + v % 10);
}

// Plain decimal digits of v (with a minus sign when negative).
void appendInt(char *&p, long long v) {
    if (v < 0) {
        *p++ = '-';
        v = -v;
    }
    char digits[24];
    int n = 0;
    // Digits come out lowest first and are then copied in reverse. The do-while lets 0 produce one
    // digit instead of an empty text.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    while (n > 0) *p++ = digits[--n];
}

// Day and month are padded but the year is not: 5, 3, 1990 gives "05/03/1990", and year 987 gives
// "987".
QString formatDayMonthYear(int day, int month, int year) {
    char buf[32];
    char *p = buf;
    appendTwoDigits(p, day);
    *p++ = '/';
    appendTwoDigits(p, month);
    *p++ = '/';
    appendInt(p, year);
    return QString::fromLatin1(buf, p - buf);
}

// The first row's balance: rounded to one decimal, written with one decimal.
QString firstBalanceText(double years) {
    // Working in whole tenths keeps the decimal even when it is zero: 12.34 becomes 123 and "12.3
    // Years", while 6.96 becomes 70 and "7.0 Years".
    const long long tenths = std::llround(roundTo(years, 1) * 10.0);
    char buf[40];
    char *p = buf;
    appendInt(p, tenths / 10);
    *p++ = '.';
    *p++ = static_cast<char>('0' + tenths % 10);
    for (const char c : std::string_view(" Years")) *p++ = c;
    return QString::fromLatin1(buf, p - buf);
}

QString pad(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// Numbers beyond this are not degrees or speeds of any chart.
constexpr double kPlausible = 1e6;

bool plausible(const KundliResult &r) {
    // Written as "<=" so that NaN, which fails every comparison, is refused along with infinities
    // and huge values.
    auto ok = [](double x) { return std::fabs(x) <= kPlausible; };
    if (!ok(r.ascendantDegree)) return false;
    for (const Planet &p : r.planets)
        if (!ok(p.degree) || !ok(p.fullDegree) || !ok(p.dailySpeed)) return false;
    for (const D60PlanetInfo &d : r.d60Planets)
        if (!ok(d.degree)) return false;
    return true;
}

// Used both for a failed exchange and for an answer that could not be decoded, always just before
// the offline calculation takes over.
void logUnreachable(const QString &error) {
    qCDebug(lcChart).noquote() << (QStringLiteral("Cloud Kundli API unreachable (") + error +
                                   QStringLiteral(") — seamlessly calculating with Local "
                                                  "Astronomical Ephemeris Engine."));
}

} // namespace

// ------------------------------------------------------------ parsing

CivilDateTime LocalKundliCalculator::parseDateTime(const QString &dob, const QString &tob) {
    int year = 2000, month = 1, day = 1;
    std::array<QStringView, 3> parts;
    const QStringView date(dob);
    // A date without either separator skips this block and keeps 2000-01-01. When both separators
    // occur, the dash is the one that splits.
    if (date.contains(QLatin1Char('-')) || date.contains(QLatin1Char('/'))) {
        const bool dash = date.contains(QLatin1Char('-'));
        const int n = splitParts(date, QLatin1Char(dash ? '-' : '/'), parts);
        if (n < 3) throw ChartInputError("Invalid date of birth: " + dob.toStdString());
        // Year-first order is recognised only with dashes and a four-character first part:
        // "1990-05-14" is read year first, "14-05-1990" and "14/05/1990" day first.
        if (dash && parts[0].size() == 4) {
            year = readPart(parts[0], 2000);
            month = readPart(parts[1], 1);
            day = readPart(parts[2], 1);
        } else {
            day = readPart(parts[0], 1);
            month = readPart(parts[1], 1);
            year = readPart(parts[2], 2000);
        }
    }
    int hour = 12, minute = 0, second = 0;
    const QStringView time(tob);
    if (time.contains(QLatin1Char(':'))) {
        const int n = splitParts(time, QLatin1Char(':'), parts);
        hour = readPart(parts[0], 12);
        minute = readPart(parts[1], 0);
        // `parts` still holds the date's views, and a time such as "10:15" overwrites only two of
        // them. Without the count test the third date part would be read as seconds.
        second = n >= 3 ? readPart(parts[2], 0) : 0;
    }
    // Parts are not range-checked here; they reach CivilDateTime::rolled as they were read.
    return CivilDateTime::rolled(year, month, day, hour, minute, second);
}

QString LocalKundliCalculator::formatDashaDate(const QDate &date) {
    return formatDayMonthYear(date.day(), date.month(), date.year());
}

QString LocalKundliCalculator::formatDashaDate(const CivilDateTime &date) {
    return formatDayMonthYear(date.day, date.month, date.year);
}

// ------------------------------------------------------------ one planet

Planet LocalKundliCalculator::createPlanet(const QString &name, int ascendantSignNo, bool retrograde,
                                           bool combust, double longitude, bool isAtichari) {
    // Everything below is derived from the normalised longitude, so callers may pass a value
    // outside 0 to 360.
    const double x = norm360(longitude);
    const int s = floorIndex(x / 30.0, 12);
    Planet p;
    p.name = name;
    p.sign = signName(s);
    p.signNo = s + 1;
    p.nakshatra = nakshatraNames()[static_cast<size_t>(floorIndex(x / kNakshatraSpan, 27))];
    p.nakshatraPada = padaText(floorIndex(std::fmod(x, kNakshatraSpan) / kPadaSpan, 4) + 1);
    p.degree = signDeg(x);
    p.fullDegree = x;
    // Houses are counted in whole signs, with the ascendant's sign as house 1. Adding 12 keeps the
    // operand positive: sign 2 with ascendant sign 11 gives 3, so house 4 (signs 11, 12, 1, 2).
    p.house = posMod(p.signNo - ascendantSignNo + 12, 12) + 1;
    p.dailySpeed = 0;
    p.isRetrograde = retrograde;
    p.isCombust = combust;
    p.isAtichari = isAtichari;
    return p;
}

// ------------------------------------------------------------ dashas

QList<Dasha> LocalKundliCalculator::computeVimshottariDashas(const CivilDateTime &birth,
                                                             double moonLongitude) {
    // The bounds of the one Vimshottari engine, read on the birth wall clock.
    const auto spans = VimshottariDashaService::mahadashaSpans(norm360(moonLongitude), birth.epochMs());
    // lordIndex refers to this table, which supplies the name here and the years behind
    // yearsTexts().
    const auto &order = vimshottariLords();
    QList<Dasha> out;
    out.reserve(9);
    for (const MahadashaSpan &span : spans) {
        const size_t i = static_cast<size_t>(span.lordIndex);
        // The list is still empty while the first row is being built, so only that row shows its
        // own span's balance; later rows show the lord's full years. Both dates go back through
        // fromEpochMs, the counterpart of the epochMs used above, and so stay on the birth wall
        // clock.
        out.append(Dasha{order[i].name, formatDashaDate(CivilDateTime::fromEpochMs(span.startMs)),
                         formatDashaDate(CivilDateTime::fromEpochMs(span.endMs)),
                         out.isEmpty() ? firstBalanceText(span.years) : yearsTexts()[i]});
    }
    return out;
}

// ------------------------------------------------------------ the chart

KundliResult LocalKundliCalculator::calculateOfflineKundli(const QString &dob, double latitude,
                                                           double longitude, const QString &tob,
                                                           double timezone, const QString &nodeType) {
    const CivilDateTime birth = parseDateTime(dob, tob);
    // Tested before the first ephemeris call, so an uncovered year ends in an error and not in a
    // chart.
    if (!ephem::coversYear(birth.year))
        throw ChartInputError("Date of birth outside the years " + std::to_string(ephem::kFirstYear) + " to " +
                              std::to_string(ephem::kLastYear) + " that the ephemeris covers: " +
                              dob.toStdString());

    const double asc = AstroCalc::siderealAscendantAt(universalTimeMs(birth, timezone), latitude, longitude);
    const int ascNo = getSignNoFromDegree(asc);

    // The bodies use this separate time value, while the ascendant above uses universalTimeMs.
    // Sharing one value between them could shift results.
    CivilDateTime ut = universalTimeWholeMinutes(birth, timezone);
    ut.msec = 0;
    const double jd = julianDay(ut);
    const double T = julianCenturies(jd);
    const double ayan = offlineAyanamsa(T);
    // Turns an apparent longitude into a sidereal one by subtracting the ayanamsa of the same
    // moment. Negative speed means retrograde; Sun and Moon pass null because they never are.
    auto sidereal = [&](ephem::Body b, bool *retro) {
        const ephem::Position pos = ephem::apparent(b, jd);
        if (retro) *retro = pos.speed < 0;
        return norm360(pos.longitude - ayan);
    };

    const double sun = sidereal(ephem::Body::Sun, nullptr);
    const double moon = sidereal(ephem::Body::Moon, nullptr);
    const double rahu = nodeType == QLatin1String("true") ? calculatePreciseTrueNodeLongitude(T, ayan)
                                                          : calculateMeanNodeLongitude(T, ayan);
    // Ketu is by definition opposite Rahu: Rahu at 200° puts Ketu at 20°.
    const double ketu = norm360(rahu + 180.0);
    bool marsR = false, jupR = false, satR = false, merR = false, venR = false;
    const double mars = sidereal(ephem::Body::Mars, &marsR);
    const double jupiter = sidereal(ephem::Body::Jupiter, &jupR);
    const double saturn = sidereal(ephem::Body::Saturn, &satR);
    const double mercury = sidereal(ephem::Body::Mercury, &merR);
    const double venus = sidereal(ephem::Body::Venus, &venR);

    const bool jupAtichari = isJupiterAtichari(jupR, jupiter, birth.year);

    KundliResult r;
    r.ascendantSign = getSignNameFromDegree(asc);
    r.ascendantSignNo = ascNo;
    r.ascendantDegree = signDeg(asc);
    r.planets.reserve(9);
    // The list order is fixed, Sun to Ketu. Both nodes are entered as retrograde whichever node
    // type was chosen.
    r.planets.append(createPlanet(QStringLiteral("Sun"), ascNo, false, false, sun));
    r.planets.append(createPlanet(QStringLiteral("Moon"), ascNo, false, false, moon));
    r.planets.append(createPlanet(QStringLiteral("Mars"), ascNo, marsR, false, mars));
    r.planets.append(createPlanet(QStringLiteral("Mercury"), ascNo, merR, isCombust(QStringLiteral("Mercury"), sun, mercury), mercury));
    r.planets.append(createPlanet(QStringLiteral("Jupiter"), ascNo, jupR, false, jupiter, jupAtichari));
    r.planets.append(createPlanet(QStringLiteral("Venus"), ascNo, venR, isCombust(QStringLiteral("Venus"), sun, venus), venus));
    r.planets.append(createPlanet(QStringLiteral("Saturn"), ascNo, satR, false, saturn));
    r.planets.append(createPlanet(QStringLiteral("Rahu"), ascNo, true, false, rahu));
    r.planets.append(createPlanet(QStringLiteral("Ketu"), ascNo, true, false, ketu));
    r.dashas = computeVimshottariDashas(birth, moon);
    r.engineUsed = QString::fromLatin1(kEngineName);
    return r;
}

bool LocalKundliCalculator::isCombust(const QString &planet, double sun, double lon) {
    double orb = 0;
    if (planet == QLatin1String("Mercury")) orb = 14.0;
    else if (planet == QLatin1String("Venus")) orb = 10.0;
    else return false;
    // The plain difference can wrap at 0°: Sun at 355° and Mercury at 3° differ by 352, which is
    // above 360 - 14 = 346, so Mercury counts as combust. Exactly 14° apart does not.
    const double delta = std::fabs(sun - lon);
    return delta < orb || delta > 360.0 - orb;
}

bool LocalKundliCalculator::isJupiterAtichari(bool retrograde, double lon, int birthYear) {
    return !retrograde && lon >= 120.0 && lon <= 135.0 && (birthYear == 2026 || birthYear == 2027);
}

KundliResult LocalKundliCalculator::calculateForInput(const KundliInput &given) {
    // At the birth place's legal offset, as castChart sends it (a no-op for resolved inputs).
    const KundliInput input = withLegalOffset(given);
    return calculateOfflineKundli(input.dob, input.latitude, input.longitude, input.tob, input.timezone,
                                  QStringLiteral("true"));
}

// ------------------------------------------------------------ server first

std::optional<KundliResult> LocalKundliCalculator::acceptServerAnswer(int status, const QByteArray &body,
                                                                      QString *decodeError) {
    // Cleared first so that a text left from an earlier call is not taken for this one. It is
    // filled only for broken JSON or an implausible number; the other refusals stay silent.
    if (decodeError) decodeError->clear();
    if (status != 200) return std::nullopt;
    // Sorts out bodies that are not a JSON object at all, such as an HTML page, before parsing, so
    // they are not reported as decode errors.
    if (!body.trimmed().startsWith('{')) return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        if (decodeError)
            *decodeError = QStringLiteral("FormatException: ") + err.errorString() +
                           QStringLiteral(" at offset ") + QString::number(err.offset);
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    const auto error = o.constFind(QLatin1String("error"));
    // A null "error" counts as no error. Any other value, even an empty text, refuses the answer.
    if (error != o.constEnd() && !error->isNull()) return std::nullopt;
    KundliResult chart = KundliResult::fromJson(o);
    if (!plausible(chart)) {
        // A number no chart can hold is a broken answer, not a chart.
        if (decodeError) *decodeError = QStringLiteral("FormatException: number out of range in chart answer");
        return std::nullopt;
    }
    // Well-formed JSON can still lack a chart, so at least one planet and an ascendant sign are
    // required.
    if (chart.planets.isEmpty() || chart.ascendantSign.isEmpty()) return std::nullopt;
    return chart;
}

// The texts and options are taken by value because the coroutine still needs them after it
// resumes, when a caller's temporaries would be gone. `http` is a reference and must outlive the
// task.
QCoro::Task<KundliResult> LocalKundliCalculator::calculateKundliWithFallback(
    Http &http, QString dob, QString name, QString tob, double latitude, double longitude,
    ChartServerOptions options) {
    QString base = options.baseUrl.isEmpty() ? QString::fromUtf8(build::kProductBaseUrl)
                                             : options.baseUrl.toString();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const Clock &clock = options.clock ? *options.clock : SystemClock::instance();
    const QUrl url(base + QStringLiteral("/api/calculate.php?t=") +
                   QString::number(clock.now().toMSecsSinceEpoch()));
    const QString zone = numText(options.timezone);
    QList<std::pair<QString, QString>> fields = {
        {QStringLiteral("name"), name},
        {QStringLiteral("dob"), dob},
        {QStringLiteral("tob"), tob},
        {QStringLiteral("lat"), numText(latitude)},
        {QStringLiteral("lon"), numText(longitude)},
        {QStringLiteral("ayanamsa"), options.ayanamsa},
        {QStringLiteral("node_type"), QStringLiteral("true")},
        {QStringLiteral("node"), QStringLiteral("true")},
        {QStringLiteral("tz"), zone},
        {QStringLiteral("timezone"), zone},
        {QStringLiteral("place"), options.place},
    };
    const HttpResponse response = co_await http.postForm(url, std::move(fields), options.timeoutMs);
    if (response.error != HttpResponse::Error::None) {
        logUnreachable(response.errorText);
    } else {
        QString decodeError;
        if (auto chart = acceptServerAnswer(response.status, response.body, &decodeError))
            co_return std::move(*chart);
        // An empty text here means a silent refusal; the fallback below runs either way.
        if (!decodeError.isEmpty()) logUnreachable(decodeError);
    }
    // Reached after every failure above. A ChartInputError for the birth data leaves through the
    // task from here.
    co_return calculateOfflineKundli(dob, latitude, longitude, tob, options.timezone, QStringLiteral("true"));
}

// ------------------------------------------------------------ relocation

RelocatedChartBundle LocalKundliCalculator::relocateChart(const KundliResult &natal, const KundliInput &input,
                                                          const QString &newPlace, const QString &newZoneName,
                                                          double newLatitude, double newLongitude,
                                                          double newZone) {
    // An input that was relocated before carries its original birth values here. Starting from
    // them keeps repeated relocations from shifting an already shifted clock.
    const QString birthDob = input.birthDob.value_or(input.dob);
    const QString birthTob = input.birthTob.value_or(input.tob);
    const double birthZone = input.birthTimezone.value_or(input.timezone);

    const CivilDateTime birth = parseDateTime(birthDob, birthTob);
    // Goes through universal time, so the instant stays the same: 00:30 on 2 January at +5.5 is
    // 19:00 UT on 1 January, and 14:00 that day at -5.
    const CivilDateTime local = birth.addMs(-zoneMs(birthZone)).addMs(zoneMs(newZone));

    // The sign is written apart because zero-padding a negative number can put zeros before the
    // minus: -44 becomes "-0044".
    const QString newDob = (local.year < 0 ? QStringLiteral("-") + pad(-local.year, 4) : pad(local.year, 4)) +
                           QLatin1Char('-') + pad(local.month, 2) + QLatin1Char('-') + pad(local.day, 2);
    const bool withSeconds = birthTob.split(QLatin1Char(':')).size() >= 3;
    QString newTob = pad(local.hour, 2) + QLatin1Char(':') + pad(local.minute, 2);
    if (withSeconds) newTob += QLatin1Char(':') + pad(local.second, 2);

    KundliInput relocated = input.relocateTo(newDob, newPlace, newZoneName, newTob, newLatitude,
                                             newLongitude, newZone);

    CivilDateTime wall = local;
    wall.msec = 0; // the ascendant takes whole fields of the new wall clock
    const double asc = AstroCalc::siderealAscendantAt(universalTimeMs(wall, newZone), newLatitude, newLongitude);
    const int ascNo = getSignNoFromDegree(asc);

    QList<Planet> planets;
    planets.reserve(natal.planets.size());
    // The instant is unchanged, so signs and degrees stay and only houses move: sign 5 is house 5
    // from ascendant sign 1, but house 3 from sign 3.
    for (const Planet &p : natal.planets)
        planets.append(p.copyWith({.house = posMod(p.signNo - ascNo + 12, 12) + 1}));

    const int d60 = vargaSign(60, asc);
    QJsonObject d60Asc;
    d60Asc.insert(QStringLiteral("sign_no"), d60);
    d60Asc.insert(QStringLiteral("sign"), signNameOfNumber(d60));

    QList<D60PlanetInfo> d60Planets;
    d60Planets.reserve(natal.d60Planets.size());
    for (D60PlanetInfo d : natal.d60Planets) {
        // A number below 1 is no sign, so such an entry keeps the house it came with.
        if (d.signNo >= 1) d.house = posMod(d.signNo - d60 + 12, 12) + 1;
        d60Planets.append(d);
    }

    // Works on a copy; the natal chart is left as it was.
    KundliResult result = natal.copyWith(getSignNameFromDegree(asc), ascNo, d60Asc, d60Planets, planets,
                                         signDeg(asc));
    return {std::move(relocated), std::move(result)};
}

const std::array<QString, 27> &LocalKundliCalculator::nakshatraNames() { return nakshatraNameTable(); }

} // namespace vt
