#pragma once
#include "models/kundli_model.h"
#include "utils/transit_calculator.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vt {

class Http;

enum class TransitEngineSource { localPrimary, serverFailover };

// "TransitEngineSource.localPrimary" / "TransitEngineSource.serverFailover".
QString transitEngineSourceText(TransitEngineSource s);

struct TransitCalculationResult {
    QList<Planet> planets;
    TransitEngineSource source = TransitEngineSource::localPrimary;
    QString sourceText;
};


// Sidereal positions of the nine grahas at any moment: from the transit-positions
// service when asked and it answers in time, else from the local engine.
class TransitCalculationService {
public:
    static constexpr int kTimeoutMs = 3500;
    static const char *const kServerSourceText;
    static const char *const kLocalSourceText;

    explicit TransitCalculationService(Http &http, QString baseUrl = QString());

    // Never fails: any failure of the service ends in the local engine. An
    // invalid moment sends no request and gives no planets.
    QCoro::Task<TransitCalculationResult> getTransitPositions(bool useServer, QDateTime moment);

    // Sun, Moon, Rahu, Ketu, Mars, Jupiter, Saturn, Mercury, Venus, houses
    // counted from Aries. An invalid moment, or one outside the years of the
    // ephemeris, gives an empty list.
    static QList<Planet> calculateLocalPlanets(const QDateTime &moment);

    // The local engine's positions at a Julian day of universal time.
    static TransitPositions computeSiderealPositions(double jdUT);

    // The planet records with their flags; `yearAsPassed` is the calendar
    // year of the moment before any conversion to UTC.
    static QList<Planet> planetsFromPositions(const TransitPositions &positions, int yearAsPassed);

    // The request's datetime text: the moment in universal time, with a "Z".
    static QString serverDateTimeText(const QDateTime &moment);

private:
    struct FetchOutcome {
        std::optional<QList<Planet>> planets; // nothing: use the local engine quietly
        QString error;                        // non-empty: the exchange failed
    };
    QCoro::Task<FetchOutcome> fetchFromServer(QDateTime moment);
    static Planet buildPlanet(const QString &name, bool retrograde, bool combust, double longitude, double speed,
                              bool isAtichari = false);

    Http &m_http;
    QString m_baseUrl;
};

} // namespace vt
