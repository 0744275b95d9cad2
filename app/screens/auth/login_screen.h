#pragma once
#include "screens/auth/auth_common.h"
#include "services/app_services.h"
#include "widgets/busy_submit.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QToolButton;
class QAction;

// Signing in with an e-mail address or a mobile number and a password; the
// user can also leave as a guest or open the register screen. Its texts are
// fixed bilingual English and Hindi texts, shown without translation.
namespace vt {

class BusyButton;
class NoticeBox;

class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(const AppServices &services, QWidget *parent = nullptr);
    ~LoginScreen() override;

    // Validates, signs in and navigates, or shows the error.
    QCoro::Task<void> login();
    void continueAsGuest();
    void openRegister();

    const auth::AuthState &state() const { return m_state; }
    auth::AuthView view() const { return auth::authView(m_state, true); }
    bool isBusy() const { return m_state.busy; }
    std::optional<QString> error() const { return m_state.error; }
    bool passwordHidden() const { return m_state.passwordHidden; }
    bool isDesktopLayout() const { return m_state.desktop; }

    QLineEdit *identifierField() const;
    QLineEdit *passwordField() const;
    QAction *passwordEye() const;
    QPushButton *signInButton() const;
    QPushButton *guestButton() const { return m_guest; }
    QPushButton *registerButton() const { return m_register; }
    // The back button of the layout on screen.
    QToolButton *backButton() const { return m_state.desktop ? m_desktopBack : m_back; }

private:
    void render();
    QWidget *buildFormCard();

    const AppServices &m_services;
    auth::AuthState m_state;
    BusySubmit m_submit;
    std::unique_ptr<auth::Field> m_identifier, m_password;
    auth::AuthParts m_parts;
    QPushButton *m_guest = nullptr;
    QPushButton *m_register = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_desktopBack = nullptr;
};

} // namespace vt
