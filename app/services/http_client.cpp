/*
 * Packs GET, JSON and form calls into an HttpRequest and hands each to the virtual send, so the
 * helpers work with whichever transport implements it. None of them sets a cancel object, so a
 * caller that needs one fills in an HttpRequest and calls send itself. Cancellation is a one-shot
 * flag with room for a single hook.
 */
#include "services/http_client.h"

#include <QUrlQuery>

namespace vt {

void HttpCancel::cancel() {
    if (m_cancelled) return;
    m_cancelled = true;
    // The hook is moved out before it runs, so it fires once even if it calls back into this
    // object.
    if (auto hook = std::exchange(m_hook, {})) hook();
}

void HttpCancel::onCancel(std::function<void()> hook) {
    if (m_cancelled && hook) hook();
    else m_hook = std::move(hook);
}

QByteArray HttpResponse::header(const QByteArray &name) const {
    // The first match wins; a missing header and an empty one look the same.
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
    // The escaping below depends on its order: "a b+c" becomes a%20b+c, then a%20b%2Bc, then
    // a+b%2Bc.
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

} // namespace vt
