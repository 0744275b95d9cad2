/*
 * Supplies the festivals of the current year from a web API, or from a local calculation when the
 * API gives none. getFestivals returns the cached list if it belongs to the clock's year;
 * otherwise it awaits fetchRemoteFestivals, fills in locally if needed, sorts and caches. Callers
 * share a constant list, so one they hold stays valid after a later year replaces the cache.
 */
#include "services/festival_service.h"
#include "utils/festival_calendar.h"
#include "utils/festival_list.h"

#include "build_config.h"
#include "services/http_client.h"
#include "utils/clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QUrlQuery>
#include <algorithm>

namespace vt {

namespace {

constexpr int kTimeoutMs = 3000;

// Removes all trailing slashes, since the path added later starts with its own.
QString trimmedBase(QString b) {
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    return b;
}

// The body read with the character set the reply declares.
QString decodeBody(const HttpResponse &r) {
    const QByteArray type = r.header("content-type").toLower();
    QByteArray charset;
    const int at = type.indexOf("charset=");
    // From application/json; charset="utf-8" this takes the text after the equals sign up to any
    // semicolon and drops the quotes, leaving utf-8.
    if (at >= 0) charset = type.mid(at + 8).split(';').value(0).trimmed().replace("\"", "");
    if (charset.isEmpty()) charset = type.contains("json") ? "utf-8" : "iso-8859-1";
    QStringDecoder dec(charset.constData());
    // A character set Qt does not know gets the same default as a missing one.
    if (!dec.isValid()) dec = QStringDecoder(type.contains("json") ? "utf-8" : "iso-8859-1");
    return dec.decode(r.body);
}

} // namespace

// The clock is held as a plain pointer and must outlive the service.
HinduFestivalService::HinduFestivalService(std::shared_ptr<Http> http, const Clock *clock, QString apiBase)
    : m_http(std::move(http)), m_clock(clock),
      m_apiBase(trimmedBase(apiBase.isEmpty() ? QString::fromUtf8(build::kApiBaseUrl) : apiBase)) {}

// Only the first call's arguments are used; later calls get the same instance whatever they pass.
HinduFestivalService &HinduFestivalService::instance(std::shared_ptr<Http> http, const Clock *clock) {
    static auto *s = new HinduFestivalService(std::move(http), clock); // lives for the whole process
    return *s;
}

int HinduFestivalService::currentYear() const { return festivalcal::referenceDate(m_clock->now()).year(); }

std::shared_ptr<const QList<HinduFestival>> HinduFestivalService::cached() const {
    return m_cache && m_cacheYear == currentYear() ? m_cache : nullptr;
}

QCoro::Task<std::optional<QList<HinduFestival>>> HinduFestivalService::fetchRemoteFestivals(int year) {
    QUrl url(m_apiBase + QStringLiteral("/customer/festivals"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("year"), QString::number(year));
    q.addQueryItem(QStringLiteral("limit"), QStringLiteral("50"));
    url.setQuery(q);
    const HttpResponse r = co_await m_http->get(url, kTimeoutMs);
    if (r.error != HttpResponse::Error::None) co_return std::nullopt;
    if (r.status != 200) co_return QList<HinduFestival>{};
    const QJsonDocument doc = QJsonDocument::fromJson(decodeBody(r).toUtf8());
    if (!doc.isObject()) co_return std::nullopt;
    const QJsonObject o = doc.object();
    QJsonValue list = o.value(QLatin1String("festivals"));
    // "data" is read only when "festivals" is missing or null.
    if (list.isUndefined() || list.isNull()) list = o.value(QLatin1String("data"));
    if (!list.isArray() || list.toArray().isEmpty()) co_return QList<HinduFestival>{};
    co_return festivals::mergeRemote(list.toArray(), year);
}

QCoro::Task<std::shared_ptr<const QList<HinduFestival>>> HinduFestivalService::getFestivals() {
    // Read once before the request, so a list fetched across New Year is still filed under the
    // year it was built for.
    const int year = currentYear();
    if (auto c = cached()) co_return c;
    QList<HinduFestival> list;
    if (auto remote = co_await fetchRemoteFestivals(year); remote && !remote->isEmpty()) list = *remote;
    if (list.isEmpty()) list = festivals::calculateLocalFestivals(year);
    // Stable, so festivals on the same date keep their incoming order.
    std::stable_sort(list.begin(), list.end(),
                     [](const HinduFestival &a, const HinduFestival &b) { return a.date < b.date; });
    m_cache = std::make_shared<const QList<HinduFestival>>(std::move(list));
    m_cacheYear = year;
    auto out = m_cache; // co_return moves from what it is given
    co_return out;
}

} // namespace vt
