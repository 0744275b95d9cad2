#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QCoroTask>
#include <functional>
#include <memory>
#include <utility>

class QNetworkAccessManager;

// The one HTTP seam. Every exchange has a limit on its whole duration (not
// only on inactivity); failures come back as a response, never as exceptions.
namespace vt {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// Lets the caller abort an exchange it no longer wants (a search overtaken by
// a newer one). The transport registers how to abort while the exchange runs;
// an aborted exchange ends at once as a network failure.
class HttpCancel {
public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    // Called at once when already cancelled; an empty hook unregisters.
    void onCancel(std::function<void()> hook);

private:
    bool m_cancelled = false;
    std::function<void()> m_hook;
};

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    HeaderList headers;
    QByteArray body;
    int timeoutMs = 30000; // whole exchange; 0 or less means no limit
    std::shared_ptr<HttpCancel> cancel; // optional
};

struct HttpResponse {
    enum class Error { None, Timeout, Network };
    int status = 0; // 0 when no HTTP answer arrived
    QByteArray body;
    HeaderList headers;
    Error error = Error::None;
    QString errorText;

    bool ok() const { return error == Error::None && status >= 200 && status < 300; }
    QByteArray header(const QByteArray &name) const;
};

class Http {
public:
    virtual ~Http() = default;
    virtual QCoro::Task<HttpResponse> send(HttpRequest request) = 0;

    QCoro::Task<HttpResponse> get(QUrl url, int timeoutMs, HeaderList headers = {});
    QCoro::Task<HttpResponse> postJson(QUrl url, QByteArray json, int timeoutMs, HeaderList headers = {});
    QCoro::Task<HttpResponse> postForm(QUrl url, QList<std::pair<QString, QString>> fields, int timeoutMs,
                                       HeaderList headers = {});
};

// QNetworkAccessManager-backed implementation.
class NetworkHttp final : public Http {
public:
    explicit NetworkHttp(QNetworkAccessManager *nam = nullptr);
    ~NetworkHttp() override;
    QCoro::Task<HttpResponse> send(HttpRequest request) override;
    QNetworkAccessManager *manager() const { return m_nam; }

private:
    QNetworkAccessManager *m_nam;
    bool m_owned;
};

} // namespace vt
