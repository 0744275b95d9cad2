#include "services/http_client.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

namespace vt {

QByteArray HttpResponse::header(const QByteArray &name) const {
    for (const auto &[k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
    return {};
}

QCoro::Task<HttpResponse> Http::get(QUrl url, int timeoutMs, HeaderList headers) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutMs = timeoutMs;
    r.headers = std::move(headers);
    co_return co_await send(std::move(r));
}

QCoro::Task<HttpResponse> Http::postJson(QUrl url, QByteArray json, int timeoutMs, HeaderList headers) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(json);
    r.timeoutMs = timeoutMs;
    r.headers = std::move(headers);
    r.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    co_return co_await send(std::move(r));
}

QCoro::Task<HttpResponse> Http::postForm(QUrl url, QList<std::pair<QString, QString>> fields, int timeoutMs,
                                         HeaderList headers) {
    QUrlQuery q;
    for (const auto &[k, v] : fields) q.addQueryItem(k, v);
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    // Form encoding: spaces as "+", and "+" itself must be escaped.
    r.body = q.query(QUrl::FullyEncoded).replace("+", "%2B").replace("%20", "+").toUtf8();
    r.timeoutMs = timeoutMs;
    r.headers = std::move(headers);
    r.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/x-www-form-urlencoded"));
    co_return co_await send(std::move(r));
}

NetworkHttp::NetworkHttp(QNetworkAccessManager *nam)
    : m_nam(nam ? nam : new QNetworkAccessManager()), m_owned(nam == nullptr) {}

NetworkHttp::~NetworkHttp() {
    if (m_owned) delete m_nam;
}

QCoro::Task<HttpResponse> NetworkHttp::send(HttpRequest request) {
    QNetworkRequest nr(request.url);
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto &[k, v] : request.headers) nr.setRawHeader(k, v);

    QPointer<QNetworkReply> reply =
        request.body.isEmpty() && request.method == "GET"
            ? m_nam->get(nr)
            : m_nam->sendCustomRequest(nr, request.method, request.body);

    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    if (request.timeoutMs > 0) {
        QObject::connect(&timer, &QTimer::timeout, reply, [&timedOut, reply] {
            timedOut = true;
            if (reply) reply->abort();
        });
        timer.start(request.timeoutMs);
    }
    if (!reply->isFinished()) co_await qCoro(reply.data()).waitForFinished(std::chrono::milliseconds(-1));
    timer.stop();

    HttpResponse out;
    if (!reply) {
        out.error = HttpResponse::Error::Network;
        out.errorText = QStringLiteral("request destroyed");
        co_return out;
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto &pair : reply->rawHeaderPairs()) out.headers.append(std::pair<QByteArray, QByteArray>(pair.first, pair.second));
    out.body = reply->readAll();
    if (timedOut) {
        out.error = HttpResponse::Error::Timeout;
        out.errorText = QStringLiteral("TimeoutException after %1 ms").arg(request.timeoutMs);
        out.status = 0;
    } else if (reply->error() != QNetworkReply::NoError && out.status == 0) {
        out.error = HttpResponse::Error::Network;
        out.errorText = reply->errorString();
    }
    reply->deleteLater();
    co_return out;
}

} // namespace vt
