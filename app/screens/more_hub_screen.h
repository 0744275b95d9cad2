#pragma once
#include "screens/route_dispatcher.h"

#include <QList>
#include <QWidget>
#include <functional>

// Tab 4 of the home screen: shortcuts to every tool, in three sections.
namespace vt {

struct AppServices;

struct HubShortcut {
    enum class Kind { Navigate, Push, ImportDialog, Account };
    QString title;
    QString subtitle;
    QString icon;
    Kind kind = Kind::Navigate;
    QString key;           // Navigate
    ScreenRequest request; // Push
};

struct MoreHubModel {
    static const QList<HubShortcut> &grid();      // "Classical Vedic Astrology Tools"
    static const QList<HubShortcut> &spiritual(); // "Spiritual Guidance & Mantras"
    static QList<HubShortcut> personal(bool loggedIn); // "Personal Profiles & Settings"
};

class MoreHubScreen : public QWidget {
    Q_OBJECT
public:
    MoreHubScreen(const AppServices &services, std::function<void(const QString &)> onNavigate,
                  QWidget *parent = nullptr);
    void activate(const HubShortcut &s);

private:
    void build();
    const AppServices &m_services;
    std::function<void(const QString &)> m_onNavigate;
    QWidget *m_content = nullptr;
};

} // namespace vt
