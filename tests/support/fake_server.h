#pragma once
#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <utility>

class QTcpServer;
class QTcpSocket;

// A real HTTP/1.1 server on 127.0.0.1 (random port) that answers from fixtures
// and records every request, so tests check both what was sent and what the
// code did with the answer. It can also answer slowly, stall a body, leave out
// Content-Length or drop the connection.
namespace vt::test {

struct RecordedRequest {
    QByteArray method;
    QString path;  // without the query
    QUrlQuery query;
    QMap<QByteArray, QByteArray> headers; // keys lower-cased
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    QUrlQuery form() const { return QUrlQuery(QString::fromUtf8(body).replace(QLatin1Char('+'), QLatin1Char(' '))); }
};

struct FakeReply {
    int status = 200;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray contentType = "application/json";
    int delayMs = 0;             // wait before sending anything
    int stallAfterBytes = -1;    // send this many body bytes, then go silent
    bool omitContentLength = false; // end the body by closing the connection
    bool dropConnection = false;    // close without answering

    static FakeReply json(const QJsonValue &v, int status = 200);
    static FakeReply raw(QByteArray body, int status = 200, QByteArray contentType = "application/json");
};

class FakeServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<FakeReply(const RecordedRequest &)>;

    FakeServer();
    ~FakeServer() override;

    quint16 port() const;
    // http://127.0.0.1:<port><path>
    QUrl url(const QString &path = QString()) const;
    QString base() const;

    // Route "METHOD /path" or "METHOD /path?key=value": a route with a query
    // matches when each of its query items is present with that value.
    void on(const QByteArray &method, const QString &route, FakeReply reply);
    void on(const QByteArray &method, const QString &route, Handler handler);
    // One-shot replies, used before the route's standing reply.
    void enqueue(const QByteArray &method, const QString &route, FakeReply reply);

    QList<RecordedRequest> requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QString &path) const;
    void clearRequests() { m_requests.clear(); }
    // Wait (spinning the event loop) until n requests have arrived.
    bool waitForRequests(int n, int timeoutMs = 5000) const;

private:
    struct Route {
        QByteArray method;
        QString path;
        QUrlQuery query;
        Handler handler;
        QList<FakeReply> queue;
    };
    Route *findRoute(const RecordedRequest &r);
    void onConnection();
    void onReadable(QTcpSocket *s);
    void respond(QTcpSocket *s, const FakeReply &reply);

    QTcpServer *m_server;
    QList<Route> m_routes;
    QList<RecordedRequest> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace vt::test
