/*
 * Runs the HTTP client against an in-process fake server and checks both what the caller gets back
 * and what went over the wire. Each test registers its replies first, then blocks on the coroutine
 * with QCoro::waitFor, which keeps the event loop turning so that server and client can both work
 * in one thread. The cases separate an HTTP answer, whatever its status, from a transport error, a
 * timeout and a cancellation.
 */
#include "services/http_client.h"
#include "support/fake_server.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;

TEST(NetworkHttp, SendsAndRecords) {
    FakeServer server;
    server.on("POST", "/index.php?endpoint=auth/login", FakeReply::json(QJsonObject{{"success", true}}));
    NetworkHttp http;
    const HttpResponse r = QCoro::waitFor(
        http.postJson(server.url("/index.php?endpoint=auth/login"), "{\"a\":1}", 5000, {{"X-Test", "1"}}));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"success\":true}");
    // Stops the test here if nothing was recorded, because first() on an empty list is not
    // allowed.
    ASSERT_EQ(server.requests().size(), 1);
    const auto req = server.requests().first();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/index.php");
    EXPECT_EQ(req.query.queryItemValue("endpoint"), "auth/login");
    EXPECT_EQ(req.header("x-test"), "1");
    // The caller passed only X-Test, so this header has to come from postJson itself.
    EXPECT_EQ(req.header("content-type"), "application/json");
    EXPECT_EQ(req.body, "{\"a\":1}");
}

TEST(NetworkHttp, ErrorStatusIsAnAnswerNotATransportError) {
    FakeServer server;
    NetworkHttp http;
    const HttpResponse r = QCoro::waitFor(http.get(server.url("/nowhere"), 5000));
    EXPECT_EQ(r.status, 404);
    // A 404 leaves error at None while ok() is false, so callers that look at error alone would
    // take it for success.
    EXPECT_EQ(r.error, HttpResponse::Error::None);
    EXPECT_FALSE(r.ok());
}

TEST(NetworkHttp, WholeExchangeLimitCoversSlowHeadersAndStalledBodies) {
    FakeServer server;
    FakeReply slow = FakeReply::json(QJsonObject{});
    slow.delayMs = 2000;
    server.on("GET", "/slow", slow);
    FakeReply stalled = FakeReply::raw(QByteArray(1000, 'x'));
    stalled.stallAfterBytes = 10;
    server.on("GET", "/stalled", stalled);
    NetworkHttp http;
    for (const char *path : {"/slow", "/stalled"}) {
        QElapsedTimer t;
        t.start();
        const HttpResponse r = QCoro::waitFor(http.get(server.url(path), 300));
        EXPECT_EQ(r.error, HttpResponse::Error::Timeout) << path;
        // The bound lies above the 300 ms limit but below the 2000 ms delay, so waiting for the
        // slow reply would fail it.
        EXPECT_LT(t.elapsed(), 1500) << path;
    }
}

TEST(NetworkHttp, DroppedConnectionIsANetworkError) {
    FakeServer server;
    FakeReply drop;
    drop.dropConnection = true;
    server.on("GET", "/drop", drop);
    NetworkHttp http;
    const HttpResponse r = QCoro::waitFor(http.get(server.url("/drop"), 3000));
    EXPECT_EQ(r.error, HttpResponse::Error::Network);
    EXPECT_EQ(r.status, 0);
}

TEST(NetworkHttp, FormBodyEscapesPlusAndSpaces) {
    FakeServer server;
    server.on("POST", "/form", FakeReply::json(QJsonObject{}));
    NetworkHttp http;
    QCoro::waitFor(http.postForm(server.url("/form"), {{"q", "a b+c&d"}}, 3000));
    ASSERT_EQ(server.requests().size(), 1);
    // A raw & would end the value at "a b+c", and a raw + would be read as a space in form data.
    EXPECT_EQ(server.requests().first().form().queryItemValue("q", QUrl::FullyDecoded), "a b+c&d");
}

TEST(NetworkHttp, CancelEndsTheExchangeAtOnce) {
    FakeServer server;
    FakeReply slow = FakeReply::json(QJsonObject{});
    slow.delayMs = 2000;
    server.on("GET", "/slow", slow);
    NetworkHttp http;
    for (const bool before : {false, true}) {
        HttpRequest request;
        request.url = server.url("/slow");
        request.timeoutMs = 5000;
        request.cancel = std::make_shared<HttpCancel>();
        // Covers a token cancelled before sending and one cancelled in flight. The timer's lambda
        // holds its own shared pointer, so the token outlives the loop pass if needed.
        if (before) request.cancel->cancel();
        else QTimer::singleShot(100, [c = request.cancel] { c->cancel(); });
        QElapsedTimer t;
        t.start();
        const HttpResponse r = QCoro::waitFor(http.send(request));
        EXPECT_EQ(r.error, HttpResponse::Error::Network) << before;
        EXPECT_EQ(r.status, 0) << before;
        EXPECT_LT(t.elapsed(), 1000) << before;
    }
    // Cancelling after the answer came changes nothing.
    server.on("GET", "/fast", FakeReply::json(QJsonObject{{"ok", true}}));
    HttpRequest done;
    done.url = server.url("/fast");
    done.cancel = std::make_shared<HttpCancel>();
    const HttpResponse r = QCoro::waitFor(http.send(done));
    done.cancel->cancel();
    EXPECT_TRUE(r.ok());
}
