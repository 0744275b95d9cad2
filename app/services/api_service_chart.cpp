// Chart calculation for callers that want the server's chart map (the
// matchmaking screen): the server first, the offline engine when it fails.
#include "services/api_service.h"

#include "services/api_service_detail.h"
#include "services/clock.h"
#include "services/local_kundli_calculator.h"
#include "utils/numeric.h"

namespace vt {

// Gets a birth chart as a JSON map, from the product host if it answers in time and otherwise from
// the offline calculator. calculateChart posts the birth details as a form and returns the reply's
// object unchanged; every other outcome falls through to _offlineChart. That method runs the
// calculation without suspending and copies the result into a map with snake_case keys. Nothing in
// the session is read or changed, so no login is needed.
QCoro::Task<QJsonObject> ApiService::calculateChart(QString dob, QString tob, double latitude, double longitude) {
    // The current time in milliseconds changes the address from call to call, so a reply cached
    // under an earlier address does not match.
    const QUrl url(m_productBase + QStringLiteral("/api/calculate.php?t=") + QString::number(m_clock.now().toMSecsSinceEpoch()));
    const QList<std::pair<QString, QString>> fields{{QStringLiteral("dob"), dob},
                                                    {QStringLiteral("tob"), tob},
                                                    {QStringLiteral("lat"), numText(latitude)},
                                                    {QStringLiteral("lon"), numText(longitude)},
                                                    {QStringLiteral("ayanamsa"), QStringLiteral("1")},
                                                    {QStringLiteral("node_type"), QStringLiteral("true")}};
    const HttpResponse reply = co_await m_http.postForm(url, fields, m_config.chartTimeoutMs);
    // The first character is tested before parsing, which turns away HTML pages and JSON arrays
    // sent with status 200. Text that starts with a brace but does not parse leaves ok false and
    // also ends in the offline chart.
    if (reply.error == HttpResponse::Error::None && reply.status == 200 && reply.body.trimmed().startsWith('{')) {
        bool ok = false;
        const QJsonObject chart = json::parseObject(reply.body, &ok);
        if (ok) co_return chart; // its "success" is not examined
    }
    qCDebug(lcApi) << "Chart service unavailable; computing the chart offline";
    co_return _offlineChart(dob, tob, latitude, longitude);
}

QJsonObject ApiService::_offlineChart(const QString &dob, const QString &tob, double latitude, double longitude) {
    // The birth time comes last here, after the coordinates, unlike in this method's own
    // parameters.
    const KundliResult r = LocalKundliCalculator::calculateOfflineKundli(dob, latitude, longitude, tob);
    QJsonArray planets;
    for (const Planet &p : r.planets) {
        // The planet's name is stored under both "name" and "planet", so a reader of either key
        // finds it.
        planets.append(QJsonObject{{QStringLiteral("name"), p.name},
                                   {QStringLiteral("planet"), p.name},
                                   {QStringLiteral("sign"), p.sign},
                                   {QStringLiteral("sign_no"), p.signNo},
                                   {QStringLiteral("degree"), p.degree},
                                   {QStringLiteral("full_degree"), p.fullDegree},
                                   {QStringLiteral("house"), p.house},
                                   {QStringLiteral("nakshatra"), p.nakshatra},
                                   {QStringLiteral("nakshatra_pada"), p.nakshatraPada},
                                   {QStringLiteral("retrograde"), p.isRetrograde},
                                   {QStringLiteral("combust"), p.isCombust}});
    }
    QJsonArray dashas;
    for (const Dasha &d : r.dashas) {
        dashas.append(QJsonObject{{QStringLiteral("planet"), d.planet},
                                  {QStringLiteral("start_date"), d.startDate},
                                  {QStringLiteral("end_date"), d.endDate},
                                  {QStringLiteral("balance"), d.balance}});
    }
    // "_engine_used" is the mark by which a caller can recognise a chart computed here; a server
    // chart is passed on without adding it.
    return QJsonObject{{QStringLiteral("ascendant_sign"), r.ascendantSign},
                       {QStringLiteral("ascendant_sign_no"), r.ascendantSignNo},
                       {QStringLiteral("ascendant_degree"), r.ascendantDegree},
                       {QStringLiteral("planets"), planets},
                       {QStringLiteral("dashas"), dashas},
                       {QStringLiteral("_engine_used"), QStringLiteral("local_ephemeris")}};
}

} // namespace vt
