/*
 * Keeps the temple list, beginning with the built-in temples and swapping in the server's list as
 * a whole. A fetch announces itself through changed(), asks the host, checks the reply and
 * announces its end. When a check fails the current list stays and is returned.
 */
#include "services/temple_service.h"

#include "build_config.h"
#include "services/http_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vt {

namespace {
constexpr int kTimeoutMs = 8000;
}

TempleService &TempleService::instance() {
    static TempleService *s = new TempleService; // lives for the whole process
    return *s;
}

// m_host is declared before m_temples, so the built-in list is built from the finished host.
TempleService::TempleService(std::shared_ptr<Http> http, QString host, QObject *parent)
    : QObject(parent), m_http(std::move(http)),
      m_host(host.isEmpty() ? QString::fromUtf8(build::kTempleBaseUrl) : std::move(host)),
      m_temples(temples::builtIn(m_host)) {}

QCoro::Task<QList<TempleModel>> TempleService::fetchTemples(bool forceRefresh) {
    // A built-in list does not count as fetched, so unforced calls keep asking until a server list
    // is accepted.
    if (!m_temples.isEmpty() && !forceRefresh && !m_builtIn) {
        auto same = m_temples; // co_return moves from what it is given
        co_return same;
    }
    emit changed();
    QString base = m_host;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    HttpResponse r;
    if (m_http) r = co_await m_http->get(QUrl(base + QStringLiteral("/api/temples.php")), kTimeoutMs);
    if (r.error == HttpResponse::Error::None && r.status == 200) {
        const QJsonObject o = QJsonDocument::fromJson(r.body).object();
        const QJsonValue list = o.value(QLatin1String("temples"));
        if (o.value(QLatin1String("status")) == QJsonValue(QStringLiteral("success")) && list.isArray()) {
            QList<TempleModel> parsed;
            bool allObjects = true;
            for (const QJsonValue &v : list.toArray()) {
                if (!v.isObject()) {
                    allObjects = false;
                    break;
                }
                parsed.append(TempleModel::fromJson(v.toObject(), m_host));
            }
            // One entry that is not an object, or an empty list, rejects the whole reply.
            if (allObjects && !parsed.isEmpty()) {
                m_temples = std::move(parsed);
                m_builtIn = false;
            }
        }
    }
    emit changed();
    auto out = m_temples;
    co_return out;
}

} // namespace vt
