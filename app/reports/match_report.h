#pragma once
#include <QJsonObject>
#include <QString>

// The Ashtakoota matchmaking quick report (A4, one page).
namespace vt::report {

// The groom's and bride's names as the screen's fields hold them (blank
// falls back to the result map's names), and the calculator's result map.
QString matchMakingHtml(const QString &groomName, const QString &brideName, const QJsonObject &result);
// "<groom>_and_<bride>" of the names the report prints.
QString matchNamePart(const QString &groomName, const QString &brideName, const QJsonObject &result);

} // namespace vt::report
