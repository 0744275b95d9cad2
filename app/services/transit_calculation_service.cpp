/*
 * Gives the positions and flags of nine bodies for a moment, from the web service or from local
 * calculation. getTransitPositions() tries the service if asked and falls back to
 * calculateLocalPlanets() when no usable planets come back. The local path turns the moment into a
 * Julian day, then into raw positions, and planetsFromPositions() derives the flags from longitude
 * and speed. The result names the source that was used.
 */
#include "services/transit_calculation_service.h"

#include "build_config.h"
#include "services/http_client.h"
#include "services/local_kundli_calculator.h"
#include "utils/astro_calc.h"
#include "utils/astro_kp.h"
#include "utils/ephemeris.h"
#include "utils/json_read.h"
#include "utils/numeric.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>
#include <cmath>

Q_LOGGING_CATEGORY(lcTransit, "vt.transit")

namespace vt {

namespace {

// The order is shared with kSlotNames and with the entries of TransitPositions. Changing one alone
// would attach names and rules to the wrong body.
enum Slot { Sun, Moon, Rahu, Ketu, Mars, Jupiter, Saturn, Mercury, Venus };
const char *const kSlotNames[9] = {"Sun", "Moon", "Rahu", "Ketu", "Mars", "Jupiter", "Saturn", "Mercury", "Venus"};

constexpr double kNodeSpeed = TransitCalculator::kNodeSpeed;


QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

const char *const TransitCalculationService::kServerSourceText =
    "Synced from Swiss Ephemeris Cloud Server (BPHS High-Precision Engine)";
const char *const TransitCalculationService::kLocalSourceText =
    "Calculated locally via Astronomical Ephemeris Engine (Offline)";

QString transitEngineSourceText(TransitEngineSource s) {
    return s == TransitEngineSource::serverFailover ? QStringLiteral("TransitEngineSource.serverFailover")
                                                    : QStringLiteral("TransitEngineSource.localPrimary");
}

// The transport is held by reference, so it must outlive this object and its running requests.
TransitCalculationService::TransitCalculationService(Http &http, QString baseUrl)
    : m_http(http), m_baseUrl(baseUrl.isEmpty() ? QString::fromUtf8(build::kTransitBaseUrl) : std::move(baseUrl)) {}

// Fractions of a second are dropped. For example, 05:30 on 5 January 2026 at UTC+05:30 becomes
// 2026-01-05T00:00:00Z.
QString TransitCalculationService::serverDateTimeText(const QDateTime &moment) {
    // The "Z" promises universal time, so the fields are the moment's in UTC.
    const QDateTime utc = moment.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return QString::number(d.year()) + QLatin1Char('-') + twoDigits(d.month()) + QLatin1Char('-') +
           twoDigits(d.day()) + QLatin1Char('T') + twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute()) +
           QLatin1Char(':') + twoDigits(t.second()) + QLatin1Char('Z');
}

// The moment is taken by value because the coroutine needs it again after the wait, for the
// fallback. An error is logged before falling back; a missing or empty planet list falls back
// without a log line.
QCoro::Task<TransitCalculationResult> TransitCalculationService::getTransitPositions(bool useServer,
                                                                                      QDateTime moment) {
    if (useServer && moment.isValid()) {
        const FetchOutcome outcome = co_await fetchFromServer(moment);
        if (!outcome.error.isEmpty()) {
            qCDebug(lcTransit).noquote()
                << QStringLiteral("Server transit fetch failed (%1), falling over to local engine.").arg(outcome.error);
        } else if (outcome.planets && !outcome.planets->isEmpty()) {
            co_return TransitCalculationResult{*outcome.planets, TransitEngineSource::serverFailover,
                                               QString::fromUtf8(kServerSourceText)};
        }
    }
    co_return TransitCalculationResult{calculateLocalPlanets(moment), TransitEngineSource::localPrimary,
                                       QString::fromUtf8(kLocalSourceText)};
}

// Three outcomes are told apart: planets, an error text, or neither. A status other than 200, a
// JSON null and an absent or null "planets" give neither; a transport error or a reply of the
// wrong shape gives an error text.
QCoro::Task<TransitCalculationService::FetchOutcome> TransitCalculationService::fetchFromServer(QDateTime moment) {
    QUrl url(m_baseUrl + QStringLiteral("/transit_positions.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("datetime"), serverDateTimeText(moment));
    url.setQuery(query);

    const HttpResponse r = co_await m_http.get(url, kTimeoutMs);
    if (r.error != HttpResponse::Error::None)
        co_return FetchOutcome{std::nullopt, r.errorText.isEmpty() ? QStringLiteral("request failed") : r.errorText};
    if (r.status != 200) co_return FetchOutcome{};

    bool ok = false;
    const QJsonValue data = json::parseValue(r.body, &ok);
    if (!ok) co_return FetchOutcome{std::nullopt, QStringLiteral("reply is not JSON")};
    if (data.isNull()) co_return FetchOutcome{};
    if (!data.isObject()) co_return FetchOutcome{std::nullopt, QStringLiteral("reply is not a JSON object")};
    const QJsonValue list = data.toObject().value(QLatin1String("planets"));
    if (list.isUndefined() || list.isNull()) co_return FetchOutcome{};
    if (!list.isArray()) co_return FetchOutcome{std::nullopt, QStringLiteral("\"planets\" is not a list")};

    QList<Planet> planets;
    for (const QJsonValue &v : list.toArray()) {
        Planet p = Planet::fromJson(v);
        // A flag already set by the reply is kept; this step can only raise it. Both bounds count,
        // so 120 and 135 qualify and 135.1 does not.
        if (p.name == QLatin1String("Jupiter") && !p.isAtichari) {
            const double l = p.effectiveFullDegree();
            if (l >= 120 && l <= 135) p = p.copyWith({.isAtichari = true});
        }
        planets.append(p);
    }
    co_return FetchOutcome{planets, {}};
}

TransitPositions TransitCalculationService::computeSiderealPositions(double jdUT) {
    return TransitCalculator::siderealPositions(jdUT);
}

// The range check uses the UTC year, but the year passed on is the moment's own. At UTC-05:00,
// 22:00 on 31 December 2027 is checked as 2028 and passed on as 2027.
QList<Planet> TransitCalculationService::calculateLocalPlanets(const QDateTime &moment) {
    if (!moment.isValid()) return {};
    if (!ephem::coversYear(moment.toUTC().date().year())) return {};
    return planetsFromPositions(computeSiderealPositions(TransitCalculator::julianDayUT(moment)),
                                moment.date().year());
}

// The positions must be in Slot order. The Sun's longitude is read first because the combustion
// tests of Mercury and Venus compare against it.
QList<Planet> TransitCalculationService::planetsFromPositions(const TransitPositions &pos, int yearAsPassed) {
    QList<Planet> out;
    out.reserve(9);
    const double sunL = pos[Sun].longitude;
    for (int i = 0; i < 9; ++i) {
        const QString name = QLatin1String(kSlotNames[i]);
        const TransitBody &b = pos[static_cast<size_t>(i)];
        const double s = b.speed;
        bool retro = false;
        bool combust = false;
        bool atichari = false;
        double speed = s;
        switch (i) {
        case Sun:
        case Moon: break;
        case Rahu:
        case Ketu:
            // The nodes are marked retrograde whatever speed came in, and carry the fixed node
            // speed instead of the computed one.
            retro = true;
            speed = kNodeSpeed;
            break;
        default: {
            // The true daily motion decides retrogression.
            retro = s < 0;
            // The raw difference can run across 0 degrees, hence the second bound. With the Sun at
            // 358 and Mercury at 5 it is 353, above 346, so the true distance of 7 counts as
            // combust. Venus uses 10 and 350 in the same way. For the other three, a direct motion
            // above the planet's own limit sets atichari; Jupiter also gets it between 120 and 135
            // degrees in 2026 and 2027, so 125 degrees at speed 0.05 is flagged in 2026 but not in
            // 2025.
            const double delta = sunL - b.longitude;
            if (i == Mercury) combust = delta == 0 || std::fabs(delta) < 14 || std::fabs(delta) > 346;
            else if (i == Venus) combust = delta == 0 || std::fabs(delta) < 10 || std::fabs(delta) > 350;
            else if (i == Jupiter)
                atichari = !retro && (s > 0.09 || (b.longitude >= 120 && b.longitude <= 135 &&
                                                   (yearAsPassed == 2026 || yearAsPassed == 2027)));
            else if (i == Saturn) atichari = !retro && s > 0.045;
            else if (i == Mars) atichari = !retro && s > 0.7;
            break;
        }
        }
        out.append(buildPlanet(name, retro, combust, b.longitude, speed, atichari));
    }
    return out;
}

Planet TransitCalculationService::buildPlanet(const QString &name, bool retrograde, bool combust, double longitude,
                                              double speed, bool isAtichari) {
    // The chart engine's planet record, houses counted from Aries, with the motion kept.
    Planet p = LocalKundliCalculator::createPlanet(name, 1, retrograde, combust, longitude, isAtichari);
    // Rounding comes after the flags were decided on the full value. Jupiter at 0.09004 passes the
    // 0.09 limit although 0.09 is stored.
    p.dailySpeed = roundTo(speed, 4);
    return p;
}

} // namespace vt
