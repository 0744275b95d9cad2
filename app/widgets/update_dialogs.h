#pragma once
#include "services/app_update_installer_io.h"
#include "services/app_update_service.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The update's view side: the check started from the sidebar, the
// up-to-date and update-available dialogs and the progress dialog.
namespace vt {

struct AppServices;
class Http;
class UrlLauncher;

// What the update's views work with; every member set. The services'
// record gives the first two, the platform the rest (updateEnvironment).
struct UpdateEnvironment {
    update::UpdateSettings settings;
    std::shared_ptr<Http> http;
    UrlLauncher *launcher = nullptr;
    update::SignatureVerifier *verifier = nullptr;
    update::ProcessControl *process = nullptr;
};
// The environment of the running program: the services' network client and
// product host, the platform's launcher, signature check and process control.
UpdateEnvironment updateEnvironment(const AppServices &services);

// --- What the dialogs show ---------------------------------------------
// Each dialog is a pure function of its inputs into one of these records and
// a widget that shows the record as it is. Fixed texts are English and shown
// translated; versions and server texts are shown as they stand.

struct UpToDateView {
    QString title;
    QString versionLead; // "You are running Veltrana Version", then " <version>."
    QString version;
    QString engines;
    QStringList buttons;
    // The whole line, as an English reader sees it.
    QString versionLine() const { return versionLead + QLatin1Char(' ') + version + QLatin1Char('.'); }
};
UpToDateView upToDateView(const update::UpdateSettings &settings);

struct UpdateAvailableView {
    QString title;
    QString subtitle;
    QString intro;
    QString heading;
    QStringList bullets;
    QStringList buttons;
};
UpdateAvailableView updateAvailableView(const update::UpdateOffer &offer);

struct UpdateProgressState {
    double progress = 0;
    QString status = QStringLiteral("Preparing Windows auto-update...");
    std::optional<QString> error;
    bool busy = false;
};

struct UpdateProgressView {
    QString icon;
    QString title;        // fixed English text
    QString titleVersion; // "v<latest>" after the title while updating; empty after a failure
    bool showsProgress = true; // status, bar and note; else the error text
    double progress = 0;
    bool indeterminate = false;
    QString status;
    QString note;
    QString error;
    QStringList buttons; // only after a failure
    // The whole title, as an English reader sees it.
    QString titleLine() const { return titleVersion.isEmpty() ? title : title + QLatin1Char(' ') + titleVersion; }
};
UpdateProgressView progressView(const UpdateProgressState &state, const QString &latestVersion);

// --- Views -------------------------------------------------------------

// The progress dialog's content: it starts the download as soon as it exists.
class UpdateProgressDialog : public QWidget {
    Q_OBJECT
public:
    UpdateProgressDialog(update::UpdateOffer offer, UpdateEnvironment env, QWidget *parent = nullptr);
    const UpdateProgressState &state() const { return m_state; }
    UpdateProgressView view() const { return progressView(m_state, m_offer.latestVersion); }
    QPushButton *button(const QString &text) const;
    QCoro::Task<void> startUpdate();

signals:
    void stateChanged();

private:
    void render();
    update::UpdateOffer m_offer;
    UpdateEnvironment m_env;
    UpdateProgressState m_state;
    QLabel *m_icon, *m_title, *m_status, *m_note, *m_error;
    QProgressBar *m_bar;
    QWidget *m_buttons;
    QPushButton *m_close, *m_retry;
};

// Started by the sidebar's update button; every message and dialog is
// attached to `context` and nothing shows once it is gone.
void checkForUpdates(QWidget *context, const AppServices &services);
QCoro::Task<void> checkForUpdates(QWidget *context, UpdateEnvironment env);

void showLatestVersionDialog(QWidget *context, const QString &releaseNotesUrl, const UpdateEnvironment &env);
void showUpdateAvailableDialog(QWidget *context, const update::UpdateOffer &offer, const UpdateEnvironment &env);
// Opens the progress dialog on the application's root navigator.
UpdateProgressDialog *showUpdateProgressDialog(QWidget *context, const update::UpdateOffer &offer,
                                               const UpdateEnvironment &env);

} // namespace vt
