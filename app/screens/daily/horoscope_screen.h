#pragma once
#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QWidget>
#include <optional>

class QVBoxLayout;

// The daily horoscope of one of the twelve signs for one period, from the
// product web host; general guidance, said to be such, when it is not there.
namespace vt {

struct AppServices;

class HoroscopeScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 10000;

    explicit HoroscopeScreen(const AppServices &services, const QString &sign = QStringLiteral("aries"),
                             QWidget *parent = nullptr);

    const QString &sign() const { return m_sign; }
    const QString &period() const { return m_period; }
    bool isLoading() const { return m_loading; }
    bool showsFallback() const { return m_fallback; }

    void selectSign(const QString &key);
    void selectPeriod(const QString &period);
    void selectCategory(int index);
    QCoro::Task<void> fetch();

private:
    void rebuild();

    const AppServices &m_services;
    QString m_sign;
    QString m_period = QStringLiteral("Today");
    int m_category = 0;
    bool m_loading = false;
    bool m_fallback = false;
    std::optional<QJsonObject> m_data;
    quint64 m_seq = 0;
    QVBoxLayout *m_body = nullptr;
};

} // namespace vt
