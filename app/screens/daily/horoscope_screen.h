#pragma once
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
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
    // The page is built once; render() sets it from the state (and again in a new language).
    void buildPage(QVBoxLayout *body);
    void render();

    const AppServices &m_services;
    QString m_sign;
    QString m_period = QStringLiteral("Today");
    int m_category = 0;
    bool m_loading = false;
    bool m_fallback = false;
    std::optional<QJsonObject> m_data;
    quint64 m_seq = 0;
    QList<QPushButton *> m_signButtons, m_periodButtons, m_categoryButtons;
    QLabel *m_symbol = nullptr, *m_name = nullptr, *m_dates = nullptr, *m_line = nullptr;
    QProgressBar *m_busy = nullptr;
    QLabel *m_notice = nullptr, *m_guidance = nullptr, *m_text = nullptr, *m_remedyTitle = nullptr, *m_remedy = nullptr;
    QList<QLabel *> m_attributes; // lucky number, lucky colour
};

} // namespace vt
