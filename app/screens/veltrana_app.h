#pragma once
#include "services/app_services.h"

#include <QCoroTask>
#include <QWidget>
#include <optional>

// The root of the view tree: owns the services handed down to every screen
// and the root navigator, and opens the splash screen.
namespace vt {

class NavigationStack;
class Preferences;

// The one notice of a preference file found corrupt and set aside (with
// where it went), or nothing when there is none or it was given already.
std::optional<QString> setAsideNotice(Preferences &preferences);

class VeltranaApp : public QWidget {
    Q_OBJECT
public:
    explicit VeltranaApp(AppServices services, QWidget *parent = nullptr);
    ~VeltranaApp() override;

    // Prepares the UI language, then shows the splash screen.
    QCoro::Task<void> start();
    // Opens the splash screen directly (tests, after start()).
    void openSplash();

    NavigationStack *navigator() const { return m_nav; }
    const AppServices &services() const { return m_services; }

    // The services of the process's root; the default seams until a root exists.
    static AppServices defaultServices();
    // Fonts (Poppins from the assets, else downloaded into the app-support
    // folder; Noto for the Indic scripts), palette and style sheet.
    static void applyTheme(const AppServices &services, QString fontFolder = {});

signals:
    void started();

private:
    AppServices m_services;
    NavigationStack *m_nav;
};

} // namespace vt
