#pragma once
#include "services/http_client.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QVBoxLayout;

// The dashboard: the first tab of the home screen.
namespace vt {

struct AppServices;

struct ZodiacSign {
    QString key, name, symbol, dates;
};

struct ExploreTile {
    QString title, subtitle, icon;
    QRgb color;
    QString route;
};

struct RemedyTile {
    QString icon, title, subtitle, route;
};

struct PanchangValues {
    QString tithi, nakshatra, yoga, karana, sunrise, sunset, moonPhase;
    bool operator==(const PanchangValues &) const = default;
};

struct SnapshotSigns {
    QString sun, moon, ascendant;
    bool fromChart = false;
};

// What the dashboard shows, as pure functions.
struct DashboardModel {
    static const QList<ZodiacSign> &signs();
    // The record for a key, else Aries.
    static const ZodiacSign &sign(const QString &key);
    static const QList<ExploreTile> &exploreTiles();
    static const QList<RemedyTile> &remedyTiles();
    static QJsonObject fallbackPrediction();
    static QString greeting(int hour);
    // Live values win for nakshatra, yoga, karana and the timings; the local tithi wins.
    static PanchangValues mergePanchang(const QJsonObject &local, const QJsonObject &live);
    // Signs of the active chart, else a neutral placeholder (never fixed signs shown as the user's).
    static SnapshotSigns snapshot(const std::optional<QJsonObject> &birthData);
    // category 0 overall, 1 love, 2 career, 3 health, 4 finance.
    static QString predictionText(const std::optional<QJsonObject> &data, int category);
    // What a horoscope answer leaves as the horoscope data.
    static std::optional<QJsonObject> horoscopeFromReply(const HttpResponse &r);
    static QString dateText(const QDate &d); // "EEE, d MMM yyyy", English
    // The first character of the user name in upper case.
    static QString initial(const QString &username);
    static QString placeholderEmail(bool saasClient);
    // Send button: trimmed text or the default question; Enter: only a non-blank text.
    static QString sendQuestion(const QString &text);
    static std::optional<QString> submitQuestion(const QString &text);
};

class NativeHomeTab : public QWidget {
    Q_OBJECT
public:
    NativeHomeTab(const AppServices &services, std::function<void(const QString &)> onNavigate,
                  QWidget *parent = nullptr);

    QString selectedSign() const { return m_sign; }
    int category() const { return m_category; }
    void selectSign(const QString &key);
    // A click on a pill: another category selects it, the selected one goes back to 0.
    void tapCategory(int category);
    void openAiAstrologer(const QString &question);
    void showSignPicker();
    void showUserMenu();
    QString shownPrediction() const;
    const QJsonObject &livePanchang() const { return m_live; }

private:
    void rebuild();
    QJsonObject localPanchang() const;
    QCoro::Task<void> fetchHoroscope();
    QCoro::Task<void> fetchLivePanchang();
    QWidget *buildHeader();
    QWidget *buildHoroscopeCard();
    QWidget *buildAiCard();
    QWidget *buildLower();
    void navigate(const QString &key);

    const AppServices &m_services;
    std::function<void(const QString &)> m_onNavigate;
    QString m_sign = QStringLiteral("aries");
    int m_category = 0;
    QJsonObject m_live;
    std::optional<QJsonObject> m_horoscope;
    QString m_question;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    QLineEdit *m_input = nullptr;
};

} // namespace vt
