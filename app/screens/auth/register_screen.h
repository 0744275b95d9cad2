#pragma once
#include "screens/auth/auth_common.h"
#include "services/app_services.h"
#include "widgets/busy_submit.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Creating an account from a full name, an e-mail address or mobile number
// and a password; the five local checks run before anything is sent.
namespace vt {

class RegisterScreen : public QWidget {
    Q_OBJECT
public:
    explicit RegisterScreen(const AppServices &services, QWidget *parent = nullptr);
    ~RegisterScreen() override;

    QCoro::Task<void> registerAccount();
    void close();

    const auth::AuthState &state() const { return m_state; }
    auth::AuthView view() const { return auth::authView(m_state, false); }
    bool isBusy() const { return m_state.busy; }
    std::optional<QString> error() const { return m_state.error; }
    bool isDesktopLayout() const { return m_state.desktop; }
    QLineEdit *nameField() const;
    QLineEdit *identifierField() const;
    QLineEdit *passwordField() const;
    QAction *passwordEye() const;
    QPushButton *createButton() const;
    QPushButton *signInButton() const { return m_signInLink; }
    // The back button of the layout on screen.
    QToolButton *backButton() const { return m_state.desktop ? m_desktopBack : m_back; }

private:
    void render();
    QWidget *buildFormCard();

    const AppServices &m_services;
    auth::AuthState m_state;
    BusySubmit m_submit;
    std::unique_ptr<auth::Field> m_name, m_identifier, m_password;
    auth::AuthParts m_parts;
    QPushButton *m_signInLink = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_desktopBack = nullptr;
};

} // namespace vt
