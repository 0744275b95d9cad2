#pragma once
#include <QJsonArray>
#include <QObject>

// The observable temple list handed down from the application root. The
// devotional pages fill it; until they exist it is a working service whose
// list is empty.
namespace vt {

class TempleService : public QObject {
    Q_OBJECT
public:
    static TempleService &instance();
    explicit TempleService(QObject *parent = nullptr) : QObject(parent) {}

    const QJsonArray &temples() const { return m_temples; }
    bool isLoading() const { return m_loading; }
    void setTemples(QJsonArray list);

signals:
    void changed();

private:
    QJsonArray m_temples;
    bool m_loading = false;
};

} // namespace vt
