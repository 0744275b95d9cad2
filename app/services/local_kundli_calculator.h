#pragma once
#include <array>
#include "models/kundli_model.h"
#include "utils/astro_calc.h"

#include <QCoroTask>
#include <QDate>
#include <QLoggingCategory>
#include <QString>
#include <QUrl>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcChart)

namespace vt {

class Http;
class Clock;

// The one error the chart engine raises: a date text with a separator that
// splits into fewer than three parts, or a birth year outside the span of
// the ephemeris (ephem::kFirstYear to ephem::kLastYear).
class ChartInputError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A relocated chart: the relocated input and the chart seen from the new place.
struct RelocatedChartBundle {
    KundliInput input;
    KundliResult result;
};

// Options of the server-first calculation.
struct ChartServerOptions {
    QString ayanamsa = QStringLiteral("1");
    QString place;
    double timezone = 5.5;
    QUrl baseUrl;                 // empty: the product web host (build constant)
    const Clock *clock = nullptr; // null: the system clock (cache-breaker only)
    int timeoutMs = 9000;         // the whole exchange
};

// The chart engine: the offline chart from birth data, the server-first
// calculation with its offline fallback, and relocation. Stateless.
class LocalKundliCalculator {
public:
    static constexpr const char *kEngineName = "morvik_local_ephemeris";

    // The offline chart of an input (true node), at the birth place's legal
    // offset at the birth unless the input's offset was given. No wait is needed.
    static KundliResult calculateForInput(const KundliInput &input);

    // The offline chart at once. nodeType "true" selects the true node, any
    // other text the mean node. Throws ChartInputError for a date with a
    // separator but fewer than three parts, or a year the ephemeris does not cover.
    static KundliResult calculateOfflineKundli(const QString &dob, double latitude, double longitude,
                                               const QString &tob, double timezone = 5.5,
                                               const QString &nodeType = QStringLiteral("true"));

    // Asks the chart service first (9 s for the whole exchange) and falls back
    // to the offline chart when it is unreachable, slow or its answer unusable.
    // Only the offline engine's ChartInputError reaches the caller.
    static QCoro::Task<KundliResult> calculateKundliWithFallback(Http &http, QString dob, QString name,
                                                                 QString tob, double latitude,
                                                                 double longitude,
                                                                 ChartServerOptions options = {});

    // The same birth instant seen from another place.
    static RelocatedChartBundle relocateChart(const KundliResult &natal, const KundliInput &input,
                                              const QString &newPlace, const QString &newZoneName,
                                              double newLatitude, double newLongitude, double newZone);

    // dd/MM/yyyy with two-digit day and month; the form of every dasha date.
    static QString formatDashaDate(const QDate &date);

    // The 27 nakshatra names as the engine writes them, from 0° sidereal.
    static const std::array<QString, 27> &nakshatraNames();
    static QString formatDashaDate(const CivilDateTime &date);

    // The engine's reading of birth date and time texts into a local wall
    // clock (unreadable parts take 2000, 1, 1, 12, 0, 0). Throws ChartInputError.
    static CivilDateTime parseDateTime(const QString &dob, const QString &tob);

    // One planet from its sidereal longitude: sign, nakshatra, pada, degrees
    // at full precision (views round them when they show them), whole-sign
    // house from the ascendant sign.
    static Planet createPlanet(const QString &name, int ascendantSignNo, bool retrograde, bool combust,
                               double longitude, bool isAtichari = false);

    // The nine Vimshottari mahadashas from the local birth date-time and the
    // unrounded sidereal Moon longitude, on the bounds of the Vimshottari
    // engine (VimshottariDashaService::mahadashaSpans), dated on that wall clock.
    static QList<Dasha> computeVimshottariDashas(const CivilDateTime &birth, double moonLongitude);

    // Mercury is combust within 14° of the Sun, Venus within 10° (plain
    // difference of sidereal longitudes, so 346° away counts from the other
    // side); no other planet is.
    static bool isCombust(const QString &planet, double sunLongitude, double planetLongitude);
    // Jupiter direct between 120° and 135° sidereal, born in 2026 or 2027.
    static bool isJupiterAtichari(bool retrograde, double jupiterLongitude, int birthYear);

    // Whether an answer body of the chart service would be accepted.
    static std::optional<KundliResult> acceptServerAnswer(int status, const QByteArray &body,
                                                          QString *decodeError = nullptr);
};

} // namespace vt
