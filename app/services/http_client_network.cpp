/*
 * Runs one HTTP exchange on a QNetworkAccessManager as a coroutine and turns its outcome into an
 * HttpResponse. Timeout and cancel both abort the reply, which ends the single wait, and a local
 * flag records whether the timer did it. A manager is created and later deleted here just when the
 * caller passes none.
 */
#include "services/http_client.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

// The network side of the seam, apart so the engines link without Qt Network.
namespace vt {

NetworkHttp::NetworkHttp(QNetworkAccessManager *nam)
    : m_nam(nam ? nam : new QNetworkAccessManager()), m_owned(nam == nullptr) {}

NetworkHttp::~NetworkHttp() {
    if (m_owned) delete m_nam;
}

QCoro::Task<HttpResponse> NetworkHttp::send(HttpRequest request) {
    QNetworkRequest nr(request.url);
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto &[k, v] : request.headers) nr.setRawHeader(k, v);

    // The QPointer turns null if the reply is deleted during the wait, which is tested before the
    // reply is read.
    QPointer<QNetworkReply> reply =
        request.body.isEmpty() && request.method == "GET"
            ? m_nam->get(nr)
            : m_nam->sendCustomRequest(nr, request.method, request.body);

    // An already cancelled request aborts here, before the wait, hence the isFinished test further
    // down.
    if (request.cancel)
        request.cancel->onCancel([reply] {
            if (reply) reply->abort();
        });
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
    // Drops the hook, so a later cancel no longer reaches this finished reply.
    if (request.cancel) request.cancel->onCancel({});

    HttpResponse out;
    if (!reply) {
        out.error = HttpResponse::Error::Network;
        out.errorText = QStringLiteral("request destroyed");
        co_return out;
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto &pair : reply->rawHeaderPairs()) out.headers.append(std::pair<QByteArray, QByteArray>(pair.first, pair.second));
    out.body = reply->readAll();
    // Tested first because an aborted reply reports an error too. A 404 keeps its status and
    // Error::None, so callers need ok().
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
