#pragma once
#include "services/http_client.h"

#include <QList>
#include <memory>

namespace vt::test {

// The network seam with a count of the exchanges that have ended, so that a
// test waits for the reply it means (and checks "nothing happened" once it
// has landed), and the time-out each exchange asked for. A `limitMs` caps
// the time-outs: a test reaches a time-out the program sets at seconds in a
// fraction of one.
class WatchedHttp final : public Http {
public:
    explicit WatchedHttp(int limitMs = 0, std::shared_ptr<Http> inner = std::make_shared<NetworkHttp>())
        : m_inner(std::move(inner)), m_limitMs(limitMs) {}

    QCoro::Task<HttpResponse> send(HttpRequest request) override {
        asked.append(request.timeoutMs);
        if (m_limitMs > 0 && (request.timeoutMs <= 0 || request.timeoutMs > m_limitMs)) request.timeoutMs = m_limitMs;
        ++started;
        HttpResponse response = co_await m_inner->send(std::move(request));
        ++ended;
        co_return response;
    }

    int started = 0;
    int ended = 0;
    QList<int> asked; // the time-out of each exchange, as the caller set it

private:
    std::shared_ptr<Http> m_inner;
    int m_limitMs;
};

} // namespace vt::test
