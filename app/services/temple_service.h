#pragma once
#include "models/temple_model.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <memory>

// The observable temple list handed down from the application root: the
// built-in temples until the maker's web host delivers its list.
namespace vt {

class Http;

class TempleService : public QObject {
    Q_OBJECT
public:
    static TempleService &instance();
    // host empty: the build constant.
    explicit TempleService(std::shared_ptr<Http> http = {}, QString host = {}, QObject *parent = nullptr);

    // The transport of the process-wide instance (the root sets it).
    void setHttp(std::shared_ptr<Http> http) { m_http = std::move(http); }
    QString host() const { return m_host; }

    const QList<TempleModel> &temples() const { return m_temples; }
    bool isBuiltIn() const { return m_builtIn; }
    // Notifies when a request starts and again when it ends; an unforced call
    // after the server's list has been taken does nothing.
    QCoro::Task<QList<TempleModel>> fetchTemples(bool forceRefresh = false);

signals:
    void changed();

private:
    std::shared_ptr<Http> m_http;
    QString m_host;
    QList<TempleModel> m_temples;
    bool m_builtIn = true;
};

} // namespace vt
