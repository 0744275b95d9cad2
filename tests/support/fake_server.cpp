/*
 * Listens on a loopback port, parses HTTP requests out of the bytes each socket delivers, and
 * answers them from routes a test registers beforehand. Bytes collect in a buffer per socket until
 * a full request is there; it is then recorded, matched to a route and answered from that route's
 * queue, its handler or a 404. Sockets, timers and handlers all run from the event loop of the
 * server's thread, so a test must keep that loop turning while it waits.
 */
#include "support/fake_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vt::test {

FakeReply FakeReply::json(const QJsonValue &v, int status) {
    FakeReply r;
    r.status = status;
    if (v.isObject()) r.body = QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    else if (v.isArray()) r.body = QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    else {
        // QJsonDocument takes only an object or an array at top level, so a bare value is written
        // inside an array and the brackets are cut off: true becomes [true], then true.
        QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        r.body = wrapped.mid(1, wrapped.size() - 2);
    }
    return r;
}

FakeReply FakeReply::raw(QByteArray body, int status, QByteArray contentType) {
    FakeReply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

FakeServer::FakeServer() : m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &FakeServer::onConnection);
    // Port 0 lets the system pick a free port; port() and base() report the one chosen.
    m_server->listen(QHostAddress::LocalHost, 0);
}

FakeServer::~FakeServer() = default;

quint16 FakeServer::port() const { return m_server->serverPort(); }

QString FakeServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

QUrl FakeServer::url(const QString &path) const { return QUrl(base() + path); }

static std::pair<QString, QUrlQuery> splitRoute(const QString &route) {
    const int q = route.indexOf(QLatin1Char('?'));
    // A route without a query gets an empty one, which findRoute() accepts for whatever query a
    // request carries.
    if (q < 0) return {route, QUrlQuery()};
    return {route.left(q), QUrlQuery(route.mid(q + 1))};
}

void FakeServer::on(const QByteArray &method, const QString &route, FakeReply reply) {
    on(method, route, [reply](const RecordedRequest &) { return reply; });
}

void FakeServer::on(const QByteArray &method, const QString &route, Handler handler) {
    auto [path, query] = splitRoute(route);
    for (auto &r : m_routes) {
        // Queries are compared as text here, so a=1&b=2 and b=2&a=1 are two routes. A match swaps
        // the handler only and leaves queued replies in place.
        if (r.method == method && r.path == path && r.query.query() == query.query()) {
            r.handler = std::move(handler);
            return;
        }
    }
    m_routes.append(Route{method, path, query, std::move(handler), {}});
}

void FakeServer::enqueue(const QByteArray &method, const QString &route, FakeReply reply) {
    auto [path, query] = splitRoute(route);
    for (auto &r : m_routes) {
        if (r.method == method && r.path == path && r.query.query() == query.query()) {
            r.queue.append(std::move(reply));
            return;
        }
    }
    // A route made here has no handler: once its queue is used up, it answers 404 with "no reply".
    m_routes.append(Route{method, path, query, {}, {std::move(reply)}});
}

QList<RecordedRequest> FakeServer::requestsTo(const QString &path) const {
    QList<RecordedRequest> out;
    for (const auto &r : m_requests)
        if (r.path == path) out.append(r);
    return out;
}

bool FakeServer::waitForRequests(int n, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    // Counts what m_requests holds now, including requests that came before the call, and returns
    // at once if that is enough.
    while (m_requests.size() < n && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_requests.size() >= n;
}

FakeServer::Route *FakeServer::findRoute(const RecordedRequest &req) {
    Route *best = nullptr;
    // Starting below zero lets a route with no query items win when nothing more specific fits.
    // With /p and /p?a=1 registered, a request for /p?a=1&b=2 takes the second, as 1 item beats 0;
    // on a tie the earlier route stays.
    int bestItems = -1;
    for (auto &r : m_routes) {
        if (r.method != req.method || r.path != req.path) continue;
        bool match = true;
        for (const auto &[k, v] : r.query.queryItems(QUrl::FullyDecoded))
            if (req.query.queryItemValue(k, QUrl::FullyDecoded) != v) match = false;
        const int items = static_cast<int>(r.query.queryItems().size());
        if (match && items > bestItems) {
            best = &r;
            bestItems = items;
        }
    }
    return best;
}

void FakeServer::onConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadable(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_buffers.remove(s);
            // Deleted later because this runs inside a signal of the socket itself.
            s->deleteLater();
        });
    }
}

void FakeServer::onReadable(QTcpSocket *s) {
    QByteArray &buf = m_buffers[s];
    buf += s->readAll();
    // One read may bring part of a request or several at once, so the loop goes on until the
    // buffer holds no complete one.
    for (;;) {
        const int headEnd = buf.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        const QList<QByteArray> lines = buf.left(headEnd).split('\n');
        RecordedRequest req;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        const QUrl target(QString::fromUtf8(first.value(1)));
        req.path = target.path();
        req.query = QUrlQuery(target.query(QUrl::FullyEncoded));
        qsizetype length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0) continue;
            const QByteArray key = line.left(colon).trimmed().toLower();
            req.headers.insert(key, line.mid(colon + 1).trimmed());
            if (key == "content-length") length = line.mid(colon + 1).trimmed().toLongLong();
        }
        // Nothing has been taken from the buffer yet, so an incomplete body just means parsing the
        // head again on the next read. With a head of 100 bytes and a length of 20, 124 bytes are
        // needed, 4 of them for the blank line.
        if (buf.size() < headEnd + 4 + length) return;
        req.body = buf.mid(headEnd + 4, length);
        buf.remove(0, headEnd + 4 + length);
        // Recorded before the reply is chosen, so delayed, dropped and unmatched requests count
        // too.
        m_requests.append(req);

        FakeReply reply;
        if (Route *route = findRoute(req)) {
            if (!route->queue.isEmpty()) reply = route->queue.takeFirst();
            else if (route->handler) reply = route->handler(req);
            else reply = FakeReply::raw("{\"error\":\"no reply\"}", 404);
        } else {
            reply = FakeReply::raw("{\"error\":\"not found\"}", 404);
        }
        if (reply.delayMs > 0) {
            // The client may hang up during the delay; the guard turns null once the socket is
            // deleted, and the reply is then skipped.
            QPointer<QTcpSocket> guard(s);
            QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
                if (guard) respond(guard, reply);
            });
        } else {
            respond(s, reply);
            // A dropped connection has already removed the buffer `buf` refers to.
            if (!m_buffers.contains(s)) return;
        }
    }
}

static QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

void FakeServer::respond(QTcpSocket *s, const FakeReply &reply) {
    if (reply.dropConnection) {
        s->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty()) head += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto &[k, v] : reply.headers) head += k + ": " + v + "\r\n";
    // The full body size is announced even when the body will stall, which keeps the client
    // waiting: 200 bytes with a stall after 0 promises 200 and sends none.
    if (!reply.omitContentLength) head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += reply.omitContentLength ? "Connection: close\r\n\r\n" : "\r\n";
    s->write(head);
    if (reply.stallAfterBytes >= 0) {
        s->write(reply.body.left(reply.stallAfterBytes));
        s->flush();
        return; // keep the connection open and silent
    }
    s->write(reply.body);
    s->flush();
    // Without a length, closing marks the end of the body; disconnectFromHost() sends pending data
    // first, whereas abort() would discard it.
    if (reply.omitContentLength) s->disconnectFromHost();
}

} // namespace vt::test
