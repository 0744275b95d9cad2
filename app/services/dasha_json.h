#pragma once
#include "services/multi_dasha_service.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/moola_dasha.h"

#include <QJsonArray>
#include <QJsonObject>

// JSON forms of the dasha results for tools and logs. Moments are readings of
// the birth place's clock written as "yyyy-MM-ddTHH:mm:ss.zzz" (no zone),
// colours as "#AARRGGBB".
namespace vt::dasha {

QJsonObject toJson(const VimshottariCalculationResult &result);
QJsonObject toJson(const DashaSystemResult &result);
QJsonArray toJson(const QList<StandardMoolaDashaEntry> &timeline);

// Every system of MultiDashaService::systemKeys(), keyed by system key.
QJsonObject allSystemsJson(int ascendantSignNo, const QString &dob, const QList<Planet> &planets,
                           const QList<Dasha> &vimshottariRows, const QString &tob, double zoneHours,
                           const Clock &clock = SystemClock::instance());

} // namespace vt::dasha
