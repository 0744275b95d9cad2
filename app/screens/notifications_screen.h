#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

// "Notifications & Alerts": six built-in notices under five category tabs.
namespace vt {

struct AppServices;

struct NotificationItem {
    QString id, title, body, time, badge;
    QRgb badgeBg, badgeText, dotColor;
    QString category, asset, fallbackIcon, buttonText;
    QRgb buttonBg, buttonTextColor;
    QString planet, route, watermark, remedyArt;
};

struct NotificationsModel {
    // The notices of the day of `now` (the computer's clock): Saturn's sign of
    // the moment, the next Saturday and the next Ekadashi, never fixed dates.
    static QList<NotificationItem> items(const QDateTime &now);
    static const QStringList &categories();
    // "Remedies" also lists records 1 and 3.
    static QList<NotificationItem> filter(const QList<NotificationItem> &items, const QString &category);
    // A light button fill gets a thin border.
    static bool buttonHasBorder(QRgb fill);
};

class NotificationsScreen : public QWidget {
    Q_OBJECT
public:
    explicit NotificationsScreen(const AppServices &services, QWidget *parent = nullptr);
    QString category() const { return m_category; }
    void selectCategory(const QString &c);
    void activate(const NotificationItem &item);
    QStringList shownIds() const;

private:
    // Built once: a category shows, hides and marks what is there.
    void buildTabs();
    void buildList();
    QWidget *noticeCard(const NotificationItem &n);
    void applyCategory();
    const AppServices &m_services;
    QString m_category = QStringLiteral("All");
    QList<NotificationItem> m_items;
    QWidget *m_tabs = nullptr;
    QVBoxLayout *m_list = nullptr;
    QStringList m_shown;
    QHash<QString, QPushButton *> m_tabButtons;
    QHash<QString, QWidget *> m_cards;
};

} // namespace vt
